/*
 * Builds a three-axis entry form and ties it to a CoordenadasPuntos object, which is given the
 * form and the caller's vertex input. The constructor registers the controls first, then creates
 * that object, then wires the check box and the add button to it. Each showing runs its alMostrar;
 * closing the window or clicking btnCancelar emits cerrada.
 */
#include "TforVentanaCoordenadasPuntos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TforVentanaCoordenadasPuntos::TforVentanaCoordenadasPuntos(QWidget* padre, CoordenadasPuntos::EntradaVertice entrada)
    : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Coordenadas"));
    setModal(false);
    auto* rejilla = new QGridLayout(this);
    QFont grande = font();
    grande.setPixelSize(16);
    const char* ejes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // For X the loop registers lbX, edtX and edtXR. The temporary strings may die at once
        // because registrar copies the name into a QString.
        auto* etiqueta = registrar((std::string("lb") + ejes[i]).c_str(), new QLabel(QString::fromLatin1(ejes[i])));
        etiqueta->setFont(grande);
        rejilla->addWidget(etiqueta, i, 0);
        rejilla->addWidget(registrar((std::string("edt") + ejes[i]).c_str(), new QLineEdit(QStringLiteral("0.0"))), i, 1);
        auto* base = registrar((std::string("edt") + ejes[i] + "R").c_str(), new QLineEdit(QStringLiteral("0.0")));
        base->setEnabled(false);
        base->hide();
        rejilla->addWidget(base, i, 2);
    }
    // The Z row is built like the others and then hidden, so its names still resolve.
    control("lbZ")->hide();
    control("edtZ")->hide();
    auto* relativas = registrar("chkRelativas", new QCheckBox(QStringLiteral("Relativas")));
    rejilla->addWidget(relativas, 3, 0, 1, 2);
    auto* anadir = registrar("btnAceptar", new QPushButton(QStringLiteral("A\u00f1adir")));
    rejilla->addWidget(anadir, 4, 0, 1, 2);
    auto* cancelar = registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")));
    cancelar->hide();
    rejilla->addWidget(cancelar, 4, 2);
    resize(229, 203);

    coordenadas = std::make_unique<CoordenadasPuntos>(*this, std::move(entrada));
    connect(relativas, &QCheckBox::clicked, this, [this] { coordenadas->cambiarRelativas(); });
    connect(anadir, &QPushButton::clicked, this, [this] { coordenadas->anadir(); });
    // The window is hidden here, not closed, so cerrada is emitted by hand.
    connect(cancelar, &QPushButton::clicked, this, [this] {
        emit cerrada();
        hide();
    });
}

TforVentanaCoordenadasPuntos::~TforVentanaCoordenadasPuntos() = default;

void TforVentanaCoordenadasPuntos::showEvent(QShowEvent* evento) {
    coordenadas->alMostrar();
    FormularioQt::showEvent(evento);
}

void TforVentanaCoordenadasPuntos::closeEvent(QCloseEvent* evento) {
    emit cerrada();
    FormularioQt::closeEvent(evento);
}
