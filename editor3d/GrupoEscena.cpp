#include "GrupoEscena.h"

#include "FuenteEscena.h"
#include "poligono.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkIntArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Desplazamiento = std::array<double, 3>;

std::array<unsigned char, 4> rgba(const ColorRGB& c, double opacidad) {
    auto canal = [](double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {canal(c.r), canal(c.g), canal(c.b), canal(opacidad)};
}

}  // namespace

// Points shared by the mesh's cells; lines and polygons kept apart because a mesh's cell
// data lists its lines before its polygons.
struct MallaGrupo::Datos {
    struct Celdas {
        vtkSmartPointer<vtkCellArray> celdas = vtkSmartPointer<vtkCellArray>::New();
        std::vector<std::array<unsigned char, 4>> colores;
        std::vector<int> nodos;

        void anadir(vtkIdType n, const vtkIdType* ids, const std::array<unsigned char, 4>& color, int nodo) {
            celdas->InsertNextCell(n, ids);
            colores.push_back(color);
            nodos.push_back(nodo);
        }
    };

    explicit Datos(vtkPolyData* salida) : salida(salida) {}

    std::vector<vtkIdType> anadirPuntos(const std::vector<Point3>& p, const Desplazamiento& d) {
        std::vector<vtkIdType> ids;
        ids.reserve(p.size());
        for (const Point3& q : p) ids.push_back(puntos->InsertNextPoint(q.x + d[0], q.y + d[1], q.z + d[2]));
        return ids;
    }

    // The mesh handed to VTK: points, cells and the cell data in VTK's cell order.
    void terminar() {
        salida->SetPoints(puntos);
        salida->SetLines(lineas.celdas);
        salida->SetPolys(poligonos.celdas);
        auto colores = vtkSmartPointer<vtkUnsignedCharArray>::New();
        colores->SetName("Colores");
        colores->SetNumberOfComponents(4);
        auto nodos = vtkSmartPointer<vtkIntArray>::New();
        nodos->SetName("Nodos");
        const vtkIdType total = static_cast<vtkIdType>(lineas.nodos.size() + poligonos.nodos.size());
        colores->SetNumberOfTuples(total);
        nodos->SetNumberOfTuples(total);
        vtkIdType i = 0;
        for (const Celdas* c : {&lineas, &poligonos})
            for (std::size_t k = 0; k < c->nodos.size(); ++k, ++i) {
                colores->SetTypedTuple(i, c->colores[k].data());
                nodos->SetValue(i, c->nodos[k]);
            }
        salida->GetCellData()->SetScalars(colores);
        salida->GetCellData()->AddArray(nodos);
        salida->BuildCells();
    }

    vtkPolyData* salida;
    vtkSmartPointer<vtkPoints> puntos = vtkSmartPointer<vtkPoints>::New();
    Celdas lineas, poligonos;
};

MallaGrupo::MallaGrupo(vtkPolyData* caras, vtkPolyData* contornos)
    : caras_(std::make_unique<Datos>(caras)), contornos_(std::make_unique<Datos>(contornos)) {}

MallaGrupo::~MallaGrupo() {
    caras_->terminar();
    contornos_->terminar();
}

void MallaGrupo::anadir(const poligono& nodo) {
    if (nodo.caraDibujada) {
        if (codigoEscena::esPuente(nodo.tipo)) anadirTubo(nodo);
        else anadirCara(nodo);
    }
    if (nodo.contornoDibujado) anadirContorno(nodo);
}

// A polygon (fewer than three points have no face); a window's back face stands
// behind its wall.
void MallaGrupo::anadirCara(const poligono& nodo) {
    const std::vector<Point3>& p = nodo.damePuntos();
    if (p.size() < 3) return;
    const auto color = rgba(nodo.colorCara, nodo.opacidad);
    std::vector<vtkIdType> ids = caras_->anadirPuntos(p, nodo.desplazamiento);
    caras_->poligonos.anadir(vtkIdType(ids.size()), ids.data(), color, nodo.indice);
    if (nodo.tipo != codigoEscena::ventana) return;
    ids = caras_->anadirPuntos(p, nodo.desplazamientoTrasero);
    caras_->poligonos.anadir(vtkIdType(ids.size()), ids.data(), color, nodo.indice);
}

