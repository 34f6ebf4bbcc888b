#pragma once

#include "CurvaAngular.h"

#include <vector>

namespace holva {

// The glass of a window or a Trombe wall: solar transmittance and absorptance by angle
// of incidence, the shading coefficient in force, the U value and the glass surface
// temperatures under given boundary conditions.
class Vidrio {
public:
    // Hourly optics, per m2 of glass.
    struct Hora {
        float multiplicadorU = 1.0f;        // m
        float solarAbsorbido = 0.0f;        // Sg, W/m2
        float cero = 0.0f;
        float transmitidaCara1 = 0.0f;      // W/m2
        float directaTransmitida = 0.0f;    // Tb, W/m2
        float difusaTransmitida = 0.0f;     // Td, W/m2
    };
    // Hourly optics with the glass temperatures.
    struct HoraConTemperaturas {
        float flujoExterior = 0.0f;         // W/m2
        float cero = 0.0f;
        float transmitidaCara1 = 0.0f;
        float flujoInterior = 0.0f;
        float directaTransmitida = 0.0f;
        float difusaTransmitida = 0.0f;
    };

    virtual ~Vidrio() = default;

    virtual float dameAbsortanciaNormal() const { return 0.0f; }
    virtual float dameTransmitanciaDirecta() const { return 0.0f; }
    virtual float dameTransmitanciaDifusa() const { return 0.0f; }
    virtual void calcularIncidencia(float /*angulo*/) {}
    virtual float dameU() { return 0.0f; }
    virtual float dameCoeficienteSombra() const { return 0.0f; }
    virtual float dameCoeficienteSombraVerano() const { return 0.0f; }
    // What scales the sun the glazing's transmittances let through into the room: the
    // shading coefficient of a glazing built on a reference pane.
    virtual float dameFactorTransmitido() const { return dameCoeficienteSombra(); }
    virtual void ponCoeficientesPelicula(float /*hoc*/, float /*hor*/, float /*hic*/, float /*hir*/) {}
    virtual Hora calcularHora(int /*hora*/, float /*angulo*/, float /*directa*/, float /*difusa*/,
                              float /*cara1*/) {
        return {};
    }
    virtual HoraConTemperaturas calcularHoraConTemperaturas(int /*hora*/, float /*angulo*/, float /*directa*/,
                                                            float /*difusa*/, float /*tExterior*/,
                                                            float /*tRadianteExterior*/, float /*cara1*/,
                                                            float /*tInterior*/, float /*tRadianteInterior*/) {
        return {};
    }
    // Outer and inner surface temperatures, C.
    virtual void calcularTemperaturas(float /*angulo*/, float /*directa*/, float /*difusa*/, float /*tExterior*/,
                                      float /*tRadianteExterior*/, float /*cara1*/, float /*tInterior*/,
                                      float /*tRadianteInterior*/, float& t0, float& t1) {
        t0 = t1 = 0.0f;
    }
    // The same for a window of the direct method; a glazing that places its absorbed sun
    // pane by pane needs nothing else.
    virtual void calcularTemperaturasVentana(float angulo, float directa, float difusa, float tExterior,
                                             float tRadianteExterior, float cara1, float tInterior,
                                             float tRadianteInterior, float& t0, float& t1) {
        calcularTemperaturas(angulo, directa, difusa, tExterior, tRadianteExterior, cara1, tInterior,
                             tRadianteInterior, t0, t1);
    }
    // Whether the glazing gives hourly optics to the whole-run solution of a window.
    virtual bool tieneOpticaHoraria() const { return false; }

    // COEFF multipliers of the window: c0 the shading coefficient and c2 the U value in
    // active hours, c1 and c3 in the other hours.
    void ponMultiplicadores(float c0, float c1, float c2, float c3);
    float dameMultiplicadorSombraActivo() const { return c0_; }
    float dameAbsortanciaCara1() const { return absortanciaCara1_; }
    float dameTransmitanciaHemisferica() const { return transmitanciaHemisferica_; }
    float dameTemperaturaExterior() const { return temperaturaExterior_; }
    float dameTemperaturaInterior() const { return temperaturaInterior_; }

protected:
    CurvaAngular ajusteTransmitancia_;
    std::vector<CurvaAngular> ajusteAbsortancia_;   // one per layer
    float temperaturaExterior_ = 0.0f;               // C
    float temperaturaInterior_ = 0.0f;               // C
    float resistencia_ = 0.0f;                       // m2K/W
    float reflectanciaTraseraHemisferica_ = 0.0f;
    float transmitanciaHemisferica_ = 0.0f;
    std::vector<float> absortanciaDifusa_;           // per layer
    float absortanciaCara1_ = 0.0f;
    std::vector<float> absortanciaNormal_;           // per layer
    float transmitanciaNormal_ = 0.0f;
    float absortanciaIncidencia_ = 0.0f;
    float hoc_ = 0.0f, hor_ = 0.0f, hic_ = 0.0f, hir_ = 0.0f;   // W/m2K
    float hi_ = 0.0f;                                            // W/m2K
    float coeficienteSombraVigente_ = 0.0f;
    float coeficienteSombra_ = 0.0f;
    float coeficienteSombraVerano_ = 0.0f;
    float c1_ = 1.0f, c0_ = 1.0f, c3_ = 1.0f, c2_ = 1.0f;
};

}  // namespace holva
