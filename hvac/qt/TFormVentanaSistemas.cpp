/*
 * Drives the systems window: trees of standard and project elements on the left, and on the right
 * a form built from a section of the control file plus the system's member lists. Showing,
 * creating or restoring a system follows one order: load the section, put in the values, run the
 * form rules, prepare the lists, then add the members. Accepting runs the other way, from boxes
 * and lists to validation and then to the stored system, after which the project tree is refilled.
 * Code throughout relies on a control having the same index in descripcion_ and formulario_.
 * Switching to the database tab parks an open form, and switching back rebuilds it.
 */
#include "hvac/qt/TFormVentanaSistemas.h"

#include <vector>

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "common/Directorios.h"
#include "hvac/formulario/IconosArbol.h"
#include "hvac/formulario/ReglasFormulario.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/ImagenesArbol.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/qt/PanelElegirFactorQt.h"
#include "hvac/qt/PanelFactorQt.h"
#include "hvac/qt/PanelesComposicion.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

namespace {

constexpr int kAnchoArboles = 377;
const char* kFactores = "Factores de Correcci\xF3n";
const char* kUnidades = "Unidades Terminales";

// The names of a list of that kind, in list order (none when the kind has no list).
template <class Lista>
ListaTextos nombres(unsigned char tipoLista) {
    ListaTextos l;
    if (Lista* lista = Lista::dameInstancia(tipoLista)) lista->listarNombres(l);
    return l;
}

// A project element nothing uses is shown ghosted.
QTreeWidgetItem* nodoElemento(ObjetoBase& elemento, int icono, bool proyecto) {
    auto* nodo = new QTreeWidgetItem(QStringList(aUnicode(elemento.dameNombre())));
    ImagenesArbol::ponIcono(*nodo, icono);
    if (proyecto && IconosArbol::sinUso(elemento)) ImagenesArbol::ponFantasma(*nodo);
    return nodo;
}

// The hot-water demands in list order.
void llenarDemandas(QTreeWidgetItem* raiz) {
    // takeChildren detaches the old nodes before they are deleted, so the root itself stays in
    // place at its index.
    qDeleteAll(raiz->takeChildren());
    // A null list is not dereferenced below: nombres then returns no names and the loop does not
    // run.
    bddemandaACS* lista = bddemandaACS::dameInstancia(3);
    for (const auto& n : nombres<bddemandaACS>(3))
        if (ObjetoBase* d = lista->buscarPorNombre(n)) raiz->addChild(nodoElemento(*d, IconosArbol::demanda, true));
    raiz->setExpanded(true);
}

// Tells the shared tree code which kind of element it is filling, which decides icons, group
// captions and whether a missing icon drops the element.
enum class Rama { factores, unidades, equipos };

int iconoElemento(Rama rama, int tipo) {
    if (rama == Rama::factores) return IconosArbol::factor(tipo);
    return rama == Rama::unidades ? IconosArbol::unidadTerminal(tipo) : IconosArbol::equipo(tipo);
}

// A branch of elements under a node a group, sorted; factor groups (equipment classes)
// under their kind's caption. A factor of a kind without picture gets no node.
template <class Lista>
void llenarRamaPorGrupos(QTreeWidgetItem* raiz, unsigned char tipoLista, Rama rama) {
    qDeleteAll(raiz->takeChildren());
    Lista* lista = Lista::dameInstancia(tipoLista);
    ListaTextos grupos;
    // Without a list grupos stays empty, so the uses of lista inside the loop are not reached.
    if (lista) lista->listarGrupos(grupos);
    for (const auto& g : grupos) {
        // A factor's group is a code that is turned into readable text; when there is no text for
        // it, the caption below falls back to the raw group name.
        const std::string tipo = rama == Rama::factores ? RejillasFactor::dameTextoTipoEquipo(g) : g;
        auto* grupo = new QTreeWidgetItem(QStringList(aUnicode(tipo.empty() ? g : tipo)));
        const int iconoGrupo = rama == Rama::unidades ? IconosArbol::grupoUnidades : IconosArbol::grupoEquipo(tipo);
        ImagenesArbol::ponIcono(*grupo, iconoGrupo);
        ListaTextos nombresGrupo;
        lista->listarNombresDeGrupo(g, nombresGrupo);
        for (const auto& n : nombresGrupo) {
            ObjetoBase* e = lista->buscarPorNombre(n);
            const int icono = e ? iconoElemento(rama, e->dameTipo()) : IconosArbol::sinIcono;
            // Units and equipment without an icon still get their node; the missing icon leaves
            // out factors alone.
            if (!e || (rama == Rama::factores && icono == IconosArbol::sinIcono)) continue;
            // List 3 feeds the project tree and list 0 the database tree, so the ghosting of
            // unused elements is asked for in the project tree and not for standard ones.
            grupo->addChild(nodoElemento(*e, icono, tipoLista == 3));
        }
        raiz->addChild(grupo);
        // Expansion belongs to the tree view, so it is set after the group hangs from the root; on
        // a detached item it would have no effect.
        grupo->setExpanded(true);
    }
    raiz->sortChildren(0, Qt::AscendingOrder);
    raiz->setExpanded(true);
}

// The systems in list order, each with the zones it serves.
void llenarSistemas(QTreeWidgetItem* raiz) {
    qDeleteAll(raiz->takeChildren());
    bdSistemaBase* lista = bdSistemaBase::dameInstancia(3);
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(lista->dameHijo(i));
        // Children of the list that are not a SistemaBase get no node.
        if (!s) continue;
        auto* nodo = new QTreeWidgetItem(QStringList(aUnicode(s->dameNombre())));
        ImagenesArbol::ponIcono(*nodo, IconosArbol::sistema);
        for (const auto& z : vistaGeneral::zonasDeSistema(*s)) {
            auto* zona = new QTreeWidgetItem(QStringList(aUnicode(z)));
            ImagenesArbol::ponIcono(*zona, IconosArbol::zona);
            nodo->addChild(zona);
        }
        raiz->addChild(nodo);
        nodo->setExpanded(true);
    }
    raiz->setExpanded(true);
}

