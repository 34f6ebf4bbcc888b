#include "LineasResultados.h"

#include "results/ResultadosZenda.h"

#include <cstdio>

namespace {

std::string formatear(const char* formato, double a, double b) {
    char texto[256];
    std::snprintf(texto, sizeof texto, formato, a, b);
    return texto;
}

}  // namespace

std::vector<std::string> lineasResultados(const ResultadosZenda& resultados) {
    float cal = 0, ref = 0, calReferencia = 0, refReferencia = 0;
    resultados.dameReal("CalTotal", cal);
    resultados.dameReal("RefTotal", ref);
    resultados.dameReal("CalTotal referencia", calReferencia);
    resultados.dameReal("RefTotal referencia", refReferencia);
    ListaTextos porcentajes;
    const bool cumple = resultados.verificarCumplimiento(porcentajes);
    porcentajes.resize(2);
    return {
        formatear("Demanda del edificio: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2", cal, ref),
        formatear("Demanda de la referencia: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2",
                  calReferencia, refReferencia),
        "Calefacci\xC3\xB3n " + porcentajes[0] + " % y refrigeraci\xC3\xB3n " + porcentajes[1] + " % de la referencia",
        std::string("Veredicto: ") + (cumple ? "CUMPLE" : "NO CUMPLE"),
    };
}
