#include "DialogosEditor3D.h"

#include "common/Cambios.h"
#include "common/ConfiguracionRegional.h"
#include "platform/qt/TextoQt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace {

void marcarCambios() { dameCambios().ponBooleano("Cambios", 1); }

QLineEdit* edit(QWidget* padre, const char* nombre, const QString& texto) {
    auto* e = new QLineEdit(texto, padre);
    e->setObjectName(nombre);
    return e;
}

QPushButton* botonAceptar(QWidget* padre) {
    auto* b = new QPushButton("Aceptar", padre);
    b->setObjectName("btnAceptar");
    b->setDefault(true);   // Enter in the box accepts
    return b;
}

QString fijo2(float v) { return aUnicode(ConfiguracionRegional::fijo(v, 2)); }

// One "label box m" row of a grid.
void filaConUnidad(QGridLayout* rejilla, int fila, const char* etiqueta, QLineEdit* caja) {
    rejilla->addWidget(new QLabel(aUnicode(etiqueta), caja->parentWidget()), fila, 0);
    rejilla->addWidget(caja, fila, 1);
    rejilla->addWidget(new QLabel("m", caja->parentWidget()), fila, 2);
}

// Reads a box into `valor`; a box that is no number is corrected and false answered.
bool leerCaja(QLineEdit* caja, float& valor) {
    const std::string texto = desdeUnicode(caja->text());
    const std::optional<float> v = leerNumeroDialogo(texto);
    if (!v) {
        caja->setText(aUnicode(textoTrasRechazo(texto)));
        return false;
    }
    valor = *v;
    return true;
}

}  // namespace

std::optional<float> leerNumeroDialogo(const std::string& texto) {
    std::string t = texto;
    for (char& c : t)
        if (c == ',') c = '.';
    float v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string textoTrasRechazo(const std::string& texto) { return texto == "0." ? texto : "1.0"; }

TforVentanaCalibrar::TforVentanaCalibrar(QWidget* padre, float medida, float& distancia)
    : QDialog(padre), medida_(medida), distancia_(distancia) {
    setObjectName("forVentanaCalibrar");
    setWindowTitle("Distancia Real");
    auto* rejilla = new QGridLayout(this);
    edtDistancia_ = edit(this, "edtDistancia", QString());
    filaConUnidad(rejilla, 0, "Distancia:", edtDistancia_);
    auto* aceptar = botonAceptar(this);
    rejilla->addWidget(aceptar, 1, 0, 1, 3, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCalibrar::btnAceptarClick);
}

bool TforVentanaCalibrar::btnAceptarClick() {
    if (!leerCaja(edtDistancia_, distancia_)) return false;
    marcarCambios();
    accept();
    return true;
}

TforVentanaCota::TforVentanaCota(QWidget* padre, float& cota1, float& cota2)
    : QDialog(padre), cota1_(cota1), cota2_(cota2) {
    setObjectName("forVentanaCota");
    setWindowTitle("Cota");
    auto* rejilla = new QGridLayout(this);
    edtCota1_ = edit(this, "edtCota1", fijo2(cota1));
    edtCota2_ = edit(this, "edtCota2", fijo2(cota2));
    filaConUnidad(rejilla, 0, "Cota Primer Punto:", edtCota1_);
    filaConUnidad(rejilla, 1, "Cota Segundo Punto:", edtCota2_);
    auto* aceptar = botonAceptar(this);
    rejilla->addWidget(aceptar, 2, 0, 1, 3, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCota::btnAceptarClick);
}

bool TforVentanaCota::btnAceptarClick() {
    if (!leerCaja(edtCota1_, cota1_) || !leerCaja(edtCota2_, cota2_)) return false;
    marcarCambios();
    accept();
    return true;
}

TforVentanaNombre::TforVentanaNombre(QWidget* padre, std::string& nombre) : QDialog(padre), nombre_(nombre) {
    setObjectName("forVentanaNombre");
    setWindowTitle("Nombre");
    marcarCambios();
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(new QLabel("Introduzca el nombre del elemento", this));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("Nombre:", this));
    edtNombre_ = edit(this, "edtNombre", QString());
    fila->addWidget(edtNombre_);
    caja->addLayout(fila);
    auto* aceptar = botonAceptar(this);
    caja->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaNombre::btnAceptarClick);
}

bool TforVentanaNombre::btnAceptarClick() {
    if (edtNombre_->text().isEmpty()) return false;
    nombre_ = desdeUnicode(edtNombre_->text());
    accept();
    return true;
}

std::optional<float> pedirDistanciaReal(QWidget* padre, float medida) {
    float distancia = 0;
    TforVentanaCalibrar d(padre, medida, distancia);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return distancia;
}

bool pedirCotasLinea(QWidget* padre, float& cota1, float& cota2) {
    TforVentanaCota d(padre, cota1, cota2);
    return d.exec() == QDialog::Accepted;
}

bool pedirNombreElemento(QWidget* padre, std::string& nombre) {
    TforVentanaNombre d(padre, nombre);
    return d.exec() == QDialog::Accepted;
}
