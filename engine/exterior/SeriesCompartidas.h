#pragma once

#include "SeriesSuperficie.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace holva {

// The series of the surfaces of one weather and one set of outside defaults, kept for the
// surfaces of the same orientation and shading: a building's many facades are a few of
// each, and a repeat is answered with the series already computed instead of a copy.
class SeriesCompartidas {
public:
    // The series of a surface of outward unit normal n under `sombra` (as
    // SeriesSuperficie::calcular); they stay valid until the next call at least.
    const SeriesSuperficie& dame(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                                 const ConstantesExteriores& constantes, bool sombrear);
    // The weather or the defaults changed: nothing kept answers any more, though the series
    // given last stay readable until the next call.
    void olvidar();

private:
    struct Entrada {
        bool vigente = false;
        std::uint64_t uso = 0;
        Vector3 normal;
        SombraSuperficie sombra;
        bool sombrear = false;
        SeriesSuperficie series;
    };
    static constexpr std::size_t capacidad = 16;

    static bool mismaSuperficie(const Entrada& e, const Vector3& n, const SombraSuperficie& sombra, bool sombrear);
    Entrada& libre();

    std::vector<std::unique_ptr<Entrada>> entradas_;
    const Entrada* ultima_ = nullptr;   // the entry given last
    std::uint64_t reloj_ = 0;
};

}  // namespace holva
