// The folders of a code come from the folder table, built afresh for each object and
// freed with it.
#include "Codigo.h"

#include "common/ConfiguracionRegional.h"
#include "common/Directorios.h"

#include <cstdio>

Codigo::Codigo(const std::string& nombre)
    : ObjetoBase(nombre), separador_(ConfiguracionRegional::dameSeparadorDecimal())
{
    // The library shows no window and leaves the caller's current folder alone.
    OpcionesDirectorios opciones = OpcionesDirectorios::programa();
    opciones.avisarUsuario = false;
    opciones.cambiarCarpetaActual = false;
    opciones.leerRegistro = false;
    ponOpcionesDirectorios(opciones);
    liberarTabla_ = true;
    try {
        const Directorios* tabla = dameDirectorios();
        carpetas_.lib = tabla->dameRutaLIB("");
        carpetas_.doc = tabla->dameRutaDOC("");
        carpetas_.met = tabla->dameRutaMET("");
    } catch (const std::exception& e) {
        valido_ = false;
        std::printf("\nEl fichero de configuracion no existe o no se puede leer: %s\n", e.what());
        std::fflush(stdout);
    }
}

Codigo::~Codigo()
{
    if (liberarTabla_)
        liberarDirectorios();
}