// The order of the titles matters: the refill methods reach the roots by position, not by caption.
void crearRaices(QTreeWidget* arbol, std::initializer_list<const char*> titulos) {
    for (const char* t : titulos) {
        auto* raiz = new QTreeWidgetItem(QStringList(aUnicode(t)));
        arbol->addTopLevelItem(raiz);
        raiz->setExpanded(true);
    }
}

QTreeWidget* crearArbol(const char* nombre) {
    auto* arbol = new QTreeWidget;
    arbol->setObjectName(nombre);
    arbol->setHeaderHidden(true);
    arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return arbol;
}

}  // namespace

// The two crear methods come first because the layouts take in the widgets they make. Widgets
// created without a parent get this window as parent through the layouts. ocultarPaneles goes
// last, as it touches the panels of both sides.
TFormVentanaSistemas::TFormVentanaSistemas(const std::string& control, QWidget* padre)
    : QWidget(padre), control_(control) {
    setObjectName("FormVentanaSistemas");
    setWindowTitle(aUnicode("Sistemas"));
    auto* disposicion = new QHBoxLayout(this);
    crearPanelIzquierdo();
    crearPanelDerecho();
    disposicion->addWidget(paginas_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(panelFormulario_, 1);
    derecha->addWidget(panelElementos_, 1);
    derecha->addWidget(composicion_->dameContenedor());
    derecha->addWidget(panelSistemaPie_);
    disposicion->addLayout(derecha, 1);
    ocultarPaneles();
}

TFormVentanaSistemas::~TFormVentanaSistemas() = default;

void TFormVentanaSistemas::crearPanelIzquierdo() {
    paginas_ = new QTabWidget;
    paginas_->setObjectName("CompletarSistemasReferencia");
    paginas_->setFixedWidth(kAnchoArboles);
    tvBaseDatos_ = crearArbol("tvBaseDatos");
    tvProyecto_ = crearArbol("tvProyecto");
    crearRaices(tvBaseDatos_, {kFactores, kUnidades, "Equipos"});
    crearRaices(tvProyecto_, {"Demandas ACS", kUnidades, "Equipos", "Sistemas", kFactores});
    paginas_->addTab(tvBaseDatos_, aUnicode("Base de Datos"));
    paginas_->addTab(tvProyecto_, aUnicode("Proyecto"));
    // The project tab is chosen before currentChanged is connected. Otherwise cambiarPestana would
    // run here and reach right-hand panels that do not exist yet.
    paginas_->setCurrentIndex(1);
    connect(paginas_, &QTabWidget::currentChanged, this, &TFormVentanaSistemas::cambiarPestana);
    connect(tvProyecto_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionarEnProyecto(i); });
    connect(tvBaseDatos_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionarEnBaseDatos(i); });
    tvProyecto_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvProyecto_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mostrarMenuProyecto(p); });
}

