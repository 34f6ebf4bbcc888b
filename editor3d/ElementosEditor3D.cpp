/*
 * Turns presses in the 3D view into roofs, shades, other singular elements and slabs. A button
 * handler starts a tool by showing the current floor's vertex spheres and then setting its flag in
 * the shared editor state; the two tools exclude each other. A press goes from picked props to
 * touched spheres, through the choosing rules to one vertex, and into curso_, the element being
 * drawn. A normal ending finishes curso_ while the flag and the kind still hold their old values,
 * and afterwards clears the flag and removes the spheres. Changes to the building are announced
 * through one optional callback.
 */
#include "ElementosEditor3D.h"

#include "LineasEditor3D.h"
#include "VistaEdificio3D.h"
#include "poligono.h"

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor3d/nucleo/CambioTipoMuro.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QStatusBar>

#include <vtkPicker.h>
#include <vtkProp3DCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// The kinds of "Tipo de Elemento": item, caption, status text.
struct ItemClase {
    ElementosEditor3D::Clase clase;
    // Becomes the action's Qt object name, so renaming it breaks lookups by that name; the user
    // sees only the caption.
    const char* nombre;
    const char* caption;
    const char* estado;
};
// The menu is built in this order. The shade entry gets a separator before it, so it has to stay
// last for the line to set it apart from the walls and roofs.
constexpr ItemClase kClases[] = {
    {ElementosEditor3D::Clase::cubierta, "Cubierta2", "Cubierta", "Creando Cubiertas"},
    {ElementosEditor3D::Clase::exterior, "CerramientoExterior2", "Cerramiento Exterior", "Creando Cerramientos Exteriores"},
    {ElementosEditor3D::Clase::terreno, "CerramientoContactoconTerreno2", "Cerramiento Contacto con Terreno",
     "Creando Cerramientos en Contacto con el Terreno"},
    {ElementosEditor3D::Clase::trombe, "MuroTrombe2", "Muro Trombe", "Creando Muros Trombe"},
    {ElementosEditor3D::Clase::medianera, "Medianera2", "Medianera", "Creando Medianeras"},
    {ElementosEditor3D::Clase::sombra, "ElementodeSombra1", "Elemento de Sombra", "Creando Elementos de Sombra"},
};

// The slab kinds of the "Suelo" and "Techo" submenus: item, caption, kind.
struct ItemForjado {
    const char* nombre;
    const char* caption;
    int tipo;
};
// The accented letters are single-byte escapes, so the captions go through aUnicode before Qt
// shows them. The menu code loops over exactly four entries of this table and of the next, so a
// new slab kind means changing that count too.
constexpr ItemForjado kSuelos[] = {{"btnSueloCT", "Contacto con el Terreno", 1}, {"btnSueloInt", "Otro espacio", 2},
                                   {"btnSueloExt", "Exterior", 3}, {"SueloAdiabatico", "Adiab\xE1tico", 7}};
// The adiabatic kinds 7 and 8 stand outside the runs 1 to 3 and 4 to 6, so floor and ceiling kinds
// cannot be told apart with a single comparison.
constexpr ItemForjado kTechos[] = {{"btnTechoCT", "Contacto con el Terreno", 4}, {"btnTechoInt", "Otro espacio", 5},
                                   {"btnTechoExt", "Exterior", 6}, {"TechoAdiabatico", "Adiab\xE1tico", 8}};

void informar(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

// Compares the whole caption, a mnemonic '&' included, and gives null when nothing matches; the
// callers then leave that part of the menu unconnected.
QAction* itemPorCaption(QMenu* menu, const char* caption) {
    for (QAction* a : menu->actions())
        if (a->text() == aUnicode(caption)) return a;
    return nullptr;
}

// A space's face lies in the plane of its floor slab, which hides it; the owner menu's
// candidates are lifted this much so that their colours show over the slab.
constexpr double kCandidatoSobreElSuelo = 0.01;

}  // namespace

ElementosEditor3D::ElementosEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado, QStatusBar& barra,
                                     LineasEditor3D& lineas, std::function<QAction*(const std::string&)> accion)
    : ventana_(ventana), vista_(vista), estado_(estado), barra_(barra), lineas_(lineas), accion_(std::move(accion)) {
    // The default chooser is the popup menu; ponElegirEspacio replaces it, and both tools go
    // through this member whenever an owner space may have to be asked for.
    elegirEspacio_ = [this](const std::vector<std::string>& espacios) { return elegirEnMenu(espacios); };
}

