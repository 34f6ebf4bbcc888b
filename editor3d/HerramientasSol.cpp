#include "HerramientasSol.h"

#include "Vedificio.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <limits>

namespace {
constexpr double kRadioSol = 2;
constexpr int kFacetas = 8;
}  // namespace

HerramientasSol::HerramientasSol(Vedificio& escena, vtkRenderer* renderer, std::string fichero,
                                 std::function<float()> anchoPlano)
    : escena_(escena), renderer_(renderer), fichero_(std::move(fichero)), anchoPlano_(std::move(anchoPlano)) {}

HerramientasSol::~HerramientasSol() {
    if (!mostrada_) return;
    renderer_->RemoveActor(actorMalla_);
    for (const Esfera& e : esferas_) renderer_->RemoveActor(e.actor);
}

bool HerramientasSol::construirMalla() {
    const auto posiciones = leerPosicionesSol(fichero_, kPosicionesMallaSol);
    if (!posiciones) return false;
    const MallaSol malla = construirMallaSol(*posiciones, anchoPlano_());
    vtkNew<vtkPoints> puntos;
    for (const auto& p : malla.puntos) {
        const Point3 q = p.value_or(Point3(0, 0, 0));
        puntos->InsertNextPoint(q.x, q.y, q.z);
        if (p) esferas_.emplace_back(*p, kRadioSol, 1, 1, 0, kFacetas);
    }
    vtkNew<vtkCellArray> lineas;
    for (auto [a, b] : malla.lineas) {
        const vtkIdType ids[2] = {a, b};
        lineas->InsertNextCell(2, ids);
    }
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(puntos);
    datos->SetLines(lineas);
    vtkNew<vtkPolyDataMapper> mapeador;
    mapeador->SetInputData(datos);
    actorMalla_ = vtkSmartPointer<vtkActor>::New();
    actorMalla_->SetMapper(mapeador);
    actorMalla_->GetProperty()->SetColor(0, 0, 1);
    construida_ = true;
    return true;
}

void HerramientasSol::ToolButton1Click() {
    if (!construida_ && !construirMalla()) return;
    if (mostrada_) {
        renderer_->RemoveActor(actorMalla_);
        for (const Esfera& e : esferas_) renderer_->RemoveActor(e.actor);
        mostrada_ = false;
        escena_.quitarSombras();   // a probed sun's shadows go with the path
        escena_.restaurarColores();
    } else {
        renderer_->AddActor(actorMalla_);
        for (const Esfera& e : esferas_) renderer_->AddActor(e.actor);
        mostrada_ = true;
    }
    escena_.render();
}

int HerramientasSol::ToolButton2Click() {
    const auto posiciones = leerPosicionesSol(fichero_, std::numeric_limits<int>::max());
    if (!posiciones) return 0;
    Esfera sol(Point3(0, 0, 0), kRadioSol, 1, 1, 0, kFacetas);
    renderer_->AddActor(sol.actor);
    int dibujadas = 0;
    for (const PosicionSol& p : *posiciones) {
        if (!sobreHorizonte(p)) continue;
        const Point3 lugar = lugarDelSol(p, anchoPlano_());
        sol.fuente->SetCenter(lugar.x, lugar.y, lugar.z);
        escena_.restaurarColores();
        escena_.dibujarSombras(rayoDelSol(p));
        renderer_->GetRenderWindow()->Render();
        ++dibujadas;
    }
    renderer_->RemoveActor(sol.actor);
    escena_.quitarSombras();
    escena_.restaurarColores();
    escena_.render();
    return dibujadas;
}

std::optional<Rayo> HerramientasSol::sondaSol(const std::set<vtkProp3D*>& tocados) {
    std::optional<Rayo> rayo;
    const Esfera* tocada = nullptr;
    for (const Esfera& e : esferas_)
        if (tocados.count(e.actor)) {
            tocada = &e;
            const double* c = e.fuente->GetCenter();
            rayo = rayoDeEsferaSol(Point3(c[0], c[1], c[2]), anchoPlano_());
            break;
        }
    for (const Esfera& e : esferas_) {
        const bool encendida = rayo && &e == tocada;
        e.actor->GetProperty()->SetColor(encendida ? 1 : 0.1, encendida ? 1 : 0.1, 0);
        e.actor->GetProperty()->SetOpacity(encendida ? 1 : 0.1);
    }
    escena_.restaurarColores();
    if (rayo) escena_.dibujarSombras(*rayo);
    else escena_.quitarSombras();
    escena_.render();
    return rayo;
}
