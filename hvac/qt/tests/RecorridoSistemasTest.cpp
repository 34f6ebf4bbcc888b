// The systems window driven as a user would: a system's form changed, accepted, saved and
// read back; and the whole road of a new system: equipment and terminal units imported
// from the standard library, an equipment edited in its panel, a multizone hot-water
// heating system made with its units on two spaces and its boiler, accepted, saved as the
// project systems file of the bundled edition-4 dwelling, which is then rated.
#include <gtest/gtest.h>
#include "common/prueba/ArbolEjecucion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest/QTest>

#include <filesystem>
#include <optional>
#include <set>
#include <fstream>

#include "common/Cambios.h"
#include "common/prueba/CarpetaPruebas.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/factores/EdicionFactores.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/ImagenesArbol.h"
#include "hvac/formulario/PanelesElemento.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/qt/PanelElegirFactorQt.h"
#include "hvac/qt/PanelFactorQt.h"
#include "hvac/factores/Curva.h"
#include "hvac/qt/PanelesComposicion.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/tests/EntornoHVAC.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Texto1252.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "common/LeerBDL.h"
#include "results/UsoSistema.h"
#include "tools/tests/EjecucionPrueba.h"

namespace {

namespace fs = std::filesystem;

// A two-variable table "Bomba_cap" of an air-to-water heat pump's capacity in `factores`:
// 3 outdoor by 4 supply temperatures.
TablaComportamiento* tablaDosVariables(bdTablas& factores) {
    // `crearHijo` gives back the name of the new child, which `buscarPorNombre` turns into the
    // object. In these tests code 64 makes a one-variable table, 65 a two-variable and 66 a
    // three-variable one.
    auto* dos = dynamic_cast<TablaComportamiento*>(factores.buscarPorNombre(factores.crearHijo("Bomba_cap", 65, 0)));
    dos->ponTexto("TipoTabla", "EQ_ED_AireAgua_BDC");
    dos->ponTexto("SubTipo", "cap_T");
    // The second argument is the number of the independent variable, counted from 1. The three
    // values of variable 1 become the columns of the grid and the four of variable 2 its rows.
    for (const char* v : {"-5", "7", "15"}) dos->anadirValorVI(v, 1);
    for (const char* v : {"35", "45", "55", "65"}) dos->anadirValorVI(v, 2);
    // One dependent value per combination, 3 x 4 = 12, stored row by row with variable 1 running
    // fastest. Value k is 0.7 + 0.05 k, so number 5 (second row, third column) is 0.95, the figure
    // `TablasEnSuRejilla` looks for.
    for (int k = 0; k < 12; ++k) dos->anadirValorVD(std::to_string(0.7 + 0.05 * k));
    return dos;
}

// A boiler of the standard systems library.
const std::string kCaldera = "Caldera est\xE1ndar 24 kW";

// Fixture shared by all the tests: a small building, the standard library and the example's
// systems, loaded anew for each test, with the systems window on top. Two rules hold it together:
// data is loaded before the trees are filled, and members are declared in the order they need each
// other, the window last. Instance 3 of the `bd...` classes holds the project's elements and
// instance 0 the standard library's.
class RecorridoSistemas : public ::testing::Test {
protected:
    // The members, and so the window, already exist when this body runs. That is why the two trees
    // have to be refreshed explicitly at the end, once library, building and project are loaded.
    RecorridoSistemas() {
        registrarClasesHVAC();
        // The path is joined to `ZENDA_STAGE` by literal concatenation, so the macro must expand
        // to a string literal, here and wherever it is used this way.
        vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
        auto planta = std::make_unique<Planta>("P01");
        // The tests pick these two zone names in the zone lists. The example's "Salon" system
        // already serves P01_E01, so P01_E02 is the one a new system can take without deleting
        // anything.
        for (const char* n : {"P01_E01", "P01_E02"}) {
            auto e = std::make_unique<Espacio>(n);
            e->ponTexto("TipoEspacio", "Acondicionado");
            // The space is handed over to its floor, and further down the floor to the building;
            // neither pointer may be used after its move.
            planta->anadirHijo(std::move(e));
        }
        Edificio::dameInstancia("Edificio")->anadirHijo(std::move(planta));
        vistaGeneral::cargarSistemasProyecto(ZENDA_EJEMPLO_CALIFICACION "/Vivienda.xml");
        // The trees show what the lists held at the last refresh. A test that changes the lists
        // directly, and not through the window, calls the matching refresh before it looks for a
        // node.
        ventana.actualizarArbolBaseDatos();
        ventana.actualizarArbolProyecto();
    }
    // The control of a property in the system's form shown.
    QWidget* control(const std::string& propiedad) {
        // The description and the form number their controls alike: entry i of the description is
        // control i of the form. The form must be on show, since it is used without a check as
        // soon as the name matches.
        const auto& c = ventana.dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(c.size()); ++i)
            if (c[i].nombre == propiedad) return ventana.dameFormulario()->dameControl(i);
        // A null answer means the current kind of system has no such property.
        // `CadaEquipoDeLaVentanaSeSimulaYCalifica` uses this to tell single-zone forms, which have
        // "Zona", from the others.
        return nullptr;
    }
    QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto) {
        // The match is on the whole caption at any depth. When several nodes share a caption the
        // first one found is taken, so tests give their elements names that appear once.
        const auto items = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    // Selects a node and shows its panel or form. As a void helper its `ASSERT` ends only the
    // helper: the calling test goes on, and its own checks must notice that nothing was opened.
    void pulsar(QTreeWidget* arbol, const QString& texto) {
        QTreeWidgetItem* item = nodo(arbol, texto);
        ASSERT_NE(item, nullptr) << texto.toStdString();
        arbol->setCurrentItem(item);
        // Selecting an item from code does not emit `itemClicked`, so the signal a mouse click
        // would send is emitted by hand.
        emit arbol->itemClicked(item, 0);
    }
    // Picks an entry by its caption, failing if the list does not offer it. Without the check, a
    // missing caption would give -1 and silently clear the selection.
    static void elegir(QComboBox* combo, const QString& texto) {
        ASSERT_NE(combo->findText(texto), -1) << texto.toStdString();
        combo->setCurrentIndex(combo->findText(texto));
    }
    // Saves a picture of the window for a person to look at. Nothing compares it with a reference;
    // the test fails only if the file cannot be written. The fixed size keeps pictures of
    // different runs comparable.
    void foto(const char* nombre) {
        ventana.resize(1340, 620);
        ventana.show();
        EXPECT_TRUE(ventana.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre));
    }
    // Gives the text of a property as a value. If the object does not write to `v` for that
    // property, the result is the empty string, so an unknown property and an empty one look the
    // same here.
    static std::string texto(ObjetoBase* o, const char* propiedad) {
        std::string v;
        o->dameTexto(propiedad, v);
        return v;
    }
    // A cell typed as a user does: its editor opened, the keys, Enter.
    static void teclear(QTableWidget* rejilla, int fila, int columna, const QString& texto) {
        // The cell must already have an item: an untouched cell of a `QTableWidget` has none, and
        // then the failure names its row and column.
        QTableWidgetItem* item = rejilla->item(fila, columna);
        ASSERT_NE(item, nullptr) << fila << "," << columna;
        rejilla->setCurrentItem(item);
        rejilla->editItem(item);
        // An open cell editor is a child of the grid's viewport. The lookup takes the first line
        // edit there, which is why no earlier editor may be left behind when the next cell is
        // typed.
        auto* editor = rejilla->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << fila << "," << columna;
        // The old text is deleted before typing, so an empty `texto` leaves the cell empty instead
        // of keeping what it held.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);  // committed and closed by a queued call
        QApplication::processEvents();
        // The closed editor goes now, so that the next cell finds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The merged cells of a grid, as "row,column rows×columns" of their first cell (the
    // cells a merge covers answer its size too).
    static QStringList uniones(const QTableWidget* rejilla) {
        QStringList l;
        // Cells already counted as part of a merge. For a merge of one row by three columns at 0,2
        // the cells 0,2, 0,3 and 0,4 go in, and the scan then passes over the last two although
        // they report the same span.
        std::set<std::pair<int, int>> cubiertas;
        for (int f = 0; f < rejilla->rowCount(); ++f)
            for (int c = 0; c < rejilla->columnCount(); ++c) {
                const int filas = rejilla->rowSpan(f, c), columnas = rejilla->columnSpan(f, c);
                // A cell of span 1 x 1 is not merged. The scan goes row by row and left to right,
                // so the first cell met of any merge is its top left corner, the one worth
                // reporting.
                if ((filas == 1 && columnas == 1) || cubiertas.count({f, c})) continue;
                l << QString("%1,%2 %3x%4").arg(f).arg(c).arg(filas).arg(columnas);
                for (int i = 0; i < filas; ++i)
                    for (int j = 0; j < columnas; ++j) cubiertas.insert({f + i, c + j});
            }
        return l;
    }
    // The action of a project tree branch's menu, by the captions of its path.
    QAction* accionMenu(QMenu& menu, int rama, const QStringList& camino) {
        // The menu belongs to the caller, so it stays alive while the action found in it is
        // triggered. The window fills it just as for the pop-up of that branch root.
        ventana.llenarMenuProyecto(menu, ventana.dameArbolProyecto()->topLevelItem(rama));
        QMenu* actual = &menu;
        for (int i = 0; i < camino.size(); ++i)
            for (QAction* a : actual->actions())
                if (a->text() == camino[i]) {
                    // The last caption of the path is the wanted action; an earlier one leads down
                    // into its submenu. With {"Añadir Equipo", "De rendimiento constante"} the
                    // first step descends and the second returns the item.
                    if (i + 1 == camino.size()) return a;
                    actual = a->menu();
                    break;
                }
        return nullptr;
    }
    // Looks a system up among the project's. The result is null when the name is unknown, and the
    // tests use that to prove that a system was not made or has been released.
    static SistemaBase* sistema(const std::string& n) {
        return dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarPorNombre(n));
    }

    // Makes sure the Qt application exists. It returns a value only so that it can serve as the
    // initializer of the first member.
    static bool preparar() {
        asegurarAplicacion();
        return true;
    }
    // Must stay the first member: members are built in declaration order, and no widget may be
    // created before the application, so this has to run before `ventana`.
    const bool preparado_ = preparar();
    ContextoProceso contexto_;
    // The scripted user interface: it records the messages shown, for `ultimoMensaje`, and gives
    // the answers queued with `encolarRespuesta`. It is declared before `instalado_`, which refers
    // to it.
    PuertoUIGuion ui;
    PuertoUIInstalado instalado_{ui};
    // Declared last, so it is built when the scripted interface is in place and destroyed before
    // it. The file given describes the form of each kind of system, one section per kind.
    TFormVentanaSistemas ventana{ZENDA_STAGE "/Librerias/control.txt"};
};

// A changed property goes the whole round: form, system, file, system again, form again. The lists
// are released between writing and reading, so the value checked at the end can only come from the
// file.
TEST_F(RecorridoSistemas, AceptarGuardarYReabrir) {
    pulsar(ventana.dameArbolProyecto(), "ACS");
    auto* solar = qobject_cast<QLineEdit*>(control("porcentajeES"));
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(solar->text().toDouble(), 60.0);
    solar->setText("45");
    ASSERT_TRUE(ventana.aceptarFormulario());
    // Accepting closes the pending edit: the foot panel, which is on show while a system waits to
    // be accepted, is hidden again.
    EXPECT_TRUE(ventana.findChild<QWidget*>("PanelSistemaPie")->isHidden());
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/Reabierto.xml";
    vistaGeneral::escribirSistemasProyecto(fichero, "Reabierto");
    vistaGeneral::liberarListasProyecto();
    // Proves the release really emptied the project. Otherwise the checks below could pass on the
    // old object without the file being read properly.
    EXPECT_EQ(sistema("ACS"), nullptr);
    vistaGeneral::cargarSistemasProyecto(fichero);
    ASSERT_NE(sistema("ACS"), nullptr);
    // Compared as a number, not as text, because the file may write 45 with another count of
    // decimals than the one typed.
    EXPECT_EQ(std::stof(texto(sistema("ACS"), "porcentajeES")), 45.f);
    // The tree still shows the project as it was before the reload, so it is rebuilt from the new
    // lists before a node is pressed.
    ventana.actualizarArbolProyecto();
    pulsar(ventana.dameArbolProyecto(), "ACS");
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("porcentajeES"))->text().toDouble(), 45.0);
    EXPECT_EQ(ventana.dameComposicion()->dameListaDemandas()->count(), 1);  // its demand listed
}

// Two reasons to refuse a new system, and their order: the repeated name is reported first even
// though the form also lacks its boiler. Once the name is changed, the missing boiler is what the
// message names.
TEST_F(RecorridoSistemas, NombreRepetidoYListasIncompletas) {
    // The argument is the name of a section of the description file. The form opens for a system
    // that is not in the project until it is accepted.
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("ACS");
    EXPECT_FALSE(ventana.aceptarFormulario());
    EXPECT_EQ(ui.ultimoMensaje().texto, "Ya existe un sistema con ese Nombre");
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Nuevo");
    EXPECT_FALSE(ventana.aceptarFormulario());
    EXPECT_EQ(ui.ultimoMensaje().texto, "Debe Completar todos los campos\nEquipo generador");  // no boiler chosen
    // A refused accept must leave no half-made system behind in the project.
    EXPECT_EQ(sistema("Nuevo"), nullptr);
}

