// The systems window accepted as the user left it: every panel and system form opened on
// figures with more digits than it shows and accepted untouched leaves the systems file
// byte for byte and the project unchanged; bad input at a box is refused naming the box,
// nothing written; a systems file that cannot be read is never replaced by an empty one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/Cambios.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_CalefaccionElectrica.h"
#include "hvac/equipos/EQ_ED_AireAgua_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_SF.h"
#include "hvac/equipos/EQ_ED_UnidadExterior.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/UT_ImpulsionAire.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/formulario/PanelesElemento.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/qt/PanelesComposicion.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/tests/EntornoHVAC.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"

namespace {

namespace fs = std::filesystem;

class SistemasIntactos : public ::testing::Test {
protected:
    SistemasIntactos() {
        registrarClasesHVAC();
        vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
        localidad_.media = 12.27f;
        Edificio* edificio = Edificio::dameInstancia("Edificio");
        edificio->ponTexto("SpaceCondition", "Residencial");
        edificio->ponTexto("Tipo edificio", "Unifamiliar");
        auto planta = std::make_unique<Planta>("P01");
        for (const char* n : {"P01_E01", "P01_E02", "P01_E03", "P01_E04", "P01_E05", "P01_E06", "P01_E07"}) {
            auto e = std::make_unique<Espacio>(n);
            e->ponTexto("TipoEspacio", "Acondicionado");
            planta->anadirHijo(std::move(e));
        }
        edificio->anadirHijo(std::move(planta));
        fs::create_directories(ZENDA_TEST_TMP);
    }

