// How the scene's nodes look: colours and offsets by code, opacity, selection and
// highlight, and the normal arrow.
#include "Vedificio.h"

#include "editor3d/nucleo/AparienciaEscena.h"
#include "editor3d/nucleo/FlechaNormal.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

// Builds the floor index only when plantasAlDia_ is false. The index holds raw pointers into
// nodos_, so the flag must be cleared whenever a floor node is added, renamed or destroyed, or a
// lookup could return a stale node.
const poligono* Vedificio::primerNodoPlanta(const std::string& planta) const {
    if (!plantasAlDia_) {
        plantas_.clear();
        for (const auto& n : nodos_)
            if (n->tipo == codigoEscena::planta) plantas_.emplace(n->nombrePlanta, n.get());
        plantasAlDia_ = true;
    }
    const auto it = plantas_.find(planta);
    return it == plantas_.end() ? nullptr : it->second;
}

int Vedificio::situacionRespectoPlanta(const poligono& cerramiento) const {
    const poligono* n = primerNodoPlanta(cerramiento.nombrePlanta);
    // The answer is -1 both when the floor has no floor node and when that node has no vertices;
    // past this test, reading vertex 0 below is in range.
    if (!n || n->dameNumeroPuntos() == 0) return -1;
    std::vector<PuntoEscena> vertices;
    for (const Point3& p : cerramiento.damePuntos()) vertices.push_back({p.x, p.y, p.z});
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide. The floor's height is taken from the z of its first vertex alone.
    return ::situacionRespectoPlanta(n->damePuntos()[0].z, vertices);
}

void Vedificio::colorearNodoNuevo(poligono& nodo) {
    ColorRGB c;
    // When colorCara has no colour for the code, the node keeps the face colour it already had.
    if (colorCara(nodo.tipo, c)) nodo.colorCara = c;
    nodo.colorContorno = colorContornoInicial(nodo.tipo);
    // Only closures are classed against their floor; other codes pass 0. The class can be -1, so
    // desplazamientoZ must accept that as well. nodo.importado has to be set before this call, as
    // the offset depends on it.
    const int clase = codigoEscena::esCerramiento(nodo.tipo) ? situacionRespectoPlanta(nodo) : 0;
    const double dz = desplazamientoZ(nodo.tipo, clase, nodo.importado);
    nodo.desplazamiento = {0, 0, dz};
    nodo.desplazamientoContorno = {0, 0, dz};
    cambiado(nodo);
}

// A window's face and outline stand 3 mm in front of its wall, its back face 3 mm behind.
void Vedificio::colocarVentana(poligono& nodo) {
    // These assignments replace the offsets colorearNodoNuevo gives, so for a window this has to
    // run after it. With a normal of (0, -1, 0) the face and outline move to y - 0.003 and the
    // back face to y + 0.003.
    const Vector3 n = nodo.calcularNormal();
    const double k = kDesplazamientoVentana;
    nodo.desplazamiento = {k * n.x, k * n.y, k * n.z};
    nodo.desplazamientoContorno = nodo.desplazamiento;
    nodo.desplazamientoTrasero = {-k * n.x, -k * n.y, -k * n.z};
    cambiado(nodo);
}

void Vedificio::pintarCara(poligono& nodo, const ColorRGB& color) {
    nodo.colorCara = color;
    cambiado(nodo);
}

// Replaces the whole offset rather than adding to it: a sideways shift, such as a window's, is
// lost, and calling twice with the same z leaves the face where the first call put it.
void Vedificio::elevarCara(poligono& nodo, double z) {
    nodo.desplazamiento = {0, 0, z};
    cambiado(nodo);
}

// Unlike restaurarColores, this does not ask restauraColorCara, so a node that was painted red
// gets its face colour back whenever its code has one. The shadow mark is left as it is.
void Vedificio::restaurarColoresNodo(poligono& nodo) {
    ColorRGB c;
    if (colorCara(nodo.tipo, c)) pintarCara(nodo, c);
    if (colorContornoRestaurado(nodo.tipo, c)) nodo.colorContorno = c;
    cambiado(nodo);
}

// Clears the shadow mark of every node, even those whose face colour is kept. It neither renders
// nor touches seleccionado_, so the caller draws the result.
void Vedificio::restaurarColores() {
    for (auto& n : nodos_) {
        ColorRGB c;
        if (restauraColorCara(n->tipo) && colorCara(n->tipo, c)) n->colorCara = c;
        n->enSombra = 0;
    }
    cambiadosTodos();
}

// Reaches only the nodes present now; the mode for later ones is kept apart, in modoTransparente_.
void Vedificio::ponerOpacidad(double opacidad) {
    for (auto& n : nodos_) {
        n->opacidad = opacidad;
        n->opacidadContorno = opacidad;
    }
    cambiadosTodos();
    render();
}

void Vedificio::ponerTransparente() { ponerOpacidad(0.5); }

void Vedificio::ponerOpaco() { ponerOpacidad(1.0); }

void Vedificio::seleccionarPoligono(int numeroObjeto) { marcar(numeroObjeto, false); }

void Vedificio::resaltarPoligono(int numeroObjeto) { marcar(numeroObjeto, true); }

