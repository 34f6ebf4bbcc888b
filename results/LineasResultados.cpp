#include "LineasResultados.h"

#include "ResEdificioZenda.h"
#include "ResultadosZenda.h"

#include "platform/Texto1252.h"

#include <cmath>
#include <cstdio>
#include <regex>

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

// What a quantity of the requirement log is called, and its unit when the log gives none.
struct Magnitud {
    const char* clave;
    const char* palabras;
    const char* unidad;
};
constexpr Magnitud kMagnitudes[] = {
    {"U", "transmitancia", ""},
    {"Umarco", "transmitancia del marco", ""},
    {"Uvidrio", "transmitancia del vidrio", ""},
    {"Ulimite", "l\xC3\xADmite", ""},
    {"Permeabilidad", "permeabilidad al aire", " m\xC2\xB3/h\xC2\xB7m\xC2\xB2"},
    {"Permeabilidad_limite", "l\xC3\xADmite", " m\xC2\xB3/h\xC2\xB7m\xC2\xB2"},
    {"fRsi", "factor de temperatura superficial interior", ""},
    {"fRsi_minimo", "m\xC3\xADnimo", ""},
};

std::string unidadLegible(const std::string& unidad) {
    return unidad == "W/m2K" ? " W/m\xC2\xB2K" : unidad.empty() ? "" : " " + unidad;
}

}  // namespace

std::string motivoEnPalabras(const std::string& elemento) {
    const std::string texto = utf8DesdeWin1252(elemento);
    const std::size_t igual = texto.find(" = ");
    const std::size_t dosPuntos = igual == std::string::npos ? std::string::npos : texto.rfind(": ", igual);
    if (dosPuntos == std::string::npos) return texto;
    std::string frase;
    const std::regex valor(R"((\S+) = (-?[0-9.]+)(\S*))");
    const std::string resto = texto.substr(dosPuntos + 2);
    for (std::sregex_iterator i(resto.begin(), resto.end(), valor), fin; i != fin; ++i) {
        const std::string clave = (*i)[1], numero = (*i)[2], unidad = (*i)[3];
        const Magnitud* m = nullptr;
        for (const Magnitud& c : kMagnitudes)
            if (clave == c.clave) m = &c;
        if (!frase.empty()) frase += ", ";
        frase += (m ? m->palabras : clave) + std::string(" ") + numero +
                 (unidad.empty() && m ? std::string(m->unidad) : unidadLegible(unidad));
    }
    return frase.empty() ? texto : texto.substr(0, dosPuntos) + ": " + frase;
}

std::vector<std::string> lineasMotivos(const std::vector<MotivosRequisito>& motivos, std::size_t maximo) {
    std::vector<std::string> lineas;
    std::size_t total = 0, mostrados = 0;
    for (const MotivosRequisito& m : motivos) total += m.elementos.size();
    if (total == 0) return lineas;
    lineas.push_back("Motivos del incumplimiento:");
    for (const MotivosRequisito& m : motivos) {
        if (mostrados == maximo) break;
        std::string requisito = utf8DesdeWin1252(m.requisito);
        lineas.push_back(requisito);
        for (const std::string& e : m.elementos) {
            if (mostrados == maximo) break;
            lineas.push_back("  " + motivoEnPalabras(e));
            ++mostrados;
        }
    }
    if (mostrados < total)
        lineas.push_back("y " + std::to_string(total - mostrados) + " m\xC3\xA1s (v\xC3\xA9" "ase el informe)");
    return lineas;
}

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
