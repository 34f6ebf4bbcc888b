/*
 * Runs four small modal dialogs, for a real distance, two levels, a name and a floor's heights.
 * Each pedir function builds its dialog on the stack and runs exec; the accept handler passes the
 * box texts to an aceptar function that does the checking or storing. Distance, levels and name go
 * back through references given to the constructor, so the caller's variables must outlive the
 * dialog, while the heights go straight into the Planta. A refused entry leaves the dialog open.
 */
#include "editor2d/dialogos/DialogosMedidas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "common/ConfiguracionRegional.h"
#include "common/qt/CajasNumero.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "editor2d/nucleo/NumerosFormulario.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"

namespace {

void marcarCambios() { dameCambios().ponBooleano("Cambios", 1); }

QLineEdit* edit(QWidget* padre, const char* nombre, const std::string& texto) {
    auto* e = new QLineEdit(aUnicode(texto), padre);
    e->setObjectName(nombre);
    return e;
}

// "Aceptar"; in the one-box dialogs it is the default button, so Enter in the box accepts.
QPushButton* botonAceptar(QWidget* padre, bool conIntro) {
    auto* b = new QPushButton("Aceptar", padre);
    b->setObjectName("btnAceptar");
    // Has to be switched off explicitly, because a push button inside a QDialog is auto-default by
    // itself and Enter would press it.
    b->setAutoDefault(conIntro);
    b->setDefault(conIntro);
    return b;
}

std::string fijo2(float v) { return ConfiguracionRegional::fijo(v, 2); }

// One "label box m" row of a grid.
void filaConUnidad(QGridLayout* rejilla, int fila, const char* etiqueta, QLineEdit* caja) {
    rejilla->addWidget(new QLabel(aUnicode(etiqueta), caja->parentWidget()), fila, 0);
    rejilla->addWidget(caja, fila, 1);
    rejilla->addWidget(new QLabel("m", caja->parentWidget()), fila, 2);
}

// A grid of "label box m" rows with "Aceptar" under them, at the right.
QPushButton* rejillaConUnidades(QDialog* d, std::initializer_list<std::pair<const char*, QLineEdit*>> filas,
                                bool conIntro) {
    // Giving the dialog as parent installs the grid as its layout, so this can be done once per
    // dialog.
    auto* rejilla = new QGridLayout(d);
    int fila = 0;
    for (const auto& [etiqueta, caja] : filas) filaConUnidad(rejilla, fila++, etiqueta, caja);
    auto* aceptar = botonAceptar(d, conIntro);
    // fila has moved past the last row: two boxes fill rows 0 and 1, and the button goes to row 2
    // across all three columns.
    rejilla->addWidget(aceptar, fila, 0, 1, 3, Qt::AlignRight);
    return aceptar;
}

}  // namespace

TforVentanaCalibrar::TforVentanaCalibrar(QWidget* padre, float medida, float& resultado)
    : QDialog(padre), medida_(medida), resultado_(resultado) {
    setObjectName("forVentanaCalibrar");
    setWindowTitle("Distancia Real");
    edtDistancia_ = edit(this, "edtDistancia", "");
    auto* aceptar = rejillaConUnidades(this, {{"Distancia:", edtDistancia_}}, true);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCalibrar::btnAceptarClick);
}

bool TforVentanaCalibrar::btnAceptarClick() {
    std::string texto = desdeUnicode(edtDistancia_->text());
    double resultado = 0;
    const bool bien = aceptarCalibracion(texto, medida_, resultado);
    // Done before the result is looked at, so the box shows whatever text aceptarCalibracion left,
    // even when it refuses.
    edtDistancia_->setText(aUnicode(texto));
    if (!bien) return false;
    // The caller's variable changes only on success; the value is worked out in double and
    // narrowed here.
    resultado_ = static_cast<float>(resultado);
    accept();
    return true;
}

TforVentanaCota::TforVentanaCota(QWidget* padre, float& cota1, float& cota2)
    : QDialog(padre), cota1_(cota1), cota2_(cota2) {
    setObjectName("forVentanaCota");
    setWindowTitle("Cota");
    edtCota1_ = edit(this, "edtCota1", fijo2(cota1));
    edtCota2_ = edit(this, "edtCota2", fijo2(cota2));
    auto* aceptar =
        rejillaConUnidades(this, {{"Cota Primer Punto:", edtCota1_}, {"Cota Segundo Punto:", edtCota2_}}, false);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaCota::btnAceptarClick);
}