// A capped six-sided tube along the line, as triangles.
void MallaGrupo::anadirTubo(const poligono& nodo) {
    const std::vector<Point3>& p = nodo.damePuntos();
    if (p.empty()) return;
    auto linea = vtkSmartPointer<vtkPolyData>::New();
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(vtkIdType(p.size()));
    for (const Point3& q : p) celdas->InsertCellPoint(puntos->InsertNextPoint(q.x, q.y, q.z));
    linea->SetPoints(puntos);
    linea->SetLines(celdas);
    vtkNew<vtkTubeFilter> tubo;
    tubo->SetNumberOfSides(6);
    tubo->SetRadius(kRadioTubo);
    tubo->CappingOn();
    tubo->SetInputData(linea);
    vtkNew<vtkTriangleFilter> triangulos;
    triangulos->SetInputConnection(tubo->GetOutputPort());
    triangulos->Update();
    vtkPolyData* t = triangulos->GetOutput();
    if (!t->GetPoints()) return;
    const Desplazamiento& d = nodo.desplazamiento;
    const vtkIdType base = caras_->puntos->GetNumberOfPoints();
    for (vtkIdType i = 0; i < t->GetNumberOfPoints(); ++i) {
        const double* q = t->GetPoint(i);
        caras_->puntos->InsertNextPoint(q[0] + d[0], q[1] + d[1], q[2] + d[2]);
    }
    const auto color = rgba(nodo.colorCara, nodo.opacidad);
    vtkIdType n;
    const vtkIdType* ids;
    std::vector<vtkIdType> desplazados;
    vtkCellArray* polys = t->GetPolys();
    for (polys->InitTraversal(); polys->GetNextCell(n, ids);) {
        desplazados.assign(ids, ids + n);
        for (vtkIdType& id : desplazados) id += base;
        caras_->poligonos.anadir(n, desplazados.data(), color, nodo.indice);
    }
}

// The polygon's edges in the outline colour; a line for thermal-bridge codes and two points.
void MallaGrupo::anadirContorno(const poligono& nodo) {
    const std::vector<Point3>& p = nodo.damePuntos();
    if (p.size() < 2) return;
    const auto color = rgba(nodo.colorContorno, nodo.opacidadContorno);
    const std::vector<vtkIdType> ids = contornos_->anadirPuntos(p, nodo.desplazamientoContorno);
    const bool linea = codigoEscena::esPuente(nodo.tipo) || p.size() == 2;
    Datos::Celdas& celdas = linea ? contornos_->lineas : contornos_->poligonos;
    celdas.anadir(vtkIdType(ids.size()), ids.data(), color, nodo.indice);
}

namespace {

vtkSmartPointer<vtkActor> actorDeColores(vtkAlgorithmOutput* entrada) {
    auto mapeador = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeador->SetInputConnection(entrada);
    mapeador->SetScalarModeToUseCellData();
    mapeador->SetColorModeToDirectScalars();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapeador);
    return actor;
}

// Faces take mostly the ambient light, so a colour reads the same from every side.
vtkSmartPointer<vtkActor> actorDeCaras(vtkAlgorithmOutput* caras, double especular) {
    auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    triangulos->SetInputConnection(caras);
    vtkSmartPointer<vtkActor> actor = actorDeColores(triangulos->GetOutputPort());
    vtkProperty* p = actor->GetProperty();
    p->SetAmbient(0.7);
    p->SetDiffuse(0.3);
    p->SetSpecular(especular);
    return actor;
}

}  // namespace

GrupoEscena::GrupoEscena(vtkRenderer* renderer, std::function<void(MallaGrupo&)> construir, double especular)
    : renderer_(renderer), fuente_(vtkSmartPointer<FuenteEscena>::New()) {
    fuente_->ponNumeroSalidas(2);
    fuente_->construir = [construir = std::move(construir)](const std::vector<vtkPolyData*>& salidas) {
        MallaGrupo malla(salidas[0], salidas[1]);
        construir(malla);
    };
    caras_ = actorDeCaras(fuente_->GetOutputPort(0), especular);
    contornos_ = actorDeColores(fuente_->GetOutputPort(1));
    contornos_->GetProperty()->SetRepresentationToWireframe();
    if (renderer_) {
        renderer_->AddActor(caras_);
        renderer_->AddActor(contornos_);
    }
}

GrupoEscena::~GrupoEscena() {
    if (!renderer_) return;
    renderer_->RemoveActor(caras_);
    renderer_->RemoveActor(contornos_);
}

void GrupoEscena::cambiado() { fuente_->Modified(); }

void GrupoEscena::preparar() {
    caras_->GetMapper()->Update();
    contornos_->GetMapper()->Update();
}

vtkPolyData* GrupoEscena::dameCaras() {
    fuente_->Update(0);
    return fuente_->GetOutput(0);
}

vtkSmartPointer<vtkActor> crearActorCara(const poligono& nodo, const ColorRGB& color) {
    poligono solo = nodo;
    solo.colorCara = color;
    solo.caraDibujada = true;
    solo.contornoDibujado = false;
    auto fuente = vtkSmartPointer<FuenteEscena>::New();
    fuente->ponNumeroSalidas(2);
    fuente->construir = [solo](const std::vector<vtkPolyData*>& salidas) {
        MallaGrupo malla(salidas[0], salidas[1]);
        malla.anadir(solo);
    };
    return actorDeCaras(fuente->GetOutputPort(0), 0.0);
}
