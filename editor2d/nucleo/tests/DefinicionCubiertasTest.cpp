// The singular-elements viewer's work on the example's floor: elements started, given a
// space and their points, finished or dropped, and deleted.

#include "EntornoDialogos.h"

#include <cmath>

#include "climate/Defectos.h"
#include "editor2d/nucleo/DefinicionCubiertas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/MuroCubierta.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"

using prueba::EjemploDialogos;

namespace {

const DefinicionCubiertas::Punto kTriangulo[] = {{0, 0, 3}, {5, 0, 3}, {0, 5, 3}};

// The elements drawn in the space (the roofs made from the geometry are not).
int elementosDe(Espacio& e) {
    int n = 0;
    for (int i = 0; i < e.dameNumeroHijos(); ++i)
        if (auto* m = dynamic_cast<MuroCubierta*>(e.dameHijo(i))) n += !piezas::esAutomatica(e, *m);
    return n;
}

}  // namespace

// The first point decides the space: one candidate is taken at once; several, or none
// (an auxiliary line's end: then every space of the floor), are offered; no choice
// leaves the point unused and creates nothing.
TEST(DefinicionCubiertas, ElEspacioDelPrimerPunto) {
    struct Caso {
        const char* nombre;
        ListaTextos candidatos;
        const char* eleccion;            // what the menu answers
        ListaTextos ofrecidos;           // what the menu offers; empty: no menu
        const char* espacio;             // where the element goes; null: nowhere
    };
    const Caso casos[] = {
        {"un espacio", {"P01_E01"}, "", {}, "P01_E01"},
        {"vertice compartido", {"P01_E01", "P01_E02"}, "P01_E02", {"P01_E01", "P01_E02"}, "P01_E02"},
        {"extremo de linea", {}, "P01_E01", {"P01_E01", "P01_E02"}, "P01_E01"},
        {"sin eleccion", {"P01_E01", "P01_E02"}, "", {"P01_E01", "P01_E02"}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        ASSERT_NE(planta, nullptr);
        DefinicionCubiertas d(*planta);
        const std::size_t antes = d.elementos().size();
        ListaTextos ofrecidos;
        bool preguntado = false;
        const auto elegir = [&](const ListaTextos& lista) {
            preguntado = true;
            ofrecidos = lista;
            return std::string(c.eleccion);
        };
        d.empezar();
        EXPECT_EQ(d.anadirPunto(kTriangulo[0], c.candidatos, elegir), c.espacio != nullptr);
        EXPECT_EQ(preguntado, !c.ofrecidos.empty());
        EXPECT_EQ(ofrecidos, c.ofrecidos);
        if (!c.espacio) {
            EXPECT_EQ(d.dameNuevo(), nullptr);
            EXPECT_EQ(d.elementos().size(), antes);
            continue;
        }
        MuroCubierta* nuevo = d.dameNuevo();
        ASSERT_NE(nuevo, nullptr);
        EXPECT_EQ(nuevo->damePadre()->dameNombre(), c.espacio);
        EXPECT_EQ(nuevo->dameNombre().rfind(std::string(c.espacio) + "C", 0), 0u) << nuevo->dameNombre();
        std::string construccion;
        nuevo->dameTexto("Construcci\xF3n", construccion);
        EXPECT_EQ(construccion, Defectos::dameInstancia()->CUConstruccion);
        // Later points go to the element whatever the candidates.
        EXPECT_TRUE(d.anadirPunto(kTriangulo[1], {}, elegir));
        EXPECT_TRUE(d.anadirPunto(kTriangulo[2], {"P01_E02", "P01_E01"}, elegir));
        EXPECT_EQ(d.dameNumeroPuntos(), 3);
    }
}

// Finishing keeps an element of 3 vertices or more, placed, and is ready for the next;
// with 2 or fewer the element is removed from its space. Deleting removes it too, and
// the project written afterwards no longer names it. The flat roof under it gives way to
// it, and comes back when it goes: the ceiling is held once all along.
TEST(DefinicionCubiertas, TerminarYEliminar) {
    struct Caso { int puntos; bool guardado; };
    for (const Caso c : {Caso{3, true}, Caso{2, false}, Caso{1, false}}) {
        SCOPED_TRACE(c.puntos);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_TRUE(planta && espacio);
        const int antes = elementosDe(*espacio);
        DefinicionCubiertas d(*planta);
        d.empezar();
        for (int i = 0; i < c.puntos; ++i) ASSERT_TRUE(d.anadirPunto(kTriangulo[i], {"P01_E01"}, nullptr));
        const std::string nombre = d.dameNuevo()->dameNombre();
        EXPECT_EQ(elementosDe(*espacio), antes + 1);
        EXPECT_EQ(d.terminar(), c.guardado);
        EXPECT_EQ(elementosDe(*espacio), antes + (c.guardado ? 1 : 0));
        EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());
        EXPECT_TRUE(d.definiendo() == c.guardado);   // ready for the next element
        EXPECT_EQ(d.dameNuevo(), nullptr);
        if (!c.guardado) continue;
        auto* elemento = dynamic_cast<MuroCubierta*>(espacio->buscarPorNombre(nombre));
        ASSERT_NE(elemento, nullptr);
        EXPECT_EQ(elemento->dameNumeroVertices(), 3);
        ASSERT_NE(elemento->dameNormal(), nullptr);
        EXPECT_NEAR(std::abs(elemento->dameNormal()->z), 1.0f, 1e-4f);   // a horizontal triangle
        EXPECT_NE(ejemplo.ficheroProyecto().find("\"" + nombre + "\""), std::string::npos);
        d.eliminar(*elemento);
        EXPECT_EQ(elementosDe(*espacio), antes);
        EXPECT_EQ(ejemplo.ficheroProyecto().find("\"" + nombre + "\""), std::string::npos);
        EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());
    }
}

// Points need a started element; an element takes at most 100 vertices.
TEST(DefinicionCubiertas, PuntosFueraDeDefinicionYLimite) {
    EjemploDialogos ejemplo;
    auto* planta = ejemplo.buscar<Planta>("P01");
    ASSERT_NE(planta, nullptr);
    DefinicionCubiertas d(*planta);
    EXPECT_FALSE(d.anadirPunto(kTriangulo[0], {"P01_E01"}, nullptr));
    EXPECT_FALSE(d.terminar());
    d.empezar();
    for (int i = 0; i < 100; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 100.0f;
        ASSERT_TRUE(d.anadirPunto({3 * std::cos(a), 3 * std::sin(a), 3}, {"P01_E01"}, nullptr)) << i;
    }
    EXPECT_FALSE(d.anadirPunto({0, 0, 3}, {"P01_E01"}, nullptr));
    EXPECT_EQ(d.dameNumeroPuntos(), 100);
    EXPECT_TRUE(d.terminar());
}
