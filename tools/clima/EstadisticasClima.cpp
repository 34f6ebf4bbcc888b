#include "EstadisticasClima.h"

#include <algorithm>
#include <cmath>

#include "GeneradorClima.h"

using holva::FicheroClimaEmpaquetado;

double EstadisticasClima::seca(const FicheroClimaEmpaquetado::Hora& h) {
    return (double(h[FicheroClimaEmpaquetado::seco]) - 32.0) * 5.0 / 9.0;
}

double EstadisticasClima::global(const FicheroClimaEmpaquetado::Hora& h) {
    return double(h[FicheroClimaEmpaquetado::total]) * GeneradorClima::wattsPorBtu;
}

double EstadisticasClima::directa(const FicheroClimaEmpaquetado::Hora& h) {
    return double(h[FicheroClimaEmpaquetado::directa]) * GeneradorClima::wattsPorBtu;
}

EstadisticasClima EstadisticasClima::calcular(const FicheroClimaEmpaquetado& clima) {
    static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    EstadisticasClima e;
    int i = 0;
    for (int m = 0; m < 12; ++m) {
        double suma = 0, sumaMax = 0, sumaMin = 0, cuadMax = 0, cuadMin = 0, rad = 0, w = 0;
        for (int d = 0; d < dias[m]; ++d) {
            double tmax = -1e9, tmin = 1e9;
            for (int h = 0; h < 24; ++h, ++i) {
                const auto& hora = clima.horas[i];
                double t = seca(hora);
                suma += t;
                tmax = std::max(tmax, t);
                tmin = std::min(tmin, t);
                rad += global(hora) * 3.6;   // Wh/m2 in the hour -> kJ/m2
                w += hora[FicheroClimaEmpaquetado::humedad] * 1000.0;
            }
            sumaMax += tmax;
            sumaMin += tmin;
            cuadMax += tmax * tmax;
            cuadMin += tmin * tmin;
        }
        int n = dias[m];
        e.media[m] = suma / (24.0 * n);
        e.maximaMedia[m] = sumaMax / n;
        e.minimaMedia[m] = sumaMin / n;
        e.desviacionMaxima[m] = std::sqrt(std::max(0.0, cuadMax / n - e.maximaMedia[m] * e.maximaMedia[m]));
        e.desviacionMinima[m] = std::sqrt(std::max(0.0, cuadMin / n - e.minimaMedia[m] * e.minimaMedia[m]));
        e.globalDiaria[m] = rad / n;
        e.humedad[m] = w / (24.0 * n);
    }
    return e;
}
