/*
 * Links a dialog's buttons to its view: widgets are looked up by registered name, and the view is
 * tested at each click, so it may be set after conectarBotones.
 */
#include "FormularioQt.h"

#include <QAbstractButton>

#include "editor2d/nucleo/Vista.h"

FormularioQt::FormularioQt(QWidget* padre) : QDialog(padre) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
}

QWidget* FormularioQt::control(const std::string& nombre) const {
    return controles.value(QString::fromStdString(nombre), nullptr);
}

void FormularioQt::mostrarModal() { exec(); }

void FormularioQt::cerrar() {
    cerrando = true;
    done(QDialog::Accepted);
    cerrando = false;
}

// While cerrar() runs, `cerrando` sends a reject on to QDialog; otherwise a view closing its own
// form would be told to cancel.
void FormularioQt::reject() {
    if (vista && !cerrando) return vista->pulsarCancelar();
    QDialog::reject();
}

void FormularioQt::conectarBotones() {
    if (auto* b = qobject_cast<QAbstractButton*>(control("btnAceptar")))
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (vista) vista->pulsarAceptar();
        });
    if (auto* b = qobject_cast<QAbstractButton*>(control("btnCancelar")))
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (vista) vista->pulsarCancelar();
        });
}
