/*
 * Drives one library window: loads a library through gestor_, mirrors it as a tree of families,
 * groups and entries, and carries edits back to both. seleccionarNodo is the hub: it turns the
 * selected node into actual_, the entry the accept methods then change. Node and entry are tied by
 * caption and level, so renaming, regrouping, adding or removing an entry has to update the tree
 * too. abrir settles in leidoEntero_ whether guardar may overwrite the opened file, and the
 * "Cambios" flag makes cerrar ask before closing. Copies from and to another file go through
 * otraLibreria_, a second library held beside the first.
 */
#include "VistaGestorBD.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "library/CopiaLibreria.h"
#include "FamiliasLibreria.h"
#include "FormularioGestorBD.h"
#include "SeleccionLibreria.h"
#include "VistaPropiedades.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "library/GestorBD.h"
#include "library/Acristalamiento.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Texto1252.h"

namespace {

// These captions are also lookup keys. mostrar builds the two class folders from them, while
// dameNodoFamilia searches by the family's clase and rama, so the texts here and in the family
// table have to agree.
const char* const opacos = "Opacos";
const char* const semitransparentes = "Semitransparentes";
// cargarFamilia captions this branch with the rama of family 60, while ocultarPuentes and
// dameTipoNodo look for it by this text; if the two differed, the branch could be neither hidden
// nor recognised. The accented letter is a Windows-1252 byte.
const char* const puentes = "Puentes t\xE9rmicos";
const char* const finLibreria = "$ Final de la base de datos";

std::string nombreSinCarpetaNiExtension(const std::string& fichero) {
    return std::filesystem::path(fichero).stem().string();
}

// A library file written whole ends with its closing line; one cut between two records
// reads without a fault but lacks what followed. A file that does not exist is a new one.
bool terminaEntero(const std::string& fichero) {
    // The error_code overload reports a failed query through e instead of throwing, so the check
    // cannot interrupt an opening.
    std::error_code e;
    if (!std::filesystem::exists(fichero, e)) return true;
    try {
        if (leerFicheroBytes(fichero).find(finLibreria) != std::string::npos) return true;
    } catch (const ErrorFichero&) {
    }
    // Reached both when the closing line is missing and when the bytes could not be read. The line
    // goes to the log because avisarNoLeido builds its message from the log's lines.
    dameFicheroLog()->anadirErrorLog(-1, "El fichero no termina con \"" + std::string(finLibreria) +
                                              "\": puede estar cortado.");
    return false;
}

}  // namespace

// Takes ownership of gestor, which must not be null: the methods use it without checking. The form
// is merely borrowed and may be null or set later.
VistaGestorBD::VistaGestorBD(std::unique_ptr<GestorBD> gestor, FormularioGestorBD* formulario)
    : gestor_(std::move(gestor)), formulario_(formulario) {}

// Defined here and not in the header, where GestorBD is only declared: unique_ptr needs the
// complete type to delete it.
VistaGestorBD::~VistaGestorBD() = default;

bool VistaGestorBD::esEstandar() const { return gestor_->esEstandar(); }

bool VistaGestorBD::comprobarFactorSolar() const { return gestor_->comprobarFactorSolar(); }

void VistaGestorBD::arbolCambiado() {
    if (formulario_) formulario_->arbolCambiado();
}

// Opening "casa.BDC" gives the name "casa"; the extension is compared in capitals, so "bdc" and
// "Bdc" load as well. With another extension nothing is loaded, leidoEntero_ stays true, and the
// tree shows whatever gestor_ already holds.
void VistaGestorBD::abrir(const std::string& fichero) {
    fichero_ = fichero;
    leidoEntero_ = true;
    nombre_ = nombreSinCarpetaNiExtension(fichero);
    const auto punto = fichero.find_last_of('.');
    if (punto != std::string::npos && mayusculas1252(fichero.substr(punto + 1)) == "BDC") {
        // The log is initialised before the load because avisarNoLeido lists its messages
        // afterwards as the faults of this file.
        dameFicheroLog()->inicializar();
        const bool cargado = gestor_->cargar(fichero);
        // Three conditions must hold: the load succeeded, no record was skipped, and the closing
        // line is there. terminaEntero comes last, so its log line is added only when the first
        // two passed. A failed load also leaves false here, which makes guardar refuse to write
        // over that file.
        leidoEntero_ = cargado && gestor_->leidoEntero() && terminaEntero(fichero);
        if (cargado && !leidoEntero_) avisarNoLeido(fichero);
    }
    mostrar();
    if (formulario_) formulario_->ponerTitulo(nombre_);
    // Cleared last, once the library is loaded and drawn, so that opening a file does not count as
    // a change to be saved.
    cambios_.limpiar();
}

