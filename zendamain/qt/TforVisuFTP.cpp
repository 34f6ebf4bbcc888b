/*
 * Builds the dialog with a notice, a read-only memo and a close button; the memo starts empty and
 * its owner fills it through dameMemo.
 */
#include "TforVisuFTP.h"

#include "platform/qt/TextoQt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TforVisuFTP::TforVisuFTP(QWidget* padre) : QDialog(padre) {
    setObjectName("forVisuFTP");
    setWindowTitle("Historial ");
    resize(720, 480);
    auto* capas = new QVBoxLayout(this);
    auto* aviso = new QLabel(aUnicode("Existe una versi\xF3n actualizada en el servidor. Vea el historial de "
                                      "modificaciones que se muestra a continuaci\xF3n:"),
                             this);
    aviso->setWordWrap(true);
    capas->addWidget(aviso);
    mmVisu_ = new QPlainTextEdit(this);
    mmVisu_->setObjectName("mmVisu");
    mmVisu_->setReadOnly(true);
    mmVisu_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmVisu_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmVisu_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier("Courier New");
    // If Courier New is not installed, the hint makes Qt choose another monospaced font, so
    // columns in the history still line up.
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    mmVisu_->setFont(courier);
    // A whole history line (79 characters) fits without scrolling.
    mmVisu_->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(QString(81, 'M')) + 30);
    capas->addWidget(mmVisu_, 1);
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName("btnCerrar");
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    capas->addWidget(cerrar, 0, Qt::AlignRight);
}
