// The window and shade tools dragged by real presses and releases in an elevation of the
// example, in the main window on a real display (Xvfb): a drag ended over the sky leaves
// nothing for the next one, a window goes only on the wall under its own press and never
// on a wall deleted meanwhile, no shade without size is kept or saved; "Editar" on a
// building shade given by free vertices opens no dialog and the shade stays in the file.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "common/prueba/Ficheros.h"
#include "editor2d/TforVentanaParedExterior.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "editor3d/poligono.h"
#include "climate/Defectos.h"
#include "model/BuildingShade.h"
#include "model/ContornoPlano.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/PuertoUIQt.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdio>
#include <memory>
#include <utility>
#include <optional>
#include <string>

namespace {

using namespace prueba;

int contar(const std::string& texto, const std::string& trozo) {
    int n = 0;
    for (std::size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
    return n;
}

// The number of `clave` in the record named `nombre` of a saved project.
std::optional<float> valorEnRegistro(const std::string& texto, const std::string& nombre, const std::string& clave) {
    std::size_t p = texto.find("\"" + nombre + "\" =");
    if (p == std::string::npos) return std::nullopt;
    for (p = texto.find('\n', p); p != std::string::npos; p = texto.find('\n', p + 1)) {
        const std::size_t inicio = texto.find_first_not_of(" \t", p + 1);
        if (inicio == std::string::npos || texto.compare(inicio, 2, "..") == 0) break;
        const std::size_t fin = texto.find_first_of(" \t=", inicio);
        if (texto.compare(inicio, fin - inicio, clave) != 0) continue;
        const std::size_t igual = texto.find('=', fin);
        if (igual == std::string::npos) break;
        return std::stof(texto.substr(igual + 1, 40));
    }
    return std::nullopt;
}

class ArrastresEditor3D : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        vtk = editor->dameVista().dameVistaVTK();
        alzado();
    }
    // The south front (walls at y = 0) seen level from the south, the building filling the
    // view's width: the upper rows show only sky.
    void alzado() {
        abrir3D();
        editor->dameEscena().vistaAlzadoMenosY();
        const double caja[6] = {-1, 11, -1, 1, 0, 3};
        editor->dameVista().dameRenderer()->ResetCamera(caja);
        // Depth for all that is drawn, so the ground in front of the walls is in view.
        editor->dameVista().dameRenderer()->ResetCameraClippingRange();
        render();
        cielo = QPoint(4, 4);   // the top left corner, clear of the building and its shades
        ASSERT_FALSE(editor->puntoEnPantalla(cielo.x(), cielo.y())) << "the top row meets no surface or floor";
        ASSERT_TRUE(editor->puntoEnPantalla(pixelDe(8, 0, 2).x(), pixelDe(8, 0, 2).y()));
        guion.vaciar();
    }
    // The example, as shipped, read again and seen as above.
    void reabrir() {
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        alzado();
    }
    void arrastrar(QPoint desde, QPoint hasta) {
        QTest::mousePress(vtk, Qt::LeftButton, {}, desde);
        QTest::mouseMove(vtk, hasta);
        QTest::mouseRelease(vtk, Qt::LeftButton, {}, hasta);
        QTest::qWait(20);
    }
    static Muro* muro(const char* nombre) {
        return dynamic_cast<Muro*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
    poligono* nodoDe(ObjetoBase* elemento) {
        for (const auto& n : editor->dameEscena().dameNodos())
            if (n->propietario == elemento) return n.get();
        return nullptr;
    }
    // Saved with "Guardar" (the name it proposes): the project file's text.
    std::string guardado() {
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return leer(copia);
    }
    void captura(const char* nombre) {
        render();
        editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/" + nombre);
    }

    // A second floor P02 over the example (plantaEncima) and a default glazing, so that
    // a window is made without a word: the south walls a drag on that side may go to.
    struct MurosSur {
        Muro* p02 = nullptr;
        Muro* p01 = nullptr;    // P01_E01's, under P02's
        Muro* p01b = nullptr;   // P01_E02's, east of it
    };
    MurosSur dosPlantas() {
        tipoAnterior_ = std::exchange(Defectos::dameInstancia()->VTipo, "Ventana doble");
        plantaEncima();
        MurosSur m{muroDeVentana("P02", {6, 0}), muro("P01_E01_PE001"), muro("P01_E02_PE001")};
        EXPECT_TRUE(m.p02 && m.p01 && m.p01b);
        return m;
    }
    void TearDown() override {
        if (tipoAnterior_) Defectos::dameInstancia()->VTipo = *tipoAnterior_;
        VentanaConEditor::TearDown();
    }

    QVTKOpenGLNativeWidget* vtk = nullptr;
    QPoint cielo;   // a pixel over the sky

private:
    std::optional<std::string> tipoAnterior_;
};

// Wall A (P01_E02_PE001, no window) and wall B (P01_E01_PE001, one window): a drag from A
// released over the sky makes nothing and leaves nothing, and is refused naming A; the next
// drag, pressed over the sky and released on B, makes no window anywhere, on A least of
// all, and says nothing. A drag on A makes its window there.
TEST_F(ArrastresEditor3D, VentanaSoloEnElMuroDeSuPulsacion) {
    Muro* a = muro("P01_E02_PE001");
    Muro* b = muro("P01_E01_PE001");
    ASSERT_TRUE(a && b);
    const int enA = a->dameNumeroHijos(), enB = b->dameNumeroHijos();
    editor->dameAccion("btnCrearVentana")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoVentana);
    guion.vaciar();
    dameCambios().ponBooleano("Cambios", 0);

