#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace holva {

// The air entering a zone hour by hour (m3/s): the outdoor air, and the air from each
// zone named as an origin. Only the named origins are stored; every other zone gives 0.
class CaudalesZona {
public:
    enum class MetodoInfiltracion { crack = 0, crackRenovacion = 1, otro = 2 };
    using Origen = std::pair<int, std::vector<float>>;   // zone position (0-based), flow

    explicit CaudalesZona(int nHoras);

    std::vector<float>& exterior() { return exterior_; }
    const std::vector<float>& exterior() const { return exterior_; }
    // Flow from the zone at position p; adds to the flow of an origin already named.
    void anadirOrigen(int p, const std::vector<float>& caudal);
    const std::vector<Origen>& origenes() const { return origenes_; }
    // Array k of the zone: 0 the outdoor air, p + 1 the air from the zone at position p.
    float dame(int k, int hora) const;
    // All the air entering at that hour.
    float total(int hora) const;

    // Share of the outdoor air at that hour that is ventilation; infiltracion is the
    // infiltration flow of the hour (m3/s), gente the people gain of the hour.
    float fraccionVentilacion(int hora, MetodoInfiltracion metodo, float infiltracion, float gente) const;

private:
    std::vector<float> exterior_;
    std::vector<Origen> origenes_;   // ordered by position
};

}  // namespace holva
