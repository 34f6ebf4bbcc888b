// The plan editor and the 3D editor on the same project, in the main window on a real
// display (Xvfb): what the user draws in either is saved whatever its outline; only what a
// 3D tool is drawing at that moment is kept out; a floor or space that cannot be
// calculated is named among the ill-defined elements; deleting what a tool draws ends it.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "app/EscritorProyecto.h"
#include "common/FicheroLog.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/TforVentanaArbol.h"
#include "reports/InspectorExportacion.h"
#include "zendamain/qt/TforVentanaOpciones.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace prueba;

class PlanoYEditor3D : public VentanaConEditor {
protected:
    // "3D", then its "Crear Planta" answered: a floor over P01 at 2.7 m, its outline not yet picked.
    void plantaDel3DSobreP01() {
        abrir3D();
        editor->ponDialogoPlanta([](Planta& p) {
            p.ponTexto("PlantaAnterior", "P01");
            p.ponTexto("Z", "2.7");
            p.ponTexto("AlturaEspacios", "2.7");
            return true;
        });
        editor->dameAccion("btnCrearPlanta")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoCrearPlanta);
    }
    static QPoint pixel(TforVentanaPoligono& plano, double x, double y) {
        const PlanoPantalla& p = plano.dameEditor().pantalla;
        return {p.pasarAPantalla("X", x), p.pasarAPantalla("Y", y)};
    }
    static void pulsar(TforVentanaPoligono& plano, const char* boton) {
        QTest::mouseClick(qobject_cast<QToolButton*>(plano.control(boton)), Qt::LeftButton);
    }
    static void elegirPlanta(TforVentanaPoligono& plano, const std::string& nombre) {
        auto* lista = qobject_cast<QComboBox*>(plano.control("cbListaPlantas"));
        lista->setCurrentIndex(lista->findText(aUnicode(nombre)));
    }
    // A new space of the plan editor's current floor, a rectangle dragged from (x0, y0) to (x1, y1).
    static std::string espacioRectangulo(TforVentanaPoligono& plano, double x0, double y0, double x1, double y1) {
        pulsar(plano, "btnCrearEspacio");
        const std::string nombre = plano.dameEditor().espacioActual;
        pulsar(plano, "btnRectangulo");
        QWidget* imagen = plano.dameImagen();
        const QPoint a = pixel(plano, x0, y0), b = pixel(plano, x1, y1);
        raton(imagen, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        raton(imagen, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
        raton(imagen, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        raton(imagen, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        pulsar(plano, "btnCrearEspacio");
        return nombre;
    }
    static std::size_t verticesDe(ObjetoBase* o) {
        Poligono* p = o ? dameBdPoligonos()->buscarPoligono(o->damePoligono()) : nullptr;
        return p ? static_cast<std::size_t>(p->dameNumeroVertices()) : 0;
    }
    bool avisado(const std::string& parte) const {
        for (const auto& m : guion.dameMensajes())
            if (m.texto.find(parte) != std::string::npos) return true;
        return false;
    }
    static std::string lineas(const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& s : v) r += s + "\n";
        return r;
    }
    TforVentanaArbol& arbol() { return editor->dameVentanaArbol(); }
    // The plan editor's new-floor dialog answered: no floor below, at 2.7 m, nothing taken
    // from another floor.
    static void plantasNuevasSinAnterior(TforVentanaPoligono& plano) {
        plano.ponDialogoPlanta([](Planta& p) {
            p.ponTexto("PlantaAnterior", "Ninguna");
            p.ponTexto("Z", "2.7");
            p.ponTexto("AlturaEspacios", "2.7");
            p.ponEntero("AceptarCosas", 0);
            return true;
        });
    }
    // "Eliminar" of the tree node `texto`'s menu, confirmed.
    void eliminarDelArbol(const std::string& texto) {
        if (!arbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbol()));
        editor->rellenarArbolSiVisible();
        QTreeWidget& tv = arbol().dameArbol();
        QTreeWidgetItem* nodo = buscar(tv, texto);
        ASSERT_NE(nodo, nullptr) << texto;
        tv.scrollToItem(nodo);
        const QPoint centro = tv.visualItemRect(nodo).center();
        QContextMenuEvent derecho(QContextMenuEvent::Mouse, centro, tv.viewport()->mapToGlobal(centro));
        QApplication::sendEvent(tv.viewport(), &derecho);
        auto* menu = arbol().findChild<QMenu*>("PopupMenu2");
        ASSERT_NE(menu, nullptr);
        menu->hide();
        QAction* eliminar = nullptr;
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Eliminar")) eliminar = a;
        ASSERT_NE(eliminar, nullptr);
        guion.encolarRespuesta(true);
        eliminar->trigger();
    }
};

// The plan editor's new floor with no floor below and no outline, a space drawn on it as a
// rectangle, "Guardar": the floor and its space are in the file and come back when it is
// opened again; the ill-defined list names the floor, whose outline is still to draw.
TEST_F(PlanoYEditor3D, PlantaSinContornoConEspacioSeGuarda) {
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    plantasNuevasSinAnterior(*plano);
    pulsar(*plano, "btnCrearPlanta");
    const std::string planta = plano->dameEditor().plantaActual;
    ASSERT_EQ(planta, "Planta_101");
    const std::string espacio = espacioRectangulo(*plano, 0.1, 0, 8.1, 5);
    ASSERT_FALSE(espacio.empty());
    ASSERT_EQ(verticesDe(Edificio::dameInstanciaExistente()->buscarEspacio(espacio)), 4u) << textosMensajes();
    plano->grab().save(QString(ZENDA_TEST_TMP) + "/plano_planta_sin_contorno.png");

    const std::string guardado = base + "/Datos/SinContorno.CTE";
    ventana->ponElegirFichero([&](bool) { return guardado; });
    guion.vaciar();
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string texto = leer(guardado);
    for (const std::string& r : {"\"" + planta + "\" = FLOOR", "\"" + espacio + "\" = SPACE", std::string("\"P01\" = FLOOR")})
        EXPECT_NE(texto.find(r), std::string::npos) << r;
    EXPECT_TRUE(avisado("mal definidos")) << textosMensajes();
    EXPECT_TRUE(avisado(planta + ": el contorno tiene menos de tres v\xE9rtices.")) << textosMensajes();

    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ASSERT_NE(edificio->buscarPorNombre(planta), nullptr);
    EXPECT_EQ(verticesDe(edificio->buscarEspacio(espacio)), 4u);
    // "Calcular" writes the engine input first: refused, the floor named.
    EscritorProyecto escritor(ventana->dameProyecto(), *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    EXPECT_FALSE(dameFicheroLog()->esCorrecto());
    // The export's check stops on it too.
    inspectorExportacion inspector;
    inspector.comprobarExportacion({nullptr, nullptr, nullptr, dameBdPoligonos(), nullptr, nullptr, edificio});
    std::string elementos;
    for (const std::string& e : inspector.dameElementos()) elementos += e + "\n";
    EXPECT_NE(elementos.find(planta + ": el contorno tiene menos de tres v\xE9rtices."), std::string::npos) << elementos;
}

// A floor begun with the 3D editor's "Crear Planta" and left with no vertex, given a space
// in the plan editor: saved meanwhile, both are in the file; back in the 3D editor the
// tool is still on, and ending it keeps the floor and its space as the user left them.
TEST_F(PlanoYEditor3D, PlantaDel3DConEspacioDelPlano) {
    ASSERT_NO_FATAL_FAILURE(plantaDel3DSobreP01());
    const std::string planta = editor->dameEstado().plantaActual;
    ASSERT_EQ(planta, "P02");

    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    elegirPlanta(*plano, planta);
    ASSERT_EQ(plano->dameEditor().plantaActual, planta);
    const std::string espacio = espacioRectangulo(*plano, 0, 0, 6, 5);
    ASSERT_EQ(verticesDe(Edificio::dameInstanciaExistente()->buscarEspacio(espacio)), 4u) << textosMensajes();

    const std::string guardado = base + "/Datos/Entre.CTE";
    ventana->ponElegirFichero([&](bool) { return guardado; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    for (const std::string& r : {"\"" + planta + "\" = FLOOR", "\"" + espacio + "\" = SPACE"})
        EXPECT_NE(leer(guardado).find(r), std::string::npos) << r;

    abrir3D();
    ASSERT_TRUE(editor->dameEstado().modoCrearPlanta);
    editor->dameAccion("btnCrearPlanta")->trigger();
    EXPECT_FALSE(editor->dameEstado().modoCrearPlanta);
    Edificio* edificio = Edificio::dameInstanciaExistente();
    EXPECT_NE(edificio->buscarPorNombre(planta), nullptr);
    EXPECT_EQ(verticesDe(edificio->buscarEspacio(espacio)), 4u);
    render();
    editor->grab().save(QString(ZENDA_TEST_TMP) + "/planta_3d_con_espacio_del_plano.png");
}

// A floor the 3D editor has just begun, its outline not picked yet, is in no file: the plan
// editor's new floor is not offered it as the floor below (saved, the new floor named a
// floor the project did not hold), and is offered it once it holds a space.
TEST_F(PlanoYEditor3D, PlantaEnCursoNoEsPlantaAnteriorDeOtra) {
    ASSERT_NO_FATAL_FAILURE(plantaDel3DSobreP01());
    const std::string enCurso = editor->dameEstado().plantaActual;
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    // The plan editor's own "Crear Planta" dialog: the floors it offers below, then cancelled.
    const auto anteriores = [&] {
        QStringList ofrecidas;
        bool abierto = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            abierto = true;
            if (auto* lista = d->findChild<QComboBox*>("cbPlantaAnterior"))
                for (int i = 0; i < lista->count(); ++i) ofrecidas << lista->itemText(i);
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        pulsar(*plano, "btnCrearPlanta");
        EXPECT_TRUE(abierto);
        return ofrecidas;
    };
    QStringList ofrecidas = anteriores();
    EXPECT_TRUE(ofrecidas.contains("P01")) << ofrecidas.join(", ").toStdString();
    EXPECT_FALSE(ofrecidas.contains(aUnicode(enCurso))) << ofrecidas.join(", ").toStdString();

    elegirPlanta(*plano, enCurso);
    espacioRectangulo(*plano, 0, 0, 6, 5);
    ofrecidas = anteriores();
    EXPECT_TRUE(ofrecidas.contains(aUnicode(enCurso))) << ofrecidas.join(", ").toStdString();
}

// The floor the 3D editor works on, deleted in the plan editor: back in the 3D editor the
// floor the plan editor shows is the current one, in the floor list too, and "Crear
// Espacio" draws there. A floor of its own that still exists stays current.
TEST_F(PlanoYEditor3D, PlantaBorradaEnElPlanoDejaLaDelPlano) {
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    plantasNuevasSinAnterior(*plano);
    pulsar(*plano, "btnCrearPlanta");
    const std::string borrada = plano->dameEditor().plantaActual;
    pulsar(*plano, "btnCrearPlanta");
    const std::string otra = plano->dameEditor().plantaActual;
    ASSERT_NE(borrada, otra);

    abrir3D();
    auto* lista = editor->findChild<QComboBox*>("cbListaPlantas");
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(lista->findText(aUnicode(borrada)));
    ASSERT_EQ(editor->dameEstado().plantaActual, borrada);

    // The plan editor on P01: the 3D editor's floor still exists and stays.
    plano = abrirPlano();
    elegirPlanta(*plano, "P01");
    abrir3D();
    EXPECT_EQ(editor->dameEstado().plantaActual, borrada);

    plano = abrirPlano();
    elegirPlanta(*plano, borrada);
    guion.vaciar();
    guion.encolarRespuesta(true);
    QTest::keyClick(plano->control("cbListaPlantas"), Qt::Key_Delete);
    ASSERT_EQ(Edificio::dameInstanciaExistente()->buscarPorNombre(borrada), nullptr) << textosMensajes();
    elegirPlanta(*plano, otra);
    abrir3D();
    EXPECT_EQ(editor->dameEstado().plantaActual, otra);
    EXPECT_EQ(desdeUnicode(lista->currentText()), otra);
    EXPECT_EQ(lista->findText(aUnicode(borrada)), -1);

    guion.vaciar();
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_TRUE(editor->dameEstado().modoCrearEspacio) << textosMensajes();
    const std::string espacio = editor->dameEstado().espacioActual;
    ASSERT_FALSE(espacio.empty()) << textosMensajes();
    ObjetoBase* creado = Edificio::dameInstanciaExistente()->buscarEspacio(espacio);
    ASSERT_NE(creado, nullptr);
    EXPECT_EQ(creado->damePadre()->dameNombre(), otra);
}

// Deleting from the tree the space "Crear Espacio" is drawing ends the tool: its button up,
// nothing left drawn for it, the model without faults; the next "Crear Espacio" works.
TEST_F(PlanoYEditor3D, EspacioEnCursoBorradoTerminaLaHerramienta) {
    abrir3D();
    editor->dameAccion("btnCrearEspacio")->trigger();
    const std::string nombre = editor->dameEstado().espacioActual;
    ASSERT_FALSE(nombre.empty());
    for (auto [x, y] : {std::pair{1000, 1000}, {3000, 1000}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    eliminarDelArbol(nombre);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(nombre), nullptr);
    EXPECT_FALSE(editor->dameEstado().modoCrearEspacio);
    EXPECT_FALSE(editor->dameAccion("btnCrearEspacio")->isChecked());
    EXPECT_FALSE(editor->dameAccion("btnPoliLinea")->isEnabled());
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    editor->dameAccion("btnCrearEspacio")->trigger();
    EXPECT_TRUE(editor->dameEstado().modoCrearEspacio);
    EXPECT_FALSE(editor->dameEstado().espacioActual.empty());
}

// P01_E02 deleted from the tree, then "Crear Espacio" on P01 begins a space that takes its
// name: P01_E01's partition still names P01_E02, which the file leaves out while it has
// no vertex. "Guardar" marks the partition as the file reads back: opened and saved
// again, the project keeps its records.
TEST_F(PlanoYEditor3D, EspacioEnCursoConNombreDeOtroNoEsVecinoAlGuardar) {
    abrir3D();
    eliminarDelArbol("P01_E02");
    if (HasFatalFailure()) return;
    editor->dameAccion("btnCrearEspacio")->trigger();
    ASSERT_EQ(editor->dameEstado().espacioActual, "P01_E02") << textosMensajes();

    const std::string ida = base + "/Datos/Ida.CTE", vuelta = base + "/Datos/Vuelta.CTE";
    ventana->ponElegirFichero([&](bool) { return ida; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    EXPECT_EQ(leer(ida).find("\"P01_E02\" = SPACE"), std::string::npos);
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(ida)) << textosMensajes();
    ventana->ponElegirFichero([&](bool) { return vuelta; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const auto antes = registros(leer(ida)), despues = registros(leer(vuelta));
    std::string cambios;
    for (const std::string& r : antes)
        if (!std::binary_search(despues.begin(), despues.end(), r)) cambios += "- " + r;
    for (const std::string& r : despues)
        if (!std::binary_search(antes.begin(), antes.end(), r)) cambios += "+ " + r;
    EXPECT_EQ(cambios, "");
}

// A roof being drawn on P01_E01: deleting the other space from the tree takes its vertex
// spheres out of the scene, the roof goes on; deleting the floor ends the tool with no
// sphere left drawn and no element held.
TEST_F(PlanoYEditor3D, PlantaBorradaBajoUnaCubiertaTerminaLaHerramienta) {
    abrir3D();
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });
    oblicua();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    for (int i : {0, 1}) clicArriba("P01_E01", i);
    ASSERT_NE(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr) << textosMensajes();
    ASSERT_NE(editor->dameElementos().damePantalla("P01_E02"), nullptr);

    eliminarDelArbol("P01_E02");
    if (HasFatalFailure()) return;
    EXPECT_EQ(editor->dameElementos().damePantalla("P01_E02"), nullptr);
    EXPECT_TRUE(editor->dameEstado().modoCerramientoSingular);
    EXPECT_NE(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr);
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");

    eliminarDelArbol("P01");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(editor->dameEstado().modoCerramientoSingular);
    EXPECT_FALSE(editor->dameAccion("btnCrearCubiertas")->isChecked());
    EXPECT_EQ(editor->dameElementos().damePantalla("P01_E01"), nullptr);
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().codigo, 0);
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    render();
    editor->grab().save(QString(ZENDA_TEST_TMP) + "/planta_borrada_bajo_cubierta.png");
}

}  // namespace
