#pragma once

#include <memory>
#include <string>

#include "ArbolLibreria.h"
#include "VistaCerramiento.h"
#include "VistaMaterial.h"
#include "common/Cambios.h"
#include "common/ObjetoBase.h"

class DocumentoXML;
class FormularioGestorBD;
class GestorBD;

// The controller of one library window: its library document and change flag, the tree
// of families, groups and entries, the pop-up menu's commands, the editors' accept, open,
// save, XML export, the close question, and copying entries from and to other files.
class VistaGestorBD {
public:
    // `formulario` may be null (no window: every question answers its default).
    VistaGestorBD(std::unique_ptr<GestorBD> gestor, FormularioGestorBD* formulario);
    ~VistaGestorBD();

    void ponFormulario(FormularioGestorBD* formulario) { formulario_ = formulario; }
    GestorBD& dameGestor() const { return *gestor_; }
    ArbolLibreria& dameArbol() { return arbol_; }
    const std::string& dameFichero() const { return fichero_; }
    const std::string& dameNombre() const { return nombre_; }
    bool hayCambios() const { return cambios_.dameCambio("Cambios") != 0; }
    ObjetoBase* dameActual() const { return actual_; }
    bool esEstandar() const;
    bool comprobarFactorSolar() const;

    // Loads a ".bdc" file (any case; other extensions load nothing) and builds the tree.
    // What it could not read is told (a file that is no library is refused).
    void abrir(const std::string& fichero);
    void mostrar();
    // The change lines and the library, saved safely; clears the change flag. Message 0
    // and false when the file cannot be written; refused, with a message, over the file
    // opened when some of its records could not be read.
    bool guardar(const std::string& fichero);
    bool exportarXML(const std::string& fichero, DocumentoXML& documento);
    // The close question; true when the window may close.
    bool cerrar();
    // Hand-over: the thermal-bridge branch is not shown (the bridges stay in the library).
    void ocultarPuentes();

    // Family code of a node: 13, 12, 11, 10, 16 or 60; 59 for the library node and nodes
    // below the entries; 0 for none.
    static int dameTipoNodo(const NodoArbol* nodo);
    void seleccionarNodo(NodoArbol* nodo);
    // A folder node shows the open folder while expanded.
    static void nodoPlegado(NodoArbol* nodo);
    static void nodoDesplegado(NodoArbol* nodo);
    // Captions of the pop-up items offered on the node (a standard library: message 62
    // and only "Guardar libreria" with the change-group items).
    ListaTextos prepararMenu(NodoArbol* nodo);

    // A new entry of the family under the selected group node, selected.
    void crearElementoFamilia(int codigo);
    // The main window's "Crear": a new entry when a group node is selected (level 2 under
    // the thermal bridges, level 3 in the other families); other nodes are ignored.
    void crearDesdeMenu();
    // Group-name dialog's "Aceptar": a new group node under the selected family node, or
    // the selected group's new name on its node and entries. False keeps the dialog open.
    bool crearGrupo(const std::string& nombre);
    bool cambiarGrupo(const std::string& nuevo);
    // Deletes the selected group node (when empty) or entry (after the question); after
    // an entry, the family's first entry is selected.
    void eliminar();
    // The editor page of a family came to the front: its first entry (first group, first
    // name, as the tree shows them) is selected; an empty first group selects nothing.
    // A family without groups, or code 0, shows the current selection again.
    void seleccionarPrimero(int codigo);
    bool dameMostrarPuentes() const { return mostrarPuentes_; }

    // The editors' "Aceptar" on the entry shown; the change flag is set.
    DatosMaterial mostrarMaterial() const;
    void aceptarMaterial(const DatosMaterial& datos);
    VistaCerramiento& dameVistaCerramiento() { return vistaCerramiento_; }
    void aceptarCerramiento(const std::string& nombre);
    // Glazings, frames, opening types and thermal bridges: their boxes' texts in and out.
    ListaTextos mostrarPropiedades() const;
    void aceptarPropiedades(const std::string& nombre, const ListaTextos& valores);

    // "Cargar librería": the other library file's entries chosen in the picking dialog come
    // into the selected family with what they need. "Guardar libreria": entries of the
    // selected family go into the other file, which is then rewritten.
    void importarDeLibreria(const std::string& fichero);
    void guardarEnLibreria(const std::string& fichero);

private:
    void cargarFamilia(NodoArbol* padre, int codigo);
    void anadirNodoElemento(int codigo, const std::string& grupo, const std::string& nombre);
    NodoArbol* dameNodoFamilia(int codigo) const;
    bool aceptarNombre(const std::string& nombre, const std::string& mensaje);
    // After an opening type is stored: its glazing, when fixed, may carry a solar factor
    // the user should check.
    void avisarFactorSolar() const;
    bool cargarOtraLibreria(const std::string& fichero);
    void avisarNoLeido(const std::string& fichero) const;
    void arbolCambiado();

    std::unique_ptr<GestorBD> gestor_;
    std::unique_ptr<GestorBD> otraLibreria_;
    FormularioGestorBD* formulario_;   // not owned
    ArbolLibreria arbol_;
    Cambios cambios_;
    bool leidoEntero_ = true;   // the file opened was read whole (or is new): it may be saved over
    VistaCerramiento vistaCerramiento_;
    ObjetoBase* actual_ = nullptr;   // not owned
    std::string fichero_;
    std::string nombre_;
    bool mostrarPuentes_ = true;
};