ElementosEditor3D::~ElementosEditor3D() = default;

// The floor is looked up by name on each call instead of being kept as a pointer, so a floor
// deleted meanwhile gives null here. A name that belongs to an object of another class gives null
// as well, through the cast.
Planta* ElementosEditor3D::plantaActual() const {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !estado_.plantaActual.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(estado_.plantaActual))
                                                     : nullptr;
}

// The other drawing tools are left when an element tool starts (their buttons raised).
void ElementosEditor3D::dejarOtrasHerramientas(bool sombras) {
    for (const char* nombre : {"btnPoliLinea", "btnLineaCumbre", "btnLinea", "btnCrearVentana", "btnHacha", "btnMover"})
        if (QAction* a = accion_(nombre)) a->setChecked(false);
    // Only the slab tool asks for the shade button to be raised; the singular-element tool leaves
    // it as it is.
    if (QAction* a = sombras ? accion_("btnSombra") : nullptr) a->setChecked(false);
    // "Dividir Espacios" ends in full: its flag would still take the presses first.
    estado_.modoDibujarVertices = estado_.modoDividirEspacios = false;
    // Clicks pick again: the camera's zoom and pan go (free rotation stays as it is).
    for (const char* nombre : {"btnZoom3", "btnDesplazar3"})
        if (QAction* a = accion_(nombre)) a->setChecked(false);
    estado_.btnMover = estado_.modoCamara = estado_.modoZoom = estado_.modoDesplazar = false;
    // The view keeps its own zoom and pan flags beside those of the editor state, so both sets are
    // cleared together.
    vista_.dameModos().modoZoom = vista_.dameModos().modoDesplazar = false;
}

// Not while a floor or a space is being drawn.
bool ElementosEditor3D::puedeEmpezar(const char* elemento) {
    // With both flags set only the floor message appears, but either one is enough to refuse the
    // start.
    if (estado_.btnCrearPlanta) informar(std::string("Termine de crear la Planta antes de crear ") + elemento);
    else if (estado_.btnCrearEspacio) informar(std::string("Termine de crear el Espacio antes de crear ") + elemento);
    return !estado_.btnCrearPlanta && !estado_.btnCrearEspacio;
}

// Works as a toggle: it ends the tool when the flag is set and starts it otherwise. Code that only
// wants the tool off must test the flag first.
void ElementosEditor3D::btnCrearCubiertasClick() {
    QAction* boton = accion_("btnCrearCubiertas");
    // A pending 3D line uses up the press: it is cancelled and the tool stays as it was. The
    // button is set again from the flag because Qt flips a checkable action before its handler
    // runs.
    if (lineas_.cancelarLineaPendiente()) {
        boton->setChecked(estado_.modoCerramientoSingular);
        return;
    }
    if (estado_.modoCerramientoSingular) {
        // Must come before the flag is cleared: terminarElemento reads the flag to know which
        // tool's element to finish.
        terminarElemento();
        estado_.modoCerramientoSingular = false;
        boton->setChecked(false);
        quitarEsferas();
        barra_.showMessage(" ");
        vista_.dameVentanaRender()->Render();
        return;
    }
    // Raised until the start has succeeded, so that the early returns below leave the button
    // matching a tool that is off.
    boton->setChecked(false);
    if (!puedeEmpezar("una Cubierta")) return;
    // The flag is set, so this call takes the other handler's ending branch; that branch does not
    // call back here.
    if (estado_.modoForjado) btnForjadosClick();
    dameCambios().ponBooleano("Cambios", 1);
    if (!plantaActual()) {
        damePuertoUI().mostrar("No hay planta seleccionada", "Error", PuertoUI::Icono::error);
        return;
    }
    dejarOtrasHerramientas(false);
    // Starts from an empty element, so that vertices left from an earlier use cannot join the new
    // one.
    curso_ = ElementoEnCurso{};
    mostrarEsferas();
    estado_.modoCerramientoSingular = true;
    boton->setChecked(true);
    for (const ItemClase& c : kClases)
        if (c.clase == clase_) barra_.showMessage(aUnicode(c.estado));
    vista_.dameVentanaRender()->Render();
}

