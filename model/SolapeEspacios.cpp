#include "SolapeEspacios.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "PiezasHorizontales.h"
#include "Planta.h"
#include "UtilSuperficies.h"
#include "common/AreaBooleana.h"
#include "common/FicheroLog.h"

namespace {

using U = UtilSuperficies;
constexpr int kTipoEspacio = 2;

// A space's plan and the box around it.
struct Plan {
    Espacio* espacio = nullptr;
    std::unique_ptr<AreaBooleana> area;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

std::optional<Plan> planDe(Espacio& e) {
    auto area = piezas::plantaDe(e);
    if (!area) return std::nullopt;
    Plan p{&e, std::move(area)};
    const auto& puntos = e.dameContorno().damePuntos();
    if (puntos.empty()) return std::nullopt;
    p.x0 = p.x1 = puntos[0].x;
    p.y0 = p.y1 = puntos[0].y;
    for (const auto& q : puntos) {
        p.x0 = std::min<double>(p.x0, q.x), p.x1 = std::max<double>(p.x1, q.x);
        p.y0 = std::min<double>(p.y0, q.y), p.y1 = std::max<double>(p.y1, q.y);
    }
    return p;
}

// The plan of a finished space of the floor.
std::optional<Plan> planTerminado(Espacio& e) {
    if (enCurso(e) || sinTerminar(e)) return std::nullopt;
    return planDe(e);
}

std::vector<Espacio*> espaciosDe(ObjetoBase& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

double comun(const Plan& a, const Plan& b) {
    if (a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0) return 0;
    auto c = AreaBooleana::operar(*a.area, *b.area, AreaBooleana::Operacion::intersectar);
    return c ? piezas::areaApreciable(*c) : 0;
}

}  // namespace

std::vector<SolapeEspacios> solapesDeEspacio(Espacio& espacio) {
    std::vector<SolapeEspacios> solapes;
    ObjetoBase* planta = espacio.damePadre();
    const auto propio = planta ? planDe(espacio) : std::nullopt;
    if (!propio) return solapes;
    for (Espacio* otro : espaciosDe(*planta)) {
        if (otro == &espacio) continue;
        const auto plan = planTerminado(*otro);
        if (!plan) continue;
        const double a = comun(*propio, *plan);
        if (a > piezas::kAreaTolerada) solapes.push_back({espacio.dameNombre(), otro->dameNombre(), a});
    }
    return solapes;
}

std::vector<SolapeEspacios> solapesEspacios(ObjetoBase& edificio) {
    std::vector<SolapeEspacios> solapes;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
        if (!planta) continue;
        std::vector<Plan> planes;
        for (Espacio* e : espaciosDe(*planta))
            if (auto p = planTerminado(*e)) planes.push_back(std::move(*p));
        // A sweep along x: each plan meets only those that start before it ends.
        std::vector<std::size_t> orden(planes.size());
        for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
        std::sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return planes[a].x0 < planes[b].x0; });
        for (std::size_t a = 0; a < orden.size(); ++a)
            for (std::size_t b = a + 1; b < orden.size() && planes[orden[b]].x0 < planes[orden[a]].x1; ++b) {
                // Named as drawn: the later space lies over the earlier one.
                const Plan& p = planes[std::max(orden[a], orden[b])];
                const Plan& q = planes[std::min(orden[a], orden[b])];
                const double area = comun(p, q);
                if (area > piezas::kAreaTolerada)
                    solapes.push_back({p.espacio->dameNombre(), q.espacio->dameNombre(), area});
            }
    }
    return solapes;
}

std::string textoSolapeEspacios(const std::vector<SolapeEspacios>& solapes) {
    if (solapes.empty()) return {};
    std::string t = "El espacio " + solapes.front().espacio + " se solapa";
    for (std::size_t i = 0; i < solapes.size(); ++i) {
        t += i == 0 ? " " : i + 1 == solapes.size() ? " y " : ", ";
        t += "con el espacio " + solapes[i].otro + " en " + U::fijo2(solapes[i].area) + " m\xB2";
    }
    return t + ".";
}

void anotarSolapesEspacios(ObjetoBase& edificio) {
    const std::vector<SolapeEspacios> solapes = solapesEspacios(edificio);
    if (solapes.empty()) return;
    FicheroLog* log = dameFicheroLog();
    for (const SolapeEspacios& s : solapes) {
        log->ponEstado(kTipoEspacio, "mal");
        log->anadirErrorLog(kTipoEspacio, s.espacio + ": se solapa con el espacio " + s.otro + " en " +
                                              U::fijo2(s.area) + " m\xB2 de planta.");
    }
}
