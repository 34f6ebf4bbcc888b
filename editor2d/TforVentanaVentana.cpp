/*
 * Builds the three-page dialog for an opening: general properties, side fins and overhang, and
 * slats. The page builders create the controls and register them by name, and the constructor then
 * looks some of them up to connect them, so the pages must come first. Clicks on the slat type and
 * on the animation button go to the attached view, which is tested for null on each click. The
 * solar view is handed over as a function for the view side to call.
 */
#include "TforVentanaVentana.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QApplication>

#include <algorithm>
#include <array>

#include "climate/qt/TforDialogo.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/Muro.h"
#include "model/Ventana.h"

namespace {

// The opening's solar view, modal over the dialog that asked for it; the outward normal
// of the wall's 3D outline orients the opening.
void verVistaSolar(Ventana& ventana, const std::string& localidad, const float valores[17],
                   const ObstaculosEdificio& obstaculos) {
    // The caller must supply at least 17 floats; they are copied into an array that carries its
    // own size.
    std::array<float, 17> bloque{};
    std::copy(valores, valores + 17, bloque.begin());
    // This direction remains when the parent is not a wall, or when its outline yields no normal
    // or one of zero length. A normal that is found is passed on with its own length.
    std::array<float, 3> normal = {0, -1, 0};
    if (auto* muro = dynamic_cast<Muro*>(ventana.damePadre()))
        if (const Vector3* n = muro->dameCoordenadas().calcularNormal(); n && n->modulo() > 0)
            normal = {n->x, n->y, n->z};
    // The active modal widget becomes the parent, so the view opens over the dialog in use; it is
    // null when no modal dialog is open.
    abrirVisualizacionSolar(QApplication::activeModalWidget(), bloque, localidad, normal, ventana.dameNombre(),
                            obstaculos);
}

// A group of labelled edit boxes, each with its unit.
QGroupBox* grupo(const QString& titulo, std::initializer_list<std::tuple<const char*, QWidget*, const char*>> filas) {
    // The controls arrive already created and registered; adding them to the grid gives them the
    // group box as parent, which then owns them.
    auto* g = new QGroupBox(titulo);
    auto* rejilla = new QGridLayout(g);
    int fila = 0;
    for (const auto& [etiqueta, control, unidad] : filas) {
        rejilla->addWidget(new QLabel(QString::fromUtf8(etiqueta)), fila, 0);
        rejilla->addWidget(control, fila, 1);
        // A null unit leaves the third column empty, as for the slat angle and the optical
        // properties.
        if (unidad) rejilla->addWidget(new QLabel(QString::fromUtf8(unidad)), fila, 2);
        ++fila;
    }
    return g;
}

}  // namespace

TforVentanaVentana::TforVentanaVentana(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Hueco"));
    auto* principal = new QVBoxLayout(this);
    auto* paginas = new QTabWidget;
    paginas->addTab(crearPropiedades(), QStringLiteral("Propiedades del hueco"));
    paginas->addTab(crearSalientes(), QStringLiteral("Salientes laterales y voladizos"));
    paginas->addTab(crearLamas(), QStringLiteral("Dispositivos basados en Lamas"));
    principal->addWidget(paginas, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* animacion = registrar("btnAnimacion", new QPushButton(QStringLiteral("Animaci\u00f3n")));
    // The dialog opens on page 0, and currentChanged shows the button only for page 1, so it must
    // start hidden.
    animacion->hide();
    botones->addWidget(animacion);
    botones->addWidget(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))));
    botones->addWidget(registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar"))));
    principal->addLayout(botones);
    conectarBotones();
    connect(paginas, &QTabWidget::currentChanged, this, [animacion](int pagina) { animacion->setVisible(pagina == 1); });
    ponVisorSolar(&verVistaSolar);
    connect(animacion, &QPushButton::clicked, this, [this] {
        // The cast covers both a missing view and one of another class; in either case the click
        // does nothing.
        if (auto* v = dynamic_cast<VistaVentana*>(vista)) v->abrirAnimacion();
    });
    // clicked comes from the user and not from setChecked, so a view that sets these buttons while
    // filling the form does not start prepararFormulario again.
    for (const char* r : {"rbNinguno", "rbHorizontal", "rbVertical"})
        connect(qobject_cast<QRadioButton*>(control(r)), &QRadioButton::clicked, this, [this] {
            if (vista) vista->prepararFormulario();
        });
    resize(780, 540);
}

