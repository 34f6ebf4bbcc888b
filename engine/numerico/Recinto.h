#pragma once

#include "common/Point3.h"
#include "common/Rayo.h"

#include <vector>

class Superficie;

namespace holva {

// A fixed set of surfaces against which rays are cast: the faces that can obstruct a
// window, the surfaces of a zone, the shades and outer faces of the building. Holds
// pointers only; the surfaces belong to the elements that built them and must have
// their plane computed before a ray is cast. Positions never filled are skipped.
class Recinto {
public:
    // Marks a hit on one of the enclosure's own surfaces in interseccionConSubrecintos.
    static constexpr int sinSubrecinto = 9999;

    explicit Recinto(int numSuperficies);

    int dameNumSuperficies() const { return int(superficies_.size()); }
    void ponSuperficie(int i, Superficie* superficie);
    Superficie* dameSuperficie(int i) const;
    void ponSubrecintos(std::vector<const Recinto*> subrecintos) { subrecintos_ = std::move(subrecintos); }
    int dameNumSubrecintos() const { return int(subrecintos_.size()); }

    // The nearest surface the ray hits (ties keep the lower position); the outputs are
    // left unchanged when nothing is hit.
    bool superficieMasCercana(const Rayo& rayo, int& indice) const;
    bool interseccionMasCercana(const Rayo& rayo, Point3& punto, int& indice) const;
    // The nearest hit among the sub-enclosures' surfaces (farther than 0.001 m) and then
    // the own surfaces, which replace it only when more than 0.01 m nearer.
    bool interseccionConSubrecintos(const Rayo& rayo, Point3& punto, int& indice, int& subrecinto) const;

private:
    std::vector<Superficie*> superficies_;
    std::vector<const Recinto*> subrecintos_;
};

}  // namespace holva