void TFormVentanaSistemas::crearPanelDerecho() {
    panelFormulario_ = new QWidget;
    panelFormulario_->setObjectName("PanelSistema");
    panelFormulario_->setMinimumSize(940, 420);
    // The positions in control.txt are laid out for a small dialog font.
    QFont letra = panelFormulario_->font();
    letra.setPointSize(8);
    panelFormulario_->setFont(letra);
    composicion_ = new PanelesComposicion(this);
    panelElementos_ = new QWidget;
    panelElementos_->setObjectName("PanelElementos");
    // The factor editor and the factor chooser share this panel, so showing either one also
    // requires panelElementos_ itself to be shown.
    auto* elementos = new QVBoxLayout(panelElementos_);
    factor_ = new PanelFactorQt(panelElementos_);
    elementos->addWidget(factor_);
    connect(factor_, &PanelFactorQt::importar, this, [this] { importarSeleccionado(); });
    connect(factor_, &PanelFactorQt::aceptar, this, [this] { aceptarFactor(); });
    connect(factor_, &PanelFactorQt::modificado, this, [this] { modificado_ = true; });
    elegirFactor_ = new PanelElegirFactorQt(panelElementos_);
    elementos->addWidget(elegirFactor_);
    connect(elegirFactor_, &PanelElegirFactorQt::aceptado, this, [this] { abrirEditorFactor(); });
    panelSistemaPie_ = new QWidget;
    panelSistemaPie_->setObjectName("PanelSistemaPie");
    auto* pie = new QHBoxLayout(panelSistemaPie_);
    auto* aceptar = new QPushButton(aUnicode("Aceptar"));
    aceptar->setObjectName("BitBtn7");
    pie->addStretch();
    pie->addWidget(aceptar);
    connect(aceptar, &QPushButton::clicked, this, [this] { aceptarFormulario(); });
}

// The positions match the titles given to crearRaices for this tree: 0 factors, 1 terminal units,
// 2 equipment. Reordering the titles means changing these numbers too.
void TFormVentanaSistemas::actualizarArbolBaseDatos() {
    llenarRamaPorGrupos<bdTablas>(tvBaseDatos_->topLevelItem(0), 0, Rama::factores);
    llenarRamaPorGrupos<bdUnidadesTerminales>(tvBaseDatos_->topLevelItem(1), 0, Rama::unidades);
    llenarRamaPorGrupos<bdEquipos>(tvBaseDatos_->topLevelItem(2), 0, Rama::equipos);
}

// Each root keeps the expanded state it had.
void TFormVentanaSistemas::actualizarArbolProyecto() {
    // The state is saved first because each refill ends by expanding its root. It covers the roots
    // alone: the group and system nodes are new and come out expanded.
    std::vector<bool> abiertas;
    for (int i = 0; i < tvProyecto_->topLevelItemCount(); ++i)
        abiertas.push_back(tvProyecto_->topLevelItem(i)->isExpanded());
    llenarDemandas(tvProyecto_->topLevelItem(0));
    llenarRamaPorGrupos<bdUnidadesTerminales>(tvProyecto_->topLevelItem(1), 3, Rama::unidades);
    llenarRamaPorGrupos<bdEquipos>(tvProyecto_->topLevelItem(2), 3, Rama::equipos);
    llenarSistemas(tvProyecto_->topLevelItem(3));
    llenarRamaPorGrupos<bdTablas>(tvProyecto_->topLevelItem(4), 3, Rama::factores);
    for (int i = 0; i < static_cast<int>(abiertas.size()); ++i) tvProyecto_->topLevelItem(i)->setExpanded(abiertas[i]);
}

