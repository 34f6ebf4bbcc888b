#pragma once

#include <QWidget>

#include <array>

class QLabel;
class ResEdificioChileZenda;

// The Chile variant's floor form: heating and cooling of a floor for the worst
// ("Insuficiente"), the object and the best ("Referencial") building, with its area, in
// one row of boxes. The floor results of the variant answer none of these figures, so the
// boxes show what the building's floor table holds for the floor.
class TforResPlantaZenda : public QWidget {
    Q_OBJECT
public:
    explicit TforResPlantaZenda(QWidget* padre = nullptr);

    // Floor `indice` of the building's floor table; false when there is no such floor.
    bool mostrarPlanta(ResEdificioChileZenda& edificio, int indice);

    QLabel* stM2;
    // stCalPeor, stCalObjeto, stCalMejor, stRefPeor, stRefObjeto, stRefMejor
    std::array<QLabel*, 6> valores{};
};
