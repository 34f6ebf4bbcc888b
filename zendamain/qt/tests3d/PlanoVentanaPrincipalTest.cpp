// The plan editor walked from the main window on a real display (Xvfb): "Opciones", then
// its "Siguiente" opens the editor on the example; a shade dragged by mouse, edited
// through its menu's "Editar" in the obstacle dialog, saved by the main window and read
// back; the grid size saved with a project, shown and worked on when it is opened again.
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaSombra.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace prueba;

class PlanoVentanaPrincipal : public VentanaConEditor {
protected:
    // "Opciones", then its "Siguiente": the plan editor shown by `v`.
    TforVentanaPoligono* abrirPlano(TforVentanaPrincipal& v) {
        v.dameBoton("btnOpciones")->trigger();
        auto* siguiente = v.dameVentanaOpciones().findChild<QPushButton*>("btnSiguiente");
        if (!siguiente) return nullptr;
        QTest::mouseClick(siguiente, Qt::LeftButton);
        QTest::qWait(50);
        return planoVisible(v);
    }
    TforVentanaPoligono* planoVisible() { return planoVisible(*ventana); }
    static TforVentanaPoligono* planoVisible(TforVentanaPrincipal& v) {
        for (QMdiSubWindow* s : v.dameAreaMDI().subWindowList())
            if (auto* p = dynamic_cast<TforVentanaPoligono*>(s->widget()); p && !s->isHidden()) return p;
        return nullptr;
    }
    QPoint pixel(TforVentanaPoligono& plano, double x, double y) {
        const PlanoPantalla& p = plano.dameEditor().pantalla;
        return {p.pasarAPantalla("X", x), p.pasarAPantalla("Y", y)};
    }
};

}  // namespace

TEST_F(PlanoVentanaPrincipal, SombraDibujadaEditadaGuardadaYReleida) {
    ventana->dameBoton("btnOpciones")->trigger();
    auto* siguiente = ventana->dameVentanaOpciones().findChild<QPushButton*>("btnSiguiente");
    ASSERT_NE(siguiente, nullptr);
    QTest::mouseClick(siguiente, Qt::LeftButton);
    TforVentanaPoligono* plano = planoVisible();
    ASSERT_NE(plano, nullptr);
    QTest::qWait(50);
    EXPECT_EQ(plano->dameEditor().plantaActual, "P01");

    QWidget* imagen = plano->dameImagen();
    QTest::mouseClick(qobject_cast<QWidget*>(plano->control("btnSombra")), Qt::LeftButton);
    raton(imagen, QEvent::MouseButtonPress, pixel(*plano, -6, -4), Qt::LeftButton, Qt::LeftButton);
    raton(imagen, QEvent::MouseMove, pixel(*plano, -4, -4), Qt::NoButton, Qt::LeftButton);
    raton(imagen, QEvent::MouseMove, pixel(*plano, -2, -4), Qt::NoButton, Qt::LeftButton);
    raton(imagen, QEvent::MouseButtonRelease, pixel(*plano, -2, -4), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), 1) << textosMensajes();
    const std::string nombre = dameBdSombras()->dameHijo(0)->dameNombre();

    raton(imagen, QEvent::MouseButtonRelease, pixel(*plano, -4, -4), Qt::RightButton, Qt::NoButton);
    auto* menu = qobject_cast<QMenu*>(plano->control("popupSombras"));
    ASSERT_TRUE(menu && menu->isVisible());
    menu->hide();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TforVentanaSombra*>(QApplication::activeModalWidget());
        if (!d) return;
        visto = true;
        d->grab().save(QString(ZENDA_TEST_TMP) + "/plano_sombra_dialogo.png");
        qobject_cast<QLineEdit*>(d->control("edAltura"))->setText(QStringLiteral("8"));
        qobject_cast<QLineEdit*>(d->control("edZ"))->setText(QStringLiteral("1.5"));
        QTest::mouseClick(qobject_cast<QPushButton*>(d->control("btAceptar")), Qt::LeftButton);
    });
    plano->accion("Editar1")->trigger();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(ventana->grab().save(QString(ZENDA_TEST_TMP) + "/plano_desde_principal.png"));

    const std::string ruta = base + "/Datos/ConSombra.CTE";
    ventana->ponElegirFichero([ruta](bool) { return ruta; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    const std::string texto = leer(ruta);
    const std::size_t registro = texto.find("\"" + nombre + "\" = BUILDING-SHADE");
    ASSERT_NE(registro, std::string::npos);
    const std::string bloque = texto.substr(registro, texto.find("..", registro) - registro);
    EXPECT_NE(bloque.find("HEIGHT   = 8.000000"), std::string::npos) << bloque;
    EXPECT_NE(bloque.find("Z        = 1.500000"), std::string::npos) << bloque;

    // Read back: an obstacle comes back as a building shade in rectangle form. (The
    // example's systems are marked changed, so opening asks about saving.)
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(ruta)) << textosMensajes();
    ObjetoBase* leida = dameBdBuildingShades()->buscarPorNombre(nombre);
    ASSERT_NE(leida, nullptr);
    float altura = 0, z = 0;
    leida->dameReal("Altura", altura);
    leida->dameReal("Z", z);
    EXPECT_EQ(altura, 8.0f);
    EXPECT_EQ(z, 1.5f);
}

