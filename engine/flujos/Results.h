#pragma once

#include "engine/flujos/Cell.h"

#include <string>
#include <vector>

namespace holva {

class Domain;

// The text files of the zonal model in the engine's temporary folder: per step the
// mesh description, the cell table and the compact results for plotting, and the
// logs of the pressure, temperature and pollutant iterations of the step.
class Results {
public:
    static const char* const identificacion;
    // The identification line and two empty lines that open the model's trace files.
    static void writeModelHeader(std::FILE* f);

    // carpeta: the temporary folder, with its trailing separator.
    explicit Results(std::string carpeta) : carpeta_(std::move(carpeta)) {}
    const std::string& folder() const { return carpeta_; }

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
    void writeCellTable(int paso, int hora, int minuto) const;
    void writeResults(int paso) const;
    void startPressureLog() const;
    void startTemperatureLog() const;
    void logPressureIteration(int iteracion) const;
    void logTemperatureIteration(int iteracion) const;
    void startPollutantLog() const;
    // Pollutant k (from 1): the cells' mass fractions and their plain mean.
    void logPollutant(int k, const std::vector<float>& concentraciones) const;
    // The model's banner, printed once per run.
    static void printBanner(std::FILE* f);

private:
    std::FILE* abrir(const std::string& nombre, const char* modo) const;
    int cellCount() const { return int(cells_->size()) - 1; }
    void cabecera(std::FILE* f) const;
    void iniciarLog(const char* nombre, const char* titulo, int regla, const char* nota, const char* celdas,
                    const char* cola) const;

    std::string carpeta_;
    const Domain* domain_ = nullptr;
    const std::vector<Cell>* cells_ = nullptr;
    bool jetMode_ = false;
    int nPollutants_ = 0;
    int jetPartition_ = 0, crossPartition_ = 0;
    int partitions_[3] = {0, 0, 0};
};

}  // namespace holva
