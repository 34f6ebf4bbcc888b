#include "engine/zonas/CaudalesZona.h"

#include <algorithm>

namespace holva {

CaudalesZona::CaudalesZona(int nHoras) : exterior_(static_cast<std::size_t>(nHoras)) {}

void CaudalesZona::anadirOrigen(int p, const std::vector<float>& caudal) {
    auto it = std::lower_bound(origenes_.begin(), origenes_.end(), p,
                               [](const Origen& o, int posicion) { return o.first < posicion; });
    if (it == origenes_.end() || it->first != p)
        it = origenes_.insert(it, Origen{p, std::vector<float>(exterior_.size())});
    for (std::size_t i = 0; i < it->second.size() && i < caudal.size(); ++i) it->second[i] += caudal[i];
}

float CaudalesZona::dame(int k, int hora) const {
    const auto i = std::size_t(hora);
    if (k == 0) return exterior_[i];
    auto it = std::lower_bound(origenes_.begin(), origenes_.end(), k - 1,
                               [](const Origen& o, int posicion) { return o.first < posicion; });
    return it != origenes_.end() && it->first == k - 1 ? it->second[i] : 0.0f;
}

float CaudalesZona::total(int hora) const {
    float suma = exterior_[std::size_t(hora)];
    for (const auto& o : origenes_) suma += o.second[std::size_t(hora)];
    return suma;
}

float CaudalesZona::fraccionVentilacion(int hora, MetodoInfiltracion metodo, float infiltracion, float gente) const {
    if (metodo != MetodoInfiltracion::crack)
        return metodo == MetodoInfiltracion::crackRenovacion && gente <= 0.0f ? 1.0f : 0.0f;
    const float caudal = exterior_[std::size_t(hora)];
    // Without outdoor air there is nothing to share (and no division by 0).
    if (caudal <= 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - infiltracion / caudal);
}

}  // namespace holva
