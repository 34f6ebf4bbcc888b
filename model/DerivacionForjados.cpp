#include "DerivacionForjados.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "ContornoPlano.h"
#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "Muro.h"
#include "MuroCubierta.h"
#include "ParedInterior.h"
#include "PiezasHorizontales.h"
#include "Planta.h"
#include "Poligono.h"
#include "TrozosRegion.h"
#include "UtilSuperficies.h"
#include "Ventana.h"
#include "bdPoligonos.h"
#include "common/Util.h"
#include "platform/PuertoUI.h"

namespace {

using U = UtilSuperficies;
using piezas::kAreaTolerada;
using Area = AreaBooleana;
using Op = AreaBooleana::Operacion;

const std::string kConstruccion = "Construcci\xF3n";
const std::string kInclinacion = "Inclinaci\xF3n";

// ---------------------------------------------------------------- plan areas

double apreciable(const Area* a) { return a ? piezas::areaApreciable(*a) : 0.0; }

std::unique_ptr<Area> copia(const Area& a) { return std::make_unique<Area>(a); }

// Whether a leftover of a side is made into pieces: any part, on a side that keeps every one;
// else a part wider than a rounded edge (the others are let go).
bool seHace(const Area* a, bool conservar) {
    return a && !a->estaVacia() && (conservar || apreciable(a) > kAreaTolerada);
}

// a (op) b; null when the operation failed (and stays null from then on).
std::unique_ptr<Area> operar(const std::unique_ptr<Area>& a, const Area& b, Op op) {
    return a ? Area::operar(*a, b, op) : nullptr;
}

// ---------------------------------------------------------------- the building

// A flat roof read from a ROOF record is a roof as an exterior piece is.
int familia(int tipo) { return tipo == 8 ? 3 : tipo; }
// Whether an old piece of kind `vieja` can be the new one of kind `nueva`: the same kind, or a
// roof of the record kind over the whole side (the record stays a roof then).
bool mismaClase(int vieja, int nueva, bool entera) {
    return vieja == nueva || (entera && familia(vieja) == familia(nueva));
}

bool esMultiplicada(Planta& p) { return U::entero(&p, "Multiplicador", 1) > 1; }
bool multiplicado(Espacio& e) { return U::entero(&e, "Multiplicado") != 0; }
bool noHabitable(Espacio& e) { return U::texto(&e, "TipoEspacio") == "No habitable"; }

// A space that takes part in the slabs: none a tool is drawing.
bool presente(Espacio& e) { return piezas::participa(e); }
// A floor a file holds: the one a 3D tool is still picking is held (and its spaces get their
// slabs) once a space is drawn on it.
bool presente(Planta& p) { return !sinTerminar(p); }

std::vector<Espacio*> espaciosDe(Planta& p) {
    std::vector<Espacio*> v;
    for (int i = 0; i < p.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(i)); e && presente(*e)) v.push_back(e);
    return v;
}

std::string listaPlantas(const std::vector<Planta*>& plantas) {
    std::vector<std::string> nombres;
    for (Planta* p : plantas) nombres.push_back(p->dameNombre());
    return Util::enumerar(nombres);
}

// ---------------------------------------------------------------- kinds of piece

// What a piece holds on its side of the slab.
enum class Papel {
    interior,    // a slab to the space across
    sustituto,   // an adiabatic piece that stands for the copies of a multiplied floor
    fuera,       // a roof, an exposed floor or a floor on the ground
};

// The kind of partition of an interior piece, as the user may have chosen it.
enum class Clase {
    estandar,
    forzado,      // adiabatic and naming its own space: a stand-in the multiplier made
    adiabatico,   // adiabatic, chosen by the user
    medianera,    // a party wall, chosen by the user
};

Clase claseDe(Espacio& duenno, Muro& m) {
    const std::string tipo = U::texto(&m, "TipoParamento");
    if (tipo == "MEDIANERA") return Clase::medianera;
    if (tipo != "ADIABATICO") return Clase::estandar;
    return U::texto(&m, "Vecino") == duenno.dameNombre() ? Clase::forzado : Clase::adiabatico;
}

// The construction a piece of that kind is made with when nobody chose one.
std::string construccionPorDefecto(int tipo, bool techo, Papel papel) {
    const bool ed7 = U::edicion7();
    if (papel != Papel::fuera) return ed7 ? "LAY_referencia_Forjado" : U::opcionDefectos("PEConstruccionH");
    if (tipo == 6) return ed7 ? "LAY_referencia_CTerreno" : U::opcionDefectos("ForjadosTerreno");
    // A ceiling to the outside air is a roof; a floor over it, an exposed floor.
    if (ed7) return "LAY_referencia_Cubierta";
    return U::opcionDefectos(techo ? "CUConstruccion" : "ForjadosExteriores");
}

// ---------------------------------------------------------------- roofs kept aside

// A roof a floor covered whole, as it was, with the space that held it.
struct Guardada {
    std::string espacio;
    std::unique_ptr<ObjetoBase> pieza;
};

// By building: a roof comes back only to the building it left.
std::map<const ObjetoBase*, std::vector<Guardada>>& guardadas() {
    static std::map<const ObjetoBase*, std::vector<Guardada>> g;
    return g;
}

// ---------------------------------------------------------------- old pieces

// An automatic piece as it was before the derivation: what the user may have put on it.
struct Vieja {
    Muro* muro = nullptr;
    Espacio* duenno = nullptr;
    std::string nombre;
    bool techo = false;
    int tipo = 0;
    Clase clase = Clase::estandar;
    std::string vecino;          // the space it names across (empty: none)
    std::string construccion;
    bool entera = false;         // placed by its space's outline
    std::shared_ptr<const Area> planta;
    piezas::Caja caja;           // of the plan
    bool reclamada = false;      // kept as it is, or made over by a new piece
    std::string aMano;           // drawn by hand and of a kind the space across denies: that space
    bool guardada = false;       // kept aside whole, to come back where a roof is made again
};

// An opening taken off a piece that changes, to go onto the piece made where it lies.
struct Suelta {
    std::string pieza, espacio;
    bool techo = false;
    std::vector<Point3> esquinas;
    std::unique_ptr<ObjetoBase> ventana;
};

// ---------------------------------------------------------------- what is to be made

struct Zona {
    Papel papel;
    Espacio* otro = nullptr;   // across the slab (interior, sustituto)
    std::unique_ptr<Area> region;
};

