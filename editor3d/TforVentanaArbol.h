#pragma once

#include "editor3d/nucleo/ArbolProyecto.h"

#include <QStringList>
#include <QWidget>

class ObjetoBase;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TFormVisualizacion3D;
class poligono;

// "Elementos del Edificio": the project as a tree beside the 3D editor. A click highlights
// the node's element in the scene; the right button opens the element's menu, whose
// commands the editor carries out on the element's scene node. Nodes hold no pointer into
// the model: each use looks its element up by name, so a node left over from an element
// deleted since finds nothing.
class TforVentanaArbol : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaArbol(TFormVisualizacion3D& editor, QWidget* padre = nullptr);

    // The whole tree again from the model, each branch folded or open as it was.
    void rellenarArbol();
    QTreeWidget& dameArbol() { return *tvGeometria_; }
    // The node's context menu, made anew (empty for a node without element); the window
    // pops it up at the cursor.
    QMenu* PopupMenu2Popup(QTreeWidgetItem* nodo);
    void tvGeometriaClick(QTreeWidgetItem* nodo);
    // The node's element as the model holds it now (null: none, or gone).
    ObjetoBase* elementoDe(const QTreeWidgetItem* nodo) const;
    static int imagenDe(const QTreeWidgetItem* nodo);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    arbol::ContextoMenu contextoDe(ObjetoBase* elemento) const;
    void anadirItems(QMenu* menu, const std::vector<arbol::Item>& items, const arbol::Ruta& ruta);
    // The scene node of the element at `ruta`, looked up when a menu item runs.
    poligono* nodoEscena(const arbol::Ruta& ruta) const;
    const arbol::Ruta* rutaDe(const QTreeWidgetItem* nodo) const;
    void quitarCorrupto(QTreeWidgetItem* nodo);
    int anchoNombres() const;
    static QStringList claveDe(const QTreeWidgetItem* nodo);
    void colocar();

    TFormVisualizacion3D& editor_;
    QTreeWidget* tvGeometria_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    std::vector<arbol::Ruta> rutas_;   // by the index each node keeps
};
