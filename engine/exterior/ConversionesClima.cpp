#include "engine/exterior/ConversionesClima.h"

#include "engine/nucleo/AnoClimatico.h"
#include "engine/numerico/CorrienteAire.h"

#include <cmath>

namespace holva {

void ConversionesClima::radiacionHorizontal(float directaNormal, float global, float cenit, float& directa,
                                            float& difusa) {
    directa = float(directaNormal * std::cos(cenit * 3.141592654 / 180.0));
    difusa = global - directa;
    if (difusa < 0.0f) difusa = 0.0f;
}

float ConversionesClima::temperaturaCielo(float seco, float rocio, float nubes) {
    const double despejado = 0.787 + 0.764 * std::log((rocio + 273.15) / 273.15);
    const double e = despejado * (1.0 + 0.0224 * nubes - 0.0035 * nubes * nubes + 0.00028 * nubes * nubes * nubes);
    return float((seco + 273.15) * std::pow(e, 0.25) - 273.15);
}

HoraClima ConversionesClima::convertir(const AnoClimatico& a, int i, float cenit) {
    const size_t k = size_t(i);
    HoraClima h;
    h.seco = celsius(a.seco.at(k));
    h.humedo = celsius(a.humedo[k]);
    h.presion = pascales(a.presion[k]);
    CorrienteAire aire;
    aire.pont_th(h.seco, h.humedo, h.presion);
    h.humedadRelativa = aire.dame("hr");
    // The dew point lies just below the wet bulb: the search starts there.
    h.rocio = CorrienteAire::tsat(aire.dame("pv"), h.humedo);
    h.humedad = aire.dame("w");
    radiacionHorizontal(irradiancia(a.directa[k]), irradiancia(a.total[k]), cenit, h.directaHorizontal,
                        h.difusaHorizontal);
    h.viento = vientoMetrosSegundo(a.viento[k]);
    h.direccion = direccionGrados(a.direccion[k]);
    h.nubes = a.nubes[k];
    h.cielo = temperaturaCielo(h.seco, h.rocio, h.nubes);
    return h;
}

}  // namespace holva
