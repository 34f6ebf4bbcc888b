// The element context menu of the 3D editor: built at a right press for everything under
// the cursor (the items come from the headless menu table) and run on the chosen element.
#include "TFormVisualizacion3D.h"

#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/nucleo/MenuElementos.h"

#include "common/Cambios.h"
#include "common/Version.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QMenu>

#include <vtkPicker.h>
#include <vtkProp3DCollection.h>
#include <vtkRenderWindow.h>

#include <set>

namespace {

// The order is the index into ElementoMenu::condiciones: mostrarMenuElementos fills condiciones[t]
// with the conditions of kTiposEspacio[t], so 0 is "Acondicionado" and 2 "No habitable".
const char* const kTiposEspacio[3] = {"Acondicionado", "No acondicionado", "No habitable"};

// A null object gives an empty string, so callers may pass the building without checking that one
// exists.
std::string texto(ObjetoBase* o, const char* clave) {
    std::string v;
    if (o) o->dameTexto(clave, v);
    return v;
}

// Copies what the menu table needs out of a node, so the table never sees the scene. The name
// depends on the type: the floor's for 1, the space's for 2, the element's own for the rest.
// longitudTotal and condiciones are not filled here; mostrarMenuElementos adds them.
ElementoMenu elementoDe(const poligono& nodo) {
    ElementoMenu e;
    e.tipo = nodo.tipo;
    e.nombre = nodo.tipo == 1 ? nodo.nombrePlanta : nodo.tipo == 2 ? nodo.nombreEspacio : nodo.nombreElemento;
    if (nodo.tipo == 2 && nodo.propietario) {
        e.tipoEspacio = texto(nodo.propietario, "TipoEspacio");
        int multiplicado = 0;
        // Starting from 0 means a space without this value counts as not multiplied.
        nodo.propietario->dameEntero("Multiplicado", multiplicado);
        e.multiplicado = multiplicado != 0;
        e.condicion = texto(nodo.propietario, "CondicionesOperacionales");
    }
    if (nodo.tipo >= 42) e.longitud = static_cast<float>(nodo.dameLongitud());
    return e;
}

// vtkPicker tests the ray against the props' bounding boxes and collects all of those it crosses,
// not just the nearest, so hidden and neighbouring props can be in the set. x and y are VTK
// display coordinates, counted from the bottom left. The set holds bare pointers and is good only
// while the props live.
std::set<vtkProp3D*> propsBajo(vtkRenderer* renderer, int x, int y) {
    vtkNew<vtkPicker> selector;
    selector->Pick(x, y, 0, renderer);
    std::set<vtkProp3D*> tocados;
    vtkProp3DCollection* props = selector->GetProp3Ds();
    props->InitTraversal();
    while (vtkProp3D* p = props->GetNextProp3D()) tocados.insert(p);
    return tocados;
}

}  // namespace

// Does nothing while the axe, a line tool, or the drawing of a floor or space is on, since the
// press then belongs to that tool. With `mostrar` false the menu is built but not opened.
void TFormVisualizacion3D::VentanaVisualizacionDblClick(int X, int Y, bool mostrar) {
    if (estado_.btnHacha || estado_.modoLinea2D || estado_.modoLinea3D || estado_.modoCrearPlanta ||
        estado_.modoCrearEspacio)
        return;
    // Window coordinates count Y from the top and VTK from the bottom: with a height of 600, Y = 0
    // becomes 599 and Y = 599 becomes 0.
    const int alto = vista_->dameVentanaRender()->GetSize()[1];
    const std::set<vtkProp3D*> tocados = propsBajo(vista_->dameRenderer(), X, alto - 1 - Y);
    // With selection switched off in "popModoSeleccion" there is no element menu, but the sun
    // probe below still runs.
    if (seleccion_) mostrarMenuElementos(tocados, dameEscena().nodosBajo(X, alto - 1 - Y), mostrar);
    // With the sun's path shown, the press also probes a sun for the building's shadows.
    if (sol_->mallaMostrada()) {
        ponerCursorEspera(true);
        sol_->sondaSol(tocados);
        ponerCursorEspera(false);
    }
}