// The slab tool's toggle, built like the one for singular elements; in addition it creates the
// auxiliary spheres and raises the shade button.
void ElementosEditor3D::btnForjadosClick() {
    QAction* boton = accion_("btnForjados");
    if (lineas_.cancelarLineaPendiente()) {
        boton->setChecked(estado_.modoForjado);
        return;
    }
    if (estado_.modoForjado) {
        dejarForjados();
        barra_.showMessage(" ");
        dameCambios().ponBooleano("Cambios", 1);
        vista_.dameVentanaRender()->Render();
        return;
    }
    boton->setChecked(false);
    if (!puedeEmpezar("Forjados")) return;
    if (estado_.modoCerramientoSingular) btnCrearCubiertasClick();
    dameCambios().ponBooleano("Cambios", 1);
    if (!plantaActual()) {
        damePuertoUI().mostrar("No hay planta seleccionada", "Error", PuertoUI::Icono::error);
        return;
    }
    dejarOtrasHerramientas(true);
    curso_ = ElementoEnCurso{};
    mostrarEsferas();
    crearEsferasAuxiliares();
    estado_.modoForjado = true;
    boton->setChecked(true);
    barra_.showMessage(aUnicode("Creando Forjados. Pulse el bot\xF3n derecho del rat\xF3n para seleccionar el tipo de Forjado"));
    vista_.dameVentanaRender()->Render();
}

// Ends the tool without touching the status bar, so a command that interrupts it can put its own
// message there; the button handler clears the text itself.
void ElementosEditor3D::dejarForjados() {
    if (!estado_.modoForjado) return;
    // The kind is passed as it stands now, because the slab being drawn was entered under it.
    terminarForjadoManual(curso_, estado_.tipoForjado, false);
    avisarCambio();
    estado_.modoForjado = false;
    if (QAction* boton = accion_("btnForjados")) boton->setChecked(false);
    quitarEsferas();
    auxiliares_.eliminarEsferas();
    vista_.dameVentanaRender()->Render();
}

void ElementosEditor3D::dejarCerramientosSingulares() {
    if (!estado_.modoCerramientoSingular) return;
    // Called directly instead of through terminarElemento, so the view is drawn once, at the end,
    // when the spheres have gone.
    finalizarSegunClase();
    avisarCambio();
    estado_.modoCerramientoSingular = false;
    if (QAction* boton = accion_("btnCrearCubiertas")) boton->setChecked(false);
    quitarEsferas();
    vista_.dameVentanaRender()->Render();
}

void ElementosEditor3D::verticeSingularClick(int X, int Y) {
    Planta* planta = plantaActual();
    if (!planta) return;
    // The points already entered are handed over too, so the choice among several touched spheres
    // can depend on them. esferasBajo also recolours the spheres, which is why the view is
    // rendered below even if no vertex is entered.
    const VerticeElegido v = elegirVerticeSingular(curso_.puntos, esferasBajo(tocadosBajo(X, Y)));
    pulsarVerticeSingular(curso_, *planta, v, clase_ == Clase::sombra, elegirEspacio_);
    vista_.dameVentanaRender()->Render();
    avisarCambio();
}

void ElementosEditor3D::avisarCambio() const {
    // The callback stays empty until ponEdificioCambiado is called, and calling an empty
    // std::function throws.
    if (edificioCambiado_) edificioCambiado_();
}

