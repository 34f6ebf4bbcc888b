#pragma once

#include <string>
#include <utility>

// A number box of a dialog: its field's caption and range. What is typed is a number of
// the range, or a message that names the field says why it is refused.
class CampoNumero {
public:
    CampoNumero(std::string campo, double minimo, double maximo);
    // A field whose range the model's setter checks: any finite number is taken here.
    explicit CampoNumero(std::string campo);

    // True with the value when `texto` is a number of the range; else false with the
    // message ("\xC1ngulo: \"abc\" no es un n\xFAmero"), Windows-1252.
    bool comprobar(const std::string& texto, double& valor, std::string& mensaje) const;

    // A typed number: either decimal separator, blanks around it allowed, nothing else.
    // Empty texts, words, hexadecimal, "inf" and "nan" are no number.
    static bool leerNumero(const std::string& texto, double& valor);

    double dameMinimo() const { return minimo_; }
    double dameMaximo() const { return maximo_; }

private:
    std::string campo_;
    double minimo_, maximo_;
};

// A field whose range is the one the setter of `propiedad` of the class T takes
// (T::dameRango), so a value the setter would replace by its default is refused first;
// any finite number for a property without one.
template <class T>
CampoNumero campoConRango(std::string campo, const std::string& propiedad) {
    float minimo = 0, maximo = 0;
    if (T::dameRango(propiedad, minimo, maximo)) return CampoNumero(std::move(campo), minimo, maximo);
    return CampoNumero(std::move(campo));
}
