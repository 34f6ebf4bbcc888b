#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <vtkNew.h>

#include "editor2d/nucleo/DefinicionCubiertas.h"

class ActoresCubierta;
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
// element of the space it belongs to; otherwise a click on an element offers "Editar"
// and "Eliminar".
class TforVentanaVisualizacionCubiertas : public QWidget {
    Q_OBJECT
public:
    using ElegirEspacio = DefinicionCubiertas::ElegirEspacio;
    // What to do with an element picked while browsing: "Editar", "Eliminar" or "".
    using ElegirAccion = std::function<std::string(MuroCubierta& elemento)>;

    explicit TforVentanaVisualizacionCubiertas(QWidget* padre = nullptr);
    ~TforVentanaVisualizacionCubiertas() override;

    // The floor shown: its spaces, their singular elements and the roof lines' ends.
    void mostrarPlanta(Planta& planta);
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
    std::vector<std::unique_ptr<ActoresCubierta>> cubiertas;
    float radio = 0.15f;   // m
    QPoint pulsado;        // where the last press was
    ElegirEspacio elegirEspacio;
    ElegirAccion elegirAccion;
};
