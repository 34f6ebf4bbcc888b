#include "DesgloseGanancias.h"

#include <cstdio>

#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"
#include "usage/bdDescripcionCondicion.h"

namespace {

const char* const ocupacion = "Ocupaci\xF3n";
const char* const partes[3][2] = {{"Latente ", "Fracci\xF3n latente"},
                                  {"Convectivo ", "Fracci\xF3n convectivo"},
                                  {"Radiante ", "Fracci\xF3n radiante"}};

std::string texto(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

void copiarPartes(CondicionOperacion& c, DescripcionCondicion& d, const std::string& tipo) {
    d.ponTexto("Tipo", tipo);
    for (const auto& p : partes) {
        float v = 0;
        c.dameReal(p[0] + tipo, v);
        d.ponTexto(p[1], texto(v));
    }
}

}  // namespace

namespace DesgloseGanancias {

DescripcionCondicion* preparar(CondicionOperacion& condicion, const std::string& tipo, const std::string& elegida) {
    bdDescripcionCondicion* biblioteca = bdDescripcionCondicion::dameInstancia();
    if (elegida == "Definido por usuario") {
        // "Descripción", or with the type's counter when that name is taken.
        const std::string nombre = biblioteca->crearHijo("Descripci\xF3n", DescripcionCondicion::codigo, 0);
        DescripcionCondicion* d = nombre.empty() ? nullptr : biblioteca->buscarDescripcion(nombre);
        if (d) copiarPartes(condicion, *d, tipo);
        return d;
    }
    DescripcionCondicion* d = biblioteca->buscarDescripcion(elegida);
    if (d && tipo != ocupacion) copiarPartes(condicion, *d, tipo);
    return d;
}

bool aplicar(CondicionOperacion& condicion, DescripcionCondicion& descripcion, const std::string& tipo) {
    unsigned char modificado = 0;
    descripcion.dameBooleano("Modificado", modificado);
    if (!modificado) return false;
    bdDescripcionCondicion::dameInstancia()->guardarFueInt();
    condicion.ponTexto("Descripci\xF3n " + tipo, descripcion.dameNombre());
    for (const auto& p : partes) {
        float v = 0;
        descripcion.dameReal(p[1], v);
        condicion.ponTexto(p[0] + tipo, texto(v));
    }
    condicion.sumarPotencia(tipo);
    return true;
}

}  // namespace DesgloseGanancias
