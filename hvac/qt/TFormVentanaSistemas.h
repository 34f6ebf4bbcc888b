#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "hvac/DescripcionFormulario.h"

class FormularioSistemaQt;
class QMdiArea;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The systems window: the standard HVAC library and the project's HVAC elements in two
// trees on the left; on the right the selected project system's form, built from its
// section of control.txt, with the accept footer that applies the form rules.
class TFormVentanaSistemas : public QWidget {
    Q_OBJECT
public:
    // `control` is the control description file (control.txt of the library folder).
    explicit TFormVentanaSistemas(const std::string& control, QWidget* padre = nullptr);
    ~TFormVentanaSistemas() override;

    // Rebuilds the branches of each tree from the standard (0) and project (3) lists.
    void actualizarArbolBaseDatos();
    void actualizarArbolProyecto();
    // Shows the project system of that name in its form; false when there is none or its
    // section cannot be read (the user is told).
    bool mostrarSistema(const std::string& nombre);
    // Builds a section of the description into the form area; false, after telling the
    // user, when it is missing or broken.
    bool cargarSeccionControl(const std::string& seccion);
    // Hides the form and removes its controls.
    void ocultarPaneles();
    // Deletes the element selected in the project tree through the usage rules.
    void borrarSeleccionado();
    // Recomputes the computed fields and conditions, then checks the ranges (the footer's
    // "Aceptar"); the number of fields outside their limits.
    int aceptarFormulario();

    QTreeWidget* dameArbolBaseDatos() const { return tvBaseDatos_; }
    QTreeWidget* dameArbolProyecto() const { return tvProyecto_; }
    FormularioSistemaQt* dameFormulario() const { return formulario_.get(); }
    const DescripcionFormulario& dameDescripcion() const { return descripcion_; }

    // The form section of a system type code; empty for a code that is no system.
    static std::string seccionDeTipo(int tipo);

private:
    void crearPanelIzquierdo();
    void crearPanelDerecho();
    void seleccionarEnProyecto(QTreeWidgetItem* item);
    void mostrarMenuProyecto(const QPoint& posicion);
    QTreeWidgetItem* raizDe(QTreeWidgetItem* item) const;

    std::string control_;
    QTabWidget* paginas_ = nullptr;
    QTreeWidget* tvBaseDatos_ = nullptr;
    QTreeWidget* tvProyecto_ = nullptr;
    QWidget* panelFormulario_ = nullptr;
    QWidget* panelSistemaPie_ = nullptr;
    DescripcionFormulario descripcion_;
    std::unique_ptr<FormularioSistemaQt> formulario_;
    std::string sistemaSeleccionado_;
};

// The main window's "Sistemas" command: shows the systems window in the MDI area (made on
// first use, reused after), with both trees rebuilt.
TFormVentanaSistemas* abrirVentanaSistemas(QMdiArea* area);
