#include "TforVentanaSombra.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

#include "common/Cambios.h"
#include "common/qt/ControlesEstado.h"
#include "model/ElementoSombra.h"
#include "platform/qt/TextoQt.h"

namespace {

struct Campo {
    const char* etiqueta;
    const char* propiedad;   // null: the name
    const char* unidad;
};

const Campo campos[] = {{"Nombre", nullptr, ""},          {"X", "X", "m"},
                        {"Y", "Y", "m"},                  {"Z", "Z", "m"},
                        {"Altura", "Altura", "m"},        {"Anchura", "Anchura", "m"},
                        {"Inclinaci\xF3n", "Inclinaci\xF3n", "grados"}, {"Azimuth", "Azimuth", "grados"}};

}  // namespace

TforVentanaSombra::TforVentanaSombra(QWidget* padre) : QDialog(padre) {
    auto* forma = new QFormLayout(this);
    QLineEdit** edits[] = {&edNombre, &edX, &edY, &edZ, &edAltura, &edAnchura, &edInclinacion, &edAzimuth};
    for (size_t i = 0; i < std::size(campos); ++i) {
        *edits[i] = new QLineEdit(this);
        QString etiqueta = aUnicode(campos[i].etiqueta);
        if (*campos[i].unidad) etiqueta += QStringLiteral(" (") + aUnicode(campos[i].unidad) + QStringLiteral(")");
        forma->addRow(etiqueta, *edits[i]);
    }
    // Reflectivity and transmissivity stay hidden: their texts are never typed.
    edtReflec = new QLineEdit(this);
    edtTransmi = new QLineEdit(this);
    edtReflec->hide();
    edtTransmi->hide();
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    forma->addRow(btAceptar);
    connect(btAceptar, &QPushButton::clicked, this, &TforVentanaSombra::btAceptarClick);
}

void TforVentanaSombra::mostrar(ElementoSombra& elemento) {
    elemento_ = &elemento;
    setWindowTitle(aUnicode("Obst\xE1" "culo Remoto - " + elemento.dameNombre()));
    edNombre->setText(aUnicode(elemento.dameNombre()));
    QLineEdit* edits[] = {edX, edY, edZ, edAltura, edAnchura, edInclinacion, edAzimuth};
    for (size_t i = 0; i < std::size(edits); ++i) {
        float v = 0;
        elemento.dameReal(campos[i + 1].propiedad, v);
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.2f", double(v));
        edits[i]->setText(QString::fromLatin1(texto));
        Estado estado = clGreen;
        elemento.dameEstado(campos[i + 1].propiedad, estado);
        colorearPorEstado(*edits[i], estado);
    }
}

void TforVentanaSombra::btAceptarClick() {
    if (elemento_) {
        auto t = [](QLineEdit* e) { return desdeUnicode(e->text()); };
        elemento_->aplicarDialogo(t(edNombre), t(edX), t(edY), t(edZ), t(edAltura), t(edAnchura), t(edInclinacion),
                                  t(edAzimuth), t(edtReflec), t(edtTransmi));
        dameCambios().ponBooleano("Cambios", 1);
    }
    accept();
}
