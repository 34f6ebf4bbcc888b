// config.ini: the folder table of the programs, read with each program's options, every
// folder asked for, and the validation log written through it.
#include "EntornoFuzz.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"

#include "platform/ErrorFichero.h"

#include <string>

namespace {

// The first byte picks the program whose options read the file.
OpcionesDirectorios opciones(uint8_t programa) {
    OpcionesDirectorios o = programa % 3 == 0   ? OpcionesDirectorios::programa()
                            : programa % 3 == 1 ? OpcionesDirectorios::motor()
                                                : OpcionesDirectorios::generador();
    o.carpeta = fuzz::carpeta();
    o.cambiarCarpetaActual = false;
    o.leerRegistro = false;
    o.avisarUsuario = programa % 2 == 0;
    return o;
}

void pedirCarpetas() {
    const Directorios* d = dameDirectorios();
    for (const std::string nombre : {"", "x", "Error.log", "a/b\\c"}) {
        d->dameRutaEXE(nombre);
        d->dameRutaLIB(nombre);
        d->dameRutaMET(nombre);
        d->dameRutaRES(nombre);
        d->dameRutaTMP(nombre);
        d->dameRutaDAT(nombre);
        d->dameRutaIMG(nombre);
        d->dameRutaPLA(nombre);
        d->dameRutaDOC(nombre);
        d->rutaAuxiliar(nombre);
        d->dameRutaVastron(nombre);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    if (largo == 0) return 0;
    std::string ini(reinterpret_cast<const char*>(datos) + 1, largo - 1);
    if (ini.empty()) ini = "\n";
    const fuzz::CasoFuzz caso(ini);
    ponOpcionesDirectorios(opciones(datos[0]));
    // The log must survive a file the table refuses: it reports and keeps its state.
    FicheroLog* log = dameFicheroLog();
    log->ponEstado(2, "mal");
    log->anadirErrorLog(2, "fuzz");
    log->escribirLog();
    log->leerLog();
    try {
        pedirCarpetas();
    } catch (const ErrorConfiguracion&) {
    } catch (const ErrorFichero&) {
    }
    return 0;
}
