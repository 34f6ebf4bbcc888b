#include "NumeroC.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    const auto r = std::to_chars(b, b + sizeof b, valor, std::chars_format::general, cifras == 0 ? 1 : cifras);
    n.alinear(b, r.ptr, ancho);
    return n;
}

NumeroC NumeroC::f(double valor) {
    NumeroC n;
    if (!std::isfinite(valor)) {
        std::snprintf(n.texto_, sizeof n.texto_, "%f", valor);
        n.largo_ = std::strlen(n.texto_);
        return n;
    }
    const auto r = std::to_chars(n.texto_, n.texto_ + sizeof n.texto_ - 1, valor, std::chars_format::fixed, 6);
    *r.ptr = '\0';
    n.largo_ = static_cast<std::size_t>(r.ptr - n.texto_);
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
