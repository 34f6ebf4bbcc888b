#pragma once

// The main window on a real display (Xvfb) with a copy of the example open in it and its
// 3D editor at hand; what the window tests of this folder start from.

#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "editor2d/TforVentanaEditarPlanta.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Espacio.h"
#include "model/Edificio.h"
#include "model/Planta.h"

#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPoint>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <array>
#include <initializer_list>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace prueba {

// A mouse event of `tipo` at `p` of `w`, sent at once.
inline void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons abajo) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, abajo, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}


// A floor's multiplier typed in its properties dialog ("Propiedades de la Planta", the one
// "Editar" of the tree opens) and accepted.
inline void cambiarMultiplicador(Planta& planta, const std::string& valor) {
    TforVentanaEditarPlanta dialogo(nullptr, planta);
    dialogo.show();
    auto* caja = dialogo.findChild<QLineEdit*>("edMultiFlor");
    caja->setText(QString::fromStdString(valor));
    QTest::mouseClick(dialogo.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
}

// The default constructions and glazing chosen in the options dialog, each list box
// (its object name) given the catalogue's entry, and accepted.
inline void elegirEnOpciones(TforVentanaOpciones& opciones,
                             std::initializer_list<std::pair<const char*, const char*>> elegidas) {
    for (auto [lista, nombre] : elegidas) {
        auto* combo = opciones.findChild<QComboBox*>(lista);
        ASSERT_NE(combo, nullptr) << lista;
        const int i = combo->findText(aUnicode(nombre));
        ASSERT_GE(i, 0) << nombre;
        combo->setCurrentIndex(i);
    }
    QTest::mouseClick(opciones.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
}

class VentanaConEditor : public EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacionVTK();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        ventana->resize(1280, 800);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        // "Guardar" keeps the name it proposes; a test that needs another sets its own.
        TforVentanaPrincipal* v = ventana.get();
        ventana->ponElegirFichero([v](bool guardar) { return guardar ? v->dameProyecto().dameFichero() : std::string(); });
        copia = base + "/Datos/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        editor = &ventana->dameVisualizacion3D();
    }
    void TearDown() override { ventana.reset(); }

    // "Opciones", then its "Siguiente": the plan editor shown (none when it did not open).
    TforVentanaPoligono* abrirPlano() {
        ventana->dameBoton("btnOpciones")->trigger();
        auto* siguiente = ventana->dameVentanaOpciones().findChild<QPushButton*>("btnSiguiente");
        if (!siguiente) return nullptr;
        QTest::mouseClick(siguiente, Qt::LeftButton);
        QTest::qWait(50);
        for (QMdiSubWindow* s : ventana->dameAreaMDI().subWindowList())
            if (auto* p = dynamic_cast<TforVentanaPoligono*>(s->widget()); p && !s->isHidden()) return p;
        return nullptr;
    }
    // The example opened again, the last case's changes not kept, and "3D" pressed.
    void reabrirEjemplo() {
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        abrir3D();
    }
    // "3D" pressed: the editor shown and drawn.
    void abrir3D() {
        ventana->dameBoton("btn3D")->trigger();
        QTest::qWait(100);
        render();
    }
    void render() {
        editor->dameVista().dameVentanaRender()->Render();
        QTest::qWait(50);
    }
    // The plan view ("PVPlanta") moved over (x, y) and zoomed by `zoom`, drawn.
    void mirarEnPlanta(double x, double y, double zoom) {
        editor->dameAccion("PVPlanta")->trigger();
        vtkCamera* c = editor->dameVista().dameRenderer()->GetActiveCamera();
        double f[3], p[3];
        c->GetFocalPoint(f);
        c->GetPosition(p);
        c->SetFocalPoint(x, y, f[2]);
        c->SetPosition(x + p[0] - f[0], y + p[1] - f[1], p[2]);
        c->Zoom(zoom);
        editor->dameVista().dameRenderer()->ResetCameraClippingRange();
        render();
    }
    // The widget pixel (origin top left) where a world point is drawn.
    QPoint pixelDe(double x, double y, double z) {
        vtkRenderer* r = editor->dameVista().dameRenderer();
        r->SetWorldPoint(x, y, z, 1);
        r->WorldToDisplay();
        double d[3];
        r->GetDisplayPoint(d);
        const int alto = editor->dameVista().dameVentanaRender()->GetSize()[1];
        return QPoint(static_cast<int>(std::lround(d[0])), static_cast<int>(std::lround(alto - 1 - d[1])));
    }
    QPoint pixelDe(const double* p) { return pixelDe(p[0], p[1], p[2]); }
    // An oblique view from the south-west, `elevacion` degrees up, fitted to the box
    // `caja` (x, y, z ranges; by default the example's floor).
    void oblicua(std::array<double, 6> caja = {-1, 11, -1, 6, 0, 3}, double elevacion = 35) {
        editor->dameEscena().vistaAlzadoMenosY();
        vtkCamera* c = editor->dameVista().dameRenderer()->GetActiveCamera();
        c->Azimuth(-30);
        c->Elevation(elevacion);
        c->OrthogonalizeViewUp();
        editor->dameVista().dameRenderer()->ResetCamera(caja.data());
        render();
    }
    // A real click on the top sphere of vertex `i` of a space.
    void clicArriba(const std::string& nombre, int i) {
        const PantallaEspacio* p = editor->dameElementos().damePantalla(nombre);
        ASSERT_NE(p, nullptr);
        const auto& esferas = p->dameEsferas();
        const double* centro = esferas[esferas.size() / 2 + i].fuente->GetCenter();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(centro));
        QTest::qWait(20);
    }
    // A second floor "P02" over the example at 3 m, 6 x 5 m over P01_E01 shifted 3 m east,
    // one space with its walls.
    // "Crear Planta" through the real floor dialog: over `anterior`, equal to it, with its
    // spaces ("Aceptar Espacios Anteriores"); `mirar` sees the dialog before "Aceptar". The
    // floor `nueva`, null when it was not made.
    Planta* plantaIgualA(const std::string& anterior, const std::string& nueva,
                         const std::function<void(TforVentanaPlanta&)>& mirar = {}) {
        bool dialogoVisto = false;
        QTimer::singleShot(200, [&] {
            auto* d = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
            if (!d) return;
            dialogoVisto = true;
            for (const char* lista : {"cbPlantaAnterior", "cbPlanta"}) {
                auto* c = d->findChild<QComboBox*>(lista);
                c->setCurrentIndex(c->findText(aUnicode(anterior)));
            }
            QTest::mouseClick(d->findChild<QCheckBox*>("cbEspacio"), Qt::LeftButton);
            if (mirar) mirar(*d);
            QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        });
        editor->dameAccion("btnCrearPlanta")->trigger();
        EXPECT_TRUE(dialogoVisto);
        return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nueva));
    }
    void plantaEncima() { ASSERT_NE(plantaSobre("P01", 3, 3, 9, "3"), nullptr); }
    // A floor laid on `anterior` at level z, of the rectangle x0..x1, 0..5 m, with one space
    // equal to it and its walls ("Crear Muros"); null when the floor could not be made.
    Planta* plantaSobre(const std::string& anterior, float z, float x0, float x1, const char* altura = "2.7") {
        Edificio* edificio = Edificio::dameInstanciaExistente();
        Planta* p = crearPlanta(*edificio);
        p->ponTexto("Z", std::to_string(z));
        p->ponTexto("PlantaAnterior", anterior);
        p->ponTexto("AlturaEspacios", altura);
        crearPoligonoDe(*p);
        for (auto [x, y] : {std::pair{x0, 0.0f}, {x1, 0.0f}, {x1, 5.0f}, {x0, 5.0f}})
            if (!anadirVerticeElemento(*p, {x, y})) return nullptr;
        if (!terminarPlanta(*p, true)) return nullptr;
        std::string actual;
        crearMuros(*p, actual);
        return p;
    }
    // A floor laid on `anterior` at level z of 3 x 3 rooms of 3 m with their walls ("Crear
    // Muros"), the middle one unheated: its partitions go to its neighbours and it holds no
    // wall of its own. Null when the floor could not be made.
    Planta* plantaConSalaEncerrada(const std::string& anterior, float z) {
        Edificio* edificio = Edificio::dameInstanciaExistente();
        Planta* p = crearPlanta(*edificio);
        p->ponTexto("Z", std::to_string(z));
        p->ponTexto("PlantaAnterior", anterior);
        p->ponTexto("AlturaEspacios", "2.7");
        crearPoligonoDe(*p);
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {9.0f, 0.0f}, {9.0f, 9.0f}, {0.0f, 9.0f}})
            if (!anadirVerticeElemento(*p, {x, y})) return nullptr;
        if (!terminarPlanta(*p, false)) return nullptr;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Espacio* e = crearEspacio(*p);
                if (!e) return nullptr;
                const float x = 3.0f * i, y = 3.0f * j;
                for (auto [a, b] : {std::pair{x, y}, {x + 3, y}, {x + 3, y + 3}, {x, y + 3}})
                    if (!anadirVerticeElemento(*e, {a, b})) return nullptr;
                if (!terminarEspacio(*e)) return nullptr;
                if (i == 1 && j == 1) e->ponTexto("TipoEspacio", "No habitable");
            }
        std::string actual;
        crearMuros(*p, actual);
        return p;
    }
    // The starting buildings of the random runs, by `k` modulo 6, each saved once beside the
    // example: the example; the house in Burgos; a podium (the example's floor) with two
    // towers laid on it, over 0..4 and 6..10 m; a shop (the example's floor) under a smaller
    // flat over 2..8 m; the example under a floor of 3 x 3 rooms of 3 m whose middle room is
    // unheated (its partitions held by its neighbours); the example with a mezzanine 1.5 m
    // high over 0..4 m and a storey over the whole, both laid on its floor, the storey
    // standing on the mezzanine where it is over it. Its path.
    std::string edificioDePartida(int k) {
        static const char* const nombres[] = {"Ejemplo", "CasaBurgos", "Podio", "Tienda", "Encerrado", "Entreplanta"};
        const std::string nombre = nombres[((k % 6) + 6) % 6];
        const std::string ruta = base + "/Datos/Partida" + nombre + ".CTE";
        if (fs::exists(ruta)) return ruta;
        if (nombre == "Ejemplo") {
            fs::copy_file(ZENDA_EJEMPLO, ruta);
            return ruta;
        }
        if (nombre == "CasaBurgos") {
            fs::copy_file(std::string(ZENDA_DATOS_PRUEBA) + "/CasaBurgos.CTE", ruta);
            return ruta;
        }
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        EXPECT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        if (nombre == "Podio") {
            plantaSobre("P01", 2.7f, 0, 4);
            plantaSobre("P01", 2.7f, 6, 10);
        } else if (nombre == "Encerrado") {
            EXPECT_NE(plantaConSalaEncerrada("P01", 2.7f), nullptr);
        } else if (nombre == "Entreplanta") {
            EXPECT_NE(plantaSobre("P01", 2.7f, 0, 4, "1.5"), nullptr);
            EXPECT_NE(plantaSobre("P01", 4.2f, 0, 10), nullptr);
        } else {
            plantaSobre("P01", 2.7f, 2, 8);
        }
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return ruta;
    }
    // A tree's node by its text, anywhere in the tree.
    static QTreeWidgetItem* buscar(QTreeWidget& arbol, const std::string& texto) {
        const QList<QTreeWidgetItem*> r = arbol.findItems(aUnicode(texto), Qt::MatchExactly | Qt::MatchRecursive);
        return r.isEmpty() ? nullptr : r.front();
    }
    // "Cambiar a..." > `clase` of the element's node in the building tree, as its menu offers it.
    void cambiarEnElArbol(const std::string& elemento, const std::string& clase) {
        if (!editor->dameVentanaArbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        TforVentanaArbol& arbol = editor->dameVentanaArbol();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbol));
        QTreeWidgetItem* nodo = buscar(arbol.dameArbol(), elemento);
        ASSERT_NE(nodo, nullptr) << elemento;
        QMenu* menu = arbol.PopupMenu2Popup(nodo);
        ASSERT_TRUE(menu && !menu->actions().isEmpty());
        QAction* cambiar = item(menu->actions().front()->menu(), "Cambiar a...");
        ASSERT_NE(cambiar, nullptr);
        QAction* a = item(cambiar->menu(), clase);
        ASSERT_NE(a, nullptr) << clase;
        a->trigger();
        arbol.close();
    }
    // A menu's item by its caption.
    static QAction* item(QMenu* menu, const std::string& caption) {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->text() == aUnicode(caption)) return a;
        return nullptr;
    }
    // A real double click on a node of the tree.
    static void dobleClic(QTreeWidget& arbol, QTreeWidgetItem* nodo) {
        const QPoint centro = arbol.visualItemRect(nodo).center();
        QTest::mousePress(arbol.viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseRelease(arbol.viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(arbol.viewport(), Qt::LeftButton, {}, centro);
        QTest::qWait(QApplication::doubleClickInterval() + 20);
    }

    std::unique_ptr<TforVentanaPrincipal> ventana;
    TFormVisualizacion3D* editor = nullptr;
    std::string copia;
};

}  // namespace prueba
