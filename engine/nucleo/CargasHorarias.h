#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace holva {

// The hourly load files of a peak-load run, "cargas.TC" and "cargas.TV": per zone and
// per whole day of the run a block of 21 rows of 24 floats (2016 bytes), zone after
// zone, no header. The zones fill the blocks hour by hour; the files are written once
// at the end of the run. Row 19 is the room's storage (counted in row 0, so that row 0
// less the latent row 1 is the load the system meets); row 20 is 1 at the hours when
// the zone's system is off for the season of its design day (no peak is sought there).
class CargasHorarias {
public:
    static constexpr int filas = 21;
    static constexpr int valoresDia = filas * 24;           // 504 floats
    static constexpr int bytesDia = valoresDia * 4;          // 2016 bytes
    static constexpr int filaAlmacenamiento = 19;
    static constexpr int filaFueraDeServicio = 20;

    CargasHorarias() = default;
    ~CargasHorarias();
    CargasHorarias(const CargasHorarias&) = delete;
    CargasHorarias& operator=(const CargasHorarias&) = delete;

    // Creates (truncating) both files; false when either cannot be created.
    bool abrir(const std::string& rutaTC, const std::string& rutaTV);
    // Zeroed blocks for every zone and every whole day of a run of numHoras hours.
    void reservar(int numZonas, int numHoras);

    // Short writer (three values) and detailed writer (seventeen values, the last the
    // room's storage) for an hour of the run and a zone; hours past the last whole day
    // are not stored.
    void ponCargaTC(int hora, int zona, float v1, float v2, float v3);
    void ponCargaTV(int hora, int zona, float v1, float v2, float v3);
    void ponCargasTC(int hora, int zona, const float valores[17]);
    void ponCargasTV(int hora, int zona, const float valores[17]);
    // Row 0 from `local`, the sensible load the system meets (W), and the latent values
    // instead of the sum of the values.
    void ponCargasTC(int hora, int zona, const float valores[17], float local);
    // Marks an hour of a zone, in both files, as one its system is off.
    void ponFueraDeServicio(int hora, int zona);

    // Writes both files zone by zone, closes them and frees the blocks; false when a
    // write failed.
    bool escribir();

    int dameNumDias() const { return numDias_; }
    // Value of row `fila` at hour `hora` of the run for a zone (0 when not stored).
    float dameTC(int hora, int zona, int fila) const;
    float dameTV(int hora, int zona, int fila) const;

private:
    using Tabla = std::vector<std::vector<float>>;   // per zone, numDias x 504 floats

    float* celda(Tabla& tabla, int hora, int zona, int fila);
    float leerCelda(const Tabla& tabla, int hora, int zona, int fila) const;
    void ponCorto(Tabla& tabla, int hora, int zona, float v1, float v2, float v3);
    void ponDetallado(Tabla& tabla, int hora, int zona, const float v[17], const float* local = nullptr);
    void cerrar();

    FILE* ficheroTC_ = nullptr;
    FILE* ficheroTV_ = nullptr;
    Tabla tc_, tv_;
    int numDias_ = 0;
};

}  // namespace holva
