#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

// What the passive-cooling devices of one run share: their trace files in the TMP
// folder, each started (truncated, with its header) the first time a device asks for
// it and then shared by every device of that kind, and the last water temperature any
// roof pond computed (the first step of every pond starts from it).
class ComunDispositivos {
public:
    // Without a folder no trace is written (tests of one device).
    explicit ComunDispositivos(std::string carpetaTMP = {});
    ~ComunDispositivos();
    ComunDispositivos(const ComunDispositivos&) = delete;
    ComunDispositivos& operator=(const ComunDispositivos&) = delete;

    // The shared trace file `nombre`; null without a folder. A file that cannot be
    // created ends the run (FinCalculo, exit 3).
    std::FILE* abrirTraza(const std::string& nombre, const char* cabecera);
    std::string rutaTraza(const std::string& nombre) const { return carpeta_ + "/" + nombre; }

    float temperaturaAguaAnterior = 20.0f;   // C

private:
    std::string carpeta_;
    std::map<std::string, std::FILE*> trazas_;
};

// A trace that every second calculation writes: the first call of a pair only arms it.
class TrazaAlterna {
public:
    TrazaAlterna(ComunDispositivos& comun, const std::string& nombre, const char* cabecera)
        : fichero_(comun.abrirTraza(nombre, cabecera)) {}
    // Whether this call is the second of its pair (the one that writes); toggles.
    bool tocaEscribir() {
        pendiente_ = !pendiente_;
        return !pendiente_;
    }
    std::FILE* fichero() const { return fichero_; }

private:
    std::FILE* fichero_;
    bool pendiente_ = false;
};

// The run context of a device: fatal checks, defaults, the run's schedules (hourly
// values by name; null for an unknown name) and what the devices share.
struct EntornoDispositivos {
    Global2& global;
    const ValoresPorDefecto& defectos;
    ComunDispositivos& comun;
    std::function<const std::vector<float>*(const std::string&)> buscarSchedule;
    int numHoras = 0;
    float pasoTiempo = 3600.0f;   // TIME-STEP, s

    // Hourly values of a schedule; empty for a missing one.
    std::vector<float> programa(const std::string& nombre) const;
    int numPasos() const { return pasoTiempo > 0.0f ? int(float(numHoras) * 3600.0f / pasoTiempo) : 0; }
};

// Value of an hourly series, 0 outside it.
inline float valorHora(const std::vector<float>& serie, int hora) {
    return hora >= 0 && size_t(hora) < serie.size() ? serie[size_t(hora)] : 0.0f;
}

// A keyword of a device record and the field it fills.
struct ClaveReal {
    const char* clave;
    float* valor;
};
// Reads the keywords; a missing one keeps its field's value.
void leerReales(const LeerBDL& registro, std::initializer_list<ClaveReal> claves);

}  // namespace holva
