#pragma once

#include "common/Point3.h"
#include "engine/edificio/ColocacionEdificio.h"

#include <functional>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

// One SPACE record as the building keeps it, by its space index (its position among all
// SPACE records); its zone has the code -(index + 1).
struct DatosEspacio {
    std::string nombre;            // quoted
    int multiplicado = 0;          // MULTIPLIED: no geometry, no elements, no zone
    float multiplicador = 1;       // its own MULTIPLIER times the floor's
    float altura = 0, area = 0, alturaEfectiva = 0;   // m, m2, m
    int planta = -1;
    float zPlanta = 0;
    std::string nombrePlanta;
    std::vector<Point3> contorno;  // placed outline, building coordinates
    float pesoForjado = 0;         // FLOOR-WEIGHT
    int pilares = 0;               // PILLARS-NUMBER
    int condicionesOperacionales = -1, condicionesSistemas = -1;   // in the conditions name lists
};

// The floors and spaces of a description read in the building's order: each floor, then
// each of its spaces with its placement, height, area and effective height, its floor
// weight, pillars and the conditions it names. `alLeerEspacio` builds the space's
// elements while its placement is current (the section runs from its header to the
// next space). Every broken record is a fatal check naming it.
class EspaciosEdificio {
public:
    using AlLeerEspacio = std::function<void(const DatosEspacio& espacio, int indice, const ColocacionEdificio&,
                                             const LeerBDL& seccion)>;

    static constexpr const char* sinFuentes = "SIN-FUENTES-INTERNAS-POR-DEFECTO";
    static constexpr const char* noAcondicionado = "NO-ACONDICIONADO-POR-DEFECTO";

    EspaciosEdificio(LeerBDL& descripcion, Global2& global, const ValoresPorDefecto& defectos,
                     ColocacionEdificio& colocacion, const AlLeerEspacio& alLeerEspacio = {});

    std::vector<DatosEspacio> espacios;
    std::vector<std::string> nombresEspacios;   // every SPACE record, read before the floors
    std::vector<std::string> plantas;
    // Conditions names in description order, each list ended by its built-in entry.
    std::vector<std::string> nombresOperacionales, nombresSistemas;
    int zonaRadiacionInterior = -1;   // space whose interior radiation is calculated

    // Space index of a space name (quoted or bare), -1 when none; later spaces included.
    int indiceEspacio(const std::string& nombre) const;

private:
    void leerPlanta(LeerBDL& descripcion, const std::string& nombre, int indicePlanta);
    void leerEspacio(const LeerBDL& seccionPlanta, const std::string& nombre, int indicePlanta);
    void leerZona(DatosEspacio& espacio, const LeerBDL& registro);

    const LeerBDL& descripcion_;
    Global2& global_;
    const ValoresPorDefecto& defectos_;
    ColocacionEdificio& colocacion_;
    AlLeerEspacio alLeerEspacio_;
    float alturaPlanta_ = 0, multiplicadorPlanta_ = 1;
};

}  // namespace holva
