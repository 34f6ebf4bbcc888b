#include "ForjadosSolapados.h"

#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "UtilSuperficies.h"
#include "bdPoligonos.h"
#include "common/AreaBooleana.h"

#include <cmath>
#include <memory>

namespace {

using U = UtilSuperficies;

constexpr double kAreaTolerada = 1e-3;   // m² two pieces may share (rounding at their edges)
constexpr double kAnchoTolerado = 0.005;  // m: a strip this narrow is where two edges meet, rounded

// The area of the regions of `comun` wider than a rounded edge (twice the area over the
// outline's length); thinner strips are two pieces that meet.
double areaSolapada(const AreaBooleana& comun) {
    double total = 0;
    for (const AreaBooleana::Region& r : comun.dameRegiones()) {
        auto sola = AreaBooleana::desdeContorno(r.exterior);
        double area = sola ? sola->dameArea() : 0, perimetro = 0;
        for (const AreaBooleana::Contorno& hueco : r.huecos) {
            auto h = AreaBooleana::desdeContorno(hueco);
            area -= h ? h->dameArea() : 0;
        }
        for (std::size_t i = 0; i < r.exterior.size(); ++i) {
            const auto& a = r.exterior[i];
            const auto& b = r.exterior[(i + 1) % r.exterior.size()];
            perimetro += std::hypot(double(b.x - a.x), double(b.y - a.y)) / 1000.0;
        }
        if (perimetro > 0 && 2 * area / perimetro >= kAnchoTolerado) total += area;
    }
    return total;
}

// A horizontal piece over or under a space, with its plan projection.
struct Pieza {
    std::string nombre;
    std::unique_ptr<AreaBooleana> planta;
};

// The plan projection of a surface that faces up or down (tilted less than 60° from the
// horizontal, as the calculation takes roofs and floors); null for a wall or an outline
// not yet placed.
std::unique_ptr<AreaBooleana> proyeccionHorizontal(Muro& m) {
    const auto& puntos = m.dameCoordenadas().damePuntos();
    if (puntos.size() < 3) return nullptr;
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const Point3& a = puntos[i];
        const Point3& b = puntos[(i + 1) % puntos.size()];
        nx += double(a.y - b.y) * (double(a.z) + b.z);
        ny += double(a.z - b.z) * (double(a.x) + b.x);
        nz += double(a.x - b.x) * (double(a.y) + b.y);
    }
    if (std::fabs(nz) < 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz)) return nullptr;
    // To the nearest millimetre: pieces cut on the grid and stored in metres come back to
    // their own grid points, so that neighbours meet without a sliver between them.
    const auto milimetro = [](double metros, int32_t& mm) {
        const double v = std::round(metros * 1000.0);
        if (!(v >= -2147483648.0 && v <= 2147483647.0)) return false;
        mm = static_cast<int32_t>(v);
        return true;
    };
    AreaBooleana::Contorno contorno;
    for (const Point3& p : puntos) {
        AreaBooleana::PuntoEntero q;
        if (!milimetro(p.x, q.x) || !milimetro(p.y, q.y)) return nullptr;
        contorno.push_back(q);
    }
    auto area = AreaBooleana::desdeContorno(contorno);
    return area && area->dameArea() > kAreaTolerada ? std::move(area) : nullptr;
}

// Whether a horizontal piece of the space lies on its ceiling side: placed there, or drawn
// above the space's floor level.
bool estaArriba(Espacio& espacio, Muro& m) {
    const std::string origen = U::texto(&m, "Origen");
    if (origen == "TECHO") return true;
    if (origen == "SUELO") return false;
    Planta* planta = U::plantaDe(espacio);
    const float suelo = (planta ? planta->dameZ() : 0.0f) + U::real(&espacio, "Z");
    return m.dameCoordenadas().dameCotaMedia() > suelo + 0.01f;
}

// The horizontal pieces of `espacio` itself on one side, and those of the other spaces of
// the building that name it on the opposite side of theirs.
void reunirPiezas(Espacio& espacio, bool techo, std::vector<Pieza>& piezas) {
    const auto tomar = [&](Espacio& duenno, bool arriba, bool propio) {
        for (int i = 0; i < duenno.dameNumeroHijos(); ++i) {
            Muro* m = U::comoMuro(duenno.dameHijo(i));
            if (!m || (!propio && U::texto(m, "Vecino") != espacio.dameNombre())) continue;
            auto planta = proyeccionHorizontal(*m);
            if (planta && estaArriba(duenno, *m) == arriba) piezas.push_back({m->dameNombre(), std::move(planta)});
        }
    };
    tomar(espacio, techo, true);
    ObjetoBase* edificio = U::edificioDe(espacio);
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; planta && j < planta->dameNumeroHijos(); ++j) {
            auto* otro = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (otro && otro != &espacio) tomar(*otro, !techo, false);
        }
    }
}

