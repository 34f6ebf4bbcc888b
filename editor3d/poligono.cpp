#include "poligono.h"

#include "ActoresRenderer.h"

#include "editor3d/nucleo/AparienciaEscena.h"
#include "editor3d/nucleo/SombrasEdificio.h"

#include <vtkProperty.h>
#include <vtkRenderer.h>

poligono::poligono(int tipo_, int numero, int indice_, const std::string& planta, const std::string& espacio,
                   const std::string& elemento, ObjetoBase* propietario_)
    : nombrePlanta(planta), nombreEspacio(espacio), nombreElemento(elemento), tipo(tipo_), indice(indice_),
      numeroObjeto(numero), propietario(propietario_) {
    actorCara = vtkSmartPointer<vtkActor>::New();
    actorTrasero = vtkSmartPointer<vtkActor>::New();
    actorContorno = vtkSmartPointer<vtkActor>::New();
    mapeadorContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorCara = vtkSmartPointer<vtkPolyDataMapper>::New();
    filtroTriangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    puntos = vtkSmartPointer<vtkPoints>::New();
    actorContorno->GetProperty()->SetColor(1, 0, 0);
    actorContorno->GetProperty()->SetRepresentationToWireframe();
    actorContorno->SetMapper(mapeadorContorno);
    if (codigoEscena::esPuente(tipo)) {
        tubo = vtkSmartPointer<vtkTubeFilter>::New();
        tubo->SetNumberOfSides(6);
        tubo->SetRadius(0.2);
        tubo->CappingOn();
    }
    vtkProperty* cara = actorCara->GetProperty();
    cara->SetAmbient(0.7);
    cara->SetDiffuse(0.3);
    cara->SetSpecular(0);
    actorCara->SetMapper(mapeadorCara);
    actorTrasero->SetMapper(mapeadorCara);
}

poligono::~poligono() { eliminarEsferas(rendererEsferas_); }

void poligono::ponerPuntos(const std::vector<PuntoEscena>& nuevos) {
    puntos = vtkSmartPointer<vtkPoints>::New();
    celdas = vtkSmartPointer<vtkCellArray>::New();
    datos = vtkSmartPointer<vtkPolyData>::New();
    const vtkIdType n = static_cast<vtkIdType>(nuevos.size());
    celdas->InsertNextCell(n);
    for (vtkIdType i = 0; i < n; ++i) {
        puntos->InsertNextPoint(nuevos[i].x, nuevos[i].y, nuevos[i].z);
        celdas->InsertCellPoint(i);
    }
    datos->SetPoints(puntos);
    if (tubo) datos->SetLines(celdas);
    else if (n > 1) datos->SetPolys(celdas);
    filtroTriangulos->SetInputData(datos);
    if (tubo) {
        tubo->SetInputData(datos);
        mapeadorCara->SetInputConnection(tubo->GetOutputPort());
    } else {
        mapeadorCara->SetInputConnection(filtroTriangulos->GetOutputPort());
    }
    mapeadorContorno->SetInputData(datos);
}

std::vector<Point3> poligono::damePuntos() const {
    std::vector<Point3> r;
    for (vtkIdType i = 0; i < puntos->GetNumberOfPoints(); ++i) {
        double p[3];
        puntos->GetPoint(i, p);
        r.emplace_back(float(p[0]), float(p[1]), float(p[2]));
    }
    return r;
}

Vector3 poligono::calcularNormal() const { return ::calcularNormal(damePuntos()); }

void poligono::crearEsferas(vtkRenderer* renderer, double radio, const std::string& espacioActual) {
    const int n = dameNumeroPuntos();
    if (n != dameNumeroEsferas() || renderer != rendererEsferas_) {
        eliminarEsferas(rendererEsferas_);
        for (int i = 0; i < n; ++i) esferas_.emplace_back(Point3(), 0.5, 1, 1, 1, 6);
    }
    rendererEsferas_ = renderer;
    // Markers already drawn stay in the renderer and move with their sources.
    for (int i = 0; i < n; ++i) {
        Esfera& e = esferas_[i];
        e.fuente->SetCenter(puntos->GetPoint(i));
        e.ponRadio(0.5);
        vtkProperty* p = e.actor->GetProperty();
        if (tipo == codigoEscena::planta) {
            e.ponRadio(radio);
            p->SetColor(1, 0, 0);
        } else if (tipo == codigoEscena::espacio) {
            e.ponRadio(1.02 * radio);
            const bool actual = nombreEspacio == espacioActual;
            p->SetColor(0, actual ? 1 : 0, actual ? 0 : 1);
        } else if (tipo == codigoEscena::paredExterior) {
            p->SetColor(0, 0, 1);
        }
        anadirActor(renderer, e.actor);
    }
}

void poligono::eliminarEsferas(vtkRenderer* renderer) {
    for (Esfera& e : esferas_) quitarActor(renderer, e.actor);
    esferas_.clear();
}