    arrastrar(pixelDe(8, 0, 2), cielo);
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "No se ha creado la ventana en P01_E02_PE001: el arrastre termin\xF3 fuera de todo muro. Suelte el "
              "rat\xF3n sobre el muro, donde acaba la ventana.");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    guion.vaciar();
    arrastrar(cielo, pixelDe(2, 0, 2.4));
    EXPECT_EQ(a->dameNumeroHijos(), enA) << textosMensajes();
    EXPECT_EQ(b->dameNumeroHijos(), enB);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    EXPECT_TRUE(editor->dameEstado().modoVentana);   // the tool stays on

    // Its own press decides: a drag along A gives A its window.
    arrastrar(pixelDe(7, 0, 2), pixelDe(9, 0, 2));
    ASSERT_EQ(a->dameNumeroHijos(), enA + 1) << textosMensajes();
    EXPECT_EQ(b->dameNumeroHijos(), enB);
    float x = 0, anchura = 0;
    a->dameHijo(enA)->dameReal("X", x);
    a->dameHijo(enA)->dameReal("Anchura", anchura);
    EXPECT_NEAR(x, 1, 0.1);
    EXPECT_NEAR(anchura, 2, 0.1);
    captura("arrastre_ventana_en_su_muro.png");
}

// A drag pressed on A (4 m, x 6..10) and released on B or on the ground just past A's east
// end: the window stays on A, from the press towards the release and no further than A's
// end, and the saved file says so.
TEST_F(ArrastresEditor3D, VentanaDentroDeSuMuro) {
    struct Caso {
        const char* nombre;
        bool enElSuelo;        // released on the ground past A's east end, else on B
        float desde, hasta;    // the window's ends along A from x = 6
    };
    const Caso casos[] = {{"soltada en el otro muro", false, 0.01f, 2.0f}, {"soltada en el suelo", true, 2.0f, 3.99f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        Muro* a = muro("P01_E02_PE001");
        Muro* b = muro("P01_E01_PE001");
        ASSERT_TRUE(a && b);
        const int enA = a->dameNumeroHijos(), enB = b->dameNumeroHijos();
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana);
        const QPoint suelo(pixelDe(10.6, 0, 0).x(), vtk->height() - 4);
        if (c.enElSuelo) {
            const std::optional<PuntoEspacial> q = editor->puntoEnEscena(suelo.x(), suelo.y());
            ASSERT_TRUE(q) << "the ground is under the bottom row";
            ASSERT_LT(q->y, -0.5f) << "in front of the wall, off its plane";
            ASSERT_GT(suelo.x(), pixelDe(10, 0, 0).x()) << "right of A's east end";
        }
        guion.vaciar();
        arrastrar(pixelDe(8, 0, 2), c.enElSuelo ? suelo : pixelDe(2, 0, 2.4));
        ASSERT_EQ(a->dameNumeroHijos(), enA + 1) << textosMensajes();
        EXPECT_EQ(b->dameNumeroHijos(), enB);
        ObjetoBase* v = a->dameHijo(enA);
        float x = -1, anchura = -1;
        v->dameReal("X", x);
        v->dameReal("Anchura", anchura);
        EXPECT_NEAR(x, c.desde, 0.1);
        EXPECT_NEAR(x + anchura, c.hasta, 0.1);
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + anchura, 4.0f);
        const std::string texto = guardado();
        const std::optional<float> xGuardada = valorEnRegistro(texto, v->dameNombre(), "X");
        const std::optional<float> anchuraGuardada = valorEnRegistro(texto, v->dameNombre(), "WIDTH");
        ASSERT_TRUE(xGuardada && anchuraGuardada);
        EXPECT_NEAR(*xGuardada, x, 0.005);
        EXPECT_NEAR(*anchuraGuardada, anchura, 0.005);
        captura(c.enElSuelo ? "ventana_soltada_en_el_suelo.png" : "ventana_soltada_en_otro_muro.png");
    }
}

