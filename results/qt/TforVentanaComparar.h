#pragma once

#include <QWidget>

#include <vector>

class ArbolResultados;
class QTreeWidget;
class QTreeWidgetItem;
class Resultados;
class ResEspacio;
class VistaGrafico;
struct NodoResultados;

// A copy of a results tree in a tree view: each item carries its node.
void copiarArbol(const ArbolResultados& arbol, QTreeWidget& vista);
const NodoResultados* nodoDe(const QTreeWidgetItem* item);

// The comparison window "Comparar": up to six spaces picked in a copy of the results
// tree; a space clicked again leaves the selection.
class TforVentanaComparar : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaComparar(QWidget* padre = nullptr);

    // Each opening: the results and a fresh copy of their tree.
    void asignarArbol(const ArbolResultados& arbol, Resultados& resultados);
    // Results about to be deleted: no tree, no selection, clicks change nothing.
    void olvidarResultados();
    const std::vector<ResEspacio*>& dameSeleccion() const { return seleccion_; }

    static constexpr int maximoEspacios = 6;

    QTreeWidget* Arbol;
    VistaGrafico* ChartRef;
    VistaGrafico* HorarioC1Ver;

public slots:
    void ArbolClick(QTreeWidgetItem* item);

protected:
    // The selection is discarded: the next opening starts empty.
    void closeEvent(QCloseEvent* evento) override;

private:
    Resultados* resultados_ = nullptr;
    std::vector<ResEspacio*> seleccion_;
};
