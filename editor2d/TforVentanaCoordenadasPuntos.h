#pragma once

#include <memory>

#include "FormularioQt.h"
#include "editor2d/nucleo/CoordenadasPuntos.h"

// The point coordinates window: the next vertex typed, absolute or relative to the last
// point, handed to the 3D editor's vertex input. Not modal; stays on top.
class TforVentanaCoordenadasPuntos : public FormularioQt {
    Q_OBJECT
public:
    TforVentanaCoordenadasPuntos(QWidget* padre, CoordenadasPuntos::EntradaVertice entrada);
    ~TforVentanaCoordenadasPuntos() override;

    CoordenadasPuntos& dameCoordenadas() { return *coordenadas; }

signals:
    // The window closed: the 3D editor releases its "Definir vértices" button.
    void cerrada();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    std::unique_ptr<CoordenadasPuntos> coordenadas;
};
