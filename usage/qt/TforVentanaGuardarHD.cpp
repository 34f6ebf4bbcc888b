/*
 * Asks for a name under which to save 24 hourly values, and shows the existing schedules in a tree
 * by branch. The values go to vista_ at construction, so accepting needs to pass just the typed
 * name. The name field is public and can still be read after the dialog closes, as long as the
 * dialog object lives.
 */
#include "TforVentanaGuardarHD.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/TextoQt.h"

TforVentanaGuardarHD::TforVentanaGuardarHD(const std::string& tipo, const std::array<float, 24>& valores,
                                           const std::string& nombre, QWidget* padre)
    : QDialog(padre), vista_(tipo, valores) {
    setWindowTitle(QStringLiteral("Guardar Horario Diario"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    edtNombre = new QLineEdit(aUnicode(nombre), this);
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    // Passing the tree or the branch as parent both inserts the item and hands over its ownership.
    for (int i = 0; i < VistaGuardarHD::numeroRamas; ++i) {
        auto* rama = new QTreeWidgetItem(Arbol, {aUnicode(VistaGuardarHD::nodoRama(i))});
        for (const std::string& n : vista_.dameRama(i)) new QTreeWidgetItem(rama, {aUnicode(n)});
        rama->setExpanded(true);
    }
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Button1 = new QPushButton(QStringLiteral("Cancelar"), this);
    // The dialog closes as accepted only when vista_ reports success; otherwise it stays open with
    // the typed name in place.
    connect(btnAceptar, &QPushButton::clicked, this, [this] {
        if (vista_.aceptar(desdeUnicode(edtNombre->text()))) accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(Button1);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(QStringLiteral("Nombre del Horario:"), this));
    columna->addWidget(edtNombre);
    columna->addWidget(new QLabel(QStringLiteral("Horarios Existentes:"), this));
    columna->addWidget(Arbol, 1);
    columna->addLayout(botones);
    resize(453, 404);
}
