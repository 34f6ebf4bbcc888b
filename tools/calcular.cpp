// calcular: runs the regulation-check calculation of a project as "Calcular" does (the
// installed files checked, the engine on the building, the reference generator, the
// engine on the reference), loads the results as the compliance view does and prints
// how each run ended, the building's and the reference's demands and the verdict. Runs
// from the staged tree (config.ini and the programs beside it). Exit codes: 0 calculated
// and accepted, 1 not calculated or results refused, 2 requirements not met, 3 project
// that cannot be read, 4 wrong arguments.
#include "ProyectoHerramienta.h"

#include "app/CalculoCumplimiento.h"
#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"
#include "reports/InspectorLibreria.h"
#include "results/ResultadosZenda.h"
#include "writer/writer.h"

#include <cstdio>
#include <string>

namespace {

void mostrarEjecuciones(const CalculoCumplimiento& calculo) {
    for (const Ejecucion& e : calculo.dameEjecuciones()) {
        std::string linea = e.programa;
        for (const std::string& a : e.argumentos) linea += " " + a;
        std::printf("%s: %s (c\xC3\xB3" "digo %d)\n", utf8DesdeWin1252(linea).c_str(),
                    e.codigo == 0 ? "bien" : "fallo", e.codigo);
    }
}

// Annual demands of the building and of the reference (kWh/m2, heating as the engine
// signs it) and the verdict with its four shares, from the loaded results.
void mostrarResultados(const ResultadosZenda& resultados) {
    float cal = 0, ref = 0, calReferencia = 0, refReferencia = 0;
    resultados.dameReal("CalTotal", cal);
    resultados.dameReal("RefTotal", ref);
    resultados.dameReal("CalTotal referencia", calReferencia);
    resultados.dameReal("RefTotal referencia", refReferencia);
    std::printf("Demanda del edificio: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2\n", cal, ref);
    std::printf("Demanda de la referencia: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2\n",
                calReferencia, refReferencia);
    ListaTextos porcentajes;
    const bool cumple = resultados.verificarCumplimiento(porcentajes);
    std::printf("Calefacci\xC3\xB3n %s %% y refrigeraci\xC3\xB3n %s %% de la referencia\n", porcentajes[0].c_str(),
                porcentajes[1].c_str());
    std::printf("Veredicto: %s\n", cumple ? "CUMPLE" : "NO CUMPLE");
}

bool instalacionIntacta(const Directorios& carpetas) {
    inspectorLibreria inspector(carpetas.dameRutaLIB(""), carpetas.dameRutaMET(""));
    inspector.cargarTablaFicheros();
    return inspector.comprobarFicheros();
}

}  // namespace

int main(int argc, char** argv) {
    forzarLocaleNumericoC();
    if (argc != 2) {
        std::fprintf(stderr, "Uso: calcular <proyecto.CTE>\n");
        return 4;
    }
    Directorios* carpetas = nullptr;
    const std::unique_ptr<Proyecto> abierto = abrirProyectoHerramienta(argv[1], carpetas);
    if (!abierto) return 3;
    Proyecto& proyecto = *abierto;
    CalculoCumplimiento calculo(proyecto, *carpetas, [](const std::string& l, const std::string& f, int clase) {
        return verificarCodigoMeteo(l.c_str(), f.c_str(), static_cast<unsigned char>(clase)) == 1;
    });
    calculo.ponVerificarInstalacion([carpetas] { return instalacionIntacta(*carpetas); });
    const CalculoCumplimiento::Final final = calculo.calcular();
    mostrarEjecuciones(calculo);
    if (final == CalculoCumplimiento::Final::requisitos) {
        std::printf("No se cumplen los requisitos m\xC3\xADnimos (registro en %s.log)\n",
                    proyecto.dameNombres().dameNombreProyecto().c_str());
        return 2;
    }
    if (final != CalculoCumplimiento::Final::calculado) {
        std::printf("No se ha calculado\n");
        return 1;
    }
    CargaResultadosZenda carga(*carpetas);
    ImportacionResultados importacion(proyecto, *carpetas, &carga);
    if (!importacion.importarResultados()) {
        std::printf("Resultados rechazados\n");
        return 1;
    }
    std::printf("Resultados aceptados\n");
    mostrarResultados(*carga.dameResultados());
    return 0;
}
