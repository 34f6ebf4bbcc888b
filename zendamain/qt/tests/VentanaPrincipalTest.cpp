// The main window driven offscreen: its toolbar by edition and language, the start-up
// without config.ini, the unsaved-changes prompt on every close path, the options and
// description dialogs, and the splash's timer.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "zendamain/qt/CopiaInformes.h"
#include "zendamain/qt/TCargando.h"
#include "zendamain/qt/TforAcercaDe.h"
#include "zendamain/qt/TforVentanaCopiar.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaFichero.h"
#include "zendamain/qt/TforVentanaInicio.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "usage/qt/TforVentanaAsignarPropiedades.h"
#include "usage/qt/TforVentanaHorarios.h"
#include "usage/qt/VentanasCondiciones.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "app/tests/EntornoApp.h"
#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "library/PuenteTermico.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/PuentesTermicos.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/GrupoRadio.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforVentanaCompararEspacios.h"
#include "results/qt/TforVentanaUnionResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/ResEspacio.h"
#include "results/qt/VistaGrafico.h"
#include "results/qt/TforVentanaVisualizarFotos.h"
#include "results/qt/VentanasResultados.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QMenu>
#include <QTreeWidget>
#include "common/qt/ControlesEstado.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
using fs::path;

class VentanaPrincipal : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
    }

    VentanaPrueba nuevaVentana() {
        auto v = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        v->ponAbrirDocumento([](const std::string&) { return true; });
        aceptarNombrePropuesto(*v);   // "Guardar" never waits on its dialog
        return v;
    }

    // A shown window of the demand edition with `proyecto` open, whose "Calcular" runs
    // neither the demand nor the peak loads, so that it only loads the results on disk;
    // none when the project could not be opened.
    VentanaPrueba ventanaDemandaSinCalculos(const std::string& proyecto) {
        dameVersion().ponCodigoVersion(1);
        auto v = nuevaVentana();
        v->resize(1200, 800);
        v->show();
        if (!v->abrirProyecto(proyecto)) return nullptr;
        Defectos::dameInstancia()->calDemanda = 0;
        Defectos::dameInstancia()->calPunta = 0;
        return v;
    }

    // The example copied into the tree's data folder; its path.
    std::string copiarEjemplo() {
        const std::string copia = base + "/Datos/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        return copia;
    }

    // The example copied, opened in `v` and shown in the description dialog; null, with the
    // failure noted, when it does not open.
    TforVentanaDescripcion* descripcionDelEjemplo(TforVentanaPrincipal& v) {
        if (!v.abrirProyecto(copiarEjemplo())) {
            ADD_FAILURE() << textosMensajes();
            return nullptr;
        }
        TforVentanaDescripcion& d = v.dameVentanaDescripcion();
        d.mostrarDatosEdificio();
        return &d;
    }

    // The example copied into `carpeta` of the tree, opened in the window and changed
    // through the description dialog.
    std::string abrirYCambiar(TforVentanaPrincipal& v, const std::string& carpeta) {
        fs::create_directories(base + "/" + carpeta);
        const std::string copia = base + "/" + carpeta + "/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(v.abrirProyecto(copia)) << textosMensajes();
        TforVentanaDescripcion& d = v.dameVentanaDescripcion();
        d.mostrarDatosEdificio();
        d.findChild<QLineEdit*>("edRenovaciones")->setText("2.5");
        EXPECT_TRUE(d.aceptar()) << textosMensajes();
        EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
        guion.vaciar();
        return copia;
    }
};

}  // namespace

