// The terraced house in Zaragoza with its half-basement, driven in the windows on a real
// display (Xvfb): the basement seen in the plan view and made deeper through the floor's
// properties dialog; a bedroom split and joined back giving the same figures.
#include "zendamain/qt/TforVentanaUnionEspacios.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/TforVentanaArbol.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/ParedContactoTerreno.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QMenu>
#include <QRegularExpression>

#include <fstream>
#include <limits>

namespace {

using namespace prueba;

class CasaZaragoza : public VentanaConEditor {
protected:
    // The staged programs and data, so that "Calcular" runs the real calculation.
    void crearArbol() override { prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }
    void SetUp() override {
        VentanaConEditor::SetUp();
        casa = base + "/Datos/CasaZaragoza.CTE";
        fs::copy_file(std::string(ZENDA_TEST_DATA) + "/CasaZaragoza.CTE", casa, fs::copy_options::overwrite_existing);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(casa)) << textosMensajes();
        guion.vaciar();
    }
    // The project as it stands saved under `nombre` and calculated by the staged "calcular"
    // (the engine, the reference generator and the engine on the reference): the
    // building's and the reference's heating and cooling (kWh/m2), its output kept beside.
    std::array<double, 4> calcular(const std::string& nombre) {
        const std::string ruta = base + "/Datos/" + nombre + ".CTE";
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        QProcess proceso;
        proceso.setWorkingDirectory(QString::fromStdString(base + "/Datos"));
        proceso.start(QString(ZENDA_STAGE) + "/calcular", {QString::fromStdString(nombre + ".CTE")});
        EXPECT_TRUE(proceso.waitForFinished(600000));
        const QString salida = QString::fromUtf8(proceso.readAllStandardOutput());
        std::ofstream(std::string(ZENDA_TEST_TMP) + "/" + nombre + ".txt") << salida.toStdString();
        std::array<double, 4> r{-1, -1, -1, -1};
        const QRegularExpression linea(QString::fromUtf8("Demanda (del edificio|de la referencia): calefacci\u00f3n "
                                                         "([0-9.]+) .*refrigeraci\u00f3n ([0-9.]+)"));
        auto it = linea.globalMatch(salida);
        while (it.hasNext()) {
            const auto m = it.next();
            const int k = m.captured(1) == "del edificio" ? 0 : 2;
            r[k] = m.captured(2).toDouble();
            r[k + 1] = m.captured(3).toDouble();
        }
        EXPECT_GE(r[2], 0) << salida.toStdString();
        return r;
    }
    Planta* planta(const char* nombre) {
        return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
    // Lowest and highest level of a surface's vertices.
    static std::pair<float, float> cotas(ObjetoBase* s) {
        float bajo = std::numeric_limits<float>::max(), alto = -bajo;
        for (const Point3& q : dynamic_cast<Muro*>(s)->dameCoordenadas().damePuntos()) {
            bajo = std::min(bajo, q.z);
            alto = std::max(alto, q.z);
        }
        return {bajo, alto};
    }
    // Pixels of the 3D view inside the basement's plan drawn in the light fill of its
    // spaces (neither the work plane's teal nor the lines and spheres over it).
    int pixelesDelEdificio(const char* fichero) {
        render();
        const QImage imagen = editor->dameVista().dameVistaVTK()->grabFramebuffer();
        imagen.save(QString(ZENDA_TEST_TMP) + "/" + fichero);
        const QPoint a = pixelDe(0.2, 0.2, -1.5), b = pixelDe(5.8, 11.8, -1.5);
        int claros = 0;
        for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
            for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
                if (!imagen.valid(x, y)) continue;
                const QColor p = imagen.pixelColor(x, y);
                claros += p.red() > 200 && p.green() > 150 && p.blue() > 150;
            }
        return claros;
    }
    // A real right press on the floor's node of the building tree, and its "Editar".
    void editarPlantaDesdeArbol(const std::string& nombre) {
        QTreeWidget& tv = editor->dameVentanaArbol().dameArbol();
        QTreeWidgetItem* nodo = buscar(tv, nombre);
        ASSERT_NE(nodo, nullptr);
        tv.scrollToItem(nodo);
        const QPoint centro = tv.visualItemRect(nodo).center();
        QContextMenuEvent derecho(QContextMenuEvent::Mouse, centro, tv.viewport()->mapToGlobal(centro));
        QApplication::sendEvent(tv.viewport(), &derecho);
        auto* menu = editor->dameVentanaArbol().findChild<QMenu*>("PopupMenu2");
        ASSERT_NE(menu, nullptr);
        menu->hide();
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->text() == "Editar") return a->trigger();
        ADD_FAILURE() << "sin Editar";
    }
    TforVentanaCoordenadasPuntos* coordenadas() { return ventana->findChild<TforVentanaCoordenadasPuntos*>(); }
    // A point typed in the point-coordinates window and added.
    void teclear(double x, double y) {
        TforVentanaCoordenadasPuntos* c = coordenadas();
        c->findChild<QLineEdit*>("edtX")->setText(QString::number(x, 'f', 2));
        c->findChild<QLineEdit*>("edtY")->setText(QString::number(y, 'f', 2));
        QTest::mouseClick(c->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    }
    // "Dividir Espacios" on `plantaNombre` along the typed line, then the two pieces joined
    // again in the "Unión de Espacios" window, `espacio` the base.
    void dividirYUnir(const char* plantaNombre, const std::string& espacio, std::pair<double, double> a,
                      std::pair<double, double> b) {
        abrir3D();
        editor->dameListaPlantas().setCurrentText(plantaNombre);
        ASSERT_EQ(editor->dameEstado().plantaActual, plantaNombre);
        const int antes = planta(plantaNombre)->dameNumeroHijos();
        editor->dameAccion("btnCoordenadas")->trigger();
        ASSERT_TRUE(coordenadas()->isVisible());
        editor->dameAccion("btnHacha")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoDividirEspacios) << textosMensajes();
        teclear(a.first, a.second);
        teclear(b.first, b.second);
        editor->dameAccion("btnHacha")->trigger();
        ASSERT_EQ(planta(plantaNombre)->dameNumeroHijos(), antes + 1) << textosMensajes();
        const std::string nuevo = planta(plantaNombre)->dameHijo(antes)->dameNombre();
        editor->dameAccion("btnCoordenadas")->trigger();
        editor->dameAccion("btnUnirEspacios")->trigger();
        TforVentanaUnionEspacios& union_ = ventana->dameVentanaUnion();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&union_));
        union_.cargarArbolGeometria();
        for (const std::string& n : {espacio, nuevo}) dobleClic(union_.dameArbol(), buscar(union_.dameArbol(), n));
        ASSERT_EQ(union_.dameLista().count(), 2);
        guion.encolarRespuesta(true);   // "Está a punto de unir espacios..."
        guion.encolarRespuesta(true);
        QTest::mouseClick(union_.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        ASSERT_EQ(planta(plantaNombre)->dameNumeroHijos(), antes) << textosMensajes();
        ASSERT_NE(Edificio::dameInstanciaExistente()->buscarEspacio(espacio), nullptr);
    }
    std::string casa;
};

