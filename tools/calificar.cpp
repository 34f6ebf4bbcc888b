// calificar: runs the energy-rating calculation of a project as "C.Calif" does in the
// energy-rating edition (the project's systems file beside it and the standard systems
// library read first; the building's calculation, the systems simulation VELTA), then
// prints the rating letters, the figures of the energy-rating report and what default
// systems served or systems could not (a failure: why, from the validation log, or the
// minimum requirements that stopped the building's calculation) and the minimum
// requirements a rated building fails, writes that
// report as DOC/<project>CAL.pdf with its rating label and prints its path last. Runs from
// the staged tree (config.ini and the programs beside it); a second run on the same tree
// waits for the first, as calcular does. Exit codes: 0 rated, 1 not
// calculated or no rating, 3 project that cannot be read or report that cannot be
// created, 4 wrong arguments.
#include "FicheroProyecto.h"
#include "ProyectoHerramienta.h"

#include "app/CalculoCumplimiento.h"
#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/Version.h"
#include "app/calificacion/CalculoCalificacion.h"
#include "hvac/ficheros/ListasClimatizacionProyecto.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/CerrojoFichero.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"
#include "platform/qt/EntornoSinPantalla.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/graficos/DibujoEtiqueta.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "results/VistaRequerimientos.h"
#include "results/qt/TforResultadosZVR.h"
#include "writer/writer.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kUso =
    "Uso: calificar <proyecto.CTE>\n"
    "Califica el proyecto (su c\xC3\xA1lculo y la simulaci\xC3\xB3n de sus sistemas con VELTA) con el\n"
    "\xC3\xA1rbol instalado junto al programa, escribe sus letras y las cifras del informe de\n"
    "calificaci\xC3\xB3n y escribe ese informe en DOC/<proyecto>CAL.pdf.\n"
    "Salida: 0 calificado, 1 sin calcular o sin calificaci\xC3\xB3n, 3 proyecto que no se puede leer o\n"
    "informe que no se puede escribir, 4 argumentos err\xC3\xB3neos.\n";

void mostrarLetras(const VistaResultadosZVR& v) {
    const char* const usos[3] = {"Calefacci\xC3\xB3n", "Refrigeraci\xC3\xB3n", "ACS"};
    for (int i = 0; i < 3; ++i)
        std::printf("%s: %s (%.2f)\n", usos[i], v.dameLetrasEmisiones()[i].c_str(),
                    static_cast<double>(v.dameIndicesEmisiones()[i]));
    std::printf("Calificaci\xC3\xB3n: %s (%.2f), referencia %s\n", v.dameLetraTotal().c_str(),
                static_cast<double>(v.dameIndiceTotal()), v.dameLetraTotalReferencia().c_str());
}

// The report's four tables, one line a row, cells between bars.
void mostrarTablas(const VistaResultadosZVR& v) {
    using T = VistaResultadosZVR::Tabla;
    for (T t : {T::energiaFinal, T::energiaPrimaria, T::emisiones, T::demandas}) {
        for (const auto& fila : v.dameTabla(t))
            std::printf("|%s|%s|%s|\n", utf8DesdeWin1252(fila[0]).c_str(), fila[1].c_str(), fila[2].c_str());
        std::printf("\n");
    }
}

// The minimum requirements a rated building fails, after the notice that says so.
void mostrarRequisitosIncumplidos(const VistaResultadosZVR& v) {
    if (v.dameRequisitosIncumplidos().empty()) return;
    std::printf("%s\n", utf8DesdeWin1252(VistaResultadosZVR::avisoRequisitos).c_str());
    for (const std::string& l : v.dameRequisitosIncumplidos()) std::printf("%s\n", utf8DesdeWin1252(l).c_str());
}

// What the default systems served and what was beyond a system's capacity.
void mostrarSistemas(const VistaResultadosZVR& v) {
    for (const UsoSistema& u : v.dameUsosSistemas())
        if (!u.aviso().empty()) std::printf("%s\n", utf8DesdeWin1252(u.aviso()).c_str());
}

