/*
 * Shows the peak loads of one season side by side for two criteria, index 0 for the local and 1
 * for the coil. The constructor builds both blocks of boxes and tables with their headings;
 * mostrar then rewrites only the figures, through mostrarPico, so it can be called again with
 * other peaks. The column count, fixed at construction, decides whether there is a Total column.
 */
#include "PaginaMaximos.h"

#include "TablaResultados.h"
#include "platform/qt/TextoQt.h"
#include "results/ResEdificio.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <cstdio>

namespace {

std::string numero(float valor) {
    // %g drops needless decimals, 15 giving "15" and 7.5 giving "7.5", and its six significant
    // digits fit well inside the buffer.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", static_cast<double>(valor));
    return texto;
}

}  // namespace

PaginaMaximos::PaginaMaximos(bool refrigeracion, QWidget* padre)
    : QWidget(padre), columnas_(refrigeracion ? 4 : 3) {
    edtSup = crearCaja(this);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(new QLabel(aUnicode("Superficie (m\xB2)"), this), 0, 0);
    disposicion->addWidget(edtSup, 0, 1);
    // The literal is split before the last letter because "a" is a hexadecimal digit and would
    // otherwise be read as part of the \xED escape.
    const char* titulos[2] = {"Para Punta Sensible en el Local",
                              refrigeracion ? "Para Punta Total en la Bater\xED" "a"
                                            : "Para Punta Sensible en la Bater\xED" "a"};
    for (int c = 0; c < 2; ++c) {
        edtHora[c] = crearCaja(this);
        edtMes[c] = crearCaja(this);
        sgMax[c] = crearTabla({"KW", "Local", "Ventilaci\xF3n", "Total"});
        std::vector<const char*> desglose{"KW"};
        for (const FilaDesglose& f : filasDesglose()) desglose.push_back(f.titulo);
        sgDMax[c] = crearTabla(desglose);
        auto* bloque = new QGridLayout;
        bloque->addWidget(new QLabel(aUnicode(titulos[c]), this), 0, 0, 1, 4);
        bloque->addWidget(new QLabel(aUnicode("Hora"), this), 1, 0);
        bloque->addWidget(edtHora[c], 1, 1);
        bloque->addWidget(new QLabel(aUnicode("Mes"), this), 1, 2);
        bloque->addWidget(edtMes[c], 1, 3);
        bloque->addWidget(sgMax[c], 2, 0, 1, 4);
        bloque->addWidget(sgDMax[c], 3, 0, 1, 4);
        disposicion->addLayout(bloque, 1, c);
    }
    disposicion->setRowStretch(2, 1);
}

// Row 0 and column 0 stand in for the hidden headers. columnas_ must be set before the call, which
// the constructor's initialiser list does.
QTableWidget* PaginaMaximos::crearTabla(const std::vector<const char*>& filas) {
    auto* t = new QTableWidget(static_cast<int>(filas.size()), columnas_, this);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prepararRejilla(*t);
    t->setColumnWidth(0, 130);
    for (int c = 1; c < columnas_; ++c)
        t->setColumnWidth(c, 80);
    for (int f = 0; f < t->rowCount(); ++f) {
        ponerCelda(*t, f, 0, filas[static_cast<std::size_t>(f)]);
        t->setRowHeight(f, 22);
    }
    const char* tipos[] = {"Sensible", "Latente", "Total"};
    for (int c = 1; c < columnas_; ++c)
        ponerCelda(*t, 0, c, tipos[c - 1]);
    // With both scroll bars off the height must cover all the rows: 4 rows give 88 pixels plus the
    // frame above and below.
    t->setFixedHeight(22 * t->rowCount() + 2 * t->frameWidth());
    return t;
}

void PaginaMaximos::mostrar(const PicoCarga& local, const PicoCarga& bateria, float superficie, bool conMomento) {
    edtSup->setText(textoRegional(formatoFijo(superficie, 1)));
    mostrarPico(0, local, conMomento);
    mostrarPico(1, bateria, conMomento);
}

// Tables in kW: rows 0..2 of the breakdown to the peak table, the breakdown rows to the
// other.
void PaginaMaximos::mostrarPico(int criterio, const PicoCarga& pico, bool conMomento) {
    edtHora[criterio]->setText(conMomento ? textoRegional(numero(pico.horaPunta)) : QString());
    edtMes[criterio]->setText(conMomento ? textoRegional(numero(pico.mesPunta)) : QString());
    const auto& desglose = filasDesglose();
    for (int c = 1; c < columnas_; ++c) {
        // Loads are scaled by 0.001 to kW, so 2500 is formatted as 2.50. Table indices run one
        // ahead of cargasPunta because of the heading row and column.
        for (int f = 0; f < 3; ++f)
            ponerCelda(*sgMax[criterio], f + 1, c, formatoFijo(pico.cargasPunta[f][c - 1] * 0.001, 2));
        // The titles came from this same list, so each load row, picked by fila, lands beside its
        // own title.
        for (std::size_t f = 0; f < desglose.size(); ++f)
            ponerCelda(*sgDMax[criterio], static_cast<int>(f) + 1, c,
                       formatoFijo(pico.cargasPunta[desglose[f].fila][c - 1] * 0.001, 2));
    }
}
