// The C entry points of libwriter.so. Each builds one Codigo, works through it and
// throws it away; nothing escapes as an exception.
#include "writer/writer.h"

#include "writer/Codigo.h"
#include "writer/ConstantesCodigo.h"

#include "platform/ContextoProceso.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

// The library's own process context, in force from its loading to its unloading: what the
// calls make (folder table, log, messages) is deleted when the caller unloads it, instead
// of staying behind. Programs that build this file in nest their own contexts inside it.
const ContextoProceso contextoBiblioteca;

template <class F>
int protegido(F&& f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        std::printf("\n%s\n", e.what());
    } catch (...) {
        std::printf("\nError inesperado en el c\xE1lculo del c\xF3" "digo.\n");
    }
    std::fflush(stdout);
    return 0;
}

std::string texto(const char* p)
{
    return p ? std::string(p) : std::string();
}

}  // namespace

extern "C" {

WRITER_API int escribir(unsigned char tipo)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        if (!codigo.valido())
            return 0;
        const bool completo = tipo == tipoChile ? codigo.sumaFicherosInstalacionChile()
                                                : codigo.sumaFicherosInstalacion(tipo);
        // A code of an incomplete set would certify a broken installation.
        if (!completo) {
            std::printf("\nFaltan ficheros de la instalaci\xF3n: el c\xF3" "digo no se escribe.\n");
            std::fflush(stdout);
            return 0;
        }
        codigo.escribirCodigoInstalacion(tipo);
        return codigo.dameSuma() == -1.0 ? 0 : 1;
    });
}

WRITER_API int comparar(unsigned char tipo)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        if (!codigo.valido())
            return 0;
        return codigo.compararInstalacion(tipo) ? 1 : 0;
    });
}

WRITER_API int escribirCodigo(const char* base)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        if (!codigo.valido() || !codigo.sumaInforme(texto(base)))
            return 0;
        codigo.escribirCodigoInforme(texto(base));
        return 1;
    });
}

WRITER_API int compararCodigoPDF(const char* base)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        // An unreadable report fails instead of being compared as a sum of 0.
        if (!codigo.valido() || !codigo.sumaInforme(texto(base)))
            return 0;
        codigo.leerCodigoInforme(texto(base));
        return codigo.codigoCoincide() ? 1 : 0;
    });
}

WRITER_API int escribirCodigoFichero(const char* fichero, const char* palabra)
{
    return protegido([&] {
        Codigo codigo("codigo");
        if (!codigo.valido() || !codigo.sumaFicheroHastaMarca(texto(fichero)))
            return 0;
        codigo.anadirLineaCodigo(texto(fichero), texto(palabra));
        return 1;
    });
}

WRITER_API int dameCodigo(const char* fichero, char* salida, int capacidad)
{
    if (salida && capacidad > 0)
        salida[0] = '\0';
    return protegido([&] {
        Codigo codigo("codigo");
        if (!codigo.valido())
            return 0;
        codigo.leerCodigoFichero(texto(fichero));
        const std::string& valor = codigo.dameCodigo();
        const int longitud = static_cast<int>(valor.size());
        if (salida && longitud < capacidad)
            std::memcpy(salida, valor.c_str(), valor.size() + 1);
        return longitud;
    });
}

WRITER_API int crearCodigoMeteo(unsigned char tipo)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        return codigo.valido() && codigo.crearFicheroCodigosMeteo(tipo) ? 1 : 0;
    });
}

WRITER_API int verificarCodigoMeteo(const char* localidad, const char* fichero, unsigned char tipo)
{
    return protegido([&] {
        Codigo codigo("Codigo");
        return codigo.valido() && codigo.comprobarCodigoMeteo(texto(localidad), texto(fichero), tipo)
                   ? 1 : 0;
    });
}

}  // extern "C"
