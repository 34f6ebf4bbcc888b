/*
 * Works out which surfaces hold the ceiling and floor of each space, and which spaces lie across a
 * slab. Apilado reads once how the floors are stacked, and espaciosAlOtroLado and hermanasPorNivel
 * use it, with levels compared to 5 mm, to find what stands above or below. Surfaces and outlines
 * are projected to plans on a millimetre grid, where the areas are subtracted and measured.
 * CarasForjados joins these parts: it projects each surface, decides its side and owner, and files
 * it under the space that holds it and the one it names across.
 */
#include "PiezasHorizontales.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "Muro.h"
#include "MuroCubierta.h"
#include "Planta.h"
#include "Poligono.h"
#include "UtilSuperficies.h"
#include "bdPoligonos.h"

namespace piezas {

using U = UtilSuperficies;

std::vector<Espacio*> espaciosDe(ObjetoBase& edificio) {
    // Keeps the building's child order for floors and each floor's for spaces; a null floor and
    // children that are not spaces are passed over.
    std::vector<Espacio*> v;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio.dameHijo(i);
        for (int j = 0; planta && j < planta->dameNumeroHijos(); ++j)
            if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j))) v.push_back(e);
    }
    return v;
}

// A space under no floor is judged by itself alone; one on a floor is left out as well while that
// floor is unfinished.
bool participa(Espacio& e) {
    if (enCurso(e) || sinTerminar(e)) return false;
    Planta* planta = U::plantaDe(e);
    return !planta || !sinTerminar(*planta);
}

// A floor that names itself as the one below counts as laid on nothing, so that no floor is paired
// with itself.
Planta* plantaDebajo(ObjetoBase& edificio, Planta& p) {
    Planta* abajo = U::buscarPlanta(&edificio, U::texto(&p, "PlantaAnterior"));
    return abajo && abajo != &p && !sinTerminar(*abajo) ? abajo : nullptr;
}

Apilado::Apilado(ObjetoBase& edificio) {
    // Two passes are needed: a floor may name one that comes later among the children, so all the
    // names must be in the map before any is looked up.
    std::map<std::string, Planta*> porNombre;
    std::vector<Planta*> plantas;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Planta*>(edificio.dameHijo(i))) {
            plantas.push_back(p);
            porNombre.emplace(p->dameNombre(), p);   // the first that bears it
        }
    for (Planta* p : plantas) {
        const std::string anterior = U::texto(p, "PlantaAnterior");
        const auto it = anterior.empty() || anterior == "Ninguna" ? porNombre.end() : porNombre.find(anterior);
        Planta* abajo = it == porNombre.end() ? nullptr : it->second;
        if (!abajo || abajo == p) continue;
        // The two maps are not mirrors of each other. An unfinished lower floor is left out of
        // debajo_, and an unfinished upper one out of encima_, each judged by the floor that the
        // lookup would return.
        if (!sinTerminar(*abajo)) debajo_[p] = abajo;
        if (!sinTerminar(*p)) encima_[abajo].push_back(p);
    }
}

const std::vector<Planta*>& Apilado::encima(Planta& abajo) const {
    // A static empty list lets the method return a reference even when nothing is laid on the
    // floor. A list that is found lives only as long as this Apilado.
    static const std::vector<Planta*> ninguna;
    const auto it = encima_.find(&abajo);
    return it == encima_.end() ? ninguna : it->second;
}

Planta* Apilado::debajo(Planta& planta) const {
    const auto it = debajo_.find(&planta);
    return it == debajo_.end() ? nullptr : it->second;
}

// Takes the height of the first contour point for the whole space; a space not yet placed has no
// points and answers 0.
float nivelSuelo(Espacio& e) { return e.dameContorno().dameNumeroPuntos() > 0 ? e.dameContorno().dameZ(0) : 0.0f; }

float nivelTecho(Espacio& e) { return nivelSuelo(e) + U::real(&e, "Altura"); }

namespace {

// Two levels closer than a rounded edge are one.
bool mismoNivel(float a, float b) { return std::fabs(a - b) <= kAnchoTolerado; }

// The floors laid on the same floor as `p`, but `p`.
std::vector<Planta*> hermanas(const Apilado& apilado, Planta& p) {
    // Empty when the floor is laid on nothing, so two floors on the ground are not taken as
    // siblings.
    std::vector<Planta*> r;
    if (Planta* abajo = apilado.debajo(p))
        for (Planta* h : apilado.encima(*abajo))
            if (h != &p) r.push_back(h);
    return r;
}

std::vector<Espacio*> espaciosQueParticipan(Planta& p) {
    std::vector<Espacio*> r;
    for (int i = 0; i < p.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(i)); e && participa(*e)) r.push_back(e);
    return r;
}

}  // namespace

