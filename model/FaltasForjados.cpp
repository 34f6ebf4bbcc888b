#include "FaltasForjados.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "PiezasHorizontales.h"
#include "UtilSuperficies.h"
#include "common/FicheroLog.h"

namespace {

using U = UtilSuperficies;
using Area = AreaBooleana;
using Op = AreaBooleana::Operacion;
using piezas::Caja;
using piezas::kAreaTolerada;

constexpr int kTipoEspacio = 2;

// The spaces whose sides are checked: those that take part in the slabs, each holding a slab
// of its own.
bool conCaras(Espacio& e) { return piezas::participa(e) && U::entero(&e, "Multiplicado") == 0; }

double apreciable(const Area* a) { return a ? piezas::areaApreciable(*a) : 0.0; }

// An interior piece that holds only its own side: a party wall, or an adiabatic piece that
// names no other space (the stand-in of a multiplied floor).
bool deUnLado(Muro& m, Espacio& duenno) {
    if (m.dameTipo() != 5) return false;
    const std::string tipo = U::texto(&m, "TipoParamento");
    return tipo == "MEDIANERA" || (tipo == "ADIABATICO" && piezas::nombraA(duenno, m).empty());
}

// Every horizontal piece placed by its plan against the spaces of its level.
class Comprobacion {
public:
    explicit Comprobacion(const CarasForjados& caras) : caras_(caras) {
        for (const auto& p : caras.piezas()) {
            if (!piezas::participa(*p->duenno) || sinTerminar(*p->muro)) continue;
            if (Planta* planta = U::plantaDe(*p->duenno)) lados_[{planta, p->techo}].push_back(p.get());
        }
        for (Espacio* e : caras.espacios())
            if (Planta* planta = U::plantaDe(*e); planta && piezas::participa(*e)) {
                espacios_[planta].push_back(e);
                revisados_.insert(e);
            }
    }

    void cara(Espacio& s, bool techo, std::vector<FaltaForjado>& faltas);

private:
    struct Plan {
        std::shared_ptr<const Area> area;
        Caja caja;
    };
    // A piece on the side, clipped to the space's plan.
    struct Soporte {
        const PiezaHorizontal* pieza = nullptr;
        std::unique_ptr<Area> sobre;
        Caja caja;
        bool ajena = false;   // of another space of the same floor
    };

    const Plan& planDe(Espacio& e) {
        auto it = planes_.find(&e);
        if (it != planes_.end()) return it->second;
        Plan p;
        p.area = piezas::plantaDe(e);
        if (p.area) p.caja = piezas::cajaDe(*p.area);
        return planes_[&e] = std::move(p);
    }
    bool solapados(Espacio& a, Espacio& b) {
        const auto clave = &a < &b ? std::make_pair(&a, &b) : std::make_pair(&b, &a);
        const auto it = solapes_.find(clave);
        if (it != solapes_.end()) return it->second;
        const Plan& pa = planDe(a);
        const Plan& pb = planDe(b);
        const bool r = pa.area && pb.area && pa.caja.cruza(pb.caja) &&
                       apreciable(Area::operar(*pa.area, *pb.area, Op::intersectar).get()) > kAreaTolerada;
        return solapes_[clave] = r;
    }
    const std::vector<const PiezaHorizontal*>& lado(Planta* p, bool techo) const {
        static const std::vector<const PiezaHorizontal*> ninguna;
        const auto it = lados_.find({p, techo});
        return it == lados_.end() ? ninguna : it->second;
    }
    void tipoDe(Espacio& s, bool techo, const Soporte& h, const std::vector<Espacio*>& enfrente,
                std::vector<FaltaForjado>& faltas);

