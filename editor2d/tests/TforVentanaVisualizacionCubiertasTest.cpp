// The singular-elements viewer on the example's floor: an element defined by clicking
// three vertex spheres, finished, then deleted from its menu.

#include "EntornoFormularios.h"

#include <QAction>
#include <QTimer>
#include <QToolButton>

#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkDataSet.h>
#include <vtkMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "editor2d/TforVentanaParedExterior.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"

using prueba::EjemploDialogos;
using prueba::guardarCaptura;

namespace {

// The window pixel (from its top left) where a point of the scene is drawn.
std::pair<int, int> pixel(vtkRenderer* r, float x, float y, float z) {
    r->SetWorldPoint(x, y, z, 1);
    r->WorldToDisplay();
    double d[3];
    r->GetDisplayPoint(d);
    const int alto = r->GetRenderWindow()->GetSize()[1];
    return {static_cast<int>(d[0] + 0.5), alto - 1 - static_cast<int>(d[1] + 0.5)};
}

int elementosDe(Espacio& e) {
    int n = 0;
    for (int i = 0; i < e.dameNumeroHijos(); ++i) n += dynamic_cast<MuroCubierta*>(e.dameHijo(i)) != nullptr;
    return n;
}

}  // namespace

TEST(VisualizacionCubiertas, DefinirYEliminarUnElemento) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* planta = ejemplo.buscar<Planta>("P01");
    auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
    ASSERT_TRUE(planta && espacio);
    const int antes = elementosDe(*espacio);
    TforVentanaVisualizacionCubiertas v;
    v.resize(808, 574);
    v.show();
    QApplication::processEvents();
    v.mostrarPlanta(*planta);
    vtkCamera* camara = v.dameRenderer()->GetActiveCamera();
    camara->Elevation(-35);
    camara->Azimuth(20);
    v.dameRenderer()->ResetCamera();
    ListaTextos ofrecidos;
    v.ponElegirEspacio([&](const ListaTextos& nombres) {
        ofrecidos = nombres;
        return std::string("P01_E01");
    });
    v.dameBotonCrear()->trigger();
    ASSERT_TRUE(v.dameBotonCrear()->isChecked());
    float altura = 0;
    espacio->dameReal("Altura", altura);
    for (int i = 0; i < 3; ++i) {
        float x, y, z;
        espacio->dameVertice(i, x, y, z);
        const auto [px, py] = pixel(v.dameRenderer(), x, y, z + altura);
        v.alHacerClic(px, py, false);
    }
    MuroCubierta* nuevo = v.dameDefinicion()->dameNuevo();
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->damePadre(), espacio);
    EXPECT_EQ(v.dameDefinicion()->dameNumeroPuntos(), 3);
    const std::string nombre = nuevo->dameNombre();
    guardarCaptura(v, "cubiertas_definiendo");
    v.alHacerClic(2, 2, true);   // a right click finishes the element
    EXPECT_FALSE(v.dameBotonCrear()->isChecked());
    ASSERT_EQ(elementosDe(*espacio), antes + 1);
    auto* elemento = dynamic_cast<MuroCubierta*>(espacio->buscarPorNombre(nombre));
    ASSERT_NE(elemento, nullptr);
    EXPECT_EQ(elemento->dameVertices3D().size(), 3u);
    guardarCaptura(v, "cubiertas_elemento");
    // Drawn by the roof actors: its face, and over it its red outline, not picked.
    int contornos = 0;
    vtkActorCollection* actores = v.dameRenderer()->GetActors();
    actores->InitTraversal();
    while (vtkActor* a = actores->GetNextActor()) {
        double c[3];
        a->GetProperty()->GetColor(c);
        if (a->GetProperty()->GetRepresentation() != VTK_WIREFRAME || c[0] != 1 || c[1] != 0 || c[2] != 0) continue;
        ++contornos;
        EXPECT_FALSE(a->GetPickable());
        EXPECT_EQ(a->GetMapper()->GetInputAsDataSet()->GetNumberOfPoints(), 3);
    }
    EXPECT_EQ(contornos, 1);

    // Browsing: a click on the element's face offers it; "Editar" opens its dialog
    // ("Cancelar" leaves its record as it was), "Eliminar" removes it.
    float cx = 0, cy = 0, cz = 0;
    for (const auto& p : elemento->dameVertices3D()) {
        cx += p[0] / 3;
        cy += p[1] / 3;
        cz += p[2] / 3;
    }
    const auto [px, py] = pixel(v.dameRenderer(), cx, cy, cz);
    const std::string registro = prueba::registro(*elemento);
    bool dialogo = false;
    v.ponElegirAccion([&](MuroCubierta&) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TforVentanaMuroCubierta*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            dialogo = true;
            guardarCaptura(*d, "cubiertas_editar");
            QTest::mouseClick(qobject_cast<QPushButton*>(d->control("btnCancelar")), Qt::LeftButton);
        });
        return std::string("Editar");
    });
    v.alHacerClic(px, py, false);
    EXPECT_TRUE(dialogo);
    EXPECT_EQ(prueba::registro(*elemento), registro);
    std::string ofrecido;
    v.ponElegirAccion([&](MuroCubierta& m) {
        ofrecido = m.dameNombre();
        return std::string("Eliminar");
    });
    v.alHacerClic(px, py, false);
    EXPECT_EQ(ofrecido, nombre);
    EXPECT_EQ(elementosDe(*espacio), antes);
    EXPECT_EQ(ejemplo.ficheroProyecto().find("\"" + nombre + "\""), std::string::npos);
}

// "Definir Cubierta" of the plan editor opens the viewer on the floor shown: two spheres
// for each vertex of each of its spaces.
TEST(VisualizacionCubiertas, AbiertoDesdeElEditorDePlanos) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    TforVentanaPoligono forma;
    forma.resize(1000, 700);
    forma.show();
    QApplication::processEvents();
    ASSERT_EQ(forma.dameEditor().plantaActual, "P01");
    auto* boton = qobject_cast<QToolButton*>(forma.control("btnDefCubierta"));
    ASSERT_NE(boton, nullptr);
    QTest::mouseClick(boton, Qt::LeftButton);
    TforVentanaVisualizacionCubiertas* visor = forma.dameVisorCubiertas();
    ASSERT_NE(visor, nullptr);
    EXPECT_TRUE(visor->isVisible());
    EXPECT_EQ(visor->windowTitle(), QString::fromUtf8("Definición de Cubiertas"));
    int esferas = 0;
    for (Espacio* e : visor->dameDefinicion()->espacios()) esferas += 2 * e->dameNumeroVertices();
    EXPECT_GT(esferas, 0);
    // Spheres plus the two outlines of each space.
    const int outlines = 2 * static_cast<int>(visor->dameDefinicion()->espacios().size());
    EXPECT_EQ(visor->dameRenderer()->GetActors()->GetNumberOfItems(), esferas + outlines);
    visor->close();
}