// The project's systems file and the standard systems library into their lists.
void cargarSistemas(const Proyecto& proyecto) {
    const std::filesystem::path fichero(proyecto.dameFichero());
    vistaGeneral::liberarListasProyecto();
    vistaGeneral::cargarSistemasProyecto(
        (fichero.parent_path() / (proyecto.dameNombres().dameNombreProyecto() + ".xml")).string());
    vistaGeneral::cargarBDTablasyEquipos();
}

// The energy-rating report with its label picture (TMP/graficoEdi.jpg); false when the
// report cannot be created.
bool escribirInforme(Proyecto& proyecto, const Directorios& carpetas, const VistaResultadosZVR& vista) {
    const std::string etiqueta = carpetas.dameRutaTMP("graficoEdi.jpg");
    if (!DibujoEtiqueta::guardarJPEG(DibujoEtiqueta::crear(datosEtiqueta(vista)), etiqueta)) return false;
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto, carpetas, graficos);
    DocumentoPDFZenda doc({carpetas.dameRutaDOC(""), carpetas.dameRutaLIB(""), carpetas.dameRutaTMP("")}, 4, false);
    ListasClimatizacionProyecto listas;
    if (!informes.escribirInformeCalificacion(doc, etiqueta, &listas)) return false;
    std::printf("%s\n", utf8DesdeWin1252(carpetas.dameRutaDOC(proyecto.dameNombres().dameNombreProyecto() + "CAL.pdf")).c_str());
    return true;
}

// The minimum requirements that stopped the building's calculation, as the window lists them.
void mostrarRequerimientos(const Directorios& carpetas, const Proyecto& proyecto) {
    std::printf("No se cumplen los requisitos m\xC3\xADnimos:\n");
    VistaRequerimientos vista(carpetas, proyecto.dameNombres().dameNombreProyecto());
    vista.actualizarFormulario();
    for (const std::string& l : vista.dameLineas()) std::printf("%s\n", utf8DesdeWin1252(l).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    ContextoProceso contexto;
    if (pideAyuda(argc, argv)) {
        escribirUso(stdout, kUso);
        return 0;
    }
    if (argc != 2) {
        escribirUso(stderr, kUso);
        return 4;
    }
    prepararEntornoSinPantalla();
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();
    dameVersion().ponCodigoVersion(4);
    registrarClasesHVAC();
    Directorios* carpetas = nullptr;
    const std::unique_ptr<Proyecto> abierto = abrirProyectoHerramienta(argv[1], carpetas);
    if (!abierto) return 3;
    Proyecto& proyecto = *abierto;
    const std::unique_ptr<CerrojoFichero> cerrojo = bloquearCarpetasTrabajo(*carpetas);
    if (!cerrojo) return 1;
    cargarSistemas(proyecto);
    CalculoCumplimiento calculo(proyecto, *carpetas, [](const std::string& l, const std::string& f, int clase) {
        return verificarCodigoMeteo(l.c_str(), f.c_str(), static_cast<unsigned char>(clase)) == 1;
    });
    CargaResultadosZenda carga(*carpetas);
    ImportacionResultados importacion(proyecto, *carpetas, &carga);
    CalculoCalificacion calificacion(proyecto, *carpetas, calculo, importacion);
    calculo.ponCalculoCalificacion([&calificacion] { return calificacion.calcularCalificacion(); });
    const CalculoCumplimiento::Final final = calculo.calcular();
    if (final != CalculoCumplimiento::Final::calculado) {
        std::printf("No se ha calculado la calificaci\xC3\xB3n\n");
        if (final == CalculoCumplimiento::Final::requisitos) mostrarRequerimientos(*carpetas, proyecto);
        for (const std::string& m : dameFicheroLog()->dameMensajes()) std::printf("%s", utf8DesdeWin1252(m).c_str());
        return 1;
    }
    if (!importacion.importarCalificacion(CalculoCalificacion::datosCalificacion(carga.dameResultados()))) {
        std::printf("Sin calificaci\xC3\xB3n\n");
        return 1;
    }
    mostrarLetras(*importacion.dameCalificacion());
    mostrarRequisitosIncumplidos(*importacion.dameCalificacion());
    mostrarTablas(*importacion.dameCalificacion());
    mostrarSistemas(*importacion.dameCalificacion());
    return escribirInforme(proyecto, *carpetas, *importacion.dameCalificacion()) ? 0 : 3;
}
