#include "TCargando.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TCargando::TCargando(QWidget* padre) : QDialog(padre) {
    setObjectName("Cargando");
    setWindowTitle("Cargando ...");
    // Over the main window, but never over a message the opening shows.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);   // a wait box takes no focus
    setFixedSize(220, 66);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(new QLabel("Por favor espere ...", this));
    barra_ = new QProgressBar(this);
    barra_->setRange(0, 0);   // endless
    barra_->setTextVisible(false);
    capas->addWidget(barra_);
    reloj_.start();
}

void TCargando::avanzar(int hechas, int total) {
    barra_->setRange(0, total);
    barra_->setValue(hechas);
    if (reloj_.elapsed() < 100) return;
    if (!isVisible()) show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reloj_.restart();
}
