#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor2d/nucleo/EditorPlano.h"
#include "model/DatosGenerales.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTableWidget;
class QWheelEvent;
class QToolButton;
class ImagenPlano;
class TforVentanaVisualizacionCubiertas;

// The 2D plan editor: the plan of one floor of the building on a 600 x 600 bitmap with
// its dot grid and axes, the floor and space lists, the vertex grid and the mouse tools.
// Everything it changes is done by the headless EditorPlano; the handlers here only turn
// mouse and key events into its operations and redraw.
class TforVentanaPoligono : public QWidget {
public:
    explicit TforVentanaPoligono(QWidget* padre = nullptr);
    ~TforVentanaPoligono() override;

    // Activation: the floor list is read again from the building and the plan redrawn.
    void activar();
    // The main window starts a new project: empty lists, grid and origin as at creation.
    void reiniciar();
    // The options' grid size (m a cell) taken by the editor and shown in its box, "0.0000".
    void tomarTamanoCuadricula(double tamano);
    // The floor dialog used by "Crear Planta".
    void ponDialogoPlanta(EditorPlano::DialogoPlanta dialogo) { dialogoPlanta_ = std::move(dialogo); }

    // The modal dialogs and the underlay file chooser (tests replace them).
    void ponDialogoCotas(EditorPlano::DialogoCotas d) { dialogoCotas_ = std::move(d); }
    void ponDialogoCalibrar(EditorPlano::DialogoCalibrar d) { dialogoCalibrar_ = std::move(d); }
    void ponDialogoAlturas(std::function<void(Planta&)> d) { dialogoAlturas_ = std::move(d); }
    // The underlay file and whether it is a DXF drawing; an empty name cancels.
    void ponElegirPlano(std::function<std::string(bool& dxf)> d) { elegirPlano_ = std::move(d); }
    // A DXF drawing's unit (metres per drawing unit) and its layer chooser.
    void ponDialogosDXF(std::function<float()> unidad, std::function<void(std::vector<std::string>&)> capas) {
        pedirUnidadDXF_ = std::move(unidad);
        elegirCapasDXF_ = std::move(capas);
    }
    // The name dialog for new spaces and shades when the options do not name them.
    void ponDialogoNombre(std::function<void(std::string&)> d) { dialogoNombre_ = std::move(d); }
    // The exterior-wall dialog of the side menu's "Exterior".
    void ponEditorPared(std::function<void(ObjetoBase&)> d) { editorPared_ = std::move(d); }
    // The shade dialog of the shade menu's "Editar".
    void ponEditorSombra(std::function<void(ObjetoBase&)> d) { editorSombra_ = std::move(d); }

    // The general-data dialog used by "Datos generales" (tests replace the modal one).
    void ponEditorDatos(std::function<void(DatosGenerales&)> editor) { editorDatos_ = std::move(editor); }
    void mostrarDatosGenerales();
    // "Definir Cubierta": the singular-elements viewer on the current floor.
    void btnDefinirCubiertasClick();
    TforVentanaVisualizacionCubiertas* dameVisorCubiertas() const { return visorCubiertas_; }

    EditorPlano& dameEditor() { return editor_; }
    // The loaded underlay (null picture when none).
    const QImage& dameFondo() const { return fondo_; }
    // The roofs viewer, once "Definir Cubierta" made it.
    // A menu action by its object name, for tests.
    QAction* accion(const std::string& nombre) const;
    // A control by its form name, for tests and the main window.
    QWidget* control(const std::string& nombre) const;
    QWidget* dameImagen() const;
    const QImage& dameDibujo() const { return dibujo_; }

    // The image's mouse events, pointer in control pixels.
    void imagenPulsada(QMouseEvent* e);
    void imagenMovida(QMouseEvent* e);
    void imagenSoltada(QMouseEvent* e);
    // The wheel magnifies (away from the user) or reduces the image by the zoom factor,
    // keeping the point under the pointer in place.
    void imagenRueda(QWheelEvent* e);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    QWidget* construirBarra();
    QWidget* construirPanel();
    QWidget* construirPanelZoom();
    void construirMenus();
    QToolButton* boton(const char* nombre, const std::string& texto, const std::string& pista, int grupo);
    void aplicarIdioma();

