// The singular-elements viewer on the example's floor: an element defined by clicking
// three vertex spheres, finished, then deleted from its menu.

#include "EntornoFormularios.h"

#include <QAction>
#include <QMenu>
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
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// The elements drawn in the space (the roofs made from the geometry are not).
int elementosDe(Espacio& e) {
    int n = 0;
    for (int i = 0; i < e.dameNumeroHijos(); ++i)
        if (auto* m = dynamic_cast<MuroCubierta*>(e.dameHijo(i))) n += !piezas::esAutomatica(e, *m);
    return n;
}

// The viewer on a floor, seen from below at a slant.
struct VisorPlanta {
    explicit VisorPlanta(Planta& planta) {
        v.resize(808, 574);
        v.show();
        QApplication::processEvents();
        v.mostrarPlanta(planta);
        vtkCamera* camara = v.dameRenderer()->GetActiveCamera();
        camara->Elevation(-35);
        camara->Azimuth(20);
        v.dameRenderer()->ResetCamera();
    }
    TforVentanaVisualizacionCubiertas v;
};

}  // namespace

TEST(VisualizacionCubiertas, DefinirYEliminarUnElemento) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* planta = ejemplo.buscar<Planta>("P01");
    auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
    ASSERT_TRUE(planta && espacio);
    const int antes = elementosDe(*espacio);
    VisorPlanta visor(*planta);
    TforVentanaVisualizacionCubiertas& v = visor.v;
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
    using Eleccion = TforVentanaVisualizacionCubiertas::Eleccion;
    v.ponElegirAccion([&](const std::vector<MuroCubierta*>& elementos) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TforVentanaMuroCubierta*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            dialogo = true;
            guardarCaptura(*d, "cubiertas_editar");
            QTest::mouseClick(qobject_cast<QPushButton*>(d->control("btnCancelar")), Qt::LeftButton);
        });
        return Eleccion{elementos.front(), "Editar"};
    });
    v.alHacerClic(px, py, false);
    EXPECT_TRUE(dialogo);
    EXPECT_EQ(prueba::registro(*elemento), registro);
    std::string ofrecido;
    v.ponElegirAccion([&](const std::vector<MuroCubierta*>& elementos) {
        ofrecido = elementos.front()->dameNombre();
        return Eleccion{elementos.front(), "Eliminar"};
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

namespace {

// Closes every pop-up menu still open, so that a test never waits on one.
void cerrarMenus() {
    while (QWidget* m = QApplication::activePopupWidget()) m->close();
}

}  // namespace

// A vertex shared by two spaces offers both in the candidate menu: opening an entry shows
// that space's outlines blue and the other's green; "Asignar Espacio" assigns it and puts
// its outlines back to green.
TEST(VisualizacionCubiertas, MenuDeEspaciosResaltaElAbierto) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* planta = ejemplo.buscar<Planta>("P01");
    auto* e1 = ejemplo.buscar<Espacio>("P01_E01");
    auto* e2 = ejemplo.buscar<Espacio>("P01_E02");
    ASSERT_TRUE(planta && e1 && e2);
    std::array<float, 3> comun{};
    bool hallado = false;
    for (int i = 0; i < e1->dameNumeroVertices() && !hallado; ++i)
        for (int j = 0; j < e2->dameNumeroVertices() && !hallado; ++j) {
            float x1, y1, z1, x2, y2, z2;
            e1->dameVertice(i, x1, y1, z1);
            e2->dameVertice(j, x2, y2, z2);
            if (std::hypot(x1 - x2, y1 - y2) < 1e-3f && std::fabs(z1 - z2) < 1e-3f) {
                comun = {x1, y1, z1};
                hallado = true;
            }
        }
    ASSERT_TRUE(hallado);
    VisorPlanta visor(*planta);
    TforVentanaVisualizacionCubiertas& v = visor.v;
    const std::array<double, 3> verde{0, 0.6, 0}, azul{0, 0, 1};
    EXPECT_EQ(v.dameColorContorno("P01_E01"), verde);
    v.dameBotonCrear()->trigger();
    QStringList entradas;
    std::array<double, 3> abierto{}, otro{};
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            for (QAction* a : menu->actions()) entradas << a->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Right);
            abierto = v.dameColorContorno(desdeUnicode(entradas.value(1)));
            otro = v.dameColorContorno(desdeUnicode(entradas.value(0)));
            guardarCaptura(v, "cubiertas_espacio_resaltado");
            if (auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget()); sub && sub != menu)
                QTest::keyClick(sub, Qt::Key_Return);
        }
        cerrarMenus();
    });
    const auto [px, py] = pixel(v.dameRenderer(), comun[0], comun[1], comun[2]);
    v.alHacerClic(px, py, false);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_TRUE(entradas.contains("P01_E01") && entradas.contains("P01_E02")) << entradas.join(",").toStdString();
    EXPECT_EQ(abierto, azul);
    EXPECT_EQ(otro, verde);
    // The space of the opened entry owns the new element; its outline is green again.
    MuroCubierta* nuevo = v.dameDefinicion()->dameNuevo();
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->damePadre()->dameNombre(), desdeUnicode(entradas.value(1)));
    EXPECT_EQ(v.dameColorContorno(desdeUnicode(entradas.value(1))), verde);
}

