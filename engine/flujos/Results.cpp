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

void Results::writeModelHeader(std::FILE* f) { std::fprintf(f, "%s\n\n\n", identificacion); }

void Results::printBanner(std::FILE* f) {
    static const char* const lineas[] = {
        "*************************************", "*                                   *",
        "*      ZONAL JET MODEL  v1.0        *", "*                                   *",
        "*  Zenda engine, 2006-2026          *", "*                                   *",
        "*************************************"};
    std::fprintf(f, "\n\n");
    for (const char* l : lineas) std::fprintf(f, "%s\n", l);
    std::fprintf(f, "\n\n");
}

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

void Results::writeCellTable(int paso, int hora, int minuto) const {
    std::FILE* f = abrir(stepFileName(paso, "Res.dat"), "w");
    if (f == nullptr) return;
    std::fprintf(f, "%s\n\n", clockLine(hora, minuto).c_str());
    std::fprintf(f, "%d\n\n", cellCount());
    std::fprintf(f, "%d\n\n", nPollutants_);
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writeResultRow(f);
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

// An iteration log started anew: header, title over its rule, the note on units, the
// row of cell numbers and what follows it.
void Results::iniciarLog(const char* nombre, const char* titulo, int regla, const char* nota, const char* celdas,
                         const char* cola) const {
    std::FILE* f = abrir(nombre, "w");
    if (f == nullptr) return;
    cabecera(f);
    std::fprintf(f, "%s\n%s\n\n%s\n\n%s", titulo, std::string(size_t(regla), '=').c_str(), nota, celdas);
    for (int i = 1; i <= cellCount(); ++i) (*cells_)[size_t(i)].writeNumber(f);
    std::fputs(cola, f);
    std::fclose(f);
}

void Results::startPressureLog() const {
    iniciarLog("Linear_Press.dat", "ITERATIONS FOR LINEAR MASS CONSERVATION EQUATIONS:", 49,
               "(Results for each cell taken as relatives pressures in Pa at the Z=0 plane)", "\tCell:    ", "");
}

void Results::startTemperatureLog() const {
    iniciarLog("Temps.dat", "ITERATIONS FOR ENERGY CONSERVATION EQUATIONS:", 44, "(Temperatures in Kelvin)", "Cell:    ",
               "       Tav");
}

void Results::startPollutantLog() const {
    iniciarLog("Pollutants.dat", "RESULTS FOR POLLUTANT CONCENTRATIONS:", 36,
               "(Concentrations expressed as mass fractions)", "\tCell:    ", "");
}

void Results::logPollutant(int k, const std::vector<float>& concentraciones) const {
    std::FILE* f = abrir("Pollutants.dat", "a");
    if (f == nullptr) return;
    std::fprintf(f, "\n\tPol. %d:\t", k);
    float suma = 0.0f;
    for (float c : concentraciones) {
        std::fprintf(f, "% 10.4g\t", double(c));
        suma += c;
    }
    std::fprintf(f, "% 10.4g\t", concentraciones.empty() ? 0.0 : double(suma / float(concentraciones.size())));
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
