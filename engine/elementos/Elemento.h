#pragma once

#include "engine/conduccion/FuncTran.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

class LeerBDL;
class PLinea;
class PoliArea;

namespace holva {

class Global2;
class ValoresPorDefecto;

class Elemento;
class CatalogoFuncionesTransferencia;
class WaterPondSurface;
class WaterRadiator;
class Pdec;
class AirRadiator;

// Hourly series of one face of an element for a whole-run conduction calculation, in
// the order the element classes take them. Every pointer covers at least the hours
// of the calculation.
struct SeriesCara {
    const float* directa = nullptr;     // W/m2
    const float* difusa = nullptr;      // W/m2
    const float* angulo = nullptr;      // incidence angle, degrees
    const float* aire = nullptr;        // C
    const float* radiante = nullptr;    // C
    const float* hc = nullptr;          // W/m2K
    const float* hr = nullptr;          // W/m2K
};

// What the elements need of the outside excitation: the hourly series of the exterior
// surface prepared last. Preparing another surface replaces them.
class ExcitacionElementos {
public:
    virtual ~ExcitacionElementos() = default;
    virtual void prepararSuperficie(int codigo) = 0;
    virtual const std::vector<float>& radDirecta() const = 0;
    virtual const std::vector<float>& radDifusa() const = 0;
    virtual const std::vector<float>& anguloIncidencia() const = 0;
    virtual const std::vector<float>& tAire() const = 0;
    virtual const std::vector<float>& tRadiante() const = 0;
    virtual const std::vector<float>& hConvExt() const = 0;
    virtual const std::vector<float>& hRadExt() const = 0;
    virtual const std::vector<float>& velViento() const = 0;
    // Puts back series saved earlier for the surface prepared last (Trombe walls).
    virtual void ponSeries(const std::vector<float>& directa, const std::vector<float>& difusa,
                           const std::vector<float>& angulo, const std::vector<float>& aire,
                           const std::vector<float>& radiante) = 0;
    virtual int dameMetodoCalculo() const = 0;   // 0 indirect, 1 direct
};

// What the elements need of the building's zones (zone index k = -(code + 1)).
class ZonasElementos {
public:
    virtual ~ZonasElementos() = default;
    virtual const std::vector<float>& dameTemperaturasAire(int indiceZona) const = 0;
    virtual const std::vector<Elemento*>& dameElementos(int indiceZona) const = 0;
};

// Makes the devices a wall record names (ROOFPOND, PDEC, AIR-RADIATOR) and hangs them
// on the wall, which owns them; the zones' side implements it with the device classes.
class FabricaDispositivos {
public:
    virtual ~FabricaDispositivos() = default;
    // `registro`: the wall's record within `origen` (the description). `estanque`: whether
    // the wall may carry a roof pond; `zonasEstanque`: a zonal copy's pond zones (null:
    // the wall's own, read from the pond record).
    virtual void crear(Elemento& muro, const LeerBDL& origen, const LeerBDL& registro, bool estanque,
                       const std::vector<int>* zonasEstanque) = 0;
};

// The building's pollutant conditions as the elements use them: the POLLUTANT-LIST
// names and each one's DIFFUSIVITY-ON-AIR.
struct ContaminantesElementos {
    std::vector<std::string> nombres;
    std::vector<float> difusividadAire;   // m2/s
};

// The run context an element works in, passed explicitly to every constructor and
// kept by reference: it outlives the elements, and the building may fill in the
// excitation and the zones after creating them. Each of those and the construction
// cache may be absent (tests of one element).
struct EntornoElementos {
    Global2& global;
    const ValoresPorDefecto& defectos;
    int numHoras = 0;                                     // N, hours of the run
    int numZonas = 0;
    float pasoTiempo = 3600.0f;                           // TIME-STEP, s
    bool metodoDirecto = false;                           // CALCULATION-METHOD "DIRECTO"
    bool hayContaminantes = false;                        // POLLUTANT-CONDITIONS present
    ExcitacionElementos* excitacion = nullptr;
    ZonasElementos* zonas = nullptr;
    CatalogoFuncionesTransferencia* catalogo = nullptr;   // transfer functions shared by constructions
    const ContaminantesElementos* contaminantes = nullptr;  // with hayContaminantes
    FabricaDispositivos* dispositivos = nullptr;          // null: device keys are not read
};

// A zone's weighting series as the zone hands them to its elements.
struct SerieZona {
    std::vector<float> den;   // denominator, den[0] = 1
    std::vector<float> num;   // numerator
};

// Zone code of a face: >= 0 an exterior surface, < 0 the complement of a zone index.
inline int indiceZona(int codigo) { return -(codigo + 1); }
inline int codigoZona(int indice) { return -(indice + 1); }

// Every building element the engine simulates: walls, roofs, floors, partitions,
// ground elements, Trombe walls, windows and cooling panels. The zones own the
// elements, call the operations below and read the hourly result series. Series are
// per m2 of area[0]; a positive flux is a gain of the zone.
class Elemento {
public:
    explicit Elemento(const EntornoElementos& entorno);
    virtual ~Elemento();
    Elemento(const Elemento&) = delete;
    Elemento& operator=(const Elemento&) = delete;

