// informe: writes the verification report of a calculated project from its kept results
// (the object and reference result files and the compliance log of the staged tree) as
// <project>.pdf beside the project, or in the folder --salida names, and prints its path.
// The results count when their codes prove they came from the project as it is now, so
// any calculated project can be reported, not only the last one. After a calculation the
// minimum requirements stopped, the report says "NO CUMPLE" with the reasons. Runs from
// the staged tree as calcular does, and waits for a calculation running there. Exit
// codes: 0 written, 1 no current results or no compliance log, 3 project that cannot be
// read or report that cannot be written whole (the previous one is kept), 4 wrong
// arguments.
#include "FicheroProyecto.h"
#include "ProyectoHerramienta.h"

#include "app/CalculoCumplimiento.h"
#include "app/EscritorProyecto.h"
#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "platform/CerrojoFichero.h"
#include "platform/Consola.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"
#include "platform/qt/EntornoSinPantalla.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "results/ResultadosZenda.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kUso =
    "Uso: informe <proyecto.CTE> [--salida <carpeta>]\n"
    "Escribe el informe de verificaci\xC3\xB3n de un proyecto calculado (calcular) como <proyecto>.pdf\n"
    "junto al proyecto, o en la carpeta que dice --salida, y escribe su ruta.\n"
    "Salida: 0 escrito, 1 sin resultados del proyecto tal como est\xC3\xA1, 3 proyecto que no se puede\n"
    "leer o informe que no se ha podido escribir entero (el anterior se conserva), 4 argumentos\n"
    "err\xC3\xB3neos.\n";

struct Argumentos {
    std::string proyecto, salida;
};

// The project and the optional output folder; false for anything else.
bool leerArgumentos(int argc, char** argv, Argumentos& a) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--salida") == 0 && i + 1 < argc && a.salida.empty()) a.salida = argv[++i];
        else if (a.proyecto.empty() && argv[i][0] != '-') a.proyecto = argv[i];
        else return false;
    }
    if (a.proyecto.empty()) return false;
    // Made absolute now: the folder table changes the current folder.
    a.salida = a.salida.empty() ? std::filesystem::absolute(a.proyecto).parent_path().string()
                                : std::filesystem::absolute(a.salida).string();
    return true;
}

// The engine input of the project as it is now, which the kept results' codes are checked
// against (the input standing there may be another project's).
bool escribirEntrada(Proyecto& proyecto, const Directorios& carpetas) {
    proyecto.marcarUtilizados();   // as the calculation writes it
    EscritorProyecto escritor(proyecto, carpetas);
    return escritor.escribirProyecto(carpetas.dameRutaDAT("NewBDL.inp"), dameVersion().dameCodigoVersion());
}

int escribir(const Argumentos& a) {
    Directorios* carpetas = nullptr;
    const std::unique_ptr<Proyecto> abierto = abrirProyectoHerramienta(a.proyecto, carpetas);
    if (!abierto) return 3;
    const std::unique_ptr<CerrojoFichero> cerrojo = bloquearCarpetasTrabajo(*carpetas);
    if (!cerrojo) return 1;
    Proyecto& proyecto = *abierto;
    const std::string nombre = proyecto.dameNombres().dameNombreProyecto();
    const bool chile = dameIdioma()->dameCodigoIdioma() == 2;
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto, *carpetas, graficos);
    DocumentoPDFZenda doc({a.salida, carpetas->dameRutaLIB(""), carpetas->dameRutaTMP("")}, 0, chile);
    CargaResultadosZenda carga(*carpetas);
    ImportacionResultados importacion(proyecto, *carpetas, &carga);
    bool escrito;
    if (escribirEntrada(proyecto, *carpetas) && importacion.importarResultados() && carga.dameResultados()) {
        ResultadosZenda& resultados = *carga.dameResultados();
        // The requirement messages belong to the Spanish verdict.
        if (!chile && !informes.cargarAvisos(resultados)) {
            escribirConsola(stderr, "El proyecto no est\xE1 verificado: no se puede leer " +
                                        carpetas->dameRutaTMP(nombre + ".log") + "\n");
            return 1;
        }
        escrito = informes.escribirInformeVerificacion(doc, resultados);
    } else if (!chile && requisitosVigentes(proyecto, *carpetas) && informes.escribirInformeRequisitos(doc)) {
        escrito = true;
    } else {
        escribirConsola(stderr, "No hay resultados del proyecto tal como est\xE1 ahora: "
                                "calc\xFAlelo antes (calcular).\n");
        return 1;
    }
    if (!escrito) return 3;
    std::printf("%s\n", (std::filesystem::path(a.salida) / (nombre + ".pdf")).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    if (pideAyuda(argc, argv)) {
        escribirUso(stdout, kUso);
        return 0;
    }
    Argumentos argumentos;
    if (!leerArgumentos(argc, argv, argumentos)) {
        escribirUso(stderr, kUso);
        return 4;
    }
    prepararEntornoSinPantalla();
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();
    return escribir(argumentos);
}
