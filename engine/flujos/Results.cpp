#include "engine/flujos/Results.h"

#include "engine/flujos/Domain.h"

#include <cstdio>

namespace holva {

namespace {

constexpr int primeraHora = 96;   // hour of the run's first step
constexpr int primerPaso = 576;   // 600-s steps before the first written one
const char* const regla = "========================================\n";

}  // namespace

const char* const Results::identificacion = "ZONAL JET MODEL v1.0 - Zenda engine - 2006-2026";

void Results::readDomain() {
    nPollutants_ = domain_->pollutantCount;
    jetPartition_ = domain_->jetPartition;
    crossPartition_ = domain_->crossPartition;
    for (int k = 0; k < 3; ++k) partitions_[k] = domain_->partitions[size_t(k)];
}

std::string Results::stepFileName(int paso, const std::string& sufijo) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%03d", paso - primerPaso);
    return std::string(numero) + "_" + sufijo;
}

std::string Results::clockLine(int hora, int minuto) {
    char linea[32];
    std::snprintf(linea, sizeof linea, "%02d:%02d", hora - primeraHora, minuto);
    return linea;
}

std::FILE* Results::abrir(const std::string& nombre, const char* modo) const {
    return std::fopen((carpeta_ + nombre).c_str(), modo);
}

void Results::cabecera(std::FILE* f) const {
    std::fputs(regla, f);
    std::fprintf(f, "%s\n", identificacion);
    std::fprintf(f, "%.40s\n\n\n\n", regla);
}

void Results::writeMesh(int paso, int hora, int minuto) const {
    std::FILE* f = abrir(stepFileName(paso, "Mesh.dat"), "w");
    if (f == nullptr) return;
    std::fprintf(f, "%s\n\n", clockLine(hora, minuto).c_str());
    cabecera(f);
    std::fprintf(f, "MESH INFORMATION:\n****************\n\n");
    if (jetMode_) {
        std::fprintf(f, "Jet present\n\n");
        std::fprintf(f, "Jet partition: %d\n", jetPartition_);
        std::fprintf(f, "Y-direction partition: %d\n\n", crossPartition_);
    } else {
        std::fprintf(f, "Jet is not present\n\n");
        std::fprintf(f, "Jet partition: %d\n", partitions_[0]);
        std::fprintf(f, "Y-direction partition: %d\n", partitions_[1]);
    }
    std::fprintf(f, "TOTAL number of cells: %d\n\n\n\n", cellCount());
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writeDescription(f);
    std::fclose(f);
}

void Results::writeResults(int paso) const {
    std::FILE* f = abrir(stepFileName(paso, "Results.dat"), "w");
    if (f == nullptr) return;
    const int c = jetMode_ ? crossPartition_ : partitions_[1];
    const int r = c > 0 ? cellCount() / c : 0;
    std::fprintf(f, "%d %d %d\n", c, r, nPollutants_);
    std::fprintf(f, "%f %f\n", double(domain_->Lx), double(domain_->H));
    for (int i = 1; i <= r; ++i) {
        const auto& e = (*cells_)[size_t(i)].getFaceE();
        for (int v : {0, 1, 3, 2}) std::fprintf(f, "%f %f ", double(e[size_t(v)][0]), double(e[size_t(v)][2]));
        std::fprintf(f, "\n");
    }
    for (int i = 1; i <= cellCount(); ++i) {
        const Cell& celda = (*cells_)[size_t(i)];
        const auto& q = celda.getFaceFlows();
        std::fprintf(f, "%f ", double(celda.getTemperature()));
        std::fprintf(f, "%f %f %f %f\n", double(q[Cell::up]), double(q[Cell::north]), double(q[Cell::down]),
                     double(q[Cell::south]));
    }
    for (int i = 1; i <= cellCount(); ++i)
        for (int k = 0; k < nPollutants_; ++k) std::fprintf(f, "%f \n", double((*cells_)[size_t(i)].getConcentration(k)));
    std::fclose(f);
}

void Results::startPressureLog() const {
    std::FILE* f = abrir("Linear_Press.dat", "w");
    if (f == nullptr) return;
    cabecera(f);
    std::fprintf(f, "ITERATIONS FOR LINEAR MASS CONSERVATION EQUATIONS:\n");
    std::fprintf(f, "%s\n\n", std::string(49, '=').c_str());
    std::fprintf(f, "(Results for each cell taken as relatives pressures in Pa at the Z=0 plane)\n\n");
    std::fprintf(f, "\tCell:    ");
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writeNumber(f);
    std::fclose(f);
}

void Results::startTemperatureLog() const {
    std::FILE* f = abrir("Temps.dat", "w");
    if (f == nullptr) return;
    cabecera(f);
    std::fprintf(f, "ITERATIONS FOR ENERGY CONSERVATION EQUATIONS:\n");
    std::fprintf(f, "%s\n\n", std::string(44, '=').c_str());
    std::fprintf(f, "(Temperatures in Kelvin)\n\n");
    std::fprintf(f, "Cell:    ");
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writeNumber(f);
    std::fprintf(f, "       Tav");
    std::fclose(f);
}

void Results::logPressureIteration(int iteracion) const {
    std::FILE* f = abrir("Linear_Press.dat", "a");
    if (f == nullptr) return;
    std::fprintf(f, "\n\tit. N.%d:\t", iteracion);
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writePressure(f);
    std::fclose(f);
}

void Results::logTemperatureIteration(int iteracion) const {
    std::FILE* f = abrir("Temps.dat", "a");
    if (f == nullptr) return;
    std::fprintf(f, "\nIT. N.%d:\t", iteracion);
    float suma = 0.0f;
    for (int i = 1; i <= cellCount(); ++i) {
        (*cells_)[size_t(i)].writeTemperature(f);
        suma += (*cells_)[size_t(i)].getTemperature();
    }
    std::fprintf(f, "% 10.4f", cellCount() > 0 ? double(suma / float(cellCount())) : 0.0);
    std::fclose(f);
    f = abrir("Linear_Press.dat", "a");
    if (f == nullptr) return;
    std::fprintf(f, "\n\nIT. N.%d:\n", iteracion);
    std::fclose(f);
}

}  // namespace holva
