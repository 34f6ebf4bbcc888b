#pragma once

#include <functional>
#include <string>
#include <vector>

// Weather year of one site: its latitude and longitudes, the summer-time offset and
// the conversion of clock time into solar time.
class Meteorologia {
public:
    // `termino` is the reference longitude with its sign already changed.
    Meteorologia(float latitud, float longitud, float termino);
    // Both longitudes as they are written (degrees, east positive); `horas` summer offset.
    Meteorologia(float latitud, float longitud, float longitudRef, float horas);

    // Solar hour of a clock hour on a day of a month (1..12), and back.
    float horaSolar(int dia, int mes, float hora) const;
    float horaOficial(int dia, int mes, float horaSolar) const;
    // The engine's summer time: the offset applies to the hours of the year (0-8759) the
    // run marks inactive, instead of 1 April to 31 October.
    void ponHorasInactivas(std::function<bool(int)> esHoraInactiva) { esHoraInactiva_ = std::move(esHoraInactiva); }

    const std::string& dameContenido() const { return contenido_; }
    float dameLatitud() const { return latitud_; }
    // One value of the ten hourly series: index = (day - 1) * 24 + hour.
    float dameSerie(int serie, int indice) const { return series_[serie * 8760 + indice]; }

private:
    std::string contenido_;          // description text
    float menosLongitudRef_ = 0;     // legal-time meridian, sign changed, degrees
    float latitud_ = 0;              // degrees
    float menosLongitud_ = 0;        // site longitude, sign changed, degrees
    std::vector<float> series_;      // 10 x 8760 hourly values, all zero
    float horasVerano_ = 1.0f;       // hours subtracted from solar time on days 91..304
    std::function<bool(int)> esHoraInactiva_;
    std::vector<long double> correcciones_;   // correccion of days 1..365, worked out once

    // Longitude correction plus equation of time of day n of the year, hours.
    long double correccion(int n) const;
    long double calcularCorreccion(int n) const;
    void tabularCorrecciones();
    bool esVerano(int n, float hora) const;
};

// Day of the year of a day and month (1..12); no leap years.
int diaDelAno(int dia, int mes);

// Days of a month (1..12) in a year without leap day; 0 for any other month.
int diasDelMes(int mes);

// "enero" ... "diciembre"; "Error" outside 1..12.
std::string nombreMes(int numero);

// 0 "martes" ... 6 "lunes" (the week starts on Tuesday); "Error" otherwise.
std::string nombreDiaSemana(int numero);
