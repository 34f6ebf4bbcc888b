#include "Vidrio.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "ListasPorTipo.h"
#include "common/TablaPropiedades.h"

namespace {
ListasPorTipo<bdVidrios>& listas() { return ListasPorTipo<bdVidrios>::delProceso(); }
}

Vidrio::Vidrio(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

Vidrio::~Vidrio() = default;

const TablaPropiedades<Vidrio>& Vidrio::propiedades() {
    using V = Vidrio;
    using F = TablaPropiedades<V>::Fila;
    static const TablaPropiedades<V> tabla(
        {F("Nombre", &V::nombre), F("FACTORSOLAR", &V::factorSolar), F("U", &V::conductancia)},
        {FormatoLibreria::fijo, nullptr, nullptr});
    return tabla;
}

void Vidrio::dameTexto(const std::string& p, std::string& v) { propiedades().dameTexto(*this, p, v); }

void Vidrio::leer(LeerBDL* lector) {
    leerReal(lector, "SHADING-COEF ", factorSolar, estadoFactorSolar);
    leerReal(lector, "GLASS-CONDUCTANCE ", conductancia, estadoConductancia);
}

void Vidrio::escribir(FILE* f) {
    std::fprintf(f, "   \"%s\" = GLASS-TYPE\n", nombre.c_str());
    std::fprintf(f, "       TYPE              = SHADING-COEF\n");
    std::fprintf(f, "       SHADING-COEF      = %14.7g\n", factorSolar);
    std::fprintf(f, "       GLASS-CONDUCTANCE = %14.7g\n", conductancia);
    std::fprintf(f, "       LIBRARY           = NO\n");
    std::fprintf(f, "        ..\n");
}

void Vidrio::escribirInforme(InformeLibreria& informe) {
    informe.escribirTextoSangrado("Factor solar: ", FormatoLibreria::fijo(factorSolar, 2), 7);
    informe.escribirTextoSangrado("Coeficiente de transferencia: ",
                                  FormatoLibreria::fijo(conductancia, 2), 7);
}

bdVidrios::bdVidrios(const std::string& nombre) : Contenedor(nombre) {}

bdVidrios::~bdVidrios() = default;

bdVidrios* dameBdVidrios(unsigned char tipoLista) {
    const char* nombre = tipoLista == 0 ? "ListaMarEstandar" : tipoLista == 2 ? "ListaMarUsuario" : nullptr;
    if (!nombre) return nullptr;
    return listas().dameOCrear(tipoLista, nombre);
}
