// informe: writes the verification report of a calculated project from its kept results
// (the object and reference result files and the compliance log of the staged tree) as
// DOC/<project>.pdf, and prints its path. Runs from the staged tree as calcular does.
// Exit codes: 0 written, 1 no current results or no compliance log, 3 project that
// cannot be read or report that cannot be created, 4 wrong arguments.
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "common/Idioma.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"
#include "usage/RegistroClasesUso.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

int escribir(const char* ficheroProyecto) {
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesResultados();
    Directorios* carpetas = nullptr;
    try {
        carpetas = dameDirectorios();
    } catch (const ErrorConfiguracion& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    Proyecto proyecto;
    LectorProyecto lector(proyecto, *carpetas);
    if (!lector.leerProyecto(ficheroProyecto)) {
        std::fprintf(stderr, "El proyecto %s no se ha le\xC3\xAD" "do entero.\n", ficheroProyecto);
        return 3;
    }
    const std::string nombre = proyecto.dameNombres().dameNombreProyecto();
    // The Chile variant keeps the object, worst and best results; the Spanish one the
    // object and reference results.
    const bool chile = dameIdioma()->dameCodigoIdioma() == 2;
    ResultadosZenda resultados(*carpetas, chile);
    ImportacionResultados importacion(proyecto, *carpetas, [&](const std::vector<std::string>& n) {
        if (chile)
            return n.size() == 3 && resultados.cargarChile(n[0], n[1], n[2], nombre);
        return n.size() == 2 && resultados.cargar(n[0], n[1], nombre);
    });
    if (!importacion.importarResultados()) {
        std::fprintf(stderr, "No hay resultados del proyecto tal como est\xC3\xA1 ahora: "
                             "calc\xC3\xBAlelo antes (calcular).\n");
        return 1;
    }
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