// One side of a space of the interface: its plan less what hand-drawn pieces hold, cut in
// zones by what stands across.
struct Cara {
    Espacio* espacio = nullptr;
    bool techo = false;
    Planta* planta = nullptr;
    std::shared_ptr<const Area> plan;   // null: the space has no plan (its pieces go)
    std::unique_ptr<Area> libre;        // the plan less the hand-drawn pieces that hold the side
    std::vector<Zona> zonas;
    float z = 0;                        // level of the side
    bool terreno = false;               // a floor with no floor below
    // Keeps every leftover, however small: those let go added up to a hole the check counts.
    bool conservar = false;
};

// A piece to be made.
struct Deseada {
    Espacio* duenno = nullptr;
    bool techo = false;
    int tipo = 5;
    Papel papel = Papel::interior;
    Clase clase = Clase::estandar;
    std::string vecino;                 // the space it names ("" none)
    std::string construccion;
    bool entera = false;
    Area::Contorno contorno;            // when not whole
    bool invertir = false;              // faces down: the outline reversed
    float z = 0;
    std::shared_ptr<const Area> planta;
    Vieja* antigua = nullptr;           // the old piece it takes its construction and kind from
    Vieja* muroAntiguo = nullptr;       // the old piece it is made over
    bool conservar = false;             // of a side that keeps every leftover: an old piece
                                        // stands for it only when it is the same exactly
    std::string sufijo;                 // of the name of a new one
    std::string nombre;                 // of a new one that takes an old one's name
    enum class Hacer { nueva, encima, nada } hacer = Hacer::nueva;   // a new object, over the old one, nothing
};

// ---------------------------------------------------------------- interfaces

// A floor and the floors laid on it (their spaces' floors on its spaces' ceilings), with the
// floors that stand on those by their levels (a storey on a mezzanine laid on the same floor)
// and what these are laid on; or a floor with no floor below and the ground or the air under
// it. Each side of a space is made in one interface only.
struct Interfaz {
    std::vector<Planta*> abajo;    // the floors whose ceilings it holds (none: the ground)
    std::vector<Planta*> arriba;   // the floors whose floors it holds
    bool terreno() const { return abajo.empty(); }
};

class Derivacion {
public:
    Derivacion(ObjetoBase& edificio, const OpcionesDerivacion& opciones)
        : apilado(edificio), guardadas_(guardadas()[&edificio]), nombresAntes_(opciones.nombresAntes) {
        for (Espacio* e : opciones.construir) construir_.insert(e);
    }

    void derivar(Interfaz& i);
    ResultadoDerivacion resultado;
    std::vector<std::string> perdido;
    std::vector<std::string> sustituido;   // pieces drawn by hand the slab between two spaces replaced
    const piezas::Apilado apilado;   // the floors by what each is laid on

private:
    bool fallo_ = false;   // a plan could not be cut: the interface is left as it was
    std::set<Espacio*> construir_;
    std::map<Espacio*, std::pair<std::shared_ptr<const Area>, piezas::Caja>> planos_;
    std::vector<Guardada>& guardadas_;   // the roofs a floor covered, to be given back
    std::map<std::string, std::string> nombresAntes_;
    // Pieces drawn by hand of a kind the space across denies (a roof under a room, an exposed
    // floor over one), each with that space: made again as the geometry calls for.
    std::map<Muro*, std::string> contradichas_;

    // The name the user knew a piece by.
    std::string conocido(const std::string& nombre) const {
        const auto it = nombresAntes_.find(nombre);
        return it == nombresAntes_.end() ? nombre : it->second;
    }
    // The space across a hand-drawn flat roof, exposed or ground piece of `e` stands over or
    // under, when one does: the piece is then made again (null: it holds its part of the side).
    struct Enfrente;
    Espacio* contradice(const PiezaHorizontal& ph, Espacio& e, const std::vector<Enfrente>& enfrente, bool terreno);
    // A roof kept when a floor covered it, of `e` and as `p` is to be (whole, or of the same
    // plan), taken out of the store; null when none.
    std::unique_ptr<ObjetoBase> devolver(const Deseada& p);

    std::shared_ptr<const Area> planDe(Espacio& e) {
        auto it = planos_.find(&e);
        if (it != planos_.end()) return it->second.first;
        std::shared_ptr<const Area> p = piezas::plantaDe(e);
        planos_[&e] = {p, p ? piezas::cajaDe(*p) : piezas::Caja{}};
        return p;
    }
    piezas::Caja cajaDe(Espacio& e) {
        planDe(e);
        return planos_[&e].second;
    }
    // A space with slabs of its own: one that takes part (piezas::participa, whether or not
    // it holds a surface yet) and does not stand for others.
    bool construido(Espacio& e) const { return !multiplicado(e); }
    // A space the slabs across take into account: built with a plan, or standing for others.
    bool visible(Espacio& e) { return (construido(e) || multiplicado(e)) && planDe(e); }

    // A space across an interface, with its plan and the plan's box.
    struct Enfrente {
        Espacio* espacio = nullptr;
        Planta* planta = nullptr;
        std::shared_ptr<const Area> plan;
        piezas::Caja caja;
    };
    void zonasDe(Cara& c, const std::vector<Enfrente>& enfrente, Planta& propia, bool terreno);
    void deseadas(std::vector<Cara>& caras, std::vector<std::unique_ptr<Vieja>>& viejas,
                  std::vector<Deseada>& d, bool terreno);
    Vieja* mejor(std::vector<std::unique_ptr<Vieja>>& viejas, Espacio& duenno, bool techo, int tipo, const Area& region,
                 bool cruzar) const;
    void trocear(const Cara& c, const Area& region, Deseada base, std::vector<Deseada>& d, bool conservar,
                 const std::vector<TrozosRegion::Franja>& evitar = {});
    void aplicar(std::vector<std::unique_ptr<Vieja>>& viejas, std::vector<Deseada>& d);
};

