// The systems window's trees: selecting an element shows it in its panel, the project
// tree's pop-up menus add, import and delete elements, and the element panels' button
// imports or accepts.
#include <cstdio>

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include "common/Cambios.h"
#include "hvac/formulario/PanelesElemento.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/factores/EdicionFactores.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/equipos/EntornoACS.h"
#include "hvac/qt/PanelElegirFactorQt.h"
#include "hvac/qt/PanelFactorQt.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "model/Edificio.h"
#include "platform/qt/TextoQt.h"

namespace {

// The project tree's branches in root order, with their deletion and its menu caption.
struct RamaProyecto {
    // Menu caption shown on an element of the branch. The text is held in the single-byte encoding
    // of the source strings, so it goes through aUnicode before Qt sees it.
    const char* borrar;
    // Takes the element's name as stored in the project list. A true result makes
    // borrarSeleccionado hide the panels; on false they stay as they were.
    bool (*borrarElemento)(const std::string&);
};
// Indexed directly by the branch number, so the rows must keep the order of kDemandas to kFactores
// and of the project tree's top-level items. Moving one row alone would make a branch's menu call
// another branch's deletion.
const RamaProyecto kRamasProyecto[] = {
    {"Borrar demanda ACS", vistaGeneral::borrarDemandaACS},
    {"Borrar Unidad Terminal", vistaGeneral::borrarUnidadTerminal},
    {"Borrar Equipo", vistaGeneral::borrarEquipo},
    {"Borrar Sistema", vistaGeneral::borrarSistema},
    {"Borrar Factor de Correcci\xF3n", vistaGeneral::borrarFactorCorreccion},
};

// The "A\xF1adir Sistema" submenu: caption and form section of each kind.
const std::pair<const char*, const char*> kNuevosSistemas[] = {
    {"Sistema de climatizaci\xF3n unizona", "SIS_EDUnizona"},
    {"Sistema de calefacci\xF3n multizona por agua", "SIS_CAL_MULTIZONA_AGUA"},
    {"Sistema de climatizaci\xF3n multizona por expansi\xF3n directa", "SIS_MULTIZONA_ED"},
    {"Sistema de climatizaci\xF3n multizona por conductos", "SIS_MULTIZONA_CD"},
    {"Sistema de agua caliente sanitaria", "SIS_ACS"},
    {"Sistema mixto de calefacci\xF3n y agua caliente sanitaria", "SIS_MIXTO"},
    {"Sistema de climatizaci\xF3n multizona por expansi\xF3n directa 2", "SIS_MULTIZONA_ED2"},
    {"Sistema de climatizaci\xF3n multizona por conductos 2", "SIS_MULTIZONA_CD2"},
};

// The "Añadir Equipo" and "Añadir Unidad Terminal" submenus: caption and type code.
const std::pair<const char*, int> kNuevosEquipos[] = {
    {"Aire-aire bomba de calor", 69}, {"Aire-aire solo frio unizona", 71}, {"Aire-agua bomba de calor", 70},
    {"Caldera el\xE9" "ctrica o combustible", 68}, {"Calefacci\xF3n electrica unizona", 73},
    {"De acumulaci\xF3n de agua caliente", 74}, {"De rendimiento constante", 72},
    {"Unidad exterior en expansi\xF3n directa", 75},
};
// Each code travels through nuevoElemento to panelElemento, which looks up the panel description
// by it. A code without a description opens no panel.
const std::pair<const char*, int> kNuevasUnidades[] = {
    {"Unidad terminal de agua caliente", 84},
    {"Unidad terminal de impulsi\xF3n de aire", 85},
    {"Unidad terminal de expansi\xF3n directa", 86},
};

// Positions of the project tree's top-level items. The standard tree has fewer branches in another
// order (factors 0, terminal units 1, equipment 2), so these constants must not be used as its
// branch numbers.
constexpr int kDemandas = 0, kUnidades = 1, kEquipos = 2, kSistemas = 3, kFactores = 4;

// Depth counted by walking up the parents: 0 for a branch root, 1 for its children, 2 below a
// group. The item must not be null.
int nivel(const QTreeWidgetItem* item) {
    int n = 0;
    for (; item->parent(); item = item->parent()) ++n;
    return n;
}

// The level of a branch's elements: 1 for systems and demands, 2 under a group elsewhere.
int nivelElemento(int rama) { return rama == kSistemas || rama == kDemandas ? 1 : 2; }

// The list of a project branch (3) or of the standard tree's branch (0) in root order.
bdLibreria* listaDeRama(int rama, bool biblioteca) {
    // Here the number is the standard tree's own: factors are 0, although kFactores is 4. A caller
    // holding a project branch has to translate it first, as anadirMenuImportar does.
    if (biblioteca) {
        if (rama == 0) return bdTablas::dameInstancia(0);
        if (rama == 1) return bdUnidadesTerminales::dameInstancia(0);
        return bdEquipos::dameInstancia(0);
    }
    switch (rama) {
    case kDemandas: return bddemandaACS::dameInstancia(3);
    case kUnidades: return bdUnidadesTerminales::dameInstancia(3);
    case kEquipos: return bdEquipos::dameInstancia(3);
    case kSistemas: return bdSistemaBase::dameInstancia(3);
    default: return bdTablas::dameInstancia(3);
    }
}

// The pattern must hold exactly one conversion for a double; for example "%.2f" with 0.9 gives
// "0.90". Text beyond 63 characters would be cut by snprintf.
std::string formato(const char* patron, double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, patron, valor);
    return texto;
}

}  // namespace

