#pragma once

#include <QDialog>

#include <string>
#include <vector>

class Planta;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Propiedades de la Planta": the data of a new floor (previous floor, multiplier, space
// height, level) and what it copies: "Igual a Planta", "Aceptar Espacios Anteriores",
// "Crear espacio igual a la planta". "Aceptar" writes them into the floor with the choice
// code "AceptarCosas"; the level follows the chosen previous floor's entry of the levels.
class TforVentanaPlanta : public QDialog {
    Q_OBJECT
public:
    // `plantas`: the floors to choose from ("Ninguna" is added); `cotas`: one level per
    // entry of the previous-floor list, "Ninguna" included.
    TforVentanaPlanta(QWidget* padre, Planta& planta, const std::vector<std::string>& plantas,
                      const std::vector<std::string>& cotas);

    bool cancelado() const { return cancelado_; }
    void cbPlantaAnteriorChange();
    void btnAceptarClick();
    // Two decimals at most while typing in the height and the level.
    static bool admiteTecla(const QString& texto, bool haySeleccion, int tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Planta& planta_;
    std::vector<std::string> cotas_;
    bool cancelado_ = false;
    QLineEdit* edtNombre_ = nullptr;
    QComboBox* cbPlantaAnterior_ = nullptr;
    QLineEdit* edMultiplicador_ = nullptr;
    QLineEdit* edtAltura_ = nullptr;
    QLineEdit* edtCota_ = nullptr;
    QComboBox* cbPlanta_ = nullptr;
    QCheckBox* cbEspacio_ = nullptr;
    QCheckBox* cbEspIgualPlanta_ = nullptr;
};
