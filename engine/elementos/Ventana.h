#pragma once

#include "Elemento.h"
#include "Vidrio.h"
#include "lamas.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// What a window reads of the run beyond the element context; the building provides it.
class ServiciosVentana {
public:
    virtual ~ServiciosVentana() = default;
    // Hourly values (N hours) of the named schedule; null when there is none.
    virtual const std::vector<float>* buscarSchedule(const std::string& nombre) const = 0;
    // Name of the operating conditions of the zone with this code.
    virtual std::string dameCondicionesZona(int codigoZona) const = 0;
    virtual float dameLatitud() const = 0;                                   // degrees
    virtual std::string dameRutaTMP(const std::string& nombre) const = 0;   // temporary folder + name
    virtual std::string dameRutaLIB(const std::string& nombre) const = 0;   // library folder + name
    // Irradiances of the exterior surface prepared last, for the window output file:
    // beam without any shading, diffuse with the default sky factor, beam shaded by the
    // surroundings' obstacles only, diffuse with the obstacles' sky view factor.
    virtual const std::vector<float>& radDirectaSinSombra() const = 0;
    virtual const std::vector<float>& radDifusaDefecto() const = 0;
    virtual const std::vector<float>& radDirectaObstaculos() const = 0;
    virtual const std::vector<float>& radDifusaObstaculos() const = 0;
    // Direct method: the hourly tables of exterior surface s.
    virtual SeriesCara dameSuperficie(int s) const = 0;
};

// A window spacer: its linear thermal transmittance; it takes part in no calculation.
class Espaciador {
public:
    explicit Espaciador(float psi) : psi_(psi) {}
    virtual ~Espaciador() = default;
    float damePsi() const { return psi_; }   // W/mK

private:
    float psi_;
};

// A window frame.
struct Marco {
    float ancho = 0.0f;          // m
    float absortancia = 0.0f;
    float conductancia = 0.0f;   // W/m2K
};

// The engine's window: a glazed opening with frame, spacer, optional slat blind and
// optional shading and conductance schedules. It has no thermal mass: each hour it
// solves a steady balance of its two surfaces under the air and radiant temperatures
// of both sides, the solar absorbed by glass and frame, and the conductance of glass
// and frame. It reports UA, solar factors and permeability, checks them against the
// requirement limits and writes an hourly output file in peak-load runs.
class Ventana : public Elemento1D {
public:
    // numero from 1; inclinacion in radians. Reads the WINDOW record `nombre` and its
    // GLASS-TYPE from `descripcion`; construction errors end the run (exit 3).
    Ventana(const EntornoElementos& entorno, ServiciosVentana& servicios, const LeerBDL& descripcion, int numero,
            const std::string& nombre, int caras, const std::vector<float>& areas, const std::vector<int>& codigos,
            float inclinacion);
    ~Ventana() override;

    float damePermeabilidad() const override { return permeabilidad_; }
    void dameMasaSuperficial(float& salida) const override { salida = 0.0f; }
    void dameFactorSolar(float& salida) const override;
    void dameFactorSolarActual(float& salida) const override;
    void dameTransmitanciaSolar(float& salida) const override { salida = vidrio_->dameTransmitanciaDirecta(); }
    void dameAbsortanciaInterior(float& salida) const override { salida = vidrio_->dameAbsortanciaNormal(); }
    void dameUA(float& salida) const override;
    void dameUAConSuperficies(float& salida, float, float) const override { dameUA(salida); }
    void dameUAConSuperficies2(float& salida, float, float) const override { dameUA(salida); }
    void anadirFiltrosZona(const SerieZona& conduccion, const SerieZona& solar,
                           std::vector<FuncTran::Filtrado>& filtros) override;
    void mezclarFlujoZona(int n, float fc, float fs, float k) override;
    void prepararEntradas() override;
    void liberarEntradas() override;
    void dameFlujo(int codigoZona, std::span<float> salida, int n) const override;
    void comprobarTransmitanciaHueco(float uLimite, float valor2, float valor3, float permeabilidadLimite) override;
    void calcularPasoDirecto(float& t0, float& t1, float cargaRadiante) override;
    void avanzarHistoria(float t0, float t1) override;
    void dameSolarTransmitido(float& directa, float& difusa) const override;
    void calcularRespuestaImpulso(int codigoZona, int m, std::span<float> q0, std::span<float> q1,
                                  std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                  std::span<const float> hr0, std::span<const float> hc1,
                                  std::span<const float> hr1) override;
    void calcularConduccion(int n, int codigoZona, const SeriesCara& cara0, const SeriesCara& cara1,
                            bool periodico) override;

