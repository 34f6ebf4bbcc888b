#include "PuertoUIQt.h"

#include "TextoQt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconoQt(PuertoUI::Icono icono) {
    switch (icono) {
        case PuertoUI::Icono::informacion: return QMessageBox::Information;
        case PuertoUI::Icono::aviso: return QMessageBox::Warning;
        case PuertoUI::Icono::error: return QMessageBox::Critical;
        case PuertoUI::Icono::pregunta: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The box over the window in use (a tool window kept on top, such as the join window,
// would hide a box owned by the main window), else over the main window.
QWidget* padreDeCaja(QWidget* ventana) {
    QWidget* activa = QApplication::activeWindow();
    return activa ? activa : ventana;
}

// A message is never under a window kept on top of the others: while one is shown, the
// box is kept on top too, and comes last.
void porEncima(QMessageBox& caja) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &caja && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            caja.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

}  // namespace

void PuertoUIQt::mostrar(const std::string& texto, const std::string& titulo, Icono icono) {
    QMessageBox caja(iconoQt(icono), aUnicode(titulo), aUnicode(texto), QMessageBox::Ok, padreDeCaja(ventana_));
    caja.setTextFormat(Qt::PlainText);
    porEncima(caja);
    caja.exec();
}

bool PuertoUIQt::preguntar(const std::string& texto, const std::string& titulo) {
    QMessageBox caja(QMessageBox::Question, aUnicode(titulo), aUnicode(texto),
                     QMessageBox::Yes | QMessageBox::No, padreDeCaja(ventana_));
    caja.setTextFormat(Qt::PlainText);
    porEncima(caja);
    caja.setDefaultButton(QMessageBox::Yes);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

PuertoUI::Respuesta PuertoUIQt::preguntarConCancelar(const std::string& texto, const std::string& titulo) {
    QMessageBox caja(QMessageBox::Question, aUnicode(titulo), aUnicode(texto),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, padreDeCaja(ventana_));
    caja.setTextFormat(Qt::PlainText);
    porEncima(caja);
    caja.setDefaultButton(QMessageBox::Yes);
    caja.setEscapeButton(QMessageBox::Cancel);
    switch (caja.exec()) {
        case QMessageBox::Yes: return Respuesta::si;
        case QMessageBox::No: return Respuesta::no;
        default: return Respuesta::cancelar;
    }
}

bool plataformaConPantalla() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal");
}
