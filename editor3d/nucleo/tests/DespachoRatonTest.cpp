// The mouse rules of the 3D editor: which menu a right press opens, which tool takes a
// left press, what the camera keeps for itself, and which releases mark the project.
#include "editor3d/nucleo/DespachoRaton.h"

#include "common/Cambios.h"
#include "platform/ContextoProceso.h"

#include <gtest/gtest.h>

namespace {

using A = AccionPulsacion;

// Each row turns on its own condition and every condition of the rows below it: the row
// itself must still win.
struct FilaDespacho {
    const char* nombre;
    void (*poner)(EstadoEditor&);
    A accion;
};
const FilaDespacho kFilas[] = {
    {"calibrandoPlano", [](EstadoEditor& e) { e.calibrandoPlano = true; }, A::calibrarPlano},
    {"modoRegla", [](EstadoEditor& e) { e.modoRegla = true; }, A::medirDistancia},
    {"situandoPlano", [](EstadoEditor& e) { e.situandoPlano = true; }, A::primerPuntoPlano},
    {"segundoPuntoPlano", [](EstadoEditor& e) { e.segundoPuntoPlano = true; }, A::segundoPuntoPlano},
    {"btnLinea+lineaEnCurso", [](EstadoEditor& e) { e.btnLinea = e.lineaEnCurso = true; }, A::segundoPuntoLinea2D},
    {"modoLinea3D+lineaEnCurso", [](EstadoEditor& e) { e.modoLinea3D = e.lineaEnCurso = true; }, A::segundoPuntoLinea3D},
    {"modoLinea2D", [](EstadoEditor& e) { e.modoLinea2D = true; e.lineaEnCurso = false; }, A::primerPuntoLinea2D},
    {"modoLinea3D", [](EstadoEditor& e) { e.modoLinea3D = true; e.lineaEnCurso = false; }, A::primerPuntoLinea3D},
    {"modoDividirEspacios", [](EstadoEditor& e) { e.modoDividirEspacios = true; }, A::puntoDivision},
    {"modoDibujarVertices", [](EstadoEditor& e) { e.modoDibujarVertices = true; }, A::dibujarVertice},
    {"modoInsertarVertice", [](EstadoEditor& e) { e.modoInsertarVertice = true; }, A::insertarVertice},
    {"modoVentana", [](EstadoEditor& e) { e.modoVentana = true; }, A::iniciarVentana},
    {"btnSombra", [](EstadoEditor& e) { e.btnSombra = true; }, A::iniciarSombra},
    {"modoCerramientoSingular", [](EstadoEditor& e) { e.modoCerramientoSingular = true; }, A::verticeSingular},
    {"modoForjado", [](EstadoEditor& e) { e.modoForjado = true; }, A::forjado},
    {"modoBorrarVertices", [](EstadoEditor& e) { e.modoBorrarVertices = true; }, A::borrarVertice},
};

}  // namespace

TEST(DespachoRaton, LaFilaAnteriorGana) {
    const int n = static_cast<int>(std::size(kFilas));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(kFilas[i].nombre);
        EstadoEditor e;
        // Later rows first, so a row that clears a byte (lineaEnCurso) is the last word.
        for (int j = n - 1; j > i; --j)
            if (kFilas[j].accion != A::primerPuntoLinea2D && kFilas[j].accion != A::primerPuntoLinea3D)
                kFilas[j].poner(e);
        kFilas[i].poner(e);
        EXPECT_EQ(accionPulsacion(e), kFilas[i].accion);
    }
    EXPECT_EQ(accionPulsacion(EstadoEditor{}), A::ninguna);
    // Line 3D with its first point and vertex drawing both on: only the line runs.
    EstadoEditor e;
    e.modoLinea3D = e.lineaEnCurso = e.modoDibujarVertices = true;
    EXPECT_EQ(accionPulsacion(e), A::segundoPuntoLinea3D);
}

