#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box of the edition: product name, two subtitle lines, version, credits with
// the libraries the program uses, and "Aceptar".
class TforAcercaDe : public QDialog {
public:
    explicit TforAcercaDe(QWidget* padre = nullptr);

    QString dameProducto() const;
    // "Acceso al Centro de Atención al Usuario", offered when the update server allows it.
    void ponAccesoSoporte(bool visible);
    bool accesoSoporteVisible() const;

private:
    void btnAccesoForoClick();

    QLabel* lbNombreProducto_;
    QPushButton* btnAccesoForo_;
};