// Every side of `c` cut by the spaces across it, each zone of the part they cover; the rest
// faces the outside.
void Derivacion::zonasDe(Cara& c, const std::vector<Enfrente>& enfrente, Planta& propia, bool terreno) {
    if (!c.libre) return;
    std::unique_ptr<Area> resto = copia(*c.libre);
    const piezas::Caja caja = cajaDe(*c.espacio);
    if (!terreno)
        for (const Enfrente& f : enfrente) {
            // Only spaces whose boxes meet can face each other.
            if (!f.caja.cruza(caja) || f.espacio == c.espacio) continue;
            Espacio* otro = f.espacio;
            Planta* plantaOtro = f.planta;
            const auto& plan = f.plan;
            // Two spaces that only touch face each other nowhere: decided on both outlines
            // whole, so that both sides agree.
            const auto frente = Area::operar(*c.plan, *plan, Op::intersectar);
            if (!frente) {
                c.libre.reset();
                return;
            }
            if (apreciable(frente.get()) <= kAreaTolerada) continue;
            // Spaces across that overlap share nothing twice: each takes what the ones
            // before it left.
            auto comun = Area::operar(*resto, *plan, Op::intersectar);
            resto = operar(resto, *plan, Op::restar);
            if (!comun || !resto) {
                c.libre.reset();
                return;
            }
            if (comun->estaVacia()) continue;
            const bool sustituto = esMultiplicada(propia) || esMultiplicada(*plantaOtro) || multiplicado(*otro);
            c.zonas.push_back({sustituto ? Papel::sustituto : Papel::interior, otro, std::move(comun)});
        }
    if (seHace(resto.get(), c.conservar)) c.zonas.push_back({Papel::fuera, nullptr, std::move(resto)});
}

// The old piece whose place a new one of kind `tipo` over `region` takes: the one it
// overlaps most among those of the same space and side, else of the same side of another
// space of the interface, else (interior pieces) the other side of the same slab.
Vieja* Derivacion::mejor(std::vector<std::unique_ptr<Vieja>>& viejas, Espacio& duenno, bool techo, int tipo,
                         const Area& region, bool cruzar) const {
    const auto niveles = {0, 1, 2};
    const piezas::Caja caja = piezas::cajaDe(region);
    for (int nivel : niveles) {
        if (nivel == 2 && !cruzar) break;
        Vieja* elegida = nullptr;
        double comun = kAreaTolerada;
        for (auto& v : viejas) {
            if (familia(v->tipo) != familia(tipo) || !v->planta) continue;
            const bool mismoLado = v->techo == techo;
            if (nivel == 0 && !(mismoLado && v->duenno == &duenno)) continue;
            if (nivel == 1 && !(mismoLado && v->duenno != &duenno)) continue;
            if (nivel == 2 && mismoLado) continue;
            if (!caja.cruza(v->caja)) continue;
            const double a = apreciable(Area::operar(region, *v->planta, Op::intersectar).get());
            if (a > comun) {
                comun = a;
                elegida = v.get();
            }
        }
        if (elegida) return elegida;
    }
    return nullptr;
}

// The pieces of one kind over `region` of a side: one piece placed by the space's outline
// when it is the whole side, else the region cut in pieces of at most 100 vertices
// (`conservar`: every piece kept, however small).
void Derivacion::trocear(const Cara& c, const Area& region, Deseada base, std::vector<Deseada>& d, bool conservar,
                         const std::vector<TrozosRegion::Franja>& evitar) {
    base.duenno = c.espacio;
    base.techo = c.techo;
    base.z = c.z;
    base.conservar = conservar;
    // Whole only where nothing else holds any of the side: no other zone, no hand-drawn
    // piece; what it leaves out is at most a rounded edge.
    auto resto = Area::operar(*c.plan, region, Op::restar);
    const auto aMano = Area::operar(*c.plan, *c.libre, Op::restar);
    if (resto && aMano && c.zonas.size() == 1 && aMano->estaVacia() && apreciable(resto.get()) <= kAreaTolerada) {
        base.entera = true;
        base.planta = c.plan;
        d.push_back(std::move(base));
        return;
    }
    std::vector<Area::Contorno> trozos;
    if (!TrozosRegion::trocear(region, Muro::kMaxVertices3D, trozos, evitar)) {
        if (!fallo_) U::avisarFalloBooleano(c.espacio->dameNombre());
        fallo_ = true;
        return;
    }
    for (Area::Contorno& t : trozos) {
        Deseada p = base;
        p.planta = Area::desdeContorno(t);
        if (!seHace(p.planta.get(), conservar)) continue;
        p.contorno = std::move(t);
        d.push_back(std::move(p));
    }
}

