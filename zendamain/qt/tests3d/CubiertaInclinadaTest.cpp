// A pitched roof of two slopes over an attic, drawn on a real display (Xvfb) step by step as
// the user's guide teaches it ("Una cubierta inclinada de dos aguas sobre un bajo
// cubierta"): the attic floor through the floor dialog, its walls and floor, the ridge as a
// 3D auxiliary line typed in the point-coordinates window with its heights in the "Cota"
// dialog, the free view turned by a drag, the slopes and the gables clicked on their spheres
// in it with the right-button menu between them; then saved, read back and calculated.
// Also the free view itself: a drag turns it and picks nothing, a click picks, and its
// button shows plainly that it is down.
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/tests3d/CasaConBajoCubierta.h"
#include "climate/Defectos.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor3d/ElementosEditor3D.h"
#include "editor3d/PantallaEspacio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/bdLineas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <vtkSphereSource.h>

#include <cmath>
#include <fstream>

namespace {

using namespace prueba;

// What the surfaces of a space that match `es` add up to: count, area and the sum of their
// unit normals weighted by area, from their vertices.
struct Superficies {
    int numero = 0;
    double area = 0;
    std::array<double, 3> normal{0, 0, 0};
};
// The vertices a surface is placed at (as written and calculated).
std::vector<std::array<double, 3>> verticesColocados(Muro& m) {
    m.calcularCoordenadas();
    std::vector<std::array<double, 3>> v;
    for (int i = 0; i < m.dameNumeroVertices(); ++i) {
        float x, y, z;
        m.dameVertice(i, x, y, z);
        v.push_back({x, y, z});
    }
    return v;
}

// Newell's normal of a surface's placed vertices: twice its area long.
std::array<double, 3> normalNewell(Muro& m) {
    const auto v = verticesColocados(m);
    std::array<double, 3> n{0, 0, 0};
    for (std::size_t k = 0; k < v.size(); ++k) {
        const auto& a = v[k];
        const auto& b = v[(k + 1) % v.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}
std::array<double, 3> unitaria(std::array<double, 3> n) {
    const double m = std::hypot(n[0], n[1], n[2]);
    for (double& c : n) c /= m;
    return n;
}

template <class Tipo>
Superficies superficies(Espacio& espacio, int vertices = 0) {
    Superficies s;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Tipo*>(espacio.dameHijo(i));
        if (!m || (vertices && static_cast<int>(verticesColocados(*m).size()) != vertices)) continue;
        const std::array<double, 3> n = normalNewell(*m);
        ++s.numero;
        s.area += std::hypot(n[0], n[1], n[2]) / 2;
        for (int j = 0; j < 3; ++j) s.normal[j] += n[j] / 2;
    }
    return s;
}

class CubiertaInclinada : public CasaConBajoCubierta {
protected:
    QWidget* vista() { return editor->dameVista().dameVistaVTK(); }
    void foto(const char* fichero) {
        render();
        vista()->window()->grab().save(QString(ZENDA_TEST_TMP) + "/" + fichero);
    }
    // A drag from `a` to `b` with `boton` held, in steps, as the window system delivers it.
    void arrastrar(QPoint a, QPoint b, Qt::MouseButton boton = Qt::LeftButton) {
        raton(vista(), QEvent::MouseButtonPress, a, boton, boton);
        for (int k = 1; k <= 8; ++k) raton(vista(), QEvent::MouseMove, a + (b - a) * k / 8, Qt::NoButton, boton);
        raton(vista(), QEvent::MouseButtonRelease, b, boton, Qt::NoButton);
        QTest::qWait(20);
    }
    // A click, without a drag, on what is drawn at the world point (x, y, z).
    void clic(double x, double y, double z) {
        QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, z));
        QTest::qWait(20);
    }
    // A right click without a drag, away from the house: the drawing tools' menu opens at
    // the pointer and its item `nombre` is chosen.
    void menuDerecho(const char* nombre) {
        QMenu* menu = editor->dameMenu("PopupDerecho");
        menu->hide();
        const QPoint p(vista()->width() - 40, 40);
        QCursor::setPos(vista()->mapToGlobal(p));
        QTest::mouseClick(vista(), Qt::RightButton, Qt::NoModifier, p);
        // The menu opens from the event loop: a loaded machine takes its time.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000)) << nombre;
        QAction* item = menu->findChild<QAction*>(nombre);
        ASSERT_NE(item, nullptr) << nombre;
        item->trigger();
        menu->hide();
        QTest::qWait(20);
    }
    // The camera's elevation over its focal point, degrees.
    double elevacion() {
        vtkCamera* c = editor->dameVista().dameRenderer()->GetActiveCamera();
        double f[3], p[3];
        c->GetFocalPoint(f);
        c->GetPosition(p);
        return std::atan2(p[2] - f[2], std::hypot(p[0] - f[0], p[1] - f[1])) * 180 / M_PI;
    }
    double azimut() {
        vtkCamera* c = editor->dameVista().dameRenderer()->GetActiveCamera();
        double f[3], p[3];
        c->GetFocalPoint(f);
        c->GetPosition(p);
        return std::atan2(p[1] - f[1], p[0] - f[0]) * 180 / M_PI;
    }
    // The mean colour of a tool-bar button as drawn.
    static QColor colorMedio(QWidget* boton) {
        const QImage imagen = boton->grab().toImage();
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
            }
        const double n = double(imagen.width()) * imagen.height();
        return QColor(int(r / n), int(g / n), int(b / n));
    }
};