// "Agregar" of the terminal list names the boxes left empty, and adds no row.
TEST_F(RecorridoSistemas, TerminalIncompletoNombraLasCajas) {
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    // The composition panels belong to the window and are the same object for every system form,
    // so the pointers taken here stay good through the loop.
    PanelesComposicion* listas = ventana.dameComposicion();
    QComboBox* terminales = listas->dameTerminales();
    QComboBox* zonas = listas->dameZonas();
    // The cases that choose a zone select entry 0, which needs at least one zone on offer.
    ASSERT_GT(zonas->count(), 0);
    if (terminales->count() == 0) terminales->addItem("Radiador");   // no unit is free in the example
    // Which of the two boxes is filled in, and the message expected. The message lists only the
    // empty ones, terminals before zones.
    struct Caso {
        bool unidad, zona;
        const char* mensaje;
    };
    const Caso casos[] = {
        {false, false, "Debe completar todos los campos: Terminales, Zonas."},
        {true, false, "Debe completar todos los campos: Zonas."},
        {false, true, "Debe completar todos los campos: Terminales."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Index -1 leaves a combo with no selection, the state of a box the user has not touched.
        terminales->setCurrentIndex(c.unidad ? 0 : -1);
        zonas->setCurrentIndex(c.zona ? 0 : -1);
        // The recorded messages are cleared on each pass, so that a call which said nothing cannot
        // be taken for correct on the strength of the previous case's message.
        ui.vaciar();
        listas->agregarTerminal();
        EXPECT_EQ(ui.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(listas->dameListaTerminales()->topLevelItemCount(), 0);
    }
}

// The long road of a new system. Each stage feeds the next: the imported boiler and units are what
// the form offers, the accepted system is what gets written, and that file is what the rating
// program reads.
TEST_F(RecorridoSistemas, CrearAsignarAceptarGuardarYCalificar) {
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    // Equipment and two terminal units from the standard library.
    EXPECT_EQ(vistaGeneral::importarEquipoMenu(kCaldera), kCaldera);
    const std::string radiador = "Radiador de agua 1 kW";
    // The same library unit is imported twice and must come in under two names, because each copy
    // is assigned to a zone of its own below and the lists go by name.
    const std::string r1 = vistaGeneral::importarUnidadTerminalMenu(radiador);
    const std::string r2 = vistaGeneral::importarUnidadTerminalMenu(radiador);
    ASSERT_NE(r1, r2);
    ventana.actualizarArbolProyecto();

    // The boiler edited in its panel.
    pulsar(proyecto, aUnicode(kCaldera));
    // 68 is the code of the boiler's panel; the window keeps one panel per kind and hands it out
    // by that code.
    PanelElementoQt* caldera = ventana.panelElemento(68);
    ASSERT_FALSE(caldera->isHidden());
    // The button tells where the element comes from: "Aceptar" for one of the project, "Importar"
    // for one of the library.
    EXPECT_EQ(caldera->dameBoton()->text(), "Aceptar");
    auto* capacidad = qobject_cast<QLineEdit*>(caldera->dameControl("Cal_capNom"));
    EXPECT_EQ(capacidad->text().toDouble(), 24.0);
    // The boiler brings its correction factor with it; the list must show the factor the boiler
    // names, not merely offer it.
    EXPECT_EQ(qobject_cast<QComboBox*>(caldera->dameControl("Cal_ren_FCP_Potencia"))->currentText(), "Caldera_ren_FCP");
    capacidad->setText("18");
    foto("panel_caldera.png");
    caldera->damePaginas()->setCurrentIndex(1);
    foto("panel_caldera_factores.png");
    caldera->dameBoton()->click();
    EXPECT_TRUE(caldera->isHidden());
    // The panel is hidden on success and the figure typed is now in the project's boiler, read
    // through the list and not through the panel.
    EXPECT_EQ(std::stof(texto(bdEquipos::dameInstancia(3)->buscarPorNombre(kCaldera), "capNom")), 18.f);

    // A standard correction factor in its grid.
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(0);
    pulsar(ventana.dameArbolBaseDatos(), "BDC_conCal_T");
    PanelFactorQt* factor = ventana.dameFactor();
    ASSERT_FALSE(factor->isHidden());
    EXPECT_EQ(factor->dameBoton()->text(), "Importar");
    // The grid of a curve has a heading row and then one row per term, so two rows is the least a
    // curve with any term can show.
    EXPECT_GE(factor->dameValores()->rowCount(), 2);
    EXPECT_FALSE(factor->dameFormula()->toPlainText().isEmpty());
    foto("factor_curva.png");

    // Tab 0 is the library and tab 1 the project. The window is put back on the project before a
    // system is made.
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(1);

    // The single-zone system gives way to a multizone hot-water heating system.
    ui.encolarRespuesta(true);   // it serves P01_E01: asked first
    // Without the queued answer the question about the zone it serves would not be confirmed. The
    // zone P01_E01 it leaves is given to the new system below.
    EXPECT_TRUE(vistaGeneral::borrarSistema("Salon"));
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Radiadores");
    elegir(qobject_cast<QComboBox*>(control("Equipo")), aUnicode(kCaldera));
    qobject_cast<QLineEdit*>(control("tImpulsion"))->setText("70");
    PanelesComposicion* listas = ventana.dameComposicion();
    // One unit per zone, in the order in which the zones are expected back from the finished
    // system.
    const std::pair<std::string, const char*> asignaciones[] = {{r1, "P01_E01"}, {r2, "P01_E02"}};
    for (const auto& [unidad, zona] : asignaciones) {
        elegir(listas->dameTerminales(), aUnicode(unidad));
        elegir(listas->dameZonas(), zona);
        listas->agregarTerminal();
    }
    // The boiler is chosen twice on purpose: above as the system's generator, and here as an entry
    // of the boiler list.
    elegir(listas->dameCalderas(), aUnicode(kCaldera));
    listas->agregarCaldera();
    foto("sistema_nuevo.png");
    // On failure the test prints the last message shown, which names the field that was refused.
    ASSERT_TRUE(ventana.aceptarFormulario()) << ui.ultimoMensaje().texto;
    SistemaBase* nuevo = sistema("Radiadores");
    ASSERT_NE(nuevo, nullptr);
    // The system's zones come from the terminal list: there is one per unit added, in the order of
    // adding.
    EXPECT_EQ(nuevo->dameZonas(), (ListaTextos{"P01_E01", "P01_E02"}));
    EXPECT_EQ(nuevo->dameNumeroUnidadesTerminales(), 2);
    EXPECT_NE(nodo(proyecto, "Radiadores"), nullptr);

    // Saved beside a copy of the example, read back to the same lists, then rated.
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "Recorrido";
    const fs::path stage = ZENDA_STAGE;
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "VELTA", "calificar"});
    // `copy_file` without options fails when the target exists, so the run tree must come without
    // a Vivienda.CTE of its own. The systems file is written beside it under the same base name.
    fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / "Vivienda.CTE", base / "Datos/Vivienda.CTE");
    const std::string fichero = (base / "Datos/Vivienda.xml").string();
    vistaGeneral::escribirSistemasProyecto(fichero, "Vivienda");
    // The composition is taken before the lists are released; afterwards there is nothing left to
    // compare the reloaded system with.
    const ComposicionSistema antes = vistaGeneral::composicionDe("Radiadores");
    vistaGeneral::liberarListasProyecto();
    vistaGeneral::cargarSistemasProyecto(fichero);
    const ComposicionSistema leida = vistaGeneral::composicionDe("Radiadores");
    EXPECT_EQ(leida.terminales, antes.terminales);
    EXPECT_EQ(leida.calderas, antes.calderas);
    // The example's own hot-water system must survive the writing and reading too, since the
    // dwelling is rated with both.
    ASSERT_NE(sistema("ACS"), nullptr);

    const prueba::Salida s = prueba::ejecutar((base / "Datos/Vivienda.CTE").string(), (base / "calificar").string());
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    // The program writes UTF-8, hence the two-byte accents in these captions, whereas names inside
    // the program, such as `kCaldera`, are Windows-1252.
    prueba::comprobarLetras(s.salida, 'G', {"Calefacci\xC3\xB3n: ", "ACS: ", "Calificaci\xC3\xB3n: "});
    // The run leaves the simulation's input beside the project file. Finding the new system and
    // its boiler there shows that the rating used them and not just that it ended well. The
    // boiler's name is converted because this file is UTF-8.
    const std::string entrada = leerFicheroBytes((base / "Datos/Vivienda_DS.XML").string());
    EXPECT_NE(entrada.find("Radiadores"), std::string::npos);
    EXPECT_NE(entrada.find(utf8DesdeWin1252(kCaldera)), std::string::npos);
}

namespace {

// The figures of the systems simulation's report for one system and service: what it served
// and its final energy (kWh); none when the report has no such record.
std::optional<UsoSistema> usoDe(const std::string& informe, const std::string& sistema, UsoSistema::Servicio servicio) {
    // The reader is a local that outlives the loop, and the record is copied into the result, so
    // nothing returned refers to the report once this function ends. Records marked `defecto` are
    // passed over.
    LeerBDL lector(informe);
    for (const UsoSistema& u : UsoSistema::leer(lector))
        if (!u.defecto && u.sistema == sistema && u.servicio == servicio) return u;
    return std::nullopt;
}

}  // namespace

