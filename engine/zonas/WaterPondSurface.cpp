#include "engine/zonas/WaterPondSurface.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/CorrienteAire.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

bool hayPulverizacion(const DatosEstanque& d) {
    return d.renovacionesAgua > 0.0f &&
           std::any_of(d.programaPulverizacion.begin(), d.programaPulverizacion.end(), [](float v) { return v > 0.0f; });
}

// Saturation pressure with the absolute temperature taken as t + 273 K, Pa.
float presionSaturacion(float t) { return CorrienteAire::psat(t - 0.15f); }

}  // namespace

WaterPondSurface::WaterPondSurface(const EntornoDispositivos& entorno, DatosEstanque datos)
    : temperaturaAgua(size_t(std::max(entorno.numPasos(), 1)), 0.0f),
      zonas(datos.zonas),
      entorno_(entorno),
      d_(std::move(datos)),
      traza_(entorno.comun, "rp.txt", "Text\t Tradext\t Twetbulb\t Tin\t Twater\t \n") {
    // The absorption correlations take ln(DEPTH) and the spray efficiency divides by the
    // drop radius.
    entorno.global.comprobar(d_.profundidad > 0.0f, "\nDEPTH del estanque " + d_.nombre + " esta mal definido");
    entorno.global.comprobar(!hayPulverizacion(d_) || d_.radioGota > 0.0f,
                             "\nDROP-RADIUS del estanque " + d_.nombre + " esta mal definido");
    entorno.global.comprobar(d_.pasoTiempo > 0.0f, "\nTIME-STEP del estanque " + d_.nombre + " esta mal definido");
}

WaterPondSurface::WaterPondSurface(const EntornoDispositivos& entorno, DatosEstanque datos, const LeerBDL& origen,
                                   const std::string& nombreRadiador)
    : WaterPondSurface(entorno, std::move(datos)) {
    radiador = std::make_unique<WaterRadiator>(entorno);
    LeerBDL registro(origen, "WATER-RADIATOR", nombreRadiador);
    entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + nombreRadiador);
    radiador->leerDatos(registro, nombreRadiador);
    zonas = {-1};
}

float WaterPondSurface::fraccionCubierta(int hora) const {
    return (1.0f - valorHora(d_.programaCubierta, hora)) * d_.transmitanciaCubierta;
}

float WaterPondSurface::dameFraccionDirectaFondo(int hora, float angulo) const {
    const float ln = std::log(d_.profundidad), c = std::cos(angulo);
    return fraccionCubierta(hora) *
           (c * c * (0.0913f * ln - 0.3537f) + c * (-0.1358f * ln + 0.5896f) + (-0.0303f * ln + 0.124f));
}

float WaterPondSurface::dameFraccionDifusaFondo(int hora) const {
    const float p = d_.profundidad;
    return fraccionCubierta(hora) * (0.1074f * p * p - 0.305f * p + 0.5252f);
}

float WaterPondSurface::dameSolarAbsorbido(int hora, const EntradaEstanque& e) const {
    const float p = d_.profundidad, ln = std::log(p), c = std::cos(e.angulo);
    const float directaAgua = c * c * (-0.0966f * ln - 0.714f) + c * (0.144f * ln + 1.0503f) + (0.0322f * ln + 0.2394f);
    const float difusaAgua = -0.144f * p * p + 0.3238f * p + 0.379f;
    return fraccionCubierta(hora) * (directaAgua * e.directa + difusaAgua * e.difusa) +
           dameFraccionDirectaFondo(hora, e.angulo) * e.directa + dameFraccionDifusaFondo(hora) * e.difusa;
}

float WaterPondSurface::dameCoefAguaFondo(float tAgua, float tFondo) {
    return std::clamp(217.2f * std::cbrt(std::fabs(tAgua - tFondo)), 100.0f, 500.0f);
}

float WaterPondSurface::calcularTemperaturaAgua(int paso, int hora, const EntradaEstanque& e) {
    const float tp = paso >= 1 ? temperaturaAgua.at(size_t(paso - 1)) : entorno_.comun.temperaturaAguaAnterior;

    // Outer face, through the cover when it is closed.
    const float h = e.hcExt + e.hrExt;
    float te = h != 0.0f ? (e.hcExt * e.ta + e.hrExt * e.trad) / h : e.ta;
    float u = h;
    if (valorHora(d_.programaCubierta, hora) > 0.0f) {
        u = 1.0f / (d_.espesorCubierta / d_.conductividadCubierta + 1.0f / h);
        if (d_.camaraAireCubierta) {
            const float k = d_.conductividadCubierta / d_.espesorCubierta, hi = entorno_.defectos.hrInt;
            const float y = h * k / (k + h);
            u = e.hcExt + hi - hi * hi / (e.hcExt + hi + y);
            te = (e.hcExt * e.ta + (e.hcExt * e.ta + k * (e.hrExt * e.trad + e.hcExt * e.ta) / (k + h)) * hi /
                                       (e.hcExt + hi + y)) / u;
        }
    }

    evaporacion = coefMasa * calorLatente * (presionSaturacion(tp) - 0.01f * e.hr * presionSaturacion(e.ta)) /
                  ((e.ta + 273.0f) * constanteVapor);
    const float caudalPulverizado =
        d_.renovacionesAgua * d_.profundidad * valorHora(d_.programaPulverizacion, hora) / 3600.0f;
    pulverizacion = 0.0f;
    if (caudalPulverizado != 0.0f) {
        const float H = d_.alturaPulverizacion, r = d_.radioGota;
        const float a = std::sqrt(std::sqrt(e.viento * e.viento + 0.5f * 9.81f * H) * r);
        const float eps = 1.0f - std::exp(-(0.2562f * a + 0.0717f) * 0.73f * std::sqrt(H) / (r * r));
        pulverizacion = (tp - e.thumeda) * caudalPulverizado * densidadAgua * calorEspecificoAgua * eps;
    }
    const bool segunda = traza_.tocaEscribir();
    tasaEvaporacion = segunda ? (evaporacion + pulverizacion) / calorLatente : 0.0f;

    const float s = dameSolarAbsorbido(hora, e);
    const float C = d_.profundidad * densidadAgua * calorEspecificoAgua / d_.pasoTiempo;
    const float N = calorEspecificoAgua * e.caudalRetorno;
    float tw = (C * tp + u * te + s + e.q - evaporacion - pulverizacion + N * e.temperaturaRetorno) / (C + u + N);
    tw = std::clamp(tw, 10.0f, 50.0f);
    temperaturaAgua.at(size_t(paso)) = tw;
    entorno_.comun.temperaturaAguaAnterior = tw;
    if (segunda && traza_.fichero())
        std::fprintf(traza_.fichero(), "%2.2f\t %2.2f\t %2.2f\t %2.2f\t %2.2f\t \n", e.ta, e.trad, e.thumeda,
                     e.temperaturaRetorno, tw);
    return tw;
}

}  // namespace holva
