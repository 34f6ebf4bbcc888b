#pragma once

#include "engine/zonas/CaudalesZona.h"
#include "engine/zonas/ExtraccionCalor.h"
#include "engine/zonas/FactoresPonderacion.h"
#include "engine/zonas/LineaHoraZona.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LeerBDL;

namespace holva {

class CondicionesOperacionales;
class CondicionesSistemas;
class Elemento;
struct SerieZona;
class Global2;
class ListaSchedule;
class ValoresPorDefecto;
class Zona;

// Building-wide hygrometry a zone falls back on when its SPACE record gives none; a
// value below -1e9 is not given.
struct HigrometriaEdificio {
    static constexpr float noDado = -1e10f;
    float humedadRelativa = noDado;   // %
    float produccion = noDado;        // moisture production
    float renovaciones = noDado;      // its air changes
    float clase = noDado;             // 3, 4 or 5
};

// The detailed interior solar distributions of the outside excitation (APPROACHED and
// CALCULATED). Each answers two arrays: one value per group, or per element when every
// element is its own group.
class RadiacionInteriorZona {
public:
    struct Grupos {
        int tipo = 0, numOrientaciones = 0;
        float fraccionMobiliario = 0;
        std::vector<float> areas, ratios, valor1, valor2;
        std::vector<int> orientaciones, codigosVentana;
    };
    virtual ~RadiacionInteriorZona() = default;
    virtual void aproximada(const Grupos& grupos, std::vector<float>& resultado0, std::vector<float>& resultado1) = 0;
    virtual void calculada(int posicionZona, std::vector<float>& resultado0, std::vector<float>& resultado1) = 0;
};

// What a zone needs of the run besides its own conditions, passed explicitly and kept by
// reference: it outlives the zones. The building fills `zonas` once every zone exists.
struct EntornoZona {
    EntornoZona(Global2& g, const ValoresPorDefecto& d, const LeerBDL& l) : global(g), defectos(d), descripcion(l) {}

    Global2& global;
    const ValoresPorDefecto& defectos;
    const LeerBDL& descripcion;                     // SPACE records are read from it
    const ListaSchedule* horarios = nullptr;        // AIR-FLOW-SCH and peak-load schedules
    const std::vector<float>* tSeca = nullptr;      // outdoor dry-bulb, C, per hour of the run
    const std::vector<float>* humedadExterior = nullptr;   // outdoor humidity ratio, kg/kg
    HigrometriaEdificio higrometria;
    std::string carpetaTmp;                         // where E%03d.txt goes
    // Kind of the outside boundary of a surface code >= 0: 4 or 2, else 0.
    std::function<int(int codigoSuperficie)> claseSuperficie;
    RadiacionInteriorZona* radiacionInterior = nullptr;
    // The building's zones by position; null for a MULTIPLIED space.
    std::vector<Zona*> zonas;
    // The last Trombe load of any zone of the run; each zone's Trombe iteration compares
    // against it.
    float ultimaCargaTrombe = 0.0f;
};

// Breakdown of a zone's load at one hour, per m2 of floor area (W/m2): c[0] exterior
// elements, c[1] between zones and air from other zones, c[2] roofs, c[3] floors, c[4]
// window conduction, c[5] window solar (transmitted and absorbed), c[6] internal-gain
// loads, c[7] outdoor air, c[8] storage in the room (once reconciled, what the system
// load differs from the flows), c[9] thermal bridges, c[10] window values, c[11]
// internal gains of the hour; f the ventilation share of the outdoor air.
struct DesgloseCarga {
    std::array<float, 12> c{};
    float f = 0;
    float resto = 0;   // W/m2 of the system load the rows leave, held in c9 (ajustarDesglose)
    // W/m2 the coil's share of the outdoor air, supplied off the room's temperature, brings
    // into the room (ajustarDesglose; 0 but in the peak run's hours of a room that needed
    // the other way than its system ran).
    float suministro = 0;