// Every equipment class the window can make ("Añadir Equipo"), typed in its panel with a
// consultant's figures and the library's factors of its class, in a system of the bundled
// dwelling made in the system's form, saved as the dwelling's systems file and rated: the
// simulation takes every class under the names its panel wrote (no figure read as 0), the
// system serves a load of each of its services, and the dwelling gets its letters.
TEST_F(RecorridoSistemas, CadaEquipoDeLaVentanaSeSimulaYCalifica) {
    using S = UsoSistema::Servicio;
    // A terminal unit needed by a multizone system: its menu item, the code of its panel, and the
    // boxes to type with their texts.
    struct Terminal { QString menu; int tipo; std::vector<std::pair<const char*, const char*>> valores; };
    // One class of equipment with the system that will use it. `servicios` lists the services the
    // simulation must report for that system, each with a load served and energy used.
    struct Caso {
        QString menu;   // "Añadir Equipo" item
        int tipo;
        std::vector<std::pair<const char*, const char*>> valores;   // box, text typed
        QString sistema;                                             // "Añadir Sistema" item
        std::optional<Terminal> terminal;                            // on P01_E02
        bool sinACSDelEjemplo;   // the example's hot-water system gives way (its boiler and demand are taken)
        std::vector<S> servicios;
    };
    const QString aire = "Aire-aire bomba de calor";
    const Terminal radiador{"Unidad terminal de agua caliente", 84, {{"capNom", "6"}}};
    const Terminal interior{QStringLiteral(u"Unidad terminal de expansión directa"), 86,
                            {{"UT_UI_capTotRefNom", "3.5"}, {"UT_UI_capSenRefNom", "2.5"}, {"UT_UI_capCalNom", "4"},
                             {"UT_UI_vImpulsionNom", "600"}}};
    const QString unizona = QStringLiteral(u"Sistema de climatización unizona");
    // Single-zone systems need no terminal unit. The water systems take a radiator and the
    // direct-expansion one an indoor unit. The two rows that prepare hot water have the example's
    // system removed first.
    const Caso casos[] = {
        {aire, 69,
         {{"AA_BDC_capTotRefNom", "3.5"}, {"AA_BDC_capSenRefNom", "2.6"}, {"AA_BDC_conRefNom", "1.17"},
          {"AA_BDC_capCalNom", "4"}, {"AA_BDC_conCalNom", "1.1"}, {"AA_BDC_vImpulsionNom", "650"}},
         unizona, std::nullopt, false, {S::calefaccion, S::refrigeracion}},
        {"Aire-aire solo frio unizona", 71,
         {{"capTotRefNom", "3.5"}, {"capSenRefNom", "2.6"}, {"conRefNom", "1.17"}, {"vImpulsionNom", "650"}},
         unizona, std::nullopt, false, {S::refrigeracion}},
        {"Aire-agua bomba de calor", 70, {{"BDC_capNom", "8"}, {"BDC_conNom", "2.5"}},
         QStringLiteral(u"Sistema mixto de calefacción y agua caliente sanitaria"), radiador, true,
         {S::calefaccion, S::acs}},
        {QStringLiteral(u"Caldera eléctrica o combustible"), 68, {{"Cal_capNom", "24"}, {"Cal_renNom", "0.92"}},
         QStringLiteral(u"Sistema de calefacción multizona por agua"), radiador, false, {S::calefaccion}},
        {QStringLiteral(u"Calefacción electrica unizona"), 73, {{"Calf_capNom", "2"}, {"Calf_conNom", "2"}},
         unizona, std::nullopt, false, {S::calefaccion}},
        {QStringLiteral(u"De acumulación de agua caliente"), 74, {{"Acu_volumen", "150"}},
         "Sistema de agua caliente sanitaria", std::nullopt, true, {S::acs}},
        {"De rendimiento constante", 72,
         {{"Ren_sumCal", "Si"}, {"Ren_sumRef", "Si"}, {"Ren_renCal", "0.92"}, {"Ren_renRef", "2.8"}},
         unizona, std::nullopt, false, {S::calefaccion, S::refrigeracion}},
        {QStringLiteral(u"Unidad exterior en expansión directa"), 75,
         {{"UniE_capTotRefNom", "7.1"}, {"UniE_capSenRefNom", "5"}, {"UniE_conRefNom", "2.22"},
          {"UniE_capCalNom", "8"}, {"UniE_conCalNom", "2.22"}},
         QStringLiteral(u"Sistema de climatización multizona por expansión directa"), interior, false,
         {S::calefaccion, S::refrigeracion}},
    };
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "CadaEquipo";
    prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW", "VELTA", "calificar"});
    // Copied once for all the cases; only the systems file changes from one pass to the next.
    fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / "Vivienda.CTE", base / "Datos/Vivienda.CTE");
    // Sets a box whatever its kind: a list by its caption, a line edit by its text. It hides the
    // fixture's `teclear`, which types into grid cells, for the rest of this test.
    auto teclear = [](QWidget* w, const char* texto) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            elegir(combo, QString::fromUtf8(texto));
            return;
        }
        auto* caja = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(caja, nullptr);
        caja->setText(QString::fromUtf8(texto));
    };
    // A new element through the project tree's menu, its panel typed and its factors chosen.
    auto nuevo = [&](int rama, const QString& submenu, const QString& item, int tipo, const char* nombre,
                     const std::vector<std::pair<const char*, const char*>>& valores) {
        // The menu lives as long as this call, which covers the trigger of the action found in it.
        QMenu menu;
        QAction* accion = accionMenu(menu, rama, {submenu, item});
        ASSERT_NE(accion, nullptr) << item.toStdString();
        accion->trigger();
        PanelElementoQt* panel = ventana.panelElemento(tipo);
        // `isVisibleTo` asks whether the panel would be seen if the window were shown, so the
        // check also works while the window has never been shown.
        ASSERT_TRUE(panel && panel->isVisibleTo(&ventana));
        // The panel's own description says which control holds the name, so the same code serves
        // equipment and terminal units although their name boxes are called differently.
        teclear(panel->dameControl(PanelesElemento::deTipo(tipo)->nombre), nombre);
        for (const auto& [control, texto] : valores) teclear(panel->dameControl(control), texto);
        // Every factor list of the panel takes its first entry, or none if it is empty. With the
        // factors of the class imported beforehand, this gives the element library factors of its
        // own class.
        for (const CampoPanel& campo : PanelesElemento::deTipo(tipo)->campos)
            if (auto* lista = campo.tipo == TipoCampo::factor ? qobject_cast<QComboBox*>(panel->dameControl(campo.control)) : nullptr)
                lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
        ui.vaciar();
        panel->dameBoton()->click();
        // A hidden panel is the sign of success. If it stays, the last message is printed,
        // provided there is one: asking for it is only done after checking the count.
        ASSERT_TRUE(panel->isHidden()) << (ui.numeroMensajes() ? ui.ultimoMensaje().texto : "");
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu.toStdString());
        // Each case starts from the untouched example. This lets every pass reuse the names
        // "Nuevo", "Terminal" and "Sistema nuevo", and brings back the hot-water system a former
        // case deleted.
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarSistemasProyecto(ZENDA_EJEMPLO_CALIFICACION "/Vivienda.xml");
        ventana.actualizarArbolProyecto();
        // The library's factors of the class, through "Importar Factor de Corrección".
        QMenu menuFactores;
        // Branch 4 of the project tree is the factors' and the last entry of its menu is the
        // import submenu, whose groups carry the caption of the equipment class. Every factor in
        // the matching group is imported, before the panel opens and fills its lists.
        ventana.llenarMenuProyecto(menuFactores, ventana.dameArbolProyecto()->topLevelItem(4));
        for (QAction* grupo : menuFactores.actions().last()->menu()->actions())
            if (grupo->text() == aUnicode(RejillasFactor::dameTextoTipoEquipo(PanelesElemento::deTipo(c.tipo)->clase)))
                for (QAction* a : grupo->menu()->actions()) a->trigger();
        nuevo(2, QStringLiteral(u"Añadir Equipo"), c.menu, c.tipo, "Nuevo", c.valores);
        // Checked in the project's list as well, since the system form can only offer equipment
        // that really got there.
        ASSERT_NE(bdEquipos::dameInstancia(3)->buscarPorNombre("Nuevo"), nullptr);
        if (c.terminal)
            nuevo(1, QStringLiteral(u"Añadir Unidad Terminal"), c.terminal->menu, c.terminal->tipo, "Terminal",
                  c.terminal->valores);
        if (c.sinACSDelEjemplo) {
            ASSERT_TRUE(vistaGeneral::borrarSistema("ACS"));
        }

        QMenu menuSistemas;
        QAction* accion = accionMenu(menuSistemas, 3, {QStringLiteral(u"Añadir Sistema"), c.sistema});
        ASSERT_NE(accion, nullptr);
        accion->trigger();
        ASSERT_NE(ventana.dameFormulario(), nullptr);
        qobject_cast<QLineEdit*>(control("Nombre"))->setText("Sistema nuevo");
        PanelesComposicion* listas = ventana.dameComposicion();
        // A single-zone system names its zone and equipment directly in the form, under the
        // property "equipo". The other kinds use "Equipo" and fill the composition lists instead.
        // The zone is P01_E02 because the example already serves P01_E01.
        if (control("Zona")) {
            elegir(qobject_cast<QComboBox*>(control("Zona")), "P01_E02");
            elegir(qobject_cast<QComboBox*>(control("equipo")), "Nuevo");
        } else {
            // The tank goes with the example's boiler; any other equipment is the generator.
            const char* generador = c.tipo == 74 ? "Caldera" : "Nuevo";
            elegir(qobject_cast<QComboBox*>(control("Equipo")), generador);
            if (c.tipo == 74) elegir(qobject_cast<QComboBox*>(control("EquipoAcumulador")), "Nuevo");
            // Only the lists that belong to this kind of system are on show, and their visibility
            // decides which ones are filled. The same test handles hot-water, mixed and heating
            // systems without a case for each.
            if (listas->damePanelCalderas()->isVisibleTo(&ventana)) {
                elegir(listas->dameCalderas(), generador);
                listas->agregarCaldera();
            }
            if (listas->damePanelDemandas()->isVisibleTo(&ventana)) {
                // "Vivienda" is the example's demand. It can be chosen only in the cases that
                // deleted the example's hot-water system.
                elegir(listas->dameDemandas(), "Vivienda");
                listas->agregarDemanda();
            }
        }
        // Every unit goes to P01_E02, so the new system never competes with "Salon" for a zone.
        if (c.terminal) {
            elegir(listas->dameTerminales(), "Terminal");
            elegir(listas->dameZonas(), "P01_E02");
            listas->agregarTerminal();
        }
        ui.vaciar();
        ASSERT_TRUE(ventana.aceptarFormulario()) << (ui.numeroMensajes() ? ui.ultimoMensaje().texto : "");

        // Overwrites the file of the previous case, under the base name the rating program looks
        // for beside the .CTE.
        vistaGeneral::escribirSistemasProyecto((base / "Datos/Vivienda.xml").string(), "Vivienda");
        // The report of the previous case is removed, so that a run which writes none cannot be
        // judged by the old figures. Removing a file that is not there, as on the first pass, is
        // no error.
        fs::remove(base / "Resultados/ViviendaObj.res");
        const prueba::Salida s = prueba::ejecutar((base / "Datos/Vivienda.CTE").string(), (base / "calificar").string());
        ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
        EXPECT_EQ((s.salida + s.errores).find("= 0"), std::string::npos) << s.salida << s.errores;
        prueba::comprobarLetras(s.salida, 'E');
        const std::string entrada = leerFicheroBytes((base / "Datos/Vivienda_DS.XML").string());
        // The simulation's input writes each element under its class name and puts "EQ_" before
        // the equipment's name; "Nuevo" therefore appears as "EQ_Nuevo".
        EXPECT_NE(entrada.find("<" + std::string(PanelesElemento::deTipo(c.tipo)->clase) + " nombre=\"EQ_Nuevo\""),
                  std::string::npos);
        for (S servicio : c.servicios) {
            SCOPED_TRACE(UsoSistema::nombreServicio(servicio));
            // In the report the system's name carries the prefix "S_". A missing record ends the
            // test and prints the whole report, since the names in it are then what one needs to
            // see.
            const auto uso = usoDe((base / "Resultados/ViviendaObj.res").string(), "S_Sistema nuevo", servicio);
            ASSERT_TRUE(uso.has_value()) << leerFicheroBytes((base / "Resultados/ViviendaObj.res").string());
            // Both figures must be positive: a system that is present in the report but serves no
            // load, or serves it with no energy, would mean that its data did not reach the
            // simulation.
            EXPECT_GT(uso->servida, 0);
            EXPECT_GT(uso->final, 0);
        }
    }
}

// Tables of one, two and three variables laid out in the same grid. With one variable there is a
// row per value; with two, variable 1 gives columns and variable 2 rows; with three, variable 1
// chooses the page, variable 2 the columns and variable 3 the rows.
TEST_F(RecorridoSistemas, TablasEnSuRejilla) {
    bdTablas* factores = bdTablas::dameInstancia(3);
    auto* una = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Caldera_cap", 64, 0)));
    una->ponTexto("TipoTabla", "EQ_Caldera");
    una->ponTexto("SubTipo", "cap_T");
    una->ponTexto("nomVariable1", "Text");
    // Seven pairs, from 0 with 0.9 to 30 with 1.02. A one-variable table needs as many dependent
    // values as independent ones.
    for (int i = 0; i < 7; ++i) {
        una->anadirValorVI(std::to_string(5 * i));
        una->anadirValorVD(std::to_string(0.9 + 0.02 * i));
    }
    tablaDosVariables(*factores);
    // The tables were made directly in the list, so the tree does not know them until it is
    // refreshed.
    ventana.actualizarArbolProyecto();

    pulsar(ventana.dameArbolProyecto(), "Caldera_cap");
    PanelFactorQt* factor = ventana.dameFactor();
    ASSERT_FALSE(factor->isHidden());
    EXPECT_EQ(factor->dameTipoEquipo()->text(), QStringLiteral(u"Equipo caldera eléctrica o combustible"));
    EXPECT_EQ(factor->dameValores()->rowCount(), 7);
    // The grid is sized to its rows. The height fits 25 per row plus 3: 7 rows give 178, and the
    // six-row tables of `CadaFactorEnUnaRejillaDeSuForma` give 153.
    EXPECT_EQ(factor->dameValores()->size(), QSize(133, 178));
    EXPECT_EQ(factor->dameBoton()->text(), "Aceptar");  // a project factor is edited, not imported
    foto("factor_tabla1.png");

    pulsar(ventana.dameArbolProyecto(), "Bomba_cap");
    QTableWidget* rejilla = factor->dameValores();
    // Two heading columns and one per value of variable 1, 2 + 3 = 5; two heading rows and one per
    // value of variable 2, 2 + 4 = 6.
    EXPECT_EQ(rejilla->columnCount(), 5);
    EXPECT_EQ(rejilla->rowCount(), 6);
    // Less the two heading rows and columns, cell 3,4 is row 1, column 2 of the values: 1 x 3 + 2
    // = 5, and 0.7 + 0.05 x 5 = 0.95.
    EXPECT_EQ(rejilla->item(3, 4)->text().toDouble(), 0.95);  // dependent value number 5
    EXPECT_EQ(rejilla->item(0, 2)->text(), "Vi1");
    foto("factor_tabla2.png");

    auto* tres = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Unidad_capSen", 66, 0)));
    tres->ponTexto("TipoTabla", "EQ_ED_UnidadExterior");
    tres->ponTexto("SubTipo", "capSenRef_T");
    for (const char* v : {"20", "25"}) tres->anadirValorVI(v, 1);
    for (const char* v : {"30", "35", "40"}) tres->anadirValorVI(v, 2);
    for (const char* v : {"15", "19"}) tres->anadirValorVI(v, 3);
    // 2 x 3 x 2 = 12 values, each equal to its own position, so a cell's figure tells directly
    // which stored value it shows.
    for (int i = 0; i < 12; ++i) tres->anadirValorVD(std::to_string(i));
    ventana.actualizarArbolProyecto();
    pulsar(ventana.dameArbolProyecto(), "Unidad_capSen");
    // The page strip has one column per value of variable 1, and a red background marks the page
    // on show.
    EXPECT_EQ(factor->damePaginas()->item(1, 0)->background().color(), QColor(Qt::red));
    EXPECT_EQ(factor->dameValores()->item(3, 4)->text().toDouble(), 5.0);  // page 0: k 2 + j 1·3
    factor->paginaSiguiente();
    EXPECT_EQ(factor->damePaginaActual(), 1);
    // Each page holds 3 x 2 = 6 values, so the same cell on page 1 shows number 6 + 5 = 11.
    EXPECT_EQ(factor->dameValores()->item(3, 4)->text().toDouble(), 11.0);
    EXPECT_EQ(factor->damePaginas()->item(1, 1)->background().color(), QColor(Qt::red));
    factor->paginaSiguiente();  // past the last: nothing
    EXPECT_EQ(factor->damePaginaActual(), 1);
    foto("factor_tabla3.png");
    // Two steps back from page 1: the first reaches page 0 and the second must do nothing, as at
    // the other end.
    factor->paginaAnterior();
    factor->paginaAnterior();
    EXPECT_EQ(factor->damePaginaActual(), 0);
}

