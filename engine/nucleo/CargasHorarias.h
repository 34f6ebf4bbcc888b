#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace holva {

// The hourly load files of a peak-load run, "cargas.TC" and "cargas.TV": per zone and
// per whole day of the run a block of 19 rows of 24 floats (1824 bytes), zone after
// zone, no header. The zones fill the blocks hour by hour; the files are written once
// at the end of the run.
class CargasHorarias {
public:
    static constexpr int filas = 19;
    static constexpr int valoresDia = filas * 24;           // 456 floats
    static constexpr int bytesDia = valoresDia * 4;          // 1824 bytes

    CargasHorarias() = default;
    ~CargasHorarias();
    CargasHorarias(const CargasHorarias&) = delete;
    CargasHorarias& operator=(const CargasHorarias&) = delete;

    // Creates (truncating) both files; false when either cannot be created.
    bool abrir(const std::string& rutaTC, const std::string& rutaTV);
    // Zeroed blocks for every zone and every whole day of a run of numHoras hours.
    void reservar(int numZonas, int numHoras);

    // Short writer (three values) and detailed writer (sixteen values) for an hour of
    // the run and a zone; hours past the last whole day are not stored.
    void ponCargaTC(int hora, int zona, float v1, float v2, float v3);
    void ponCargaTV(int hora, int zona, float v1, float v2, float v3);
    void ponCargasTC(int hora, int zona, const float valores[16]);
    void ponCargasTV(int hora, int zona, const float valores[16]);

    // Writes both files zone by zone, closes them and frees the blocks; false when a
    // write failed.
    bool escribir();

    int dameNumDias() const { return numDias_; }
    // Value of row `fila` at hour `hora` of the run for a zone (0 when not stored).
    float dameTC(int hora, int zona, int fila) const;
    float dameTV(int hora, int zona, int fila) const;

private:
    using Tabla = std::vector<std::vector<float>>;   // per zone, numDias x 456 floats

    float* celda(Tabla& tabla, int hora, int zona, int fila);
    float leerCelda(const Tabla& tabla, int hora, int zona, int fila) const;
    void ponCorto(Tabla& tabla, int hora, int zona, float v1, float v2, float v3);
    void ponDetallado(Tabla& tabla, int hora, int zona, const float v[16]);
    void cerrar();

    FILE* ficheroTC_ = nullptr;
    FILE* ficheroTV_ = nullptr;
    Tabla tc_, tv_;
    int numDias_ = 0;
};

}  // namespace holva
