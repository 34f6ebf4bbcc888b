// Plan underlays in the 3D view: a DXF drawing's lines over its white rectangle, a
// picture's textured rectangle, the reference cones, showing and hiding, and a drawing
// under the example's ground floor.
#include "EntornoEjemplo.h"
#include "EntornoEscena.h"

#include "editor3d/ActoresPlano.h"
#include "editor3d/VistaEdificio3D.h"

#include "common/LeerBDL.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>

#include <vtkBMPWriter.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using namespace prueba;

namespace {

class PlanoVTKTest : public EntornoEscena {
protected:
    void SetUp() override {
        EntornoEscena::SetUp();
        ponPuertoUI(&ui);
        actoresEscena = renderer->GetActors()->GetNumberOfItems();
    }
    void TearDown() override { ponPuertoUI(nullptr); }

    // A drawing read by the DXF reader from `texto`, all its layers shown.
    static DibujoDXF leer(const std::string& texto, LeerDXF& lector) {
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/plano.dxf";
        std::ofstream(ruta, std::ios::binary) << texto;
        auto d = lector.leerFichero(ruta, 1.0f, {});
        EXPECT_TRUE(d);
        return d.value_or(DibujoDXF{});
    }

    // Actors in the view besides the scene's own.
    int actoresEnVista() const { return renderer->GetActors()->GetNumberOfItems() - actoresEscena; }

    PuertoUIGuion ui;
    int actoresEscena = 0;
};

std::string grupo(int codigo, const std::string& valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

// A drawing of `lineas` horizontal lines 1 m apart and 10 m long, from (100, 50).
std::string dibujoDeLineas(int lineas) {
    std::string s = grupo(0, "SECTION") + grupo(2, "HEADER") + grupo(9, "$EXTMAX") + grupo(10, "0") + grupo(20, "0") +
                    grupo(0, "ENDSEC") + grupo(0, "SECTION") + grupo(2, "TABLES") + grupo(0, "LAYER") + grupo(2, "A") +
                    grupo(0, "ENDSEC") + grupo(0, "SECTION") + grupo(2, "ENTITIES");
    for (int i = 0; i < lineas; ++i)
        s += grupo(0, "LINE") + grupo(8, "A") + grupo(10, "100") + grupo(20, std::to_string(50 + i)) + grupo(11, "110") +
             grupo(21, std::to_string(50 + i));
    return s + grupo(0, "ENDSEC") + grupo(0, "EOF");
}

}  // namespace

// A drawing: its lines as line cells at the plan's offset just over its level, its white
// rectangle just under it covering the extent rounded to whole metres; cones on the points.
TEST_F(PlanoVTKTest, ActoresDeUnDibujo) {
    LeerDXF lector;
    const DibujoDXF d = leer(dibujoDeLineas(4), lector);
    Plano plano("Plano001");
    plano.ponFormato(Plano::Formato::dxf);
    ActoresPlano actores(plano, renderer);
    ASSERT_TRUE(actores.cargarDXF(2.5f, d, lector.extMin, lector.extMax, lector.capas));
    EXPECT_EQ(actoresEnVista(), 2);
    auto* lineas = vtkPolyData::SafeDownCast(actores.dameActorLineas()->GetMapper()->GetInput());
    ASSERT_NE(lineas, nullptr);
    EXPECT_EQ(lineas->GetNumberOfLines(), 4);
    double b[6];
    actores.dameActorPlano()->GetBounds(b);
    EXPECT_NEAR(b[1] - b[0], 10, 1e-9);
    EXPECT_NEAR(b[3] - b[2], 3, 1e-9);
    EXPECT_NEAR(b[4], 2.5 - 0.005, 1e-6);
    actores.dameActorLineas()->GetBounds(b);
    EXPECT_NEAR(b[4], 2.5 + 0.0005 + 0.00005, 1e-6);

    plano.ponPrimerPunto({0, 0});
    ASSERT_TRUE(plano.situar({20, 30}));
    plano.ponSegundoPunto({25, 30});
    plano.ponCota(4);
    actores.actualizar();
    EXPECT_EQ(actoresEnVista(), 4);
    actores.dameActorLineas()->GetBounds(b);
    EXPECT_NEAR(b[0], 20, 1e-5);
    EXPECT_NEAR(b[2], 30, 1e-5);
    actores.dameCono(1)->GetBounds(b);   // the tip touches the plan at the point
    EXPECT_NEAR(b[4], 4, 1e-6);
    EXPECT_NEAR((b[0] + b[1]) / 2, 20, 0.02);

    plano.ocultar();
    actores.actualizar();
    EXPECT_EQ(actoresEnVista(), 0);
    plano.mostrar();
    actores.actualizar();
    actores.actualizar();
    EXPECT_EQ(actoresEnVista(), 4);   // each actor once
}

// A picture: a rectangle of its pixels times the scale, which follows ponEscala; a missing
// file is told and adds nothing.
TEST_F(PlanoVTKTest, ActoresDeUnaImagen) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/plano.bmp";
    vtkNew<vtkImageData> pixeles;
    pixeles->SetDimensions(65, 33, 1);
    pixeles->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
    vtkNew<vtkBMPWriter> escritor;
    escritor->SetInputData(pixeles);
    escritor->SetFileName(ruta.c_str());
    escritor->Write();

