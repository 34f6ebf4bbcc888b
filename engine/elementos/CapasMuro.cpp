#include "engine/elementos/CapasMuro.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>

namespace holva {

namespace {

constexpr float maxFactorVapor = 1e6f;

// What a layer's values may be: a value outside ends the run with its record and key
// named (a thickness of 2^31 m would overflow the condensation model's grid).
constexpr Rango rangoEspesor{0, 100};                 // m
constexpr Rango rangoConductividad{1e-5, 1000};       // W/(m K)
constexpr Rango rangoDensidad{0, 1e5};                // kg/m3
constexpr Rango rangoCalorEspecifico{0, 1e5};         // J/(kg K)
constexpr Rango rangoResistencia{0, 1000};            // m2 K/W

CapaMuro leerMaterial(Global2& global, const ValoresPorDefecto& defectos, const LeerBDL& lector,
                      const std::string& nombreMaterial, const std::string& mensajeSinMaterial) {
    const LeerBDL material(lector, "MATERIAL", nombreMaterial);
    global.comprobar(material.tieneTexto(),
                     mensajeSinMaterial.empty() ? "No se encuentra: " + nombreMaterial : mensajeSinMaterial);
    CapaMuro c;
    c.material = nombreMaterial;
    const std::string registro = nombreMaterial + " (MATERIAL)";
    RegistroCalculo& log = global.dameRegistro();
    std::string tipo;
    material.leerTexto("TYPE", tipo);
    if (tipo == "PROPERTIES") {
        leerEnRango(material, "CONDUCTIVITY", rangoConductividad, c.conductividad, log, registro);
        leerEnRango(material, "THICKNESS", rangoEspesor, c.espesor, log, registro);
        const bool conDensidad = leerEnRango(material, "DENSITY", rangoDensidad, c.densidad, log, registro);
        const bool conCalor = leerEnRango(material, "SPECIFIC-HEAT", rangoCalorEspecifico, c.calorEspecifico, log,
                                          registro);
        c.vapor = defectos.factorDifusividadVapor;
        material.leerReal("VAPOUR-DIFFUSIVITY-FACTOR", c.vapor);
        c.vapor = std::min(c.vapor, maxFactorVapor);
        material.leerReal("POROSITY", c.porosidad);
        material.leerReal("TORTUOSITY", c.tortuosidad);
        if (!conDensidad || !conCalor) {
            // Without heat capacity the material is a resistance of its own.
            c.resistencia = c.conductividad > 0.0f ? c.espesor / c.conductividad : 1e10f;
            c.conductividad = c.espesor = c.densidad = c.calorEspecifico = 0.0f;
        }
    } else if (tipo == "RESISTANCE") {
        c.vapor = defectos.factorDifusividadVapor;
        material.leerReal("VAPOUR-RESISTANCE", c.vapor);
        leerEnRango(material, "RESISTANCE", rangoResistencia, c.resistencia, log, registro);
    }
    return c;
}

}  // namespace

CapasMuro CapasMuro::leer(Global2& global, const ValoresPorDefecto& defectos, const LeerBDL& lector,
                          const std::string& nombreCapas, const std::string& mensajeMalDefinido, bool invertidas,
                          int maxMateriales, bool espesorEnResistencias, bool malDefinidoSinMaterial) {
    const LeerBDL registro(lector, "LAYERS", nombreCapas);
    global.comprobar(registro.tieneTexto(), "No se encuentra: " + nombreCapas);
    std::vector<std::string> materiales;
    const int n = registro.leerListaTextos("MATERIAL", materiales);
    global.comprobar(n > 0, mensajeMalDefinido);
    global.comprobar(n <= maxMateriales, mensajeMalDefinido + ": mas de " + std::to_string(maxMateriales) +
                                             " materiales");
    auto indice = [&](int p) { return size_t(invertidas ? n - 1 - p : p); };
    CapasMuro resultado;
    resultado.capas.resize(size_t(n));
    for (int p = 0; p < n; ++p)
        resultado.capas[indice(p)] = leerMaterial(global, defectos, lector, materiales[size_t(p)],
                                                  malDefinidoSinMaterial ? mensajeMalDefinido : std::string());
    comprobarListaEnRango(registro, "THICKNESS", rangoEspesor, global.dameRegistro(), nombreCapas + " (LAYERS)");
    std::vector<float> espesores;
    const int m = LectorMotor::leerListaRealesConDefecto(registro, "THICKNESS", espesores);
    for (int i = 0; i < std::min(m, n); ++i) {
        CapaMuro& c = resultado.capas[indice(i)];
        if (espesores[size_t(i)] != -1.0f && (espesorEnResistencias || !c.esResistenciaPura())) c.espesor = espesores[size_t(i)];
    }
    return resultado;
}

float CapasMuro::dameU() const {
    float r = 0.0f;
    for (const auto& c : capas) r += c.dameResistencia();
    return 1.0f / r;
}

float CapasMuro::dameMasa() const {
    float m = 0.0f;
    for (const auto& c : capas) m += c.densidad * c.espesor;
    return m;
}

void CapasMuro::prepararModelo(float espesorMinimo) {
    for (auto& c : capas) {
        if (c.resistencia <= 0.0f) continue;
        if (espesorMinimo > 0.0f && c.espesor < 0.0001f) c.espesor = espesorMinimo;
        c.conductividad += c.espesor / c.resistencia;
        if (c.densidad * c.calorEspecifico == 0.0f) {
            c.densidad = 1.0f;
            c.calorEspecifico = 1000.0f;
        }
    }
}

void CapasMuro::calcularEspesorEquivalenteVapor(float limite) {
    for (auto& c : capas) {
        if (c.espesor > 0.0f) c.vapor *= c.espesor;
        c.vapor = std::min(c.vapor, limite);
    }
}

CapasConstruccion CapasMuro::paraModelo() const {
    CapasConstruccion m;
    for (const auto& c : capas) {
        m.espesor.push_back(c.espesor);
        m.conductividad.push_back(c.conductividad);
        m.densidad.push_back(c.densidad);
        m.calorEspecifico.push_back(c.calorEspecifico);
    }
    return m;
}

}  // namespace holva