void ElementosEditor3D::forjadoClick(int X, int Y, PuntoPlano p, bool tecleado) {
    Planta* planta = plantaActual();
    if (!planta) return;
    // Kind 0 means that none has been chosen yet; the press is refused before anything is picked.
    if (estado_.tipoForjado == 0) {
        damePuertoUI().mostrar("Seleccione el tipo de forjado a crear", "Error", PuertoUI::Icono::error);
        return;
    }
    if (estado_.forjadoManual) {
        // A typed point has no pixel, so X and Y are ignored for it and the spheres are searched
        // by plan position.
        const std::set<vtkProp3D*> tocados = tecleado ? tocadosEn(p) : tocadosBajo(X, Y);
        // Resting colours of the two auxiliary groups, given back to the spheres that were not
        // touched: blue for vertices, red for crossings.
        const double azul[3] = {0, 0, 1}, rojo[3] = {1, 0, 0};
        const VerticeElegido v =
            elegirVerticeForjado(esferasBajo(tocados), auxiliaresBajo(auxiliares_.dameVertices(), tocados, azul),
                                 auxiliaresBajo(auxiliares_.dameCruces(), tocados, rojo));
        // A typed point is meant: one that is no vertex is said so, not dropped unseen.
        if (tecleado && !v.punto) {
            // snprintf cuts the text at the buffer's size, so a huge coordinate gives a shortened
            // message and not an overrun.
            char punto[80];
            std::snprintf(punto, sizeof punto, "X = %.3f, Y = %.3f", double(p.x), double(p.y));
            damePuertoUI().mostrar(std::string("El punto ") + punto +
                                       " no es un v\xE9rtice de un espacio ni de una l\xEDnea 3D: en \"Manual\" el "
                                       "forjado solo toma esos v\xE9rtices (las esferas de la vista).",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
        }
        // Reached with an empty choice as well; the rules receive it and decide what a press on no
        // vertex does.
        pulsarForjadoManual(curso_, *planta, estado_.tipoForjado, v, elegirEspacio_);
    }
    else if (Muro* forjado = crearForjadoIgualAlEspacio(*planta, estado_.tipoForjado, p))
        seleccionarEspacio(*planta, forjado->damePadre()->dameNombre());
    vista_.dameVentanaRender()->Render();
    avisarCambio();
}

// The space that took the slab is shown selected (red).
void ElementosEditor3D::seleccionarEspacio(Planta& planta, const std::string& espacio) {
    Vedificio& escena = vista_.dameEscena();
    // The selection stays as it was when the scene has no node for the space.
    if (const poligono* nodo = escena.buscarPoligono(0, &espacio, planta.dameNombre(), espacio))
        escena.seleccionarPoligono(nodo->numeroObjeto);
}

// The floor below (its "PlantaAnterior") and the first floor standing on the current one
// give the slab tool its auxiliary spheres.
void ElementosEditor3D::crearEsferasAuxiliares() {
    // Cleared first, so that starting the tool again does not pile up spheres; with no floor or
    // building, none are left.
    auxiliares_.eliminarEsferas();
    Planta* planta = plantaActual();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!planta || !edificio) return;
    std::string anterior;
    planta->dameTexto("PlantaAnterior", anterior);
    ObjetoBase* inferior = anterior.empty() ? nullptr : edificio->buscarPorNombre(anterior);
    ObjetoBase* superior = nullptr;
    // Stops at the first match. The cast keeps out a child that is not a floor but carries the
    // same text. On floor P01, for instance, a floor whose "PlantaAnterior" is P01 is the upper
    // one; on the topmost floor the search ends with null, which espaciosDePlanta is then given.
    for (int i = 0; !superior && i < edificio->dameNumeroHijos(); ++i) {
        std::string suAnterior;
        edificio->dameHijo(i)->dameTexto("PlantaAnterior", suAnterior);
        if (dynamic_cast<Planta*>(edificio->dameHijo(i)) && suAnterior == planta->dameNombre()) superior = edificio->dameHijo(i);
    }
    const double radio = Defectos::dameInstancia()->Radio;
    auxiliares_.crearEsferasVertices(vista_.dameRenderer(), radio, espaciosDePlanta(superior), espaciosDePlanta(inferior));
    auxiliares_.crearEsferasCruces(vista_.dameRenderer(), radio, espaciosDePlanta(planta), espaciosDePlanta(superior),
                                   espaciosDePlanta(inferior));
}

// "Suelo" and "Techo" show only the floor-level or the top vertex spheres.
void ElementosEditor3D::mostrarNivel(bool superiores) {
    // Runs when a submenu is about to open, so just looking into "Techo" already hides the other
    // level, before any kind is picked. Hidden spheres are also skipped by tocadosEn, so the
    // filter holds for typed points too.
    if (superiores) auxiliares_.mostrarNivelTecho();
    else auxiliares_.mostrarNivelSuelo();
    for (auto& [nombre, pantalla] : pantallas_) {
        if (superiores) pantalla->mostrarVerticesSuperiores();
        else pantalla->mostrarVerticesInferiores();
    }
    vista_.dameVentanaRender()->Render();
}