    Plano plano("Plano001");
    ActoresPlano actores(plano, renderer);
    ASSERT_TRUE(actores.cargarImagen(ruta, 1)) << ui.ultimoMensaje().texto;
    EXPECT_EQ(actoresEnVista(), 1);
    double b[6];
    actores.dameActorPlano()->GetBounds(b);
    EXPECT_NEAR(b[1] - b[0], 64 * 0.03125, 1e-6);
    EXPECT_NEAR(b[3] - b[2], 32 * 0.03125, 1e-6);
    EXPECT_NEAR(b[4], 1 - 0.005, 1e-6);
    plano.ponEscala(0.1f);
    actores.actualizar();
    actores.dameActorPlano()->GetBounds(b);
    EXPECT_NEAR(b[1] - b[0], 6.4, 1e-5);

    Plano otro("Plano002");
    ActoresPlano falta(otro, renderer);
    EXPECT_FALSE(falta.cargarImagen(std::string(ZENDA_TEST_TMP) + "/no.bmp", 0));
    EXPECT_EQ(ui.ultimoMensaje().texto, "El fichero del plano no existe");
    EXPECT_EQ(actoresEnVista(), 1);
}

// A plan read from its record loads its drawing or picture from the plans folder; a file
// named by a path, or missing, loads nothing.
TEST_F(PlanoVTKTest, CargaDesdeElRegistro) {
    ContextoProceso contexto;
    PuertoUIInstalado instalado{ui};
    const std::string raiz = std::string(ZENDA_TEST_TMP) + "/registro/";
    fs::remove_all(raiz);
    fs::create_directories(raiz + "Planos");
    std::ofstream(raiz + "config.ini", std::ios::binary) << "PLA = Planos/\n";
    ponCarpetaPruebas(raiz, false);
    std::ofstream(raiz + "Planos/lineas.dxf", std::ios::binary) << dibujoDeLineas(3);

    struct Caso {
        const char* registro;
        bool carga;
        int lineas;
    };
    const Caso casos[] = {
        {"PLANE_TYPE = DXF\n    FILE = \"lineas.dxf\"\n    UNIT = 0.5\n    X = 2\n    Z = 1\n"
         "    ACADLAYER = (\"a\")\n", true, 3},
        {"PLANE_TYPE = DXF\n    FILE = \"lineas.dxf\"\n    UNIT = 1\n    ACADLAYER = (\"OTRA\")\n", true, 0},
        {"PLANE_TYPE = DXF\n    FILE = \"../Planos/lineas.dxf\"\n    UNIT = 1\n", false, 0},
        {"PLANE_TYPE = DXF\n    FILE = \"falta.dxf\"\n    UNIT = 1\n", false, 0},
        {"PLANE_TYPE = BMP\n    FILE = \"falta.bmp\"\n", false, 0},
        {"PLANE_TYPE = BMP\n    FILE = \"/tmp/otro.bmp\"\n", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        ui.vaciar();
        ui.encolarRespuesta(false);   // not looking for a missing drawing
        Plano plano("Plano001");
        LeerBDL registro = LeerBDL::desdeTexto(std::string("\"Plano001\" = PLANE \n    ") + c.registro + "      ..\n");
        plano.leer(&registro);
        ActoresPlano actores(plano, renderer);
        ASSERT_EQ(actores.cargarDesdeRegistro(), c.carga);
        EXPECT_EQ(actoresEnVista(), c.carga ? 2 : 0);
        if (!c.carga) {
            EXPECT_EQ(ui.numeroMensajes(), 1u);
            continue;
        }
        auto* lineas = vtkPolyData::SafeDownCast(actores.dameActorLineas()->GetMapper()->GetInput());
        EXPECT_EQ(lineas->GetNumberOfLines(), c.lineas);
        EXPECT_EQ(plano.dameFichero(), raiz + "Planos/lineas.dxf");
    }
    double b[6];
    Plano plano("Plano001");
    LeerBDL registro = LeerBDL::desdeTexto(std::string("\"Plano001\" = PLANE \n    ") + casos[0].registro + "      ..\n");
    plano.leer(&registro);
    ActoresPlano actores(plano, renderer);
    ASSERT_TRUE(actores.cargarDesdeRegistro());
    actores.dameActorPlano()->GetBounds(b);   // 10 × 2 units of 0.5 m, at X = 2, level 1
    EXPECT_NEAR(b[0], 2, 1e-6);
    EXPECT_NEAR(b[1], 7, 1e-6);
    EXPECT_NEAR(b[3] - b[2], 1, 1e-6);
    EXPECT_NEAR(b[4], 1 - 0.005, 1e-6);
}

// The example in the 3D view with a DXF plan laid just under its ground floor: the plan's
// light-blue lines show around and through the building. The picture is saved for a look.
TEST(PlanoVistaEdificio3D, DibujoBajoLaPlantaBaja) {
    asegurarAplicacionVTK();
    VistaEdificio3D vista;
    vista.resize(800, 600);
    LecturaEjemplo ejemplo(vista.dameEscena());
    enlazarEscenaAlModelo(vista.dameEscena());
    std::string mensajes;
    ASSERT_TRUE(ejemplo.leer(mensajes)) << mensajes;
    // The building: the actors that stand up, less the ground reference's labels.
    double b[6] = {1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    vtkActorCollection* todos = vista.dameRenderer()->GetActors();
    todos->InitTraversal();
    while (vtkActor* a = todos->GetNextActor()) {
        const double* ab = a->GetBounds();
        if (!ab || ab[5] - ab[4] < 0.5 || a->IsA("vtkFollower")) continue;
        for (int i = 0; i < 6; i += 2) {
            b[i] = std::min(b[i], ab[i]);
            b[i + 1] = std::max(b[i + 1], ab[i + 1]);
        }
    }
    ASSERT_LT(b[0], b[1]);

    // A grid every 2 m around the building, its outline 3 m out, and a circle at its centre.
    const double x0 = b[0] - 3, x1 = b[1] + 3, y0 = b[2] - 3, y1 = b[3] + 3;
    std::string s = grupo(0, "SECTION") + grupo(2, "HEADER") + grupo(9, "$EXTMAX") + grupo(10, "0") + grupo(20, "0") +
                    grupo(0, "ENDSEC") + grupo(0, "SECTION") + grupo(2, "ENTITIES");
    auto linea = [&](double ax, double ay, double bx, double by) {
        s += grupo(0, "LINE") + grupo(8, "PLANTA") + grupo(10, std::to_string(ax)) + grupo(20, std::to_string(ay)) +
             grupo(11, std::to_string(bx)) + grupo(21, std::to_string(by));
    };
    for (double x = x0; x <= x1; x += 2) linea(x, y0, x, y1);
    for (double y = y0; y <= y1; y += 2) linea(x0, y, x1, y);
    s += grupo(0, "LWPOLYLINE") + grupo(8, "PLANTA") + grupo(70, "1");
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        s += grupo(10, std::to_string(x)) + grupo(20, std::to_string(y));
    s += grupo(0, "CIRCLE") + grupo(8, "PLANTA") + grupo(10, std::to_string((x0 + x1) / 2)) +
         grupo(20, std::to_string((y0 + y1) / 2)) + grupo(40, "2");
    s += grupo(0, "ENDSEC") + grupo(0, "EOF");
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/planta.dxf";
    std::ofstream(ruta, std::ios::binary) << s;

    LeerDXF lector;
    const auto d = lector.leerFichero(ruta, 1.0f, [](std::vector<std::string>& capas) { capas = {"PLANTA"}; });
    ASSERT_TRUE(d);
    Plano plano("Plano001");
    plano.ponFormato(Plano::Formato::dxf);
    ActoresPlano actores(plano, vista.dameRenderer());
    ASSERT_TRUE(actores.cargarDXF(static_cast<float>(b[4]) - 0.05f, *d, lector.extMin, lector.extMax, lector.capas));
    plano.ponPrimerPunto({0, 0});
    plano.situar({lector.extMin[0], lector.extMin[1]});
    actores.actualizar();

    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    vista.dameEscena().vistaAlzadoMenosY();
    vtkCamera* c = vista.dameRenderer()->GetActiveCamera();
    c->Azimuth(-30);
    c->Elevation(35);
    c->OrthogonalizeViewUp();
    vista.dameRenderer()->ResetCamera(actores.dameActorPlano()->GetBounds());
    c->Zoom(1.3);
    vista.dameRenderer()->ResetCameraClippingRange();
    vista.dameVistaVTK()->renderWindow()->Render();
    QTest::qWait(50);
    const QImage imagen = vista.dameVistaVTK()->grabFramebuffer();
    ASSERT_FALSE(imagen.isNull());
    imagen.save(QString::fromStdString(std::string(ZENDA_TEST_TMP) + "/plano_bajo_planta_baja.png"));
    int azul = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor p = imagen.pixelColor(x, y);
            if (p.blue() > 200 && p.red() < 90 && p.green() > 100 && p.green() < 180) ++azul;
        }
    EXPECT_GT(azul, 2000);
    desenlazarEscena();
}