    // Whole-run face calculations (one-dimensional elements).
    virtual void inicializarRespuesta(int codigoZona, int m, std::span<float> r1, std::span<float> r2,
                                      std::span<float> r3, std::span<float> r4);
    virtual void fijarExcitacion(int codigoZona);
    virtual void calcularRespuestaExterior(int codigoZona, std::span<const float> temperaturaZona);
    virtual void calcularRespuestaInterior(int codigoZona, int m);
    virtual void calcularFlujoFinal(int codigoZona);

    // Trombe wall's hourly iteration.
    virtual void calcularHoraIterada(int hora, float& temperaturaCamara, float temperaturaZona);
    virtual void actualizarApertura(int hora, bool abierta, float temperatura1, float temperatura2);
    virtual void dameFlujoHora(int hora, float& salida, float temperaturaCamara, float temperaturaZona);

    // Properties asked by zones and building.
    virtual float damePermeabilidad() const;
    virtual void dameMasaSuperficial(float& salida) const;
    virtual void dameFactorSolar(float& salida) const;
    virtual void dameFactorSolarActual(float& salida) const;
    virtual void dameTransmitanciaSolar(float& salida) const;
    virtual void dameAbsortanciaInterior(float& salida) const;
    virtual void dameUA(float& salida) const;
    virtual void dameUAConSuperficies(float& salida, float h1, float h2) const;
    virtual void dameUAConSuperficies2(float& salida, float h1, float h2) const;
    // The steady conductance (W/K) the element's own conduction holds between its
    // surroundings: dameUAConSuperficies, unless it conducts otherwise.
    virtual void dameUAEstacionaria(float& salida, float h1, float h2) const { dameUAConSuperficies(salida, h1, h2); }
    // Whether dameUAConSuperficies gives the same for the same films all the run long.
    virtual bool tieneUAFija() const { return false; }
    virtual void dameUSolera(float& salida, float anchoAislamiento, float resistenciaAislamiento, float h1,
                             float h2) const;

    // The zone's weighting: conduction (and bridge) series through `conduccion` blended
    // with fc; windows also pass their solar series through `solar` with fs and the
    // zone's solar factor k. `n` is the hours (Trombe walls: the hour).
    virtual void calcularFlujoZona(int n, const SerieZona& conduccion, float fc, const SerieZona& solar,
                                   float fs, float k, bool periodico);
    // The same in two steps, so that a zone filters all its elements' series side by side:
    // the series to filter, then the blend of the filtered ones.
    virtual void anadirFiltrosZona(const SerieZona& conduccion, const SerieZona& solar,
                                   std::vector<FuncTran::Filtrado>& filtros);
    virtual void mezclarFlujoZona(int n, float fc, float fs, float k);
    virtual void dameFlujo(int codigoZona, std::span<float> salida, int n) const;
    // Lets go of the series a pass fills for the zone's weighting once the zone has blended
    // them; the weighted ones stay.
    virtual void liberarEntradas() {}