// A quick double click with the window tool is two clicks: the platform delivers Press,
// Release, DblClick, Release, and the second press makes its window as the first did, on
// the same spot. With a default glazing no message comes between them: the second window
// would be stacked on the first, and is refused naming it.
TEST_F(ArrastresEditor3D, DobleClicSonDosClics) {
    const std::string tipo = std::exchange(Defectos::dameInstancia()->VTipo, "Ventana doble");
    const std::shared_ptr<void> devolver(nullptr, [tipo](void*) { Defectos::dameInstancia()->VTipo = tipo; });
    Muro* a = muro("P01_E02_PE001");
    ASSERT_NE(a, nullptr);
    const int enA = a->dameNumeroHijos();
    editor->dameAccion("btnCrearVentana")->trigger();
    ASSERT_TRUE(editor->dameEstado().modoVentana);
    guion.vaciar();
    const QPoint p = pixelDe(7, 0, 1.5);
    QTest::mousePress(vtk, Qt::LeftButton, {}, p);
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, p);
    ASSERT_EQ(a->dameNumeroHijos(), enA + 1) << textosMensajes();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    const std::string primera = a->dameHijo(enA)->dameNombre();
    const RectanguloHueco r = rectanguloDeHueco(*a->dameHijo(enA));
    QMouseEvent doble(QEvent::MouseButtonDblClick, p, vtk->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vtk, &doble);
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, p);
    QTest::qWait(20);
    EXPECT_EQ(a->dameNumeroHijos(), enA + 1) << textosMensajes();
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    char medidas[120];
    std::snprintf(medidas, sizeof medidas, "%.2f x %.2f m en X = %.2f, Y = %.2f", r.anchura, r.altura, r.x, r.y);
    EXPECT_EQ(guion.ultimoMensaje().texto, "El hueco de " + std::string(medidas) + " se solapa con el hueco " + primera + ".");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    const std::string texto = guardado();
    EXPECT_EQ(contar(texto, "\"P01_E02_PE001_V"), enA + 1);
    captura("doble_clic_una_ventana.png");

    // The refusal as the user sees it: the box over the main window, to look at.
    PuertoUIQt cajas(ventana.get());
    PuertoUIInstalado conCajas(cajas);
    QString vista;
    auto* reloj = new QTimer(ventana.get());
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [&vista, reloj, this] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) return;
        reloj->stop();
        vista = caja->text();
        QApplication::processEvents();
        const QRect marco = caja->frameGeometry().united(ventana->frameGeometry());
        ventana->screen()->grabWindow(0, marco.x(), marco.y(), marco.width(), marco.height())
            .save(QString(ZENDA_TEST_TMP) + "/doble_clic_rechazo.png");
        caja->grab().save(QString(ZENDA_TEST_TMP) + "/doble_clic_rechazo_caja.png");
        caja->accept();
    });
    reloj->start();
    QTest::mousePress(vtk, Qt::LeftButton, {}, p);
    QTest::mouseRelease(vtk, Qt::LeftButton, {}, p);
    QTest::qWait(20);
    EXPECT_EQ(vista, aUnicode("El hueco de " + std::string(medidas) + " se solapa con el hueco " + primera + "."));
    EXPECT_EQ(a->dameNumeroHijos(), enA + 1);
}

// A window dragged onto one already on the wall, over part of it or from inside it, is
// refused naming it; one dragged beside it is made. The file keeps the windows made.
TEST_F(ArrastresEditor3D, VentanaArrastradaSobreOtra) {
    struct Caso {
        const char* nombre;
        double desde, hasta;   // along A from x = 6, the first window being 1 .. 3
        bool hecha;
    };
    const Caso casos[] = {
        {"encima en parte", 2, 3.5, false},
        {"desde dentro", 1.5, 2.5, false},
        {"al lado", 3.2, 3.8, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        Muro* a = muro("P01_E02_PE001");
        ASSERT_NE(a, nullptr);
        const int enA = a->dameNumeroHijos();
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana);
        arrastrar(pixelDe(7, 0, 2), pixelDe(9, 0, 2));
        ASSERT_EQ(a->dameNumeroHijos(), enA + 1) << textosMensajes();
        const std::string primera = a->dameHijo(enA)->dameNombre();
        guion.vaciar();
        arrastrar(pixelDe(6 + c.desde, 0, 2), pixelDe(6 + c.hasta, 0, 2));
        EXPECT_EQ(a->dameNumeroHijos(), enA + (c.hecha ? 2 : 1)) << textosMensajes();
        const std::string mensajes = textosMensajes();
        EXPECT_EQ(mensajes.find("se solapa con el hueco " + primera + ".") == std::string::npos, c.hecha) << mensajes;
        const std::string texto = guardado();
        EXPECT_EQ(contar(texto, "\"P01_E02_PE001_V"), enA + (c.hecha ? 2 : 1));
        if (!c.hecha) captura("ventana_arrastrada_sobre_otra.png");
    }
}