// Panels are made the first time their type is asked for and kept in the map, so pulsado is
// connected once per panel. The panel is a child of panelElementos_, which deletes it. It starts
// hidden and the caller shows it. A type without a description returns null and leaves no map
// entry.
PanelElementoQt* TFormVentanaSistemas::panelElemento(int tipo) {
    auto i = panelesElemento_.find(tipo);
    if (i != panelesElemento_.end()) return i->second;
    const PanelElemento* descripcion = PanelesElemento::deTipo(tipo);
    if (!descripcion) return nullptr;
    auto* panel = new PanelElementoQt(*descripcion, panelElementos_);
    panelElementos_->layout()->addWidget(panel);
    panel->hide();
    connect(panel, &PanelElementoQt::pulsado, this, &TFormVentanaSistemas::pulsarPanelElemento);
    return panelesElemento_[tipo] = panel;
}

// Expects the caller to have hidden the earlier panels. Setting panelVisible_ is what lets
// pulsarPanelElemento know which panel its button belongs to. An element with no panel changes
// nothing here.
void TFormVentanaSistemas::mostrarElemento(ObjetoBase& elemento, bool deBiblioteca) {
    const PanelElemento* descripcion = PanelesElemento::deElemento(elemento);
    PanelElementoQt* panel = descripcion ? panelElemento(descripcion->tipo) : nullptr;
    if (!panel) return;
    panelElementos_->show();
    panel->mostrarElemento(elemento, deBiblioteca);
    panelVisible_ = panel;
    if (descripcion->tipo == demandaACS::codigo && !deBiblioteca) prepararDemandaMostrada(*panel);
}

// A project demand: a tertiary building types all its boxes; any other only the name and
// the area.
void TFormVentanaSistemas::prepararDemandaMostrada(PanelElementoQt& panel) {
    // The boxes are used without a null check, so the panel passed must be the demand panel, with
    // these control names as line edits. The area box is enabled for both kinds of building,
    // because the same panel object is reused.
    const bool terciario = !vistaGeneral::esResidencial();
    auto caja = [&panel](const char* control) { return qobject_cast<QLineEdit*>(panel.dameControl(control)); };
    caja("demACS_conACSDiario")->setReadOnly(!terciario);
    for (const char* c : {"demACS_conACSDiario", "demACS_Tred", "demACS_TUso"}) caja(c)->setEnabled(terciario);
    caja("demACS_multiplicador")->setEnabled(true);
}

// The selection state is reset before the depth test, so clicking a root or a group also forgets
// the previous standard element and importarSeleccionado then does nothing. Elements of this tree
// sit at level 2, under a group.
void TFormVentanaSistemas::seleccionarEnBaseDatos(QTreeWidgetItem* item) {
    if (!item) return;
    nuevo_ = false;
    nombreSeleccionado_ = desdeUnicode(item->text(0));
    ocultarPaneles();
    estandarSeleccionado_ = nullptr;
    if (nivel(item) != 2) return;
    const int rama = tvBaseDatos_->indexOfTopLevelItem(raizDe(item));
    // The list is searched by the name shown in the tree, converted back to the stored encoding.
    // The pointer kept afterwards belongs to the list, not to this window.
    ObjetoBase* elemento = listaDeRama(rama, true)->buscarPorNombre(nombreSeleccionado_);
    if (!elemento) return;
    estandarSeleccionado_ = elemento;
    // Branch 0 holds the correction factors, which use the shared factor editor instead of a panel
    // per type.
    if (rama == 0) {
        panelElementos_->show();
        factor_->mostrarFactor(*elemento, true);
    } else {
        mostrarElemento(*elemento, true);
    }
}