TEST_F(VentanaPrincipal, BarraDeHerramientasPorEdicionEIdioma) {
    struct Caso {
        int edicion, idioma;
        std::vector<std::string> visibles, ocultos;
        std::string calcular, exportar, titulo;
    };
    const std::vector<std::string> siempre = {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnBaseDatos",
                                              "btnOpciones", "btn3D", "btnCalcular", "btnResultados", "btnPDF",
                                              "btnAyuda", "btnSalir"};
    const std::vector<std::string> cumplimiento = {"btnGrabarDiscos", "btnExportar"};
    const std::vector<std::string> cumplimientoOcultos = {"btnVastron", "btnSistema", "btnCOF", "btnCambiar"};
    const Caso casos[] = {
        {0, 0, cumplimiento, cumplimientoOcultos, "Calcular", "Exportar", "ZENDA"},
        {0, 1, cumplimiento, cumplimientoOcultos, "Calcular", "Exportar", "ZENDA"},
        {0, 2, cumplimiento, cumplimientoOcultos, "Calcular", "Exportar", "VELM_CL"},
        {1, 0, {"btnCOF", "btnExportar"}, {"btnGrabarDiscos", "btnVastron", "btnSistema", "btnCambiar"}, "Calcular", "ZENDA", "Movrel"},
        {1, 1, {"btnCOF", "btnExportar"}, {"btnGrabarDiscos", "btnVastron", "btnSistema", "btnCambiar"}, "Calcular", "ZENDA", "Movrel"},
        {1, 2, {"btnCOF", "btnExportar"}, {"btnGrabarDiscos", "btnVastron", "btnSistema", "btnCambiar"}, "Calcular", "ZENDA", "Movrel"},
        {4, 0, {"btnSistema", "btnCambiar"}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnCOF"}, "C.Calif", "Exportar", "Vastron RSM"},
        {4, 1, {"btnSistema", "btnCambiar"}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnCOF"}, "C.Calif", "Exportar", "Vastron RSM"},
        {4, 2, {"btnSistema", "btnCambiar"}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnCOF"}, "C.Calif", "Exportar", "Vastron RSM"},
        {7, 0, {}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnSistema", "btnCOF", "btnCambiar"}, "Calcular", "Exportar", "ZENDA"},
        {7, 1, {}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnSistema", "btnCOF", "btnCambiar"}, "Calcular", "Exportar", "ZENDA"},
        {7, 2, {}, {"btnGrabarDiscos", "btnExportar", "btnVastron", "btnSistema", "btnCOF", "btnCambiar"}, "Calcular", "Exportar", "ZENDA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("edicion " + std::to_string(c.edicion) + " idioma " + std::to_string(c.idioma));
        prueba::ContextoDelCaso caso(guion, [this] { prepararContexto(); });
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        dameIdioma()->ponCodigoIdioma(static_cast<signed char>(c.idioma));
        auto v = nuevaVentana();
        auto visible = [&](const std::string& b) { return v->dameBoton(b)->isVisible(); };
        for (const std::string& b : siempre) EXPECT_TRUE(visible(b)) << b;
        for (const std::string& b : c.visibles) EXPECT_TRUE(visible(b)) << b;
        for (const std::string& b : c.ocultos) EXPECT_FALSE(visible(b)) << b;
        EXPECT_EQ(v->dameBoton("btnCalcular")->text().toStdString(), c.calcular);
        EXPECT_EQ(v->dameBoton("btnExportar")->text().toStdString(), c.exportar);
        EXPECT_EQ(v->dameBoton("btnComparar")->text(), QString::fromUtf8("Descripción"));
        EXPECT_EQ(v->dameBoton("btnSalir")->text(), "Acerca");
        EXPECT_EQ(v->windowTitle().toStdString(), c.titulo);
        // Nothing to work on before a project: only new, open and the always-on buttons.
        EXPECT_TRUE(v->dameBoton("btnNuevo")->isEnabled());
        EXPECT_FALSE(v->dameBoton("btnCalcular")->isEnabled());
        EXPECT_FALSE(v->dameBoton("btnGuardar")->isEnabled());
    }
}

// The chart form is made with the window and stays hidden, also once the window shows.
TEST_F(VentanaPrincipal, FormularioGraficoOculto) {
    auto v = nuevaVentana();
    v->show();
    QApplication::processEvents();
    auto* grafico = v->findChild<QWidget*>("forGrafico");
    ASSERT_NE(grafico, nullptr);
    EXPECT_FALSE(grafico->isVisible());
    EXPECT_NE(grafico->findChild<QWidget*>("chartGrafico"), nullptr);
}

TEST_F(VentanaPrincipal, SinConfigIniMensaje60YTermina) {
    const std::string vacia = base + "/SinConfig";
    fs::create_directories(vacia);
    prueba::ContextoDelCaso caso(guion, [&] { ponCarpetaPruebas(vacia, true); });
    guion.vaciar();
    EXPECT_EQ(crearVentanaPrincipal(), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
}

// Closing with changes: Yes saves and closes, No closes without saving, Cancel keeps the
// window; a save that does not happen (dialog cancelled, file that cannot be written)
// keeps the window and the changes.
TEST_F(VentanaPrincipal, CerrarConCambios) {
    using R = PuertoUI::Respuesta;
    struct Caso {
        const char* nombre;
        R respuesta;
        bool dialogoCancelado, carpetaBorrada, cierra, guardado;
    };
    const Caso casos[] = {
        {"si", R::si, false, false, true, true},
        {"no", R::no, false, false, true, false},
        {"cancelar", R::cancelar, false, false, false, false},
        {"si, no se puede escribir, dialogo cancelado", R::si, true, true, false, false},
        {"si, no se puede escribir", R::si, false, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::ContextoDelCaso caso(guion, [this] { prepararContexto(); });
        auto v = nuevaVentana();
        v->show();
        const std::string copia = abrirYCambiar(*v, std::string("cierre_") + c.nombre);
        const std::string original = prueba::leer(copia);
        // The project is saved over its file; where that cannot be, the save dialog
        // proposes the project's file: accepted, or cancelled.
        v->ponElegirFichero([&](bool) { return c.dialogoCancelado ? std::string() : copia; });
        if (c.carpetaBorrada) fs::remove_all(path(copia).parent_path());
        guion.encolarRespuestaConCancelar(c.respuesta);
        EXPECT_EQ(v->close(), c.cierra) << textosMensajes();
        EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
        EXPECT_EQ(guion.dameMensajes().at(0).texto, "\xBF" "Desea guardar los cambios?");
        EXPECT_EQ(v->isVisible(), !c.cierra);
        if (!c.carpetaBorrada) {
            const std::string ahora = prueba::leer(copia);
            EXPECT_EQ(ahora != original, c.guardado);
            if (c.guardado) {
                EXPECT_NE(ahora.find("2.5"), std::string::npos);
            }
        }
        if (!c.cierra) {
            EXPECT_TRUE(dameCambios().dameCambio("Cambios"));   // the work is still there to save
            guion.encolarRespuestaConCancelar(R::no);
            EXPECT_TRUE(v->close());
        }
    }
}

TEST_F(VentanaPrincipal, CerrarSinCambiosPregunta) {
    for (bool salir : {false, true}) {
        SCOPED_TRACE(salir);
        prueba::ContextoDelCaso caso(guion, [this] { prepararContexto(); });
        auto v = nuevaVentana();
        v->show();
        guion.vaciar();
        guion.encolarRespuesta(salir);
        EXPECT_EQ(v->close(), salir);
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, "\xBF" "Desea salir de la Aplicaci\xF3n?");
        if (!salir) {
            guion.encolarRespuesta(true);
            v->close();
        }
    }
}

// Opening another project over unsaved changes: Cancel keeps everything as it was.
TEST_F(VentanaPrincipal, AbrirSobreCambiosCancelado) {
    auto v = nuevaVentana();
    const std::string copia = abrirYCambiar(*v, "abrir");
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::cancelar);
    EXPECT_FALSE(v->abrirProyecto(copia));
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    EXPECT_EQ(v->dameProyecto().dameFichero(), copia);
}

// A number box of the options holding no number, or one outside its field's range, is
// refused with one message that names the field: nothing of the dialog is stored.
TEST_F(VentanaPrincipal, OpcionesRangos) {
    auto v = nuevaVentana();
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    o.cargar();
    struct Caso {
        const char* control;
        const char* tecleado;
        const char* campo;   // the field the message names; nullptr when the number is taken
        float esperado;      // stored when taken
        std::function<float()> guardado;
    };
    Defectos& d = *Defectos::dameInstancia();
    EspacioTrabajo& et = v->dameProyecto().dameEspacioTrabajo();
    const auto rotacion = [] {
        float r = 0;
        Edificio::dameInstancia("Edificio")->dameReal("Building", r);
        return r;
    };
    const Caso casos[] = {
        {"edtAncho", "abc", "Ancho (m)", 0, [&] { return d.ETAncho; }},
        {"edtAncho", "600", "Ancho (m)", 0, [&] { return et.dameAncho(); }},
        {"edtAncho", "120", nullptr, 120, [&] { return et.dameAncho(); }},
        {"edtAlto", "5", "Alto (m)", 0, [&] { return d.ETAlto; }},
        {"edtCotaEsp", "-600", "Cota (m)", 0, [&] { return et.dameZ(); }},
        {"edtReflec", "0.5", nullptr, 0.5f, [&] { return et.dameReflectividad(); }},
        {"edtTransmi", "1.5", "Transmisividad", 0, [&] { return et.dameTransmisividad(); }},
        {"edtRadio1", "0.05", "Radio de Esferas (m)", 0, [&] { return d.Radio; }},
        {"edtRetranqueo", "3", "Retranqueo", 0, [&] { return d.VRetranqueo; }},
        {"edAngulo", "400", "\xC1ngulo", 0, [&] { return d.Vangulo; }},
        {"edAnguloLama", "200", "\xC1ngulo", 0, [&] { return d.LAMAS_ANGLE; }},
        {"edAnguloLama", "-181", "\xC1ngulo", 0, [&] { return d.LAMAS_ANGLE; }},
        {"edAnguloLama", "-90", nullptr, -90, [&] { return d.LAMAS_ANGLE; }},
        {"edAnguloLama", "180", nullptr, 180, [&] { return d.LAMAS_ANGLE; }},
        {"edTransmisividadLama", "2", "Transmisividad", 0, [&] { return d.LAMAS_TRANSMISIVITY; }},
        {"edtBuildingAz", "abc", "Azimut", 0, rotacion},
        {"edtBuildingAz", "400", "Azimut", 0, rotacion},
        {"edtBuildingAz", "30", nullptr, 30, rotacion},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.control) + " = " + c.tecleado);
        o.cargar();
        guion.vaciar();
        const float antes = c.guardado();
        o.findChild<QLineEdit*>(c.control)->setText(c.tecleado);
        o.findChild<QPushButton*>("btnAceptar")->click();
        EXPECT_FLOAT_EQ(c.guardado(), c.campo ? antes : c.esperado);
        const auto mensajes = guion.dameMensajes();
        const auto errores = std::count_if(mensajes.begin(), mensajes.end(), [](const auto& m) { return m.titulo == "Error"; });
        EXPECT_EQ(errores, c.campo ? 1 : 0) << textosMensajes();
        if (c.campo && !mensajes.empty()) {
            EXPECT_EQ(mensajes.back().texto.rfind(std::string(c.campo) + ": ", 0), 0u) << mensajes.back().texto;
        }
    }
}

TEST_F(VentanaPrincipal, OpcionesCasillasYEdificio) {
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    Edificio& e = *Edificio::dameInstancia("Edificio");
    e.ponTexto("Building", "30");
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    o.cargar();
    // The azimuth box shows the building's rotation, so "Aceptar" keeps it.
    EXPECT_EQ(o.findChild<QLineEdit*>("edtBuildingAz")->text(), "30.0");
    auto* demanda = o.findChild<QCheckBox*>("cbDemanda");
    auto* punta = o.findChild<QCheckBox*>("cbPunta");
    demanda->setChecked(true);
    demanda->click();
    EXPECT_TRUE(demanda->isChecked());   // a click cannot clear it
    demanda->setChecked(false);
    punta->setChecked(false);
    punta->click();
    EXPECT_TRUE(punta->isChecked());
    EXPECT_TRUE(demanda->isChecked());   // ticking "Carga Punta" ticks "Demanda"
    o.findChild<QCheckBox*>("cbContinuarCalculos")->setChecked(false);
    o.findChild<QPushButton*>("btnAceptar")->click();
    std::string parar;
    e.dameTexto("Parar c\xE1lculos", parar);
    EXPECT_EQ(parar, "YES");
    float rotacion = 0;
    e.dameReal("Building", rotacion);
    EXPECT_FLOAT_EQ(rotacion, 30);
    EXPECT_FALSE(o.findChild<QCheckBox*>("cbContinuarCalculos")->isChecked());
    o.findChild<QCheckBox*>("cbContinuarCalculos")->setChecked(true);
    o.findChild<QPushButton*>("btnAceptar")->click();
    e.dameTexto("Parar c\xE1lculos", parar);
    EXPECT_EQ(parar, "NO");
}

// The description dialog writes the locality, its zone and the building type into the
// building, and shows them back.
TEST_F(VentanaPrincipal, DescripcionIdaYVuelta) {
    auto v = nuevaVentana();
    TforVentanaDescripcion* descripcion = descripcionDelEjemplo(*v);
    ASSERT_NE(descripcion, nullptr);
    TforVentanaDescripcion& d = *descripcion;
    auto* zonas = d.findChild<QComboBox*>("cbZonas");
    auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
    zonas->setCurrentIndex(zonas->findText("-- Todas --"));
    QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
    ASSERT_GE(localidades->findText("Burgos"), 0);
    localidades->setCurrentIndex(localidades->findText("Burgos"));
    QMetaObject::invokeMethod(localidades, "activated", Q_ARG(int, localidades->currentIndex()));
    d.findChild<QRadioButton*>("rbViviendaBloque")->setChecked(true);
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    Edificio& e = *Edificio::dameInstancia("Edificio");
    std::string localidad, zona, tipo;
    e.dameTexto("Localidad", localidad);
    e.dameTexto("Zona", zona);
    e.dameTexto("Tipo edificio", tipo);
    EXPECT_EQ(localidad, "Burgos");
    EXPECT_EQ(zona, "E1");
    EXPECT_EQ(tipo, "Bloque");
    EXPECT_EQ(v->dameProyecto().dameDescripcion().dameLocalidadElegida(), "Burgos");

    TforVentanaDescripcion otra(v->dameProyecto());
    otra.mostrarDatosEdificio();
    EXPECT_EQ(otra.findChild<QComboBox*>("CBLocalidad")->currentText(), "Burgos");
    EXPECT_EQ(otra.findChild<QComboBox*>("cbZonas")->currentText(), "E1");
    EXPECT_TRUE(otra.findChild<QRadioButton*>("rbViviendaBloque")->isChecked());
    EXPECT_FALSE(otra.findChild<QLineEdit*>("edLatitud")->text().isEmpty());
}

// A locality chosen brings its autonomous community; a zone locality has none and leaves
// what is there. What "Aceptar" stores is what the box shows.
TEST_F(VentanaPrincipal, DescripcionComunidadDeLaLocalidad) {
    auto v = nuevaVentana();
    TforVentanaDescripcion* descripcion = descripcionDelEjemplo(*v);
    ASSERT_NE(descripcion, nullptr);
    TforVentanaDescripcion& d = *descripcion;
    auto* zonas = d.findChild<QComboBox*>("cbZonas");
    auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
    auto* comunidad = d.findChild<QLineEdit*>("edComunidad");
    struct Caso { const char* localidad; std::string comunidad; };
    const Caso casos[] = {
        {"Burgos", "Castilla y Le\xF3n"},
        {"Sevilla", "Andaluc\xED" "a"},
        {"Bilbao", "Pa\xEDs Vasco"},
        {"Madrid", "Comunidad de Madrid"},
        {"E1_Localidad", "Comunidad de Madrid"},
        {"Las Palmas de Gran Canaria", "Canarias"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.localidad);
        zonas->setCurrentIndex(zonas->findText("-- Todas --"));
        QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
        const int i = localidades->findText(c.localidad);
        ASSERT_GE(i, 0);
        localidades->setCurrentIndex(i);
        QMetaObject::invokeMethod(localidades, "activated", Q_ARG(int, i));
        EXPECT_EQ(desdeUnicode(comunidad->text()), c.comunidad);
        ASSERT_TRUE(d.aceptar()) << textosMensajes();
        std::string guardada;
        v->dameProyecto().dameDescripcion().dameTexto("Comunidad", guardada);
        EXPECT_EQ(guardada, c.comunidad);
    }
}

// "Aceptar" on the description of a project just opened changes nothing to save; an
// edited box does.
TEST_F(VentanaPrincipal, DescripcionAceptadaSinEditarNoMarcaCambios) {
    auto v = nuevaVentana();
    TforVentanaDescripcion* descripcion = descripcionDelEjemplo(*v);
    ASSERT_NE(descripcion, nullptr);
    TforVentanaDescripcion& d = *descripcion;
    ASSERT_FALSE(dameCambios().dameCambio("Cambios"));
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    d.findChild<QLineEdit*>("edAngulo")->setText("17");
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
}

// A number box of the description or of the options holding what is no number of its
// field is refused with a message that names the field: nothing is stored.
TEST_F(VentanaPrincipal, NumerosRechazadosNombranSuCampo) {
    auto v = nuevaVentana();
    TforVentanaDescripcion* descripcion = descripcionDelEjemplo(*v);
    ASSERT_NE(descripcion, nullptr);
    TforVentanaDescripcion& d = *descripcion;
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    o.cargar();
    struct Caso { const char* caja; const char* texto; const char* mensaje; };
    const Caso casos[] = {
        {"edAngulo", "abc", "\xC1ngulo: \"abc\" no es un n\xFAmero"},
        {"edAngulo", "400", "\xC1ngulo: 400 est\xE1 fuera del intervalo de 0 a 360"},
        {"edAngulo", "", "\xC1ngulo: \"\" no es un n\xFAmero"},
        {"edRenovaciones", "-1", "N\xFAmero de renovaciones hora: -1 est\xE1 fuera del intervalo de 0 a 100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
        std::string antes, despues;
        Edificio::dameInstancia("Edificio")->dameTexto("\xC1ngulo", antes);
        auto* caja = d.findChild<QLineEdit*>(c.caja);
        const QString previo = caja->text();
        caja->setText(c.texto);
        guion.vaciar();
        EXPECT_FALSE(d.aceptar());
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        Edificio::dameInstancia("Edificio")->dameTexto("\xC1ngulo", despues);
        EXPECT_EQ(despues, antes);
        caja->setText(previo);
    }
    d.findChild<QLineEdit*>("edAngulo")->setText("45");
    EXPECT_TRUE(d.aceptar()) << textosMensajes();
    float angulo = 0;
    Edificio::dameInstancia("Edificio")->dameReal("\xC1ngulo", angulo);
    EXPECT_FLOAT_EQ(angulo, 45);

    // The options dialog: the window angle's box.
    const float antes = Defectos::dameInstancia()->Vangulo;
    for (const char* texto : {"abc", "361"}) {
        SCOPED_TRACE(texto);
        o.findChild<QLineEdit*>("edAngulo")->setText(texto);
        guion.vaciar();
        o.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto.rfind("\xC1ngulo: ", 0), 0u) << guion.ultimoMensaje().texto;
        EXPECT_FLOAT_EQ(Defectos::dameInstancia()->Vangulo, antes);
    }
}

TEST_F(VentanaPrincipal, DescripcionSinLocalidadNoGuarda) {
    auto v = nuevaVentana();
    TforVentanaDescripcion& d = v->dameVentanaDescripcion();
    auto* zonas = d.findChild<QComboBox*>("cbZonas");
    zonas->setCurrentIndex(zonas->findText("-- Todas --"));
    QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
    auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
    localidades->setCurrentIndex(localidades->findText("-- Seleccionar --"));
    std::string antes;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", antes);
    EXPECT_FALSE(d.aceptar());
    EXPECT_EQ(guion.ultimoMensaje().texto, "Debe seleccionar una Localidad para el Edificio\n");
    std::string despues;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", despues);
    EXPECT_EQ(despues, antes);
}

// A project whose locality is spelt otherwise than in the localities file, or is not in
// it, shows that name and keeps it through "Aceptar", with its latitude; the building is
// then an air-conditioned one.
TEST_F(VentanaPrincipal, DescripcionConservaLaLocalidadDelProyecto) {
    struct Caso { const char* localidad; const char* latitud; bool enFichero; };
    const Caso casos[] = {
        {"MADRID", "40.41", true},
        {"madrid", "40.41", true},
        {"Villa Sin Datos", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.localidad);
        auto v = nuevaVentana();
        const std::string copia = copiarEjemplo();
        std::string texto = prueba::leer(copia);
        for (std::size_t p = texto.find("\"Madrid\""); p != std::string::npos; p = texto.find("\"Madrid\"", p))
            texto.replace(p, 8, std::string("\"") + c.localidad + "\"");
        prueba::escribir(copia, texto);
        ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
        dameCambios().ponBooleano("Cambios", 0);
        TforVentanaDescripcion& d = v->dameVentanaDescripcion();
        d.mostrarDatosEdificio();
        EXPECT_EQ(desdeUnicode(d.findChild<QComboBox*>("CBLocalidad")->currentText()), c.localidad);
        EXPECT_EQ(d.findChild<QLineEdit*>("edLatitud")->text().toStdString(), c.latitud);
        EXPECT_EQ(d.findChild<QComboBox*>("cbZonas")->currentText(), "D3");
        // The window solar view reads the singleton's selection: still the project's.
        std::string elegida;
        Ciudad::dameInstancia()->dameTexto("Ciudad", elegida);
        EXPECT_EQ(elegida, c.localidad);
        d.findChild<QLineEdit*>("edAngulo")->setText("17");
        ASSERT_TRUE(d.aceptar()) << textosMensajes();
        Edificio& e = *Edificio::dameInstancia("Edificio");
        std::string localidad;
        float latitud = 0;
        e.dameTexto("Localidad", localidad);
        e.dameReal("Latitud", latitud);
        EXPECT_EQ(localidad, c.localidad);
        EXPECT_NEAR(latitud, 40.41, 0.001);
        EXPECT_EQ(v->dameProyecto().dameDescripcion().dameLocalidadElegida(), c.localidad);
        std::string operacion;
        e.dameTexto("Tipo operaci\xF3n", operacion);
        EXPECT_EQ(operacion, "Acondicionado");
        ASSERT_TRUE(v->guardarComo()) << textosMensajes();
        const std::string guardado = prueba::leer(copia);
        EXPECT_NE(guardado.find(std::string("$          LOCALIDAD = \"") + c.localidad + "\""), std::string::npos);
        EXPECT_NE(guardado.find("$          TYPE-OPER = \"Acondicionado\""), std::string::npos);
        EXPECT_NE(guardado.find("           LATITUDE  = 40.410000"), std::string::npos);
        // Another locality picked by the user replaces it, with its own latitude.
        auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
        const int albacete = localidades->findText("Albacete");
        ASSERT_GE(albacete, 0);
        localidades->setCurrentIndex(albacete);
        QMetaObject::invokeMethod(localidades, "activated", Q_ARG(int, albacete));
        ASSERT_TRUE(d.aceptar()) << textosMensajes();
        e.dameTexto("Localidad", localidad);
        e.dameReal("Latitud", latitud);
        EXPECT_EQ(localidad, "Albacete");
        EXPECT_NEAR(latitud, 38.95, 0.001);
        dameCambios().ponBooleano("Cambios", 0);
    }
}

// A new climatic zone chosen in the description keeps the thermal-bridge values typed in
// the options unless the user agrees to replace them; the options shown afterwards keep
// that outcome.
TEST_F(VentanaPrincipal, CambioDeZonaConservaLosPuentesEscritos) {
    struct Caso { const char* nombre; bool sustituir; };
    const Caso casos[] = {{"conservados", false}, {"sustituidos", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = nuevaVentana();
        TforVentanaDescripcion* descripcion = descripcionDelEjemplo(*v);
        ASSERT_NE(descripcion, nullptr);
        PuentesTermicos& puentes = v->dameProyecto().damePuentes();
        TforVentanaOpciones& o = v->dameVentanaOpciones();
        o.cargar();
        o.findChild<QLineEdit*>("edTransFor")->setText("0.37");
        o.findChild<QPushButton*>("btnAceptar")->click();
        std::string forjado;
        puentes.dameTexto("For trans", forjado);
        ASSERT_EQ(forjado, "0.37") << textosMensajes();
        PuentesTermicos enE1("E1");
        enE1.asignarPorZona("E1");
        std::string forjadoE1;
        enE1.dameTexto("For trans", forjadoE1);
        ASSERT_NE(forjadoE1, "0.37");

        TforVentanaDescripcion& d = *descripcion;
        d.mostrarDatosEdificio();
        auto* zonas = d.findChild<QComboBox*>("cbZonas");
        zonas->setCurrentIndex(zonas->findText("E1"));
        QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
        guion.vaciar();
        guion.encolarRespuesta(c.sustituir);
        ASSERT_TRUE(d.aceptar()) << textosMensajes();
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
        const std::string esperado = c.sustituir ? forjadoE1 : "0.37";
        puentes.dameTexto("For trans", forjado);
        EXPECT_EQ(forjado, esperado);
        guion.vaciar();
        o.cargar();
        EXPECT_EQ(o.findChild<QLineEdit*>("edTransFor")->text().toStdString(), esperado);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        dameCambios().ponBooleano("Cambios", 0);
    }
}

TEST_F(VentanaPrincipal, InicioSeCierraEnSuTick) {
    TforVentanaInicio inicio(nullptr, 1000000);
    inicio.show();
    for (int i = 0; i < 15; ++i) inicio.Timer1Timer();
    EXPECT_TRUE(inicio.isVisible());
    EXPECT_EQ(inicio.dameContador(), 15);
    inicio.Timer1Timer();
    EXPECT_FALSE(inicio.isVisible());
    // The installed logos of the regulation-check and rating editions show at their sizes;
    // other editions show none.
    const std::tuple<int, int, int> logos[] = {{0, 720, 453}, {4, 720, 586}, {7, 0, 0}};
    for (const auto& [edicion, ancho, alto] : logos) {
        SCOPED_TRACE(edicion);
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(edicion));
        const QPointer<QWidget> logo = mostrarLogoEdicion();
        EXPECT_EQ(logo ? logo->size() : QSize(0, 0), QSize(ancho, alto));
        if (logo) logo->close();
    }
    dameVersion().ponCodigoVersion(0);
}

// Pictures of the main window with the example open and its results panel, the options
// and the description dialogs, in the scratch folder for a person to look at.
TEST_F(VentanaPrincipal, Capturas) {
    auto v = nuevaVentana();
    v->resize(1280, 800);
    v->show();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    v->dameBoton("btnComparar")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_descripcion.png"));
    v->dameBoton("btnOpciones")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_opciones.png"));
    EXPECT_TRUE(v->dameBoton("btnOpciones")->isChecked());
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    o.findChild<QTabWidget*>("g")->setCurrentIndex(3);
    o.findChild<QTabWidget*>("pcConstruccion")->setCurrentIndex(2);
    EXPECT_TRUE(o.findChild<QPushButton*>("btnValoresPorDefecto")->isVisible());
    QTest::qWait(50);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_puentes.png"));
    o.findChild<QTabWidget*>("pcConstruccion")->setCurrentIndex(1);
    EXPECT_FALSE(o.findChild<QPushButton*>("btnValoresPorDefecto")->isVisible());
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_hueco.png"));
    TforAcercaDe acerca;
    EXPECT_EQ(acerca.dameProducto(), "ZENDA");
    EXPECT_TRUE(acerca.grab().save(QString(ZENDA_TEST_TMP) + "/acerca.png"));
    TforVentanaInicio inicio;
    EXPECT_TRUE(inicio.grab().save(QString(ZENDA_TEST_TMP) + "/inicio.png"));
    TCargando espera;
    EXPECT_TRUE(espera.grab().save(QString(ZENDA_TEST_TMP) + "/cargando.png"));
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);   // the example's file marks it changed
    guion.encolarRespuesta(true);
    EXPECT_TRUE(v->close());
}

// "GD": the report and its code file go to the chosen folder, replacing what is there;
// without a folder or a report nothing is copied and the user is told.
TEST_F(VentanaPrincipal, CopiaDeInformes) {
    const std::string destino = base + "/Copia";
    fs::create_directories(destino);
    struct Caso {
        const char* nombre;
        std::string carpeta;
        bool conInforme;
        ResultadoCopia resultado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin carpeta", "", true, ResultadoCopia::sinCarpeta, "Debe elegir un lugar para guardar los archivos administrativos"},
        {"sin informe", destino, false, ResultadoCopia::sinInforme, "No se encontro el informe PDF. Debe generarlo antes de continuar"},
        {"copiado", destino, true, ResultadoCopia::copiado, nullptr},
        {"reemplazado", destino, true, ResultadoCopia::copiado, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        fs::remove(base + "/Datos/Casa.pdf");
        const std::string informe = std::string("%PDF-1.4 informe de ") + c.nombre;
        if (c.conInforme) prueba::escribir(base + "/Datos/Casa.pdf", informe);
        if (std::string(c.nombre) == "reemplazado") prueba::escribir(destino + "/Casa.CLC", "viejo");
        EXPECT_EQ(copiarInformesAdministrativos(*carpetas, "Casa", c.carpeta), c.resultado);
        if (c.mensaje) {
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
            continue;
        }
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_EQ(prueba::leer(destino + "/Casa.PDF"), informe);
        const std::string codigo = prueba::leer(destino + "/Casa.CLC");
        EXPECT_EQ(codigo.size(), 32u);
        EXPECT_EQ(codigo, prueba::leer(base + "/Datos/Casa.CLC"));
    }
    // The window copies to the folder picked, and closes.
    TforVentanaCopiar ventana(*carpetas, "Casa");
    ventana.ponRuta(QString::fromStdString(base + "/Otra"));
    fs::create_directories(base + "/Otra");
    ventana.btnEmpezarClick();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(base + "/Otra/Casa.PDF"));
}

// The demand results' pop-up menu: group items on "Agrupaciones" (create) and on its
// children (edit, delete), none elsewhere; the always-shown items stay.
TEST_F(VentanaPrincipal, MenuDeResultados) {
    auto v = nuevaVentana();
    QTreeWidget& arbol = v->dameArbolResultados();
    auto* edificio = new QTreeWidgetItem(&arbol, QStringList("Edificio"));
    auto* agrupaciones = new QTreeWidgetItem(&arbol, QStringList("Agrupaciones"));
    auto* grupo = new QTreeWidgetItem(agrupaciones, QStringList("Planta baja"));
    struct Caso {
        QTreeWidgetItem* nodo;
        bool separador, crear, editar, eliminar;
    };
    const Caso casos[] = {
        {edificio, false, false, false, false},
        {agrupaciones, true, true, false, false},
        {grupo, true, false, true, true},
    };
    QMenu& menu = v->damePopupResultados();
    auto visible = [&](const char* n) { return menu.findChild<QAction*>(n)->isVisible(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo->text(0).toStdString());
        v->popupResultadosPopup(c.nodo);
        EXPECT_EQ(visible("N1"), c.separador);
        EXPECT_EQ(visible("btnCrearAgrupacion"), c.crear);
        EXPECT_EQ(visible("btnEditarAgrupacion"), c.editar);
        EXPECT_EQ(visible("btnEliminarAgrupacion"), c.eliminar);
        EXPECT_TRUE(visible("VisualizarImgenes1"));
        EXPECT_TRUE(visible("Comparar1"));
        EXPECT_TRUE(visible("VerPlanta1"));
        EXPECT_FALSE(visible("CompararEspacios1"));
    }
    // The compliance tree's folder nodes swap images 7 and 8 as they open and close.
    QTreeWidget& cumplimiento = v->dameArbolResultadosZenda();
    auto* carpeta = new QTreeWidgetItem(&cumplimiento, QStringList("Edificio"));
    new QTreeWidgetItem(carpeta, QStringList("Planta"));
    ponerIconoNodo(*carpeta, 7);
    cumplimiento.expandItem(carpeta);
    cumplimiento.collapseItem(carpeta);
    EXPECT_EQ(dameIconoNodo(*carpeta), 8);
    cumplimiento.expandItem(carpeta);
    EXPECT_EQ(dameIconoNodo(*carpeta), 7);
}

// Without a climatic zone, "Elija una zona para poder ense�ar los puentes t�rmicos." comes
// once, when the options' thermal-bridge page shows: not on "Nuevo", not on opening the
// options, not on the page of the default constructions, which works as ever, and not
// again on that page until a zone is chosen.
TEST_F(VentanaPrincipal, SinZonaUnAvisoAlMirarLosPuentes) {
    const std::string aviso = "Elija una zona para poder ense\xF1" "ar los puentes t\xE9rmicos.\n";
    auto v = nuevaVentana();
    v->resize(1200, 800);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    const auto avisos = [&] {
        const auto mensajes = guion.dameMensajes();
        return std::count_if(mensajes.begin(), mensajes.end(), [&](const auto& m) { return m.texto == aviso; });
    };
    guion.vaciar();
    v->dameBoton("btnNuevo")->trigger();
    v->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    ASSERT_TRUE(o.isVisible());
    EXPECT_EQ(avisos(), 0) << textosMensajes();
    auto* paginas = o.findChild<QTabWidget*>("g");
    auto* construccion = o.findChild<QTabWidget*>("pcConstruccion");
    paginas->setCurrentIndex(3);
    construccion->setCurrentIndex(0);
    EXPECT_EQ(avisos(), 0) << textosMensajes();
    // The default constructions are chosen there as with a zone.
    auto* fachada = o.findChild<QComboBox*>("cbCerramientoPE");
    ASSERT_TRUE(fachada->isVisible());
    EXPECT_EQ(paginas->currentIndex(), 3);

    construccion->setCurrentIndex(2);
    EXPECT_EQ(avisos(), 1) << textosMensajes();
    EXPECT_EQ(guion.dameMensajes().back().titulo, "Informaci\xF3n");
    construccion->setCurrentIndex(0);
    construccion->setCurrentIndex(2);
    o.findChild<QPushButton*>("btnValoresPorDefecto")->click();
    v->dameBoton("btnNuevo")->trigger();
    v->dameBoton("btnOpciones")->trigger();
    EXPECT_EQ(avisos(), 1) << textosMensajes();
    EXPECT_EQ(paginas->currentIndex(), 3);
    o.grab().save(QString(ZENDA_TEST_TMP) + "/opciones_sin_zona.png");

    // Closed and opened again on the same page: told no more.
    o.parentWidget()->hide();
    v->dameBoton("btnOpciones")->trigger();
    EXPECT_EQ(avisos(), 1) << textosMensajes();
}

// The thermal-bridge page offers the zone's library types of each kind's group; choosing
// one fills its values, which reach the model on "Aceptar". Without a zone it offers none.
TEST_F(VentanaPrincipal, PuentesTermicosDeLaZona) {
    auto v = nuevaVentana();
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    guion.vaciar();
    o.cargar();
    EXPECT_EQ(o.findChild<QComboBox*>("cbPuenteFor")->count(), 0);

    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    PuentesTermicos& puentes = v->dameProyecto().damePuentes();
    std::string antes;
    puentes.dameTexto("For trans", antes);
    guion.vaciar();
    o.cargar();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    // The project's own values are shown, not replaced by the zone's.
    EXPECT_EQ(o.findChild<QLineEdit*>("edTransFor")->text().toStdString(), antes);
    // No length is known for any kind: every length box is empty, and none can be typed in.
    for (const char* longitud : {"edLongitudFor", "edLongitudEsqSal", "edLongitudEsqEnt", "edLongitudCEsqSal", "edLongitudCEsqEnt",
                                 "edLongitudCHueco", "edLongitudCPilar", "edLongitudUnionV", "edLongitudUnionS"}) {
        SCOPED_TRACE(longitud);
        auto* caja = o.findChild<QLineEdit*>(longitud);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->text(), QString());
        EXPECT_TRUE(caja->isReadOnly());
    }
    VistaPuentesTermicos& vista = v->dameVistaPuentes();
    bdPuentesTermicos& estandar = *dameBdPuentesTermicos(0);
    for (int i = 0; i < PuentesTermicos::numeroTipos; ++i) {
        SCOPED_TRACE(VistaPuentesTermicos::clave(i));
        auto* combo = o.findChild<QComboBox*>(QString("cbPuente") + VistaPuentesTermicos::clave(i));
        const ListaTextos tipos = vista.listarTipos(i);
        ASSERT_EQ(combo->count(), static_cast<int>(tipos.size()));
        for (const std::string& t : tipos) {
            ObjetoBase* entrada = estandar.buscarEntrada(t);
            ASSERT_NE(entrada, nullptr) << t;
            std::string zona;
            entrada->dameTexto("Zona", zona);
            EXPECT_FALSE(zona.empty());
            EXPECT_NE(std::string("D3").find(zona), std::string::npos) << t << " " << zona;
        }
    }
    auto* combo = o.findChild<QComboBox*>("cbPuenteFor");
    ASSERT_GT(combo->count(), 0);
    const int elegido = combo->count() - 1;
    combo->setCurrentIndex(elegido);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, elegido));
    ObjetoBase* tipo = estandar.buscarEntrada(desdeUnicode(combo->currentText()));
    ASSERT_NE(tipo, nullptr);
    std::string fi, efe, ahora;
    tipo->dameTexto("Fi", fi);
    tipo->dameTexto("Efe", efe);
    EXPECT_EQ(o.findChild<QLineEdit*>("edTransFor")->text().toStdString(), fi);
    EXPECT_EQ(o.findChild<QLineEdit*>("edEfeFor")->text().toStdString(), efe);
    puentes.dameTexto("For trans", ahora);
    EXPECT_EQ(ahora, antes);   // nothing stored before "Aceptar"
    o.findChild<QPushButton*>("btnAceptar")->click();
    std::string puente;
    puentes.dameTexto("For puente", puente);
    EXPECT_EQ(puente, desdeUnicode(combo->itemText(elegido)));
    float trans = 0;
    puentes.dameReal("For trans", trans);
    EXPECT_FLOAT_EQ(trans, std::stof(fi));
}

