// calcular: runs the regulation-check calculation of a project as "Calcular" does (the
// installed files checked, the engine on the building, the reference generator, the
// engine on the reference), loads the results as the compliance view does and prints
// how each run ended, the locality, zone and weather file used, the building's and the
// reference's demands and the verdict, with the reasons of a failed requirement. Runs
// from the staged tree (config.ini and the programs beside it); a second run on the same
// tree waits for the first. Exit codes: 0 calculated and accepted, 1 not calculated or
// results refused, 2 requirements not met, 3 project that cannot be read, 4 wrong
// arguments.
#include "FicheroProyecto.h"
#include "ProyectoHerramienta.h"

#include "app/CalculoCumplimiento.h"
#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "platform/CerrojoFichero.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PaginasGrandes.h"
#include "platform/Texto1252.h"
#include "reports/InformesProyecto.h"
#include "reports/InspectorLibreria.h"
#include "results/LineasResultados.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"
#include "writer/writer.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kUso =
    "Uso: calcular <proyecto.CTE>\n"
    "Calcula el proyecto (el edificio, el generador de la referencia y la referencia) con el\n"
    "\xC3\xA1rbol instalado junto al programa y escribe sus demandas y el veredicto.\n"
    "Salida: 0 calculado y aceptado, 1 sin calcular o resultados rechazados, 2 no cumple los\n"
    "requisitos m\xC3\xADnimos, 3 proyecto que no se puede leer, 4 argumentos err\xC3\xB3neos.\n";

// A run named as the user knows it: the building, the reference generator, the reference
// (the worst and best references of the Chile variant).
std::string nombreEjecucion(const Ejecucion& e) {
    const std::string entrada = e.argumentos.empty() ? "" : minusculas1252(e.argumentos[0]);
    if (e.programa == "HOLVA") {
        if (entrada == "newbdl.inp") return "Edificio";
        if (entrada == "newbdl.ref") return "Referencia";
        if (entrada == "peor.ref") return "Referencia peor";
        if (entrada == "mejor.ref") return "Referencia mejor";
    }
    if (e.programa == "PanoxW" || e.programa == "Talvisk") return "Generador de la referencia";
    return e.programa;
}

// One line per run: its name, how it ended, and the program line for the record; apart
// from the programs' progress lines.
void mostrarEjecuciones(const CalculoCumplimiento& calculo) {
    std::printf("\n");
    for (const Ejecucion& e : calculo.dameEjecuciones()) {
        std::string linea = e.programa;
        for (const std::string& a : e.argumentos) linea += " " + a;
        std::printf("%s: %s (%s; c\xC3\xB3" "digo %d)\n", nombreEjecucion(e).c_str(),
                    e.codigo == 0 ? "bien" : "fallo", utf8DesdeWin1252(linea).c_str(), e.codigo);
    }
}

// A zone other than the locality's own is allowed (altitude corrections) and said.
void mostrarClima(const ClimaEdificio& clima) {
    std::string zona = clima.zona;
    if (!clima.zonaLocalidad.empty() && clima.zonaLocalidad != clima.zona)
        zona += " (la de " + clima.localidad + " es " + clima.zonaLocalidad + ")";
    std::printf("Localidad: %s, zona clim\xC3\xA1tica %s, fichero meteorol\xC3\xB3gico %s\n",
                utf8DesdeWin1252(clima.localidad).c_str(), utf8DesdeWin1252(zona).c_str(),
                utf8DesdeWin1252(clima.meteo).c_str());
}

// The requirement log's failures grouped by requirement, under the verdict.
void mostrarMotivos(const ListaTextos& elementos, const ListaTextos& grupos) {
    if (elementos.empty()) return;
    std::printf("Motivos:\n");
    for (const MotivosRequisito& m : agruparMotivos(elementos, grupos)) {
        std::printf("  %s\n", utf8DesdeWin1252(m.requisito).c_str());
        for (const std::string& e : m.elementos) std::printf("    %s\n", utf8DesdeWin1252(e).c_str());
    }
}