// The wall a press found is deleted before its release ("Eliminar" of the element menu),
// whether that release comes at once or after a drag over the sky and one pressed there:
// no window is made and nothing reads the deleted wall.
TEST_F(ArrastresEditor3D, NuncaEnUnMuroEliminado) {
    struct Caso {
        const char* nombre;
        bool porElCielo;   // first released over the sky, then dragged from the sky to B
    } casos[] = {{"liberada sobre el muro", false}, {"por el cielo", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        Muro* a = muro("P01_E02_PE001");
        Muro* b = muro("P01_E01_PE001");
        ASSERT_TRUE(a && b);
        const int enB = b->dameNumeroHijos();
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana);
        poligono* nodoA = nodoDe(a);
        ASSERT_NE(nodoA, nullptr);
        QTest::mousePress(vtk, Qt::LeftButton, {}, pixelDe(8, 0, 2));
        if (c.porElCielo) {
            QTest::mouseRelease(vtk, Qt::LeftButton, {}, cielo);
            QTest::qWait(20);
        }
        guion.vaciar();
        guion.encolarRespuesta(true);
        ASSERT_TRUE(editor->EliminarElemento(*nodoA));
        ASSERT_EQ(muro("P01_E02_PE001"), nullptr);
        guion.vaciar();
        if (c.porElCielo) {
            arrastrar(cielo, pixelDe(2, 0, 2.4));
            EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        } else {
            QTest::mouseRelease(vtk, Qt::LeftButton, {}, pixelDe(2, 0, 2.4));
            QTest::qWait(20);
            ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
            EXPECT_EQ(guion.ultimoMensaje().texto, "Imposible situar la ventana: donde empez\xF3 el arrastre no hay ning\xFAn muro. "
                      "Pulse sobre un muro exterior y arrastre a lo largo de \xE9l.");
        }
        EXPECT_EQ(b->dameNumeroHijos(), enB);
        EXPECT_EQ(muro("P01_E02_PE001"), nullptr);
    }
}

// The shade tool in the same view, from a clean list each time: a shade dragged over the
// ground is made, a drag released over the sky leaves no shade (none of width 0 in the
// list or the saved file), a release whose press was over the sky changes the shade made
// before it, a point typed in the points dialog starts none. Each release raises the tool.
TEST_F(ArrastresEditor3D, SinSombrasSinTamano) {
    enum class Donde { suelo1, suelo2, cielo };
    const auto pixel = [this](Donde d) {
        // The bottom row, below the south walls' ends: the ground in front of them.
        const int fila = vtk->height() - 4;
        return d == Donde::cielo ? cielo : QPoint(pixelDe(d == Donde::suelo1 ? 2 : 8, 0, 0).x(), fila);
    };
    struct Caso {
        const char* nombre;
        bool tecleado;   // a point typed in the points dialog, no drag
        Donde desde, hasta;
        int sombras;     // in the list afterwards
    };
    const Caso casos[] = {
        {"sobre el suelo", false, Donde::suelo1, Donde::suelo2, 1},
        {"liberada en el cielo", false, Donde::suelo1, Donde::cielo, 0},
        {"pulsada en el cielo", false, Donde::cielo, Donde::suelo2, 0},
        {"punto tecleado", true, Donde::suelo1, Donde::suelo1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(editor->puntoEnPantalla(pixel(Donde::suelo1).x(), pixel(Donde::suelo1).y()));
        ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 0);
        editor->dameAccion("btnSombra")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoSombra);
        guion.vaciar();
        if (c.tecleado) {
            editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 2000, -6000, false);
        } else {
            arrastrar(pixel(c.desde), pixel(c.hasta));
            EXPECT_FALSE(editor->dameAccion("btnSombra")->isChecked());
        }
        EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), c.sombras);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        editor->fin();
        const std::string fichero = guardado();
        EXPECT_EQ(contar(fichero, "= BUILDING-SHADE"), c.sombras);
        EXPECT_EQ(contar(fichero, "WIDTH    = 0.000000"), 0);
    }

    // A shade made, then a drag pressed over the sky and released on the ground: the
    // shade keeps its size and direction.
    editor->dameAccion("btnSombra")->trigger();
    arrastrar(pixel(Donde::suelo1), pixel(Donde::suelo2));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 1);
    ObjetoBase* hecha = dameBdSombras()->dameHijo(0);
    float anchura = 0, azimuth = 0;
    hecha->dameReal("Anchura", anchura);
    hecha->dameReal("Azimuth", azimuth);
    const std::optional<PuntoPlano> a = editor->puntoEnPantalla(pixel(Donde::suelo1).x(), pixel(Donde::suelo1).y());
    const std::optional<PuntoPlano> b = editor->puntoEnPantalla(pixel(Donde::suelo2).x(), pixel(Donde::suelo2).y());
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(anchura, distanciaPlano(*a, *b), 0.01);
    editor->dameAccion("btnSombra")->trigger();
    arrastrar(cielo, QPoint(pixel(Donde::suelo1).x(), vtk->height() - 40));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 1);
    float anchuraTras = 0, azimuthTras = 0;
    hecha->dameReal("Anchura", anchuraTras);
    hecha->dameReal("Azimuth", azimuthTras);
    EXPECT_FLOAT_EQ(anchuraTras, anchura);
    EXPECT_FLOAT_EQ(azimuthTras, azimuth);
    captura("arrastre_sombra.png");
}