// What the interface is to hold, each piece with what it takes from the old ones.
void Derivacion::deseadas(std::vector<Cara>& caras, std::vector<std::unique_ptr<Vieja>>& viejas,
                          std::vector<Deseada>& d, bool terreno) {
    const auto tomar = [](Deseada& p, Vieja* v, Papel papel) {
        p.antigua = v;
        p.construccion = v ? v->construccion : construccionPorDefecto(p.tipo, p.techo, papel);
    };
    // The kind an interior piece takes from the old one it stands for.
    const auto claseHeredada = [](Vieja* v) {
        if (!v || v->tipo != 5) return Clase::estandar;
        return v->clase == Clase::forzado ? Clase::estandar : v->clase;
    };
    std::map<std::pair<Espacio*, bool>, Cara*> porEspacio;
    for (Cara& c : caras) porEspacio.emplace(std::make_pair(c.espacio, c.techo), &c);
    const auto buscarCara = [&](Espacio* e, bool techo) -> Cara* {
        const auto it = porEspacio.find({e, techo});
        return it == porEspacio.end() ? nullptr : it->second;
    };
    // The slab pieces of side `c` over `region`, each taking the construction of the old
    // piece it stands for, and its kind and neighbour from `clase`.
    const auto losas = [&](const Cara& c, const Area& region, Papel papel, bool cruzar, bool conservar,
                           const auto& clase) {
        Deseada p;
        p.papel = papel;
        p.tipo = 5;
        p.sufijo = "_FI";
        std::vector<Deseada> trozos;
        trocear(c, region, p, trozos, conservar);
        for (Deseada& t : trozos) {
            Vieja* v = mejor(viejas, *c.espacio, c.techo, 5, *t.planta, cruzar);
            tomar(t, v, papel);
            clase(t, v);
            d.push_back(std::move(t));
        }
    };
    // A floor with none below lies on the ground by its level when its space is being built;
    // otherwise as the piece it stands for did, and by its level when there was none.
    const auto suelo = [this](Vieja* tierra, Vieja* aire, Espacio& e) {
        if (!construir_.count(&e)) {
            if (tierra && !aire) return true;
            if (aire && !tierra) return false;
        }
        return U::plantaDe(e)->dameZ() <= 0;
    };
    for (Cara& c : caras) {
        if (!c.plan || !c.libre) continue;
        for (Zona& z : c.zonas) {
            if (z.papel == Papel::fuera) {
                Deseada p;
                p.papel = Papel::fuera;
                p.techo = c.techo;
                if (c.techo) {
                    // A roof; a ceiling against the ground stays one where it was.
                    Vieja* tierra = mejor(viejas, *c.espacio, true, 6, *z.region, false);
                    p.tipo = tierra ? 6 : 3;
                    p.sufijo = tierra ? "_FTER" : "_FE";
                } else if (terreno && suelo(mejor(viejas, *c.espacio, false, 6, *z.region, false),
                                            mejor(viejas, *c.espacio, false, 3, *z.region, false), *c.espacio)) {
                    p.tipo = 6;
                    p.sufijo = "_FTER";
                    p.invertir = true;
                } else {
                    p.tipo = 3;
                    p.sufijo = terreno ? "__FE" : "_FE";
                    p.invertir = true;
                }
                // The roof's pieces are cut clear of its skylights.
                std::vector<TrozosRegion::Franja> evitar;
                for (auto& v : viejas)
                    if (v->duenno == c.espacio && v->techo && c.techo && v->muro)
                        for (int i = 0; i < v->muro->dameNumeroHijos(); ++i)
                            if (auto* w = dynamic_cast<Ventana*>(v->muro->dameHijo(i))) {
                                w->calcularCoordenadas();
                                const auto& q = w->dameCoordenadas().damePuntos();
                                if (q.empty()) continue;
                                const auto [a, b] = std::minmax_element(
                                    q.begin(), q.end(), [](const Point3& m, const Point3& n) { return m.x < n.x; });
                                evitar.emplace_back(static_cast<int32_t>(std::floor(a->x * 1000.0)),
                                                    static_cast<int32_t>(std::ceil(b->x * 1000.0)));
                            }
                std::vector<Deseada> trozos;
                trocear(c, *z.region, p, trozos, c.conservar, evitar);
                for (Deseada& t : trozos) {
                    tomar(t, mejor(viejas, *c.espacio, c.techo, t.tipo, *t.planta, false), Papel::fuera);
                    d.push_back(std::move(t));
                }
                continue;
            }
            if (z.papel == Papel::sustituto) {
                losas(c, *z.region, Papel::sustituto, true, c.conservar, [&](Deseada& t, Vieja* v) {
                    const Clase heredada = claseHeredada(v);
                    // A kind the user chose stays; otherwise the piece names its own space.
                    t.clase = heredada == Clase::estandar ? Clase::forzado : heredada;
                    t.vecino = t.clase == Clase::forzado ? c.espacio->dameNombre() : "";
                });
                continue;
            }
            // A slab between two spaces: one piece over the part both sides leave free,
            // held by one of them and naming the other; a party wall, or a part only one
            // side leaves free (the other holds a hand-drawn piece there), is held by each
            // side with a piece of its own that names nobody.
            Espacio* a = c.techo ? c.espacio : z.otro;   // below
            Espacio* b = c.techo ? z.otro : c.espacio;   // above
            const bool arribaLaTiene = !(noHabitable(*b) && !noHabitable(*a));
            Espacio* duenno = arribaLaTiene ? b : a;
            const bool techoDuenno = !arribaLaTiene;
            const Zona* otraZona = nullptr;
            const Cara* enfrente = buscarCara(z.otro, !c.techo);
            if (enfrente)
                for (const Zona& oz : enfrente->zonas)
                    if (oz.papel == Papel::interior && oz.otro == c.espacio) otraZona = &oz;
            // What both sides share is let go only where neither keeps every leftover.
            const bool conservarAmbas = c.conservar || (enfrente && enfrente->conservar);
            std::unique_ptr<Area> compartida =
                otraZona ? Area::operar(*z.region, *otraZona->region, Op::intersectar) : std::make_unique<Area>();
            if (!compartida) continue;
            Vieja* v = mejor(viejas, *duenno, techoDuenno, 5, *compartida, true);
            const bool pareja = claseHeredada(v) == Clase::medianera;
            if (c.espacio == duenno && !pareja && seHace(compartida.get(), conservarAmbas))
                losas(c, *compartida, Papel::interior, true, conservarAmbas, [&](Deseada& t, Vieja* w) {
                    t.clase = claseHeredada(w) == Clase::adiabatico ? Clase::adiabatico : Clase::estandar;
                    t.vecino = z.otro->dameNombre();
                });
            std::unique_ptr<Area> sola = pareja ? copia(*z.region) : Area::operar(*z.region, *compartida, Op::restar);
            if (!seHace(sola.get(), c.conservar)) continue;
            losas(c, *sola, Papel::interior, false, c.conservar,
                  [&](Deseada& t, Vieja* w) { t.clase = claseHeredada(w); });
        }
    }
}

// ---------------------------------------------------------------- making the pieces

void ponerEstadoVerde(Muro& m) {
    for (const char* c : {"colorX", "colorY", "colorZ", "colorInclinaci\xF3n", "colorAzimuth", "colorPol\xEDgono"})
        m.ponEstado(c, clGreen);
}

// The piece placed by its space's outline on the side: no outline of its own.
void colocarEntera(Muro& m, bool techo) {
    const std::string pol = m.damePoligonoPropio();
    if (Poligono* p = pol.empty() || pol == "Ninguno" ? nullptr : dameBdPoligonos()->buscarPoligono(pol))
        dameBdPoligonos()->eliminarHijo(p);
    m.olvidarVertices3D();
    m.ponTexto("Poligono", "Ninguno");
    for (const char* c : {"X", "Y", "Z", "Inclinaci\xF3n", "Azimuth"}) m.ponTexto(c, "0");
    ponerEstadoVerde(m);
    m.ponTexto("Origen", techo ? "TECHO" : "SUELO");
    m.calcularCoordenadas();
}

// The piece standing on its own vertices: the outline at level z, reversed when it faces
// down. Roofs and slabs are placed on their side; an exposed floor stands on its vertices.
void colocarTrozo(Espacio& e, Muro& m, const Deseada& d) {
    m.ponGenerador(U::plantaDe(e), e.dameNombre());
    Coordenadas puntos;
    const int k = static_cast<int>(d.contorno.size());
    puntos.reservar(k);
    for (int i = 0; i < k; ++i) {
        const auto& p = d.contorno[d.invertir ? k - 1 - i : i];
        puntos.ponPunto(i, p.x / 1000.0f, p.y / 1000.0f, d.z);
    }
    m.ponVertices3D(puntos);
    if (!(d.papel == Papel::fuera && !d.techo)) {
        m.ponTexto("Origen", d.techo ? "TECHO" : "SUELO");
        m.ponTexto(kInclinacion, "0");
        m.ponEstado("colorInclinaci\xF3n", clGreen);
    }
    m.calcularCoordenadas();
}

