#pragma once

#include "TFormularioConexion.h"
#include "TforVisuFTP.h"

#include "app/VistaFTP.h"

#include <functional>

// The update notice's two windows behind the view's interface: the history window, made
// first, and the connection window, shown from the start of the check to its end.
class VentanasFTP : public FormularioFTP {
public:
    // How the history window is shown; modal by default (tests look at it instead).
    using MostrarHistorial = std::function<void(TforVisuFTP&)>;

    explicit VentanasFTP(MostrarHistorial mostrar = {});

    void limpiarHistorial() override;
    void anadirLineaHistorial(const std::string& linea) override;
    void mostrarHistorial() override;
    void traerConexionAlFrente() override;

private:
    TforVisuFTP historial_;
    TFormularioConexion conexion_;
    MostrarHistorial mostrar_;
};
