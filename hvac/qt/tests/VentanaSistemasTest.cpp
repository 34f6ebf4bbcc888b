// The systems window driven offscreen: the two trees from the standard library and the
// project lists, a project system shown in its form built from the installed control.txt,
// the footer's range check, the project tree's guarded deletion, and its pictures.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QtTest/QTest>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/Cambios.h"
#include "common/prueba/CarpetaPruebas.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/TFormPrueba.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"

namespace {

// Members are built in declaration order before the constructor body runs: application, context,
// scripted UI port, its installation, then the window. The body registers the classes, loads the
// library and fills the building and the project. The window therefore exists before the data, and
// a test that reads its trees refreshes them first.
class VentanaSistemas : public ::testing::Test {
protected:
    VentanaSistemas() {
        registrarClasesHVAC();
        vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
        edificio();
        proyecto();
    }
    // One floor with two conditioned spaces and an unconditioned one.
    static void edificio() {
        auto planta = std::make_unique<Planta>("P01");
        for (const char* n : {"Salon", "Dormitorio", "Garaje"}) {
            auto e = std::make_unique<Espacio>(n);
            e->ponTexto("TipoEspacio", std::string(n) == "Garaje" ? "No acondicionado" : "Acondicionado");
            planta->anadirHijo(std::move(e));
        }
        Edificio::dameInstancia("Edificio")->anadirHijo(std::move(planta));
    }
    // Adds an element to instance 3 of a list, whose contents the tests expect in the project
    // tree. T only supplies the class code.
    template <class T, class Lista>
    static void crear(const std::string& nombre) {
        Lista::dameInstancia(3)->crearHijo(nombre, T::codigo, 0);
    }
    // A multizone hot-water heating system with a boiler and two terminal units, and a
    // hot-water system with its tank.
    static void proyecto() {
        // Elements come before the systems, which refer to them by name. Each of the two systems
        // has its own boiler, so a test can check that one system is not offered the other's.
        crear<EQ_Caldera, bdEquipos>("Caldera");
        crear<EQ_Caldera, bdEquipos>("CalderaACS");
        crear<EQ_Acumulador_AC, bdEquipos>("Deposito");
        crear<UT_AguaCaliente, bdUnidadesTerminales>("RadiadorSalon");
        crear<UT_AguaCaliente, bdUnidadesTerminales>("RadiadorDormitorio");
        bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
        auto* cal = dynamic_cast<SIS_Cal_Multizona_Agua*>(
            sistemas->buscarEntrada(sistemas->crearHijoNombreUnico("Calefaccion", SIS_Cal_Multizona_Agua::codigo)));
        cal->ponNombre("Calefaccion");
        cal->anadirEquipo("Caldera");
        cal->anadirUnidadTerminal("RadiadorSalon");
        cal->anadirUnidadTerminal("RadiadorDormitorio");
        cal->ponTexto("tImpulsion", "70");
        auto* acs = dynamic_cast<SIS_Acs*>(sistemas->buscarEntrada(sistemas->crearHijoNombreUnico("ACS", SIS_Acs::codigo)));
        acs->ponNombre("ACS");
        acs->anadirEquipo("CalderaACS");
        acs->ponTexto("EquipoAcumulador", "Deposito");
    }
    static QStringList rama(QTreeWidget* arbol, int raiz) {
        QStringList l;
        for (int i = 0; i < arbol->topLevelItem(raiz)->childCount(); ++i) l << arbol->topLevelItem(raiz)->child(i)->text(0);
        return l;
    }
    // The elements of a branch whose elements stand under group nodes.
    static QStringList elementos(QTreeWidget* arbol, int raiz) {
        QStringList l;
        QTreeWidgetItem* r = arbol->topLevelItem(raiz);
        // Walks two levels, group then element. Systems hang straight from their root, so they are
        // read with rama instead.
        for (int g = 0; g < r->childCount(); ++g)
            for (int i = 0; i < r->child(g)->childCount(); ++i) l << r->child(g)->child(i)->text(0);
        return l;
    }
    // Finds an item by its exact text under one given root. The search covers the whole tree, then
    // climbs from a match to its top-level ancestor and compares that position with raiz.
    // "Caldera" does not match "CalderaACS". Null means no such item, which a deletion test takes
    // as proof that it is gone.
    static QTreeWidgetItem* nodo(QTreeWidget* arbol, int raiz, const QString& texto) {
        const auto items = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        for (QTreeWidgetItem* i : items) {
            QTreeWidgetItem* r = i;
            while (r->parent()) r = r->parent();
            if (arbol->indexOfTopLevelItem(r) == raiz) return i;
        }
        return nullptr;
    }
    // The position of a tag in the window's description is also the index of its widget in the
    // built form. A form must be showing, so mostrarSistema comes first; an unknown tag gives
    // null.
    QWidget* control(int tag) {
        const auto& c = ventana.dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(c.size()); ++i)
            if (c[i].tag == tag) return ventana.dameFormulario()->dameControl(i);
        return nullptr;
    }
    // Refreshes the trees because the window was built before the project. The window stays shown
    // afterwards, and later isVisible checks depend on that.
    void foto(const char* nombre) {
        ventana.actualizarArbolBaseDatos();
        ventana.actualizarArbolProyecto();
        ventana.resize(1340, 560);
        ventana.show();
        EXPECT_TRUE(ventana.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre));
    }

    static bool preparar() {
        asegurarAplicacion();
        return true;
    }
    const bool preparado_ = preparar();  // the application before any widget
    ContextoProceso contexto_;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado_{ui};
    TFormVentanaSistemas ventana{ZENDA_STAGE "/Librerias/control.txt"};
};