// The tool stays on afterwards with its spheres shown, ready for the next element. The view is
// rendered and the change announced even when nothing was being drawn.
void ElementosEditor3D::terminarElemento() {
    if (estado_.modoCerramientoSingular) finalizarSegunClase();
    else if (estado_.modoForjado) terminarForjadoManual(curso_, estado_.tipoForjado, false);
    vista_.dameVentanaRender()->Render();
    avisarCambio();
}

// A finished element of another kind than a roof is turned into it.
void ElementosEditor3D::finalizarSegunClase() {
    // The kind used is the one set at this moment: ponClase does not end the element in progress,
    // so a change made halfway decides whether and into what it is converted. Null means that no
    // element came out of it. Roofs and shades fall to the default case and stay as built.
    Muro* muro = terminarElementoSingular(curso_, clase_ == Clase::sombra, clase_ == Clase::cubierta);
    if (!muro) return;
    switch (clase_) {
        case Clase::exterior: convertirElementoSingular(*muro, TipoCambio::exterior); break;
        case Clase::terreno: convertirElementoSingular(*muro, TipoCambio::terreno); break;
        case Clase::trombe: convertirElementoSingular(*muro, TipoCambio::trombe); break;
        case Clase::medianera: convertirElementoSingular(*muro, TipoCambio::medianera); break;
        default: break;
    }
}

void ElementosEditor3D::fin() {
    // Both handlers are toggles, so the flags are tested first; a call with the tool off would
    // start it.
    if (estado_.modoCerramientoSingular) btnCrearCubiertasClick();
    if (estado_.modoForjado) btnForjadosClick();
}

void ElementosEditor3D::reiniciar() {
    // Dropped without calling the finishing rules, which would work on objects of a project or
    // floor that may be gone.
    curso_ = ElementoEnCurso{};
    estado_.modoCerramientoSingular = estado_.modoForjado = false;
    for (const char* nombre : {"btnCrearCubiertas", "btnForjados"})
        if (QAction* a = accion_(nombre)) a->setChecked(false);
    quitarEsferas();
    auxiliares_.eliminarEsferas();
}

void ElementosEditor3D::quitarEliminados() {
    if (!estado_.modoCerramientoSingular && !estado_.modoForjado) return;
    Planta* planta = plantaActual();
    if (!planta) {
        reiniciar();
        barra_.showMessage("");
        return;
    }
    // The step is taken in the body: erase returns the next entry, and std::next is used only when
    // the entry stays. Incrementing after an erase would use an invalid iterator.
    for (auto i = pantallas_.begin(); i != pantallas_.end();)
        i = planta->buscarPorNombre(i->first) ? std::next(i) : pantallas_.erase(i);
}

bool ElementosEditor3D::btnFin2Click() {
    barra_.showMessage("");
    // Outside manual mode each press makes a whole slab at once, so there is nothing to finish and
    // the tool ends straight away.
    if (estado_.forjadoManual && estado_.tipoForjado != 0) {
        const FinForjado fin = finForjadoManual(curso_, estado_.tipoForjado);
        vista_.dameVentanaRender()->Render();
        // Nothing pending, or a slab that was not one: the tool waits for the next.
        if (fin != FinForjado::terminado) return false;
    }
    // Tested because the handler is a toggle: without the flag it would start the slab tool
    // instead of ending it.
    if (estado_.modoForjado) btnForjadosClick();
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}

// Only the kind and the status text change; vertices already entered stay in curso_.
void ElementosEditor3D::ponClase(Clase clase) {
    clase_ = clase;
    for (const ItemClase& c : kClases)
        if (c.clase == clase) barra_.showMessage(aUnicode(c.estado));
}

// A new kind finishes or drops the slab being drawn.
void ElementosEditor3D::ponTipoForjado(int tipo) {
    // Must run before the new kind is stored. With a slab drawn as kind 1 and "SueloAdiabatico"
    // chosen, the finishing call still gets 1, and 7 is stored afterwards for the next slab.
    if (estado_.forjadoManual) terminarForjadoManual(curso_, estado_.tipoForjado, true);
    curso_ = ElementoEnCurso{};
    estado_.tipoForjado = tipo;
    avisarCambio();
}

