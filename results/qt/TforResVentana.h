#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QListWidget;
class QTabWidget;
class ListaImagenes;
class ResVentana;
class VistaGrafico;

// The window results form: the radiation and gains of the window on its summer and
// winter design days, hour by hour, and its glass and outdoor temperatures. Six check
// boxes take a radiation series off both day charts or put it back.
class TforResVentana : public QWidget {
    Q_OBJECT
public:
    explicit TforResVentana(QWidget* padre = nullptr);

    // Shows every series of the window, whatever the check boxes say.
    void mostrarEnFormulario(const ResVentana& ventana);
    void ponListaImagenes(ListaImagenes* lista);
    // The window shown is about to be deleted: the check boxes no longer reach it.
    void olvidarResultados() { ventana_ = nullptr; }

    QTabWidget* paginas;
    VistaGrafico* HorarioC1Ver;
    VistaGrafico* HorarioC1Inv;
    VistaGrafico* ChartTemp1;
    std::array<QCheckBox*, 6> casillas{};   // CheckBox1 … CheckBox6
    // Pages kept with their tabs hidden; nothing fills them.
    VistaGrafico* Chart1;                          // "Gráfico 2"
    std::array<VistaGrafico*, 2> ChartMensual{};   // "Mensuales"
    QListWidget* lbCasos;                          // "Caso 1", "Caso 2"

private slots:
    void CheckBoxClick();

private:
    QWidget* crearHorarios();
    void crearPaginasOcultas();
    void redibujarDias();

    const ResVentana* ventana_ = nullptr;
    std::array<bool, 6> visibles_{true, true, true, true, true, true};
};