// Brings the right side back to empty, and is also the first step of loading a section. It
// destroys the form but leaves aparcado_, nuevo_ and sistemaSeleccionado_ untouched, so a parked
// system survives it.
void TFormVentanaSistemas::ocultarPaneles() {
    formulario_.reset();
    // Direct children are enough, since each one deletes its own descendants. A recursive search
    // would also list nested widgets, which would already be gone when their turn came to be
    // deleted.
    qDeleteAll(panelFormulario_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    panelFormulario_->hide();
    for (auto& [tipo, panel] : panelesElemento_) panel->hide();
    panelVisible_ = nullptr;
    factor_->hide();
    elegirFactor_->hide();
    panelElementos_->hide();
    composicion_->ocultar();
    panelSistemaPie_->hide();
}

// The old form is dropped before the file is read, so a section that cannot be read leaves the
// right side empty. seccionActual_ changes on success alone. The caller still has to fill in
// values, prepare the lists and show the footer with "Aceptar".
bool TFormVentanaSistemas::cargarSeccionControl(const std::string& seccion) {
    ocultarPaneles();
    if (!descripcion_.leerFichero(control_, seccion)) {
        damePuertoUI().mostrar(descripcion_.dameError(), "Informaci\xF3n", PuertoUI::Icono::informacion);
        return false;
    }
    // The remembered texts are keyed by control index, which means something else in another
    // section, so they are forgotten before the new form is built.
    mostrados_.olvidar();
    formulario_ = std::make_unique<FormularioSistemaQt>(descripcion_.dameControles(), panelFormulario_,
                                                        vistaGeneral::esResidencial());
    ReglasFormulario(descripcion_.dameControles(), *formulario_).actualizarFormulario();
    // Connected after the form is built and its rules have run, so tab changes during construction
    // do not move the member panels.
    instalarCambioPagina();
    panelFormulario_->show();
    seccionActual_ = seccion;
    return true;
}

// A form may have several page controls, and each one gets its own connection. These need no
// explicit disconnect: Qt drops them when ocultarPaneles deletes the tab widgets.
void TFormVentanaSistemas::instalarCambioPagina() {
    const auto& controles = descripcion_.dameControles();
    for (int i = 0; i < static_cast<int>(controles.size()); ++i) {
        auto* pestanas = qobject_cast<QTabWidget*>(formulario_->dameControl(i));
        if (controles[i].tipo != "TPageControl" || !pestanas) continue;
        connect(pestanas, &QTabWidget::currentChanged, this, [this, pestanas](int indice) {
            // The tab's caption, not its index, decides which member lists are shown.
            composicion_->aplicarPagina(vistaGeneral::cambiarPagina(desdeUnicode(pestanas->tabText(indice))));
        });
    }
}

void TFormVentanaSistemas::cambiarPestana(int indice) {
    const bool proyecto = indice == paginas_->indexOf(tvProyecto_);
    // Parking must come before ocultarPaneles, which destroys the form whose texts are being
    // saved.
    if (!proyecto) aparcarSistema();
    ocultarPaneles();
    if (proyecto) recuperarSistema();
}

void TFormVentanaSistemas::aparcarSistema() {
    // isHidden looks at the panel's own state, whereas isVisible would also be false when the
    // whole window is off screen.
    if (!formulario_ || panelFormulario_->isHidden()) return;
    // The copy of mostrados_ travels with the texts, so a rounded number left untouched still
    // stands for its stored value after the form is rebuilt.
    aparcado_ = SistemaAparcado{seccionActual_, nuevo_, sistemaSeleccionado_, valoresFormulario(),
                                composicion_->dameComposicion(), mostrados_};
}

// The lists are offered afresh, so what was imported meanwhile can be chosen.
void TFormVentanaSistemas::recuperarSistema() {
    if (!aparcado_) return;
    // The parked state is taken out and cleared before anything can fail, so a system that cannot
    // be restored is dropped rather than tried again at the next tab change.
    const SistemaAparcado a = std::move(*aparcado_);
    aparcado_.reset();
    // A stored system may no longer be in the project list by now, and then there is nothing to
    // edit. A new one has no entry to look for.
    if (!a.nuevo && !bdSistemaBase::dameInstancia(3)->buscarEntrada(a.sistema)) return;
    if (!cargarSeccionControl(a.seccion)) return;
    nuevo_ = a.nuevo;
    sistemaSeleccionado_ = a.sistema;
    const auto& controles = descripcion_.dameControles();
    // k walks the saved values while i walks the controls. Both use the filter of
    // valoresFormulario, so for controls TLabel, TEdit, TComboBox the values 0 and 1 go to
    // controls 1 and 2.
    std::size_t k = 0;
    for (int i = 0; i < static_cast<int>(controles.size()) && k < a.valores.size(); ++i) {
        if (controles[i].tipo != "TEdit" && controles[i].tipo != "TComboBox") continue;
        // k advances here, before the test on the value, so a skipped empty combo does not shift
        // the values that follow.
        const std::string& valor = a.valores[k++].second;
        // An empty text is written to an edit box to clear whatever it was built with, while a
        // combo with no saved text keeps its initial state.
        if (!valor.empty() || controles[i].tipo == "TEdit") formulario_->ponTexto(i, valor);
    }
    ReglasFormulario(controles, *formulario_).actualizarFormulario();
    // Has to follow cargarSeccionControl, which forgets the remembered texts.
    mostrados_ = a.mostrados;
    prepararListas(seccionActual_);
    composicion_->anadirMiembros(a.composicion);
    panelSistemaPie_->show();
}

void TFormVentanaSistemas::cerrarProyecto() {
    // Without this, going back to the project tab could bring up a half-edited system of the
    // closed project.
    aparcado_.reset();
    ocultarPaneles();
    nuevo_ = false;
    modificado_ = false;
    nombreSeleccionado_.clear();
    sistemaSeleccionado_.clear();
    estandarSeleccionado_ = nullptr;   // the standard lists are read again with the project
    // The children go but the roots stay, because actualizarArbolProyecto addresses them by
    // position.
    for (int i = 0; i < tvProyecto_->topLevelItemCount(); ++i)
        qDeleteAll(tvProyecto_->topLevelItem(i)->takeChildren());
}

namespace {

// The value a system's form shows for a property: its first equipment and its tank by
// their own getters, everything else through the named properties.
std::string valorDeSistema(SistemaBase& sistema, const std::string& propiedad) {
    if (propiedad == "equipo" || propiedad == "Equipo")
        return sistema.dameNumeroEquipos() > 0 ? sistema.dameEquipo(0) : std::string();
    if (propiedad == "EquipoAcumulador") return sistema.dameAcumulador();
    std::string valor;
    sistema.dameTexto(propiedad, valor);
    return valor;
}

}  // namespace

bool TFormVentanaSistemas::mostrarSistema(const std::string& nombre) {
    auto* sistema = dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarEntrada(nombre));
    // The name is looked up first, so an unknown system returns false with the current form
    // intact, while a section that fails to load leaves the panels hidden.
    if (!sistema || !cargarSeccionControl(vistaGeneral::seccionDeTipo(sistema->dameTipo()))) return false;
    sistemaSeleccionado_ = nombre;
    nuevo_ = false;
    const auto& controles = descripcion_.dameControles();
    for (int i = 0; i < static_cast<int>(controles.size()); ++i) {
        const auto& c = controles[i];
        // A control named "no" is tied to no property, so it is neither filled here nor remembered
        // below.
        if (c.nombre == "no" || (c.tipo != "TEdit" && c.tipo != "TComboBox")) continue;
        const std::string valor = valorDeSistema(*sistema, c.nombre);
        if (!valor.empty() || c.tipo == "TEdit") formulario_->ponTexto(i, valor);
    }
    // The rules already ran once on the unfilled form inside cargarSeccionControl; they run again
    // now that the system's values are in.
    ReglasFormulario(controles, *formulario_).actualizarFormulario();
    // A number is shown rounded to its pattern; a box left so stands for the stored value.
    for (int i = 0; i < static_cast<int>(controles.size()); ++i) {
        if (controles[i].nombre == "no" || controles[i].tipo != "TEdit") continue;
        std::string guardado = valorDeSistema(*sistema, controles[i].nombre);
        sistema->dameTextoCompleto(controles[i].nombre, guardado);
        // The text is read back from the box after the rules have run, so it is what the user
        // really sees. If a stored 3.14159 appears as 3.14, the pair kept is 3.14 with 3.14159,
        // and accepting the box untouched gives back 3.14159.
        mostrados_.mostrar(std::to_string(i), formulario_->dameTexto(i), guardado);
    }
    prepararListas(seccionActual_);
    composicion_->anadirMiembros(vistaGeneral::composicionDe(nombre));
    panelSistemaPie_->show();
    return true;
}

