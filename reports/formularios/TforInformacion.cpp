#include "TforInformacion.h"

#include "platform/qt/TextoQt.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TforInformacion::TforInformacion(VistaInformacion& vista, QWidget* padre)
    : QDialog(padre), vista_(vista) {
    setWindowTitle(aUnicode("Informaci\xF3n"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(619, 402);
    lbInformacion = new QLabel(aUnicode("Los siguientes elementos estan mal definidos: "), this);
    // A long title wraps rather than being cut at the form's edge.
    lbInformacion->setWordWrap(true);
    ListaErrores = new QPlainTextEdit(this);
    ListaErrores->setReadOnly(true);
    ListaErrores->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont letra("Courier New");
    letra.setStyleHint(QFont::Monospace);
    letra.setPixelSize(13);
    ListaErrores->setFont(letra);
    QPalette paleta = ListaErrores->palette();
    paleta.setColor(QPalette::Text, Qt::black);
    ListaErrores->setPalette(paleta);
    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lbInformacion);
    disposicion->addWidget(ListaErrores, 1);
    disposicion->addWidget(Aceptar, 0, Qt::AlignHCenter);
    connect(Aceptar, &QPushButton::clicked, this, &TforInformacion::AceptarClick);
}

void TforInformacion::AceptarClick() { accept(); }