    // Minimum-requirement checks (reported through Global2::anadirIncumplimiento).
    virtual void comprobarCondensacionSuperficial(float fRsiMinimo, float hExterior, float hInterior);
    virtual void comprobarTransmitanciaHueco(float uLimite, float valor2, float valor3, float permeabilidadLimite);
    virtual void comprobarCondensacionIntersticial(float fRsiMinimo, float hExterior, float hInterior,
                                                   const std::array<float, 12>& tExterior,
                                                   const std::array<float, 12>& tInterior,
                                                   const std::array<float, 12>& hrExterior,
                                                   const std::array<float, 12>& hrInterior);

    // Direct method, step by step.
    virtual void inicializarHistoria(float temperatura, float flujo);
    virtual void liberarHistoria();
    virtual void dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0);
    virtual void calcularPasoDirecto(float& t0, float& t1, float cargaRadiante);
    virtual void avanzarHistoria(float t0, float t1);
    // The sun let in at the current time, beam and diffuse apart (W).
    virtual void dameSolarTransmitido(float& directa, float& difusa) const;

    // Node model (cooling panels).
    virtual float dameCoeficienteNodos(int i, int j) const;
    virtual float dameTerminoIndependiente(int i) const;
    virtual void avanzarPasoNodos(int paso, float t0, float t1);
    virtual void calcularHistoriaNodos(int paso);
    virtual float dameCaudalAgua() const;
    virtual float dameTemperaturaSalidaAgua() const;
    virtual int dameCircuito() const;
    virtual void ponTemperaturaEntradaAgua(float temperatura);

    // Pollutants (direct method).
    virtual void avanzarContaminante(int contaminante, float c0, float c1);
    virtual void dameCoefsContaminante(int contaminante, float& x, float& y, float& zc, float& h0, float& h1) const;
    virtual void dameTasaEmision(int contaminante, float& salida) const;

    // Ground elements and numbering.
    virtual void anadirPerimetro(float longitud);
    virtual void leerTerreno(const LeerBDL& lector);
    virtual void ponNumero(int numero);

    // Services of the base used by the zones.
    void ponFactorZona(int codigoZona, int k, float valor);
    void dameFactorZona(int codigoZona, int k, float& salida) const;
    void ponValorZona(float v) { valorZona = v; }
    void ponTiempoActual(float t) { tiempoActual = t; }
    void anadirPuenteTermico(int tipo, float psi, float fRsi, float longitud, float fraccion);
    // Copies of the builder's polygons (first contour of each; equal vertex counts).
    void ponPoligonosGlobales(const PoliArea& poligono, const PoliArea& poligonoDeZona);
    void ponPoligonosLocales(const PoliArea& poligono, const PoliArea& poligonoDeZona);

    // Fields read and written by the zones and the building.
    const std::string& dameTipo() const { return tipo; }
    const std::string& dameModelo() const { return modelo; }
    const std::string& dameNombre() const { return nombre; }
    int dameNumCaras() const { return numCaras; }
    int dameNumCarasZona() const { return numCarasZona; }
    int dameCodigoCara(int cara) const { return codigoCara.at(size_t(cara)); }
    float dameArea(int cara) const { return area.at(size_t(cara)); }
    float dameAbsortividad(int cara) const { return cara == 0 ? absortividadCara0 : absortividadCara1; }
    float dameEmisividad(int cara) const { return cara == 0 ? emisividadCara0 : emisividadCara1; }
    bool esVentana() const { return tipo == "window"; }
    bool esMuroTerreno = false, esCubiertaTerreno = false, esSueloTerreno = false;
    bool capasInvertidas = false;
    bool comprobarRequisitos = true;
    bool esTrombe = false;
    bool pasadaFinal = false;
    float perimetroExpuesto = 0.0f;
    int funcionHcExt = -1, funcionHrExt = -1, funcionAbsortividad = -1;
    // Devices carried (owned by the element that creates them).
    bool tieneEstanque = false, tienePdec = false, tieneRadiadorAgua = false, tieneRadiadorAire = false;
    WaterPondSurface* estanque = nullptr;
    Pdec* pdec = nullptr;
    WaterRadiator* radiadorAgua = nullptr;   // a cooling panel's night water radiator
    AirRadiator* radiadorAire = nullptr;
    std::vector<std::shared_ptr<void>> dispositivosPropios;   // owners of the devices above
    // Trombe vent: air mass flow (kg/s), control kind, hourly gap temperature and opening.
    float caudalRejilla = 0.0f;
    int controlRejilla = 0;
    std::vector<float> temperaturaCamara, aperturaHora;