// A three-variable table made from nothing. The grid shows one page at a time, so the test turns
// pages back and forth to prove that what was typed on each is kept until the table is accepted.
TEST_F(RecorridoSistemas, TablaNuevaDeTresVariables) {
    PanelFactorQt* editor = ventana.dameFactor();
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    // `false` asks the chooser for a table and `true` for a curve.
    ventana.nuevoFactor(false);
    elegir->dameNombre()->setText("CapSen");
    elegir->dameTipos()->setCurrentIndex(5);  // outdoor unit
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("capSenRef_T"));
    // The depth, which is the number of pages, can be set for this kind and role of table.
    EXPECT_TRUE(elegir->dameProfundidad()->isEnabled());
    elegir->dameProfundidad()->setValue(2);
    elegir->dameColumnas()->setValue(2);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    ASSERT_FALSE(editor->isHidden());
    QTableWidget* pagina = editor->dameValores();
    // Two heading columns plus two of values, and two heading rows plus the single row left by the
    // chooser's default.
    ASSERT_EQ(pagina->columnCount(), 4);
    ASSERT_EQ(pagina->rowCount(), 3);
    ASSERT_EQ(editor->damePaginas()->columnCount(), 2);
    // The values of variable 1 go in the page strip, one per page; those of variable 2 head the
    // columns in row 1; the one of variable 3 heads its row in column 1. The remaining cells hold
    // the dependent values of the current page.
    editor->damePaginas()->item(1, 0)->setText("20");
    editor->damePaginas()->item(1, 1)->setText("30");
    pagina->item(1, 2)->setText("24");
    pagina->item(1, 3)->setText("27");
    pagina->item(2, 1)->setText("17");
    pagina->item(2, 2)->setText("0.9");
    pagina->item(2, 3)->setText("1");
    editor->paginaSiguiente();  // the first page kept, the second empty
    EXPECT_EQ(pagina->item(2, 2)->text(), "");
    pagina->item(2, 2)->setText("1.1");
    pagina->item(2, 3)->setText("1.2");
    editor->paginaAnterior();
    // Turning back must bring the first page's own value, not the 1.1 just typed in the same cell.
    EXPECT_EQ(pagina->item(2, 2)->text(), "0.9");
    editor->paginaSiguiente();
    // Rows 2 and 3 of the variables grid are the maximum and the minimum, with one column per
    // variable from column 1 on.
    for (int v = 1; v <= 3; ++v) {
        editor->dameVariables()->item(2, v)->setText("50");
        editor->dameVariables()->item(3, v)->setText("0");
    }
    editor->dameBoton()->click();
    auto* t = dynamic_cast<TablaComportamiento*>(bdTablas::dameInstancia(3)->buscarPorNombre("CapSen"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dameTipo(), 66);
    // 2 pages x 2 columns x 1 row = 4 values, page after page: 0.9 and 1 from the first, 1.1 and
    // 1.2 from the second. So number 0 is 0.9 and number 3 is 1.2.
    ASSERT_EQ(t->dameNumeroValoresVD(), 4);
    EXPECT_EQ(std::stof(t->dameValorVD(0)), 0.9f);
    EXPECT_EQ(std::stof(t->dameValorVD(3)), 1.2f);
    // The first argument is the position counted from 0 and the second the variable counted from
    // 1: the second value of variable 1, typed in the page strip.
    EXPECT_EQ(std::stof(t->dameValorVI(1, 1)), 30.f);
}

// What a new element shows before anyone types. The constant-efficiency equipment has boxes that
// depend on each other; the demand takes its defaults from the kind of building at the moment the
// panel is opened.
TEST_F(RecorridoSistemas, EquipoNuevoConSusValoresPorDefecto) {
    ventana.nuevoElemento(72);
    PanelElementoQt* ren = ventana.panelElemento(72);
    auto* calefaccion = qobject_cast<QComboBox*>(ren->dameControl("Ren_sumCal"));
    EXPECT_EQ(calefaccion->currentText(), "No");
    // The heating efficiency can be typed only when the equipment supplies heating, and choosing
    // "Si" frees the box at once.
    EXPECT_FALSE(ren->dameControl("Ren_renCal")->isEnabled());
    calefaccion->setCurrentText("Si");
    EXPECT_TRUE(ren->dameControl("Ren_renCal")->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(ren->dameControl("Ren_renRef"))->text(), "2.5");
    ren->dameBoton()->click();
    // Nothing was typed in the name box, so the equipment is found under the default name of its
    // kind.
    ObjetoBase* nuevo = bdEquipos::dameInstancia(3)->buscarPorNombre("RendimientoCte");
    ASSERT_NE(nuevo, nullptr);
    // The list shows "Si" and "No", but the element stores the choice as "True" or "False" text.
    EXPECT_EQ(texto(nuevo, "daCal"), "True");

    // A new demand: the daily use by building.
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    struct Caso {
        const char* condicion;
        const char* tipo;
        const char* diario;
        bool editable;
    };
    // Both properties count: a single-family dwelling uses 0.90 a day and a block 0.66, while
    // outside "Residencial" the same "Unifamiliar" gets 0.66 and may be edited.
    for (const Caso& c : {Caso{"Residencial", "Unifamiliar", "0.90", false}, Caso{"Residencial", "Bloque", "0.66", false},
                          Caso{"Otro", "Unifamiliar", "0.66", true}}) {
        SCOPED_TRACE(std::string(c.condicion) + " " + c.tipo);
        edificio->ponTexto("SpaceCondition", c.condicion);
        edificio->ponTexto("Tipo edificio", c.tipo);
        // Opened anew on each pass, after the building has been changed, because the defaults are
        // worked out when the panel opens.
        ventana.nuevoElemento(87);
        PanelElementoQt* demanda = ventana.panelElemento(87);
        auto* diario = qobject_cast<QLineEdit*>(demanda->dameControl("demACS_conACSDiario"));
        EXPECT_EQ(diario->text(), c.diario);
        EXPECT_EQ(diario->isReadOnly(), !c.editable);
        EXPECT_EQ(demanda->dameControl("demACS_Tred")->isEnabled(), c.editable);
        EXPECT_EQ(qobject_cast<QLineEdit*>(demanda->dameControl("demACS_TUso"))->text(), "60");
        // No locality chosen: the list's no-selection value.
        EXPECT_EQ(qobject_cast<QLineEdit*>(demanda->dameControl("demACS_Tred"))->text(), "-1000.0");
    }
}

// A curve and then a table go through chooser and editor. The same two panels serve both, so the
// second half also shows that nothing of the curve is left in the table's grid.
TEST_F(RecorridoSistemas, FactoresNuevosYEditados) {
    PanelFactorQt* editor = ventana.dameFactor();
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    // A curve of one variable and two terms.
    ventana.nuevoFactor(true);
    elegir->dameTipos()->setCurrentIndex(3);  // boiler
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("ren_T"));
    elegir->dameFilas()->setValue(2);
    elegir->dameAceptar()->click();
    ASSERT_FALSE(editor->isHidden());
    QTableWidget* terminos = editor->dameValores();
    // One heading row plus a row for each of the two terms. The three columns are the term, its
    // coefficient and the exponent of the only variable.
    ASSERT_EQ(terminos->rowCount(), 3);
    ASSERT_EQ(terminos->columnCount(), 3);
    EXPECT_EQ(terminos->item(0, 2)->text(), "Exponente VI1");
    EXPECT_FALSE(terminos->item(0, 1)->flags() & Qt::ItemIsEditable);
    const char* celdas[][3] = {{"1", "2", "1"}, {"2", "-0.5", "2"}};  // row, coefficient, exponent
    for (const auto& c : celdas) {
        terminos->item(atoi(c[0]), 1)->setText(c[1]);
        terminos->item(atoi(c[0]), 2)->setText(c[2]);
    }
    // The formula follows the cells as they are filled: an exponent of 1 is not written, 2 becomes
    // a superscript, and the negative coefficient turns the joining sign into a minus.
    EXPECT_EQ(editor->dameFormula()->toPlainText(), QStringLiteral(u"2 VI1 - 0.5 VI1²"));
    editor->dameNombre()->setText("RendimientoT");
    // Row 1 of this grid is the variable's name, row 2 its maximum and row 3 its minimum.
    editor->dameVariables()->item(1, 1)->setText("Text");
    editor->dameVariables()->item(2, 1)->setText("25");
    editor->dameVariables()->item(3, 1)->setText("-15");
    foto("factor_curva_nueva.png");
    editor->dameBoton()->click();
    EXPECT_TRUE(editor->isHidden());
    auto* curva = dynamic_cast<Curva*>(bdTablas::dameInstancia(3)->buscarPorNombre("RendimientoT"));
    ASSERT_NE(curva, nullptr);
    EXPECT_EQ(texto(curva, "tipoObjeto"), "EQ_Caldera");
    // Coefficients are counted from 0, so number 1 is that of the second term.
    EXPECT_EQ(std::stof(curva->dameCoeficiente(1)), -0.5f);
    EXPECT_EQ(curva->dameNombreVariable(0), "Text");
    EXPECT_NE(nodo(ventana.dameArbolProyecto(), "RendimientoT"), nullptr);

    // A one-variable table: the chooser's checks, then its values.
    ventana.nuevoFactor(false);
    // Accepting with an empty name is refused by the chooser itself, before any editor opens. The
    // chooser stays in use and the fields are filled in next.
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    EXPECT_EQ(ui.ultimoMensaje().texto, "La tabla debe tener un Nombre");
    elegir->dameNombre()->setText("CapT");
    elegir->dameTipos()->setCurrentIndex(3);
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("cap_T"));
    elegir->dameFilas()->setValue(2);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    QTableWidget* valores = editor->dameValores();
    // Unlike a curve, a one-variable table has no heading row inside the grid: two values, two
    // rows, with the variable in column 0 and the result in column 1.
    ASSERT_EQ(valores->rowCount(), 2);
    const char* tabla[][2] = {{"0", "0.9"}, {"20", "1"}};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c) valores->item(f, c)->setText(tabla[f][c]);
    editor->dameVariables()->item(2, 1)->setText("40");
    editor->dameVariables()->item(3, 1)->setText("0");
    editor->dameBoton()->click();
    auto* capT = dynamic_cast<TablaComportamiento*>(bdTablas::dameInstancia(3)->buscarPorNombre("CapT"));
    ASSERT_NE(capT, nullptr);
    EXPECT_EQ(texto(capT, "TipoTabla"), "EQ_Caldera");
    EXPECT_EQ(std::stof(capT->dameValorVD(0)), 0.9f);

    // Edited from the project tree: a value changed and accepted.
    pulsar(ventana.dameArbolProyecto(), "CapT");
    // An existing table is changed in place: `capT`, obtained before the edit, is the same object
    // that receives the new value and the "Modificado" mark.
    editor->dameValores()->item(1, 1)->setText("1.1");
    editor->dameBoton()->click();
    EXPECT_EQ(std::stof(capT->dameValorVD(1)), 1.1f);
    unsigned char modificado = 0;
    capT->dameBooleano("Modificado", modificado);
    EXPECT_TRUE(modificado);
}

// Every node has its picture; a project element nothing uses is ghosted until a system
// lists it; the project roots keep their expanded state when the tree is rebuilt.
TEST_F(RecorridoSistemas, ArbolesConIconosYElementosSinUso) {
    ASSERT_EQ(vistaGeneral::importarEquipoMenu(kCaldera), kCaldera);
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    for (QTreeWidget* arbol : {ventana.dameArbolBaseDatos(), proyecto}) {
        for (QTreeWidgetItemIterator i(arbol); *i; ++i) {
            SCOPED_TRACE((*i)->text(0).toStdString());
            // Two conditions in one comparison: a root must have no picture, and any other node
            // must have one.
            EXPECT_EQ((*i)->icon(0).isNull(), (*i)->parent() == nullptr);  // the roots have none
        }
    }
    QTreeWidgetItem* caldera = nodo(proyecto, aUnicode(kCaldera));
    ASSERT_NE(caldera, nullptr);
    // The boiler has just been imported and no system lists it yet, so it is drawn as unused, in
    // another colour than an element in use.
    EXPECT_TRUE(ImagenesArbol::esFantasma(*caldera));
    EXPECT_NE(caldera->foreground(0).color(), nodo(proyecto, "ACS")->foreground(0).color());
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, "Caldera_ren_FCP")));  // the boiler names it
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, "ACS")));
    QTreeWidgetItem* salon = nodo(proyecto, "Salon");  // a single-zone system under its zone
    ASSERT_EQ(salon->childCount(), 1);
    EXPECT_EQ(salon->child(0)->text(0), "P01_E01");
    // Only the systems root is collapsed, so that after the rebuild one root must be found closed
    // and another, the equipment's, still open.
    proyecto->topLevelItem(3)->setExpanded(false);
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(1);
    foto("arbol_proyecto.png");

    // The boiler is put into the system directly, without the form. Its mark changes when the tree
    // is rebuilt, and the node is looked up again because the rebuild may have replaced the old
    // one.
    sistema("Salon")->anadirEquipo(kCaldera);
    ventana.actualizarArbolProyecto();
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, aUnicode(kCaldera))));
    EXPECT_FALSE(proyecto->topLevelItem(3)->isExpanded());
    EXPECT_TRUE(proyecto->topLevelItem(2)->isExpanded());
}