TEST_F(CubiertaInclinada, DosAguasSobreUnBajoCubiertaComoEnseniaLaAyuda) {
    // Steps 1 and 2: the constructions chosen, the ground floor as the earlier sections of
    // the guide draw it, and the attic through the real floor dialog; the proposed level
    // is P01's top.
    std::string cotaPropuesta;
    Espacio* atico = dibujarCasa(cotaPropuesta);
    ASSERT_NE(atico, nullptr) << textosMensajes();
    Planta* p02 = planta("P02");
    EXPECT_NEAR(std::stod(cotaPropuesta), 3, 1e-6) << cotaPropuesta;
    EXPECT_NEAR(p02->dameZ(), 3, 1e-6);
    EXPECT_EQ(editor->dameEstado().plantaActual, "P02");

    // Step 3: the knee walls and the attic's floor, and a flat roof until the slopes are
    // drawn.
    editor->dameAccion("btnCrearMuros")->trigger();
    editor->dameAccion("ToolButton8")->trigger();
    EXPECT_EQ(superficies<ParedExterior>(*atico).numero, 5) << textosMensajes();
    ASSERT_NE(atico->dameTecho(), nullptr);
    EXPECT_EQ(atico->dameTecho()->dameTipo(), ParedExterior::codigo);
    EXPECT_EQ(superficies<MuroCubierta>(*atico).numero, 0);

    // Step 4: the ridge, typed, at 6 m at both ends.
    editor->dameAccion("btnLineaCumbre")->trigger();
    editor->dameAccion("btnCoordenadas")->trigger();
    ASSERT_TRUE(coordenadas()->isVisible());
    teclear(0, 4);
    bool cotaVista = false;
    QTimer::singleShot(200, [&] {
        auto* dialogo = dynamic_cast<TforVentanaCota*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        cotaVista = true;
        for (const char* caja : {"edtCota1", "edtCota2"}) dialogo->findChild<QLineEdit*>(caja)->setText("6");
        QTest::mouseClick(dialogo->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    });
    teclear(10, 4);
    ASSERT_TRUE(cotaVista) << textosMensajes();
    editor->dameAccion("btnCoordenadas")->trigger();
    Linea* cumbrera = nullptr;
    for (int i = 0; i < dameBdLineas()->dameNumeroHijos(); ++i)
        if (auto* l = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(i)); l && l->dameTipoLinea() == 1) cumbrera = l;
    ASSERT_NE(cumbrera, nullptr) << textosMensajes();
    const Point3 oeste = cumbrera->dameInicio(), este = cumbrera->dameFin();
    EXPECT_NEAR(oeste.x, 0, 1e-4);
    EXPECT_NEAR(oeste.y, 4, 1e-4);
    EXPECT_NEAR(oeste.z, 6, 1e-4);
    EXPECT_NEAR(este.x, 10, 1e-4);
    EXPECT_NEAR(este.y, 4, 1e-4);
    EXPECT_NEAR(este.z, 6, 1e-4);

    // Step 5: the free view, its button plainly down; a drag turns the house to be seen from
    // the south-west and above. From the plan view (looking north, the camera south of the
    // house) 45 degrees of azimuth and 50 of elevation are a drag of 45/200 of the width to
    // the right and 50/200 of the height upwards.
    editor->dameAccion("btnTrackball3")->trigger();
    ASSERT_TRUE(editor->dameAccion("btnTrackball3")->isChecked());
    const QSize tamano = vista()->size();
    const QPoint centro(tamano.width() / 2, tamano.height() / 2);
    arrastrar(centro, centro + QPoint(tamano.width() * 45 / 200, -tamano.height() * 50 / 200));
    EXPECT_NEAR(elevacion(), 40, 2);
    EXPECT_NEAR(azimut(), -135, 2);
    EXPECT_GT(editor->dameVista().dameRenderer()->GetActiveCamera()->GetViewUp()[2], 0.5);
    foto("cubierta_vista_libre.png");

    // Step 6: the singular-element tool; the spheres of the attic and the ridge.
    editor->dameAccion("btnCrearCubiertas")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular) << textosMensajes();
    EXPECT_TRUE(editor->dameEstado().modoTrackball);
    EXPECT_EQ(desdeUnicode(editor->dameBarraEstado().currentMessage()), "Creando Cubiertas");
    guion.vaciar();

    // Steps 7 to 10: each slope and gable clicked on its spheres, counter-clockwise seen from
    // outside, closed by "Nuevo Elemento" of the right-button menu; the gables after
    // "Tipo de Elemento" > "Cerramiento Exterior"; then "Fin".
    const double alero = 4, cima = 6;
    for (auto [x, y, z] : {std::tuple{0.0, 0.0, alero}, {10.0, 0.0, alero}, {10.0, 4.0, cima}, {0.0, 4.0, cima}}) clic(x, y, z);
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().puntos.size(), 4u) << textosMensajes();
    menuDerecho("btnNuevoElemento");
    for (auto [x, y, z] : {std::tuple{10.0, 8.0, alero}, {0.0, 8.0, alero}, {0.0, 4.0, cima}, {10.0, 4.0, cima}}) clic(x, y, z);
    menuDerecho("btnNuevoElemento");
    menuDerecho("CerramientoExterior2");
    for (auto [x, y, z] : {std::tuple{0.0, 8.0, alero}, {0.0, 0.0, alero}, {0.0, 4.0, cima}}) clic(x, y, z);
    menuDerecho("btnNuevoElemento");
    for (auto [x, y, z] : {std::tuple{10.0, 0.0, alero}, {10.0, 8.0, alero}, {10.0, 4.0, cima}}) clic(x, y, z);
    foto("cubierta_pinon_este.png");
    menuDerecho("btnFin");
    EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);
    EXPECT_FALSE(editor->dameAccion("btnTrackball3")->isChecked());
    EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();

    // Step 11: two slopes of 10 x sqrt(4^2 + 2^2) m, tilted atan(2/4) towards south and
    // north (each kept as two triangles), and two vertical gables of 8 m^2 facing west and east.
    const auto comprobar = [](Espacio& espacio) {
        const Superficies techos = superficies<MuroCubierta>(espacio);
        EXPECT_EQ(techos.numero, 4);
        EXPECT_NEAR(techos.area, 2 * 10 * std::sqrt(20.0), 1e-3);
        EXPECT_NEAR(techos.normal[0], 0, 1e-3);
        EXPECT_NEAR(techos.normal[1], 0, 1e-3);   // the two slopes face opposite ways
        EXPECT_NEAR(techos.normal[2], 80, 1e-3);   // both upwards: their plan area
        const Superficies pinones = superficies<ParedExterior>(espacio, 3);
        EXPECT_EQ(pinones.numero, 2);
        // The flat roof gave way to the slopes: the knee walls and the gables are left.
        EXPECT_EQ(superficies<ParedExterior>(espacio).numero, 6);
        EXPECT_NEAR(pinones.area, 16, 1e-3);
        EXPECT_NEAR(std::hypot(pinones.normal[0], pinones.normal[1], pinones.normal[2]), 0, 1e-3);
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
            auto* techo = dynamic_cast<MuroCubierta*>(espacio.dameHijo(i));
            if (!techo) continue;
            SCOPED_TRACE(techo->dameNombre());
            const std::array<double, 3> n = unitaria(normalNewell(*techo));
            EXPECT_NEAR(std::acos(n[2]) * 180 / M_PI, std::atan(0.5) * 180 / M_PI, 0.01);
            EXPECT_NEAR(std::fabs(n[1]), std::sin(std::atan(0.5)), 1e-4);
        }
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
            auto* pinon = dynamic_cast<ParedExterior*>(espacio.dameHijo(i));
            if (!pinon || verticesColocados(*pinon).size() != 3) continue;
            SCOPED_TRACE(pinon->dameNombre());
            const auto v = verticesColocados(*pinon);
            // Outwards: west at x = 0, east at x = 10.
            EXPECT_NEAR(unitaria(normalNewell(*pinon))[0], v[0][0] < 5 ? -1 : 1, 1e-4);
        }
    };
    {
        SCOPED_TRACE("dibujada");
        comprobar(*atico);
    }
    std::string construccion;
    for (int i = 0; i < atico->dameNumeroHijos(); ++i)
        if (dynamic_cast<MuroCubierta*>(atico->dameHijo(i))) atico->dameHijo(i)->dameTexto("Construcci\xF3n", construccion);
    EXPECT_EQ(construccion, "Cubierta de teja con MW 10 cm");
    oblicua({-1, 11, -1, 9, 0, 7}, 30);
    foto("cubierta_dos_aguas.png");

    // Saved, read back, and calculated through "Calcular".
    const std::string guardado = base + "/Datos/CubiertaDosAguas.CTE";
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
    guion.vaciar();
    const QStringList calculada = calcular("cubierta_dos_aguas_calculo.txt");
    // A verdict with the demands; the catalogue's tiled roof over a heated attic may be
    // listed for condensation, which names the slopes the calculation took.
    ASSERT_GE(calculada.size(), 4) << calculada.join('\n').toStdString() << textosMensajes();
    EXPECT_TRUE(calculada[0].startsWith(aUnicode("Demanda del edificio: calefacci\xF3n "))) << calculada.join('\n').toStdString();
    EXPECT_TRUE(calculada[3].startsWith("Veredicto: ")) << calculada.join('\n').toStdString();
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/cubierta_dos_aguas_veredicto.png");
}

