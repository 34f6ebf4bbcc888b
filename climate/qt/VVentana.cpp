/*
 * Turns the geometry that VentanaSolar computes into VTK actors in two renderers, one for the 3D
 * window and one for its stereographic chart. ponVentanasRender and cargarVentana come first;
 * construirEscena then builds the solid parts and the clipping planes, and the chart functions
 * stack masks at different z. During the animation the model computes one sun at a time, and its
 * shadows are drawn before the next sun replaces them. The actors are also kept in members, which
 * is how borrarEscena finds what to remove; a rebuild without it would draw the scene twice.
 */
#include "VVentana.h"

#include <vtkActorCollection.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkLight.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkTriangleFilter.h>
#include <vtkVectorText.h>

#include <cmath>

namespace {

// The 20 faces of the window model, as point numbers.
const int caras[20][4] = {
    {0, 1, 2, 3},     {4, 5, 6, 7},     {8, 9, 10, 11},   {12, 13, 14, 15}, {0, 16, 19, 3},
    {19, 18, 2, 3},   {18, 17, 1, 2},   {17, 1, 0, 16},   {20, 21, 22, 23}, {21, 24, 25, 19},
    {25, 26, 17, 16}, {26, 27, 22, 18}, {28, 29, 35, 34}, {2, 35, 30, 31},  {1, 31, 32, 0},
    {34, 3, 32, 33},  {20, 23, 29, 28}, {20, 28, 33, 24}, {33, 30, 27, 24}, {29, 23, 27, 30}};

// Each quad gets four points of its own, even where corners coincide. An empty list gives an empty
// mesh.
vtkSmartPointer<vtkPolyData> cuadrilateros(const std::vector<std::array<Point3, 4>>& piezas) {
    vtkNew<vtkPoints> p;
    vtkNew<vtkCellArray> c;
    for (const auto& q : piezas) {
        c->InsertNextCell(4);
        for (const Point3& e : q) c->InsertCellPoint(p->InsertNextPoint(e.x, e.y, e.z));
    }
    auto d = vtkSmartPointer<vtkPolyData>::New();
    d->SetPoints(p);
    d->SetPolys(c);
    return d;
}

}  // namespace

// The shadow actors exist from the start, so quitarSombras meets no null entry. They have no
// mapper yet, which tells dibujarSombras that they hold nothing to draw.
VVentana::VVentana() {
    for (size_t i = 0; i < sombras_.size(); ++i) {
        sombras_[i] = vtkSmartPointer<vtkActor>::New();
        sombras_[i]->GetProperty()->SetColor(0.7, 0.7, 0.7);
    }
}

void VVentana::ponVentanasRender(vtkRenderer* vista3d, vtkRenderer* carta) {
    vista3d_ = vista3d;
    carta_ = carta;
}

void VVentana::cargarVentana(const float* parametros, const std::array<float, 3>& normal) {
    modelo_ = VentanaSolar();
    modelo_.cargarVentana(parametros, normal);
    modelo_.construirModelo();
    modelo_.situarObservador();
}

// The actor carries all the model's points and only the chosen faces, so the point numbers in
// `caras` hold unchanged. construirModelo must have run before.
vtkSmartPointer<vtkActor> VVentana::actorDeCaras(const std::vector<int>& lista) {
    vtkNew<vtkPoints> p;
    for (const auto& q : modelo_.damePuntos()) p->InsertNextPoint(q[0], q[1], q[2]);
    vtkNew<vtkCellArray> c;
    for (int i : lista) {
        const vtkIdType ids[4] = {caras[i][0], caras[i][1], caras[i][2], caras[i][3]};
        c->InsertNextCell(4, ids);
    }
    vtkNew<vtkPolyData> d;
    d->SetPoints(p);
    d->SetPolys(c);
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputData(d);
    auto a = vtkSmartPointer<vtkActor>::New();
    a->SetMapper(m);
    return a;
}

