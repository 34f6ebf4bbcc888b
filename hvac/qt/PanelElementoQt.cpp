/*
 * Builds a form from a PanelElemento description: a box for each field, on a basic or an advanced
 * page, found later by control name in controles_. mostrarElemento() and mostrarNuevo() refill the
 * lists first and then write the texts, and dameTextos() reads the boxes back. mostrados_ links
 * the two ends: it notes what each edit box showed and the stored text behind it, so that an
 * untouched box gives back the stored one. The button only emits pulsado.
 */
#include "hvac/qt/PanelElementoQt.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "hvac/ficheros/bddemandaACS.h"
#include "model/Edificio.h"
#include "platform/qt/TextoQt.h"

namespace {

// The standard energy types, in library order.
ListaTextos tiposEnergia() {
    ListaTextos l;
    if (bdTipoEnergia* tipos = bdTipoEnergia::dameInstancia(0)) tipos->listarNombres(l);
    return l;
}

// The energy type a new element starts with: the first for cooling, the third for the
// constant-efficiency heating, the second elsewhere.
int energiaPorDefecto(const std::string& control) {
    if (control == "Ren_tipoEnergiaRefr") return 0;
    if (control == "Ren_tipoEnergiaCalef") return 2;
    return 1;
}

std::string tipoEdificio() {
    std::string tipo;
    if (Edificio* edificio = Edificio::dameInstancia("Edificio")) edificio->dameTexto("Tipo edificio", tipo);
    return tipo;
}

void llenarCombo(QComboBox* c, const ListaTextos& items) {
    c->clear();
    for (const auto& i : items) c->addItem(aUnicode(i));
    // Filling an empty combo box picks its first item; −1 undoes that, so the list starts with
    // nothing chosen.
    c->setCurrentIndex(-1);
}

}  // namespace

// Keeps a reference to descripcion, not a copy, so the description must outlive the panel. The
// fields are created before habilitarPorEleccion(), which looks its boxes up in controles_.
PanelElementoQt::PanelElementoQt(const PanelElemento& descripcion, QWidget* padre)
    : QWidget(padre), descripcion_(descripcion) {
    setObjectName(descripcion.panel);
    auto* columna = new QVBoxLayout(this);
    auto* titulo = new QLabel(aUnicode(descripcion.titulo), this);
    titulo->setObjectName("Titulo");
    QFont letra = titulo->font();
    letra.setBold(true);
    letra.setPointSize(letra.pointSize() + 2);
    titulo->setFont(letra);
    columna->addWidget(titulo);
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(new QLabel(aUnicode("Nombre"), this), 0, 0);
    auto* nombre = new QLineEdit(this);
    nombre->setObjectName(descripcion.nombre);
    nombre->setFixedWidth(260);
    limitarNombre(*nombre);
    cabecera->setColumnStretch(2, 1);
    controles_[descripcion.nombre] = nombre;
    cabecera->addWidget(nombre, 0, 1);
    columna->addLayout(cabecera);
    paginas_ = new QTabWidget(this);
    QWidget* basicas = new QWidget;
    QWidget* avanzadas = new QWidget;
    auto* rejillaBasicas = new QGridLayout(basicas);
    auto* rejillaAvanzadas = new QGridLayout(avanzadas);
    int filaB = 0, filaA = 0;
    // Each page counts its own rows: fields that go basic, advanced, basic land on rows 0, 0 and
    // 1.
    for (const auto& c : descripcion.campos) {
        const bool avanzado = PanelesElemento::esAvanzado(c);
        crearCampo(c, avanzado ? avanzadas : basicas, avanzado ? filaA++ : filaB++);
    }
    for (QGridLayout* r : {rejillaBasicas, rejillaAvanzadas}) {
        // The row after the last field takes the spare height: with 5 basic fields on rows 0 to 4,
        // row 5 stretches and keeps them at the top.
        r->setRowStretch(r == rejillaBasicas ? filaB : filaA, 1);
        r->setColumnStretch(3, 1);
    }
    const auto [tituloBasicas, tituloAvanzadas] = PanelesElemento::titulosPestanas(descripcion);
    paginas_->addTab(basicas, aUnicode(tituloBasicas));
    // The advanced page becomes a tab only if it has fields; otherwise it has no parent to delete
    // it, so it is deleted here. mostrarAvanzadas() tells the two cases apart by the number of
    // tabs.
    if (filaA > 0) paginas_->addTab(avanzadas, aUnicode(tituloAvanzadas));
    else delete avanzadas;
    columna->addWidget(paginas_, 1);
    habilitarPorEleccion();
    boton_ = new QPushButton(aUnicode("Aceptar"), this);
    columna->addWidget(boton_, 0, Qt::AlignRight);
    connect(boton_, &QPushButton::clicked, this, &PanelElementoQt::pulsado);
}

QWidget* PanelElementoQt::crearCampo(const CampoPanel& c, QWidget* pagina, int fila) {
    // The cast is not checked: pagina must already carry the grid layout the constructor gave it.
    auto* rejilla = static_cast<QGridLayout*>(pagina->layout());
    QWidget* w = nullptr;
    if (c.tipo == TipoCampo::texto) {
        w = new QLineEdit(pagina);
    } else {
        auto* combo = new QComboBox(pagina);
        if (c.tipo == TipoCampo::siNo) combo->addItems({aUnicode("Si"), aUnicode("No")});
        w = combo;
    }
    w->setObjectName(c.control);
    w->setMaximumWidth(c.tipo == TipoCampo::texto ? 120 : 260);
    controles_[c.control] = w;
    auto* titulo = new QLabel(aUnicode(c.titulo), pagina);
    auto* unidad = new QLabel(aUnicode(c.unidad), pagina);
    rejilla->addWidget(titulo, fila, 0);
    rejilla->addWidget(w, fila, 1);
    rejilla->addWidget(unidad, fila, 2);
    // A hidden field keeps its row and its entry in controles_, so its text is still written and
    // read back.
    if (c.oculto)
        for (QWidget* x : {static_cast<QWidget*>(titulo), w, static_cast<QWidget*>(unidad)}) x->hide();
    return w;
}