// The options show the picture of each thermal-bridge kind on its tab and the picture of
// the ticked slat type.
TEST_F(VentanaPrincipal, OpcionesConSusImagenes) {
    auto v = nuevaVentana();
    v->resize(1280, 800);
    v->show();
    ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
    v->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = v->dameVentanaOpciones();
    auto* pestanas = o.findChild<QTabWidget*>("pcPuentes");
    ASSERT_NE(pestanas, nullptr);
    ASSERT_EQ(pestanas->count(), 3);
    EXPECT_EQ(pestanas->tabText(0), QStringLiteral("Forjados "));
    EXPECT_EQ(pestanas->tabText(1), QStringLiteral("Cerramiento vertical   "));
    EXPECT_EQ(pestanas->tabText(2), QStringLiteral("Contacto terreno"));
    // Each tab heads its transmittance column with psi.
    int psi = 0;
    for (QLabel* l : pestanas->findChildren<QLabel*>()) psi += l->text() == QStringLiteral(u"\u03a8 (W/(mK))");
    EXPECT_EQ(psi, 3);
    const auto conImagen = [&](const QString& nombre) {
        auto* l = o.findChild<QLabel*>(nombre);
        return l && !l->pixmap(Qt::ReturnByValue).isNull();
    };
    for (int i = 0; i < PuentesTermicos::numeroTipos; ++i) {
        SCOPED_TRACE(VistaPuentesTermicos::clave(i));
        if (i == 7) continue;   // the buried-wall kind is never shown
        EXPECT_TRUE(conImagen(QString("img") + VistaPuentesTermicos::clave(i)));
    }
    o.findChild<QTabWidget*>("g")->setCurrentIndex(3);
    o.findChild<QTabWidget*>("pcConstruccion")->setCurrentIndex(2);
    pestanas->setCurrentIndex(1);
    QTest::qWait(20);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_puentes_imagenes.png"));
    o.findChild<QTabWidget*>("pcConstruccion")->setCurrentIndex(1);
    const std::pair<const char*, bool> lamas[] = {{"rbHorizontal", true}, {"rbNinguno", false}, {"rbVertical", true}};
    for (const auto& [boton, imagen] : lamas) {
        SCOPED_TRACE(boton);
        o.findChild<QRadioButton*>(boton)->click();
        EXPECT_EQ(conImagen("imagen"), imagen);
    }
    // The ticked type's picture also shows when the dialog is loaded again.
    o.cargar();
    EXPECT_EQ(conImagen("imagen"), Defectos::dameInstancia()->POSITION_LAMAS != "Ninguno");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// The demand edition's design levels: level 3 only with level 2; unticking level 2 with
// level 3 ticked disables the level-3 check box and leaves its boxes as they were; the
// levels reach the description on "Aceptar".
TEST_F(VentanaPrincipal, DescripcionNivelesDeDemanda) {
    dameVersion().ponCodigoVersion(1);
    fs::copy_file(std::string(ZENDA_DATOS) + "/Meteo/LocalidadesCC", base + "/Meteo/LocalidadesCC");
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    v->abrirProyecto(copia);
    TforVentanaDescripcion& d = v->dameVentanaDescripcion();
    d.mostrarDatosEdificio();
    auto* nivel2 = d.findChild<QCheckBox*>("cbNivel2");
    auto* nivel3 = d.findChild<QCheckBox*>("cbNivel3");
    auto caja = [&](const char* n) { return d.findChild<QLineEdit*>(n); };
    EXPECT_EQ(caja("edtNivel1I")->text(), "99.0");
    EXPECT_FALSE(nivel3->isEnabled());
    EXPECT_FALSE(caja("edtNivel2I")->isEnabled());
    nivel2->click();
    EXPECT_TRUE(nivel3->isEnabled());
    EXPECT_TRUE(caja("edtNivel2V")->isEnabled());
    EXPECT_FALSE(caja("edtNivel3I")->isEnabled());
    nivel3->click();
    EXPECT_TRUE(caja("edtNivel3I")->isEnabled());
    caja("edtNivel2I")->setText("97.5");
    caja("edtNivel2V")->setText("2.5");
    caja("edtNivel3I")->setText("95");
    caja("edtNivel3V")->setText("5");
    nivel2->click();
    EXPECT_FALSE(nivel3->isEnabled());
    EXPECT_TRUE(caja("edtNivel3I")->isEnabled());
    nivel2->click();
    auto* zonas = d.findChild<QComboBox*>("cbZonas");
    zonas->setCurrentIndex(zonas->findText("-- Todas --"));
    QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
    auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
    localidades->setCurrentIndex(localidades->currentText() == "-- Seleccionar --" ? 1 : 0);
    QMetaObject::invokeMethod(localidades, "activated", Q_ARG(int, localidades->currentIndex()));
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    const Descripcion& des = v->dameProyecto().dameDescripcion();
    EXPECT_EQ(des.nivel2, 1);
    EXPECT_EQ(des.nivel3, 1);
    EXPECT_FLOAT_EQ(des.niveles[2], 97.5f);
    EXPECT_FLOAT_EQ(des.niveles[3], 2.5f);
    EXPECT_FLOAT_EQ(des.niveles[4], 95);
    EXPECT_FLOAT_EQ(des.niveles[5], 5);
}

// The demand edition's design levels are percentiles: a level box holding no number, or a
// number outside 0-100, is refused on "Aceptar" with a message naming the box, the box
// turns red and the dialog stays; nothing of the dialog is stored (neither the levels nor
// the angle typed with them). The boxes of a level not ticked are not asked.
TEST_F(VentanaPrincipal, DescripcionNivelesFueraDeRango) {
    dameVersion().ponCodigoVersion(1);
    auto v = nuevaVentana();
    v->resize(1280, 800);
    v->show();
    ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
    v->dameBoton("btnComparar")->trigger();
    TforVentanaDescripcion& d = v->dameVentanaDescripcion();
    ASSERT_TRUE(d.isVisible());
    auto caja = [&](const char* n) { return d.findChild<QLineEdit*>(n); };
    d.findChild<QCheckBox*>("cbNivel2")->click();
    ASSERT_TRUE(caja("edtNivel2V")->isEnabled());
    caja("edtNivel3I")->setText("abc");   // level 3 is not ticked
    QSignalSpy aceptada(&d, &TforVentanaDescripcion::aceptada);
    struct Caso { const char* caja; const char* texto; const char* mensaje; };
    const Caso casos[] = {
        {"edtNivel1I", "150", "Nivel 1 Invierno: 150 est\xE1 fuera del intervalo de 0 a 100"},
        {"edtNivel1V", "-5", "Nivel 1 Verano: -5 est\xE1 fuera del intervalo de 0 a 100"},
        {"edtNivel1I", "abc", "Nivel 1 Invierno: \"abc\" no es un n\xFAmero"},
        {"edtNivel1V", "9O", "Nivel 1 Verano: \"9O\" no es un n\xFAmero"},
        {"edtNivel1I", "", "Nivel 1 Invierno: \"\" no es un n\xFAmero"},
        {"edtNivel2I", "100.5", "Nivel 2 Invierno: 100.5 est\xE1 fuera del intervalo de 0 a 100"},
        {"edtNivel2V", "abc", "Nivel 2 Verano: \"abc\" no es un n\xFAmero"},
    };
    const Descripcion& des = v->dameProyecto().dameDescripcion();
    struct { unsigned char nivel2; float niveles[6]; } antes{des.nivel2, {}};
    std::copy(std::begin(des.niveles), std::end(des.niveles), antes.niveles);
    std::string anguloAntes;
    Edificio::dameInstancia("Edificio")->dameTexto("\xC1ngulo", anguloAntes);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
        for (const char* n : {"edtNivel1I", "edtNivel2I"}) caja(n)->setText("97.5");
        for (const char* n : {"edtNivel1V", "edtNivel2V"}) caja(n)->setText("2.5");
        caja("edAngulo")->setText("45");
        caja(c.caja)->setText(c.texto);
        guion.vaciar();
        d.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(aceptada.count(), 0);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(caja(c.caja)->palette().color(QPalette::Text), colorDeEstado(clRed));
        EXPECT_EQ(des.nivel2, antes.nivel2);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(des.niveles[i], antes.niveles[i]) << i;
        std::string angulo;
        Edificio::dameInstancia("Edificio")->dameTexto("\xC1ngulo", angulo);
        EXPECT_EQ(angulo, anguloAntes);
        if (std::string(c.caja) == "edtNivel1I" && std::string(c.texto) == "150") {
            QTest::qWait(50);
            EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/descripcion_nivel_rechazado.png"));
        }
    }
    // The ends of the range are levels; the unticked level 3 keeps what it had.
    caja("edtNivel1I")->setText("100");
    caja("edtNivel1V")->setText("0");
    caja("edtNivel2I")->setText("97.5");
    caja("edtNivel2V")->setText("2.5");
    guion.vaciar();
    ASSERT_TRUE(d.aceptar()) << textosMensajes();
    EXPECT_EQ(aceptada.count(), 1);
    EXPECT_EQ(des.nivel2, 1);
    EXPECT_FLOAT_EQ(des.niveles[0], 100);
    EXPECT_FLOAT_EQ(des.niveles[1], 0);
    EXPECT_FLOAT_EQ(des.niveles[2], 97.5f);
    EXPECT_FLOAT_EQ(des.niveles[3], 2.5f);
    EXPECT_EQ(des.niveles[4], antes.niveles[4]);
    dameVersion().ponCodigoVersion(0);
}

