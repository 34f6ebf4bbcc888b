// A floor's multiplier changed in its properties dialog, as the user does, and the slabs
// that follow it: set and set back, the building is as it was; while multiplied, each
// space holds every part of its floor and ceiling once; and where the slabs must be made
// again, the roof keeps its constructions, its skylights and, when it cannot be made,
// itself.

#include "EntornoFormularios.h"

#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaEditarPlanta.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/ContornoPlano.h"
#include "model/Edificio.h"
#include "model/FaltasForjados.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "model/tests/EntornoSuperficies.h"
#include "tools/tests/EjecucionPrueba.h"

using namespace prueba;

namespace {

// The floor's "Multiplicador" typed in its properties dialog, then "Aceptar"; the dialog's
// picture saved under `captura` when one is named.
void cambiarMultiplicador(Planta& planta, const char* valor, const std::string& captura = {}) {
    TforVentanaEditarPlanta forma(nullptr, planta);
    forma.show();
    teclear(forma, "edMultiFlor", QString::fromLatin1(valor));
    if (!captura.empty()) guardarCaptura(forma, captura);
    pulsar(forma, "btnAceptar");
    EXPECT_FALSE(forma.isVisible()) << valor;
}

bool horizontal(Muro& m) {
    float x, y, z0, z;
    m.dameVertice(0, x, y, z0);
    for (int i = 1; i < m.dameNumeroVertices(); ++i) {
        m.dameVertice(i, x, y, z);
        if (std::fabs(z - z0) > 1e-3f) return false;
    }
    return m.dameNumeroVertices() >= 3;
}

// The plan areas (m2) of a space's horizontal surfaces on its floor or ceiling side, by
// kind: interior slabs (5) and roofs or exterior floors (3).
std::map<int, double> areasEnCara(Espacio& e, bool techo) {
    std::map<int, double> areas;
    for (int i = 0; i < e.dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(e.dameHijo(i));
        if (!m || !horizontal(*m) || !(techo ? m->estaEnTecho() : m->estaEnSuelo())) continue;
        areas[m->dameTipo()] += areaEnPlanta(m);
    }
    return areas;
}

double suma(const std::map<int, double>& areas) {
    double s = 0;
    for (const auto& [tipo, area] : areas) s += area;
    return s;
}

}  // namespace