// The indoor unit's "Propiedades avanzadas" (its ventilation) only in a tertiary building,
// for a new unit and for one of the project.
TEST_F(RecorridoSistemas, PestanaAvanzadaDeLaUnidadInterior) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (const auto& [tipo, visible] : {std::pair{"Terciario", true}, std::pair{"Unifamiliar", false}}) {
        SCOPED_TRACE(tipo);
        // Set before the panel opens, as the building's kind decides there whether the tab is on
        // show.
        edificio->ponTexto("Tipo edificio", tipo);
        ventana.nuevoElemento(86);
        PanelElementoQt* unidad = ventana.panelElemento(86);
        QTabWidget* paginas = unidad->damePaginas();
        // The tab is hidden, not removed: the panel has two pages in either building, and the
        // ventilation box remains on the second one.
        ASSERT_EQ(paginas->count(), 2);
        EXPECT_TRUE(paginas->widget(1)->isAncestorOf(unidad->dameControl("UT_UI_vVentilacion")));
        EXPECT_EQ(paginas->isTabVisible(1), visible);
        // Accepted untouched, the unit enters the project under its default name, by which the
        // tree then finds it for the second half of the check.
        unidad->dameBoton()->click();
        ventana.actualizarArbolProyecto();
        pulsar(ventana.dameArbolProyecto(), "UT_UnidadInterior");
        EXPECT_FALSE(unidad->isHidden());
        EXPECT_EQ(paginas->isTabVisible(1), visible);
        if (visible) {
            paginas->setCurrentIndex(1);
            foto("unidad_interior_terciario.png");
        } else {
            foto("unidad_interior_vivienda.png");
        }
        // Removed so that the next pass starts without it, and the node pressed then is the one
        // made in that pass.
        vistaGeneral::borrarUnidadTerminal("UT_UnidadInterior");
    }
}

namespace {
// A habitable space of a given area, as the hot-water demand counts it.
class EspacioConArea : public ObjetoBase {
public:
    // Stands in for a space whose area would have to come from its geometry: the area is fixed
    // here, which makes the expected total exact.
    EspacioConArea(const std::string& nombre, double area) : ObjetoBase(nombre), area_(area) {}
    double dameArea() override { return area_; }
    // Answers only for the kind of space. For any other property `v` is left as the caller had it.
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "TipoEspacio") v = "Acondicionado";
    }

private:
    double area_;
};
}  // namespace

// A new demand's habitable area counts a multiplied floor as many times as its multiplier,
// as the demand results do: a block of three floors of two 90 m² flats, the middle floor
// entered once with "Multiplicador" 2, is 720 m², not 540.
TEST_F(RecorridoSistemas, DemandaNuevaCuentaLaPlantaMultiplicada) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->ponTexto("SpaceCondition", "Residencial");
    edificio->ponTexto("Tipo edificio", "Bloque");
    // PB gives 2 x 90 x 1 = 180, P1 2 x 90 x 2 = 360 and P2 180, in all 720. The floor made by the
    // fixture is in the building as well and adds nothing to the figure.
    for (const auto& [nombre, multiplicador] : {std::pair{"PB", "1"}, std::pair{"P1", "2"}, std::pair{"P2", "1"}}) {
        auto planta = std::make_unique<Planta>(nombre);
        planta->ponTexto("Multiplicador", multiplicador);
        for (const char* vivienda : {"_A", "_B"})
            planta->anadirHijo(std::make_unique<EspacioConArea>(std::string(nombre) + vivienda, 90));
        edificio->anadirHijo(std::move(planta));
    }
    // Opened after the floors are in place, since the area is added up when the panel opens.
    ventana.nuevoElemento(87);
    auto* area = qobject_cast<QLineEdit*>(ventana.panelElemento(87)->dameControl("demACS_multiplicador"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->text(), "720.00");
}

// A new hot-water or mixed system starts with "ninguno" in its tank list, and a hot-water
// system with its boiler and demand is accepted without touching that list.
TEST_F(RecorridoSistemas, SistemaNuevoEmpiezaSinAcumulador) {
    // Both kinds of system that may have a tank start the same way. Neither form is accepted here;
    // the next one simply takes its place.
    for (const char* seccion : {"SIS_ACS", "SIS_MIXTO"}) {
        SCOPED_TRACE(seccion);
        ASSERT_TRUE(ventana.nuevoSistema(seccion));
        auto* acumulador = qobject_cast<QComboBox*>(control("EquipoAcumulador"));
        ASSERT_NE(acumulador, nullptr);
        EXPECT_EQ(acumulador->currentText(), "ninguno");
    }
    // The name the import returns is used from here on, and not the library's, because the
    // project's copy is the one the lists offer.
    const std::string caldera = vistaGeneral::importarEquipoMenu(kCaldera);
    ASSERT_TRUE(vistaGeneral::borrarSistema("ACS"));   // its demand is free again
    ventana.actualizarArbolProyecto();
    ASSERT_TRUE(ventana.nuevoSistema("SIS_ACS"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Agua");
    // As for any hot-water system, the boiler is named as the generator here and added to the
    // boiler list further down.
    elegir(qobject_cast<QComboBox*>(control("Equipo")), aUnicode(caldera));
    PanelesComposicion* listas = ventana.dameComposicion();
    elegir(listas->dameDemandas(), "Vivienda");
    listas->agregarDemanda();
    elegir(listas->dameCalderas(), aUnicode(caldera));
    listas->agregarCaldera();
    foto("sistema_acs_nuevo.png");
    ASSERT_TRUE(ventana.aceptarFormulario()) << ui.ultimoMensaje().texto;
    ASSERT_NE(sistema("Agua"), nullptr);
    // "ninguno" is stored as the value of the property. A system without a tank does not have an
    // empty text there.
    EXPECT_EQ(sistema("Agua")->dameAcumulador(), "ninguno");
}

// A new demand in a dwelling before a locality is chosen: "Aceptar" tells the user to
// choose the locality first and creates nothing; a locality chosen meanwhile gives the
// demand its mains water on the next "Aceptar".
TEST_F(RecorridoSistemas, DemandaAntesDeElegirLaLocalidad) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->ponTexto("SpaceCondition", "Residencial");
    edificio->ponTexto("Tipo edificio", "Bloque");
    ventana.nuevoElemento(87);
    PanelElementoQt* demanda = ventana.panelElemento(87);
    // Gives a box of the panel by its name. The panel's pointer is copied into the lambda, and the
    // window keeps that panel between the two accepts.
    auto caja = [demanda](const char* c) { return qobject_cast<QLineEdit*>(demanda->dameControl(c)); };
    EXPECT_EQ(caja("demACS_Tred")->text(), "-1000.0");
    caja("demACS_Nombre")->setText("ACS1");
    caja("demACS_multiplicador")->setText("100");
    foto("demanda_sin_localidad.png");
    demanda->dameBoton()->click();
    EXPECT_EQ(ui.ultimoMensaje().texto, kDemandaSinLocalidad);
    EXPECT_EQ(bddemandaACS::dameInstancia(3)->buscarPorNombre("ACS1"), nullptr);
    // The refused panel stays open with what was typed, which is what the second accept uses: no
    // box is filled in again.
    EXPECT_FALSE(demanda->isHidden());

    // Created only now, so that the first accept ran with no locality. From here on the hot-water
    // surroundings give 15.1 as the mean temperature of the mains.
    EntornoACSPrueba localidad;
    localidad.media = 15.1f;
    demanda->dameBoton()->click();
    ObjetoBase* nueva = bddemandaACS::dameInstancia(3)->buscarPorNombre("ACS1");
    ASSERT_NE(nueva, nullptr) << ui.ultimoMensaje().texto;
    float red = 0;
    nueva->dameReal("Tred", red);
    // The box showed -1000.0 when the panel opened. What is stored is the mains temperature of the
    // locality, taken at the moment of accepting.
    EXPECT_FLOAT_EQ(red, 15.1f);
}

// A project demand shown: every box typed in a tertiary building, only the name and the
// area in any other.
TEST_F(RecorridoSistemas, DemandaMostradaSegunEdificio) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (const auto& [tipo, terciario] : {std::pair{"Terciario", true}, std::pair{"Bloque", false}}) {
        SCOPED_TRACE(tipo);
        // The building is changed before the node is pressed, because the panel sets which boxes
        // may be typed when it shows the demand.
        edificio->ponTexto("Tipo edificio", tipo);
        pulsar(ventana.dameArbolProyecto(), "Vivienda");
        PanelElementoQt* demanda = ventana.panelElemento(87);
        ASSERT_FALSE(demanda->isHidden());
        auto* diario = qobject_cast<QLineEdit*>(demanda->dameControl("demACS_conACSDiario"));
        EXPECT_EQ(diario->isReadOnly(), !terciario);
        // The daily use is checked twice, as read-only above and as enabled here, since a box may
        // refuse typing in either way.
        for (const char* c : {"demACS_conACSDiario", "demACS_Tred", "demACS_TUso"})
            EXPECT_EQ(demanda->dameControl(c)->isEnabled(), terciario) << c;
        EXPECT_TRUE(demanda->dameControl("demACS_multiplicador")->isEnabled());
        EXPECT_TRUE(demanda->dameControl("demACS_Nombre")->isEnabled());
    }
}

// Name boxes take letters, digits, underscore, hyphen, blank and comma; other keys are
// ignored.
TEST_F(RecorridoSistemas, NombresSoloConCaracteresPermitidos) {
    ventana.nuevoElemento(84);
    auto* unidad = qobject_cast<QLineEdit*>(ventana.panelElemento(84)->dameControl("NombreAguaCaliente"));
    ventana.nuevoFactor(false);
    auto* tabla = ventana.dameElegirFactor()->findChild<QLineEdit*>("NombreTabla");
    // The two boxes belong to different panels, an element's and the factor chooser's, and must
    // follow the same rule.
    for (QLineEdit* caja : {unidad, tabla}) {
        ASSERT_NE(caja, nullptr);
        SCOPED_TRACE(caja->objectName().toStdString());
        // Emptied first: a new element opens with a default name, which would otherwise precede
        // the keys.
        caja->clear();
        // The keys arrive one by one, so each is taken or ignored by itself: the point, the slash
        // and the parentheses drop out while the letters between them stay.
        QTest::keyClicks(caja, "Ab_1-2, c.d/e(f)");
        EXPECT_EQ(caja->text(), "Ab_1-2, cdef");
    }
}