void ElementosEditor3D::ponForjadoManual(bool manual) {
    // Only leaving manual mode finishes the slab; choosing "Manual" again while it is on leaves
    // the vertices entered so far.
    if (!manual && estado_.forjadoManual) terminarForjadoManual(curso_, estado_.tipoForjado, false);
    estado_.forjadoManual = manual;
    avisarCambio();
}

const PantallaEspacio* ElementosEditor3D::damePantalla(const std::string& espacio) const {
    // Uses find because operator[] would add an empty entry for an unknown space. The pointer
    // returned is good until the spheres are rebuilt or removed.
    const auto i = pantallas_.find(espacio);
    return i == pantallas_.end() ? nullptr : i->second.get();
}

// Rebuilds from nothing, so it can be called while spheres are shown. Without a current floor only
// the ends of the 3D lines appear.
void ElementosEditor3D::mostrarEsferas() {
    quitarEsferas();
    Planta* planta = plantaActual();
    for (int i = 0; planta && i < planta->dameNumeroHijos(); ++i) {
        auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i));
        if (!espacio) continue;
        auto pantalla = std::make_unique<PantallaEspacio>();
        const Defectos* d = Defectos::dameInstancia();
        // Slightly larger than the auxiliary spheres, which get the plain radius: with Radio 0.2
        // these get 0.204. Where the two share a centre the space's sphere encloses the other, so
        // they do not fight for the same surface.
        crearActores3D(*pantalla, vista_.dameRenderer(), *espacio, 1.02 * d->Radio, d->esferasNivelEspacio != 0,
                       d->esferasNivelCoronacion != 0);
        pantallas_[espacio->dameNombre()] = std::move(pantalla);
    }
    lineas_.mostrarExtremos3D(true);
}

void ElementosEditor3D::quitarEsferas() {
    // Destroying the PantallaEspacio objects is what takes their spheres away; no other call here
    // does it.
    pantallas_.clear();
    lineas_.mostrarExtremos3D(false);
    // The owner menu's candidates back in their floor's plane.
    Vedificio& escena = vista_.dameEscena();
    // Goes over the faces of all floors, because the current floor may have changed since they
    // were lifted. Only the height is put back; the colours are not touched here.
    for (const auto& n : escena.dameNodos())
        if (n->tipo == 2) escena.elevarCara(*n, 0);
}

// The spheres under the pixel: the 3D lines' ends first (red when not hit), then the
// vertex spheres in the floor's order of spaces (blue when not hit); hit ones green.
std::set<vtkProp3D*> ElementosEditor3D::tocadosBajo(int X, int Y) {
    vtkNew<vtkPicker> selector;
    // The tolerance is a fraction of the window's diagonal: in a view of 1200 by 900 pixels the
    // diagonal is 1500, which gives 1.5 pixels.
    selector->SetTolerance(0.001);
    const int alto = vista_.dameVentanaRender()->GetSize()[1];
    // VTK counts rows from the bottom and the mouse from the top. With a height of 900, Y = 0
    // becomes 899 and Y = 899 becomes 0.
    selector->Pick(X, alto - 1 - Y, 0, vista_.dameRenderer());
    std::set<vtkProp3D*> tocados;
    // Takes every prop along the ray, not just the nearest, so a sphere behind a wall or slab is
    // found too. The set loses the picking order; esferasBajo puts the hits in its own order.
    vtkProp3DCollection* props = selector->GetProp3Ds();
    props->InitTraversal();
    while (vtkProp3D* p = props->GetNextProp3D()) tocados.insert(p);
    return tocados;
}

// The spheres shown whose centre lies, in plan, on `p` (typed points are kept to the
// millimetre): those a press there from above would pick.
std::set<vtkProp3D*> ElementosEditor3D::tocadosEn(PuntoPlano p) {
    // Wide enough for typed rounding: a vertex at 3.0004 typed as 3.000 is 0.0004 away and
    // matches, while one at 3.006 does not.
    constexpr double kTecleado = 0.005;   // m
    vtkRenderer* renderer = vista_.dameRenderer();
    std::set<vtkProp3D*> tocados;
    const auto mirar = [&](const Esfera& e) {
        if (!e.actor->GetVisibility() || !e.enRenderer(renderer)) return;
        const double* c = e.fuente->GetCenter();
        // Height is left out, so the bottom and top spheres of one vertical edge can both match
        // when both levels are shown.
        if (std::hypot(c[0] - p.x, c[1] - p.y) <= kTecleado) tocados.insert(e.actor);
    };
    for (const Esfera* e : lineas_.dameExtremosVisibles()) mirar(*e);
    for (const auto& [nombre, pantalla] : pantallas_)
        if (pantalla)
            for (const Esfera& e : pantalla->dameEsferas()) mirar(e);
    for (const Esfera& e : auxiliares_.dameVertices()) mirar(e);
    for (const Esfera& e : auxiliares_.dameCruces()) mirar(e);
    return tocados;
}