bool seApoya(ObjetoBase& edificio, Espacio& arriba, Espacio& abajo) {
    Planta* pa = U::plantaDe(arriba);
    Planta* pb = U::plantaDe(abajo);
    if (!pa || !pb || pa == pb) return false;
    // A floor laid directly on the other is enough, whatever the levels. Otherwise both must share
    // the floor below and the levels must agree: a mezzanine space that starts at 3 m and is 2.5 m
    // high carries a storey space that starts at 5.5 m.
    Planta* debajo = plantaDebajo(edificio, *pa);
    if (debajo == pb) return true;
    return debajo && debajo == plantaDebajo(edificio, *pb) && mismoNivel(nivelSuelo(arriba), nivelTecho(abajo));
}

std::vector<Espacio*> espaciosAlOtroLado(ObjetoBase& edificio, Espacio& espacio, bool techo) {
    // Reads the stacking of the whole building again at each call; for many spaces, build one
    // Apilado and use the other overload.
    return espaciosAlOtroLado(Apilado(edificio), espacio, techo);
}

std::vector<Espacio*> espaciosAlOtroLado(const Apilado& apilado, Espacio& espacio, bool techo) {
    std::vector<Espacio*> r;
    Planta* planta = U::plantaDe(espacio);
    if (!planta) return r;
    std::vector<Planta*> plantas;
    if (techo) plantas = apilado.encima(*planta);
    else if (Planta* abajo = apilado.debajo(*planta)) plantas.push_back(abajo);
    for (Planta* p : plantas)
        for (Espacio* e : espaciosQueParticipan(*p)) r.push_back(e);
    // The spaces of the floors laid beside this one that stand across it by their levels.
    const std::size_t propias = plantas.size() > 1 ? 0 : r.size();
    // The height of the slab itself: a sibling's space counts over a ceiling when its floor is at
    // this level, and under a floor when its ceiling is.
    const float nivel = techo ? nivelTecho(espacio) : nivelSuelo(espacio);
    for (Planta* p : hermanas(apilado, *planta))
        for (Espacio* e : espaciosQueParticipan(*p))
            if (mismoNivel(techo ? nivelSuelo(*e) : nivelTecho(*e), nivel)) r.push_back(e);
    // The nearest first: over a ceiling the lowest, under a floor the highest.
    if (r.size() > propias)
        std::stable_sort(r.begin(), r.end(), [&](Espacio* a, Espacio* b) {
            // Both directions compare the candidates' floor levels, and the stable sort keeps
            // equal ones in the order found. When one floor lies directly across and no sibling
            // adds a space, propias equals r.size() and nothing is sorted.
            return techo ? nivelSuelo(*a) < nivelSuelo(*b) : nivelSuelo(*a) > nivelSuelo(*b);
        });
    return r;
}

std::vector<Planta*> hermanasPorNivel(const Apilado& apilado, Planta& planta, bool encima) {
    std::vector<Planta*> r;
    const auto niveles = [](Planta& p, bool techo) {
        std::vector<float> v;
        for (Espacio* e : espaciosQueParticipan(p)) v.push_back(techo ? nivelTecho(*e) : nivelSuelo(*e));
        return v;
    };
    // With encima, this floor's ceilings are matched with the siblings' floors; without it, its
    // floors with their ceilings. One matching pair is enough for a sibling to be listed, and it
    // is listed once.
    const std::vector<float> propios = niveles(planta, encima);
    for (Planta* h : hermanas(apilado, planta)) {
        const std::vector<float> suyos = niveles(*h, !encima);
        if (std::any_of(suyos.begin(), suyos.end(), [&](float n) {
                return std::any_of(propios.begin(), propios.end(), [&](float m) { return mismoNivel(n, m); });
            }))
            r.push_back(h);
    }
    return r;
}

Caja cajaDe(const AreaBooleana& area) {
    // Starts empty (x1 < x0), so the first point sets all four sides, and an area without regions
    // gives back an empty box. Reading the outer rings is enough, since a hole lies inside its
    // ring.
    Caja c;
    for (const AreaBooleana::Region& r : area.dameRegiones())
        for (const AreaBooleana::PuntoEntero& q : r.exterior) {
            if (c.vacia()) {
                c = {q.x, q.y, q.x, q.y};
                continue;
            }
            c.x0 = std::min(c.x0, q.x);
            c.y0 = std::min(c.y0, q.y);
            c.x1 = std::max(c.x1, q.x);
            c.y1 = std::max(c.y1, q.y);
        }
    return c;
}

