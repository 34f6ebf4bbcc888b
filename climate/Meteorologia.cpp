/*
 * Converts clock time to solar time and back for one site, with calendar helpers for a 365-day
 * year. The constructors keep the longitudes with their sign changed and tabulate one correction
 * per day; horaSolar adds that correction and takes off the summer offset, and horaOficial does
 * the reverse.
 */
#include "Meteorologia.h"

#include <cmath>

namespace {
const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

Meteorologia::Meteorologia(float latitud, float longitud, float termino)
    : contenido_("Contenido vacio"),
      menosLongitudRef_(termino),
      latitud_(latitud),
      menosLongitud_(-longitud),
      series_(10 * 8760, 0.0f),
      horasVerano_(1.0f) {
    // Needs both longitudes already set; only the constructors fill this table, so changing a
    // longitude later would leave it stale.
    tabularCorrecciones();
}

Meteorologia::Meteorologia(float latitud, float longitud, float longitudRef, float horas)
    : contenido_("Contenido vacio"),
      menosLongitudRef_(-longitudRef),
      latitud_(latitud),
      menosLongitud_(-longitud),
      series_(10 * 8760, 0.0f),
      horasVerano_(horas) {
    tabularCorrecciones();
}

void Meteorologia::tabularCorrecciones() {
    correcciones_.resize(365);
    for (int n = 1; n <= 365; ++n) correcciones_[size_t(n - 1)] = calcularCorreccion(n);
}

long double Meteorologia::correccion(int n) const {
    return n >= 1 && n <= 365 ? correcciones_[size_t(n - 1)] : calcularCorreccion(n);
}

long double Meteorologia::calcularCorreccion(int n) const {
    const float bGrados = static_cast<float>((n - 1) * 360.0L / 365.0L);
    const long double b = bGrados * 3.141592654L / 180.0L;
    // Equation of time, minutes.
    const long double e = 229.2L * (0.000075L + 0.001868L * std::cos(b) - 0.032077L * std::sin(b)
                                    - 0.014615L * std::cos(2 * b) - 0.04089L * std::sin(2 * b));
    // Both longitudes are held negated, so this is site minus reference at 15 degrees an hour: a
    // site at -3 with reference 15 gives -18 / 15 = -1.2 hours, before e is added.
    return (static_cast<long double>(menosLongitudRef_) - menosLongitud_) / 15.0L + e / 60.0L;
}

bool Meteorologia::esVerano(int n, float hora) const {
    // Hours count from 1: day 1 hour 1 is index 0, day 365 hour 24 is 8759.
    if (esHoraInactiva_) return esHoraInactiva_(static_cast<int>(24 * (n - 1) + hora - 1));
    return n >= 91 && n <= 304;
}

float Meteorologia::horaSolar(int dia, int mes, float hora) const {
    const int n = diaDelAno(dia, mes);
    long double solar = hora + correccion(n);
    if (esVerano(n, hora))
        solar -= horasVerano_;
    return static_cast<float>(solar);
}

float Meteorologia::horaOficial(int dia, int mes, float horaSolar) const {
    const int n = diaDelAno(dia, mes);
    long double oficial = horaSolar - correccion(n);
    if (esVerano(n, horaSolar))
        oficial += horasVerano_;
    return static_cast<float>(oficial);
}

int diasDelMes(int mes) {
    return (mes >= 1 && mes <= 12) ? kDiasMes[mes - 1] : 0;
}

int diaDelAno(int dia, int mes) {
    int n = dia;
    // 1 April gives 1 + 31 + 28 + 31 = 91; a month above 12 adds all twelve lengths without
    // reading past the table.
    for (int m = 1; m < mes && m <= 12; ++m)
        n += kDiasMes[m - 1];
    return n;
}

std::string nombreMes(int numero) {
    static const char* const nombres[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                            "julio", "agosto", "septiembre", "octubre",
                                            "noviembre", "diciembre"};
    if (numero < 1 || numero > 12)
        return "Error";
    return nombres[numero - 1];
}

std::string nombreDiaSemana(int numero) {
    // The \xE9 byte is e acute in Latin-1, so this name is not valid UTF-8.
    static const char* const nombres[7] = {"martes", "mi\xE9rcoles", "jueves", "viernes",
                                           "sabado", "domingo", "lunes"};
    if (numero < 0 || numero > 6)
        return "Error";
    return nombres[numero];
}
