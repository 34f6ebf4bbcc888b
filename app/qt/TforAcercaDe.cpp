#include "TforAcercaDe.h"

#include "common/Version.h"
#include "platform/RegistroIni.h"
#include "platform/qt/TextoQt.h"

#include <QDesktopServices>
#include <QUrl>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TextosAcerca {
    const char* producto;
    const char* d1;
    const char* d2;
    const char* version;
};

TextosAcerca textosEdicion(unsigned char edicion) {
    switch (edicion) {
        case 0: return {"ZENDA", "C\xF3" "digo T\xE9" "cnico de la Edificaci\xF3n", "", "Versi\xF3n 1.0 - 27 de Marzo de 2007"};
        case 4: return {"Vastron RSM", "Calificacion Energ\xE9tica de la Edificaci\xF3n", "",
                        "Versi\xF3n 1.0 - 27 de Marzo de 2007"};
        default: return {"Movrel", "C\xE1lculo de Demanda Energ\xE9tica y", "Cargas Punta en Edificios", "Versi\xF3n 1.0.A"};
    }
}

const char* kCreditos =
    "Zenda: evaluaci\xF3n energ\xE9tica de edificios.\n\n"
    "El programa usa las siguientes librer\xED" "as:\n"
    "Qt 5.15\nVTK 9.1\nMeschach 1.2b\nlibharu 2.3\nClipper 6.4\n";

}  // namespace

TforAcercaDe::TforAcercaDe(QWidget* padre) : QDialog(padre) {
    setObjectName("forAcercaDe");
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    const TextosAcerca t = textosEdicion(edicion);
    setWindowTitle(edicion == 0 ? "ZENDA" : "Movrel");
    setFixedSize(420, 365);
    auto* capas = new QVBoxLayout(this);
    lbNombreProducto_ = new QLabel(aUnicode(t.producto), this);
    lbNombreProducto_->setObjectName("lbNombreProducto");
    QFont negrita = lbNombreProducto_->font();
    negrita.setBold(true);
    negrita.setPointSize(negrita.pointSize() + 4);
    lbNombreProducto_->setFont(negrita);
    capas->addWidget(lbNombreProducto_);
    capas->addWidget(new QLabel(aUnicode(t.d1), this));
    if (*t.d2) capas->addWidget(new QLabel(aUnicode(t.d2), this));
    capas->addWidget(new QLabel(aUnicode(t.version), this));
    auto* mmZenda = new QPlainTextEdit(aUnicode(kCreditos), this);
    mmZenda->setObjectName("mmZenda");
    mmZenda->setReadOnly(true);
    capas->addWidget(mmZenda, 1);
    // The demand edition's box is shorter, without the credits.
    if (edicion == 1) {
        mmZenda->hide();
        setFixedSize(420, 294);
    }
    btnAccesoForo_ = new QPushButton(aUnicode("Acceso al Centro de Atenci\xF3n al Usuario"), this);
    btnAccesoForo_->setObjectName("btnAccesoForo");
    btnAccesoForo_->hide();
    connect(btnAccesoForo_, &QPushButton::clicked, this, &TforAcercaDe::btnAccesoForoClick);
    capas->addWidget(btnAccesoForo_, 0, Qt::AlignLeft);
    auto* btnAceptar = new QPushButton("Aceptar", this);
    btnAceptar->setObjectName("btnAceptar");
    btnAceptar->setDefault(true);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    capas->addWidget(btnAceptar, 0, Qt::AlignRight);
}

QString TforAcercaDe::dameProducto() const { return lbNombreProducto_->text(); }

void TforAcercaDe::ponAccesoSoporte(bool visible) { btnAccesoForo_->setVisible(visible); }

bool TforAcercaDe::accesoSoporteVisible() const { return btnAccesoForo_->isVisibleTo(this); }

// The support centre's page is a setting of the installed tree, as the update server is.
void TforAcercaDe::btnAccesoForoClick() {
    std::optional<std::string> pagina;
    try {
        pagina = RegistroIni::delPrograma().leerTexto("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA", "PaginaSoporte");
    } catch (const std::exception&) {
        return;   // an unreadable registry.ini names no page
    }
    if (pagina && !pagina->empty()) QDesktopServices::openUrl(QUrl(aUnicode(*pagina)));
}