// Stores the clicked name as the target of a later accept, with nuevo_ false so that the accept
// edits that element instead of adding one.
void TFormVentanaSistemas::seleccionarEnProyecto(QTreeWidgetItem* item) {
    if (!item) return;
    nuevo_ = false;
    nombreSeleccionado_ = desdeUnicode(item->text(0));
    const int rama = tvProyecto_->indexOfTopLevelItem(raizDe(item));
    // The element level depends on the branch: a system at level 1 is an element, while level 1
    // under equipment is a group and only hides the panels.
    if (nivel(item) != nivelElemento(rama)) return ocultarPaneles();
    if (rama == kSistemas) {
        mostrarSistema(nombreSeleccionado_);
        return;
    }
    ocultarPaneles();
    ObjetoBase* elemento = listaDeRama(rama, false)->buscarPorNombre(nombreSeleccionado_);
    if (!elemento) return;
    if (rama == kFactores) {
        panelElementos_->show();
        factor_->mostrarFactor(*elemento, false);
        modificado_ = false;  // filling the boxes to show the factor is no edit
    } else {
        mostrarElemento(*elemento, false);
    }
}

// nuevo_ is raised only once a panel exists, and panelVisible_ is set so that the panel's button
// reaches pulsarPanelElemento, which passes nuevo_ on to the accept.
void TFormVentanaSistemas::nuevoElemento(int tipo) {
    ocultarPaneles();
    PanelElementoQt* panel = panelElemento(tipo);
    if (!panel) return;
    nuevo_ = true;
    panelElementos_->show();
    panel->mostrarNuevo();
    panelVisible_ = panel;
    // 87 is the type sent by the "Añadir demanda ACS" menu item; its boxes need values from the
    // building and the locality on top of the panel's defaults.
    if (tipo == 87) prepararNuevaDemanda(*panel);
}

// A new demand: the building's habitable area, the locality's mean temperature for the
// mains water, and a dwelling's daily use, which a dwelling may not change.
void TFormVentanaSistemas::prepararNuevaDemanda(PanelElementoQt& panel) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    std::string tipoEdificio, condicion;
    edificio->dameTexto("Tipo edificio", tipoEdificio);
    edificio->dameTexto("SpaceCondition", condicion);
    const bool residencial = condicion == "Residencial";
    // 0.9 applies only when the building is both "Residencial" and "Unifamiliar"; everything else
    // starts at 0.66. The box then reads "0.90" or "0.66", and only a non-residential building can
    // change it.
    const double diario = residencial && tipoEdificio == "Unifamiliar" ? 0.9 : 0.66;
    auto caja = [&panel](const char* control) { return qobject_cast<QLineEdit*>(panel.dameControl(control)); };
    caja("demACS_multiplicador")->setText(aUnicode(formato("%.2f", dameEntornoACS().areaHabitable())));
    caja("demACS_Tred")->setText(aUnicode(formato("%.1f", dameEntornoACS().temperaturaMedia())));
    caja("demACS_conACSDiario")->setText(aUnicode(formato("%.2f", diario)));
    // Greyed as a shown demand greys them, so that no box a dwelling cannot type in looks editable.
    for (const char* c : {"demACS_conACSDiario", "demACS_TUso", "demACS_Tred"}) {
        caja(c)->setReadOnly(residencial);
        caja(c)->setEnabled(!residencial);
    }
    caja("demACS_multiplicador")->setEnabled(true);
}

// One button serves both uses: a panel showing a standard element imports it, any other is
// accepted into the project. On a refused accept the panel stays open with what was typed.
void TFormVentanaSistemas::pulsarPanelElemento() {
    PanelElementoQt* panel = panelVisible_;
    if (!panel) return;
    if (panel->esImportar()) return importarSeleccionado();
    // A locality chosen while a new demand's panel was open gives its mains water, which a
    // dwelling's box cannot take typed.
    if (nuevo_ && panel->dameDescripcion().tipo == demandaACS::codigo) {
        auto* red = qobject_cast<QLineEdit*>(panel->dameControl("demACS_Tred"));
        if (red && red->isReadOnly()) red->setText(aUnicode(formato("%.1f", dameEntornoACS().temperaturaMedia())));
    }
    // Taken before the accept, since marcarSiCambia compares this text with the lists as they are
    // afterwards.
    const std::string antes = vistaGeneral::textoSistemasProyecto();
    const bool hecho = PanelesElemento::aceptar(panel->dameDescripcion(), nuevo_, nombreSeleccionado_, panel->dameTextos());
    marcarSiCambia(antes);   // a refused rename leaves the values written
    if (hecho) {
        actualizarArbolProyecto();
        ocultarPaneles();
    }
}