    // Hourly result series (N hours): conduction, windows' transmitted solar, the same
    // after the zone's weighting, thermal bridges. flujoPuentesZona is made with the
    // inputs and kept after them unless it is all zeros: empty reads as 0 every hour.
    std::vector<float> flujoConduccion, solarDirectoTransmitido, solarDifusoTransmitido;
    std::vector<float> flujoZona, solarDirectoZona, solarDifusoZona;
    std::vector<float> flujoPuentes, flujoPuentesZona;
    // Of a window: the part of its conduction that is absorbed solar flowing inwards,
    // and the same after the zone's weighting (a share of flujoConduccion and flujoZona).
    std::vector<float> solarAbsorbido, solarAbsorbidoZona;
    // Inside film coefficients of each zone face (in face order), N hours each; they never
    // change, and faces of the same values share one series.
    std::vector<std::shared_ptr<const std::vector<float>>> hcInterior, hrInterior;

    const PoliArea& damePoligonoEdificio() const { return *poligonoEdificio; }
    const PoliArea& damePoligonoZona() const { return *poligonoZona; }
    const PoliArea& damePoligonoLocalEdificio() const { return *poligonoLocalEdificio; }
    const PoliArea& damePoligonoLocalZona() const { return *poligonoLocalZona; }

    // Thermal bridges: one entry per THERMAL-BRIDGE type of the defaults plus a last
    // entry for out-of-range types (psi 0, fRsi 1).
    int dameNumTiposPuente() const { return int(psiPuente.size()); }
    float damePsiPuente(int k) const { return psiPuente.at(size_t(k)); }
    float dameFRsiPuente(int k) const { return fRsiPuente.at(size_t(k)); }
    float dameLongitudPuente(int k) const { return longitudPuente.at(size_t(k)); }
    float dameCoeficientePuentes() const;   // B = sum of psi x length, W/K

protected:
    // A series after the zone's weighting blended with the one before it, hour by hour over
    // n hours: salida = k (f entrada + (1 - f) salida).
    static void mezclarSerie(int n, float f, const std::vector<float>& entrada, std::vector<float>& salida,
                             float k = 1.0f);

    const EntornoElementos& entorno;
    std::string tipo = "none";
    std::string modelo;
    std::string nombre;
    float absortividadCara0, emisividadCara0, absortividadCara1, emisividadCara1;
    float tiempoActual = 0.0f;
    float valorZona = 0.0f;
    int numCaras = 0;
    int numCarasZona = 0;
    std::vector<int> codigoCara;
    std::vector<float> area;
    std::vector<std::array<float, 2>> factoresZona;
    std::vector<float> psiPuente, fRsiPuente, longitudPuente;

private:
    void copiarPoligonos(const PoliArea& a, const PoliArea& b, PoliArea& destinoA, PoliArea& destinoB,
                         std::unique_ptr<PLinea>& lineaA, std::unique_ptr<PLinea>& lineaB);
    std::unique_ptr<PoliArea> poligonoEdificio, poligonoZona, poligonoLocalEdificio, poligonoLocalZona;
    std::unique_ptr<PLinea> lineaEdificio, lineaZona, lineaLocalEdificio, lineaLocalZona;
};

// An element whose conduction is one-dimensional between face 0 and face 1: opaque
// walls, ground elements, Trombe walls and windows. It builds the boundary series of
// both faces for a whole run and hands them to the class's conduction calculation.
class Elemento1D : public Elemento {
public:
    explicit Elemento1D(const EntornoElementos& entorno);
    ~Elemento1D() override;

    void inicializarRespuesta(int codigoZona, int m, std::span<float> r1, std::span<float> r2,
                              std::span<float> r3, std::span<float> r4) override;
    void calcularRespuestaExterior(int codigoZona, std::span<const float> temperaturaZona) override;
    void calcularRespuestaInterior(int codigoZona, int m) override;
    void calcularFlujoFinal(int codigoZona) override;
    void liberarEntradas() override;
    // The series the zone's weighting reads (conduction and bridges; a window's absorbed
    // solar too) and the bridges' weighted one, N hours each, made as zeros when missing. They live from a pass to the
    // zone's blend only, so a large building holds those of one zone at a time, not of
    // every element (a Trombe wall keeps its own: its hours fill them one by one).
    virtual void prepararEntradas();

