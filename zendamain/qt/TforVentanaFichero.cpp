/*
 * Offers two radio buttons and turns the chosen one into a signal when the button is pressed. The
 * choice travels as the id given to each radio button in the button group.
 */
#include "TforVentanaFichero.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/TextoQt.h"

TforVentanaFichero::TforVentanaFichero(QWidget* padre) : QWidget(padre), rgFichero_(new QButtonGroup(this)) {
    setWindowTitle("ZJ");
    QFont grande = font();
    grande.setPixelSize(16);
    auto* titulo = new QLabel(aUnicode("Seleccione la Opci\xF3n Deseada"), this);
    titulo->setObjectName("Label1");
    QFont negrita = grande;
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName("rgFichero");
    auto* opciones = new QVBoxLayout(grupo);
    // Ids follow the order of the texts: 0 creates and 1 opens. btnAceptarClick tests these
    // numbers, so reordering the texts would swap the commands.
    int id = 0;
    for (const char* texto : {"Crear un Proyecto Nuevo", "Abrir un Proyecto Existente"}) {
        auto* opcion = new QRadioButton(texto, grupo);
        opcion->setFont(grande);
        rgFichero_->addButton(opcion, id++);
        opciones->addWidget(opcion);
    }
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("btnAceptar");
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaFichero::btnAceptarClick);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(titulo, 0, Qt::AlignHCenter);
    capas->addWidget(grupo);
    capas->addWidget(aceptar, 0, Qt::AlignHCenter);
    capas->addStretch(1);
    resize(392, 323);
}

void TforVentanaFichero::btnAceptarClick() {
    // checkedId is -1 while nothing is chosen, which matches neither test.
    const int elegida = rgFichero_->checkedId();
    if (elegida == 0) emit nuevoProyecto();
    else if (elegida == 1) emit abrirProyecto();
    // Last on purpose: directly connected slots of the command have returned by now.
    emit elegido();
}
