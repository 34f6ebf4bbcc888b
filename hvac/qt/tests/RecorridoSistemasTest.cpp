// The systems window driven as a user would: a system's form changed, accepted, saved and
// read back; and the whole road of a new system: equipment and terminal units imported
// from the standard library, an equipment edited in its panel, a multizone hot-water
// heating system made with its units on two spaces and its boiler, accepted, saved as the
// project systems file of the bundled edition-4 dwelling, which is then rated.
#include <gtest/gtest.h>
#include "common/prueba/ArbolEjecucion.h"

#include <QComboBox>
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

#include "common/prueba/CarpetaPruebas.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/ImagenesArbol.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/qt/PanelElegirFactorQt.h"
#include "hvac/qt/PanelFactorQt.h"
#include "hvac/factores/Curva.h"
#include "hvac/qt/PanelesComposicion.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "tools/tests/EjecucionPrueba.h"

namespace {

namespace fs = std::filesystem;

class RecorridoSistemas : public ::testing::Test {
protected:
    RecorridoSistemas() {
        registrarClasesHVAC();
        vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
        auto planta = std::make_unique<Planta>("P01");
        for (const char* n : {"P01_E01", "P01_E02"}) {
            auto e = std::make_unique<Espacio>(n);
            e->ponTexto("TipoEspacio", "Acondicionado");
            planta->anadirHijo(std::move(e));
        }
        Edificio::dameInstancia("Edificio")->anadirHijo(std::move(planta));
        vistaGeneral::cargarSistemasProyecto(ZENDA_EJEMPLO_CALIFICACION "/Vivienda.xml");
        ventana.actualizarArbolBaseDatos();
        ventana.actualizarArbolProyecto();
    }
    // The control of a property in the system's form shown.
    QWidget* control(const std::string& propiedad) {
        const auto& c = ventana.dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(c.size()); ++i)
            if (c[i].nombre == propiedad) return ventana.dameFormulario()->dameControl(i);
        return nullptr;
    }
    QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto) {
        const auto items = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    void pulsar(QTreeWidget* arbol, const QString& texto) {
        QTreeWidgetItem* item = nodo(arbol, texto);
        ASSERT_NE(item, nullptr) << texto.toStdString();
        arbol->setCurrentItem(item);
        emit arbol->itemClicked(item, 0);
    }
    static void elegir(QComboBox* combo, const QString& texto) {
        ASSERT_NE(combo->findText(texto), -1) << texto.toStdString();
        combo->setCurrentIndex(combo->findText(texto));
    }
    void foto(const char* nombre) {
        ventana.resize(1340, 620);
        ventana.show();
        EXPECT_TRUE(ventana.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre));
    }
    static std::string texto(ObjetoBase* o, const char* propiedad) {
        std::string v;
        o->dameTexto(propiedad, v);
        return v;
    }
    static SistemaBase* sistema(const std::string& n) {
        return dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarPorNombre(n));
    }

    static bool preparar() {
        asegurarAplicacion();
        return true;
    }
    const bool preparado_ = preparar();
    ContextoProceso contexto_;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado_{ui};
    TFormVentanaSistemas ventana{ZENDA_STAGE "/Librerias/control.txt"};
};

TEST_F(RecorridoSistemas, AceptarGuardarYReabrir) {
    pulsar(ventana.dameArbolProyecto(), "ACS");
    auto* solar = qobject_cast<QLineEdit*>(control("porcentajeES"));
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(solar->text().toDouble(), 60.0);
    solar->setText("45");
    ASSERT_TRUE(ventana.aceptarFormulario());
    EXPECT_TRUE(ventana.findChild<QWidget*>("PanelSistemaPie")->isHidden());
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/Reabierto.xml";
    vistaGeneral::escribirSistemasProyecto(fichero, "Reabierto");
    vistaGeneral::liberarListasProyecto();
    EXPECT_EQ(sistema("ACS"), nullptr);
    vistaGeneral::cargarSistemasProyecto(fichero);
    ASSERT_NE(sistema("ACS"), nullptr);
    EXPECT_EQ(std::stof(texto(sistema("ACS"), "porcentajeES")), 45.f);
    ventana.actualizarArbolProyecto();
    pulsar(ventana.dameArbolProyecto(), "ACS");
    EXPECT_EQ(qobject_cast<QLineEdit*>(control("porcentajeES"))->text().toDouble(), 45.0);
    EXPECT_EQ(ventana.dameComposicion()->dameListaDemandas()->count(), 1);  // its demand listed
}