// What the opening could not read, as the validation log lists it.
void VistaGestorBD::avisarNoLeido(const std::string& fichero) const {
    // The literal is split after \xED because the next letter, d, is a hexadecimal digit and would
    // be taken as part of the escape. The same split is needed wherever a, b, c, d, e or f follows
    // such a byte.
    std::string texto = "No se ha podido leer todo el fichero " + fichero +
                        "; no se guardar\xE1 sobre \xE9l para no perder lo que no se ha le\xED" "do:";
    for (const std::string& m : dameFicheroLog()->dameMensajes()) texto += "\n" + m;
    dameError()->mostrarMensaje(texto, "Error");
}

void VistaGestorBD::mostrar() {
    // The tree is rebuilt from nothing and the lists may have been reloaded, so the earlier
    // selection must not survive as a pointer to an old entry.
    actual_ = nullptr;
    NodoArbol* raiz = arbol_.ponRaiz("Proyecto: " + nombre_, imagenArbol::libreria);
    NodoArbol* nodoOpacos = raiz->anadirHijo(opacos, imagenArbol::carpetaCerrada);
    NodoArbol* nodoSemi = raiz->anadirHijo(semitransparentes, imagenArbol::carpetaCerrada);
    // The order of the codes is the order in which the family nodes are added under their folder.
    for (int codigo : {13, 12}) cargarFamilia(nodoOpacos, codigo);
    for (int codigo : {10, 11, 16}) cargarFamilia(nodoSemi, codigo);
    // The bridges hang straight from the root, one level higher than the other families: family,
    // group and entry are at levels 1, 2 and 3 instead of 2, 3 and 4. The level tests further down
    // for code 60 come from this.
    if (mostrarPuentes_) cargarFamilia(raiz, 60);
    arbolCambiado();
}

// The family node, one node per group and the entries under their group.
void VistaGestorBD::cargarFamilia(NodoArbol* padre, int codigo) {
    const FamiliaLibreria* f = dameFamilia(codigo);
    bdLibreria* lista = gestor_->dameLista(codigo);
    NodoArbol* nodo = padre->anadirHijo(f->rama, imagenArbol::carpetaCerrada);
    // Group nodes are made from the entries' own group names, the first entry of a group creating
    // its node. A group without entries therefore has nothing to bring it back when the tree is
    // rebuilt.
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        ObjetoBase* e = lista->dameHijo(i);
        NodoArbol* grupo = nodo->buscarHijo(e->dameGrupo());
        if (!grupo) grupo = nodo->anadirHijo(e->dameGrupo(), imagenArbol::carpetaCerrada);
        grupo->anadirHijo(e->dameNombre(), f->imagen);
    }
}

void VistaGestorBD::ocultarPuentes() {
    // The flag is cleared before the node is removed so that a later mostrar leaves the branch out
    // too.
    mostrarPuentes_ = false;
    if (NodoArbol* raiz = arbol_.dameRaiz())
        if (NodoArbol* p = raiz->buscarHijo(puentes)) arbol_.quitar(p);
    arbolCambiado();
}

// Finds the family by climbing from the node towards level 1 until a caption equals a family's
// rama. An entry at level 4 under a family node at level 2 is 4 - 2 = 2 steps away and gets that
// family's code, as do its group (1 step) and the family node itself (0 steps). The limit of 2
// keeps deeper nodes from counting as part of the family.
int VistaGestorBD::dameTipoNodo(const NodoArbol* nodo) {
    if (!nodo) return 0;
    const int nivel = nodo->dameNivel();
    if (nivel == 0 || nivel > 4) return 59;
    // At level 1 only the bridge branch is a family; the two class folders give 0, which the
    // commands take as nothing to act on.
    if (nivel == 1) return nodo->dameTexto() == puentes ? 60 : 0;
    for (int codigo : {13, 12, 11, 10, 16, 60})
        for (const NodoArbol* n = nodo; n && n->dameNivel() >= 1; n = n->damePadre())
            if (n->dameTexto() == dameFamilia(codigo)->rama && nodo->dameNivel() - n->dameNivel() <= 2)
                return codigo;
    return 0;
}

