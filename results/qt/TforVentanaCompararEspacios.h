#pragma once

#include <QWidget>

class ArbolResultados;
class Contenedor;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class ResEspacio;
class Resultados;
class VistaGrafico;

// The window "Comparar 2 Espacios": a space picked in each of two copies of the results
// tree, its floor plan with the space in red, and the monthly heating demand of both in
// one chart.
class TforVentanaCompararEspacios : public QWidget {
    Q_OBJECT
public:
    // `edificio`: the building model whose plans are drawn.
    explicit TforVentanaCompararEspacios(Contenedor& edificio, QWidget* padre = nullptr);

    // Each opening: the results, fresh copies of their tree, no space chosen.
    void asignarArbol(const ArbolResultados& arbol, Resultados& resultados);
    // Results about to be deleted: empty trees and boxes, no space chosen.
    void olvidarResultados();
    ResEspacio* dameEspacio1() const { return espacio1_; }
    ResEspacio* dameEspacio2() const { return espacio2_; }

    QTreeWidget* Arbol1;
    QTreeWidget* Arbol2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Imagen;
    QRadioButton* rbRef;
    QRadioButton* rbCal;
    VistaGrafico* ChartRef;
    VistaGrafico* HorarioC1Ver;

public slots:
    void Arbol1Click(QTreeWidgetItem* item);
    void Arbol2Click(QTreeWidgetItem* item);
    void rbCalClick();

private:
    // The space of a node, with its text in the box and its plan drawn; nullptr for any
    // other node, which changes nothing.
    ResEspacio* elegir(QTreeWidgetItem* item, QLineEdit& caja, ResEspacio* actual);
    void dibujarEspacio(const QTreeWidgetItem& item);

    Contenedor& edificio_;
    Resultados* resultados_ = nullptr;
    ResEspacio* espacio1_ = nullptr;
    ResEspacio* espacio2_ = nullptr;
};
