#pragma once

#include <QDialog>

#include <memory>
#include <string>

class Contenedor;
class GrupoRadio;
class MaxMin;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class ResEdificio;
class UnionResEspacio;

// The group dialog "Agrupación de espacios": the building's floors and spaces to pick
// from, the group's name, its member spaces and its method. "Aceptar" checks the group and
// writes it into the group being edited, or into a new group the caller takes.
class TforVentanaUnionResEspacio : public QDialog {
    Q_OBJECT
public:
    // `edificio`: the building model (its floors and their spaces); `resultados`: the
    // demand results whose space results become the members.
    TforVentanaUnionResEspacio(Contenedor& edificio, ResEdificio& resultados, QWidget* padre = nullptr);
    ~TforVentanaUnionResEspacio() override;

    // Edit mode: the group's name, method and members fill the dialog.
    void editar(UnionResEspacio& grupo);
    // The group made by "Aceptar" in creation mode; null otherwise or after being taken.
    std::unique_ptr<UnionResEspacio> tomarGrupoNuevo();

    QTreeWidget* Arbol;
    QLineEdit* edtNombre;
    QListWidget* Lista;
    QPushButton* Button1;   // "Añadir"
    QPushButton* Button2;   // "Eliminar"
    GrupoRadio* rg;
    QLabel* foto;
    QPushButton* Button3;   // "Aceptar"
    QPushButton* Button4;   // "Cancelar"

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ArbolChange(QTreeWidgetItem* nodo);
    void ArbolDblClick();

private:
    void construirArbol();
    // The space of a tree node is added; false (with its message when `avisar`) when it
    // cannot be.
    bool anadir(QTreeWidgetItem* nodo, bool avisar);
    void error(const char* mensaje) const;

    Contenedor& edificio_;
    ResEdificio& resultados_;
    bool modoEdicion_ = false;
    UnionResEspacio* grupoEditado_ = nullptr;
    std::unique_ptr<UnionResEspacio> grupoNuevo_;
};