double areaApreciable(const AreaBooleana& area) {
    if (area.estaVacia()) return 0;
    // Measured part by part, not region by region: a wide part joined to a long thin strip
    // counts, as it does when the strip is cut off by another piece.
    const auto ancha = AreaBooleana::sinFranjas(area, static_cast<int32_t>(std::lround(kAnchoTolerado * 1000.0)));
    // When sinFranjas gives nothing back, the full area is the answer.
    return ancha ? ancha->dameArea() : area.dameArea();
}

double sinCubrir(const AreaBooleana& plan, const std::vector<const AreaBooleana*>& piezas) {
    // The pieces are cut from a copy one after another, so an overlap is not counted twice. Two
    // pieces of 12 m² that share 4 m² leave nothing of a 20 m² plan, where adding their areas
    // would give 24.
    std::unique_ptr<AreaBooleana> libre = std::make_unique<AreaBooleana>(plan);
    for (const AreaBooleana* p : piezas) {
        // A cut that fails ends in 0, the same answer as a side fully covered.
        if (!libre) return 0;
        if (p) libre = AreaBooleana::operar(*libre, *p, AreaBooleana::Operacion::restar);
    }
    return libre ? areaApreciable(*libre) : 0;
}

namespace {

// To the nearest millimetre: pieces cut on the grid and stored in metres come back to their
// own grid points, so that neighbours meet without a sliver between them.
// Null when it encloses no more than `minimo` m².
std::unique_ptr<AreaBooleana> plantaRedondeada(const std::vector<Point3>& puntos, double minimo) {
    AreaBooleana::Contorno contorno;
    for (const Point3& p : puntos) {
        // Metres become whole millimetres: 3.4996 m gives 3499.6 and is rounded to 3500.
        const double x = std::round(p.x * 1000.0), y = std::round(p.y * 1000.0);
        // The range must be tested before the cast, which is undefined for a value that does not
        // fit in 32 bits. Written as a negated condition it also refuses NaN, for which every
        // comparison is false.
        if (!(x >= -2147483648.0 && x <= 2147483647.0 && y >= -2147483648.0 && y <= 2147483647.0)) return nullptr;
        contorno.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
    auto area = AreaBooleana::desdeContorno(contorno);
    return area && area->dameArea() > minimo ? std::move(area) : nullptr;
}

}  // namespace

std::unique_ptr<AreaBooleana> plantaDe(Espacio& e) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(e.damePoligono());
    // An outline whose sides cross encloses no plan a slab could hold (and is refused as such).
    if (!p || p->dameNumeroVertices() < 3 || p->tieneErrores()) return nullptr;
    // A contour whose number of points differs from the polygon's is placed again first, which
    // covers a space that was never placed. So this call may change the space.
    if (e.dameContorno().dameNumeroPuntos() != p->dameNumeroVertices()) e.calcularPosicion();
    if (e.dameContorno().dameNumeroPuntos() < 3) return nullptr;
    return plantaRedondeada(e.dameContorno().damePuntos(), kAreaTolerada);
}

std::unique_ptr<AreaBooleana> proyeccionHorizontal(Muro& m) {
    const auto& puntos = m.dameCoordenadas().damePuntos();
    if (puntos.size() < 3) return nullptr;
    // Sums the outline's normal edge by edge (Newell's method), which needs no choice of three
    // corners and works for concave outlines. Its length is twice the area: a level square of 1 m
    // gives nz = 2 or -2, by its direction of turn.
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const Point3& a = puntos[i];
        const Point3& b = puntos[(i + 1) % puntos.size()];
        nx += double(a.y - b.y) * (double(a.z) + b.z);
        ny += double(a.z - b.z) * (double(a.x) + b.x);
        nz += double(a.x - b.x) * (double(a.y) + b.y);
    }
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A singular element is a roof by its plan however steep; an upright one is a gable.
    const double minimo = m.dameTipo() == MuroCubierta::codigo ? 0.02 : 0.5;
    // |nz| / n is the cosine of the tilt. A roof at 45° gives 0.71 and passes the 0.5 limit; at
    // 70° it gives 0.34 and passes only as a singular element. The negated test also drops an
    // outline of no area before the ratio matters.
    if (!(n > 0) || std::fabs(nz) < minimo * n) return nullptr;
    // A piece of a few square centimetres holds them: the derivation makes one where the
    // leftovers of a side add up to more than a rounded edge.
    return plantaRedondeada(puntos, 0);
}

bool estaArriba(Espacio& espacio, Muro& m) {
    // A recorded origin of TECHO or SUELO decides alone. Otherwise the mean height is compared
    // with the space's floor level, with 1 cm of margin: over a floor at 3 m, a surface at 3.005 m
    // is still on the floor side.
    const std::string origen = U::texto(&m, "Origen");
    if (origen == "TECHO") return true;
    if (origen == "SUELO") return false;
    Planta* planta = U::plantaDe(espacio);
    const float suelo = (planta ? planta->dameZ() : 0.0f) + U::real(&espacio, "Z");
    return m.dameCoordenadas().dameCotaMedia() > suelo + 0.01f;
}