// A building shade given by three vertices: "Editar" says "No es posible editar el
// elemento" and opens no dialog; the shade is saved whole. A rectangle-form building
// shade opens the dialog; its X emptied there makes it the polygon of its four corners,
// saved as such, and from then on it is not opened either.
TEST_F(ArrastresEditor3D, EditarSombraDelEdificio) {
    // Whatever dialog opens is answered as the user of the fault did: X = "2", or X emptied.
    std::string textoX;
    int dialogos = 0;
    const auto responder = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            ++dialogos;
            d->findChild<QLineEdit*>("edX")->setText(QString::fromStdString(textoX));
            d->findChild<QPushButton*>("btAceptar")->click();
            if (QApplication::activeModalWidget() == d) d->close();
        });
    };
    bdBuildingShades* lista = dameBdBuildingShades();
    lista->crearHijo("Alero", BuildingShade::codigo, 0);
    auto* alero = dynamic_cast<BuildingShade*>(lista->buscarPorNombre("Alero"));
    ASSERT_NE(alero, nullptr);
    alero->ponerVertices({{0, 5, 2.7f}, {6, 5, 2.7f}, {6, 0, 2.7f}});
    ASSERT_TRUE(alero->esPoligonal());
    poligono* nodo = nodoDe(alero);
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo->tipo, 61);

    textoX = "2";
    responder();
    EXPECT_FALSE(editor->EditarElemento(*nodo));
    QTest::qWait(20);
    EXPECT_EQ(dialogos, 0);
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    EXPECT_EQ(guion.ultimoMensaje().texto, "No es posible editar el elemento");
    EXPECT_TRUE(alero->esPoligonal());
    std::string fichero = guardado();
    EXPECT_NE(fichero.find("\"Alero\" = BUILDING-SHADE"), std::string::npos);
    EXPECT_NE(fichero.find("V3       =( 6, 0, 2.7 )"), std::string::npos) << fichero;

    // A rectangle-form building shade, as an obstacle read back from a file.
    lista->crearHijo("Pantalla", BuildingShade::codigo, 0);
    auto* pantalla = dynamic_cast<BuildingShade*>(lista->buscarPorNombre("Pantalla"));
    ASSERT_NE(pantalla, nullptr);
    LeerBDL lector = LeerBDL::desdeTexto("\"Pantalla\" = BUILDING-SHADE\n X = 14\n Y = 0\n Z = 0\n HEIGHT = 3\n"
                                         " WIDTH = 4\n TILT = 90\n AZIMUTH = 0\n ..\n");
    pantalla->leer(&lector);
    ASSERT_FALSE(pantalla->esPoligonal());
    const std::vector<Point3> esquinas = pantalla->dameVertices().damePuntos();
    ASSERT_EQ(esquinas.size(), 4u);
    guion.vaciar();
    textoX = "";
    responder();
    ASSERT_NE(nodoDe(pantalla), nullptr);
    EXPECT_TRUE(editor->EditarElemento(*nodoDe(pantalla)));
    QTest::qWait(20);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_TRUE(pantalla->esPoligonal());
    const std::vector<Point3> vertices = pantalla->dameVertices().damePuntos();
    ASSERT_EQ(vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(vertices[i].x, esquinas[i].x);
        EXPECT_FLOAT_EQ(vertices[i].y, esquinas[i].y);
        EXPECT_FLOAT_EQ(vertices[i].z, esquinas[i].z);
    }
    fichero = guardado();
    const std::size_t registro = fichero.find("\"Pantalla\" = BUILDING-SHADE");
    ASSERT_NE(registro, std::string::npos);
    const std::string resto = fichero.substr(registro, fichero.find("..", registro) - registro);
    EXPECT_NE(resto.find("V1       =( 14, 0, 0 )"), std::string::npos) << resto;
    EXPECT_NE(resto.find("V4       =( 14, "), std::string::npos) << resto;
    EXPECT_EQ(resto.find("HEIGHT"), std::string::npos) << resto;
    EXPECT_NE(fichero.find("\"Alero\" = BUILDING-SHADE"), std::string::npos);

    textoX = "2";
    responder();
    EXPECT_FALSE(editor->EditarElemento(*nodoDe(pantalla)));
    QTest::qWait(20);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(pantalla->esPoligonal());
}

