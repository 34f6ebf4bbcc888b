/*
 * Lays out one row of result boxes under a double heading and fills it from a building's floor
 * table. The constructor fixes the box order as worst, object and best for heating, then the same
 * for cooling. The table orders its columns differently, so mostrarPlanta maps one onto the other.
 * Nothing of the building is kept after the call.
 */
#include "TforResPlantaZenda.h"

#include "TablaResultados.h"
#include "platform/qt/TextoQt.h"
#include "results/ResEdificioChileZenda.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* caja(QWidget* padre) {
    auto* c = new QLabel(padre);
    c->setFrameShape(QFrame::Panel);
    c->setFrameShadow(QFrame::Sunken);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setMinimumWidth(80);
    return c;
}

}  // namespace

TforResPlantaZenda::TforResPlantaZenda(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados planta - "));
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(panel);
    rejilla->addWidget(new QLabel(aUnicode("Calefacci\xF3n"), panel), 0, 2, 1, 3, Qt::AlignCenter);
    rejilla->addWidget(new QLabel(aUnicode("Refrigeraci\xF3n"), panel), 0, 5, 1, 3, Qt::AlignCenter);
    rejilla->addWidget(new QLabel(aUnicode("m\xB2"), panel), 1, 1, Qt::AlignCenter);
    const char* columnas[] = {"Insuficiente", "Objeto", "Referencial"};
    // The three names repeat under both headings: k = 4 gives "Objeto" in grid column 6, inside
    // the cooling span of columns 5 to 7.
    for (int k = 0; k < 6; ++k)
        rejilla->addWidget(new QLabel(aUnicode(columnas[k % 3]), panel), 1, 2 + k, Qt::AlignCenter);
    rejilla->addWidget(new QLabel(aUnicode("Total:"), panel), 2, 0);
    stM2 = caja(panel);
    rejilla->addWidget(stM2, 2, 1);
    for (int k = 0; k < 6; ++k) {
        valores[static_cast<std::size_t>(k)] = caja(panel);
        rejilla->addWidget(valores[static_cast<std::size_t>(k)], 2, 2 + k);
    }
    rejilla->addWidget(new QLabel(aUnicode("kWh/m\xB2 Planta"), panel), 3, 0, 1, 8, Qt::AlignRight);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(panel);
    disposicion->addStretch(1);
}

bool TforResPlantaZenda::mostrarPlanta(ResEdificioChileZenda& edificio, int indice) {
    std::vector<ListaTextos> tabla;
    // A negative index is rejected before the table is even requested. On failure the title and
    // boxes keep what they showed before.
    if (indice < 0 || indice >= edificio.obtenerTablaPlantas(tabla))
        return false;
    const std::size_t i = static_cast<std::size_t>(indice);
    setWindowTitle(aUnicode("Resultados planta - " + tabla[0][i]));
    // The table's columns: object, worst and best, each heating then cooling.
    const std::size_t casilla[6] = {3, 1, 5, 4, 2, 6};   // worst, object, best heating; the same cooling
    // The table is indexed by column, then floor. Box 3, the first cooling one, reads column 4,
    // the worst building's cooling; column 0 is the floor's name.
    for (std::size_t k = 0; k < 6; ++k)
        valores[k]->setText(textoRegional(tabla[casilla[k]][i]));
    stM2->clear();
    return true;
}
