/*
 * Builds a captioned grid of radio buttons whose position in the list serves as their id in a
 * QButtonGroup, so that reading, setting and reporting the choice all use one index.
 */
#include "GrupoRadio.h"

#include "platform/qt/TextoQt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

// The buttons fill the grid row by row: with 3 columns, item 5 lands in row 1, column 2. columnas
// must be at least 1, since it is a divisor.
GrupoRadio::GrupoRadio(const char* titulo, const std::vector<const char*>& elementos, int columnas,
                       QWidget* padre)
    : QGroupBox(aUnicode(titulo), padre), grupo_(new QButtonGroup(this)) {
    auto* disposicion = new QGridLayout(this);
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        auto* b = new QRadioButton(aUnicode(elementos[i]), this);
        const int n = static_cast<int>(i);
        grupo_->addButton(b, n);
        disposicion->addWidget(b, n / columnas, n % columnas);
        botones_.push_back(b);
    }
    if (!botones_.empty())
        botones_.front()->setChecked(true);
    // idClicked follows clicks, not setChecked, which is why ponIndice stays silent.
    connect(grupo_, &QButtonGroup::idClicked, this, &GrupoRadio::clicado);
}

// -1 when the group has no items.
int GrupoRadio::indice() const { return grupo_->checkedId(); }

// An index out of range leaves the choice unchanged.
void GrupoRadio::ponIndice(int indice) {
    if (indice >= 0 && indice < numeroElementos())
        botones_[static_cast<std::size_t>(indice)]->setChecked(true);
}

// Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned value and
// throws too.
QRadioButton* GrupoRadio::boton(int indice) const { return botones_.at(static_cast<std::size_t>(indice)); }