void VVentana::construirEscena() {
    // Row numbers of `caras`: 0 is the glass, 1 the overhang, 2 the right fin, 3 the left fin, and
    // 4 to 19 go to the wall actor. With no devices the list is empty and that actor shows
    // nothing.
    std::vector<int> dispositivos;
    if (modelo_.hayAlero) dispositivos.push_back(1);
    if (modelo_.hayAletaDerecha) dispositivos.push_back(2);
    if (modelo_.hayAletaIzquierda) dispositivos.push_back(3);
    std::vector<int> muro;
    for (int i = 4; i < 20; ++i) muro.push_back(i);
    vidrio_ = actorDeCaras({0});
    dispositivos_ = actorDeCaras(dispositivos);
    muro_ = actorDeCaras(muro);
    dispositivos_->GetProperty()->SetColor(0.129, 0.341, 0.51);
    dispositivos_->GetProperty()->SetAmbient(0.6);
    dispositivos_->GetProperty()->SetDiffuse(0.6);
    dispositivos_->GetProperty()->SetSpecular(0.01);
    vidrio_->GetProperty()->SetColor(0.2, 0.741, 1.0);
    vidrio_->GetProperty()->SetOpacity(0.6);
    muro_->GetProperty()->SetColor(0.839, 0.85, 0.93);
    for (vtkActor* a : {dispositivos_.Get(), vidrio_.Get(), muro_.Get()}) vista3d_->AddActor(a);
    dibujarHorizonte();
    dibujarIndicadorY();
    construirPlanos();
    // Comes last because it fits the view to the actors already added.
    situarCamara();
}

void VVentana::dibujarHorizonte() {
    const auto esquinas = modelo_.horizonte();
    // Without corners horizonte_ stays null, which borrarEscena allows for. Otherwise exactly four
    // are expected, as the cell below is declared with four.
    if (esquinas.empty()) return;
    vtkNew<vtkPoints> p;
    vtkNew<vtkCellArray> c;
    c->InsertNextCell(4);
    for (const auto& e : esquinas) c->InsertCellPoint(p->InsertNextPoint(e[0], e[1], e[2]));
    vtkNew<vtkPolyData> d;
    d->SetPoints(p);
    d->SetPolys(c);
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputData(d);
    horizonte_ = vtkSmartPointer<vtkActor>::New();
    horizonte_->SetMapper(m);
    horizonte_->GetProperty()->SetRepresentationToWireframe();
    horizonte_->GetProperty()->SetColor(0, 0, 0);
    vista3d_->AddActor(horizonte_);
}

void VVentana::anadirIndicador(vtkPolyData* forma, const std::array<double, 3>& color, vtkTransform* colocacion) {
    vtkNew<vtkTransformPolyDataFilter> f;
    f->SetInputData(forma);
    f->SetTransform(colocacion);
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputConnection(f->GetOutputPort());
    auto a = vtkSmartPointer<vtkActor>::New();
    a->SetMapper(m);
    a->GetProperty()->SetColor(color[0], color[1], color[2]);
    a->GetProperty()->SetAmbient(1);
    a->GetProperty()->SetSpecular(1);
    vista3d_->AddActor(a);
    indicadorY_.push_back(a);
}

