/*
 * Shows the lines of a VistaRequerimientos in a modal window. mostrar refreshes the view and the
 * list, then runs the dialog until it is closed. The same object can be shown again, because each
 * refresh sets the visibility anew and, when there is something to show, the text.
 */
#include "TforRequerimientos.h"

#include "platform/qt/TextoQt.h"
#include "results/VistaRequerimientos.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TforRequerimientos::TforRequerimientos(QWidget* padre) : QDialog(padre) {
    setWindowTitle(aUnicode("Requerimientos m\xEDnimos"));
    // setWindowFlags replaces the whole set, so only the hints named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(598, 441);
    lbCondensaciones = new QLabel(aUnicode("Otras limitaciones "), this);
    bvCondensaciones = new QFrame(this);
    bvCondensaciones->setFrameShape(QFrame::HLine);
    mmCondensaciones = new QPlainTextEdit(this);
    mmCondensaciones->setReadOnly(true);
    mmCondensaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnAceptar = new QPushButton(aUnicode("Aceptar"), this);
    connect(btnAceptar, &QPushButton::clicked, this, &TforRequerimientos::btnAceptarClick);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lbCondensaciones);
    disposicion->addWidget(bvCondensaciones);
    disposicion->addWidget(mmCondensaciones, 1);
    disposicion->addWidget(btnAceptar, 0, Qt::AlignHCenter);
}

void TforRequerimientos::actualizarFormulario(VistaRequerimientos& vista) {
    // The view is refreshed first, so that esVisible and dameLineas are asked about its present
    // state.
    vista.actualizarFormulario();
    const bool visible = vista.esVisible();
    lbCondensaciones->setVisible(visible);
    bvCondensaciones->setVisible(visible);
    mmCondensaciones->setVisible(visible);
    if (!visible)
        return;
    // appendPlainText adds at the end, so the lines of an earlier showing must go first.
    mmCondensaciones->clear();
    for (const std::string& l : vista.dameLineas())
        mmCondensaciones->appendPlainText(aUnicode(l));
}

void TforRequerimientos::mostrar(VistaRequerimientos& vista) {
    actualizarFormulario(vista);
    exec();
}

// Closing the dialog ends the exec() in mostrar.
void TforRequerimientos::btnAceptarClick() { close(); }
