// Slabs the editors make and remake between floors, in the main window on a real display
// (Xvfb): one wholly over one space below stands on its space's outline, as it is written
// and read back, keeping no polygon of its own that would outlive it; a floor's multiplier
// set and set back leaves no slab held twice, nor does it with a ground-contact floor the
// user gave meanwhile to the floor above; the slab tool makes no slab the space across
// holds already.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "editor2d/TforVentanaPlanta.h"
#include "editor3d/TforVentanaArbol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace prueba;

class ForjadosEditor3D : public VentanaConEditor {
protected:
    Planta* planta(const std::string& nombre) {
        return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
    // "Crear Planta" through the real floor dialog: over P01, equal to P01, with its spaces.
    void plantaIgualAP01() {
        QTimer::singleShot(200, [] {
            auto* d = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
            if (!d) return;
            for (const char* lista : {"cbPlantaAnterior", "cbPlanta"}) {
                auto* c = d->findChild<QComboBox*>(lista);
                c->setCurrentIndex(c->findText("P01"));
            }
            QTest::mouseClick(d->findChild<QCheckBox*>("cbEspacio"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        });
        editor->dameAccion("btnCrearPlanta")->trigger();
    }
    // The slabs of the building that stand on their space's outline.
    static std::vector<Muro*> forjadosSobreElContorno() {
        std::vector<Muro*> r;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
            for (int j = 0; j < edificio->dameHijo(i)->dameNumeroHijos(); ++j) {
                ObjetoBase* espacio = edificio->dameHijo(i)->dameHijo(j);
                for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                    auto* m = dynamic_cast<Muro*>(espacio->dameHijo(k));
                    if (m && m->dameTipo() == 5 && m->damePoligonoPropio() == "Ninguno") r.push_back(m);
                }
            }
        return r;
    }
    // The slab tool with the kind of its menu (the action's object name) pressed over
    // (x, y) of the floor shown, then left with "Fin".
    void forjadoIgualAlEspacio(const std::string& nombrePlanta, const char* clase, double x, double y) {
        editor->dameListaPlantas().setCurrentText(QString::fromStdString(nombrePlanta));
        ASSERT_EQ(editor->dameEstado().plantaActual, nombrePlanta);
        mirarEnPlanta(5, 2.5, 1.5);
        editor->dameAccion("btnForjados")->trigger();
        editor->dameMenu("PopupForjados")->findChild<QAction*>(clase)->trigger();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier,
                          pixelDe(x, y, planta(nombrePlanta)->dameZ()));
        QTest::qWait(20);
        editor->dameMenu("PopupForjados")->actions().last()->trigger();
    }
    static std::vector<std::string> piezas(ObjetoBase& espacio) {
        std::vector<std::string> r;
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i) r.push_back(espacio.dameHijo(i)->dameNombre());
        return r;
    }
    static std::string lineas(const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& l : v) r += l + "\n";
        return r;
    }
};