    // c1 ... c10: what the system load must equal once reconciled.
    float suma() const;
};

// One row of the zone's element table.
struct FilaElementoZona {
    std::string nombre;
    float area = 0, uPorArea = 0, masa = 0, factorSolar = 0, factorSolar2 = 0;
    float inclinacion = 0, azimut = 0;
    int tipo = 0;                 // category, as tipoElemento
    int codigo0 = 0, codigo1 = 0; // side codes
};

// A space of the building in the weighting-factor method: its SPACE record, its element
// list (the building's elements, not owned), its weighting factors, and hour by hour its
// air temperature and the load of its system. Hourly arrays hold one value per hour of
// the run.
// A space's height less the slab, or its height when the slab is not below it (m).
float alturaNeta(float altura, float alturaForjado);

class Zona {
public:
    // Reads the SPACE record of `nombre` (quoted). A missing record, a broken hygrometry
    // or a negative floor weight end the run (FinCalculo, exit 3).
    Zona(EntornoZona& entorno, int codigo, const std::string& nombre, float pesoSuelo, float area,
         const std::string& techo, const std::vector<std::string>& suelos, const CondicionesOperacionales& condiciones,
         const CondicionesSistemas& sistemas, int pilares, float altura);
    ~Zona();
    Zona(const Zona&) = delete;
    Zona& operator=(const Zona&) = delete;

    // Set-up once every element of the building exists: the zone's elements, pillar
    // bridges, exterior fraction, exterior conductance and the standard factors.
    void prepararElementos(const std::vector<Elemento*>& elementos);

    // Elements.
    int dameNumElementos() const { return int(elementos_.size()); }
    Elemento& dameElemento(int i) const { return *elementos_[size_t(i)]; }
    const std::vector<Elemento*>& dameElementos() const { return elementos_; }
    int multiplicidadElemento(int i) const;
    // 0 exterior or toward a non-habitable zone, 1 between habitable zones, 2 roof or
    // ceiling, 3 floor, 4 window or opaque door.
    int tipoElemento(int i) const;
    const std::vector<FilaElementoZona>& tabularElementos();
    static void quitarComillas(std::string& texto);

    // Outdoor air and air from other zones (m3/s). The zone keeps its row.
    void calcularCaudales(CaudalesZona& caudales);
    void ponRenovacionVentilacion(float renovaciones);
    void calcularRenovaciones(int nHoras, CaudalesZona& caudales);
    // Recomputes the outdoor air of the hour; answers its ventilation share.
    float calcularRenovacionHora(int hora, CaudalesZona& caudales);
    float fraccionVentilacion(int hora, const CaudalesZona& caudales) const;
    float temperaturaAireExterior(int hora, float tExterior, float tZona, float caudal) const;
    // The same, answered again without the schedules while its four inputs repeat bit for bit.
    float temperaturaAireExteriorRecordada(int hora, float tExterior, float tZona, float caudal);
    float volumenNeto() const;
    float alturaNeta() const;   // height less the slab, or the height when it is not above it
    float dameVolumen() const;   // (height - slab) x floor area, as the result block gives it
    static void fechaDeHora(int hora, int& horaDia, int& dia, int& mes);

    // Cooling loads at the reference temperature, before the hour loop.
    void prepararCargas();
    void calcularCargas();
    void calcularCargasElementos(bool primera, int nHoras);
    void filtrarElementos(int nHoras, const SerieZona& conduccion, float fc, const SerieZona& solar, float fs,
                          bool periodico);
    void calcularCargasInternas();
    void recalcularConTemperaturasFinales();
    void escalarCargas(float factor, std::vector<float>& destino) const;

    // The hour's step of the building's coupling loop. `desviaciones` has one entry per
    // zone position (air temperature seen by neighbours minus reference).
    void simularHora(bool primera, int hora, CaudalesZona& caudales, std::vector<float>& desviaciones);
    // Whether the hour's step reads the deviations the rounds change: a zone coupled to
    // neighbours through partitions or air from other zones, with either kind of factors.
    bool leeDesviaciones(const CaudalesZona& caudales) const {
        return !acoplesInteriores_.empty() || !caudales.origenes().empty();
    }
    // The hours before the stretch that starts at `inicio` take its first day's, relaxed.
    void iniciarHistoria(float relajacion, int inicio = 0);
    // After the hour loop: the hours keep what the results read of them (see
    // ExtraccionCalor::cerrarHoras) and cannot be stepped again.
    void cerrarHoras() { extraccion_->cerrarHoras(!temperaturaPunta_.empty()); }