// Selecting shows a hidden node and marks it visible; highlighting only draws its face,
// and hides it again when the next one is highlighted.
void Vedificio::marcar(int numeroObjeto, bool resaltar) {
    // The previous node is handled before seleccionado_ is overwritten, since the number is the
    // only link to it. The lookup may find nothing if that node has since been removed.
    if (seleccionado_ != -1)
        if (poligono* anterior = buscarPoligono(seleccionado_)) {
            restaurarColoresNodo(*anterior);
            // Highlighting hidden node 7 and then node 9 restores the colours of 7 and takes its
            // face away again, because its visible flag stayed 0.
            if (resaltar && !anterior->visible) quitarActoresCara(*anterior);
        }
    seleccionado_ = numeroObjeto;
    // Clearing the selection stops here, with the colours restored but no render and the normal
    // arrow untouched. Highlighting -1 goes on, so it removes the arrow and draws the scene.
    if (numeroObjeto == -1 && !resaltar) return;
    if (poligono* nodo = numeroObjeto == -1 ? nullptr : buscarPoligono(numeroObjeto)) {
        pintarCara(*nodo, {1, 0, 0});
        if (!nodo->visible) {
            nodo->caraDibujada = true;
            if (!resaltar) nodo->visible = 1;
        }
    }
    if (normalVisible_) {
        renderer_->RemoveActor(flecha_.actorEje);
        renderer_->RemoveActor(flecha_.actorCabeza);
        crearFlecha();
        normalVisible_ = false;
    }
    render();
}

// Replaces the whole arrow pipeline with new objects and adds nothing to the renderer. Actors
// being shown must be removed first: flecha_ would no longer point to the old ones, and they could
// not be removed through it.
void Vedificio::crearFlecha() {
    flecha_.tubo = vtkSmartPointer<vtkTubeFilter>::New();
    flecha_.tubo->SetRadius(0.2);
    flecha_.tubo->SetNumberOfSides(6);
    flecha_.tubo->CappingOn();
    flecha_.actorEje = vtkSmartPointer<vtkActor>::New();
    auto mapeadorEje = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorEje->SetInputConnection(flecha_.tubo->GetOutputPort());
    flecha_.actorEje->SetMapper(mapeadorEje);
    flecha_.cono = vtkSmartPointer<vtkConeSource>::New();
    flecha_.cono->SetHeight(1.0);
    flecha_.cono->SetRadius(0.4);
    flecha_.cono->SetResolution(6);
    flecha_.actorCabeza = vtkSmartPointer<vtkActor>::New();
    auto mapeadorCabeza = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapeadorCabeza->SetInputConnection(flecha_.cono->GetOutputPort());
    flecha_.actorCabeza->SetMapper(mapeadorCabeza);
    flecha_.transformacion = vtkSmartPointer<vtkTransform>::New();
    flecha_.actorEje->GetProperty()->SetColor(0, 1, 0.3);
    flecha_.actorCabeza->GetProperty()->SetColor(0, 1, 0.3);
}

// When no arrow is showing, the existing pipeline is reused, so crearFlecha must have run at least
// once before the first call.
void Vedificio::dibujarNormal(const poligono& nodo) {
    if (normalVisible_) {
        renderer_->RemoveActor(flecha_.actorEje);
        renderer_->RemoveActor(flecha_.actorCabeza);
        crearFlecha();
    }
    normalVisible_ = true;
    const std::vector<Point3> puntos = nodo.damePuntos();
    // A node without vertices gets its arrow from the default point instead of reading past an
    // empty vector.
    const FlechaNormal f = calcularFlechaNormal(puntos.empty() ? Point3() : puntos[0], nodo.calcularNormal());
    auto linea = vtkSmartPointer<vtkPoints>::New();
    linea->InsertNextPoint(f.inicio.x, f.inicio.y, f.inicio.z);
    linea->InsertNextPoint(f.fin.x, f.fin.y, f.fin.z);
    auto celda = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[2] = {0, 1};
    celda->InsertNextCell(2, ids);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(linea);
    datos->SetLines(celda);
    flecha_.tubo->SetInputData(datos);
    vtkTransform* t = flecha_.transformacion;
    t->Identity();
    // Post-multiplying applies the steps in the order written: the cone turns about the origin,
    // then moves to the arrow's tip. In VTK's default order the translation would act first and
    // the rotations would swing the head away from the shaft.
    t->PostMultiply();
    t->RotateY(f.giroY);
    t->RotateZ(f.giroZ);
    t->Translate(f.posicionCabeza.x, f.posicionCabeza.y, f.posicionCabeza.z);
    flecha_.actorCabeza->SetUserMatrix(t->GetMatrix());
    renderer_->AddActor(flecha_.actorEje);
    renderer_->AddActor(flecha_.actorCabeza);
    render();
}

void Vedificio::borrarNormal() {
    // Without an arrow on show, nothing is rebuilt and no frame is drawn.
    if (!normalVisible_) return;
    renderer_->RemoveActor(flecha_.actorEje);
    renderer_->RemoveActor(flecha_.actorCabeza);
    crearFlecha();
    normalVisible_ = false;
    render();
}
