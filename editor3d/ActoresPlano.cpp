#include "ActoresPlano.h"

#include "common/Directorios.h"
#include "platform/PuertoUI.h"

#include <vtkActor.h>
#include <vtkBMPReader.h>
#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>

#include <cstdio>

namespace {

constexpr double kBajoPlano = -0.005;    // m: the rectangle under the plan's level
constexpr double kSobrePlano = 0.0005;   // m: the drawing's lines over it
constexpr double kAlturaCono = 0.5, kRadioCono = 0.25;

// Full ambient light and no diffuse light: the plan looks the same from every side.
void sinSombreado(vtkActor* a) {
    a->GetProperty()->SetAmbient(1);
    a->GetProperty()->SetDiffuse(0);
}

}  // namespace

vtkSmartPointer<vtkPolyData> polyDataDeDibujo(const DibujoDXF& dibujo) {
    vtkNew<vtkPoints> puntos;
    puntos->SetNumberOfPoints(static_cast<vtkIdType>(dibujo.puntos.size()));
    for (std::size_t i = 0; i < dibujo.puntos.size(); ++i) {
        const auto& p = dibujo.puntos[i];
        puntos->SetPoint(static_cast<vtkIdType>(i), p[0], p[1], p[2]);
    }
    vtkNew<vtkCellArray> lineas;
    lineas->AllocateExact(static_cast<vtkIdType>(dibujo.segmentos.size()), 2 * static_cast<vtkIdType>(dibujo.segmentos.size()));
    for (const auto& s : dibujo.segmentos) {
        const vtkIdType ids[2] = {s[0], s[1]};
        lineas->InsertNextCell(2, ids);
    }
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(puntos);
    datos->SetLines(lineas);
    return datos;
}

ActoresPlano::ActoresPlano(Plano& plano, vtkRenderer* renderer) : plano_(plano), renderer_(renderer) {}

ActoresPlano::~ActoresPlano() { quitarActores(); }

void ActoresPlano::quitarActores() {
    for (vtkActor* a : {actorPlano_.Get(), actorLineas_.Get(), cono1_.Get(), cono2_.Get()})
        if (a) renderer_->RemoveActor(a);
}

bool ActoresPlano::cargarImagen(const std::string& fichero, float cota) {
    if (std::FILE* f = std::fopen(fichero.c_str(), "rb")) {
        std::fclose(f);
    } else {
        damePuertoUI().mostrar("El fichero del plano no existe", "Error", PuertoUI::Icono::error);
        return false;
    }
    vtkNew<vtkBMPReader> lector;
    lector->SetFileName(fichero.c_str());
    lector->Allow8BitBMPOff();
    lector->Update();
    const int* e = lector->GetDataExtent();
    if (!plano_.cargarImagen(fichero, cota, {lector->GetDepth(), e[1] - e[0], e[3] - e[2]})) return false;
    textura_ = vtkSmartPointer<vtkTexture>::New();
    textura_->SetInputConnection(lector->GetOutputPort());
    construirRectangulo();
    vtkNew<vtkPolyDataMapper> mapeador;
    mapeador->SetInputData(rectangulo_);
    actorPlano_ = vtkSmartPointer<vtkActor>::New();
    actorPlano_->SetMapper(mapeador);
    actorPlano_->SetTexture(textura_);
    sinSombreado(actorPlano_);
    actualizar();
    return true;
}

bool ActoresPlano::cargarDXF(float cota, const DibujoDXF& dibujo, const std::array<float, 2>& extMin,
                             const std::array<float, 2>& extMax, std::vector<std::string> capas) {
    if (!plano_.cargarDXF(cota, extMin, extMax, std::move(capas))) return false;
    dibujo_ = dibujo;
    construirRectangulo();
    vtkNew<vtkPolyDataMapper> mapeadorPlano;
    mapeadorPlano->SetInputData(rectangulo_);
    actorPlano_ = vtkSmartPointer<vtkActor>::New();
    actorPlano_->SetMapper(mapeadorPlano);
    actorPlano_->GetProperty()->SetColor(1, 1, 1);
    sinSombreado(actorPlano_);
    vtkNew<vtkPolyDataMapper> mapeadorLineas;
    mapeadorLineas->SetInputData(polyDataDeDibujo(dibujo));
    actorLineas_ = vtkSmartPointer<vtkActor>::New();
    actorLineas_->SetMapper(mapeadorLineas);
    actorLineas_->GetProperty()->SetColor(0.156, 0.55, 0.99);
    sinSombreado(actorLineas_);
    actualizar();
    return true;
}

