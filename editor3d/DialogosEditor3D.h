#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

// The small dialogs of the 3D editor's tools and what they do with what was typed.

// A number typed in one of these dialogs, with either decimal separator; none when the
// text is no number.
std::optional<float> leerNumeroDialogo(const std::string& texto);
// What a box that is no number shows afterwards: "1.0", except "0." stays as typed.
std::string textoTrasRechazo(const std::string& texto);

// "Distancia Real": the real length of a distance measured on a plan. Enter accepts.
class TforVentanaCalibrar : public QDialog {
public:
    TforVentanaCalibrar(QWidget* padre, float medida, float& distancia);
    // False (the box corrected, the dialog open) when the text is no number.
    bool btnAceptarClick();
    QLineEdit* dameEdit() const { return edtDistancia_; }

private:
    float medida_;
    float& distancia_;
    QLineEdit* edtDistancia_;
};

// "Cota": the levels of a line's two ends. A bad box stops the acceptance there; the
// levels before it are already written.
class TforVentanaCota : public QDialog {
public:
    TforVentanaCota(QWidget* padre, float& cota1, float& cota2);
    bool btnAceptarClick();
    QLineEdit* dameEdit(int i) const { return i == 1 ? edtCota1_ : edtCota2_; }

private:
    float &cota1_, &cota2_;
    QLineEdit *edtCota1_, *edtCota2_;
};

// "Nombre": the name of a new element. An empty box does nothing; the project counts as
// changed from the moment the dialog opens.
class TforVentanaNombre : public QDialog {
public:
    TforVentanaNombre(QWidget* padre, std::string& nombre);
    bool btnAceptarClick();
    QLineEdit* dameEdit() const { return edtNombre_; }

private:
    std::string& nombre_;
    QLineEdit* edtNombre_;
};

// Entry points: each shows its dialog modally.
// The real distance, none when the dialog was closed without "Aceptar".
std::optional<float> pedirDistanciaReal(QWidget* padre, float medida);
// True when accepted; both levels written then.
bool pedirCotasLinea(QWidget* padre, float& cota1, float& cota2);
// True when a name was accepted into `nombre`.
bool pedirNombreElemento(QWidget* padre, std::string& nombre);