TEST(DespachoRaton, MenuDelBotonDerecho) {
    struct Caso {
        const char* nombre;
        void (*poner)(EstadoEditor&);
        MenuDerecho menu;
    };
    const Caso casos[] = {
        {"btnMover y btnForjados", [](EstadoEditor& e) { e.btnMover = e.btnForjados = true; }, MenuDerecho::PopUpZoom},
        {"btnCrearPlanta", [](EstadoEditor& e) { e.btnCrearPlanta = true; }, MenuDerecho::PopupDerecho},
        {"btnCrearEspacio", [](EstadoEditor& e) { e.btnCrearEspacio = true; }, MenuDerecho::PopupDerecho},
        {"btnLinea y btnCrearVentana", [](EstadoEditor& e) { e.btnLinea = e.btnCrearVentana = true; }, MenuDerecho::PopupDerecho},
        {"btnCrearCubiertas", [](EstadoEditor& e) { e.btnCrearCubiertas = true; }, MenuDerecho::PopupDerecho},
        {"btnForjados y btnCrearVentana", [](EstadoEditor& e) { e.btnForjados = e.btnCrearVentana = true; }, MenuDerecho::PopupForjados},
        {"btnCrearVentana", [](EstadoEditor& e) { e.btnCrearVentana = true; }, MenuDerecho::PopupVentanas},
        {"btnHacha", [](EstadoEditor& e) { e.btnHacha = true; }, MenuDerecho::PopupDerecho},
        {"ninguno", [](EstadoEditor&) {}, MenuDerecho::elementos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoEditor e;
        c.poner(e);
        const Pulsacion p = pulsar(e, BotonRaton::derecho);
        EXPECT_EQ(p.tipo, Pulsacion::Tipo::menu);
        EXPECT_EQ(p.menu, c.menu);
        EXPECT_FALSE(e.botonPulsado);   // a menu takes the press: no button held
    }
    // With trackball navigation the right press belongs to the camera: no menu.
    EstadoEditor e;
    e.btnForjados = true;
    e.ponerNavegacion(EstadoEditor::Navegacion::trackball);
    EXPECT_EQ(pulsar(e, BotonRaton::derecho).tipo, Pulsacion::Tipo::navegacion);
    EXPECT_TRUE(e.botonPulsado);
}

// Navigation presses and releases never mark the project; every other release does,
// also with no tool on. A right release marks nothing.
TEST(DespachoRaton, CambiosAlSoltar) {
    struct Caso {
        const char* nombre;
        void (*poner)(EstadoEditor&);
        BotonRaton boton;
        bool marca;
    };
    const Caso casos[] = {
        {"zoom", [](EstadoEditor& e) { e.ponerNavegacion(EstadoEditor::Navegacion::zoom); }, BotonRaton::izquierdo, false},
        {"desplazar", [](EstadoEditor& e) { e.ponerNavegacion(EstadoEditor::Navegacion::desplazar); }, BotonRaton::izquierdo, false},
        {"trackball", [](EstadoEditor& e) { e.ponerNavegacion(EstadoEditor::Navegacion::trackball); }, BotonRaton::medio, false},
        {"camara", [](EstadoEditor& e) { e.modoCamara = true; }, BotonRaton::izquierdo, false},
        {"girar", [](EstadoEditor& e) { e.modoGirar = true; }, BotonRaton::izquierdo, false},
        {"sin herramienta", [](EstadoEditor&) {}, BotonRaton::izquierdo, true},
        {"boton medio sin herramienta", [](EstadoEditor&) {}, BotonRaton::medio, true},
        {"dibujar vertices", [](EstadoEditor& e) { e.modoDibujarVertices = true; }, BotonRaton::izquierdo, true},
        {"derecho", [](EstadoEditor&) {}, BotonRaton::derecho, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContextoProceso contexto;
        EstadoEditor e;
        c.poner(e);
        const Pulsacion p = pulsar(e, c.boton);
        if (c.boton != BotonRaton::derecho) {
            EXPECT_TRUE(e.botonPulsado);
        }
        if (p.tipo == Pulsacion::Tipo::navegacion) {
            EXPECT_FALSE(c.marca);
        }
        const Liberacion l = liberar(e, c.boton);
        EXPECT_FALSE(e.botonPulsado);
        if (!l.terminada) marcarCambiosLiberacion();
        EXPECT_EQ(dameCambios().dameCambio("Cambios") != 0, c.marca);
    }
}

TEST(DespachoRaton, AccionDeLaLiberacion) {
    EstadoEditor e;
    e.btnSombra = e.modoVentana = true;
    EXPECT_EQ(liberar(e, BotonRaton::izquierdo).accion, Liberacion::Accion::completarSombra);
    e.btnSombra = false;
    EXPECT_EQ(liberar(e, BotonRaton::izquierdo).accion, Liberacion::Accion::crearVentana);
    e.modoVentana = false;
    EXPECT_EQ(liberar(e, BotonRaton::izquierdo).accion, Liberacion::Accion::ninguna);
}

TEST(DespachoRaton, CoordenadaTecleadaRedondeaAlMilimetroPorArriba) {
    const std::pair<double, int> casos[] = {
        {1.2341, 1235}, {2.5, 2500}, {2.007, 2007}, {0.0001, 1}, {0, 0}, {-1.2341, -1234}, {10.0, 10000},
    };
    for (const auto& [metros, milimetros] : casos) {
        SCOPED_TRACE(metros);
        EXPECT_EQ(coordenadaTecleada(metros), milimetros);
    }
    // The press turns the millimetres back into the point: (1.235, 2.5).
    EXPECT_FLOAT_EQ(coordenadaTecleada(1.2341) * 0.001f, 1.235f);
}

// A move with no button held shows the point under the pointer; a drag belongs to the
// camera while navigating (free rotation drags by itself); a "Dibujar Vértices" drag shows
// every second move; any other drag nothing.
TEST(DespachoRaton, MovimientoDelPuntero) {
    struct Caso {
        const char* nombre;
        void (*poner)(EstadoEditor&);
        Movimiento primero, segundo;
    };
    using M = Movimiento;
    const Caso casos[] = {
        {"sin boton", [](EstadoEditor& e) { e.btnPoliLinea = e.modoZoom = true; }, M::coordenadas, M::coordenadas},
        {"zoom", [](EstadoEditor& e) { e.botonPulsado = e.modoZoom = e.btnPoliLinea = true; }, M::camara, M::camara},
        {"camara", [](EstadoEditor& e) { e.botonPulsado = e.modoCamara = true; }, M::camara, M::camara},
        {"trackball", [](EstadoEditor& e) { e.botonPulsado = e.modoTrackball = true; }, M::nada, M::nada},
        {"Dibujar Vertices", [](EstadoEditor& e) { e.botonPulsado = e.btnPoliLinea = true; }, M::nada, M::coordenadasPlano},
        {"otra herramienta", [](EstadoEditor& e) { e.botonPulsado = e.modoLinea2D = true; }, M::nada, M::nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoEditor e;
        c.poner(e);
        EXPECT_EQ(mover(e), c.primero);
        EXPECT_EQ(mover(e), c.segundo);
        EXPECT_EQ(mover(e), c.primero);
    }
}

TEST(DespachoRaton, TextosDeLasCoordenadas) {
    const std::pair<double, const char*> cotas[] = {
        {3.004, "3.00"}, {2.996, "3.00"}, {-0.012, "0.00"}, {-0.004, "0.00"}, {-0.02, "-0.02"}, {0, "0.00"}, {12.346, "12.35"},
    };
    for (const auto& [z, texto] : cotas) {
        SCOPED_TRACE(z);
        EXPECT_EQ(textoCota(z), texto);
    }
    EXPECT_EQ(textoCoordenadaLarga(1.25f), "1.25");
    EXPECT_EQ(textoCoordenadaLarga(-7.0f), "-7");
    EXPECT_EQ(std::stof(textoCoordenadaLarga(3.14159274f)), 3.14159274f);
}

namespace {

// The 3D editor's floor once the floor list is read again: the current floor while it
// exists; a deleted one gives way to the plan editor's floor, else the first.
TEST(EstadoEditor, PlantaASeguir) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> plantas;
        const char *actual, *mostrada, *seguida;
    };
    const Caso casos[] = {
        {"la actual sigue", {"P01", "P02", "P03"}, "P02", "P03", "P02"},
        {"borrada: la del plano", {"P01", "P03"}, "P02", "P03", "P03"},
        {"borrada, el plano en otra borrada", {"P01", "P03"}, "P02", "P04", "P01"},
        {"borrada, sin plano", {"P01", "P03"}, "P02", "", "P01"},
        {"ninguna elegida", {"P01", "P03"}, "", "", "P01"},
        {"ninguna elegida, la del plano", {"P01", "P03"}, "", "P03", "P03"},
        {"sin plantas", {}, "P02", "P02", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(plantaASeguir(c.plantas, c.actual, c.mostrada), c.seguida);
    }
}

}  // namespace