// "Abrir" and "Nuevo" leave the 3D editor looking down on the new project, whatever view
// the last one was left in.
TEST_F(ArrastresEditor3D, AbrirYNuevoEnVistaEnPlanta) {
    const auto direccion = [this] {
        double d[3];
        editor->dameVista().dameRenderer()->GetActiveCamera()->GetDirectionOfProjection(d);
        return std::array<double, 3>{d[0], d[1], d[2]};
    };
    const auto haciaAbajo = [&] { return direccion()[2] < -0.99; };
    ASSERT_FALSE(haciaAbajo());   // the elevation of SetUp
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
    EXPECT_TRUE(haciaAbajo()) << direccion()[0] << " " << direccion()[1] << " " << direccion()[2];
    abrir3D();
    captura("abierto_en_planta.png");

    editor->dameEscena().vistaAlzadoX();
    render();
    ASSERT_FALSE(haciaAbajo());
    guion.vaciar();
    guion.encolarRespuesta(true);
    guion.encolarRespuesta(false);
    ventana->dameBoton("btnNuevo")->trigger();
    QTest::qWait(50);
    ASSERT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 0) << textosMensajes();
    EXPECT_TRUE(haciaAbajo()) << direccion()[0] << " " << direccion()[1] << " " << direccion()[2];
}

// A second floor P02 over the example (x 3 .. 9, 3 m up): a window dragged on the wall under
// the mouse goes on that wall whatever "Planta actual" says, P02's south wall with P01
// current and P01's with P02 current, and on no other; the saved file holds it there.
TEST_F(ArrastresEditor3D, VentanaEnElMuroPulsadoDeCualquierPlanta) {
    const auto [sur2, sur1, sur1b] = dosPlantas();
    if (HasFailure()) return;
    const std::string nombreSur2 = sur2->dameNombre();
    editor->activar();
    editor->dameEscena().vistaAlzadoMenosY();
    const double caja[6] = {-1, 11, -1, 1, 0, 6};
    editor->dameVista().dameRenderer()->ResetCamera(caja);
    editor->dameVista().dameRenderer()->ResetCameraClippingRange();
    render();
    struct Caso {
        const char* actual;
        double desde, hasta, z;   // the drag along y = 0, at height z
        Muro* muro;               // where the window goes
    };
    const Caso casos[] = {
        {"P01", 4.2, 5.4, 4.5, sur2},
        {"P02", 0.3, 1.2, 1.5, sur1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.actual);
        editor->dameListaPlantas().setCurrentText(c.actual);
        ASSERT_EQ(editor->dameEstado().plantaActual, c.actual);
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana);
        std::map<Muro*, int> antes;
        for (Muro* m : {sur2, sur1, sur1b}) antes[m] = m->dameNumeroHijos();
        guion.vaciar();
        arrastrar(pixelDe(c.desde, 0, c.z), pixelDe(c.hasta, 0, c.z));
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        for (Muro* m : {sur2, sur1, sur1b})
            EXPECT_EQ(m->dameNumeroHijos(), antes[m] + (m == c.muro)) << m->dameNombre();
        if (c.muro->dameNumeroHijos() != antes[c.muro] + 1) continue;
        auto* v = dynamic_cast<Ventana*>(c.muro->dameHijo(antes[c.muro]));
        ASSERT_NE(v, nullptr);
        // Where it stands in space: along the drag, on the pressed wall's storey.
        const std::vector<Point3>& esquinas = v->dameCoordenadas().damePuntos();
        ASSERT_EQ(esquinas.size(), 4u);
        float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        for (const Point3& q : esquinas) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            z0 = std::min(z0, q.z), z1 = std::max(z1, q.z);
            EXPECT_NEAR(q.y, 0, 0.01);
        }
        EXPECT_NEAR(x0, c.desde, 0.1);
        EXPECT_NEAR(x1, c.hasta, 0.1);
        EXPECT_LE(z0, c.z);
        EXPECT_GE(z1, c.z);
        captura(c.muro == sur2 ? "ventana_en_la_planta_de_encima.png" : "ventana_en_la_planta_de_abajo.png");
    }
    const std::string texto = guardado();
    EXPECT_EQ(contar(texto, "\"" + nombreSur2 + "_V"), 1);
}

