#pragma once

#include "engine/edificio/ListaAristas.h"
#include "engine/edificio/Particiones.h"
#include "common/Vector3d.h"

#include <functional>
#include <string>
#include <vector>

class LeerBDL;
class PoliArea;

namespace holva {

class Elemento;
class Global2;
class ValoresPorDefecto;

// The edges of the building's elements with their linear thermal bridges, and the
// interior partitions generated on the edges of its slabs. Works on the building's
// element list; elements are named by their position in it.
class AristasEdificio {
public:
    AristasEdificio(const std::vector<Elemento*>& elementos, Global2& global, const ValoresPorDefecto& defectos,
                    const LeerBDL& descripcion);

    // MULTIPLICADOR-CONTORNOS times the vertices of the elements' exterior faces.
    int maximoAristas() const;

    // Edges of the exterior faces, then the interior elements that lie on them; each
    // edge gets its bridge and its zones. Answers the edge count.
    int generarAristas();
    // Every edge's bridge shared among the elements that carry it.
    void repartirPuentesTermicos();
    // With `perimetros` the edge lengths along underground walls given to the first such
    // wall; then every underground wall reads its ground.
    void asignarPerimetrosTerreno(bool perimetros = true);
    const std::vector<ElementContour>& dameAristas() const { return aristas_.dameAristas(); }

    // Slab edges that may carry a partition: edges of horizontal faces, without those
    // under exterior walls or party walls; in add mode those under an interior wall are
    // marked. Their zones are those whose faces look up from them.
    std::vector<SegmentoParticion> generarSegmentosParticion(bool anadir) const;

    // The chosen face of an element: its first face when that side is no zone, else its
    // second when that side is no zone, else its first.
    static std::vector<Point3> caraElegida(const Elemento& e);
    static bool esHorizontal(const std::vector<Point3>& cara);
    static bool esExterior(const Elemento& e);

    // Interior elements that are not horizontal, party walls excepted, leave the list.
    static void quitarParticionesInteriores(std::vector<Elemento*>& elementos);
    // Zone by zone (multiplied spaces skipped): the zone's elements, then its
    // underground walls; elements without a simulated zone keep their order after them.
    static void ordenarElementosPorZona(std::vector<Elemento*>& elementos, const std::vector<bool>& multiplicado);
    // Running numbers 1, 2, ... of the one-dimensional and underground walls.
    static void numerarMuros(const std::vector<Elemento*>& elementos);

private:
    void asignarPuenteTermico(ElementContour& arista) const;
    void asignarZonasArista(ElementContour& arista) const;

    const std::vector<Elemento*>& elementos_;
    Global2& global_;
    const ValoresPorDefecto& defectos_;
    const LeerBDL& descripcion_;
    ListaAristas aristas_;
};

// Vertices of a face's first outline.
std::vector<Point3> puntosCara(const PoliArea& cara);
// Unit normal of an outline (Newell's sums); a degenerate one keeps its sums.
Vector3d normalContorno(const std::vector<Point3>& cara);

}  // namespace holva
