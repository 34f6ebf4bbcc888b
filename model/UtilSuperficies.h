#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/AreaBooleana.h"
#include "common/ObjetoBase.h"
#include "common/Point3.h"

class Espacio;
class Muro;
class Planta;

// Small helpers shared by the space's surface operations: placement texts of surfaces,
// named-property shortcuts, removal with the 3D scene, and the floors around a space.
class UtilSuperficies {
public:
    // Edge number written after the first "V" of a placement text ("ESPCO-V12" gives 12);
    // -1 when there is no "V" or no whole number after it.
    static int numeroLado(const std::string& origen);
    // The placement text of an edge counted from 1: "ESPCO-V" followed by the number.
    static std::string textoLado(int lado);
    // Whole decimal number at the end of a text; -1 when it does not end in a digit.
    static int numeroFinal(const std::string& texto);
    // A surface stands on an edge when its placement is neither "SUELO" nor "TECHO".
    static bool esVertical(ObjetoBase* superficie);
    // A side split at the ground (a basement's, its buried part of type 6): its exterior
    // part, the surface of type 3 of the same placement, which takes the side's windows. Any
    // other surface, or one with no such part, is itself.
    static ObjetoBase* parteExterior(Espacio& espacio, ObjetoBase* superficie);
    // A floor or ceiling by its shape: its normal nearer the vertical than the horizontal.
    static bool esHorizontal(Muro& superficie);
    // The plan of points in the building's frame on the Boolean grid; null beyond it.
    static std::unique_ptr<AreaBooleana> plantaDePuntos(const std::vector<Point3>& puntos);
    // Plan area (m2) two outlines of points share.
    static double areaComunEnPlanta(const std::vector<Point3>& a, const std::vector<Point3>& b);

    static std::string texto(ObjetoBase* o, const std::string& propiedad);
    static float real(ObjetoBase* o, const std::string& propiedad, float defecto = 0);
    static int entero(ObjetoBase* o, const std::string& propiedad, int defecto = 0);
    // "0.00".
    static std::string fijo2(double valor);

    // The surface as a wall (null when it is none); a wall's coordinates recomputed.
    static Muro* comoMuro(ObjetoBase* superficie);
    static void calcular(ObjetoBase* superficie);
    // The first child of that name (null when none), and the children's names in order.
    static ObjetoBase* hijoDe(ObjetoBase* padre, const std::string& nombre);
    static ListaTextos nombresHijos(ObjetoBase* padre);

    // Takes the surface out of the scene and deletes it, windows and polygon included.
    static void quitar(Espacio& espacio, ObjetoBase* superficie);

    // The floor of a space, the building that holds it, and floors by name ("" and
    // "Ninguna" name no floor).
    static Planta* plantaDe(Espacio& espacio);
    static ObjetoBase* edificioDe(Espacio& espacio);
    static Planta* buscarPlanta(ObjetoBase* edificio, const std::string& nombre);
    // The first floor of the building whose "PlantaAnterior" is the given name.
    static Planta* plantaSuperior(ObjetoBase* edificio, const std::string& nombre);
    // Every floor laid on the floor of that name (its "PlantaAnterior"), in the building's
    // order; that floor itself is left out.
    static std::vector<Planta*> plantasSobre(ObjetoBase* edificio, const std::string& nombre);
    // The space of that name on the first floor that holds one.
    static Espacio* buscarEspacio(ObjetoBase* edificio, const std::string& nombre);

    // Plan length of a surface: distance between its first two absolute vertices.
    static float longitudPlanta(ObjetoBase* superficie);

    // A new wall of the space, named from the prefix, of the same kind as `muro` with all
    // its data (construction, partition type and neighbour, absorptance, ...) but without
    // its windows: the other piece of a wall cut in two. Null when it cannot be made.
    static ObjetoBase* trozoDeMuro(Espacio& espacio, const std::string& prefijo, ObjetoBase* muro);
    // Windows are placed to the centimetre: within half of one of a cut is at the cut.
    static constexpr float kHolguraCorte = 0.005f;   // m
    // A window starting at `x` (m along a wall) stays on the piece before a cut at
    // `longitud`: it starts before the cut, not at it.
    static bool antesDelCorte(float x, float longitud) { return x < longitud - kHolguraCorte; }
    // The windows of `desde` from `longitud` on (m along the wall) go to `hacia`, their
    // "X" less that length; with `todas`, every window, their "X" plus `longitud`.
    static void pasarVentanas(ObjetoBase* desde, ObjetoBase* hacia, float longitud, bool todas = false);

    // The project defaults' text of an option key (empty when there is none).
    static std::string opcionDefectos(const std::string& clave);
    static float radioSeleccion();
    static bool edicion7();

    // Tells the user and the validation log that a plan Boolean operation failed.
    static void avisarFalloBooleano(const std::string& espacio);
};