bool TforVentanaCota::btnAceptarClick() {
    std::string t1 = desdeUnicode(edtCota1_->text()), t2 = desdeUnicode(edtCota2_->text());
    // The caller's two levels are handed over directly, so what they hold after a refusal depends
    // on aceptarCotas.
    const bool bien = aceptarCotas(t1, t2, cota1_, cota2_);
    edtCota1_->setText(aUnicode(t1));
    edtCota2_->setText(aUnicode(t2));
    if (bien) accept();
    return bien;
}

TforVentanaNombre::TforVentanaNombre(QWidget* padre, std::string& nombre) : QDialog(padre), nombre_(nombre) {
    setObjectName("forVentanaNombre");
    setWindowTitle("Nombre");
    // The change is flagged when the dialog is built, before any name is accepted.
    marcarCambios();
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(new QLabel("Introduzca el nombre del elemento", this));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("Nombre:", this));
    edtNombre_ = edit(this, "edtNombre", "");
    fila->addWidget(edtNombre_);
    caja->addLayout(fila);
    auto* aceptar = botonAceptar(this, true);
    caja->addWidget(aceptar, 0, Qt::AlignRight);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaNombre::btnAceptarClick);
}

void TforVentanaNombre::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Comes after the base handler because QDialog places the dialog itself while being shown, and
    // this position has to be the last one set.
    centrarEnPantalla(*this);
}

bool TforVentanaNombre::btnAceptarClick() {
    // On refusal the typed text stays in the box for the user to correct.
    if (!aceptarNombre(desdeUnicode(edtNombre_->text()), nombre_)) return false;
    accept();
    return true;
}

TforVentanaAlturaPlanta::TforVentanaAlturaPlanta(QWidget* padre, Planta& planta) : QDialog(padre), planta_(planta) {
    setObjectName("forVentanaAlturaPlanta");
    setWindowTitle("Altura de la Planta");
    // The zeros are what the boxes show if the floor does not supply a height.
    float alturaPlanta = 0, alturaEspacios = 0;
    planta.dameReal("AlturaPlanta", alturaPlanta);
    planta.dameReal("AlturaEspacios", alturaEspacios);
    edtAPlanta_ = edit(this, "edtAPlanta", fijo2(alturaPlanta));
    edtAEspacio_ = edit(this, "edtAEspacio", fijo2(alturaEspacios));
    auto* aceptar = rejillaConUnidades(
        this, {{"Altura de la Planta:", edtAPlanta_}, {"Altura de los Espacios:", edtAEspacio_}}, false);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaAlturaPlanta::btnAceptarClick);
}

void TforVentanaAlturaPlanta::btnAceptarClick() {
    // Refused before anything is written: the floor's setters would store their defaults instead.
    if (!comprobarCajasNumero({{edtAPlanta_, campoAlturaPlanta("Altura de la Planta", "AlturaPlanta")},
                               {edtAEspacio_, campoAlturaPlanta("Altura de los Espacios", "AlturaEspacios")}}))
        return;
    std::string t1 = desdeUnicode(edtAPlanta_->text()), t2 = desdeUnicode(edtAEspacio_->text());
    // Gives no result to test, so once the boxes have passed the check above the dialog closes.
    aceptarAlturaPlanta(planta_, t1, t2);
    edtAPlanta_->setText(aUnicode(t1));
    edtAEspacio_->setText(aUnicode(t2));
    accept();
}

void centrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla = ventana.screen();
    if (!pantalla) return;
    // The frame includes the title bar and the available area leaves out taskbars, so the whole
    // window is centred in the usable space. A 300 x 200 frame in a 1920 x 1080 area starting at
    // 0, 0 gets its corner at 810, 440.
    QRect marco = ventana.frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana.move(marco.topLeft());
}

std::optional<float> pedirCalibracion(float medida, QWidget* padre) {
    float resultado = 0;
    TforVentanaCalibrar d(padre, medida, resultado);
    // An empty optional means cancelled, which keeps it apart from any number the user may have
    // accepted.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return resultado;
}

bool pedirCotas(float& cota1, float& cota2, QWidget* padre) {
    TforVentanaCota d(padre, cota1, cota2);
    return d.exec() == QDialog::Accepted;
}

bool pedirNombre(std::string& nombre, QWidget* padre) {
    TforVentanaNombre d(padre, nombre);
    return d.exec() == QDialog::Accepted;
}

void pedirAlturasPlanta(Planta& planta, QWidget* padre) {
    TforVentanaAlturaPlanta d(padre, planta);
    // The outcome is dropped: the caller is not told whether the heights were accepted and has to
    // read them from the floor.
    d.exec();
}