    // Own weighting factors (floor weight 0) and the interior radiation shares.
    void calcularFactoresPropios();
    void calcularRadiacionInterior();

    // Peak-load type and the temperature the zone shows to neighbours and elements.
    void leerTipoCargaPunta();
    // Without peak-load types read, the air temperature: asked of every zone in every
    // coupling round.
    float dameTemperatura(int hora) const {
        return temperaturaPunta_.empty() ? extraccion_->dameTemperatura(hora) : temperaturaSegunTipo(hora);
    }
    void dameTemperaturas(int n, std::vector<float>& destino) const;

    // Load breakdown and the zone hour file with the zone's result series; without
    // `conFichero` the series and hour lines only, as reading the file back gives them.
    DesgloseCarga ajustarDesglose(int hora) const;
    void escribirFicheroZona(bool conFichero);

    // Data.
    int dameCodigo() const { return codigo_; }
    int damePosicion() const { return -codigo_ - 1; }
    const std::string& dameNombre() const { return nombre_; }
    const std::string& dameTecho() const { return techo_; }
    const std::vector<std::string>& dameSuelos() const { return suelos_; }
    bool esHabitable() const { return habitable_; }
    bool tieneTrombe() const { return hayTrombe_; }
    bool esAcondicionada() const { return acondicionada_; }
    int dameMultiplicador() const { return multiplicador_; }
    float dameMultiplicadorTotal() const { return multiplicadorTotal_; }
    void ponMultiplicadorTotal(float m) { multiplicadorTotal_ = m; }
    float dameArea() const { return area_; }
    float dameAltura() const { return altura_; }
    float damePesoSuelo() const { return pesoSuelo_; }
    float dameSumaUA() const { return sumaUA_; }
    float dameFraccionExterior() const { return fraccionExterior_; }
    float dameRangoConfort() const { return rangoConfort_; }
    float dameRenovacionInvierno() const { return renovacionInvierno_; }
    float dameRenovacionVerano() const { return renovacionVerano_; }
    bool infiltracionPorRenovaciones() const { return infiltracionRenovaciones_; }
    float dameInfiltracion() const { return infiltracion_; }
    float damePotenciaIluminacion() const { return potenciaIluminacion_; }
    const HigrometriaEdificio& dameHigrometria() const { return higrometria_; }
    int dameTipoCargaPunta() const { return tipoCargaPunta_; }
    const CondicionesOperacionales& dameCondiciones() const { return condiciones_; }
    const CondicionesSistemas& dameSistemas() const { return sistemas_; }
    const FactoresPonderacion& dameFactores() const { return factores_; }
    // Times the hour loop replaced the factors by the light standard set: nothing else
    // changes them once the hours run.
    int dameReposicionesFactores() const { return extraccion_->dameReposiciones(); }