    const CarasForjados& caras_;
    std::map<std::pair<Planta*, bool>, std::vector<const PiezaHorizontal*>> lados_;
    std::map<Planta*, std::vector<Espacio*>> espacios_;
    std::set<Espacio*> revisados_;   // the spaces given that take part
    std::unique_ptr<piezas::Apilado> apilado_;   // of the building, read at the first side
    std::map<std::tuple<Planta*, bool, long>, std::vector<Espacio*>> alOtroLado_;   // by floor, side and level
    std::map<Espacio*, Plan> planes_;
    std::map<std::pair<Espacio*, Espacio*>, bool> solapes_;
    std::vector<Espacio*> sobreEste_;   // the spaces of the floor drawn over the one checked
};

void Comprobacion::cara(Espacio& s, bool techo, std::vector<FaltaForjado>& faltas) {
    Planta* planta = U::plantaDe(s);
    ObjetoBase* edificio = planta ? planta->damePadre() : nullptr;
    const Plan& plan = planDe(s);
    if (!edificio || !plan.area) return;
    // The same for every space of the floor at one level.
    const float nivel = techo ? piezas::nivelTecho(s) : piezas::nivelSuelo(s);
    const auto clave = std::make_tuple(planta, techo, std::lround(nivel * 1000.0));
    auto hallado = alOtroLado_.find(clave);
    if (hallado == alOtroLado_.end()) {
        std::vector<Espacio*> r;
        if (!apilado_) apilado_ = std::make_unique<piezas::Apilado>(*edificio);
        for (Espacio* e : piezas::espaciosAlOtroLado(*apilado_, s, techo))
            if (revisados_.count(e)) r.push_back(e);
        hallado = alOtroLado_.emplace(clave, std::move(r)).first;
    }
    const std::vector<Espacio*>& enfrente = hallado->second;

    // What holds the side: its own pieces, those across that name it, then the pieces of the
    // other spaces of its floor that reach over it.
    std::vector<Soporte> soportes;
    const auto anadir = [&](const PiezaHorizontal* p, bool ajena) {
        if (!p->caja.cruza(plan.caja)) return;
        Soporte h;
        h.pieza = p;
        h.ajena = ajena;
        h.sobre = Area::operar(*p->planta, *plan.area, Op::intersectar);
        if (!h.sobre || h.sobre->estaVacia()) return;
        h.caja = piezas::cajaDe(*h.sobre);
        soportes.push_back(std::move(h));
    };
    for (const PiezaHorizontal* p : caras_.de(s, techo))
        if (p->duenno == &s && !sinTerminar(*p->muro)) anadir(p, false);
    for (const PiezaHorizontal* p : caras_.de(s, techo))
        if (p->duenno != &s && std::find(enfrente.begin(), enfrente.end(), p->duenno) != enfrente.end() &&
            !sinTerminar(*p->muro))
            anadir(p, false);
    // Spaces drawn over one another are a fault of the floor's plan, not of its slabs: the
    // pieces of one are not placed against the other.
    for (const PiezaHorizontal* p : lado(planta, techo))
        if (p->duenno != &s && p->caja.cruza(plan.caja) && !solapados(s, *p->duenno)) anadir(p, true);

    for (std::size_t i = 0; i < soportes.size(); ++i)
        for (std::size_t j = i + 1; j < soportes.size(); ++j) {
            if (!soportes[i].caja.cruza(soportes[j].caja)) continue;
            const double area = apreciable(Area::operar(*soportes[i].sobre, *soportes[j].sobre, Op::intersectar).get());
            if (area > kAreaTolerada)
                faltas.push_back({.espacio = s.dameNombre(),
                                  .techo = techo,
                                  .primero = soportes[i].pieza->muro->dameNombre(),
                                  .segundo = soportes[j].pieza->muro->dameNombre(),
                                  .area = area});
        }
    std::vector<const Area*> plantas;
    for (const Soporte& h : soportes) plantas.push_back(h.sobre.get());
    const double hueco = piezas::sinCubrir(*plan.area, plantas);
    if (hueco > kAreaTolerada) faltas.push_back({.espacio = s.dameNombre(), .techo = techo, .hueco = true, .area = hueco});
    sobreEste_.clear();
    for (Espacio* r : espacios_[planta])
        if (r != &s && planDe(*r).caja.cruza(plan.caja) && solapados(s, *r)) sobreEste_.push_back(r);
    for (const Soporte& h : soportes) tipoDe(s, techo, h, enfrente, faltas);
}

// Whether the piece fits what stands across each part of it.
void Comprobacion::tipoDe(Espacio& s, bool techo, const Soporte& h, const std::vector<Espacio*>& enfrente,
                          std::vector<FaltaForjado>& faltas) {
    const PiezaHorizontal& p = *h.pieza;
    FaltaForjado f;
    f.espacio = s.dameNombre();
    f.techo = techo;
    f.primero = p.muro->dameNombre();
    f.malPuesta = true;
    f.tipo = p.muro->dameTipo();
    if (h.ajena) {
        f.duenno = p.duenno->dameNombre();
        f.area = apreciable(h.sobre.get());
        if (f.area > kAreaTolerada) faltas.push_back(f);
        return;
    }
    if (deUnLado(*p.muro, *p.duenno)) return;
    const bool interior = f.tipo == 5;
    f.nombra = interior;
    // The space across an interior piece joins to this one (none: it names none there is).
    Espacio* otro = !interior ? nullptr : p.duenno == &s ? p.nombrado : p.duenno;
    if (otro && std::find(enfrente.begin(), enfrente.end(), otro) == enfrente.end()) otro = nullptr;
    std::unique_ptr<Area> resto = std::make_unique<Area>(*h.sobre);
    if (otro && planDe(*otro).area) resto = Area::operar(*resto, *planDe(*otro).area, Op::restar);
    // Where another space of the floor is drawn over this one, the floor's plan is at fault.
    for (Espacio* r : sobreEste_)
        if (resto) resto = Area::operar(*resto, *planDe(*r).area, Op::restar);
    if (!resto) return;
    Caja caja = piezas::cajaDe(*resto);
    for (Espacio* t : enfrente) {
        if (t == otro || resto->estaVacia()) continue;
        const Plan& pt = planDe(*t);
        if (!pt.area || !pt.caja.cruza(caja)) continue;
        std::unique_ptr<Area> bajo = Area::operar(*resto, *pt.area, Op::intersectar);
        // An interior piece of one side of a slab whose other side the space across holds
        // with a piece of its own that names nobody either (a party wall, or the pair a file
        // keeps, each side its own) fits there.
        if (interior && !otro)
            for (const PiezaHorizontal* q : caras_.de(*t, !techo))
                if (bajo && q->duenno == t && q->muro->dameTipo() == 5 && piezas::nombraA(*t, *q->muro).empty() &&
                    q->caja.cruza(caja))
                    bajo = Area::operar(*bajo, *q->planta, Op::restar);
        const double area = apreciable(bajo.get());
        if (area > kAreaTolerada) {
            f.enfrente = t->dameNombre();
            f.area = area;
            faltas.push_back(f);
        }
        resto = Area::operar(*resto, *pt.area, Op::restar);
        if (!resto) return;
        caja = piezas::cajaDe(*resto);
    }
    // A roof, an exposed floor or the ground fit where nothing stands across.
    if (!interior) return;
    f.enfrente.clear();
    f.area = apreciable(resto.get());
    if (f.area > kAreaTolerada) faltas.push_back(f);
}

// The kind of a piece out of place, as the message names it.
std::string claseDe(const FaltaForjado& f) {
    switch (f.tipo) {
        case 5: return "el forjado";
        case 6: return "el cerramiento en contacto con el terreno";
        case 3: return f.techo ? "la cubierta" : "el suelo exterior";
        default: return "la cubierta";
    }
}

}  // namespace

