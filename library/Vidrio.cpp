#include "Vidrio.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "ListasPorTipo.h"

namespace {
ListasPorTipo<bdVidrios>& listas() { return ListasPorTipo<bdVidrios>::delProceso(); }
}

Vidrio::Vidrio(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

Vidrio::~Vidrio() = default;

void Vidrio::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else if (p == "FACTORSOLAR") v = FormatoLibreria::fijo(factorSolar, 2);
    else if (p == "U") v = FormatoLibreria::fijo(conductancia, 2);
}

void Vidrio::leer(LeerBDL* lector) {
    leerReal(lector, "SHADING-COEF ", factorSolar, estadoFactorSolar);
    leerReal(lector, "GLASS-CONDUCTANCE ", conductancia, estadoConductancia);
}

void Vidrio::guardarLibreria() {}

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
    if (bdVidrios* l = listas().dame(tipoLista)) return l;
    return listas().guardar(tipoLista, std::make_unique<bdVidrios>(nombre));
}
