// The lock's recomputation of a turned building by type code.
#include "editor3d/nucleo/RecalculoGeometria.h"

#include "editor3d/nucleo/CambioTipoMuro.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

using RecalculoGeometria = EntornoSuperficies;

// Turning the building moves every surface with the floor's contour, except a Trombe wall,
// which keeps its old place until it is placed by other means.
TEST_F(RecalculoGeometria, PorTipoTrasGirar) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    e->generarMurosYParticiones(true);
    auto* trombe = cambiarTipoMuro(*dynamic_cast<Muro*>(conOrigen(e, "ESPCO-V2")[0]), TipoCambio::trombe);
    ASSERT_NE(trombe, nullptr);
    trombe->calcularCoordenadas();
    auto* sur = dynamic_cast<Muro*>(conOrigen(e, "ESPCO-V1")[0]);
    auto primerPunto = [](Muro* m) {
        float x, y, z;
        m->dameVertice(0, x, y, z);
        return std::pair{x, y};
    };
    const auto surAntes = primerPunto(sur), trombeAntes = primerPunto(trombe);
    colocarEdificio(90, 0, 0);
    recalcularGeometriaPorTipo(edificio);
    const auto esperado = enElSitio({surAntes}, 90, 0, 0)[0];
    EXPECT_NEAR(primerPunto(sur).first, esperado.first, 1e-3);
    EXPECT_NEAR(primerPunto(sur).second, esperado.second, 1e-3);
    EXPECT_EQ(primerPunto(trombe), trombeAntes);
    // Turned back, the walls return where they were.
    colocarEdificio(0, 0, 0);
    recalcularGeometriaPorTipo(edificio);
    EXPECT_NEAR(primerPunto(sur).first, surAntes.first, 1e-3);
    EXPECT_NEAR(primerPunto(sur).second, surAntes.second, 1e-3);
}

}  // namespace
}  // namespace prueba
