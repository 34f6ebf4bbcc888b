#include "TforVentanaVisualizacionCubiertas.h"

#include <QAction>
#include <algorithm>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellPicker.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPicker.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProp3DCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "DialogosElementos.h"
#include "PoligonoVTK.h"
#include "editor3d/ActoresCubierta.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdLineas.h"
#include "platform/qt/TextoQt.h"

namespace {

using Punto = DefinicionCubiertas::Punto;

const double kCaraResaltada[3] = {1, 1, 0};
const double kCaraEditada[3] = {0, 1, 1};

// A space's outline, not picked.
void anadirContorno(vtkRenderer* renderer, const std::vector<Punto>& puntos, const double color[3]) {
    if (vtkActor* actor = anadirPoligonoVTK(renderer, puntos, false, color)) actor->PickableOff();
}

void colorear(vtkActor* actor, const double color[3]) { actor->GetProperty()->SetColor(color[0], color[1], color[2]); }

// A pop-up menu of names at the mouse; the chosen one, or "" when none.
std::string menuDeNombres(QWidget* padre, const ListaTextos& nombres) {
    QMenu menu(padre);
    for (const std::string& n : nombres) menu.addMenu(aUnicode(n))->addAction("Asignar Espacio")->setData(aUnicode(n));
    QAction* elegida = menu.exec(QCursor::pos());
    return elegida ? desdeUnicode(elegida->data().toString()) : std::string();
}

}  // namespace

TforVentanaVisualizacionCubiertas::TforVentanaVisualizacionCubiertas(QWidget* padre)
    : QWidget(padre), lienzo(new QVTKOpenGLNativeWidget(this)) {
    setWindowTitle(aUnicode("Definici\xF3n de Cubiertas"));
    auto* barra = new QToolBar(this);
    crear = barra->addAction("Definir elemento de Cubierta", this, [this] {
        if (crear->isChecked()) btnCrearClick();
        else btnFinCrearClick();
    });
    crear->setCheckable(true);
    finCrear = barra->addAction(aUnicode("Terminar definici\xF3n de elementos de Cubierta"), this,
                                &TforVentanaVisualizacionCubiertas::btnFinCrearClick);
    barra->addAction("Vista en planta", this, &TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(barra);
    capa->addWidget(lienzo, 1);
    lienzo->setRenderWindow(ventana);
    ventana->AddRenderer(renderer);
    renderer->SetBackground(1, 1, 1);
    lienzo->installEventFilter(this);
    elegirEspacio = [this](const ListaTextos& nombres) { return menuDeNombres(this, nombres); };
    elegirAccion = [this](MuroCubierta& elemento) {
        QMenu menu(this);
        QMenu* sub = menu.addMenu(aUnicode(elemento.dameNombre()));
        sub->addAction("Editar");
        sub->addAction("Eliminar");
        QAction* a = menu.exec(QCursor::pos());
        return a ? desdeUnicode(a->text()) : std::string();
    };
    resize(808, 574);
}

TforVentanaVisualizacionCubiertas::~TforVentanaVisualizacionCubiertas() = default;

void TforVentanaVisualizacionCubiertas::mostrarPlanta(Planta& p) {
    planta = &p;
    definicion = std::make_unique<DefinicionCubiertas>(p);
    crear->setChecked(false);
    if (Defectos* d = Defectos::dameInstancia(); d && d->Radio > 0) radio = d->Radio;
    dibujar();
    renderer->ResetCamera();
    render();
}

void TforVentanaVisualizacionCubiertas::dibujar() {
    cubiertas.clear();
    renderer->RemoveAllViewProps();
    esferas.clear();
    caras.clear();
    if (!definicion) return;
    const double contorno[3] = {0, 0.6, 0};
    for (Espacio* e : definicion->espacios()) {
        float altura = 0;
        e->dameReal("Altura", altura);
        std::vector<Punto> abajo, arriba;
        for (int i = 0; i < e->dameNumeroVertices(); ++i) {
            float x, y, z;
            e->dameVertice(i, x, y, z);
            abajo.push_back({x, y, z});
            arriba.push_back({x, y, z + altura});
        }
        anadirContorno(renderer, abajo, contorno);
        anadirContorno(renderer, arriba, contorno);
        for (const auto* nivel : {&abajo, &arriba})
            for (const Punto& q : *nivel) anadirEsfera(q, e->dameNombre());
    }
    if (bdLineas* lineas = dameBdLineas())
        for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
            if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->dameTipoLinea() == 1)
                for (const Point3* q : {&l->dameInicio(), &l->dameFin()}) anadirEsfera({q->x, q->y, q->z}, "");
    for (MuroCubierta* m : definicion->elementos()) anadirElemento(*m);
}

void TforVentanaVisualizacionCubiertas::anadirEsfera(const Punto& c, const std::string& espacio) {
    vtkNew<vtkSphereSource> fuente;
    fuente->SetCenter(c[0], c[1], c[2]);
    fuente->SetRadius(radio);
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputConnection(fuente->GetOutputPort());
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapa);
    renderer->AddActor(actor);
    esferas[actor] = {espacio, c};
    colorearEsferas({});
}

