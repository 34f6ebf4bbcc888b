#pragma once

#include "FechaVisto.h"

#include <optional>
#include <string>
#include <vector>

class ServidorActualizaciones;

// The update notice's windows as its view reaches them: the history window with its
// memo, shown modally, and the connection window shown while the check runs.
class FormularioFTP {
public:
    virtual ~FormularioFTP() = default;
    virtual void limpiarHistorial() = 0;
    virtual void anadirLineaHistorial(const std::string& linea) = 0;
    // Shows the history window and returns when it is closed.
    virtual void mostrarHistorial() = 0;
    virtual void traerConexionAlFrente() = 0;
};

// An update date as its file holds it: four integers a b c d, compared as the code
// a*1000000 + b*10000 + c*100 + d. Nothing when the text holds fewer than four integers
// or the code does not fit a 32-bit integer.
std::optional<int> codigoFecha(const std::string& texto);

// A change history as the memo shows it: every line, a longer one in pieces of 79
// characters, at most 100000 pieces.
std::vector<std::string> partirHistorial(const std::string& texto);

// The update notice: compares the server's update date with the installed program's
// and, when the server's is later, shows the change history. `carpetaTrabajo` holds
// `visto.vt` and `FechaActualizacion.txt`; downloads go through `carpetaTemporal`.
class VistaFTP {
public:
    VistaFTP(const ServidorActualizaciones& servidor, FormularioFTP& formulario, std::string carpetaTrabajo,
             std::string carpetaTemporal);

    // Downloads the server's update date and shows the notice when it is later.
    void comprobarFecha();
    // The change history into the memo, then the history window.
    void mostrar();
    void cargarHistorial();

    const std::string& dameCarpetaTrabajo() const { return carpetaTrabajo_; }

private:
    // The server's file `fichero` as text; nothing when it could not be downloaded.
    std::optional<std::string> descargarTexto(const std::string& fichero, bool& conectado);
    int codigoLocal() const;

    const ServidorActualizaciones& servidor_;
    FormularioFTP& formulario_;
    std::string carpetaTrabajo_;
    std::string carpetaTemporal_;
};

// The check at start-up: when `visto.vt` says one is due on `hoy` (or is missing), runs
// the view's date check and records `hoy`; an unreadable `visto.vt` skips the check.
// True when the check ran.
bool comprobarActualizacion(VistaFTP& vista, const FechaVisto& hoy);
