#include "LineasResultados.h"

#include "ResultadosZenda.h"

#include <cmath>
#include <cstdio>

namespace {

// Heating as a demand (the engine signs it negative), per year.
std::string lineaDemanda(const char* que, float calefaccion, float refrigeracion) {
    char texto[256];
    std::snprintf(texto, sizeof texto,
                  "Demanda %s: calefacci\xC3\xB3n %.2f kWh/m\xC2\xB2\xC2\xB7" "a\xC3\xB1o, refrigeraci\xC3\xB3n %.2f "
                  "kWh/m\xC2\xB2\xC2\xB7" "a\xC3\xB1o",
                  que, std::fabs(calefaccion), refrigeracion);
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
        lineaDemanda("del edificio", cal, ref),
        lineaDemanda("de la referencia", calReferencia, refReferencia),
        "Calefacci\xC3\xB3n " + porcentajes[0] + " % y refrigeraci\xC3\xB3n " + porcentajes[1] + " % de la referencia",
        std::string("Veredicto: ") + (cumple ? "CUMPLE" : "NO CUMPLE"),
    };
}