void VistaGestorBD::nodoPlegado(NodoArbol* nodo) {
    // Only a folder image is swapped, so the library node and the entries keep their own pictures
    // when the tree reports them as folded or unfolded.
    if (nodo && nodo->dameImagen() == imagenArbol::carpetaAbierta) nodo->ponImagen(imagenArbol::carpetaCerrada);
}

void VistaGestorBD::nodoDesplegado(NodoArbol* nodo) {
    if (nodo && nodo->dameImagen() == imagenArbol::carpetaCerrada) nodo->ponImagen(imagenArbol::carpetaAbierta);
}

// Returns null for an unknown code and also when the branch is not in the tree, as with the
// bridges after ocultarPuentes; callers have to check.
NodoArbol* VistaGestorBD::dameNodoFamilia(int codigo) const {
    const FamiliaLibreria* f = dameFamilia(codigo);
    if (!f) return nullptr;
    if (codigo == 60) return arbol_.buscarRuta({f->rama});
    return arbol_.buscarRuta({f->clase, f->rama});
}

// The one place that sets actual_ to an entry. A folder, group or null node leaves it null and
// tells the form code 0, so the accept methods then do nothing. The entry is looked up by the
// node's caption, which is why each accept method writes the stored name back to the node.
void VistaGestorBD::seleccionarNodo(NodoArbol* nodo) {
    arbol_.seleccionar(nodo);
    actual_ = nullptr;
    const int codigo = dameTipoNodo(nodo);
    const int nivelEntrada = codigo == 60 ? 3 : 4;
    if (nodo && nodo->dameNivel() == nivelEntrada) actual_ = gestor_->buscar(codigo, nodo->dameTexto());
    // The closure editor works on its own copy of the screen state, so it is filled before the
    // form is told to show the entry. The cast relies on the lookup having used the closures' own
    // code.
    if (actual_ && codigo == Layers::codigo)
        vistaCerramiento_.mostrar(static_cast<Layers&>(*actual_), gestor_->dameMateriales());
    if (formulario_) formulario_->mostrarEntrada(actual_ ? codigo : 0, actual_);
}

namespace {

// Pop-up captions by family: create entry, create group, change group.
struct ItemsFamilia {
    int codigo;
    const char* crear;
    const char* crearGrupo;
    const char* cambiarGrupo;
};

// Codes 0 and 59 have no row, so itemsDe returns null for them and the menu offers no creation
// there. The bridges' empty last caption is not offered: prepararMenu has no branch that uses it
// for code 60.
const ItemsFamilia itemsFamilias[] = {
    {13, "Crear Material", "Crear grupo Material", "Cambiar grupo Material"},
    {12, "Crear Cerramiento", "Crear grupo Cerramiento", "Cambiar grupo Cerramiento"},
    {10, "Crear Vidrio", "Crear grupo Vidrio", "Cambiar grupo Vidrio"},
    {11, "Crear Marco", "Crear grupo Marco", "Cambiar grupo Marco"},
    {16, "Crear Hueco", "Crear grupo Hueco", "Cambiar grupo Hueco"},
    {60, "Crear Puente t\xE9rmico", "Crear grupo Puente Termico", ""},
};

const ItemsFamilia* itemsDe(int codigo) {
    for (const auto& i : itemsFamilias)
        if (i.codigo == codigo) return &i;
    return nullptr;
}

const char* const eliminarItem = "Eliminar";
const char* const cargarItem = "Cargar librer\xED" "a";
const char* const guardarItem = "Guardar libreria";

}  // namespace

