/*
 * Lets the user pick one named day schedule and preview its 24 values before accepting. The
 * constructor fills the list from vista_, and each selection change redraws the chart through
 * ListaHDClick. The selection itself is the result: dameElegido reads it from the list both for
 * the preview and for the caller.
 */
#include "TforVentanaCargarHD.h"

#include "GraficoHorario.h"

#include <QEvent>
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
    ListaHD->setMaximumWidth(130);
    for (const std::string& n : vista_.dameNombres()) ListaHD->addItem(aUnicode(n));
    grafico = new GraficoHorario(this);
    grafico->setEnabled(false);   // shown, not edited
    grafico->ponEtiquetasCompactas();
    const std::array<float, 3> eje = VistaCargarHD::ejeValores(tipo);
    grafico->ponEje(eje[0], eje[1], eje[2]);
    // Flat zero bars stand in the chart until a row is selected.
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
        // dameElegido looks only at the selection, so without this a cancelled choice would still
        // be returned.
        ListaHD->clearSelection();
        reject();
    });
    // The list and the buttons share the left column, so that the chart is wide enough for
    // its 24 hour labels.
    auto* izquierda = new QVBoxLayout();
    izquierda->addWidget(ListaHD, 1);
    izquierda->addWidget(Button1);
    izquierda->addWidget(Button2);
    auto* fila = new QHBoxLayout(this);
    fila->addLayout(izquierda);
    fila->addWidget(grafico, 1);
    resize(664, 337);
}

void TforVentanaCargarHD::changeEvent(QEvent* evento) {
    // Qt sends ActivationChange on losing activation too, hence the second test; the OR keeps the
    // other state flags.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::changeEvent(evento);
}

void TforVentanaCargarHD::ListaHDClick() {
    std::string nombre;
    std::array<float, 24> valores{};
    // With an empty selection or a failed lookup the chart keeps its previous bars.
    if (dameElegido(nombre, valores)) grafico->ponValores(valores.data());
}

bool TforVentanaCargarHD::dameElegido(std::string& nombre, std::array<float, 24>& valores) const {
    const QList<QListWidgetItem*> elegidos = ListaHD->selectedItems();
    if (elegidos.isEmpty()) return false;
    // nombre is written before the lookup, so it can change even when the result is false.
    nombre = desdeUnicode(elegidos.first()->text());
    return vista_.dameValores(nombre, valores);
}
