#pragma once

#include "EspacioTrabajo.h"
#include "NombresProyecto.h"

#include <memory>
#include <string>
#include <vector>

class Descripcion;
class GestorBD;
class PuentesTermicos;
class UnionResEspacio;

// The project the main window holds: its file and names, its description, its
// construction library and its thermal bridges. The building, the shade, line, plan and
// polygon lists, the defaults and the schedule and condition libraries are the model's
// process-wide objects; cerrar empties them all. The work plane outlives projects; the
// space groups belong to the demand and peak-loads edition.
class Proyecto {
public:
    // An empty project "Defecto"; `tituloAplicacion` heads the window title.
    explicit Proyecto(std::string tituloAplicacion = "ZENDA");
    ~Proyecto();

    Proyecto(const Proyecto&) = delete;
    Proyecto& operator=(const Proyecto&) = delete;

    const std::string& dameFichero() const { return ficheroProyecto_; }
    // The project file as chosen (never lower-cased); the names follow it.
    void ponFichero(const std::string& ruta);
    const NombresProyecto& dameNombres() const { return nombres_; }

    Descripcion& dameDescripcion() { return *descripcion_; }
    // A new empty description named "Defecto".
    void nuevaDescripcion();
    GestorBD& dameLibreria() { return *libreria_; }
    PuentesTermicos& damePuentes() { return *puentes_; }
    EspacioTrabajo& dameEspacioTrabajo() { return espacioTrabajo_; }

    // The space groups, in the order of the results tree; the tree's nodes only refer
    // to them.
    const std::vector<std::unique_ptr<UnionResEspacio>>& dameGruposEspacios() const { return grupos_; }
    UnionResEspacio& anadirGrupoEspacios(const std::string& nombre);
    // A group made in the results window joins the project (and is saved with it).
    UnionResEspacio& adoptarGrupoEspacios(std::unique_ptr<UnionResEspacio> grupo);
    // Deletes a group of the project; false when it is not one.
    bool eliminarGrupoEspacios(const UnionResEspacio* grupo);

    // Empties the model: building, library, description, shades, lines, polygons,
    // plans, defaults, and in the demand edition the project schedules and conditions.
    void cerrar();

    // Clears every library entry's used mark and lets the building mark what it uses.
    void marcarUtilizados();

private:
    std::string tituloAplicacion_;
    std::string ficheroProyecto_ = "Defecto";
    NombresProyecto nombres_;
    std::unique_ptr<Descripcion> descripcion_;
    std::unique_ptr<GestorBD> libreria_;
    std::unique_ptr<PuentesTermicos> puentes_;
    EspacioTrabajo espacioTrabajo_;
    std::vector<std::unique_ptr<UnionResEspacio>> grupos_;
};

// The absolute folder of a project file; empty for a name without folder ("Defecto").
std::string carpetaDeProyecto(const std::string& fichero);