TEST_F(VentanaSistemas, ArbolesDeBibliotecaYProyecto) {
    ventana.actualizarArbolBaseDatos();
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    QStringList raices;
    // The order of the roots matters beyond this test, since the others address them by position:
    // 2 for equipment and 3 for systems.
    for (int i = 0; i < proyecto->topLevelItemCount(); ++i) raices << proyecto->topLevelItem(i)->text(0);
    EXPECT_EQ(raices, (QStringList{"Demandas ACS", "Unidades Terminales", "Equipos", "Sistemas",
                                   QStringLiteral(u"Factores de Corrección")}));
    EXPECT_EQ(rama(proyecto, 3), (QStringList{"Calefaccion", "ACS"}));
    EXPECT_EQ(elementos(proyecto, 1), (QStringList{"RadiadorSalon", "RadiadorDormitorio"}));
    EXPECT_EQ(rama(proyecto, 1), QStringList{"U.T. De Agua Caliente"});  // the group
    EXPECT_EQ(elementos(ventana.dameArbolBaseDatos(), 0).size(), 31);  // the standard library's factors
    EXPECT_EQ(elementos(ventana.dameArbolBaseDatos(), 2).size(), 10);
    EXPECT_EQ(ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->currentIndex(), 1);
}

TEST_F(VentanaSistemas, SistemaEnSuFormulario) {
    ASSERT_TRUE(ventana.mostrarSistema("Calefaccion"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(2))->text(), "Calefaccion");
    auto* equipo = qobject_cast<QComboBox*>(control(4));
    EXPECT_EQ(equipo->currentText(), "Caldera");
    EXPECT_EQ(equipo->findText("CalderaACS"), -1);  // used by the other system
    auto* impulsion = qobject_cast<QLineEdit*>(control(6));
    EXPECT_EQ(impulsion->text(), "70.0");
    // The check both validates and rewrites: " 75" is accepted with its leading space, 0 is
    // returned and the box then reads 75.0. With 150 it returns 1 and reports through the UI port.
    impulsion->setText(" 75");
    EXPECT_EQ(ventana.comprobarFormulario(), 0);
    EXPECT_EQ(impulsion->text(), "75.0");  // rewritten in the box's format
    impulsion->setText("150");
    EXPECT_EQ(ventana.comprobarFormulario(), 1);
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error en el rango de una variable");
    impulsion->setText("70.0");
    foto("sistema_calefaccion.png");
    EXPECT_EQ(ventana.comprobarFormulario(), 0);
}

TEST_F(VentanaSistemas, SistemaConPaginas) {
    ASSERT_TRUE(ventana.mostrarSistema("ACS"));
    EXPECT_EQ(qobject_cast<QComboBox*>(control(6))->currentText(), "Deposito");
    auto* paginas = qobject_cast<QTabWidget*>(control(7));
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->count(), 2);
    EXPECT_EQ(paginas->tabText(1), QStringLiteral(u"Energ\u00eda solar"));
    EXPECT_EQ(control(10)->parentWidget(), control(8));  // on the first tab sheet
    // Shows the window, which the next checks need: isVisible is false for any child of a window
    // that is not shown, whichever page is current.
    foto("sistema_acs.png");
    EXPECT_TRUE(control(10)->isVisible());
    EXPECT_FALSE(control(15)->isVisible());  // on the second tab sheet, not the current one
    paginas->setCurrentIndex(1);
    EXPECT_TRUE(control(15)->isVisible());
    foto("sistema_acs_solar.png");
}