std::vector<FaltaForjado> faltasForjados(const CarasForjados& caras, const std::vector<Espacio*>& espacios) {
    std::vector<FaltaForjado> faltas;
    Comprobacion comprobacion(caras);
    for (Espacio* e : espacios) {
        if (!conCaras(*e)) continue;
        for (const bool techo : {true, false}) comprobacion.cara(*e, techo, faltas);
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
    if (f.malPuesta) {
        std::string t = claseDe(f) + " " + f.primero;
        if (!f.duenno.empty()) t += " de " + f.duenno + " est\xE1 en su " + (f.techo ? "techo" : "suelo");
        else if (f.enfrente.empty()) t += std::string(" no tiene ning\xFAn espacio ") + (f.techo ? "encima" : "debajo");
        else t += std::string(" est\xE1 ") + (f.techo ? "debajo de " : "encima de ") + f.enfrente + (f.nombra ? " sin nombrarlo" : "");
        return t + " en " + U::fijo2(f.area) + " m\xB2.";
    }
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
    for (const FaltaForjado& f : faltas) {
        log->ponEstado(kTipoEspacio, "mal");
        // The way to mend it follows the fault on the fault's own line (the list is sorted): the
        // floor whose automatic slabs make the side again. For a ceiling, the floor laid on the
        // space's own (when there is one); for a floor, the space's own.
        std::string linea = lineaFalta(f);
        Espacio* e = U::buscarEspacio(&edificio, f.espacio);
        if (Planta* planta = e ? U::plantaDe(*e) : nullptr) {
            Planta* rehace = planta;
            if (f.techo)
                if (Planta* arriba = U::plantaSuperior(&edificio, planta->dameNombre())) rehace = arriba;
            linea += " \"Crear Forjados Autom\xE1ticos\" en la planta " + rehace->dameNombre() + " rehace su " +
                     (f.techo ? "techo." : "suelo.");
        }
        log->anadirErrorLog(kTipoEspacio, linea);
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
                // One standing on the other by their levels (a storey on a mezzanine) holds the
                // slab between them, not a slab of the floor below.
                if (U::plantaDe(*e) && U::plantaDe(*e)->dameNombre() == planta &&
                    (piezas::seApoya(*edificio, *g, *e) || piezas::seApoya(*edificio, *e, *g)))
                    continue;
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

std::optional<std::string> copiaDeEspaciosRechazada(const std::string& planta, Planta& abajo) {
    std::vector<Espacio*> espacios;
    for (int i = 0; i < abajo.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(abajo.dameHijo(i))) espacios.push_back(e);
    const auto solape = otraPlantaSobre(espacios, planta, abajo);
    if (!solape) return std::nullopt;
    return "No se crear\xE1 la planta " + planta + " con los espacios de " + abajo.dameNombre() + ": el espacio " +
           solape->otroEspacio + " de la planta " + solape->otraPlanta + ", que tambi\xE9n est\xE1 sobre " +
           abajo.dameNombre() + ", ocupa " + U::fijo2(solape->area) + " m\xB2 del techo de " + solape->abajo + ".";
}

std::string textoPlantasSobre(const PlantasSobreUnEspacio& s) {
    return "El espacio " + s.espacio + " de la planta " + s.planta + " y el espacio " + s.otroEspacio +
           " de la planta " + s.otraPlanta + " est\xE1n sobre el espacio " + s.abajo + " en " + U::fijo2(s.area) +
           " m\xB2: las dos plantas tienen la misma planta anterior y ese forjado quedar\xED" "a dos veces.";
}
