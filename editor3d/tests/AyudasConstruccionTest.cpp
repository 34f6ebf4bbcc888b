// The construction aids drawn in the 3D view: a space's spheres, contour and tube, a roof
// element's actors, and auxiliary lines with their end spheres.
#include "EntornoEscena.h"

#include "editor3d/ActoresCubierta.h"
#include "editor3d/ActoresLinea.h"
#include "editor3d/PantallaEspacio.h"

using prueba::colorDe;
using prueba::EntornoEscena;

namespace {
const std::vector<Point3> kContorno = {Point3(0, 0, 3), Point3(4, 0, 3), Point3(4, 5, 3)};
}

TEST_F(EntornoEscena, PantallaDeUnEspacio) {
    PantallaEspacio p;
    p.quitarActores3D();   // without a display: nothing
    p.crearActores3D(renderer, kContorno, 2.7f, 0.2, false, false);
    ASSERT_TRUE(p.tienePantalla());
    ASSERT_EQ(p.dameEsferas().size(), 6u);
    for (const Esfera& e : p.dameEsferas()) EXPECT_FALSE(e.enRenderer(renderer));
    EXPECT_TRUE(enRenderer(p.dameActorContorno()));
    EXPECT_TRUE(enRenderer(p.dameActorTubo()));
    EXPECT_EQ(colorDe(p.dameActorTubo()), (ColorRGB{0, 0.6, 0}));
    EXPECT_DOUBLE_EQ(p.dameActorTubo()->GetProperty()->GetOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(p.dameEsferas()[4].fuente->GetCenter()[2], 3 + 2.7f);   // at the floor's space height

    p.mostrarVerticesSuperiores();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.dameEsferas()[i].enRenderer(renderer), i >= 3);
    p.mostrarVerticesInferiores();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.dameEsferas()[i].enRenderer(renderer), i < 3);

    vtkActor* tubo = p.dameActorTubo();
    tubo->Register(nullptr);
    const int props = renderer->GetViewProps()->GetNumberOfItems();
    p.quitarActores3D();
    EXPECT_FALSE(p.tienePantalla());
    EXPECT_FALSE(enRenderer(tubo));
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), props - 5);   // 3 spheres, line, tube
    tubo->UnRegister(nullptr);
    p.quitarActores3D();   // twice: nothing

    p.crearActores3D(renderer, kContorno, 2.7f, 0.2, true, true);
    int vistas = 0;
    for (const Esfera& e : p.dameEsferas()) vistas += e.enRenderer(renderer);
    EXPECT_EQ(vistas, 6);
}

TEST_F(EntornoEscena, ActoresDeUnaCubierta) {
    ActoresCubierta c;
    c.crearActores(renderer, {{0, 0, 3}, {4, 0, 3}, {4, 4, 5}, {0, 4, 5}});
    EXPECT_TRUE(enRenderer(c.dameActorCara()));
    EXPECT_TRUE(enRenderer(c.dameActorContorno()));
    EXPECT_EQ(colorDe(c.dameActorCara()), (ColorRGB{0.8, 0.4, 0.4}));
    EXPECT_EQ(colorDe(c.dameActorContorno()), (ColorRGB{1, 0, 0}));
    EXPECT_EQ(c.dameActorContorno()->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
    c.dameActorCara()->GetMapper()->Update();
    EXPECT_EQ(vtkPolyDataMapper::SafeDownCast(c.dameActorCara()->GetMapper())->GetInput()->GetNumberOfCells(), 2);
    vtkActor* cara = c.dameActorCara();
    cara->Register(nullptr);
    c.eliminarActores();
    EXPECT_FALSE(enRenderer(cara));
    EXPECT_FALSE(c.tieneActores());
    cara->UnRegister(nullptr);
    c.eliminarActores();
}

TEST_F(EntornoEscena, LineasAuxiliares) {
    struct Caso {
        int tipo;
        ColorRGB punto, linea;
    };
    const Caso casos[] = {{0, {0.729, 0.957, 0.945}, {0.729, 0.957, 0.945}}, {1, {1, 0, 0}, {1, 0.2, 0.2}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ActoresLinea l;
        l.dibujarPunto(renderer, Point3(1, 1, 0), c.tipo, 0.2);
        vtkActor* punto = l.dameActorLinea();
        punto->Register(nullptr);
        EXPECT_TRUE(enRenderer(punto));
        EXPECT_EQ(colorDe(punto), c.punto);
        l.crearActor(renderer, Point3(1, 1, 0), Point3(5, 1, 0), c.tipo, 0.2);
        EXPECT_EQ(colorDe(l.dameActorLinea()), c.linea);
        EXPECT_FALSE(enRenderer(punto));   // the start sphere gives way to the line
        punto->UnRegister(nullptr);
        double b[6];
        l.dameActorLinea()->GetBounds(b);
        EXPECT_NEAR(b[0], 1 - 0.198, 0.01);   // the end spheres, 0.99 of the radius
        EXPECT_NEAR(b[1], 5 + 0.198, 0.01);
        l.ocultar();
        EXPECT_FALSE(enRenderer(l.dameActorLinea()));
        l.mostrar();
        EXPECT_TRUE(enRenderer(l.dameActorLinea()));
        l.mostrarExtremos(renderer, Point3(1, 1, 0), Point3(5, 1, 0), 0.3);
        ASSERT_TRUE(l.extremosVisibles());
        EXPECT_TRUE(enRenderer(l.dameExtremo(1)->actor));
        EXPECT_EQ(colorDe(l.dameExtremo(0)->actor), (ColorRGB{1, 0, 0}));
        vtkActor* extremo = l.dameExtremo(0)->actor;
        extremo->Register(nullptr);
        l.ocultarExtremos();
        EXPECT_FALSE(enRenderer(extremo));
        extremo->UnRegister(nullptr);
        l.eliminarActores();
        EXPECT_EQ(l.dameActorLinea(), nullptr);
    }
}
