#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class ListaImagenes;
class ResEdificio;
class UnionResEspacio;
class VistaGrafico;

// The building results form: the building's annual demand, its monthly heating and
// cooling charts on one scale, and the annual demand of every space. Made once; shows
// one building's results at a time. The peak pages of the building's group of all spaces
// are not built: nothing in the program makes them visible.
class TforResEdificio : public QWidget {
    Q_OBJECT
public:
    explicit TforResEdificio(QWidget* padre = nullptr);

    // Fills every control from the results and titles the form by the building's group.
    void mostrarEnFormulario(ResEdificio& edificio);
    // Where the charts put their pictures aside (the pictures window's list).
    void ponListaImagenes(ListaImagenes* lista);
    void olvidarResultados() { resultadoAgrupacion = nullptr; }

    QTabWidget* pcDemanda;
    QLineEdit* edCalObj;
    QLineEdit* edCalRef;
    VistaGrafico* chartGraficoCal;
    VistaGrafico* chartGrafico;
    QTableWidget* sgEspacios;
    QLabel* stM2;
    QLabel* stCalefaccion;
    QLabel* stRefrigeracion;
    UnionResEspacio* resultadoAgrupacion = nullptr;

private:
    QWidget* crearGlobal();
    QWidget* crearEspacios();
    void mostrarTablaEspacios(const ResEdificio& edificio);
};
