/*
 * Copies a project's report to the chosen folder together with a code file calculated afresh from
 * it. Both checks come before any writing, so a missing folder or report leaves the disk as it
 * was.
 */
#include "CopiaInformes.h"

#include "app/EjecucionPrograma.h"
#include "common/Directorios.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"
#include "reports/InspectorPDF.h"

#include <filesystem>

ResultadoCopia copiarInformesAdministrativos(const Directorios& carpetas, const std::string& nombreProyecto,
                                             const std::string& destino) {
    PuertoUI& ui = damePuertoUI();
    if (destino.empty()) {
        ui.mostrar("Debe elegir un lugar para guardar los archivos administrativos", "Informaci\xF3n",
                   PuertoUI::Icono::informacion);
        return ResultadoCopia::sinCarpeta;
    }
    const std::string informe = resolverRuta(carpetas.dameRutaDOC(""), nombreProyecto + ".PDF");
    if (!existeFichero(informe)) {
        ui.mostrar("No se encontro el informe PDF. Debe generarlo antes de continuar", "Informaci\xF3n",
                   PuertoUI::Icono::informacion);
        return ResultadoCopia::sinInforme;
    }
    const std::string codigo = resolverRuta(carpetas.dameRutaDOC(""), nombreProyecto + ".CLC");
    inspectorPDF inspector;
    // The code has to be calculated before it is written. The file goes to the DOC folder, so it
    // is renewed there even when the copy fails later.
    inspector.calcularCodigo(informe);
    inspector.escribirFicheroCodigo(codigo);
    // Appending an empty part adds a final separator only when there is none: "/a/b" and "/a/b/"
    // both give "/a/b/".
    const std::string carpeta = (std::filesystem::path(destino) / "").string();
    if (!copiarFichero(informe, carpeta + nombreProyecto + ".PDF")) return ResultadoCopia::fallo;
    // A code file that cannot be copied is left as it is: the report is there.
    copiarFichero(codigo, carpeta + nombreProyecto + ".CLC");
    return ResultadoCopia::copiado;
}