// The plan of a space that gets a slab: null for a multiplied one, or one whose outline
// has fewer than three vertices.
std::unique_ptr<AreaBooleana> plantaConForjado(Espacio& e) {
    if (U::entero(&e, "Multiplicado") != 0) return nullptr;
    Poligono* p = dameBdPoligonos()->buscarPoligono(e.damePoligono());
    if (!p || p->dameNumeroVertices() < 3) return nullptr;
    if (e.dameContorno().damePuntos().size() < 3) e.calcularPosicion();
    auto area = U::plantaDePuntos(e.dameContorno().damePuntos());
    return area && area->dameArea() > kAreaTolerada ? std::move(area) : nullptr;
}

std::vector<Espacio*> espaciosDe(ObjetoBase& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

}  // namespace

std::optional<PlantasSobreUnEspacio> otraPlantaSobre(const std::vector<Espacio*>& espacios, const std::string& planta,
                                                      Planta& abajo) {
    ObjetoBase* edificio = abajo.damePadre();
    if (!edificio) return std::nullopt;
    std::vector<std::pair<Espacio*, std::unique_ptr<AreaBooleana>>> debajo;
    for (Espacio* b : espaciosDe(abajo))
        if (auto a = plantaConForjado(*b)) debajo.emplace_back(b, std::move(a));
    for (Espacio* e : espacios) {
        auto propia = plantaConForjado(*e);
        if (!propia) continue;
        for (Planta* otra : U::plantasSobre(edificio, abajo.dameNombre())) {
            if (otra->dameNombre() == planta) continue;
            for (Espacio* g : espaciosDe(*otra)) {
                auto ajena = plantaConForjado(*g);
                auto comun = ajena ? AreaBooleana::operar(*propia, *ajena, AreaBooleana::Operacion::intersectar) : nullptr;
                if (!comun || areaSolapada(*comun) <= kAreaTolerada) continue;
                for (const auto& [b, areaB] : debajo) {
                    auto sobre = AreaBooleana::operar(*comun, *areaB, AreaBooleana::Operacion::intersectar);
                    const double area = sobre ? areaSolapada(*sobre) : 0;
                    if (area > kAreaTolerada)
                        return PlantasSobreUnEspacio{e->dameNombre(), planta, g->dameNombre(), otra->dameNombre(),
                                                     b->dameNombre(), area};
                }
            }
        }
    }
    return std::nullopt;
}

std::string textoPlantasSobre(const PlantasSobreUnEspacio& s) {
    return "El espacio " + s.espacio + " de la planta " + s.planta + " y el espacio " + s.otroEspacio +
           " de la planta " + s.otraPlanta + " est\xE1n sobre el espacio " + s.abajo + " en " + U::fijo2(s.area) +
           " m\xB2: las dos plantas tienen la misma planta anterior y ese forjado quedar\xED" "a dos veces.";
}

std::vector<ForjadoSolapado> forjadosSolapadosDe(Espacio& espacio) {
    std::vector<ForjadoSolapado> solapes;
    // A multiplied space stands for copies that are not calculated.
    if (U::entero(&espacio, "Multiplicado") != 0) return solapes;
    for (const bool techo : {true, false}) {
        std::vector<Pieza> piezas;
        reunirPiezas(espacio, techo, piezas);
        for (std::size_t i = 0; i < piezas.size(); ++i)
            for (std::size_t j = i + 1; j < piezas.size(); ++j) {
                auto comun = AreaBooleana::operar(*piezas[i].planta, *piezas[j].planta,
                                                  AreaBooleana::Operacion::intersectar);
                const double area = comun ? areaSolapada(*comun) : 0;
                if (area > kAreaTolerada)
                    solapes.push_back({espacio.dameNombre(), piezas[i].nombre, piezas[j].nombre, techo, area});
            }
    }
    return solapes;
}

std::vector<ForjadoSolapado> forjadosSolapados(ObjetoBase& edificio) {
    std::vector<ForjadoSolapado> solapes;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio.dameHijo(i);
        for (int j = 0; planta && j < planta->dameNumeroHijos(); ++j)
            if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j)))
                for (ForjadoSolapado& s : forjadosSolapadosDe(*espacio)) solapes.push_back(std::move(s));
    }
    return solapes;
}

std::string textoSolape(const ForjadoSolapado& s) {
    return s.primero + " se solapa con " + s.segundo + " en " + U::fijo2(s.area) + " m\xB2 de su " +
           (s.techo ? "techo." : "suelo.");
}
