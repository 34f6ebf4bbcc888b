#include "FicheroCargas.h"

#include <cstdint>
#include <cstring>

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

FicheroCargas::~FicheroCargas() {
    if (fichero_) std::fclose(fichero_);
}

bool FicheroCargas::abrir(const std::string& ruta) {
    if (fichero_) std::fclose(fichero_);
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
