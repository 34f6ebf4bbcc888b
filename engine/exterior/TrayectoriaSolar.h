#pragma once

#include "common/Vector3.h"

#include <array>
#include <vector>

namespace holva {

// The sun's path over a year at one latitude, sampled for the interior solar tracing:
// representative days from 21 December to 21 June by their normalised noon altitude,
// each with sun positions spread over its daylight, and the weights that give an hour of
// any date from the values traced at those positions.
class TrayectoriaSolar {
public:
    // `dias` representative days (at least 2) and `posiciones` sun positions in all,
    // rounded down to a multiple of the days (at least 2 per day).
    TrayectoriaSolar(float latitud, int dias, int posiciones);

    int dameNumeroDias() const { return int(dias_.size()); }
    int damePosicionesPorDia() const { return porDia_; }
    int dameNumeroPosiciones() const { return int(vectores_.size()); }
    // Day of the year (0-based) of representative day d; d = 0 is the lowest noon sun.
    int dameDia(int d) const { return dias_.at(size_t(d)); }
    // Unit vector toward the sun (x east, y north, z up) of position i = d * porDia + j;
    // null at night (polar latitudes).
    const Vector3& dameVectorSol(int i) const { return vectores_.at(size_t(i)); }
    // Day fraction of position j of a day, between sunrise (0) and sunset (1).
    double dameFraccionDia(int j) const;

    // Month (1-12) and day of the month (1-based) of a day of the year (0-based).
    static void diaMes(int diaAno, int& mes, int& dia);

    // The positions that give an hour and their weights (summing 1); empty while the sun is
    // down. Between traced days and positions the values are interpolated linearly; before
    // the first or after the last traced position of a day the nearest one holds.
    struct Peso {
        int posicion;
        double peso;
    };
    std::vector<Peso> pesosHora(int mes, int dia, float horaSolar) const;

private:
    double alturaNormalizada(int mes, int dia) const;
    void elegirDias(int dias);
    void calcularVectoresSol();

    float latitud_;
    int porDia_;
    double alturaInvierno_ = 0.0, alturaVerano_ = 0.0;   // noon altitudes on 21 December and 21 June
    std::vector<int> dias_;
    std::vector<Vector3> vectores_;
};

}  // namespace holva
