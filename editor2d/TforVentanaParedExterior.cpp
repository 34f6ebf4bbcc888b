/*
 * Builds the wall form, with construction fields, a grid of openings, boxes for one opening and a
 * preview, and turns clicks into calls on VistaPared. The constructor creates the controls before
 * the two connecting methods look them up by name, and that order must hold. Commands on openings
 * go through `vistaPared`, set together with the base's view by ponVistaPared; the zoom buttons
 * act on the preview alone. Showing the form refreshes the preview from the view's object. The
 * roof form at the end changes just the title.
 */
#include "TforVentanaParedExterior.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "DialogosElementos.h"
#include "VistaPreviaMuro.h"
#include "model/Muro.h"
#include "editor2d/nucleo/VistaPared.h"

TforVentanaParedExterior::TforVentanaParedExterior(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Cerramiento exterior"));
    crearControles();
    conectarBotones();
    conectarHuecos();
    resize(1020, 526);
}

void TforVentanaParedExterior::crearControles() {
    auto* principal = new QVBoxLayout(this);
    auto* datos = new QGridLayout;
    datos->addWidget(registrar("lbCerramiento", new QLabel(QStringLiteral("Construcci\u00f3n"))), 0, 0);
    datos->addWidget(registrar("cbCerramiento", new QComboBox), 0, 1, 1, 3);
    auto* inclinacion = registrar("Label1", new QLabel(QStringLiteral("Inclinaci\u00f3n")));
    datos->addWidget(inclinacion, 1, 0);
    datos->addWidget(registrar("edtInclinacion", new QLineEdit), 1, 1);
    inclinacion->setBuddy(control("edtInclinacion"));
    datos->addWidget(registrar("Label2", new QLabel(QStringLiteral("grad."))), 1, 2);
    datos->addWidget(registrar("lbTipoParamento", new QLabel), 2, 0);
    datos->addWidget(registrar("cbTipoParamento", new QComboBox), 2, 1);
    datos->setColumnStretch(3, 1);
    principal->addLayout(datos);

    auto* titulo = registrar("lbHuecos", new QLabel);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    principal->addWidget(titulo);

    rejilla = registrar("sgHuecos", new QTableWidget(VistaPared::maximoHuecos, 7));
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->verticalHeader()->hide();
    rejilla->verticalHeader()->setDefaultSectionSize(20);
    // The widths add up to 602; the fixed 660 set below leaves 58 for the frame, any scroll bar
    // and the last column, which stretches over what remains.
    const int anchos[] = {20, 256, 61, 61, 59, 61, 84};
    for (int c = 0; c < 7; ++c) rejilla->setColumnWidth(c, anchos[c]);
    ponRejilla(rejilla);

    rejilla->setFixedWidth(660);
    rejilla->horizontalHeader()->setStretchLastSection(true);
    // An item with empty text blanks the caption; with no item the header would show the column
    // number.
    rejilla->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(rejilla, 1);
    // The row's boxes under their captions, as the grid's columns.
    auto* edicion = new QGridLayout;
    edicion->addWidget(registrar("lbTipoHueco", new QLabel(QStringLiteral("Hueco"))), 0, 0);
    edicion->addWidget(registrar("cbHuecos", new QComboBox), 1, 0);
    // The combo gets 3 of 8 shares of the stretch, the five boxes 1 each.
    edicion->setColumnStretch(0, 3);
    const std::pair<const char*, const char*> cajas[] = {{"edX", "X (m)"},     {"edY", "Y (m)"},
                                                         {"edAlto", "Alto"},   {"edAncho", "Ancho"},
                                                         {"edRetran", "Retranqueo"}};
    int columna = 1;
    for (const auto& [nombre, titulo] : cajas) {
        // Skips the letters "ed" of the box name, so edRetran gives lbRetran. A box added to
        // `cajas` must keep a two-letter prefix.
        const std::string lb = std::string("lb") + (nombre + 2);
        auto* etiqueta = registrar(lb.c_str(), new QLabel(QString::fromLatin1(titulo)));
        auto* e = registrar(nombre, new QLineEdit(QStringLiteral("0")));
        e->setAlignment(Qt::AlignRight);
        etiqueta->setBuddy(e);
        edicion->addWidget(etiqueta, 0, columna);
        edicion->addWidget(e, 1, columna);
        edicion->setColumnStretch(columna++, 1);
    }
    izquierda->addLayout(edicion);
    auto* ordenes = new QHBoxLayout;
    ordenes->addWidget(registrar("btnAnadir", new QPushButton(QStringLiteral("A\u00f1adir Hueco"))));
    ordenes->addWidget(registrar("btnCambiar", new QPushButton(QStringLiteral("Cambiar Hueco"))));
    ordenes->addWidget(registrar("btnEliminar", new QPushButton(QStringLiteral("Eliminar Hueco"))));
    ordenes->addWidget(registrar("btnHueco", new QPushButton(QStringLiteral("Protecciones"))));
    ordenes->addStretch(1);
    izquierda->addLayout(ordenes);

    auto* columnaPrevia = new QVBoxLayout;
    previa = registrar("VentanaRep", new VistaPreviaMuro);
    previa->setMinimumSize(220, 220);
    columnaPrevia->addWidget(previa, 1);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(registrar("lbZoom", new QLabel(QStringLiteral("Zoom"))));
    zoom->addWidget(registrar("Button2", new QPushButton(QStringLiteral("+"))));
    zoom->addWidget(registrar("Button1", new QPushButton(QStringLiteral("-"))));
    columnaPrevia->addLayout(zoom);

    auto* centro = new QHBoxLayout;
    centro->addLayout(izquierda);
    centro->addLayout(columnaPrevia, 1);
    principal->addLayout(centro, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))));
    botones->addWidget(registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar"))));
    principal->addLayout(botones);

    // The openings controls start hidden, apart from the grid. Each name in controlesHuecos has to
    // be registered above, because the pointer is used without a null test. std::string compares
    // the text; comparing the two char pointers would compare addresses.
    for (const char* oculto : VistaPared::controlesHuecos)
        if (std::string(oculto) != "sgHuecos") control(oculto)->setVisible(false);
}