// Each element panel says which kind of element it edits; every panel captions its tabs alike.
TEST_F(RecorridoSistemas, CadaPanelConSuTitulo) {
    // The code of a kind of element with the captions expected of its panel; `avanzadas` is null
    // where the panel has a single tab.
    struct Caso {
        int tipo;
        const char* titulo;
        const char* basicas;
        const char* avanzadas;
    };
    // The captions are written in Windows-1252, as the program keeps its texts. A literal is split
    // after an escape when the next letter could be read as a hexadecimal digit: "\xE9" followed
    // by "ctrica".
    const Caso casos[] = {
        {71, "Equipo aire aire solo frio", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {69, "Equipo aire aire bomba de calor", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {70, "Bomba de calor para la producci\xF3n de agua caliente", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {68, "Equipo caldera el\xE9" "ctrica o combustible", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {73, "Equipo calefacci\xF3n por efecto Joule", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {74, "Equipo acumulaci\xF3n agua caliente", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {72, "Equipo ideal de rendimiento constante", "Propiedades b\xE1sicas", nullptr},
        {75, "Unidad exterior de equipo aut\xF3nomo aire-aire", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {84, "Unidad terminal agua caliente", "Propiedades b\xE1sicas", nullptr},
        {85, "Unidad terminal impulsi\xF3n de aire", "Propiedades b\xE1sicas", nullptr},
        {86, "Unidad terminal en expansi\xF3n directa", "Propiedades b\xE1sicas", "Propiedades avanzadas"},
        {87, "Demanda de ACS", "Propiedades b\xE1sicas", nullptr},
    };
    Edificio::dameInstancia("Edificio")->ponTexto("Tipo edificio", "Terciario");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        ventana.nuevoElemento(c.tipo);
        PanelElementoQt* panel = ventana.panelElemento(c.tipo);
        ASSERT_NE(panel, nullptr);
        auto* titulo = panel->findChild<QLabel*>("Titulo");
        ASSERT_NE(titulo, nullptr);
        EXPECT_TRUE(titulo->isVisibleTo(&ventana));
        // The widget's Unicode text is converted to Windows-1252 before comparing, to match the
        // table above.
        EXPECT_EQ(desdeUnicode(titulo->text()), c.titulo);
        EXPECT_EQ(desdeUnicode(panel->damePaginas()->tabText(0)), c.basicas);
        if (c.avanzadas) EXPECT_EQ(desdeUnicode(panel->damePaginas()->tabText(1)), c.avanzadas);
        else EXPECT_EQ(panel->damePaginas()->count(), 1);
    }
    // A library boiler offered for import carries the same title.
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(0);
    pulsar(ventana.dameArbolBaseDatos(), aUnicode(kCaldera));
    PanelElementoQt* caldera = ventana.panelElemento(68);
    EXPECT_EQ(caldera->dameBoton()->text(), "Importar");
    EXPECT_EQ(caldera->findChild<QLabel*>("Titulo")->text(), QStringLiteral(u"Equipo caldera eléctrica o combustible"));
    foto("panel_caldera_titulo.png");
}

// A system's form built from a description whose tabs name the composition lists: each
// tab shows the list it names, "Propiedades Basicas" none, any other tab leaves them.
TEST_F(RecorridoSistemas, PestanasQueMuestranLasListas) {
    const std::string control = std::string(ZENDA_TEST_TMP) + "/control_pestanas.txt";
    {
        // Written in binary so that line ends and the accented bytes reach the file as they stand.
        // The block closes the stream before the window below reads the file.
        std::ofstream f(control, std::ios::binary);
        f << "[SIS_MIXTO]\nLabel, 1, no, i, 20, 20, Nombre del sistema, no\n"
             "Edit, 2, Nombre, Nombre del sistema, i, 200, 18, 160, no\n%s 0 0 0\n"
             "Pagina, 3, 120, 200\n"
             "Pesta\xF1" "a, 4, Propiedades Basicas\nPesta\xF1" "a, 5, Unidades Terminales\n"
             "Pesta\xF1" "a, 6, Demandas de ACS\nPesta\xF1" "a, 7, Equipos\nPesta\xF1" "a, 8, Energia solar\n";
    }
    // A second window of its own, built on the short description. The fixture's window keeps the
    // full one and takes no part in this test.
    TFormVentanaSistemas propia(control);
    ASSERT_TRUE(propia.nuevoSistema("SIS_MIXTO")) << ui.ultimoMensaje().texto;
    // Controls are counted from 0 in the order of the description: the label, the name box and
    // then the tab set, which is number 2.
    auto* pestanas = qobject_cast<QTabWidget*>(propia.dameFormulario()->dameControl(2));
    ASSERT_NE(pestanas, nullptr);
    PanelesComposicion* c = propia.dameComposicion();
    struct Paso {
        int pestana;
        bool terminales, demandas, calderas;
    };
    // "Energia solar", tab 4, names no list and is visited twice: after the terminals it must
    // leave them on show, and after "Propiedades Basicas" it must leave everything hidden. One
    // visit could not tell "leaves them" from "hides them".
    const Paso pasos[] = {
        {1, true, false, false}, {4, true, false, false}, {2, false, true, false},
        {3, false, false, true}, {0, false, false, false}, {4, false, false, false},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(pestanas->tabText(p.pestana).toStdString());
        pestanas->setCurrentIndex(p.pestana);
        // `isHidden` reports the panel's own state, so the check does not depend on this window
        // being shown, which it never is.
        EXPECT_EQ(!c->damePanelTerminales()->isHidden(), p.terminales);
        EXPECT_EQ(!c->damePanelDemandas()->isHidden(), p.demandas);
        EXPECT_EQ(!c->damePanelCalderas()->isHidden(), p.calderas);
    }
}

// The curve chooser asks what a curve needs under its own captions; the curve editor lets
// the user change the curve's equipment kind and role, and the change is stored.
TEST_F(RecorridoSistemas, CurvaCambiaDeTipoYDeRol) {
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    // What the shared chooser must look like for a table and for a curve. `columnas` tells whether
    // the number of columns is asked; a curve is asked for its number of variables instead.
    struct Titulos {
        bool curva;
        const char *panel, *nombre, *rol, *filas;
        bool columnas;
    };
    for (const Titulos& t : {Titulos{false, "PanelElegirTabla", "Nombre de la Tabla", "Tipo de Tabla", "Numero de Filas:", true},
                             Titulos{true, "PanelElegirCurva", "Nombre de la Curva", "Tipo de Curva", "Numero de Terminos", false}}) {
        SCOPED_TRACE(t.panel);
        ventana.nuevoFactor(t.curva);
        // It is one panel for both uses, and even its object name changes with what is being made.
        EXPECT_EQ(elegir->objectName(), t.panel);
        EXPECT_EQ(elegir->dameTitulo(elegir->dameNombre())->text(), t.nombre);
        EXPECT_EQ(elegir->dameTitulo(elegir->dameTipos())->text(), "Tipo de Equipo");
        EXPECT_EQ(elegir->dameTitulo(elegir->dameRoles())->text(), t.rol);
        EXPECT_EQ(elegir->dameTitulo(elegir->dameFilas())->text(), t.filas);
        EXPECT_EQ(elegir->dameColumnas()->isVisibleTo(elegir), t.columnas);
        EXPECT_EQ(elegir->dameVariables()->isVisibleTo(elegir), t.curva);
    }
    foto("elegir_curva.png");

    // The chooser's "Aceptar" marks the project changed.
    dameCambios().ponBooleano("Cambios Vastron", 0);
    elegir->dameTipos()->setCurrentIndex(3);  // boiler
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("ren_T"));
    elegir->dameFilas()->setValue(2);
    elegir->dameAceptar()->click();
    EXPECT_EQ(dameCambios().dameCambio("Cambios Vastron"), 1);
    PanelFactorQt* editor = ventana.dameFactor();
    ASSERT_FALSE(editor->isHidden());
    // A curve shows its kind in a list that can be changed; the plain caption used for tables is
    // hidden.
    EXPECT_TRUE(editor->dameTipoCurvaEquipo()->isVisibleTo(editor));
    EXPECT_FALSE(editor->dameTipoEquipo()->isVisibleTo(editor));
    EXPECT_EQ(editor->dameTipoCurva()->currentText(), "ren_T");
    // Row, coefficient and exponent: the curve is 1 - 0.01 V. The first figure picks the row and
    // the other two go into columns 1 and 2.
    const char* celdas[][3] = {{"1", "1", "0"}, {"2", "-0.01", "1"}};
    for (const auto& c : celdas)
        for (int k = 1; k <= 2; ++k) editor->dameValores()->item(atoi(c[0]), k)->setText(c[k]);
    editor->dameVariables()->item(2, 1)->setText("30");
    editor->dameVariables()->item(3, 1)->setText("-10");
    editor->dameNombre()->setText("CurvaT");
    editor->dameBoton()->click();
    auto* curva = dynamic_cast<Curva*>(bdTablas::dameInstancia(3)->buscarPorNombre("CurvaT"));
    ASSERT_NE(curva, nullptr);
    EXPECT_EQ(texto(curva, "tipoObjeto"), "EQ_Caldera");

    // Edited from the project tree: the kind shown in its list, then changed.
    pulsar(ventana.dameArbolProyecto(), "CurvaT");
    QComboBox* tipo = editor->dameTipoCurvaEquipo();
    QComboBox* rol = editor->dameTipoCurva();
    EXPECT_EQ(desdeUnicode(tipo->currentText()), EdicionFactores::textoCurvaTipo(3));
    EXPECT_EQ(rol->currentText(), "ren_T");
    tipo->setCurrentIndex(4);  // air-to-water heat pump
    QStringList roles;
    for (int i = 0; i < rol->count(); ++i) roles << rol->itemText(i);
    // Changing the kind replaces the roles with those of the new kind and leaves none selected.
    // "ren_T" is not among them, so keeping the old choice would store a role the heat pump does
    // not have.
    EXPECT_EQ(roles, (QStringList{"cap_T", "con_T", "con_FCP"}));
    EXPECT_EQ(rol->currentIndex(), -1);
    foto("curva_otro_tipo.png");
    // No role chosen yet: refused, naming the box, and the stored curve unchanged.
    editor->dameBoton()->click();
    EXPECT_EQ(ui.ultimoMensaje().texto, "Debe Completar todos los campos\nTipo de Curva");
    EXPECT_FALSE(editor->isHidden());
    // The refusal must come before anything is written: not even the new kind may have reached the
    // curve while its role is missing.
    EXPECT_EQ(texto(curva, "tipoPropiedad"), "ren_T");
    rol->setCurrentIndex(rol->findText("con_FCP"));
    editor->dameBoton()->click();
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(texto(curva, "tipoObjeto"), "EQ_ED_AireAgua_BDC");
    // The group by which the library files its curves has to follow the kind, or the curve would
    // be listed under its former equipment.
    EXPECT_EQ(curva->dameGrupo(), "EQ_ED_AireAgua_BDC");
    EXPECT_EQ(texto(curva, "tipoPropiedad"), "con_FCP");
    // The change of kind and role leaves the terms alone.
    EXPECT_EQ(std::stof(curva->dameCoeficiente(1)), -0.01f);
    unsigned char modificado = 0;
    curva->dameBooleano("Modificado", modificado);
    EXPECT_TRUE(modificado);
    // A library curve is shown with its kind, not to be changed.
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(0);
    pulsar(ventana.dameArbolBaseDatos(), "BDC_conCal_T");
    // `tipo` and `rol` are the very lists used above for the project's curve, so showing a library
    // one has to disable them again.
    EXPECT_FALSE(tipo->isEnabled());
    EXPECT_FALSE(rol->isEnabled());
    EXPECT_EQ(rol->currentText(), "conCal_T");
}

// The project tree's pop-up menu of each level: adding and importing on a branch root,
// deleting on an element, nothing on a group; the two second multizone systems only in a
// tertiary building.
TEST_F(RecorridoSistemas, MenusDelArbolDelProyecto) {
    vistaGeneral::importarUnidadTerminalMenu("Radiador de agua 1 kW");  // the example has none
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    // The captions of a menu, a submenu's items after its own caption and " > "; the
    // import submenus by their groups only; a disabled item ends in " (no)".
    auto leer = [](QMenu& menu) {
        // Turns a menu into a list of texts, so that a single comparison covers captions, order
        // and enabled state at once.
        QStringList l;
        for (QAction* a : menu.actions()) {
            if (!a->menu()) {
                l << a->text() + (a->isEnabled() ? "" : " (no)");
                continue;
            }
            if (a->text().startsWith("Importar")) {
                l << a->text();
                continue;
            }
            for (QAction* b : a->menu()->actions()) l << a->text() + " > " + b->text() + (b->isEnabled() ? "" : " (no)");
        }
        return l;
    };
    const QString sistemas = QStringLiteral(u"Añadir Sistema > ");
    const QStringList nuevosSistemas = {
        sistemas + QStringLiteral(u"Sistema de climatización unizona"),
        sistemas + QStringLiteral(u"Sistema de calefacción multizona por agua"),
        sistemas + QStringLiteral(u"Sistema de climatización multizona por expansión directa"),
        sistemas + QStringLiteral(u"Sistema de climatización multizona por conductos"),
        sistemas + "Sistema de agua caliente sanitaria",
        sistemas + QStringLiteral(u"Sistema mixto de calefacción y agua caliente sanitaria"),
        sistemas + QStringLiteral(u"Sistema de climatización multizona por expansión directa 2"),
        sistemas + QStringLiteral(u"Sistema de climatización multizona por conductos 2"),
    };
    // The same list with the last two entries, positions 6 and 7 counted from 0, marked as
    // disabled. They are present in the menu of any building and only their state changes.
    auto conDosDeshabilitados = [&nuevosSistemas] {
        QStringList l = nuevosSistemas;
        l[6] += " (no)";
        l[7] += " (no)";
        return l;
    };
    const QString equipo = QStringLiteral(u"Añadir Equipo > ");
    const QString unidad = QStringLiteral(u"Añadir Unidad Terminal > ");
    const QString factor = QStringLiteral(u"Añadir Factor de Corrección > ");
    // A node reached from a branch root by child indices, with the building it is seen in and the
    // texts expected: {} is the root itself, {0} its first child, {0, 0} the first element of the
    // first group.
    struct Caso {
        const char* que;
        const char* tipoEdificio;
        int rama;
        std::vector<int> camino;  // child indices below the branch root
        QStringList items;
    };
    // The roots are numbered by their place in the tree: 0 demands, 1 terminal units, 2 equipment,
    // 3 systems, 4 factors. Systems and demands hang directly from their root, while the other
    // three have a level of groups between, which explains the longer paths.
    const Caso casos[] = {
        {"sistemas, vivienda", "Residencial", 3, {}, conDosDeshabilitados()},
        {"sistemas, terciario", "Terciario", 3, {}, nuevosSistemas},
        {"un sistema", "Residencial", 3, {0}, {"Borrar Sistema"}},
        {"equipos", "Residencial", 2, {},
         {equipo + "Aire-aire bomba de calor", equipo + "Aire-aire solo frio unizona", equipo + "Aire-agua bomba de calor",
          equipo + QStringLiteral(u"Caldera eléctrica o combustible"), equipo + QStringLiteral(u"Calefacción electrica unizona"),
          equipo + QStringLiteral(u"De acumulación de agua caliente"), equipo + "De rendimiento constante",
          equipo + QStringLiteral(u"Unidad exterior en expansión directa"), "Importar Equipo"}},
        {"un grupo de equipos", "Residencial", 2, {0}, {}},
        {"un equipo", "Residencial", 2, {0, 0}, {"Borrar Equipo"}},
        {"unidades terminales", "Residencial", 1, {},
         {unidad + "Unidad terminal de agua caliente", unidad + QStringLiteral(u"Unidad terminal de impulsión de aire"),
          unidad + QStringLiteral(u"Unidad terminal de expansión directa"), "Importar Unidad Terminal"}},
        {"una unidad terminal", "Residencial", 1, {0, 0}, {"Borrar Unidad Terminal"}},
        {"factores", "Residencial", 4, {},
         {factor + "Tabla de Comportamiento", factor + "Curva de Comportamiento",
          QStringLiteral(u"Importar Factor de Corrección")}},
        {"un factor", "Residencial", 4, {0, 0}, {QStringLiteral(u"Borrar Factor de Corrección")}},
        {"demandas", "Residencial", 0, {}, {QStringLiteral(u"Añadir demanda ACS")}},
        {"una demanda", "Residencial", 0, {0}, {"Borrar demanda ACS"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Edificio::dameInstancia("Edificio")->ponTexto("Tipo edificio", c.tipoEdificio);
        QTreeWidgetItem* item = proyecto->topLevelItem(c.rama);
        for (int i : c.camino) {
            // Checked before going down: a missing child would otherwise give a null item and the
            // menu would be asked of nothing.
            ASSERT_LT(i, item->childCount());
            item = item->child(i);
        }
        QMenu menu;
        ventana.llenarMenuProyecto(menu, item);
        EXPECT_EQ(leer(menu), c.items);
    }

    // An import submenu holds the library's groups and their elements; an item imports.
    struct Importacion {
        // A branch of the tree with the standard library that its import submenu must mirror.
        int rama;
        bdLibreria* biblioteca;
    };
    for (const Importacion& i : {Importacion{2, bdEquipos::dameInstancia(0)}, Importacion{1, bdUnidadesTerminales::dameInstancia(0)},
                                 Importacion{4, bdTablas::dameInstancia(0)}}) {
        SCOPED_TRACE(i.rama);
        QMenu menu;
        ventana.llenarMenuProyecto(menu, proyecto->topLevelItem(i.rama));
        // The import submenu is the last entry of these three branches.
        QMenu* importar = menu.actions().last()->menu();
        ASSERT_NE(importar, nullptr);
        ListaTextos grupos;
        i.biblioteca->listarGrupos(grupos);
        ASSERT_EQ(importar->actions().size(), static_cast<int>(grupos.size()));
        for (std::size_t g = 0; g < grupos.size(); ++g) {
            ListaTextos nombres;
            i.biblioteca->listarNombresDeGrupo(grupos[g], nombres);
            // Submenus and groups are compared by position, so they must also come in the same
            // order.
            QAction* grupo = importar->actions()[static_cast<int>(g)];
            // Factors by their equipment's caption, never its class name.
            const std::string titulo = i.rama == 4 ? RejillasFactor::dameTextoTipoEquipo(grupos[g]) : grupos[g];
            EXPECT_FALSE(titulo.empty()) << grupos[g];
            EXPECT_EQ(desdeUnicode(grupo->text()), titulo);
            EXPECT_FALSE(grupo->text().startsWith("EQ_"));
            // Only the number of elements is compared in each group; that an item really imports
            // is shown at the end with the boiler.
            EXPECT_EQ(grupo->menu()->actions().size(), static_cast<int>(nombres.size()));
        }
    }
    // The factors' import menu as the user sees it, to look at.
    QMenu menuFactores;
    ventana.llenarMenuProyecto(menuFactores, proyecto->topLevelItem(4));
    QMenu* importarFactor = menuFactores.actions().last()->menu();
    // The menu is popped up so that it is laid out and drawn before its picture is taken, and
    // hidden again so that it does not stay open for the rest of the test.
    importarFactor->popup(QPoint(0, 0));
    EXPECT_TRUE(importarFactor->grab().save(QString(ZENDA_TEST_TMP) + "/menu_importar_factor.png"));
    importarFactor->hide();
    QMenu menu;
    ventana.llenarMenuProyecto(menu, proyecto->topLevelItem(2));
    for (QAction* grupo : menu.actions().last()->menu()->actions())
        for (QAction* a : grupo->menu()->actions())
            if (a->text() == aUnicode(kCaldera)) a->trigger();
    EXPECT_NE(bdEquipos::dameInstancia(3)->buscarPorNombre(kCaldera), nullptr);
    // The tree is not refreshed by the test here: importing from the menu must do that by itself.
    EXPECT_NE(nodo(proyecto, aUnicode(kCaldera)), nullptr);
}

// Fetching a missing element from the library in the middle of a new system: the system
// comes back as it was typed when the user returns to "Proyecto", the element on offer,
// and it can be accepted. An edited system comes back with its unaccepted changes.
TEST_F(RecorridoSistemas, LaBibliotecaNoDescartaElSistemaEnCurso) {
    QTabWidget* pestanas = ventana.findChild<QTabWidget*>("CompletarSistemasReferencia");
    const std::string r1 = vistaGeneral::importarUnidadTerminalMenu("Radiador de agua 1 kW");
    ventana.actualizarArbolProyecto();
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Radiadores");
    qobject_cast<QLineEdit*>(control("tImpulsion"))->setText("65");
    // The window uses the same composition panels for the system put aside and for the one brought
    // back, so this pointer serves for the whole test.
    PanelesComposicion* listas = ventana.dameComposicion();
    elegir(listas->dameTerminales(), aUnicode(r1));
    elegir(listas->dameZonas(), "P01_E02");
    listas->agregarTerminal();
    // Sets the scene: the boiler is not on offer yet, so the user has a reason to leave the form
    // halfway.
    ASSERT_EQ(listas->dameCalderas()->findText(aUnicode(kCaldera)), -1);

    pestanas->setCurrentIndex(0);
    EXPECT_EQ(ventana.dameFormulario(), nullptr);  // the library's panels take the right side
    pulsar(ventana.dameArbolBaseDatos(), aUnicode(kCaldera));
    PanelElementoQt* caldera = ventana.panelElemento(68);
    ASSERT_EQ(caldera->dameBoton()->text(), "Importar");
    // The import takes place while the system is put aside. On the way back the lists must offer
    // the new boiler without losing what had been typed.
    caldera->dameBoton()->click();
    ASSERT_NE(bdEquipos::dameInstancia(3)->buscarPorNombre(kCaldera), nullptr);
    pestanas->setCurrentIndex(1);

    ASSERT_NE(ventana.dameFormulario(), nullptr);
    // The foot panel is back too, which shows that the system is still waiting to be accepted.
    EXPECT_FALSE(ventana.findChild<QWidget*>("PanelSistemaPie")->isHidden());
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("Nombre"))->text(), "Radiadores");
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("tImpulsion"))->text().toDouble(), 65.0);
    ASSERT_EQ(listas->dameListaTerminales()->topLevelItemCount(), 1);
    EXPECT_EQ(listas->dameListaTerminales()->topLevelItem(0)->text(0), aUnicode(r1));
    EXPECT_EQ(listas->dameListaTerminales()->topLevelItem(0)->text(1), "P01_E02");
    int ofrecida = 0;  // the unit in the list is offered once, not twice
    for (int i = 0; i < listas->dameTerminales()->count(); ++i) ofrecida += listas->dameTerminales()->itemText(i) == aUnicode(r1);
    EXPECT_EQ(ofrecida, 1);
    elegir(qobject_cast<QComboBox*>(control("Equipo")), aUnicode(kCaldera));
    elegir(listas->dameCalderas(), aUnicode(kCaldera));
    listas->agregarCaldera();
    ASSERT_TRUE(ventana.aceptarFormulario()) << ui.ultimoMensaje().texto;
    SistemaBase* nuevo = sistema("Radiadores");
    ASSERT_NE(nuevo, nullptr);
    // The terminal row restored with the form is a real assignment: accepting it gives the system
    // its zone without adding the unit again.
    EXPECT_EQ(nuevo->dameZonas(), (ListaTextos{"P01_E02"}));
    EXPECT_EQ(std::stof(texto(nuevo, "tImpulsion")), 65.f);

    // An edited system keeps its unaccepted change across a visit to the library.
    pulsar(ventana.dameArbolProyecto(), "Radiadores");
    // Now for a system that already exists. The form has 55 while the project still holds 65, and
    // the visit to the library must not reload the stored figure.
    qobject_cast<QLineEdit*>(control("tImpulsion"))->setText("55");
    pestanas->setCurrentIndex(0);
    pestanas->setCurrentIndex(1);
    ASSERT_NE(ventana.dameFormulario(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("tImpulsion"))->text().toDouble(), 55.0);
    ASSERT_TRUE(ventana.aceptarFormulario()) << ui.ultimoMensaje().texto;
    EXPECT_EQ(std::stof(texto(sistema("Radiadores"), "tImpulsion")), 55.f);
    // Accepting the restored form updates the same system; it must not be taken for a new one and
    // added under another name.
    EXPECT_EQ(bdSistemaBase::dameInstancia(3)->buscarPorNombre("Radiadores2"), nullptr);
}

// Tables and curves of every shape shown one after another in the same panel, and new
// tables opened after them: each grid has its own shape, merged headers only over the
// values of a two- or three-variable table, and every value of a one-variable table in a
// cell of its own that takes what is typed.
TEST_F(RecorridoSistemas, CadaFactorEnUnaRejillaDeSuForma) {
    bdTablas* factores = bdTablas::dameInstancia(3);
    tablaDosVariables(*factores);
    auto* una = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Caldera_ren", 64, 0)));
    una->ponTexto("TipoTabla", "EQ_Caldera");
    una->ponTexto("SubTipo", "ren_T");
    // Six pairs, the variable from 0 to 50 in tens. The loop after the table of cases expects
    // exactly 10 x f in row f.
    for (int i = 0; i < 6; ++i) {
        una->anadirValorVI(std::to_string(10 * i));
        una->anadirValorVD(std::to_string(1 - 0.05 * i));
    }
    auto* tres = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Unidad_capSen", 66, 0)));
    tres->ponTexto("TipoTabla", "EQ_ED_UnidadExterior");
    tres->ponTexto("SubTipo", "capSenRef_T");
    // 2 pages, 3 columns and 5 rows, which take 2 x 3 x 5 = 30 values, each equal to its position.
    for (const char* v : {"20", "25"}) tres->anadirValorVI(v, 1);
    for (const char* v : {"30", "35", "40"}) tres->anadirValorVI(v, 2);
    for (const char* v : {"15", "17", "19", "21", "23"}) tres->anadirValorVI(v, 3);
    for (int i = 0; i < 30; ++i) tres->anadirValorVD(std::to_string(i));
    auto* curva = dynamic_cast<Curva*>(factores->buscarPorNombre(factores->crearHijo("Split_cap", Curva::codigo, 0)));
    curva->ponTexto("tipoObjeto", "EQ_ED_AireAgua_BDC");
    curva->ponTexto("tipoPropiedad", "cap_T");
    // Five terms in two variables. Exponents are appended in one sequence, two for each term: term
    // 0 adds 0 and 1, term 1 adds 1 and 2.
    for (int t = 0; t < 5; ++t) {
        curva->anadirCoeficiente(std::to_string(t + 1));
        for (int v = 0; v < 2; ++v) curva->anadirExponente(std::to_string(v + t));
    }
    for (int v = 0; v < 2; ++v) {
        curva->anadirNombreVariable("V" + std::to_string(v + 1));
        curva->anadirMaximoVariable("40");
        curva->anadirMinimoVariable("-10");
    }
    curva->ponReal("numeroVariablesIndependientes", 2);
    ventana.actualizarArbolProyecto();
    PanelFactorQt* panel = ventana.dameFactor();
    QTableWidget* valores = panel->dameValores();

    // The shape expected of the grid. `uniones` uses the notation of the fixture's function, and
    // an empty list means that no cell is merged.
    struct Caso {
        const char* factor;
        int filas, columnas;
        QStringList uniones;
    };
    // The order matters: each shape is shown again after a different one, so a merge left over
    // from the previous factor would appear. Curves have a row per term plus the heading, 5 + 1 =
    // 6, and a column per variable besides term and coefficient, 2 + 2 = 4.
    const Caso casos[] = {
        {"Bomba_cap", 6, 5, {"0,2 1x3", "2,0 4x1"}},
        {"Caldera_ren", 6, 2, {}},
        {"Unidad_capSen", 7, 5, {"0,2 1x3", "2,0 5x1"}},
        {"Split_cap", 6, 4, {}},
        {"Bomba_cap", 6, 5, {"0,2 1x3", "2,0 4x1"}},
        {"Split_cap", 6, 4, {}},
        {"Unidad_capSen", 7, 5, {"0,2 1x3", "2,0 5x1"}},
        {"Caldera_ren", 6, 2, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.factor);
        pulsar(ventana.dameArbolProyecto(), c.factor);
        ASSERT_FALSE(panel->isHidden());
        EXPECT_EQ(valores->rowCount(), c.filas);
        EXPECT_EQ(valores->columnCount(), c.columnas);
        EXPECT_EQ(uniones(valores), c.uniones);
        // The grid of variables never has merged cells, whatever the factor on show.
        EXPECT_TRUE(uniones(panel->dameVariables()).isEmpty());
    }
    // The one-variable table after all the others: each value in a row of its own.
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(valores->item(f, 0)->text().toDouble(), 10.0 * f);
        // Row 2 is where a two-variable table begins a merge over column 0; left in place, it
        // would hide the values below it.
        EXPECT_EQ(valores->rowSpan(f, 0), 1);
    }
    EXPECT_EQ(valores->size(), QSize(133, 153));
    foto("factor_una_variable_tras_dos.png");

    // A new one-variable table of six rows opened right after the two-variable one.
    pulsar(ventana.dameArbolProyecto(), "Bomba_cap");
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    ventana.nuevoFactor(false);
    elegir->dameNombre()->setText("RenNueva");
    elegir->dameTipos()->setCurrentIndex(3);  // boiler
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("ren_T"));
    elegir->dameFilas()->setValue(6);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    ASSERT_FALSE(panel->isHidden());
    // A new table must come out in the same shape and size as a stored one with six values.
    ASSERT_EQ(valores->rowCount(), 6);
    ASSERT_EQ(valores->columnCount(), 2);
    EXPECT_TRUE(uniones(valores).isEmpty());
    EXPECT_EQ(valores->size(), QSize(133, 153));
    EXPECT_EQ(panel->dameVariables()->item(2, 0)->text(), QStringLiteral(u"Máximo"));
    EXPECT_EQ(panel->dameVariables()->item(3, 0)->text(), QStringLiteral(u"Mínimo"));
    foto("factor_tabla_nueva_cabecera.png");
    const QStringList vi = {"0", "10", "20", "30", "40", "50"}, vd = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"};
    for (int f = 0; f < 6; ++f) {
        teclear(valores, f, 0, vi[f]);
        // The result of row 3 is left out on purpose, to be refused below. Every other cell is
        // typed through its editor, which a covered cell would not open in its own place.
        if (f != 3) teclear(valores, f, 1, vd[f]);
    }
    teclear(panel->dameVariables(), 2, 1, "50");
    teclear(panel->dameVariables(), 3, 1, "0");
    // One cell left empty: refused by its row, nothing made, the editor stays.
    ui.vaciar();
    panel->dameBoton()->click();
    // The message counts rows from 1, so the empty cell of row index 3 is "fila 4", and it quotes
    // the text found, here none.
    EXPECT_EQ(ui.ultimoMensaje().texto, "Valor, fila 4: \"\" no es un n\xFAmero");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(factores->buscarPorNombre("RenNueva"), nullptr);
    EXPECT_FALSE(panel->isHidden());
    // A word in the same cell is refused just like an empty one, and only the quoted text differs.
    teclear(valores, 3, 1, "abc");
    panel->dameBoton()->click();
    EXPECT_EQ(ui.ultimoMensaje().texto, "Valor, fila 4: \"abc\" no es un n\xFAmero");
    EXPECT_EQ(factores->buscarPorNombre("RenNueva"), nullptr);
    // Putting the one wrong cell right is enough: the other values typed have survived both
    // refusals.
    teclear(valores, 3, 1, vd[3]);
    panel->dameBoton()->click();
    EXPECT_TRUE(panel->isHidden());
    auto* nueva = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre("RenNueva"));
    ASSERT_NE(nueva, nullptr);
    ASSERT_EQ(nueva->dameNumeroValoresVD(), 6);
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(std::stof(nueva->dameValorVI(f, 1)), vi[f].toFloat());
        EXPECT_EQ(std::stof(nueva->dameValorVD(f)), vd[f].toFloat());
    }
}