    template <class Lista>
    static void crear(const std::string& nombre, int tipo, const std::map<std::string, std::string>& valores) {
        Lista* lista = Lista::dameInstancia(3);
        ObjetoBase* e = lista->buscarPorNombre(lista->crearHijo(nombre, static_cast<unsigned char>(tipo), 0));
        ASSERT_NE(e, nullptr) << nombre;
        for (const auto& [propiedad, texto] : valores) e->ponTexto(propiedad, texto);
    }
    // The building's kind, as the systems window reads it when it builds a form: the
    // multi-zone systems "2" are the tertiary building's, their own boxes shown only there.
    static void terciario(bool si) {
        Edificio::dameInstancia("Edificio")->ponTexto("Tipo edificio", si ? "Terciario" : "Unifamiliar");
    }
    static SistemaBase* sistema(const std::string& n) {
        return dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarPorNombre(n));
    }
    QWidget* control(const std::string& propiedad) {
        const auto& c = ventana.dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(c.size()); ++i)
            if (c[i].nombre == propiedad) return ventana.dameFormulario()->dameControl(i);
        return nullptr;
    }
    static void elegir(QComboBox* combo, const QString& texto) {
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->findText(texto), -1) << texto.toStdString();
        combo->setCurrentIndex(combo->findText(texto));
    }
    void pulsar(const QString& texto) {
        QTreeWidget* arbol = ventana.dameArbolProyecto();
        const auto items = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << texto.toStdString();
        arbol->setCurrentItem(items.first());
        emit arbol->itemClicked(items.first(), 0);
    }
    // A system made in its form as a user makes it: name, generator, tank or zone, then its
    // lists; its figures with more digits than the form shows are then set on the system.
    void sistemaNuevo(const std::string& seccion, const char* nombre, const std::map<std::string, QString>& listas,
                      const char* terminal, const char* zona, const char* caldera, const char* demanda,
                      const std::map<std::string, std::string>& figuras) {
        ASSERT_TRUE(ventana.nuevoSistema(seccion));
        qobject_cast<QLineEdit*>(control("Nombre"))->setText(nombre);
        for (const auto& [propiedad, texto] : listas) elegir(qobject_cast<QComboBox*>(control(propiedad)), texto);
        PanelesComposicion* c = ventana.dameComposicion();
        if (terminal) {
            elegir(c->dameTerminales(), terminal);
            elegir(c->dameZonas(), zona);
            c->agregarTerminal();
        }
        if (caldera) {
            elegir(c->dameCalderas(), caldera);
            c->agregarCaldera();
        }
        if (demanda) {
            elegir(c->dameDemandas(), demanda);
            c->agregarDemanda();
        }
        ui.vaciar();
        ASSERT_TRUE(ventana.aceptarFormulario()) << (ui.numeroMensajes() ? ui.ultimoMensaje().texto : "");
        for (const auto& [propiedad, texto] : figuras) sistema(nombre)->ponTexto(propiedad, texto);
    }
    // Every kind of equipment, terminal unit, demand and system a dwelling's window makes,
    // their figures with more digits than their boxes show, saved as `fichero` and read
    // back from it, as the user finds them on opening the project.
    void proyectoConDecimales(const std::string& fichero) {
        crear<bdEquipos>("Caldera", EQ_Caldera::codigo, {{"capNom", "8.11"}, {"renNom", "0.925"}});
        crear<bdEquipos>("CalderaACS", EQ_Caldera::codigo, {{"capNom", "24.25"}, {"renNom", "0.915"}});
        crear<bdEquipos>("Split", EQ_ED_AireAire_BDC::codigo,
                         {{"capTotRefNom", "3.515"}, {"capSenRefNom", "2.605"}, {"conRefNom", "1.175"},
                          {"capCalNom", "4.125"}, {"conCalNom", "1.175"}, {"vImpulsionNom", "650.125"},
                          {"conCal_T", "BDC_conCal_T"}});
        crear<bdEquipos>("BombaAgua", EQ_ED_AireAgua_BDC::codigo, {{"capNom", "8.11"}, {"conNom", "2.65"}});
        crear<bdEquipos>("SoloFrio", EQ_ED_AireAire_SF::codigo,
                         {{"capTotRefNom", "3.55"}, {"capSenRefNom", "2.605"}, {"conRefNom", "1.175"},
                          {"vImpulsionNom", "650.25"}});
        crear<bdEquipos>("Ideal", EQ_RendimientoCte::codigo,
                         {{"daCal", "True"}, {"daRef", "True"}, {"renCal", "0.925"}, {"renRef", "2.65"}});
        crear<bdEquipos>("Electrica", EQ_CalefaccionElectrica::codigo, {{"capNom", "2.15"}, {"conNom", "2.15"}});
        crear<bdEquipos>("Deposito", EQ_Acumulador_AC::codigo,
                         {{"volumen", "150.5"}, {"UA", "1.26"}, {"tConsignaBaja", "55.555"}, {"tConsignaAlta", "80.25"}});
        crear<bdEquipos>("Exterior", EQ_ED_UnidadExterior::codigo,
                         {{"capTotRefNom", "7.15"}, {"capSenRefNom", "5.005"}, {"conRefNom", "2.225"},
                          {"capCalNom", "8.125"}, {"conCalNom", "2.225"}});
        crear<bdEquipos>("SoloFrio2", EQ_ED_AireAire_SF::codigo,
                         {{"capTotRefNom", "5.55"}, {"capSenRefNom", "3.605"}, {"conRefNom", "2.175"},
                          {"vImpulsionNom", "850.25"}});
        crear<bdEquipos>("Exterior2", EQ_ED_UnidadExterior::codigo,
                         {{"capTotRefNom", "6.15"}, {"capSenRefNom", "4.005"}, {"conRefNom", "2.125"},
                          {"capCalNom", "7.125"}, {"conCalNom", "2.125"}});
        crear<bdUnidadesTerminales>("Radiador", UT_AguaCaliente::codigo, {{"capNom", "1.175"}});
        crear<bdUnidadesTerminales>("Radiador2", UT_AguaCaliente::codigo, {{"capNom", "2.65"}});
        crear<bdUnidadesTerminales>("Rejilla", UT_ImpulsionAire::codigo, {{"vImpulsionNom", "650.55"}});
        crear<bdUnidadesTerminales>("Rejilla2", UT_ImpulsionAire::codigo, {{"vImpulsionNom", "820.55"}});
        crear<bdUnidadesTerminales>("Interior", UT_ED_UnidadInterior::codigo,
                                    {{"capTotRefNom", "3.55"}, {"capSenRefNom", "2.512345"}, {"capCalNom", "4.15"},
                                     {"vImpulsionNom", "600.55"}});
        crear<bdUnidadesTerminales>("Interior2", UT_ED_UnidadInterior::codigo,
                                    {{"capTotRefNom", "2.55"}, {"capSenRefNom", "1.812345"}, {"capCalNom", "3.15"},
                                     {"vImpulsionNom", "500.55"}});
        crear<bddemandaACS>("Demanda", demandaACS::codigo, {{"conACSDiario", "0.905"}, {"multiplicador", "96.1234"}});
        crear<bddemandaACS>("Demanda2", demandaACS::codigo, {{"conACSDiario", "0.905"}, {"multiplicador", "48.1234"}});
        // One curve an equipment uses (the split's), one that none uses.
        ASSERT_EQ(vistaGeneral::importarFactorMenu("BDC_conCal_T"), "BDC_conCal_T");
        ASSERT_EQ(vistaGeneral::importarFactorMenu("BDC_capCal_T"), "BDC_capCal_T");
        ventana.actualizarArbolProyecto();
        sistemaNuevo("SIS_EDUnizona", "Unizona", {{"Zona", "P01_E01"}, {"equipo", "Split"}}, nullptr, nullptr, nullptr,
                     nullptr, {{"vVentilacion", "12.27"}});
        sistemaNuevo("SIS_CAL_MULTIZONA_AGUA", "Radiadores", {{"Equipo", "Caldera"}}, "Radiador", "P01_E02", "Caldera",
                     nullptr, {{"tImpulsion", "70.27"}});
        sistemaNuevo("SIS_ACS", "ACS", {{"Equipo", "CalderaACS"}, {"EquipoAcumulador", "Deposito"}}, nullptr, nullptr,
                     "CalderaACS", "Demanda",
                     {{"tImpulsion", "55.27"}, {"porcentajeES", "60.27"}, {"contribucionSolarMinima", "60.127"}});
        sistemaNuevo("SIS_MIXTO", "Mixto", {{"Equipo", "BombaAgua"}}, "Radiador2", "P01_E03", "BombaAgua", "Demanda2",
                     {{"tImpulsionCal", "50.27"}, {"tImpulsionACS", "55.27"}, {"porcentajeES", "30.27"}});
        sistemaNuevo("SIS_MULTIZONA_CD", "Conductos", {{"Equipo", "SoloFrio"}, {"zonaControl", "P01_E04"}}, "Rejilla",
                     "P01_E04", nullptr, nullptr, {{"vVentilacion", "100.127"}});
        sistemaNuevo("SIS_MULTIZONA_ED", "Multisplit", {{"Equipo", "Exterior"}}, "Interior", "P01_E05", nullptr, nullptr,
                     {});
        terciario(true);
        sistemaNuevo("SIS_MULTIZONA_CD2", "Conductos2", {{"Equipo", "SoloFrio2"}, {"zonaControl", "P01_E06"}},
                     "Rejilla2", "P01_E06", nullptr, nullptr,
                     {{"vVentilacion", "300.127"}, {"vRetorno", "200.127"}, {"eficienciaRecuperador", "0.7512"}});
        sistemaNuevo("SIS_MULTIZONA_ED2", "Multisplit2", {{"Equipo", "Exterior2"}}, "Interior2", "P01_E07", nullptr,
                     nullptr, {});
        terciario(false);
        vistaGeneral::escribirSistemasProyecto(fichero, "Decimales");
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarSistemasProyecto(fichero);
        ventana.actualizarArbolProyecto();
        dameCambios().ponBooleano("Cambios Vastron", 0);
    }
    // The systems file the project lists would be saved as now.
    static std::string guardado(const char* nombre) {
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre;
        vistaGeneral::escribirSistemasProyecto(ruta, "Decimales");
        return leerFicheroBytes(ruta);
    }
    // The panel or system form of a tree node, and its "Aceptar".
    QPushButton* botonAceptar() {
        for (QPushButton* b : ventana.findChildren<QPushButton*>())
            if (b->isVisibleTo(&ventana) && b->text() == "Aceptar") return b;
        return nullptr;
    }
    void foto(const char* nombre) {
        ventana.resize(1340, 620);
        ventana.show();
        EXPECT_TRUE(ventana.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre));
    }

    static bool preparar() {
        asegurarAplicacion();
        return true;
    }
    const bool preparado_ = preparar();
    ContextoProceso contexto_;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado_{ui};
    EntornoACSPrueba localidad_;
    TFormVentanaSistemas ventana{ZENDA_STAGE "/Librerias/control.txt"};
};

