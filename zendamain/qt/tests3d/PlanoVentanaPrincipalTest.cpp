// The plan editor walked from the main window on a real display (Xvfb): "Opciones", then
// its "Siguiente" opens the editor on the example; a shade dragged by mouse, edited
// through its menu's "Editar" in the obstacle dialog, saved by the main window and read
// back.
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/Cambios.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaSombra.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QApplication>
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

void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons abajo) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, abajo, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class PlanoVentanaPrincipal : public VentanaConEditor {
protected:
    TforVentanaPoligono* planoVisible() {
        for (QMdiSubWindow* s : ventana->dameAreaMDI().subWindowList())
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
    ASSERT_TRUE(ventana->guardar()) << textosMensajes();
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