TEST_F(RecorridoSistemas, NombreRepetidoYListasIncompletas) {
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("ACS");
    EXPECT_FALSE(ventana.aceptarFormulario());
    EXPECT_EQ(ui.ultimoMensaje().texto, "Ya existe un sistema con ese Nombre");
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Nuevo");
    EXPECT_FALSE(ventana.aceptarFormulario());
    EXPECT_EQ(ui.ultimoMensaje().texto, "Debe Completar todos los campos");  // no boiler chosen
    PanelesComposicion* listas = ventana.dameComposicion();
    listas->agregarTerminal();
    EXPECT_EQ(ui.ultimoMensaje().texto, "Debe completar todos los campos");
    EXPECT_EQ(sistema("Nuevo"), nullptr);
}

TEST_F(RecorridoSistemas, CrearAsignarAceptarGuardarYCalificar) {
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    // Equipment and two terminal units from the standard library.
    EXPECT_EQ(vistaGeneral::importarEquipoMenu("Caldera estandar 24 kW"), "Caldera estandar 24 kW");
    const std::string radiador = "Radiador de agua 1 kW";
    const std::string r1 = vistaGeneral::importarUnidadTerminalMenu(radiador);
    const std::string r2 = vistaGeneral::importarUnidadTerminalMenu(radiador);
    ASSERT_NE(r1, r2);
    ventana.actualizarArbolProyecto();

    // The boiler edited in its panel.
    pulsar(proyecto, "Caldera estandar 24 kW");
    PanelElementoQt* caldera = ventana.panelElemento(68);
    ASSERT_FALSE(caldera->isHidden());
    EXPECT_EQ(caldera->dameBoton()->text(), "Aceptar");
    auto* capacidad = qobject_cast<QLineEdit*>(caldera->dameControl("Cal_capNom"));
    EXPECT_EQ(capacidad->text().toDouble(), 24.0);
    EXPECT_EQ(qobject_cast<QComboBox*>(caldera->dameControl("Cal_ren_FCP_Potencia"))->currentText(), "Caldera_ren_FCP");
    capacidad->setText("18");
    foto("panel_caldera.png");
    caldera->damePaginas()->setCurrentIndex(1);
    foto("panel_caldera_factores.png");
    caldera->dameBoton()->click();
    EXPECT_TRUE(caldera->isHidden());
    EXPECT_EQ(std::stof(texto(bdEquipos::dameInstancia(3)->buscarPorNombre("Caldera estandar 24 kW"), "capNom")), 18.f);

    // A standard correction factor in its grid.
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(0);
    pulsar(ventana.dameArbolBaseDatos(), "BDC_conCal_T");
    PanelFactorQt* factor = ventana.dameFactor();
    ASSERT_FALSE(factor->isHidden());
    EXPECT_EQ(factor->dameBoton()->text(), "Importar");
    EXPECT_GE(factor->dameValores()->rowCount(), 2);
    EXPECT_FALSE(factor->dameFormula()->toPlainText().isEmpty());
    foto("factor_curva.png");

    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(1);

    // The single-zone system gives way to a multizone hot-water heating system.
    EXPECT_TRUE(vistaGeneral::borrarSistema("Salon"));
    ASSERT_TRUE(ventana.nuevoSistema("SIS_CAL_MULTIZONA_AGUA"));
    qobject_cast<QLineEdit*>(control("Nombre"))->setText("Radiadores");
    elegir(qobject_cast<QComboBox*>(control("Equipo")), "Caldera estandar 24 kW");
    qobject_cast<QLineEdit*>(control("tImpulsion"))->setText("70");
    PanelesComposicion* listas = ventana.dameComposicion();
    const std::pair<std::string, const char*> asignaciones[] = {{r1, "P01_E01"}, {r2, "P01_E02"}};
    for (const auto& [unidad, zona] : asignaciones) {
        elegir(listas->dameTerminales(), aUnicode(unidad));
        elegir(listas->dameZonas(), zona);
        listas->agregarTerminal();
    }
    elegir(listas->dameCalderas(), "Caldera estandar 24 kW");
    listas->agregarCaldera();
    foto("sistema_nuevo.png");
    ASSERT_TRUE(ventana.aceptarFormulario()) << ui.ultimoMensaje().texto;
    SistemaBase* nuevo = sistema("Radiadores");
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->dameZonas(), (ListaTextos{"P01_E01", "P01_E02"}));
    EXPECT_EQ(nuevo->dameNumeroUnidadesTerminales(), 2);
    EXPECT_NE(nodo(proyecto, "Radiadores"), nullptr);

    // Saved beside a copy of the example, read back to the same lists, then rated.
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "Recorrido";
    const fs::path stage = ZENDA_STAGE;
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "VELTA", "calificar"});
    fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / "Vivienda.CTE", base / "Datos/Vivienda.CTE");
    const std::string fichero = (base / "Datos/Vivienda.xml").string();
    vistaGeneral::escribirSistemasProyecto(fichero, "Vivienda");
    const ComposicionSistema antes = vistaGeneral::composicionDe("Radiadores");
    vistaGeneral::liberarListasProyecto();
    vistaGeneral::cargarSistemasProyecto(fichero);
    const ComposicionSistema leida = vistaGeneral::composicionDe("Radiadores");
    EXPECT_EQ(leida.terminales, antes.terminales);
    EXPECT_EQ(leida.calderas, antes.calderas);
    ASSERT_NE(sistema("ACS"), nullptr);

    const prueba::Salida s = prueba::ejecutar((base / "Datos/Vivienda.CTE").string(), (base / "calificar").string());
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    for (const char* linea : {"Calefacci\xC3\xB3n: ", "ACS: ", "Calificaci\xC3\xB3n: "}) {
        const std::size_t p = s.salida.find(linea);
        ASSERT_NE(p, std::string::npos) << linea << "\n" << s.salida;
        const char letra = s.salida[p + std::string(linea).size()];
        EXPECT_TRUE(letra >= 'A' && letra <= 'G') << linea << letra;
    }
    const std::string entrada = leerFicheroBytes((base / "Datos/Vivienda_DS.XML").string());
    EXPECT_NE(entrada.find("Radiadores"), std::string::npos);
    EXPECT_NE(entrada.find("Caldera estandar 24 kW"), std::string::npos);
}

