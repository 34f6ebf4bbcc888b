// Pollutant transport through an opaque wall: the surface coating's emissions and one
// diffusion model of the layers per pollutant of the building.
#include "engine/elementos/Muro1D.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"

namespace holva {

namespace {

constexpr float densidadAire = 1.2f;              // kg/m3
constexpr float factorTasaEmision = 2.7777777e-13f;   // 1 / 3.6e12

}  // namespace

void Muro1D::leerRecubrimiento(const LeerBDL& lector, const LeerBDL& construccion) {
    if (construccion.leerTexto("SURFACE-COATING", recubrimiento) < 0) return;
    const LeerBDL registro(lector, "SURFACE-COATING", recubrimiento);
    entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + recubrimiento);
    registro.leerListaTextos("EMMI-POLLUTANT", contaminantesEmitidos);
    registro.leerListaReales("EMMI-RATE", tasasEmision);
    tasasEmision.resize(contaminantesEmitidos.size(), 0.0f);
    for (float& tasa : tasasEmision) tasa *= factorTasaEmision;
}

// Per pollutant i and layer j: D = Da_i e_j / t_j rho_a, C = (rho_j - rho_a e_j) K_ij +
// rho_a e_j, K_ij from the pollutant's PARTITION-COEFFICIENT record under the layer's
// material name (the value read last when the material has none).
void Muro1D::crearModelosContaminantes(const LeerBDL& lector) {
    const ContaminantesElementos* c = entorno.contaminantes;
    entorno.global.comprobar(c != nullptr, "Sin condiciones de contaminantes: " + nombre);
    const int numCapas = capas.numCapas();
    for (size_t i = 0; i < c->nombres.size(); ++i) {
        const std::string& contaminante = c->nombres[i];
        const LeerBDL particion(lector, "PARTITION-COEFFICIENT", contaminante);
        entorno.global.comprobar(particion.tieneTexto(), "No se encuentra: " + contaminante);
        std::vector<float> difusividad, capacidad, unidad(size_t(numCapas), 1.0f), espesor;
        float coeficiente = 0.0f;
        for (const auto& capa : capas.capas) {
            particion.leerReal(capa.material, coeficiente);
            const float da = i < c->difusividadAire.size() ? c->difusividadAire[i] : 0.0f;
            difusividad.push_back(da * capa.porosidad / capa.tortuosidad * densidadAire);
            capacidad.push_back((capa.densidad - densidadAire * capa.porosidad) * coeficiente +
                                densidadAire * capa.porosidad);
            espesor.push_back(capa.espesor);
        }
        modelosContaminantes.push_back(std::make_unique<FiniteDifferences>(
            entorno.global, "THERMAL", "constant", numCapas, difusividad.data(), capacidad.data(), unidad.data(),
            espesor.data(), 0.0f, pasoConduccion));
    }
}

void Muro1D::avanzarContaminante(int i, float c0, float c1) { modelosContaminantes.at(size_t(i))->avanzar(c0, c1); }

void Muro1D::dameCoefsContaminante(int i, float& x, float& y, float& zc, float& h0, float& h1) const {
    const FiniteDifferences& m = *modelosContaminantes.at(size_t(i));
    x = m.dameCoefCara0();
    y = m.dameCoefCara1();
    zc = m.dameCoefCruzado();
    h0 = m.dameTerminoCara0();
    h1 = m.dameTerminoCara1();
}

void Muro1D::dameTasaEmision(int i, float& salida) const {
    salida = i >= 0 && size_t(i) < tasasEmision.size() ? tasasEmision[size_t(i)] : 0.0f;
}

}  // namespace holva