// The failures of the project's requirement log (TMP/<project>.log); none when it is
// missing or lists none.
void leerMotivos(const Directorios& carpetas, const Proyecto& proyecto, ListaTextos& elementos,
                 ListaTextos& grupos) {
    InformesProyecto::leerCumplimientoLog(carpetas.dameRutaTMP(proyecto.dameNombres().dameNombreProyecto() + ".log"),
                                          elementos, grupos);
}

// Annual demands of the building and of the reference and the verdict with its four
// shares, from the loaded results; a failed requirement makes it NO CUMPLE and is listed.
void mostrarResultados(ResultadosZenda& resultados, const ListaTextos& elementos, const ListaTextos& grupos) {
    if (!elementos.empty()) resultados.mostrarAvisos(elementos, grupos);
    for (const std::string& linea : lineasResultados(resultados)) std::printf("%s\n", linea.c_str());
    mostrarMotivos(elementos, grupos);
}

bool instalacionIntacta(const Directorios& carpetas) {
    inspectorLibreria inspector(carpetas.dameRutaLIB(""), carpetas.dameRutaMET(""));
    inspector.cargarTablaFicheros();
    return inspector.comprobarFicheros();
}

int calcular(Proyecto& proyecto, Directorios& carpetas) {
    CalculoCumplimiento calculo(proyecto, carpetas, [](const std::string& l, const std::string& f, int clase) {
        return verificarCodigoMeteo(l.c_str(), f.c_str(), static_cast<unsigned char>(clase)) == 1;
    });
    calculo.ponVerificarInstalacion([&carpetas] { return instalacionIntacta(carpetas); });
    const CalculoCumplimiento::Final final = calculo.calcular();
    mostrarEjecuciones(calculo);
    if (!calculo.dameClima().meteo.empty()) mostrarClima(calculo.dameClima());
    ListaTextos elementos, grupos;
    if (final == CalculoCumplimiento::Final::requisitos) {
        std::printf("Veredicto: NO CUMPLE (no se cumplen los requisitos m\xC3\xADnimos; registro en %s.log)\n",
                    utf8DesdeWin1252(proyecto.dameNombres().dameNombreProyecto()).c_str());
        leerMotivos(carpetas, proyecto, elementos, grupos);
        mostrarMotivos(elementos, grupos);
        return 2;
    }
    if (final != CalculoCumplimiento::Final::calculado) {
        std::printf("No se ha calculado\n");
        return 1;
    }
    CargaResultadosZenda carga(carpetas);
    ImportacionResultados importacion(proyecto, carpetas, &carga);
    if (!importacion.importarResultados()) {
        std::printf("Resultados rechazados\n");
        return 1;
    }
    std::printf("Resultados aceptados\n");
    leerMotivos(carpetas, proyecto, elementos, grupos);
    mostrarResultados(*carga.dameResultados(), elementos, grupos);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A large project's model and texts are tens of megabytes of small blocks: taken 4 KB
    // at a time, the page faults cost as much as reading it. The heap is marked for huge
    // pages and freed texts stay in it for the next one.
    reservarMontonConPaginasGrandes(kReservaMontonProyecto);
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    if (pideAyuda(argc, argv)) {
        escribirUso(stdout, kUso);
        return 0;
    }
    if (argc != 2) {
        escribirUso(stderr, kUso);
        return 4;
    }
    Directorios* carpetas = nullptr;
    const std::unique_ptr<Proyecto> abierto = abrirProyectoHerramienta(argv[1], carpetas);
    if (!abierto) return 3;
    const std::unique_ptr<CerrojoFichero> cerrojo = bloquearCarpetasTrabajo(*carpetas);
    if (!cerrojo) return 1;
    return calcular(*abierto, *carpetas);
}