// Each load empties its list, so this runs before anadirMiembros. The conditions are independent:
// one section can bring up terminals, demands and generators together, and a section that meets
// none shows no list.
void TFormVentanaSistemas::prepararListas(const std::string& seccion) {
    const std::string grupo = vistaGeneral::grupoTerminalesDeSeccion(seccion);
    if (!grupo.empty()) composicion_->cargarTerminalesYZonas(grupo);
    if (seccion == "SIS_ACS") composicion_->cargarDemandasLibres();
    if (vistaGeneral::seccionConCalderas(seccion)) composicion_->cargarCalderasLibres();
    if (seccion == "SIS_MIXTO") composicion_->cargarDemandasLibres();
}

bool TFormVentanaSistemas::nuevoSistema(const std::string& seccion) {
    // nuevo_ is set once the section has loaded, so a failed load does not change the mode.
    if (!cargarSeccionControl(seccion)) return false;
    nuevo_ = true;
    // A new system has no tank until one is chosen (an empty list was refused on "Aceptar").
    const auto& controles = descripcion_.dameControles();
    for (int i = 0; i < static_cast<int>(controles.size()); ++i)
        if (controles[i].nombre == "EquipoAcumulador") formulario_->ponTexto(i, "ninguno");
    prepararListas(seccion);
    panelSistemaPie_->show();
    return true;
}

