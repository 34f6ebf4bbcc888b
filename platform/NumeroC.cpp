#include "NumeroC.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// 10^0 ... 10^22, exact in double (and in long double).
constexpr double kPotenciaDoble[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Nearer a tie than this, the caller falls back on the exact conversion.
constexpr long double kCercaDelEmpate = 1e-6L;
static_assert(static_cast<double>(kCercaDelEmpate) == 1e-6);

// The whole number nearest to magnitud x 10^k, computed in F, when the product tells it
// for sure; false near a tie. In long double, rounding to the nearest long double keeps the
// product on the same side of every multiple of one half (all of them exact below 2^62),
// so unless it lands on one its nearest whole number is the exact product's. In double a
// product under 10^9 is exact to 1.2e-7: well within the distance from a tie.
template <typename F>
bool redondearEscalado(double magnitud, int k, unsigned long long& entero) {
    const F producto = static_cast<F>(magnitud) * static_cast<F>(kPotenciaDoble[k]);
    const F base = std::floor(producto);
    const F resto = producto - base;
    if (std::fabs(resto - F(0.5)) < static_cast<F>(kCercaDelEmpate)) return false;
    entero = static_cast<unsigned long long>(base) + (resto > F(0.5) ? 1 : 0);
    return true;
}

// `n` as exactly `cifras` digits (zeros in front); returns the end.
char* digitos(char* p, unsigned long long n, int cifras) {
    for (int i = cifras - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return p + cifras;
}

// "%.<cifras>g" of a value written without exponent, with up to nine digits: its digits
// by the scaled product, the decimal point placed and the trailing zeros dropped. False
// for what it does not cover (exponent style, more digits, a rounding too near a tie),
// which to_chars then writes.
bool generalRapido(double valor, int cifras, char*& p) {
    const double magnitud = std::fabs(valor);
    if (cifras > 9) return false;
    if (magnitud == 0.0) {
        if (std::signbit(valor)) *p++ = '-';
        *p++ = '0';
        return true;
    }
    if (!(magnitud >= 1e-4 && magnitud < 1e9)) return false;
    // A whole number of no more digits than asked for is written as it is.
    if (const auto entero = static_cast<unsigned long long>(magnitud);
        static_cast<double>(entero) == magnitud && magnitud < kPotenciaDoble[cifras]) {
        if (std::signbit(valor)) *p++ = '-';
        p = std::to_chars(p, p + 16, entero).ptr;
        return true;
    }
    // x: the decimal exponent, first of the value, then of the value rounded.
    static constexpr double kUmbral[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    int x = -4;
    while (x < 8 && magnitud >= kUmbral[x + 4]) ++x;
    const double menor = kPotenciaDoble[cifras - 1];
    bool encuadrado = false;
    for (int intento = 0; intento < 2 && !encuadrado; ++intento) {
        const int k = cifras - 1 - x;
        if (k < 0) return false;
        const double producto = magnitud * kPotenciaDoble[k];
        if (producto < menor) --x;
        else if (producto >= menor * 10) ++x;
        else encuadrado = true;
    }
    unsigned long long n = 0;
    if (!encuadrado || !redondearEscalado<double>(magnitud, cifras - 1 - x, n)) return false;
    if (n == static_cast<unsigned long long>(menor * 10)) {
        n /= 10;
        ++x;
    }
    if (x < -4 || x >= cifras) return false;
    char d[12];
    digitos(d, n, cifras);
    int usadas = cifras;
    while (usadas > x + 1 && d[usadas - 1] == '0') --usadas;
    if (std::signbit(valor)) *p++ = '-';
    if (x >= 0) {
        std::memcpy(p, d, std::size_t(x + 1));
        p += x + 1;
        if (usadas > x + 1) {
            *p++ = '.';
            std::memcpy(p, d + x + 1, std::size_t(usadas - x - 1));
            p += usadas - x - 1;
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -x - 1; ++i) *p++ = '0';
        std::memcpy(p, d, std::size_t(usadas));
        p += usadas;
    }
    return true;
}

// "%f" of a value under 10^7 by the scaled product; false where it does not cover.
bool fijoRapido(double valor, char*& p) {
    const double magnitud = std::fabs(valor);
    unsigned long long n = 0;
    if (!(magnitud < 1e7) || !redondearEscalado<long double>(magnitud, 6, n)) return false;
    if (std::signbit(valor)) *p++ = '-';
    const auto r = std::to_chars(p, p + 16, n / 1000000);
    p = r.ptr;
    *p++ = '.';
    p = digitos(p, n % 1000000, 6);
    return true;
}

}  // namespace

// Rounding of to_chars with a precision is the exact decimal rounding of printf; only
// the texts of infinities and NaN are left to printf itself.
NumeroC NumeroC::g(double valor, int ancho, int cifras) {
    NumeroC n;
    if (!std::isfinite(valor)) {
        std::snprintf(n.texto_, sizeof n.texto_, "%*.*g", ancho, cifras, valor);
        n.largo_ = std::strlen(n.texto_);
        return n;
    }
    char b[64];
    char* fin = b;
    if (cifras == 0) cifras = 1;
    if (!generalRapido(valor, cifras, fin))
        fin = std::to_chars(b, b + sizeof b, valor, std::chars_format::general, cifras).ptr;
    n.alinear(b, fin, ancho);
    return n;
}

NumeroC NumeroC::f(double valor) {
    NumeroC n;
    if (!std::isfinite(valor)) {
        std::snprintf(n.texto_, sizeof n.texto_, "%f", valor);
        n.largo_ = std::strlen(n.texto_);
        return n;
    }
    char* fin = n.texto_;
    if (!fijoRapido(valor, fin))
        fin = std::to_chars(n.texto_, n.texto_ + sizeof n.texto_ - 1, valor, std::chars_format::fixed, 6).ptr;
    *fin = '\0';
    n.largo_ = static_cast<std::size_t>(fin - n.texto_);
    return n;
}

NumeroC NumeroC::d(long long valor) {
    NumeroC n;
    const auto r = std::to_chars(n.texto_, n.texto_ + sizeof n.texto_ - 1, valor);
    *r.ptr = '\0';
    n.largo_ = static_cast<std::size_t>(r.ptr - n.texto_);
    return n;
}

void NumeroC::alinear(const char* inicio, const char* fin, int ancho) {
    const int largo = static_cast<int>(fin - inicio);
    const int cabe = static_cast<int>(sizeof texto_) - 1;
    const int relleno = ancho > largo ? (ancho < cabe ? ancho : cabe) - largo : 0;
    std::memset(texto_, ' ', static_cast<std::size_t>(relleno));
    std::memcpy(texto_ + relleno, inicio, static_cast<std::size_t>(largo));
    largo_ = static_cast<std::size_t>(relleno + largo);
    texto_[largo_] = '\0';
}
