#include "FicheroCargas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Little-endian 32-bit floats of a byte buffer into `destino`.
void decodificar(const unsigned char* bytes, float* destino, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* b = bytes + 4 * i;
        std::uint32_t u = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                          std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        std::memcpy(&destino[i], &u, 4);
    }
}

bool leerFlotantes(std::FILE* f, long long posicion, float* destino, std::size_t n) {
    std::array<unsigned char, RegistroDia::bytes> bytes{};
    if (n * 4 > bytes.size() || std::fseek(f, static_cast<long>(posicion), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 4, n, f) != n)
        return false;
    decodificar(bytes.data(), destino, n);
    return true;
}

}  // namespace

FicheroCargas::~FicheroCargas() { cerrar(); }

void FicheroCargas::cerrar() {
    if (fichero_) std::fclose(fichero_);
    fichero_ = nullptr;
}

bool FicheroCargas::abrir(const std::string& ruta, int numEspacios) {
    cerrar();
    motivo_.clear();
    std::error_code error;
    const std::uintmax_t tamano = std::filesystem::file_size(ruta, error);
    if (error) return false;
    // A file of another record layout (an older engine's 19 series) read as today's puts
    // every series of every day in the wrong place: heating of 0 W in a 57 °C room.
    const std::uintmax_t porEspacio = std::uintmax_t(kRegistrosPorEspacio) * RegistroDia::bytes;
    const int esperados = std::max(numEspacios, 1);
    if (tamano % porEspacio != 0 || tamano / porEspacio < std::uintmax_t(esperados)) {
        motivo_ = "El fichero de cargas horarias " + ruta + " tiene " + std::to_string(tamano) +
                  " bytes y deber\xED" "a tener " + std::to_string(std::uintmax_t(esperados) * porEspacio) + " (" +
                  std::to_string(esperados) + (esperados == 1 ? " espacio" : " espacios") + " de " +
                  std::to_string(kRegistrosPorEspacio) + " d\xED" "as de " + std::to_string(RegistroDia::bytes) +
                  " bytes): es de otra versi\xF3n del programa o est\xE1 incompleto. No se muestran las cargas "
                  "punta.";
        return false;
    }
    fichero_ = std::fopen(ruta.c_str(), "rb");
    return fichero_ != nullptr;
}

bool FicheroCargas::leerRegistro(int indiceEspacio, int registro, RegistroDia& dia) const {
    const long long posicion =
        (static_cast<long long>(indiceEspacio) * kRegistrosPorEspacio + registro) * RegistroDia::bytes;
    bool leido = fichero_ && indiceEspacio >= 0 && registro >= 0 &&
                 leerFlotantes(fichero_, posicion, dia.valores.data(), dia.valores.size());
    if (!leido) dia.valores.fill(0.0f);
    return leido;
}

bool leerTemperaturaExterior(const std::string& ruta, int registro, std::array<float, 24>& horas) {
    horas.fill(0.0f);
    if (registro < 0) return false;
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return false;
    bool leido = leerFlotantes(f, static_cast<long long>(registro) * 96, horas.data(), 24);
    std::fclose(f);
    if (!leido) horas.fill(0.0f);
    return leido;
}
