#include "engine/flujos/Domain.h"

#include "engine/numerico/Recinto.h"

namespace holva {

Domain::Punto Domain::toLocal(const Punto& p) const {
    const float dx = p[0] - origin[0];
    const float dy = p[1] - origin[1];
    return {axisCos * dx + axisSin * dy, -axisSin * dx + axisCos * dy, p[2] - origin[2]};
}

Domain::Punto Domain::toBuilding(const Punto& p) const {
    return {axisCos * p[0] - axisSin * p[1] + origin[0], axisSin * p[0] + axisCos * p[1] + origin[1],
            p[2] + origin[2]};
}

void Domain::toLocal() {
    inletCentre = toLocal(inletCentre);
    outletCentre = toLocal(outletCentre);
}

void Domain::allocateSurfaceArrays(int elementos) { surfaceTemperature.assign(size_t(elementos), 0.0f); }

void Domain::setEnclosures(const Recinto* otros, const std::vector<int>* clases) {
    otherEnclosure_ = otros;
    elementClass_ = clases;
}

Rayo Domain::faceRay(const Punto& centro, int cara) const {
    const Punto o = toBuilding(centro);
    const Vector3 direcciones[6] = {{0, 0, 1},          {0, 0, -1},          {axisCos, axisSin, 0},
                                    {-axisCos, -axisSin, 0}, {axisSin, -axisCos, 0}, {-axisSin, axisCos, 0}};
    return Rayo{Point3(o[0], o[1], o[2]), direcciones[cara]};
}

namespace {

// Index of the (k+1)-th element that is (huecos) or is not a window or door; -1 if none.
int elementoDeClase(const std::vector<int>& clases, int k, bool huecos) {
    for (size_t e = 0; e < clases.size(); ++e)
        if ((clases[e] == 1) == huecos && k-- == 0) return int(e);
    return -1;
}

}  // namespace

int Domain::elementHit(const Rayo& rayo) const {
    if (elementClass_ == nullptr) return -1;
    Point3 punto;
    int s = 0;
    if (openingEnclosure_ != nullptr && openingEnclosure_->interseccionMasCercana(rayo, punto, s))
        return elementoDeClase(*elementClass_, s / 2, true);
    if (otherEnclosure_ != nullptr && otherEnclosure_->interseccionMasCercana(rayo, punto, s))
        return elementoDeClase(*elementClass_, s / 2, false);
    return -1;
}

float Domain::surfaceTemperatureSeen(const Punto& centro, int cara) const {
    const int e = elementHit(faceRay(centro, cara));
    return e < 0 || size_t(e) >= surfaceTemperature.size() ? airTemperature : surfaceTemperature[size_t(e)];
}

void Domain::allocatePollutantTables(int contaminantes, int elementos) {
    pollutantCount = contaminantes;
    surfaceEmission.assign(size_t(contaminantes), std::vector<float>(size_t(elementos), 0.0f));
    surfaceConcentration.assign(size_t(contaminantes), std::vector<float>(size_t(elementos), 0.0f));
}

namespace {

float valorVisto(const std::vector<float>& valores, int e) {
    return e < 0 || size_t(e) >= valores.size() ? 0.0f : valores[size_t(e)];
}

}  // namespace

float Domain::surfaceConcentrationSeen(const Punto& centro, int cara, int k) const {
    return valorVisto(surfaceConcentration[size_t(k)], elementHit(faceRay(centro, cara)));
}

float Domain::surfaceEmissionSeen(const Punto& centro, int cara, int k) const {
    return valorVisto(surfaceEmission[size_t(k)], elementHit(faceRay(centro, cara)));
}

}  // namespace holva