void ponerClase(Muro& m, const Deseada& d) {
    if (d.tipo != 5) return;
    auto* interior = dynamic_cast<ParedInterior*>(&m);
    switch (d.clase) {
        case Clase::estandar: m.ponTexto("TipoParamento", "ESTANDAR"); break;
        case Clase::medianera: m.ponTexto("TipoParamento", "MEDIANERA"); break;
        default: m.ponTexto("TipoParamento", "ADIABATICO");
    }
    if (d.vecino.empty()) {
        if (interior) interior->olvidarVecino();
    } else {
        m.ponTexto("Vecino", d.vecino);
    }
}

bool identica(const Vieja& v, const Deseada& d) {
    if (v.duenno != d.duenno || v.techo != d.techo || !mismaClase(v.tipo, d.tipo, d.entera) || v.entera != d.entera)
        return false;
    if (d.tipo == 5) {
        if (v.clase != d.clase) return false;
        // A stand-in names its own space, which nombraA does not count as naming one.
        const std::string vecino = v.clase == Clase::medianera ? ""
                                   : v.clase == Clase::forzado ? v.duenno->dameNombre()
                                                               : v.vecino;
        if (vecino != d.vecino) return false;
    }
    if (d.entera) return true;
    if (!v.planta || !d.planta) return false;
    const auto cambio = Area::operar(*v.planta, *d.planta, Op::oExclusivo);
    return d.conservar ? cambio && cambio->estaVacia() : cambio && apreciable(cambio.get()) <= kAreaTolerada;
}

// The pieces that are already what is to be made stay untouched.
void emparejar(std::vector<std::unique_ptr<Vieja>>& viejas, std::vector<Deseada>& d) {
    for (Deseada& p : d)
        for (auto& v : viejas)
            if (!v->reclamada && identica(*v, p)) {
                v->reclamada = true;
                p.antigua = v.get();
                p.construccion = v->construccion;
                p.hacer = Deseada::Hacer::nada;
                break;
            }
}

// The appreciable part of side `c` that the pieces to be made (or kept as they are) leave
// unheld, measured as the check measures it: its own pieces and those across that name it.
double sinCubrir(const Cara& c, const std::vector<Deseada>& d) {
    if (!c.libre) return 0;
    std::vector<const Area*> plantas;
    for (const Deseada& p : d) {
        const bool propia = p.duenno == c.espacio && p.techo == c.techo;
        const bool deEnfrente = p.tipo == 5 && p.duenno != c.espacio && p.techo != c.techo &&
                                p.clase != Clase::medianera && p.vecino == c.espacio->dameNombre();
        if (!propia && !deEnfrente) continue;
        plantas.push_back(p.hacer == Deseada::Hacer::nada && p.antigua ? p.antigua->planta.get() : p.planta.get());
    }
    return piezas::sinCubrir(*c.libre, plantas);
}

Espacio* Derivacion::contradice(const PiezaHorizontal& ph, Espacio& e, const std::vector<Enfrente>& enfrente,
                                bool terreno) {
    const int tipo = ph.muro->dameTipo();
    if (terreno || ph.duenno != &e || (tipo != 3 && tipo != 6 && tipo != MuroCubierta::codigo) ||
        !U::esHorizontal(*ph.muro))
        return nullptr;
    const piezas::Caja caja = piezas::cajaDe(*ph.planta);
    for (const Enfrente& f : enfrente) {
        if (!f.plan || f.espacio == &e || !caja.cruza(f.caja)) continue;
        if (apreciable(Area::operar(*ph.planta, *f.plan, Op::intersectar).get()) > kAreaTolerada) return f.espacio;
    }
    return nullptr;
}

std::unique_ptr<ObjetoBase> Derivacion::devolver(const Deseada& p) {
    if (p.papel != Papel::fuera || !p.techo || familia(p.tipo) != 3) return nullptr;
    auto& g = guardadas_;
    for (auto it = g.rbegin(); it != g.rend(); ++it) {
        Muro* m = U::comoMuro(it->pieza.get());
        if (it->espacio != p.duenno->dameNombre() || !m || familia(m->dameTipo()) != 3) continue;
        bool igual = p.entera;
        if (!piezas::colocadaPorSuEspacio(*m)) {
            const auto plan = piezas::proyeccionHorizontal(*m);
            const auto cambio = plan && p.planta ? Area::operar(*plan, *p.planta, Op::oExclusivo) : nullptr;
            igual = !p.entera && cambio && apreciable(cambio.get()) <= kAreaTolerada;
        }
        if (!igual) continue;
        std::unique_ptr<ObjetoBase> r = std::move(it->pieza);
        g.erase(std::next(it).base());
        return r;
    }
    return nullptr;
}

