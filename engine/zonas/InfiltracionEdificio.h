#pragma once

#include <string>

namespace holva {

// The building's air infiltration rate (1/h): the flows through the windows, the opaque
// envelope and an opening that carries the outdoor air, under fixed wind pressures, are
// balanced against the outdoor-air flow by bisection on the inside pressure.
class InfiltracionEdificio {
public:
    // Window areas and leakage (m3/h m2 at 1 Pa^0.67), volume (m3), outdoor air (m3/h).
    struct Datos {
        float av = 0, ah = 0;   // vertical and other window areas (m2)
        float cv = 0, ch = 0;   // their area-weighted leakage coefficients
        float cm = 0;           // leakage coefficient of all windows
        float v = 0;            // volume of the habitable zones
        float qv = 0;           // outdoor-air flow of the first hour
        float k = 0.3f;         // envelope leakage coefficient
    };

    explicit InfiltracionEdificio(float deltaPEnsayo = 100.0f, float alturaForjado = 0.2f);

    static float coeficienteEnvolvente(const std::string& tipoEdificio);
    void ponTipoEdificio(const std::string& tipoEdificio);
    // permeabilidad: the window's air permeability at the test pressure (m3/h m2).
    void anadirVentana(float area, float inclinacion, float permeabilidad);
    // A habitable zone that is not multiplied: height and floor area (m), flow (m3/s).
    void anadirZona(float altura, float area, float caudalExterior);

    Datos dameDatos() const;
    float calcular() const { return calcular(dameDatos()); }
    static float calcular(const Datos& d);
    // Net flow into the building (m3/h) at inside pressure p (Pa); entrada gets the inflow.
    static float caudalInfiltracion(float p, const Datos& d, float a, float& entrada);

private:
    float deltaPEnsayo_, alturaForjado_;
    Datos suma_;
    float fugaVertical_ = 0, fugaOtras_ = 0;   // sum of coefficient x area
};

}  // namespace holva
