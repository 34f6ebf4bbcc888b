// The menus of the 3D editor: camera presets, visible elements, display and selection
// modes, the picture of the view, and the right-button menus of the tools.
#include "TFormVisualizacion3D.h"

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "model/SistemasDeEspacios.h"
#include "model/Edificio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QComboBox>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <functional>

namespace {

// The object name is what findChild() looks for and, for several callers, also the key in
// acciones_. The caption comes in the source's one-byte encoding and is converted here.
QAction* anadirItem(QMenu* menu, const char* nombre, const char* caption) {
    QAction* a = menu->addAction(aUnicode(caption));
    a->setObjectName(nombre);
    return a;
}

// A menu of captions in order; "-" is a separator.
QMenu* menuDeCaptions(QWidget* padre, const char* nombre, std::initializer_list<const char*> captions) {
    // `padre` owns the menu and destroys it; menus_ keeps only a pointer.
    auto* m = new QMenu(padre);
    m->setObjectName(nombre);
    for (const char* c : captions) {
        // Compared as std::string because two char pointers would compare addresses. A separator
        // is an action too and takes up a position in actions(), which matters to code that picks
        // items by number.
        if (std::string(c) == "-") m->addSeparator();
        else m->addAction(aUnicode(c));
    }
    return m;
}

// The items of "Elementos Visibles", in the order of the switches.
constexpr const char* kItemsVisibles[VisibilidadEditor::numeroClases] = {
    "PlantasVisibles1", "EspaciosVisibles1", "MurosInterioresVisibles1", "MurosExterioresVisibles1",
    "ParedesCTerreno1", "CubiertasVisibles1", "VentanasVisibles1", "ToldosVisibles1", "ObjetosLejanos2",
    "MalladeAlambre2",
};

}  // namespace

