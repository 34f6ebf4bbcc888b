#pragma once

#include <string>
#include <vector>

namespace holva {

class RegistroCalculo;

// Shares of the radiation entering a zone that fall on each of its elements: the
// approximate split by floor and furniture fractions, and the normalisation of the
// per-group results of the detailed methods into per-element shares.
class RepartoRadiacion {
public:
    struct Superficie {
        float area;            // m2
        int multiplicidad;     // the zone multiplier for an element between zones, else 1
        bool suelo;            // named among the zone's floors
    };

    // Cardinal orientation of an azimuth in the excitation's south-based frame.
    static int orientacionCardinal(float azimut);
    // Distinct cardinal orientations of the windows' azimuths, at most four, increasing.
    static std::vector<int> orientacionesVentanas(const std::vector<float>& azimutsVentanas);

    // Whether an element's name is one of a zone's floors (quoted or not).
    static bool esSuelo(const std::string& elemento, const std::vector<std::string>& suelos);

    // fs: share of the entering sun reaching the floor; ff: share absorbed by furniture.
    static std::vector<float> repartoAproximado(const std::vector<Superficie>& superficies, float fs, float ff,
                                                bool habitable, const std::string& zona, RegistroCalculo& registro);

    // resultados0/1: the detailed method's two arrays of one value per group (the last
    // one the furniture's when conMuebles); grupo and categoria per element.
    static std::vector<float> normalizarReparto(int tipo, bool conMuebles, std::vector<float> resultados0,
                                                std::vector<float> resultados1, const std::vector<int>& grupo,
                                                const std::vector<int>& categoria, int nSuelos);
};

}  // namespace holva