// Every "Añadir …" item of the equipment, terminal-unit and demand branches opens its
// kind's panel with that kind's defaults; accepted unchanged they are what the element
// holds, and the outdoor unit heats with more than it consumes.
TEST_F(RecorridoSistemas, CadaElementoNuevoConSusValoresPorDefecto) {
    // The path of menu captions from a branch root, the code of the panel it must open, and the
    // defaults expected, given as control and exact text.
    struct Caso {
        int rama;
        QStringList camino;
        int tipo;
        std::vector<std::pair<const char*, const char*>> valores;  // control, default
    };
    const QString equipo = QStringLiteral(u"Añadir Equipo"), unidad = QStringLiteral(u"Añadir Unidad Terminal");
    const Caso casos[] = {
        {2, {equipo, "Aire-aire solo frio unizona"}, 71,
         {{"capTotRefNom", "4.00"}, {"capSenRefNom", "2.6"}, {"conRefNom", "1.6"}, {"vImpulsionNom", "1200"}, {"dtTermostato", "1.0"}}},
        {2, {equipo, "Aire-aire bomba de calor"}, 69,
         {{"AA_BDC_capTotRefNom", "4.00"}, {"AA_BDC_capSenRefNom", "2.60"}, {"AA_BDC_conRefNom", "1.60"},
          {"AA_BDC_vImpulsionNom", "4.00"}, {"AA_BDC_capCalNom", "1.43"}, {"AA_BDC_conCalNom", "1200.00"},
          {"AA_BDC_dtTermostato", "1.0"}}},
        {2, {equipo, "Aire-agua bomba de calor"}, 70, {{"BDC_capNom", "11.0"}, {"BDC_conNom", "3.9"}, {"BDC_tImpulsionNom", ""}}},
        {2, {equipo, QStringLiteral(u"Caldera eléctrica o combustible")}, 68, {{"Cal_capNom", "4"}, {"Cal_renNom", "0.92"}}},
        {2, {equipo, QStringLiteral(u"Calefacción electrica unizona")}, 73,
         {{"Calf_capNom", "4.0"}, {"Calf_conNom", "4.0"}, {"Calf_dtTermostato", "1.0"}}},
        {2, {equipo, QStringLiteral(u"De acumulación de agua caliente")}, 74,
         {{"Acu_volumen", "100"}, {"Acu_UA", "1"}, {"Acu_tConsignaBaja", "60"}, {"Acu_tConsignaAlta", "80"}}},
        {2, {equipo, "De rendimiento constante"}, 72,
         {{"Ren_renCal", "0.9"}, {"Ren_renRef", "2.5"}, {"Ren_sumCal", "No"}, {"Ren_sumRef", "No"}, {"Ren_vVentilacion", ""}}},
        {2, {equipo, QStringLiteral(u"Unidad exterior en expansión directa")}, 75,
         {{"UniE_capTotRefNom", "4.0"}, {"UniE_capSenRefNom", "2.60"}, {"UniE_conRefNom", "1.60"},
          {"UniE_capCalNom", "4.00"}, {"UniE_conCalNom", "1.43"}}},
        {1, {unidad, "Unidad terminal de agua caliente"}, 84, {{"capNom", "4.0"}, {"DtNom", "1.0"}, {"UT_Ag_mult", "1"}}},
        {1, {unidad, QStringLiteral(u"Unidad terminal de impulsión de aire")}, 85,
         {{"UTimp_vImpulsionNom", "1.0"}, {"UTimp_mult", "1"}}},
        {1, {unidad, QStringLiteral(u"Unidad terminal de expansión directa")}, 86,
         {{"UT_UI_capTotRefNom", "4.0"}, {"UT_UI_capSenRefNom", "1.69"}, {"UT_UI_vImpulsionNom", "1200.00"},
          {"UT_UI_capCalNom", "4.0"}, {"UT_UI_vVentilacion", "0"}, {"UT_UI_dtTermostato", "1.0"}, {"UT_UI_mult", "1"}}},
        {0, {QStringLiteral(u"Añadir demanda ACS")}, 87, {{"demACS_TUso", "60"}}},
    };
    // Factors of every kind, so that each equipment panel can be accepted as it opens.
    bdTablas* factores = bdTablas::dameInstancia(3);
    // One factor for each factor field of every panel, tied to it by class and property. The names
    // are made unique because they all start from the same "F".
    for (const PanelElemento& p : PanelesElemento::todos())
        for (const CampoPanel& c : p.campos)
            if (c.tipo == TipoCampo::factor) {
                ObjetoBase* t = factores->buscarPorNombre(factores->crearHijoNombreUnico("F", 64));
                t->ponTexto("TipoTabla", p.clase);
                t->ponTexto("SubTipo", c.propiedad);
            }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.camino.join(" > ").toStdString());
        QMenu menu;
        QAction* accion = accionMenu(menu, c.rama, c.camino);
        ASSERT_NE(accion, nullptr);
        accion->trigger();
        PanelElementoQt* panel = ventana.panelElemento(c.tipo);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisibleTo(&ventana));
        EXPECT_EQ(panel->dameBoton()->text(), "Aceptar");
        for (const auto& [control, defecto] : c.valores) {
            SCOPED_TRACE(control);
            QWidget* w = panel->dameControl(control);
            ASSERT_NE(w, nullptr);
            // A default may sit in a list or in a line edit; either way the text shown is what is
            // compared.
            const QString texto = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentText()
                                                               : qobject_cast<QLineEdit*>(w)->text();
            EXPECT_EQ(texto, defecto);
        }
        // The factor lists open without a choice being guaranteed, so the first one is taken
        // wherever there is any. All the other boxes keep their defaults.
        for (const PanelElemento& p : PanelesElemento::todos())
            if (p.tipo == c.tipo)
                for (const CampoPanel& campo : p.campos)
                    if (campo.tipo == TipoCampo::factor) {
                        auto* lista = qobject_cast<QComboBox*>(panel->dameControl(campo.control));
                        if (lista && lista->count() > 0) lista->setCurrentIndex(0);
                    }
        // The count is taken before accepting in the list the branch belongs to. The demand has no
        // count here and leaves the pass on the next statement, after its default has been
        // checked.
        const int antes = c.rama == 2 ? bdEquipos::dameInstancia(3)->dameNumeroHijos()
                                      : c.rama == 1 ? bdUnidadesTerminales::dameInstancia(3)->dameNumeroHijos() : -1;
        if (c.tipo == 87) continue;  // the demand's values hang on the building (its own test)
        ui.vaciar();
        panel->dameBoton()->click();
        const int despues = c.rama == 2 ? bdEquipos::dameInstancia(3)->dameNumeroHijos()
                                        : bdUnidadesTerminales::dameInstancia(3)->dameNumeroHijos();
        // Exactly one element more: a refusal adds none and is explained by the last message.
        ASSERT_EQ(despues, antes + 1) << (ui.numeroMensajes() ? ui.ultimoMensaje().texto : "");
    }
    auto* exterior = bdEquipos::dameInstancia(3)->buscarPorNombre("UnidadExterior");
    ASSERT_NE(exterior, nullptr);
    // With the defaults, heating gives 4.00 / 1.43 = 2.8 and cooling 4.0 / 1.60 = 2.5, both above
    // the limit of 2. Were capacity and consumption stored in each other's place, the quotient
    // would fall below 1.
    EXPECT_GT(std::stof(texto(exterior, "capCalNom")) / std::stof(texto(exterior, "conCalNom")), 2.0f);
    EXPECT_GT(std::stof(texto(exterior, "capTotRefNom")) / std::stof(texto(exterior, "conRefNom")), 2.0f);
    auto* solofrio = bdEquipos::dameInstancia(3)->buscarPorNombre("EQ_AireAire_SF");
    ASSERT_NE(solofrio, nullptr);
    // Read from the stored equipment and not from the panel: the defaults must be written on
    // accepting, even though no box was touched.
    EXPECT_EQ(std::stof(texto(solofrio, "vImpulsionNom")), 1200.f);
    EXPECT_EQ(std::stof(texto(solofrio, "capSenRefNom")), 2.6f);
}

