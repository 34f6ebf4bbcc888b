#pragma once

#include "engine/nucleo/TextoFijo.h"

#include <array>
#include <cstddef>
#include <span>

namespace holva {

// What the post-processing reads of one line of a zone hour file: the hour, whether the
// system ran and the ten load components (W/m2), as the line's text reads back.
struct HoraZona {
    int hora = 0;
    int sistema = 0;
    std::array<float, 10> flujos{};
};

// One line of a zone hour file: a line end, the hour, the fan and system flags, the ten
// load components, the outdoor air's heat capacity, its flow per m2 of floor and its
// ventilation share, each number as " %f".
class LineaHoraZona {
public:
    // Composes the line of an hour; answers what reading it back gives.
    HoraZona componer(int hora, int ventilador, bool sistema, std::span<const float, 10> componentes, float roCp,
                      float caudal, float fraccion);
    // What reading back the line of an hour gives, without composing it.
    static HoraZona leida(int hora, bool sistema, std::span<const float, 10> componentes);
    const char* texto() const { return texto_.data(); }
    std::size_t longitud() const { return longitud_; }

private:
    std::array<char, 32 + 13 * maxFijo> texto_{};
    std::size_t longitud_ = 0;
};

}  // namespace holva
