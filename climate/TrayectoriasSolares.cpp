/*
 * Builds the sun vectors of three days hour by hour and stores them in a text file that can be
 * read back. Each clock hour becomes solar time, then azimuth and altitude, then a vector. The
 * writer puts the count in the header, and the reader demands that many vectors.
 */
#include "TrayectoriasSolares.h"

#include "Meteorologia.h"
#include "possol.h"

#include "common/ErrorLectura.h"

#include <cmath>
#include <cstdio>

std::vector<VectorSol> calcularTrayectorias(float latitud, float longitud, float longitudRef) {
    const Meteorologia meteo(latitud, longitud, -longitudRef);
    possol sol;
    const double aRadianes = std::acos(0.0) / 90.0;
    std::vector<VectorSol> r;
    for (int mes : {12, 9, 6}) {
        // Each day fills 24 consecutive entries, so 12 o'clock on 21 June is at index 2 * 24 + 12
        // = 60.
        for (int h = 0; h < 24; ++h) {
            const float t = meteo.horaSolar(21, mes, float(h));
            float azimut = 0, altura = 0, cenit = 0;
            sol.alturaAzimutSol(latitud, mes, 21, t, azimut, altura, cenit);
            const double a = azimut * aRadianes, e = altura * aRadianes;
            // Azimuth 0 and altitude 30 give (0, 0.866, 0.5).
            VectorSol v{float(std::sin(a) * std::cos(e)), float(std::cos(a) * std::cos(e)),
                        float(std::sin(e))};
            // The routine answers azimuth 0 and altitude 0 for a sun below the horizon;
            // that mark stays (0, 1, -0.2) in both hemispheres.
            if (v.x == 0 && v.y == 1) v.z = -0.2f;
            else if (latitud < 0) v.y = -v.y;
            r.push_back(v);
        }
    }
    return r;
}

bool escribirPosiciones(const std::string& ruta, const std::vector<VectorSol>& soles) {
    const std::string temporal = ruta + ".tmp";
    FILE* f = std::fopen(temporal.c_str(), "w");
    if (!f) return false;
    // leerPosiciones requires the first two numbers to be present but does not use their values.
    bool bien = std::fprintf(f, "%f %f %d\n", 0.0, 1.0, int(soles.size())) > 0;
    for (const VectorSol& s : soles) bien = bien && std::fprintf(f, "%f %f %f\n", s.x, s.y, s.z) > 0;
    bien = (std::fclose(f) == 0) && bien;
    if (bien && std::rename(temporal.c_str(), ruta.c_str()) == 0) return true;
    std::remove(temporal.c_str());
    return false;
}

std::vector<VectorSol> leerPosiciones(const std::string& ruta) {
    FILE* f = std::fopen(ruta.c_str(), "r");
    if (!f) throw ErrorLectura("No existe el fichero " + ruta);
    float a = 0, b = 0;
    int n = 0;
    std::vector<VectorSol> r;
    // A count outside 0 to 100000 is treated like an unreadable header, and no vector is read.
    bool bien = std::fscanf(f, "%f %f %d", &a, &b, &n) == 3 && n >= 0 && n <= 100000;
    for (int i = 0; bien && i < n; ++i) {
        VectorSol s;
        bien = std::fscanf(f, "%f %f %f", &s.x, &s.y, &s.z) == 3;
        if (bien) r.push_back(s);
    }
    // Closed ahead of the throw, which would otherwise leave the file open.
    std::fclose(f);
    if (!bien) throw ErrorLectura("Fichero de posiciones solares incompleto: " + ruta);
    return r;
}