// Relies on the pointer left by seleccionarEnBaseDatos. The change flag is raised directly,
// without the before-and-after comparison used for accepts.
void TFormVentanaSistemas::importarSeleccionado() {
    if (!estandarSeleccionado_) return;
    vistaGeneral::importarElemento(*estandarSeleccionado_, false);
    actualizarArbolProyecto();
    ocultarPaneles();
    dameCambios().ponBooleano("Cambios Vastron", 1);
}

void TFormVentanaSistemas::borrarSeleccionado() {
    QTreeWidgetItem* item = tvProyecto_->currentItem();
    if (!item) return;
    const int rama = tvProyecto_->indexOfTopLevelItem(raizDe(item));
    // Roots and groups are ignored, so the text handed to the deletion is always an element's
    // name. The tree is rebuilt whether or not the deletion went ahead.
    if (nivel(item) != nivelElemento(rama)) return;
    if (kRamasProyecto[rama].borrarElemento(desdeUnicode(item->text(0)))) ocultarPaneles();
    actualizarArbolProyecto();
}

void TFormVentanaSistemas::mostrarMenuProyecto(const QPoint& posicion) {
    QTreeWidgetItem* item = tvProyecto_->itemAt(posicion);
    if (!item) return;
    // The clicked node has to become current first, because the delete action works on the tree's
    // current item and not on the one under the mouse.
    tvProyecto_->setCurrentItem(item);
    QMenu menu(this);
    llenarMenuProyecto(menu, item);
    // A group node adds no actions, so no empty pop-up appears. exec blocks until the menu closes,
    // which lets the menu live on the stack.
    if (!menu.isEmpty()) menu.exec(tvProyecto_->viewport()->mapToGlobal(posicion));
}

void TFormVentanaSistemas::llenarMenuProyecto(QMenu& menu, QTreeWidgetItem* item) {
    const int rama = tvProyecto_->indexOfTopLevelItem(raizDe(item));
    if (nivel(item) == 0) {
        anadirMenuNuevos(menu, rama);
        anadirMenuImportar(menu, rama);
    } else if (nivel(item) == nivelElemento(rama)) {
        menu.addAction(aUnicode(kRamasProyecto[rama].borrar), this, [this] { borrarSeleccionado(); });
    }
}

void TFormVentanaSistemas::anadirMenuSistemas(QMenu& menu) {
    QMenu* anadir = menu.addMenu(aUnicode("A\xF1" "adir Sistema"));
    const bool terciario = !vistaGeneral::esResidencial();
    for (const auto& [titulo, seccion] : kNuevosSistemas) {
        // The section name is copied into the action, which runs after this loop has ended.
        QAction* a = anadir->addAction(aUnicode(titulo), this, [this, s = std::string(seccion)] { nuevoSistema(s); });
        const std::string sec = seccion;
        // These two kinds stay listed for a residential building but greyed out.
        if (sec == "SIS_MULTIZONA_ED2" || sec == "SIS_MULTIZONA_CD2") a->setEnabled(terciario);
    }
}

void TFormVentanaSistemas::anadirMenuNuevos(QMenu& menu, int rama) {
    // Shared by equipment and terminal units, whose tables both pair a caption with a type code.
    // Each action keeps its own copy of the code, because it fires after this method has returned.
    auto submenu = [&](const char* titulo, const auto& tipos) {
        QMenu* m = menu.addMenu(aUnicode(titulo));
        for (const auto& [texto, tipo] : tipos) m->addAction(aUnicode(texto), this, [this, t = tipo] { nuevoElemento(t); });
    };
    if (rama == kSistemas) anadirMenuSistemas(menu);
    if (rama == kEquipos) submenu("A\xF1" "adir Equipo", kNuevosEquipos);
    if (rama == kUnidades) submenu("A\xF1" "adir Unidad Terminal", kNuevasUnidades);
    if (rama == kDemandas) menu.addAction(aUnicode("A\xF1" "adir demanda ACS"), this, [this] { nuevoElemento(87); });
    if (rama == kFactores) {
        QMenu* m = menu.addMenu(aUnicode("A\xF1" "adir Factor de Correcci\xF3n"));
        m->addAction(aUnicode("Tabla de Comportamiento"), this, [this] { nuevoFactor(false); });
        m->addAction(aUnicode("Curva de Comportamiento"), this, [this] { nuevoFactor(true); });
    }
}