// A constant-efficiency equipment's efficiency is typed only for a service it gives.
void PanelElementoQt::habilitarPorEleccion() {
    const std::pair<const char*, const char*> pares[] = {{"Ren_sumCal", "Ren_renCal"}, {"Ren_sumRef", "Ren_renRef"}};
    for (const auto& [eleccion, campo] : pares) {
        auto* combo = qobject_cast<QComboBox*>(dameControl(eleccion));
        QWidget* w = dameControl(campo);
        // A description without these controls has nothing to link. Where they exist, a change to
        // any text but "Si" closes the efficiency box.
        if (!combo || !w) continue;
        connect(combo, &QComboBox::currentTextChanged, w, [w](const QString& t) { w->setEnabled(t == "Si"); });
    }
}

// Refilling also drops the items ponTexto() added for an earlier element. The cast gives null for
// an edit box, but only factor and energy fields use the result, and crearCampo() made combo boxes
// for those.
void PanelElementoQt::llenarListas() {
    const auto factores = PanelesElemento::factoresEquipo(descripcion_);
    const ListaTextos energias = tiposEnergia();
    for (const auto& c : descripcion_.campos) {
        auto* combo = qobject_cast<QComboBox*>(controles_.at(c.control));
        if (c.tipo == TipoCampo::factor) llenarCombo(combo, factores.at(c.control));
        if (c.tipo == TipoCampo::energia) llenarCombo(combo, energias);
    }
}

// A list shows a value it does not offer (a factor "Sin Definir", an energy type the
// library lacks) as an item of its own, so that an unchanged panel accepts as it was.
void PanelElementoQt::ponTexto(const std::string& control, const std::string& texto) {
    QWidget* w = controles_.at(control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(aUnicode(texto));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An empty text is never added; it leaves the list unchosen unless the list itself has an
        // empty item.
        if (!texto.empty() && c->findText(aUnicode(texto)) < 0) c->addItem(aUnicode(texto));
        c->setCurrentIndex(c->findText(aUnicode(texto)));
    }
}

void PanelElementoQt::ponBoton(bool importar) {
    importar_ = importar;
    boton_->setText(aUnicode(importar ? "Importar" : "Aceptar"));
}

void PanelElementoQt::mostrarElemento(ObjetoBase& elemento, bool deBiblioteca) {
    // The lists come before the texts, because filling a list clears its choice.
    llenarListas();
    mostrados_.olvidar();
    const auto guardados = PanelesElemento::textosGuardados(descripcion_, elemento);
    for (const auto& [control, texto] : PanelesElemento::textos(descripcion_, elemento)) {
        ponTexto(control, texto);
        // The text is read back from the box, so what is noted beside the stored text is exactly
        // what the user sees.
        if (auto* e = qobject_cast<QLineEdit*>(controles_.at(control)))
            mostrados_.mostrar(control, desdeUnicode(e->text()), guardados.at(control));
    }
    ponBoton(deBiblioteca);
    if (!deBiblioteca) mostrarAvanzadas();
    show();
}

void PanelElementoQt::mostrarNuevo() {
    llenarListas();
    mostrados_.olvidar();
    for (const auto& c : descripcion_.campos) {
        if (c.defecto) ponTexto(c.control, c.defecto);
        if (c.tipo == TipoCampo::energia) {
            auto* combo = qobject_cast<QComboBox*>(controles_.at(c.control));
            // The default is held within the list: with only 2 energy types, index 2 becomes 1,
            // and an empty list gives −1, no choice.
            combo->setCurrentIndex(std::min(energiaPorDefecto(c.control), combo->count() - 1));
        }
    }
    // The boiler's and the cooling-only unit's name boxes keep the last name shown.
    const std::string nombre = descripcion_.nombre;
    if (nombre != "Cal_Nombre" && nombre != "NomAA") ponTexto(nombre, "");
    ponBoton(false);
    mostrarAvanzadas();
    show();
}

void PanelElementoQt::mostrarAvanzadas() {
    if (paginas_->count() < 2) return;
    const bool visible = PanelesElemento::muestraAvanzadas(descripcion_, tipoEdificio());
    paginas_->setTabVisible(1, visible);
    // The basic page is brought forward so that the hidden page is not left as the current one.
    if (!visible) paginas_->setCurrentIndex(0);
}

std::map<std::string, std::string> PanelElementoQt::dameTextos() const {
    std::map<std::string, std::string> t;
    for (const auto& [control, w] : controles_) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) t[control] = mostrados_.texto(control, desdeUnicode(e->text()));
        if (auto* c = qobject_cast<QComboBox*>(w)) t[control] = desdeUnicode(c->currentText());
    }
    return t;
}

QWidget* PanelElementoQt::dameControl(const std::string& control) const {
    const auto i = controles_.find(control);
    return i == controles_.end() ? nullptr : i->second;
}

void PanelElementoQt::limitarNombre(QLineEdit& caja) {
    // The box is the validator's parent and so deletes it. The validator limits typing; setText()
    // still shows a stored name that has other characters.
    caja.setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_\\- ,]*"), &caja));
}
