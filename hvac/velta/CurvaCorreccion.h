#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

// A performance curve as the systems simulation evaluates it: the constant term plus
// the terms after it, each a coefficient times every variable raised to its exponent.
// Variables are held inside their ranges where the curve gives them.
class CurvaCorreccion {
public:
    // From a "CurvaComportamiento" element of the systems-simulation input (quoted
    // "c0;c1;..." coefficients, "e1/e2;..." exponents of the terms after the first).
    static CurvaCorreccion leer(pugi::xml_node elemento);

    int dameNumeroVariables() const { return static_cast<int>(nombres_.size()); }
    const std::string& dameNombreVariable(int i) const { return nombres_.at(i); }
    // The value at x (one value per variable; missing ones count 0).
    double evaluar(const std::vector<double>& x) const;

    std::vector<double> coeficientes;
    std::vector<std::vector<double>> exponentes;   // per term after the first, one per variable

private:
    std::vector<std::string> nombres_;
    std::vector<double> minimos_, maximos_;
};