// Builds the fixed menus and registers them in menus_ by name; the element menu "PopupMenu2" is
// made at its first use instead. It must run before the window tool is used, since itemVentanas
// reads menus_ with at(), which throws for a missing key.
void TFormVisualizacion3D::crearMenus() {
    auto* vistas = new QMenu(this);
    vistas->setObjectName("PopupPVista");
    const std::pair<const char*, const char*> presets[] = {
        {"PVPlanta", "Vista en Planta"}, {"PVNorte", "Alzado Y"}, {"PVSur", "Alzado -Y"},
        {"PVEste", "Alzado X"}, {"FachadaOeste1", "Alzado -X"},
    };
    // Paired with `presets` by index, so both lists must keep the same order and length: entry 0
    // is "Vista en Planta" with vistaPlanta, entry 4 "Alzado -X" with vistaAlzadoMenosX.
    const std::array<void (Vedificio::*)(), 5> aplicar = {&Vedificio::vistaPlanta, &Vedificio::vistaAlzadoY,
                                                         &Vedificio::vistaAlzadoMenosY, &Vedificio::vistaAlzadoX,
                                                         &Vedificio::vistaAlzadoMenosX};
    for (std::size_t i = 0; i < aplicar.size(); ++i) {
        QAction* a = anadirItem(vistas, presets[i].first, presets[i].second);
        acciones_[presets[i].first] = a;
        // The member pointer is captured by value because `aplicar` is gone by the time the item
        // is clicked.
        connect(a, &QAction::triggered, this, [this, f = aplicar[i]] {
            ponerCursorEspera(true);
            (dameEscena().*f)();
            dameEscena().render();
            ponerCursorEspera(false);
        });
    }
    menus_["PopupPVista"] = vistas;
    menus_["popElementosVisibles"] = crearMenuVisibles();

    auto* modo = new QMenu(this);
    modo->setObjectName("popModoVisualizacion");
    QAction* transparente = anadirItem(modo, "Transparente2", "Transparente");
    QAction* opaco = anadirItem(modo, "Opaco2", "Opaco");
    connect(transparente, &QAction::triggered, this, [this, modo, transparente] {
        dameEscena().ponerTransparente();
        dameEscena().ponModoTransparente(true);
        marcarModo(modo, transparente);
    });
    connect(opaco, &QAction::triggered, this, [this, modo, opaco] {
        dameEscena().ponerOpaco();
        dameEscena().ponModoTransparente(false);
        marcarModo(modo, opaco);
    });
    // Sets the tick alone; the scene is not called, so the mark assumes that it starts opaque.
    marcarModo(modo, opaco);
    menus_["popModoVisualizacion"] = modo;

    // Selection starts on, and its mark says so.
    auto* seleccion = new QMenu(this);
    seleccion->setObjectName("popModoSeleccion");
    QAction* activa = anadirItem(seleccion, "SeleccinActiva2", "Selecci\xF3n Activada");
    QAction* inactiva = anadirItem(seleccion, "SeleccinDesactivada2", "Selecci\xF3n Desactivada");
    // seleccion_ decides whether a press builds the element menu in VentanaVisualizacionDblClick;
    // the tick has to change along with it.
    connect(activa, &QAction::triggered, this, [this, seleccion, activa] { seleccion_ = true; marcarModo(seleccion, activa); });
    connect(inactiva, &QAction::triggered, this, [this, seleccion, inactiva] { seleccion_ = false; marcarModo(seleccion, inactiva); });
    marcarModo(seleccion, activa);
    menus_["popModoSeleccion"] = seleccion;

    auto* imagen = new QMenu(this);
    imagen->setObjectName("popImagen");
    connect(anadirItem(imagen, "ObtenerBMPdelEdificio2", "Obtener Imagen del Edificio"), &QAction::triggered, this,
            &TFormVisualizacion3D::obtenerImagenClick);
    menus_["popImagen"] = imagen;

    // Captions and order here are relied on elsewhere: PopUpZoomPopup finds "Zoom", "Desplazar"
    // and "TrackBall" by their text, and "Fin" has to stay last in each of these four menus for
    // the connection below.
    menus_["PopUpZoom"] = menuDeCaptions(this, "PopUpZoom", {"Zoom", "Desplazar", "TrackBall", "-", "Vista en Planta",
                                                             "Mostrar Planta Seleccionada", "-", "Fin"});
    menus_["PopupForjados"] = menuDeCaptions(this, "PopupForjados", {"Suelo", "Techo", "Forjado Autom\xE1tico", "-",
                                                                     "Igual al Espacio", "Manual", "-", "Definir Puntos",
                                                                     "Zoom", "Desplazar", "-", "Fin"});
    menus_["PopupVentanas"] = menuDeCaptions(this, "PopupVentanas", {"Definir Ventana", "Seleccionar espacio", "-",
                                                                     "Igual al muro", "-", "Fin"});
    // PopupDerechoPopup hides "Nuevo Elemento" and its separator by positions 0 and 1, and the
    // separator just before "Tipo de Elemento" by its place relative to that item. Moving or
    // renaming entries means changing that method too.
    menus_["PopupDerecho"] = menuDeCaptions(this, "PopupDerecho", {"Nuevo Elemento", "-", "Definir Puntos", "Zoom",
                                                                   "Desplazar", "TrackBall", "-", "Vista en Planta",
                                                                   "Mostrar Planta Seleccionada", "-", "Tipo de Elemento",
                                                                   "-", "Fin"});
    for (const char* nombre : {"PopUpZoom", "PopupForjados", "PopupVentanas", "PopupDerecho"})
        conectarNavegacion(menus_[nombre]);
    // Each menu's "Fin" ends what its tool is.
    const std::pair<const char*, std::function<void()>> fines[] = {
        {"PopUpZoom", [this] { btnFin1Click(); }},
        {"PopupForjados", [this] { btnFin2Click(); }},
        {"PopupVentanas", [this] { btnFin3Click(); }},
        {"PopupDerecho", [this] { btnFinClick(); }},
    };
    // connect() keeps its own copy of the function, so the local table may go when the method
    // returns.
    for (const auto& [nombre, accion] : fines) connect(menus_[nombre]->actions().last(), &QAction::triggered, this, accion);
    QMenu* ventanas = menus_["PopupVentanas"];
    // Matched by position with the first two items of "PopupVentanas": 0 is "Definir Ventana" and
    // 1 "Seleccionar espacio".
    const std::pair<const char*, void (TFormVisualizacion3D::*)()> itemsVentanas[] = {
        {"btnDefinirVentana", &TFormVisualizacion3D::btnDefinirVentanaClick},
        {"btnSeleccionarEspacio", &TFormVisualizacion3D::btnSeleccionarEspacioClick},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        QAction* a = ventanas->actions().at(static_cast<int>(i));
        // itemVentanas finds the two items by these names, so they must be the same as in the
        // window tool's code.
        a->setObjectName(itemsVentanas[i].first);
        a->setCheckable(true);
        // The menu starts with "Definir Ventana" ticked. No action group keeps the two ticks
        // apart: each item's handler sets one and clears the other.
        a->setChecked(i == 0);
        connect(a, &QAction::triggered, this, itemsVentanas[i].second);
    }
    // Position 3 counts the separator: 0 "Definir Ventana", 1 "Seleccionar espacio", 2 the
    // separator, 3 "Igual al muro". It starts unticked, and Qt toggles the tick at each click.
    QAction* igualAlMuro = ventanas->actions().at(3);
    igualAlMuro->setObjectName("mnuigualmuro");
    igualAlMuro->setCheckable(true);
    ventanas->actions().last()->setObjectName("btnFin3");
    QMenu* derecho = menus_["PopupDerecho"];
    derecho->actions().first()->setObjectName("btnNuevoElemento");
    derecho->actions().last()->setObjectName("btnFin");
    connect(derecho->actions().first(), &QAction::triggered, this, &TFormVisualizacion3D::btnNuevoElementoClick);
    // Ticks and visible items are brought up to date just before the menu opens, so the tools need
    // not touch it when their state changes.
    connect(derecho, &QMenu::aboutToShow, this, &TFormVisualizacion3D::PopupDerechoPopup);
    connect(menus_["PopUpZoom"], &QMenu::aboutToShow, this, &TFormVisualizacion3D::PopUpZoomPopup);
    // The item is hidden rather than removed: PopupDerechoPopup still looks it up by caption to
    // set its tick, and removing it would also shift the positions of the items after it.
    for (QAction* a : derecho->actions())
        if (a->text() == "TrackBall") a->setVisible(false);
}

