/*
 * Asks for a folder and starts the copy of the project's files into it. A click in the folder tree
 * writes that folder's path to a label, and the label's text is the only record of the choice.
 * btnEmpezarClick reads it back for the copy, and the copy's result decides whether the dialog
 * closes.
 */
#include "TforVentanaCopiar.h"

#include "CopiaInformes.h"

#include "platform/qt/TextoQt.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The folders object is kept by reference, so it must outlive the dialog; the project name is the
// dialog's own.
TforVentanaCopiar::TforVentanaCopiar(const Directorios& carpetas, std::string nombreProyecto, QWidget* padre)
    : QDialog(padre), carpetas_(carpetas), nombreProyecto_(std::move(nombreProyecto)) {
    setObjectName("forVentanaCopiar");
    setWindowTitle("Proceso de copia");
    resize(420, 360);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(new QLabel("Elija la ruta donde copiar los archivos administrativos.", this));
    // A view does not own its model, so the dialog is made its parent. The click handler below
    // keeps a bare pointer to it.
    auto* modelo = new QFileSystemModel(this);
    modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo->setRootPath(QDir::rootPath());
    carpetasVista_ = new QTreeView(this);
    carpetasVista_->setObjectName("carpetas");
    carpetasVista_->setModel(modelo);
    // Column 0 holds the folder's name and stays; size, type and date are hidden.
    for (int columna = 1; columna < modelo->columnCount(); ++columna) carpetasVista_->hideColumn(columna);
    carpetasVista_->setHeaderHidden(true);
    capas->addWidget(carpetasVista_, 1);
    lbRuta_ = new QLabel(this);
    lbRuta_->setObjectName("lbRuta");
    capas->addWidget(lbRuta_);
    auto* botones = new QHBoxLayout;
    auto* btnEmpezar = new QPushButton("Empezar", this);
    btnEmpezar->setObjectName("btnEmpezar");
    auto* btnCancelar = new QPushButton("Cancelar", this);
    btnCancelar->setObjectName("btnCancelar");
    botones->addStretch();
    botones->addWidget(btnEmpezar);
    botones->addWidget(btnCancelar);
    capas->addLayout(botones);
    connect(carpetasVista_, &QTreeView::clicked, this,
            [this, modelo](const QModelIndex& i) { ponRuta(modelo->filePath(i)); });
    connect(btnEmpezar, &QPushButton::clicked, this, &TforVentanaCopiar::btnEmpezarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TforVentanaCopiar::ponRuta(const QString& ruta) { lbRuta_->setText(ruta); }

QString TforVentanaCopiar::dameRuta() const { return lbRuta_->text(); }

// Only sinCarpeta keeps the window open, so that another folder can be picked; after any other
// result it closes as accepted.
void TforVentanaCopiar::btnEmpezarClick() {
    if (copiarInformesAdministrativos(carpetas_, nombreProyecto_, desdeUnicode(dameRuta())) == ResultadoCopia::sinCarpeta)
        return;
    accept();
}
