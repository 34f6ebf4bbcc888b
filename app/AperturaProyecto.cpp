/*
 * Reads a project file into `proyecto` and, in edition 0, takes it on to the results: marks,
 * engine input, import. The separate cut-short test works on the file's text alone, so it can run
 * before the current project is touched.
 */
#include "AperturaProyecto.h"

#include "CalculoCumplimiento.h"
#include "EscritorProyecto.h"
#include "ImportacionResultados.h"
#include "LectorProyecto.h"
#include "Proyecto.h"

#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/ProyectoCompleto.h"
#include "common/Version.h"
#include "model/RequisitosMinimos.h"
#include "model/Edificio.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

bool abrirYPrepararProyecto(Proyecto& proyecto, const Directorios& carpetas, const std::string& fichero,
                            ImportacionResultados& importacion, std::function<void(int, int)> avance) {
    // Cleared before the read, so a failed read, another edition or a failed write all return with
    // the flag false.
    importacion.ponResultadosCargados(false);
    LectorProyecto lector(proyecto, carpetas);
    lector.ponAvance(std::move(avance));
    if (!lector.leerProyecto(fichero)) {
        // A file that could not be read at all was told of already; no empty list follows.
        if (!dameFicheroLog()->dameMensajes().empty()) mostrarMalDefinidos();
        return false;
    }
    // Other editions are done once the model is read: no used marks, no DAT input and no import,
    // yet the answer is true.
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
    if (!proyectoCortado(texto)) return {};
    return avisoProyectoCortado(fichero) + " No se abre; el proyecto actual no cambia.\n";
}
