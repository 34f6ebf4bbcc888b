// Floors and ceilings from the spaces above and below (the derivation, as "Crear Forjados
// Automáticos" runs it), partition pairing, and the whole generation of a small two-floor
// building.
#include "EntornoSuperficies.h"
#include "model/UtilSuperficies.h"

namespace prueba {
namespace {

class GeneracionEdificioTest : public EntornoSuperficies {};
using U = UtilSuperficies;

double sumaAreas(const std::vector<ObjetoBase*>& v) {
    double a = 0;
    for (ObjetoBase* s : v) a += EntornoSuperficies::areaPlanta(s);
    return a;
}

TEST_F(GeneracionEdificioTest, SuelosInterioresCubiertosEnteroYAMitad) {
    struct Caso {
        const char* nombre;
        std::vector<Puntos> debajo;
        int interiores, exteriores;
        double areaInterior, areaExterior;
        bool enteroSinPoligono;
    };
    const Caso casos[] = {
        {"exacto", {{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}, 1, 0, 60, 0, true},
        {"dos mitades", {{{0, 0}, {5, 0}, {5, 6}, {0, 6}}, {{5, 0}, {10, 0}, {10, 6}, {5, 6}}}, 2, 0, 60, 0, false},
        {"una mitad", {{{0, 0}, {5, 0}, {5, 6}, {0, 6}}}, 1, 1, 30, 30, false},
        {"planta vacia", {}, 0, 1, 0, 60, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p0 = nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        for (std::size_t i = 0; i < c.debajo.size(); ++i) nuevoEspacio(p0, "B" + std::to_string(i), c.debajo[i]);
        Planta* p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, 3, "P0");
        Espacio* e = nuevoEspacio(p1, "Alto", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        derivar({p0, p1});
        const auto interiores = conOrigen(e, "SUELO", 5);
        // A partial exterior floor keeps the placement by its own vertices.
        std::vector<ObjetoBase*> exteriores;
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (e->dameHijo(i)->dameTipo() == 3 && txt(e->dameHijo(i), "Origen") != "TECHO")
                exteriores.push_back(e->dameHijo(i));
        EXPECT_EQ(static_cast<int>(interiores.size()), c.interiores);
        EXPECT_EQ(static_cast<int>(exteriores.size()), c.exteriores);
        EXPECT_NEAR(sumaAreas(interiores), c.areaInterior, 1e-3);
        EXPECT_NEAR(sumaAreas(exteriores), c.areaExterior, 1e-3);
        // Its floor pieces and its roof; nothing else, and no side held twice or left open.
        EXPECT_EQ(e->dameNumeroHijos(), c.interiores + c.exteriores + 1);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        for (std::size_t i = 0; i < interiores.size(); ++i) {
            EXPECT_EQ(txt(interiores[i], "Vecino"), "B" + std::to_string(i));
            EXPECT_EQ(txt(interiores[i], "Construcci\xF3n"), "C_FORJADO");
        }
        for (ObjetoBase* s : interiores) EXPECT_EQ(txt(s, "Poligono") == "Ninguno", c.enteroSinPoligono);
        for (ObjetoBase* s : exteriores) {
            EXPECT_EQ(txt(s, "Construcci\xF3n"), "C_FEXT");
            // An exterior floor faces down.
            auto* m = dynamic_cast<Muro*>(s);
            Coordenadas cc = m->dameCoordenadas();
            const Vector3* nrm = cc.calcularNormal();
            ASSERT_NE(nrm, nullptr);
            EXPECT_LT(nrm->z, -0.99f);
        }
    }
}

// A space below lying inside the space above: the exterior floor keeps the hole, so no
// floor area is counted twice.
TEST_F(GeneracionEdificioTest, RestoConHuecoNoSeCuentaDosVeces) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    nuevoEspacio(p0, "Nucleo", {{3, 3}, {7, 3}, {7, 7}, {3, 7}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3, "P0");
    Espacio* e = nuevoEspacio(p1, "Planta", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    derivar({p0, p1});
    const auto interiores = conOrigen(e, "SUELO", 5);
    ASSERT_EQ(interiores.size(), 1u);
    EXPECT_NEAR(areaPlanta(interiores[0]), 16, 1e-3);
    // The exterior parts: none of them covers the core.
    std::vector<ObjetoBase*> exteriores;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
        if (e->dameHijo(i)->dameTipo() == 3 && txt(e->dameHijo(i), "Origen") != "TECHO")
            exteriores.push_back(e->dameHijo(i));
    ASSERT_GE(exteriores.size(), 2u);
    EXPECT_NEAR(sumaAreas(exteriores), 84, 1e-3);
    for (ObjetoBase* s : exteriores) {
        auto* m = dynamic_cast<Muro*>(s);
        EXPECT_EQ(m->dameCoordenadas().contienePunto(5, 5), 0) << s->dameNombre();
    }
    EXPECT_EQ(faltas(), std::vector<std::string>{});
}

TEST_F(GeneracionEdificioTest, SinPlantaInferiorSueloSegunCota) {
    struct Caso {
        float z;
        int tipo;
    };
    for (const Caso& c : {Caso{0, 6}, Caso{-2, 6}, Caso{3, 3}}) {
        SCOPED_TRACE(c.z);
        Planta* p = nuevaPlanta("P" + std::to_string(int(c.z) + 5), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, c.z);
        Espacio* e = nuevoEspacio(p, p->dameNombre() + "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        // A floor of the wrong class is kept while the space is only followed, and replaced
        // when its slabs are built; one of the right class stays.
        U::calcular(e->crearSuperficie(c.tipo == 6 ? "SueloExterior" : "Suelo", c.tipo == 6 ? 3 : 6));
        derivarForjados(*edificio, {p});
        ASSERT_NE(e->dameSuelo(), nullptr);
        EXPECT_EQ(e->dameSuelo()->dameTipo(), c.tipo == 6 ? 3 : 6);
        OpcionesDerivacion construir;
        construir.construir = {e};
        derivarForjados(*edificio, {p}, construir);
        ASSERT_NE(e->dameSuelo(), nullptr);
        EXPECT_EQ(e->dameSuelo()->dameTipo(), c.tipo);
        EXPECT_EQ(e->dameNumeroHijos(), 2);   // the floor and the roof
        ObjetoBase* antes = e->dameSuelo();
        derivarForjados(*edificio, {p});
        EXPECT_EQ(e->dameSuelo(), antes);
    }
}

TEST_F(GeneracionEdificioTest, EmparejarParticiones) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    Espacio* sueltos = nuevoEspacio(p, "Suelto", {{20, 20}, {22, 20}, {22, 22}, {20, 22}});
    a->generarMurosYParticiones(true);
    b->generarMurosYParticiones(true);
    sueltos->generarMurosYParticiones(true);
    a->emparejarParticionesVerticales({"B", "Suelto"});
    b->emparejarParticionesVerticales({"Suelto"});
    sueltos->emparejarParticionesVerticales({});
    EXPECT_EQ(resumen(a), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V3", "3:ESPCO-V4", "5:ESPCO-V2:B"}));
    EXPECT_EQ(txt(conOrigen(a, "ESPCO-V2")[0], "TipoParamento"), "ESTANDAR");
    EXPECT_EQ(resumen(b), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3"}));
    // A space off the floor outline and touching nobody: its partitions turn back into
    // exterior walls, one per edge.
    EXPECT_EQ(resumen(sueltos),
              (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4"}));
}

// Every wall, floor, ceiling and shared partition exactly once, with its neighbour.
TEST_F(GeneracionEdificioTest, EdificioDeDosPlantas) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Espacio* a = nuevoEspacio(p0, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = nuevoEspacio(p0, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}}, 3, "P0");
    Espacio* c = nuevoEspacio(p1, "C", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    nuevaPlanta("P2", {{0, 0}, {5, 0}, {5, 6}, {0, 6}}, 6, "P1");   // nothing above C

    // As the editors run it: walls, pairing, floors, then ceilings.
    for (Planta* p : {p0, p1}) {
        std::vector<Espacio*> es;
        for (int i = 0; i < p->dameNumeroHijos(); ++i) es.push_back(dynamic_cast<Espacio*>(p->dameHijo(i)));
        for (Espacio* e : es) e->generarMurosYParticiones(true);
        for (std::size_t i = 0; i < es.size(); ++i) {
            ListaTextos siguientes;
            for (std::size_t j = i + 1; j < es.size(); ++j) siguientes.push_back(es[j]->dameNombre());
            es[i]->emparejarParticionesVerticales(siguientes);
        }
    }
    derivarForjados(*edificio, {p0, p1});

    EXPECT_EQ(resumen(a), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V3", "3:ESPCO-V4", "5:ESPCO-V2:B",
                                                    "6:SUELO"}));
    EXPECT_EQ(resumen(b), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:TECHO",
                                                    "6:SUELO"}));
    EXPECT_EQ(resumen(c), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4",
                                                    "3:TECHO", "5:SUELO:A"}));
    // The roof of B lies at its top, the floor of C at A's top.
    auto* techoB = dynamic_cast<Muro*>(conOrigen(b, "TECHO")[0]);
    EXPECT_NEAR(techoB->dameCoordenadas().dameCotaMedia(), 3, 1e-4);
    EXPECT_NEAR(areaPlanta(techoB), 30, 1e-3);
    auto* sueloC = dynamic_cast<Muro*>(conOrigen(c, "SUELO")[0]);
    EXPECT_NEAR(sueloC->dameCoordenadas().dameCotaMedia(), 3, 1e-4);
    auto* techoC = dynamic_cast<Muro*>(conOrigen(c, "TECHO")[0]);
    EXPECT_NEAR(techoC->dameCoordenadas().dameCotaMedia(), 6, 1e-4);

    // Generating again duplicates nothing.
    a->generarMurosYParticiones(true);
    a->emparejarParticionesVerticales({"B"});
    EXPECT_EQ(resumen(a).size(), 5u);
}

TEST_F(GeneracionEdificioTest, RenumerarMurosConLadosDeDosCifras) {
    Puntos v;
    for (int i = 0; i < 12; ++i) {
        const double t = 2 * 3.14159265358979 * i / 12;
        v.push_back({float(10 + 8 * std::cos(t)), float(10 + 8 * std::sin(t))});
    }
    Planta* p = nuevaPlanta("P1", v);
    Espacio* e = nuevoEspacio(p, "Sala", v);
    e->generarMuros();
    ASSERT_EQ(e->dameNumeroHijos(), 12);
    // Vertex 2 (0-based) goes: edges 4 … 12 become 3 … 11.
    guion.encolarRespuesta(true);
    e->eliminarVertice(v[2].first, v[2].second, 0.1f);
    std::vector<int> lados;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
        lados.push_back(std::stoi(txt(e->dameHijo(i), "Origen").substr(7)));
    std::sort(lados.begin(), lados.end());
    EXPECT_EQ(lados.back(), 11);
    EXPECT_EQ(std::count(lados.begin(), lados.end(), 11), 1);
    EXPECT_EQ(std::count(lados.begin(), lados.end(), 12), 0);
    // Refused in the dialog: nothing changes.
    const auto antes = resumen(e);
    guion.encolarRespuesta(false);
    e->eliminarVertice(v[5].first, v[5].second, 0.1f);
    EXPECT_EQ(resumen(e), antes);
}


// Outline edges and neighbours are found in one frame: a space drawn in its own frame
// (placed by its origin) in a rotated, shifted building gives the same walls and pairs
// as the plain case.
TEST_F(GeneracionEdificioTest, EspacioConOrigenEnEdificioGirado) {
    colocarEdificio(30, 5, -2);
    Planta* p = nuevaPlanta("P1", {{50, 0}, {60, 0}, {60, 6}, {50, 6}});
    pol("A_Pol", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* a = espacio(p, "A", "A_Pol");
    a->ponTexto("Altura", "3");
    a->ponTexto("X", "50");
    a->ponTexto("Y", "0");
    a->calcularPosicion();
    Espacio* b = nuevoEspacio(p, "B", {{55, 0}, {60, 0}, {60, 6}, {55, 6}});
    // Both stand where the building puts them: turned, then shifted once.
    mismosPuntos(contorno(a), enElSitio({{50, 0}, {55, 0}, {55, 6}, {50, 6}}, 30, 5, -2));
    mismosPuntos(contorno(b), enElSitio({{55, 0}, {60, 0}, {60, 6}, {55, 6}}, 30, 5, -2));
    a->generarMurosYParticiones(true);
    b->generarMurosYParticiones(true);
    a->emparejarParticionesVerticales({"B"});
    b->emparejarParticionesVerticales({});
    EXPECT_EQ(resumen(a), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V3", "3:ESPCO-V4", "5:ESPCO-V2:B"}));
    EXPECT_EQ(resumen(b), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3"}));
}

}  // namespace
}  // namespace prueba