    // Hourly series.
    const std::vector<float>& dameTemperaturasAire() const;
    const std::vector<float>& dameTemperaturaReferencia() const;
    const std::vector<float>& dameCargaReferencia() const { return carga_; }
    float dameCargaSistema(int hora) const { return extraccion_->dameCargaSistema(hora); }
    bool encendido(int hora) const { return extraccion_->encendido(hora); }
    // The room's load the coil's outdoor air took at that hour (ExtraccionCalor::dameTraspaso).
    float dameTraspaso(int hora) const { return extraccion_->dameTraspaso(hora); }
    const std::vector<float>& dameCargaOcupantes() const { return cargaOcupantes_; }
    const std::vector<float>& dameCargaEquipos() const { return cargaEquipos_; }
    const std::vector<float>& dameCargaIluminacion() const { return cargaIluminacion_; }
    // Peak-load runs: the sensible load the system meets, the room held at its reference
    // temperature, hour by hour (W); the air from other zones left out.
    const std::vector<float>& dameCargaConstante() const { return cargaConstante_; }
    // Filled by escribirFicheroZona: total load (W), latent load of people and
    // equipment (W) and outdoor-air mass flow (kg/s).
    const std::vector<float>& dameCargaTotal() const { return cargaTotal_; }
    const std::vector<float>& dameCargaLatente() const { return cargaLatente_; }
    const std::vector<float>& dameCaudalMasicoExterior() const { return caudalMasico_; }
    // Filled by escribirFicheroZona: what the post-processing reads of each hour's line.
    const std::vector<HoraZona>& dameHorasFichero() const { return horasFichero_; }
    // Neighbouring zones (positions, in building order) and their conductance (W/K).
    struct Vecina {
        int posicion;
        float ua;
    };
    std::vector<Vecina> dameVecinas() const;
    float dameUAExterior() const;   // outer HCEXT + HREXT, inner HCINT + HRINT
    const std::vector<float>& dameFraccionesArea() const { return fraccionesArea_; }

    // Gives a zone's exterior elements (those of `elementos` with an outside face) the
    // bridge of its `pilares` pillars of `altura` m, shared alike: the defaults' PILLAR
    // type, its values replaced by the description's bridge "PILAR" when there is one.
    static void repartirPilares(const std::vector<Elemento*>& elementos, int pilares, float altura,
                                const ValoresPorDefecto& defectos, const LeerBDL& descripcion);

private:
    void leerEspacio();
    void leerHigrometria(const LeerBDL& registro);
    void comprobarHigrometria(bool ok) const;
    bool esNoHabitable(const std::string& condiciones) const;
    void seleccionarElementos(const std::vector<Elemento*>& elementos);
    void repartirPilares();
    void calcularFraccionExterior();
    void calcularSumaUA();
    float dameUAElemento(const Elemento& e, float h1, float h2) const;
    bool esExterior(const Elemento& e) const;
    int otraZona(const Elemento& e) const;   // position of the zone on the other side, -1 none
    const Zona* zonaEn(int posicion) const;
    int claseExteriorElemento(const Elemento& e) const;
    void orientarElemento(const Elemento& e, float& inclinacion, float& azimut) const;
    float fraccionAbsorcionSolar() const;
    float gananciaIluminacion(int hora) const;
    float infiltracionHora(int hora) const;
    void convertirCargaInterna(const std::vector<float>& ganancia, const std::vector<float>& numerador,
                               float fraccionConvectiva, bool porArea, std::vector<float>& carga) const;
    float multiplicadorPunta(int hora) const;
    float latentes(int hora, float& latenteOcupantes, float& latenteEquipos) const;
    void registrarCargasTC();
    // Whether the conditions heat (cool) at an hour: the system is available and its set
    // point is not the libraries' "off" value.
    bool calientaEn(int hora) const;
    bool enfriaEn(int hora) const;
    void marcarFueraDeServicio();
    void acoplarAire(int hora, const CaudalesZona& caudales, std::vector<float>& desviaciones);
    float conductanciaAireExterior(int hora, const CaudalesZona& caudales) const;
    // Outdoor air (m3/s) the system brings to the room's temperature while it runs.
    float aireEnServicio(int hora, const CaudalesZona& caudales) const;
    void calcularHora(int hora);
    void iterarTrombe(int hora);
    void prepararRejillasTrombe(bool primera, int hora, CaudalesZona& caudales);
    std::vector<float> repartoSolar();
    std::vector<float> repartoAproximado() const;
    RadiacionInteriorZona::Grupos agruparSuperficies(const std::vector<int>& orientaciones,
                                                     std::vector<int>& grupo) const;
    void ponRepartos(int tipo, const std::vector<float>& valores);
    std::vector<float> dameRepartos(int tipo) const;
    float respuestaCargaUnitaria(int n);
    int categoria(int i) const;   // tipoElemento, worked out once every zone exists
    float temperaturaSegunTipo(int hora) const;
    // What the breakdown reads of each element, looked up once for a pass over the hours.
    struct ElementoDesglose {
        const Elemento* elemento;
        const std::vector<float>* flujo;   // this zone's weighted flux, W/m2
        float area;
        int categoria;
        int otra;   // position of a zone across an exterior element that takes its air, else -1
    };
    std::vector<ElementoDesglose> elementosDesglose() const;
    bool tomaAireDeOtraZona(int hora, const std::vector<ElementoDesglose>& elementos) const;
    DesgloseCarga desglosarCarga(int hora, const std::vector<ElementoDesglose>& elementos) const;
    DesgloseCarga ajustarDesglose(int hora, const std::vector<ElementoDesglose>& elementos) const;
    float caudalOtrasZonas(int hora, float roCp, bool absoluto) const;
    float caudalDesde(int posicion, int hora) const;
    float temperaturaZona(int posicion, int hora) const;

