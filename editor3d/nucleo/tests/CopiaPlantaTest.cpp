// A floor made equal to another: the dialog's choice code, and the copy of the spaces with
// their walls, windows and partitions one storey up.
#include "editor3d/nucleo/CopiaPlanta.h"

#include "editor3d/nucleo/CreacionElementos.h"
#include "model/Ventana.h"

#include <set>
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class CopiaPlanta : public EntornoSuperficies {
protected:
    // P1 at level 0: spaces A and B side by side with their walls (B's outline local, placed
    // at x = 5), two windows on A's south wall, and B multiplied when asked (then without
    // walls).
    void construir(bool bMultiplicado = false) {
        Defectos::dameInstancia()->VTipo = "V_DOBLE";
        p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        a = nuevoEspacio(p1, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b = nuevoEspacio(p1, "B", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b->ponTexto("X", "5");
        b->calcularPosicion();
        if (bMultiplicado) b->ponEntero("Multiplicado", 1);
        std::string actual;
        crearMuros(*p1, actual);
        Muro* sur = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V1")[0]);
        for (float x : {0.5f, 3.0f}) {
            ObjetoBase* v = sur->buscarPorNombre(sur->crearHijoNombreUnico(sur->dameNombre() + "_V", 4));
            for (auto [k, valor] : {std::pair{"X", x}, {"Y", 1.0f}, {"Anchura", 1.0f}, {"Altura", 1.2f}})
                v->ponTexto(k, std::to_string(valor));
            dynamic_cast<Ventana*>(v)->calcularCoordenadas();
        }
    }
    // P2 over P1, equal to it, with its multiplier.
    Planta* plantaIgual(int multiplicador, const std::string& anterior = "P1") {
        Planta* p = crearPlanta(*edificio);
        p->ponTexto("Z", "3");
        p->ponTexto("AlturaEspacios", "3");
        p->ponTexto("AlturaPlanta", "3");
        p->ponTexto("PlantaAnterior", anterior);
        p->ponPlantaIgual("P1");
        p->ponTexto("Multiplicador", std::to_string(multiplicador));
        crearPoligonoDe(*p);
        EXPECT_TRUE(copiarPoligonoPlantaIgual(*p));
        return p;
    }
    // "tipo:origen" of each wall with its vertices and its windows' vertices, z lowered by dz.
    static std::multiset<std::string> forma(Espacio* e, float dz, bool conLosas) {
        std::multiset<std::string> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
            const std::string origen = txt(m, "Origen");
            if (!conLosas && (origen == "SUELO" || origen == "TECHO")) continue;
            std::string s = std::to_string(m->dameTipo()) + ":" + origen + ":" + txt(m, "Construcci\xF3n");
            for (int k = 0; k < m->dameNumeroVertices(); ++k) {
                float x, y, z;
                m->dameVertice(k, x, y, z);
                char punto[64];
                std::snprintf(punto, sizeof punto, " (%.2f %.2f %.2f)", x, y, z - dz);
                s += punto;
            }
            for (int k = 0; k < m->dameNumeroHijos(); ++k)
                s += " V" + txt(m->dameHijo(k), "X") + "/" + txt(m->dameHijo(k), "Anchura");
            r.insert(s);
        }
        return r;
    }
    Planta* p1 = nullptr;
    Espacio* a = nullptr;
    Espacio* b = nullptr;
};

TEST(CodigoAceptarCosas, TablaDelDialogoDePlanta) {
    struct Caso {
        const char* igual;
        bool espacios, espacioIgual;
        std::optional<int> codigo;
    };
    const Caso casos[] = {
        {"P01", false, false, 1}, {"P01", false, true, 3}, {"P01", true, false, 2}, {"P01", true, true, 2},
        {"Ninguna", false, false, 0}, {"Ninguna", false, true, 4}, {"", false, true, 4},
        {"Ninguna", true, false, std::nullopt}, {"Ninguna", true, true, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.igual) + " " + std::to_string(c.espacios) + std::to_string(c.espacioIgual));
        EXPECT_EQ(codigoAceptarCosas(c.igual, c.espacios, c.espacioIgual), c.codigo);
    }
}

