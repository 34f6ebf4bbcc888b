#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace holva {

// The outputs of the last series filtered, to answer a repeat without filtering again:
// walls, windows and zones of a building repeat the same construction under the same
// input. A repeat is recognised bit for bit, so its output is the one the filter gives.
class MemoriaFiltro {
public:
    // Everything a filter's output depends on: the coefficients it uses, the input and,
    // in a periodic run, the output's hour 24 as found (its size enters the warm-up's
    // test of settling before the hour is written).
    struct Entrada {
        int numNum;
        const float* num;
        int numDen;
        const float* den;
        int m;
        const float* x;
        bool periodico;
        float hora24;
        std::size_t huella = 0;   // set by recordar, used by guardar
    };

    explicit MemoriaFiltro(std::size_t capacidad) : capacidad_(capacidad) {}

    // Copies the remembered output of `e` into y (m values); false when it is not kept.
    bool recordar(Entrada& e, float* y);
    // Keeps y as the output of `e` (after recordar), dropping the longest unused output when full.
    void guardar(const Entrada& e, const float* y);

private:
    struct Guardada {
        std::size_t huella = 0;
        std::uint64_t uso = 0;
        int numNum = 0, numDen = 0;
        bool periodico = false;
        float hora24 = 0.0f;
        std::vector<float> coeficientes, x, y;   // num then den; input; output
    };

    static std::size_t huella(const Entrada& e);
    static bool coincide(const Guardada& g, const Entrada& e);

    std::size_t capacidad_;
    std::uint64_t reloj_ = 0;
    std::vector<Guardada> guardadas_;
};

}  // namespace holva
