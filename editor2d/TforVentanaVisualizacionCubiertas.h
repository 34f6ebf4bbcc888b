#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <vtkNew.h>

#include "editor2d/nucleo/DefinicionCubiertas.h"

class ActoresCubierta;
class Linea;
class MuroCubierta;
class Planta;
class QAction;
class QVTKOpenGLNativeWidget;
class vtkActor;
class vtkGenericOpenGLRenderWindow;
class vtkRenderer;

// "Definición de Cubiertas": the floor's spaces in 3D with a sphere at each of their
// vertices (floor and ceiling level) and at the ends of the roof lines. While "Definir
// elemento de Cubierta" is down, each picked sphere is the next vertex of a new singular
// element of the space it belongs to; otherwise a click offers every element under the
// pointer, each with "Editar" and "Eliminar".
class TforVentanaVisualizacionCubiertas : public QWidget {
    Q_OBJECT
public:
    using ElegirEspacio = DefinicionCubiertas::ElegirEspacio;
    // The element chosen among those picked while browsing, and what to do with it:
    // "Editar", "Eliminar", or "" (no element) when nothing was chosen.
    struct Eleccion {
        MuroCubierta* elemento = nullptr;
        std::string accion;
    };
    using ElegirAccion = std::function<Eleccion(const std::vector<MuroCubierta*>& elementos)>;

    explicit TforVentanaVisualizacionCubiertas(QWidget* padre = nullptr);
    ~TforVentanaVisualizacionCubiertas() override;

    // The floor shown: its spaces, their singular elements and the roof lines' ends.
    void mostrarPlanta(Planta& planta);
    // A new roof line's two end spheres, while a floor is shown.
    void mostrarExtremos(Linea& linea);
    // A click at the render window's pixel (x, y from its top left).
    void alHacerClic(int x, int y, bool derecho);
    void btnCrearClick();
    void btnFinCrearClick();
    void btnVistaEnPlantaClick();

    // The menus, replaceable (tests); by default pop-up menus at the mouse.
    void ponElegirEspacio(ElegirEspacio f) { elegirEspacio = std::move(f); }
    void ponElegirAccion(ElegirAccion f) { elegirAccion = std::move(f); }

    DefinicionCubiertas* dameDefinicion() const { return definicion.get(); }
    vtkRenderer* dameRenderer() const { return renderer; }
    // The colour of a space's outlines (r, g, b).
    std::array<double, 3> dameColorContorno(const std::string& espacio) const;
    QAction* dameBotonCrear() const { return crear; }

private:
    struct Esfera {
        std::string espacio;   // empty: a roof line's end
        DefinicionCubiertas::Punto centro;
    };
    void dibujar();
    void anadirEsfera(const DefinicionCubiertas::Punto& c, const std::string& espacio);
    void anadirElemento(MuroCubierta& elemento);
    void colorearEsferas(const std::vector<vtkActor*>& elegidas);
    // The outlines of the spaces listed in a menu green, the one whose entry was opened
    // blue; an empty name puts the highlighted one back to green.
    void colorearEspacio(const std::string& espacio, const ListaTextos& listados);
    std::string menuEspacios(const ListaTextos& nombres);
    Eleccion menuElementos(const std::vector<MuroCubierta*>& elementos);
    void colorearElemento(const MuroCubierta* elemento);
    void definirPunto(int x, int y);
    void navegar(int x, int y);
    void render();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QVTKOpenGLNativeWidget* lienzo;
    QAction *crear, *finCrear;
    vtkNew<vtkGenericOpenGLRenderWindow> ventana;
    vtkNew<vtkRenderer> renderer;
    Planta* planta = nullptr;
    std::unique_ptr<DefinicionCubiertas> definicion;
    std::map<vtkActor*, Esfera> esferas;
    std::map<vtkActor*, MuroCubierta*> caras;              // face actor of each element
    std::map<std::string, std::vector<vtkActor*>> contornos;   // outlines of each space
    std::string espacioResaltado;                          // its menu entry was opened
    std::vector<std::unique_ptr<ActoresCubierta>> cubiertas;
    float radio = 0.15f;   // m
    QPoint pulsado;        // where the last press was
    ElegirEspacio elegirEspacio;
    ElegirAccion elegirAccion;
};
