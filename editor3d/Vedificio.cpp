#include "Vedificio.h"

#include "MapeadorEsferas.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkCamera.h>
#include <vtkFloatArray.h>
#include <vtkNew.h>
#include <vtkObject.h>
#include <vtkPointData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <cmath>

Vedificio::Vedificio(vtkRenderer* renderer) : renderer_(renderer) {
    crearFlecha();
    fuenteEsferas_ = vtkSmartPointer<FuenteEscena>::New();
    fuenteEsferas_->ponNumeroSalidas(1);
    fuenteEsferas_->construir = [this](const std::vector<vtkPolyData*>& salidas) { construirEsferas(salidas[0]); };
    // Each marker is a sphere drawn by the shader from its centre, radius and colour.
    vtkNew<MapeadorEsferas> mapeador;
    mapeador->SetInputConnection(fuenteEsferas_->GetOutputPort());
    actorEsferas_ = vtkSmartPointer<vtkActor>::New();
    actorEsferas_->SetMapper(mapeador);
    if (renderer_) renderer_->AddActor(actorEsferas_);
    actorSombra_ = vtkSmartPointer<vtkActor>::New();
    actorSombra_->SetMapper(vtkSmartPointer<vtkPolyDataMapper>::New());
    vtkProperty* p = actorSombra_->GetProperty();
    p->SetColor(0.3, 0.3, 0.3);
    p->SetAmbient(0.7);
    p->SetDiffuse(0.3);
    actorSombra_->SetPosition(0, 0, 0.001);
}

Vedificio::~Vedificio() {
    grupos_.clear();
    if (renderer_) renderer_->RemoveActor(actorEsferas_);
}

GrupoEscena& Vedificio::grupoDe(const poligono& nodo) {
    const std::pair<int, bool> clave(nodo.tipo, nodo.importado);
    std::unique_ptr<GrupoEscena>& grupo = grupos_[clave];
    if (!grupo) {
        auto construir = [this, clave](MallaGrupo& malla) {
            for (const auto& n : nodos_)
                if (n->tipo == clave.first && n->importado == clave.second) malla.anadir(*n);
        };
        grupo = std::make_unique<GrupoEscena>(renderer_, construir, clave.second ? 0.01 : 0.0);
        if (enPuntos_) grupo->dameActorCaras()->GetProperty()->SetRepresentationToPoints();
    }
    return *grupo;
}

void Vedificio::cambiadosTodos() {
    for (auto& [clave, grupo] : grupos_) grupo->cambiado();
}

vtkPolyData* Vedificio::dameCarasGrupo(const poligono& nodo) { return grupoDe(nodo).dameCaras(); }

vtkActor* Vedificio::dameActorCaras(const poligono& nodo) { return grupoDe(nodo).dameActorCaras(); }

vtkActor* Vedificio::dameActorContornos(const poligono& nodo) { return grupoDe(nodo).dameActorContornos(); }

void Vedificio::crearEsferas(poligono& nodo) {
    nodo.crearEsferas(radioEsferas_, espacioActual_);
    fuenteEsferas_->Modified();
}

void Vedificio::mostrarEsferas(poligono& nodo, bool visibles) {
    nodo.esferasVisibles = visibles;
    fuenteEsferas_->Modified();
}

// One point per visible marker, with its radius and colour.
void Vedificio::construirEsferas(vtkPolyData* salida) const {
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    auto radios = vtkSmartPointer<vtkFloatArray>::New();
    radios->SetName("Radios");
    auto colores = vtkSmartPointer<vtkUnsignedCharArray>::New();
    colores->SetName("Colores");
    colores->SetNumberOfComponents(3);
    for (const auto& n : nodos_) {
        if (!n->esferasVisibles) continue;
        for (const MarcaVertice& e : n->dameEsferas()) {
            puntos->InsertNextPoint(e.centro.x, e.centro.y, e.centro.z);
            radios->InsertNextValue(static_cast<float>(e.radio));
            const unsigned char c[3] = {static_cast<unsigned char>(std::lround(e.color.r * 255)),
                                        static_cast<unsigned char>(std::lround(e.color.g * 255)),
                                        static_cast<unsigned char>(std::lround(e.color.b * 255))};
            colores->InsertNextTypedTuple(c);
        }
    }
    salida->SetPoints(puntos);
    salida->GetPointData()->AddArray(radios);
    salida->GetPointData()->SetScalars(colores);
}

int Vedificio::dameNumeroEsferasDibujadas() {
    fuenteEsferas_->Update();
    return static_cast<int>(fuenteEsferas_->GetOutput()->GetNumberOfPoints());
}