// Each element's panel and each system's form opened and accepted untouched: the systems
// file written after is the one read, byte for byte, and the project keeps no change to save.
TEST_F(SistemasIntactos, AceptarSinTocarNoCambiaNada) {
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/Decimales.xml";
    proyectoConDecimales(fichero);
    const std::string original = leerFicheroBytes(fichero);
    ASSERT_EQ(guardado("Releido.xml"), original);
    // An efficiency stored with more decimals than its box shows is written whole.
    for (const char* cifra : {"<renNom>0.925</renNom>", "<renNom>0.915</renNom>", "<renCal>0.925</renCal>"})
        EXPECT_NE(original.find(cifra), std::string::npos) << cifra;
    struct Caso {
        const char* nodo;
        const char* caja;       // a box that shows fewer digits than stored
        const char* mostrado;   // what it shows
        bool terciario = false;
    };
    const Caso casos[] = {
        {"Caldera", "Cal_capNom", "8.1"},
        {"CalderaACS", "Cal_renNom", "0.92"},
        {"Caldera", "Cal_renNom", "0.93"},
        {"Ideal", "Ren_renCal", "0.9"},
        {"Split", "AA_BDC_conRefNom", "1.17"},
        {"BombaAgua", "BDC_conNom", "2.7"},
        {"SoloFrio", "conRefNom", "1.2"},
        {"Ideal", "Ren_renRef", "2.7"},
        {"Electrica", "Calf_capNom", "2.2"},
        {"Deposito", "Acu_UA", "1.3"},
        {"Exterior", "UniE_conRefNom", "2.22"},
        {"Radiador", "capNom", "1.2"},
        {"Rejilla", "UTimp_vImpulsionNom", "650.5"},
        {"Interior", "UT_UI_capCalNom", "4.2"},
        {"Demanda", "demACS_multiplicador", "96.12"},
        {"Demanda2", "demACS_Tred", "12.3"},
        {"Unizona", "vVentilacion", "12.3"},
        {"Radiadores", "tImpulsion", "70.3"},
        {"ACS", "porcentajeES", "60.3"},
        {"Mixto", "tImpulsionCal", "50.3"},
        {"Conductos", "vVentilacion", "100.13"},
        {"Multisplit", nullptr, nullptr},
        {"BDC_conCal_T", nullptr, nullptr},   // the split's
        {"BDC_capCal_T", nullptr, nullptr},
        {"Rejilla2", "UTimp_vImpulsionNom", "820.5", true},
        {"Interior2", "UT_UI_capCalNom", "3.2", true},
        {"Conductos2", "vRetorno", "200.127", true},   // shown as its system gives it
        {"Conductos2", "eficienciaRecuperador", "0.75", true},
        {"Conductos2", "vVentilacion", "300.13", true},
        {"Multisplit2", nullptr, nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo + std::string(c.caja ? std::string(" ") + c.caja : ""));
        terciario(c.terciario);
        pulsar(c.nodo);
        if (c.caja) {
            QWidget* caja = nullptr;
            for (PanelElementoQt* p : ventana.findChildren<PanelElementoQt*>())
                if (p->isVisibleTo(&ventana)) caja = p->dameControl(c.caja);
            if (!caja && ventana.dameFormulario()) caja = control(c.caja);
            ASSERT_NE(qobject_cast<QLineEdit*>(caja), nullptr);
            EXPECT_EQ(qobject_cast<QLineEdit*>(caja)->text(), QString(c.mostrado));
        }
        if (std::string(c.nodo) == "BombaAgua") foto("intacto_bomba_aire_agua.png");
        if (std::string(c.nodo) == "Conductos2") foto("intacto_conductos2.png");
        QPushButton* aceptar = botonAceptar();
        ASSERT_NE(aceptar, nullptr);
        ui.vaciar();
        aceptar->click();
        EXPECT_EQ(ui.numeroMensajes(), 0u) << ui.ultimoMensaje().texto;
        EXPECT_EQ(guardado("Aceptado.xml"), original);
        EXPECT_EQ(dameCambios().dameCambio("Cambios Vastron"), 0);
        terciario(false);
        // The next row starts from the file as it was.
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarSistemasProyecto(fichero);
        ventana.actualizarArbolProyecto();
        dameCambios().ponBooleano("Cambios Vastron", 0);
    }
}