TEST_F(RecorridoSistemas, TablasEnSuRejilla) {
    bdTablas* factores = bdTablas::dameInstancia(3);
    auto* una = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Caldera_cap", 64, 0)));
    una->ponTexto("TipoTabla", "EQ_Caldera");
    una->ponTexto("SubTipo", "cap_T");
    una->ponTexto("nomVariable1", "Text");
    for (int i = 0; i < 7; ++i) {
        una->anadirValorVI(std::to_string(5 * i));
        una->anadirValorVD(std::to_string(0.9 + 0.02 * i));
    }
    auto* dos = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Bomba_cap", 65, 0)));
    dos->ponTexto("TipoTabla", "EQ_ED_AireAgua_BDC");
    dos->ponTexto("SubTipo", "cap_T");
    for (const char* v : {"-5", "7", "15"}) dos->anadirValorVI(v, 1);
    for (const char* v : {"35", "45", "55", "65"}) dos->anadirValorVI(v, 2);
    for (int k = 0; k < 12; ++k) dos->anadirValorVD(std::to_string(0.7 + 0.05 * k));
    ventana.actualizarArbolProyecto();

    pulsar(ventana.dameArbolProyecto(), "Caldera_cap");
    PanelFactorQt* factor = ventana.dameFactor();
    ASSERT_FALSE(factor->isHidden());
    EXPECT_EQ(factor->dameTipoEquipo()->text(), QStringLiteral(u"Equipo caldera eléctrica o combustible"));
    EXPECT_EQ(factor->dameValores()->rowCount(), 7);
    EXPECT_EQ(factor->dameValores()->size(), QSize(133, 178));
    EXPECT_EQ(factor->dameBoton()->text(), "Aceptar");  // a project factor is edited, not imported
    foto("factor_tabla1.png");

    pulsar(ventana.dameArbolProyecto(), "Bomba_cap");
    QTableWidget* rejilla = factor->dameValores();
    EXPECT_EQ(rejilla->columnCount(), 5);
    EXPECT_EQ(rejilla->rowCount(), 6);
    EXPECT_EQ(rejilla->item(3, 4)->text().toDouble(), 0.95);  // dependent value number 5
    EXPECT_EQ(rejilla->item(0, 2)->text(), "Vi1");
    foto("factor_tabla2.png");

    auto* tres = dynamic_cast<TablaComportamiento*>(factores->buscarPorNombre(factores->crearHijo("Unidad_capSen", 66, 0)));
    tres->ponTexto("TipoTabla", "EQ_ED_UnidadExterior");
    tres->ponTexto("SubTipo", "capSenRef_T");
    for (const char* v : {"20", "25"}) tres->anadirValorVI(v, 1);
    for (const char* v : {"30", "35", "40"}) tres->anadirValorVI(v, 2);
    for (const char* v : {"15", "19"}) tres->anadirValorVI(v, 3);
    for (int i = 0; i < 12; ++i) tres->anadirValorVD(std::to_string(i));
    ventana.actualizarArbolProyecto();
    pulsar(ventana.dameArbolProyecto(), "Unidad_capSen");
    EXPECT_EQ(factor->damePaginas()->item(1, 0)->background().color(), QColor(Qt::red));
    EXPECT_EQ(factor->dameValores()->item(3, 4)->text().toDouble(), 5.0);  // page 0: k 2 + j 1·3
    factor->paginaSiguiente();
    EXPECT_EQ(factor->damePaginaActual(), 1);
    EXPECT_EQ(factor->dameValores()->item(3, 4)->text().toDouble(), 11.0);
    EXPECT_EQ(factor->damePaginas()->item(1, 1)->background().color(), QColor(Qt::red));
    factor->paginaSiguiente();  // past the last: nothing
    EXPECT_EQ(factor->damePaginaActual(), 1);
    foto("factor_tabla3.png");
    factor->paginaAnterior();
    factor->paginaAnterior();
    EXPECT_EQ(factor->damePaginaActual(), 0);
}