    float dameUMarco() const { return uMarco_; }
    float dameFraccionMarco() const { return fraccionMarco_; }
    float dameFraccionVidrio() const { return fraccionVidrio_; }
    float dameCoeficienteInfiltracion() const { return coeficienteInfiltracion_; }
    const std::string& dameRutaSalida() const { return rutaSalida_; }
    bool tieneEspaciador() const { return espaciador_ != nullptr; }
    bool tieneLamas() const { return lamasActivas_; }
    const Vidrio& dameVidrio() const { return *vidrio_; }
    float dameHorarioSombra(int hora) const { return valorHorario(horarioSombra_, hora); }
    float dameHorarioConductancia(int hora) const { return valorHorario(horarioConductancia_, hora); }

private:
    void leerPeliculasExteriores(const LeerBDL& registro, float& hcExterior, float& hrExterior);
    void leerMarco(const LeerBDL& registro);
    void leerVidrio(const LeerBDL& registro, const LeerBDL& descripcion, float inclinacion, float hcExterior,
                    float hrExterior);
    void leerDimensiones(const LeerBDL& registro);
    void leerHorarios(const LeerBDL& registro);
    // A schedule the record does not name is 1 every hour: it stays empty until the
    // automatic shutter first writes into it.
    static float valorHorario(const std::vector<float>& horario, int hora) {
        return horario.empty() ? 1.0f : horario[size_t(hora)];
    }
    float& horaEscrita(std::vector<float>& horario, int hora);
    void leerLamas(const LeerBDL& registro);
    void aplicarReglasPuerta();
    bool persianaAutomatica(int codigoZona) const;
    float orientarLamas();
    void moverPersiana(int i, bool soleada, float ua);
    void escribirHora(int i, float directa, float difusa, float tb, float td, float t1, float aireExterior);
    void abrirSalida();
    void cerrarSalida();
    // Heat into the zone at hour i of the two-node balance without absorbed solar.
    static float flujoSinSol(float r, float h0c, float h0r, float h1c, float h1r, const SeriesCara& cara0,
                             const SeriesCara& cara1, int i);
    // Surface temperatures of the two-node balance.
    static void resolverBalance(float r, float h0c, float h0r, float h1c, float h1r, float s, float t0a, float t0r,
                                float t1a, float t1r, float& t0, float& t1);

    ServiciosVentana& servicios_;
    int numero_;
    float permeabilidad_ = 0.0f;           // m3/h m2
    std::string rutaSalida_;
    float coeficienteInfiltracion_ = 0.0f;
    std::vector<float> horarioConductancia_;   // the window's own copy; empty: 1
    std::vector<float> horarioSombra_;         // the window's own copy; empty: 1
    float uMarco_ = 0.0f;                  // W/m2K
    float fraccionMarco_ = 0.0f;
    float fraccionVidrio_ = 1.0f;
    float areaVentana_ = 0.0f;             // m2
    float perimetroMarco_ = 0.0f;          // m
    float areaMarco_ = 0.0f;               // m2
    float areaVidrio_ = 0.0f;              // m2
    std::unique_ptr<Vidrio> vidrio_;
    std::unique_ptr<Espaciador> espaciador_;
    Marco marco_;
    std::unique_ptr<lamas> lamas_;
    bool lamasActivas_ = true;
    float alto_ = 0.0f, ancho_ = 0.0f;     // m
    std::FILE* salida_ = nullptr;
    float temperaturaRadianteInterior_ = 0.0f;   // C, direct method
};

}  // namespace holva
