#pragma once

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/ObjetoBase.h"

class DocumentoXML;
class Edificio;
class SistemaBase;

// Property name and text of each edit box and list of a system's form, in build order.
using ValoresFormulario = std::vector<std::pair<std::string, std::string>>;

// The lists of a system's form that are not properties: terminal units with the zone each
// serves, hot-water demands and generators, in the order shown.
struct ComposicionSistema {
    std::vector<std::pair<std::string, std::string>> terminales;
    ListaTextos demandas;
    ListaTextos calderas;
};

// Caption of each box of a system's form by the property it shows (a box missing here is
// named by its property).
using TitulosFormulario = std::vector<std::pair<std::string, std::string>>;

// What a composition panel of a system's form does when another tab becomes active.
enum class VisibilidadPanel { oculto, visible, igual };
struct PanelesPagina {
    VisibilidadPanel terminales, demandas, calderas;
};

// The systems window's controller, headless part: reading the standard systems library
// and the project systems file into their lists, preparing the systems for an
// energy-rating run (marks, default and reference systems, checks), writing the
// systems-simulation input and running the systems simulation on it.
class vistaGeneral {
public:
    // ---- Libraries and project lists ----
    // Reads BDTablasyEquipos.xml of the LIB folder into the standard lists, once per
    // process (nothing when the factors are already there or the file is missing).
    static void cargarBDTablasyEquipos();
    static void cargarBDTablasyEquipos(const std::string& fichero);
    // Reads a project systems file into the project lists (nothing when the project
    // factors are already there or the file is missing). A file that cannot be read is
    // reported, naming it and where it broke, loads nothing and is set aside: see
    // escribirSistemasProyecto.
    static void cargarSistemasProyecto(const std::string& fichero);
    // Writes the project lists as the project systems file (Definicion_Sistema, Edificio
    // named after the project, five containers); a file that cannot be written throws
    // ErrorFichero and the old file stays. The file that could not be read is left as it
    // was while the project lists are empty; once they hold anything it is first copied
    // to "<file>.ilegible".
    static void escribirSistemasProyecto(const std::string& fichero, const std::string& proyecto);
    // The project lists as the systems file holds them: compared before and after an
    // accept, it tells whether anything changed.
    static std::string textoSistemasProyecto();
    // Frees the project lists and the user lists of systems and equipment.
    static void liberarListasProyecto();
    // The systems file of a project file: <folder>/<name>.xml beside it.
    static std::string ficheroSistemasProyecto(const std::string& ficheroProyecto);
    // The edition switch with a project open: entering the energy-rating edition frees
    // the project lists and reads the systems file beside the project, with the standard
    // library; leaving it writes the lists there (ErrorFichero when it cannot be written).
    static void entrarEdicionCalificacion(const std::string& ficheroProyecto);
    static void salirEdicionCalificacion(const std::string& ficheroProyecto);

    // ---- Preparing a rating run ----
    // Each project system marks the spaces it serves and gives them its ventilation.
    static void asignarSistemasAEspacios();
    // True unless the building's "Tipo edificio" is exactly "Terciario".
    static bool esResidencial();
    // True when the project holds a hot-water or mixed system (else the user is told).
    static bool comprobarSistemasACS();
    // False, after telling the user, when a residential building has a system meant for
    // tertiary buildings ("Ambito" "RsmMT").
    static bool comprobarAmbitoSistemas();
    // False, after telling the user each, when a project equipment or terminal unit holds a
    // number of the systems file that was no number in its range.
    static bool comprobarValoresSistemas();
    // A default single-zone system with a constant-efficiency equipment for each space a
    // project system does not fully serve (user lists).
    static void completarSistemasDefecto();
    // The reference building's systems for the conditioned spaces (reference lists).
    static void completarSistemasReferencia();
    // Clears the marks and ventilation of the conditioned spaces and frees the defaults.
    static void limpiarSistemasEspacios();

    // ---- Systems-simulation input and run ----
    // Writes <proyecto>_DS.XML (object) or <proyecto>_DS_REF.XML (reference) into the DAT
    // folder and runs the systems simulation on it; true when the run succeeded.
    static bool escribirXMLSistemas(const std::string& proyecto, DocumentoXML& documento, Edificio& edificio);
    static bool escribirXMLSistemasReferencia(const std::string& proyecto, DocumentoXML& documento,
                                              Edificio& edificio);
    // Builds the input document of one variant (nothing saved, nothing run).
    static void construirEntradaVELTA(const std::string& proyecto, bool referencia, DocumentoXML& documento,
                                      Edificio& edificio);
    // True when VELTA.log of the EXE folder was read and shows no failure marker.
    static bool comprobarLogSimulacion();
    // The lines of VELTA.log that say why its run was aborted (those after the abort line).
    static std::vector<std::string> erroresLogSimulacion();