// Returns the failures found by the range check, where 0 lets the accept go on. It is also 0 with
// no form, or when actualizarFormulario returns false, in which case the ranges are not checked.
int TFormVentanaSistemas::comprobarFormulario() {
    if (!formulario_) return 0;
    ReglasFormulario reglas(descripcion_.dameControles(), *formulario_);
    if (!reglas.actualizarFormulario()) return 0;
    return reglas.comprobarRangos();
}

// One entry for each edit box and combo, in control order and including those named "no".
// recuperarSistema and aceptarFormulario pair entries with controls by repeating this filter, so a
// change here must be made in both. A form must be loaded.
ValoresFormulario TFormVentanaSistemas::valoresFormulario() const {
    ValoresFormulario valores;
    const auto& controles = descripcion_.dameControles();
    for (int i = 0; i < static_cast<int>(controles.size()); ++i)
        if (controles[i].tipo == "TEdit" || controles[i].tipo == "TComboBox")
            valores.emplace_back(controles[i].nombre, formulario_->dameTexto(i));
    return valores;
}

// Compares the project's systems as text before and after the edit, so accepting a form that
// alters nothing does not raise the change flag.
void TFormVentanaSistemas::marcarSiCambia(const std::string& antes) {
    if (vistaGeneral::textoSistemasProyecto() != antes) dameCambios().ponBooleano("Cambios Vastron", 1);
}

