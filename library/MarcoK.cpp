/*
 * Reads and writes FRAMEK records, adds their three figures to the project report, and hands out
 * the two lists meant for them. dameBdMarcosK turns the kind into a list name, and a kind without
 * a name gets null; the first request creates the list and later ones return the same object.
 */
#include "MarcoK.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "ListasPorTipo.h"

namespace {
ListasPorTipo<bdMarcosK>& listas() { return ListasPorTipo<bdMarcosK>::delProceso(); }
}

MarcoK::MarcoK(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

MarcoK::~MarcoK() = default;

void MarcoK::leer(LeerBDL* lector) {
    // leerReal needs a state to fill; one throwaway serves all three calls because this class has
    // no state fields.
    Estado descartado = clGreen;
    leerReal(lector, "FRAME-WIDTH ", ancho, descartado);
    leerReal(lector, "FRAME-CONDUCT ", conductancia, descartado);
    leerReal(lector, "INF-COEF ", infiltracion, descartado);
}

void MarcoK::escribir(FILE* f) {
    std::fprintf(f, "   \"%s\" = FRAMEK\n", nombre.c_str());
    std::fprintf(f, "       FRAME-WIDTH   = %14.7g\n", ancho);
    std::fprintf(f, "       FRAME-CONDUCT = %14.7g\n", conductancia);
    // The absorptivity is not kept: every frame record is written with 0.7.
    std::fprintf(f, "       FRAME-ABS     = %14.7g\n", 0.7);
    std::fprintf(f, "       INF-COEF      = %14.7g\n", infiltracion);
    std::fprintf(f, "       ..\n");
}

void MarcoK::escribirInforme(InformeLibreria& informe) {
    informe.escribirTextoSangrado("Ancho del perfil: ", FormatoLibreria::fijo(ancho, 2), 7);
    informe.escribirTextoSangrado("Coeficiente de transferencia: ",
                                  FormatoLibreria::fijo(conductancia, 2), 7);
    // The escape is the accented o in Latin-1. It ends at the n, which is no hexadecimal digit; a
    // letter from a to f there would be taken into the number.
    informe.escribirTextoSangrado("Coeficiente de infiltraci\xF3n: ",
                                  FormatoLibreria::fijo(infiltracion, 2), 7);
}

bdMarcosK::bdMarcosK(const std::string& nombre) : Contenedor(nombre) {}

bdMarcosK::~bdMarcosK() = default;

bdMarcosK* dameBdMarcosK(unsigned char tipoLista) {
    const char* nombre = tipoLista == 0 ? "ListaMarEstandar" : tipoLista == 2 ? "ListaMarUsuario" : nullptr;
    if (!nombre) return nullptr;
    return listas().dameOCrear(tipoLista, nombre);
}
