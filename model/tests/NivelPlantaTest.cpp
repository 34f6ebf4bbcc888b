// A drawn basement given a new level or height: its outside walls split again at ground
// level, keeping their names, and its ground slab at the new level.
#include "EntornoSuperficies.h"
#include "model/NivelPlanta.h"

#include <limits>

namespace prueba {
namespace {

class NivelPlantaTest : public EntornoSuperficies {
protected:
    // Lowest and highest level of a surface's vertices.
    static std::pair<float, float> cotas(ObjetoBase* s) {
        float bajo = std::numeric_limits<float>::max(), alto = -bajo;
        for (const Point3& q : dynamic_cast<Muro*>(s)->dameCoordenadas().damePuntos()) {
            bajo = std::min(bajo, q.z);
            alto = std::max(alto, q.z);
        }
        return {bajo, alto};
    }
    static std::vector<std::string> nombres(ObjetoBase* e, int tipo) {
        std::vector<std::string> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (e->dameHijo(i)->dameTipo() == tipo && txt(e->dameHijo(i), "Origen").rfind("ESPCO-V", 0) == 0)
                r.push_back(e->dameHijo(i)->dameNombre());
        return r;
    }
};

TEST_F(NivelPlantaTest, MurosYSoleraSiguenLaCota) {
    struct Caso {
        const char* cota;
        const char* altura;
        int exteriores, enterrados;   // walls on the four sides after the change
        float suelo;                  // level of the ground slab
        float arriba;                 // top of the space
        bool mensaje;                 // walls removed are named
    };
    const Caso casos[] = {
        {"-2.5", "3.8", 4, 4, -2.5f, 1.3f, false},   // deeper, the top kept
        {"-2.5", "", 4, 4, -2.5f, 0.3f, false},      // deeper, the height kept
        {"", "3.8", 4, 4, -1.5f, 2.3f, false},       // taller
        {"0", "", 4, 0, 0.0f, 2.8f, true},           // out of the ground
        {"-3", "", 0, 4, -3.0f, -0.2f, true},        // wholly buried
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cota) + " / " + c.altura);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("S1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, -1.5f);
        p->ponTexto("AlturaPlanta", "2.8");
        Espacio* e = conMuros(nuevoEspacio(p, "S1_E01", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 2.8f));
        derivar({p});
        ASSERT_EQ(nombres(e, 3).size(), 4u);
        ASSERT_EQ(nombres(e, 6).size(), 4u);
        const std::vector<std::string> exterioresAntes = nombres(e, 3), enterradosAntes = nombres(e, 6);
        guion.vaciar();

        EXPECT_TRUE(cambiarNivelPlanta(*p, c.cota, c.altura));

        EXPECT_NEAR(realDe(e, "Altura"), c.arriba - (c.cota[0] ? std::stof(c.cota) : -1.5f), 1e-4);
        EXPECT_EQ(static_cast<int>(nombres(e, 3).size()), c.exteriores);
        EXPECT_EQ(static_cast<int>(nombres(e, 6).size()), c.enterrados);
        // The walls kept are the same walls (their windows and constructions with them).
        if (c.exteriores) {
            EXPECT_EQ(nombres(e, 3), exterioresAntes);
        }
        if (c.enterrados) {
            EXPECT_EQ(nombres(e, 6), enterradosAntes);
        }
        const float terreno = std::min(0.0f, c.arriba);
        for (const std::string& n : nombres(e, 6)) {
            SCOPED_TRACE(n);
            const auto [bajo, alto] = cotas(e->buscarPorNombre(n));
            EXPECT_NEAR(bajo, c.suelo, 1e-3);
            EXPECT_NEAR(alto, terreno, 1e-3);
        }
        for (const std::string& n : nombres(e, 3)) {
            SCOPED_TRACE(n);
            const auto [bajo, alto] = cotas(e->buscarPorNombre(n));
            EXPECT_NEAR(bajo, std::max(0.0f, c.suelo), 1e-3);
            EXPECT_NEAR(alto, c.arriba, 1e-3);
        }
        ObjetoBase* suelo = e->dameSuelo();
        ASSERT_NE(suelo, nullptr);
        EXPECT_EQ(suelo->dameTipo(), 6);
        EXPECT_NEAR(cotas(suelo).first, c.suelo, 1e-3);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        EXPECT_EQ(!guion.dameMensajes().empty(), c.mensaje);
    }
}

// The same level and height typed again change nothing.
TEST_F(NivelPlantaTest, SinCambioNoRehaceNada) {
    Planta* p = nuevaPlanta("S1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, -1.5f);
    p->ponTexto("AlturaPlanta", "2.8");
    Espacio* e = conMuros(nuevoEspacio(p, "S1_E01", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 2.8f));
    derivar({p});
    const auto antes = resumen(e);
    EXPECT_FALSE(cambiarNivelPlanta(*p, "-1.50", "2.80"));
    EXPECT_EQ(resumen(e), antes);
}

}  // namespace
}  // namespace prueba
