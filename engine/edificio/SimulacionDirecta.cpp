/*
 * Steps a building's zones together through time and writes small text files for two program
 * modes. A run first writes the "TUVORI" inputs if that mode is set, then opens a PDEC file per
 * zone and resets the zones and the shared exchange table. Each active step moves the zones first
 * and refreshes the table afterwards. In "KOLF" mode the steps also feed savings and comfort
 * figures, which are weighted by zone multiplier and written once the loop ends.
 */
#include "engine/edificio/SimulacionDirecta.h"

#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/ComunDispositivos.h"
#include "engine/zonas/CondicionesSistemas.h"

#include <cstdio>
#include <numeric>

namespace holva {

namespace {

std::string ruta(const std::string& carpeta, const std::string& nombre) {
    return carpeta.empty() ? nombre : carpeta + "/" + nombre;
}

float media(const std::vector<float>* serie, int n) {
    // The sum is divided by n even when the series is shorter, so absent hours count as zero: {20,
    // 22} with n = 4 gives 10.5.
    if (serie == nullptr || n <= 0) return 0.0f;
    double suma = 0.0;
    for (int h = 0; h < n && size_t(h) < serie->size(); ++h) suma += (*serie)[size_t(h)];
    return float(suma / n);
}

}  // namespace

// The table is sized from datos_, not from the moved-from parameter, so datos_ must stay declared
// before intercambio_ in the class.
SimulacionDirecta::SimulacionDirecta(EntornoZonal& entorno, Datos datos)
    : entorno_(entorno), datos_(std::move(datos)),
      intercambio_(int(datos_.zonas.size()), entorno.defectos.tIniDiferenciasFinitas) {}

void SimulacionDirecta::simular() {
    if (datos_.modo == "TUVORI") escribirTuvori();
    abrirFicherosPdec();
    for (ZonalZone* z : datos_.zonas)
        if (z) {
            z->setInitialSurfaceTemperatures(entorno_.defectos.tIniDiferenciasFinitas);
            z->setInitialSurfaceConcentrations(0.0f, 0.0f);
        }
    // Rebuilding the table and clearing the counters keeps exchange values and progress of an
    // earlier run out of this one.
    intercambio_ = IntercambioZonas(int(datos_.zonas.size()), entorno_.defectos.tIniDiferenciasFinitas);
    ahorro_ = 0.0f;
    std::vector<float> h23(datos_.zonas.size(), 0.0f), h25(h23), h27(h23);
    const float numPasos = float(entorno_.numHoras) * 3600.0f / entorno_.pasoTiempo;
    // The added 1 keeps the divisor above zero for an empty mode word. With 8760 hours of 900 s
    // steps there are 35040 steps, and a four-letter word gives an interval of 7008.
    intervaloLetras_ = int(unsigned(numPasos) / unsigned(datos_.modo.size() + 1));
    letras_.clear();
    pasosLetras_.clear();
    pasosSimulados_ = 0;
    for (int paso = 0; float(paso) < numPasos; ++paso) {
        if (!pasoActivo(paso)) continue;
        for (ZonalZone* z : datos_.zonas)
            if (z) z->timeStep(paso, intercambio_);
        // Refreshing in a separate loop keeps a zone's new values from reaching the zones stepped
        // after it in the same step.
        for (size_t i = 0; i < datos_.zonas.size(); ++i)
            if (datos_.zonas[i]) intercambio_.actualizar(int(i), *datos_.zonas[i]);
        if (datos_.modo == "KOLF") acumularKolf(h23, h25, h27);
        ++pasosSimulados_;
        escribirLetra(paso);
    }
    if (datos_.modo == "KOLF") escribirKolf(h23, h25, h27);
    cerrarFicherosPdec();
}

// Steps of the months that are neither heating nor cooling months are not simulated.
bool SimulacionDirecta::pasoActivo(int paso) const {
    // Truncation gives the zero-based hour: step 7 of 900 s is 1.75 h, so hour 1.
    const int hora = int(float(paso) * entorno_.pasoTiempo / 3600.0f);
    return entorno_.global.esHoraCalefaccion(hora) || entorno_.global.esHoraRefrigeracion(hora);
}

void SimulacionDirecta::escribirLetra(int paso) {
    const size_t escritas = letras_.size();
    // Letter k (from 0) is due once the step exceeds (k + 1) times the interval, at step 7009 for
    // the first with an interval of 7008. Skipped months delay it, and overdue letters then come
    // out one per active step.
    if (escritas < datos_.modo.size() && (int(escritas) + 1) * intervaloLetras_ < paso) {
        letras_ += datos_.modo[escritas];
        pasosLetras_.push_back(paso);
        std::printf("%c", datos_.modo[escritas]);
        std::fflush(stdout);
    }
}

void SimulacionDirecta::abrirFicherosPdec() {
    for (size_t i = 0; i < datos_.zonas.size(); ++i) {
        if (!datos_.zonas[i]) continue;
        char nombre[32];
        // Numbers follow the position plus one, so a null zone leaves a gap in them.
        std::snprintf(nombre, sizeof nombre, "PDEC%03d.txt", int(i) + 1);
        std::FILE* f = entorno_.carpetaTmp.empty() ? nullptr : std::fopen(ruta(entorno_.carpetaTmp, nombre).c_str(), "w");
        if (f == nullptr && !entorno_.carpetaTmp.empty()) std::printf("Error in file PDEC.TXT");
        // A null handle is also stored, which is how cerrarFicherosPdec knows there is nothing to
        // close.
        datos_.zonas[i]->setPdecFile(f);
    }
}

void SimulacionDirecta::cerrarFicherosPdec() {
    for (ZonalZone* z : datos_.zonas)
        if (z && z->pdecFile()) {
            std::fclose(z->pdecFile());
            z->setPdecFile(nullptr);
        }
}

// Day schedules of occupancy (people of 65 W) and the mean set points, for the sibling
// program of the "TUVORI" mode.
void SimulacionDirecta::escribirTuvori() const {
    const ZonalZone* primera = nullptr;
    for (const ZonalZone* z : datos_.zonas)
        if (z && !primera) primera = z;
    if (datos_.primerasOperacionales && primera) {
        const std::vector<float>& ocupacion = datos_.primerasOperacionales->ocupacion;
        const struct {
            const char* nombre;
            int desde;
        } dias[] = {{"Weekdays.sch", 0}, {"Saturdays.sch", 120}, {"Sundays.sch", 144}};
        // Each file holds 24 hours, starting at hour 0, 120 (5 × 24) or 144 (6 × 24), so the
        // series is read as a week whose sixth and seventh days are the weekend.
        for (const auto& d : dias) {
            std::FILE* f = std::fopen(ruta(datos_.carpetaAuxiliar, d.nombre).c_str(), "w+");
            if (f == nullptr) continue;
            // Adding 0.5 before truncating rounds to whole people: an occupancy of 5 over an area
            // of 100 gives 7.69, written as 8.
            for (int h = d.desde; h < d.desde + 24; ++h)
                std::fprintf(f, "%d\n", int(valorHora(ocupacion, h) * primera->floorArea() / 65.0f + 0.5f));
            std::fclose(f);
        }
    }
    if (datos_.primerasSistemas) {
        std::FILE* f = std::fopen(ruta(datos_.carpetaAuxiliar, "Consigna.txt").c_str(), "w+");
        if (f == nullptr) return;
        // Cooling set point first, heating second; the lines carry no labels, so the order is the
        // format.
        std::fprintf(f, "%f\n%f\n", double(media(datos_.primerasSistemas->consignaRefrigeracion, entorno_.numHoras)),
                     double(media(datos_.primerasSistemas->consignaCalefaccion, entorno_.numHoras)));
        std::fclose(f);
    }
}

void SimulacionDirecta::acumularKolf(std::vector<float>& h23, std::vector<float>& h25, std::vector<float>& h27) {
    const float porHora = 3600.0f / entorno_.pasoTiempo;
    for (size_t i = 0; i < datos_.zonas.size(); ++i) {
        const ZonalZone* z = datos_.zonas[i];
        if (!z) continue;
        // Only negative loads count, so with positive multipliers the total is never above zero. A
        // load of -2000 with multiplier 3 and four steps per hour adds -1.5.
        if (z->totalLoad() < 0.0f) ahorro_ += z->totalLoad() * datos_.multiplicadores.at(i) / (porHora * 1000.0f);
        // Assigned rather than added, so the value left after the last simulated step is the one
        // reported.
        h23[i] = z->comfortHours23 / porHora;
        h25[i] = z->comfortHours25 / porHora;
        h27[i] = z->comfortHours27 / porHora;
    }
}

void SimulacionDirecta::escribirKolf(const std::vector<float>& h23, const std::vector<float>& h25,
                                     const std::vector<float>& h27) const {
    const float m = std::accumulate(datos_.multiplicadores.begin(), datos_.multiplicadores.end(), 0.0f);
    float c23 = 0, c25 = 0, c27 = 0, cMax = 0, cMed = 0, gasto = 0;
    for (size_t i = 0; i < datos_.zonas.size(); ++i) {
        const ZonalZone* z = datos_.zonas[i];
        // A zero multiplier sum would divide by zero below; skipping leaves the figures
        // accumulated here at zero.
        if (!z || m == 0.0f) continue;
        const float f = datos_.multiplicadores.at(i) / m;
        c23 += h23[i] * f;
        c25 += h25[i] * f;
        c27 += h27[i] * f;
        cMax += z->comfortHoursMax * f;
        cMed += z->comfortHoursMean * f;
        gasto += z->pondEvaporation() * entorno_.pasoTiempo;
    }
    const struct {
        const char* nombre;
        float valor;
    } ficheros[] = {{"Ahorro.res", ahorro_},  {"Comfort23.res", c23},   {"Comfort25.res", c25},
                    {"Comfort27.res", c27},   {"ComfortMax.res", cMax}, {"ComfortMed.res", cMed}};
    for (const auto& r : ficheros) {
        // Append mode adds one line per run and keeps those of earlier runs.
        std::FILE* f = std::fopen(ruta(entorno_.carpetaResultados, r.nombre).c_str(), "a+");
        entorno_.global.comprobar(f != nullptr, "No se puede escribir " + std::string(r.nombre));
        std::fprintf(f, "%f\n", double(r.valor));
        std::fclose(f);
    }
    // A zero total leaves any existing Gasto.res untouched, while a nonzero one replaces its
    // content.
    if (gasto != 0.0f) {
        std::FILE* f = std::fopen(ruta(entorno_.carpetaResultados, "Gasto.res").c_str(), "w");
        entorno_.global.comprobar(f != nullptr, "No se puede escribir Gasto.res");
        std::fprintf(f, "%f\n", double(gasto));
        std::fclose(f);
    }
}

}  // namespace holva