// Recolours each sphere it looks at besides collecting the touched ones, so the green of the
// previous press goes when the next one is handled.
std::vector<EsferaTocada> ElementosEditor3D::esferasBajo(const std::set<vtkProp3D*>& tocados) {
    std::vector<EsferaTocada> resultado;
    for (const Esfera* e : lineas_.dameExtremosVisibles()) {
        const bool tocada = tocados.count(e->actor) > 0;
        e->actor->GetProperty()->SetColor(tocada ? 0 : 1, tocada ? 1 : 0, 0);
        if (!tocada) continue;
        const double* c = e->fuente->GetCenter();
        // An empty space name and index -1 mark a point that belongs to no space.
        resultado.push_back({{float(c[0]), float(c[1]), float(c[2])}, "", -1});
    }
    Planta* planta = plantaActual();
    // Follows the floor's children and not the map, which is sorted by name, so the order of the
    // hits is the building's own.
    for (int i = 0; planta && i < planta->dameNumeroHijos(); ++i) {
        const std::string espacio = planta->dameHijo(i)->dameNombre();
        const PantallaEspacio* pantalla = damePantalla(espacio);
        if (!pantalla) continue;
        const std::vector<Esfera>& esferas = pantalla->dameEsferas();
        // The spheres come as two halves, one per level, with vertices in the same order. With 8
        // spheres n is 4, so k = 5 gives index 1, the same vertex as k = 1 on the other level.
        const int n = static_cast<int>(esferas.size()) / 2;
        for (int k = 0; k < static_cast<int>(esferas.size()); ++k) {
            const bool tocada = tocados.count(esferas[k].actor) > 0;
            esferas[k].actor->GetProperty()->SetColor(0, tocada ? 1 : 0, tocada ? 0 : 1);
            if (!tocada) continue;
            const double* c = esferas[k].fuente->GetCenter();
            resultado.push_back({{float(c[0]), float(c[1]), float(c[2])}, espacio, k < n ? k : k - n});
        }
    }
    return resultado;
}

// The auxiliary spheres hit (green); the others take `color` again.
std::vector<EsferaTocada> ElementosEditor3D::auxiliaresBajo(const std::vector<Esfera>& esferas,
                                                            const std::set<vtkProp3D*>& tocados, const double* color) {
    std::vector<EsferaTocada> resultado;
    for (const Esfera& e : esferas) {
        const bool tocada = tocados.count(e.actor) > 0;
        // The colour is set on each sphere, touched or not, so the previous press leaves no green
        // behind.
        if (tocada) e.actor->GetProperty()->SetColor(0, 1, 0);
        else e.actor->GetProperty()->SetColor(color[0], color[1], color[2]);
        if (!tocada) continue;
        const double* c = e.fuente->GetCenter();
        resultado.push_back({{float(c[0]), float(c[1]), float(c[2])}, "", -1});
    }
    return resultado;
}

// The owner menu: one item per space, each with its "Asignar Espacio".
std::string ElementosEditor3D::elegirEnMenu(const std::vector<std::string>& espacios) {
    QMenu menu(ventana_);
    std::string elegido;
    for (const std::string& e : espacios) {
        QMenu* item = menu.addMenu(aUnicode(e));
        // Opening a space's submenu is what highlights it, so the user sees which face the name
        // stands for before assigning it.
        QObject::connect(item, &QMenu::aboutToShow, [this, &espacios, e] { resaltarEspacios(espacios, e); });
        QObject::connect(item->addAction("Asignar Espacio"), &QAction::triggered, [this, &elegido, &espacios, e] {
            elegido = e;
            // An empty name highlights nothing, so the chosen face goes from blue back to the
            // candidates' green.
            resaltarEspacios(espacios, "");
        });
    }
    // Blocks until the menu closes, so the locals the lambdas hold by reference are alive when the
    // signals arrive. Closing it without a choice returns an empty name.
    menu.exec(QCursor::pos());
    return elegido;
}

