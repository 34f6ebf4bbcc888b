#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "editor2d/nucleo/EditorPlano.h"
#include "model/DatosGenerales.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTableWidget;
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
    // The floor dialog used by "Crear Planta".
    void ponDialogoPlanta(EditorPlano::DialogoPlanta dialogo) { dialogoPlanta_ = std::move(dialogo); }

    // The general-data dialog used by "Datos generales" (tests replace the modal one).
    void ponEditorDatos(std::function<void(DatosGenerales&)> editor) { editorDatos_ = std::move(editor); }
    void mostrarDatosGenerales();
    // "Definir Cubierta": the singular-elements viewer on the current floor.
    void btnDefinirCubiertasClick();
    TforVentanaVisualizacionCubiertas* dameVisorCubiertas() const { return visorCubiertas_; }

    EditorPlano& dameEditor() { return editor_; }
    // A control by its form name, for tests and the main window.
    QWidget* control(const std::string& nombre) const;
    QWidget* dameImagen() const;
    const QImage& dameDibujo() const { return dibujo_; }

    // The image's mouse events, pointer in control pixels.
    void imagenPulsada(QMouseEvent* e);
    void imagenMovida(QMouseEvent* e);
    void imagenSoltada(QMouseEvent* e);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    QWidget* construirBarra();
    QWidget* construirPanel();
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
    void cambiarPlanta();
    void cambiarEspacio();
    void crearPlanta();
    void crearEspacio();
    void eliminarPlanta();
    void eliminarEspacio();
    void abrirMenuContextual(double x, double y);
    void arrastrarRectangulo(const QPoint& p);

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
    std::map<std::string, QWidget*> controles_;
    std::map<std::string, QLabel*> etiquetas_;
    QPoint pulsado_;
    bool rellenando_ = false;
    TforVentanaVisualizacionCubiertas* visorCubiertas_ = nullptr;   // made on first use, a child window
};

// The main window's "2D" command: the plan editor, made once and shown in the MDI area
// (the window keeps it and calls activar each time it is shown, reiniciar on a new project).
TforVentanaPoligono* crearVentanaPoligono(QWidget* padre = nullptr);
