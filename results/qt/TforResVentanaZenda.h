#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The rows of the compliance windows form chosen for its chart: at most four of the six
// at once.
class SeleccionFilas {
public:
    static constexpr int maximo = 4;

    // A click on row k's box: answers whether the box ends ticked; `refrescar` tells
    // whether the form refreshes.
    bool pulsar(int k, bool& refrescar);
    int dameNumero() const { return numero_; }
    bool estaElegida(int k) const { return elegidas_[static_cast<std::size_t>(k)]; }

private:
    int numero_ = 0;
    std::array<bool, 6> elegidas_{};
};

// The compliance windows form "Resultados de Ventanas": a month, the gains and losses of
// the window's glass, frame and bridges for the operating and non-operating periods, and
// up to four rows chosen for a chart. No result of this system fills it; its refresh asks
// the caller.
class TforResVentanaZenda : public QWidget {
    Q_OBJECT
public:
    explicit TforResVentanaZenda(QWidget* padre = nullptr);

    // What a refresh does (the window result held reads the form again).
    void ponRefresco(std::function<void()> refresco) { refresco_ = std::move(refresco); }
    const SeleccionFilas& dameSeleccion() const { return seleccion_; }
    bool graficoPedido() const { return graficoPedido_; }

    QComboBox* CBMes;
    QTableWidget* SG_Ventana;
    std::array<QCheckBox*, 6> casillas{};   // CheckBox1 … CheckBox6
    QRadioButton* RB_PO;
    QRadioButton* RB_PNO;
    QRadioButton* RB_G;
    QRadioButton* RB_P;
    QRadioButton* RB_N;
    QPushButton* btGrafico;

private slots:
    void CheckBoxClick();
    void CBMesClick();
    void btGraficoClick();

private:
    void refrescar();

    SeleccionFilas seleccion_;
    bool graficoPedido_ = false;
    std::function<void()> refresco_;
};