void VVentana::dibujarIndicadorY() {
    const double W = modelo_.dameParametros()[VentanaSolar::ANCHO], H = modelo_.dameParametros()[VentanaSolar::ALTO];
    // The indicator's sizes follow the window's width: with W = 120, s is 12 and q is 80, so the
    // arrow's tip lies at 3 * 12 + 80 = 116.
    const double s = 0.1 * W, q = 2.0 / 3.0 * W;
    const auto [tau, psi] = modelo_.orientacionIndicadorY();
    // The angles by value: clang takes no structured binding by reference into a lambda.
    auto colocar = [&, tau = tau, psi = psi](double dx, double dz, bool girar) {
        auto t = vtkSmartPointer<vtkTransform>::New();
        // PostMultiply makes the steps act on the shape in the order written: turn it in its own
        // plane, move it beside the window, then tilt and half-turn the result, move included.
        t->PostMultiply();
        if (girar) t->RotateZ(-psi);
        t->Translate(dx, W, dz);
        t->RotateX(-tau);
        t->RotateZ(180);
        return t;
    };
    vtkNew<vtkPoints> pf;
    const double flecha[7][2] = {{-0.5 * s, 0}, {0.5 * s, 0}, {0.5 * s, q}, {2.5 * s, q}, {0, 3 * s + q}, {-2.5 * s, q}, {-0.5 * s, q}};
    vtkNew<vtkCellArray> cf;
    cf->InsertNextCell(7);
    for (const auto& p : flecha) cf->InsertCellPoint(pf->InsertNextPoint(p[0], p[1], 0));
    vtkNew<vtkPolyData> poligono;
    poligono->SetPoints(pf);
    poligono->SetPolys(cf);
    // The outline is concave where the shaft meets the head, and VTK draws only convex polygons
    // reliably, so it is cut into triangles.
    vtkNew<vtkTriangleFilter> triangulos;
    triangulos->SetInputData(poligono);
    triangulos->Update();
    anadirIndicador(triangulos->GetOutput(), {1, 0, 0}, colocar(-4.25 * s, -H, true));
    vtkNew<vtkPoints> pc;
    vtkNew<vtkCellArray> lc;
    for (const auto& [a, b] : {std::pair{std::array<double, 2>{0, -q}, std::array<double, 2>{0, q}},
                               std::pair{std::array<double, 2>{-q, 0}, std::array<double, 2>{q, 0}}}) {
        lc->InsertNextCell(2);
        lc->InsertCellPoint(pc->InsertNextPoint(a[0], a[1], 0));
        lc->InsertCellPoint(pc->InsertNextPoint(b[0], b[1], 0));
    }
    vtkNew<vtkPolyData> cruz;
    cruz->SetPoints(pc);
    cruz->SetLines(lc);
    // The cross is not turned by psi, so the arrow's turn shows against it. The 0.002 keeps the
    // two from competing for the same depth.
    anadirIndicador(cruz, {0, 0, 0}, colocar(-4.25 * s, 0.002 - H, false));
    vtkNew<vtkVectorText> letra;
    letra->SetText("Y");
    letra->Update();
    auto t = colocar(-5 * s, -H, true);
    // From here the steps act before the placement: the letter is scaled, then shifted, then
    // placed. With W = 120 it grows by 36 and shifts by (-24, 140), past the arrow's tip.
    t->PreMultiply();
    t->Translate(-2 * s, 5 * s + q, 0);
    t->Scale(3 * s, 3 * s, 3 * s);
    anadirIndicador(letra->GetOutput(), {1, 0, 0}, t);
}

void VVentana::construirPlanos() {
    const double W = modelo_.dameParametros()[VentanaSolar::ANCHO], H = modelo_.dameParametros()[VentanaSolar::ALTO];
    const double m = modelo_.dameMargen(), zt = modelo_.dameCotaSuperior(), zg = modelo_.dameCotaSuelo();
    // Each row is an origin and a normal, and clipping keeps the side the normal points to. Rows
    // 1, 2, 4 and 6 keep what lies above, left of, below and right of the opening. Rows 3, 5, 7
    // and 8 are the outer limits: x from -m to W + m, z from zg to zt.
    const double def[9][6] = {{0, 0, 0, 0, 0, 1},  {0, 0, H, 0, 0, 1},  {0, 0, 0, -1, 0, 0},
                              {-m, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, -1}, {0, 0, zg, 0, 0, 1},
                              {W, 0, 0, 1, 0, 0},  {W + m, 0, 0, -1, 0, 0}, {0, 0, zt, 0, 0, -1}};
    for (size_t i = 0; i < planos_.size(); ++i) {
        planos_[i] = vtkSmartPointer<vtkPlane>::New();
        planos_[i]->SetOrigin(def[i][0], def[i][1], def[i][2]);
        planos_[i]->SetNormal(def[i][3], def[i][4], def[i][5]);
    }
}

