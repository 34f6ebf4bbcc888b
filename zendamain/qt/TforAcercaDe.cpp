/*
 * Builds the about box for the running edition and opens the web pages behind its buttons. The
 * constructor creates the widgets of every edition and at the end hides those that do not apply,
 * so the members and object names exist whichever edition runs. Page addresses pass through abrir,
 * which uses the installed function or else the desktop, and shows the address in a message when
 * neither opens it. The support button stays hidden until ponAccesoSoporte shows it.
 */
#include "TforAcercaDe.h"

#include "common/Directorios.h"
#include "common/Version.h"
#include "platform/PuertoUI.h"
#include "platform/RegistroIni.h"
#include "platform/Rutas.h"
#include "platform/qt/TextoQt.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The pointers refer to string literals, so a copy of the struct stays valid for the whole run. No
// field may be null: the constructor reads the first character of d2.
struct TextosAcerca {
    const char* producto;
    const char* d1;
    const char* d2;
    const char* version;
};

TextosAcerca textosEdicion(unsigned char edicion) {
    switch (edicion) {
        // The literals are split after some escapes because a hexadecimal escape takes in as many
        // hex digits as follow: without the break, the "d" of "digo" would become part of "\xF3".
        case 0: return {"ZENDA", "C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n", "", "Versi\xF3n 1.0 - 27 de Marzo de 2007"};
        case 4: return {"Vastron RSM", "Calificacion Energ\xE9tica de la Edificaci\xF3n", "",
                        "Versi\xF3n 1.0 - 27 de Marzo de 2007"};
        // Edition 1 comes here, and so does any code without a case of its own.
        default: return {"Movrel", "C\xE1lculo de Demanda Energ\xE9tica y", "Cargas Punta en Edificios", "Versi\xF3n 1.0.A"};
    }
}

const char* kCreditos =
    "Zenda: evaluaci\xF3n energ\xE9tica de edificios.\n\n"
    "El programa usa las siguientes librer\xED" "as:\n"
    "Qt 5.15\nVTK 9.1\nMeschach 1.2b\nlibharu 2.3\nClipper 6.4\n";

// A picture of the LIB folder in a label, scaled to `alto` pixels high.
QLabel* imagen(const char* nombre, int alto, QWidget* padre) {
    auto* l = new QLabel(padre);
    const QPixmap p(aUnicode(resolverRuta(dameDirectorios()->dameRutaLIB(""), nombre)));
    // A picture that cannot be loaded leaves an empty label. The label is returned either way, so
    // callers name it and place it without a test.
    if (!p.isNull()) l->setPixmap(p.scaledToHeight(alto, Qt::SmoothTransformation));
    return l;
}

QPushButton* boton(const char* nombre, const char* caption, QWidget* padre) {
    auto* b = new QPushButton(aUnicode(caption), padre);
    // The object name is what findChild and style sheets go by, apart from the visible caption.
    b->setObjectName(nombre);
    return b;
}

}  // namespace

const char* const TforAcercaDe::paginaDesarrolladores = "https://www.codigotecnico.org/";

std::string TforAcercaDe::paginaProgramas(unsigned char edicion) {
    switch (edicion) {
        case 0: return "https://www.codigotecnico.org/";
        case 4: return "https://energia.gob.es/desarrollo/EficienciaEnergetica/CertificacionEnergetica/";
        default: return "";
    }
}

