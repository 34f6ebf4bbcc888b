#include "engine/numerico/Recinto.h"

#include "common/Superficie.h"

#include <stdexcept>

namespace holva {

Recinto::Recinto(int numSuperficies) {
    if (numSuperficies < 0) throw std::invalid_argument("Recinto: n\xFAmero de superficies negativo");
    superficies_.assign(size_t(numSuperficies), nullptr);
}

void Recinto::ponSuperficie(int i, Superficie* superficie) { superficies_.at(size_t(i)) = superficie; }

Superficie* Recinto::dameSuperficie(int i) const { return superficies_.at(size_t(i)); }

bool Recinto::superficieMasCercana(const Rayo& rayo, int& indice) const {
    Point3 punto;
    return interseccionMasCercana(rayo, punto, indice);
}

bool Recinto::interseccionMasCercana(const Rayo& rayo, Point3& punto, int& indice) const {
    double mejor = 1e10;
    bool hay = false;
    for (size_t i = 0; i < superficies_.size(); ++i) {
        Point3 p;
        double d = 0.0;
        if (superficies_[i] && superficies_[i]->intersectarRayo(rayo, p, d) && d < mejor) {
            mejor = d, indice = int(i), punto = p, hay = true;
        }
    }
    return hay;
}

bool Recinto::interseccionConSubrecintos(const Rayo& rayo, Point3& punto, int& indice, int& subrecinto) const {
    double mejor = 1e10;
    bool hay = false;
    for (size_t g = 0; g < subrecintos_.size(); ++g) {
        const Recinto& sub = *subrecintos_[g];
        for (size_t s = 0; s < sub.superficies_.size(); ++s) {
            Point3 p;
            double d = 0.0;
            if (sub.superficies_[s] && sub.superficies_[s]->intersectarRayo(rayo, p, d) && d < mejor && d > 0.001) {
                mejor = d, indice = int(s), subrecinto = int(g), punto = p, hay = true;
            }
        }
    }
    for (size_t s = 0; s < superficies_.size(); ++s) {
        Point3 p;
        double d = 0.0;
        if (superficies_[s] && superficies_[s]->intersectarRayo(rayo, p, d) && mejor - d > 0.01 && d > 0.01) {
            mejor = d, indice = int(s), subrecinto = sinSubrecinto, punto = p, hay = true;
        }
    }
    return hay;
}

}  // namespace holva