// The copy one storey up: every space with the source's outline, area and walls (same kind,
// edge, construction and windows, 3 m higher), partitions facing the copied neighbour,
// and floor slabs over the spaces below.
TEST_F(CopiaPlanta, EspaciosMurosYVentanasUnaPlantaMasArriba) {
    construir();
    Planta* p2 = plantaIgual(1);
    EXPECT_EQ(p2->dameContorno().calcularArea(), p1->dameContorno().calcularArea());
    copiarPlantaIgual(*p2);
    // The slabs, as the window lays them once the floor is finished.
    crearForjadosAutomaticos(*p2);
    ASSERT_EQ(p2->dameNumeroHijos(), 2);
    auto* ca = dynamic_cast<Espacio*>(p2->dameHijo(0));
    auto* cb = dynamic_cast<Espacio*>(p2->dameHijo(1));
    for (auto [origen, copia] : {std::pair{a, ca}, {b, cb}}) {
        SCOPED_TRACE(origen->dameNombre());
        EXPECT_NEAR(copia->dameArea(), origen->dameArea(), 1e-4);
        const auto muros = forma(origen, 0, false);
        EXPECT_GE(muros.size(), 3u);
        EXPECT_EQ(forma(copia, 3, false), muros);
        // Its floor is an interior slab over the space below.
        int suelos = 0;
        for (ObjetoBase* s : conOrigen(copia, "SUELO")) suelos += s->dameTipo() == 5;
        EXPECT_EQ(suelos, 1);
    }
    // A's south wall carries both windows.
    int ventanas = 0;
    for (const std::string& m : forma(ca, 3, false)) ventanas += m.find(" V3") != std::string::npos;
    EXPECT_EQ(ventanas, 1);
    for (ObjetoBase* w : conOrigen(ca, "ESPCO-V2", 5)) EXPECT_EQ(txt(w, "Vecino"), cb->dameNombre());
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// Multiplied floors get adiabatic "_FI" slabs: one floor per copied space and one ceiling
// per space below; a multiplied source space comes without walls.
TEST_F(CopiaPlanta, LosasAdiabaticasYEspacioMultiplicado) {
    construir(true);
    Planta* p2 = plantaIgual(3);
    copiarPlantaIgual(*p2);
    crearForjadosAutomaticos(*p2);
    ASSERT_EQ(p2->dameNumeroHijos(), 2);
    auto* ca = dynamic_cast<Espacio*>(p2->dameHijo(0));
    auto* cb = dynamic_cast<Espacio*>(p2->dameHijo(1));
    EXPECT_EQ(cb->dameNumeroHijos(), 0);
    const auto fi = conOrigen(ca, "SUELO", 5);
    ASSERT_EQ(fi.size(), 1u);
    EXPECT_NE(fi[0]->dameNombre().find("_FI"), std::string::npos);
    EXPECT_EQ(txt(fi[0], "TipoParamento"), "ADIABATICO");
    const auto techo = conOrigen(a, "TECHO", 5);
    ASSERT_EQ(techo.size(), 1u);
    EXPECT_EQ(txt(techo[0], "TipoParamento"), "ADIABATICO");
}

TEST_F(CopiaPlanta, SinPlantaAnteriorNiPlantaIgual) {
    construir();
    Planta* sinAnterior = plantaIgual(1, "Ninguna");
    copiarPlantaIgual(*sinAnterior);
    EXPECT_EQ(sinAnterior->dameNumeroHijos(), 0);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    sinAnterior->ponPlantaIgual("Ninguna");
    copiarPlantaIgual(*sinAnterior);
    EXPECT_EQ(sinAnterior->dameNumeroHijos(), 0);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "La planta anterior seleccionada no existe");
    EXPECT_FALSE(copiarPoligonoPlantaIgual(*sinAnterior));
}

}  // namespace
}  // namespace prueba