// The first view is kept, so every rebuild starts from the same camera; then the camera
// turns to face the window by its normal.
void VVentana::situarCamara() {
    vtkCamera* c = vista3d_->GetActiveCamera();
    vista3d_->ResetCamera();
    if (!camaraGuardada_) {
        camaraGuardada_ = vtkSmartPointer<vtkCamera>::New();
        camaraGuardada_->DeepCopy(c);
    } else {
        // This also restores the view angle, so the zooms made since the first view do not build
        // up across rebuilds.
        c->DeepCopy(camaraGuardada_);
        vista3d_->ResetCamera();
    }
    std::array<float, 3> n = modelo_.dameNormal();
    // Rounding can leave a vertical wall with a z such as -4e-8, which would send it to a branch
    // for tilted windows.
    if (std::abs(n[2]) <= 1e-7f) n[2] = 0;
    const double hz = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
    const double aGrados = 180.0 / std::acos(-1.0);
    if (n[2] < 0) {
        c->Elevation(-std::acos(hz) * aGrados);
        c->SetViewUp(0, -n[2], hz);
        c->Azimuth(-60);
    } else if (n[2] > 0) {
        // The camera goes to the side first, with z as up, and then tilts over the window: a unit
        // normal with hz = 0.8 gives -36.9 + 10 = -26.9 degrees. A normal straight up has no
        // horizontal direction, so fixed angles replace the computed ones.
        c->Elevation(-90);
        c->SetViewUp(0, 0, 1);
        c->Elevation(n[2] != 1 ? -std::acos(hz) * aGrados + 10 : -60);
        c->SetViewUp(0, n[2] != 1 ? -n[2] : -0.99, n[2] != 1 ? hz : 0.14);
        if (n[2] != 1) c->Azimuth(-53);
    } else {
        c->Elevation(-78);
        c->SetViewUp(0, 0, 1);
        c->Azimuth(-35);
    }
    c->OrthogonalizeViewUp();
    vista3d_->ResetCamera();
    c->Zoom(1.2);
}

void VVentana::girar(int grados) {
    vtkCamera* c = vista3d_->GetActiveCamera();
    c->Azimuth(grados);
    vtkNew<vtkLight> luz;
    luz->SetPosition(c->GetPosition());
    luz->SetFocalPoint(c->GetFocalPoint());
    vista3d_->AddLight(luz);
}

// Only the 3D view zooms. In perspective VTK divides the view angle by the factor: 30 degrees at
// 1.1 become about 27.3.
void VVentana::acercar(float factor) { vista3d_->GetActiveCamera()->Zoom(double(factor)); }

void VVentana::anadirMascara(int indice, const std::array<double, 3>& color, double z) {
    PoligonoStereo p;
    p.construir(modelo_.proyectarContorno(indice));
    // A negative first component keeps the polygon's own colour, and z = 0 its own position. Only
    // the fill is moved.
    if (color[0] >= 0) p.dameRelleno()->GetProperty()->SetColor(color[0], color[1], color[2]);
    if (z != 0) p.dameRelleno()->SetPosition(0, 0, z);
    mascaras_.push_back(p);
}

// Layers from the back (the camera looks from +z): sky, ground, reveal masks, device masks,
// outlines.
void VVentana::construirCartaEstereografica() {
    const std::array<double, 3> propio{-1, 0, 0};
    if (modelo_.hayAlero) anadirMascara(VentanaSolar::ALERO, propio, 0);
    if (modelo_.hayAletaIzquierda) anadirMascara(VentanaSolar::ALETA_IZQ, propio, 0);
    if (modelo_.hayAletaDerecha) anadirMascara(VentanaSolar::ALETA_DER, propio, 0);
    for (int i : {VentanaSolar::JAMBA_IZQ, VentanaSolar::DINTEL, VentanaSolar::JAMBA_DER, VentanaSolar::ALFEIZAR})
        anadirMascara(i, {0.659, 0.6, 0.58}, 0.01);
    // A window facing straight up gets no ground mask.
    if (modelo_.dameNormal()[2] != 1) {
        PoligonoStereo suelo;
        suelo.construir(modelo_.proyectarSuelo());
        suelo.dameRelleno()->GetProperty()->SetColor(0.6, 0.6, 0.1);
        // Fills at one z would compete for the same depth, so each layer has its level: sky -0.2,
        // ground -0.1, obstacles -0.05, reveals 0.01.
        suelo.dameRelleno()->SetPosition(0, 0, -0.1);
        suelo.dameContorno()->SetPosition(0, 0, -0.1);
        mascaras_.push_back(suelo);
    }
    PoligonoStereo cielo;
    cielo.construir(modelo_.proyectarCielo());
    cielo.dameRelleno()->GetProperty()->SetColor(0.2, 0.65, 1.0);
    cielo.dameRelleno()->GetProperty()->SetOpacity(0.3);
    cielo.dameRelleno()->SetPosition(0, 0, -0.2);
    cielo.dameContorno()->SetPosition(0, 0, -0.2);
    mascaras_.push_back(cielo);
    for (const PoligonoStereo& p : mascaras_) {
        carta_->AddActor(p.dameRelleno());
        carta_->AddActor(p.dameContorno());
    }
    carta_->ResetCamera();
    carta_->GetActiveCamera()->Zoom(1.3);
}

