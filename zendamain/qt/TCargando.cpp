#include "TCargando.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TCargando::TCargando(QWidget* padre) : QDialog(padre) {
    setObjectName("Cargando");
    setWindowTitle("Cargando ...");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(220, 66);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(new QLabel("Por favor espere ...", this));
    auto* barra = new QProgressBar(this);
    barra->setRange(0, 0);   // endless
    barra->setTextVisible(false);
    capas->addWidget(barra);
}