// "PopupMenu2" for every element among the nodes hit and every line and polyline among
// the props hit; with none, the floor menu. Its items keep what they act on as numbers
// and names (ObjetivoMenu).
void TFormVisualizacion3D::mostrarMenuElementos(const std::set<vtkProp3D*>& tocados,
                                                const std::vector<poligono*>& nodos, bool mostrar) {
    // The first call finds a null entry and creates the menu; later presses refill the same
    // object.
    QMenu* menu = menus_["PopupMenu2"];
    if (!menu) menus_["PopupMenu2"] = menu = new QMenu(this);
    menu->setObjectName("PopupMenu2");
    // clear() leaves the submenus of the previous build behind.
    for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) sub->deleteLater();
    // Only direct children were collected above: deeper submenus are children of those and are
    // destroyed with them. deleteLater() leaves the destruction to the event loop.
    menu->clear();
    const int edicion = dameVersion().dameCodigoVersion();
    const std::string tipoEdificio = texto(Edificio::dameInstanciaExistente(), "Tipo edificio");
    for (poligono* nodo : nodos) {
        ElementoMenu e = elementoDe(*nodo);
        if (e.tipo >= 42) e.longitudTotal = static_cast<float>(dameEscena().dameLongitudPuentes(e.tipo));
        // The lists of conditions are looked up just for spaces, and only under edition code 1;
        // otherwise they stay as ElementoMenu starts them.
        if (e.tipo == 2 && edicion == 1)
            for (int t = 0; t < 3; ++t) e.condiciones[t] = condicionesDeTipo(kTiposEspacio[t]);
        ObjetivoMenu objetivo;
        objetivo.indiceNodo = nodo->indice;
        objetivo.numeroObjeto = nodo->numeroObjeto;
        anadirItemMenu(menu, itemDeElemento(e, edicion, tipoEdificio), objetivo);
    }
    // indiceNodo is left unset for lines: ejecutarAccionMenu takes a negative index to mean that
    // the target is a line, found by its name.
    const auto anadirLinea = [&](const std::string& nombre, bool poliLinea) {
        ObjetivoMenu objetivo;
        objetivo.linea = nombre;
        objetivo.poliLinea = poliLinea;
        anadirItemMenu(menu, itemDeLinea(nombre, poliLinea), objetivo);
    };
    bdLineas* lineas = dameBdLineas();
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        // A line counts as hit only if it has an actor in the drawing and the picker touched it; a
        // child that is not a Linea is passed over.
        const ActoresLinea* a = l ? lineas_->dameActores(l->dameNombre()) : nullptr;
        if (a && a->dameActorLinea() && tocados.count(a->dameActorLinea())) anadirLinea(l->dameNombre(), false);
    }
    bdPoliLineas* poliLineas = dameBdPoliLineas();
    for (int i = 0; i < poliLineas->dameNumeroHijos(); ++i) {
        ObjetoBase* l = poliLineas->dameHijo(i);
        vtkActor* a = lineas_->dameActorPoliLinea(l->dameNombre());
        if (a && tocados.count(a)) anadirLinea(l->dameNombre(), true);
    }
    QMenu* elegido = menu;
    // QMenu::isEmpty() also holds when there are items but none is visible, so elements whose
    // items the table hides lead to the floor menu as well.
    if (menu->isEmpty()) {
        dameEscena().seleccionarPoligono(-1);
        lineas_->marcarLinea("", true);
        elegido = menuPlantaSeleccionada();
    }
    // popup() returns at once, unlike exec(): the caller goes on while the menu is open, and the
    // actions run later from the event loop.
    if (mostrar) elegido->popup(QCursor::pos());
}