    // Unit absorbed short-wave pulse at hour 1 on the zone face(s): heat at face 0, at
    // face 1, surface temperature of face 0, of face 1 (m hours each).
    virtual void calcularRespuestaImpulso(int codigoZona, int m, std::span<float> q0, std::span<float> q1,
                                          std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                          std::span<const float> hr0, std::span<const float> hc1,
                                          std::span<const float> hr1);
    // Whole-run conduction under the two faces' series; fills flujoConduccion for the
    // face whose code is `codigoZona`. `periodico`: start from a periodic first day.
    virtual void calcularConduccion(int n, int codigoZona, const SeriesCara& cara0, const SeriesCara& cara1,
                                    bool periodico);

    void comprobarFRsiPuentes(float fRsiMinimo);
    void dameOrientacion(float& inclinacion, float& azimut) const;
    // User FUNCTION `indice` at hour `hora` with the given outside values.
    float evaluarFuncion(int indice, int codigoZona, int hora, float text, float trext, float rdir, float rdif,
                         float ang);
    // Heat through the bridges into the zone per m2, from the two faces' sol-air
    // temperatures (zone side second).
    void calcularFlujoPuentes(int m, int codigoZona, const SeriesCara& primera, const SeriesCara& segunda);
    void calcularFlujoPuentesHora(int hora, const SeriesCara& primera, const SeriesCara& segunda);
    // The bridges' flux reaches the zone's air in its own hour: a bridge is a conductance
    // without mass between the outside and the room, not a gain the room's faces store.
    void pasarPuentesAlAire(int n);
    void corregirRespuestaPuentes(int m, const SeriesCara& primera, const SeriesCara& segunda,
                                  std::span<float> s0, std::span<float> s1) const;

    // The fifteen variable names a user FUNCTION may use on an element.
    static bool esVariableFuncion(const std::string& nombre);

protected:
    // Index of the user FUNCTION named by `clave` in the element's record, -1 when the
    // key is missing or names no function. A function using a variable outside the
    // fifteen is an input error naming the element (exit 3).
    int buscarFuncion(const LeerBDL& registro, const std::string& clave);

    // Called by the class constructors in this order, after the codes and areas.
    void reservarCaras(int caras);
    void reservarCoeficientesInteriores();
    void iniciarPuentesTermicos();
    void liberarCaras();

private:
    struct Excitaciones;
    template <typename T>
    T flujoPuentesEn(int i, float coeficiente, const SeriesCara& primera, const SeriesCara& segunda) const;
    // Hour `hora` of the bridges' flux with their coefficient B given.
    void flujoPuentesHora(int hora, float coeficiente, const SeriesCara& primera, const SeriesCara& segunda);
    Excitaciones prepararExterior(int codigoZona);
    // The outside film coefficients of the run from the user functions that give them.
    void evaluarPeliculasExteriores(int codigoZona, Excitaciones& e);
    void sumarSolarVentanasInteriores(int codigo, std::vector<float>& directa, std::vector<float>& difusa,
                                      std::vector<float>& angulo);
    void limpiarFlujos(int m);

    std::shared_ptr<const std::vector<float>> cero_;   // N zero hours, shared
};

// An element described by a small network of nodes (cooling panels).
class ElementoND : public Elemento {
public:
    ElementoND(const EntornoElementos& entorno, int numNodos);

    float dameCoeficienteNodos(int i, int j) const override = 0;
    float dameTerminoIndependiente(int i) const override = 0;
    float dameCaudalAgua() const override = 0;
    float dameTemperaturaSalidaAgua() const override = 0;
    int dameCircuito() const override = 0;

protected:
    int numPasos;
    int numNodos;
    std::vector<float> terminoNodo;
    std::vector<std::vector<float>> coeficienteNodo;   // [i][j]
    std::vector<std::vector<float>> temperaturaNodo;   // [node][step]
    std::vector<std::vector<float>> flujoNodo;         // [node][step]
};

}  // namespace holva
