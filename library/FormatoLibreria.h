#pragma once

#include <string>

// Number texts of the library's properties and report rows: fixed decimals ("0.000"),
// C's "%g" and the default float text (15 significant digits), with the regional
// decimal separator. Record writers use fprintf and always '.'.
class FormatoLibreria {
public:
    static std::string fijo(double valor, int decimales);
    static std::string general(double valor);
    static std::string flotante(double valor);
    // The same with '.' whatever the regional setting (XML texts).
    static std::string flotanteC(double valor);
};
