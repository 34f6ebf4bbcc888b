// informe: writes the verification report of a calculated project from its kept results
// (the object and reference result files and the compliance log of the staged tree) as
// DOC/<project>.pdf, and prints its path. Runs from the staged tree as calcular does.
// Exit codes: 0 written, 1 no current results or no compliance log, 3 project that
// cannot be read or report that cannot be created, 4 wrong arguments.
#include "ProyectoHerramienta.h"

#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "results/ResultadosZenda.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

int escribir(const char* ficheroProyecto) {
    Directorios* carpetas = nullptr;
    const std::unique_ptr<Proyecto> abierto = abrirProyectoHerramienta(ficheroProyecto, carpetas);
    if (!abierto) return 3;
    Proyecto& proyecto = *abierto;
    const std::string nombre = proyecto.dameNombres().dameNombreProyecto();
    const bool chile = dameIdioma()->dameCodigoIdioma() == 2;
    CargaResultadosZenda carga(*carpetas);
    ImportacionResultados importacion(proyecto, *carpetas, &carga);
    if (!importacion.importarResultados() || !carga.dameResultados()) {
        std::fprintf(stderr, "No hay resultados del proyecto tal como est\xC3\xA1 ahora: "
                             "calc\xC3\xBAlelo antes (calcular).\n");
        return 1;
    }
    ResultadosZenda& resultados = *carga.dameResultados();
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto, *carpetas, graficos);
    // The requirement messages belong to the Spanish verdict.
    if (!chile && !informes.cargarAvisos(resultados)) {
        std::fprintf(stderr, "El proyecto no est\xC3\xA1 verificado: no se puede leer %s\n",
                     utf8DesdeWin1252(carpetas->dameRutaTMP(nombre + ".log")).c_str());
        return 1;
    }
    DocumentoPDFZenda doc({carpetas->dameRutaDOC(""), carpetas->dameRutaLIB(""),
                           carpetas->dameRutaTMP("")},
                          0, chile);
    if (!informes.escribirInformeVerificacion(doc, resultados))
        return 3;
    std::printf("%s\n", utf8DesdeWin1252(carpetas->dameRutaDOC(nombre + ".pdf")).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    if (argc != 2) {
        std::fprintf(stderr, "Uso: informe <proyecto.CTE>\n");
        return 4;
    }
    // The charts are drawn offscreen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();
    return escribir(argv[1]);
}
