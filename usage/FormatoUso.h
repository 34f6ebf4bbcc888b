#pragma once

#include <cstdio>
#include <string>

// Number texts and word reading shared by the schedule and condition classes: the
// forms' fixed-decimal and default float texts, and the words of the user files.
class FormatoUso {
public:
    // A fixed number of decimals, halves rounded away from zero, with the regional
    // decimal separator ("0.00" and "0" formats of the forms).
    static std::string fijo(double valor, int decimales);
    // The default text of a float: up to 15 significant digits, no trailing zeros.
    static std::string real(float valor);
    // A typed or listed number ("1.5" or "1,5"); false when the text is no number.
    static bool aReal(const std::string& texto, float& valor);

    // Words of a user file: runs of bytes other than blanks, tabs and line ends. Each
    // answers false at the end of the file or when the word is not what was asked for.
    static bool leerPalabra(std::FILE* f, std::string& palabra);
    static bool leerReal(std::FILE* f, float& valor);
    static bool leerEntero(std::FILE* f, int& valor);

    // Longest word a user file may hold (a name with its 0xCD blanks, a number).
    static constexpr std::size_t maxPalabra = 200;
};
