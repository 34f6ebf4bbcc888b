/*
 * Decides what a mouse event means from the flags in EstadoEditor and returns the answer as a
 * value; the tools themselves run elsewhere. A press sets botonPulsado unless it opens a menu,
 * moves depend on that flag, and a release clears it. Small helpers at the end turn coordinates
 * into text or millimetres.
 */
#include "DespachoRaton.h"

#include "common/Cambios.h"

#include <charconv>
#include <cmath>
#include <cstdio>

MenuDerecho menuBotonDerecho(const EstadoEditor& e) {
    if (e.btnMover) return MenuDerecho::PopUpZoom;
    if (e.btnCrearPlanta || e.btnCrearEspacio || e.btnLinea) return MenuDerecho::PopupDerecho;
    if (e.btnCrearCubiertas) return MenuDerecho::PopupDerecho;
    if (e.btnForjados) return MenuDerecho::PopupForjados;
    if (e.btnCrearVentana) return MenuDerecho::PopupVentanas;
    if (e.btnHacha) return MenuDerecho::PopupDerecho;
    return MenuDerecho::elementos;
}

AccionPulsacion accionPulsacion(const EstadoEditor& e) {
    using A = AccionPulsacion;
    // Several flags can be on at once and the first true row wins: with modoRegla and modoVentana
    // both set, the click measures a distance. Reordering rows changes which tool gets it.
    const std::pair<bool, A> filas[] = {
        {e.calibrandoPlano, A::calibrarPlano},
        {e.modoRegla, A::medirDistancia},
        {e.situandoPlano, A::primerPuntoPlano},
        {e.segundoPuntoPlano, A::segundoPuntoPlano},
        {e.btnLinea && e.lineaEnCurso, A::segundoPuntoLinea2D},
        {e.modoLinea3D && e.lineaEnCurso, A::segundoPuntoLinea3D},
        {e.modoLinea2D && !e.lineaEnCurso, A::primerPuntoLinea2D},
        {e.modoLinea3D && !e.lineaEnCurso, A::primerPuntoLinea3D},
        {e.modoDividirEspacios, A::puntoDivision},
        {e.modoDibujarVertices, A::dibujarVertice},
        {e.modoInsertarVertice, A::insertarVertice},
        {e.modoVentana, A::iniciarVentana},
        {e.btnSombra, A::iniciarSombra},
        {e.modoCerramientoSingular, A::verticeSingular},
        {e.modoForjado, A::forjado},
        {e.modoBorrarVertices, A::borrarVertice},
    };
    for (const auto& [condicion, accion] : filas)
        if (condicion) return accion;
    return A::ninguna;
}

Pulsacion pulsar(EstadoEditor& e, BotonRaton boton) {
    // Returns before botonPulsado is set, so moves after the menu opens are not taken for a drag.
    if (boton == BotonRaton::derecho && !e.modoTrackball)
        return {Pulsacion::Tipo::menu, menuBotonDerecho(e)};
    e.botonPulsado = true;
    if (e.navegando()) return {Pulsacion::Tipo::navegacion};
    return {Pulsacion::Tipo::edicion, MenuDerecho::elementos, accionPulsacion(e)};
}

Liberacion liberar(EstadoEditor& e, BotonRaton boton) {
    e.botonPulsado = false;
    Liberacion l;
    if (e.navegando() || boton == BotonRaton::derecho) {
        l.terminada = true;
        return l;
    }
    if (e.btnSombra) l.accion = Liberacion::Accion::completarSombra;
    else if (e.modoVentana) l.accion = Liberacion::Accion::crearVentana;
    return l;
}

void marcarCambiosLiberacion() { dameCambios().ponBooleano("Cambios", 1); }

// The small tolerance is taken off in millimetres before rounding up. Rounding up means towards
// zero for negatives: -1.2341 gives -1234.
int coordenadaTecleada(double metros) { return static_cast<int>(std::ceil(metros * 1000.0 - 1e-6)); }

Movimiento mover(EstadoEditor& e) {
    if (!e.botonPulsado) return Movimiento::coordenadas;
    if (e.modoCamara || e.modoZoom || e.modoRotar || e.modoDesplazar) return Movimiento::camara;
    if (!e.btnPoliLinea) return Movimiento::nada;
    // Flipped on each such move and not reset here, so starting from false the first move is
    // skipped and the second one shown.
    e.saltarMovimiento = !e.saltarMovimiento;
    return e.saltarMovimiento ? Movimiento::nada : Movimiento::coordenadasPlano;
}

std::string textoCota(double z) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", z);
    const std::string t = texto;
    // The comparison is on the rounded text: -0.006 prints as "-0.01" and becomes "0.00", while
    // -0.02 stays.
    return t == "-0.01" || t == "-0.00" ? "0.00" : t;
}

std::string textoCoordenadaLarga(float valor) {
    char texto[64];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    // to_chars writes no terminating zero, so the string has to be built from the end pointer it
    // returns.
    return std::string(texto, r.ptr);
}
