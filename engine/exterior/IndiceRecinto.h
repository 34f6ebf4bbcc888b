#pragma once

#include "HuellaSuperficie.h"

#include "common/PoliArea.h"
#include "common/Rayo.h"
#include "common/Vector3d.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace holva {

// The surfaces of an enclosure that can block the sun, with a bounding-volume tree over
// their boxes: a ray is tested only against the surfaces whose box it crosses, so the cost
// follows the obstructions near the ray. Every surface's plane must be computed before
// the index is built. The surfaces are the caller's; positions never filled (null) are
// skipped.
class IndiceRecinto {
public:
    struct Caja {
        float min[3];
        float max[3];
    };
    // The box of some points (none: an empty box).
    static Caja cajaDe(const std::vector<Point3>& puntos);

    explicit IndiceRecinto(std::vector<const PoliArea*> superficies);

    int dameNumeroSuperficies() const { return static_cast<int>(superficies_.size()); }
    // Surface at position i, null when the position was never filled.
    const PoliArea* dameSuperficie(int i) const { return superficies_[size_t(i)]; }

    // True when the ray hits any surface (the surfaces of the crossed boxes only).
    bool algunImpacto(const Rayo& rayo) const;
    // The same by asking every surface in position order, each whole: the reference the
    // tree and the boxes must match.
    bool algunImpactoLineal(const Rayo& rayo) const;

    // The index of the surfaces, at their own positions, that a ray from one of `origenes`
    // into the half-space in front of `normal`, along one of `direcciones`, could hit: left
    // out are those no origin lies in front of (a surface is only hit from its front), those
    // whose box lies wholly behind every origin along `normal`, and those that face none of
    // the directions (as a surface in the origins' own plane and turned like it).
    IndiceRecinto alcanzables(const std::vector<Point3>& origenes, const Vector3& normal,
                              const std::vector<Vector3>& direcciones) const;
    // The surfaces of this index that face a ray of that direction (the only ones it can
    // hit), in an index of their own: its positions are not this one's.
    IndiceRecinto deCara(const Vector3& direccion) const;
    // The surfaces of this index that face a ray of that direction (as deCara keeps them)
    // and that such a ray from a point of the box `origenes` could hit (its box crossed,
    // HuellaSuperficie::descartaHaz), in an index of their own.
    IndiceRecinto alAlcance(const Caja& origenes, const Vector3& direccion) const;
    // True when a ray of that direction may hit surface s: it faces the ray, or the
    // direction is not of unit length (the surface judges it then).
    static bool encara(const PoliArea& s, const Vector3& direccion);

private:
    IndiceRecinto() = default;

    using Orientacion = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint64_t>;
    // The bits of a surface's normal and ray tolerance: all that tells which directions it faces.
    static Orientacion orientacionDe(const PoliArea& s);

    struct Nodo {
        Caja caja;
        int primero = 0;    // leaf: first entry of orden_
        int cuenta = 0;     // leaf: number of surfaces; 0 for an inner node
        int izquierdo = 0;  // inner node: the children's positions in nodos_
        int derecho = 0;
        int orientacion = -1;      // of all its surfaces, -1 when they differ
        double alturaMinima = 0;   // of their origins along their (one) normal
    };

    // What the index keeps of a surface it holds: its position, its box, its footprint, its
    // plane (normal and origin, as the tests of a ray take them, and the origin's height
    // along the normal) and its orientation among those of the index built from surfaces.
    struct Entrada {
        const PoliArea* superficie;
        int posicion;
        Caja caja;
        HuellaSuperficie huella;
        Vector3d normal, origen;
        double altura;
        int orientacion;
    };

    // Appends the entry's surface at the next position of this index.
    void anadir(const Entrada& e);
    // The tree over the entries; `porOrientaciones`: each orientation's entries under
    // subtrees of their own, so a search may leave out an orientation or its planes whole.
    void construirArbol(bool porOrientaciones = false);
    int construir(int desde, int hasta, bool porOrientaciones);
    static bool delanteDeAlguno(const Entrada& e, const std::vector<Vector3d>& origenes, const Caja& cajaOrigenes);
    static bool cruzaCaja(const Caja& c, const double origen[3], const double inversa[3]);
    // Whether a ray of that direction from some point of the box `origenes` may cross box c
    // as cruzaCaja judges it.
    static bool hazCruzaCaja(const Caja& c, const Caja& origenes, const Vector3& direccion);
    // Depth first over the tree, in the order of orden_: the nodes whose box `entra` accepts
    // are entered, and `hoja` is asked for each entry of their leaves until it answers true
    // (then so does recorrer).
    template <class Entra, class Hoja> bool recorrer(Entra&& entra, Hoja&& hoja) const;
    bool impactaSuperficie(int i, const Rayo& rayo) const;

    std::vector<const PoliArea*> superficies_;   // by position
    // The surfaces held, in position order: an index of a few surfaces out of many copies
    // those few, not a box and a footprint for every position.
    std::vector<Entrada> entradas_;
    std::vector<int> orden_;   // entries, in the tree's order
    std::vector<Nodo> nodos_;
    // One surface of each orientation of the entries, by orientation number: numbered in the
    // index built from surfaces, kept by the indexes made out of it.
    std::vector<const PoliArea*> orientaciones_;
};

}  // namespace holva
