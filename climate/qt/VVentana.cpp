#include "VVentana.h"

#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkLight.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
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
    construirPlanos();
    dibujarHorizonte();
    dibujarIndicadorY();
    situarCamara();
}

// A black outline of the level plane through the top or bottom edge of the wall patch.
void VVentana::dibujarHorizonte() {
    const auto h = modelo_.dameHorizonte();
    if (h.empty()) return;
    std::array<Point3, 4> q;
    for (size_t k = 0; k < 4; ++k) q[k] = Point3(h[k][0], h[k][1], h[k][2]);
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputData(cuadrilateros({q}));
    horizonte_ = vtkSmartPointer<vtkActor>::New();
    horizonte_->SetMapper(m);
    horizonte_->GetProperty()->SetColor(0, 0, 0);
    horizonte_->GetProperty()->SetRepresentationToWireframe();
    vista3d_->AddActor(horizonte_);
}

vtkActor* VVentana::actorIndicador(vtkPolyDataAlgorithm* fuente, VentanaSolar::PiezaIndicador pieza) {
    const std::array<double, 16> matriz = modelo_.matrizIndicadorY(pieza);
    vtkNew<vtkTransform> t;
    t->SetMatrix(matriz.data());
    vtkNew<vtkPolyDataMapper> m;
    m->SetInputConnection(fuente->GetOutputPort());
    auto a = vtkSmartPointer<vtkActor>::New();
    a->SetMapper(m);
    a->SetUserTransform(t);
    a->GetProperty()->SetAmbient(1);
    a->GetProperty()->SetSpecular(1);
    indicadorY_[size_t(pieza)] = a;
    vista3d_->AddActor(a);
    return a;
}

// The building's Y axis beside the window: a red arrow over a black cross and a red "Y".
void VVentana::dibujarIndicadorY() {
    auto piezas = [](const std::vector<std::array<double, 3>>& puntos, bool lineas) {
        vtkNew<vtkPoints> p;
        vtkNew<vtkCellArray> c;
        for (const auto& q : puntos) p->InsertNextPoint(q.data());
        if (lineas) {
            for (vtkIdType i = 0; i + 1 < vtkIdType(puntos.size()); i += 2) c->InsertNextCell({i, i + 1});
        } else {
            c->InsertNextCell(vtkIdType(puntos.size()));
            for (vtkIdType i = 0; i < vtkIdType(puntos.size()); ++i) c->InsertCellPoint(i);
        }
        auto d = vtkSmartPointer<vtkPolyData>::New();
        d->SetPoints(p);
        if (lineas) d->SetLines(c);
        else d->SetPolys(c);
        auto f = vtkSmartPointer<vtkTriangleFilter>::New();   // the arrow is concave
        f->SetInputData(d);
        return f;
    };
    actorIndicador(piezas(modelo_.dameFlechaY(), false), VentanaSolar::FLECHA)->GetProperty()->SetColor(1, 0, 0);
    actorIndicador(piezas(modelo_.dameCruzY(), true), VentanaSolar::CRUZ)->GetProperty()->SetColor(0, 0, 0);
    vtkNew<vtkVectorText> letra;
    letra->SetText("Y");
    actorIndicador(letra, VentanaSolar::LETRA)->GetProperty()->SetColor(1, 0, 0);
}