    bool abajo(const char* nombre) const;
    void soltar(std::initializer_list<const char*> nombres);
    void alPulsarBoton(QToolButton* b, int grupo);

    void redibujar();
    void mostrarRejilla();
    void rellenarListas();
    void celdaCambiada(int fila, int columna);
    void celdaSeleccionada(int fila, int columna);
    void cambiarPlanta();
    void cambiarEspacio();
    void crearPlanta();
    void crearEspacio();
    void eliminarPlanta();
    void eliminarEspacio();
    void abrirMenuContextual(double x, double y);
    void arrastrarRectangulo(const QPoint& p);
    void construirMenuEspacio();
    void construirMenusElementos();
    QAction* anadirAccion(QMenu* menu, const char* nombre, const char* texto, std::function<void()> accion);
    QToolButton* botonPulsado(const char* nombre) const;

    // Tools of lines, ruler, calibration and the underlay.
    void pulsarHerramienta(int x, int y);
    void desplazarVista(const QPoint& p);
    void arrastrarHerramienta(const QPoint& p);
    void soltarHerramienta(int x, int y);
    // A rubber band on a fresh copy of the drawing, every second drag event.
    bool saltarArrastre();
    void bandaElastica(QPointF desde, QPointF hasta, const QColor& color, int ancho);
    void arrastrarVertice(const QPoint& p);
    void cargarPlano();
    void habilitarZoom();
    void cambiarZoom();
    void definirContornoExterior();
    void editarSombraSeleccionada();

    EditorPlano editor_;
    DatosGenerales datosGenerales_{"Datos"};
    std::function<void(DatosGenerales&)> editorDatos_;
    EditorPlano::DialogoPlanta dialogoPlanta_;
    QImage dibujo_;
    QImage copia_;
    ImagenPlano* imagen_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QTableWidget* rejilla_ = nullptr;
    QComboBox* cbListaPlantas_ = nullptr;
    QComboBox* cbEspacio_ = nullptr;
    QLineEdit* edCota_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edX_ = nullptr;
    QLineEdit* edY_ = nullptr;
    QMenu* pmPropiedades_ = nullptr;
    QMenu* pmPropiedadesExternas_ = nullptr;
    QMenu* pmPlanta_ = nullptr;
    QMenu* popupSombras_ = nullptr;
    QMenu* popupCubiertas_ = nullptr;
    QWidget* panelZoom_ = nullptr;
    QLineEdit* edtFactorZoom_ = nullptr;
    QImage fondo_;
    bool saltar_ = false;
    EditorPlano::DialogoCotas dialogoCotas_;
    EditorPlano::DialogoCalibrar dialogoCalibrar_;
    std::function<void(Planta&)> dialogoAlturas_;
    std::function<std::string(bool&)> elegirPlano_;
    std::function<float()> pedirUnidadDXF_;
    std::function<void(std::vector<std::string>&)> elegirCapasDXF_;
    bool cargarImagen(const std::string& fichero);
    bool cargarDibujoDXF(const std::string& fichero);
    std::function<void(ObjetoBase&)> editorPared_;
    std::function<void(ObjetoBase&)> editorSombra_;
    std::function<void(std::string&)> dialogoNombre_;
    // The name asked for a new element; empty when the options name them.
    std::string nombreNuevo();
    std::map<std::string, QWidget*> controles_;
    std::map<std::string, QLabel*> etiquetas_;
    QPoint pulsado_;
    bool rellenando_ = false;
    TforVentanaVisualizacionCubiertas* visorCubiertas_ = nullptr;   // made on first use, a child window
};

// The main window's "2D" command: the plan editor, made once and shown in the MDI area
// (the window keeps it and calls activar each time it is shown, reiniciar on a new project).
TforVentanaPoligono* crearVentanaPoligono(QWidget* padre = nullptr);
