#include "hvac/qt/TFormVentanaSistemas.h"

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

#include "common/Directorios.h"
#include "hvac/ReglasFormulario.h"
#include "hvac/SistemaBase.h"
#include "hvac/bdEquipos.h"
#include "hvac/bdSistemaBase.h"
#include "hvac/bdTablas.h"
#include "hvac/bdUnidadesTerminales.h"
#include "hvac/bddemandaACS.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/vistaGeneral.h"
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

void llenarRama(QTreeWidgetItem* raiz, const ListaTextos& nombresRama) {
    qDeleteAll(raiz->takeChildren());
    for (const auto& n : nombresRama) raiz->addChild(new QTreeWidgetItem(QStringList(aUnicode(n))));
    raiz->setExpanded(true);
}

void crearRaices(QTreeWidget* arbol, std::initializer_list<const char*> titulos) {
    for (const char* t : titulos) arbol->addTopLevelItem(new QTreeWidgetItem(QStringList(aUnicode(t))));
}

QTreeWidget* crearArbol(const char* nombre) {
    auto* arbol = new QTreeWidget;
    arbol->setObjectName(nombre);
    arbol->setHeaderHidden(true);
    arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return arbol;
}

// The project tree's branches in root order, with their deletion and its menu caption.
struct RamaProyecto {
    const char* borrar;
    bool (*borrarElemento)(const std::string&);
};
const RamaProyecto kRamasProyecto[] = {
    {"Borrar demanda ACS", vistaGeneral::borrarDemandaACS},
    {"Borrar Unidad Terminal", vistaGeneral::borrarUnidadTerminal},
    {"Borrar Equipo", vistaGeneral::borrarEquipo},
    {"Borrar Sistema", vistaGeneral::borrarSistema},
    {"Borrar Factor de Correcci\xF3n", vistaGeneral::borrarFactorCorreccion},
};

}  // namespace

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
    paginas_->setCurrentIndex(1);
    connect(paginas_, &QTabWidget::currentChanged, this, [this] { ocultarPaneles(); });
    connect(tvProyecto_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { seleccionarEnProyecto(i); });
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
    panelSistemaPie_ = new QWidget;
    panelSistemaPie_->setObjectName("PanelSistemaPie");
    auto* pie = new QHBoxLayout(panelSistemaPie_);
    auto* aceptar = new QPushButton(aUnicode("Aceptar"));
    aceptar->setObjectName("BitBtn7");
    pie->addStretch();
    pie->addWidget(aceptar);
    connect(aceptar, &QPushButton::clicked, this, [this] { aceptarFormulario(); });
}

void TFormVentanaSistemas::actualizarArbolBaseDatos() {
    llenarRama(tvBaseDatos_->topLevelItem(0), nombres<bdTablas>(0));
    llenarRama(tvBaseDatos_->topLevelItem(1), nombres<bdUnidadesTerminales>(0));
    llenarRama(tvBaseDatos_->topLevelItem(2), nombres<bdEquipos>(0));
}

void TFormVentanaSistemas::actualizarArbolProyecto() {
    llenarRama(tvProyecto_->topLevelItem(0), nombres<bddemandaACS>(3));
    llenarRama(tvProyecto_->topLevelItem(1), nombres<bdUnidadesTerminales>(3));
    llenarRama(tvProyecto_->topLevelItem(2), nombres<bdEquipos>(3));
    llenarRama(tvProyecto_->topLevelItem(3), nombres<bdSistemaBase>(3));
    llenarRama(tvProyecto_->topLevelItem(4), nombres<bdTablas>(3));
}

std::string TFormVentanaSistemas::seccionDeTipo(int tipo) {
    switch (tipo) {
    case 76: return "SIS_EDUnizona";
    case 77: return "SIS_CAL_MULTIZONA_AGUA";
    case 78: return "SIS_MULTIZONA_ED";
    case 79: return "SIS_MULTIZONA_CD";
    case 80: return "SIS_MULTIZONA_ED2";
    case 81: return "SIS_MULTIZONA_CD2";
    case 82: return "SIS_ACS";
    case 83: return "SIS_MIXTO";
    default: return std::string();
    }
}