void Derivacion::aplicar(std::vector<std::unique_ptr<Vieja>>& viejas, std::vector<Deseada>& d) {
    using Hacer = Deseada::Hacer;
    // The old piece of the new one's space and side, of a kind `admitida` lets, it overlaps
    // most (more than `minimo`); null when none.
    const auto masSolapada = [&](const Deseada& p, double minimo, const auto& admitida) {
        Vieja* elegida = nullptr;
        const piezas::Caja caja = piezas::cajaDe(*p.planta);
        for (auto& v : viejas) {
            if (v->reclamada || v->duenno != p.duenno || v->techo != p.techo || !v->planta || !admitida(*v)) continue;
            const double a =
                caja.cruza(v->caja) ? apreciable(Area::operar(*v->planta, *p.planta, Op::intersectar).get()) : 0.0;
            if (a > minimo) {
                minimo = a;
                elegida = v.get();
            }
        }
        return elegida;
    };
    // The others are made over the old piece of their space and side they overlap most,
    // which keeps its name and its place among the space's surfaces.
    for (Deseada& p : d) {
        if (p.hacer == Hacer::nada) continue;
        Vieja* elegida = masSolapada(p, -1, [&](const Vieja& v) { return mismaClase(v.tipo, p.tipo, p.entera); });
        if (!elegida) continue;
        elegida->reclamada = true;
        p.hacer = Hacer::encima;
        p.muroAntiguo = elegida;
        p.tipo = elegida->tipo;
    }
    // A new one of another record kind (a part of a roof record) takes the name of the old
    // piece of its family it overlaps most, which goes.
    std::set<const Vieja*> nombresTomados;
    for (Deseada& p : d) {
        if (p.hacer != Hacer::nueva || !p.planta) continue;
        Vieja* elegida = masSolapada(p, kAreaTolerada, [&](const Vieja& v) {
            return !nombresTomados.count(&v) && familia(v.tipo) == familia(p.tipo);
        });
        if (!elegida) continue;
        nombresTomados.insert(elegida);
        p.nombre = elegida->nombre;
    }
    // The openings of every piece that changes are taken off it, to go where they lie.
    std::vector<Suelta> sueltas;
    std::set<const Vieja*> intactas;
    for (const Deseada& p : d)
        if (p.hacer == Hacer::nada && p.antigua) intactas.insert(p.antigua);
    const auto intacta = [&](const Vieja& v) { return intactas.count(&v) > 0; };
    for (auto& v : viejas) {
        if (intacta(*v)) continue;
        std::vector<ObjetoBase*> ventanas;
        for (int i = 0; i < v->muro->dameNumeroHijos(); ++i)
            if (v->muro->dameHijo(i)->dameTipo() == Ventana::codigo) ventanas.push_back(v->muro->dameHijo(i));
        for (ObjetoBase* w : ventanas) {
            auto* ventana = dynamic_cast<Ventana*>(w);
            if (ventana) ventana->calcularCoordenadas();
            Suelta s;
            s.pieza = v->nombre;
            s.espacio = v->duenno->dameNombre();
            s.techo = v->techo;
            if (ventana) s.esquinas = ventana->dameCoordenadas().damePuntos();
            w->borrarActor3D();
            s.ventana = v->muro->eliminarHijo(w);
            sueltas.push_back(std::move(s));
        }
    }
    // Whether a new piece of an old one's kind holds any of its part.
    const auto sigue = [&](const Vieja& v) {
        for (const Deseada& p : d) {
            if (familia(p.tipo) != familia(v.tipo) || (p.techo != v.techo && p.tipo != 5) || !p.planta || !v.planta)
                continue;
            if (apreciable(Area::operar(*p.planta, *v.planta, Op::intersectar).get()) > kAreaTolerada) return true;
        }
        return false;
    };
    // The old pieces no new one is made over go; a roof a floor now covers whole is kept
    // aside as it is, to come back if that floor goes.
    for (auto& v : viejas)
        if (!v->reclamada) {
            const std::string poligono = U::texto(v->muro, "Poligono");
            if (v->techo && familia(v->tipo) == 3 && (poligono.empty() || poligono == "Ninguno") &&
                !sigue(*v)) {
                v->muro->borrarActor3D();
                guardadas_.push_back({v->duenno->dameNombre(), v->duenno->eliminarHijo(v->muro)});
                v->guardada = true;
            } else {
                U::quitar(*v->duenno, v->muro);
            }
            v->muro = nullptr;
            ++resultado.cambios;
        }
    std::vector<std::pair<Muro*, const Deseada*>> hechas;
    for (Deseada& p : d) {
        Muro* m = nullptr;
        if (p.hacer == Hacer::nada) {
            m = p.antigua->muro;
        } else {
            bool devuelta = false;
            if (p.hacer == Hacer::encima) {
                m = p.muroAntiguo->muro;
            } else if (std::unique_ptr<ObjetoBase> guardada = devolver(p)) {
                // The roof the user had there, as it was.
                m = U::comoMuro(guardada.get());
                p.duenno->anadirHijo(std::move(guardada));
                p.construccion = U::texto(m, kConstruccion);
                devuelta = true;
            } else {
                const auto tipo = static_cast<unsigned char>(p.tipo);
                const std::string n = p.nombre.empty()
                                          ? p.duenno->crearHijoNombreUnico(p.duenno->dameNombre() + p.sufijo, tipo)
                                          : p.duenno->crearHijo(p.nombre, tipo, 0);
                m = U::comoMuro(n.empty() ? nullptr : p.duenno->buscarPorNombre(n));
                if (!m) continue;
            }
            ++resultado.cambios;
            if (devuelta) {
                // Placed by its own record (its tilt and figures as the user had them).
                m->calcularCoordenadas();
            } else {
                m->ponTexto(kConstruccion, p.construccion);
                ponerClase(*m, p);
                if (p.entera) colocarEntera(*m, p.techo);
                else colocarTrozo(*p.duenno, *m, p);
            }
        }
        hechas.push_back({m, &p});
    }
    // The openings onto the piece made where they lie: of their own space first, else of
    // whichever space now holds that part of the side (the other half of a split room).
    for (Suelta& s : sueltas)
        for (const bool suya : {true, false})
            for (const auto& [m, p] : hechas) {
                if (!s.ventana || p->techo != s.techo || (m->damePadre()->dameNombre() == s.espacio) != suya) continue;
                float x, y, anchura, altura;
                if (!situarHuecoEnMuro(*m, s.esquinas, x, y, anchura, altura)) continue;
                auto* ventana = dynamic_cast<Ventana*>(s.ventana.get());
                m->anadirHijo(std::move(s.ventana));
                const auto poner = [&](const char* clave, float valor) {
                    char t[32];
                    std::snprintf(t, sizeof t, "%.9g", double(valor));
                    ventana->ponTexto(clave, t);
                };
                poner("X", x);
                poner("Y", y);
                poner("Anchura", anchura);
                poner("Altura", altura);
                ventana->calcularCoordenadas();
            }
    // What the user had put on the pieces that changed, and that no piece made on their
    // part took.
    std::vector<piezas::Caja> cajas;
    for (const Deseada& p : d) cajas.push_back(p.planta ? piezas::cajaDe(*p.planta) : piezas::Caja{});
    for (auto& v : viejas) {
        if (intacta(*v)) continue;
        if (!v->aMano.empty()) {
            // Said apart from what is lost: what took its place, and what is left of it.
            const std::string nombre = conocido(v->nombre);
            std::string l = std::string(v->techo ? "El techo " : "El suelo ") + nombre + " (" + v->construccion +
                            "), dibujado a mano, queda " + (v->reclamada ? "en parte " : "") +
                            (v->techo ? "bajo " : "sobre ") + v->aMano + ": ";
            if (v->reclamada)
                l += "all\xED lo sustituye el forjado entre los dos; el resto sigue con " + v->construccion + ".";
            else if (v->guardada)
                l += "lo sustituye el forjado entre los dos, con la construcci\xF3n de un forjado; " + nombre +
                     " se guarda como estaba y vuelve si se elimina " + v->aMano + ".";
            else
                l += "se quita y lo sustituye el forjado entre los dos, con la construcci\xF3n de un forjado.";
            sustituido.push_back(l);
            continue;
        }
        bool construccionTomada = false, claseTomada = false, sigueIgual = false;
        for (std::size_t k = 0; k < d.size(); ++k) {
            const Deseada& p = d[k];
            if (familia(p.tipo) != familia(v->tipo) || (p.techo != v->techo && p.tipo != 5) || !p.planta || !v->planta)
                continue;
            if (!cajas[k].cruza(v->caja)) continue;
            if (apreciable(Area::operar(*p.planta, *v->planta, Op::intersectar).get()) <= kAreaTolerada) continue;
            sigueIgual = true;
            construccionTomada |= p.construccion == v->construccion;
            claseTomada |= p.tipo == 5 && p.clase == v->clase;
        }
        const Papel papel = v->tipo == 5 ? Papel::interior : Papel::fuera;
        const bool porDefecto = v->construccion.empty() || v->construccion == "Ninguno" ||
                                v->construccion == construccionPorDefecto(familia(v->tipo), v->techo, papel);
        // A roof the floor above now covers whole has no part left to keep anything.
        const bool cubierta = v->tipo != 5 && v->techo && !sigueIgual;
        if (!construccionTomada && !porDefecto && !cubierta)
            perdido.push_back("La construcci\xF3n " + v->construccion + " de " + conocido(v->nombre));
        if (v->tipo == 5 && !claseTomada && (v->clase == Clase::adiabatico || v->clase == Clase::medianera))
            perdido.push_back(std::string("El tipo ") + (v->clase == Clase::medianera ? "MEDIANERA" : "ADIABATICO") +
                              " de " + conocido(v->nombre));
        // A ceiling or floor that named nobody, each side holding its own, gives way to one
        // piece that names the space across (or to a roof).
        if (v->tipo == 5 && v->clase == Clase::estandar && v->vecino.empty() && !v->reclamada)
            perdido.push_back("El forjado " + conocido(v->nombre) + ", que no nombraba ning\xFAn espacio");
    }
    for (Suelta& s : sueltas)
        if (s.ventana) {
            perdido.push_back("El hueco " + s.ventana->dameNombre() + " de " + conocido(s.pieza));
            s.ventana.reset();
        }
}