ListaTextos VistaGestorBD::prepararMenu(NodoArbol* nodo) {
    ListaTextos items;
    if (!nodo) return items;
    const int nivel = nodo->dameNivel();
    const int codigo = dameTipoNodo(nodo);
    const ItemsFamilia* f = itemsDe(codigo);
    // The bridge tests come before the general ones because levels mean different things: level 2
    // is a group under the bridges but a family elsewhere. Tested the other way round, a bridge
    // group would get the load and save items. The root and the class folders match no branch and
    // get an empty menu.
    if (f && codigo == 60 && nivel == 1) items = {cargarItem, guardarItem, f->crearGrupo};
    else if (f && codigo == 60 && nivel == 2) items = {f->crear, eliminarItem};
    else if (f && nivel == 2) items = {cargarItem, guardarItem, f->crearGrupo};
    else if (f && codigo != 60 && nivel == 3) items = {eliminarItem, f->cambiarGrupo, f->crear};
    else if (nivel >= 3 && codigo != 0) items = {eliminarItem};
    if (!esEstandar()) return items;
    // A standard library is browsed and exported, never changed in its file.
    ListaTextos restringidos;
    // rfind with position 0 can match only at the start, so this is a prefix test. In a standard
    // library a glazing group keeps "Cambiar grupo Vidrio" and gains "Guardar libreria"; an entry
    // keeps just the latter.
    for (const std::string& i : items)
        if (i.rfind("Cambiar grupo", 0) == 0) restringidos.push_back(i);
    restringidos.push_back(guardarItem);
    dameError()->mostrar(62, nombre_);
    return restringidos;
}

// The selected node must be a group of the family codigo; that is not checked here, crearDesdeMenu
// does it by level before calling.
void VistaGestorBD::crearElementoFamilia(int codigo) {
    NodoArbol* grupo = arbol_.dameSeleccionado();
    const FamiliaLibreria* f = dameFamilia(codigo);
    bdLibreria* lista = gestor_->dameLista(codigo);
    if (!grupo || !f || !lista) return;
    const std::string nombre = lista->crearHijoNombreUnico(f->prefijo, static_cast<unsigned char>(codigo));
    // The group's caption is stored in the entry, since cargarFamilia reads it from there to place
    // the entry under the same group when the tree is rebuilt.
    if (ObjetoBase* e = lista->buscarEntrada(nombre)) e->ponTexto("Grupo", grupo->dameTexto());
    NodoArbol* nodo = grupo->anadirHijo(nombre, f->imagen);
    cambios_.ponBooleano("Cambios", 1);
    // Selecting goes through seleccionarNodo so that actual_ and the form move to the new entry,
    // which must already be in the list to be found.
    seleccionarNodo(nodo);
    arbolCambiado();
}

void VistaGestorBD::crearDesdeMenu() {
    NodoArbol* nodo = arbol_.dameSeleccionado();
    const int codigo = dameTipoNodo(nodo);
    // A null selection also gives code 0, so from here on nodo can be used without a check.
    if (codigo == 0 || codigo == 59) return;
    if (nodo->dameNivel() == (codigo == 60 ? 2 : 3)) crearElementoFamilia(codigo);
}

namespace {

// The groups of a family's entries and the captions of its group nodes.
bool grupoExiste(bdLibreria* lista, const NodoArbol* familia, const std::string& nombre) {
    // Both sources are needed: a group just created exists only as a node until an entry takes its
    // name. The comparison ignores case, so "Lanas" clashes with "LANAS".
    ListaTextos grupos;
    lista->listarGrupos(grupos);
    for (const auto& h : familia->dameHijos()) grupos.push_back(h->dameTexto());
    return std::any_of(grupos.begin(), grupos.end(),
                       [&](const std::string& g) { return igualesSinMayusculas(g, nombre); });
}

}  // namespace

bool VistaGestorBD::crearGrupo(const std::string& nombre) {
    NodoArbol* familia = arbol_.dameSeleccionado();
    bdLibreria* lista = gestor_->dameLista(dameTipoNodo(familia));
    if (nombre.empty() || !lista) return false;
    if (grupoExiste(lista, familia, nombre)) {
        dameError()->mostrarMensaje("El nombre del grupo ya est\xE1 siendo utilizado", "Infomaci\xF3n");
        return false;
    }
    // Only a node is added and the change flag is left alone, because no entry has changed yet.
    // The new group is selected so that "Crear" can put an entry in it at once.
    seleccionarNodo(familia->anadirHijo(nombre, imagenArbol::carpetaCerrada));
    arbolCambiado();
    return true;
}

