#include "Vedificio.h"

#include "ActoresRenderer.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkCamera.h>
#include <vtkObject.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>

Vedificio::Vedificio(vtkRenderer* renderer) : renderer_(renderer) {
    crearFlecha();
    actorSombra_ = vtkSmartPointer<vtkActor>::New();
    actorSombra_->SetMapper(vtkSmartPointer<vtkPolyDataMapper>::New());
    vtkProperty* p = actorSombra_->GetProperty();
    p->SetColor(0.3, 0.3, 0.3);
    p->SetAmbient(0.7);
    p->SetDiffuse(0.3);
    actorSombra_->SetPosition(0, 0, 0.001);
}

Vedificio::~Vedificio() {
    for (auto& nodo : nodos_) nodo->eliminarEsferas(renderer_);
}

void Vedificio::render() {
    if (renderer_ && renderer_->GetRenderWindow()) renderer_->GetRenderWindow()->Render();
}

bool Vedificio::ampliarExtension(const std::vector<PuntoEscena>& contorno) {
    bool cambia = false;
    for (const PuntoEscena& p : contorno) cambia = extension_.ampliar(p.x, p.y) || cambia;
    return cambia;
}

poligono& Vedificio::crearNodo(const std::vector<PuntoEscena>& contorno, int numeroObjeto, int tipo,
                               const std::string& planta, const std::string& espacio,
                               const std::string& elemento, ObjetoBase* propietario) {
    nodos_.push_back(std::make_unique<poligono>(tipo, numeroObjeto, indiceSiguiente_++, planta, espacio, elemento,
                                                propietario));
    porNumero_[numeroObjeto].push_back(std::prev(nodos_.end()));
    poligono& nodo = *nodos_.back();
    nodo.ponerPuntos(contorno);
    if (codigoEscena::esSombreador(tipo)) ++numeroSombreadores_;
    const double opacidad = modoTransparente_ || tipo == codigoEscena::espacio ? 0.5 : 1.0;
    nodo.actorCara->GetProperty()->SetOpacity(opacidad);
    nodo.actorTrasero->GetProperty()->SetOpacity(opacidad);
    return nodo;
}

void Vedificio::anadirPoligono(const std::vector<PuntoEscena>& contorno, int numeroObjeto, unsigned char tipo,
                               const std::string& planta, const std::string& espacio, const std::string& elemento,
                               const std::string&, ObjetoBase* propietario) {
    const bool cambia = ampliarExtension(contorno);
    poligono& nodo = crearNodo(contorno, numeroObjeto, tipo, planta, espacio, elemento, propietario);
    vtkObject::GlobalWarningDisplayOff();
    colorearNodoNuevo(nodo);
    if (tipo == codigoEscena::planta || tipo == codigoEscena::espacio)
        nodo.crearEsferas(renderer_, radioEsferas_, espacioActual_);
    if (contorno.empty()) return;   // appended and counted, but hidden
    if (cambia) dibujarEjes();
    mostrarNodo(nodo);
    if (contorno.size() > 1) anadirActor(renderer_, nodo.actorContorno);
    if (tipo == codigoEscena::ventana) colocarVentana(nodo);
}

void Vedificio::anadirPoligonoAuxiliar(const std::vector<PuntoEscena>& contorno, int numeroObjeto, int tipo,
                                       const std::string& planta, const std::string& espacio,
                                       const std::string& elemento) {
    const bool cambia = ampliarExtension(contorno);
    poligono& nodo = crearNodo(contorno, numeroObjeto, tipo, planta, espacio, elemento, nullptr);
    if (tipo != codigoEscena::paredTrombe) colorearNodoNuevo(nodo);
    if (tipo == codigoEscena::ventana) colocarVentana(nodo);
    if (contorno.empty()) return;
    if (cambia) dibujarEjes();
    mostrarNodo(nodo);
    if (contorno.size() > 1) anadirActor(renderer_, nodo.actorContorno);
    vtkCamera* camara = renderer_->GetActiveCamera();
    camara->SetViewAngle(kAnguloVista);
    camara->Zoom(1.3);
}

void Vedificio::actualizarPoligono(const std::vector<PuntoEscena>& contorno, int numeroObjeto, unsigned char tipo,
                                   const std::string& planta, const std::string& espacio,
                                   const std::string& elemento) {
    poligono* nodo = buscarPoligono(numeroObjeto, &elemento, planta, espacio);
    if (!nodo) return;
    // The actors stay in the renderer: their mappers take the new points.
    const bool cambia = ampliarExtension(contorno);
    nodo->tipo = tipo;
    nodo->ponerPuntos(contorno);
    if (contorno.size() > 1) anadirActor(renderer_, nodo->actorContorno);
    else quitarActor(renderer_, nodo->actorContorno);
    if (nodo->visible && tipo == codigoEscena::ventana) anadirActor(renderer_, nodo->actorTrasero);
    if (cambia) dibujarEjes();
    renombrar(*nodo, tipo, elemento);
}