TEST_F(VentanaSistemas, BorradoDesdeElArbolDelProyecto) {
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    // Refused while the system Calefaccion uses this boiler; the same deletion succeeds below once
    // that system is gone.
    proyecto->setCurrentItem(nodo(proyecto, 2, "Caldera"));
    ventana.borrarSeleccionado();
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede eliminar el equipo.Pertenece a un sistema");
    EXPECT_TRUE(elementos(proyecto, 2).contains("Caldera"));
    // No answer is queued for a question: the terminal units have no zone in this test, so the
    // system serves no space.
    proyecto->setCurrentItem(proyecto->topLevelItem(3)->child(0));  // the system Calefaccion
    ventana.borrarSeleccionado();
    EXPECT_EQ(rama(proyecto, 3), QStringList{"ACS"});
    // Looked up anew, because the deletion has changed the tree and an item kept from before might
    // no longer exist.
    proyecto->setCurrentItem(nodo(proyecto, 2, "Caldera"));
    ventana.borrarSeleccionado();
    EXPECT_FALSE(elementos(proyecto, 2).contains("Caldera"));
}

// "Borrar Sistema" from the project tree's menu on a system that serves spaces asks first,
// naming them; "No" keeps it. Every deletion done is a change of the project, so that
// closing asks to save it; one refused or declined is none.
TEST_F(VentanaSistemas, BorrarPreguntaYEsUnCambio) {
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    // This system names its zone itself, while Calefaccion serves zones through its terminal
    // units, which get theirs in the next lines.
    ObjetoBase* unizona = sistemas->buscarEntrada(sistemas->crearHijo("Split salon", SIS_EDUnizona::codigo, 0));
    unizona->ponTexto("Zona", "Salon");
    bdUnidadesTerminales::dameInstancia(3)->buscarEntrada("RadiadorSalon")->ponTexto("Zona", "Salon");
    bdUnidadesTerminales::dameInstancia(3)->buscarEntrada("RadiadorDormitorio")->ponTexto("Zona", "Dormitorio");
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    // Deletes through the context menu: selects the item, fills the menu for it and triggers its
    // single action. The item is searched for on each call because earlier cases change the tree.
    // A failed ASSERT leaves only this lambda, so the checks of the case still run.
    auto borrar = [&](int raiz, const QString& nombre, const QString& accion) {
        QTreeWidgetItem* item = nodo(proyecto, raiz, nombre);
        ASSERT_NE(item, nullptr) << nombre.toStdString();
        proyecto->setCurrentItem(item);
        QMenu menu;
        ventana.llenarMenuProyecto(menu, item);
        ASSERT_EQ(menu.actions().size(), 1);
        ASSERT_EQ(menu.actions()[0]->text(), accion);
        menu.actions()[0]->trigger();
    };
    struct Caso {
        int raiz;
        QString nombre, accion;
        std::vector<bool> respuestas;
        // In the table below the literal is split after \xBF because the D and e of "Desea" are
        // hexadecimal digits and would be read as part of the escape.
        std::string pregunta;   // empty: nothing asked
        bool borrado;
    };
    // The order matters, since the cases share one project. Calefaccion is kept by its "No", so
    // Caldera is still in use and is refused. Split salon is kept first and deleted later, and ACS
    // must go before CalderaACS is free.
    const Caso casos[] = {
        {3, "Split salon", "Borrar Sistema", {false}, "El sistema 'Split salon' da servicio al espacio Salon.\n\xBF" "Desea borrarlo?", false},
        {3, "Calefaccion", "Borrar Sistema", {false},
         "El sistema 'Calefaccion' da servicio a los espacios Salon y Dormitorio.\n\xBF" "Desea borrarlo?", false},
        {2, "Caldera", "Borrar Equipo", {}, "", false},           // in use: refused
        {3, "Split salon", "Borrar Sistema", {true}, "El sistema 'Split salon' da servicio al espacio Salon.\n\xBF" "Desea borrarlo?", true},
        {3, "ACS", "Borrar Sistema", {}, "", true},                // serves no space: nothing asked
        {2, "CalderaACS", "Borrar Equipo", {}, "", true},          // free once its system went
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString() + (c.respuestas.empty() ? "" : c.respuestas[0] ? " si" : " no"));
        // Clears the change mark, and then the port's record, so that what is checked below comes
        // from this case alone.
        dameCambios().ponBooleano("Cambios Vastron", 0);
        ui.vaciar();
        for (bool r : c.respuestas) ui.encolarRespuesta(r);
        borrar(c.raiz, c.nombre, c.accion);
        // Both comparisons work in two directions: after a deletion the node must be gone and the
        // mark set; after a refusal or a "No" the node must remain and the mark stay 0.
        EXPECT_EQ(nodo(proyecto, c.raiz, c.nombre) == nullptr, c.borrado);
        EXPECT_EQ(dameCambios().dameCambio("Cambios Vastron") != 0, c.borrado);
        // No question lacked an answer and no answer was left over, so exactly as many questions
        // were asked as the case queued answers.
        EXPECT_EQ(ui.preguntasSinRespuesta(), 0u);
        EXPECT_EQ(ui.respuestasPendientes(), 0u);
        const auto mensajes = ui.dameMensajes();
        if (c.pregunta.empty()) {
            // A plain message is still allowed here: the refused boiler produces one, but it must
            // not be a question.
            for (const auto& m : mensajes) EXPECT_FALSE(m.pregunta) << m.texto;
        } else {
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_TRUE(mensajes[0].pregunta);
            EXPECT_EQ(mensajes[0].texto, c.pregunta);
            EXPECT_EQ(mensajes[0].titulo, "Confirmaci\xF3n");
        }
    }
}

