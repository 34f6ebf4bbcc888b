#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class SeleccionLibreria;

// "Elementos de la librería": entries of one family chosen for a copy between libraries.
// Only "Aceptar" accepts the dialog; the chosen names stay in the selection.
class TforLibreria : public QDialog {
    Q_OBJECT
public:
    TforLibreria(SeleccionLibreria& seleccion, QWidget* padre = nullptr);

    QListWidget* dameDisponibles() const { return disponibles_; }
    QListWidget* dameElegidos() const { return elegidos_; }
    QComboBox* dameGrupo() const { return grupo_; }

private:
    void refrescar();

    SeleccionLibreria& seleccion_;
    QComboBox* grupo_;
    QListWidget* disponibles_;
    QListWidget* elegidos_;
};
