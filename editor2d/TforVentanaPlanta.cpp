/*
 * Builds the dialog that edits one Planta and joins its controls to a VistaPlanta, which holds the
 * dialog's logic. The constructor registers the controls by name, creates the view over the form,
 * lets it fill the boxes and only then connects the signals. From there clicks, list changes and
 * reject go to the view, while the event filter screens the keys typed in two boxes.
 * pedirPropiedadesPlanta runs the whole cycle and reads the outcome from the view's cancelado.
 */
#include "editor2d/TforVentanaPlanta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "platform/qt/TextoQt.h"

TforVentanaPlanta::TforVentanaPlanta(QWidget* padre, Planta& planta, VistaPlanta::Listas listas)
    : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Propiedades de la Planta"));
    auto* principal = new QVBoxLayout(this);
    auto* uno = new QFormLayout;
    auto* nombre = registrar("edtNombre", new QLineEdit);
    nombre->setReadOnly(true);
    nombre->setEnabled(false);   // shown only: greyed, no focus, no typing
    nombre->setToolTip(QStringLiteral("El nombre lo pone el programa al crear la planta."));
    uno->addRow(QStringLiteral("Nombre"), nombre);
    auto* anterior = registrar("cbPlantaAnterior", new QComboBox);
    anterior->setEditable(true);
    uno->addRow(QStringLiteral("Planta Anterior"), anterior);
    uno->addRow(QStringLiteral("Multiplicador"), registrar("edMultiplicador", new QLineEdit));
    uno->addRow(QStringLiteral("Altura de los Espacios"), registrar("edtAltura", new QLineEdit));
    uno->addRow(QStringLiteral("Cota"), registrar("edtCota", new QLineEdit));
    principal->addLayout(uno);
    auto* dos = new QFormLayout;
    dos->addRow(QStringLiteral("Igual a Planta"), registrar("cbPlanta", new QComboBox));
    auto* espacios = registrar("cbEspacio", new QCheckBox(QStringLiteral("Aceptar Espacios Anteriores")));
    auto* igual = registrar("cbEspIgualPlanta", new QCheckBox(QStringLiteral("Crear espacio igual a la planta")));
    dos->addRow(espacios);
    dos->addRow(igual);
    principal->addLayout(dos);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* aceptar = registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar")));
    auto* cancelar = registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar")));
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    principal->addLayout(botones);

    // The view is made once the controls are registered, since it works on this form. Connecting
    // comes after the filling, so index changes made by rellenarFormulario do not run
    // cambiarPlantaAnterior.
    vistaPlanta = std::make_unique<VistaPlanta>(planta, *this, std::move(listas));
    vistaPlanta->rellenarFormulario();
    connect(anterior, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { vistaPlanta->cambiarPlantaAnterior(); });
    // clicked, unlike toggled, is not emitted by setChecked, so code that sets these boxes does
    // not start the handlers.
    connect(igual, &QCheckBox::clicked, this, [this] { vistaPlanta->pulsarEspIgualPlanta(); });
    connect(espacios, &QCheckBox::clicked, this, [this] { vistaPlanta->pulsarEspacio(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { vistaPlanta->pulsarAceptar(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { vistaPlanta->pulsarCancelar(); });
    for (const char* caja : {"edtAltura", "edtCota"}) control(caja)->installEventFilter(this);
}

TforVentanaPlanta::~TforVentanaPlanta() = default;

// A Qt dialog turns Escape into reject(), so that way out runs the same steps as btnCancelar.
void TforVentanaPlanta::reject() { vistaPlanta->pulsarCancelar(); }

void TforVentanaPlanta::showEvent(QShowEvent* evento) {
    FormularioQt::showEvent(evento);
    centrarEnPantalla(*this);
}

// Two decimals at most in the height and level boxes.
bool TforVentanaPlanta::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString t = tecla->text();
        // Returning false lets the key through: Backspace, arrows and other keys without printable
        // text must still reach the box.
        if (tecla->key() == Qt::Key_Backspace || t.isEmpty() || !t.at(0).isPrint()) return false;
        // Returning true swallows the key, hence the negation. The rule gets the text as it was
        // before the key.
        return !teclaDecimalPermitida(desdeUnicode(caja->text()), caja->hasSelectedText(),
                                      static_cast<char>(t.at(0).toLatin1()));
    }
    return FormularioQt::eventFilter(objeto, evento);
}

bool pedirPropiedadesPlanta(Planta& planta, const VistaPlanta::Listas& listas, QWidget* padre) {
    TforVentanaPlanta dialogo(padre, planta, listas);
    dialogo.mostrarModal();
    // The view lives inside dialogo, so its flag is read before both are destroyed on return.
    return !dialogo.dameVista().cancelado;
}