TEST_F(VentanaSistemas, EntradaDesdeLaVentanaPrincipal) {
    ponCarpetaPruebas(ZENDA_STAGE "/");  // the staged tree: its config.ini and library folder
    QMdiArea area;
    TFormVentanaSistemas* v = abrirVentanaSistemas(&area);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(abrirVentanaSistemas(&area), v);  // reused
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(rama(v->dameArbolProyecto(), 3).size(), 2);
}

// Coming back to the systems window from another child window drops whatever was open on
// the right, unasked; showing it again while it is the active child keeps it.
TEST_F(VentanaSistemas, VolverALaVentanaOcultaLosPaneles) {
    ponCarpetaPruebas(ZENDA_STAGE "/");
    QMdiArea area;
    area.resize(1400, 700);
    TFormVentanaSistemas* v = abrirVentanaSistemas(&area);
    // QMdiArea wraps the widget in a QMdiSubWindow, which becomes its parent; activation works on
    // that wrapper, not on v.
    auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget());
    ASSERT_NE(sub, nullptr);
    QMdiSubWindow* otra = area.addSubWindow(new QWidget);
    otra->show();
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Lists the open panels by name; an empty string means none. isVisibleTo(v) judges them
    // relative to the window, so the result does not depend on whether v itself is on screen.
    auto abiertos = [v] {
        std::string l;
        for (const char* n : {"PanelSistema", "PanelElementos", "PanelSistemaPie"})
            if (v->findChild<QWidget*>(n)->isVisibleTo(v)) l += std::string(n) + " ";
        return l;
    };
    struct Caso {
        const char* que;
        std::function<void()> abrir;
    };
    const Caso casos[] = {
        {"un sistema", [v] { ASSERT_TRUE(v->mostrarSistema("Calefaccion")); }},
        {"una caldera nueva", [v] { v->nuevoElemento(EQ_Caldera::codigo); }},
        {"la forma de un factor nuevo", [v] { v->nuevoFactor(false); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Activated before anything is opened, because coming back from otra would close the
        // panels again.
        area.setActiveSubWindow(sub);
        c.abrir();
        ASSERT_FALSE(abiertos().empty());
        sub->show();
        v->show();
        EXPECT_FALSE(abiertos().empty());   // shown, but not activated again
        // Leaving the window closes nothing; the panels and the form go when it becomes active
        // again.
        area.setActiveSubWindow(otra);
        EXPECT_FALSE(abiertos().empty());
        area.setActiveSubWindow(sub);
        EXPECT_EQ(abiertos(), "");
        EXPECT_EQ(v->dameFormulario(), nullptr);
    }
    QApplication::processEvents();
    EXPECT_TRUE(area.grab().save(QString(ZENDA_TEST_TMP) + "/sistemas_reactivada.png"));
}

}  // namespace

// Runs without the fixture, so it repeats the set-up order itself: application, context, port,
// then the window.
TEST(FormPrueba, SeccionPorNombre) {
    asegurarAplicacion();
    ContextoProceso contexto;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
    TFormPrueba prueba(ZENDA_STAGE "/Librerias/control.txt");
    EXPECT_EQ(prueba.windowTitle(), QStringLiteral(u"Demo. Versión 0.0"));
    // An unknown section gives null and a message. The count of one built form further down also
    // shows that this attempt left none behind.
    prueba.dameSeccion()->setText("NoExiste");
    EXPECT_EQ(prueba.btnEjecutarClick(), nullptr);
    EXPECT_EQ(ui.ultimoMensaje().texto, "La secci\xF3n no ha sido encontrada.");
    prueba.dameSeccion()->setText("SIS_ACS");
    QTest::keyClick(prueba.dameSeccion(), Qt::Key_Return);  // Enter runs "Probar"
    // The key press hands back no pointer, so the window it opened is looked for among the
    // top-level widgets, counting those that hold a built form.
    const auto ventanas = QApplication::topLevelWidgets();
    int construidas = 0;
    for (QWidget* w : ventanas)
        if (auto* v = qobject_cast<TFormVentanaSistemas*>(w)) construidas += v->dameFormulario() ? 1 : 0;
    EXPECT_EQ(construidas, 1);
    TFormVentanaSistemas* otra = prueba.btnEjecutarClick();  // one more window a press
    ASSERT_NE(otra, nullptr);
    EXPECT_GT(otra->dameFormulario()->dameNumeroControles(), 10);
}
