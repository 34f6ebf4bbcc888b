#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

// "Nuevo grupo": the name of a new group of a family, or a group's new name. "Aceptar"
// hands the name to the controller and closes only when it takes it; "Cancelar" closes
// with nothing changed.
class TforNombreGrupo : public QDialog {
    Q_OBJECT
public:
    using Aceptar = std::function<bool(const std::string& nombre)>;

    TforNombreGrupo(Aceptar aceptar, QWidget* padre = nullptr);

    // "Cambiar grupo ": the caption and the group's present name in the box.
    void prepararCambioGrupo(const std::string& nombre);
    QLineEdit* dameNombre() const { return edGrupo_; }

private:
    Aceptar aceptar_;
    QLineEdit* edGrupo_;
};
