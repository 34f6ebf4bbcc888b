/*
 * Edits the name and the three fractions of a gain description, with the view holding the
 * description and the form only showing it. Typing or picking a name can switch the view to
 * another description, and the form is then filled again from it. Saving checks the number boxes
 * first, then passes the texts to the view, whose answer decides whether the dialog stays open, is
 * accepted or is rejected.
 */
#include "TforDescripcionCondicion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/CajasNumero.h"
#include "platform/qt/TextoQt.h"
#include "usage/DescripcionCondicion.h"

TforDescripcionCondicion::TforDescripcionCondicion(DescripcionCondicion* descripcion, bool ocupacion, QWidget* padre)
    : QDialog(padre), vista_(descripcion, ocupacion) {
    setWindowTitle(QStringLiteral("Descripci\u00F3n de Fuentes internas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    cbNombre = new QComboBox(this);
    cbNombre->setEditable(true);
    connect(cbNombre, &QComboBox::editTextChanged, this, &TforDescripcionCondicion::cbNombreChange);
    auto* rejilla = new QGridLayout();
    rejilla->addWidget(new QLabel(QStringLiteral("Nombre"), this), 0, 0);
    rejilla->addWidget(cbNombre, 0, 1, 1, 2);
    const QString unidad = ocupacion ? QStringLiteral("W/persona") : QStringLiteral("%");
    // Each row pairs a label with the address of the member that will hold its edit, so the loop
    // below creates the boxes and fills the public pointers in one pass.
    const std::pair<const char*, QLineEdit**> filas[] = {{"Fracci\xF3n latente", &edLatente},
                                                         {"Fracci\xF3n convectiva", &edConvectiva},
                                                         {"Fracci\xF3n radiante", &edRadiante}};
    int fila = 1;
    for (const auto& [texto, edicion] : filas) {
        *edicion = new QLineEdit(this);
        rejilla->addWidget(new QLabel(aUnicode(texto), this), fila, 0);
        rejilla->addWidget(*edicion, fila, 1);
        rejilla->addWidget(new QLabel(unidad, this), fila++, 2);
    }
    btnAceptar = new QPushButton(QStringLiteral("Guardar"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(btnAceptar, &QPushButton::clicked, this, &TforDescripcionCondicion::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addStretch();
    columna->addLayout(botones);
    resize(510, 303);
    actualizarFormulario();
}

DescripcionCondicion* TforDescripcionCondicion::editar(QWidget* padre, DescripcionCondicion& descripcion, bool ocupacion) {
    TforDescripcionCondicion dialogo(&descripcion, ocupacion, padre);
    // The description's "Modificado" stays set from any earlier "Guardar": only the
    // dialog's own answer tells a save from a cancel.
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    // Taken from the view and not from the argument, because choosing a name in the dialog may
    // have moved the view to another description.
    return dialogo.vista_.dameDescripcion();
}

void TforDescripcionCondicion::actualizarFormulario() {
    // Clearing and filling the combo changes its edit text, which would call cbNombreChange and
    // select descriptions halfway through the fill. The flag makes that slot return at once.
    rellenando_ = true;
    cbNombre->clear();
    for (const std::string& n : vista_.dameNombres()) cbNombre->addItem(aUnicode(n));
    if (DescripcionCondicion* d = vista_.dameDescripcion()) {
        cbNombre->setCurrentIndex(cbNombre->findText(aUnicode(d->dameNombre())));
        const auto partes = vista_.dameFracciones();
        edLatente->setText(aUnicode(partes[0]));
        edConvectiva->setText(aUnicode(partes[1]));
        edRadiante->setText(aUnicode(partes[2]));
    }
    rellenando_ = false;
}

void TforDescripcionCondicion::cbNombreChange(const QString& texto) {
    if (rellenando_) return;
    if (vista_.seleccionarPorNombre(desdeUnicode(texto))) {
        // The refill replaces the edit text with the description's name, so what the user had
        // typed is kept and put back. This last setEditText runs with the flag already down; when
        // the text differs from the name shown, it enters the slot again.
        const QString escrito = cbNombre->currentText();
        actualizarFormulario();
        cbNombre->setEditText(escrito);
    }
}

void TforDescripcionCondicion::btnAceptarClick() {
    // Refused before anything is stored: the setters would take an empty box or a word
    // for their default.
    if (!comprobarCajasNumero({{edLatente, CampoNumero("Fracci\xF3n latente", 0, 100)},
                               {edConvectiva, CampoNumero("Fracci\xF3n convectiva", 0, 100)},
                               {edRadiante, CampoNumero("Fracci\xF3n radiante", 0, 100)}}))
        return;
    const std::array<std::string, 3> partes = {desdeUnicode(edLatente->text()), desdeUnicode(edConvectiva->text()),
                                               desdeUnicode(edRadiante->text())};
    // A true answer keeps the dialog open and shows the view's current state. A false one closes
    // it, and dameGuardado then tells a save from a cancel.
    if (vista_.aceptar(desdeUnicode(cbNombre->currentText()), partes)) {
        actualizarFormulario();
        return;
    }
    // The question about the new name cancelled: nothing was stored.
    if (vista_.dameGuardado()) accept();
    else reject();
}
