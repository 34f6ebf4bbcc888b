#pragma once

#include <QDialog>

#include "usage/VistaDescripcionCondicion.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog "Descripción de Fuentes internas": the name of a gain description and its
// latent, convective and radiant parts, in W/persona or in %. "Guardar" closes it once
// VistaDescripcionCondicion accepts; "Cancelar" closes it without changes.
class TforDescripcionCondicion : public QDialog {
    Q_OBJECT
public:
    TforDescripcionCondicion(DescripcionCondicion* descripcion, bool ocupacion, QWidget* padre = nullptr);

    // Opens the dialog modally on the description: the description "Guardar" stored, null
    // when the dialog was cancelled or closed.
    static DescripcionCondicion* editar(QWidget* padre, DescripcionCondicion& descripcion, bool ocupacion);

    void actualizarFormulario();
    VistaDescripcionCondicion& dameVista() { return vista_; }

    QComboBox* cbNombre = nullptr;
    QLineEdit* edLatente = nullptr;
    QLineEdit* edConvectiva = nullptr;
    QLineEdit* edRadiante = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

public slots:
    void btnAceptarClick();

private:
    void cbNombreChange(const QString& texto);

    VistaDescripcionCondicion vista_;
    bool rellenando_ = false;
};