// Browsing offers every element under the pointer: two elements over the same three
// corners of a space, at floor and at ceiling level, seen from above, are both offered.
TEST(VisualizacionCubiertas, NavegarOfreceTodosLosElementosBajoElPuntero) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* planta = ejemplo.buscar<Planta>("P01");
    auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
    ASSERT_TRUE(planta && espacio);
    VisorPlanta visor(*planta);
    TforVentanaVisualizacionCubiertas& v = visor.v;
    using Eleccion = TforVentanaVisualizacionCubiertas::Eleccion;
    std::vector<std::string> ofrecidos;
    v.ponElegirAccion([&](const std::vector<MuroCubierta*>& elementos) {
        ofrecidos.clear();
        for (MuroCubierta* m : elementos) ofrecidos.push_back(m->dameNombre());
        return Eleccion{};
    });
    v.ponElegirEspacio([](const ListaTextos&) { return std::string("P01_E01"); });
    float altura = 0;
    espacio->dameReal("Altura", altura);
    std::vector<std::string> nombres;
    float cx = 0, cy = 0, cz = 0;
    for (float nivel : {altura, 0.0f}) {
        v.dameBotonCrear()->trigger();
        for (int i = 0; i < 3; ++i) {
            float x, y, z;
            espacio->dameVertice(i, x, y, z);
            const auto [px, py] = pixel(v.dameRenderer(), x, y, z + nivel);
            v.alHacerClic(px, py, false);
            if (nivel == 0) {
                cx += x / 3;
                cy += y / 3;
                cz = z + altura / 2;
            }
        }
        ASSERT_NE(v.dameDefinicion()->dameNuevo(), nullptr);
        nombres.push_back(v.dameDefinicion()->dameNuevo()->dameNombre());
        v.btnFinCrearClick();
    }
    for (const std::string& n : nombres) ASSERT_NE(espacio->buscarPorNombre(n), nullptr) << n;
    v.btnVistaEnPlantaClick();
    const auto [px, py] = pixel(v.dameRenderer(), cx, cy, cz);
    v.alHacerClic(px, py, false);
    for (const std::string& n : nombres)
        EXPECT_NE(std::find(ofrecidos.begin(), ofrecidos.end(), n), ofrecidos.end()) << n;
    guardarCaptura(v, "cubiertas_dos_elementos");
}

// Clicked on the spheres of the window: a sphere clicked again in the same element is told
// and not taken twice; an element closed with fewer than three vertices is told and dropped.
TEST(VisualizacionCubiertas, VerticeRepetidoYElementoDeMenosDeTres) {
    struct Caso {
        const char* nombre;
        std::vector<int> clics;   // vertices of the space, top spheres
        int puntos;               // taken by the element
        int elementos;            // kept
        const char* mensaje;      // told, if any
    };
    const Caso casos[] = {
        {"tres", {0, 1, 2}, 3, 1, nullptr},
        {"repetido", {0, 1, 1, 2}, 3, 1, "Ha seleccionado un v\xE9rtice repetido que no se a\xF1" "adir\xE1"},
        {"dos", {0, 1}, 2, 0, "No se puede crear un elemento con menos de tres v\xE9rtices"},
    };
    asegurarAplicacionVTK();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_TRUE(planta && espacio);
        const int antes = elementosDe(*espacio);
        VisorPlanta visor(*planta);
        TforVentanaVisualizacionCubiertas& v = visor.v;
        v.ponElegirEspacio([](const ListaTextos&) { return std::string("P01_E01"); });
        QWidget* lienzo = nullptr;
        for (QWidget* w : v.findChildren<QWidget*>())
            if (w->inherits("QVTKOpenGLNativeWidget")) lienzo = w;
        ASSERT_NE(lienzo, nullptr);
        v.dameRenderer()->GetRenderWindow()->Render();
        QToolButton* crear = nullptr;
        for (QToolButton* b : v.findChildren<QToolButton*>())
            if (b->defaultAction() == v.dameBotonCrear()) crear = b;
        ASSERT_NE(crear, nullptr);
        QTest::mouseClick(crear, Qt::LeftButton);
        ejemplo.guion.vaciar();
        float altura = 0;
        espacio->dameReal("Altura", altura);
        for (int i : c.clics) {
            float x, y, z;
            espacio->dameVertice(i, x, y, z);
            const auto [px, py] = pixel(v.dameRenderer(), x, y, z + altura);
            QTest::mouseClick(lienzo, Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
        }
        EXPECT_EQ(v.dameDefinicion()->dameNumeroPuntos(), c.puntos);
        QTest::mouseClick(lienzo, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(v.dameBotonCrear()->isChecked());
        EXPECT_EQ(elementosDe(*espacio), antes + c.elementos);
        const auto& mensajes = ejemplo.guion.dameMensajes();
        if (!c.mensaje) {
            EXPECT_TRUE(mensajes.empty());
            continue;
        }
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes.front().texto, c.mensaje);
    }
}