// One item of the table under `padre`: a submenu when it has items (opening it marks the
// element), else an action.
void TFormVisualizacion3D::anadirItemMenu(QMenu* padre, const ItemMenu& item, const ObjetivoMenu& objetivo) {
    // `accion` ends up as either the submenu's own action or the plain one, so that enabling,
    // visibility and tick are set in one place. The recursion hands the same target down, so an
    // entry at any depth acts on the element of the top item.
    QAction* accion = nullptr;
    if (!item.hijos.empty()) {
        QMenu* sub = padre->addMenu(aUnicode(item.caption));
        accion = sub->menuAction();
        // A submenu's action runs each time it opens, not on a click. The lambda copies action,
        // target and caption because `item` and `objetivo` may be temporaries of the caller.
        if (item.accion != AccionMenu::ninguna)
            connect(sub, &QMenu::aboutToShow, this,
                    [this, a = item.accion, objetivo, c = item.caption] { ejecutarAccionMenu(a, objetivo, c); });
        for (const ItemMenu& h : item.hijos) anadirItemMenu(sub, h, objetivo);
    } else {
        accion = padre->addAction(aUnicode(item.caption));
        if (item.accion != AccionMenu::ninguna)
            connect(accion, &QAction::triggered, this,
                    [this, a = item.accion, objetivo, c = item.caption] { ejecutarAccionMenu(a, objetivo, c); });
    }
    accion->setEnabled(item.habilitado);
    // Hidden items stay in the menu; mostrarMenuElementos relies on this flag when it asks whether
    // the menu is empty.
    accion->setVisible(item.visible);
    if (item.marcado) {
        accion->setCheckable(true);
        accion->setChecked(true);
    }
}

// Turns the stored numbers back into a node when the action runs, or null if it is gone. Index and
// object number must both match, so an index that now belongs to another element is not accepted.
poligono* TFormVisualizacion3D::nodoDe(const ObjetivoMenu& objetivo) {
    if (objetivo.indiceNodo < 0) return nullptr;
    poligono* nodo = nullptr;
    for (const auto& n : dameEscena().dameNodos())
        if (n->indice == objetivo.indiceNodo && n->numeroObjeto == objetivo.numeroObjeto) nodo = n.get();
    // A node without an owner is returned as it is; the actions must therefore check propietario
    // themselves, directly or through dynamic_cast.
    if (!nodo || !nodo->propietario) return nodo;
    // The owner is taken from the model, not from the node: only a live object is used.
    ObjetoBase* vivo = nullptr;
    for (ObjetoBase* lista : {static_cast<ObjetoBase*>(Edificio::dameInstanciaExistente()),
                              static_cast<ObjetoBase*>(dameBdSombras()), static_cast<ObjetoBase*>(dameBdBuildingShades())})
        if (!vivo) vivo = buscarPorCodigo(lista, objetivo.numeroObjeto);
    // The node's owner is only compared as a pointer, never followed: it could point to an object
    // already destroyed.
    return vivo && vivo == nodo->propietario ? nodo : nullptr;
}