// A boiler's "Capacidad Total" typed as a word, emptied or negative: the accept is refused
// naming the field, the panel stays, and the boiler keeps its capacity.
TEST_F(RecorridoSistemas, CapacidadDeCalderaRechazadaNombraElCampo) {
    pulsar(ventana.dameArbolProyecto(), "Caldera");
    PanelElementoQt* panel = ventana.panelElemento(68);
    ASSERT_TRUE(panel->isVisibleTo(&ventana));
    auto* capacidad = qobject_cast<QLineEdit*>(panel->dameControl("Cal_capNom"));
    ASSERT_NE(capacidad, nullptr);
    ObjetoBase* caldera = bdEquipos::dameInstancia(3)->buscarPorNombre("Caldera");
    const std::string antes = texto(caldera, "capNom");
    // The panel must start from the stored capacity; otherwise "keeps its capacity" would prove
    // little below.
    ASSERT_EQ(capacidad->text(), aUnicode(antes));
    struct Malo { const char* texto; const char* mensaje; };
    // Two kinds of refusal: a text that is not a number is quoted, while a number outside the
    // range is given with its limits. As the range starts at 0.01, zero is refused like a negative
    // value.
    const Malo malos[] = {
        {"abc", "Capacidad Total: \"abc\" no es un n\xFAmero"},
        {"", "Capacidad Total: \"\" no es un n\xFAmero"},
        {"-3", "Capacidad Total: -3 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {"0", "Capacidad Total: 0 est\xE1 fuera del intervalo de 0.01 a 100000"},
    };
    for (const Malo& malo : malos) {
        SCOPED_TRACE(malo.texto);
        // Deleted and typed key by key as a user would. For the empty case no key follows the
        // deletion and the box stays blank.
        capacidad->selectAll();
        QTest::keyClick(capacidad, Qt::Key_Delete);
        QTest::keyClicks(capacidad, malo.texto);
        ui.vaciar();
        panel->dameBoton()->click();
        // Exactly one message: a single wrong field must not set off several warnings in a row.
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, malo.mensaje);
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        EXPECT_TRUE(panel->isVisibleTo(&ventana));
        EXPECT_EQ(texto(caldera, "capNom"), antes);
    }
    foto("caldera_capacidad_rechazada.png");
    // After four refusals the same panel still works, and a valid figure is accepted and stored.
    capacidad->setText("30");
    panel->dameBoton()->click();
    EXPECT_EQ(std::stof(texto(caldera, "capNom")), 30.f);
}

// A half-typed new system put aside for the library belongs to its project: once the
// project is closed the way back to "Proyecto" shows no form.
TEST_F(RecorridoSistemas, ElSistemaApartadoNoPasaAOtroProyecto) {
    QTabWidget* pestanas = ventana.findChild<QTabWidget*>("CompletarSistemasReferencia");
    ASSERT_TRUE(ventana.nuevoSistema("SIS_EDUnizona"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("MEDIO_HECHO");
    // Going to the library's tab is what puts the half-typed system aside.
    pestanas->setCurrentIndex(0);
    // Closed while the system is put aside, so the window has to drop it too, and not only the
    // elements in its lists.
    ventana.cerrarProyecto();
    EXPECT_EQ(ventana.dameArbolProyecto()->topLevelItem(2)->childCount(), 0);  // no element of the old project
    pestanas->setCurrentIndex(1);
    // No form returns and, below, no foot panel either: coming back to the project's tab must not
    // revive a system of the project that was closed.
    EXPECT_EQ(ventana.dameFormulario(), nullptr);
    EXPECT_TRUE(ventana.findChild<QWidget*>("PanelSistemaPie")->isHidden());
}

}  // namespace