// The standard elements of the branch by group, each item importing its element.
void TFormVentanaSistemas::anadirMenuImportar(QMenu& menu, int rama) {
    const char* titulo = rama == kEquipos ? "Importar Equipo"
                         : rama == kUnidades ? "Importar Unidad Terminal"
                         : rama == kFactores ? "Importar Factor de Correcci\xF3n"
                                             : nullptr;
    // Demands and systems have no import entry, so their root menus end with the adding items.
    if (!titulo) return;
    std::string (*importar)(const std::string&) = rama == kEquipos    ? vistaGeneral::importarEquipoMenu
                                                  : rama == kUnidades ? vistaGeneral::importarUnidadTerminalMenu
                                                                      : vistaGeneral::importarFactorMenu;
    // Translates the project branch into the standard tree's number: kFactores 4 becomes 0,
    // kUnidades 1 stays 1 and kEquipos 2 stays 2.
    bdLibreria* estandar = listaDeRama(rama == kFactores ? 0 : rama == kUnidades ? 1 : 2, true);
    QMenu* m = menu.addMenu(aUnicode(titulo));
    ListaTextos grupos;
    estandar->listarGrupos(grupos);
    for (const auto& g : grupos) {
        // Factors are grouped by the class of their equipment, which the user knows by its caption.
        const std::string tituloGrupo = rama == kFactores ? RejillasFactor::dameTextoTipoEquipo(g) : std::string();
        // A factor group without a known caption falls back to its stored key. The elements are
        // still listed by that key, never by the caption.
        QMenu* grupo = m->addMenu(aUnicode(tituloGrupo.empty() ? g : tituloGrupo));
        ListaTextos nombresGrupo;
        estandar->listarNombresDeGrupo(g, nombresGrupo);
        for (const auto& n : nombresGrupo)
            grupo->addAction(aUnicode(n), this, [this, importar, n] {
                importar(n);
                actualizarArbolProyecto();
            });
    }
}

// First of two steps: the chooser collects the data, then abrirEditorFactor opens the editor.
// nuevo_ set here must last until aceptarFactor, which uses it to add instead of replace.
void TFormVentanaSistemas::nuevoFactor(bool curva) {
    ocultarPaneles();
    nuevo_ = true;
    modificado_ = false;
    panelElementos_->show();
    elegirFactor_->mostrar(curva);
}

void TFormVentanaSistemas::abrirEditorFactor() {
    const bool curva = elegirFactor_->esCurva();
    const DatosFactor datos = elegirFactor_->datos();
    const int variables = elegirFactor_->variables();
    // The type follows from the choice: a curve is 62, a table of one variable 64, of two 65, and
    // any other count 66. aceptarFactor switches on the same codes, so a table of two variables
    // ends in aceptarTablasTip2.
    const int tipo = curva ? 62 : variables == 1 ? 64 : variables == 2 ? 65 : 66;
    ocultarPaneles();
    // A new factor counts as modified from the start, even if nothing is typed in the editor
    // before accepting.
    modificado_ = true;
    panelElementos_->show();
    factor_->editarNuevo(datos, tipo);
}

bool TFormVentanaSistemas::aceptarFactor() {
    const DatosFactor datos = factor_->dameDatos();
    const std::string antes = vistaGeneral::textoSistemasProyecto();
    bool hecho = false;
    switch (factor_->dameTipoFactor()) {
    case 62: hecho = EdicionFactores::aceptarCurva(nuevo_, nombreSeleccionado_, modificado_, datos); break;
    case 64: hecho = EdicionFactores::aceptarTablasTip1(nuevo_, nombreSeleccionado_, modificado_, datos); break;
    case 65: hecho = EdicionFactores::aceptarTablasTip2(nuevo_, nombreSeleccionado_, modificado_, datos); break;
    case 66: hecho = EdicionFactores::aceptarTablasTip3(nuevo_, nombreSeleccionado_, modificado_, datos); break;
    // An unrecognised type stores nothing and returns false, leaving the editor open.
    default: break;
    }
    // Compared even after a refusal, so the flag depends on whether the project lists really
    // differ and not on the result.
    marcarSiCambia(antes);
    if (hecho) {
        ocultarPaneles();
        actualizarArbolProyecto();
    }
    return hecho;
}