QWidget* TforVentanaVentana::crearPropiedades() {
    // Every edit box is created and registered in one step. It has no parent until a layout or
    // setParent gives it one.
    const auto e = [this](const char* nombre) { return registrar(nombre, new QLineEdit); };
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(new QLabel(QStringLiteral("Nombre:")));
    nombre->addWidget(e("edNombre"));
    columna->addLayout(nombre);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de hueco"));
    auto* t = new QHBoxLayout(tipo);
    t->addWidget(new QLabel(QStringLiteral("Definici\u00f3n de hueco")));
    t->addWidget(registrar("cbHueco", new QComboBox), 1);
    columna->addWidget(tipo);
    // Elements of a braced list are evaluated from left to right, so the boxes are created in the
    // order they are shown.
    columna->addWidget(grupo(QStringLiteral("Localizaci\u00f3n y Geometr\u00eda"),
                             {{"X:", e("edX"), "m"}, {"Y:", e("edY"), "m"}, {"Altura:", e("edAltura"), "m"},
                              {"Anchura:", e("edAnchura"), "m"}, {"Retranqueo:", e("edRetranqueo"), "m"}}));
    auto* correctores = new QGroupBox(QStringLiteral("Coeficiente de correcci\u00f3n por dispositivo de sombra estacional"));
    auto* c = new QGridLayout(correctores);
    c->addWidget(new QLabel(QStringLiteral("Invierno")), 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Verano")), 0, 2);
    c->addWidget(new QLabel(QStringLiteral("Corrector del Factor Solar")), 1, 0);
    c->addWidget(e("edTransmisividadInvierno"), 1, 1);
    c->addWidget(e("edTransmisividadVerano"), 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Corrector de Transmitancia T\u00e9rmica")), 2, 0);
    c->addWidget(e("edConductanciaInvierno"), 2, 1);
    c->addWidget(e("edConductanciaVerano"), 2, 2);
    columna->addWidget(correctores);
    // This combo box and the two edit boxes after it are in no layout, so they get the page as
    // parent explicitly; without one they would be separate windows that nobody owns. Hidden but
    // registered, they can still be found by name.
    registrar("cbPersiana", new QComboBox(pagina))->hide();
    e("edTransmisividad")->setParent(pagina);
    e("edConductancia")->setParent(pagina);
    // An explicit hide() persists when the page itself is shown.
    control("edTransmisividad")->hide();
    control("edConductancia")->hide();
    columna->addStretch(1);
    return pagina;
}

// The boxes for the left fin, the right fin and the overhang fill three cells of a two by two
// grid, and the picture with the letters takes the fourth.
QWidget* TforVentanaVentana::crearSalientes() {
    const auto e = [this](const char* nombre) { return registrar(nombre, new QLineEdit); };
    auto* pagina = new QWidget;
    auto* rejilla = new QGridLayout(pagina);
    // The two fins mirror each other, LD, LA, LB and LH against RD, RA, RB and RH. The overhang
    // has OW in place of the H length, and an angle besides.
    rejilla->addWidget(grupo(QStringLiteral("Saliente Lateral Izquierdo"),
                             {{"Longitud LD:", e("edLD"), "m"}, {"Longitud LA:", e("edLA"), "m"},
                              {"Longitud LB:", e("edLB"), "m"}, {"Longitud LH:", e("edLH"), "m"}}),
                       0, 0);
    rejilla->addWidget(grupo(QStringLiteral("Saliente Lateral Derecho"),
                             {{"Longitud RD:", e("edRD"), "m"}, {"Longitud RA:", e("edRA"), "m"},
                              {"Longitud RB:", e("edRB"), "m"}, {"Longitud RH:", e("edRH"), "m"}}),
                       0, 1);
    rejilla->addWidget(grupo(QStringLiteral("Voladizo"),
                             {{"Longitud OD:", e("edOD"), "m"}, {"Longitud OA:", e("edOA"), "m"},
                              {"Longitud OB:", e("edOB"), "m"}, {"Longitud OW:", e("edOW"), "m"},
                              {"\u00c1ngulo:", e("edAngulo"), "grad."}}),
                       1, 0);
    auto* letras = registrar("Image1", new QLabel);
    letras->setFixedSize(360, 300);
    // The picture is stretched to the fixed size of the label, whatever its own proportions.
    letras->setScaledContents(true);
    ponImagenPropia(*letras, QStringLiteral(":/editor2d/LetrasHueco.png"));
    rejilla->addWidget(letras, 1, 1);
    // Row 2 is empty and takes the spare height, so the groups stay together at the top.
    rejilla->setRowStretch(2, 1);
    return pagina;
}

QWidget* TforVentanaVentana::crearLamas() {
    const auto e = [this](const char* nombre) { return registrar(nombre, new QLineEdit); };
    auto* pagina = new QWidget;
    auto* rejilla = new QGridLayout(pagina);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de lama  "));
    auto* t = new QVBoxLayout(tipo);
    // Radio buttons with the same parent exclude one another, so the group box is enough to keep a
    // single slat type chosen.
    t->addWidget(registrar("rbNinguno", new QRadioButton(QStringLiteral("Ninguno"))));
    t->addWidget(registrar("rbHorizontal", new QRadioButton(QStringLiteral("Horizontal"))));
    t->addWidget(registrar("rbVertical", new QRadioButton(QStringLiteral("Vertical"))));
    // One type is chosen from the start. The constructor connects these buttons only after the
    // pages are built, so this reaches no view.
    qobject_cast<QRadioButton*>(control("rbNinguno"))->setChecked(true);
    rejilla->addWidget(tipo, 0, 0);
    // Only the frame and size are set here; the label is registered and starts without a picture.
    auto* imagen = registrar("imagen", new QLabel);
    imagen->setFixedSize(160, 120);
    imagen->setScaledContents(true);
    imagen->setFrameShape(QFrame::StyledPanel);
    rejilla->addWidget(imagen, 0, 1);
    rejilla->addWidget(grupo(QStringLiteral("Geometr\u00eda"), {{"Ancho (L)", e("edAnchoLama"), "m"},
                                                              {"Distancia (D)", e("edDistanciaLama"), "m"},
                                                              {"\u00c1ngulo", e("edAnguloLama"), nullptr}}),
                       1, 0);
    rejilla->addWidget(grupo(QStringLiteral("Propiedades \u00f3pticas"),
                             {{"Transmisividad", e("edTransmisividadLama"), nullptr},
                              {"Reflectividad", e("edReflectividadLama"), nullptr}}),
                       1, 1);
    rejilla->setRowStretch(2, 1);
    return pagina;
}