    // What the hour loop reads of the zone comes first, side by side: the rounds of a large
    // building reach every zone once an hour, and a few cache lines are back sooner than many.
    EntornoZona& entorno_;
    int codigo_;
    bool hayTrombe_ = false;
    float pesoSuelo_, area_, altura_;
    bool infiltracionRenovaciones_ = false;
    float infiltracion_ = 0;
    float renovacionInvierno_ = 0, renovacionVerano_ = 0;
    const CondicionesOperacionales& condiciones_;
    const CondicionesSistemas& sistemas_;
    std::unique_ptr<ExtraccionCalor> extraccion_;
    const CaudalesZona* caudales_ = nullptr;
    // The elements to another zone, with that zone's position, for the hourly air coupling;
    // a fixed UA is taken once.
    struct AcopleInterior {
        const Elemento* elemento;
        std::size_t otra;
        bool uaFija;
        float ua;
    };
    std::vector<AcopleInterior> acoplesInteriores_;
    std::vector<float> conductancias_;   // the air coupling's outdoor-air conductances, kept between hours
    // The outdoor air's conductances of hour horaAireExterior_ and the hours before it; a
    // round changes only the first, the hour's own.
    std::vector<float> aireExterior_;
    int horaAireExterior_ = -1;
    const CaudalesZona* caudalesAireExterior_ = nullptr;
    // The last outdoor air temperature after heat recovery the hour loop asked for, and its inputs.
    struct AireRecuperado {
        int hora = -1;
        std::array<std::uint32_t, 3> entradas{};   // outdoor and zone temperature, flow: their bits
        float t = 0.0f;
    };
    AireRecuperado aireRecuperado_;

    std::unique_ptr<LeerBDL> registro_;   // the SPACE record, read once
    std::string nombre_, techo_;
    std::vector<std::string> suelos_;
    int pilares_;
    bool habitable_ = true, acondicionada_ = true;
    int multiplicador_ = 1;
    float multiplicadorTotal_ = 1;
    float potenciaIluminacion_ = -99;
    HigrometriaEdificio higrometria_;
    float rangoConfort_ = 2.5f;
    float fraccionExterior_ = 1, sumaUA_ = 0;
    float fraccionConvectiva_ = 0, fraccionSuelo_ = 0, fraccionSolar_ = 1;
    std::vector<Elemento*> elementos_;
    std::vector<FilaElementoZona> tabla_;
    mutable std::vector<int> categorias_;
    // This zone's weighted flux (W/m2) of each element it shares with another zone: the
    // element's own series holds the face of whichever zone computed it last.
    std::vector<std::vector<float>> flujoCompartido_;
    bool tablaHecha_ = false;
    std::vector<float> fraccionesArea_;
    FactoresPonderacion factores_;
    std::vector<float> carga_;   // Q at the reference temperature (W)
    std::vector<float> cargaConstante_;   // peak-load runs: Q and the ventilation air at it (W)
    std::vector<float> cargaOcupantes_, cargaEquipos_, cargaIluminacion_;   // W/m2
    int tipoCargaPunta_ = 0;
    std::vector<float> temperaturaPunta_;
    std::vector<float> cargaTotal_, cargaLatente_, caudalMasico_;
    std::vector<HoraZona> horasFichero_;
};

}  // namespace holva
