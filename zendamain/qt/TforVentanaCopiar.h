#pragma once

#include <QDialog>

#include <string>

class Directorios;
class QLabel;
class QTreeView;

// "Proceso de copia": the user picks a folder and "Empezar" copies the project's report
// and its code file there (copiarInformesAdministrativos), then the window closes.
class TforVentanaCopiar : public QDialog {
public:
    TforVentanaCopiar(const Directorios& carpetas, std::string nombreProyecto, QWidget* padre = nullptr);

    // The folder chosen (lbRuta); empty until one is picked.
    void ponRuta(const QString& ruta);
    QString dameRuta() const;

    void btnEmpezarClick();

private:
    const Directorios& carpetas_;
    std::string nombreProyecto_;
    QLabel* lbRuta_;
    QTreeView* carpetasVista_;
};
