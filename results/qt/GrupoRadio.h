#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons with an item index, as the result forms use them;
// `clicado` is sent only when the user picks an item.
class GrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    GrupoRadio(const char* titulo, const std::vector<const char*>& elementos, int columnas, QWidget* padre);

    int indice() const;
    // Picks the item without sending `clicado`.
    void ponIndice(int indice);
    QRadioButton* boton(int indice) const;
    int numeroElementos() const { return static_cast<int>(botones_.size()); }

signals:
    void clicado(int indice);

private:
    QButtonGroup* grupo_;
    std::vector<QRadioButton*> botones_;
};