// A slab made over the whole of one space below: by a floor laid on P01 equal to it with
// its spaces, and by a multiplier typed in the floor's properties dialog (P02 over the two
// spaces of P01, each floor in turn). The model is whole after it: no slab names a
// polygon that went.
TEST_F(ForjadosEditor3D, SobreUnEspacioNoGuardaPoligonoPropio) {
    struct Caso {
        const char* nombre;
        std::function<void()> hacer;
    };
    const Caso casos[] = {
        {"planta igual a P01 con sus espacios", [this] { plantaIgualAP01(); }},
        {"multiplicador de P02 a 3",
         [this] {
             plantaEncima();
             cambiarMultiplicador(*planta("P02"), "3");
         }},
        {"multiplicador de P01 a 2",
         [this] {
             plantaEncima();
             cambiarMultiplicador(*planta("P01"), "2");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        c.hacer();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(forjadosSobreElContorno().empty()) << textosMensajes();
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    }
}

// The example with a second floor over it, whose first floor keeps its flat roofs: each
// floor's multiplier typed as 2, then back to 1, in its properties dialog. Where the slab
// between them is made again, the roofs it replaces go: no ceiling or floor is held twice,
// which the calculation would refuse.
TEST_F(ForjadosEditor3D, MultiplicadorIdaYVueltaNoDejaForjadosDobles) {
    for (const char* multiplicada : {"P01", "P02"}) {
        SCOPED_TRACE(multiplicada);
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        plantaEncima();
        if (HasFatalFailure()) return;
        for (const char* valor : {"2", "1"}) cambiarMultiplicador(*planta(multiplicada), valor);
        std::string dobles;
        for (const FaltaForjado& s : faltasForjados(*Edificio::dameInstanciaExistente()))
            dobles += s.espacio + ": " + textoFalta(s) + "\n";
        EXPECT_EQ(dobles, "");
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    }
}

// P02 over the example, P01 multiplied by 2: the floor pieces of P02_E01 that stand for the
// multiplied floor, from the tree's menu ("Cambiar a..."). A ground-contact floor there, with
// P01's rooms below, is refused naming them, nothing changed; a party wall is made, and
// with P01 back to 1 the kind the user chose stays, and the slab between the floors is held
// once: the ceilings of the rooms below, which those floors do not name, by pieces of their
// own.
TEST_F(ForjadosEditor3D, MedianeraArribaAlVolverElMultiplicador) {
    plantaEncima();
    if (HasFatalFailure()) return;
    cambiarMultiplicador(*planta("P01"), "2");
    editor->dameAccion("btnArbol")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor->dameVentanaArbol()));
    TforVentanaArbol& arbol = editor->dameVentanaArbol();
    arbol.rellenarArbol();
    ObjetoBase* arriba = Edificio::dameInstanciaExistente()->buscarPorNombre("P02_E01");
    ASSERT_NE(arriba, nullptr);
    std::vector<std::string> suelos;
    for (int i = 0; i < arriba->dameNumeroHijos(); ++i)
        if (arriba->dameHijo(i)->dameTipo() == 5) suelos.push_back(arriba->dameHijo(i)->dameNombre());
    ASSERT_FALSE(suelos.empty());
    const auto item = [](QMenu* menu, const char* caption) -> QAction* {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->text() == aUnicode(caption)) return a;
        return nullptr;
    };
    const auto cambiarA = [&](const std::string& suelo, const char* destino) {
        QTreeWidgetItem* nodo = buscar(arbol.dameArbol(), suelo);
        ASSERT_NE(nodo, nullptr);
        QMenu* menu = arbol.PopupMenu2Popup(nodo);
        ASSERT_TRUE(menu && !menu->actions().isEmpty());
        QAction* cambiar = item(menu->actions().front()->menu(), "Cambiar a...");
        ASSERT_NE(cambiar, nullptr);
        QAction* accion = item(cambiar->menu(), destino);
        ASSERT_NE(accion, nullptr);
        accion->trigger();
    };
    for (const std::string& suelo : suelos) {
        SCOPED_TRACE(suelo);
        guion.vaciar();
        cambiarA(suelo, "Cerramiento en Contacto con el Terreno");
        ASSERT_NE(arriba->buscarPorNombre(suelo), nullptr);
        EXPECT_NE(textosMensajes().find("El forjado " + suelo + " separa P02_E01 de P01_E0"), std::string::npos)
            << textosMensajes();
        cambiarA(suelo, "Medianera");
        ASSERT_EQ(arriba->buscarPorNombre(suelo), nullptr) << textosMensajes();
    }
    ASSERT_EQ(lineas(faltasDeForjados()), "");
    guion.vaciar();
    cambiarMultiplicador(*planta("P01"), "1");
    EXPECT_EQ(lineas(faltasDeForjados()), "");
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    double medianera = 0;
    for (int i = 0; i < arriba->dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(arriba->dameHijo(i));
        if (!m || !m->estaEnSuelo()) continue;
        EXPECT_EQ(m->dameTipo(), 5) << m->dameNombre();
        EXPECT_EQ(textoDe(m, "TipoParamento"), "ADIABATICO") << m->dameNombre();
        EXPECT_EQ(textoDe(m, "Vecino").rfind("P01", 0), std::string::npos) << m->dameNombre();
        medianera += m->dameCoordenadas().calcularArea();
    }
    EXPECT_NEAR(medianera, 30, 1e-3);
}

// P02 over both spaces of the example. A roof given to P01_E01, under P02_E01, would leave
// its floor open; an interior ceiling given to P01_E01 naming P02_E01, whose floor holds that
// slab already (an exterior floor drawn equal to it over P01_E01 refused), would hold it
// twice: the tool refuses them, naming the space or piece across, and both spaces keep what
// they had, in the model and in the scene.
TEST_F(ForjadosEditor3D, IgualAlEspacioNoDoblaElForjadoDelEspacioDeEnfrente) {
    struct Caso {
        const char* nombre;
        const char* planta;
        const char* clase;
        const char* antes;   // the kind first laid on P02_E01, if any
        const char* inicio;  // of the refusal
        const char* pieza;   // the space or piece across named in the refusal
    };
    const Caso casos[] = {
        {"cubierta bajo el suelo de arriba", "P01", "btnTechoExt", nullptr,
         "El techo de P01_E01 da a P02_E01, que est\xE1 encima: no puede ser una cubierta.", "P02_E01"},
        {"techo bajo el suelo exterior de arriba", "P01", "btnTechoInt", "btnSueloExt", "No se crear\xE1 el forjado: ",
         "P02_E01_FI"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        plantaEncima();
        editor->activar();
        if (c.antes) {
            guion.vaciar();
            forjadoIgualAlEspacio("P02", c.antes, 4.5, 2.5);
            if (HasFatalFailure()) return;
            EXPECT_NE(textosMensajes().find("El suelo de P02_E01 da a P01_E01"), std::string::npos) << textosMensajes();
        }
        ObjetoBase* abajo = Edificio::dameInstanciaExistente()->buscarPorNombre("P01_E01");
        ObjetoBase* arriba = Edificio::dameInstanciaExistente()->buscarPorNombre("P02_E01");
        ASSERT_TRUE(abajo && arriba);
        const auto piezasAbajo = piezas(*abajo), piezasArriba = piezas(*arriba);
        guion.vaciar();
        forjadoIgualAlEspacio(c.planta, c.clase, 4.5, 2.5);
        if (HasFatalFailure()) return;
        EXPECT_EQ(piezas(*abajo), piezasAbajo);
        EXPECT_EQ(piezas(*arriba), piezasArriba);
        const std::string mensaje = guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto;
        EXPECT_EQ(mensaje.rfind(c.inicio, 0), 0u) << mensaje;
        EXPECT_NE(mensaje.find(c.pieza), std::string::npos) << mensaje;
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        EXPECT_EQ(lineas(faltasDeForjados()), "");
    }
}

}  // namespace