bool VistaGestorBD::cambiarGrupo(const std::string& nuevo) {
    NodoArbol* grupo = arbol_.dameSeleccionado();
    bdLibreria* lista = gestor_->dameLista(dameTipoNodo(grupo));
    if (!grupo || !lista) return false;
    const std::string anterior = grupo->dameTexto();
    // Accepting the same name closes the dialog without marking a change. This has to come before
    // grupoExiste, which would find the group's own caption and refuse.
    if (nuevo == anterior) return true;
    if (grupoExiste(lista, grupo->damePadre(), nuevo)) return false;
    ListaTextos nombres;
    // The names are collected before any entry is changed, so that moving entries out of the old
    // group cannot disturb the listing of that group.
    lista->listarNombresDeGrupo(anterior, nombres);
    for (const std::string& n : nombres)
        if (ObjetoBase* e = lista->buscarEntrada(n)) e->ponTexto("Grupo", nuevo);
    grupo->ponTexto(nuevo);
    cambios_.ponBooleano("Cambios", 1);
    arbolCambiado();
    return true;
}

void VistaGestorBD::eliminar() {
    NodoArbol* nodo = arbol_.dameSeleccionado();
    const int codigo = dameTipoNodo(nodo);
    if (!nodo || !dameFamilia(codigo)) return;
    // Limits the command to groups and entries: levels 2 and 3 for the bridges, 3 and 4 for the
    // others. Family nodes and folders are left alone.
    const int nivelGrupo = codigo == 60 ? 2 : 3;
    if (nodo->dameNivel() < nivelGrupo || nodo->dameNivel() > nivelGrupo + 1) return;
    if (nodo->dameNivel() == nivelGrupo) {
        // An empty group lives only in the tree, so removing its node is enough and no change is
        // marked. One with entries is refused, as they would stay in the library without a node.
        if (!nodo->dameHijos().empty()) {
            damePuertoUI().mostrar("No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
            return;
        }
        arbol_.quitar(nodo);
        arbolCambiado();
        return;
    }
    const std::string nombre = nodo->dameTexto();
    if (!dameError()->preguntar("\xBFRealmente desea eliminar  " + nombre + "? ", "Confirmaci\xF3n")) return;
    // The library decides first; when it refuses, the node stays and tree and list still agree.
    if (!gestor_->eliminar(codigo, nombre)) {
        dameError()->mostrar(57, nombre);
        return;
    }
    arbol_.quitar(nodo);
    cambios_.ponBooleano("Cambios", 1);
    // actual_ can still point to the entry just deleted until this call passes through
    // seleccionarNodo, so nothing may use it in between.
    seleccionarPrimero(codigo);
}

namespace {

// The first of the nodes as the tree shows them: sorted by caption, without regard to
// letter case.
NodoArbol* primeroPorTexto(const std::vector<std::unique_ptr<NodoArbol>>& nodos) {
    NodoArbol* primero = nullptr;
    for (const auto& n : nodos) {
        if (!primero) {
            primero = n.get();
            continue;
        }
        // Capitals are compared first and the exact text only breaks ties. "arcilla" comes before
        // "Arena" because ARCILLA is less than ARENA; a plain comparison would put the capital A
        // first. An empty list gives null.
        const std::string a = mayusculas1252(n->dameTexto()), b = mayusculas1252(primero->dameTexto());
        if (a < b || (a == b && n->dameTexto() < primero->dameTexto())) primero = n.get();
    }
    return primero;
}

}  // namespace

void VistaGestorBD::seleccionarPrimero(int codigo) {
    const NodoArbol* familia = dameFamilia(codigo) ? dameNodoFamilia(codigo) : nullptr;
    const NodoArbol* grupo = familia ? primeroPorTexto(familia->dameHijos()) : nullptr;
    // Without a group the current node is selected again; with an empty first group null is passed
    // on, which clears actual_ and the form.
    seleccionarNodo(grupo ? primeroPorTexto(grupo->dameHijos()) : arbol_.dameSeleccionado());
    arbolCambiado();
}

DatosMaterial VistaGestorBD::mostrarMaterial() const {
    // The cast gives null both when nothing is selected and when the entry is of another family,
    // so either case shows empty data.
    auto* m = dynamic_cast<Material*>(actual_);
    return m ? VistaMaterial::mostrar(*m) : DatosMaterial{};
}

// A name typed for the entry shown: refused (message 58) when the library uses the entry
// under its old name elsewhere, since renaming it would leave that use pointing nowhere.
bool VistaGestorBD::aceptarNombre(const std::string& nombre, const std::string& mensaje) {
    // actual_ must not be null; the callers check it. An unchanged name passes before the use
    // test, so an entry in use can still have its other values accepted.
    if (nombre == actual_->dameNombre()) return true;
    const int codigo = actual_->dameTipo();
    bool usado = actual_->estaUtilizado();
    if (codigo == Material::codigo || codigo == 10 || codigo == 11) {
        // Looks for users by name in the family that can hold them: closures (12) for a material,
        // openings (16) for glazings and frames. This adds to the entry's own used mark, which
        // alone may not tell of such a use.
        bdLibreria* usuarios = gestor_->dameLista(codigo == Material::codigo ? 12 : 16);
        for (int i = 0; i < usuarios->dameNumeroHijos(); ++i)
            if (usuarios->dameHijo(i)->usaElemento(actual_->dameNombre())) usado = true;
    }
    if (usado || nombre.empty()) {
        dameError()->mostrar(58);
        return false;
    }
    // A name another entry of the family has would make two records of one name.
    ObjetoBase* otro = gestor_->buscar(codigo, nombre);
    if (!otro) actual_->ponTexto("Nombre", nombre);
    // The stored name is read back because the entry itself may refuse the text. The full name
    // follows the short one, as glazings are looked up by it in avisarFactorSolar.
    if (actual_->dameNombre() == nombre) {
        actual_->ponTexto("Nombre completo", nombre);
        return true;
    }
    dameError()->mostrarMensaje(mensaje, "Informaci\xF3n");
    return false;
}

void VistaGestorBD::aceptarMaterial(const DatosMaterial& datos) {
    auto* m = dynamic_cast<Material*>(actual_);
    NodoArbol* nodo = arbol_.dameSeleccionado();
    if (!m || !nodo || m->esLibreria()) return;
    DatosMaterial d = datos;
    // A refused name does not lose the rest of the form: the current name takes its place and the
    // other boxes are still stored. An accepted name is already in the entry by now, so
    // VistaMaterial::aceptar finds the material itself under it.
    if (!aceptarNombre(datos.nombre, "El nombre del material es incorrecto.")) d.nombre = m->dameNombre();
    std::string motivo;
    VistaMaterial::aceptar(*m, d, nodo->damePadre()->dameTexto(), motivo);
    nodo->ponTexto(m->dameNombre());
    cambios_.ponBooleano("Cambios", 1);
    arbolCambiado();
    if (formulario_) formulario_->mostrarEntrada(Material::codigo, m);
}

ListaTextos VistaGestorBD::mostrarPropiedades() const {
    return actual_ ? VistaPropiedades::mostrar(*actual_, actual_->dameTipo()) : ListaTextos{};
}

void VistaGestorBD::aceptarPropiedades(const std::string& nombre, const ListaTextos& valores) {
    NodoArbol* nodo = arbol_.dameSeleccionado();
    if (!actual_ || !nodo || actual_->esLibreria()) return;
    const int codigo = actual_->dameTipo();
    const char* mensaje = codigo == 10   ? "El nombre del vidrio es incorrecto."
                          : codigo == 11 ? "El nombre del marco es incorrecto."
                          : codigo == 16 ? "El nombre del hueco es incorrecto."
                                         : "El nombre del puente t\xE9rmico es incorrecto.";
    // A name that is refused, or that may not change, does not stop the other values from being
    // stored. The caption below is taken from the entry and not from the typed text for that
    // reason.
    if (VistaPropiedades::puedeCambiar(*actual_)) aceptarNombre(nombre, mensaje);
    actual_->ponTexto("Grupo", nodo->damePadre()->dameTexto());
    VistaPropiedades::aceptar(*actual_, codigo, valores);
    if (codigo == 16) {
        // An opening names its frame and glazing by text, so the lists are handed over after the
        // new texts are in. The solar factor check reads the same stored text and has to follow
        // too.
        actual_->ponBdHueco(gestor_->dameMarcos(), gestor_->dameAcristalamientos());
        avisarFactorSolar();
    }
    nodo->ponTexto(actual_->dameNombre());
    cambios_.ponBooleano("Cambios", 1);
    arbolCambiado();
    if (formulario_) formulario_->mostrarEntrada(codigo, actual_);
}

void VistaGestorBD::avisarFactorSolar() const {
    std::string nombre;
    actual_->dameTexto("Acristalamiento", nombre);
    bdAcristalamientos* vidrios = gestor_->dameAcristalamientos();
    ObjetoBase* vidrio = vidrios && !nombre.empty() ? vidrios->buscarPorNombreCompleto(nombre) : nullptr;
    // Starts at 1 so that an opening without a glazing, or with one that is not in the list,
    // raises no message.
    unsigned char puedeCambiar = 1;
    if (vidrio) vidrio->dameBooleano("puedeCambiar", puedeCambiar);
    if (!puedeCambiar) dameError()->mostrarMensaje("Por favor, compruebe el factor solar del vidrio", "Informaci\xF3n");
}

void VistaGestorBD::aceptarCerramiento(const std::string& nombre) {
    auto* c = dynamic_cast<Layers*>(actual_);
    NodoArbol* nodo = arbol_.dameSeleccionado();
    if (!c || !nodo || c->esLibreria()) return;
    std::string motivo, aviso;
    // The layers are checked before the name: a refusal here leaves name and group as they were,
    // whereas a mere notice (aviso) is shown and the accept goes on. The editor must hold this
    // same closure, as seleccionarNodo left it.
    if (!vistaCerramiento_.aceptar(*c, motivo, aviso)) {
        dameError()->mostrarMensaje(motivo, "Informaci\xF3n");
        return;
    }
    if (!aviso.empty()) dameError()->mostrarMensaje(aviso, "Informaci\xF3n");
    aceptarNombre(nombre, "El nombre del cerramiento es incorrecto.");
    c->ponTexto("Grupo", nodo->damePadre()->dameTexto());
    nodo->ponTexto(c->dameNombre());
    cambios_.ponBooleano("Cambios", 1);
    vistaCerramiento_.mostrar(*c, gestor_->dameMateriales());
    arbolCambiado();
    if (formulario_) formulario_->mostrarEntrada(Layers::codigo, c);
}

bool VistaGestorBD::guardar(const std::string& fichero) {
    // The paths are compared as text. Saving a partly read library under another name is allowed,
    // and fichero_ and leidoEntero_ stay as abrir set them.
    if (fichero == fichero_ && !leidoEntero_) {
        dameError()->mostrarMensaje("El fichero " + fichero + " no se ha podido leer entero: guardar sobre \xE9l "
                                    "perder\xED" "a lo que no se ha le\xED" "do. Gu\xE1rdelo con otro nombre.",
                                    "Error");
        return false;
    }
    // Writing a closure marks its materials used, as a project's writing does; here that
    // would change the file's UTIL words and make the materials undeletable.
    bdLibreria* materiales = gestor_->dameMateriales();
    std::vector<unsigned char> utilizados;
    for (int i = 0; i < materiales->dameNumeroHijos(); ++i) utilizados.push_back(materiales->dameHijo(i)->estaUtilizado());
    // Puts the marks back by position, which relies on the writing neither adding nor removing
    // materials. It is called on both the failing and the successful path, so a failed save does
    // not leave materials marked either.
    auto restaurar = [&] {
        for (int i = 0; i < materiales->dameNumeroHijos(); ++i)
            materiales->dameHijo(i)->ponBooleano("Utilizado", utilizados[static_cast<std::size_t>(i)]);
    };
    try {
        guardarFicheroSeguro(fichero, [&](FILE* f) {
            cambios_.escribir(f);
            gestor_->escribir(f);
        });
    } catch (const ErrorFichero& e) {
        restaurar();
        dameError()->mostrar(0, rutaConMotivo(e));
        return false;
    }
    restaurar();
    // Cleared only after the file is written; a failed save returns earlier and the changes still
    // count for cerrar.
    cambios_.ponBooleano("Cambios", 0);
    return true;
}

bool VistaGestorBD::exportarXML(const std::string& fichero, DocumentoXML& documento) {
    if (gestor_->exportarXML(fichero, documento)) return true;
    dameError()->mostrar(0, fichero);
    return false;
}

bool VistaGestorBD::cerrar() {
    if (esEstandar() || !hayCambios()) return true;
    // Without a form the answer is no, so the window closes and the changes are not saved.
    const auto r = formulario_ ? formulario_->preguntarGuardar() : FormularioGestorBD::Respuesta::no;
    if (r == FormularioGestorBD::Respuesta::cancelar) return false;
    if (r == FormularioGestorBD::Respuesta::no) return true;
    // Checked only once the user has chosen to save; closing without saving does not require
    // complete glazings.
    if (!comprobarFactorSolar()) {
        dameError()->mostrarMensaje("Existen acristalamientos sin el factor solar definido\n"
                                    "Por favor completelos para continuar",
                                    "Informaci\xF3n");
        return false;
    }
    // A save that fails keeps the window, and its changes, open.
    return guardar(fichero_);
}

bool VistaGestorBD::cargarOtraLibreria(const std::string& fichero) {
    // The earlier library is released before the next is built. The new one stays in the member
    // after the call because the picking dialog and the copying work on its lists.
    otraLibreria_.reset();
    otraLibreria_ = std::make_unique<GestorBD>("USUARIO", 2);
    return otraLibreria_->cargar(fichero);
}

void VistaGestorBD::anadirNodoElemento(int codigo, const std::string& grupo, const std::string& nombre) {
    NodoArbol* familia = dameNodoFamilia(codigo);
    // With the bridge branch hidden there is no node to add to; the copied entry is then in the
    // library but not in the tree.
    if (!familia) return;
    NodoArbol* nodoGrupo = familia->buscarHijo(grupo);
    if (!nodoGrupo) nodoGrupo = familia->anadirHijo(grupo, imagenArbol::carpetaAbierta);
    nodoGrupo->anadirHijo(nombre, dameFamilia(codigo)->imagen);
}

namespace {

// The family code of a node the copies start from: a family node (level 2, or the level-1
// bridge node); 0 for any other node.
int familiaDeCopia(const NodoArbol* nodo) {
    if (!nodo) return 0;
    const int codigo = VistaGestorBD::dameTipoNodo(nodo);
    if (codigo == 60 && nodo->dameNivel() == 1) return 60;
    if (codigo != 60 && dameFamilia(codigo) && nodo->dameNivel() == 2) return codigo;
    return 0;
}

}  // namespace

// Copies from the other library into this one. The file is loaded first, but nothing here changes
// until entries have been chosen.
void VistaGestorBD::importarDeLibreria(const std::string& fichero) {
    if (fichero.empty()) return;
    cargarOtraLibreria(fichero);
    const int codigo = familiaDeCopia(arbol_.dameSeleccionado());
    if (!codigo || !formulario_) return;
    SeleccionLibreria seleccion(otraLibreria_->dameLista(codigo), dameFamilia(codigo)->tituloCopia);
    if (!formulario_->elegirEntradas(seleccion) || seleccion.dameSeleccionados().empty()) return;
    // Each copied entry brings its own family code, as materials, for instance, may come along
    // with a closure; the nodes therefore go by e.codigo and not by the selected family.
    for (const EntradaCopiada& e : copiarEntradas(seleccion.dameSeleccionados(), codigo, *otraLibreria_, *gestor_))
        anadirNodoElemento(e.codigo, e.grupo, e.nombre);
    cambios_.ponBooleano("Cambios", 1);
    arbolCambiado();
}

// The reverse of importarDeLibreria: this library is the source and the other file the target.
// Whether the target may be rewritten is settled before the dialog opens, so the user does not
// choose entries in vain.
void VistaGestorBD::guardarEnLibreria(const std::string& fichero) {
    if (fichero.empty() || !cargarOtraLibreria(fichero)) return;
    if (otraLibreria_->esEstandar()) {
        dameError()->mostrar(62, nombreSinCarpetaNiExtension(fichero));
        return;
    }
    if (!otraLibreria_->leidoEntero()) {
        // Rewriting it would drop the records it could not read.
        dameError()->mostrar(1, fichero);
        return;
    }
    // Nothing chosen, or the choice cancelled: the target is left as it was.
    const int codigo = familiaDeCopia(arbol_.dameSeleccionado());
    if (!codigo || !formulario_) return;
    SeleccionLibreria seleccion(gestor_->dameLista(codigo), dameFamilia(codigo)->tituloCopia);
    if (!formulario_->elegirEntradas(seleccion) || seleccion.dameSeleccionados().empty()) return;
    copiarEntradas(seleccion.dameSeleccionados(), codigo, *gestor_, *otraLibreria_);
    cambios_.ponBooleano("Cambios", 1);
    try {
        // The copies exist only in memory until this write, which rewrites the whole target and
        // not just the added entries.
        guardarFicheroSeguro(fichero, [&](FILE* f) { otraLibreria_->escribir(f); });
    } catch (const ErrorFichero& e) {
        dameError()->mostrar(0, rutaConMotivo(e));
    }
}