// A project opened from the command line shows no form; one chosen with "Abrir" shows its
// description.
TEST_F(VentanaPrincipal, AbrirDesdeDialogoMuestraLaDescripcion) {
    auto v = nuevaVentana();
    v->show();
    const std::string copia = copiarEjemplo();
    v->abrirDesdeLineaComandos(copia);
    EXPECT_EQ(v->dameProyecto().dameFichero(), copia);
    EXPECT_FALSE(v->dameVentanaDescripcion().isVisible());
    EXPECT_EQ(v->windowTitle(), "ZENDA - Ejemplo");
    v->ponElegirFichero([&](bool guardar) { return guardar ? std::string() : copia; });
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);   // the example's file marks it changed
    v->dameBoton("btnAbrir")->trigger();
    EXPECT_TRUE(v->dameVentanaDescripcion().isVisible());
    EXPECT_TRUE(v->dameBoton("btnComparar")->isChecked());
    EXPECT_TRUE(v->dameBoton("btnCalcular")->isEnabled());
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    guion.encolarRespuesta(true);
    EXPECT_TRUE(v->close());
}

// A project just opened through "Abrir", its description shown, has nothing to save:
// "Nuevo" asks nothing and the file is left as it was.
TEST_F(VentanaPrincipal, AbrirNoMarcaCambios) {
    auto v = nuevaVentana();
    v->resize(1280, 800);
    v->show();
    const std::string copia = copiarEjemplo();
    const std::string original = prueba::leer(copia);
    v->ponElegirFichero([&](bool) { return copia; });
    v->dameBoton("btnAbrir")->trigger();
    QTest::qWait(100);
    ASSERT_EQ(v->dameProyecto().dameFichero(), copia) << textosMensajes();
    EXPECT_TRUE(v->dameVentanaDescripcion().isVisible());
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    guion.vaciar();
    v->dameBoton("btnNuevo")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_EQ(v->dameProyecto().dameFichero(), "Defecto");
    EXPECT_EQ(prueba::leer(copia), original);
}

