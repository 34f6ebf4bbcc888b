#include "engine/nucleo/TextoFijo.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace holva {

namespace {

// Beyond this the value times 10^6 no longer fits 64 bits.
constexpr double limiteExacto = 1e12;

// The value times 10^6, rounded to nearest with ties to even, from its exact binary
// form m x 2^-s (|v| < limiteExacto).
std::uint64_t millonesimas(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int exponente = int((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    if (exponente > 0) m |= std::uint64_t(1) << 52;
    const int s = 1075 - std::max(exponente, 1);
    if (s >= 127) return 0;   // below 2^-54: far from half a millionth
    const unsigned __int128 p = static_cast<unsigned __int128>(m) * 1000000u;
    auto q = static_cast<std::uint64_t>(p >> s);
    const unsigned __int128 resto = p - (static_cast<unsigned __int128>(q) << s);
    const unsigned __int128 mitad = static_cast<unsigned __int128>(1) << (s - 1);
    if (resto > mitad || (resto == mitad && (q & 1) != 0)) ++q;
    return q;
}

}  // namespace

void anadirFijo(std::string& linea, double v) {
    char texto[352];
    texto[0] = ' ';
    if (!(std::fabs(v) < limiteExacto)) {
        const auto r = std::to_chars(texto + 1, texto + sizeof texto, v, std::chars_format::fixed, 6);
        linea.append(texto, r.ptr);
        return;
    }
    const std::uint64_t q = millonesimas(v);
    char* p = texto + 1;
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, texto + sizeof texto, q / 1000000).ptr;
    *p++ = '.';
    std::uint64_t fraccion = q % 1000000;
    for (int k = 6; k-- > 0; fraccion /= 10) p[k] = char('0' + fraccion % 10);
    linea.append(texto, p + 6);
}

}  // namespace holva
