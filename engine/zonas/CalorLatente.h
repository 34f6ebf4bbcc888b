#pragma once

#include "engine/numerico/CorrienteAire.h"

#include <array>
#include <cstdint>

namespace holva {

// Latent heat (W) that a flow of outdoor air brings into a zone's air, hour after hour:
// a gain, m (h_fg + c_v t_zone)(w_outdoor - w_zone), positive when the outdoor air is the
// more humid, as every other term of the load tables.
// The psychrometric states are kept while their inputs repeat bit for bit: an hour's
// outdoor air without heat recovery is the same for its two streams, the zone air is the
// same for both, and a zone at its set point repeats its air from hour to hour.
class CalorLatente {
public:
    // Outdoor air (degC, humidity ratio kg/kg) at a volume flow (m3/s) into zone air (degC,
    // relative humidity as a fraction); masa gets its mass flow (kg/s), taken at the
    // outdoor state.
    float calcular(float tExterior, float wExterior, float tZona, float hrZona, float caudal, float& masa);
    // The mass flow (kg/s) alone, as calcular gives it.
    float caudalMasico(float tExterior, float wExterior, float caudal);

private:
    // A state and the bits of the two inputs it was made from.
    struct Estado {
        std::uint64_t entradas = 0;
        CorrienteAire aire;
        bool hecho = false;
    };
    const CorrienteAire& exterior(float t, float w);
    const CorrienteAire& zona(float t, float hr);

    std::array<Estado, 2> exteriores_;   // the last two outdoor states
    int ultimoExterior_ = 0;
    Estado zona_;
};

}  // namespace holva
