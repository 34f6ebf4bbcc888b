#include "engine/resultados/ResumenRCC.h"

#include "engine/nucleo/Global2.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace holva {

namespace {

// Little-endian stores into a record.
void ponEntero(std::vector<unsigned char>& r, size_t offset, int32_t v) {
    uint32_t u = uint32_t(v);
    for (size_t i = 0; i < 4; ++i) r[offset + i] = (unsigned char)(u >> (8 * i));
}

void ponReal(std::vector<unsigned char>& r, size_t offset, float v) {
    int32_t bits;
    std::memcpy(&bits, &v, 4);
    ponEntero(r, offset, bits);
}

void ponTexto(std::vector<unsigned char>& r, size_t offset, const std::string& texto, size_t ancho) {
    size_t n = std::min(texto.size(), ancho - 1);
    std::memcpy(&r[offset], texto.data(), n);
}

template <typename T>
void ponSerie(std::vector<unsigned char>& r, int k, const std::vector<T>& serie) {
    static_assert(sizeof(T) == 4);
    const size_t inicio = BloqueResumenZona::inicioSeries + size_t(k) * 4 * BloqueResumenZona::numHorasSerie;
    const size_t n = std::min(serie.size(), size_t(BloqueResumenZona::numHorasSerie));
    // A little-endian machine holds the series as the record does: one copy.
    if constexpr (std::endian::native == std::endian::little) {
        if (n > 0) std::memcpy(&r[inicio], serie.data(), 4 * n);
    } else {
        for (size_t h = 0; h < n; ++h) {
            if constexpr (std::is_same_v<T, float>) ponReal(r, inicio + 4 * h, serie[h]);
            else ponEntero(r, inicio + 4 * h, serie[h]);
        }
    }
}

}  // namespace

std::vector<unsigned char> BloqueResumenZona::serializar() const {
    std::vector<unsigned char> r(tamano, 0);
    ponTexto(r, 0, nombre, 52);
    ponReal(r, 52, area);
    ponReal(r, 56, volumen);
    ponEntero(r, 60, multiplicador);
    ponReal(r, 64, w0);
    ponReal(r, 68, w1);
    for (size_t i = 0; i < std::min(g.size(), size_t(24)); ++i) ponReal(r, 72 + 4 * i, g[i]);
    const size_t n = std::min(vecinas.size(), size_t(maxVecinas));
    // The count stored is neighbours - 1, 0 when there is none: the reader expects it.
    ponEntero(r, 168, n > 0 ? int32_t(n) - 1 : 0);
    ponReal(r, 172, uaExterior);
    for (size_t i = 0; i < n; ++i) {
        ponReal(r, 176 + 4 * i, vecinas[i].ua);
        ponTexto(r, 576 + 50 * i, vecinas[i].nombre, 50);
    }
    ponSerie(r, 0, calefaccionDisponible);
    ponSerie(r, 1, refrigeracionDisponible);
    ponSerie(r, 2, cargaTotal);
    ponSerie(r, 3, cargaLatente);
    ponSerie(r, 4, temperaturaAire);
    ponSerie(r, 5, consignaRefrigeracion);
    ponSerie(r, 6, consignaCalefaccion);
    ponSerie(r, 7, caudalAireExterior);
    return r;
}

void escribirResumenRCC(const std::string& ruta, const BloquesResumen& bloques, Global2& contexto) {
    FILE* f = std::fopen(ruta.c_str(), "wb");
    contexto.comprobar(f != nullptr,
                       "Error abriendo archivo de escritura de datos para el c\xE1lculo del consumo");
    std::vector<unsigned char> cabecera(4, 0);
    ponEntero(cabecera, 0, int32_t(bloques.numero));
    bool escrito = std::fwrite(cabecera.data(), 1, 4, f) == 4;
    for (size_t i = 0; i < bloques.numero; ++i) {
        const auto r = bloques.bloque(i).serializar();
        escrito = escrito && std::fwrite(r.data(), 1, r.size(), f) == r.size();
    }
    escrito = std::fclose(f) == 0 && escrito;
    if (!escrito) std::remove(ruta.c_str());
    contexto.comprobar(escrito, "Error escribiendo el fichero: " + ruta);
}

}  // namespace holva