// "Siguiente" keeps what the options show, as "Aceptar" does, then opens the plan editor:
// a façade, a window type and an overhang chosen, then "Siguiente", are there when the
// options open again, and the walls the editor's "Muros" makes on a new floor take that
// façade (they were left with the construction of before and no warning).
TEST_F(PlanoVentanaPrincipal, SiguienteGuardaLoElegido) {
    // A floor over the example at 3 m, one room as large as the floor, no walls yet.
    Planta* p = crearPlanta(*Edificio::dameInstanciaExistente());
    p->ponTexto("Z", "3");
    p->ponTexto("PlantaAnterior", "P01");
    p->ponTexto("AlturaEspacios", "3");
    crearPoligonoDe(*p);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 5.0f}, {0.0f, 5.0f}})
        ASSERT_TRUE(anadirVerticeElemento(*p, {x, y}));
    ASSERT_TRUE(terminarPlanta(*p, true));
    dameCambios().ponBooleano("Cambios", 0);

    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    // An item of the list other than the one shown, picked as the user picks it.
    const auto elegir = [&o](const char* control) {
        auto* combo = o.findChild<QComboBox*>(control);
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) != combo->currentText() && combo->itemText(i) != "Ninguno") {
                combo->setCurrentIndex(i);
                return combo->itemText(i);
            }
        return QString();
    };
    const QString fachada = elegir("cbCerramientoPE"), hueco = elegir("cbTipoVentana");
    ASSERT_FALSE(fachada.isEmpty());
    ASSERT_FALSE(hueco.isEmpty());
    o.findChild<QLineEdit*>("edOD")->setText("1");
    guion.vaciar();
    QTest::mouseClick(o.findChild<QPushButton*>("btnSiguiente"), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    TforVentanaPoligono* plano = planoVisible();
    ASSERT_NE(plano, nullptr);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));

    auto* plantas = qobject_cast<QComboBox*>(plano->control("cbListaPlantas"));
    ASSERT_NE(plantas, nullptr);
    plantas->setCurrentText(aUnicode(p->dameNombre()));
    ASSERT_EQ(plano->dameEditor().plantaActual, p->dameNombre());
    QTest::mouseClick(qobject_cast<QWidget*>(plano->control("btnCrearMuros")), Qt::LeftButton);
    QTest::qWait(50);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/plano_siguiente_muros.png");
    int fachadas = 0;
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
        for (int j = 0; j < p->dameHijo(i)->dameNumeroHijos(); ++j) {
            auto* muro = dynamic_cast<Muro*>(p->dameHijo(i)->dameHijo(j));
            // The walls on the outline's edges (the roof made with them is no facade).
            std::string origen;
            if (muro) muro->dameTexto("Origen", origen);
            if (!muro || muro->dameTipo() != 3 || origen.rfind("ESPCO", 0) != 0) continue;
            ++fachadas;
            std::string construccion;
            muro->dameTexto("Construcci\xF3n", construccion);
            EXPECT_EQ(aUnicode(construccion), fachada) << muro->dameNombre();
        }
    EXPECT_EQ(fachadas, 4);

    // The options opened again show what was chosen.
    ventana->dameBoton("btnOpciones")->trigger();
    ASSERT_TRUE(o.isVisible());
    EXPECT_EQ(o.findChild<QComboBox*>("cbCerramientoPE")->currentText(), fachada);
    EXPECT_EQ(o.findChild<QComboBox*>("cbTipoVentana")->currentText(), hueco);
    EXPECT_EQ(o.findChild<QLineEdit*>("edOD")->text().trimmed(), QStringLiteral("1.00"));
    o.grab().save(QString(ZENDA_TEST_TMP) + "/opciones_tras_siguiente.png");
}

