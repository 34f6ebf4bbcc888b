#pragma once

#include <array>
#include <string>

class Directorios;

// The design-day weather file of a locality for the peak-load runs: Extremo.ext in the
// MET folder (12 months x 7 days x 24 hours of the heating design days, then the same
// of the cooling ones) and its binary companion Tempera.e in the TMP folder (the 24 dry
// bulb temperatures of each of those 168 days as little-endian floats).
class DiaExtremo {
public:
    explicit DiaExtremo(const Directorios& carpetas);

    // Writes both files from the design days of the locality at the two percentile
    // levels. False, with the user told, when the design days cannot be generated or a
    // file cannot be written (the old files are then left as they were).
    bool escribirDiaExtremo(const std::string& localidad, float nivel1, float nivel2, float longitud,
                            float longitudRef, float latitud);

    // Value of an hourly series (v[k] belongs to hour k + 0.5) at a fractional hour,
    // wrapping between the last and the first hour.
    static float interpolarHora(float x, const std::array<float, 24>& v);

private:
    const Directorios& carpetas_;
};
