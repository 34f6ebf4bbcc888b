#pragma once

#include <optional>
#include <string>

// The date of the last update check, kept in `visto.vt` as one word "dd/mm/yyyy", and
// the rule that decides when the next check is due.
struct FechaVisto {
    int dia = 1;
    int mes = 1;
    int anio = 2000;

    friend bool operator==(const FechaVisto&, const FechaVisto&) = default;
    // Earlier dates first.
    friend bool operator<(const FechaVisto& a, const FechaVisto& b) {
        if (a.anio != b.anio) return a.anio < b.anio;
        if (a.mes != b.mes) return a.mes < b.mes;
        return a.dia < b.dia;
    }
};

// The date in the first word of `texto`: day in its characters 1-2, month in 4-5, year
// in 7-10. Nothing when a part is no number or the date does not exist.
std::optional<FechaVisto> leerFechaVisto(const std::string& texto);

// "dd/mm/yyyy".
std::string escribirFechaVisto(const FechaVisto& fecha);

// Four days later; past the 28th the check moves to the first of the next month.
FechaVisto siguienteComprobacion(const FechaVisto& visto);

// What `visto.vt` in `carpeta` says about a check on `hoy`.
enum class EstadoVisto {
    sinFichero,   // never checked: due
    pendiente,    // the next check date has passed: due
    reciente,     // checked lately: not due
    ilegible,     // no date in it, or it cannot be read: no check until it is mended
};
EstadoVisto leerVisto(const std::string& carpeta, const FechaVisto& hoy);

// Records `hoy` as the whole content of `visto.vt` in `carpeta`; a failed write is ignored
// (the next start checks again).
void guardarVisto(const std::string& carpeta, const FechaVisto& hoy);

// Today's date on this computer's clock.
FechaVisto fechaDeHoy();