namespace {

// The editor works on a grid of `tamano` m a cell: its box reads `texto`, the floor's
// outline (x = 10 m) is drawn 10 / tamano cells right of the origin, and the pointer 10
// pixels right of and above the origin reads one cell in each direction.
void comprobarCuadricula(TforVentanaPoligono& plano, double tamano, const char* texto) {
    EXPECT_EQ(qobject_cast<QLineEdit*>(plano.control("Edit1"))->text(), texto);
    const PlanoPantalla& p = plano.dameEditor().pantalla;
    EXPECT_DOUBLE_EQ(p.tamanoCuadricula, tamano);
    EXPECT_FLOAT_EQ(Defectos::dameInstancia()->TamCuad, static_cast<float>(tamano));
    const int celdas = static_cast<int>(std::lround(10 / tamano));
    const QImage& dibujo = plano.dameDibujo();
    EXPECT_EQ(dibujo.pixelColor(p.origenX + 10 * celdas, p.origenY - 10), QColor(Qt::blue));
    if (celdas != 10) {
        EXPECT_NE(dibujo.pixelColor(p.origenX + 100, p.origenY - 10), QColor(Qt::blue));
    }
    QWidget* imagen = plano.dameImagen();
    raton(imagen, QEvent::MouseMove, QPoint(p.origenX + 10, p.origenY - 10), Qt::NoButton, Qt::NoButton);
    const QString celda = QString::number(tamano, 'f', 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(plano.control("edX"))->text(), celda);
    EXPECT_EQ(qobject_cast<QLineEdit*>(plano.control("edY"))->text(), celda);
}

}  // namespace

// The grid size typed in the plan editor is saved with the project; opened again ("Abrir"),
// and in a program started afresh, "Siguiente" shows that size and the editor draws and
// reads the pointer on it.
TEST_F(PlanoVentanaPrincipal, TamanoDeCuadriculaGuardadoAlAbrirDeNuevo) {
    TforVentanaPoligono* plano = abrirPlano(*ventana);
    ASSERT_NE(plano, nullptr);
    {
        SCOPED_TRACE("ejemplo, sin TamCuad");
        comprobarCuadricula(*plano, 1, "1.0000");
    }
    auto* edit1 = qobject_cast<QLineEdit*>(plano->control("Edit1"));
    edit1->setText("0.5");
    QTest::keyClick(edit1, Qt::Key_Return);
    {
        SCOPED_TRACE("escrito");
        comprobarCuadricula(*plano, 0.5, "0.5");
    }
    const std::string ruta = base + "/Datos/Rejilla.CTE";
    ventana->ponElegirFichero([ruta](bool) { return ruta; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string texto = leer(ruta);
    const std::size_t clave = texto.find("TamCuad");
    ASSERT_NE(clave, std::string::npos);
    EXPECT_EQ(texto.substr(clave, texto.find('\n', clave) - clave), "TamCuad           =            0.5");

    // "Abrir" puts the editor back to 1 m; "Siguiente" takes the saved size.
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(ruta)) << textosMensajes();
    EXPECT_EQ(plano->dameEditor().pantalla.tamanoCuadricula, 1.0);
    ASSERT_EQ(abrirPlano(*ventana), plano);
    {
        SCOPED_TRACE("Abrir");
        comprobarCuadricula(*plano, 0.5, "0.5000");
    }
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/plano_rejilla_abierto.png");
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));

    // A program started afresh: every process-wide object new, the options at 1 m until the
    // project is read.
    ventana.reset();
    auto caso = nuevoCaso();
    proyecto.reset();   // the window holds the project
    ASSERT_FLOAT_EQ(Defectos::dameInstancia()->TamCuad, 1.0f);
    auto otra = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
    otra->resize(1280, 800);
    otra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(otra.get()));
    ASSERT_TRUE(otra->abrirProyecto(ruta)) << textosMensajes();
    TforVentanaPoligono* nuevo = abrirPlano(*otra);
    ASSERT_NE(nuevo, nullptr);
    {
        SCOPED_TRACE("arranque");
        comprobarCuadricula(*nuevo, 0.5, "0.5000");
    }
    otra->grab().save(QString(ZENDA_TEST_TMP) + "/plano_rejilla_arranque.png");
    otra.reset();
}
