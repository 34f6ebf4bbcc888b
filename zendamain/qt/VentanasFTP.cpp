/*
 * Passes the history lines to one window and keeps the connection window on screen from
 * construction on.
 */
#include "VentanasFTP.h"

#include "platform/qt/TextoQt.h"

#include <QApplication>
#include <QPlainTextEdit>

VentanasFTP::VentanasFTP(MostrarHistorial mostrar) : mostrar_(std::move(mostrar)) {
    conexion_.show();
    // Lets the connection window appear before the caller goes on with work that may hold up the
    // event loop.
    QApplication::processEvents();
}

void VentanasFTP::limpiarHistorial() { historial_.dameMemo().clear(); }

void VentanasFTP::anadirLineaHistorial(const std::string& linea) { historial_.dameMemo().appendPlainText(aUnicode(linea)); }

void VentanasFTP::mostrarHistorial() {
    if (mostrar_) mostrar_(historial_);
    else historial_.exec();
}

void VentanasFTP::traerConexionAlFrente() { conexion_.raise(); }
