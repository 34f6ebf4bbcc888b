/*
 * Builds a windows form with a month list, a grid of gains and losses, and choices for a chart,
 * and keeps track of which rows are chosen. It writes only the grid's headings and row names; the
 * figures are left to the refresh callback. Month, period and type changes, accepted row clicks
 * and the chart button all lead to that callback, which can read the controls and the selection
 * back from the form. Without a callback a refresh does nothing.
 */
#include "TforResVentanaZenda.h"

#include "TablaResultados.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// Toggles row k, which must be 0 to 5, keeping numero_ equal to the number of chosen rows. Removal
// is tried first, so a chosen row can be released even at the limit. With rows 0 to 3 chosen, a
// click on row 4 returns false and asks for no refresh, while a click on row 0 also returns false
// but lowers the count to 3 and does ask for one.
bool SeleccionFilas::pulsar(int k, bool& refrescar) {
    bool& elegida = elegidas_[static_cast<std::size_t>(k)];
    refrescar = true;
    if (elegida) {
        elegida = false;
        --numero_;
        return false;
    }
    if (numero_ == maximo) {
        refrescar = false;
        return false;
    }
    elegida = true;
    ++numero_;
    return true;
}

TforResVentanaZenda::TforResVentanaZenda(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados de Ventanas"));
    CBMes = new QComboBox(this);
    for (const char* m : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                          "Octubre", "Noviembre", "Diciembre", "Total"})
        CBMes->addItem(aUnicode(m));
    CBMes->setCurrentIndex(0);
    SG_Ventana = new QTableWidget(7, 7, this);
    SG_Ventana->verticalHeader()->hide();
    SG_Ventana->setEditTriggers(QAbstractItemView::NoEditTriggers);
    prepararRejilla(*SG_Ventana);
    QStringList columnas{aUnicode("kWh/m\xB2")};
    // Columns 1 to 3 belong to the operating period and 4 to 6 to the other, each as gains, losses
    // and net: c = 4 gives 4 % 3 = 1, losses.
    for (int c = 0; c < 6; ++c)
        columnas << aUnicode(c % 3 == 0 ? "Ganancias" : c % 3 == 1 ? "P\xE9rdidas" : "Neto");
    SG_Ventana->setHorizontalHeaderLabels(columnas);
    const char* filas[] = {"Trans. Vidrio", "Trans. Marco", "Radiaci\xF3n Trans. Vidrio", "Radiaci\xF3n Abs. Vidrio",
                           "Radiaci\xF3n Abs. Marco", "Puentes t\xE9rmicos", "TOTAL"};
    SG_Ventana->setColumnWidth(0, 170);
    auto* d = new QGridLayout(this);
    d->addWidget(new QLabel(aUnicode("Mes Seleccionado:"), this), 0, 0, 1, 2);
    d->addWidget(CBMes, 0, 2);
    d->addWidget(new QLabel(aUnicode("Periodo Operaci\xF3n / Periodo No Operaci\xF3n"), this), 1, 1);
    d->addWidget(SG_Ventana, 2, 1, 8, 1);
    for (int f = 0; f < 7; ++f)
        ponerCelda(*SG_Ventana, f, 0, filas[f]);
    // A box beside each of the first six rows chooses it for the chart.
    for (std::size_t f = 0; f < casillas.size(); ++f) {
        casillas[f] = new QCheckBox(this);
        d->addWidget(casillas[f], static_cast<int>(f) + 3, 0);
        connect(casillas[f], &QCheckBox::clicked, this, &TforResVentanaZenda::CheckBoxClick);
    }
    RB_PO = new QRadioButton(aUnicode("Periodo Operaci\xF3n"), this);
    RB_PNO = new QRadioButton(aUnicode("Periodo No Operaci\xF3n"), this);
    RB_G = new QRadioButton(aUnicode("Ganancias"), this);
    RB_P = new QRadioButton(aUnicode("P\xE9rdidas"), this);
    RB_N = new QRadioButton(aUnicode("Neto"), this);
    // Radio buttons with the same parent exclude one another by default. Two groups keep the
    // period and the type as separate choices, so one of each can be checked.
    auto* periodo = new QButtonGroup(this);
    auto* tipo = new QButtonGroup(this);
    periodo->addButton(RB_PO);
    periodo->addButton(RB_PNO);
    for (QRadioButton* b : {RB_G, RB_P, RB_N})
        tipo->addButton(b);
    RB_PO->setChecked(true);
    RB_G->setChecked(true);
    btGrafico = new QPushButton(aUnicode("Gr\xE1" "fico"), this);
    int fila = 2;
    for (QRadioButton* b : {RB_PO, RB_PNO, RB_G, RB_P, RB_N}) {
        d->addWidget(b, fila++, 2);
        connect(b, &QRadioButton::clicked, this, &TforResVentanaZenda::CBMesClick);
    }
    d->addWidget(btGrafico, fila, 2);
    d->setRowStretch(10, 1);
    connect(CBMes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TforResVentanaZenda::CBMesClick);
    connect(btGrafico, &QPushButton::clicked, this, &TforResVentanaZenda::btGraficoClick);
}

void TforResVentanaZenda::CheckBoxClick() {
    for (std::size_t k = 0; k < casillas.size(); ++k)
        if (casillas[k] == sender()) {
            bool refresco = false;
            // The box has already toggled itself when this runs, so a refused fifth choice has to
            // be unticked here. Calling setChecked does not emit clicked, so the slot is not
            // entered again.
            casillas[k]->setChecked(seleccion_.pulsar(static_cast<int>(k), refresco));
            if (refresco)
                refrescar();
        }
}

void TforResVentanaZenda::CBMesClick() { refrescar(); }

void TforResVentanaZenda::btGraficoClick() {
    if (seleccion_.dameNumero() == 0) {
        damePuertoUI().mostrar("Perdone, debe de elegir algunos de los datos a representar.\n",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return;
    }
    // Set before the refresh so that the callback, asking graficoPedido, already finds the chart
    // requested.
    graficoPedido_ = true;
    refrescar();
}

void TforResVentanaZenda::refrescar() {
    if (refresco_)
        refresco_();
}
