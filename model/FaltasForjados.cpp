#include "FaltasForjados.h"

#include <memory>
#include <set>

#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "PiezasHorizontales.h"
#include "UtilSuperficies.h"
#include "common/FicheroLog.h"

namespace {

using U = UtilSuperficies;
using piezas::kAreaTolerada;

constexpr int kTipoEspacio = 2;

// The spaces whose sides are checked: each holds a slab of its own.
bool conCaras(Espacio& e) {
    if (U::entero(&e, "Multiplicado") != 0 || enCurso(e) || sinTerminar(e)) return false;
    Planta* planta = U::plantaDe(e);
    return !planta || !sinTerminar(*planta);
}

void faltasDeCara(const CarasForjados& caras, Espacio& espacio, const AreaBooleana& plan, bool techo,
                  std::vector<FaltaForjado>& faltas) {
    const std::vector<const PiezaHorizontal*>& cara = caras.de(espacio, techo);
    for (std::size_t i = 0; i < cara.size(); ++i)
        for (std::size_t j = i + 1; j < cara.size(); ++j) {
            auto comun = AreaBooleana::operar(*cara[i]->planta, *cara[j]->planta, AreaBooleana::Operacion::intersectar);
            const double area = comun ? piezas::areaApreciable(*comun) : 0;
            if (area > kAreaTolerada)
                faltas.push_back({espacio.dameNombre(), techo, false, cara[i]->muro->dameNombre(),
                                  cara[j]->muro->dameNombre(), area});
        }
    std::vector<const AreaBooleana*> plantas;
    for (const PiezaHorizontal* p : cara) plantas.push_back(p->planta.get());
    const double hueco = piezas::sinCubrir(plan, plantas);
    if (hueco > kAreaTolerada) faltas.push_back({espacio.dameNombre(), techo, true, {}, {}, hueco});
}

}  // namespace

std::vector<FaltaForjado> faltasForjados(const CarasForjados& caras, const std::vector<Espacio*>& espacios) {
    std::vector<FaltaForjado> faltas;
    for (Espacio* e : espacios) {
        if (!conCaras(*e)) continue;
        const auto plan = piezas::plantaDe(*e);
        if (!plan) continue;
        for (const bool techo : {true, false}) faltasDeCara(caras, *e, *plan, techo, faltas);
    }
    return faltas;
}

std::vector<FaltaForjado> faltasForjados(ObjetoBase& edificio) {
    const std::vector<Espacio*> espacios = piezas::espaciosDe(edificio);
    return faltasForjados(CarasForjados(espacios), espacios);
}

std::vector<FaltaForjado> faltasForjadosDe(ObjetoBase& edificio, const std::vector<Espacio*>& espacios) {
    return faltasForjados(CarasForjados(piezas::espaciosDe(edificio)), espacios);
}

std::string textoFalta(const FaltaForjado& f) {
    if (f.hueco) return std::string(f.techo ? "sin techo" : "sin suelo") + " en " + U::fijo2(f.area) + " m\xB2.";
    return f.primero + " se solapa con " + f.segundo + " en " + U::fijo2(f.area) + " m\xB2 de su " +
           (f.techo ? "techo." : "suelo.");
}

std::string lineaFalta(const FaltaForjado& f) {
    return f.espacio + (f.hueco ? " " : ": ") + textoFalta(f);
}

void anotarFaltasForjados(ObjetoBase& edificio) {
    const std::vector<Espacio*> espacios = piezas::espaciosDe(edificio);
    const std::vector<FaltaForjado> faltas = faltasForjados(CarasForjados(espacios), espacios);
    if (faltas.empty()) return;
    FicheroLog* log = dameFicheroLog();
    std::set<std::pair<std::string, bool>> dichas;
    for (const FaltaForjado& f : faltas) {
        log->ponEstado(kTipoEspacio, "mal");
        log->anadirErrorLog(kTipoEspacio, lineaFalta(f));
        if (!dichas.insert({f.espacio, f.techo}).second) continue;
        // The floor whose automatic slabs make the side again: for a ceiling, the floor laid
        // on the space's own (when there is one); for a floor, the space's own.
        Espacio* e = U::buscarEspacio(&edificio, f.espacio);
        Planta* planta = e ? U::plantaDe(*e) : nullptr;
        if (!planta) continue;
        Planta* rehace = planta;
        if (f.techo)
            if (Planta* arriba = U::plantaSuperior(&edificio, planta->dameNombre())) rehace = arriba;
        log->anadirErrorLog(kTipoEspacio, f.espacio + ": \"Crear Forjados Autom\xE1ticos\" en la planta " +
                                              rehace->dameNombre() + " rehace su " + (f.techo ? "techo." : "suelo."));
    }
}

std::optional<PlantasSobreUnEspacio> otraPlantaSobre(const std::vector<Espacio*>& espacios, const std::string& planta,
                                                      Planta& abajo) {
    ObjetoBase* edificio = abajo.damePadre();
    if (!edificio) return std::nullopt;
    const auto conForjado = [](Espacio& e) -> std::unique_ptr<AreaBooleana> {
        return U::entero(&e, "Multiplicado") != 0 ? nullptr : piezas::plantaDe(e);
    };
    const auto espaciosDe = [](ObjetoBase& p) {
        std::vector<Espacio*> v;
        for (int i = 0; i < p.dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(i))) v.push_back(e);
        return v;
    };
    std::vector<std::pair<Espacio*, std::unique_ptr<AreaBooleana>>> debajo;
    for (Espacio* b : espaciosDe(abajo))
        if (auto a = conForjado(*b)) debajo.emplace_back(b, std::move(a));
    for (Espacio* e : espacios) {
        auto propia = conForjado(*e);
        if (!propia) continue;
        for (Planta* otra : U::plantasSobre(edificio, abajo.dameNombre())) {
            if (otra->dameNombre() == planta) continue;
            for (Espacio* g : espaciosDe(*otra)) {
                auto ajena = conForjado(*g);
                auto comun = ajena ? AreaBooleana::operar(*propia, *ajena, AreaBooleana::Operacion::intersectar) : nullptr;
                if (!comun || piezas::areaApreciable(*comun) <= kAreaTolerada) continue;
                for (const auto& [b, areaB] : debajo) {
                    auto sobre = AreaBooleana::operar(*comun, *areaB, AreaBooleana::Operacion::intersectar);
                    const double area = sobre ? piezas::areaApreciable(*sobre) : 0;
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
