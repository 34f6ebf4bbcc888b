/*
 * Asks for the name of a control-file section and opens it in a systems window of its own. The
 * button and Enter take the same path, and each window that builds successfully stays in a vector
 * owned by the dialog.
 */
#include "hvac/qt/TFormPrueba.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "hvac/qt/TFormVentanaSistemas.h"
#include "platform/qt/TextoQt.h"

namespace {

QLabel* rotulo(const char* texto, int y, QWidget* padre) {
    auto* l = new QLabel(aUnicode(texto), padre);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    l->move(16, y);
    return l;
}

}  // namespace

TFormPrueba::TFormPrueba(const std::string& control, QWidget* padre) : QDialog(padre), control_(control) {
    setObjectName("FormPrueba");
    setWindowTitle(aUnicode("Demo. Versi\xF3n 0.0"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(371, 235);
    rotulo("Indicar el nombre de la secci\xF3n del fichero ", 16, this);
    rotulo("CONTROL.TXT a comprobar", 36, this);
    rotulo("Ejemplos por defecto: ", 64, this);
    rotulo("Aire exterior y Ventiladores", 84, this);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName("Edit1");
    edit1_->setToolTip(aUnicode("Indica nombre de la secci\xF3n"));
    edit1_->setGeometry(16, 120, 185, edit1_->sizeHint().height());
    auto* probar = new QPushButton(aUnicode("Probar"), this);
    probar->setObjectName("btnEjecutar");
    // Enter in a QDialog also clicks an auto-default button. As Enter is already connected through
    // returnPressed, leaving the default on could open the section twice.
    probar->setAutoDefault(false);
    probar->setGeometry(240, 110, 89, 41);
    connect(probar, &QPushButton::clicked, this, [this] { btnEjecutarClick(); });
    connect(edit1_, &QLineEdit::returnPressed, this, [this] { btnEjecutarClick(); });
}

TFormPrueba::~TFormPrueba() = default;

// The window has no parent, so the unique_ptr owns it: a failed load destroys it on return. The
// returned pointer stays valid as the vector grows, because the vector moves the owners and not
// the windows.
TFormVentanaSistemas* TFormPrueba::btnEjecutarClick() {
    auto ventana = std::make_unique<TFormVentanaSistemas>(control_);
    if (!ventana->cargarSeccionControl(desdeUnicode(edit1_->text()))) return nullptr;
    ventana->show();
    ventanas_.push_back(std::move(ventana));
    return ventanas_.back().get();
}
