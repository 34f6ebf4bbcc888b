#pragma once

#include "MuroOpaco.h"
#include "VidrioSimple.h"

#include "engine/conduccion/SeriesConduccion.h"

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// A massive wall behind a single glazing, with an air gap between them and vents that
// let air flow through the gap. The zones of the whole-run method step it hour by hour:
// they set its vents, bind its outside excitation and iterate the hour with the wall's
// own gap model, its zone filtering and its hourly flux. Every wall keeps its own
// surface state and history.
class MuroTrombe : public MuroOpaco {
public:
    // Vent arrangements (TYPE-TROMBE): where the gap air comes from and goes to.
    enum Rejilla { dentroDentro = 0, dentroFuera = 1, fueraDentro = 2, fueraFuera = 3 };

    // From the TROMBE-WALL record `nombre` (face 0 the exterior surface, face 1 the
    // zone); inclinacion in radians. Construction errors end the run (exit 3).
    MuroTrombe(const EntornoElementos& entorno, const LeerBDL& descripcion, const std::string& nombre, int caras,
               const std::vector<float>& areas, const std::vector<int>& codigos, float inclinacion);
    ~MuroTrombe() override;

    void fijarExcitacion(int codigoCara0) override;
    void calcularHoraIterada(int hora, float& temperaturaCamara, float temperaturaZona) override;
    void dameFlujoHora(int hora, float& salida, float temperaturaCamara, float temperaturaZona) override;
    void calcularFlujoZona(int hora, const SerieZona& conduccion, float peso, const SerieZona& solar, float fs,
                           float k, bool periodico) override;
    void inicializarHistoria(float temperatura, float flujo) override;
    void liberarHistoria() override;
    void avanzarHistoria(float t0, float t1) override;
    void calcularRespuestaImpulso(int codigoZona, int m, std::span<float> q0, std::span<float> q1,
                                  std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                  std::span<const float> hr0, std::span<const float> hc1,
                                  std::span<const float> hr1) override;

    const SeriesConduccion& dameSeries() const { return series_; }
    float dameTemperaturaCara0() const { return estado_.t0; }
    float dameTemperaturaCara1() const { return estado_.t1; }
    float dameTemperaturaVidrio() const { return vidrio_->dameTemperaturaInterior(); }

private:
    // The zone's filter output before the hour's blend, the history of its next hours.
    std::vector<float> filtradoZona_;

    // Surface temperatures and fluxes of the latest pass.
    struct Estado {
        float t0 = 20.0f, t1 = 20.0f, q0 = 0.0f, q1 = 0.0f;
    };
    // Irradiances of an hour (W/m2).
    struct Radiacion {
        float muro = 0.0f;        // reaching the wall through the glazing, inter-reflections included
        float cara1 = 0.0f;       // on face 1
        float directa = 0.0f, difusa = 0.0f;
        float reflejada = 0.0f;   // reflected by the wall towards the glazing
    };
    // What drives the gap of an hour.
    struct Camara {
        float tExterior, tRadianteExterior, tZona, angulo, hc, hr, caudal;
        float inicial;   // C, gap air and glazing temperatures the iteration starts from
    };
    void leerVidrio(const LeerBDL& registro, const LeerBDL& descripcion, float inclinacion);
    void leerConstruccion(const LeerBDL& registro, const LeerBDL& descripcion);
    Radiacion calcularVidrio(float directa, float difusa, float angulo, float a, float b);
    void iterarCamara(const Camara& c, const Radiacion& r, Estado& e, float& temperaturaCamara);
    void resolverSuperficies(const Radiacion& r, float tCamara, float tVidrio, float hc, float hr, float tZona,
                             Estado& e) const;
    void sumasHistoria(float& s1, float& s0) const;
    void desplazarHistoria(const Estado& e);
    void flujosSuperficies(Estado& e) const;

    std::vector<float> directa_, difusa_, angulo_, aire_, radiante_;   // saved excitation of face 0
    std::unique_ptr<VidrioSimple> vidrio_;
    SeriesConduccion series_;   // Y is face 1's own response, Z the cross response
    std::vector<float> historiaT0_, historiaT1_, historiaQ0_, historiaQ1_;   // entry 0 the latest step
    bool primeraLlamada_ = true;
    Estado estado_;
    int ultimaHora_ = -1;
    // Film series for the hourly bridge flux (constant) and the zone's air temperature.
    std::vector<float> hcExterior_, hrExterior_, hcInteriorHora_, hrInteriorHora_, ceros_, tZona_;
};

}  // namespace holva
