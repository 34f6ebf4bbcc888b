// What the user drew or chose on a roof or slab, through the roads that remake the slabs: a
// roof drawn by hand that a floor laid later stands on becomes the slab between them, and
// the user is told; a floor laid and taken away gives the roof back as it was; a skylight
// follows its place to the piece that holds it after a split; a round room's roof keeps its
// construction on both halves of a split; a join's message names the pieces the user knew.
#include "EntornoSuperficies.h"
#include "model/FaltasForjados.h"
#include "model/MuroCubierta.h"
#include "model/PiezasHorizontales.h"
#include "model/UtilSuperficies.h"
#include "model/Ventana.h"

#include <cmath>

namespace prueba {
namespace {

using U = UtilSuperficies;

const EntornoSuperficies::Puntos kSala = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};

class PiezasAMano : public EntornoSuperficies {
protected:
    Espacio* sala(Planta* p, const std::string& n, const Puntos& v) {
        Espacio* e = nuevoEspacio(p, n, v);
        e->generarMuros();
        return e;
    }
    // The pieces of a space's ceiling (techo) or floor: "name kind construction", and the
    // plan area each kind holds there, its own pieces and those across that name it.
    std::vector<std::string> piezasDe(Espacio* e, bool techo) {
        std::vector<std::string> r;
        CarasForjados caras(piezas::espaciosDe(*edificio));
        for (const PiezaHorizontal* p : caras.de(*e, techo)) {
            char area[32];
            std::snprintf(area, sizeof area, " %.2f", p->planta->dameArea());
            r.push_back(p->muro->dameNombre() + " " + std::to_string(p->muro->dameTipo()) + " " +
                        txt(p->muro, "Construcci\xF3n") + area);
        }
        return r;
    }
    double areaDeTipo(Espacio* e, bool techo, int tipo) {
        double a = 0;
        CarasForjados caras(piezas::espaciosDe(*edificio));
        for (const PiezaHorizontal* p : caras.de(*e, techo))
            if (p->muro->dameTipo() == tipo) a += p->planta->dameArea();
        return a;
    }
    std::string mensajes() {
        std::string t;
        for (const auto& m : guion.dameMensajes()) t += m.texto + "\n";
        return t;
    }
};

// A roof of a room drawn by hand, then a floor laid on the room: the slab tool's exterior
// ceiling and a roof chosen in "Cambiar a..." ("_CUB", a ROOF record), each over the whole
// room. The roof becomes the slab the floor above holds, naming the room; the user is told
// which piece it was. Taking the floor away gives the roof back as it was: name, kind,
// construction. The same for a derived roof read as a ROOF record.
TEST_F(PiezasAMano, CubiertaBajoUnaPlantaPosterior) {
    struct Caso {
        const char* nombre;
        const char* pieza;   // suffix of its name after the room's
        int tipo;
        bool aMano;
    };
    const Caso casos[] = {
        {"techo exterior de la herramienta de forjados", "F002", 3, true},
        {"cubierta de Cambiar a", "_CUB001", MuroCubierta::codigo, true},
        {"cubierta leida de un fichero", "_Techo", MuroCubierta::codigo, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", kSala);
        Espacio* a = sala(p0, "A", kSala);
        derivarForjados(*edificio, {p0});
        for (ObjetoBase* s : conOrigen(a, "TECHO")) U::quitar(*a, s);
        const std::string nombre = "A" + std::string(c.pieza);
        auto* techo = dynamic_cast<Muro*>(
            a->buscarPorNombre(a->crearHijo(nombre, static_cast<unsigned char>(c.tipo), 0)));
        ASSERT_NE(techo, nullptr);
        techo->ponTexto("Construcci\xF3n", "C_PROPIA");
        techo->ponTexto("Origen", "TECHO");
        U::calcular(techo);
        ASSERT_EQ(piezas::esAutomatica(*a, *techo), !c.aMano);
        ASSERT_EQ(faltas(), std::vector<std::string>{});

        Planta* p1 = nuevaPlanta("P1", kSala, 3, "P0");
        Espacio* arriba = sala(p1, "Arriba", kSala);
        guion.vaciar();
        derivarForjados(*edificio, {p1});
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        EXPECT_EQ(a->buscarPorNombre(nombre), nullptr);
        EXPECT_NEAR(areaDeTipo(a, true, 5), 60, 1e-2) << ::testing::PrintToString(piezasDe(a, true));
        EXPECT_NEAR(areaDeTipo(a, true, 3) + areaDeTipo(a, true, MuroCubierta::codigo), 0, 1e-2);
        const CarasForjados caras(piezas::espaciosDe(*edificio));
        for (const PiezaHorizontal* p : caras.de(*arriba, false))
            EXPECT_EQ(piezas::nombraA(*arriba, *p->muro), "A") << p->muro->dameNombre();
        if (c.aMano) {
            // What took the roof's place and where the roof went; nothing said lost.
            EXPECT_EQ(mensajes(), "Los forjados de la planta P1 se han rehecho.\nEl techo " + nombre +
                                      " (C_PROPIA), dibujado a mano, queda bajo Arriba: lo sustituye el forjado entre "
                                      "los dos, con la construcci\xF3n de un forjado; " +
                                      nombre + " se guarda como estaba y vuelve si se elimina Arriba.\n");
        }

        // The floor goes: the roof comes back as it was.
        edificio->eliminarHijo(p1);
        derivarForjados(*edificio, {p0});
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        EXPECT_EQ(piezasDe(a, true), std::vector<std::string>{nombre + " " + std::to_string(c.tipo) + " C_PROPIA 60.00"});
    }
}

// A room of 10 x 6 m with two skylights in its roof, one each side of x = 5, split there:
// each skylight stays where it was, on the roof of the half over it.
TEST_F(PiezasAMano, LucernariosSiguenASuSitio) {
    Planta* p1 = nuevaPlanta("P1", kSala);
    Espacio* a = sala(p1, "A", kSala);
    derivarForjados(*edificio, {p1});
    ObjetoBase* cubierta = conOrigen(a, "TECHO", 3).at(0);
    auto* contenedor = dynamic_cast<Contenedor*>(cubierta);
    std::vector<std::string> lucernarios;
    for (const char* x : {"1", "7"}) {
        ObjetoBase* v = contenedor->buscarPorNombre(contenedor->crearVentana(cubierta->dameNombre() + "_V", 0, 4));
        v->ponTexto("X", x);
        v->ponTexto("Y", "2");
        v->ponTexto("Anchura", "1");
        v->ponTexto("Altura", "1");
        lucernarios.push_back(v->dameNombre());
    }
    Espacio* nuevo = a->dividir(*linea({{5, 0}, {5, 6}}));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    int encontrados = 0;
    for (Espacio* e : {a, nuevo})
        for (ObjetoBase* s : conOrigen(e, "TECHO"))
            for (int i = 0; i < s->dameNumeroHijos(); ++i) {
                auto* v = dynamic_cast<Ventana*>(s->dameHijo(i));
                if (!v) continue;
                ++encontrados;
                v->calcularCoordenadas();
                double x = 0;
                for (const Point3& q : v->dameCoordenadas().damePuntos()) x += q.x / 4.0;
                // Where it was, over the half of the room that holds it now.
                EXPECT_TRUE(std::fabs(x - 1.5) < 1e-3 || std::fabs(x - 7.5) < 1e-3) << v->dameNombre() << " " << x;
                double xe = 0;
                for (const auto& q : contorno(e)) xe += q.first / contorno(e).size();
                EXPECT_EQ(x < 5, xe < 5) << v->dameNombre() << " en " << e->dameNombre();
            }
    EXPECT_EQ(encontrados, 2) << mensajes();
}

// A round room (120 vertices) whose roof and floor carry constructions of the user's, split
// through its centre: both halves keep them, nothing is reported lost.
TEST_F(PiezasAMano, SalaRedondaDivididaConservaSusConstrucciones) {
    Puntos circulo;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 120; ++i)
        circulo.push_back({static_cast<float>(5 + 5 * std::cos(2 * pi * i / 120)),
                           static_cast<float>(5 + 5 * std::sin(2 * pi * i / 120))});
    Planta* p1 = nuevaPlanta("P1", circulo);
    Espacio* a = sala(p1, "A", circulo);
    derivarForjados(*edificio, {p1});
    for (ObjetoBase* s : conOrigen(a, "TECHO")) s->ponTexto("Construcci\xF3n", "C_PROPIA");
    for (ObjetoBase* s : conOrigen(a, "SUELO")) s->ponTexto("Construcci\xF3n", "S_PROPIA");
    ASSERT_FALSE(conOrigen(a, "TECHO").empty());
    guion.vaciar();
    Espacio* nuevo = a->dividir(*linea({{5, 0}, {5, 10}}));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    for (Espacio* e : {a, nuevo}) {
        SCOPED_TRACE(e->dameNombre());
        for (const bool techo : {true, false}) {
            const auto lado = piezasDe(e, techo);
            EXPECT_FALSE(lado.empty());
            for (const std::string& p : lado)
                EXPECT_NE(p.find(techo ? " C_PROPIA " : " S_PROPIA "), std::string::npos) << p;
        }
    }
    EXPECT_EQ(mensajes(), "");
}

// Two rooms whose roofs carry different constructions, joined: the message names the roof
// of the room joined as the user knew it, not the name it took on the way.
TEST_F(PiezasAMano, UnionNombraLasPiezasQueElUsuarioConocia) {
    Planta* p1 = nuevaPlanta("P1", kSala);
    Espacio* a = sala(p1, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = sala(p1, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    a->emparejarParticionesVerticales({"B"});
    derivarForjados(*edificio, {p1});
    ObjetoBase* cubiertaB = conOrigen(b, "TECHO", 3).at(0);
    cubiertaB->ponTexto("Construcci\xF3n", "C_B");
    conOrigen(a, "TECHO", 3).at(0)->ponTexto("Construcci\xF3n", "C_A");
    const std::string nombreB = cubiertaB->dameNombre();
    guion.vaciar();
    ASSERT_EQ(a->unir(b), ResultadoUnion::unidos);
    const std::string t = mensajes();
    EXPECT_NE(t.find("La construcci\xF3n C_B de " + nombreB), std::string::npos) << t;
}

}  // namespace
}  // namespace prueba
