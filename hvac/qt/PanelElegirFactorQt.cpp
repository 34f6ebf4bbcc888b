/*
 * Asks the user for the kind, role and size of a new correction factor and turns the answers into
 * an empty DatosFactor of that shape. One widget serves tables and curves: mostrar() sets curva_,
 * and the captions, visible boxes, checks and result follow it. A change of kind refills the
 * roles, and a change of role opens or closes the size boxes. The button emits aceptado once
 * comprobar() agrees; datos() reads the same boxes, so it must run before the next mostrar()
 * empties them.
 */
#include "hvac/qt/PanelElegirFactorQt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "hvac/factores/EdicionFactores.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

namespace {

// Sizes run from 1 to 100, so datos() is not asked for a grid without rows or columns, and a
// three-variable table has at most 100·100·100 = 1000000 values.
QSpinBox* tamano(const char* nombre) {
    auto* s = new QSpinBox;
    s->setObjectName(nombre);
    s->setRange(1, 100);
    return s;
}

void avisar(const char* texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

}  // namespace

PanelElegirFactorQt::PanelElegirFactorQt(QWidget* padre) : QWidget(padre) {
    setObjectName("PanelElegirTabla");
    auto* columna = new QVBoxLayout(this);
    auto* formulario = new QFormLayout;
    nombre_ = new QLineEdit;
    nombre_->setObjectName("NombreTabla");
    PanelElementoQt::limitarNombre(*nombre_);
    tipos_ = new QComboBox;
    tipos_->setObjectName("Tipos");
    roles_ = new QComboBox;
    roles_->setObjectName("TiposTabla");
    filas_ = tamano("NumFilas");
    columnas_ = tamano("NumCol");
    numeroVariables_ = tamano("Cur_NumVar");
    profundidad_ = tamano("Profundidad");
    // Each caption is kept under its box in titulos_, so that mostrar() can retitle or hide both;
    // titulos_.at() throws for a box not added through here.
    auto fila = [this, formulario](QWidget* campo) {
        auto* titulo = new QLabel;
        formulario->addRow(titulo, campo);
        titulos_[campo] = titulo;
    };
    for (QWidget* campo : {static_cast<QWidget*>(nombre_), static_cast<QWidget*>(tipos_), static_cast<QWidget*>(roles_),
                           static_cast<QWidget*>(numeroVariables_), static_cast<QWidget*>(filas_),
                           static_cast<QWidget*>(columnas_), static_cast<QWidget*>(profundidad_)})
        fila(campo);
    columna->addLayout(formulario);
    auto* rejilla = new QGridLayout;
    const char* cabeceras[] = {"Nombre", "Valor Maximo", "Valor Minimo"};
    for (int f = 0; f < 3; ++f) rejilla->addWidget(new QLabel(aUnicode(cabeceras[f])), f + 1, 0);
    for (int v = 0; v < 3; ++v) {
        rejilla->addWidget(new QLabel(aUnicode("Vi" + std::to_string(v + 1))), 0, v + 1);
        for (QLineEdit** caja : {&nombresVariables_[v], &maximos_[v], &minimos_[v]}) *caja = new QLineEdit;
        rejilla->addWidget(nombresVariables_[v], 1, v + 1);
        rejilla->addWidget(maximos_[v], 2, v + 1);
        rejilla->addWidget(minimos_[v], 3, v + 1);
    }
    variablesTabla_ = new QWidget;
    variablesTabla_->setLayout(rejilla);
    rejilla->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(variablesTabla_);
    aceptar_ = new QPushButton(aUnicode("Aceptar"));
    columna->addWidget(aceptar_, 0, Qt::AlignRight);
    columna->addStretch(1);
    connect(tipos_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { llenarRoles(); });
    connect(roles_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { ajustarVariables(); });
    connect(aceptar_, &QPushButton::clicked, this, [this] {
        dameCambios().ponBooleano("Cambios Vastron", 1);
        if (comprobar()) emit aceptado();
    });
}

// A table asks its name, kind, role and the values of each variable; a curve its name,
// kind, role and its numbers of variables and terms (the editor takes the rest).
void PanelElegirFactorQt::mostrar(bool curva) {
    // Set before anything else: emptying and filling tipos_ below fires the handlers, and these
    // already read curva_ through variables() and ajustarVariables().
    curva_ = curva;
    setObjectName(curva ? "PanelElegirCurva" : "PanelElegirTabla");
    aceptar_->setObjectName(curva ? "AceptarElegirCurva" : "AceptarEleTabla");
    const std::pair<QWidget*, const char*> titulos[] = {
        {nombre_, curva ? "Nombre de la Curva" : "Nombre de la Tabla"},
        {tipos_, "Tipo de Equipo"},
        {roles_, curva ? "Tipo de Curva" : "Tipo de Tabla"},
        {numeroVariables_, "Numero de Variables"},
        {filas_, curva ? "Numero de Terminos" : "Numero de Filas:"},
        {columnas_, "Numero de Columnas"},
        {profundidad_, "Profundidad:"},
    };
    for (const auto& [campo, titulo] : titulos) titulos_.at(campo)->setText(aUnicode(titulo));
    for (QWidget* campo : {static_cast<QWidget*>(columnas_), static_cast<QWidget*>(profundidad_)}) {
        campo->setVisible(!curva);
        titulos_.at(campo)->setVisible(!curva);
    }
    numeroVariables_->setVisible(curva);
    titulos_.at(numeroVariables_)->setVisible(curva);
    variablesTabla_->setVisible(!curva);
    nombre_->clear();
    tipos_->clear();
    for (int p = 0; p < EdicionFactores::numeroTipos(); ++p)
        tipos_->addItem(aUnicode(curva ? EdicionFactores::textoCurvaTipo(p) : EdicionFactores::textoTablaTipo(p)));
    // A combo box picks its first item when filled from empty, so the choice is taken away again
    // and the user has to make one.
    tipos_->setCurrentIndex(-1);
    for (QSpinBox* s : {filas_, columnas_, numeroVariables_, profundidad_}) s->setValue(1);
    for (int v = 0; v < 3; ++v)
        for (QLineEdit* e : {nombresVariables_[v], maximos_[v], minimos_[v]}) e->clear();
    llenarRoles();
    show();
}

// Offers the roles of the chosen kind with none chosen yet. ajustarVariables() is also called
// directly, because setting −1 on a list that is already empty sends no signal.
void PanelElegirFactorQt::llenarRoles() {
    roles_->clear();
    for (const RolFactor& r : EdicionFactores::roles(tipos_->currentIndex())) roles_->addItem(aUnicode(r.propiedad));
    roles_->setCurrentIndex(-1);
    ajustarVariables();
}

int PanelElegirFactorQt::variables() const {
    if (curva_) return numeroVariables_->value();
    const auto roles = EdicionFactores::roles(tipos_->currentIndex());
    // The list was filled in the order of EdicionFactores::roles(), so its index finds the role's
    // variable count; no choice, index −1, gives 0.
    const int i = roles_->currentIndex();
    return i >= 0 && i < static_cast<int>(roles.size()) ? roles[i].variables : 0;
}

// Only the inputs of the variables the property has are open.
void PanelElegirFactorQt::ajustarVariables() {
    // With no role chosen n is 0 and max(n, 1) still leaves the first variable open. A role with n
    // = 2 opens Vi1, Vi2 and the columns; n = 3 opens all three variables, the columns and the
    // depth.
    const int n = curva_ ? 0 : variables();
    for (int v = 0; v < 3; ++v)
        for (QLineEdit* e : {nombresVariables_[v], maximos_[v], minimos_[v]}) e->setEnabled(curva_ || v < std::max(n, 1));
    columnas_->setEnabled(!curva_ && n >= 2);
    profundidad_->setEnabled(!curva_ && n == 3);
}

bool PanelElegirFactorQt::comprobar() const {
    const std::string nombre = desdeUnicode(nombre_->text());
    if (curva_) return true;  // the editor's accept names whatever is still missing
    bool bien = false;
    if (nombre.empty()) avisar("La tabla debe tener un Nombre");
    else if (tipos_->currentIndex() < 0) avisar("Elija un tipo de equipo");
    else if (roles_->currentIndex() < 0) avisar("Elija un tipo de tabla");
    else bien = true;
    if (vistaGeneral::factorEnUso(nombre, false)) {
        avisar("Ya existe una tabla con ese nombre");
        bien = false;
    }
    // A property without variables is refused too: datos() has no shape for it and would treat it
    // as a two-variable table.
    return bien && variables() > 0;
}

DatosFactor PanelElegirFactorQt::datos() const {
    DatosFactor d;
    d.nombre = desdeUnicode(nombre_->text());
    d.tipoEquipo = desdeUnicode(tipos_->currentText());
    d.tipoPropiedad = desdeUnicode(roles_->currentText());
    const int n = variables();
    // There are boxes for three variables, while a curve may ask for up to 100. A curve's boxes
    // are hidden and emptied by mostrar(), so it gets empty texts here.
    for (int v = 0; v < std::min(n, 3); ++v) {
        d.nombresVariables.push_back(desdeUnicode(nombresVariables_[v]->text()));
        d.maximos.push_back(desdeUnicode(maximos_[v]->text()));
        d.minimos.push_back(desdeUnicode(minimos_[v]->text()));
    }
    if (curva_) {
        const int terminos = filas_->value();
        // Grids take columns first, then rows. Two variables and three terms give 4 columns by 4
        // rows: column 0 for the term names, 1 for the coefficients, 2 and 3 for the exponents,
        // and row 0 for the headings.
        d.valores = RejillaTextos(n + 2, terminos + 1);
        d.valores.ponCelda(1, 0, "Coeficientes");
        for (int k = 1; k <= n; ++k) d.valores.ponCelda(k + 1, 0, "Exponente VI" + std::to_string(k));
        for (int i = 1; i <= terminos; ++i) d.valores.ponCelda(0, i, "T\xE9rmino " + std::to_string(i));
        d.variables = RejillaTextos(n + 1, 4);
        d.variables.ponCelda(0, 1, "Nombre");
        d.variables.ponCelda(0, 2, "M\xE1ximo");
        d.variables.ponCelda(0, 3, "M\xEDnimo");
        for (int k = 1; k <= n; ++k) d.variables.ponCelda(k, 0, "VI" + std::to_string(k));
    } else if (n == 1) {
        // One variable needs no headings: its values go in column 0 and the table's in column 1.
        d.valores = RejillaTextos(2, filas_->value());
    } else if (n == 3) {
        // Two extra columns and rows hold the headings and the values of Vi2 and Vi3. With 4
        // columns, 3 rows and depth 2 the grid is 6 by 5, valoresVI1 has 2 entries and
        // valoresTabla 2·3·4 = 24.
        d.valores = RejillaTextos(columnas_->value() + 2, filas_->value() + 2);
        d.valores.ponCelda(2, 0, "Vi2");
        d.valores.ponCelda(0, 2, "Vi3");
        d.valoresVI1.assign(profundidad_->value(), "");
        d.valoresTabla.assign(static_cast<std::size_t>(profundidad_->value()) * filas_->value() * columnas_->value(), "");
    } else {
        d.valores = RejillaTextos(columnas_->value() + 2, filas_->value() + 2);
        d.valores.ponCelda(2, 0, "Vi1");
        d.valores.ponCelda(0, 2, "Vi2");
    }
    return d;
}
