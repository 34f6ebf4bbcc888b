// The plan editor's context menus: the space menu with its boundary and conditioning
// items, the floor, outer, shade and line menus, and which one a right click opens.
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QToolButton>

#include "editor2d/DialogosElementos.h"
#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/TforVentanaPoligono.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/ParedExterior.h"
#include "model/Sombra.h"
#include "platform/qt/TextoQt.h"

// Menu texts are byte strings, with \xF3 for an accented o, so they pass through aUnicode. The
// object name is what accion() searches for. Each triggered item runs its function and then
// redraws the plan, so the functions need not redraw for themselves.
QAction* TforVentanaPoligono::anadirAccion(QMenu* menu, const char* nombre, const char* texto,
                                           std::function<void()> accion) {
    QAction* a = menu->addAction(aUnicode(texto));
    a->setObjectName(nombre);
    connect(a, &QAction::triggered, this, [this, accion = std::move(accion)] {
        accion();
        redibujar();
    });
    return a;
}

// Searches all descendants of the window, submenus included, and gives null when no action has the
// name. abrirMenuContextual uses the result unchecked, so the names there must match those set
// while the menus are built.
QAction* TforVentanaPoligono::accion(const std::string& nombre) const {
    return findChild<QAction*>(QString::fromStdString(nombre));
}

void TforVentanaPoligono::construirMenuEspacio() {
    pmPropiedades_ = new QMenu(this);
    pmPropiedades_->setObjectName("pmPropiedades");
    anadirAccion(pmPropiedades_, "btnEliminarEspacio2", "Eliminar Espacio", [this] { eliminarEspacio(); });
    QMenu* contorno = pmPropiedades_->addMenu(aUnicode("Contorno"));
    // A submenu is shown through its own action; naming that action lets abrirMenuContextual
    // enable or disable the whole submenu.
    contorno->menuAction()->setObjectName("mnuContorno");
    // The exterior wall has its own method because a dialog follows the change.
    anadirAccion(contorno, "Exterior1", "Exterior", [this] { definirContornoExterior(); });
    // Items pass a type name with a number, and the pairs agree across the contour, floor and
    // ceiling submenus: 3 goes with the exterior types, 5 with the interior ones and 6 with ground
    // contact. Keep both arguments in step when adding an item.
    anadirAccion(contorno, "Medianero1", "Medianera", [this] { editor_.definirContorno("ParedInterior", 5); });
    anadirAccion(contorno, "ContactoconTerreno2", "Contacto con Terreno",
                 [this] { editor_.definirContorno("ContactoTerreno", 6); });
    QMenu* suelo = pmPropiedades_->addMenu(aUnicode("Definici\xF3n suelo"));
    suelo->menuAction()->setObjectName("mnuSuelo");
    anadirAccion(suelo, "mnuContactoTerreno", "Contacto con terreno", [this] { editor_.definirSuelo("Suelo", 6); });
    anadirAccion(suelo, "mnuOtroEspacio", "Otro espacio", [this] { editor_.definirSuelo("SueloInterior", 5); });
    anadirAccion(suelo, "mnuExterior", "Exterior", [this] { editor_.definirSuelo("SueloExterior", 3); });
    QMenu* techo = pmPropiedades_->addMenu(aUnicode("Definici\xF3n techo"));
    techo->menuAction()->setObjectName("mnuTechoZuzozov");
    anadirAccion(techo, "OtroEspacio1", "Otro Espacio", [this] { editor_.definirTecho("TechoInterior", 5); });
    anadirAccion(techo, "ContactoconTerreno1", "Contacto con Terreno",
                 [this] { editor_.definirTecho("TechoTerreno", 6); });
    anadirAccion(techo, "mnuTechoConvencional", "Exterior", [this] { editor_.definirTechoExterior(); });
    // The roof-line tool ends up down and "Definir Cubierta" up.
    anadirAccion(techo, "btnCubierta", "Cubierta", [this] {
        auto* boton = qobject_cast<QToolButton*>(control("btnLineaCubierta"));
        // setChecked does not emit clicked, so the button's handler is called by hand, after the
        // button is already down.
        boton->setChecked(true);
        alPulsarBoton(boton, 46);
    });
    anadirAccion(pmPropiedades_, "mnuCondicionesOperacionales", "Definici\xF3n Condiciones operacionales", [this] {
        // Without a current space the item does nothing; otherwise the dialog works on the space
        // itself.
        if (Espacio* e = editor_.dameEspacioActual()) editarEspacio(*e, this);
    });
    pmPropiedades_->addSeparator();
    // An action group is exclusive by default, so ticking one conditioning type unticks the
    // others.
    auto* grupo = new QActionGroup(this);
    // The first text is the menu label and the second the value handed to ponTipoEspacio. They
    // differ in capitals, as in "No Acondicionado" and "No acondicionado", so they cannot be
    // interchanged.
    const std::pair<const char*, const char*> tipos[] = {
        {"Acondicionado", "Acondicionado"}, {"No Acondicionado", "No acondicionado"}, {"No Habitable", "No habitable"}};
    const char* nombres[] = {"btnAcondicionado", "btnNoAcondicionado", "btnNoHabitable"};
    for (int i = 0; i < 3; ++i) {
        const std::string valor = tipos[i].second;
        QAction* a = anadirAccion(pmPropiedades_, nombres[i], tipos[i].first, [this, valor] {
            editor_.ponTipoEspacio(valor);
        });
        a->setCheckable(true);
        // This is only the starting tick; setChecked does not fire triggered, so no space is
        // changed while the menu is built.
        a->setChecked(i == 0);
        grupo->addAction(a);
    }
}