// "Nuevo" over unsaved changes: "no" to going on keeps the project; going on and saving
// writes it first, then the empty project "Defecto" comes with its description.
TEST_F(VentanaPrincipal, NuevoConCambios) {
    auto v = nuevaVentana();
    v->show();
    const std::string copia = abrirYCambiar(*v, "nuevo");
    const std::string original = prueba::leer(copia);
    guion.encolarRespuesta(false);
    v->dameBoton("btnNuevo")->trigger();
    EXPECT_EQ(v->dameProyecto().dameFichero(), copia);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Va a cerrar el proyecto actual \xBF" "Desea continuar?");

    guion.encolarRespuesta(true);
    guion.encolarRespuesta(true);
    aceptarNombrePropuesto(*v);
    v->dameBoton("btnNuevo")->trigger();
    EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes();
    EXPECT_NE(prueba::leer(copia), original);   // saved before the new project
    EXPECT_EQ(v->dameProyecto().dameFichero(), "Defecto");
    EXPECT_EQ(v->windowTitle(), "ZENDA");
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    EXPECT_TRUE(v->dameBoton("btnGuardar")->isEnabled());
    EXPECT_FALSE(v->dameBoton("btnResultados")->isEnabled());
    EXPECT_TRUE(v->dameVentanaDescripcion().isVisible());
}