// Use this in place of ponVista: it sets both the base's pointer, for Aceptar, Cancelar and Esc,
// and the typed one the openings need. ponVista alone would leave `vistaPared` as it was.
void TforVentanaParedExterior::ponVistaPared(VistaPared* v) {
    vistaPared = v;
    ponVista(v);
}

void TforVentanaParedExterior::conectarHuecos() {
    const auto boton = [this](const char* nombre) { return qobject_cast<QPushButton*>(control(nombre)); };
    connect(boton("btnAnadir"), &QPushButton::clicked, this, [this] {
        if (vistaPared) vistaPared->anadirHueco();
    });
    connect(boton("btnCambiar"), &QPushButton::clicked, this, [this] {
        if (vistaPared) vistaPared->cambiarHueco(dameFilaActual());
    });
    connect(boton("btnEliminar"), &QPushButton::clicked, this, [this] {
        if (vistaPared) vistaPared->eliminarHueco(dameFilaActual());
    });
    connect(boton("Button2"), &QPushButton::clicked, this, [this] { previa->zoom(1.1); });
    connect(boton("Button1"), &QPushButton::clicked, this, [this] { previa->zoom(0.9); });
    // The view gets a function it can call with a Ventana; that function passes the window and
    // this form to editarVentana.
    connect(boton("btnHueco"), &QPushButton::clicked, this, [this] {
        if (vistaPared)
            vistaPared->abrirProtecciones(dameFilaActual(), [this](Ventana& ventana) { editarVentana(ventana, this); });
    });
    // A row of -1 means no cell is current and is skipped. Grid rows count from 0 but the view is
    // given them from 1, so row 0 becomes 1.
    connect(rejilla, &QTableWidget::currentCellChanged, this, [this](int fila, int, int, int) {
        if (vistaPared && fila >= 0) vistaPared->seleccionarFila(fila + 1);
    });
}

// The pointer form of dynamic_cast yields null for an object that is no Muro; the preview is then
// left as it was, as it is with no view.
void TforVentanaParedExterior::refrescarVistaPrevia() {
    if (auto* muro = vistaPared ? dynamic_cast<Muro*>(&vistaPared->dameObjeto()) : nullptr) previa->mostrar(*muro);
}

// Refreshing at each show picks up the object the view holds by then, so the view has to be set
// before the form is shown.
void TforVentanaParedExterior::showEvent(QShowEvent* evento) {
    FormularioQt::showEvent(evento);
    refrescarVistaPrevia();
}

TforVentanaMuroCubierta::TforVentanaMuroCubierta(QWidget* padre) : TforVentanaParedExterior(padre) {
    setWindowTitle(QStringLiteral("Cubierta"));
}
