#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class ResEdificioChileZenda;
class VistaGrafico;

// The building form of the Chile variant: heating and cooling of the building between its
// worst ("Insuficiente") and best ("Referencial") references, as demand, energy
// consumption or fuel, in six boxes and a bar chart.
class TforResEdificioChileZenda : public QWidget {
    Q_OBJECT
public:
    explicit TforResEdificioChileZenda(QWidget* padre = nullptr);

    // Fills the form from the building result, which the form then holds.
    void mostrarEnFormulario(ResEdificioChileZenda& edificio);
    ResEdificioChileZenda* dameResultado() const { return resultado_; }
    void olvidarResultados() { resultado_ = nullptr; }
    // Whether the node selected in the main window's tree carries this form: the mode
    // buttons redisplay only then.
    void ponSeleccionado(std::function<bool()> seleccionado) { seleccionado_ = std::move(seleccionado); }

    QLineEdit* edCaleMaxima;
    QLineEdit* edCalefaccion;
    QLineEdit* edCaleMinima;
    QLineEdit* edRefriMaxima;
    QLineEdit* edRefrigeracion;
    QLineEdit* edRefriMinima;
    QLabel* lbDemandaCalM;
    QLabel* lbDemandaRefM;
    VistaGrafico* chartGrafico;
    QRadioButton* rbDemanda;
    QRadioButton* rbConsumo;
    QRadioButton* rbUnidad;

private slots:
    void rbDemandaClick();

private:
    // The values of the chosen mode in the boxes and the chart.
    void calcular();

    ResEdificioChileZenda* resultado_ = nullptr;
    std::function<bool()> seleccionado_;
};
