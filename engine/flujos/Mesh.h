#pragma once

#include "engine/flujos/Cell.h"

#include <string>
#include <vector>

namespace holva {

class Domain;
class Properties;

// The cells of a room for one step of the zonal model: a regular grid when the
// supply fan is off; with the fan on, the supply jet traced from the inlet and cut
// into sections, a mesh of the jet's vertical plane (the jet band and six regions
// round it) extruded across the room in slices, the middle slice holding the jet.
// Cells are numbered from 1; cells()[0] is never used.
class Mesh {
public:
    enum TipoChorro { sinTipo = 0, redondo = 1, plano = 2 };
    enum Direccion { sinDireccion = 0, horizontal = 1, descendente = 2 };
    enum Flotacion { isotermo = 0, frio = 1, caliente = 2 };

    // One point of the jet's trajectory (room frame, m; kg/s; K).
    struct PuntoChorro {
        float x = 0, z = 0, s = 0, theta = 0, b = 0;
        float xa = 0, za = 0, xb = 0, zb = 0;
        float m = 0, t = 0;
    };

    void setProperties(const Properties* propiedades) { properties_ = propiedades; }
    void setDomain(const Domain* dominio) { domain_ = dominio; }
    // Where the jet's traces ("Jet.dat", "M_r.dat") go, with its trailing separator;
    // empty (the default): not written.
    void setTraceFolder(std::string carpeta) { carpeta_ = std::move(carpeta); }
    void readDomain();

    void buildRegular();
    // The jet mesh, after the jet is traced. Jets that are not horizontal from the wall
    // x = 0 (downward ones are traced first), CROSS-PARTITION 1, a jet leaving the room
    // and a jet without a cell to receive it end the run (FinCalculo) naming the space.
    void buildJet();
    void releaseCells();

    int cellCount() const { return cellCount_; }
    int cellsPerSlice() const { return cellsPerSlice_; }
    std::vector<Cell>& cells() { return cells_; }
    const std::vector<Cell>& cells() const { return cells_; }

    void classifyJet();
    // The jet's trajectory from the inlet, 0.01 m a point, until an edge leaves the room:
    // horizontal from the wall x = 0, or downward from the ceiling when it is colder or
    // warmer than the room. Writes "Jet.dat" for every classified jet.
    void traceJet();
    int jetType() const { return jetType_; }
    int jetDirection() const { return jetDirection_; }
    int jetBuoyancy() const { return jetBuoyancy_; }
    float inletDiameter() const { return Doi_; }
    float extinction() const { return extinction_; }
    const std::vector<PuntoChorro>& trajectory() const { return trajectory_; }
    int pointCount() const { return pointCount_; }

private:
    struct Nodo {
        float x = 0, z = 0;
        bool ausente() const { return x == 0.0f && z == 0.0f; }
    };
    using Region = std::vector<std::vector<Nodo>>;  // node rows, top row first

    // The empirical law of the jet: round or plane; horizontal, or downward cold or warm.
    enum Ley {
        ninguna,
        redondoHorizontal,
        planoHorizontal,
        redondoDescendenteFrio,
        redondoDescendenteCaliente,
        planoDescendenteFrio,
        planoDescendenteCaliente
    };
    Ley law() const;
    float extinctionOf(Ley ley) const;
    void applyLaw(Ley ley, PuntoChorro& q, float m0) const;
    void nextPointHorizontal(const PuntoChorro& p, PuntoChorro& q) const;
    void placeEdges(PuntoChorro& q) const;
    void writeJetReport() const;
    void writeFarColumn(const Region& lejana) const;
    void jetSections();
    void buildJetPlane();
    void addJetBand();
    void addJetSides(bool frioJ, bool calienteJ);
    void addJetEnd(bool frioJ, bool calienteJ);
    void addFloorAndCeiling();
    void addFarColumn(bool frioJ, bool calienteJ);
    void addCells(const Region& r, bool tipoDeBloque, bool finalDeChorro);
    void addCell(int variante, const Nodo& n00, const Nodo& n01, const Nodo& n10, const Nodo& n11);
    void extrude(const std::vector<float>& cortesY);
    void findNeighbours(bool conSalida);
    void markJetCells();
    void markOutlets();
    void finish(bool chorro);
    void falloChorro(const std::string& motivo) const;

    std::string carpeta_;
    const Properties* properties_ = nullptr;
    const Domain* domain_ = nullptr;
    std::vector<Cell> cells_;
    int cellsPerSlice_ = 0;
    int cellCount_ = 0;
    float Lx_ = 0, Ly_ = 0, H_ = 0;
    int inletShape_ = 0, outletShape_ = 0;
    float Hoi_ = 0, Loi_ = 0, Doi_ = 0, Hoo_ = 0, Loo_ = 0, Doo_ = 0;
    float inlet_[3] = {0, 0, 0}, outlet_[3] = {0, 0, 0};
    float V0_ = 0, T0_ = 0, Ta_ = 0, externalPressure_ = 0;
    int n_ = 0, crossPartition_ = 0, nx_ = 0, ny_ = 0, nz_ = 0;
    int jetType_ = sinTipo, jetDirection_ = sinDireccion, jetBuoyancy_ = isotermo;
    std::vector<PuntoChorro> trajectory_;
    int pointCount_ = 0;
    float extinction_ = 0;  // m of arc
    // Sections of the jet: edges (sorted after the band is laid), width, flow, temperature.
    std::vector<float> XB_, ZB_, XA_, ZA_, anchura_, caudal_, temperatura_;
    float sliceWidth_ = 0;
};

}  // namespace holva
