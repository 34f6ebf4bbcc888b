#pragma once

#include <string>

// Running minimum and maximum of each family of result values, so that the charts of
// every space of one load share one scale. Every range starts at [0, 0], so every range
// holds 0. Families: "EspMInv", "EspMVer" (monthly demands of the spaces), "EspHInv",
// "EspHVer" (hourly loads of the spaces), "Temp", "EdiInv", "EdiVer".
class MaxMin {
public:
    struct Rango {
        float maximo = 0;
        float minimo = 0;
    };

    // Widens the family's range; a name in other letter case, or unknown, changes nothing.
    void anadirValor(const std::string& familia, float valor);
    // Sets a family's range outright.
    void ponRango(const std::string& familia, float minimo, float maximo);
    // [0, 0] for an unknown family.
    Rango dameRango(const std::string& familia) const;

    // The hourly ranges after a group's yearly search: space hourly, building and
    // temperature maxima 100, their minima 0; monthly ranges untouched.
    void reiniciarHorarios();

    // Axis of an hourly chart from a family: maximum x 1.05; minimum x 0.95 when it is
    // not negative, else x 1.05.
    Rango dameEjeHorario(const std::string& familia) const;
    // Common scale of the space monthly charts: the larger of the cooling maximum and the
    // magnitude of the heating minimum.
    float dameLimiteMensual() const;

private:
    Rango* buscar(const std::string& familia);

    Rango espHInv_, espHVer_, espMInv_, espMVer_, ediInv_, ediVer_, temp_;
};
