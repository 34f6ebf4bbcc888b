#pragma once

#include <QDialog>

class QLabel;

// The about box of the edition: product name, two subtitle lines, version, credits with
// the libraries the program uses, and "Aceptar".
class TforAcercaDe : public QDialog {
public:
    explicit TforAcercaDe(QWidget* padre = nullptr);

    QString dameProducto() const;

private:
    QLabel* lbNombreProducto_;
};