void ElementosEditor3D::resaltarEspacios(const std::vector<std::string>& espacios, const std::string& resaltado) {
    Planta* planta = plantaActual();
    Vedificio& escena = vista_.dameEscena();
    for (const auto& n : escena.dameNodos()) {
        // Only space faces of the current floor are considered; with no current floor the faces of
        // all floors are.
        if (n->tipo != 2 || (planta && n->nombrePlanta != planta->dameNombre())) continue;
        const bool candidato = std::find(espacios.begin(), espacios.end(), n->nombreEspacio) != espacios.end();
        // The highlighted space is tested first because it is normally a candidate as well and
        // would otherwise be painted green. Faces that are neither keep their colour and height.
        if (n->nombreEspacio == resaltado) escena.pintarCara(*n, {0, 0, 1});
        else if (candidato) escena.pintarCara(*n, {0, 0.6, 0});
        // The lift stays after the menu closes; quitarEsferas sets it back to 0 when the spheres
        // go.
        if (candidato || n->nombreEspacio == resaltado) escena.elevarCara(*n, kCandidatoSobreElSuelo);
    }
    vista_.dameVentanaRender()->Render();
}

void ElementosEditor3D::conectarMenuDerecho(QMenu* menu) {
    QAction* tipo = itemPorCaption(menu, "Tipo de Elemento");
    if (!tipo) return;
    auto* clases = new QMenu(menu);
    clases->setObjectName("TipodeCerramiento1");
    // An action group is exclusive by default, so checking one kind unchecks the others.
    auto* grupo = new QActionGroup(clases);
    for (const ItemClase& c : kClases) {
        if (c.clase == Clase::sombra) clases->addSeparator();
        QAction* a = clases->addAction(aUnicode(c.caption));
        a->setObjectName(c.nombre);
        a->setCheckable(true);
        // Matches the initial value of clase_; setChecked does not emit triggered, so ponClase is
        // not called here.
        a->setChecked(c.clase == Clase::cubierta);
        grupo->addAction(a);
        QObject::connect(a, &QAction::triggered, [this, clase = c.clase] { ponClase(clase); });
    }
    tipo->setMenu(clases);
}

void ElementosEditor3D::conectarMenuForjados(QMenu* menu) {
    // Inside the tuples the tables decay to pointers and lose their length, hence the fixed count
    // in the inner loop.
    for (auto [caption, items, nombre] : {std::tuple{"Suelo", kSuelos, "btnSuelo"}, {"Techo", kTechos, "btnTecho"}}) {
        QAction* item = itemPorCaption(menu, caption);
        if (!item) continue;
        auto* sub = new QMenu(menu);
        sub->setObjectName(nombre);
        for (int i = 0; i < 4; ++i) {
            QAction* a = sub->addAction(aUnicode(items[i].caption));
            a->setObjectName(items[i].nombre);
            // The kind is copied into the lambda, since it runs long after the loop has ended.
            QObject::connect(a, &QAction::triggered, [this, tipo = items[i].tipo] { ponTipoForjado(tipo); });
        }
        // Compares addresses: true only for the submenu built from the kTechos table.
        QObject::connect(sub, &QMenu::aboutToShow, [this, techo = items == kTechos] { mostrarNivel(techo); });
        item->setMenu(sub);
    }
    QAction* igual = itemPorCaption(menu, "Igual al Espacio");
    QAction* manual = itemPorCaption(menu, "Manual");
    // The two sub-modes only make sense as a pair, so neither is connected if one is absent; the
    // submenus above keep working.
    if (!igual || !manual) return;
    igual->setObjectName("btnForjadoAutomatico");
    manual->setObjectName("btnForjadoManual");
    auto* grupo = new QActionGroup(menu);
    for (QAction* a : {igual, manual}) {
        a->setCheckable(true);
        grupo->addAction(a);
    }
    // Only marks the item: triggered is not emitted, so the editor state's forjadoManual is not
    // written here and has to agree with the mark already.
    igual->setChecked(true);
    QObject::connect(igual, &QAction::triggered, [this] { ponForjadoManual(false); });
    QObject::connect(manual, &QAction::triggered, [this] { ponForjadoManual(true); });
}
