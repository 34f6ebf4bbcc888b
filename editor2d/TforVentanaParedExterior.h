#pragma once

#include "FormularioQt.h"

class QTableWidget;
class VistaPreviaMuro;
class VistaParedExterior;

// The exterior wall form: closure, tilt, the openings grid (a heading and 50 rows) with
// the controls that add, change and delete openings, and the preview area.
class TforVentanaParedExterior : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaParedExterior(QWidget* padre = nullptr);

    void ponVistaPared(VistaParedExterior* v);
    QTableWidget* dameRejilla() const { return rejilla; }
    VistaPreviaMuro* dameVistaPrevia() const { return previa; }

    // The wall and its openings drawn again in the preview.
    void refrescarVistaPrevia() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void crearControles();
    void conectarHuecos();

    QTableWidget* rejilla = nullptr;
    VistaPreviaMuro* previa = nullptr;
    VistaParedExterior* vistaPared = nullptr;   // not owned
};
