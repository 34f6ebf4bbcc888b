#include "engine/zonas/AirRadiator.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"

#include <cmath>

namespace holva {

float coefConveccionViento(float v) { return v > 4.0f ? 7.3f * std::pow(v, 0.8f) : 3.8f * v + 5.7f; }

AirRadiator::AirRadiator(const EntornoDispositivos& entorno)
    : entorno_(entorno), traza_(entorno.comun, "ar.txt", "Text\t Tcielo\t Tin\t Tout \n") {}

void AirRadiator::leerDatos(const LeerBDL& registro, const std::string& nombre) {
    const bool conAncho = registro.leerReal("RADIATOR-WIDTH", anchoRadiador) == 0;
    leerReales(registro, {{"AIR-FLOW-WIDTH", &caudalAncho},
                          {"RADIATOR-LENGTH", &longitudRadiador},
                          {"CHANNEL-THICKNESS", &espesorCanal},
                          {"EMISIVITY-2", &emisividadCielo},
                          {"EMISIVITY-INT", &emisividadInterior},
                          {"WIND-VELOCITY", &velocidadViento}});
    std::string nombrePrograma;
    if (registro.leerTexto("FUNCTION-SCHEDULE", nombrePrograma) == 0) {
        Global2::trazarLectura(nombrePrograma);
        programa = entorno_.programa(nombrePrograma);
    }
    // Without a width the channel diameter and the delivered flow are undefined.
    entorno_.global.comprobar(conAncho && anchoRadiador > 0.0f && espesorCanal > 0.0f && emisividadInterior > 0.0f,
                              "\nRADIATOR-WIDTH del radiador de aire " + nombre + " esta mal definido");

    const float t = espesorCanal, w = anchoRadiador;
    diametroEquivalente = 2.0f * t * w / (t + w);
    velocidadAire = caudalAncho / (t * 1.185f);
    reynolds = velocidadAire * diametroEquivalente / 1.53e-5f;
    nusselt = 0.02f * std::pow(reynolds, 0.8f);
    coefConveccionCanal = nusselt * 0.026f / diametroEquivalente;
    coefRadiacionCanal = radiacionLineal20C / (2.0f / emisividadInterior - 1.0f);
    coefConveccionExterior = coefConveccionViento(velocidadViento);
    coefRadiacionCielo = radiacionLineal20C * emisividadCielo * factorVistaCielo;
}

void AirRadiator::dameFuncionamiento(const std::string& palabra, int hora, float& valor) const {
    if (palabra == "Funcionamiento") valor = valorHora(programa, hora);
}

float AirRadiator::calcularSalida(float ta, float ts) {
    const float c = caudalAncho * 1017.0f;
    const float hc = coefConveccionCanal, hr = coefRadiacionCanal, L = longitudRadiador;
    const float H = coefConveccionExterior + coefRadiacionCielo;
    const float K = 2.0f * c * (hc * hc + hc * H + hr * H + 2.0f * hc * hr);
    const float M = hc * L * H * (hc + 2.0f * hr);
    const float divisor = K + M;
    temperaturaSalida =
        divisor != 0.0f ? ta + 2.0f * hc * L * (hc + 2.0f * hr) * coefRadiacionCielo * (ts - ta) / divisor : ta;
    if (traza_.tocaEscribir() && traza_.fichero())
        std::fprintf(traza_.fichero(), "%2.2f\t %2.2f\t %2.2f\t %2.2f\n", ta, ts, ta, temperaturaSalida);
    return temperaturaSalida;
}

}  // namespace holva