void Derivacion::derivar(Interfaz& i) {
    // The spaces of each side, with their floors.
    std::vector<std::pair<Espacio*, Planta*>> abajo, arriba;
    for (Planta* p : i.abajo)
        for (Espacio* e : espaciosDe(*p)) abajo.emplace_back(e, p);
    for (Planta* p : i.arriba)
        for (Espacio* e : espaciosDe(*p)) arriba.emplace_back(e, p);
    // A floor on both sides (a mezzanine under a storey) has its spaces once.
    std::vector<Espacio*> todos;
    std::map<Espacio*, Planta*> plantaDe;
    for (const auto& v : {abajo, arriba})
        for (const auto& [e, p] : v)
            if (plantaDe.emplace(e, p).second) todos.push_back(e);
    const CarasForjados caras(todos);
    std::map<Espacio*, Enfrente> visibles;
    for (Espacio* e : todos)
        if (visible(*e)) visibles[e] = {e, plantaDe[e], planDe(*e), cajaDe(*e)};
    // The spaces across a side, nearest first (piezas::espaciosAlOtroLado): the same for the
    // spaces of a floor at one level.
    std::map<std::tuple<Planta*, bool, long>, std::vector<Enfrente>> alOtroLado;
    const auto frenteDe = [&](Espacio* e, Planta* p, bool techo) -> const std::vector<Enfrente>& {
        const float nivel = techo ? piezas::nivelTecho(*e) : piezas::nivelSuelo(*e);
        const auto clave = std::make_tuple(p, techo, std::lround(nivel * 1000.0));
        if (const auto it = alOtroLado.find(clave); it != alOtroLado.end()) return it->second;
        std::vector<Enfrente>& r = alOtroLado[clave];
        if (!i.terreno())
            for (Espacio* o : piezas::espaciosAlOtroLado(apilado, *e, techo))
                if (const auto it = visibles.find(o); it != visibles.end()) r.push_back(it->second);
        return r;
    };

    // The sides made here: the ceilings below, the floors above; those of `conservar` keep
    // every leftover.
    std::vector<Cara> lados;
    std::set<std::pair<Espacio*, bool>> conservar;
    const auto anadir = [&](Espacio* e, Planta* p, bool techo, const std::vector<Enfrente>& enfrente) {
        if (!construido(*e)) return;
        Cara c;
        c.espacio = e;
        c.techo = techo;
        c.planta = p;
        c.terreno = i.terreno();
        c.conservar = conservar.count({e, techo}) > 0;
        c.plan = planDe(*e);
        const float base = e->dameContorno().dameNumeroPuntos() > 0 ? e->dameContorno().dameZ(0) : 0.0f;
        c.z = base + (techo ? U::real(e, "Altura") : 0.0f);
        if (c.plan) {
            c.libre = copia(*c.plan);
            for (const PiezaHorizontal* ph : caras.de(*e, techo)) {
                if (ph->automatica) continue;
                if (Espacio* otro = contradice(*ph, *e, enfrente, i.terreno())) {
                    contradichas_[ph->muro] = otro->dameNombre();
                    continue;
                }
                c.libre = operar(c.libre, *ph->planta, Op::restar);
            }
            zonasDe(c, enfrente, *p, i.terreno());
        }
        lados.push_back(std::move(c));
    };
    const auto anadirLados = [&] {
        lados.clear();
        contradichas_.clear();
        for (const auto& [e, p] : abajo) anadir(e, p, true, frenteDe(e, p, true));
        for (const auto& [e, p] : arriba) anadir(e, p, false, frenteDe(e, p, false));
        for (const Cara& c : lados)
            if (c.plan && !c.libre) {
                // A plan that could not be worked out: nothing is made again, the user is told.
                U::avisarFalloBooleano(c.espacio->dameNombre());
                return false;
            }
        return true;
    };
    if (!anadirLados()) return;

    std::vector<std::unique_ptr<Vieja>> viejas;
    for (const Cara& c : lados)
        for (const PiezaHorizontal* ph : caras.de(*c.espacio, c.techo)) {
            const auto contradicha = contradichas_.find(ph->muro);
            if ((!ph->automatica && contradicha == contradichas_.end()) || ph->duenno != c.espacio) continue;
            auto v = std::make_unique<Vieja>();
            if (contradicha != contradichas_.end()) v->aMano = contradicha->second;
            v->muro = ph->muro;
            v->duenno = c.espacio;
            v->nombre = ph->muro->dameNombre();
            v->techo = c.techo;
            v->tipo = ph->muro->dameTipo();
            v->clase = v->tipo == 5 ? claseDe(*c.espacio, *ph->muro) : Clase::estandar;
            v->vecino = piezas::nombraA(*c.espacio, *ph->muro);
            v->construccion = U::texto(ph->muro, kConstruccion);
            v->entera = piezas::colocadaPorSuEspacio(*ph->muro);
            v->planta = ph->planta;
            v->caja = ph->caja;
            viejas.push_back(std::move(v));
        }
    std::vector<Deseada> d;
    for (;;) {
        fallo_ = false;
        deseadas(lados, viejas, d, i.terreno());
        // A plan that could not be cut leaves the old pieces, and what they carry, as they were.
        if (fallo_) return;
        emparejar(viejas, d);
        // The leftovers let go on a side, each a rounded edge or less, may add up to a hole
        // the check counts: that side is made again keeping every one.
        bool otraVez = false;
        for (const Cara& c : lados)
            if (!c.conservar && sinCubrir(c, d) > kAreaTolerada) {
                conservar.insert({c.espacio, c.techo});
                otraVez = true;
            }
        if (!otraVez) break;
        d.clear();
        for (auto& v : viejas) v->reclamada = false;
        if (!anadirLados()) return;
    }
    aplicar(viejas, d);
}

}  // namespace

