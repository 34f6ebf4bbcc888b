#pragma once

#include "VentanasFTP.h"

#include "app/CalculoCumplimiento.h"
#include "app/FechaVisto.h"
#include "app/Proyecto.h"
#include "app/ServidorActualizaciones.h"

#include <QMainWindow>

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CalculoSegundoPlano;
class CargaResultadosZenda;
class Directorios;
class ImportacionResultados;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTreeWidgetItem;
class QToolBar;
class QTreeWidget;
class ListaImagenes;
class Resultados;
class ResultadosDemanda;
class ResultadosZenda;
class QDialog;
class TforVentanaComparar;
class TforVentanaCompararEspacios;
class TforVentanaVisualizarFotos;
class TFormVisualizacion3D;
class TforVentanaUnionEspacios;
class TforResultadosZVR;
class TforVentanaDescripcion;
class TforVentanaFichero;
class TforVentanaOpciones;
class TforVentanaPoligono;
class TraspasoBaseDatos;
class VentanaProgreso;
class VistaResultadosZVR;
class VentanasResultados;
class VistaPuentesTermicos;

// The main window of ZendaMain: an MDI frame that holds the open project, carries every
// command in one toolbar (buttons by their designed names, shown by edition), shows the
// results panel at its left and the program's forms in its MDI area. Reading, writing and
// calculating are the headless project work of app/; the window asks, shows and keeps
// the user from losing unsaved work.
class TforVentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // A file dialog: `guardar` chooses a name to save under; "" when cancelled.
    using ElegirFichero = std::function<std::string(bool guardar)>;
    // Opens a document (report, help) with the desktop's program; false when none opened it.
    using AbrirDocumento = std::function<bool(const std::string& ruta)>;
    // Shows a modal dialog; true when it was accepted.
    using EjecutarDialogo = std::function<bool(QDialog& dialogo)>;
    // A save dialog with its title, initial folder and filter: the path chosen, "" when
    // cancelled (the export's folder, the demand edition's reports).
    using ElegirDestino =
        std::function<std::string(const std::string& titulo, const std::string& carpeta, const std::string& filtro)>;

    // `carpetas`: the folder table read at start-up (config.ini found).
    explicit TforVentanaPrincipal(Directorios& carpetas, QWidget* padre = nullptr);
    ~TforVentanaPrincipal() override;

    // The edition's toolbar, captions and title, as the edition byte and language say now.
    void configurarEdicion();

    // The command line of the program: one file name, opened whole; empty opens nothing.
    void abrirDesdeLineaComandos(const std::string& texto);
    // "Abrir": `fichero` empty or "0" asks for the file. True when the project was read whole.
    bool abrirProyecto(const std::string& fichero);
    // "Guardar": over the project's own file; a new project, or a file that cannot be
    // written, asks where as guardarComo. Then lists the badly defined elements. True when
    // written.
    bool guardar();
    // "Guardar como...": asks for the name, proposing the project's file.
    bool guardarComo();
    // "Nuevo".
    void nuevo();
    // "Calcular": starts the calculation off this thread; false when it could not start.
    bool calcular();
    void cancelarCalculo();
    bool calculando() const;
    // The child program the calculation runs now; -1 when none.
    pid_t damePidEnCurso() const;

    // Start-up of editions 0 and 4: the update server's control file decides the support
    // button of the about box and, when the server answered, the update notice runs if
    // `hoy` is due. Without a server in the installed tree nothing is downloaded.
    void comprobarActualizaciones(const FechaVisto& hoy);
    // The control file into accesoSoporte; false when the server could not be reached.
    bool descargarFicheroControl();
    bool dameAccesoSoporte() const { return accesoSoporte_; }
    // Test hooks: the server (else the installed tree's) and how the history is shown.
    void ponServidorActualizaciones(ServidorActualizaciones servidor) { servidor_ = std::move(servidor); }
    void ponMostrarHistorial(VentanasFTP::MostrarHistorial mostrar) { mostrarHistorial_ = std::move(mostrar); }

    // Test and start-up hooks for the dialogs the window opens.
    void ponElegirFichero(ElegirFichero elegir) { elegirFichero_ = std::move(elegir); }
    void ponAbrirDocumento(AbrirDocumento abrir) { abrirDocumento_ = std::move(abrir); }
    void ponEjecutarDialogo(EjecutarDialogo ejecutar) { ejecutarDialogo_ = std::move(ejecutar); }
    void ponElegirDestino(ElegirDestino elegir) { elegirDestino_ = std::move(elegir); }
    void ponVerificarMeteo(CalculoCumplimiento::VerificarMeteo verificar);

    // The engine stopped at the minimum requirements: the failing elements of the
    // project's log in the requirements window.
    void mostrarRequerimientos();

    // A toolbar button by its name (btnNuevo, btnCalcular ...); null for an unknown name.
    QAction* dameBoton(const std::string& nombre) const;
    Proyecto& dameProyecto() { return proyecto_; }
    VentanaProgreso& dameVentanaProgreso() { return *progreso_; }
    TforVentanaOpciones& dameVentanaOpciones();
    TforVentanaDescripcion& dameVentanaDescripcion();
    // The project chooser, shown by the description's "Anterior".
    TforVentanaFichero& dameVentanaFichero();
    // "Siguiente" of the options dialog: the 2D plan editor.
    void mostrarEditorPlano();
    VistaPuentesTermicos& dameVistaPuentes() { return *vistaPuentes_; }
    // The "BD" command's hand-over to the library manager.
    TraspasoBaseDatos& dameTraspasoBaseDatos() { return *traspaso_; }

    // Where the result windows plug in: the MDI area, the two result trees of the results
    // panel, the loaded compliance results (null while none are current) and a form shown
    // in the MDI area (made once by its owner, shown again on every call).
    QMdiArea& dameAreaMDI() { return *area_; }
    QTreeWidget& dameArbolResultadosZenda() { return *tvResultadosZenda_; }
    QTreeWidget& dameArbolResultados() { return *tvResultados_; }
    ResultadosZenda* dameResultadosZenda() const;
    bool resultadosCargados() const;
    // The energy-rating results last loaded (null before the first load).
    const VistaResultadosZVR* dameCalificacion() const;
    QMdiSubWindow* mostrarFormulario(QWidget* formulario);
    // Where a command leaves no form of its own: every sub-window hidden, the area bare
    // behind the toolbar (no empty, untitled form in front).
    void mostrarFondo();
    // The result forms shown for the nodes of the result trees.
    VentanasResultados& dameVentanasResultados() { return *ventanasResultados_; }
    // The demand results shown in the demand tree (not owned; null: none). Their forms and
    // the tree forget the previous ones first.
    void ponResultadosDemanda(Resultados* resultados);
    Resultados* dameResultadosDemanda() const { return resultadosDemanda_; }
    TforVentanaComparar& dameVentanaComparar() { return *comparar_; }
    // The two-space comparison, made on its first opening (null before).
    TforVentanaCompararEspacios* dameVentanaCompararEspacios() { return compararEspacios_; }
    TforVentanaVisualizarFotos& dameVentanaFotos() { return *fotos_; }
    // The 3D editor, made with the window: the model draws into its scene from then on.
    TFormVisualizacion3D& dameVisualizacion3D() { return *visualizacion3D_; }
    TforVentanaUnionEspacios& dameVentanaUnion() { return *ventanaUnion_; }
    // The lines of the results panel (verdict and demands); empty while none are shown.
    QStringList dameLineasResultados() const;

    // Raises every toolbar button.
    void soltarBotones();
    // Before a toolbar command: the description and options shown with a choice not yet
    // stored store it as their "Aceptar" does, or the user is asked whether to let it go.
    // False: the user stays on the form, the command does not run.
    bool dejarFormularios();
    // 0 hides the results panel, 1 shows it with the edition's tree, 2 without a tree.
    void mostrarPanelResultados(int modo);
    bool panelResultadosVisible() const;
    void habilitarResultados(bool habilitar);
    // The demand results tree's pop-up menu, its items shown for the node it opens on
    // (group items only on "Agrupaciones" and its children).
    QMenu& damePopupResultados() { return *popupResultados_; }
    void popupResultadosPopup(QTreeWidgetItem* nodo);

