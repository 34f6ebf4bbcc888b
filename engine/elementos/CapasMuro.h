#pragma once

#include "engine/conduccion/SeriesConduccion.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

// One layer of an opaque construction: a material with properties, or a pure
// resistance (conductivity, thickness, density and specific heat 0).
struct CapaMuro {
    float espesor = 0.0f;          // m
    float conductividad = 0.0f;    // W/mK
    float densidad = 0.0f;         // kg/m3
    float calorEspecifico = 0.0f;  // J/kgK
    float resistencia = 0.0f;      // m2K/W, resistance layers
    float vapor = 0.0f;            // diffusion factor as read; equivalent air thickness (m) once set up
    float porosidad = 0.0f;        // pollutant transport
    float tortuosidad = 0.0f;
    std::string material;          // name of its MATERIAL record (quoted)
    bool esResistenciaPura() const {
        return conductividad == 0.0f && espesor == 0.0f && densidad == 0.0f && calorEspecifico == 0.0f;
    }
    float dameResistencia() const { return conductividad > 0.0f ? espesor / conductividad : resistencia; }
};

// The layers of an opaque element from face 0 to face 1, read from the description's
// LAYERS and MATERIAL records.
class CapasMuro {
public:
    // The LAYERS record `nombreCapas` (quoted) and its materials, in reverse order when
    // `invertidas`. Missing records and lists are fatal checks: "No se encuentra: " +
    // name, or `mensajeMalDefinido` for a missing MATERIAL list (and for a missing
    // MATERIAL record too when `malDefinidoSinMaterial`). The THICKNESS list sets the
    // layers with properties, or every layer when `espesorEnResistencias`.
    static CapasMuro leer(Global2& global, const ValoresPorDefecto& defectos, const LeerBDL& lector,
                          const std::string& nombreCapas, const std::string& mensajeMalDefinido, bool invertidas,
                          int maxMateriales, bool espesorEnResistencias = false, bool malDefinidoSinMaterial = false);

    std::vector<CapaMuro> capas;

    int numCapas() const { return int(capas.size()); }
    float dameU() const;       // 1 / sum of layer resistances, no films
    float dameMasa() const;    // kg/m2
    // Resistance layers become conducting layers for the model: conductivity +=
    // thickness / R (a thickness below 0.1 mm taken as `espesorMinimo` when it is > 0),
    // and unit density and 1000 J/kgK specific heat when they have no heat capacity.
    void prepararModelo(float espesorMinimo);
    // Each layer's vapour factor times its thickness, at most `limite` m.
    void calcularEspesorEquivalenteVapor(float limite);
    CapasConstruccion paraModelo() const;
};

}  // namespace holva
