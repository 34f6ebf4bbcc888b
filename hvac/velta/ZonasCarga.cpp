/*
 * Reads and writes the zone summary as binary: a 32-bit count, then one fixed-size record per
 * zone. leer and serializar share the offsets and the little-endian helpers, so one reads what the
 * other writes. Reading loads the whole file and checks its size before touching a record.
 */
#include "ZonasCarga.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::size_t tamanoRegistro = 285896;
// Each series takes 35040 bytes, 8760 hours of 4 bytes, so this one runs from byte 75656 of the
// record to 110696.
constexpr std::size_t inicioCarga = 5576 + 2 * 35040;   // the third hourly series
constexpr std::size_t largoNombre = 52;

// Little-endian 32-bit values, whatever the host.
uint32_t leer32(const char* p) {
    // Through unsigned char, as a plain char may be signed and a byte such as 0xF0 would then fill
    // the higher bits with ones when widened.
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
float leerReal(const char* p) {
    const uint32_t v = leer32(p);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}
void escribir32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void escribirReal(char* p, float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    escribir32(p, v);
}

}  // namespace

ZonasCarga ZonasCarga::leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("No se puede abrir el fichero de zonas " + ruta);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (bytes.size() < 4) throw std::runtime_error("Fichero de zonas incompleto: " + ruta);
    const int32_t n = static_cast<int32_t>(leer32(bytes.data()));
    // The match is exact: a file one byte short or long is refused, while a count of 0 in a 4-byte
    // file gives no zones. The record offsets below rely on this test to stay inside the buffer.
    if (n < 0 || bytes.size() != 4 + std::size_t(n) * tamanoRegistro)
        throw std::runtime_error("Fichero de zonas de tama\xF1o incorrecto: " + ruta);
    ZonasCarga z;
    for (int32_t i = 0; i < n; ++i) {
        const char* r = bytes.data() + 4 + std::size_t(i) * tamanoRegistro;
        Zona zona;
        // The engine writes its zone names between double quotes.
        for (const char* c = r; c < r + strnlen(r, largoNombre - 1); ++c)
            if (*c != '"') zona.nombre += *c;
        zona.area = leerReal(r + 52);
        zona.multiplicador = static_cast<int32_t>(leer32(r + 60));
        for (int h = 0; h < horas; ++h) zona.carga[h] = leerReal(r + inicioCarga + 4 * std::size_t(h));
        z.zonas.push_back(std::move(zona));
    }
    return z;
}

std::string ZonasCarga::serializar() const {
    std::string bytes(4 + zonas.size() * tamanoRegistro, '\0');
    escribir32(bytes.data(), static_cast<uint32_t>(zonas.size()));
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        char* r = bytes.data() + 4 + i * tamanoRegistro;
        std::memcpy(r, zonas[i].nombre.data(), std::min(zonas[i].nombre.size(), largoNombre - 1));
        escribirReal(r + 52, zonas[i].area);
        escribir32(r + 60, static_cast<uint32_t>(zonas[i].multiplicador));
        // A load series shorter than the year leaves its remaining hours at 0.
        for (int h = 0; h < horas && h < int(zonas[i].carga.size()); ++h)
            escribirReal(r + inicioCarga + 4 * std::size_t(h), zonas[i].carga[h]);
    }
    return bytes;
}