// Obstacles lie between the sky and the ground and the masks of the window's own reveals
// and devices.
void VVentana::proyectarObstaculos(const std::string& ruta) {
    for (const ObstaculoVentana& o : ObstaculosVentana::leer(ruta)) {
        const std::vector<PuntoCarta> contorno = modelo_.proyectarObstaculo(o);
        if (contorno.empty()) continue;
        PoligonoStereo p;
        p.construir(contorno);
        p.dameRelleno()->GetProperty()->SetColor(0.042, 0.169, 0.143);
        p.dameRelleno()->SetPosition(0, 0, -0.05);
        carta_->AddActor(p.dameRelleno());
        obstaculos_.push_back(p);
    }
    // The fit is repeated with the obstacles in, and the zoom starts from it instead of adding to
    // the chart's earlier one.
    carta_->ResetCamera();
    carta_->GetActiveCamera()->Zoom(1.3);
}

void VVentana::dibujarSol(const std::array<float, 3>& luz) {
    const PuntoCarta q = modelo_.proyectarSol(luz);
    vtkNew<vtkSphereSource> esfera;
    esfera->SetRadius(30);
    esfera->SetThetaResolution(4);
    esfera->SetPhiResolution(4);
    esfera->SetCenter(q.u, q.v, 0.05);
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputConnection(esfera->GetOutputPort());
    auto a = vtkSmartPointer<vtkActor>::New();
    a->SetMapper(m);
    a->GetProperty()->SetColor(1, 1, 0);
    carta_->AddActor(a);
    // The markers add up, so a run leaves the sun's path in the chart until borrarSoles.
    soles_.push_back(a);
}

void VVentana::recorrerTrayectorias(const std::vector<VectorSol>& soles,
                                    const std::function<void(int, float, int)>& fraccion,
                                    const std::function<void(int)>& paso) {
    for (size_t i = 0; i < soles.size(); ++i) {
        // A sun in front leaves its shadows in the model: they replace the previous ones.
        const PasoAnimacion p = modelo_.pasoAnimacion(soles[i], int(i));
        // The shadows must be drawn before the next pasoAnimacion changes the model. A sun that is
        // not in front draws nothing and leaves the earlier shadows in view, yet its fraction is
        // still reported.
        if (p.delante) {
            dibujarSol(p.luz);
            dibujarSombras();
        }
        // Reported before `paso`, so the step that gets rendered already has its point.
        fraccion(int(i), p.fraccion, p.serie);
        if (p.delante && paso) paso(int(i));
    }
}

void VVentana::animar(const std::vector<VectorSol>& soles, const std::function<void(int, float, int)>& fraccion,
                      const std::function<void(int)>& paso) {
    recorrerTrayectorias(soles, fraccion, paso);
    quitarSombras();
}

int VVentana::contarSombrasMostradas() const {
    if (!vista3d_) return 0;
    int n = 0;
    for (const auto& a : sombras_)
        if (a && vista3d_->GetActors()->IsItemPresent(a)) ++n;
    return n;
}

