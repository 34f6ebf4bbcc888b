#include "EsferasAuxiliares.h"

#include "model/Espacio.h"

#include <vtkRenderer.h>

void EsferasAuxiliares::crearEsferasVertices(vtkRenderer* renderer, double radio,
                                             const std::vector<EspacioEnPlanta>& superior,
                                             const std::vector<EspacioEnPlanta>& inferior) {
    renderer_ = renderer;
    const VerticesVecinos v = calcularVerticesVecinos(superior, inferior);
    numVerticesSuperior_ = v.numVerticesSuperior;
    for (const Point3& p : v.puntos) {
        vertices_.emplace_back(p, 0.98 * radio, 0, 0, 1);
        renderer_->AddActor(vertices_.back().actor);
    }
}

void EsferasAuxiliares::crearEsferasCruces(vtkRenderer* renderer, double radio,
                                           const std::vector<EspacioEnPlanta>& actual,
                                           const std::vector<EspacioEnPlanta>& superior,
                                           const std::vector<EspacioEnPlanta>& inferior) {
    renderer_ = renderer;
    const Cruces c = calcularCruces(actual, superior, inferior);
    cotaSuelo_ = c.cotaSuelo;
    cotaTecho_ = c.cotaTecho;
    for (const Point3& p : c.puntos) {
        cruces_.emplace_back(p, radio, 1, 0, 0);
        renderer_->AddActor(cruces_.back().actor);
    }
}

void EsferasAuxiliares::eliminarEsferas() {
    if (renderer_) {
        for (const Esfera& e : vertices_) renderer_->RemoveActor(e.actor);
        for (const Esfera& e : cruces_) renderer_->RemoveActor(e.actor);
    }
    vertices_.clear();
    cruces_.clear();
    numVerticesSuperior_ = 0;
    cotaSuelo_ = cotaTecho_ = 0;
}

void EsferasAuxiliares::mostrarNivel(float cota, bool superiores) {
    if (!renderer_) return;
    for (const Esfera& e : cruces_) {
        renderer_->RemoveActor(e.actor);
        if (static_cast<float>(e.fuente->GetCenter()[2]) == cota) renderer_->AddActor(e.actor);
    }
    for (int i = 0; i < dameNumVertices(); ++i) {
        renderer_->RemoveActor(vertices_[i].actor);
        if ((i < numVerticesSuperior_) == superiores) renderer_->AddActor(vertices_[i].actor);
    }
}

void EsferasAuxiliares::mostrarNivelSuelo() { mostrarNivel(cotaSuelo_, false); }

void EsferasAuxiliares::mostrarNivelTecho() { mostrarNivel(cotaTecho_, true); }

void EsferasAuxiliares::actualizarRadio(double radio) {
    for (Esfera& e : vertices_) {
        e.ponRadio(radio);
        if (renderer_) renderer_->AddActor(e.actor);
    }
}

std::vector<EspacioEnPlanta> espaciosDePlanta(ObjetoBase* planta) {
    std::vector<EspacioEnPlanta> r;
    if (!planta) return r;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
        auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i));
        if (!espacio) continue;
        EspacioEnPlanta e;
        for (int k = 0; k < espacio->dameNumeroVertices(); ++k) {
            Point3 p;
            espacio->dameVertice(k, p.x, p.y, p.z);
            e.vertices.push_back(p);
        }
        espacio->dameReal("Altura", e.altura);
        r.push_back(std::move(e));
    }
    return r;
}