// In the free view a drag turns the view about the vertical and picks nothing, wherever it
// starts (on a sphere or off the house), and no message follows it; a click without a drag
// picks the sphere under it. The free view's button is drawn plainly apart when down.
TEST_F(CubiertaInclinada, EnLaVistaLibreUnArrastreGiraYUnClicElige) {
    abrir3D();
    QToolButton* boton = nullptr;
    for (QToolBar* barra : editor->findChildren<QToolBar*>())
        if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(editor->dameAccion("btnTrackball3")))) boton = b;
    ASSERT_NE(boton, nullptr);
    const QColor arriba = colorMedio(boton);
    editor->dameAccion("btnTrackball3")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoTrackball);
    QTest::qWait(20);
    const QColor abajo = colorMedio(boton);
    const int diferencia = std::abs(arriba.red() - abajo.red()) + std::abs(arriba.green() - abajo.green()) +
                           std::abs(arriba.blue() - abajo.blue());
    EXPECT_GT(diferencia, 120) << arriba.name().toStdString() << " " << abajo.name().toStdString();
    boton->window()->grab().save(QString(ZENDA_TEST_TMP) + "/vista_libre_boton.png");

    oblicua();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoCerramientoSingular) << textosMensajes();
    guion.vaciar();
    const ElementoEnCurso& curso = editor->dameElementos().dameElementoEnCurso();
    const PantallaEspacio* pantalla = editor->dameElementos().damePantalla("P01_E01");
    ASSERT_NE(pantalla, nullptr);
    const double* esfera = pantalla->dameEsferas()[pantalla->dameEsferas().size() / 2].fuente->GetCenter();
    const double elevacion0 = elevacion();
    struct Caso {
        const char* que;
        QPoint desde, hasta;
        Qt::MouseButton boton;
    };
    const QPoint sobreEsfera = pixelDe(esfera);
    const QPoint fuera(vista()->width() - 30, 30);
    const Caso casos[] = {
        {"desde una esfera, hacia arriba", sobreEsfera, sobreEsfera + QPoint(60, -200), Qt::LeftButton},
        {"desde fuera, muy abajo", fuera, fuera + QPoint(-80, 600), Qt::LeftButton},
        {"con el derecho", fuera, fuera + QPoint(0, 40), Qt::RightButton},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vtkCamera* camara = editor->dameVista().dameRenderer()->GetActiveCamera();
        double antes[3];
        camara->GetPosition(antes);
        arrastrar(c.desde, c.hasta, c.boton);
        double despues[3];
        camara->GetPosition(despues);
        EXPECT_GT(std::hypot(despues[0] - antes[0], despues[1] - antes[1], despues[2] - antes[2]), 0.1);
        EXPECT_TRUE(curso.puntos.empty());
        EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();
        EXPECT_FALSE(editor->dameMenu("PopupDerecho")->isVisible());
        EXPECT_GE(elevacion(), -1e-6);
        EXPECT_LE(elevacion(), 90 + 1e-6);
        EXPECT_GE(camara->GetViewUp()[2], -1e-9);
    }
    EXPECT_NE(elevacion(), elevacion0);
    // Back to an oblique view, a click on the sphere enters it.
    oblicua();
    QTest::mouseClick(vista(), Qt::LeftButton, Qt::NoModifier, pixelDe(esfera));
    QTest::qWait(20);
    ASSERT_EQ(curso.puntos.size(), 1u) << textosMensajes();
    EXPECT_NEAR(curso.puntos[0].x, esfera[0], 1e-4);
    EXPECT_NEAR(curso.puntos[0].y, esfera[1], 1e-4);
    EXPECT_NEAR(curso.puntos[0].z, esfera[2], 1e-4);
    editor->fin();
}

}  // namespace
