/*
 * Answers a repeated filter run from the last ones kept. recordar fingerprints the entry, stores
 * the fingerprint in it and looks for a bit-equal one; after a miss the caller filters and passes
 * the same entry to guardar, which relies on that fingerprint. When full, the slot with the oldest
 * stamp is overwritten.
 */
#include "engine/conduccion/MemoriaFiltro.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace holva {

namespace {

std::string_view bytes(const float* p, int n) {
    return {reinterpret_cast<const char*>(p), sizeof(float) * std::size_t(std::max(n, 0))};
}

// Comparing bits keeps 0.0 and -0.0 apart and lets equal NaN patterns match.
bool mismosBits(const float* a, const float* b, int n) {
    return n <= 0 || std::memcmp(a, b, sizeof(float) * std::size_t(n)) == 0;
}

}  // namespace

// hora24 is left out, so entries differing only in it share a fingerprint and coincide tells them
// apart.
std::size_t MemoriaFiltro::huella(const Entrada& e) {
    const std::hash<std::string_view> h;
    std::size_t s = h(bytes(e.x, e.m));
    for (std::size_t parte : {h(bytes(e.num, e.numNum)), h(bytes(e.den, e.numDen)), std::size_t(e.m),
                              std::size_t(e.periodico)})
        s = (s ^ parte) * 0x100000001b3ull;
    return s;
}

bool MemoriaFiltro::coincide(const Guardada& g, const Entrada& e) {
    // The counts are compared first so that the memcmp calls stay inside the stored vectors. With
    // 3 num and 2 den coefficients, den starts at index 3.
    return g.huella == e.huella && g.numNum == e.numNum && g.numDen == e.numDen && int(g.x.size()) == e.m &&
           g.periodico == e.periodico && mismosBits(&g.hora24, &e.hora24, 1) &&
           mismosBits(g.coeficientes.data(), e.num, e.numNum) &&
           mismosBits(g.coeficientes.data() + e.numNum, e.den, e.numDen) && mismosBits(g.x.data(), e.x, e.m);
}

bool MemoriaFiltro::recordar(Entrada& e, float* y) {
    e.huella = huella(e);
    for (Guardada& g : guardadas_)
        if (coincide(g, e)) {
            g.uso = ++reloj_;
            std::copy(g.y.begin(), g.y.end(), y);
            return true;
        }
    return false;
}

void MemoriaFiltro::guardar(const Entrada& e, const float* y) {
    if (capacidad_ == 0 || e.m <= 0) return;
    if (guardadas_.size() < capacidad_) guardadas_.emplace_back();
    Guardada& g = *std::min_element(guardadas_.begin(), guardadas_.end(),
                                    [](const Guardada& a, const Guardada& b) { return a.uso < b.uso; });
    g.huella = e.huella;
    g.uso = ++reloj_;
    g.numNum = e.numNum;
    g.numDen = e.numDen;
    g.periodico = e.periodico;
    g.hora24 = e.hora24;
    g.coeficientes.assign(e.num, e.num + e.numNum);
    g.coeficientes.insert(g.coeficientes.end(), e.den, e.den + e.numDen);
    g.x.assign(e.x, e.x + e.m);
    g.y.assign(y, y + e.m);
}

}  // namespace holva
