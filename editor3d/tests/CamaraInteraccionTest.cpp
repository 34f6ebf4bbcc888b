// The ground reference after construction, the camera presets, and the interactor
// style's rotate, dolly and pan driven by synthetic mouse events.
#include "EntornoEscena.h"

#include "editor3d/nucleo/CamaraEscena.h"
#include "editor3d/vtkInteractorStyleXRV.h"

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkFollower.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMath.h>
#include <vtkRenderWindowInteractor.h>

#include <cmath>

using prueba::EntornoEscena;

TEST_F(EntornoEscena, EjesYEtiquetasTrasLaConstruccion) {
    double b[6];
    escena->dameActorEjes()->GetBounds(b);
    EXPECT_NEAR(b[0], -33, 1e-4);
    EXPECT_NEAR(b[1], 33, 1e-4);
    EXPECT_NEAR(b[2], -33, 1e-4);
    EXPECT_NEAR(b[3], 33, 1e-4);
    EXPECT_NEAR(b[4], 0.001, 1e-6);
    EXPECT_TRUE(enRenderer(escena->dameActorEjes()));
    const double posiciones[4][2] = {{-0.5, 33.5}, {33.5, -0.5}, {-33.5, -0.5}, {-0.5, -33.5}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        vtkFollower* e = escena->dameEtiqueta(i);
        EXPECT_TRUE(enRenderer(e));
        EXPECT_NEAR(e->GetPosition()[0], posiciones[i][0], 1e-4);
        EXPECT_NEAR(e->GetPosition()[1], posiciones[i][1], 1e-4);
        EXPECT_EQ(e->GetCamera(), renderer->GetActiveCamera());
    }
    escena->ponerExtension(-10, 10, -15, 15);   // the work plane's 20 × 30 m
    escena->dameActorEjes()->GetBounds(b);
    EXPECT_NEAR(b[1], 11, 1e-4);
    EXPECT_NEAR(b[3], 16.5, 1e-4);
}

