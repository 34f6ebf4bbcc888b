#include "engine/edificio/MallaAristas.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr double kCelda = 2.0;                  // m
constexpr std::int64_t kIndiceMaximo = 1 << 20;  // cells per axis each side of the origin
constexpr std::int64_t kCeldasMaximas = 512;     // per edge

}  // namespace

bool MallaAristas::celdasDe(const ElementContour& a, Celdas& c) {
    const Point3 &p = a.dameInicio(), &q = a.dameFin();
    const double desde[3] = {p.x, p.y, p.z}, hasta[3] = {q.x, q.y, q.z};
    double suma = 0.0, mayor = 0.0;
    for (int e = 0; e < 3; ++e) {
        suma += std::fabs(hasta[e] - desde[e]);
        mayor = std::max({mayor, std::fabs(desde[e]), std::fabs(hasta[e])});
    }
    // estaLejos's margin is 5 % of both sums and 1 cm, taken in float: 1 mm and 1e-5 of the
    // coordinates lie far above its rounding.
    const double radio = 0.05 * suma + 0.005 + 1e-3 + 1e-5 * (mayor + suma);
    std::int64_t cuenta = 1;
    for (int e = 0; e < 3; ++e) {
        const double bajo = std::floor((std::min(desde[e], hasta[e]) - radio) / kCelda);
        const double alto = std::floor((std::max(desde[e], hasta[e]) + radio) / kCelda);
        if (!(bajo >= -double(kIndiceMaximo) && alto < double(kIndiceMaximo))) return false;
        c.min[e] = std::int64_t(bajo);
        c.max[e] = std::int64_t(alto);
        cuenta *= c.max[e] - c.min[e] + 1;
        if (cuenta > kCeldasMaximas) return false;
    }
    return true;
}

std::uint64_t MallaAristas::clave(std::int64_t i, std::int64_t j, std::int64_t k) {
    auto campo = [](std::int64_t v) { return std::uint64_t(v + kIndiceMaximo) & ((std::uint64_t(1) << 21) - 1); };
    return campo(i) << 42 | campo(j) << 21 | campo(k);
}

void MallaAristas::anadir(int indice, const ElementContour& arista) {
    Celdas c;
    if (!celdasDe(arista, c)) {
        if (std::find(grandes_.begin(), grandes_.end(), indice) == grandes_.end()) grandes_.push_back(indice);
        return;
    }
    for (std::int64_t i = c.min[0]; i <= c.max[0]; ++i)
        for (std::int64_t j = c.min[1]; j <= c.max[1]; ++j)
            for (std::int64_t k = c.min[2]; k <= c.max[2]; ++k) {
                std::vector<int>& celda = celdas_[clave(i, j, k)];
                if (celda.empty() || celda.back() != indice) celda.push_back(indice);
            }
}

std::vector<int> MallaAristas::cercanas(const ElementContour& arista) const {
    std::vector<int> r(grandes_);
    Celdas c;
    if (!celdasDe(arista, c)) {
        // Too large to ask by cells: every stored edge.
        for (const auto& [k, celda] : celdas_) r.insert(r.end(), celda.begin(), celda.end());
    } else {
        for (std::int64_t i = c.min[0]; i <= c.max[0]; ++i)
            for (std::int64_t j = c.min[1]; j <= c.max[1]; ++j)
                for (std::int64_t k = c.min[2]; k <= c.max[2]; ++k) {
                    const auto it = celdas_.find(clave(i, j, k));
                    if (it != celdas_.end()) r.insert(r.end(), it->second.begin(), it->second.end());
                }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

}  // namespace holva
