#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace holva {

// The run log Error.log, the fatal checks that end a run (FinCalculo, exit 3) after
// recording their reason, and the failed minimum requirements with the failure log
// written at the end of a complete run.
class RegistroCalculo {
public:
    static constexpr int numCategorias = 5;
    static const char* const etiquetasCategoria[numCategorias];

    RegistroCalculo() = default;                              // no log: checks only throw
    explicit RegistroCalculo(const std::string& rutaLog);     // rutaLog is Error.log
    RegistroCalculo(const RegistroCalculo&) = delete;
    RegistroCalculo& operator=(const RegistroCalculo&) = delete;

    // Opens (truncates) the run log; `rutaIncumplimientos` names the failure log.
    void abrir(const std::string& rutaIncumplimientos);

    void comprobar(bool condicion, const std::string& mensaje);
    void comprobarSinMensaje(bool condicion) { comprobar(condicion, "Error"); }
    [[noreturn]] void terminar(int codigo);
    std::vector<float> reservarVector(int n);

    // A minimum-requirement check of category 0-4: a failed one (condicion false) lists its
    // text once and makes the run non-compliant; a passed one changes nothing.
    void anadirIncumplimiento(bool condicion, const std::string& mensaje, int categoria);
    bool dameIncumple() const { return incumple_; }
    const std::vector<std::string>& dameIncumplimientos(int categoria) const {
        return incumplimientos_.at(size_t(categoria));
    }

    // "CUMPLE" or "NO CUMPLE" to the run log and, when `conFallos`, the failure log
    // with every failed requirement. Once; false when already done or never opened.
    bool finalizar(bool conFallos);
    // Whether the run ended through a check (no verdict is written then).
    bool estaTerminado() const { return terminado_ || finalizado_; }

    bool esNombrado() const { return !rutaLog_.empty(); }
    const std::string& dameRutaLog() const { return rutaLog_; }
    const std::string& dameRutaIncumplimientos() const { return rutaIncumplimientos_; }
    // A note to the run log that does not end the run.
    void anotar(const std::string& texto) { escribirLog(texto); }

    // The failure log's path: the last extension of the file name replaced by `extension`,
    // or appended when the name has none.
    static std::string cambiarExtension(const std::string& ruta, const std::string& extension);

private:
    void escribirLog(const std::string& texto);

    std::string rutaLog_;
    std::string rutaIncumplimientos_;
    std::ofstream log_;
    bool mensajeEscrito_ = false;
    bool terminado_ = false;
    bool finalizado_ = false;
    bool incumple_ = false;
    std::array<std::vector<std::string>, numCategorias> incumplimientos_;
};

}  // namespace holva
