#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class Espacio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

// "Unión de Espacios": the building's floors and spaces as a tree; a double click adds a
// space to the list to join (the first is the base) or takes it out; the chosen space is
// shown red on its floor's plan and highlighted in the 3D view. "Aceptar" confirms and
// joins the two (really on one floor, else virtually).
class TforVentanaUnionEspacios : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaUnionEspacios(QWidget* padre = nullptr);

    // The tree again from the building; the list and the base emptied.
    void cargarArbolGeometria();
    void tvGeometriaChange(QTreeWidgetItem* nodo);
    // Adds or removes the space of the current node.
    void tvGeometriaDblClick();
    void btnAceptarClick();
    void btnCancelarClick() { hide(); }
    // Keeps the tree at least 60 pixels wide.
    void Splitter1Moved(int posicion);

    // How the chosen space is highlighted in the 3D view (installed by the main window).
    using Resaltar = std::function<void(Espacio&)>;
    void ponResaltar(Resaltar resaltar) { resaltar_ = std::move(resaltar); }
    // What is told once two spaces were joined (the main window brings the editor's tree
    // and view up to date).
    using Unidos = std::function<void()>;
    void ponUnidos(Unidos unidos) { unidos_ = std::move(unidos); }

    QTreeWidget& dameArbol() { return *tvGeometria_; }
    QListWidget& dameLista() { return *Lista_; }
    QLineEdit& dameBase() { return *edtEBase_; }
    const QImage& dameFoto() const { return foto_; }

private:
    void pintarFoto();

    QSplitter* Splitter1_ = nullptr;
    QTreeWidget* tvGeometria_ = nullptr;
    QLineEdit* edtEBase_ = nullptr;
    QListWidget* Lista_ = nullptr;
    QLabel* foto_label_ = nullptr;
    QImage foto_;
    Resaltar resaltar_;
    Unidos unidos_;
};
