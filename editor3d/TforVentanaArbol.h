#pragma once

#include "editor3d/nucleo/ArbolProyecto.h"

#include <QWidget>

class ObjetoBase;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TFormVisualizacion3D;
class poligono;

// "Elementos del Edificio": the project as a tree beside the 3D editor. A click highlights
// the node's element in the scene; the right button opens the element's menu, whose
// commands the editor carries out on the element's scene node.
class TforVentanaArbol : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaArbol(TFormVisualizacion3D& editor, QWidget* padre = nullptr);

    // The whole tree again from the model.
    void rellenarArbol();
    QTreeWidget& dameArbol() { return *tvGeometria_; }
    // The node's context menu, made anew (empty for a node without element); the window
    // pops it up at the cursor.
    QMenu* PopupMenu2Popup(QTreeWidgetItem* nodo);
    void tvGeometriaClick(QTreeWidgetItem* nodo);
    static ObjetoBase* elementoDe(const QTreeWidgetItem* nodo);
    static int imagenDe(const QTreeWidgetItem* nodo);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    arbol::ContextoMenu contextoDe(ObjetoBase* elemento) const;
    void anadirItems(QMenu* menu, const std::vector<arbol::Item>& items, poligono& nodo);
    void quitarCorrupto(QTreeWidgetItem* nodo);
    int anchoNombres() const;
    void colocar();

    TFormVisualizacion3D& editor_;
    QTreeWidget* tvGeometria_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
};