vtkSmartPointer<vtkActor> VVentana::actorRecortado(const std::vector<std::array<Point3, 4>>& piezas,
                                                   const std::vector<int>& planos) {
    vtkSmartPointer<vtkPolyData> actual = cuadrilateros(piezas);
    // Each pass clips the result of the one before, so what remains lies on the kept side of all
    // the planes listed.
    for (int p : planos) {
        vtkNew<vtkClipPolyData> recorte;   // keeps the side the plane's normal points to
        recorte->SetClipFunction(planos_[size_t(p)]);
        recorte->SetInputData(actual);
        recorte->Update();
        actual = recorte->GetOutput();
    }
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputData(actual);
    auto a = vtkSmartPointer<vtkActor>::New();
    a->SetMapper(m);
    return a;
}

void VVentana::dibujarSombras() {
    // The old actors leave first: the slots are overwritten below, and an actor dropped from them
    // while still in the renderer could no longer be removed.
    quitarSombras();
    std::vector<std::array<Point3, 4>> muro, vidrio;
    auto pieza = [&](int i, std::vector<std::array<Point3, 4>>& en) {
        if (!modelo_.hayProyeccion(i)) return;
        const PoligonoSombra& s = modelo_.dameSombra(i);
        en.push_back({s.dameEsquina(0), s.dameEsquina(1), s.dameEsquina(2), s.dameEsquina(3)});
    };
    // Each device has an even projection for the wall and an odd one for the glass, 10 and 9 for
    // the overhang. 15 to 18 fall on the glass alone, when it is set back.
    if (modelo_.hayAlero) pieza(10, muro), pieza(9, vidrio);
    if (modelo_.hayAletaIzquierda) pieza(12, muro), pieza(11, vidrio);
    if (modelo_.hayAletaDerecha) pieza(14, muro), pieza(13, vidrio);
    if (modelo_.hayRetranqueo)
        for (int i = 15; i <= 18; ++i) pieza(i, vidrio);
    // Four strips of wall around the opening, so the wall's shadow never covers the glass. The
    // first, {1, 3, 7, 8}, keeps z from H to zt and x from -m to W + m.
    const std::vector<std::vector<int>> bandas = {{1, 3, 7, 8}, {2, 3, 5, 8}, {3, 5, 7, 4, 8}, {6, 5, 7, 8}};
    for (size_t b = 0; b < bandas.size(); ++b)
        if (!muro.empty()) sombras_[b] = actorRecortado(muro, bandas[b]);
    if (!vidrio.empty()) sombras_[4] = actorRecortado(vidrio, {3, 5, 7, 8});
    for (auto& a : sombras_) {
        a->GetProperty()->SetColor(0.7, 0.7, 0.7);
        // A small shift towards the camera's side lifts the shadows off the surfaces, which would
        // otherwise share their depth.
        a->SetPosition(0, -0.07, 0);
        if (a->GetMapper()) vista3d_->AddActor(a);
    }
}

void VVentana::quitarSombras() {
    if (!vista3d_) return;
    for (auto& a : sombras_) vista3d_->RemoveActor(a);
}

void VVentana::borrarSoles() {
    for (auto& a : soles_) carta_->RemoveActor(a);
    soles_.clear();
}

// Actors leave the renderers before the lists are cleared, because each renderer holds its own
// reference and would go on drawing them. The saved camera stays, so the next build starts from
// the first view.
void VVentana::borrarEscena() {
    quitarSombras();
    borrarSoles();
    if (vista3d_)
        for (vtkActor* a : {dispositivos_.Get(), vidrio_.Get(), muro_.Get()})
            if (a) vista3d_->RemoveActor(a);
    if (carta_)
        for (const PoligonoStereo& p : mascaras_) {
            carta_->RemoveActor(p.dameRelleno());
            carta_->RemoveActor(p.dameContorno());
        }
    if (carta_)
        for (const PoligonoStereo& p : obstaculos_) carta_->RemoveActor(p.dameRelleno());
    if (vista3d_) {
        if (horizonte_) vista3d_->RemoveActor(horizonte_);
        for (vtkActor* a : indicadorY_) vista3d_->RemoveActor(a);
    }
    mascaras_.clear();
    obstaculos_.clear();
    indicadorY_.clear();
    horizonte_ = nullptr;
    dispositivos_ = vidrio_ = muro_ = nullptr;
}
