/*
 * Asks for a group name and hands it to a callback, which decides whether the dialog may close. It
 * is built ready for a new group; for a rename, prepararCambioGrupo is called before showing it
 * and changes only the caption and the text, so acceptance works the same way in both uses.
 */
#include "TforNombreGrupo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/TextoQt.h"

TforNombreGrupo::TforNombreGrupo(Aceptar aceptar, QWidget* padre)
    : QDialog(padre), aceptar_(std::move(aceptar)), edGrupo_(new QLineEdit("Grupo nuevo")) {
    setWindowTitle("Nuevo grupo");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(412, 117);
    edGrupo_->setObjectName("edGrupo");
    edGrupo_->setMaxLength(32);
    auto* btnAceptar = new QPushButton("Aceptar");
    auto* btnCancelar = new QPushButton("Cancelar");
    btnAceptar->setObjectName("btnAceptar");
    btnCancelar->setObjectName("btnCancelar");
    btnAceptar->setDefault(true);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel("Nombre del grupo"), 0, 0);
    rejilla->addWidget(edGrupo_, 0, 1, 1, 3);
    rejilla->addWidget(btnAceptar, 1, 2);
    rejilla->addWidget(btnCancelar, 1, 3);
    rejilla->setColumnStretch(1, 1);
    connect(btnAceptar, &QPushButton::clicked, this, [this] {
        // A false result leaves the dialog open with the text as typed, ready for another try.
        if (aceptar_(desdeUnicode(edGrupo_->text()))) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TforNombreGrupo::prepararCambioGrupo(const std::string& nombre) {
    setWindowTitle("Cambiar grupo ");
    edGrupo_->setText(aUnicode(nombre));
}