void TforVentanaPoligono::construirMenusElementos() {
    popupSombras_ = new QMenu(this);
    popupSombras_->setObjectName("popupSombras");
    anadirAccion(popupSombras_, "Editar1", "Editar", [this] { editarSombraSeleccionada(); });
    anadirAccion(popupSombras_, "Eliminar1", "Eliminar", [this] { editor_.eliminarSombra(); });
    popupCubiertas_ = new QMenu(this);
    popupCubiertas_->setObjectName("popupCubiertas");
    anadirAccion(popupCubiertas_, "btnEditarLineaCubierta", "Editar", [this] {
        // The selected line is read when the item is triggered, not when the menu is built, and
        // may be null.
        Linea* l = editor_.lineaSeleccionada;
        if (!l) return;
        if (dialogoCotas_) dialogoCotas_(l->dameInicio().z, l->dameFin().z);
        else pedirCotas(l->dameInicio().z, l->dameFin().z, this);
    });
    anadirAccion(popupCubiertas_, "btnEliminarLineaCubierta", "Eliminar", [this] { editor_.eliminarLinea(); });
    // The two menus are also entered in controles_ under the same names as their object names.
    controles_["popupSombras"] = popupSombras_;
    controles_["popupCubiertas"] = popupCubiertas_;
}

// The shade dialog on the shade under the menu; the plan then shows its new base.
void TforVentanaPoligono::editarSombraSeleccionada() {
    // The selection may be empty, and then no dialog opens.
    Sombra* sombra = editor_.sombraSeleccionada;
    if (!sombra) return;
    if (editorSombra_) editorSombra_(*sombra);
    else editarSombra(*sombra, this);
    redibujar();
}

// "Contorno" > "Exterior": the side becomes an exterior wall, then its dialog.
void TforVentanaPoligono::definirContornoExterior() {
    // A null result means there is no wall to edit, and no dialog follows. editorPared_, when set,
    // receives the object whatever its class; the built-in dialog opens only if it really is a
    // ParedExterior.
    ObjetoBase* pared = editor_.definirContorno("ParedExterior", 3);
    if (!pared) return;
    if (editorPared_) editorPared_(*pared);
    else if (auto* p = dynamic_cast<ParedExterior*>(pared)) editarParedExterior(*p, this);
}

// The menu of what lies under the pointer.
void TforVentanaPoligono::abrirMenuContextual(double x, double y) {
    using Menu = EditorPlano::Menu;
    QMenu* menu = nullptr;
    // The point is in plan coordinates and serves only for this query. The line case below uses
    // lineaSeleccionada unchecked, so it depends on menuEnPunto having set it whenever it answers
    // linea.
    const Menu cual = editor_.menuEnPunto(x, y);
    switch (cual) {
        case Menu::sombra: menu = popupSombras_; break;
        case Menu::linea:
            // Plain lines are created with type 0 and roof lines with type 1, so editing the end
            // heights is offered only for the latter.
            accion("btnEditarLineaCubierta")->setEnabled(editor_.lineaSeleccionada->dameTipoLinea() != 0);
            menu = popupCubiertas_;
            break;
        case Menu::espacio:
        case Menu::lado: {
            // A side and a space share one menu. On a side the contour submenu is enabled, the
            // floor and operating conditions are disabled and two conditioning items are hidden;
            // on a space it is the reverse. Both states are set each time, because the menu object
            // is reused.
            const bool lado = cual == Menu::lado;
            for (const char* n : {"btnAcondicionado", "btnNoAcondicionado"}) accion(n)->setVisible(!lado);
            accion("mnuContorno")->setEnabled(lado);
            accion("mnuSuelo")->setEnabled(!lado);
            accion("mnuCondicionesOperacionales")->setEnabled(!lado);
            menu = pmPropiedades_;
            break;
        }
        case Menu::planta: menu = pmPlanta_; break;
        case Menu::exterior: menu = pmPropiedadesExternas_; break;
        case Menu::ninguno: return;
    }
    // popup returns at once, without waiting for a choice. It needs a global screen position,
    // hence the cursor's and not x and y.
    menu->popup(QCursor::pos());
}