// The example with a second floor P02 over it (x 3 .. 9, 3 to 6 m, its own roof) seen
// straight down ("Vista en Planta"): P02's south wall and P01's under it draw one line, and
// a press on it picks P02's roof. The window goes on the current floor's wall, P01's with
// P01 current and P02's with P02 current; a press on the line P01 shows alone goes on
// P01's wall with P01 current and on nothing with P02 current ("Imposible situar la
// ventana."), as does a press on the other floor's roof. Seen from the side after a free
// turn, the window goes on the wall picked, whatever the current floor.
TEST_F(ArrastresEditor3D, VentanaDesdeArribaEnLaPlantaActual) {
    const auto [sur2, sur1, sur1b] = dosPlantas();
    if (HasFailure()) return;
    auto* techo2 = dynamic_cast<Muro*>(dynamic_cast<Espacio*>(sur2->damePadre())->crearSuperficie("Techo", 3));
    Muro* techo1 = muro("P01_E01_Techo");
    ASSERT_TRUE(techo1 && techo2);
    techo2->calcularCoordenadas();
    editor->activar();
    const auto desdeArriba = [this] {
        double d[3];
        editor->dameVista().dameRenderer()->GetActiveCamera()->GetDirectionOfProjection(d);
        return miraDesdeArriba(d);
    };
    struct Caso {
        const char* nombre;
        bool enPlanta;                        // else an oblique view turned from the south-west
        const char* actual;
        std::array<double, 3> desde, hasta;   // the drag's ends, on what is drawn there
        Muro* muro;                           // where the window goes; null: nowhere
    };
    // Pressed 3 cm inside a roof's edge: on its line, as the pointer lands within a pixel.
    const Caso casos[] = {
        {"en planta, P01, l\xEDnea de las dos", true, "P01", {4.2, 0.03, 6}, {5.4, 0.03, 6}, sur1},
        {"en planta, P02, l\xEDnea de las dos", true, "P02", {4.2, 0.03, 6}, {5.4, 0.03, 6}, sur2},
        {"en planta, P01, l\xEDnea de P01", true, "P01", {0.15, 0.03, 2.7}, {0.75, 0.03, 2.7}, sur1},
        {"en planta, P02, l\xEDnea de P01", true, "P02", {0.15, 0.03, 2.7}, {0.75, 0.03, 2.7}, nullptr},
        {"en planta, P01, cubierta de P02", true, "P01", {5, 2, 6}, {6, 3, 6}, nullptr},
        {"en planta, P02, cubierta de P01", true, "P02", {1, 2, 2.7}, {2, 3, 2.7}, nullptr},
        {"oblicua, P01, muro de P02", false, "P01", {6.5, 0, 4.5}, {7.5, 0, 4.5}, sur2},
        {"oblicua, P02, muro de P01", false, "P02", {0.85, 0, 1.5}, {1.4, 0, 1.5}, sur1},
    };
    int caso = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.enPlanta) mirarEnPlanta(5, 2.5, 5);
        else oblicua({-1, 11, -1, 6, 0, 6});
        ASSERT_EQ(desdeArriba(), c.enPlanta);
        editor->dameListaPlantas().setCurrentText(c.actual);
        ASSERT_EQ(editor->dameEstado().plantaActual, c.actual);
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana);
        // The press picks what is drawn at its end: seen from above, the top one.
        const QPoint desde = pixelDe(c.desde.data()), hasta = pixelDe(c.hasta.data());
        const std::optional<PuntoEspacial> q = editor->puntoEnEscena(desde.x(), desde.y());
        ASSERT_TRUE(q);
        EXPECT_NEAR(q->z, c.desde[2], 0.05);
        std::map<Muro*, int> antes;
        for (Muro* m : {sur2, sur1, sur1b, techo1, techo2}) antes[m] = m->dameNumeroHijos();
        guion.vaciar();
        arrastrar(desde, hasta);
        for (Muro* m : {sur2, sur1, sur1b, techo1, techo2})
            EXPECT_EQ(m->dameNumeroHijos(), antes[m] + (m == c.muro)) << m->dameNombre() << "\n" << textosMensajes();
        captura(("ventana_desde_arriba_" + std::to_string(++caso) + ".png").c_str());
        if (!c.muro) {
            ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
            EXPECT_EQ(guion.ultimoMensaje().texto, "Imposible situar la ventana: donde empez\xF3 el arrastre no hay ning\xFAn muro. "
                      "Pulse sobre un muro exterior y arrastre a lo largo de \xE9l.");
            continue;
        }
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        if (c.muro->dameNumeroHijos() != antes[c.muro] + 1) continue;
        auto* v = dynamic_cast<Ventana*>(c.muro->dameHijo(antes[c.muro]));
        ASSERT_NE(v, nullptr);
        // Where it stands in space: along the drag, within the storey of its wall.
        const double base = c.muro == sur2 ? 3 : 0, alto = c.muro == sur2 ? 3 : 2.7;
        float x0 = 1e9f, x1 = -1e9f;
        for (const Point3& p : v->dameCoordenadas().damePuntos()) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            EXPECT_NEAR(p.y, 0, 0.01);
            EXPECT_GE(p.z, base - 0.01);
            EXPECT_LE(p.z, base + alto + 0.01);
        }
        EXPECT_NEAR(x0, c.desde[0], 0.1);
        EXPECT_NEAR(x1, c.hasta[0], 0.1);
    }
    // Saved where they were made: the example's window and three more on P01's wall.
    const std::string texto = guardado();
    EXPECT_EQ(contar(texto, "\"" + sur2->dameNombre() + "_V"), 2);
    EXPECT_EQ(contar(texto, "\"P01_E01_PE001_V"), 4);
}