// The house in Burgos: a first floor under an unheated attic, beside a single-storey
// garage; the slab between the ground and first floors held by each side with a piece of its
// own, as the file has it. The first floor set to 2: the garage keeps its roof alone, every
// space holds its ceiling and floor once, and the house calculates. Set back to 1: the slab to
// the attic is held once by the first floor, as before, and the one to the ground floor is
// one piece of the first floor's naming the room below. A second 2 and 1 give that file
// back byte for byte, and its calculation the same demand.
TEST(MultiplicadorPlanta, CasaIdaYVueltaQuedaComoEstaba) {
    asegurarAplicacionVTK();
    EjemploDialogos casa(datos("CasaBurgos.CTE"));
    ASSERT_TRUE(casa.leido);
    Planta* primera = casa.buscar<Planta>("Planta_201");
    ASSERT_NE(primera, nullptr);
    // "Continuar c\xE1lculos aunque no se cumplan los requisitos m\xEDnimos", as the walk that
    // drew it did: the demand is calculated although the house fails them.
    Edificio::dameInstanciaExistente()->ponTexto("Parar c\xE1lculos", "NO");
    struct Cara {
        const char* espacio;
        bool techo;
        std::map<int, double> areas;
    };
    const Cara multiplicada[] = {
        {"Planta_101_E02", true, {{3, 32}}},   // the garage: its roof, nothing beside it
        {"Planta_101_E01", true, {{5, 48}}},
        {"Planta_201_E01", false, {{5, 48}}},
        {"Planta_201_E01", true, {{5, 48}}},
        {"Planta_302_E02", false, {{5, 48}}},
    };
    const Cara sencilla[] = {
        {"Planta_101_E02", true, {{3, 32}}},
        {"Planta_101_E01", true, {}},          // held by the first floor's piece naming it
        {"Planta_201_E01", false, {{5, 48}}},
        {"Planta_201_E01", true, {{5, 48}}},   // the slab to the attic, naming it
        {"Planta_302_E02", false, {}},
    };
    const auto comprobar = [&](const Cara* caras) {
        for (int i = 0; i < 5; ++i) {
            const Cara& c = caras[i];
            SCOPED_TRACE(std::string(c.espacio) + (c.techo ? " techo" : " suelo"));
            Espacio* e = casa.buscar<Espacio>(c.espacio);
            ASSERT_NE(e, nullptr);
            auto areas = areasEnCara(*e, c.techo);
            for (auto& [tipo, area] : areas) area = std::round(area * 100) / 100;
            EXPECT_EQ(areas, c.areas);
        }
        for (const FaltaForjado& f : faltasForjados(*Edificio::dameInstanciaExistente())) ADD_FAILURE() << lineaFalta(f);
    };
    const auto sinCodigo = [](std::string t) { return t.substr(0, t.rfind("$CODE")); };
    const auto demanda = [&](const std::string& fichero) {
        const std::string nombre = std::filesystem::path(fichero).stem().string();
        const std::string base = std::string(ZENDA_TEST_TMP) + "/calculo_" + nombre;
        const Salida s = ejecutar(arbolDeCalculo(base, ZENDA_STAGE, fichero), base + "/calcular");
        EXPECT_TRUE(s.codigo == 0 || s.codigo == 2) << s.salida << s.errores;
        const std::vector<double> d = demandasCalculadas(s.salida);
        EXPECT_EQ(d.size(), 4u) << s.salida;
        return d;
    };

    cambiarMultiplicador(*primera, "2", "planta_multiplicador_2");
    EXPECT_EQ(casa.guion.numeroMensajes(), 0u) << (casa.guion.numeroMensajes() ? casa.guion.ultimoMensaje().texto : "");
    comprobar(multiplicada);
    ASSERT_NE(casa.buscar<Ventana>("Planta_101_E02_FE001_V1"), nullptr);
    const std::vector<double> dos = demanda(casa.guardar("Dos.CTE"));

    cambiarMultiplicador(*primera, "1");
    EXPECT_EQ(casa.guion.numeroMensajes(), 0u) << (casa.guion.numeroMensajes() ? casa.guion.ultimoMensaje().texto : "");
    comprobar(sencilla);
    const std::string unaVuelta = sinCodigo(casa.ficheroProyecto());
    const std::string guardadoUnaVuelta = casa.guardar("UnaVuelta.CTE");

    cambiarMultiplicador(*primera, "2");
    comprobar(multiplicada);
    cambiarMultiplicador(*primera, "1");
    EXPECT_EQ(sinCodigo(casa.ficheroProyecto()), unaVuelta);
    const std::string guardadoDosVueltas = casa.guardar("DosVueltas.CTE");
    const std::vector<double> a = demanda(guardadoUnaVuelta), b = demanda(guardadoDosVueltas);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(b[i], a[i], 0.005) << i;
    (void)dos;
}