QMenu* TFormVisualizacion3D::crearMenuVisibles() {
    auto* m = new QMenu(this);
    m->setObjectName("popElementosVisibles");
    for (int c = 0; c < VisibilidadEditor::numeroClases; ++c) {
        const auto clase = static_cast<VisibilidadEditor::Clase>(c);
        // anadirItem converts the characters at once, so c_str() of a temporary string is enough.
        QAction* a = anadirItem(m, kItemsVisibles[c], visibilidad_.dameCaption(clase).c_str());
        acciones_[kItemsVisibles[c]] = a;
        connect(a, &QAction::triggered, this, [this, clase] { alternarVisibles(clase); });
    }
    // Far objects are never enabled by the editor.
    acciones_["ObjetosLejanos2"]->setText("Objetos Lejanos");
    // A disabled action emits no trigger, so the connection made in the loop stays idle for this
    // class.
    acciones_["ObjetosLejanos2"]->setEnabled(false);
    QAction* todo = anadirItem(m, "btnMostrarTodo", "Mostrar Todo");
    acciones_["btnMostrarTodo"] = todo;
    connect(todo, &QAction::triggered, this, [this] {
        visibilidad_.mostrarTodo();
        // Stops before objetosLejanos, so that the fixed text "Objetos Lejanos" set above is not
        // overwritten.
        for (int c = 0; c < VisibilidadEditor::objetosLejanos; ++c)
            acciones_[kItemsVisibles[c]]->setText(aUnicode(visibilidad_.dameCaption(static_cast<VisibilidadEditor::Clase>(c))));
        dameEscena().mostrarTodo();
        dameEscena().render();
    });
    QAction* esferas = anadirItem(m, "btnEsferas", "Ocultar Esferas");
    acciones_["btnEsferas"] = esferas;
    connect(esferas, &QAction::triggered, this, [this, esferas] {
        esferasVisibles_ = !esferasVisibles_;
        // The text says what the next click will do: while the spheres are shown it reads "Ocultar
        // Esferas".
        esferas->setText(esferasVisibles_ ? "Ocultar Esferas" : "Mostrar Esferas");
        // The 3D lines' end spheres go with them and come back.
        if (esferasVisibles_) lineas_->reponerExtremos();
        else lineas_->retirarExtremos();
        // Comes after the lines' end spheres are changed because it ends with a render, which then
        // shows both changes at once.
        mostrarEsferas(esferasVisibles_);
    });
    QAction* lineas = anadirItem(m, "btnMostrarLineas", "Ocultar Lineas Auxiliares");
    acciones_["btnMostrarLineas"] = lineas;
    connect(lineas, &QAction::triggered, this, [this, lineas] {
        lineasVisibles_ = !lineasVisibles_;
        lineas->setText(lineasVisibles_ ? "Ocultar Lineas Auxiliares" : "Mostrar Lineas Auxiliares");
        lineas_->mostrar(lineasVisibles_);
        dameEscena().render();
    });
    return m;
}