TEST_F(RecorridoSistemas, TablaNuevaDeTresVariables) {
    PanelFactorQt* editor = ventana.dameFactor();
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    ventana.nuevoFactor(false);
    elegir->dameNombre()->setText("CapSen");
    elegir->dameTipos()->setCurrentIndex(5);  // outdoor unit
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("capSenRef_T"));
    EXPECT_TRUE(elegir->dameProfundidad()->isEnabled());
    elegir->dameProfundidad()->setValue(2);
    elegir->dameColumnas()->setValue(2);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    ASSERT_FALSE(editor->isHidden());
    QTableWidget* pagina = editor->dameValores();
    ASSERT_EQ(pagina->columnCount(), 4);
    ASSERT_EQ(pagina->rowCount(), 3);
    ASSERT_EQ(editor->damePaginas()->columnCount(), 2);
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
    EXPECT_EQ(pagina->item(2, 2)->text(), "0.9");
    editor->paginaSiguiente();
    editor->dameBoton()->click();
    auto* t = dynamic_cast<TablaComportamiento*>(bdTablas::dameInstancia(3)->buscarPorNombre("CapSen"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dameTipo(), 66);
    ASSERT_EQ(t->dameNumeroValoresVD(), 4);
    EXPECT_EQ(std::stof(t->dameValorVD(0)), 0.9f);
    EXPECT_EQ(std::stof(t->dameValorVD(3)), 1.2f);
    EXPECT_EQ(std::stof(t->dameValorVI(1, 1)), 30.f);
}

