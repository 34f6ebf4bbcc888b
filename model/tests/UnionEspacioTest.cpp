// Joining two spaces of one floor: merged outline, renumbered and moved surfaces,
// relinked neighbours, refusals that change nothing and say so.
#include "EntornoSuperficies.h"
#include "model/UnionEspacios.h"
#include "common/Cambios.h"

namespace prueba {
namespace {

class UnionEspacioTest : public EntornoSuperficies {
protected:
    // Marks every vertical wall with its space and edge ("A1", "B3", …) as construction.
    void marcar(Espacio* e) {
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            ObjetoBase* h = e->dameHijo(i);
            const std::string o = txt(h, "Origen");
            if (o.rfind("ESPCO-V", 0) == 0) h->ponTexto("Construcci\xF3n", e->dameNombre() + o.substr(7));
        }
    }
    std::vector<std::string> porLado(Espacio* e) {
        std::vector<std::string> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            ObjetoBase* h = e->dameHijo(i);
            const std::string o = txt(h, "Origen");
            if (o.rfind("ESPCO-V", 0) == 0)
                r.push_back(o.substr(7) + "=" + txt(h, "Construcci\xF3n") + "/" + std::to_string(h->dameTipo()));
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(UnionEspacioTest, EjemploDeDosCuadrados) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Espacio* b = nuevoEspacio(p, "B", {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    Espacio* fuera = nuevoEspacio(p, "Fuera", {{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    a->generarMurosYParticiones(true);
    b->generarMurosYParticiones(true);
    a->emparejarParticionesVerticales({"B"});
    marcar(a);
    marcar(b);
    // A partition elsewhere that faces B.
    fuera->ponEntero("Contorno", 0);
    ObjetoBase* haciaB = fuera->crearSuperficie("ParedInterior", 5);
    haciaB->ponTexto("Vecino", "B");
    const std::string polB = b->damePoligono();

    EXPECT_EQ(a->unir(b), ResultadoUnion::unidos);
    mismosPuntos(vertices(a), {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(porLado(a), (std::vector<std::string>{"1=A3/3", "2=A4/3", "3=A1/3", "4=B1/3", "5=B2/3", "6=B3/3"}));
    EXPECT_EQ(p->buscarPorNombre("B"), nullptr);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono(polB), nullptr);
    EXPECT_EQ(txt(haciaB, "Vecino"), "A");
    // A ground floor on a first floor at level 0 and, with nothing above, a roof.
    ASSERT_NE(a->dameSuelo(), nullptr);
    EXPECT_EQ(a->dameSuelo()->dameTipo(), 6);
    ASSERT_NE(a->dameTecho(), nullptr);
    EXPECT_EQ(a->dameTecho()->dameTipo(), 3);
    EXPECT_EQ(faltas(), std::vector<std::string>{});
    EXPECT_NEAR(a->dameArea(), 2, 1e-4);
    // The moved walls stand on their new edges.
    auto* b2 = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V5")[0]);
    float x, y, z;
    b2->dameVertice(0, x, y, z);
    EXPECT_NEAR(x, 2, 1e-4);
    EXPECT_NEAR(y, 0, 1e-4);
}

TEST_F(UnionEspacioTest, DosTriangulosYPlantasAltas) {
    struct Caso {
        float z;
        int multiplicador;
        int tipoSuelo;
    };
    for (const Caso& c : {Caso{3, 1, 3}, Caso{0, 1, 6}}) {
        SCOPED_TRACE(c.z);
        Planta* p = nuevaPlanta("P" + std::to_string(int(c.z)), {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, c.z);
        Espacio* a = nuevoEspacio(p, "TA" + std::to_string(int(c.z)), {{0, 0}, {4, 0}, {4, 4}});
        Espacio* b = nuevoEspacio(p, "TB" + std::to_string(int(c.z)), {{0, 0}, {4, 4}, {0, 4}});
        a->generarMuros();
        b->generarMuros();
        EXPECT_EQ(a->unir(b), ResultadoUnion::unidos);
        EXPECT_EQ(vertices(a).size(), 4u);
        EXPECT_NEAR(a->dameArea(), 16, 1e-3);
        ASSERT_NE(a->dameSuelo(), nullptr);
        EXPECT_EQ(a->dameSuelo()->dameTipo(), c.tipoSuelo);
    }
    // On a floor with a multiplier over another one: an adiabatic interior floor, naming the
    // space itself (it stands for the copies).
    Planta* abajo = nuevaPlanta("Baja", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    nuevoEspacio(abajo, "Bajo", {{0, 0}, {4, 0}, {4, 4}, {0, 4}})->generarMuros();
    Planta* alta = nuevaPlanta("Alta", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3, "Baja");
    alta->ponTexto("Multiplicador", "3");
    Espacio* a = nuevoEspacio(alta, "MA", {{0, 0}, {4, 0}, {4, 4}});
    Espacio* b = nuevoEspacio(alta, "MB", {{0, 0}, {4, 4}, {0, 4}});
    a->generarMuros();
    b->generarMuros();
    EXPECT_EQ(a->unir(b), ResultadoUnion::unidos);
    ObjetoBase* s = a->dameSuelo();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dameTipo(), 5);
    EXPECT_EQ(txt(s, "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(txt(s, "Vecino"), "MA");
    EXPECT_EQ(txt(s, "Construcci\xF3n"), "C_FORJADO");
}

// Refused joins change nothing and answer differently from a done one.
TEST_F(UnionEspacioTest, RechazosSinCambios) {
    struct Caso {
        const char* nombre;
        Puntos b;
        const char* inicio;
    };
    const Caso casos[] = {
        {"un vertice", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, "No se pueden unir"},
        {"separados", {{5, 5}, {6, 5}, {6, 6}, {5, 6}}, "No se pueden unir"},
        {"todos los de B", {{0, 0}, {1, 0}, {1, 1}}, "Todos los v\xE9rtices del espacio a unir"},
    };
    for (const Caso& c : casos)
        for (bool respuesta : {true, false}) {
            SCOPED_TRACE(c.nombre);
            const auto caso = nuevoCaso();
            Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
            Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            Espacio* b = nuevoEspacio(p, "B", c.b);
            a->generarMuros();
            const auto antesA = resumen(a);
            guion.encolarRespuesta(respuesta);
            EXPECT_EQ(a->unir(b), respuesta ? ResultadoUnion::unirVirtualmente : ResultadoUnion::rechazada);
            EXPECT_EQ(guion.ultimoMensaje().texto.rfind(c.inicio, 0), 0u) << guion.ultimoMensaje().texto;
            EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
            EXPECT_EQ(p->dameNumeroHijos(), 2);
            EXPECT_EQ(resumen(a), antesA);
            mismosPuntos(vertices(a), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        }
}

// The base placed by an origin and an azimuth in a rotated, shifted building.
TEST_F(UnionEspacioTest, MarcoGiradoYDesplazado) {
    colocarEdificio(30, 5, -2);
    Planta* p = nuevaPlanta("P1", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    pol("A_Pol", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Espacio* a = espacio(p, "A", "A_Pol");
    a->ponTexto("Altura", "3");
    a->ponTexto("X", "0");
    a->ponTexto("Y", "1");
    a->ponTexto("Azimuth", "90");
    a->calcularPosicion();
    Espacio* b = nuevoEspacio(p, "B", {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    const Puntos ca = contorno(a), cb = contorno(b);
    mismosPuntos(cb, enElSitio({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 30, 5, -2));
    EXPECT_EQ(a->unir(b), ResultadoUnion::unidos);
    mismosPuntos(contorno(a), {ca[3], ca[0], ca[1], ca[2], cb[1], cb[2]});
    EXPECT_NEAR(a->dameArea(), 2, 1e-3);
    // The outline is written in A's own frame (turned by its azimuth, shifted by its origin).
    mismosPuntos(vertices(a), {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}});
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

class UnionVirtualTest : public UnionEspacioTest {};

// Ground walls and Trombe walls of the joined space are carried into the base.
TEST_F(UnionVirtualTest, UnionRealLlevaTodasLasClases) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Espacio* b = nuevoEspacio(p, "B", {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    b->ponEntero("Contorno", 0);
    ObjetoBase* terreno = b->crearSuperficie("ContactoTerreno", 6);
    terreno->ponTexto("Construcci\xF3n", "B1");
    dynamic_cast<Muro*>(terreno)->calcularCoordenadas();
    b->ponEntero("Contorno", 1);
    ObjetoBase* trombe = b->crearSuperficie("ParedTrombe", 41);
    trombe->ponTexto("Construcci\xF3n", "B2");
    dynamic_cast<Muro*>(trombe)->calcularCoordenadas();
    EXPECT_EQ(a->unir(b), ResultadoUnion::unidos);
    EXPECT_EQ(porLado(a), (std::vector<std::string>{"4=B1/6", "5=B2/41"}));
    for (ObjetoBase* s : conOrigen(a, "ESPCO-V4")) EXPECT_EQ(s->dameNombre().rfind("A_PE", 0), 0u);
}

// Two spaces on two floors whose plans overlap: area of the union, summed volume,
// surfaces copied, partitions relinked, the other space and its outline gone.
TEST_F(UnionVirtualTest, EspaciosDeDosPlantas) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3, "P0");
    Espacio* a = nuevoEspacio(p0, "A", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3);
    Espacio* b = nuevoEspacio(p1, "B", {{2, 0}, {6, 0}, {6, 4}, {2, 4}}, 2.5f);
    Espacio* vecino = nuevoEspacio(p1, "V", {{6, 0}, {10, 0}, {10, 4}, {6, 4}});
    b->generarMurosYParticiones(true);
    vecino->generarMurosYParticiones(true);
    vecino->emparejarParticionesVerticales({"B"});
    ASSERT_EQ(conOrigen(vecino, "ESPCO-V4", 5).size(), 1u);
    EXPECT_EQ(txt(conOrigen(vecino, "ESPCO-V4", 5)[0], "Vecino"), "B");
    const int superficiesB = b->dameNumeroHijos();
    const std::string polB = b->damePoligono();
    dameCambios().limpiar();

    EXPECT_EQ(UnionEspacios::unir("A", {"A", "B"}), ResultadoUnion::unidos);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    EXPECT_EQ(p1->buscarPorNombre("B"), nullptr);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono(polB), nullptr);
    EXPECT_EQ(txt(conOrigen(vecino, "ESPCO-V4", 5)[0], "Vecino"), "A");
    int copias = 0;
    for (int i = 0; i < a->dameNumeroHijos(); ++i)
        if (a->dameHijo(i)->dameNombre().rfind("A_MCP", 0) == 0) ++copias;
    EXPECT_EQ(copias, superficiesB);
    const std::string registro = prueba::escrito([&](FILE* f) { a->escribir(f); });
    // Union 24 m2 (the 8 m2 overlap once); volume 3 * 16 + 2.5 * 16 = 88 m3.
    EXPECT_NE(registro.find("AREA        =             24\n"), std::string::npos) << registro;
    EXPECT_NE(registro.find("VOLUME        =             88\n"), std::string::npos) << registro;
}

TEST_F(UnionVirtualTest, UnionRealPorNombresYRechazos) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    nuevoEspacio(p, "A", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    nuevoEspacio(p, "B", {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    nuevoEspacio(p, "Lejos", {{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    dameCambios().limpiar();
    // Declined: nothing joined, the project not marked changed.
    guion.encolarRespuesta(false);
    EXPECT_EQ(UnionEspacios::unir("A", {"A", "Lejos"}), ResultadoUnion::rechazada);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(p->dameNumeroHijos(), 3);
    // A base that no floor holds is refused, not reported as joined.
    EXPECT_EQ(UnionEspacios::unir("Nadie", {"Nadie", "B"}), ResultadoUnion::rechazada);
    EXPECT_EQ(UnionEspacios::unir("A", {"A", "B"}), ResultadoUnion::unidos);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    EXPECT_EQ(p->dameNumeroHijos(), 2);
}

}  // namespace
}  // namespace prueba