// The vertex spheres of every element of the building drawn in the scene.
void TFormVisualizacion3D::mostrarEsferas(bool visibles) {
    // A std::function because a lambda can't call itself by name. Each object is handled before
    // its children, and one with no node in the scene is skipped while its children are still
    // visited.
    std::function<void(ObjetoBase&)> recorrer = [&](ObjetoBase& o) {
        if (poligono* nodo = dameEscena().buscarPoligono(o.dameActor())) dameEscena().mostrarEsferas(*nodo, visibles);
        for (int i = 0; i < o.dameNumeroHijos(); ++i) recorrer(*o.dameHijo(i));
    };
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) recorrer(*edificio);
    // Rendered even without a building, since the caller may have changed the lines' spheres.
    dameEscena().render();
}

// "Fin" of the slab menu: the camera released, the hand-drawn slab finished and the tool
// ended, the tree rebuilt (a slab refused is gone from it too).
void TFormVisualizacion3D::btnFin2Click() {
    soltarCamara();
    elementos_->btnFin2Click();
    rellenarArbolSiVisible();
}

// Ends every tool, including the window, shade and ruler tools that btnFinClick leaves on. When
// that returns false, a half-drawn line has been kept and nothing more is ended.
void TFormVisualizacion3D::fin() {
    if (!btnFinClick()) return;
    for (const auto& [boton, modo] : {std::pair{"btnCrearVentana", &EstadoEditor::modoVentana},
                                      {"btnSombra", &EstadoEditor::modoSombra}, {"btnRegla", &EstadoEditor::modoRegla}})
        ponerHerramienta(boton, modo, false);
    BarraEstado_->showMessage(" ");
    elementos_->fin();
}

// One switch of "Elementos Visibles": its caption, and the scene's elements of its types
// (the wire frame: every outline).
void TFormVisualizacion3D::alternarVisibles(VisibilidadEditor::Clase clase) {
    // The switch is flipped first and the rest works from the change it returns, so the caption
    // and the scene show the same state.
    const VisibilidadEditor::Cambio cambio = visibilidad_.alternar(clase);
    acciones_[kItemsVisibles[clase]]->setText(aUnicode(cambio.caption));
    Vedificio& escena = dameEscena();
    // The outlines are not elements of a type, so they have calls of their own; the loop below
    // still goes through whatever types the change lists.
    if (clase == VisibilidadEditor::malla) {
        if (cambio.visible) escena.mostrarContornos();
        else escena.ocultarContornos();
    }
    for (int tipo : cambio.tipos) {
        if (cambio.visible) escena.mostrarTipo(tipo);
        else escena.ocultarTipo(tipo);
    }
    escena.render();
}

// The chosen item of a mode menu carries the tick.
void TFormVisualizacion3D::marcarModo(QMenu* menu, QAction* elegida) {
    // Gives one choice per menu without an action group. Qt unticks a checkable item when it is
    // clicked again; since the handlers call this afterwards, the chosen item gets its tick back.
    for (QAction* a : menu->actions()) {
        a->setCheckable(true);
        a->setChecked(a == elegida);
    }
}

void TFormVisualizacion3D::NoVisible1Click(poligono& elemento) {
    dameEscena().ocultarPoligono(elemento);
    dameEscena().render();
}

// Acts on the whole floor named in the node, not on the node alone, as do the other floor and
// space methods here.
void TFormVisualizacion3D::MostrarFloor1Click(poligono& elemento) {
    dameEscena().mostrarPlanta(elemento.nombrePlanta);
    dameEscena().render();
}

void TFormVisualizacion3D::OcultarFloor1Click(poligono& elemento) {
    dameEscena().ocultarPlanta(elemento.nombrePlanta);
    dameEscena().render();
}

void TFormVisualizacion3D::MostrarSpace1Click(poligono& elemento) {
    dameEscena().mostrarEspacio(elemento.nombrePlanta, elemento.nombreEspacio);
    dameEscena().render();
}

void TFormVisualizacion3D::OcultarSpaceClick(poligono& elemento) {
    dameEscena().ocultarEspacio(elemento.nombrePlanta, elemento.nombreEspacio);
    dameEscena().render();
}

