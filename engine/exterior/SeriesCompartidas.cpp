#include "SeriesCompartidas.h"

#include <cstring>

namespace holva {

namespace {

bool mismosBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool mismaTabla(const TablaSoleamiento& a, const TablaSoleamiento& b) {
    return std::memcmp(a.datos(), b.datos(), sizeof(float) * TablaSoleamiento::kValores) == 0;
}

}  // namespace

bool SeriesCompartidas::mismaSuperficie(const Entrada& e, const Vector3& n, const SombraSuperficie& s,
                                        bool sombrear) {
    const SombraSuperficie& g = e.sombra;
    return e.vigente && e.sombrear == sombrear && mismosBits(e.normal.x, n.x) &&
           mismosBits(e.normal.y, n.y) && mismosBits(e.normal.z, n.z) &&
           g.esVentana == s.esVentana && mismosBits(g.factorCielo, s.factorCielo) &&
           mismosBits(g.factorCieloObstaculos, s.factorCieloObstaculos) && mismaTabla(g.tabla, s.tabla) &&
           mismaTabla(g.tablaObstaculos, s.tablaObstaculos);
}

const SeriesSuperficie& SeriesCompartidas::dame(const SeriesClima& clima, const Vector3& n,
                                                const SombraSuperficie& sombra,
                                                const ConstantesExteriores& constantes, bool sombrear) {
    for (auto& e : entradas_) {
        if (!mismaSuperficie(*e, n, sombra, sombrear)) continue;
        e->uso = ++reloj_;
        ultima_ = e.get();
        return e->series;
    }
    Entrada& e = libre();
    e.series.calcularSinMemoria(clima, n, sombra, constantes, sombrear);
    e.vigente = true;
    e.uso = ++reloj_;
    e.normal = n;
    e.sombra = sombra;
    e.sombrear = sombrear;
    ultima_ = &e;
    return e.series;
}

// A new entry, or the one used longest ago; never the one given last, which its reader
// may still hold.
SeriesCompartidas::Entrada& SeriesCompartidas::libre() {
    Entrada* elegida = nullptr;
    for (auto& e : entradas_) {
        if (e.get() == ultima_) continue;
        if (!elegida || !e->vigente || (elegida->vigente && e->uso < elegida->uso)) elegida = e.get();
        if (!elegida->vigente) break;
    }
    if (elegida && (!elegida->vigente || entradas_.size() >= capacidad)) return *elegida;
    entradas_.push_back(std::make_unique<Entrada>());
    return *entradas_.back();
}

void SeriesCompartidas::olvidar() {
    for (auto& e : entradas_) e->vigente = false;
}

}  // namespace holva
