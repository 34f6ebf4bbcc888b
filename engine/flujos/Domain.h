#pragma once

#include "common/Rayo.h"

#include <array>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Cell;
class Recinto;
class ValoresPorDefecto;

// What the supply of every room carries, from the description's pollutant conditions.
struct ContaminantesSala {
    std::vector<float> difusividades;           // DIFFUSIVITY-ON-AIR, per pollutant
    std::vector<float> concentracionesChorro;   // JET-CONCENTRATIONS, per pollutant
};

// The zonal data of one space: the room as a box in its own frame (x along the
// outline's first edge, y to its left, z up; the room fills 0..Lx x 0..Ly x 0..H),
// the supply inlet and the outlet, the mesh partitions, and the values of the zone's
// element surfaces the cells see.
class Domain {
public:
    using Punto = std::array<float, 3>;

    enum Forma { sinForma = 0, redonda = 1, cuadrada = 2 };
    // The opening wall of a room without zonal data: no element is named so.
    static constexpr const char* sinMuro = "none";

    Domain() = default;
    // The zonal data of a space: its SPACE record `espacio`, the inlet and outlet blocks it
    // names (looked up in `descripcion`) and the defaults. Without pollutant conditions
    // (null) the room has none: opening walls "none", openings at 0, nothing else read.
    // What cannot be read is told on the standard output, kept in faltas() and read no
    // further; the rest is read all the same.
    Domain(const LeerBDL& espacio, const LeerBDL& descripcion, const ValoresPorDefecto& defectos,
           const ContaminantesSala* contaminantes);
    void readInlet(const LeerBDL& espacio, const LeerBDL& descripcion);
    void readOutlet(const LeerBDL& espacio, const LeerBDL& descripcion);
    // What the reading missed (a missing keyword or block, an unknown shape), each saying
    // what and where; a room with any cannot be computed.
    const std::vector<std::string>& faltas() const { return faltas_; }

    // Room frame and size.
    void setOrigin(float x, float y, float z) { origin = {x, y, z}; }
    void setAxis(float coseno, float seno) { axisCos = coseno; axisSin = seno; }
    void setLength(float l) { Lx = l; }
    void setWidth(float l) { Ly = l; }
    void setHeight(float l) { H = l; }
    // Inlet and outlet centres from building coordinates to the room frame.
    void toLocal();
    Punto toLocal(const Punto& edificio) const;
    Punto toBuilding(const Punto& sala) const;

    // Element surfaces of the zone: their enclosures (two surfaces per element), the
    // class of each element (1 window or opaque door) and their values.
    void allocateSurfaceArrays(int elementos);
    void setEnclosures(const Recinto* otros, const std::vector<int>* clases);
    void setOpeningEnclosure(const Recinto* huecos) { openingEnclosure_ = huecos; }
    void setSurfaceTemperature(int elemento, float t) { surfaceTemperature[size_t(elemento)] = t; }
    void setAirTemperature(float t) { airTemperature = t; }
    void allocatePollutantTables(int contaminantes, int elementos);
    void setSurfaceConcentration(int k, int elemento, float c) { surfaceConcentration[size_t(k)][size_t(elemento)] = c; }
    void setSurfaceEmission(int k, int elemento, float e) { surfaceEmission[size_t(k)][size_t(elemento)] = e; }

    // Ray from a cell centre (room frame) through one of its faces, in building coordinates.
    Rayo faceRay(const Punto& centro, int cara) const;
    // Index of the element the ray hits; -1 when it hits none.
    int elementHit(const Rayo& rayo) const;
    // Temperature of the element seen through a face; the room air's when none is seen.
    float surfaceTemperatureSeen(const Punto& centro, int cara) const;
    // Pollutant k's values of the element seen through a face; 0 when none is seen or the
    // tables hold no value for that pollutant or element (a room not given its zone's tables).
    float surfaceConcentrationSeen(const Punto& centro, int cara, int k) const;
    float surfaceEmissionSeen(const Punto& centro, int cara, int k) const;

    // After the step's solution: the boundary face of a cell each element touches (a
    // later face of a cell overwrites) and the air next to each element, the area-
    // weighted mean of the cells that touch it (AIR-TEMPERATURE and 0 when none does).
    // "Correspondencia.dat" goes to `carpeta` (empty: not written).
    void writeCorrespondence(const std::vector<Cell>& cells, const std::string& carpeta);
    float adjacentTemperature(int elemento) const;   // K
    float adjacentConcentration(int k, int elemento) const;
    // contact[element][cell]: face + 1, 0 when the cell does not touch the element.
    const std::vector<std::vector<int>>& contacts() const { return contact_; }

    std::string name;             // the space
    float Lx = 0, Ly = 0, H = 0;  // m
    int inletShape = sinForma, outletShape = sinForma;
    float Hoi = 0, Loi = 0, Doi = 0;  // m
    float Hoo = 0, Loo = 0, Doo = 0;  // m
    Punto inletCentre{}, outletCentre{};
    float V0 = 0, T0 = 0;        // m/s, K
    float externalPressure = 0;  // Pa
    float airTemperature = 0;    // K
    std::vector<float> surfaceTemperature;  // K, per element
    int pollutantCount = 0;
    std::vector<float> diffusivities;      // per pollutant, DIFFUSIVITY-ON-AIR
    std::vector<float> jetConcentrations;  // per pollutant, mass fraction of the supply
    std::vector<std::vector<float>> surfaceEmission, surfaceConcentration;  // [pollutant][element]
    int jetPartition = 0, crossPartition = 0;
    std::array<int, 3> partitions{};
    std::string inletWall = sinMuro, outletWall = sinMuro;   // elements that carry the openings
    float inletX = 0, inletY = 0, outletX = 0, outletY = 0;  // m along and up their wall
    Punto origin{};
    float axisCos = 1, axisSin = 0;
    float defaultAirTemperature = 0;   // K, AIR-TEMPERATURE of the defaults

private:
    struct Abertura;
    // Shape and size of one opening from the block its key names; the block of its
    // conditions, empty when it cannot be found.
    LeerBDL leerAbertura(const LeerBDL& espacio, const LeerBDL& descripcion, const Abertura& a, int& forma,
                         float& lado1, float& lado2, float& diametro);
    void leerReal(const LeerBDL& registro, const std::string& clave, const std::string& nombre, float& valor);
    void leerTexto(const LeerBDL& registro, const std::string& clave, const std::string& nombre, std::string& valor);
    void anotarFalta(const std::string& falta, const char* salida = nullptr);

    std::vector<std::string> faltas_;
    const Recinto* otherEnclosure_ = nullptr;
    const Recinto* openingEnclosure_ = nullptr;
    const std::vector<int>* elementClass_ = nullptr;
    std::vector<std::vector<int>> contact_;
    std::vector<float> adjacentTemperature_;
    std::vector<std::vector<float>> adjacentConcentration_;   // [pollutant][element]
};

}  // namespace holva
