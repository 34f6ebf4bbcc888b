/*
 * Lets the user pick entries for a copy by moving names between a list of available ones and a
 * list of chosen ones. The dialog keeps no choice of its own: the move buttons and the group box
 * change the SeleccionLibreria passed in, and refrescar then redraws both lists from it. That
 * object must outlive the dialog, and cancelling does not undo moves already made in it.
 */
#include "TforLibreria.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "libmanager/SeleccionLibreria.h"
#include "platform/qt/TextoQt.h"

TforLibreria::TforLibreria(SeleccionLibreria& seleccion, QWidget* padre)
    : QDialog(padre), seleccion_(seleccion), grupo_(new QComboBox), disponibles_(new QListWidget),
      elegidos_(new QListWidget) {
    // The literal is split because a hex escape takes in all hex digits that follow, so \xED and
    // the letter a would be read as one number.
    setWindowTitle(aUnicode("Elementos de la librer\xED" "a"));
    resize(622, 388);
    auto* tipo = new QLineEdit(aUnicode(seleccion.dameTitulo()));
    tipo->setEnabled(false);
    for (const std::string& g : seleccion.dameGrupos()) grupo_->addItem(aUnicode(g));
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel("Tipo"), 0, 0);
    rejilla->addWidget(tipo, 0, 1, 1, 3);
    rejilla->addWidget(new QLabel("Grupo"), 1, 0);
    rejilla->addWidget(grupo_, 1, 1, 1, 3);
    rejilla->addWidget(new QLabel("Elementos:"), 2, 1);
    rejilla->addWidget(new QLabel("Elementos seleccionados"), 2, 3);
    rejilla->addWidget(disponibles_, 3, 1, 4, 1);
    rejilla->addWidget(elegidos_, 3, 3, 4, 1);
    auto boton = [&](const char* texto, int fila, auto accion) {
        auto* b = new QPushButton(texto);
        b->setObjectName(texto);
        b->setAutoDefault(false);   // Enter after a move still accepts
        rejilla->addWidget(b, fila, 2);
        // The action is captured by copy: it is a parameter of the helper and is gone by the time
        // of a click.
        connect(b, &QPushButton::clicked, this, [this, accion] {
            accion();
            refrescar();
        });
    };
    auto elegido = [](QListWidget* l) { return l->currentItem() ? desdeUnicode(l->currentItem()->text()) : ""; };
    boton(">", 3, [this, elegido] { seleccion_.agregar(elegido(disponibles_)); });
    boton(">>", 4, [this] { seleccion_.agregarTodos(); });
    boton("<", 5, [this, elegido] { seleccion_.quitar(elegido(elegidos_)); });
    boton("<<", 6, [this] { seleccion_.quitarTodos(); });
    auto* aceptar = new QPushButton("&Aceptar");
    auto* cancelar = new QPushButton("&Cancelar");
    // Enter copies the chosen entries; it used to cancel them silently.
    aceptar->setDefault(true);
    aceptar->setObjectName("btnAceptar");
    cancelar->setObjectName("btnCancelar");
    rejilla->addWidget(aceptar, 7, 2);
    rejilla->addWidget(cancelar, 7, 3);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the groups are added, because the first addItem already changes the
    // current text and would call ponGrupo while the dialog is being built.
    connect(grupo_, &QComboBox::currentTextChanged, this, [this](const QString& g) {
        seleccion_.ponGrupo(desdeUnicode(g));
        refrescar();
    });
    refrescar();
}

void TforLibreria::refrescar() {
    disponibles_->clear();
    elegidos_->clear();
    for (const std::string& n : seleccion_.dameVisibles()) disponibles_->addItem(aUnicode(n));
    for (const std::string& n : seleccion_.dameElegidos()) elegidos_->addItem(aUnicode(n));
}