ResultadoDerivacion derivarForjados(ObjetoBase& edificio, const std::vector<Planta*>& tocadas,
                                    const OpcionesDerivacion& opciones) {
    Derivacion derivacion(edificio, opciones);
    std::vector<Planta*> plantas;
    const auto anadirPlanta = [&](Planta* p) {
        if (p && presente(*p) && p->damePadre() == &edificio && std::find(plantas.begin(), plantas.end(), p) == plantas.end())
            plantas.push_back(p);
    };
    for (Planta* p : tocadas) anadirPlanta(p);
    for (Espacio* e : opciones.construir) anadirPlanta(U::plantaDe(*e));
    // The spaces follow their outlines as drawn.
    for (Planta* p : plantas) p->recalcularGeometria();

    std::vector<Interfaz> interfaces;
    const auto contiene = [](const std::vector<Planta*>& v, Planta* p) {
        return std::find(v.begin(), v.end(), p) != v.end();
    };
    const auto anadirInterfaz = [&](Planta* abajo, Planta* suelo) {
        for (const Interfaz& i : interfaces)
            if (abajo ? contiene(i.abajo, abajo) : (i.terreno() && i.arriba.front() == suelo)) return;
        Interfaz i;
        if (!abajo) {
            i.arriba.push_back(suelo);
            interfaces.push_back(std::move(i));
            return;
        }
        // The floors laid on it, those standing on their spaces by level and the floors these
        // are laid on, until none is added.
        i.abajo.push_back(abajo);
        for (std::size_t hechasAbajo = 0, hechasArriba = 0;
             hechasAbajo < i.abajo.size() || hechasArriba < i.arriba.size();) {
            for (; hechasAbajo < i.abajo.size(); ++hechasAbajo) {
                Planta* p = i.abajo[hechasAbajo];
                std::vector<Planta*> encima = derivacion.apilado.encima(*p);
                for (Planta* q : piezas::hermanasPorNivel(derivacion.apilado, *p, true)) encima.push_back(q);
                for (Planta* q : encima)
                    if (q && presente(*q) && !contiene(i.arriba, q)) i.arriba.push_back(q);
            }
            for (; hechasArriba < i.arriba.size(); ++hechasArriba) {
                Planta* p = i.arriba[hechasArriba];
                std::vector<Planta*> debajo{derivacion.apilado.debajo(*p)};
                for (Planta* q : piezas::hermanasPorNivel(derivacion.apilado, *p, false)) debajo.push_back(q);
                for (Planta* q : debajo)
                    if (q && presente(*q) && !contiene(i.abajo, q)) i.abajo.push_back(q);
            }
        }
        interfaces.push_back(std::move(i));
    };
    for (Planta* p : plantas) {
        anadirInterfaz(p, nullptr);
        if (Planta* abajo = derivacion.apilado.debajo(*p)) anadirInterfaz(abajo, nullptr);
        else anadirInterfaz(nullptr, p);
    }
    for (Interfaz& i : interfaces) derivacion.derivar(i);

    ResultadoDerivacion r = derivacion.resultado;
    r.perdido = derivacion.perdido;
    if (!r.perdido.empty() || !derivacion.sustituido.empty()) {
        std::string texto = opciones.cabecera.empty()
                                ? "Los forjados de " + std::string(plantas.size() == 1 ? "la planta " : "las plantas ") +
                                      listaPlantas(plantas) + " se han rehecho."
                                : opciones.cabecera;
        for (const std::string& l : derivacion.sustituido) texto += "\n" + l;
        if (!r.perdido.empty()) texto += derivacion.sustituido.empty() ? " No se conserva:" : "\nNo se conserva:";
        for (const std::string& l : r.perdido) texto += "\n" + l;
        damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
    }
    return r;
}

namespace {

// The spaces of the floors across a side of `espacio` (above its ceiling, or below its floor)
// over a part of `pieza`, as the derivation takes them: built (holding a surface) or standing
// for others.
std::vector<Espacio*> enfrenteDe(ObjetoBase& edificio, Espacio& espacio, bool arriba, const Area& pieza) {
    std::vector<Espacio*> r;
    // As the derivation takes them: every space that takes part.
    for (Espacio* e : piezas::espaciosAlOtroLado(edificio, espacio, arriba)) {
        const std::unique_ptr<Area> plan = piezas::plantaDe(*e);
        if (plan && apreciable(Area::operar(pieza, *plan, Op::intersectar).get()) > kAreaTolerada) r.push_back(e);
    }
    return r;
}

}  // namespace

void olvidarCubiertasGuardadas(const ObjetoBase& edificio) { guardadas().erase(&edificio); }

std::vector<Espacio*> espaciosEnfrente(ObjetoBase& edificio, Espacio& espacio, Muro& muro) {
    const std::unique_ptr<Area> pieza = piezas::proyeccionHorizontal(muro);
    if (!pieza) return {};
    return enfrenteDe(edificio, espacio, piezas::estaArriba(espacio, muro), *pieza);
}

std::vector<Espacio*> espaciosEnfrenteDeLado(ObjetoBase& edificio, Espacio& espacio, bool techo) {
    const std::unique_ptr<Area> plan = piezas::plantaDe(espacio);
    if (!plan) return {};
    return enfrenteDe(edificio, espacio, techo, *plan);
}
