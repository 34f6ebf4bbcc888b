/*
 * Builds the obstacle dialog from one table: each entry becomes a grid row with label, edit box
 * and unit, and each box is registered under its control name. The Accept button passes its click
 * to the attached view, if there is one.
 */
#include "TforVentanaSombra.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor2d/nucleo/Vista.h"

namespace {

struct Linea {
    const char* control;
    const char* etiqueta;
    const char* unidad;
};

// The order is the row order, and the constructor hides rows by index. A new entry placed before
// the last two would shift them.
const Linea lineas[] = {{"edNombre", "Nombre", ""},          {"edX", "X", "m"},
                        {"edY", "Y", "m"},                   {"edZ", "Z", "m"},
                        {"edAltura", "Altura", "m"},         {"edAnchura", "Anchura", "m"},
                        {"edInclinacion", "Inclinaci\u00f3n", "grados"}, {"edAzimuth", "Azimuth", "grados"},
                        {"edtReflec", "Reflectividad", ""},  {"edtTransmi", "Transmisividad", ""}};

}  // namespace

TforVentanaSombra::TforVentanaSombra(QWidget* padre) : FormularioQt(padre) {
    auto* principal = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    int fila = 0;
    for (const Linea& l : lineas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(l.etiqueta));
        auto* unidad = new QLabel(QString::fromUtf8(l.unidad));
        auto* edicion = registrar(l.control, new QLineEdit);
        campos->addWidget(etiqueta, fila, 0);
        campos->addWidget(edicion, fila, 1);
        campos->addWidget(unidad, fila, 2);
        // Of the ten rows, 0 to 7 are shown, while 8 (edtReflec) and 9 (edtTransmi) are hidden.
        // Their boxes are registered all the same.
        const bool optica = fila >= 8;
        for (QWidget* w : {static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(unidad),
                           static_cast<QWidget*>(edicion)})
            w->setHidden(optica);
        ++fila;
    }
    principal->addLayout(campos);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* aceptar = registrar("btAceptar", new QPushButton(QStringLiteral("Aceptar")));
    auto* cancelar = registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")));
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    principal->addLayout(botones);
    // Called once both buttons and all the boxes have been registered.
    conectarBotones();
    connect(aceptar, &QPushButton::clicked, this, [this] {
        if (vista) vista->pulsarAceptar();
    });
    setWindowTitle(QString::fromUtf8("Obst\u00e1culo Remoto - "));
}
