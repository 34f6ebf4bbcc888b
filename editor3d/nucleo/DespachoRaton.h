#pragma once

#include "EstadoEditor.h"

#include <string>

// What the 3D editor does with a press and a release in its render window, as rules over
// the editing state: the right-button menus, the presses left to the camera navigation,
// the order in which the tools take a click, and which releases mark the project changed.
// The window's handlers translate mouse events into these calls and act on the answers.

enum class BotonRaton { izquierdo, medio, derecho };

// The menu a right press opens; elementos: the element context menu (double-click action).
enum class MenuDerecho { PopUpZoom, PopupDerecho, PopupForjados, PopupVentanas, elementos };
MenuDerecho menuBotonDerecho(const EstadoEditor& estado);

// The tool that takes a left press, earlier rows first.
enum class AccionPulsacion {
    calibrarPlano, medirDistancia, primerPuntoPlano, segundoPuntoPlano,
    segundoPuntoLinea2D, segundoPuntoLinea3D, primerPuntoLinea2D, primerPuntoLinea3D,
    puntoDivision, dibujarVertice, insertarVertice, iniciarVentana, iniciarSombra,
    verticeSingular, forjado, borrarVertice, ninguna,
};
AccionPulsacion accionPulsacion(const EstadoEditor& estado);

struct Pulsacion {
    enum class Tipo { menu, navegacion, edicion } tipo;
    MenuDerecho menu = MenuDerecho::elementos;          // tipo menu
    AccionPulsacion accion = AccionPulsacion::ninguna;   // tipo edicion
};
// A press: a right press outside trackball opens a menu; a press while navigating belongs
// to the camera; any other press is an editing click. Sets botonPulsado except for a menu.
Pulsacion pulsar(EstadoEditor& estado, BotonRaton boton);

struct Liberacion {
    // Navigation or right button: nothing follows (no pick, no change mark).
    bool terminada = false;
    enum class Accion { ninguna, completarSombra, crearVentana } accion = Accion::ninguna;
};
// A release: clears botonPulsado. A release that is not `terminada` marks the project
// changed once its action (if any) went through (marcarCambiosLiberacion).
Liberacion liberar(EstadoEditor& estado, BotonRaton boton);
void marcarCambiosLiberacion();

// A move of the pointer: with no button held, the coordinates under it are shown; while
// navigating, the drag is the camera's; with "Dibujar V\xE9rtices" down, every second move
// shows the plan coordinates (saltarMovimiento alternates).
enum class Movimiento { coordenadas, camara, coordenadasPlano, nada };
Movimiento mover(EstadoEditor& estado);
// The height box's text: two decimals, "-0.01" (and "-0.00") shown as "0.00".
std::string textoCota(double z);
// A coordinate in its plain form: the shortest text that reads back the same value.
std::string textoCoordenadaLarga(float valor);

// A typed plan coordinate as the millimetres a press carries: rounded up, so 1.2341 gives
// 1235; an exact millimetre stays (2.007 gives 2007, not 2008 from binary error).
int coordenadaTecleada(double metros);