// A word, an emptied box, 0 where the equipment cannot run at 0, a negative and a fraction
// in a whole-number box, typed at a box of a panel or a system form: refused with a message
// that names the box and prints its bounds in plain digits; nothing written, nothing to save.
TEST_F(SistemasIntactos, EntradaErroneaRechazadaNombrandoLaCaja) {
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/Erroneos.xml";
    proyectoConDecimales(fichero);
    const std::string original = leerFicheroBytes(fichero);
    struct Caso {
        const char* nodo;
        const char* caja;     // control of a panel, or property of a system form
        const char* texto;    // typed
        const char* titulo;   // the box's caption the message starts with, or names on a line of its own
        const char* rango = nullptr;   // the bounds the message prints
        bool terciario = false;
    };
    const Caso casos[] = {
        {"Caldera", "Cal_capNom", "abc", "Capacidad Total"},
        {"Caldera", "Cal_capNom", "", "Capacidad Total"},
        {"Caldera", "Cal_capNom", "0", "Capacidad Total"},
        {"Caldera", "Cal_capNom", "-1", "Capacidad Total"},
        {"Split", "AA_BDC_vImpulsionNom", "0", "Caudal de impulsi\xF3n nominal"},
        {"Split", "AA_BDC_vImpulsionNom", "-1", "Caudal de impulsi\xF3n nominal"},
        {"SoloFrio", "vImpulsionNom", "0", "Caudal de impulsi\xF3n nominal"},
        {"BombaAgua", "BDC_capNom", "0", "Capacidad nominal"},
        {"BombaAgua", "BDC_conNom", "abc", "Consumo nominal"},
        {"Deposito", "Acu_volumen", "0", "Volumen del d\xE9posito en litros"},
        {"Radiador", "capNom", "0", "Capacidad nominal"},
        {"Rejilla", "UTimp_vImpulsionNom", "0", "Caudal de impulsi\xF3n nominal"},
        {"Interior", "UT_UI_vImpulsionNom", "0", "Caudal de impulsi\xF3n nominal"},
        {"Interior", "UT_UI_capTotRefNom", "-1", "Capacidad total de refrigeraci\xF3n nominal"},
        {"Demanda", "demACS_multiplicador", "", "\xC1rea habitable cubierta"},
        {"ACS", "multiplicador", "0", "Multiplicador", "entre 1 y 100"},
        {"ACS", "multiplicador", "2.5", "Multiplicador"},
        {"ACS", "multiplicador", "2.9", "Multiplicador"},
        {"ACS", "multiplicador", "abc", "Multiplicador"},
        {"ACS", "multiplicador", "-2", "Multiplicador"},
        {"ACS", "multiplicador", "", "Multiplicador"},
        {"Unizona", "vVentilacion", "abc", "Caudal de ventilaci\xF3n (m\xB3/h)"},
        {"Unizona", "vVentilacion", "-50", "Caudal de ventilaci\xF3n (m\xB3/h)"},
        {"Radiadores", "tImpulsion", "0", "Temperatura de impulsi\xF3n (\xBA" "C)"},
        {"Rejilla2", "UTimp_vImpulsionNom", "0", "Caudal de impulsi\xF3n nominal", nullptr, true},
        {"Interior2", "UT_UI_capCalNom", "abc", "Capacidad calor\xED" "fica nominal", nullptr, true},
        {"Conductos2", "vRetorno", "abc", "Caudal de retorno (m\xB3/h)", nullptr, true},
        {"Conductos2", "vRetorno", "-1", "Caudal de retorno (m\xB3/h)", "entre 0.0 y 100000000.0", true},
        {"Conductos2", "vRetorno", "", "Caudal de retorno (m\xB3/h)", nullptr, true},
        {"Conductos2", "eficienciaRecuperador", "1.5", "Eficiencia del recuperador", "entre 0.00 y 1.00", true},
        {"Conductos2", "eficienciaRecuperador", "-0.1", "Eficiencia del recuperador", nullptr, true},
        {"Conductos2", "vVentilacion", "abc", "Caudal de ventilaci\xF3n (m\xB3/h)", nullptr, true},
        {"Multisplit2", "Nombre", "", "\nNombre del sistema", nullptr, true},
        {"Multisplit", "Nombre", "", "\nNombre del sistema"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nodo) + " " + c.caja + " '" + c.texto + "'");
        terciario(c.terciario);
        pulsar(c.nodo);
        QWidget* caja = nullptr;
        for (PanelElementoQt* p : ventana.findChildren<PanelElementoQt*>())
            if (p->isVisibleTo(&ventana)) caja = p->dameControl(c.caja);
        if (!caja && ventana.dameFormulario()) caja = control(c.caja);
        auto* edit = qobject_cast<QLineEdit*>(caja);
        ASSERT_NE(edit, nullptr);
        // Typed as a user types: the box emptied with the keyboard, then the keys.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.texto);
        ASSERT_EQ(edit->text(), QString(c.texto));
        QPushButton* aceptar = botonAceptar();
        ASSERT_NE(aceptar, nullptr);
        ui.vaciar();
        aceptar->click();
        ASSERT_GE(ui.numeroMensajes(), 1u);
        const std::string mensaje = ui.ultimoMensaje().texto;
        if (c.titulo[0] == '\n') EXPECT_NE(mensaje.find(c.titulo), std::string::npos) << mensaje;
        else EXPECT_EQ(mensaje.rfind(std::string(c.titulo) + ":", 0), 0u) << mensaje;
        if (c.rango) EXPECT_NE(mensaje.find(c.rango), std::string::npos) << mensaje;
        EXPECT_EQ(mensaje.find("e+"), std::string::npos) << mensaje;
        EXPECT_TRUE(aceptar->isVisibleTo(&ventana));   // the panel stays for the user to mend
        EXPECT_EQ(guardado("Rechazado.xml"), original);
        EXPECT_EQ(dameCambios().dameCambio("Cambios Vastron"), 0);
        terciario(false);
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarSistemasProyecto(fichero);
        ventana.actualizarArbolProyecto();
    }
}

