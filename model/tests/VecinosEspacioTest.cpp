// Partitions of non-habitable spaces moved into their habitable neighbours, and
// ceilings that duplicate a neighbour's floor.
#include "EntornoSuperficies.h"
#include "ParedInterior.h"

namespace prueba {
namespace {

class VecinosEspacioTest : public EntornoSuperficies {
protected:
    void dosEspacios(const std::string& tipoA, const std::string& tipoB) {
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        a = nuevoEspacio(p, "N", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b = nuevoEspacio(p, "C", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        a->ponTexto("TipoEspacio", tipoA);
        b->ponTexto("TipoEspacio", tipoB);
        a->generarMurosYParticiones(true);
        b->generarMurosYParticiones(true);
        a->emparejarParticionesVerticales({"C"});
    }
    Espacio* a = nullptr;
    Espacio* b = nullptr;
};

TEST_F(VecinosEspacioTest, ParticionPasaAlEspacioHabitable) {
    dosEspacios("No habitable", "Acondicionado");
    ASSERT_EQ(conOrigen(a, "ESPCO-V2", 5).size(), 1u);
    a->crearParticionesEnVecinos();
    EXPECT_TRUE(conOrigen(a, "ESPCO-V2", 5).empty());
    const auto espejo = conOrigen(b, "ESPCO-V4", 5);
    ASSERT_EQ(espejo.size(), 1u);
    EXPECT_EQ(txt(espejo[0], "Vecino"), "N");
    EXPECT_EQ(espejo[0]->dameNombre().rfind("C_PI", 0), 0u);
    EXPECT_TRUE(dynamic_cast<ParedInterior*>(espejo[0])->dameComprobarRequisitos());
    const std::string registro = escrito([&](FILE* f) { espejo[0]->escribir(f); });
    EXPECT_NE(registro.find("COMPROBAR-REQUISITOS-MINIMOS = YES"), std::string::npos) << registro;
}

TEST_F(VecinosEspacioTest, EntreNoHabitablesSeQueda) {
    dosEspacios("No habitable", "No habitable");
    a->crearParticionesEnVecinos();
    const auto w = conOrigen(a, "ESPCO-V2", 5);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_FALSE(dynamic_cast<ParedInterior*>(w[0])->dameComprobarRequisitos());
    EXPECT_TRUE(conOrigen(b, "ESPCO-V4", 5).empty());
}

TEST_F(VecinosEspacioTest, SueloInteriorPasaAlEspacioDeAbajoInvertido) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* abajo = nuevoEspacio(p0, "Abajo", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3, "P0");
    Espacio* arriba = nuevoEspacio(p1, "Arriba", {{0, 0}, {2, 0}, {2, 4}, {0, 4}});
    arriba->ponTexto("TipoEspacio", "No habitable");
    arriba->regenerarSuelos("P0");
    const auto suelos = conOrigen(arriba, "SUELO", 5);
    ASSERT_EQ(suelos.size(), 1u);
    auto* original = dynamic_cast<Muro*>(suelos[0]);
    Coordenadas antes = original->dameCoordenadas();
    arriba->crearParticionesEnVecinos();
    EXPECT_TRUE(conOrigen(arriba, "SUELO", 5).empty());
    ASSERT_EQ(abajo->dameNumeroHijos(), 1);
    auto* espejo = dynamic_cast<Muro*>(abajo->dameHijo(0));
    EXPECT_EQ(espejo->dameNombre().rfind("Abajo_FI", 0), 0u);
    EXPECT_EQ(txt(espejo, "Vecino"), "Arriba");
    // Same points, the order reversed with the first one kept first.
    const int n = antes.dameNumeroPuntos();
    ASSERT_EQ(espejo->dameNumeroVertices(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        float x, y, z;
        espejo->dameVertice(i, x, y, z);
        const int j = i == 0 ? 0 : n - i;
        EXPECT_NEAR(x, antes.dameX(j), 1e-4);
        EXPECT_NEAR(y, antes.dameY(j), 1e-4);
    }
}

TEST_F(VecinosEspacioTest, SinHijosNoHaceNada) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->eliminarCerramientos();
    e->actualizarVecinos();
    e->crearParticionesEnVecinos();
    EXPECT_EQ(e->dameNumeroHijos(), 0);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

}  // namespace
}  // namespace prueba
