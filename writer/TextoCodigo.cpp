/*
 * Converts numbers to decimal text, and adjusts or checks such text, for a separator the caller
 * passes in. No state is kept between calls. ajustarSeparador changes its text in place without
 * asking whether it is a number; esNumero answers that on a copy.
 */
#include "TextoCodigo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string TextoCodigo::flotante(long double valor, char separador)
{
    if (valor == 0.0L || !std::isfinite(valor))
        return std::isnan(valor) ? "NAN" : (valor == 0.0L ? "0" : (valor > 0 ? "INF" : "-INF"));
    // 15 significant digits, rounded: d.dddddddddddddde±x
    char buf[64];
    // Rounding happens here, carry included, so the exponent read below is already final:
    // 9.9999999999999999 becomes 1.00000000000000e+01.
    std::snprintf(buf, sizeof buf, "%.14Le", valor);
    std::string s(buf);
    const bool negativo = s[0] == '-';
    if (negativo)
        s.erase(0, 1);
    const auto e = s.find('e');
    const int exponente = std::atoi(s.c_str() + e + 1);
    std::string cifras = s.substr(0, 1) + s.substr(2, e - 2);  // 15 digits
    while (cifras.size() > 1 && cifras.back() == '0')
        cifras.pop_back();

    std::string r = negativo ? "-" : "";
    if (exponente < 15 && exponente >= -5) {
        if (exponente < 0) {
            r += '0';
            r += separador;
            // For 0.00012 the exponent is -4, so three zeros go before the digits "12".
            r += std::string(static_cast<std::size_t>(-exponente - 1), '0');
            r += cifras;
        } else {
            const std::size_t enteros = static_cast<std::size_t>(exponente) + 1;
            // Trimmed zeros that belong to the integer part are put back: 1500 has digits "15" and
            // needs four places.
            if (cifras.size() <= enteros) {
                r += cifras + std::string(enteros - cifras.size(), '0');
            } else {
                r += cifras.substr(0, enteros);
                r += separador;
                r += cifras.substr(enteros);
            }
        }
    } else {
        r += cifras[0];
        if (cifras.size() > 1) {
            r += separador;
            r += cifras.substr(1);
        }
        r += 'E';
        r += std::to_string(exponente);
    }
    return r;
}

std::string TextoCodigo::unDecimal(long double valor, char separador)
{
    // Rounding before printing sends halves away from zero: 2.25 gives 23 tenths, "2.3", where
    // printf alone would print "2.2".
    long double decimas = std::round(valor * 10.0L);
    if (decimas == 0.0L)
        decimas = 0.0L;  // no "-0.0"
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.1Lf", decimas / 10.0L);
    std::string r(buf);
    if (r == "-0.0")
        r = "0.0";
    if (separador != '.')
        for (auto& c : r)
            if (c == '.')
                c = separador;
    return r;
}

void TextoCodigo::ajustarSeparador(std::string& texto, char separador)
{
    if (texto.find(separador) != std::string::npos)
        return;
    const char otro = separador == ',' ? '.' : (separador == '.' ? ',' : '\0');
    if (otro == '\0')
        return;
    const auto p = texto.find(otro);
    if (p != std::string::npos)
        texto[p] = separador;
}

bool TextoCodigo::esNumero(const std::string& texto, char separador)
{
    std::string t = texto;
    for (auto& c : t) {
        // With ',' as separator, "5185.6409" is refused but "5185,6409" passes.
        if (c == separador)
            c = '.';
        else if (c == '.' && separador != '.')
            return false;
    }
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos)
        return false;
    const auto b = t.find_last_not_of(' ');
    t = t.substr(a, b - a + 1);
    // strtod would also take "inf", "nan" and hexadecimal, so other characters are refused first.
    if (t.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* fin = nullptr;
    std::strtod(t.c_str(), &fin);
    // The whole text must be consumed: "1.2.3" stops at the second point and fails.
    return fin != t.c_str() && *fin == '\0';
}
