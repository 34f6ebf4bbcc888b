#pragma once

#include <string>
#include <vector>

// The editing state of the 3D editor window: navigation modes, the active tool and its
// sub-states, and the down state of the tool buttons the mouse dispatch consults. The
// window's handlers read and write it; the rules over it are headless (DespachoRaton).
struct EstadoEditor {
    // Navigation: at most one mode is on; all off means clicks enter points.
    bool modoZoom = false, modoDesplazar = false, modoRotar = false, modoGirar = false;
    bool modoTrackball = false;
    bool modoCamara = false;   // a camera button of the top toolbar is down

    // Tools and their sub-modes.
    bool modoCrearPlanta = false, modoCrearEspacio = false;
    bool modoDibujarVertices = false, modoBorrarVertices = false, modoInsertarVertice = false;
    bool modoLinea2D = false, modoLinea3D = false, lineaEnCurso = false;
    bool modoCerramientoSingular = false, modoForjado = false, modoVentana = false;
    bool modoSombra = false, modoDividirEspacios = false, modoRegla = false;

    // Down state of the toolbar buttons the dispatch reads.
    bool btnMover = false, btnCrearPlanta = false, btnCrearEspacio = false, btnLinea = false;
    bool btnCrearCubiertas = false, btnForjados = false, btnCrearVentana = false;
    bool btnHacha = false, btnSombra = false, btnPoliLinea = false;

    bool seleccionandoArista = true;
    int aristaInsercion = -1;
    bool reglaSinPunto = true;
    float puntoRegla[2] = {0, 0};
    int tipoForjado = 0;
    bool forjadoManual = false;
    bool botonPulsado = false;
    bool dobleClic = false;
    bool saltarMovimiento = false;   // a "Dibujar V\xE9rtices" drag shows every second move
    bool plantaPendiente = false;

    std::string plantaActual, espacioActual, espacioAsignado;
    float cotaActual = 0;   // m
    int numeroVertices = 0;
    bool primerVertice = true;
    int numeroPuntos = 0;

    // Plan underlay calibration and placing.
    bool calibrandoPlano = false;
    bool situandoPlano = false, segundoPuntoPlano = false;

    bool esferasVisibles = true, lineasVisibles = true;
    int contadorSombras = 0;   // names the new shades

    // Whether a navigation mode owns the mouse.
    bool navegando() const {
        return modoCamara || modoZoom || modoDesplazar || modoTrackball || modoGirar || modoRotar;
    }
    // One navigation mode on, the others off (none: point entry, "Definir Puntos").
    enum class Navegacion { puntos, zoom, desplazar, trackball };
    void ponerNavegacion(Navegacion modo);
    // Every tool byte off (the tool buttons set their own afterwards).
    void quitarHerramientas();
};

// The floor the editor works on once the building's floors are `plantas`: the current one
// while it exists; one deleted meanwhile (in the plan editor) gives way to the floor the plan
// editor shows, or else to the first; none without floors.
std::string plantaASeguir(const std::vector<std::string>& plantas, const std::string& actual,
                          const std::string& mostrada);
