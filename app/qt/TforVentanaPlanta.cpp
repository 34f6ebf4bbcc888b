#include "TforVentanaPlanta.h"

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor3d/nucleo/CopiaPlanta.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

std::string texto(ObjetoBase& o, const char* propiedad) {
    std::string v;
    o.dameTexto(propiedad, v);
    return v;
}

QLineEdit* caja(const char* nombre, const QString& valor) {
    auto* e = new QLineEdit(valor);
    e->setObjectName(nombre);
    return e;
}

QComboBox* lista(const char* nombre, const std::vector<std::string>& plantas, bool editable) {
    auto* c = new QComboBox;
    c->setObjectName(nombre);
    c->setEditable(editable);
    for (const std::string& p : plantas) c->addItem(aUnicode(p));
    c->addItem("Ninguna");
    c->setCurrentIndex(c->count() - 1);
    return c;
}

}  // namespace

TforVentanaPlanta::TforVentanaPlanta(QWidget* padre, Planta& planta, const std::vector<std::string>& plantas,
                                     const std::vector<std::string>& cotas)
    : QDialog(padre), planta_(planta), cotas_(cotas) {
    setObjectName("forVentanaPlanta");
    setWindowTitle(aUnicode("Propiedades de la Planta"));
    edtNombre_ = caja("edtNombre", aUnicode(planta.dameNombre()));
    edtNombre_->setReadOnly(true);
    cbPlantaAnterior_ = lista("cbPlantaAnterior", plantas, true);
    edMultiplicador_ = caja("edMultiplicador", aUnicode(texto(planta, "Multiplicador")));
    edtAltura_ = caja("edtAltura", QString::number(Defectos::dameInstancia()->GAlturaEspacios, 'f', 2));
    edtCota_ = caja("edtCota", aUnicode(texto(planta, "Z")));
    cbPlanta_ = lista("cbPlanta", plantas, false);
    cbEspacio_ = new QCheckBox(aUnicode("Aceptar Espacios Anteriores"));
    cbEspacio_->setObjectName("cbEspacio");
    cbEspIgualPlanta_ = new QCheckBox(aUnicode("Crear espacio igual a la planta"));
    cbEspIgualPlanta_->setObjectName("cbEspIgualPlanta");
    cbEspIgualPlanta_->setChecked(true);
    auto* datos = new QGroupBox;
    auto* formulario = new QFormLayout(datos);
    formulario->addRow("Nombre", edtNombre_);
    formulario->addRow("Planta Anterior", cbPlantaAnterior_);
    formulario->addRow("Multiplicador", edMultiplicador_);
    formulario->addRow("Altura de los Espacios", edtAltura_);
    formulario->addRow("Cota", edtCota_);
    auto* copia = new QGroupBox;
    auto* opciones = new QFormLayout(copia);
    opciones->addRow("Igual a Planta", cbPlanta_);
    opciones->addRow(cbEspacio_);
    opciones->addRow(cbEspIgualPlanta_);
    auto* aceptar = new QPushButton("Aceptar");
    aceptar->setObjectName("btnAceptar");
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar");
    cancelar->setObjectName("btnCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* filas = new QVBoxLayout(this);
    filas->addWidget(datos);
    filas->addWidget(copia);
    filas->addLayout(botones);
    connect(cbPlantaAnterior_, &QComboBox::currentTextChanged, this, &TforVentanaPlanta::cbPlantaAnteriorChange);
    // The two ways of making spaces exclude each other.
    connect(cbEspIgualPlanta_, &QCheckBox::clicked, this, [this](bool marcado) { if (marcado) cbEspacio_->setChecked(false); });
    connect(cbEspacio_, &QCheckBox::clicked, this, [this](bool marcado) { if (marcado) cbEspIgualPlanta_->setChecked(false); });
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaPlanta::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, [this] {
        cancelado_ = true;
        reject();
    });
    edtAltura_->installEventFilter(this);
    edtCota_->installEventFilter(this);
    cbPlantaAnteriorChange();
}

void TforVentanaPlanta::cbPlantaAnteriorChange() {
    const int i = cbPlantaAnterior_->currentIndex();
    const double cota = i >= 0 && i < static_cast<int>(cotas_.size()) ? std::atof(cotas_[i].c_str()) : 0.0;
    edtCota_->setText(QString::number(cota, 'f', 2));
}

void TforVentanaPlanta::btnAceptarClick() {
    planta_.ponTexto("Nombre", desdeUnicode(edtNombre_->text()));
    planta_.ponTexto("Z", desdeUnicode(edtCota_->text()));
    planta_.ponTexto("AlturaPlanta", desdeUnicode(edtAltura_->text()));
    planta_.ponTexto("Multiplicador", desdeUnicode(edMultiplicador_->text()));
    planta_.ponTexto("PlantaAnterior", desdeUnicode(cbPlantaAnterior_->currentText()));
    const std::string igual = desdeUnicode(cbPlanta_->currentText());
    if (igual != "Ninguna") planta_.ponPlantaIgual(igual);
    const std::optional<int> codigo = codigoAceptarCosas(igual, cbEspacio_->isChecked(), cbEspIgualPlanta_->isChecked());
    if (!codigo) return;
    planta_.ponEntero("AceptarCosas", *codigo);
    dameCambios().ponBooleano("Cambios", 1);
    accept();
}

bool TforVentanaPlanta::admiteTecla(const QString& texto, bool haySeleccion, int tecla) {
    if (haySeleccion || tecla == Qt::Key_Backspace) return true;
    int separador = texto.indexOf('.');
    if (separador < 0) separador = texto.indexOf(',');
    return separador < 0 || texto.size() - separador - 1 < 2;
}

bool TforVentanaPlanta::eventFilter(QObject* objeto, QEvent* evento) {
    auto* edit = qobject_cast<QLineEdit*>(objeto);
    if (edit && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->text().isEmpty() && !admiteTecla(edit->text(), edit->hasSelectedText(), tecla->key())) return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