// A skylight dragged on a roof seen from above, the example's roof read from the file
// (ROOF) and one made an exterior roof: it lies on the roof over the rectangle the drag
// spans. The exterior roof's dialog is titled as a roof and lists the skylight.
TEST_F(ArrastresEditor3D, LucernarioArrastradoSobreLaCubierta) {
    struct Caso {
        const char* nombre;
        bool exterior;   // P01_E01's roof made again as an exterior roof
    };
    const Caso casos[] = {{"cubierta del fichero", false}, {"cubierta exterior", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        auto* espacio = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01"));
        ASSERT_NE(espacio, nullptr);
        auto* techo = dynamic_cast<Muro*>(espacio->crearSuperficie("Techo", c.exterior ? 3 : 8));
        ASSERT_NE(techo, nullptr);
        techo->calcularCoordenadas();
        ASSERT_EQ(techo->dameTipo(), c.exterior ? 3 : 8);
        float x0 = 1e9f, y0 = 1e9f, z = 0;
        for (const Point3& q : techo->dameCoordenadas().damePuntos()) x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), z = q.z;
        const int antes = techo->dameNumeroHijos();
        editor->activar();
        mirarEnPlanta(x0 + 3, y0 + 2.5, 1.0);
        if (!editor->dameEstado().modoVentana) editor->dameAccion("btnCrearVentana")->trigger();
        guion.vaciar();
        const double desde[3] = {x0 + 1.0, y0 + 1.2, z}, hasta[3] = {x0 + 2.5, y0 + 2.0, z};
        arrastrar(pixelDe(desde), pixelDe(hasta));
        // The reopened example has no default glazing: only that is said.
        EXPECT_EQ(textosMensajes().find("Error"), std::string::npos) << textosMensajes();
        ASSERT_EQ(techo->dameNumeroHijos(), antes + 1) << textosMensajes();
        auto* v = dynamic_cast<Ventana*>(techo->dameHijo(antes));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(solapeDeVentana(*v), "");
        float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
        for (const Point3& q : v->dameCoordenadas().damePuntos()) {
            a0 = std::min(a0, q.x), a1 = std::max(a1, q.x);
            b0 = std::min(b0, q.y), b1 = std::max(b1, q.y);
            EXPECT_NEAR(q.z, z, 0.01);
        }
        EXPECT_NEAR(a0, desde[0], 0.1);
        EXPECT_NEAR(a1, hasta[0], 0.1);
        EXPECT_NEAR(b0, desde[1], 0.1);
        EXPECT_NEAR(b1, hasta[1], 0.1);
        captura(c.exterior ? "lucernario_en_cubierta_exterior.png" : "lucernario_en_cubierta.png");
        const std::string texto = guardado();
        EXPECT_EQ(contar(texto, "\"" + v->dameNombre() + "\""), 1);
        if (!c.exterior) continue;

        poligono* nodo = nodoDe(techo);
        ASSERT_NE(nodo, nullptr);
        QString titulo, fila;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TforVentanaParedExterior*>(QApplication::activeModalWidget());
            if (!d) return;
            titulo = d->windowTitle();
            if (QTableWidgetItem* celda = d->dameRejilla()->item(0, 2)) fila = celda->text();
            d->grab().save(QString(ZENDA_TEST_TMP) + "/dialogo_cubierta_con_lucernario.png");
            QTest::mouseClick(qobject_cast<QPushButton*>(d->control("btnCancelar")), Qt::LeftButton);
        });
        editor->EditarElemento(*nodo);
        EXPECT_EQ(titulo, QStringLiteral("Cubierta"));
        EXPECT_FALSE(fila.isEmpty());
    }
}

}  // namespace
