#pragma once

#include "Vidrio.h"

#include <memory>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

// A glazing given by its shading coefficients and conductance (GLASS-TYPE record); its
// angular optics are those of one of two reference glasses chosen by the shading
// coefficient.
class VidrioSimple : public Vidrio {
public:
    // inclinacion in radians; a film coefficient not above 0 takes the defaults file's.
    // A U too high for the film coefficients ends the run (exit 3).
    VidrioSimple(float coeficienteSombra, float coeficienteSombraVerano, float u, float inclinacion,
                 float hcExterior, float hrExterior, Global2& global, const ValoresPorDefecto& defectos);

    float dameAbsortanciaNormal() const override { return absortanciaNormal_[0]; }
    float dameTransmitanciaDirecta() const override { return transmitanciaDirectaVigente_; }
    float dameTransmitanciaDifusa() const override { return transmitanciaDifusaVigente_; }
    void calcularIncidencia(float angulo) override;
    float dameU() override;
    float dameCoeficienteSombra() const override { return coeficienteSombraVigente_; }
    float dameCoeficienteSombraVerano() const override { return coeficienteSombraVerano_; }
    void ponCoeficientesPelicula(float hoc, float hor, float hic, float hir) override;
    Hora calcularHora(int hora, float angulo, float directa, float difusa, float cara1) override;
    HoraConTemperaturas calcularHoraConTemperaturas(int hora, float angulo, float directa, float difusa,
                                                    float tExterior, float tRadianteExterior, float cara1,
                                                    float tInterior, float tRadianteInterior) override;
    void calcularTemperaturas(float angulo, float directa, float difusa, float tExterior, float tRadianteExterior,
                              float cara1, float tInterior, float tRadianteInterior, float& t0,
                              float& t1) override;
    // A window's glazing takes its absorbed sun as the reference pane whose gain the
    // shading coefficient scales: scaled by it, and split between the two faces as a lone
    // pane between the same films sends it out and in, so that whatever resistance lies
    // between the faces the glazing gains the shading coefficient times the reference pane.
    void calcularTemperaturasVentana(float angulo, float directa, float difusa, float tExterior,
                                     float tRadianteExterior, float cara1, float tInterior, float tRadianteInterior,
                                     float& t0, float& t1) override;
    bool tieneOpticaHoraria() const override { return true; }

    // From a GLASS-TYPE record: SHADING-COEF and GLASS-CONDUCTANCE are required,
    // SHADING-COEF-SUMMER defaults to SHADING-COEF.
    static std::unique_ptr<VidrioSimple> leer(const LeerBDL& registro, float inclinacion, float hcExterior,
                                              float hrExterior, Global2& global, const ValoresPorDefecto& defectos);

    // Which reference glass a shading coefficient selects: 'A' or 'B'.
    static char vidrioReferencia(float coeficienteSombra);
    float dameResistencia() const { return resistencia_; }

private:
    // Shading coefficient in force, w and m of an hour.
    struct Multiplicadores {
        float w, m;
    };
    Multiplicadores multiplicadoresHora(int hora);
    void ponOptica(float coseno, float& ab, float& tb);
    // The sun the glass absorbs at incidence angulo (degrees), W/m2; sets the transmittances in force.
    float absorbido(float angulo, float directa, float difusa);
    // The two faces with s0 absorbed on the outer and s1 on the inner, kept as the glass's.
    void resolverCaras(float s0, float s1, float tExterior, float tRadianteExterior, float tInterior,
                       float tRadianteInterior, float& t0, float& t1);

    Global2& global_;
    const ValoresPorDefecto& defectos_;
    float u_;                                   // W/m2K, GLASS-CONDUCTANCE
    float transmitanciaDifusaVigente_ = 0.0f;
    float transmitanciaDirectaVigente_ = 0.0f;
};

}  // namespace holva
