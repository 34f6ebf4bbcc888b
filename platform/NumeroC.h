#pragma once

#include <cstddef>
#include <string_view>

// The C printf text of one number, byte for byte as "%<ancho>.<cifras>g", "%f" or "%d"
// write it, at a quarter of printf's cost: the engine inputs carry hundreds of thousands of
// numbers. Used as an argument of "%s".
class NumeroC {
public:
    static NumeroC g(double valor, int ancho = 14, int cifras = 7);
    static NumeroC f(double valor);   // "%f": six decimals
    static NumeroC d(long long valor);   // "%d"

    const char* c_str() const { return texto_; }
    std::string_view vista() const { return {texto_, largo_}; }

private:
    NumeroC() = default;
    void alinear(const char* inicio, const char* fin, int ancho);

    char texto_[352];   // "%f" of the largest double: 309 digits and 7 more
    std::size_t largo_ = 0;
};
