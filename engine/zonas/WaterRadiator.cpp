#include "engine/zonas/WaterRadiator.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/zonas/AirRadiator.h"

#include <cmath>

namespace holva {

namespace {
constexpr float pi = 3.141592654f;
constexpr float cpAgua = 4186.0f;   // J/kgK
}  // namespace

WaterRadiator::WaterRadiator(const EntornoDispositivos& entorno)
    : programaNoche(entorno.programa("Night")),
      entorno_(entorno),
      traza_(entorno.comun, "wr.txt", "Text\t Tcielo\t Tin\t Tout \n") {}

void WaterRadiator::leerDatos(const LeerBDL& r, const std::string& nombre) {
    const bool conAncho = r.leerReal("RADIATOR-WIDTH", anchoRadiador) == 0;
    leerReales(r, {{"WATER-INPUT-TEMP", &temperaturaEntrada},
                   {"WATER-FLOW-WIDTH", &caudalAgua},
                   {"N-PIPES-WIDTH", &numTubos},
                   {"DISTANCE-PIPES", &distanciaTubos},
                   {"RADIATOR-LENGTH", &longitudRadiador},
                   {"EMISIVITY-1", &emisividad1},
                   {"EMISIVITY-2", &emisividad2},
                   {"EMISIVITY-3", &emisividad3},
                   {"ISOLANT-THICKNESS", &espesorAislante},
                   {"ISOLANT-K", &conductividadAislante},
                   {"EXTERIOR-PIPE-D", &diametroExterior},
                   {"INTERIOR-PIPE-D", &diametroInterior},
                   {"PIPE-K", &conductividadTubo},
                   {"WIND-VELOCITY", &velocidadViento}});
    Global2& g = entorno_.global;
    const std::string registro = " del radiador de agua " + nombre + " esta mal definido";
    // Without a width the flow through a pond's radiator is undefined.
    g.comprobar(conAncho && anchoRadiador > 0.0f, "\nRADIATOR-WIDTH" + registro);
    g.comprobar(caudalAgua > 0.0f, "\nWATER-FLOW-WIDTH" + registro);
    g.comprobar(diametroInterior > 0.0f && diametroExterior > diametroInterior && distanciaTubos > diametroExterior &&
                    conductividadTubo > 0.0f && conductividadAislante > 0.0f,
                "\nDISTANCE-PIPES" + registro);

    velocidadAgua = caudalAgua / (diametroInterior * diametroInterior * 3135.309468692f * 0.25f);
    coefConveccionExterior = coefConveccionViento(velocidadViento);
    coefRadiacion = radiacionLineal20C * (emisividad1 * 0.14f + emisividad2 * 0.32f + emisividad3 * 0.54f);
    coefRadiacionCielo = radiacionLineal20C * emisividad2 * 0.32f;
    const float frente = coefRadiacion + coefConveccionExterior;
    coefPerdidas = frente + 1.0f / (1.0f / frente + espesorAislante / conductividadAislante);
    const float m = std::sqrt(coefPerdidas / (30.0f * 0.02f));
    const float x = m * (distanciaTubos - diametroExterior) / 2.0f;
    eficienciaAleta = x != 0.0f ? std::tanh(x) / x : 1.0f;
    reynolds = velocidadAgua * diametroInterior * 1052631.57894736841f;
    nusselt = 0.023f * std::pow(reynolds, 0.8f) * std::pow(6.5f, 0.333f);
    coefAgua = nusselt * 0.604f / diametroInterior;
    const float W = distanciaTubos, D = diametroExterior;
    factorEficiencia =
        (1.0f / coefPerdidas) /
        (W * (1.0f / (coefPerdidas * (D + (W - D) * eficienciaAleta)) + 0.03f +
              std::log(D / diametroInterior) / (2.0f * pi * conductividadTubo) + 1.0f / (pi * diametroInterior * coefAgua)));
    const float A = dameArea(), Cw = caudalAgua * cpAgua;
    factorEvacuacion = longitudRadiador != 0.0f
                           ? Cw / (A * coefPerdidas) * (1.0f - std::exp(-A * factorEficiencia * coefPerdidas / Cw))
                           : 1.0f;
}

void WaterRadiator::calcular(float ta, float ts) {
    calorExtraido = dameArea() * factorEvacuacion *
                    (coefPerdidas * (temperaturaEntrada - ta) + (coefRadiacionCielo / 0.32f) * (ta - ts));
    temperaturaSalida = temperaturaEntrada - calorExtraido / (caudalAgua * cpAgua);
    if (traza_.tocaEscribir() && traza_.fichero())
        std::fprintf(traza_.fichero(), "%2.2f\t %2.2f\t %2.2f\t %2.2f\n", ta, ts, temperaturaEntrada, temperaturaSalida);
}

}  // namespace holva