// The edition's logo, when installed, stands for three seconds at its size, then goes.
TEST_F(VentanaPrincipal, LogoDeLaEdicion) {
    const std::string carpeta = base + "/ConLogo";
    fs::create_directories(carpeta + "/Lib");
    prueba::escribir(carpeta + "/config.ini", "LIB = Lib/\n");
    QImage logo(720, 453, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(QString::fromStdString(carpeta + "/Lib/vlogo.bmp"), "BMP"));
    prueba::ContextoDelCaso caso(guion, [&] { ponCarpetaPruebas(carpeta, false); });
    QPointer<TSplash_Form> ventana = mostrarLogoEdicion();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->size(), QSize(720, 453));
    EXPECT_EQ(ventana->grab().toImage().pixelColor(10, 10), QColor(Qt::darkBlue));
    QTest::qWait(3300);
    EXPECT_TRUE(ventana.isNull());
}

// "Ayuda" and "Acerca" by edition and language.
TEST(ComandosEdicion, AyudaYAcercaDe) {
    struct Caso {
        int edicion, idioma;
        std::string ayuda;
        bool acerca;
    };
    const Caso casos[] = {
        {0, 0, "Ayuda/Zenda.html", true},       {0, 1, "Ayuda/Zenda.html", true},
        {0, 2, "Ayuda/Zenda.html", false},      {1, 0, "Ayuda/Movrel.html", true},
        {1, 2, "Ayuda/Movrel.html", true},      {4, 0, "Ayuda/VastronRSM.html", true},
        {4, 2, "Ayuda/VastronRSM.html", false}, {7, 0, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
        EXPECT_EQ(ficheroAyuda(c.edicion), c.ayuda);
        EXPECT_EQ(hayAcercaDe(c.edicion, c.idioma), c.acerca);
    }
}

// The demand results tree: a node shows its form, the menu's comparison, pictures and
// two-space windows open over the same results, and results taken away leave no form
// holding them.
TEST_F(VentanaPrincipal, ArbolDeDemandaYSuMenu) {
    auto v = nuevaVentana();
    v->show();
    const path fuentes = path(ZENDA_EJEMPLO).parent_path().parent_path();
    fs::copy_file(fuentes / "results/qt/tests/data/EjemploO.res", base + "/Resultados/EjemploO.res");
    Resultados r(*dameDirectorios());
    ASSERT_TRUE(r.cargarFicheroRes("EjemploO", "")) << textosMensajes();
    dameCambios().ponBooleano("Calculado", 1);
    v->ponResultadosDemanda(&r);
    QTreeWidget& arbol = v->dameArbolResultados();
    ASSERT_EQ(arbol.topLevelItemCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(1)->text(0), "Agrupaciones");
    QTreeWidgetItem* edificio = arbol.topLevelItem(0);
    ASSERT_GT(edificio->childCount(), 0);
    ASSERT_GT(edificio->child(0)->childCount(), 0);
    auto activo = [&v]() -> QWidget* {
        QMdiSubWindow* s = v->dameAreaMDI().activeSubWindow();
        return s && s->isVisible() ? s->widget() : nullptr;
    };
    VentanasResultados& formularios = v->dameVentanasResultados();
    arbol.setCurrentItem(edificio);
    EXPECT_EQ(activo(), &formularios.dameEdificio());
    arbol.setCurrentItem(edificio->child(0)->child(0));
    EXPECT_EQ(activo(), &formularios.dameEspacio());
    EXPECT_NE(formularios.dameEspacio().resultadoEspacio, nullptr);
    // A double-click on the monthly cooling chart puts its picture in the list and shows it.
    TforResEspacio& espacio = formularios.dameEspacio();
    espacio.pcDemanda->setCurrentIndex(0);
    QTest::mouseDClick(espacio.ChartRef->viewport(), Qt::LeftButton, {}, espacio.ChartRef->viewport()->rect().center());
    EXPECT_EQ(activo(), &v->dameVentanaFotos());
    ASSERT_EQ(v->dameVentanaFotos().raiz->childCount(), 1);
    EXPECT_EQ(desdeUnicode(v->dameVentanaFotos().raiz->child(0)->text(0)), "D. Ref. " + espacio.nombreResultado);
    arbol.setCurrentItem(edificio);
    arbol.setCurrentItem(edificio->child(0)->child(0));
    arbol.setCurrentItem(arbol.topLevelItem(1));   // "Agrupaciones": no form, the bare area
    EXPECT_EQ(activo(), nullptr);
    EXPECT_EQ(ventanasVaciasMDI(*v), "");

    QMenu& menu = v->damePopupResultados();
    menu.findChild<QAction*>("Comparar1")->trigger();
    EXPECT_EQ(activo(), &v->dameVentanaComparar());
    EXPECT_EQ(v->dameVentanaComparar().Arbol->topLevelItemCount(), 2);
    menu.findChild<QAction*>("VisualizarImgenes1")->trigger();
    EXPECT_EQ(activo(), &v->dameVentanaFotos());
    guion.vaciar();
    menu.findChild<QAction*>("CompararEspacios1")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    ASSERT_NE(v->dameVentanaCompararEspacios(), nullptr);
    EXPECT_EQ(activo(), v->dameVentanaCompararEspacios());

    arbol.setCurrentItem(edificio->child(0)->child(0));
    v->ponResultadosDemanda(nullptr);
    EXPECT_EQ(arbol.topLevelItemCount(), 0);
    EXPECT_EQ(formularios.dameEspacio().resultadoEspacio, nullptr);
    EXPECT_FALSE(formularios.dameEspacio().isVisible());
    EXPECT_FALSE(v->dameVentanaCompararEspacios()->isVisible());
}

// "Calcular" of the demand edition with its runs switched off loads the results on disk:
// a results file fills the demand tree and its building form until another project is
// read; without one the loader's message comes and the tree stays empty.
TEST_F(VentanaPrincipal, CalcularDeDemandaLlenaElArbol) {
    const path fuentes = path(ZENDA_EJEMPLO).parent_path().parent_path();
    for (const bool hayFichero : {true, false}) {
        SCOPED_TRACE(hayFichero);
        prueba::ContextoDelCaso caso(guion, [this] { prepararContexto(); });
        const std::string copia = copiarEjemplo();
        auto v = ventanaDemandaSinCalculos(copia);
        ASSERT_NE(v, nullptr) << textosMensajes();
        const std::string demanda = base + "/Resultados/Demanda.res";
        fs::remove(demanda);
        if (hayFichero) fs::copy_file(fuentes / "results/qt/tests/data/EjemploO.res", demanda);
        guion.vaciar();
        QSignalSpy fin(v.get(), &TforVentanaPrincipal::calculoTerminado);
        ASSERT_TRUE(v->calcular());
        ASSERT_TRUE(fin.wait(30000));
        EXPECT_EQ(fin.at(0).at(0).toBool(), hayFichero) << textosMensajes();
        QTreeWidget& arbol = v->dameArbolResultados();
        if (!hayFichero) {
            EXPECT_EQ(arbol.topLevelItemCount(), 0);
            EXPECT_EQ(v->dameResultadosDemanda(), nullptr);
            EXPECT_NE(textosMensajes().find("no se pueden visualizar"), std::string::npos) << textosMensajes();
            continue;
        }
        ASSERT_EQ(arbol.topLevelItemCount(), 2);
        EXPECT_TRUE(arbol.isVisible());
        EXPECT_EQ(arbol.topLevelItem(1)->text(0), "Agrupaciones");
        // The building's form comes up at once: no blank form stands in for the results.
        TforResEdificio& edificio = v->dameVentanasResultados().dameEdificio();
        ASSERT_NE(v->dameAreaMDI().activeSubWindow(), nullptr);
        EXPECT_EQ(v->dameAreaMDI().activeSubWindow()->widget(), &edificio);
        EXPECT_EQ(arbol.currentItem(), arbol.topLevelItem(0));
        arbol.setCurrentItem(arbol.topLevelItem(0));
        EXPECT_TRUE(edificio.isVisible());
        EXPECT_EQ(edificio.edCalObj->text(), "-47.08");
        EXPECT_EQ(edificio.edCalRef->text(), "24.31");
        EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_demanda.png"));
        // Another project read: the demand results of this one leave the tree and the form.
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
        EXPECT_EQ(arbol.topLevelItemCount(), 0);
        EXPECT_EQ(v->dameResultadosDemanda(), nullptr);
        EXPECT_EQ(edificio.resultadoAgrupacion, nullptr);
    }
}

// The demand tree's group entries: a group made of two spaces joins the tree and the
// project (marked changed) and its node shows the group; editing changes the node's
// group; "Editar" without a selected node says so; deleting asks, and "No" keeps it.
// "Comparar Espacios" shows the two-space comparison over the demand tree.
TEST_F(VentanaPrincipal, AgrupacionesDelArbolDeDemanda) {
    const path fuentes = path(ZENDA_EJEMPLO).parent_path().parent_path();
    const std::string copia = copiarEjemplo();
    auto v = ventanaDemandaSinCalculos(copia);
    ASSERT_NE(v, nullptr) << textosMensajes();
    fs::copy_file(fuentes / "results/qt/tests/data/EjemploO.res", base + "/Resultados/Demanda.res",
                  fs::copy_options::overwrite_existing);
    QSignalSpy fin(v.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(v->calcular());
    ASSERT_TRUE(fin.wait(30000));
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes();
    guion.vaciar();
    dameCambios().ponBooleano("Cambios", 0);
    QTreeWidget& arbol = v->dameArbolResultados();
    auto accion = [&](const char* nombre) { return v->findChild<QAction*>(nombre); };
    auto agrupaciones = [&] { return arbol.topLevelItem(arbol.topLevelItemCount() - 1); };
    ASSERT_EQ(agrupaciones()->text(0), "Agrupaciones");
    ASSERT_EQ(agrupaciones()->childCount(), 0);

    bool capturado = false;
    v->ponEjecutarDialogo([&](QDialog& dialogo) {
        auto& d = static_cast<TforVentanaUnionResEspacio&>(dialogo);
        for (const char* espacio : {"P01_E01", "P01_E02"}) {
            const auto nodos = d.Arbol->findItems(espacio, Qt::MatchExactly | Qt::MatchRecursive);
            if (nodos.empty()) return false;
            d.Arbol->setCurrentItem(nodos.front());
            d.Button1->click();
        }
        d.edtNombre->setText("Vivienda");
        d.resize(700, 450);
        capturado = d.grab().save(QString(ZENDA_TEST_TMP) + "/agrupacion_nueva.png");
        d.Button3->click();
        return d.result() == QDialog::Accepted;
    });
    arbol.setCurrentItem(agrupaciones());
    accion("btnCrearAgrupacion")->trigger();
    EXPECT_TRUE(capturado);
    ASSERT_EQ(agrupaciones()->childCount(), 1) << textosMensajes();
    EXPECT_EQ(agrupaciones()->child(0)->text(0), "Vivienda");
    ASSERT_EQ(v->dameProyecto().dameGruposEspacios().size(), 1u);
    UnionResEspacio* grupo = v->dameProyecto().dameGruposEspacios()[0].get();
    EXPECT_EQ(grupo->dameNombre(), "Vivienda");
    EXPECT_EQ(grupo->dameTipoUnion(), 0);
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    aceptarNombrePropuesto(*v);
    ASSERT_TRUE(v->guardarComo()) << textosMensajes();
    EXPECT_NE(leerBytesFichero(copia).find("\"Vivienda\" = SPC-UNION"), std::string::npos);
    arbol.setCurrentItem(agrupaciones()->child(0));
    TforResEspacio& formulario = v->dameVentanasResultados().dameEspacio();
    EXPECT_TRUE(formulario.isVisible());
    EXPECT_EQ(formulario.resultadoAgrupacion, grupo);
    // Without the peak-load run the members still weigh by their areas (30 and 20 m²).
    ASSERT_EQ(grupo->dameMiembros().size(), 2u);
    const ResEspacio& e1 = *grupo->dameMiembros()[0];
    const ResEspacio& e2 = *grupo->dameMiembros()[1];
    const double enero = (30.0 * e1.dameDemandaMensualCal()[0] + 20.0 * e2.dameDemandaMensualCal()[0]) / 50;
    EXPECT_LT(enero, -1);
    EXPECT_NEAR(formulario.ChartCal->dameGrafico().dameSeries()[0].valores[0], enero, 1e-4);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_agrupacion.png"));

    // Editing: the dialog holds the group's members; "Máximo de la suma" is stored.
    int miembros = 0;
    v->ponEjecutarDialogo([&](QDialog& dialogo) {
        auto& d = static_cast<TforVentanaUnionResEspacio&>(dialogo);
        miembros = d.Lista->count();
        d.rg->boton(1)->click();
        d.edtNombre->setText("Casa");
        d.Button3->click();
        return d.result() == QDialog::Accepted;
    });
    accion("btnEditarAgrupacion")->trigger();
    EXPECT_EQ(miembros, 2);
    EXPECT_EQ(grupo->dameTipoUnion(), 1);
    // The new name is the node's, in the view and in the results tree it is copied from.
    EXPECT_EQ(agrupaciones()->child(0)->text(0), "Casa");
    EXPECT_EQ(nodoDe(agrupaciones()->child(0))->texto, "Casa");
    EXPECT_EQ(formulario.windowTitle(), QString::fromUtf8("Resultados de la agrupación - Casa"));
    arbol.setCurrentItem(nullptr);
    accion("btnEditarAgrupacion")->trigger();
    EXPECT_NE(textosMensajes().find("Debe seleccionar un nodo del arbol"), std::string::npos) << textosMensajes();

    // Deleting: "No" keeps the group, "Sí" takes it off the tree, the form and the project.
    arbol.setCurrentItem(agrupaciones()->child(0));
    guion.vaciar();
    guion.encolarRespuesta(false);
    accion("btnEliminarAgrupacion")->trigger();
    EXPECT_NE(textosMensajes().find("Desea eliminar la agrupaci\xF3n Casa ?"), std::string::npos)
        << textosMensajes();
    ASSERT_EQ(agrupaciones()->childCount(), 1);
    arbol.setCurrentItem(agrupaciones()->child(0));
    guion.encolarRespuesta(true);
    accion("btnEliminarAgrupacion")->trigger();
    EXPECT_EQ(agrupaciones()->childCount(), 0);
    EXPECT_TRUE(v->dameProyecto().dameGruposEspacios().empty());
    EXPECT_EQ(formulario.resultadoAgrupacion, nullptr);

    // The two-space comparison over the demand tree.
    accion("CompararEspacios1")->trigger();
    TforVentanaCompararEspacios* comparar = v->dameVentanaCompararEspacios();
    ASSERT_NE(comparar, nullptr);
    EXPECT_TRUE(comparar->isVisible());
    EXPECT_EQ(comparar->Arbol1->topLevelItemCount(), arbol.topLevelItemCount());
    EXPECT_EQ(comparar->dameEspacio1(), nullptr);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_comparar_espacios.png"));

    // "Comparar" with a space picked; a new calculation empties and hides both comparisons.
    accion("Comparar1")->trigger();
    TforVentanaComparar& varios = v->dameVentanaComparar();
    EXPECT_TRUE(varios.isVisible());
    const auto nodos = varios.Arbol->findItems("P01_E01", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(nodos.empty());
    varios.ArbolClick(nodos.front());
    ASSERT_EQ(varios.dameSeleccion().size(), 1u);
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/principal_comparar.png"));
    fin.clear();
    ASSERT_TRUE(v->calcular());
    ASSERT_TRUE(fin.wait(30000));
    ASSERT_TRUE(fin.at(0).at(0).toBool()) << textosMensajes();
    EXPECT_FALSE(varios.isVisible());
    EXPECT_EQ(varios.Arbol->topLevelItemCount(), 0);
    EXPECT_TRUE(varios.dameSeleccion().empty());
    EXPECT_FALSE(comparar->isVisible());
    EXPECT_EQ(comparar->Arbol1->topLevelItemCount(), 0);
    EXPECT_EQ(comparar->dameEspacio1(), nullptr);
    dameVersion().ponCodigoVersion(0);
}

// An engine run stopped at the minimum requirements (exit code 2) shows the requirements
// window over the project's log in the temporary folder.
TEST_F(VentanaPrincipal, RequisitosMinimosIncumplidos) {
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    const char* log = "MURO1, \"CONDENSACIONES SUPERFICIALES\"\nV1,\t\"PERMEABILIDAD\"\n"
                      "MURO2, \"CONDENSACIONES SUPERFICIALES\"\nNO CUMPLE";
    prueba::escribir(base + "/Temporal/Ejemplo.log", log);
    guion.vaciar();
    QString titulo, texto;
    bool lista = false;
    int veces = 0;
    v->ponEjecutarDialogo([&](QDialog& dialogo) {
        auto& f = static_cast<TforRequerimientos&>(dialogo);
        ++veces;
        titulo = f.windowTitle();
        lista = !f.mmCondensaciones->isHidden();
        texto = f.mmCondensaciones->toPlainText();
        f.grab().save(QString(ZENDA_TEST_TMP) + "/requerimientos_minimos.png");
        return true;
    });
    v->mostrarRequerimientos();
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(titulo, QString::fromUtf8("Requerimientos mínimos"));
    EXPECT_TRUE(lista);
    EXPECT_EQ(texto, "\"CONDENSACIONES SUPERFICIALES\"\n\nMURO1\nMURO2\n\n\"PERMEABILIDAD\"\n\nV1\n");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// "Siguiente" of the options dialog opens the 2D plan editor on the open project's floors.
TEST_F(VentanaPrincipal, SiguienteAbreElEditorDePlanos) {
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    emit v->dameVentanaOpciones().siguiente();
    QWidget* plano = nullptr;
    for (QMdiSubWindow* ventana : v->dameAreaMDI().subWindowList())
        if (ventana->widget()->objectName() == "forVentanaPoligono" && !ventana->isHidden()) plano = ventana->widget();
    ASSERT_TRUE(plano);
    bool conPlanta = false;
    for (QComboBox* lista : plano->findChildren<QComboBox*>()) conPlanta |= lista->findText("P01") >= 0;
    EXPECT_TRUE(conPlanta);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// "Sistema" opens the systems window in the MDI area, once.
TEST_F(VentanaPrincipal, SistemaAbreLaVentanaDeSistemas) {
    registrarClasesHVAC();   // as the program's start-up does
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    v->dameBoton("btnSistema")->setEnabled(true);
    v->dameBoton("btnSistema")->trigger();
    v->dameBoton("btnSistema")->trigger();
    int sistemas = 0;
    for (QMdiSubWindow* ventana : v->dameAreaMDI().subWindowList())
        sistemas += qobject_cast<TFormVentanaSistemas*>(ventana->widget()) != nullptr;
    EXPECT_EQ(sistemas, 1);
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// The project chooser, reached by the description's "Anterior": "Crear un Proyecto Nuevo"
// runs the new-project command, "Abrir un Proyecto Existente" opens the file chosen in the
// open dialog, no choice runs nothing; in every case the chooser hides and the five
// buttons are enabled.
TEST_F(VentanaPrincipal, ElegirProyecto) {
    struct Caso { const char* nombre; int opcion; bool pideFichero; bool abierto; };
    const Caso casos[] = {
        {"nuevo", 0, false, false},
        {"abrir", 1, true, true},
        {"sin eleccion", -1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::ContextoDelCaso caso(guion, [this] { prepararContexto(); });
        auto v = nuevaVentana();
        v->resize(1000, 700);
        v->show();
        const std::string copia = copiarEjemplo();
        int pedidos = 0;
        v->ponElegirFichero([&](bool guardar) {
            EXPECT_FALSE(guardar);
            ++pedidos;
            return copia;
        });
        const char* botones[] = {"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"};
        for (const char* b : botones) v->dameBoton(b)->setEnabled(false);
        TforVentanaDescripcion& d = v->dameVentanaDescripcion();
        v->dameBoton("btnComparar")->setEnabled(true);
        v->dameBoton("btnComparar")->trigger();
        v->dameBoton("btnComparar")->setEnabled(false);
        QTest::mouseClick(d.findChild<QPushButton*>("btnAnterior"), Qt::LeftButton);
        TforVentanaFichero& f = v->dameVentanaFichero();
        ASSERT_NE(v->dameAreaMDI().activeSubWindow(), nullptr);
        EXPECT_EQ(v->dameAreaMDI().activeSubWindow()->widget(), &f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), "ZJ");
        if (c.opcion >= 0) f.findChildren<QRadioButton*>().at(c.opcion)->setChecked(true);
        if (c.opcion == 1) {
            EXPECT_TRUE(f.grab().save(QString(ZENDA_TEST_TMP) + "/elegir_proyecto.png"));
        }
        QTest::mouseClick(f.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        EXPECT_EQ(pedidos, c.pideFichero ? 1 : 0);
        EXPECT_EQ(v->dameProyecto().dameFichero() == copia, c.abierto);
        EXPECT_FALSE(f.parentWidget()->isVisible());
        for (const char* b : botones) EXPECT_TRUE(v->dameBoton(b)->isEnabled()) << b;
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        guion.encolarRespuesta(true);
        v->close();
    }
}

// "COF" (edition 1) shows the operating-conditions window over the opened project's
// building, with as many levels as the description switches on; pressed again it shows the
// same window; a new project empties its tree.
TEST_F(VentanaPrincipal, COFAbreLaVentanaDeCondiciones) {
    dameVersion().ponCodigoVersion(1);
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    guion.vaciar();   // the test folder has no weather for the example's locality
    v->show();
    EXPECT_TRUE(v->dameBoton("btnCOF")->isEnabled());
    v->dameProyecto().dameDescripcion().nivel2 = 1;
    v->dameBoton("btnCOF")->trigger();
    v->dameBoton("btnCOF")->trigger();
    int condiciones = 0;
    for (QMdiSubWindow* ventana : v->dameAreaMDI().subWindowList())
        condiciones += qobject_cast<TforVentanaAsignarPropiedades*>(ventana->widget()) != nullptr;
    EXPECT_EQ(condiciones, 1);
    TforVentanaAsignarPropiedades* c = VentanasCondiciones::dameCondiciones(&v->dameAreaMDI());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->rgNiveles->findChildren<QRadioButton*>().size(), 2);
    ASSERT_GE(c->tvGeometria->topLevelItemCount(), 2);
    QTreeWidgetItem* edificio = c->tvGeometria->topLevelItem(0);
    EXPECT_EQ(edificio->text(0), QStringLiteral("Edificio"));
    EXPECT_GT(edificio->childCount(), 0);   // the example's floors
    // "..." shows the schedule editor; its "Aceptar" comes back.
    TforVentanaHorarios* h = VentanasCondiciones::dameHorarios(&v->dameAreaMDI());
    ASSERT_NE(h, nullptr);
    auto puntos = c->findChildren<QPushButton*>();
    const auto boton = std::find_if(puntos.begin(), puntos.end(), [](QPushButton* b) { return b->text() == "..."; });
    ASSERT_NE(boton, puntos.end());
    (*boton)->click();
    EXPECT_TRUE(h->isVisible());
    h->btnAceptar->click();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    v->resize(1200, 800);
    QApplication::processEvents();
    v->grab().save(QString(ZENDA_TEST_TMP) + "/cof.png");
    // The conditions folder is no condition: no name, pages or "Aceptar" beside it.
    c->tvGeometria->setCurrentItem(c->tvGeometria->topLevelItem(1));
    for (QLabel* etiqueta : c->findChildren<QLabel*>())
        if (etiqueta->text() == QStringLiteral("Nombre")) {
            EXPECT_FALSE(etiqueta->isVisible());
        }
    EXPECT_FALSE(c->pcPagina->isVisible());
    QApplication::processEvents();
    v->grab().save(QString(ZENDA_TEST_TMP) + "/cof_carpeta.png");

    VentanasCondiciones::limpiar(&v->dameAreaMDI());
    EXPECT_EQ(c->tvGeometria->topLevelItemCount(), 0);
}

// The 3D editor's hidden ToolButton7 shows the operating-conditions window over the
// opened building, with the levels left as they were; pressed again it rebuilds the tree.
// The schedule editor reached from there keeps the project commands off, as from "COF".
TEST_F(VentanaPrincipal, BotonOcultoDelEditor3DMuestraLasCondiciones) {
    dameVersion().ponCodigoVersion(1);
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    guion.vaciar();
    v->show();
    auto* boton = v->dameVisualizacion3D().findChild<QAction*>("ToolButton7");
    ASSERT_NE(boton, nullptr);
    EXPECT_FALSE(boton->isVisible());
    EXPECT_EQ(VentanasCondiciones::dameCondiciones(&v->dameAreaMDI()), nullptr);
    int plantas = 0;
    Edificio* edificio = Edificio::dameInstancia();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) plantas += dynamic_cast<Planta*>(edificio->dameHijo(i)) != nullptr;
    ASSERT_GT(plantas, 0);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        boton->trigger();
        TforVentanaAsignarPropiedades* c = VentanasCondiciones::dameCondiciones(&v->dameAreaMDI());
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisible());
        ASSERT_GE(c->tvGeometria->topLevelItemCount(), 2);
        EXPECT_EQ(c->tvGeometria->topLevelItem(0)->text(0), QStringLiteral("Edificio"));
        EXPECT_EQ(c->tvGeometria->topLevelItem(0)->childCount(), plantas);
        EXPECT_EQ(c->rgNiveles->findChildren<QRadioButton*>().size(), 1);
        if (vez == 0) c->limpiar();
    }
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    TforVentanaAsignarPropiedades* c = VentanasCondiciones::dameCondiciones(&v->dameAreaMDI());
    auto puntos = c->findChildren<QPushButton*>();
    const auto tres = std::find_if(puntos.begin(), puntos.end(), [](QPushButton* b) { return b->text() == "..."; });
    ASSERT_NE(tres, puntos.end());
    (*tres)->click();
    EXPECT_FALSE(v->dameBoton("btnCOF")->isEnabled());
    VentanasCondiciones::dameHorarios(&v->dameAreaMDI())->btnAceptar->click();
    EXPECT_TRUE(v->dameBoton("btnCOF")->isEnabled());
    v->resize(1200, 800);
    QApplication::processEvents();
    EXPECT_TRUE(v->grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_desde_3d.png"));
}

// "COF" while singular elements are being created in the 3D editor is refused with a message;
// an open building tree window is closed before the conditions window opens.
TEST_F(VentanaPrincipal, COFDejaElEditor3DEnOrden) {
    dameVersion().ponCodigoVersion(1);
    auto v = nuevaVentana();
    const std::string copia = copiarEjemplo();
    ASSERT_TRUE(v->abrirProyecto(copia)) << textosMensajes();
    guion.vaciar();
    v->show();
    QAction* singulares = v->dameVisualizacion3D().dameAccion("btnCrearCubiertas");
    QAction* arbol = v->dameVisualizacion3D().dameAccion("btnArbol");
    singulares->setChecked(true);
    v->dameBoton("btnOpciones")->setChecked(true);
    v->dameBoton("btnCOF")->trigger();
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "Debe terminar la creaci\xF3n de Elementos Singulares,\n antes de salir de la visualizaci\xF3n 3D");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_FALSE(v->dameBoton("btnOpciones")->isChecked());
    EXPECT_EQ(VentanasCondiciones::dameCondiciones(&v->dameAreaMDI()), nullptr);

    singulares->setChecked(false);
    arbol->trigger();
    ASSERT_TRUE(arbol->isChecked());
    guion.vaciar();
    v->dameBoton("btnCOF")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_FALSE(arbol->isChecked());
    EXPECT_FALSE(v->dameVisualizacion3D().dameVentanaArbol().isVisible());
    TforVentanaAsignarPropiedades* c = VentanasCondiciones::dameCondiciones(&v->dameAreaMDI());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());

    // The schedule editor keeps the project commands off until its "Aceptar".
    const char* comandos[] = {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones",
                              "btn3D",    "btnBaseDatos", "btnExportar", "btnCOF", "btnCalcular"};
    auto puntos = c->findChildren<QPushButton*>();
    const auto boton = std::find_if(puntos.begin(), puntos.end(), [](QPushButton* b) { return b->text() == "..."; });
    ASSERT_NE(boton, puntos.end());
    (*boton)->click();
    for (const char* n : comandos) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(v->dameBoton(n)->isEnabled());
    }
    VentanasCondiciones::dameHorarios(&v->dameAreaMDI())->btnAceptar->click();
    for (const char* n : comandos) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(v->dameBoton(n)->isEnabled());
    }
}