// A floor at -1.5 m shows in "Vista en Planta" when it is the current floor, and lowered to
// -2.5 m (3.8 m high, its top kept) in its properties dialog its walls split again at
// ground level, its slab goes down with it and the demand moves.
TEST_F(CasaZaragoza, SotanoVistoYMasProfundo) {
    // The work plane where a new project has it, at 0 (the house was saved with it moved down).
    ventana->dameProyecto().dameEspacioTrabajo().ponZ(0);
    abrir3D();
    editor->actualizarEspacioTrabajo();
    editor->dameListaPlantas().setCurrentText("P01");
    ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
    editor->MostrarPlantaSeleccionada1Click();
    mirarEnPlanta(3, 6, 1);
    // The basement's spaces drawn over the plane, not hidden under it.
    EXPECT_GT(pixelesDelEdificio("sotano_en_planta.png"), 5000);

    const std::array<double, 4> antes = calcular("sotano_1_5");
    auto* juegos = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01"));
    ASSERT_NE(juegos, nullptr);

    // "Editar" on P01 in the building tree: its "Cota" and height typed and accepted.
    editor->dameAccion("btnArbol")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor->dameVentanaArbol()));
    bool dialogoVisto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TforVentanaEditarPlanta*>(QApplication::activeModalWidget());
        if (!d) return;
        dialogoVisto = true;
        auto* cota = d->findChild<QLineEdit*>("edtCota");
        auto* altura = d->findChild<QLineEdit*>("edtAltura");
        EXPECT_TRUE(cota->isEnabled());
        EXPECT_TRUE(altura->isEnabled());
        cota->setText("-2.5");
        altura->setText("3.8");
        d->grab().save(QString(ZENDA_TEST_TMP) + "/sotano_propiedades.png");
        QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    });
    editarPlantaDesdeArbol("P01");
    ASSERT_TRUE(dialogoVisto);
    EXPECT_FLOAT_EQ(planta("P01")->dameZ(), -2.5f);
    int enterrados = 0;
    for (int i = 0; i < juegos->dameNumeroHijos(); ++i) {
        ObjetoBase* s = juegos->dameHijo(i);
        SCOPED_TRACE(s->dameNombre());
        if (auto* t = dynamic_cast<ParedContactoTerreno*>(s)) {
            const auto [bajo, alto] = cotas(t);
            EXPECT_NEAR(bajo, -2.5, 1e-3);
            EXPECT_NEAR(alto, t == juegos->dameSuelo() ? -2.5 : 0.0, 1e-3);
            enterrados += t != juegos->dameSuelo();
        } else if (s->dameTipo() == 3) {
            const auto [bajo, alto] = cotas(s);
            EXPECT_NEAR(bajo, 0, 1e-3);
            EXPECT_NEAR(alto, 1.3, 1e-3);
        }
    }
    EXPECT_GT(enterrados, 0);
    abrir3D();
    oblicua({-1, 7, -1, 13, -2.5, 8}, 25);
    render();
    editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/sotano_2_5.png");

    const std::array<double, 4> despues = calcular("sotano_2_5");
    std::ofstream(std::string(ZENDA_TEST_TMP) + "/sotano_demandas.txt")
        << "-1.5: " << antes[0] << " / " << antes[1] << "\n-2.5: " << despues[0] << " / " << despues[1] << "\n";
    // One metre more of basement: more volume to ventilate and more buried wall; the
    // heating moves by the hand estimate's size (see the report), not by nothing.
    EXPECT_GT(despues[0], antes[0] + 0.5);
    EXPECT_LT(despues[0], antes[0] + 6);
}

}  // namespace

namespace {

// A bedroom split and joined back, and a room of the example: the building's and the
// reference's figures come back (the ceiling under the attic, remade as the room's top,
// stands where its polygon stood).
TEST_F(CasaZaragoza, DividirYUnirDevuelvenLasCifras) {
    struct Caso {
        const char* nombre;
        const char* planta;
        const char* espacio;
        std::pair<double, double> a, b;
    };
    const Caso casos[] = {
        {"dormitorio de CasaZaragoza", "P03", "P03_E01", {0, 5.25}, {6, 5.25}},
        {"sala del ejemplo", "P01", "P01_E01", {4.5, 0}, {4.5, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (std::string(c.planta) == "P01") {
            guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
            ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        }
        guion.vaciar();
        const std::array<double, 4> antes = calcular(std::string(c.espacio) + "_antes");
        dividirYUnir(c.planta, c.espacio, c.a, c.b);
        const std::array<double, 4> despues = calcular(std::string(c.espacio) + "_despues");
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_GE(antes[k], 0);
            EXPECT_NEAR(despues[k], antes[k], 0.1);
        }
    }
}

}  // namespace