void Vedificio::prepararDibujo(const std::function<void(int, int)>& avance) {
    const int total = dameNumeroGrupos() + 1;
    int hechos = 0;
    for (auto& [clave, grupo] : grupos_) {
        grupo->preparar();
        avance(++hechos, total);
    }
    actorEsferas_->GetMapper()->Update();
    avance(++hechos, total);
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
    // A floor's first node stays the first: a new one joins the index only if its floor has none.
    if (tipo == codigoEscena::planta && plantasAlDia_) plantas_.emplace(planta, &nodo);
    nodo.ponerPuntos(contorno);
    if (codigoEscena::esSombreador(tipo)) ++numeroSombreadores_;
    nodo.opacidad = modoTransparente_ || tipo == codigoEscena::espacio ? 0.5 : 1.0;
    cambiado(nodo);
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
        crearEsferas(nodo);
    if (contorno.empty()) return;   // appended and counted, but hidden
    if (cambia) dibujarEjes();
    mostrarNodo(nodo);
    nodo.contornoDibujado = contorno.size() > 1;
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
    nodo.contornoDibujado = contorno.size() > 1;
    vtkCamera* camara = renderer_->GetActiveCamera();
    camara->SetViewAngle(kAnguloVista);
    camara->Zoom(1.3);
}

void Vedificio::actualizarPoligono(const std::vector<PuntoEscena>& contorno, int numeroObjeto, unsigned char tipo,
                                   const std::string& planta, const std::string& espacio,
                                   const std::string& elemento) {
    poligono* nodo = buscarPoligono(numeroObjeto, &elemento, planta, espacio);
    if (!nodo) return;
    const bool cambia = ampliarExtension(contorno);
    cambiado(*nodo);
    if (nodo->tipo == codigoEscena::planta || tipo == codigoEscena::planta) plantasAlDia_ = false;
    nodo->tipo = tipo;
    nodo->ponerPuntos(contorno);
    nodo->contornoDibujado = contorno.size() > 1;
    cambiado(*nodo);
    if (cambia) dibujarEjes();
    renombrar(*nodo, tipo, elemento);
}

// A floor's new name goes to every node of the floor, a space's to every node of the
// space (on any floor); other codes rename only their own node.
void Vedificio::renombrar(poligono& nodo, int tipo, const std::string& nombre) {
    // Unchanged names (most updates) need no walk through every node.
    if (tipo == codigoEscena::planta && nodo.nombrePlanta != nombre) {
        const std::string viejo = nodo.nombrePlanta;
        for (auto& n : nodos_)
            if (n->nombrePlanta == viejo) n->nombrePlanta = nombre;
    } else if (tipo == codigoEscena::espacio && nodo.nombreEspacio != nombre) {
        const std::string viejo = nodo.nombreEspacio;
        for (auto& n : nodos_)
            if (n->nombreEspacio == viejo) n->nombreEspacio = nombre;
    }
    nodo.nombreElemento = nombre;
    if (tipo == codigoEscena::planta || tipo == codigoEscena::espacio)
        crearEsferas(nodo);
}

void Vedificio::eliminarPoligono(int numeroObjeto) {
    const auto indice = porNumero_.find(numeroObjeto);
    if (indice == porNumero_.end()) return;
    const Nodos::iterator it = indice->second.front();
    indice->second.erase(indice->second.begin());
    if (indice->second.empty()) porNumero_.erase(indice);
    poligono& nodo = **it;
    cambiado(nodo);
    if (nodo.tipo == codigoEscena::planta) plantasAlDia_ = false;
    if (nodo.dameNumeroEsferas() > 0) fuenteEsferas_->Modified();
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
    nodo.caraDibujada = false;
    cambiado(nodo);
}

void Vedificio::mostrarNodo(poligono& nodo, bool anadirActores) {
    nodo.visible = 1;
    if (!anadirActores) return;
    nodo.caraDibujada = true;
    cambiado(nodo);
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
    for (auto& n : nodos_) n->contornoDibujado = true;
    cambiadosTodos();
}

void Vedificio::ocultarContornos() {
    for (auto& n : nodos_) n->contornoDibujado = false;
    cambiadosTodos();
}

void Vedificio::mostrarEscenaEnPuntos() {
    enPuntos_ = true;
    for (auto& [clave, grupo] : grupos_) grupo->dameActorCaras()->GetProperty()->SetRepresentationToPoints();
}

void Vedificio::mostrarEscenaEnSuperficie() {
    enPuntos_ = false;
    for (auto& [clave, grupo] : grupos_) grupo->dameActorCaras()->GetProperty()->SetRepresentationToSurface();
}

double Vedificio::dameLongitudPuentes(int tipo) const {
    double total = 0;
    for (const auto& n : nodos_)
        if (n->tipo == tipo) total += n->dameLongitud();
    return total;
}