TEST_F(RecorridoSistemas, EquipoNuevoConSusValoresPorDefecto) {
    ventana.nuevoElemento(72);
    PanelElementoQt* ren = ventana.panelElemento(72);
    auto* calefaccion = qobject_cast<QComboBox*>(ren->dameControl("Ren_sumCal"));
    EXPECT_EQ(calefaccion->currentText(), "No");
    EXPECT_FALSE(ren->dameControl("Ren_renCal")->isEnabled());
    calefaccion->setCurrentText("Si");
    EXPECT_TRUE(ren->dameControl("Ren_renCal")->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(ren->dameControl("Ren_renRef"))->text(), "2.5");
    ren->dameBoton()->click();
    ObjetoBase* nuevo = bdEquipos::dameInstancia(3)->buscarPorNombre("RendimientoCte");
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(texto(nuevo, "daCal"), "True");

    // A new demand: the daily use by building.
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    struct Caso {
        const char* condicion;
        const char* tipo;
        const char* diario;
        bool editable;
    };
    for (const Caso& c : {Caso{"Residencial", "Unifamiliar", "0.90", false}, Caso{"Residencial", "Bloque", "0.66", false},
                          Caso{"Otro", "Unifamiliar", "0.66", true}}) {
        SCOPED_TRACE(std::string(c.condicion) + " " + c.tipo);
        edificio->ponTexto("SpaceCondition", c.condicion);
        edificio->ponTexto("Tipo edificio", c.tipo);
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

TEST_F(RecorridoSistemas, FactoresNuevosYEditados) {
    PanelFactorQt* editor = ventana.dameFactor();
    PanelElegirFactorQt* elegir = ventana.dameElegirFactor();
    // A curve of one variable and two terms.
    ventana.nuevoFactor(true);
    elegir->dameTipos()->setCurrentIndex(3);  // boiler
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("ren_T"));
    elegir->dameFilas()->setValue(2);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    ASSERT_FALSE(editor->isHidden());
    QTableWidget* terminos = editor->dameValores();
    ASSERT_EQ(terminos->rowCount(), 3);
    ASSERT_EQ(terminos->columnCount(), 3);
    EXPECT_EQ(terminos->item(0, 2)->text(), "Exponente VI1");
    EXPECT_FALSE(terminos->item(0, 1)->flags() & Qt::ItemIsEditable);
    const char* celdas[][3] = {{"1", "2", "1"}, {"2", "-0.5", "2"}};  // row, coefficient, exponent
    for (const auto& c : celdas) {
        terminos->item(atoi(c[0]), 1)->setText(c[1]);
        terminos->item(atoi(c[0]), 2)->setText(c[2]);
    }
    EXPECT_EQ(editor->dameFormula()->toPlainText(), QStringLiteral(u"2 VI1 - 0.5 VI1²"));
    editor->dameNombre()->setText("RendimientoT");
    editor->dameVariables()->item(1, 1)->setText("Text");
    foto("factor_curva_nueva.png");
    editor->dameBoton()->click();
    EXPECT_TRUE(editor->isHidden());
    auto* curva = dynamic_cast<Curva*>(bdTablas::dameInstancia(3)->buscarPorNombre("RendimientoT"));
    ASSERT_NE(curva, nullptr);
    EXPECT_EQ(texto(curva, "tipoObjeto"), "EQ_Caldera");
    EXPECT_EQ(std::stof(curva->dameCoeficiente(1)), -0.5f);
    EXPECT_EQ(curva->dameNombreVariable(0), "Text");
    EXPECT_NE(nodo(ventana.dameArbolProyecto(), "RendimientoT"), nullptr);

    // A one-variable table: the chooser's checks, then its values.
    ventana.nuevoFactor(false);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    EXPECT_EQ(ui.ultimoMensaje().texto, "La tabla debe tener un Nombre");
    elegir->dameNombre()->setText("CapT");
    elegir->dameTipos()->setCurrentIndex(3);
    elegir->dameRoles()->setCurrentIndex(elegir->dameRoles()->findText("cap_T"));
    elegir->dameFilas()->setValue(2);
    elegir->findChild<QPushButton*>("AceptarEleTabla")->click();
    QTableWidget* valores = editor->dameValores();
    ASSERT_EQ(valores->rowCount(), 2);
    const char* tabla[][2] = {{"0", "0.9"}, {"20", "1"}};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c) valores->item(f, c)->setText(tabla[f][c]);
    editor->dameBoton()->click();
    auto* capT = dynamic_cast<TablaComportamiento*>(bdTablas::dameInstancia(3)->buscarPorNombre("CapT"));
    ASSERT_NE(capT, nullptr);
    EXPECT_EQ(texto(capT, "TipoTabla"), "EQ_Caldera");
    EXPECT_EQ(std::stof(capT->dameValorVD(0)), 0.9f);

    // Edited from the project tree: a value changed and accepted.
    pulsar(ventana.dameArbolProyecto(), "CapT");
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
    ASSERT_EQ(vistaGeneral::importarEquipoMenu("Caldera estandar 24 kW"), "Caldera estandar 24 kW");
    ventana.actualizarArbolProyecto();
    QTreeWidget* proyecto = ventana.dameArbolProyecto();
    for (QTreeWidget* arbol : {ventana.dameArbolBaseDatos(), proyecto}) {
        for (QTreeWidgetItemIterator i(arbol); *i; ++i) {
            SCOPED_TRACE((*i)->text(0).toStdString());
            EXPECT_EQ((*i)->icon(0).isNull(), (*i)->parent() == nullptr);  // the roots have none
        }
    }
    QTreeWidgetItem* caldera = nodo(proyecto, "Caldera estandar 24 kW");
    ASSERT_NE(caldera, nullptr);
    EXPECT_TRUE(ImagenesArbol::esFantasma(*caldera));
    EXPECT_NE(caldera->foreground(0).color(), nodo(proyecto, "ACS")->foreground(0).color());
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, "Caldera_ren_FCP")));  // the boiler names it
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, "ACS")));
    QTreeWidgetItem* salon = nodo(proyecto, "Salon");  // a single-zone system under its zone
    ASSERT_EQ(salon->childCount(), 1);
    EXPECT_EQ(salon->child(0)->text(0), "P01_E01");
    proyecto->topLevelItem(3)->setExpanded(false);
    ventana.findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(1);
    foto("arbol_proyecto.png");

    sistema("Salon")->anadirEquipo("Caldera estandar 24 kW");
    ventana.actualizarArbolProyecto();
    EXPECT_FALSE(ImagenesArbol::esFantasma(*nodo(proyecto, "Caldera estandar 24 kW")));
    EXPECT_FALSE(proyecto->topLevelItem(3)->isExpanded());
    EXPECT_TRUE(proyecto->topLevelItem(2)->isExpanded());
}

