#pragma once

#include "results/BloquesResultados.h"
#include "results/PuntasCarga.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class GrupoRadio;
class ListaImagenes;
class MaxMin;
class PaginaDia;
class PaginaMaximos;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class ResEspacio;
class UnionResEspacio;
class VistaGrafico;

// The space results form: the demand of one space or group of spaces (monthly charts in
// kWh/m² or kWh, concepts as chart and table, components) and its design days at
// variable and at constant temperature (heating and cooling pages with their hourly
// charts and the peak tables). Made once; shows one space or group at a time.
class TforResEspacio : public QWidget {
    Q_OBJECT
public:
    explicit TforResEspacio(QWidget* padre = nullptr);

    // Program options: whether peak loads are shown, and the design days' outdoor
    // temperature file.
    void ponOpciones(bool calPunta, const std::string& rutaTempera);
    void ponListaImagenes(ListaImagenes* lista);

    // `maxMin`: the chart ranges of the load the object belongs to.
    void mostrarEnFormulario(ResEspacio& espacio, const MaxMin& maxMin);
    void mostrarEnFormulario(UnionResEspacio& grupo, const MaxMin& maxMin);
    // The results shown are about to be deleted: the handlers no longer reach them.
    void olvidarResultados();

    QTabWidget* PageControl1;
    QTabWidget* pcDemanda;
    VistaGrafico* ChartCal;
    VistaGrafico* ChartRef;
    QLabel* Label4;
    GrupoRadio* rgUnidades;
    QListWidget* CheckConceptos;
    VistaGrafico* chartGrafico;
    VistaGrafico* Chart1;   // "Gráfico 2", hidden
    QTableWidget* sgConceptos;
    std::array<QLabel*, 6> totales{};   // stCalGan, stCalPer, stCalNet, stRefGan, stRefPer, stRefNet
    QTableWidget* sgComponentes;
    // [0] variable temperature (tsPuntaVar), [1] constant (tsPuntaCte).
    std::array<QWidget*, 2> tsPunta{};
    std::array<PaginaDia*, 2> paginaCal{};       // HorarioC1Inv, rgCal … / … C
    std::array<PaginaDia*, 2> paginaRef{};       // HorarioC1Ver, rgRef … / … C
    std::array<PaginaMaximos*, 2> maximosCal{};  // sgCalMax … / … C
    std::array<PaginaMaximos*, 2> maximosRef{};
    std::array<VistaGrafico*, 2> ChartTemp1{};

    ResEspacio* resultadoEspacio = nullptr;
    UnionResEspacio* resultadoAgrupacion = nullptr;
    bool esAgrupacion = false;
    std::string nombreResultado;
    int unidadesMostradas = 0;   // 0 kWh/m², 1 kWh

signals:
    // The monthly cooling chart's picture went to the picture list: the list is to be shown.
    void mostrarListaImagenes();

private slots:
    void rgUnidadesClick(int indice);
    void CheckConceptosClick();

private:
    QWidget* crearDemanda();
    QWidget* crearPuntas(int t);
    void mostrar(const std::string& titulo, float superficie);
    void mostrarConceptos(const std::vector<std::array<float, 6>>& valores, const std::vector<std::string>& nombres);
    void mostrarComponentes(const std::vector<FilaBalance>& filas);
    void mostrarMensuales();
    void ponMesesMaximos(Temperatura t);
    void mostrarDia(Temperatura t);
    const PicoCarga& pico(Temperatura t, Estacion e, Criterio c) const;
    void titularImagenes();

    const MaxMin* maxMin_ = nullptr;
    bool calPunta_ = true;
    std::string rutaTempera_;
    float superficie_ = 0;
    std::vector<bool> conceptosMarcados_;
    std::vector<std::array<float, 6>> conceptos_;
    std::vector<std::string> nombresConceptos_;
};
