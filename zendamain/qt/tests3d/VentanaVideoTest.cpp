// The floor animation window ("Ver Planta") on a real display (Xvfb), over the example's
// 3D scene and its real demand results: a floor node draws the floor white on black in
// the window's own render window and collects the floor's spaces with their results;
// other nodes change nothing; closing gives the scene its colours back.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/TforVentanaVideo.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/Vedificio.h"
#include "editor3d/VistaEdificio3D.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "results/Resultados.h"
#include "results/qt/GrupoRadio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActorCollection.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

namespace {

using namespace prueba;

// Fixture that puts loaded demand results beside the main window with the example open, so the
// floor window can be built on a live scene. SetUp opens the window through the base class, loads
// the results and lends them to the window as a raw pointer; TearDown undoes this in the opposite
// order. The tests reach the scene's nodes through escena(), and blancos() judges what was drawn.
class VentanaVideo : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        // An ASSERT in the base SetUp returns from that function alone, so without this check the
        // lines below could use a window or project that was never set up.
        if (HasFatalFailure()) return;
        // Two parent_path() calls drop the file name and its folder: a/b/Ejemplo.CTE gives a.
        const fs::path fuentes = fs::path(ZENDA_EJEMPLO).parent_path().parent_path();
        // The copy comes before the load, which looks the results up by name; copy_file creates no
        // folders, so Resultados must already exist under base.
        fs::copy_file(fuentes / "results/qt/tests/data/EjemploO.res", base + "/Resultados/EjemploO.res",
                      fs::copy_options::overwrite_existing);
        resultados = std::make_unique<Resultados>(*dameDirectorios());
        ASSERT_TRUE(resultados->cargarFicheroRes("EjemploO", "")) << textosMensajes();
        // The results come from a file and no calculation runs here, so the flag is set by hand.
        dameCambios().ponBooleano("Calculado", 1);
        ventana->ponResultadosDemanda(resultados.get());
    }
    void TearDown() override {
        // The window goes first because it was given a raw pointer to resultados. Left to the
        // destructors, the order would be the reverse: members of the derived class die before
        // those of the base.
        VentanaConEditor::TearDown();
        resultados.reset();
    }

    Vedificio& escena() { return ventana->dameVisualizacion3D().dameEscena(); }

    std::unique_ptr<Resultados> resultados;
};

// Counts near-white pixels, all three channels above 200: (201, 201, 201) counts, (255, 255, 200)
// does not.
int blancos(const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    return n;
}

}  // namespace