// "Descripción", "Resultados" and "Opciones" leave the 3D editor as "COF" does: refused
// with the message while singular elements are being created there (the command not run,
// its button raised); otherwise run with the building tree closed. "BD" closes the tree.
TEST_F(VentanaPrincipal, ComandosQueDejanElEditor3D) {
    auto v = nuevaVentana();
    ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
    v->show();
    QAction* singulares = v->dameVisualizacion3D().dameAccion("btnCrearCubiertas");
    QAction* arbol = v->dameVisualizacion3D().dameAccion("btnArbol");
    const std::string aviso = "Debe terminar la creaci\xF3n de Elementos Singulares,\n antes de salir de la visualizaci\xF3n 3D";
    struct Caso {
        const char* boton;
        bool guardaSingulares;
        std::function<bool()> hecho;
    };
    const Caso casos[] = {
        {"btnComparar", true, [&] { return v->dameVentanaDescripcion().isVisible(); }},
        {"btnOpciones", true, [&] { return v->dameVentanaOpciones().isVisible(); }},
        // Without a calculation it only says so.
        {"btnResultados", true, [&] { return guion.numeroMensajes() == 1 && guion.ultimoMensaje().texto != aviso; }},
        {"btnBaseDatos", false, [] { return true; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        QAction* boton = v->dameBoton(c.boton);
        boton->setEnabled(true);
        v->mostrarEditorPlano();
        if (c.guardaSingulares) {
            singulares->setChecked(true);
            guion.vaciar();
            boton->trigger();
            ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
            EXPECT_EQ(guion.ultimoMensaje().texto, aviso);
            EXPECT_FALSE(boton->isChecked());
            EXPECT_FALSE(c.hecho());
            singulares->setChecked(false);
        }
        arbol->trigger();
        ASSERT_TRUE(v->dameVisualizacion3D().dameVentanaArbol().isVisible());
        guion.vaciar();
        boton->trigger();
        EXPECT_FALSE(arbol->isChecked());
        EXPECT_FALSE(v->dameVisualizacion3D().dameVentanaArbol().isVisible());
        EXPECT_TRUE(c.hecho()) << textosMensajes();
    }
}

// Every command that shows a form in the MDI area leaves there only windows with a title
// and something in them, in each edition; so does switching edition, which puts the
// shown forms away.
TEST_F(VentanaPrincipal, ComandosDejanSoloVentanasConTituloYContenido) {
    registrarClasesHVAC();   // as the program's start-up does
    struct Caso {
        unsigned char edicion;
        std::vector<const char*> botones;
    };
    const Caso casos[] = {
        {0, {"btnComparar", "btnOpciones"}},
        {4, {"btnComparar", "btnSistema", "btnCambiar"}},
        {1, {"btnCOF", "btnComparar"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("edici\xC3\xB3n " + std::to_string(c.edicion));
        dameVersion().ponCodigoVersion(c.edicion);
        auto v = nuevaVentana();
        v->resize(1200, 800);
        v->show();
        ASSERT_TRUE(v->abrirProyecto(copiarEjemplo())) << textosMensajes();
        guion.vaciar();
        for (const char* boton : c.botones) {
            SCOPED_TRACE(boton);
            v->dameBoton(boton)->setEnabled(true);
            v->dameBoton(boton)->trigger();
            QApplication::processEvents();
            EXPECT_EQ(ventanasVaciasMDI(*v), "");
            // A form is shown, except after the edition switch, which leaves the area bare.
            int visibles = 0;
            for (QMdiSubWindow* s : v->dameAreaMDI().subWindowList()) visibles += s->isVisible();
            EXPECT_EQ(visibles > 0, std::string(boton) != "btnCambiar");
        }
        if (c.edicion == 0) {
            v->mostrarEditorPlano();
            QApplication::processEvents();
            EXPECT_EQ(ventanasVaciasMDI(*v), "");
        }
    }
    dameVersion().ponCodigoVersion(0);
}
