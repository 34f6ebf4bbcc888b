#include "engine/nucleo/TextoFijo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace holva {

namespace {

// Beyond this the value times 10^6 no longer fits 64 bits.
constexpr double limiteExacto = 1e12;
// The bits of a double's significand below a float's last place.
constexpr std::uint64_t bitsBajoFloat = (std::uint64_t(1) << 29) - 1;

// |v| times 10^6 rounded to nearest with ties to even, when that product is exact in a
// double: a significand of 24 bits or less (every float's) times 10^6 takes at most 38.
bool millonesimasExactas(double v, std::uint64_t bits, std::uint64_t& q) {
    if ((bits & bitsBajoFloat) != 0) return false;
    const double x = std::fabs(v) * 1e6;
    constexpr double dos52 = 4503599627370496.0;   // from here on every double is whole
    q = std::uint64_t(x < dos52 ? (x + dos52) - dos52 : x);
    return true;
}

// The value times 10^6, rounded to nearest with ties to even, from its exact binary
// form m x 2^-s (|v| < limiteExacto).
std::uint64_t millonesimas(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    if (std::uint64_t q = 0; millonesimasExactas(v, bits, q)) return q;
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

// "00" to "99".
constexpr auto paresDigitos = [] {
    std::array<char, 200> t{};
    for (int k = 0; k < 100; ++k) {
        t[size_t(2 * k)] = char('0' + k / 10);
        t[size_t(2 * k + 1)] = char('0' + k % 10);
    }
    return t;
}();

// The six decimals of f (below 10^6), two digits at a time.
void escribirDecimales(char* p, std::uint32_t f) {
    const std::uint32_t bajos = f % 10000;
    std::memcpy(p, &paresDigitos[2 * (f / 10000)], 2);
    std::memcpy(p + 2, &paresDigitos[2 * (bajos / 100)], 2);
    std::memcpy(p + 4, &paresDigitos[2 * (bajos % 100)], 2);
}

// " %f" of v; `q` gets its millionths when it was written from them.
char* escribir(char* p, double v, std::uint64_t& q, bool& exacto) {
    *p++ = ' ';
    exacto = std::fabs(v) < limiteExacto;
    if (!exacto) return std::to_chars(p, p + maxFijo - 1, v, std::chars_format::fixed, 6).ptr;
    q = millonesimas(v);
    if (std::signbit(v)) *p++ = '-';
    p = std::to_chars(p, p + 16, q / 1000000).ptr;
    *p++ = '.';
    escribirDecimales(p, std::uint32_t(q % 1000000));
    return p + 6;
}

// The float nearest q / 10^6. The quotient in double is within half a double's step of
// it, and every midpoint between two floats is a double: unless the quotient lands on one,
// both lie between the same two midpoints and round to the same float.
bool floatDeMillonesimas(std::uint64_t q, float& f) {
    if (q >= (std::uint64_t(1) << 53)) return false;
    const double d = double(q) / 1e6;
    if ((std::bit_cast<std::uint64_t>(d) & bitsBajoFloat) == (std::uint64_t(1) << 28)) return false;
    f = float(d);
    return true;
}

// The float of q millionths with v's sign, when the quotient decides it.
bool leidoDeMillonesimas(float v, std::uint64_t q, float& leido) {
    if (!floatDeMillonesimas(q, leido)) return false;
    if (std::signbit(v)) leido = -leido;
    return true;
}

}  // namespace

char* escribirFijo(char* p, double v) {
    std::uint64_t q = 0;
    bool exacto = false;
    return escribir(p, v, q, exacto);
}

char* escribirFijoLeido(char* p, float v, float& leido) {
    std::uint64_t q = 0;
    bool exacto = false;
    char* fin = escribir(p, v, q, exacto);
    if (exacto && leidoDeMillonesimas(v, q, leido)) return fin;
    // Every text of a float reads back, infinities and NaNs included.
    std::from_chars(p + 1, fin, leido);
    return fin;
}

float leidoFijo(float v) {
    float leido = 0.0f;
    if (std::fabs(v) < limiteExacto && leidoDeMillonesimas(v, millonesimas(v), leido)) return leido;
    char texto[maxFijo];
    escribirFijoLeido(texto, v, leido);
    return leido;
}

}  // namespace holva