void TFormVisualizacion3D::MostrarNormal(poligono& elemento) {
    dameEscena().dibujarNormal(elemento);
    dameEscena().render();
}

void TFormVisualizacion3D::MarcarElemento(poligono& elemento) {
    // A normal drawn by MostrarNormal lasts until an element is marked, even when marking itself
    // is turned off.
    dameEscena().borrarNormal();
    // With Marcar3D at 0 the selection stays as it was. The element is given by its object number,
    // not by its node index.
    if (Defectos::dameInstancia()->Marcar3D != 0) dameEscena().seleccionarPoligono(elemento.numeroObjeto);
    dameEscena().render();
}

// Returns true only if the editor accepted the element. dialogoAbierto_ stops a second dialog: the
// open one runs the event loop, and a request arriving then is refused without a message.
bool TFormVisualizacion3D::EditarElemento(poligono& elemento) {
    if (dialogoAbierto_) return false;
    // Read before the dialog opens; afterwards `elemento` is not touched again, so the edit may
    // rebuild its node.
    const bool esPlanta = elemento.tipo == 1;
    dialogoAbierto_ = true;
    // An element without an owner, no editor installed and an editor that returns false all end in
    // the same message.
    const bool editado = elemento.propietario && editorElementos_ && editorElementos_(*elemento.propietario, this);
    dialogoAbierto_ = false;
    if (!editado) {
        damePuertoUI().mostrar("No es posible editar el elemento", "Informaci\xF3n", PuertoUI::Icono::informacion);
        return false;
    }
    // Picks on the work plane follow the current floor's level, whichever floor was edited.
    if (esPlanta) {
        Edificio* edificio = Edificio::dameInstanciaExistente();
        // The current floor is looked up by name; if none is found, cotaActual keeps its value.
        if (auto* planta = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(estado_.plantaActual)) : nullptr)
            estado_.cotaActual = planta->dameZ();
    }
    rellenarArbolSiVisible();   // a dialog may have renamed the element
    dameEscena().render();
    return true;
}

// An owner that is null or not a Muro gives false, like a change that cambiarTipoMuro refuses; in
// those cases nothing is marked, drawn or rebuilt.
bool TFormVisualizacion3D::CambiarTipoMuro(poligono& elemento, TipoCambio tipo) {
    auto* muro = dynamic_cast<Muro*>(elemento.propietario);
    // The node goes with the old surface.
    if (!muro || !cambiarTipoMuro(*muro, tipo)) return false;
    // From here on neither `muro` nor `elemento` may be used; the remaining calls need neither.
    dameCambios().ponBooleano("Cambios", 1);
    dameEscena().render();
    rellenarArbolSiVisible();
    return true;
}

// Returns true only when the element was really deleted. Without an owner there is nothing to
// delete, and the user is not asked.
bool TFormVisualizacion3D::EliminarElemento(poligono& elemento) {
    if (!elemento.propietario) return false;
    // The systems that serve a space going with it are named.
    const std::string pregunta = "\xBF" "Est\xE1 seguro de que desea eliminar el elemento " + elemento.nombreElemento + "?" +
                                 avisoSistemasDeEspacios(espaciosDelElemento(*elemento.propietario));
    if (!damePuertoUI().preguntar(pregunta, "Confirmaci\xF3n")) return false;
    // The node goes with its owner: nothing of it may be read afterwards.
    const int tipo = elemento.tipo;
    const bool hecho = eliminarElemento(tipo, *elemento.propietario);
    // A tool drawing on what went would otherwise stay on with nothing to draw on.
    if (hecho) dejarHerramientasSinElemento();
    // A floor deleted: the first floor left is the current one.
    if (hecho && tipo == 1) {
        activar();
        // With floors left, index 0 is chosen; with none, -1 leaves the list without a current
        // item, and the text read next is empty. plantaActual is then empty too, which the line
        // and division tools test for.
        cbListaPlantas_->setCurrentIndex(cbListaPlantas_->count() > 0 ? 0 : -1);
        estado_.plantaActual = desdeUnicode(cbListaPlantas_->currentText());
    }
    // The scene is drawn again even after a refused deletion, while the tree is rebuilt only if
    // something went.
    dameEscena().render();
    if (hecho) rellenarArbolSiVisible();
    return hecho;
}
