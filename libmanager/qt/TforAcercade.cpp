/*
 * Builds an about dialog wholly in its constructor: an icon and title above, a read-only text in
 * the middle and a button below that closes it through QDialog::accept. The Qt version in the text
 * is the one found at run time.
 */
#include "TforAcercade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qt/TextoQt.h"

namespace {

QString creditos() {
    // The literal is split after \xED because a hex escape takes in every hex digit that follows,
    // and the "a" of "as" is one.
    return aUnicode("Zenda: gestor de las librer\xED" "as de materiales, cerramientos, vidrios, marcos, "
                    "huecos y puentes t\xE9rmicos.\n\n") +
           QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
}

}  // namespace

TforAcercade::TforAcercade(QWidget* padre) : QDialog(padre) {
    setObjectName("forAcercade");
    setWindowTitle("Acerca de ...");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* dibujo = new QLabel;
    dibujo->setObjectName("imgAcercade");
    dibujo->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(64, 64));
    auto* titulo = new QLabel("Gestor de Base de Datos ");
    titulo->setObjectName("lbTitulo");
    auto* texto = new QPlainTextEdit(creditos());
    texto->setObjectName("meCreditos");
    texto->setReadOnly(true);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(dibujo);
    cabecera->addWidget(titulo, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ok);
    // Given the dialog as parent, this layout makes the widgets created above without a parent its
    // children, so they are deleted with it.
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addWidget(texto);
    todo->addLayout(pie);
    resize(380, 260);
}