// The indoor unit's "Propiedades avanzadas" (its ventilation) only in a tertiary building,
// for a new unit and for one of the project.
TEST_F(RecorridoSistemas, PestanaAvanzadaDeLaUnidadInterior) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (const auto& [tipo, visible] : {std::pair{"Terciario", true}, std::pair{"Unifamiliar", false}}) {
        SCOPED_TRACE(tipo);
        edificio->ponTexto("Tipo edificio", tipo);
        ventana.nuevoElemento(86);
        PanelElementoQt* unidad = ventana.panelElemento(86);
        QTabWidget* paginas = unidad->damePaginas();
        ASSERT_EQ(paginas->count(), 2);
        EXPECT_TRUE(paginas->widget(1)->isAncestorOf(unidad->dameControl("UT_UI_vVentilacion")));
        EXPECT_EQ(paginas->isTabVisible(1), visible);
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
        vistaGeneral::borrarUnidadTerminal("UT_UnidadInterior");
    }
}

// A project demand shown: every box typed in a tertiary building, only the name and the
// area in any other.
TEST_F(RecorridoSistemas, DemandaMostradaSegunEdificio) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (const auto& [tipo, terciario] : {std::pair{"Terciario", true}, std::pair{"Bloque", false}}) {
        SCOPED_TRACE(tipo);
        edificio->ponTexto("Tipo edificio", tipo);
        pulsar(ventana.dameArbolProyecto(), "Vivienda");
        PanelElementoQt* demanda = ventana.panelElemento(87);
        ASSERT_FALSE(demanda->isHidden());
        auto* diario = qobject_cast<QLineEdit*>(demanda->dameControl("demACS_conACSDiario"));
        EXPECT_EQ(diario->isReadOnly(), !terciario);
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
    for (QLineEdit* caja : {unidad, tabla}) {
        ASSERT_NE(caja, nullptr);
        SCOPED_TRACE(caja->objectName().toStdString());
        caja->clear();
        QTest::keyClicks(caja, "Ab_1-2, c.d/e(f)");
        EXPECT_EQ(caja->text(), "Ab_1-2, cdef");
    }
}

}  // namespace
