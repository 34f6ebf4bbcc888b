#include "SolerasEdificio.h"

#include "common/ObjetoBase.h"
#include "model/EdificioEnvolvente.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Losa {
    Muro* muro;
    std::string construccion;   // folded to lower case, as strcasecmp compares
};

std::string minusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Calls `visitar(planta, espacio, muro)` for every wall of every space of every floor.
template <class F>
void recorrerMuros(ObjetoBase* edificio, F visitar) {
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
                if (auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(k))) visitar(planta, espacio, muro);
        }
    }
}

std::vector<Losa> recogerLosas(ObjetoBase* edificio) {
    std::vector<Losa> losas;
    recorrerMuros(edificio, [&](ObjetoBase*, ObjetoBase*, Muro* muro) {
        if (muro->dameTipo() != ParedContactoTerreno::codigo || !muro->estaEnSuelo()) return;
        std::string construccion;
        muro->dameTexto("Construcci\xF3n", construccion);
        losas.push_back({muro, minusculas(construccion)});
    });
    return losas;
}

// The spaces of the building by floor name, each with its absolute outline and its plan
// box: "which space of this floor, other than the excluded one, holds the plan point"
// looks at that floor's outlines only. A space is found by its outline whatever surfaces
// it has: a multiplied space, or one not finished, has no floor surface, and an edge
// against it would otherwise count as exposed.
class EspaciosPorPlanta {
public:
    explicit EspaciosPorPlanta(ObjetoBase* edificio) {
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
            ObjetoBase* planta = edificio->dameHijo(i);
            auto& lista = plantas_[planta->dameNombre()];
            for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
                auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
                if (!espacio) continue;
                const auto& puntos = espacio->dameContorno().damePuntos();
                if (puntos.size() < 3) continue;   // no outline
                const auto [x0, x1] = std::minmax_element(puntos.begin(), puntos.end(),
                                                          [](const auto& a, const auto& b) { return a.x < b.x; });
                const auto [y0, y1] = std::minmax_element(puntos.begin(), puntos.end(),
                                                          [](const auto& a, const auto& b) { return a.y < b.y; });
                lista.push_back({espacio, x0->x - kMargen, y0->y - kMargen, x1->x + kMargen, y1->y + kMargen});
            }
        }
    }

    bool buscar(const std::string& planta, const std::string& excluido, float x, float y,
                std::string& encontrado) const {
        const auto it = plantas_.find(planta);
        if (it == plantas_.end()) return false;
        for (const Contorno& c : it->second) {
            if (x < c.x0 || x > c.x1 || y < c.y0 || y > c.y1) continue;
            if (c.espacio->dameNombre() == excluido || !c.espacio->dameContorno().contienePunto(x, y)) continue;
            encontrado = c.espacio->dameNombre();
            return true;
        }
        return false;
    }

private:
    static constexpr float kMargen = 0.01f;   // m, beyond rounding of the outline's points
    struct Contorno {
        Espacio* espacio;
        float x0, y0, x1, y1;
    };
    std::unordered_map<std::string, std::vector<Contorno>> plantas_;
};

// Disjoint sets of slab indexes.
class Conjuntos {
public:
    explicit Conjuntos(std::size_t n) : padre_(n) { std::iota(padre_.begin(), padre_.end(), std::size_t{0}); }
    std::size_t raiz(std::size_t a) {
        while (padre_[a] != a) a = padre_[a] = padre_[padre_[a]];
        return a;
    }
    void unir(std::size_t a, std::size_t b) { padre_[raiz(b)] = raiz(a); }

private:
    std::vector<std::size_t> padre_;
};

