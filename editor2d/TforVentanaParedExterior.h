#pragma once

#include "FormularioQt.h"

class QTableWidget;
class VistaPreviaMuro;
class VistaPared;

// The exterior wall form: closure, tilt, the openings grid (a heading and 50 rows) with
// the controls that add, change and delete openings, and the preview area.
class TforVentanaParedExterior : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaParedExterior(QWidget* padre = nullptr);

    void ponVistaPared(VistaPared* v);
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
    VistaPared* vistaPared = nullptr;   // not owned
};

// The roof and singular-element form: the same grid and preview under the caption
// "Cubierta", without tilt or partition kind.
class TforVentanaMuroCubierta : public TforVentanaParedExterior {
    Q_OBJECT
public:
    explicit TforVentanaMuroCubierta(QWidget* padre = nullptr);
};