TEST_F(EntornoEscena, PresetsDeCamara) {
    vtkCamera* c = renderer->GetActiveCamera();
    struct Caso {
        const char* que;
        void (Vedificio::*vista)();
        double direccion[3];   // of projection
        double arriba[3];
    };
    const Caso casos[] = {
        {"planta", &Vedificio::vistaPlanta, {0, 0, -1}, {0, 1, 0}},
        {"alzado Y", &Vedificio::vistaAlzadoY, {0, -1, 0}, {0, 0, 1}},
        {"alzado -Y", &Vedificio::vistaAlzadoMenosY, {0, 1, 0}, {0, 0, 1}},
        {"alzado X", &Vedificio::vistaAlzadoX, {-1, 0, 0}, {0, 0, 1}},
        {"alzado -X", &Vedificio::vistaAlzadoMenosX, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        (escena.get()->*k.vista)();
        const double* d = c->GetDirectionOfProjection();
        const double* u = c->GetViewUp();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(d[i], k.direccion[i], 1e-9);
            EXPECT_NEAR(u[i], k.arriba[i], 1e-9);
        }
        EXPECT_FALSE(c->GetParallelProjection());
    }
    // Every preset sets 45 degrees before its zoom: the same preset chosen again gives the
    // same camera (the elevations used to zoom further at each choice).
    escena->vistaPlanta();
    EXPECT_NEAR(c->GetViewAngle(), 45 / 1.4, 1e-9);
    escena->vistaAlzadoX();
    double posicion[3];
    c->GetPosition(posicion);
    escena->vistaAlzadoX();
    EXPECT_NEAR(c->GetViewAngle(), 45 / 1.4, 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c->GetPosition()[i], posicion[i], 1e-9);
    escena->vistaPlanta();
    EXPECT_NEAR(c->GetViewAngle(), 45 / 1.4, 1e-9);
    // The first light stands at the camera.
    vtkLightCollection* luces = renderer->GetLights();
    luces->InitTraversal();
    vtkLight* luz = luces->GetNextItem();
    ASSERT_NE(luz, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(luz->GetPosition()[i], c->GetPosition()[i], 1e-4);
}

namespace {

// A scene with an interactor and the style, driven by synthetic events.
class EntornoInteraccion : public EntornoEscena {
protected:
    void SetUp() override {
        EntornoEscena::SetUp();
        interactor->SetRenderWindow(ventana);
        estilo->ponEscena(escena.get());
        estilo->ponModos(&modos);
        interactor->SetInteractorStyle(estilo);
        interactor->Initialize();
        anadir(1, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, "P", "E", "M");
        vtkCamera* c = renderer->GetActiveCamera();
        c->SetFocalPoint(0, 0, 0);
        c->SetPosition(0, -20, 0);
        c->SetViewUp(0, 0, 1);
        renderer->ResetCameraClippingRange();
        ventana->Render();
    }

    void evento(unsigned long cual, int x, int y, int control = 0, int mayusculas = 0) {
        interactor->SetEventInformation(x, y, control, mayusculas);
        interactor->InvokeEvent(cual);
    }

    double azimut() const {
        const double* p = renderer->GetActiveCamera()->GetPosition();
        return std::atan2(p[1], p[0]) * 180 / M_PI;
    }

    double distancia() const { return renderer->GetActiveCamera()->GetDistance(); }

    bool caraEnPuntos() const {
        return escena->dameActorCaras(*escena->buscarPoligono(1))->GetProperty()->GetRepresentation() == VTK_POINTS;
    }

    vtkNew<vtkRenderWindowInteractor> interactor;
    vtkNew<vtkInteractorStyleXRV> estilo;
    ModosNavegacion modos;
};

}  // namespace

// A left drag of dx pixels across a window w wide turns the azimuth by -200·dx/w degrees,
// counted from the press; the faces turn to points only once the press has become a drag,
// and a press that moves no farther than a click moves nothing.
TEST_F(EntornoInteraccion, GiroLibrePorArrastre) {
    struct Caso {
        int dx;
        double grados;
    };
    const Caso casos[] = {{40, -20}, {-20, 10}, {kPixelesClic, 0}, {0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dx);
        const double antes = azimut();
        evento(vtkCommand::LeftButtonPressEvent, 200, 150);
        EXPECT_FALSE(caraEnPuntos());
        evento(vtkCommand::MouseMoveEvent, 200 + c.dx, 150);
        EXPECT_EQ(caraEnPuntos(), esArrastre(c.dx, 0));
        evento(vtkCommand::LeftButtonReleaseEvent, 200 + c.dx, 150);
        EXPECT_FALSE(caraEnPuntos());
        double giro = azimut() - antes;
        if (giro > 180) giro -= 360;
        if (giro < -180) giro += 360;
        EXPECT_NEAR(giro, c.grados, 1e-6);
        if (esArrastre(c.dx, 0)) {
            EXPECT_NEAR(giro, -200.0 * c.dx / 400, 1e-6);
        }
    }
}

// A right drag upwards of dy pixels dollies by 1.1^(10·dy/cy).
TEST_F(EntornoInteraccion, AcercamientoLibrePorArrastre) {
    const double cy = 150;   // the renderer's centre, half of 300
    for (int dy : {15, -30, 45}) {
        SCOPED_TRACE(dy);
        const double antes = distancia();
        evento(vtkCommand::RightButtonPressEvent, 200, 150);
        evento(vtkCommand::MouseMoveEvent, 200, 150 + dy);
        EXPECT_TRUE(caraEnPuntos());
        evento(vtkCommand::RightButtonReleaseEvent, 200, 150 + dy);
        EXPECT_NEAR(antes / distancia(), std::pow(1.1, 10.0 * dy / cy), 1e-9);
    }
}

// In pan mode every move pans, without a button: the focal point follows the world
// distance the pixels cover at its depth; a held right button suspends it.
TEST_F(EntornoInteraccion, DesplazamientoEnModoHerramienta) {
    modos.modoTrackball = 0;
    modos.modoDesplazar = 1;
    vtkCamera* c = renderer->GetActiveCamera();
    evento(vtkCommand::MouseMoveEvent, 200, 150);
    double f0[3];
    c->GetFocalPoint(f0);
    evento(vtkCommand::MouseMoveEvent, 210, 150);
    double f1[3];
    c->GetFocalPoint(f1);
    // 10 pixels at the focal depth: the view height 2·d·tan(angle/2) over 300 pixels.
    const double metrosPorPixel = 2 * 20 * std::tan(vtkMath::RadiansFromDegrees(c->GetViewAngle() / 2)) / 300;
    EXPECT_NEAR(f1[0] - f0[0], -10 * metrosPorPixel, 1e-3);
    EXPECT_NEAR(f1[2] - f0[2], 0, 1e-6);

    evento(vtkCommand::RightButtonPressEvent, 210, 150);
    EXPECT_FALSE(caraEnPuntos());
    evento(vtkCommand::MouseMoveEvent, 250, 150);
    double f2[3];
    c->GetFocalPoint(f2);
    EXPECT_DOUBLE_EQ(f2[0], f1[0]);
    evento(vtkCommand::RightButtonReleaseEvent, 250, 150);
    evento(vtkCommand::MouseMoveEvent, 260, 150);
    c->GetFocalPoint(f2);
    EXPECT_LT(f2[0], f1[0]);
}

TEST_F(EntornoInteraccion, SinModosNadaSeMueve) {
    modos.modoTrackball = 0;
    const double antes = azimut(), d = distancia();
    evento(vtkCommand::LeftButtonPressEvent, 200, 150);
    EXPECT_FALSE(caraEnPuntos());
    evento(vtkCommand::MouseMoveEvent, 260, 190);
    evento(vtkCommand::LeftButtonReleaseEvent, 260, 190);
    EXPECT_DOUBLE_EQ(azimut(), antes);
    EXPECT_DOUBLE_EQ(distancia(), d);
}

// Whatever the drags of the free view (long ones up and down, with Ctrl too, from an
// elevation or from the plan view), the building stays upright: the view up keeps its
// vertical component, the screen's horizontal stays level and the camera never goes below
// the horizon of the focal point.
TEST_F(EntornoInteraccion, VistaLibreSinVolcar) {
    struct Arrastre {
        int dx, dy, control;
    };
    const Arrastre arrastres[] = {{0, 140, 0}, {0, 140, 0}, {120, -140, 0}, {0, -140, 0}, {-90, 140, 1}, {30, 10, 1}};
    for (const bool desdePlanta : {false, true}) {
        SCOPED_TRACE(desdePlanta ? "desde la planta" : "desde el alzado");
        if (desdePlanta) escena->vistaPlanta();
        vtkCamera* c = renderer->GetActiveCamera();
        for (const Arrastre& a : arrastres) {
            SCOPED_TRACE(std::to_string(a.dx) + "," + std::to_string(a.dy) + (a.control ? " Ctrl" : ""));
            evento(vtkCommand::LeftButtonPressEvent, 200, 100, a.control);
            for (int k = 1; k <= 4; ++k) evento(vtkCommand::MouseMoveEvent, 200 + a.dx * k / 4, 100 + a.dy * k / 4, a.control);
            evento(vtkCommand::LeftButtonReleaseEvent, 200 + a.dx, 100 + a.dy, a.control);
            double f[3], p[3], u[3], d[3];
            c->GetFocalPoint(f);
            c->GetPosition(p);
            c->GetViewUp(u);
            for (int i = 0; i < 3; ++i) d[i] = f[i] - p[i];
            EXPECT_GE(u[2], -1e-9);
            EXPECT_NEAR(d[0] * u[1] - d[1] * u[0], 0, 1e-6);   // level screen horizontal
            EXPECT_LE(p[2], f[2] + std::hypot(d[0], d[1], d[2]) + 1e-6);
            EXPECT_GE(p[2], f[2] - 1e-6);
        }
    }
}

TEST_F(EntornoEscena, UnNodoAuxiliarDevuelveElAnguloDeVista) {
    vtkCamera* c = renderer->GetActiveCamera();
    escena->vistaAlzadoX();
    escena->anadirPoligonoAuxiliar({{0, 0, 2}, {1, 0, 2}, {1, -1, 2}}, 500, 54, "P", "E", "OVERHANG");
    EXPECT_NEAR(c->GetViewAngle(), 45 / 1.3, 1e-9);
    const poligono* n = escena->buscarPoligono(500);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->propietario, nullptr);
    EXPECT_EQ(n->colorCara, (ColorRGB{0.98, 0.699, 0.3}));
    EXPECT_TRUE(caraPintada(*n, {0.98, 0.699, 0.3}));
}