// Target and caption are taken by value: a question or dialog runs the event loop, and the menu
// whose lambda holds them could be rebuilt meanwhile.
void TFormVisualizacion3D::ejecutarAccionMenu(AccionMenu accion, ObjetivoMenu objetivo, std::string caption) {
    using A = AccionMenu;
    if (objetivo.indiceNodo < 0) {
        ObjetoBase* lista = objetivo.poliLinea ? static_cast<ObjetoBase*>(dameBdPoliLineas())
                                               : static_cast<ObjetoBase*>(dameBdLineas());
        ObjetoBase* linea = lista->buscarPorNombre(objetivo.linea);
        if (!linea) return;   // deleted since the menu was built
        if (accion == A::marcarLinea) lineas_->marcarLinea(objetivo.linea);
        if (accion == A::marcarPoliLinea) lineas_->marcarPoliLinea(objetivo.linea);
        if (accion == A::eliminarLinea || accion == A::eliminarPoliLinea) {
            // The literal is split after \xBF because the E that follows is a hexadecimal digit
            // and would be read as part of the escape.
            const std::string pregunta = "\xBF" "Est\xE1 seguro de que desea eliminar la  " + objetivo.linea + "?";
            if (!damePuertoUI().preguntar(pregunta, "Confirmaci\xF3n")) return;
            // The question gives the user's loop a turn: look the line up again.
            linea = lista->buscarPorNombre(objetivo.linea);
            if (!linea) return;
            // The line leaves the model before the redraw, which would otherwise still find it.
            lista->eliminarHijo(linea);
            dameCambios().ponBooleano("Cambios", 1);
            lineas_->redibujar();
        }
        return;
    }
    poligono* nodo = nodoDe(objetivo);
    if (!nodo) return;   // the element is gone
    // Deleting an element or changing a wall's type can destroy the node, so nothing after the
    // switch may use it.
    switch (accion) {
        case A::marcar: MarcarElemento(*nodo); break;
        case A::editar: EditarElemento(*nodo); break;
        case A::eliminar: EliminarElemento(*nodo); break;
        case A::ocultar: NoVisible1Click(*nodo); break;
        case A::mostrarPlanta: MostrarFloor1Click(*nodo); break;
        case A::ocultarPlanta: OcultarFloor1Click(*nodo); break;
        case A::mostrarEspacio: MostrarSpace1Click(*nodo); break;
        case A::ocultarEspacio: OcultarSpaceClick(*nodo); break;
        case A::mostrarNormal: MostrarNormal(*nodo); break;
        case A::espacioMultiplicado:
            // The building is marked as changed only if the switch of the space was really made.
            if (auto* e = dynamic_cast<Espacio*>(nodo->propietario); e && alternarEspacioMultiplicado(*e))
                dameCambios().ponBooleano("Cambios", 1);
            break;
        case A::triangular: triangularCubierta(*nodo); break;
        case A::cambiarExterior: CambiarTipoMuro(*nodo, TipoCambio::exterior); break;
        case A::cambiarInterior: CambiarTipoMuro(*nodo, TipoCambio::interior); break;
        case A::cambiarCubierta: CambiarTipoMuro(*nodo, TipoCambio::cubierta); break;
        case A::cambiarTerreno: CambiarTipoMuro(*nodo, TipoCambio::terreno); break;
        case A::cambiarMedianera: CambiarTipoMuro(*nodo, TipoCambio::medianera); break;
        case A::cambiarTrombe: CambiarTipoMuro(*nodo, TipoCambio::trombe); break;
        case A::acondicionado: ejecutarComandoArbol(arbol::Comando::acondicionado, *nodo, caption); break;
        case A::noAcondicionado: ejecutarComandoArbol(arbol::Comando::noAcondicionado, *nodo, caption); break;
        case A::noHabitable: ejecutarComandoArbol(arbol::Comando::noHabitable, *nodo, caption); break;
        case A::listarCondiciones: ejecutarComandoArbol(arbol::Comando::listarCondiciones, *nodo, caption); break;
        case A::eliminarCerramientos: ejecutarComandoArbol(arbol::Comando::eliminarMuros, *nodo, caption); break;
        // The line actions and `ninguna` mean nothing for a node and end here.
        default: break;
    }
}

// "Triangular" on a roof: one that was never split needs nothing; otherwise it is split again.
void TFormVisualizacion3D::triangularCubierta(poligono& nodo) {
    auto* cubierta = dynamic_cast<MuroCubierta*>(nodo.propietario);
    if (!cubierta) return;
    if (cubierta->damePoligonoLocal().empty()) {
        damePuertoUI().mostrar("La cubierta seleccionada no necesita triangulaci\xF3n", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return;
    }
    cubierta->borrarPoligonoLocal();
    // A finished roof keeps its geometry fixed: without this its polygon would not be made again.
    cubierta->liberarGeometria();
    cubierta->triangular();
    cubierta->calcularPoligonoLocal();
    cubierta->calcularOrientacion();
    cubierta->calcularCoordenadas();
    // Reached only after a new split; the early returns above leave the building unmarked.
    dameCambios().ponBooleano("Cambios", 1);
    dameEscena().render();
    rellenarArbolSiVisible();
}