// The element as the roof actors draw it: its triangulated face, picked, and its red outline.
void TforVentanaVisualizacionCubiertas::anadirElemento(MuroCubierta& elemento) {
    const std::vector<std::array<float, 3>>& vertices = elemento.dameVertices3D();
    if (vertices.size() < 3) return;
    auto actores = std::make_unique<ActoresCubierta>();
    actores->crearActores(renderer, vertices);
    actores->dameActorContorno()->PickableOff();
    actores->dameActorContorno()->GetProperty()->SetLineWidth(2);
    caras[actores->dameActorCara()] = &elemento;
    cubiertas.push_back(std::move(actores));
}

// Picked spheres green; the others blue (a space's) or red (a roof line's).
void TforVentanaVisualizacionCubiertas::colorearEsferas(const std::vector<vtkActor*>& elegidas) {
    for (auto& [actor, esfera] : esferas) {
        const bool elegida = std::find(elegidas.begin(), elegidas.end(), actor) != elegidas.end();
        const double verde[3] = {0, 1, 0}, azul[3] = {0, 0, 1}, rojo[3] = {1, 0, 0};
        colorear(actor, elegida ? verde : esfera.espacio.empty() ? rojo : azul);
    }
}

void TforVentanaVisualizacionCubiertas::btnCrearClick() {
    crear->setChecked(true);
    if (definicion) definicion->empezar();
}

void TforVentanaVisualizacionCubiertas::btnFinCrearClick() {
    if (!crear->isChecked() || !definicion) return;
    crear->setChecked(false);
    MuroCubierta* nuevo = definicion->dameNuevo();
    if (definicion->terminar() && nuevo) anadirElemento(*nuevo);
    colorearEsferas({});
    render();
}

void TforVentanaVisualizacionCubiertas::alHacerClic(int x, int y, bool derecho) {
    if (!definicion) return;
    if (derecho && crear->isChecked()) btnFinCrearClick();
    if (crear->isChecked()) definirPunto(x, y);
    else navegar(x, y);
}

void TforVentanaVisualizacionCubiertas::definirPunto(int x, int y) {
    vtkNew<vtkPicker> picker;
    picker->SetTolerance(0.001);
    const int alto = renderer->GetRenderWindow()->GetSize()[1];
    picker->Pick(x, alto - 1 - y, 0, renderer);
    std::vector<vtkActor*> elegidas;
    ListaTextos espacios;
    const Punto* punto = nullptr;
    vtkProp3DCollection* actores = picker->GetProp3Ds();
    actores->InitTraversal();
    while (vtkProp3D* p = actores->GetNextProp3D()) {
        auto e = esferas.find(static_cast<vtkActor*>(p));
        if (e == esferas.end()) continue;
        elegidas.push_back(e->first);
        punto = &e->second.centro;
        if (!e->second.espacio.empty() &&
            std::find(espacios.begin(), espacios.end(), e->second.espacio) == espacios.end())
            espacios.push_back(e->second.espacio);
    }
    colorearEsferas(elegidas);
    if (punto) definicion->anadirPunto(*punto, espacios, elegirEspacio);
    render();
}

void TforVentanaVisualizacionCubiertas::navegar(int x, int y) {
    for (const auto& actores : cubiertas) colorear(actores->dameActorCara(), ActoresCubierta::colorCara);
    vtkNew<vtkCellPicker> picker;
    picker->SetTolerance(0.001);
    const int alto = renderer->GetRenderWindow()->GetSize()[1];
    picker->Pick(x, alto - 1 - y, 0, renderer);
    auto c = caras.find(picker->GetActor());
    render();
    if (c == caras.end()) return;
    colorear(c->first, kCaraResaltada);
    render();
    MuroCubierta* elemento = c->second;
    const std::string accion = elegirAccion ? elegirAccion(*elemento) : std::string();
    if (accion == "Editar") {
        elemento->calcularPoligonoLocal();
        elemento->calcularOrientacion();
        elemento->calcularCoordenadas();
        colorear(c->first, kCaraEditada);
        render();
        editarMuroCubierta(*elemento, this);
        dibujar();
    } else if (accion == "Eliminar") {
        definicion->eliminar(*elemento);
        dibujar();
    }
    render();
}

void TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick() {
    vtkCamera* camara = renderer->GetActiveCamera();
    camara->SetFocalPoint(0, 0, 0);
    camara->SetPosition(0, 0, 5);
    camara->SetViewUp(0, 1, 0);
    camara->ComputeViewPlaneNormal();
    camara->OrthogonalizeViewUp();
    camara->SetViewAngle(45);
    renderer->ResetCamera();
    camara->Zoom(1.4);
    render();
}

void TforVentanaVisualizacionCubiertas::render() { ventana->Render(); }

// A click is a press and release at one place; a drag turns the view.
bool TforVentanaVisualizacionCubiertas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lienzo && evento->type() == QEvent::MouseButtonPress)
        pulsado = static_cast<QMouseEvent*>(evento)->pos();
    if (objeto == lienzo && evento->type() == QEvent::MouseButtonRelease) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        if ((raton->pos() - pulsado).manhattanLength() < 3) {
            const qreal escala = lienzo->devicePixelRatioF();
            alHacerClic(static_cast<int>(raton->pos().x() * escala), static_cast<int>(raton->pos().y() * escala),
                        raton->button() == Qt::RightButton);
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
