#pragma once

#include "engine/zonas/ZonalZone.h"

#include <string>
#include <vector>

namespace holva {

class CondicionesOperacionales;
class CondicionesSistemas;

// The building run of the direct method: every zone steps together at every step of
// the heating and cooling months, the zones seeing each other through six values per
// zone refreshed after each step; then the outputs of the program modes that ask for
// them ("TUVORI" day schedules and set points, "KOLF" comfort and savings figures).
class SimulacionDirecta {
public:
    struct Datos {
        std::vector<ZonalZone*> zonas;          // by position; null for a multiplied space
        std::vector<float> multiplicadores;     // by position
        std::string modo;                       // PROGRAM word
        std::string carpetaAuxiliar;            // "TUVORI" files; empty: the current folder
        const CondicionesOperacionales* primerasOperacionales = nullptr;   // "TUVORI"
        const CondicionesSistemas* primerasSistemas = nullptr;             // "TUVORI"
    };

    SimulacionDirecta(EntornoZonal& entorno, Datos datos);

    void simular();

    // Steps simulated, progress letters written and the step of each letter, by the last run.
    int pasosSimulados() const { return pasosSimulados_; }
    const std::string& letrasEscritas() const { return letras_; }
    const std::vector<int>& pasosLetras() const { return pasosLetras_; }
    const IntercambioZonas& intercambio() const { return intercambio_; }

private:
    void escribirTuvori() const;
    void abrirFicherosPdec();
    void cerrarFicherosPdec();
    bool pasoActivo(int paso) const;
    void escribirLetra(int paso);
    void acumularKolf(std::vector<float>& h23, std::vector<float>& h25, std::vector<float>& h27);
    void escribirKolf(const std::vector<float>& h23, const std::vector<float>& h25,
                      const std::vector<float>& h27) const;

    EntornoZonal& entorno_;
    Datos datos_;
    IntercambioZonas intercambio_;
    float ahorro_ = 0.0f;
    int intervaloLetras_ = 0;
    int pasosSimulados_ = 0;
    std::string letras_;
    std::vector<int> pasosLetras_;
};

}  // namespace holva
