#include "DialogosPlano.h"

#include "common/CampoNumero.h"
#include "common/Cambios.h"
#include "common/ConfiguracionRegional.h"
#include "platform/PuertoUI.h"
#include "common/qt/CajasNumero.h"
#include "platform/qt/TextoQt.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

void marcarCambios() { dameCambios().ponBooleano("Cambios", 1); }

QPushButton* boton(QWidget* padre, const char* texto, const char* nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

// A dialog with a title bar and no close box.
void sinCierre(QDialog* d) {
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace

std::optional<float> leerUnidadDXF(const std::string& texto) {
    double leido = 0;
    std::string mensaje;
    if (!CampoNumero("Unidad de Dibujo").comprobar(texto, leido, mensaje)) {
        damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
        return std::nullopt;
    }
    const float v = static_cast<float>(leido);
    if (!(v > 0) || !std::isfinite(v)) {
        damePuertoUI().mostrar("Valor no valido", "Error", PuertoUI::Icono::error);
        return std::nullopt;
    }
    return v;
}

bool aceptarCotaPlano(float& cota, const std::string& texto) {
    double leido = 0;
    std::string mensaje;
    if (!CampoNumero("Cota").comprobar(texto, leido, mensaje)) {
        damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
        return false;
    }
    cota = static_cast<float>(leido);
    marcarCambios();
    return true;
}

bool aceptarSituarPlano(Plano& plano, const std::string& textoX, const std::string& textoY) {
    const auto& punto = plano.damePrimerPunto();
    if (!punto) return false;
    ObjetoBase lector("Birelda");
    Plano::Punto p = *punto;
    if (!textoX.empty()) p.x = lector.leerRealConRango(textoX, -500, 500, 0);
    if (!textoY.empty()) p.y = lector.leerRealConRango(textoY, -500, 500, 0);
    plano.situar(p);
    marcarCambios();
    return true;
}

TforVentanaCapas::TforVentanaCapas(QWidget* padre, std::vector<std::string>& capas)
    : QDialog(padre), capas_(capas) {
    setObjectName("forVentanaCapas");
    setWindowTitle("Capas");
    sinCierre(this);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(new QLabel("Seleccione las capas que desea representar", this));
    checkcapas_ = new QListWidget(this);
    checkcapas_->setObjectName("checkcapas");
    for (const std::string& c : capas_) {
        auto* item = new QListWidgetItem(aUnicode(c), checkcapas_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    caja->addWidget(checkcapas_);
    auto* aceptar = boton(this, "Aceptar", "Button1");
    caja->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCapas::Button1Click);
}

void TforVentanaCapas::Button1Click() {
    std::vector<std::string> quedan;
    for (int i = 0; i < checkcapas_->count(); ++i)
        if (checkcapas_->item(i)->checkState() == Qt::Checked) quedan.push_back(capas_[i]);
    capas_ = std::move(quedan);
    accept();
}

TforVentanaUnidadesDXF::TforVentanaUnidadesDXF(QWidget* padre, float& unidad) : QDialog(padre), unidad_(unidad) {
    setObjectName("forVentanaUnidadesDXF");
    setWindowTitle("Unidad");
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(new QLabel("Indique la equivalencia de la unidad de dibujo del fichero DXF", this));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("1 Unidad de Dibujo = ", this));
    edtUnidad_ = new QLineEdit(aUnicode(ConfiguracionRegional::fijo(1, 3)), this);
    edtUnidad_->setObjectName("edtUnidad");
    fila->addWidget(edtUnidad_);
    fila->addWidget(new QLabel("m", this));
    caja->addLayout(fila);
    auto* aceptar = boton(this, "Aceptar", "Button1");
    caja->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaUnidadesDXF::Button1Click);
}

bool TforVentanaUnidadesDXF::Button1Click() {
    const std::optional<float> u = leerUnidadDXF(desdeUnicode(edtUnidad_->text()));
    if (!u) return false;
    unidad_ = *u;
    accept();
    return true;
}

void TforVentanaUnidadesDXF::closeEvent(QCloseEvent* e) {
    if (result() == QDialog::Accepted || Button1Click()) e->accept();
    else e->ignore();
}

void TforVentanaUnidadesDXF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

TforVentanaCotaPlano::TforVentanaCotaPlano(QWidget* padre, float& cota) : QDialog(padre), cota_(cota) {
    setObjectName("forVentanaCotaPlano");
    setWindowTitle("Cota del Plano");
    auto* caja = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("Cota:", this));
    mostrada_ = aUnicode(ConfiguracionRegional::fijo(cota, 3));
    edtCota_ = new QLineEdit(mostrada_, this);
    edtCota_->setObjectName("edtCota");
    fila->addWidget(edtCota_);
    fila->addWidget(new QLabel("m", this));
    caja->addLayout(fila);
    auto* botones = new QHBoxLayout;
    auto* aceptar = boton(this, "Aceptar", "btnAceptar");
    auto* cancelar = boton(this, "Cancelar", "btnCancelar");
    aceptar->setDefault(true);   // Enter accepts
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    caja->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCotaPlano::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TforVentanaCotaPlano::btnAceptarClick() {
    if (edtCota_->text() != mostrada_) {
        if (!comprobarCajasNumero({{edtCota_, CampoNumero("Cota")}})) return;
        aceptarCotaPlano(cota_, desdeUnicode(edtCota_->text()));
    }
    accept();
}

TforVentanaSituarPlano::TforVentanaSituarPlano(QWidget* padre, Plano& plano) : QDialog(padre), plano_(plano) {
    setObjectName("forVentanaSituarPlano");
    setWindowTitle("Situar Plano");
    auto* caja = new QVBoxLayout(this);
    auto* titulo = new QLabel("Coordenadas del punto", this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    caja->addWidget(titulo);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* rejilla = new QGridLayout(panel);
    edtX_ = new QLineEdit(panel);
    edtX_->setObjectName("edtX");
    edtY_ = new QLineEdit(panel);
    edtY_->setObjectName("edtY");
    rejilla->addWidget(new QLabel("X", panel), 0, 0);
    rejilla->addWidget(edtX_, 0, 1);
    rejilla->addWidget(new QLabel("m", panel), 0, 2);
    rejilla->addWidget(new QLabel("Y", panel), 1, 0);
    rejilla->addWidget(edtY_, 1, 1);
    rejilla->addWidget(new QLabel("m", panel), 1, 2);
    caja->addWidget(panel);
    auto* aceptar = boton(this, "Aceptar", "btnAceptar");
    aceptar->setDefault(true);
    caja->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaSituarPlano::btnAceptarClick);
}

void TforVentanaSituarPlano::btnAceptarClick() {
    aceptarSituarPlano(plano_, desdeUnicode(edtX_->text()), desdeUnicode(edtY_->text()));
    accept();
}

void elegirCapasDXF(QWidget* padre, std::vector<std::string>& capas) { TforVentanaCapas(padre, capas).exec(); }

float pedirUnidadDXF(QWidget* padre) {
    float unidad = 1;
    TforVentanaUnidadesDXF(padre, unidad).exec();
    return unidad;
}

bool pedirCotaPlano(QWidget* padre, float& cota) { return TforVentanaCotaPlano(padre, cota).exec() == QDialog::Accepted; }

bool pedirSituacionPlano(QWidget* padre, Plano& plano) {
    return plano.damePrimerPunto() && TforVentanaSituarPlano(padre, plano).exec() == QDialog::Accepted;
}
