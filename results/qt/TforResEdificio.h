#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class ListaImagenes;
class PaginaPuntaEdificio;
class ResEdificio;
class UnionResEspacio;
class VistaGrafico;

// The building results form: the building's annual demand, its monthly heating and
// cooling charts on one scale, and the annual demand of every space. Made once; shows
// one building's results at a time. Its peak pages (the design days of the building's
// group of all spaces) are kept with their tabs hidden: nothing in the program shows them.
class TforResEdificio : public QWidget {
    Q_OBJECT
public:
    explicit TforResEdificio(QWidget* padre = nullptr);

    // Fills every control from the results and titles the form by the building's group.
    void mostrarEnFormulario(ResEdificio& edificio);
    // Where the charts put their pictures aside (the pictures window's list).
    void ponListaImagenes(ListaImagenes* lista);
    void olvidarResultados() { resultadoAgrupacion = nullptr; }

    QTabWidget* PageControl1;
    QTabWidget* pcDemanda;
    QLineEdit* edCalObj;
    QLineEdit* edCalRef;
    VistaGrafico* chartGraficoCal;
    VistaGrafico* chartGrafico;
    QTableWidget* sgEspacios;
    QLabel* stM2;
    QLabel* stCalefaccion;
    QLabel* stRefrigeracion;
    QWidget* tsPunta;
    QWidget* tsPuntaCte;
    QTabWidget* pcPunta;
    PaginaPuntaEdificio* paginaCal;   // HorarioC1Inv, rgCal, rgSitioCal, rgTipoCal, cbSeriesCal, cbMaximoCal, rgMaximo
    PaginaPuntaEdificio* paginaRef;   // HorarioC1Ver, rgRef … rgMaximoRef
    UnionResEspacio* resultadoAgrupacion = nullptr;

public slots:
    // Both days of the group for the months of the two pages.
    void mostrarDias();
    // The peak method of the group, the same item on both pages.
    void rgMaximoClick(int indice);

private:
    QWidget* crearPuntas();
    void ponMesesMaximos();
    QWidget* crearGlobal();
    QWidget* crearEspacios();
    void mostrarTablaEspacios(const ResEdificio& edificio);
};