namespace {

// A 10 x 10 m shop on the ground floor P1 under a floor P2 whose only room, P2_A, is
// 2 x 2 m in the middle, their slabs made by "Crear Forjados Autom\xE1ticos": the shop's
// roof is what the room leaves uncovered, in two pieces, and the room stands on it.
class MultiplicadorTienda : public EntornoSuperficies {
protected:
    void SetUp() override {
        EntornoSuperficies::SetUp();
        asegurarAplicacionVTK();
    }
    // The shop, the floor above with the room of that outline, and their slabs.
    void preparar(const Puntos& sala = {{4, 4}, {6, 4}, {6, 6}, {4, 6}}) {
        abajo = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        tienda = nuevoEspacio(abajo, "P1_T", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        arriba = nuevaPlanta("P2", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3, "P1");
        nuevoEspacio(arriba, "P2_A", sala);
        crearForjadosAutomaticos(*abajo);
        crearForjadosAutomaticos(*arriba);
        guion.vaciar();
    }
    std::vector<Muro*> cubiertas() {
        std::vector<Muro*> r;
        for (ObjetoBase* s : conOrigen(tienda, "TECHO", 3)) r.push_back(dynamic_cast<Muro*>(s));
        return r;
    }
    // A skylight on the roof piece, placed by its plan corners at the roof's height.
    Ventana* lucernario(Muro& cubierta, float x0, float y0, float x1, float y1) {
        const std::vector<Point3> esquinas = {{x0, y0, 3}, {x1, y0, 3}, {x1, y1, 3}, {x0, y1, 3}};
        float x, y, anchura, altura;
        if (!situarHuecoEnMuro(cubierta, esquinas, x, y, anchura, altura)) return nullptr;
        auto* v = dynamic_cast<Ventana*>(cubierta.buscarPorNombre(cubierta.crearHijoNombreUnico("L", Ventana::codigo)));
        if (!v) return nullptr;
        for (auto [clave, valor] : {std::pair{"X", x}, {"Y", y}, {"Anchura", anchura}, {"Altura", altura}})
            v->ponTexto(clave, std::to_string(valor));
        v->calcularCoordenadas();
        return v;
    }
    static std::pair<float, float> rangoX(ObjetoBase& o) {
        float menor = 1e9f, mayor = -1e9f;
        for (const Point3& p : puntosDe(o)) menor = std::min(menor, p.x), mayor = std::max(mayor, p.x);
        return {menor, mayor};
    }
    static const std::vector<Point3>& puntosDe(ObjetoBase& o) {
        if (auto* v = dynamic_cast<Ventana*>(&o)) return v->dameCoordenadas().damePuntos();
        return dynamic_cast<Muro&>(o).dameCoordenadas().damePuntos();
    }
    std::string mensajes() {
        return guion.numeroMensajes() ? guion.ultimoMensaje().texto : std::string();
    }

    Planta* abajo = nullptr;
    Planta* arriba = nullptr;
    Espacio* tienda = nullptr;
};

}  // namespace

// While the floor above stands for 3, the shop's ceiling is its 96 m2 of roof and a 4 m2
// adiabatic slab under the room: its pieces add up to its area. The room stands on an
// adiabatic floor of its own, naming itself. Back at 1, the room's floor names the shop
// again and the adiabatic slab under it is gone.
TEST_F(MultiplicadorTienda, TechoParcialmenteCubiertoSumaSuArea) {
    preparar();
    for (const char* valor : {"3", "1"}) {
        SCOPED_TRACE(valor);
        cambiarMultiplicador(*arriba, valor);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << mensajes();
        const bool multiplicada = std::string(valor) != "1";
        const auto techo = areasEnCara(*tienda, true);
        EXPECT_NEAR(techo.at(3), 96, 1e-2);
        EXPECT_NEAR(suma(techo), multiplicada ? 100 : 96, 1e-2);
        Espacio* sala = dynamic_cast<Espacio*>(arriba->buscarPorNombre("P2_A"));
        const auto suelos = conOrigen(sala, "SUELO", 5);
        ASSERT_EQ(suelos.size(), 1u);
        EXPECT_NEAR(areaPlanta(suelos[0]), 4, 1e-2);
        EXPECT_EQ(txt(suelos[0], "TipoParamento") == "ADIABATICO", multiplicada);
        EXPECT_EQ(txt(suelos[0], "Vecino"), multiplicada ? "P2_A" : "P1_T");
    }
}

// The slabs made for the multiplier, 1 -> 3 -> 1, under a room over the whole shop and
// under one in its middle, name no polygon that is gone: a piece that stands on its
// space's outline keeps no local polygon, one cut to an outline of its own has that
// polygon as its POLYGON.
TEST_F(MultiplicadorTienda, PiezasRehechasNoNombranPoligonosBorrados) {
    struct Caso {
        const char* nombre;
        Puntos sala;
    };
    const Caso casos[] = {
        {"sala sobre toda la tienda", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"sala en medio", {{4, 4}, {6, 4}, {6, 6}, {4, 6}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        preparar(c.sala);
        for (const char* valor : {"3", "1"}) {
            SCOPED_TRACE(valor);
            cambiarMultiplicador(*arriba, valor);
            for (Planta* planta : {abajo, arriba})
                for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
                    auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
                    for (int j = 0; e && j < e->dameNumeroHijos(); ++j) {
                        auto* m = dynamic_cast<Muro*>(e->dameHijo(j));
                        if (!m || m->damePoligonoLocal().empty()) continue;
                        EXPECT_EQ(m->damePoligonoPropio(), m->damePoligonoLocal()) << m->dameNombre();
                        EXPECT_NE(dameBdPoligonos()->buscarPoligono(m->damePoligonoLocal()), nullptr) << m->dameNombre();
                    }
                }
        }
    }
}

// The shop under a flat roof of its own, the floor above with a room in its middle whose
// walls are then made; the shop's floor set to 3 and back to 1: the slab is made between
// single floors and the flat roof gives way to it, the roof left around the room held once
// and with the flat roof's construction.
TEST_F(MultiplicadorTienda, CubiertaPlanaDejaSitioAlForjado) {
    const Puntos planta = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    abajo = nuevaPlanta("P1", planta);
    tienda = nuevoEspacio(abajo, "P1_T", planta);
    arriba = nuevaPlanta("P2", planta, 3, "P1");
    nuevoEspacio(arriba, "P2_A", {{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    auto* plana = dynamic_cast<Muro*>(tienda->crearSuperficie("Techo", MuroCubierta::codigo));
    ASSERT_NE(plana, nullptr);
    plana->ponTexto("Construcci\xF3n", "C_CUB_PLANA");
    plana->calcularCoordenadas();
    ASSERT_EQ(areasEnCara(*tienda, true).count(MuroCubierta::codigo), 1u);
    guion.vaciar();
    // The room's walls ("Crear Muros"), which lay its slabs.
    std::string actual;
    crearMuros(*arriba, actual);

    cambiarMultiplicador(*abajo, "3");
    cambiarMultiplicador(*abajo, "1");
    for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
        ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
    auto techo = areasEnCara(*tienda, true);
    for (auto& [tipo, area] : techo) area = std::round(area * 100) / 100;
    EXPECT_EQ(techo, (std::map<int, double>{{3, 96}}));
    for (Muro* m : cubiertas()) EXPECT_EQ(txt(m, "Construcci\xF3n"), "C_CUB_PLANA") << m->dameNombre();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << mensajes();
}

// The roof in two pieces with a construction each, 1 -> 3 -> 1: with nothing else changed
// both pieces stay as they were; with a room drawn above a corner while multiplied, the
// roof is made again and each new piece takes the construction of the old piece it
// overlaps most. Nothing is reported lost.
TEST_F(MultiplicadorTienda, CubiertaEnTrozosConservaSusConstrucciones) {
    struct Caso {
        const char* nombre;
        bool salaNueva;
        double oeste, este;   // areas of the west and east pieces back at 1
    };
    const Caso casos[] = {{"sin cambios", false, 48, 48}, {"sala nueva en una esquina", true, 47, 48}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        preparar();
        auto piezas = cubiertas();
        ASSERT_EQ(piezas.size(), 2u);
        for (Muro* m : piezas) m->ponTexto("Construcci\xF3n", rangoX(*m).first < 1 ? "C_CUB_OESTE" : "C_CUB_ESTE");
        cambiarMultiplicador(*arriba, "3");
        if (c.salaNueva) conMuros(nuevoEspacio(arriba, "P2_B", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        cambiarMultiplicador(*arriba, "1");
        EXPECT_EQ(guion.numeroMensajes(), 0u) << mensajes();
        piezas = cubiertas();
        ASSERT_EQ(piezas.size(), 2u);
        for (Muro* m : piezas) {
            const bool oeste = rangoX(*m).first < 1;
            SCOPED_TRACE(oeste ? "oeste" : "este");
            EXPECT_EQ(txt(m, "Construcci\xF3n"), oeste ? "C_CUB_OESTE" : "C_CUB_ESTE");
            EXPECT_NEAR(areaPlanta(m), oeste ? c.oeste : c.este, 1e-2);
        }
    }
}

// A skylight across the middle of the shop (x 4.6 to 5.6 m), on a roof in one piece under
// a room in a corner; while the floor stands for 3 a room is drawn above over the middle, and back at
// 1 the roof is made again around it: the cut keeps clear of the skylight, which stays
// where it was, on the piece that holds it.
TEST_F(MultiplicadorTienda, LucernarioSobreElCorteSeQueda) {
    preparar({{0, 8}, {2, 8}, {2, 10}, {0, 10}});
    ASSERT_EQ(cubiertas().size(), 1u);
    Ventana* l = lucernario(*cubiertas()[0], 4.6f, 1, 5.6f, 2);
    ASSERT_NE(l, nullptr);
    const std::string nombre = l->dameNombre();
    const std::vector<Point3> esquinas = l->dameCoordenadas().damePuntos();

    cambiarMultiplicador(*arriba, "3");
    conMuros(nuevoEspacio(arriba, "P2_B", {{4, 4}, {6, 4}, {6, 6}, {4, 6}}));
    guion.vaciar();
    cambiarMultiplicador(*arriba, "1");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << mensajes();
    const auto piezas = cubiertas();
    ASSERT_EQ(piezas.size(), 2u);
    double area = 0;
    Ventana* queda = nullptr;
    for (Muro* m : piezas) {
        area += areaPlanta(m);
        for (int i = 0; i < m->dameNumeroHijos(); ++i)
            if (m->dameHijo(i)->dameNombre() == nombre) queda = dynamic_cast<Ventana*>(m->dameHijo(i));
    }
    EXPECT_NEAR(area, 100 - 4 - 4, 1e-2);
    ASSERT_NE(queda, nullptr);
    const auto& ahora = queda->dameCoordenadas().damePuntos();
    ASSERT_EQ(ahora.size(), esquinas.size());
    for (std::size_t i = 0; i < ahora.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ahora[i].x, esquinas[i].x, 1e-3);
        EXPECT_NEAR(ahora[i].y, esquinas[i].y, 1e-3);
        EXPECT_NEAR(ahora[i].z, esquinas[i].z, 1e-3);
    }
}

// A 70 x 4 m shop with a skylight, under one room, its floor set to 3; meanwhile seventy
// small rooms are drawn above it in a slanting row, more than the roof can be cut around.
// Back at 1 the new roof cannot be made: the user is told, and the old roof stays, with
// its construction and its skylight.
TEST_F(MultiplicadorTienda, RehechuraFallidaDejaLaCubierta) {
    abajo = nuevaPlanta("P1", {{0, 0}, {70, 0}, {70, 4}, {0, 4}});
    tienda = nuevoEspacio(abajo, "P1_T", {{0, 0}, {70, 0}, {70, 4}, {0, 4}});
    arriba = nuevaPlanta("P2", {{0, 0}, {70, 0}, {70, 4}, {0, 4}}, 3, "P1");
    nuevoEspacio(arriba, "P2_A", {{0, 3}, {1, 3}, {1, 4}, {0, 4}});
    crearForjadosAutomaticos(*abajo);
    crearForjadosAutomaticos(*arriba);
    ASSERT_EQ(cubiertas().size(), 1u);
    Muro* cubierta = cubiertas()[0];
    cubierta->ponTexto("Construcci\xF3n", "C_CUB_USUARIO");
    const std::string nombreCubierta = cubierta->dameNombre();
    const double area = areaPlanta(cubierta);
    Ventana* l = lucernario(*cubierta, 30, 0.2f, 31, 0.8f);
    ASSERT_NE(l, nullptr);
    const std::string nombreLucernario = l->dameNombre();

    cambiarMultiplicador(*arriba, "3");
    for (int i = 0; i < 70; ++i) {
        const float x = i + 0.3f, y = 1 + 2.0f * i / 70;
        conMuros(nuevoEspacio(arriba, "P2_S" + std::to_string(i), {{x, y}, {x + 0.4f, y}, {x + 0.4f, y + 0.4f}, {x, y + 0.4f}}));
    }
    guion.vaciar();
    cambiarMultiplicador(*arriba, "1");
    ASSERT_GE(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.dameMensajes()[0].texto, "No se han podido calcular los suelos y techos del espacio P1_T.");
    EXPECT_EQ(guion.numeroMensajes(), 1u) << mensajes();
    const auto piezas = cubiertas();
    ASSERT_EQ(piezas.size(), 1u);
    EXPECT_EQ(piezas[0]->dameNombre(), nombreCubierta);
    EXPECT_EQ(txt(piezas[0], "Construcci\xF3n"), "C_CUB_USUARIO");
    EXPECT_NEAR(areaPlanta(piezas[0]), area, 1e-2);
    ASSERT_EQ(piezas[0]->dameNumeroHijos(), 1);
    EXPECT_EQ(piezas[0]->dameHijo(0)->dameNombre(), nombreLucernario);
}
