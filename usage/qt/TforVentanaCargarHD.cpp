#include "TforVentanaCargarHD.h"

#include "GraficoHorario.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "platform/qt/TextoQt.h"

TforVentanaCargarHD::TforVentanaCargarHD(const std::string& tipo, QWidget* padre) : QDialog(padre), vista_(tipo) {
    setWindowTitle(QStringLiteral("Cargar Horario Diario"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ListaHD = new QListWidget(this);
    ListaHD->setMaximumWidth(180);
    for (const std::string& n : vista_.dameNombres()) ListaHD->addItem(aUnicode(n));
    grafico = new GraficoHorario(this);
    grafico->setEnabled(false);   // shown, not edited
    const std::array<float, 3> eje = VistaCargarHD::ejeValores(tipo);
    grafico->ponEje(eje[0], eje[1], eje[2]);
    const std::array<float, 24> ceros{};
    grafico->ponValores(ceros.data());
    Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(ListaHD, &QListWidget::itemSelectionChanged, this, &TforVentanaCargarHD::ListaHDClick);
    connect(Button1, &QPushButton::clicked, this, [this] {
        dameCambios().ponBooleano("Cambios", 1);
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        ListaHD->clearSelection();
        reject();
    });
    auto* botones = new QVBoxLayout();
    botones->addWidget(Button1);
    botones->addWidget(Button2);
    botones->addStretch();
    auto* fila = new QHBoxLayout(this);
    fila->addWidget(ListaHD);
    fila->addWidget(grafico, 1);
    fila->addLayout(botones);
    resize(664, 337);
}

void TforVentanaCargarHD::ListaHDClick() {
    std::string nombre;
    std::array<float, 24> valores{};
    if (dameElegido(nombre, valores)) grafico->ponValores(valores.data());
}

bool TforVentanaCargarHD::dameElegido(std::string& nombre, std::array<float, 24>& valores) const {
    const QList<QListWidgetItem*> elegidos = ListaHD->selectedItems();
    if (elegidos.isEmpty()) return false;
    nombre = desdeUnicode(elegidos.first()->text());
    return vista_.dameValores(nombre, valores);
}