void VVentana::construirPlanos() {
    const double W = modelo_.dameParametros()[VentanaSolar::ANCHO], H = modelo_.dameParametros()[VentanaSolar::ALTO];
    const double m = modelo_.dameMargen(), zt = modelo_.dameCotaSuperior(), zg = modelo_.dameCotaSuelo();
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
        c->DeepCopy(camaraGuardada_);
        vista3d_->ResetCamera();
    }
    std::array<float, 3> n = modelo_.dameNormal();
    if (std::abs(n[2]) <= 1e-7f) n[2] = 0;
    const double hz = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
    const double aGrados = 180.0 / std::acos(-1.0);
    if (n[2] < 0) {
        c->Elevation(-std::acos(hz) * aGrados);
        c->SetViewUp(0, -n[2], hz);
        c->Azimuth(-60);
    } else if (n[2] > 0) {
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

void VVentana::acercar(float factor) { vista3d_->GetActiveCamera()->Zoom(double(factor)); }

void VVentana::anadirMascara(int indice, const std::array<double, 3>& color, double z) {
    PoligonoStereo p;
    p.construir(modelo_.proyectarContorno(indice));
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
    if (modelo_.dameNormal()[2] != 1) {
        PoligonoStereo suelo;
        suelo.construir(modelo_.proyectarSuelo());
        suelo.dameRelleno()->GetProperty()->SetColor(0.6, 0.6, 0.1);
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
    encuadrarCarta();
}

void VVentana::encuadrarCarta() {
    carta_->ResetCamera();
    carta_->GetActiveCamera()->Zoom(1.3);
}

// Every obstacle drawn gets its fill, behind the reveal and device masks.
void VVentana::proyectarObstaculos(const std::vector<Obstaculo>& obstaculos) {
    for (const std::vector<PuntoCarta>& puntos : modelo_.proyectarObstaculos(obstaculos)) {
        PoligonoStereo p;
        p.construir(puntos);
        p.dameRelleno()->GetProperty()->SetColor(0.042, 0.169, 0.143);
        p.dameRelleno()->SetPosition(0, 0, -0.05);
        carta_->AddActor(p.dameRelleno());
        obstaculos_.push_back(p.dameRelleno());
    }
    encuadrarCarta();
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
    soles_.push_back(a);
}

void VVentana::recorrerTrayectorias(const std::vector<VectorSol>& soles,
                                    const std::function<void(int, float, int)>& fraccion) {
    const std::vector<PasoAnimacion> pasos = modelo_.recorrerTrayectorias(soles);
    int ultimoDelante = -1;
    for (size_t i = 0; i < pasos.size(); ++i)
        if (pasos[i].delante) {
            dibujarSol(pasos[i].luz);
            ultimoDelante = int(i);
        }
    // The model keeps the shadows of the last position walked; those of the last sun in
    // front are the ones drawn.
    if (ultimoDelante >= 0) {
        modelo_.calcularFraccionSombra(pasos[size_t(ultimoDelante)].luz);
        dibujarSombras();
    }
    for (size_t i = 0; i < pasos.size(); ++i) fraccion(int(i), pasos[i].fraccion, pasos[i].serie);
}

vtkSmartPointer<vtkActor> VVentana::actorRecortado(const std::vector<std::array<Point3, 4>>& piezas,
                                                   const std::vector<int>& planos) {
    vtkSmartPointer<vtkPolyData> actual = cuadrilateros(piezas);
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
    quitarSombras();
    std::vector<std::array<Point3, 4>> muro, vidrio;
    auto pieza = [&](int i, std::vector<std::array<Point3, 4>>& en) {
        if (!modelo_.hayProyeccion(i)) return;
        const PoligonoSombra& s = modelo_.dameSombra(i);
        en.push_back({s.dameEsquina(0), s.dameEsquina(1), s.dameEsquina(2), s.dameEsquina(3)});
    };
    if (modelo_.hayAlero) pieza(10, muro), pieza(9, vidrio);
    if (modelo_.hayAletaIzquierda) pieza(12, muro), pieza(11, vidrio);
    if (modelo_.hayAletaDerecha) pieza(14, muro), pieza(13, vidrio);
    if (modelo_.hayRetranqueo)
        for (int i = 15; i <= 18; ++i) pieza(i, vidrio);
    const std::vector<std::vector<int>> bandas = {{1, 3, 7, 8}, {2, 3, 5, 8}, {3, 5, 7, 4, 8}, {6, 5, 7, 8}};
    for (size_t b = 0; b < bandas.size(); ++b)
        if (!muro.empty()) sombras_[b] = actorRecortado(muro, bandas[b]);
    if (!vidrio.empty()) sombras_[4] = actorRecortado(vidrio, {3, 5, 7, 8});
    for (auto& a : sombras_) {
        a->GetProperty()->SetColor(0.7, 0.7, 0.7);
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

void VVentana::borrarEscena() {
    quitarSombras();
    borrarSoles();
    if (vista3d_)
        for (vtkActor* a : {dispositivos_.Get(), vidrio_.Get(), muro_.Get(), horizonte_.Get(), indicadorY_[0].Get(),
                            indicadorY_[1].Get(), indicadorY_[2].Get()})
            if (a) vista3d_->RemoveActor(a);
    if (carta_)
        for (const PoligonoStereo& p : mascaras_) {
            carta_->RemoveActor(p.dameRelleno());
            carta_->RemoveActor(p.dameContorno());
        }
    if (carta_)
        for (vtkActor* a : obstaculos_) carta_->RemoveActor(a);
    mascaras_.clear();
    obstaculos_.clear();
    dispositivos_ = vidrio_ = muro_ = horizonte_ = nullptr;
    indicadorY_ = {};
}
