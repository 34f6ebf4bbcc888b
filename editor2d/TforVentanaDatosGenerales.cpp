/*
 * Lays out the general data form and wires its buttons; it puts no data in the fields. Labels
 * created without text, such as lbNombre, and the two combo boxes start empty, to be filled by
 * whoever reaches them by name. Until ponVista supplies a view, Aceptar and Cancelar do nothing
 * and Esc simply closes the dialog.
 */
#include "TforVentanaDatosGenerales.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TforVentanaDatosGenerales::TforVentanaDatosGenerales(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Datos generales"));
    auto* principal = new QVBoxLayout(this);
    // Widgets are made without a parent; the form takes ownership when `campos` is added to
    // `principal`, which belongs to the form.
    auto* campos = new QGridLayout;
    campos->addWidget(registrar("lbNombre", new QLabel), 0, 0);
    campos->addWidget(registrar("edNombre", new QLineEdit), 0, 1);
    campos->addWidget(registrar("lbLocalidad", new QLabel), 1, 0);
    campos->addWidget(registrar("cbLocalidad", new QComboBox), 1, 1);
    campos->addWidget(registrar("lbAlturaEspacios", new QLabel), 2, 0);
    campos->addWidget(registrar("edAlturaEspacios", new QLineEdit), 2, 1);
    campos->addWidget(registrar("lbAlturaEspaciosM", new QLabel(QStringLiteral("m"))), 2, 2);
    campos->addWidget(registrar("Label1", new QLabel(QStringLiteral("Orientaci\u00f3n respecto del Norte"))), 3, 0);
    campos->addWidget(registrar("edBuilding", new QLineEdit), 3, 1);
    campos->addWidget(registrar("Label2", new QLabel(QStringLiteral("\u00ba"))), 3, 2);
    campos->addWidget(registrar("lbDia", new QLabel), 4, 0);
    campos->addWidget(registrar("edDia", new QLineEdit), 4, 1);
    campos->addWidget(registrar("lbMes", new QLabel), 5, 0);
    campos->addWidget(registrar("cbMes", new QComboBox), 5, 1);
    principal->addLayout(campos);
    principal->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))));
    botones->addWidget(registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar"))));
    principal->addLayout(botones);
    // Needs both buttons registered: a name that isn't found is skipped without a message.
    conectarBotones();
    resize(411, 257);
}