bool ActoresPlano::cargarDesdeRegistro(const LeerDXF::BuscarFichero& buscar) {
    std::string fichero = plano_.dameFichero();
    if (plano_.dameFormato() == Plano::Formato::dxf) {
        LeerDXF lector;
        const auto dibujo = lector.leerFicheroPlano(fichero, plano_.dameUnidad(), plano_.dameCapas(), false, buscar);
        plano_.ponFichero(fichero);
        return dibujo && cargarDXF(plano_.dameCota(), *dibujo, lector.extMin, lector.extMax, plano_.dameCapas());
    }
    const std::optional<std::string> ruta = rutaFicheroPlano(fichero);
    return ruta && cargarImagen(*ruta, plano_.dameCota());
}

// The rectangle of the plan's size with its corner at the plan's own origin; the picture
// spans it whole.
void ActoresPlano::construirRectangulo() {
    const Plano::Punto t = plano_.dameTamano();
    vtkNew<vtkPoints> esquinas;
    esquinas->InsertNextPoint(0, 0, 0);
    esquinas->InsertNextPoint(t.x, 0, 0);
    esquinas->InsertNextPoint(t.x, t.y, 0);
    esquinas->InsertNextPoint(0, t.y, 0);
    vtkNew<vtkCellArray> poligono;
    const vtkIdType ids[4] = {0, 1, 2, 3};
    poligono->InsertNextCell(4, ids);
    vtkNew<vtkFloatArray> texturas;
    texturas->SetNumberOfComponents(2);
    for (const float tc : {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 1.f}) texturas->InsertNextValue(tc);
    rectangulo_->SetPoints(esquinas);
    rectangulo_->SetPolys(poligono);
    rectangulo_->GetPointData()->SetTCoords(texturas);
    rectangulo_->Modified();
}

void ActoresPlano::ponerCono(vtkSmartPointer<vtkActor>& actor, const std::optional<Plano::Punto>& punto,
                             const std::array<double, 3>& color) {
    if (actor) renderer_->RemoveActor(actor);
    actor = nullptr;
    if (!punto) return;
    vtkNew<vtkConeSource> cono;
    // The tip touches the plan at the point.
    cono->SetCenter(punto->x, punto->y, plano_.dameCota() + kAlturaCono / 2);
    cono->SetDirection(0, 0, -1);
    cono->SetHeight(kAlturaCono);
    cono->SetRadius(kRadioCono);
    cono->SetResolution(24);
    vtkNew<vtkPolyDataMapper> mapeador;
    mapeador->SetInputConnection(cono->GetOutputPort());
    actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapeador);
    actor->GetProperty()->SetColor(color[0], color[1], color[2]);
}

std::vector<TrazoPlano> ActoresPlano::dameTrazos() const {
    if (plano_.dameFormato() != Plano::Formato::dxf) return {};
    return trazosDeDibujo(dibujo_, {plano_.dameOrigenX(), plano_.dameOrigenY()});
}

void ActoresPlano::actualizar() {
    quitarActores();
    if (plano_.dameFormato() == Plano::Formato::bitmap && actorPlano_) construirRectangulo();
    const double x = plano_.dameOrigenX(), y = plano_.dameOrigenY(), z = plano_.dameCota();
    if (actorPlano_) actorPlano_->SetPosition(x, y, z + kBajoPlano);
    if (actorLineas_) actorLineas_->SetPosition(x, y, z + kSobrePlano);
    ponerCono(cono1_, plano_.damePrimerPunto(), {1, 0, 0});
    ponerCono(cono2_, plano_.dameSegundoPunto(), {0, 0, 1});
    if (!plano_.esVisible()) return;
    for (vtkActor* a : {actorPlano_.Get(), actorLineas_.Get(), cono1_.Get(), cono2_.Get()})
        if (a) renderer_->AddActor(a);
}
