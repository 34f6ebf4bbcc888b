#include "AperturaProyecto.h"

#include "CalculoCumplimiento.h"
#include "EscritorProyecto.h"
#include "ImportacionResultados.h"
#include "LectorProyecto.h"
#include "Proyecto.h"

#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/Version.h"
#include "model/RequisitosMinimos.h"
#include "model/Edificio.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

bool abrirYPrepararProyecto(Proyecto& proyecto, const Directorios& carpetas, const std::string& fichero,
                            ImportacionResultados& importacion, std::function<void(int, int)> avance) {
    importacion.ponResultadosCargados(false);
    LectorProyecto lector(proyecto, carpetas);
    lector.ponAvance(std::move(avance));
    if (!lector.leerProyecto(fichero)) {
        // A file that could not be read at all was told of already; no empty list follows.
        if (!dameFicheroLog()->dameMensajes().empty()) mostrarMalDefinidos();
        return false;
    }
    if (dameVersion().dameCodigoVersion() != 0) return true;
    marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
    proyecto.marcarUtilizados();
    EscritorProyecto escritor(proyecto, carpetas);
    if (!escritor.escribirProyecto(carpetas.dameRutaDAT("NewBDL.inp"), 0)) return false;
    importacion.importarResultados();
    return true;
}

std::string comprobarProyectoCompleto(const std::string& fichero) {
    std::string texto;
    try {
        texto = leerFicheroTexto(fichero);
    } catch (const ErrorFichero&) {
        return {};
    }
    // The line at the start of a line, from `desde` on.
    const auto buscarLinea = [&texto](const std::string& linea, std::size_t desde) {
        for (std::size_t p = texto.find(linea, desde); p != std::string::npos; p = texto.find(linea, p + 1))
            if (p == 0 || texto[p - 1] == '\n') return p;
        return std::string::npos;
    };
    // The data section every saved project has runs from its start line to its end line; a
    // file without the start line is no saved project, left to the reader.
    const std::size_t inicio = buscarLinea("$          Datos Generales", 0);
    if (inicio == std::string::npos || buscarLinea("$      Fin del Fichero de Datos", inicio) != std::string::npos)
        return {};
    return "El fichero " + fichero + " est\xE1 incompleto: no llega a su final (\"Fin del Fichero de Datos\") y "
           "le faltar\xED" "an partes del edificio. No se abre; el proyecto actual no cambia.\n";
}
