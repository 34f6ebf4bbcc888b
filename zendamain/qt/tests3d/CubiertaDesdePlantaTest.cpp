// A pitched roof of two slopes over an attic made from the plan editor on a real display
// (Xvfb), step by step as the user's guide teaches it ("La cubierta inclinada desde el
// editor de planta"): the attic as in the 3D road, then in the plan editor the ridge drawn
// with "L.Cub." and its heights in the "Cota" dialog, and "Cubierta": in the roofs viewer
// the view turned by a drag, each slope and gable clicked on its spheres after "Definir
// elemento de Cubierta" and closed with the right button; then saved, read back and
// calculated.
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/tests3d/CasaConBajoCubierta.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include "editor2d/dialogos/DialogosMedidas.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/bdLineas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using namespace prueba;

// Newell's normal of a surface's placed vertices: twice its area long.
std::array<double, 3> normalNewell(Muro& m) {
    m.calcularCoordenadas();
    std::array<double, 3> n{0, 0, 0};
    const int k = m.dameNumeroVertices();
    for (int i = 0; i < k; ++i) {
        float ax, ay, az, bx, by, bz;
        m.dameVertice(i, ax, ay, az);
        m.dameVertice((i + 1) % k, bx, by, bz);
        n[0] += (double(ay) - by) * (double(az) + bz);
        n[1] += (double(az) - bz) * (double(ax) + bx);
        n[2] += (double(ax) - bx) * (double(ay) + by);
    }
    return n;
}

