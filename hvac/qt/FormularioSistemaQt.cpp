/*
 * Turns a list of control descriptions into Qt widgets and lets the form rules read and change
 * them by index. Widget i belongs to description i, so both lists keep the same order and length.
 * Each control is created inside its container, placed, given its tooltip and hidden if it does
 * not apply. Later calls check the widget's real type: one that does not fit yields an empty text
 * or false, or is left unchanged, while an index out of range throws.
 */
#include "hvac/qt/FormularioSistemaQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "hvac/ficheros/vistaGeneral.h"
#include "platform/qt/TextoQt.h"

namespace {

// The characters a form's edit box accepts.
QValidator* caracteresValidos(QObject* padre) {
    // Applies to typing only; QLineEdit does not validate text set from code, as ponTexto does.
    return new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_\\- ,.]*"), padre);
}

QComboBox* crearCombo(const DescripcionControl& c, QWidget* padre) {
    auto* combo = new QComboBox(padre);
    const ListaTextos items = c.lista.empty() ? c.items : vistaGeneral::itemsDeLista(c.lista);
    for (const auto& item : items) combo->addItem(aUnicode(item));
    // The selection counts from 1: 1 picks the first item, and 0 becomes -1, which leaves the
    // combo with nothing selected.
    combo->setCurrentIndex(c.seleccion - 1);
    return combo;
}

}  // namespace

FormularioSistemaQt::FormularioSistemaQt(const std::vector<DescripcionControl>& controles, QWidget* ventana,
                                         bool residencial)
    : controles_(controles) {
    for (const auto& c : controles_) {
        // A container must come before its contents in the list, because its widget is looked up
        // among those already built.
        QWidget* padre = c.padre < 0 ? ventana : widgets_.at(c.padre);
        QWidget* w = crear(c, padre);
        widgets_.push_back(w);
        if (c.tipo != "TTabSheet") situar(w, c);
        if (c.ayuda != "no") w->setToolTip(aUnicode(c.ayuda));
        // Only hidden explicitly: showing a tab sheet would lay it over the current one.
        if (c.soloTerciario && residencial) w->hide();
    }
}

QWidget* FormularioSistemaQt::crear(const DescripcionControl& c, QWidget* padre) {
    const QString texto = aUnicode(c.texto);
    if (c.tipo == "TLabel" || c.tipo == "TImage") return new QLabel(texto, padre);
    if (c.tipo == "TEdit") {
        auto* e = new QLineEdit(texto, padre);
        e->setValidator(caracteresValidos(e));
        return e;
    }
    if (c.tipo == "TBevel") {
        auto* f = new QFrame(padre);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    if (c.tipo == "TChequeo" || c.tipo == "TRadio") {
        QAbstractButton* b = c.tipo == "TRadio" ? static_cast<QAbstractButton*>(new QRadioButton(texto, padre))
                                                : new QCheckBox(texto, padre);
        b->setChecked(c.marcado);
        return b;
    }
    if (c.tipo == "TComboBox") return crearCombo(c, padre);
    if (c.tipo == "TGroupBox") return new QGroupBox(texto, padre);
    if (c.tipo == "TPageControl") return new QTabWidget(padre);
    // Types not handled above become a tab page, so their container must be a TPageControl. The
    // page starts without a parent because addTab gives it one.
    auto* pagina = new QWidget;
    static_cast<QTabWidget*>(padre)->addTab(pagina, texto);
    return pagina;
}

void FormularioSistemaQt::situar(QWidget* w, const DescripcionControl& c) {
    // The natural size is computed first, since it replaces a width or height of 0, and the final
    // width is needed to work out the left position.
    w->adjustSize();
    const int ancho = c.ancho > 0 ? c.ancho : w->width();
    const int alto = c.alto > 0 ? c.alto : w->height();
    w->setGeometry(c.izquierda(ancho), c.top, ancho, alto);
}

std::string FormularioSistemaQt::dameTexto(int i) const {
    if (auto* e = qobject_cast<QLineEdit*>(widgets_.at(i))) return desdeUnicode(e->text());
    if (auto* c = qobject_cast<QComboBox*>(widgets_.at(i))) return desdeUnicode(c->currentText());
    return std::string();
}

void FormularioSistemaQt::ponTexto(int i, const std::string& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(widgets_.at(i))) e->setText(aUnicode(texto));
    if (auto* c = qobject_cast<QComboBox*>(widgets_.at(i))) {
        // A text missing from the combo is added, so the value can still be selected and read
        // back.
        if (c->findText(aUnicode(texto)) < 0) c->addItem(aUnicode(texto));
        c->setCurrentIndex(c->findText(aUnicode(texto)));
    }
}

bool FormularioSistemaQt::estaMarcado(int i) const {
    auto* b = qobject_cast<QAbstractButton*>(widgets_.at(i));
    return b && b->isChecked();
}

void FormularioSistemaQt::habilitar(int i, bool habilitado) { widgets_.at(i)->setEnabled(habilitado); }

void FormularioSistemaQt::marcarRango(int i, bool correcto) {
    // An empty style sheet brings back the normal colours.
    widgets_.at(i)->setStyleSheet(correcto ? QString() : QStringLiteral("color: red"));
}