// A dwelling's first new demand greys the boxes it may not type in, as a shown demand does.
TEST_F(SistemasIntactos, DemandaNuevaConCajasDeSoloLecturaEnGris) {
    ventana.nuevoElemento(demandaACS::codigo);
    PanelElementoQt* demanda = ventana.panelElemento(demandaACS::codigo);
    for (const char* c : {"demACS_conACSDiario", "demACS_TUso", "demACS_Tred"}) {
        SCOPED_TRACE(c);
        auto* caja = qobject_cast<QLineEdit*>(demanda->dameControl(c));
        EXPECT_TRUE(caja->isReadOnly());
        EXPECT_FALSE(caja->isEnabled());
    }
    EXPECT_TRUE(demanda->dameControl("demACS_multiplicador")->isEnabled());
    foto("demanda_nueva_vivienda.png");
}

// A systems file cut in half: the message names the file and where it broke, in Spanish;
// the project opens without its systems, and saving leaves the file the user had. Once the
// user makes a system, the unreadable file is kept aside before the new one is written.
TEST_F(SistemasIntactos, FicheroCortadoNoSeSustituye) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / "Cortado";
    fs::create_directories(carpeta);
    const std::string proyecto = (carpeta / "Casa.CTE").string();
    const std::string fichero = vistaGeneral::ficheroSistemasProyecto(proyecto);
    proyectoConDecimales(fichero);
    const std::string entero = leerFicheroBytes(fichero);
    const std::string mitad = entero.substr(0, entero.size() / 2);
    {
        std::ofstream cortado(fichero, std::ios::binary | std::ios::trunc);
        cortado << mitad;
    }
    fs::remove(fichero + ".ilegible");
    ui.vaciar();
    // As the project is opened in the rating edition.
    vistaGeneral::liberarListasProyecto();
    vistaGeneral::cargarSistemasProyecto(fichero);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    const std::string mensaje = ui.ultimoMensaje().texto;
    EXPECT_NE(mensaje.find("'Casa.xml'"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("l\xEDnea "), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("columna "), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find("mismatch"), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find(carpeta.string()), std::string::npos) << mensaje;
    ventana.actualizarArbolProyecto();
    EXPECT_EQ(ventana.dameArbolProyecto()->topLevelItem(3)->childCount(), 0);

    vistaGeneral::salirEdicionCalificacion(proyecto);   // "Guardar"
    EXPECT_EQ(leerFicheroBytes(fichero), mitad);
    EXPECT_FALSE(fs::exists(fichero + ".ilegible"));

    crear<bdEquipos>("CalderaNueva", EQ_Caldera::codigo, {{"capNom", "24"}});
    vistaGeneral::salirEdicionCalificacion(proyecto);
    EXPECT_EQ(leerFicheroBytes(fichero + ".ilegible"), mitad);
    EXPECT_NE(leerFicheroBytes(fichero).find("CalderaNueva"), std::string::npos);
}

}  // namespace