// Saves the form in steps: note the untouched boxes, check ranges, swap in the stored values,
// validate, and then write. Nothing is stored unless validation passes, and when a check fails the
// form stays open with its contents for correction.
bool TFormVentanaSistemas::aceptarFormulario() {
    if (!formulario_) return false;
    const auto& controles = descripcion_.dameControles();
    // The boxes left as they were shown, with the text shown and the value they stand for:
    // the range check rewrites a box in its format, which must not pass for typing.
    std::map<int, std::pair<std::string, std::string>> intactas;
    for (int i = 0; i < static_cast<int>(controles.size()); ++i) {
        const std::string clave = std::to_string(i), texto = formulario_->dameTexto(i);
        if (controles[i].tipo == "TEdit" && !mostrados_.tecleado(clave, texto))
            intactas[i] = {texto, mostrados_.texto(clave, texto)};
    }
    const int fallos = comprobarFormulario();
    // The shown texts go back before the failure test, so untouched boxes look the same whether or
    // not the accept continues.
    for (const auto& [i, textos] : intactas) formulario_->ponTexto(i, textos.first);
    if (fallos > 0) return false;
    ValoresFormulario valores = valoresFormulario();
    // i counts all controls and k the entries of valores, which has none for labels, pages and the
    // like; k therefore advances past the filter alone.
    for (std::size_t k = 0, i = 0; i < controles.size(); ++i) {
        if (controles[i].tipo != "TEdit" && controles[i].tipo != "TComboBox") continue;
        const auto intacta = intactas.find(static_cast<int>(i));
        // In each pair first is the text shown and second the value it stands for. The value goes
        // to the stored system, so opening and accepting does not round a number.
        if (intacta != intactas.end()) valores[k].second = intacta->second.second;
        ++k;
    }
    const ComposicionSistema composicion = composicion_->dameComposicion();
    TitulosFormulario titulos;
    // Titles are collected for every control, so this list lines up with controles and not with
    // valores.
    for (int i = 0; i < static_cast<int>(controles.size()); ++i)
        titulos.emplace_back(controles[i].nombre, descripcion_.dameTitulo(i));
    const bool valido =
        vistaGeneral::validarSistema(nuevo_, sistemaSeleccionado_, seccionActual_, valores, composicion, titulos);
    if (valido) {
        // Taken after validation and before the write, as marcarSiCambia needs the state from
        // before the edit.
        const std::string antes = vistaGeneral::textoSistemasProyecto();
        if (nuevo_) vistaGeneral::crearSistemaDesdeFormulario(seccionActual_, valores, composicion);
        else vistaGeneral::modificarSistemaDesdeFormulario(sistemaSeleccionado_, valores, composicion);
        marcarSiCambia(antes);
        actualizarArbolProyecto();
        ocultarPaneles();
    }
    return valido;
}

// Climbs to the top-level node, which tells the branch an item belongs to. A root returns itself,
// and null returns null.
QTreeWidgetItem* TFormVentanaSistemas::raizDe(QTreeWidgetItem* item) const {
    while (item && item->parent()) item = item->parent();
    return item;
}

void cerrarProyectoSistemas(QMdiArea* area) {
    // Other kinds of child window fail the cast and are skipped; the systems windows stay open,
    // emptied.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<TFormVentanaSistemas*>(sub->widget())) v->cerrarProyecto();
}

// Reuses the systems window already in the area, or creates one. The tables and equipment are
// loaded first because both trees are filled from those lists, and the trees are refilled on every
// call, even for a reused window.
TFormVentanaSistemas* abrirVentanaSistemas(QMdiArea* area) {
    vistaGeneral::cargarBDTablasyEquipos();
    TFormVentanaSistemas* ventana = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<TFormVentanaSistemas*>(sub->widget())) ventana = v;
    if (!ventana) {
        ventana = new TFormVentanaSistemas(dameDirectorios()->dameRutaLIB("control.txt"));
        QMdiSubWindow* sub = area->addSubWindow(ventana);
        // These flags leave a title bar without a close button.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Coming back from another child window drops a half-filled panel unasked.
        QObject::connect(area, &QMdiArea::subWindowActivated, ventana, [ventana, sub](QMdiSubWindow* activa) {
            if (activa == sub) ventana->ocultarPaneles();
        });
    }
    ventana->actualizarArbolBaseDatos();
    ventana->actualizarArbolProyecto();
    // The parent is the QMdiSubWindow that addSubWindow wrapped around the window; it is this
    // frame that has to be maximised inside the area.
    ventana->parentWidget()->showMaximized();
    return ventana;
}
