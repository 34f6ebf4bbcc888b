// Splitting and joining spaces keep the envelope: the roof, the ground slab and the
// floors between storeys cover the same area with the same constructions before and
// after, on a ground, a middle and a top floor, and each side of every space is held once,
// the top floor's roofs read from a file or drawn by hand equal to their rooms.
#include "EntornoSuperficies.h"
#include "model/EnvolventeHorizontal.h"
#include "model/MuroCubierta.h"
#include "model/UtilSuperficies.h"

#include <map>
#include <set>

namespace prueba {
namespace {

class EnvolventeDivisionUnionTest : public EntornoSuperficies {
protected:
    // Three storeys of 10 x 8 m, each with rooms A (west) and B (east); a flat roof on the
    // top one, slab and roof with constructions that are not the defaults; the roofs drawn
    // by hand equal to their rooms when asked (named as "Igual al espacio" names them).
    void casa(bool cubiertasAMano = false) {
        const Puntos planta = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
        for (int k = 0; k < 3; ++k) {
            const std::string n = "P" + std::to_string(k + 1);
            Planta* p = nuevaPlanta(n, planta, 3.0f * k, k == 0 ? "" : "P" + std::to_string(k));
            Espacio* a = nuevoEspacio(p, n + "A", {{0, 0}, {5, 0}, {5, 8}, {0, 8}});
            Espacio* b = nuevoEspacio(p, n + "B", {{5, 0}, {10, 0}, {10, 8}, {5, 8}});
            a->generarMurosYParticiones(true);
            b->generarMurosYParticiones(true);
            a->emparejarParticionesVerticales({b->dameNombre()});
            plantas.push_back(p);
        }
        derivarForjados(*edificio, plantas);
        for (int k = 0; k < 3; ++k)
            for (Espacio* e : espacios(plantas[k])) {
                if (k == 0) e->dameSuelo()->ponTexto("Construcci\xF3n", "Solera propia");
                if (k == 2) {
                    // A flat roof as a ROOF record reads.
                    ObjetoBase* techo = e->crearSuperficie("Techo", MuroCubierta::codigo);
                    techo->ponTexto("Construcci\xF3n", "Cubierta propia");
                    if (cubiertasAMano) techo->ponNombre(e->dameNombre() + "F001");
                    UtilSuperficies::calcular(techo);
                }
            }
    }
    static std::vector<Espacio*> espacios(Planta* p) {
        std::vector<Espacio*> r;
        for (int i = 0; i < p->dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) r.push_back(e);
        return r;
    }
    Espacio* espacio(int k, const char* letra) {
        return dynamic_cast<Espacio*>(plantas[k]->buscarPorNombre(plantas[k]->dameNombre() + letra));
    }

    // Plan area and constructions of the horizontal envelope by class: roof, ground
    // slab, floors between storeys.
    struct Clase {
        double area = 0;
        std::set<std::string> construcciones;
    };
    std::map<std::string, Clase> balance() {
        std::map<std::string, Clase> r;
        for (Planta* p : plantas)
            for (Espacio* e : espacios(p))
                for (int i = 0; i < e->dameNumeroHijos(); ++i) {
                    ObjetoBase* s = e->dameHijo(i);
                    if (!EnvolventeHorizontal::esHorizontal(s)) continue;
                    const bool techo = EnvolventeHorizontal::esTecho(s);
                    const std::string clase = techo ? (s->dameTipo() == 5 ? "techo interior" : "cubierta")
                                              : s->dameTipo() == 6 ? "solera"
                                              : s->dameTipo() == 5 ? "forjado interior"
                                                                   : "suelo exterior";
                    r[clase].area += areaPlanta(s);
                    r[clase].construcciones.insert(txt(s, "Construcci\xF3n"));
                }
        return r;
    }
    std::vector<Planta*> plantas;
};

TEST_F(EnvolventeDivisionUnionTest, DividirYUnirConservanCubiertaSoleraYForjados) {
    struct Caso {
        int planta;
        bool dividir;
        bool cubiertasAMano = false;
    };
    for (const Caso& c : {Caso{0, true}, Caso{1, true}, Caso{2, true}, Caso{0, false}, Caso{1, false},
                          Caso{2, false}, Caso{2, true, true}, Caso{2, false, true}}) {
        SCOPED_TRACE(std::string(c.dividir ? "dividir" : "unir") + " en la planta " + std::to_string(c.planta + 1) +
                     (c.cubiertasAMano ? ", cubiertas a mano" : ""));
        const auto caso = nuevoCaso();
        plantas.clear();
        casa(c.cubiertasAMano);
        ASSERT_EQ(faltas(), std::vector<std::string>{});
        const auto antes = balance();
        ASSERT_NEAR(antes.at("cubierta").area, 80, 1e-3);
        ASSERT_NEAR(antes.at("solera").area, 80, 1e-3);
        ASSERT_NEAR(antes.at("forjado interior").area, 160, 1e-3);
        const int espaciosAntes = static_cast<int>(espacios(plantas[c.planta]).size());
        if (c.dividir)
            ASSERT_NE(espacio(c.planta, "A")->dividir(*linea({{2.5f, 0}, {2.5f, 8}}, plantas[c.planta]->dameNombre())),
                      nullptr);
        else
            ASSERT_EQ(espacio(c.planta, "A")->unir(espacio(c.planta, "B")), ResultadoUnion::unidos);
        EXPECT_EQ(static_cast<int>(espacios(plantas[c.planta]).size()), espaciosAntes + (c.dividir ? 1 : -1));

        const auto despues = balance();
        std::set<std::string> clases;
        for (const auto& [n, _] : antes) clases.insert(n);
        for (const auto& [n, _] : despues) clases.insert(n);
        for (const std::string& n : clases) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(antes.count(n) && despues.count(n));
            EXPECT_NEAR(despues.at(n).area, antes.at(n).area, 1e-3);
            EXPECT_EQ(despues.at(n).construcciones, antes.at(n).construcciones);
        }
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        // Every space of the changed floor has its roof or the floor of a space above.
        if (c.planta == 2) {
            for (Espacio* e : espacios(plantas[2])) EXPECT_TRUE(EnvolventeHorizontal::tieneTecho(*e)) << e->dameNombre();
        }
    }
}

}  // namespace
}  // namespace prueba