signals:
    // After results were loaded for the open project (null: the shown results are gone).
    void resultadosZendaCambiados(ResultadosZenda* resultados);
    // After a calculation ended and what it left was loaded (or refused).
    void calculoTerminado(bool calculado);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void crearBarraHerramientas();
    QMdiSubWindow* anadirFormulario(QWidget* formulario);
    void crearPanelResultados();
    void crearPopupResultados();
    void crearFormularios();
    QAction* anadirBoton(const char* nombre, const char* caption, bool habilitado, bool visible);
    void conectarComandos();
    void ponerNombreProyecto();
    void habilitar(std::initializer_list<const char*> nombres, bool habilitado);
    void ponerOcupado(bool ocupado);
    std::string elegirFichero(bool guardar);
    bool guardarEn(const std::string& ruta);
    // The file to save to: `ruta`, or the file of its folder spelled otherwise once the user
    // agrees to replace it; empty when the user does not.
    std::string rutaParaGuardar(const std::string& ruta);
    // Whether the user lets unsaved changes go (saving them first when asked to).
    bool confirmarCierre();
    bool abrirYPreparar(const std::string& fichero);
    void proyectoNoLeido();
    void nuevaCarga();
    // The thermal-bridge view takes the zone of the project just read or made.
    void tomarZonaPuentes();
    void mostrarResultados();
    // Forms forget the results and the tree is emptied before the results are dropped.
    void soltarResultados();
    void tvResultadosZendaChange(QTreeWidgetItem* nodo);
    void ocultarFormulariosResultados();
    void tvResultadosChange(QTreeWidgetItem* nodo);
    void mostrarPrimerNodo(QTreeWidget& arbol);
    void popupResultadosClick(const QString& item);
    void CompararEspacios1Click();
    // The demand tree's groups: a new one joins the project and the tree; editing changes
    // the selected node's group; deleting takes both away.
    void btnCrearAgrupacionClick();
    void btnEditarAgrupacionClick();
    void btnEliminarAgrupacionClick();
    bool ejecutarDialogo(QDialog& dialogo);
    void Comparar1Click();
    void VisualizarImgenes1Click();
    void VerPlanta1Click();
    bool escribirInformeVerificacion(ResultadosZenda& resultados);
    // The demand edition's reports: the demand report and the peak-load report, each when
    // its runs were on and the options page asks for it, each into a file chosen for it.
    void informesDemanda();
    void informeDemanda(bool punta);
    void informeCalificacion();
    bool escribirInformeCalificacion();
    // A finished report, opened with the desktop's program.
    void abrirInforme(const std::string& ruta);
    void alTerminarCalculo(CalculoCumplimiento::Final final, bool cancelado);
    // The demand edition's runs ended: their results fill the demand tree.
    void alTerminarCargas(bool calculado);
    // The energy rating ended: its results window when it was rated.
    void alTerminarCalificacion(CalculoCumplimiento::Final final, bool cancelado);
    // The energy-rating results window over the rating last loaded.
    void mostrarCalificacion();

    void btnNuevoClick();
    void btnAbrirClick();
    void btnCalcularClick();
    void btnResultadosClick();
    void btnPDFClick();
    void btnCompararClick();
    // Before leaving the 3D editor: false, after telling the user and raising `boton`, while
    // singular elements are being created there; the editor's tool windows are closed.
    bool salirDelEditor3D(const char* boton = "btnOpciones");
    // The 3D editor's tool windows closed when they are open: the building tree and the
    // points window (their buttons raised), the union of spaces.
    void cerrarVentanas3D();
    // A project was emptied and read again: the plan and 3D editors forget the previous one.
    void reiniciarEditores();
    void btn3DClick();
    void btnBaseDatosClick();
    void btnOpcionesClick();
    void btnGrabarDiscosClick();
    // Editions 0 and 4 export for the sibling program after its compatibility check; the
    // demand edition writes the project for the regulation-check edition.
    void btnExportarClick();
    void exportarVastron();
    void exportarProyectoZenda();
    std::string elegirDestino(const std::string& titulo, const std::string& carpeta, const std::string& filtro);
    void btnVastronClick();
    // Switches between the energy-rating edition and the regulation check, the project's
    // systems written beside it on leaving and read back on entering.
    void btnCambiarClick();
    bool escribirSistemas(const std::string& ficheroProyecto);
    // The energy-rating results of the project as it is, over its compliance results.
    void importarCalificacion();
    void btnAyudaClick();
    void btnSalirClick();

    Directorios& carpetas_;
    Proyecto proyecto_;
    std::unique_ptr<CargaResultadosZenda> carga_;
    std::unique_ptr<ImportacionResultados> importacion_;
    std::unique_ptr<VistaPuentesTermicos> vistaPuentes_;
    // Made after the results they show, so destroyed before them.
    std::unique_ptr<VentanasResultados> ventanasResultados_;
    std::string titulo_ = "ZENDA";

    QMdiArea* area_ = nullptr;
    QToolBar* ToolBar_ = nullptr;
    std::map<std::string, QAction*> botones_;
    QAction* guardarComo_ = nullptr;   // "Guardar como..." of the "Guardar" button's menu
    QDockWidget* Panel1_ = nullptr;
    QLabel* lbResultados_ = nullptr;
    QTreeWidget* tvResultados_ = nullptr;
    QTreeWidget* tvResultadosZenda_ = nullptr;
    QStringList lineasResultados_;
    QMenu* popupResultados_ = nullptr;

    CalculoSegundoPlano* calculo_ = nullptr;
    TraspasoBaseDatos* traspaso_ = nullptr;
    VentanaProgreso* progreso_ = nullptr;
    TforVentanaOpciones* opciones_ = nullptr;
    TforVentanaPoligono* plano_ = nullptr;
    TforVentanaDescripcion* descripcion_ = nullptr;
    TforVentanaFichero* fichero_ = nullptr;
    TforResultadosZVR* resultadosZVR_ = nullptr;
    TFormVisualizacion3D* visualizacion3D_ = nullptr;
    TforVentanaUnionEspacios* ventanaUnion_ = nullptr;
    Resultados* resultadosDemanda_ = nullptr;
    // What the demand edition's runs loaded (RES/Demanda.res and the hourly files).
    std::unique_ptr<ResultadosDemanda> demanda_;
    std::unique_ptr<ListaImagenes> listaImagenes_;
    TforVentanaComparar* comparar_ = nullptr;
    TforVentanaCompararEspacios* compararEspacios_ = nullptr;
    TforVentanaVisualizarFotos* fotos_ = nullptr;
    bool cerrando_ = false;
    bool accesoSoporte_ = false;
    std::optional<ServidorActualizaciones> servidor_;
    VentanasFTP::MostrarHistorial mostrarHistorial_;

    ElegirFichero elegirFichero_;
    AbrirDocumento abrirDocumento_;
    EjecutarDialogo ejecutarDialogo_;
    ElegirDestino elegirDestino_;
};

// The help file of an edition in the program's folder; "" when the edition has none.
std::string ficheroAyuda(int edicion);
// Whether "Acerca" shows an about box: editions 0 and 4 but not in the Chile variant,
// and the demand edition.
bool hayAcercaDe(int edicion, int idioma);
