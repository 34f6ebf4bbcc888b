/*
 * Lists the annual schedules that the view offers for a type and group, and hands the chosen name
 * back to the view to be accepted. The accept button follows the selection, and a successful
 * accept marks the project as changed before closing the dialog.
 */
#include "TforCargarHA.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Cambios.h"
#include "platform/qt/TextoQt.h"

TforCargarHA::TforCargarHA(const std::string& tipo, const std::string& grupo, QWidget* padre)
    : QDialog(padre), vista_(tipo, grupo) {
    setWindowTitle(QStringLiteral("Cargar Horario Anual"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ListaHA = new QListWidget(this);
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btnAceptar->setEnabled(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(ListaHA, &QListWidget::itemSelectionChanged, this,
            [this] { btnAceptar->setEnabled(!ListaHA->selectedItems().isEmpty()); });
    connect(btnAceptar, &QPushButton::clicked, this, &TforCargarHA::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        ListaHA->clearSelection();
        reject();
    });
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(ListaHA);
    columna->addLayout(botones);
    setFixedSize(288, 341);
    actualizarFormulario();
}

void TforCargarHA::actualizarFormulario() {
    ListaHA->clear();
    for (const std::string& n : vista_.actualizarFormulario()) ListaHA->addItem(aUnicode(n));
    // Refilling leaves nothing selected, so the button is turned off here as well as by the
    // selection signal.
    btnAceptar->setEnabled(false);
}

void TforCargarHA::btnAceptarClick() {
    const QList<QListWidgetItem*> elegidos = ListaHA->selectedItems();
    if (elegidos.isEmpty()) return;
    // When the view does not accept the name, the dialog stays open with a fresh list and the
    // change mark is not set.
    if (!vista_.aceptar(desdeUnicode(elegidos.first()->text()))) {
        actualizarFormulario();
        return;
    }
    dameCambios().ponBooleano("Cambios", 1);
    accept();
}
