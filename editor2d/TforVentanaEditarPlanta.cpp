/*
 * Builds the floor properties form and hands it, with the floor, to an EditarPlanta object that
 * fills the fields and answers the buttons. Controls come first, then the object, then
 * rellenarFormulario, then the connections. No view is set here, so the base's conectarBotones is
 * not used, and clicks, Esc and the frame's close button go straight to `edicion`.
 */
#include "TforVentanaEditarPlanta.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor2d/nucleo/EditarPlanta.h"

TforVentanaEditarPlanta::TforVentanaEditarPlanta(QWidget* padre, Planta& planta) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Propiedades de la Planta"));
    auto* principal = new QVBoxLayout(this);
    auto* titulo = registrar("Label2", new QLabel(QStringLiteral("Propiedades de la Planta")));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    principal->addWidget(titulo);
    auto* panel = registrar("Panel1", new QFrame);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* campos = new QFormLayout(panel);
    // Makes a field the user can read but not edit; being disabled, it takes no focus either.
    const auto fija = [this](const char* nombre) {
        auto* e = registrar(nombre, new QLineEdit);
        e->setEnabled(false);
        return e;
    };
    campos->addRow(QStringLiteral("Nombre:"), fija("edtNombre"));
    campos->addRow(QStringLiteral("Planta Anterior"), fija("edtPlantaAnterior"));
    // Level and height stay editable after drawing: a basement made deeper keeps its building.
    campos->addRow(QStringLiteral("Altura de los Espacios"), registrar("edtAltura", new QLineEdit));
    campos->addRow(QStringLiteral("Cota"), registrar("edtCota", new QLineEdit));
    campos->addRow(QStringLiteral("Multiplicador:"), registrar("edMultiFlor", new QLineEdit));
    // These sit in no layout, so the form is given as parent to own them; hidden, they still
    // answer to their names.
    for (const char* oculto : {"edX", "edY", "edZ", "edAzimuth"}) registrar(oculto, new QLineEdit(this))->hide();
    registrar("cbPoligono", new QComboBox(this))->hide();
    principal->addWidget(panel, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* aceptar = registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar")));
    auto* cancelar = registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")));
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    principal->addLayout(botones);
    resize(612, 292);

    edicion = std::make_unique<EditarPlanta>(planta, *this);
    edicion->rellenarFormulario();
    connect(aceptar, &QPushButton::clicked, this, [this] { edicion->pulsarAceptar(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { edicion->pulsarCancelar(); });
}

// Defined here because the header only forward-declares EditarPlanta, and unique_ptr needs the
// complete type to delete it.
TforVentanaEditarPlanta::~TforVentanaEditarPlanta() = default;

// Without a view the base version would close the dialog without telling `edicion`.
void TforVentanaEditarPlanta::reject() { edicion->pulsarCancelar(); }
