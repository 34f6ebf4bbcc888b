#pragma once

#include "app/Plano.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

// What the small plan-underlay dialogs do with what was typed, without a window.

// The drawing unit typed in the unit dialog (metres per drawing unit, either decimal
// separator): none unless it is a number greater than 0, after the message that names the
// box (an empty box, a word) or "Valor no valido".
std::optional<float> leerUnidadDXF(const std::string& texto);
// The level typed in the level dialog into `cota`, marking the project changed; false, with
// the message that names the box and `cota` as it was, for an empty box or a word.
bool aceptarCotaPlano(float& cota, const std::string& texto);
// Places the plan's first reference point at the typed coordinates (m, −500 to 500, 0 with
// the range message when out of range); an empty text keeps that coordinate of the point.
// Marks the project changed. False when the plan has no first point yet.
bool aceptarSituarPlano(Plano& plano, const std::string& textoX, const std::string& textoY);

// "Capas": the drawing's layers, all ticked; "Aceptar" removes the unticked ones from the
// list. No close box: the user leaves through "Aceptar".
class TforVentanaCapas : public QDialog {
public:
    TforVentanaCapas(QWidget* padre, std::vector<std::string>& capas);
    void Button1Click();
    QListWidget* dameLista() const { return checkcapas_; }

private:
    std::vector<std::string>& capas_;
    QListWidget* checkcapas_;
};

// "Unidad": the metres of one drawing unit, "1.000" at first; it can only be left with a
// positive unit.
class TforVentanaUnidadesDXF : public QDialog {
public:
    TforVentanaUnidadesDXF(QWidget* padre, float& unidad);
    bool Button1Click();   // true when the unit was taken and the dialog closed
    QLineEdit* dameEdit() const { return edtUnidad_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;   // Escape does not leave it either

private:
    float& unidad_;
    QLineEdit* edtUnidad_;
};

// "Cota del Plano": the plan's level; Enter accepts.
class TforVentanaCotaPlano : public QDialog {
public:
    TforVentanaCotaPlano(QWidget* padre, float& cota);
    void btnAceptarClick();
    QLineEdit* dameEdit() const { return edtCota_; }

private:
    float& cota_;
    QLineEdit* edtCota_;
    QString mostrada_;   // the level as shown: left so, the stored level stays
};

// "Situar Plano": where the plan's first reference point lies.
class TforVentanaSituarPlano : public QDialog {
public:
    TforVentanaSituarPlano(QWidget* padre, Plano& plano);
    void btnAceptarClick();
    QLineEdit* dameEditX() const { return edtX_; }
    QLineEdit* dameEditY() const { return edtY_; }

private:
    Plano& plano_;
    QLineEdit *edtX_, *edtY_;
};

// Entry points: each shows its dialog modally and answers what it gave.
// The layer chooser, to pass to LeerDXF::leerFichero.
void elegirCapasDXF(QWidget* padre, std::vector<std::string>& capas);
float pedirUnidadDXF(QWidget* padre);
// True when the level was accepted (it may be unchanged when the text was no number).
bool pedirCotaPlano(QWidget* padre, float& cota);
// True when the plan was placed.
bool pedirSituacionPlano(QWidget* padre, Plano& plano);
