#pragma once

#include <array>
#include <string>
#include <vector>

namespace holva {

class Global2;

// Monthly design conditions handed on to the elements' condensation checks.
struct CondicionesMensuales {
    std::array<float, 12> te{};    // outdoor temperature, degC
    std::array<float, 12> hre{};   // outdoor relative humidity, %
    std::array<float, 12> ti{};    // indoor temperature, degC
    std::array<float, 12> hri{};   // indoor relative humidity, % (set per zone)
};

// The regulation limits of the building's climatic zone.
struct LimitesRequerimientos {
    float uMedianera = 0.0f, uMuro = 0.0f, uSuelo = 0.0f, uCubierta = 0.0f, uHueco = 0.0f;  // W/m2K
    float permeabilidad = 0.0f;                // of openings
    std::array<float, 3> fRsiMinimo{};         // hygrometry classes 3, 4 and 5
};

// One element of a zone as the check sees it; the element classes answer it.
class ElementoRequerimientos {
public:
    virtual ~ElementoRequerimientos() = default;
    virtual std::string dameNombre() const = 0;
    virtual std::string dameTipo() const = 0;        // kind text ("underground_wall", "window", ...)
    virtual std::string dameTipoMuro() const = 0;    // wall type text ("PARTY-WALL", ...)
    virtual bool seComprueba() const { return true; }
    virtual int dameCategoria() const = 0;           // the zone's category of the element
    // Zone index of each side, -1 when the side is not a zone.
    virtual int dameZonaA() const = 0;
    virtual int dameZonaB() const = 0;
    virtual float dameArea() const = 0;              // m2
    virtual float dameUA(float h1, float h2) const = 0;   // W/K with the two surface coefficients
    virtual void comprobarCondensaciones(Global2&, float fRsiMinimo, float h1, float hint,
                                         const CondicionesMensuales&) const {}
    virtual void comprobarVentana(Global2&, float uLimite, float h1, float hint, float permeabilidad) const {}
    virtual void comprobarPuentesTermicos(Global2&, float fRsiMinimo) const {}
    // Transmittance of a ground floor's perimeter insulation, W/m2K.
    virtual float dameUAislamientoPerimetral(float d, float ra) const { return 0.0f; }
};

struct ZonaRequerimientos {
    std::string nombre;
    bool multiplicado = false;
    bool habitable = true;
    float area = 0.0f;      // m2
    float altura = 0.0f;    // m
    // Hygrometry: a value not given is 0.
    float higrometriaHR = 0.0f;      // %
    float higrometriaG = 0.0f;       // moisture production, kg/h
    float higrometriaN = 0.0f;       // air changes, 1/h
    int claseHigrometria = 3;        // 3, 4 or 5
    // Infiltration of the zone's conditions, for the reduction factor toward it.
    float infiltracion = 0.0f;
    bool infiltracionEnRenovaciones = false;
    std::vector<const ElementoRequerimientos*> elementos;
};

// The minimum requirements of the regulation: transmittance limits by element
// category, surface condensation, interstitial condensation and openings, each failure
// added to the run context's failure lists.
class RequerimientosMinimos {
public:
    struct Ajustes {
        LimitesRequerimientos limites;
        float hext = 25.0f;                  // HCEXT + HREXT
        float hint = 8.0f;                   // HCINT + HRINT
        float alturaForjado = 0.0f;          // ALTURA-FORJADO, m
        float dAislamientoPerimetral = 0.0f; // D-AISLAMIENTO-PERIMETRAL
        float raAislamientoPerimetral = 0.0f;// RA-AISLAMIENTO-PERIMETRAL
    };

    RequerimientosMinimos(Global2& contexto, const std::vector<ZonaRequerimientos>& zonas, Ajustes ajustes);

    // Minimum surface factor for an indoor relative humidity hr (%).
    static float fRsiMinimo(float te, float hr);
    // Indoor relative humidity from a moisture balance (hr out), then its minimum factor.
    static float fRsiMinimoPorProduccion(float ti, float te, float hre, float volumen, float produccion,
                                         float renovaciones, float& hr);
    // The zone's minimum surface factor; fills the indoor humidity of every month.
    float fRsiMinimoZona(const ZonaRequerimientos& zona, float te, float hre,
                         std::array<float, 12>& humedad) const;
    // U times the reduction factor of an element between `zona` and a non-habitable zone.
    float factorReduccionNoHabitable(float u, int zona, int zonaA, int zonaB) const;

    // The whole check; `condiciones` holds the monthly design tables (the first month is
    // the design value).
    void comprobar(CondicionesMensuales condiciones);

    // A failed transmittance: "<name>: U = 0.58W/m2K Ulimite = 0.57W/m2K".
    static std::string textoTransmitancia(const std::string& nombre, float u, float limite);

    // With STOP-AFTER-MINIMUM-REQUIREMENTS "YES", building type "OBJETO" and a failure,
    // writes both logs and ends the run with exit code 2.
    static void detenerSiIncumple(Global2& contexto, std::string parada);

private:
    void comprobarTransmitancia(const std::string& nombre, float u, float limite) const;
    void comprobarElemento(const ElementoRequerimientos& e, int zona, float f, float fMax,
                           const CondicionesMensuales& condiciones) const;

    Global2& contexto_;
    const std::vector<ZonaRequerimientos>& zonas_;
    Ajustes ajustes_;
};

}  // namespace holva