// A floor's new name goes to every node of the floor, a space's to every node of the
// space (on any floor); other codes rename only their own node.
void Vedificio::renombrar(poligono& nodo, int tipo, const std::string& nombre) {
    if (tipo == codigoEscena::planta) {
        const std::string viejo = nodo.nombrePlanta;
        for (auto& n : nodos_)
            if (n->nombrePlanta == viejo) n->nombrePlanta = nombre;
    } else if (tipo == codigoEscena::espacio) {
        const std::string viejo = nodo.nombreEspacio;
        for (auto& n : nodos_)
            if (n->nombreEspacio == viejo) n->nombreEspacio = nombre;
    }
    nodo.nombreElemento = nombre;
    if (tipo == codigoEscena::planta || tipo == codigoEscena::espacio)
        nodo.crearEsferas(renderer_, radioEsferas_, espacioActual_);
}

void Vedificio::eliminarPoligono(int numeroObjeto) {
    const auto indice = porNumero_.find(numeroObjeto);
    if (indice == porNumero_.end()) return;
    const Nodos::iterator it = indice->second.front();
    indice->second.erase(indice->second.begin());
    if (indice->second.empty()) porNumero_.erase(indice);
    poligono& nodo = **it;
    quitarActor(renderer_, nodo.actorContorno);
    if (nodo.visible || seleccionado_ == numeroObjeto) quitarActoresCara(nodo);
    if (seleccionado_ == numeroObjeto) seleccionado_ = -1;
    if (codigoEscena::esSombreador(nodo.tipo)) --numeroSombreadores_;
    nodos_.erase(it);
}

std::vector<PoligonoEscena> Vedificio::damePoligonos() const {
    std::vector<PoligonoEscena> r;
    for (const auto& n : nodos_) {
        PoligonoEscena p{n->tipo, {}};
        for (const Point3& v : n->damePuntos()) p.puntos.push_back({v.x, v.y, v.z});
        r.push_back(std::move(p));
    }
    return r;
}

poligono* Vedificio::buscarPoligono(int numeroObjeto, const std::string* elemento, const std::string& planta,
                                    const std::string& espacio) const {
    if (numeroObjeto != 0) {
        const auto it = porNumero_.find(numeroObjeto);
        return it == porNumero_.end() ? nullptr : it->second.front()->get();
    }
    if (!elemento) return nullptr;
    for (const auto& n : nodos_)
        if (n->nombreElemento == *elemento && n->nombrePlanta == planta && n->nombreEspacio == espacio) return n.get();
    return nullptr;
}

void Vedificio::quitarActoresCara(poligono& nodo) {
    quitarActor(renderer_, nodo.actorCara);
    if (nodo.tipo == codigoEscena::ventana) quitarActor(renderer_, nodo.actorTrasero);
}

void Vedificio::mostrarNodo(poligono& nodo, bool anadirActores) {
    nodo.visible = 1;
    if (!anadirActores) return;
    anadirActor(renderer_, nodo.actorCara);
    if (nodo.tipo == codigoEscena::ventana) anadirActor(renderer_, nodo.actorTrasero);
}

void Vedificio::ocultarNodo(poligono& nodo) {
    nodo.visible = 0;
    quitarActoresCara(nodo);
}

void Vedificio::mostrarPlanta(const std::string& planta) { mostrarSoloPlanta(planta, false); }

void Vedificio::mostrarSoloPlanta(const std::string& planta, bool ocultarOtras) {
    for (auto& n : nodos_) {
        if (n->nombrePlanta == planta) {
            if (!n->visible) mostrarNodo(*n, n->numeroObjeto != seleccionado_);
        } else if (ocultarOtras && n->visible && n->numeroObjeto != seleccionado_) {
            ocultarNodo(*n);
        }
    }
}

void Vedificio::ocultarPlanta(const std::string& planta) {
    for (auto& n : nodos_)
        if (n->nombrePlanta == planta && n->visible) ocultarNodo(*n);
}

void Vedificio::mostrarEspacio(const std::string& planta, const std::string& espacio) {
    for (auto& n : nodos_)
        if (n->nombrePlanta == planta && n->nombreEspacio == espacio && !n->visible)
            mostrarNodo(*n, n->numeroObjeto != seleccionado_);
}

void Vedificio::ocultarEspacio(const std::string& planta, const std::string& espacio) {
    for (auto& n : nodos_)
        if (n->nombrePlanta == planta && n->nombreEspacio == espacio && n->visible) ocultarNodo(*n);
}

void Vedificio::mostrarTipo(int tipo) {
    for (auto& n : nodos_)
        if (n->tipo == tipo && !n->visible) mostrarNodo(*n, n->numeroObjeto != seleccionado_);
}

void Vedificio::ocultarTipo(int tipo) {
    for (auto& n : nodos_)
        if (n->tipo == tipo && n->visible) ocultarNodo(*n);
}

void Vedificio::mostrarTodo() {
    for (auto& n : nodos_)
        if (!n->visible) mostrarNodo(*n);
}

void Vedificio::ocultarPoligono(poligono& nodo) {
    if (nodo.visible) ocultarNodo(nodo);
}

void Vedificio::mostrarContornos() {
    for (auto& n : nodos_) anadirActor(renderer_, n->actorContorno);
}

void Vedificio::ocultarContornos() {
    for (auto& n : nodos_) quitarActor(renderer_, n->actorContorno);
}

void Vedificio::mostrarEscenaEnPuntos() {
    for (auto& n : nodos_) n->actorCara->GetProperty()->SetRepresentationToPoints();
}

void Vedificio::mostrarEscenaEnSuperficie() {
    for (auto& n : nodos_) n->actorCara->GetProperty()->SetRepresentationToSurface();
}