std::string nombraA(Espacio& duenno, Muro& m) {
    // Only type 5 can name a space across. An empty name, "Ninguno" and the owner's own name all
    // give an empty answer, so callers need a single test.
    if (m.dameTipo() != 5 || U::texto(&m, "TipoParamento") == "MEDIANERA") return {};
    const std::string vecino = U::texto(&m, "Vecino");
    if (vecino.empty() || vecino == "Ninguno" || vecino == duenno.dameNombre()) return {};
    return vecino;
}

bool colocadaPorSuEspacio(Muro& m) {
    return m.dameVertices3D().empty() && (m.damePoligonoPropio().empty() || m.damePoligonoPropio() == "Ninguno");
}

bool esAutomatica(Espacio& duenno, Muro& m) {
    const int tipo = m.dameTipo();
    if (tipo != 3 && tipo != 5 && tipo != 6 && tipo != MuroCubierta::codigo) return false;
    const std::string& nombre = m.dameNombre();
    const std::string& espacio = duenno.dameNombre();
    // A name that does not begin with the space's is automatic at once. This test also keeps the
    // offset used below inside the name, as std::string::compare throws for an offset past the
    // end.
    if (nombre.compare(0, espacio.size(), espacio) != 0) return true;
    // The names the hand tools give: the singular elements' ("C") and the slab tool's
    // ("F") counters, a kind chosen in "Tipo de Elemento", a virtual join's copies.
    static const char* const aMano[] = {"F", "C", "_ME", "_PI", "_CUB", "_TER", "_MED", "_MT", "_MCP"};
    for (const char* sufijo : aMano) {
        const std::string s(sufijo);
        // The suffix must be followed by digits to the very end. In space "P01_E01", "P01_E01C004"
        // leaves "004" and is by hand, while "P01_E01_Techo" matches no suffix. "_MED1" fails as
        // "_ME" because "D1" is not all digits, and is then caught by "_MED".
        if (nombre.compare(espacio.size(), s.size(), s) != 0) continue;
        const std::size_t cifras = espacio.size() + s.size();
        if (cifras < nombre.size() &&
            std::all_of(nombre.begin() + cifras, nombre.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    return true;
}

}  // namespace piezas

CarasForjados::CarasForjados(const std::vector<Espacio*>& espacios) : espacios_(espacios) {
    using U = UtilSuperficies;
    // Filled before any surface is read, because a piece may name a space that comes later in the
    // list. emplace keeps the first space of a repeated name.
    std::unordered_map<std::string, Espacio*> porNombre;
    for (Espacio* e : espacios_) porNombre.emplace(e->dameNombre(), e);
    // Pieces that name a space across are held back until all owners have been filed, so that a
    // space's own pieces come first in its list.
    std::vector<const PiezaHorizontal*> ajenas;
    for (Espacio* e : espacios_) {
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
            if (!m) continue;
            // A surface standing on an edge of the outline is a wall, whatever its shape.
            const std::string origen = U::texto(m, "Origen");
            if (origen.rfind("ESPCO", 0) == 0) continue;
            std::shared_ptr<const AreaBooleana> planta = piezas::proyeccionHorizontal(*m);
            if (!planta) continue;
            auto p = std::make_unique<PiezaHorizontal>();
            p->muro = m;
            p->duenno = e;
            p->techo = piezas::estaArriba(*e, *m);
            p->planta = std::move(planta);
            p->caja = piezas::cajaDe(*p->planta);
            p->automatica = piezas::esAutomatica(*e, *m);
            if (const std::string otro = piezas::nombraA(*e, *m); !otro.empty()) {
                const auto it = porNombre.find(otro);
                if (it != porNombre.end()) p->nombrado = it->second;
            }
            // The lists hold plain pointers to pieces owned by piezas_. They stay valid when that
            // vector grows, since only the unique_ptr moves and not the piece.
            caras_[{e, p->techo}].push_back(p.get());
            if (p->nombrado) ajenas.push_back(p.get());
            piezas_.push_back(std::move(p));
        }
    }
    // The side is turned over for the named space: a piece on its owner's ceiling is part of the
    // floor of the space above.
    for (const PiezaHorizontal* p : ajenas) caras_[{p->nombrado, !p->techo}].push_back(p);
}

const std::vector<const PiezaHorizontal*>& CarasForjados::de(const Espacio& espacio, bool techo) const {
    // A space that was not given, or a side without pieces, answers this shared empty list. Spaces
    // are found by address, not by name.
    static const std::vector<const PiezaHorizontal*> ninguna;
    const auto it = caras_.find({&espacio, techo});
    return it == caras_.end() ? ninguna : it->second;
}