void TFormVentanaSistemas::ocultarPaneles() {
    formulario_.reset();
    qDeleteAll(panelFormulario_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    panelFormulario_->hide();
    panelSistemaPie_->hide();
}

bool TFormVentanaSistemas::cargarSeccionControl(const std::string& seccion) {
    ocultarPaneles();
    if (!descripcion_.leerFichero(control_, seccion)) {
        damePuertoUI().mostrar(descripcion_.dameError(), "Informaci\xF3n", PuertoUI::Icono::informacion);
        return false;
    }
    formulario_ = std::make_unique<FormularioSistemaQt>(descripcion_.dameControles(), panelFormulario_,
                                                        vistaGeneral::esResidencial());
    ReglasFormulario(descripcion_.dameControles(), *formulario_).actualizarFormulario();
    panelFormulario_->show();
    return true;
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
    if (!sistema || !cargarSeccionControl(seccionDeTipo(sistema->dameTipo()))) return false;
    sistemaSeleccionado_ = nombre;
    const auto& controles = descripcion_.dameControles();
    for (int i = 0; i < static_cast<int>(controles.size()); ++i) {
        const auto& c = controles[i];
        if (c.nombre == "no" || (c.tipo != "TEdit" && c.tipo != "TComboBox")) continue;
        const std::string valor = valorDeSistema(*sistema, c.nombre);
        if (!valor.empty() || c.tipo == "TEdit") formulario_->ponTexto(i, valor);
    }
    ReglasFormulario(controles, *formulario_).actualizarFormulario();
    panelSistemaPie_->show();
    return true;
}

int TFormVentanaSistemas::aceptarFormulario() {
    if (!formulario_) return 0;
    ReglasFormulario reglas(descripcion_.dameControles(), *formulario_);
    if (!reglas.actualizarFormulario()) return 0;
    return reglas.comprobarRangos();
}

QTreeWidgetItem* TFormVentanaSistemas::raizDe(QTreeWidgetItem* item) const {
    while (item && item->parent()) item = item->parent();
    return item;
}

void TFormVentanaSistemas::seleccionarEnProyecto(QTreeWidgetItem* item) {
    if (!item || !item->parent()) return;
    if (tvProyecto_->indexOfTopLevelItem(raizDe(item)) == 3) mostrarSistema(desdeUnicode(item->text(0)));
    else ocultarPaneles();
}

void TFormVentanaSistemas::borrarSeleccionado() {
    QTreeWidgetItem* item = tvProyecto_->currentItem();
    if (!item || !item->parent()) return;
    const int rama = tvProyecto_->indexOfTopLevelItem(raizDe(item));
    if (kRamasProyecto[rama].borrarElemento(desdeUnicode(item->text(0)))) ocultarPaneles();
    actualizarArbolProyecto();
}

void TFormVentanaSistemas::mostrarMenuProyecto(const QPoint& posicion) {
    QTreeWidgetItem* item = tvProyecto_->itemAt(posicion);
    if (!item) return;
    tvProyecto_->setCurrentItem(item);
    QMenu menu(this);
    const int rama = tvProyecto_->indexOfTopLevelItem(raizDe(item));
    menu.addAction(aUnicode(kRamasProyecto[rama].borrar), this, [this] { borrarSeleccionado(); });
    menu.exec(tvProyecto_->viewport()->mapToGlobal(posicion));
}

TFormVentanaSistemas* abrirVentanaSistemas(QMdiArea* area) {
    vistaGeneral::cargarBDTablasyEquipos();
    TFormVentanaSistemas* ventana = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<TFormVentanaSistemas*>(sub->widget())) ventana = v;
    if (!ventana) {
        ventana = new TFormVentanaSistemas(dameDirectorios()->dameRutaLIB("control.txt"));
        QMdiSubWindow* sub = area->addSubWindow(ventana);
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    ventana->actualizarArbolBaseDatos();
    ventana->actualizarArbolProyecto();
    ventana->parentWidget()->showMaximized();
    return ventana;
}
