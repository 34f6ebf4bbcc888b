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

struct CopiaDescripciones::Entrada {
    DescripcionCondicion* original;
    std::string nombre;
    std::unique_ptr<DescripcionCondicion> copia;
    unsigned char modificado;
};

CopiaDescripciones::CopiaDescripciones(bdDescripcionCondicion& biblioteca) : biblioteca_(biblioteca) {
    for (int i = 0; i < biblioteca.dameNumeroHijos(); ++i) {
        auto* d = dynamic_cast<DescripcionCondicion*>(biblioteca.dameHijo(i));
        if (!d) continue;
        Entrada e{d, d->dameNombre(), std::make_unique<DescripcionCondicion>(d->dameNombre()), 0};
        e.copia->copiar(d);
        d->dameBooleano("Modificado", e.modificado);
        entradas_.push_back(std::move(e));
    }
}

CopiaDescripciones::~CopiaDescripciones() = default;

void CopiaDescripciones::restaurar() {
    for (int i = biblioteca_.dameNumeroHijos() - 1; i >= 0; --i) {
        ObjetoBase* h = biblioteca_.dameHijo(i);
        bool estaba = false;
        for (const Entrada& e : entradas_) estaba = estaba || e.original == h;
        if (!estaba) biblioteca_.eliminarHijo(h);
    }
    for (Entrada& e : entradas_) {
        if (e.original->dameNombre() != e.nombre) e.original->ponNombre(e.nombre);
        e.original->copiar(e.copia.get());
        e.original->ponBooleano("Modificado", e.modificado);
    }
}

}  // namespace DesgloseGanancias