// Same construction and touching, as chains of neighbours. Slabs of one construction and
// the very same plan outline always touch and touch the same others, so one of them
// stands for all; the others are only compared with those whose vertices lie in the
// same or a neighbouring cell of a grid of the selection radius.
std::vector<std::size_t> agrupar(const std::vector<Losa>& losas) {
    Conjuntos conjuntos(losas.size());
    std::map<std::pair<std::string, std::vector<std::pair<float, float>>>, std::size_t> formas;
    std::vector<std::size_t> representantes;
    for (std::size_t i = 0; i < losas.size(); ++i) {
        std::vector<std::pair<float, float>> planta;
        for (const auto& p : losas[i].muro->dameCoordenadas().damePuntos()) planta.emplace_back(p.x, p.y);
        const auto [it, nueva] = formas.try_emplace({losas[i].construccion, std::move(planta)}, i);
        if (nueva) representantes.push_back(i);
        else if (losas[i].muro->esAdyacente(losas[it->second].muro)) conjuntos.unir(it->second, i);
    }
    const double lado = std::max(double(Coordenadas::dameRadioSeleccion()), 1e-3);
    auto celda = [lado](float x, float y) {
        return std::pair<long long, long long>(std::llround(std::floor(x / lado)), std::llround(std::floor(y / lado)));
    };
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> rejilla;
    for (std::size_t r : representantes)
        for (const auto& p : losas[r].muro->dameCoordenadas().damePuntos()) {
            auto& lista = rejilla[celda(p.x, p.y)];
            if (lista.empty() || lista.back() != r) lista.push_back(r);
        }
    std::vector<std::size_t> visto(losas.size(), losas.size());
    for (std::size_t a : representantes)
        for (const auto& p : losas[a].muro->dameCoordenadas().damePuntos()) {
            const auto [cx, cy] = celda(p.x, p.y);
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    const auto it = rejilla.find({cx + dx, cy + dy});
                    if (it == rejilla.end()) continue;
                    for (std::size_t b : it->second) {
                        if (b <= a || visto[b] == a) continue;
                        visto[b] = a;
                        if (losas[a].construccion == losas[b].construccion &&
                            conjuntos.raiz(a) != conjuntos.raiz(b) && losas[a].muro->esAdyacente(losas[b].muro))
                            conjuntos.unir(a, b);
                    }
                }
        }
    std::vector<std::size_t> grupos(losas.size());
    for (std::size_t i = 0; i < losas.size(); ++i) grupos[i] = conjuntos.raiz(i);
    return grupos;
}

}  // namespace

void calcularAreaPerimetroSoleras(ObjetoBase* edificio) {
    if (!edificio) return;
    const std::vector<Losa> losas = recogerLosas(edificio);
    const std::vector<std::size_t> grupos = agrupar(losas);
    const bool consultaPropia = !hayBuscadorEspacioEnPunto();
    if (consultaPropia) {
        // Made at the first probe: a building with few slabs needs no index of its spaces.
        auto espacios = std::make_shared<std::unique_ptr<EspaciosPorPlanta>>();
        ponBuscadorEspacioEnPunto([espacios, edificio](const std::string& planta, const std::string& excluido, float x,
                                                       float y, std::string& espacio) {
            if (!*espacios) *espacios = std::make_unique<EspaciosPorPlanta>(edificio);
            return (*espacios)->buscar(planta, excluido, x, y, espacio);
        });
    }
    // Single precision, as the sums are kept, added in the slabs' order.
    std::vector<float> area(losas.size(), 0.0f), perimetro(losas.size(), 0.0f);
    for (std::size_t i = 0; i < losas.size(); ++i) {
        area[grupos[i]] += static_cast<float>(losas[i].muro->dameCoordenadas().calcularArea());
        perimetro[grupos[i]] += losas[i].muro->calcularPerimetroExpuesto();
    }
    for (std::size_t i = 0; i < losas.size(); ++i) {
        losas[i].muro->ponArea(area[grupos[i]]);
        losas[i].muro->ponPerimetro(perimetro[grupos[i]]);
    }
    if (consultaPropia) ponBuscadorEspacioEnPunto(nullptr);
}