    // A single-zone system with a constant-efficiency equipment in the lists of that kind
    // (names made unique by the list), the equipment's properties set in order, then the
    // system's equipment, zone and ventilation.
    static void crearSistemaUnizona(unsigned char tipoLista, const std::string& sistema, const std::string& equipo,
                                    const std::string& zona, const std::string& caudal,
                                    const std::vector<std::pair<const char*, const char*>>& propiedades);

    // The ventilation text of a default system (general text, 15 significant digits) and
    // of a reference system (three decimals).
    static std::string textoCaudalDefecto(float caudal);
    static std::string textoCaudalReferencia(float caudal);

    // ---- Usage rules between project elements (names compare byte for byte) ----
    static bool equipoEnUso(const std::string& nombre);
    static bool acumuladorEnUso(const std::string& nombre);
    static bool unidadTerminalEnUso(const std::string& nombre, bool avisar);
    static bool demandaEnUso(const std::string& nombre, bool avisar);
    static bool factorEnUso(const std::string& nombre, bool avisar);
    // Deletes the project element of that name (the project tree's selection) unless it
    // is in use, which is told to the user; true when something was deleted, which is a
    // change of the project ("Cambios Vastron"). A system that serves spaces is deleted
    // only when the user confirms it.
    static bool borrarFactorCorreccion(const std::string& nombre);
    static bool borrarUnidadTerminal(const std::string& nombre);
    static bool borrarEquipo(const std::string& nombre);
    static bool borrarDemandaACS(const std::string& nombre);
    static bool borrarSistema(const std::string& nombre);
    // The zones a system names: a single-zone system's own zone, the zone list of any other.
    static ListaTextos zonasDeSistema(SistemaBase& sistema);
    // The spaces of the building a project system serves, each once: the zones it names
    // and its terminal units' zones.
    static ListaTextos zonasServidas(const std::string& sistema);
    // Items of a form list filled from the project ("ListaEquiposTipo1" ... "LZonas");
    // none for any other name.
    static ListaTextos itemsDeLista(const std::string& lista);

    // ---- Systems edited in the window ----
    // The form section of a system type code and back; empty / 0 when there is none.
    static std::string seccionDeTipo(int tipo);
    static int tipoDeSeccion(const std::string& seccion);
    // The terminal-unit group a section's system takes ("" for none), and whether it takes
    // hot-water demands and generators.
    static std::string grupoTerminalesDeSeccion(const std::string& seccion);
    static bool seccionConDemandas(const std::string& seccion);
    static bool seccionConCalderas(const std::string& seccion);
    // What a new or edited system may still take: the project's terminal units of a group,
    // hot-water demands and generators (boilers, then air-to-water heat pumps) no system uses.
    static ListaTextos terminalesLibres(const std::string& grupo);
    static ListaTextos demandasLibres();
    static ListaTextos calderasLibres();
    // The lists of a project system (none when there is no such system).
    static ComposicionSistema composicionDe(const std::string& sistema);
    // The footer's checks: the name free among the other project systems, every box
    // filled but the ventilation, and the lists each kind needs; false after telling the user.
    // An empty box is named by its caption under "Debe Completar todos los campos".
    static bool validarSistema(bool nuevo, const std::string& sistemaSeleccionado, const std::string& seccion,
                               const ValoresFormulario& valores, const ComposicionSistema& composicion,
                               const TitulosFormulario& titulos = {});
    static bool validarCamposSistema(const std::string& seccion, const ValoresFormulario& valores,
                                     const ComposicionSistema& composicion, const TitulosFormulario& titulos = {});
    // "Debe Completar todos los campos" followed by the caption of each empty field, one a line.
    static std::string textoCamposVacios(const ListaTextos& titulos);
    // The composition panels (terminal units, hot-water demands, generators) for the
    // caption of a system form's newly active tab.
    static PanelesPagina cambiarPagina(const std::string& tituloPestana);
    // A new project system of the section's kind from the form; its final name ("" for a
    // section of no system).
    static std::string crearSistemaDesdeFormulario(const std::string& seccion, const ValoresFormulario& valores,
                                                   const ComposicionSistema& composicion);
    // The form applied to the project system of that name; its final name ("" when there is
    // no such system).
    static std::string modificarSistemaDesdeFormulario(const std::string& sistema, const ValoresFormulario& valores,
                                                       const ComposicionSistema& composicion);

    // ---- Importing from the standard library ----
    // Copies a standard element into the project list of its kind (under its own name,
    // numbered when taken, or always numbered with `renombrar`) with the correction factors
    // an equipment names; the copy's name.
    static std::string importarElemento(ObjetoBase& estandar, bool renombrar);
    // The project tree's import items: the standard element of that name copied (an
    // accelerator "&" of the caption ignored); a factor or terminal unit whose name the
    // project already holds gets a numbered copy, announced. "" when there is no such element.
    static std::string importarEquipoMenu(const std::string& titulo);
    static std::string importarFactorMenu(const std::string& titulo);
    static std::string importarUnidadTerminalMenu(const std::string& titulo);

private:
    static void cargarContenedor(pugi::xml_node contenedor, unsigned char tipoLista, bool cuentaExacta);
};