TforAcercaDe::TforAcercaDe(QWidget* padre) : QDialog(padre) {
    setObjectName("forAcercaDe");
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    const TextosAcerca t = textosEdicion(edicion);
    setWindowTitle(edicion == 0 ? "ZENDA" : "Movrel");
    setFixedSize(420, 365);
    auto* capas = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    QLabel* imgZenda = imagen(edicion == 4 ? "vastron.ico" : "Logo.ico", 48, this);
    imgZenda->setObjectName("imgZenda");
    cabecera->addWidget(imgZenda, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    lbNombreProducto_ = new QLabel(aUnicode(t.producto), this);
    lbNombreProducto_->setObjectName("lbNombreProducto");
    QFont negrita = lbNombreProducto_->font();
    negrita.setBold(true);
    // Set relative to the default font, so a 9 point desktop font gives a 13 point product name.
    negrita.setPointSize(negrita.pointSize() + 4);
    lbNombreProducto_->setFont(negrita);
    textos->addWidget(lbNombreProducto_);
    textos->addWidget(new QLabel(aUnicode(t.d1), this));
    // An empty second subtitle gets no label, which would otherwise leave a blank row above the
    // version.
    if (*t.d2) textos->addWidget(new QLabel(aUnicode(t.d2), this));
    textos->addWidget(new QLabel(aUnicode(t.version), this));
    cabecera->addLayout(textos, 1);
    capas->addLayout(cabecera);
    // The developers' page: a link and a button nobody sees.
    auto* lbPagina = new QLabel(aUnicode(paginaDesarrolladores), this);
    lbPagina->setObjectName("lbPagina");
    // It is in no layout, but the dialog is its parent and destroys it.
    lbPagina->hide();
    auto* pnMovrel = new QFrame(this);
    pnMovrel->setObjectName("pnMovrel");
    pnMovrel->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(pnMovrel);
    QLabel* imgMovrel = imagen("Movrel.bmp", 110, pnMovrel);
    imgMovrel->setObjectName("imgMovrel");
    panel->addWidget(imgMovrel, 0, Qt::AlignHCenter);
    auto* mmMovrel = new QLabel(aUnicode("Demanda y cargas punta hora a hora, con el motor de Zenda."), pnMovrel);
    mmMovrel->setObjectName("mmMovrel");
    panel->addWidget(mmMovrel, 0, Qt::AlignHCenter);
    capas->addWidget(pnMovrel);
    auto* mmZenda = new QPlainTextEdit(aUnicode(kCreditos), this);
    mmZenda->setObjectName("mmZenda");
    mmZenda->setReadOnly(true);
    capas->addWidget(mmZenda, 1);
    QPushButton* btnAccesoCTE =
        boton("btnAccesoCTE",
              edicion == 4 ? "Acceso a los Programas de Certificaci\xF3n Energ\xE9tica en la Web"
                           : "Acceso a los Programas del C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n en la Web",
              this);
    // The edition is captured by value because the local variable is gone by the time the button
    // is clicked. An edition without a page makes the click do nothing.
    connect(btnAccesoCTE, &QPushButton::clicked, this, [this, edicion] {
        const std::string pagina = paginaProgramas(edicion);
        if (!pagina.empty()) abrir(pagina);
    });
    capas->addWidget(btnAccesoCTE, 0, Qt::AlignLeft);
    QPushButton* btnAccesoQXD = boton("btnAccesoQXD", "Zona de desarrolladores", this);
    btnAccesoQXD->hide();
    connect(btnAccesoQXD, &QPushButton::clicked, this, [this] { abrir(paginaDesarrolladores); });
    btnAccesoForo_ = boton("btnAccesoForo", "Acceso al Centro de Atenci\xF3n al Usuario", this);
    // The layout gives a hidden widget no room, so there is no gap until support is offered.
    btnAccesoForo_->hide();
    connect(btnAccesoForo_, &QPushButton::clicked, this, &TforAcercaDe::btnAccesoForoClick);
    capas->addWidget(btnAccesoForo_, 0, Qt::AlignLeft);
    auto* btnAceptar = boton("btnAceptar", "Aceptar", this);
    // Enter presses this button unless another one takes it.
    btnAceptar->setDefault(true);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    capas->addWidget(btnAceptar, 0, Qt::AlignRight);
    // The demand edition's box is shorter: its logo panel instead of the icon, the
    // credits and the web pages.
    if (edicion == 1) {
        // Runs after the widgets have been placed, and the second fixed size replaces the one set
        // at the top of the constructor.
        imgZenda->hide();
        mmZenda->hide();
        btnAccesoCTE->hide();
        setFixedSize(420, 294);
    } else {
        // The other editions keep the icon and credits and lose the demand panel.
        pnMovrel->hide();
    }
}

QString TforAcercaDe::dameProducto() const { return lbNombreProducto_->text(); }

void TforAcercaDe::ponAccesoSoporte(bool visible) { btnAccesoForo_->setVisible(visible); }

// Asks whether the button would show with the dialog open; isVisible would answer false as long as
// the dialog itself is not on screen.
bool TforAcercaDe::accesoSoporteVisible() const { return btnAccesoForo_->isVisibleTo(this); }

void TforAcercaDe::abrir(const std::string& direccion) {
    // A function set with ponAbrirDireccion takes the place of the desktop altogether: if it
    // answers false the desktop is not tried, and the message with the address follows.
    const bool abierta =
        abrirDireccion_ ? abrirDireccion_(direccion) : QDesktopServices::openUrl(QUrl(aUnicode(direccion)));
    if (!abierta)
        damePuertoUI().mostrar("No se ha podido abrir el navegador. La direcci\xF3n es:\n" + direccion,
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
}

// The support centre's page is a setting of the installed tree, as the update server is.
void TforAcercaDe::btnAccesoForoClick() {
    std::optional<std::string> pagina;
    try {
        pagina = RegistroIni::delPrograma().leerTexto("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA", "PaginaSoporte");
    } catch (const std::exception&) {
        return;   // an unreadable registry.ini names no page
    }
    // A missing setting and an empty one are treated alike: the click ends without a message.
    if (pagina && !pagina->empty()) abrir(*pagina);
}
