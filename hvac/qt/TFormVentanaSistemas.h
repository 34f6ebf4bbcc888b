#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "common/TextosMostrados.h"
#include "hvac/formulario/DescripcionFormulario.h"
#include "hvac/ficheros/vistaGeneral.h"

class FormularioSistemaQt;
class PanelElementoQt;
class PanelElegirFactorQt;
class PanelFactorQt;
class PanelesComposicion;
struct PanelElemento;
class QMdiArea;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The systems window: the standard HVAC library and the project's HVAC elements in two
// trees on the left; on the right the selected or new project system's form, built from
// its section of control.txt, its lists of terminal units, demands and generators, and
// the accept footer that checks the form and writes it into the project.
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
    // A click in either tree: the element shown in its panel (a standard one for import),
    // a project system in its form with its lists; any other node hides the panels.
    void seleccionarEnBaseDatos(QTreeWidgetItem* item);
    void seleccionarEnProyecto(QTreeWidgetItem* item);
    // The "Añadir …" items of equipment, terminal units and demands: the kind's panel
    // with its defaults, for a new element.
    void nuevoElemento(int tipo);
    // The button of the panel in view: the standard element imported, or the panel
    // accepted into a new or the selected project element.
    void pulsarPanelElemento();
    PanelElementoQt* panelElemento(int tipo);
    // "Añadir Factor de Corrección": the chooser of a new table or curve, then its editor;
    // the editor's "Aceptar" stores a new or the selected project factor.
    void nuevoFactor(bool curva);
    void abrirEditorFactor();
    bool aceptarFactor();
    PanelElegirFactorQt* dameElegirFactor() const { return elegirFactor_; }
    PanelFactorQt* dameFactor() const { return factor_; }
    // Recomputes the computed fields and conditions, then checks the ranges; the number
    // of fields outside their limits.
    int comprobarFormulario();
    // The footer's "Aceptar": the form checked, then written into a new system or the one
    // shown, the tree rebuilt and the panels hidden; false when a check refused it.
    bool aceptarFormulario();
    // The "Añadir Sistema" items: an empty form of that section with its lists on offer.
    bool nuevoSistema(const std::string& seccion);

    // The pop-up menu of a project tree node: adding and importing on a branch root,
    // deleting on an element, nothing on a group.
    void llenarMenuProyecto(QMenu& menu, QTreeWidgetItem* item);
    // A switch between "Base de Datos" and "Proyecto": the panels hidden; a system being
    // edited is kept aside while the library is open and shown again, as it was typed,
    // on the way back.
    void cambiarPestana(int indice);

    // Another project opened or made, or this one closed: the panels hidden, a system form
    // kept aside for the library dropped and the project tree emptied, so that nothing
    // typed for one project comes back into another.
    void cerrarProyecto();

    QTreeWidget* dameArbolBaseDatos() const { return tvBaseDatos_; }
    QTreeWidget* dameArbolProyecto() const { return tvProyecto_; }
    FormularioSistemaQt* dameFormulario() const { return formulario_.get(); }
    const DescripcionFormulario& dameDescripcion() const { return descripcion_; }
    PanelesComposicion* dameComposicion() const { return composicion_; }

private:
    // A system's form as the user left it: its kind, whether it is new, its boxes and lists.
    struct SistemaAparcado {
        std::string seccion;
        bool nuevo = false;
        std::string sistema;
        ValoresFormulario valores;
        ComposicionSistema composicion;
        TextosMostrados mostrados;
    };
    void aparcarSistema();
    void recuperarSistema();
    // Each tab control of a system's form shows the composition list its caption names.
    void instalarCambioPagina();
    void crearPanelIzquierdo();
    void crearPanelDerecho();
    void mostrarMenuProyecto(const QPoint& posicion);
    QTreeWidgetItem* raizDe(QTreeWidgetItem* item) const;
    void prepararListas(const std::string& seccion);
    ValoresFormulario valoresFormulario() const;
    // The "Cambios Vastron" flag raised when the project lists differ from `antes`, their
    // text before an accept: a panel accepted as it was shown is no change.
    void marcarSiCambia(const std::string& antes);
    void anadirMenuSistemas(QMenu& menu);
    void anadirMenuNuevos(QMenu& menu, int rama);
    void anadirMenuImportar(QMenu& menu, int rama);
    void mostrarElemento(ObjetoBase& elemento, bool deBiblioteca);
    void importarSeleccionado();
    void prepararNuevaDemanda(PanelElementoQt& panel);
    void prepararDemandaMostrada(PanelElementoQt& panel);

    std::string control_;
    QTabWidget* paginas_ = nullptr;
    QTreeWidget* tvBaseDatos_ = nullptr;
    QTreeWidget* tvProyecto_ = nullptr;
    QWidget* panelFormulario_ = nullptr;
    QWidget* panelSistemaPie_ = nullptr;
    DescripcionFormulario descripcion_;
    std::unique_ptr<FormularioSistemaQt> formulario_;
    PanelesComposicion* composicion_ = nullptr;
    std::string sistemaSeleccionado_;
    std::string seccionActual_;
    bool nuevo_ = false;
    std::string nombreSeleccionado_;
    ObjetoBase* estandarSeleccionado_ = nullptr;
    QWidget* panelElementos_ = nullptr;
    std::map<int, PanelElementoQt*> panelesElemento_;
    PanelElementoQt* panelVisible_ = nullptr;
    PanelFactorQt* factor_ = nullptr;
    PanelElegirFactorQt* elegirFactor_ = nullptr;
    bool modificado_ = false;
    std::optional<SistemaAparcado> aparcado_;
    TextosMostrados mostrados_;   // the system form's edit boxes, by description index
};

// cerrarProyecto of the systems window of that MDI area, when it has one.
void cerrarProyectoSistemas(QMdiArea* area);

// The main window's "Sistemas" command: shows the systems window in the MDI area (made on
// first use, reused after), with both trees rebuilt.
TFormVentanaSistemas* abrirVentanaSistemas(QMdiArea* area);
