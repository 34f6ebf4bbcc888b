#pragma once

#include "engine/flujos/Cell.h"

#include <string>
#include <vector>

namespace holva {

class Domain;

// The text files of the zonal model in the engine's temporary folder: per step the
// mesh description and the compact results for plotting, and the logs of the
// pressure and temperature iterations of the step.
class Results {
public:
    static const char* const identificacion;

    // carpeta: the temporary folder, with its trailing separator.
    explicit Results(std::string carpeta) : carpeta_(std::move(carpeta)) {}

    void setDomain(const Domain* dominio) { domain_ = dominio; }
    void readDomain();
    void setJetMode(bool chorro) { jetMode_ = chorro; }
    // The mesh's cells, cell i at index i (index 0 unused).
    void setCells(const std::vector<Cell>* celdas) { cells_ = celdas; }

    // Name of a per-step file: the step counted from the first hour of the run.
    static std::string stepFileName(int paso, const std::string& sufijo);
    // Clock line of a step: hours from the first hour of the run, and minutes.
    static std::string clockLine(int hora, int minuto);

    void writeMesh(int paso, int hora, int minuto) const;
    void writeResults(int paso) const;
    void startPressureLog() const;
    void startTemperatureLog() const;
    void logPressureIteration(int iteracion) const;
    void logTemperatureIteration(int iteracion) const;

private:
    std::FILE* abrir(const std::string& nombre, const char* modo) const;
    int cellCount() const { return int(cells_->size()) - 1; }
    void cabecera(std::FILE* f) const;

    std::string carpeta_;
    const Domain* domain_ = nullptr;
    const std::vector<Cell>* cells_ = nullptr;
    bool jetMode_ = false;
    int nPollutants_ = 0;
    int jetPartition_ = 0, crossPartition_ = 0;
    int partitions_[3] = {0, 0, 0};
};

}  // namespace holva
