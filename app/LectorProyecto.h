#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/LeerBDL.h"

class Contenedor;
class Directorios;
class Edificio;
class ObjetoBase;
class Proyecto;

// Reads a project file back into the model. The file is flat: a floor owns the SPACE
// records up to the next FLOOR header, a space the wall records up to the next SPACE
// header, a wall the WINDOW records up to the next wall header or the end of its space,
// whichever comes first. Every record kind is read in a fixed order, so a space's
// children come grouped by kind (exterior walls, Trombe walls, interior walls, walls in
// contact with the ground, roofs), each kind in file order. A record that cannot be
// loaded is noted in the validation log, and the rest of its kind in its scope skipped.
class LectorProyecto {
public:
    LectorProyecto(Proyecto& proyecto, const Directorios& carpetas);

    // Empties the model and reads the project file (the path as given) into it. False
    // when the file cannot be read, was saved in UTF-8 or holds no building (not a
    // project: the user is told), or some record could not be loaded.
    // A backup copy with the extension's last three letters replaced by "BAK" is made
    // once and never overwritten; it is written whole or not at all (the user told).
    bool leerProyecto(const std::string& fichero);
    // The same over the file's reader already made (`leido`), so the file is read once.
    bool leerProyecto(const std::string& fichero, LeerBDL leido);

    // "Nuevo": empties the model and starts a project "Defecto" from the defaults of the
    // LIB folder's VDef.dat, with the standard catalogue's closures, glazings, frames and
    // opening types in its library and the thermal bridges of its climatic zone. False, with the user told and the project left empty, when
    // that file cannot be read or has no readable DEFECTOS record.
    bool nuevoProyecto();

    // Reads the project library back from the file of that name in the TMP folder after
    // the library manager edited it; a "SI" change word marks the project changed. A file
    // that cannot be read is told and leaves the library as it was.
    bool recargarLibreria(const std::string& nombre);

    // Told after each floor is read, with the floors read and the floors in the file.
    void ponAvance(std::function<void(int hechas, int total)> avance) { avance_ = std::move(avance); }

private:
    // Reads up to `cuenta` records of a kind from the reader's position; false, with the
    // failure logged, when one cannot be loaded. `hijos` reads each one's children.
    template <class F>
    bool leerRegistros(LeerBDL& l, ObjetoBase* padre, const std::string& tipo, unsigned char codigo, int cuenta,
                       F hijos);
    bool leerTodos(LeerBDL& l, ObjetoBase* lista, const std::string& tipo, unsigned char codigo);
    // Children of a record, delimited from its header.
    bool leerPlanta(LeerBDL& l, ObjetoBase* planta, const LeerBDL::Cabecera& cabecera);
    bool leerEspacio(LeerBDL& l, ObjetoBase* espacio, const LeerBDL::Cabecera& cabecera);
    bool leerVentanas(LeerBDL& l, const LeerBDL::Cabecera& cabecera, ObjetoBase* muro, const std::string& tipo,
                      std::size_t finEspacio);
    bool leerPrimero(LeerBDL& l, ObjetoBase* objeto, const std::string& tipo);
    // The next record of a kind from the reader's position, cut out and handed to `leer`
    // with its name; false when there is none or it cannot be cut out.
    bool leerSiguiente(LeerBDL& l, const std::string& tipo,
                       const std::function<void(LeerBDL&, const std::string&)>& leer);
    // The first WORK-SPACE record into the work plane; true without one.
    bool leerEspacioTrabajo(LeerBDL& l);
    // Every SPC-UNION record as a new space group of the project.
    bool leerGruposEspacios(LeerBDL& l);
    void hacerCopiaSeguridad(const std::string& fichero) const;
    // Steps of leerProyecto, in file order.
    void empezarDescripcion(const std::string& fichero);
    bool leerDatosGenerales(LeerBDL& l);
    Edificio* leerEdificio(LeerBDL& l, bool demanda);
    bool leerPlantas(LeerBDL& l, Edificio* edificio);
    void leerPuentesTermicos(LeerBDL& l, Edificio* edificio);
    // The standard bridges read once, then the values of the building's zone.
    void asignarPuentesZona(Edificio* edificio);
    bool leerCondicionesProyecto(LeerBDL& l);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    std::function<void(int, int)> avance_;
};