class CubiertaDesdePlanta : public CasaConBajoCubierta {
protected:
    TforVentanaPoligono* planoVisible() {
        for (QMdiSubWindow* s : ventana->dameAreaMDI().subWindowList())
            if (auto* p = dynamic_cast<TforVentanaPoligono*>(s->widget()); p && !s->isHidden()) return p;
        return nullptr;
    }
    static QPoint pixel(TforVentanaPoligono& plano, double x, double y) {
        const PlanoPantalla& p = plano.dameEditor().pantalla;
        return {p.pasarAPantalla("X", x), p.pasarAPantalla("Y", y)};
    }
    static QWidget* lienzo(TforVentanaVisualizacionCubiertas& visor) {
        return visor.findChild<QVTKOpenGLNativeWidget*>();
    }
    // The viewer's widget pixel where a world point is drawn.
    static QPoint pixelVisor(TforVentanaVisualizacionCubiertas& visor, double x, double y, double z) {
        vtkRenderer* r = visor.dameRenderer();
        r->SetWorldPoint(x, y, z, 1);
        r->WorldToDisplay();
        double d[3];
        r->GetDisplayPoint(d);
        const int alto = r->GetRenderWindow()->GetSize()[1];
        const double escala = lienzo(visor)->devicePixelRatioF();
        return QPoint(static_cast<int>(std::lround(d[0] / escala)),
                      static_cast<int>(std::lround((alto - 1 - d[1]) / escala)));
    }
    static void clicVisor(TforVentanaVisualizacionCubiertas& visor, double x, double y, double z,
                          Qt::MouseButton boton = Qt::LeftButton) {
        QTest::mouseClick(lienzo(visor), boton, Qt::NoModifier, pixelVisor(visor, x, y, z));
        QTest::qWait(20);
    }
    static void pulsar(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::qWait(20);
    }
    // A drag from `a` to `b` with the left button, in steps, as the window system delivers it.
    static void arrastrar(QWidget* w, QPoint a, QPoint b) {
        raton(w, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 8; ++k) raton(w, QEvent::MouseMove, a + (b - a) * k / 8, Qt::NoButton, Qt::LeftButton);
        raton(w, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(20);
    }
    static void guardarCaptura(QWidget& w, const char* fichero) {
        w.grab().save(QString(ZENDA_TEST_TMP) + "/" + fichero);
    }
};

TEST_F(CubiertaDesdePlanta, DosAguasDesdeElEditorDePlantaComoEnseniaLaAyuda) {
    // The ground floor and the attic as the guide's 3D road makes them: 10 x 8 m, 3 m
    // spaces; the attic's 1 m knee walls and its floor, no flat roof.
    std::string cotaPropuesta;
    Espacio* atico = dibujarCasa(cotaPropuesta);
    ASSERT_NE(atico, nullptr) << textosMensajes();
    editor->dameAccion("btnCrearMuros")->trigger();
    editor->dameAccion("ToolButton8")->trigger();
    guion.vaciar();

    // Step 1: "Opciones", "Siguiente": the plan editor.
    ventana->dameBoton("btnOpciones")->trigger();
    auto* siguiente = ventana->dameVentanaOpciones().findChild<QPushButton*>("btnSiguiente");
    ASSERT_NE(siguiente, nullptr);
    EXPECT_EQ(siguiente->text(), "Siguiente");
    auto* triangular = ventana->dameVentanaOpciones().findChild<QCheckBox*>("Triangula");
    ASSERT_NE(triangular, nullptr);
    EXPECT_EQ(desdeUnicode(triangular->text()), "Triangulaci\xF3n Autom\xE1tica");
    EXPECT_TRUE(triangular->isChecked());
    pulsar(siguiente);
    QTest::qWait(50);
    TforVentanaPoligono* plano = planoVisible();
    ASSERT_NE(plano, nullptr);
    EXPECT_EQ(desdeUnicode(plano->windowTitle()), "Definici\xF3n Geom\xE9trica");

    // Step 2: the attic in the "Planta" list.
    auto* plantas = qobject_cast<QComboBox*>(plano->control("cbListaPlantas"));
    plantas->setCurrentIndex(plantas->findText("P02"));
    ASSERT_EQ(plano->dameEditor().plantaActual, "P02");

    // Step 3: the ridge, "L.Cub." dragged from the middle of the west side to the middle of
    // the east side; its ends at 6 m in the "Cota" dialog.
    auto* lineaCubierta = qobject_cast<QToolButton*>(plano->control("btnLineaCubierta"));
    ASSERT_NE(lineaCubierta, nullptr);
    EXPECT_EQ(lineaCubierta->text(), "L.Cub.");
    EXPECT_EQ(lineaCubierta->toolTip(), "Linea Auxiliar de Cubierta");
    pulsar(lineaCubierta);
    bool cotaVista = false;
    QTimer::singleShot(200, [&] {
        auto* dialogo = dynamic_cast<TforVentanaCota*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        cotaVista = true;
        EXPECT_EQ(dialogo->windowTitle(), "Cota");
        QStringList etiquetas;
        for (QLabel* l : dialogo->findChildren<QLabel*>()) etiquetas << l->text();
        EXPECT_TRUE(etiquetas.contains("Cota Primer Punto:") && etiquetas.contains("Cota Segundo Punto:"))
            << etiquetas.join("|").toStdString();
        EXPECT_EQ(dialogo->findChild<QPushButton*>("btnAceptar")->text(), "Aceptar");
        for (const char* caja : {"edtCota1", "edtCota2"}) dialogo->findChild<QLineEdit*>(caja)->setText("6");
        QTest::mouseClick(dialogo->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    });
    arrastrar(plano->dameImagen(), pixel(*plano, 0, 4), pixel(*plano, 10, 4));
    ASSERT_TRUE(cotaVista) << textosMensajes();
    Linea* cumbrera = nullptr;
    for (int i = 0; i < dameBdLineas()->dameNumeroHijos(); ++i)
        if (auto* l = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(i)); l && l->dameTipoLinea() == 1) cumbrera = l;
    ASSERT_NE(cumbrera, nullptr) << textosMensajes();
    const Point3 oeste = cumbrera->dameInicio(), este = cumbrera->dameFin();
    for (auto [punto, x] : {std::pair{oeste, 0.0}, {este, 10.0}}) {
        EXPECT_NEAR(punto.x, x, 1e-4);
        EXPECT_NEAR(punto.y, 4, 1e-4);
        EXPECT_NEAR(punto.z, 6, 1e-4);
    }

    // Step 4: "Cubierta" opens "Definición de Cubiertas" on the attic: blue spheres at its
    // vertices, red ones at the ridge's ends.
    auto* cubierta = qobject_cast<QToolButton*>(plano->control("btnDefCubierta"));
    ASSERT_NE(cubierta, nullptr);
    EXPECT_EQ(cubierta->text(), "Cubierta");
    EXPECT_EQ(cubierta->toolTip(), "Definir Cubierta");
    pulsar(cubierta);
    TforVentanaVisualizacionCubiertas* visor = plano->dameVisorCubiertas();
    ASSERT_NE(visor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(visor));
    EXPECT_EQ(desdeUnicode(visor->windowTitle()), "Definici\xF3n de Cubiertas");
    ASSERT_EQ(visor->dameDefinicion()->espacios().size(), 1u);

    // Step 5: a drag upwards turns the view to see the house from the south and above.
    QWidget* vista = lienzo(*visor);
    const QPoint centro(vista->width() / 2, vista->height() / 2);
    arrastrar(vista, centro, centro + QPoint(vista->width() / 8, -vista->height() / 4));
    guardarCaptura(*visor, "planta_cubierta_girada.png");

    // Steps 6 to 8: each element with "Definir elemento de Cubierta", its spheres clicked
    // counter-clockwise seen from outside, closed with the right button.
    QAction* definir = visor->dameBotonCrear();
    QToolButton* botonDefinir = nullptr;
    for (QToolBar* barra : visor->findChildren<QToolBar*>())
        if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(definir))) botonDefinir = b;
    ASSERT_NE(botonDefinir, nullptr);
    EXPECT_EQ(botonDefinir->text(), "Definir elemento de Cubierta");
    const double alero = 4, cima = 6;
    using Vertices = std::vector<std::array<double, 3>>;
    const Vertices elementos[] = {
        {{0, 0, alero}, {10, 0, alero}, {10, 4, cima}, {0, 4, cima}},    // south slope
        {{10, 8, alero}, {0, 8, alero}, {0, 4, cima}, {10, 4, cima}},    // north slope
        {{0, 4, cima}, {0, 8, alero}, {0, 0, alero}},                     // west gable, from the ridge
        {{10, 4, cima}, {10, 0, alero}, {10, 8, alero}},                  // east gable, from the ridge
    };
    for (const Vertices& vertices : elementos) {
        // No menu opens on the way: a gable begun on a ridge end belongs to the floor's one
        // space, and the right click on the new element's first sphere only closes it.
        bool menu = false;
        QTimer vigia;
        vigia.setInterval(100);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            while (QWidget* m = QApplication::activePopupWidget()) {
                menu = true;
                m->close();
            }
        });
        vigia.start();
        pulsar(botonDefinir);
        ASSERT_TRUE(definir->isChecked());
        for (const auto& v : vertices) clicVisor(*visor, v[0], v[1], v[2]);
        ASSERT_NE(visor->dameDefinicion()->dameNuevo(), nullptr) << textosMensajes();
        EXPECT_EQ(visor->dameDefinicion()->dameNuevo()->dameVertices3D().size(), vertices.size());
        const std::size_t antes = visor->dameDefinicion()->elementos().size();
        clicVisor(*visor, vertices[0][0], vertices[0][1], vertices[0][2], Qt::RightButton);
        QTest::qWait(250);
        vigia.stop();
        EXPECT_FALSE(menu);
        EXPECT_FALSE(definir->isChecked());
        EXPECT_EQ(visor->dameDefinicion()->elementos().size(), antes + vertices.size() - 3);
    }
    guardarCaptura(*visor, "planta_cubierta_visor.png");
    guardarCaptura(*plano, "planta_cubierta_plano.png");
    EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();

    // Two slopes of 10 x sqrt(4^2 + 2^2) m tilted atan(2/4), facing south and north, and two
    // upright gables of 8 m^2 facing west and east: each held once.
    const auto comprobar = [](Espacio& espacio) {
        struct Pieza {
            double area, inclinacion, nx, ny;
        };
        std::vector<Pieza> piezas;
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<MuroCubierta*>(espacio.dameHijo(i));
            if (!m) continue;
            const std::array<double, 3> n = normalNewell(*m);
            const double largo = std::hypot(n[0], n[1], n[2]);
            piezas.push_back({largo / 2, std::acos(n[2] / largo) * 180 / M_PI, n[0] / largo, n[1] / largo});
        }
        // With "Triangulación Automática" (the default) each slope is kept as two triangles.
        struct Cara {
            double area, inclinacion, nx, ny;
            int piezas;
        };
        const double pendiente = std::atan(0.5) * 180 / M_PI;
        const Cara esperadas[] = {
            {10 * std::sqrt(20.0), pendiente, 0, -std::sin(std::atan(0.5)), 2},
            {10 * std::sqrt(20.0), pendiente, 0, std::sin(std::atan(0.5)), 2},
            {8, 90, -1, 0, 1},
            {8, 90, 1, 0, 1},
        };
        EXPECT_EQ(piezas.size(), 6u);
        for (const Cara& e : esperadas) {
            SCOPED_TRACE(testing::Message() << e.area << " " << e.nx << " " << e.ny);
            int halladas = 0;
            double area = 0;
            for (const Pieza& p : piezas)
                if (std::fabs(p.inclinacion - e.inclinacion) < 0.01 && std::fabs(p.nx - e.nx) < 1e-4 &&
                    std::fabs(p.ny - e.ny) < 1e-4) {
                    ++halladas;
                    area += p.area;
                }
            EXPECT_EQ(halladas, e.piezas);
            EXPECT_NEAR(area, e.area, 1e-3);
        }
    };
    {
        SCOPED_TRACE("dibujada");
        comprobar(*atico);
    }
    EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());

    // Saved, read back, and calculated through "Calcular".
    visor->close();
    const std::string guardado = base + "/Datos/CubiertaDesdePlanta.CTE";
    ventana->ponElegirFichero([guardado](bool) { return guardado; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    Planta* leida = planta("P02");
    ASSERT_NE(leida, nullptr);
    ASSERT_EQ(leida->dameNumeroHijos(), 1);
    {
        SCOPED_TRACE("leida");
        comprobar(*dynamic_cast<Espacio*>(leida->dameHijo(0)));
    }
    EXPECT_TRUE(faltasForjados(*Edificio::dameInstanciaExistente()).empty());
    guion.vaciar();
    const QStringList calculada = calcular("cubierta_desde_planta_calculo.txt");
    ASSERT_GE(calculada.size(), 4) << calculada.join('\n').toStdString() << textosMensajes();
    EXPECT_TRUE(calculada[0].startsWith(aUnicode("Demanda del edificio: calefacci\xF3n "))) << calculada.join('\n').toStdString();
    EXPECT_TRUE(calculada[3].startsWith("Veredicto: ")) << calculada.join('\n').toStdString();
}

}  // namespace
