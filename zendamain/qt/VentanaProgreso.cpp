/*
 * Shows a run's name, a title line and a percentage bar, and reports the wish to cancel through
 * cancelado. The setters change the widget first and then emit, so a listener that reads the
 * window back finds the new value. Cancelling does not close the window; that is left to its
 * owner.
 */
#include "VentanaProgreso.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

VentanaProgreso::VentanaProgreso(QWidget* padre) : QDialog(padre) {
    setObjectName("Principal");
    setWindowTitle("Calculando ...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(498, 161);
    lbEjecucion_ = new QLabel(this);
    QFont negrita = lbEjecucion_->font();
    negrita.setBold(true);
    lbEjecucion_->setFont(negrita);
    Label1_ = new QLabel(this);
    pbBarra_ = new QProgressBar(this);
    pbBarra_->setRange(0, 100);
    pbBarra_->setValue(0);
    btnCancelar_ = new QPushButton("Cancelar", this);
    btnCancelar_->setObjectName("btnCancelar");
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(lbEjecucion_);
    capas->addWidget(Label1_);
    capas->addWidget(pbBarra_);
    capas->addWidget(btnCancelar_, 0, Qt::AlignRight);
    connect(btnCancelar_, &QPushButton::clicked, this, &VentanaProgreso::cancelado);
}

QString VentanaProgreso::dameEjecucion() const { return lbEjecucion_->text(); }
QString VentanaProgreso::dameTitulo() const { return Label1_->text(); }
int VentanaProgreso::damePosicion() const { return pbBarra_->value(); }

void VentanaProgreso::ponEjecucion(const QString& nombre) {
    lbEjecucion_->setText(nombre);
    // A new run starts with no title and the bar at 0; only ejecucionMostrada is emitted for this
    // reset.
    Label1_->clear();
    pbBarra_->setValue(0);
    emit ejecucionMostrada(nombre);
}

void VentanaProgreso::ponTitulo(const QString& titulo) {
    Label1_->setText(titulo);
    emit tituloMostrado(titulo);
}

void VentanaProgreso::ponPosicion(int posicion) {
    // QProgressBar ignores values outside its range, so 120 leaves the bar where it was, while the
    // signal still carries 120.
    pbBarra_->setValue(posicion);
    emit posicionMostrada(posicion);
}

// QDialog::reject is not called, so Escape asks for the cancellation and the window stays open.
void VentanaProgreso::reject() { emit cancelado(); }
