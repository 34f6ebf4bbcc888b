#pragma once

#include <string>
#include <vector>

// A day and a month of a non-leap year, with the rules of the general-data form: which
// dates are valid, the month names and the date some days earlier.
class Fecha {
public:
    Fecha(int dia, int mes) : dia(dia), mes(mes) {}

    // January starts on the 14th, so that the date 13 days earlier stays in the year.
    bool esValida() const;
    static void listarMeses(std::vector<std::string>& lista);
    // The date n days earlier; outputs untouched for a month outside 1 ... 12.
    void restarDias(int n, int& diaSalida, int& mesSalida) const;

    int dia;
    int mes;
};
