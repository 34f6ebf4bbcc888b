/*
 * Builds the three wall forms, each wholly in its constructor, from Qt layouts. Widgets pass
 * through registrar under a fixed name, which hands them back so that they can be placed in the
 * same expression. The combo boxes are left empty here, and conectarBotones comes after both
 * buttons have been registered. The Trombe form alone adds a connection of its own, which passes a
 * change of kind on to vista.
 */
#include "TforVentanasParedes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor2d/nucleo/Vista.h"

namespace {

// The stretch in front pushes both buttons to the right. The row and its buttons have no parent
// until the caller adds the row to the form's layout, which then takes them over.
QHBoxLayout* filaBotones(QPushButton* aceptar, QPushButton* cancelar) {
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    return botones;
}

}  // namespace

TforVentanaParedInterior::TforVentanaParedInterior(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Pared Interior"));
    auto* principal = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    campos->addRow(registrar("lbCerramiento", new QLabel(QStringLiteral("Comp. Cerramiento:"))),
                   registrar("cbCerramiento", new QComboBox));
    auto* tipo = registrar("cbTipoParamento", new QComboBox);
    campos->addRow(registrar("lbTipo", new QLabel(QStringLiteral("Tipo:"))), tipo);
    principal->addLayout(campos);
    // Takes up the spare height, so the fields stay at the top and the buttons at the bottom when
    // the form grows.
    principal->addStretch(1);
    principal->addLayout(filaBotones(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))),
                                     registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")))));
    conectarBotones();
    resize(543, 351);
}

TforVentanaParedContactoTerreno::TforVentanaParedContactoTerreno(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Suelo Contacto terreno"));
    auto* principal = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    campos->addRow(registrar("lbCerramiento", new QLabel(QStringLiteral("Comp. Cerramiento:"))),
                   registrar("cbCerramiento", new QComboBox));
    campos->addRow(registrar("lbTipo", new QLabel(QStringLiteral("Tipo:"))),
                   registrar("cbTipoParamento", new QComboBox));
    principal->addLayout(campos);
    auto* imagen = registrar("imgTipo", new QLabel);
    // The fixed size holds the space whether or not a picture is loaded, so the rows below do not
    // move.
    imagen->setFixedSize(259, 153);
    imagen->setAlignment(Qt::AlignCenter);
    imagen->setFrameShape(QFrame::StyledPanel);
    ponImagenPropia(*imagen, QStringLiteral(":/editor2d/ContactoTerreno.png"));
    principal->addWidget(imagen, 0, Qt::AlignHCenter);
    auto* profundidad = new QHBoxLayout;
    profundidad->addWidget(registrar("lbProfundidad", new QLabel(QStringLiteral("Profundidad"))));
    auto* edicion = registrar("edProfundidad", new QLineEdit(QStringLiteral("0")));
    // The user can read the depth but not type it; code can still set the text.
    edicion->setEnabled(false);
    profundidad->addWidget(edicion);
    profundidad->addWidget(registrar("lbProfundidadM", new QLabel(QStringLiteral("m"))));
    profundidad->addStretch(1);
    principal->addLayout(profundidad);
    principal->addStretch(1);
    principal->addLayout(filaBotones(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))),
                                     registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")))));
    conectarBotones();
    resize(548, 357);
}

TforVentanaParedTrombe::TforVentanaParedTrombe(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Pared Trombe"));
    auto* principal = new QVBoxLayout(this);
    auto* paginas = new QTabWidget;
    auto* propiedades = registrar("tsPropiedades", new QWidget);
    paginas->addTab(propiedades, QStringLiteral("Propiedades   "));
    // This layout belongs to the tab page, whereas the buttons go into the outer one and so stay
    // below the tabs.
    auto* columnas = new QHBoxLayout(propiedades);
    auto* campos = new QFormLayout;
    campos->addRow(registrar("lbCerramiento", new QLabel(QStringLiteral("Comp. Cerramiento:"))),
                   registrar("cbCerramiento", new QComboBox));
    campos->addRow(registrar("lbDefinicionHueco", new QLabel(QStringLiteral("Acristalamiento:"))),
                   registrar("cbAcristalamiento", new QComboBox));
    auto* tipo = registrar("cbTipo", new QComboBox);
    campos->addRow(registrar("lbTipo", new QLabel(QStringLiteral("Tipo:"))), tipo);
    // The box and its unit share a nested row, because a form layout takes a single field beside
    // each label.
    auto* caudal = new QHBoxLayout;
    caudal->addWidget(registrar("edCaudalAire", new QLineEdit));
    caudal->addWidget(registrar("Label6", new QLabel(QStringLiteral("m\u00b3/h"))));
    campos->addRow(registrar("lbCaudalAire", new QLabel(QStringLiteral("Caudal aire:"))), caudal);
    // With stretch 1 the fields take the extra width, and the picture beside them keeps its fixed
    // size.
    columnas->addLayout(campos, 1);
    auto* imagen = registrar("imgTipo", new QLabel);
    imagen->setFixedSize(134, 149);
    imagen->setAlignment(Qt::AlignCenter);
    imagen->setFrameShape(QFrame::StyledPanel);
    ponImagenPropia(*imagen, QStringLiteral(":/editor2d/MuroTrombe.png"));
    columnas->addWidget(imagen);
    principal->addWidget(paginas, 1);
    principal->addLayout(filaBotones(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))),
                                     registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")))));
    conectarBotones();
    // activated is emitted when the user picks an entry, even the current one, but not when code
    // changes the index, so setting the combo from prepararFormulario does not lead back here.
    // qOverload settles which signal is meant where Qt also has a text version. Without a vista
    // the choice has no further effect.
    connect(tipo, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (vista) vista->prepararFormulario();
    });
    resize(550, 294);
}