TEST_F(VentanaVideo, PlantaEnBlancoYSusEspacios) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ASSERT_NE(edificio, nullptr);
    {
    // The enclosing block destroys this window before the 3D editor is drawn again further down.
    TforVentanaVideo video(*resultados, escena(), *edificio, ventana.get());
    video.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
    EXPECT_EQ(video.windowTitle(), "Resultados");
    EXPECT_EQ(video.paginas->tabText(0), "Video");
    EXPECT_EQ(video.rgVariables->numeroElementos(), 14);
    EXPECT_EQ(video.rgVariables->indice(), 0);
    EXPECT_FALSE(video.cbGenerarFotos->isChecked());
    EXPECT_STREQ(video.dameHora()->GetInput(), "Hora");
    ASSERT_EQ(video.Arbol->topLevelItemCount(), 2);
    QTreeWidgetItem* nodoEdificio = video.Arbol->topLevelItem(0);
    ASSERT_GT(nodoEdificio->childCount(), 0);
    QTreeWidgetItem* nodoPlanta = nodoEdificio->child(0);

    // The building, a space and "Agrupaciones" load nothing.
    for (QTreeWidgetItem* otro : {nodoEdificio, nodoPlanta->child(0), video.Arbol->topLevelItem(1)}) {
        video.cargarPlanta(otro);
        EXPECT_EQ(video.dameRenderer()->GetActors()->GetNumberOfItems(), 0);
        EXPECT_TRUE(video.damePoligonosEspacios().empty());
    }

    const QRect zona = video.Arbol->visualItemRect(nodoPlanta);
    // A real click, unlike the direct calls above, so the tree's own signal has to lead to the
    // load; visualItemRect is in viewport coordinates, hence the viewport as target.
    QTest::mouseClick(video.Arbol->viewport(), Qt::LeftButton, {}, zona.center());
    ASSERT_EQ(video.dameRenderer()->GetActors()->GetNumberOfItems(), 1);
    auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre(nodoPlanta->text(0).toStdString()));
    ASSERT_NE(planta, nullptr);
    poligono* suelo = nullptr;
    // Keeps the first scene node owned by the floor. The pointer is borrowed from the scene and is
    // read again after the window closes.
    for (const auto& n : escena().dameNodos())
        if (!suelo && n->propietario == planta) suelo = n.get();
    ASSERT_NE(suelo, nullptr);
    double color[3];
    // VTK pipelines run on demand; without Update the mapper's input could still have no cells.
    video.dameRenderer()->GetActors()->GetLastActor()->GetMapper()->Update();
    auto* caras = video.dameRenderer()->GetActors()->GetLastActor()->GetMapper()->GetInput();
    ASSERT_GT(caras->GetNumberOfCells(), 0);
    // GetTuple writes one double per component, so color has room for three at most. These scalars
    // run to 255, while colorCara below uses 1 for full intensity.
    caras->GetCellData()->GetScalars()->GetTuple(0, color);
    EXPECT_EQ(std::vector<double>(color, color + 3), (std::vector<double>{255, 255, 255}));
    // Fatal on purpose: the loop indexes the polygons by the tree's child number, so the sizes
    // must agree first.
    ASSERT_EQ(video.damePoligonosEspacios().size(), static_cast<std::size_t>(nodoPlanta->childCount()));
    for (int i = 0; i < nodoPlanta->childCount(); ++i) {
        SCOPED_TRACE(i);
        const std::string nombre = nodoPlanta->child(i)->text(0).toStdString();
        EXPECT_EQ(video.damePoligonosEspacios()[static_cast<std::size_t>(i)]->nombreEspacio, nombre);
        ASSERT_NE(video.dameResultadosEspacios()[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(video.dameResultadosEspacios()[static_cast<std::size_t>(i)]->dameNombre(), nombre);
    }
    const MarcoVideo& marco = video.dameMarco();
    EXPECT_LT(marco.xMinimo, marco.xMaximo);
    // The cast drops the fraction: a span of 7.9 gives 7.
    EXPECT_EQ(marco.alto, static_cast<int>(marco.yMaximo - marco.yMinimo));

    video.Ventana->renderWindow()->Render();
    QTest::qWait(50);
    const QImage imagen = video.Ventana->grabFramebuffer();
    imagen.save(QString(ZENDA_TEST_TMP) + "/video_planta.png");
    video.grab().save(QString(ZENDA_TEST_TMP) + "/video_ventana.png");
    // More than a twentieth of the image must be white: at 400 x 300, over 6000 pixels.
    EXPECT_GT(blancos(imagen), imagen.width() * imagen.height() / 20);
    // A point two pixels from the left edge at mid-height must be pure black, so the floor may not
    // reach that edge.
    EXPECT_EQ(imagen.pixelColor(2, imagen.height() / 2), QColor(0, 0, 0));

    // A second load keeps one floor actor and the same spaces.
    video.cargarPlanta(nodoPlanta);
    EXPECT_EQ(video.dameRenderer()->GetActors()->GetNumberOfItems(), 1);
    EXPECT_EQ(video.damePoligonosEspacios().size(), static_cast<std::size_t>(nodoPlanta->childCount()));

    video.reject();
    // Checks that the face is no longer white, not that it has one particular colour.
    EXPECT_NE(suelo->colorCara, (ColorRGB{1, 1, 1}));
    }
    // The scene's own view still draws the building whose floor it lent to the closed window.
    abrir3D();
    const QImage escena3D = editor->dameVista().dameVistaVTK()->grabFramebuffer();
    escena3D.save(QString(ZENDA_TEST_TMP) + "/video_despues_editor.png");
    int edificioDibujado = 0;   // the building's reddish faces over the ground
    for (int y = 0; y < escena3D.height(); ++y)
        for (int x = 0; x < escena3D.width(); ++x) {
            const QColor c = escena3D.pixelColor(x, y);
            // Red must pass 150 and lead both other channels by more than 40: (200, 150, 150)
            // counts, (200, 170, 150) does not. Greys and white never count, as their channels are
            // equal.
            edificioDibujado += c.red() > 150 && c.red() > c.green() + 40 && c.red() > c.blue() + 40;
        }
    EXPECT_GT(edificioDibujado, 1000);
}

// "Ver Planta" of the demand tree's menu opens the window modally over the demand results.
TEST_F(VentanaVideo, VerPlantaDelMenu) {
    int abiertas = 0, nodos = 0;
    // Queued before the trigger because the modal window holds trigger() until it closes; the
    // timer then fires inside the window's own event loop. If no such window is active, the cast
    // gives null and abiertas stays 0.
    QTimer::singleShot(0, [&] {
        if (auto* v = qobject_cast<TforVentanaVideo*>(QApplication::activeModalWidget())) {
            ++abiertas;
            // Read before reject(), while the window is sure to exist.
            nodos = v->Arbol->topLevelItemCount();
            v->reject();
        }
    });
    ventana->damePopupResultados().findChild<QAction*>("VerPlanta1")->trigger();
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(nodos, 2);
}
