#include "VistaInformacion.h"

#include "TforInformacion.h"
#include "platform/qt/TextoQt.h"
#include "reports/InspectorExportacion.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

VistaInformacion::VistaInformacion() : formulario_(std::make_unique<TforInformacion>(*this)) {}

VistaInformacion::~VistaInformacion() = default;

void VistaInformacion::titularExportacion() {
    titular("No se puede exportar. Los siguientes elementos no son compatibles con Vastron QZT");
}

void VistaInformacion::titularMalDefinidos() { titular("Los siguientes elementos est\xE1n mal definidos"); }

void VistaInformacion::titular(const std::string& etiqueta) {
    formulario_->setWindowTitle(aUnicode("Informaci\xF3n"));
    formulario_->lbInformacion->setText(aUnicode(etiqueta));
}

void VistaInformacion::mostrar(const ListaTextos& lineas) {
    formulario_->ListaErrores->clear();
    for (const auto& l : lineas)
        formulario_->ListaErrores->appendPlainText(aUnicode(l));
    // The cursor would stay at the end of the last line, and a long one would scroll the
    // start of every line (the element's kind) out of sight.
    formulario_->ListaErrores->moveCursor(QTextCursor::Start);
    formulario_->exec();
}

void VistaInformacion::mostrarListas(const ListaTextos& elementos, const ListaTextos& mensajes) {
    if (elementos.empty() && mensajes.empty())
        return;
    ListaTextos lineas = elementos;
    lineas.insert(lineas.end(), mensajes.begin(), mensajes.end());
    mostrar(lineas);
}

void VistaInformacion::mostrarErroresLog(const std::string& rutaLog, bool ordenado) {
    const ListaTextos lineas = inspectorExportacion::leerErroresLog(rutaLog, ordenado);
    if (!lineas.empty())
        mostrar(lineas);
}
