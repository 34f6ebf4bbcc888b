// The desktop program's start-up and the life of an open project in its main window: the
// command line's name taken from the folder the user started in, start-up messages never
// under the splash, Qt's own texts in Spanish, a file that is not a project refused,
// forms closed with their own button brought back whole, and the question about unsaved
// work asked only when there is some.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "common/qt/TraduccionesQt.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaInicio.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/TforVentanaUnionEspacios.h"
#include "common/Cambios.h"
#include "common/prueba/ArbolEjecucion.h"
#include "platform/prueba/DiscoLleno.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "model/Edificio.h"
#include "platform/Rutas.h"
#include "platform/Texto1252.h"
#include "platform/qt/TextoQt.h"
#include "writer/Codigo.h"
#include "writer/ConstantesCodigo.h"
#include "app/tests/EntornoApp.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The scripted port that also notes, for every message, whether a start-up window was
// on screen over the main window when it came.
class PuertoConSplash : public PuertoUIGuion {
public:
    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override {
        bajoSplash += splashVisible() ? 1 : 0;
        PuertoUIGuion::mostrar(texto, titulo, icono);
    }
    bool preguntar(const std::string& texto, const std::string& titulo) override {
        bajoSplash += splashVisible() ? 1 : 0;
        return PuertoUIGuion::preguntar(texto, titulo);
    }
    static bool splashVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (dynamic_cast<TforVentanaInicio*>(w) || dynamic_cast<TSplash_Form*>(w))) return true;
        return false;
    }
    int bajoSplash = 0;
};

class InicioYCierre : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        inicio = fs::current_path();
    }
    void TearDown() override {
        ventana.reset();
        fs::current_path(inicio);
        dameVersion().ponCodigoVersion(0);
    }

    void nuevaVentana() {
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        ventana->ponAbrirDocumento([](const std::string&) { return true; });
        ventana->resize(1200, 800);
        ventana->show();
    }

    std::string copiar(const std::string& origen, const std::string& carpeta) {
        fs::create_directories(base + "/" + carpeta);
        const std::string copia = base + "/" + carpeta + "/" + fs::path(origen).filename().string();
        fs::copy_file(origen, copia, fs::copy_options::overwrite_existing);
        return copia;
    }

    // The window closed: the questions it asked, the first answered as given.
    std::vector<std::string> cerrar(PuertoUI::Respuesta guardar = PuertoUI::Respuesta::no) {
        guion.vaciar();
        guion.encolarRespuestaConCancelar(guardar);
        guion.encolarRespuesta(true);
        EXPECT_TRUE(ventana->close());
        std::vector<std::string> preguntas;
        for (const auto& m : guion.dameMensajes()) preguntas.push_back(m.texto);
        return preguntas;
    }

    fs::path inicio;
    VentanaPrueba ventana;
};

// The scripted port that notes, for every message, the windows kept on top of the others
// that were on screen when it came: such a window hides the box.
class PuertoVigia : public PuertoUIGuion {
public:
    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override {
        anotar(texto);
        PuertoUIGuion::mostrar(texto, titulo, icono);
    }
    bool preguntar(const std::string& texto, const std::string& titulo) override {
        anotar(texto);
        return PuertoUIGuion::preguntar(texto, titulo);
    }
    Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) override {
        anotar(texto);
        return PuertoUIGuion::preguntarConCancelar(texto, titulo);
    }
    std::vector<std::string> tapados;   // "<message>: <window>"

private:
    void anotar(const std::string& texto) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
                tapados.push_back(utf8DesdeWin1252(texto) + ": " + w->windowTitle().toStdString());
    }
};

const std::string kSalir = "\xBF" "Desea salir de la Aplicaci\xF3n?";
const std::string kGuardar = "\xBF" "Desea guardar los cambios?";

}  // namespace

// The command line's name, relative or absolute, with blanks (several arguments) or
// accents, names the file in the folder the user started in.
TEST_F(InicioYCierre, LineaDeComandosDesdeLaCarpetaDelUsuario) {
    const std::string usuario = base + "/Mis proyectos";
    fs::create_directories(usuario + "/c\xC3\xA1lculos de junio");
    fs::current_path(usuario);
    struct Caso {
        std::vector<std::string> argumentos;
        std::string esperado;
    };
    const Caso casos[] = {
        {{"Ejemplo.CTE"}, usuario + "/Ejemplo.CTE"},
        {{"./sub/../Ejemplo.CTE"}, usuario + "/Ejemplo.CTE"},
        {{"../Datos/Ejemplo.CTE"}, base + "/Datos/Ejemplo.CTE"},
        {{"c\xC3\xA1lculos de junio/Casa nueva.CTE"}, usuario + "/c\xC3\xA1lculos de junio/Casa nueva.CTE"},
        {{"c\xC3\xA1lculos", "de", "junio/Casa", "nueva.CTE"}, usuario + "/c\xC3\xA1lculos de junio/Casa nueva.CTE"},
        {{base + "/Datos/Ejemplo.CTE"}, base + "/Datos/Ejemplo.CTE"},
        {{"0"}, "0"},
        {{}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        std::vector<std::string> textos = {"ZendaMain"};
        textos.insert(textos.end(), c.argumentos.begin(), c.argumentos.end());
        std::vector<char*> argv;
        for (std::string& t : textos) argv.push_back(t.data());
        argv.push_back(nullptr);
        EXPECT_EQ(ficheroLineaComandos(static_cast<int>(textos.size()), argv.data()), c.esperado);
    }
}

// Started in the user's folder on a relative name, with the program's folder made the
// working one by the start-up: the project in the user's folder is the one opened.
TEST_F(InicioYCierre, ProyectoRelativoAbiertoTrasCambiarDeCarpeta) {
    const std::string copia = copiar(ZENDA_EJEMPLO, "Mis proyectos/d\xC3\xAD" "a 1");
    fs::current_path(base + "/Mis proyectos");
    char programa[] = "ZendaMain", nombre[] = "d\xC3\xAD" "a 1/Ejemplo.CTE";
    char* argv[] = {programa, nombre, nullptr};
    const std::string fichero = ficheroLineaComandos(2, argv);
    fs::current_path(base);   // what the folder table does in the program
    nuevaVentana();
    mostrarVentanaInicial(*ventana, fichero);
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), copia);
    EXPECT_EQ(ventana->windowTitle(), "ZENDA - Ejemplo");
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_TRUE(ventana->dameBoton("btnCalcular")->isEnabled());
}

// A command-line file that cannot be opened: its message comes with no start-up window
// over it, on its own (no empty list of badly defined elements), and the title names no
// project.
TEST_F(InicioYCierre, MensajesDelInicioSinSplashEncima) {
    PuertoConSplash puerto;
    PuertoUIInstalado instalado(puerto);
    nuevaVentana();
    mostrarVentanaInicial(*ventana, base + "/Datos/NoExiste.CTE");
    const auto mensajes = puerto.dameMensajes();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].texto.find("No se puede abrir el fichero"), std::string::npos) << mensajes[0].texto;
    EXPECT_EQ(puerto.bajoSplash, 0);
    EXPECT_FALSE(PuertoConSplash::splashVisible());
    EXPECT_EQ(ventana->windowTitle(), "ZENDA");
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), "Defecto");
}

// Files that are not projects are refused with a message and left as they were; the
// window keeps no project that a save could write over them.
TEST_F(InicioYCierre, FicheroQueNoEsUnProyecto) {
    nuevaVentana();
    const std::string ejemplo = copiar(ZENDA_EJEMPLO, "Datos");
    ASSERT_TRUE(ventana->abrirProyecto(ejemplo)) << textosMensajes();
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    const Caso casos[] = {
        {"notas.CTE", "Lista de la compra: pan, leche\n"},
        {"informe.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj << /Type /Catalog >> endobj\n"},
        {"vacio.CTE", ""},
        {"solo_cambios.CTE", "CAMBIO = SI\nCAMBIO-VASTRON = SI\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = base + "/Datos/" + c.nombre;
        prueba::escribir(ruta, c.bytes);
        guion.vaciar();
        EXPECT_FALSE(ventana->abrirProyecto(ruta));
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_NE(guion.ultimoMensaje().texto.find(ruta), std::string::npos) << guion.ultimoMensaje().texto;
        EXPECT_EQ(ventana->dameProyecto().dameFichero(), "Defecto");
        EXPECT_EQ(ventana->windowTitle(), "ZENDA");
        EXPECT_FALSE(ventana->dameBoton("btnGuardar")->isEnabled());
        EXPECT_FALSE(ventana->dameBoton("btnCalcular")->isEnabled());
        EXPECT_EQ(prueba::leer(ruta), c.bytes);
        EXPECT_FALSE(fs::exists(base + "/Datos/" + fs::path(c.nombre).stem().string() + ".BAK"));
    }
}

// A form closed with its sub-window's own button comes back with its content when its
// command is given again.
TEST_F(InicioYCierre, FormularioCerradoVuelveConSuContenido) {
    nuevaVentana();
    ASSERT_TRUE(ventana->abrirProyecto(copiar(ZENDA_EJEMPLO, "Datos"))) << textosMensajes();
    for (const char* boton : {"btnComparar", "btnOpciones"}) {
        SCOPED_TRACE(boton);
        ventana->dameBoton(boton)->trigger();
        QMdiSubWindow* s = ventana->dameAreaMDI().activeSubWindow();
        ASSERT_NE(s, nullptr);
        QWidget* formulario = s->widget();
        ASSERT_TRUE(formulario->isVisible());
        s->close();
        EXPECT_FALSE(formulario->isVisible());
        ventana->dameBoton(boton)->trigger();
        EXPECT_EQ(ventana->dameAreaMDI().activeSubWindow(), s);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(formulario->isVisible());
    }
}

// The question about unsaved work over a project's life, in the regulation check and the
// energy rating: a plain open or a save leaves nothing to ask; an edit does.
TEST_F(InicioYCierre, PreguntaDeGuardarSoloConCambios) {
    registrarClasesHVAC();
    struct Caso {
        const char* nombre;
        int edicion;
        bool guardar, editar;
        std::vector<std::string> preguntas;
    };
    const Caso casos[] = {
        {"abrir y cerrar", 0, false, false, {kSalir}},
        {"abrir, guardar y cerrar", 0, true, false, {kSalir}},
        {"editar y cerrar", 0, false, true, {kGuardar}},
        {"editar, guardar y cerrar", 0, true, true, {kSalir}},
        {"calificacion: abrir y cerrar", 4, false, false, {kSalir}},
        {"calificacion: abrir, guardar y cerrar", 4, true, false, {kSalir}},
        {"calificacion: editar y cerrar", 4, false, true, {kGuardar}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        nuevaVentana();
        std::string proyectoCopiado;
        if (c.edicion == 4) {
            copiar(std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.xml", "Datos");
            proyectoCopiado = copiar(std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.CTE", "Datos");
        } else {
            proyectoCopiado = copiar(ZENDA_EJEMPLO, "Datos");
        }
        ASSERT_TRUE(ventana->abrirProyecto(proyectoCopiado)) << textosMensajes();
        if (c.editar) {
            TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
            d.mostrarDatosEdificio();
            d.findChild<QLineEdit*>("edRenovaciones")->setText("2.5");
            ASSERT_TRUE(d.aceptar()) << textosMensajes();
        }
        aceptarNombrePropuesto(*ventana);
        if (c.guardar) {
            ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        }
        EXPECT_EQ(cerrar(), c.preguntas) << textosMensajes();
        ventana.reset();
        dameVersion().ponCodigoVersion(0);
    }
}

// Qt's own buttons and dialogs speak the interface's language: Spanish, unless English
// is chosen.
TEST_F(InicioYCierre, TextosDeQtEnEspanol) {
    struct Caso {
        signed char idioma;
        QString si, no, cancelar;
    };
    const Caso casos[] = {
        {0, QString::fromUtf8("&S\xC3\xAD"), "&No", "Cancelar"},
        {2, QString::fromUtf8("&S\xC3\xAD"), "&No", "Cancelar"},
        {1, "&Yes", "&No", "Cancel"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        dameIdioma()->ponCodigoIdioma(c.idioma);
        EXPECT_TRUE(cargarTraduccionesQt(*QApplication::instance()));
        QMessageBox caja(QMessageBox::Question, "Confirmar", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(caja.button(QMessageBox::Yes)->text(), c.si);
        EXPECT_EQ(caja.button(QMessageBox::No)->text(), c.no);
        EXPECT_EQ(caja.button(QMessageBox::Cancel)->text(), c.cancelar);
        for (QTranslator* t : QApplication::instance()->findChildren<QTranslator*>()) {
            QApplication::removeTranslator(t);
            delete t;
        }
    }
    dameIdioma()->ponCodigoIdioma(0);
}

// "0" on the command line asks for the project, as "Abrir" does, and opens the one chosen.
TEST_F(InicioYCierre, LineaDeComandosCeroPideElFichero) {
    const std::string ejemplo = copiar(ZENDA_EJEMPLO, "Datos");
    char programa[] = "ZendaMain", cero[] = "0";
    char* argv[] = {programa, cero, nullptr};
    const std::string fichero = ficheroLineaComandos(2, argv);
    nuevaVentana();
    int pedidos = 0;
    ventana->ponElegirFichero([&](bool guardar) {
        EXPECT_FALSE(guardar);
        ++pedidos;
        return ejemplo;
    });
    mostrarVentanaInicial(*ventana, fichero);
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), ejemplo) << textosMensajes();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}

// Every change "Aceptar" stores in the options is work to save: the close asks for it.
TEST_F(InicioYCierre, OpcionesAceptadasPidenGuardar) {
    struct Caso {
        const char* nombre;
        std::function<void(TforVentanaOpciones&)> cambiar;
    };
    const Caso casos[] = {
        {"puente termico", [](TforVentanaOpciones& o) { o.findChild<QLineEdit*>("edTransFor")->setText("0.93"); }},
        {"construccion por defecto",
         [](TforVentanaOpciones& o) { o.findChild<QComboBox*>("cbCerramientoPE")->setEditText("Muro nuevo"); }},
        {"aislamiento perimetral", [](TforVentanaOpciones& o) { o.findChild<QCheckBox*>("cbAislamiento")->setChecked(true); }},
        {"plano de trabajo", [](TforVentanaOpciones& o) { o.findChild<QLineEdit*>("edtAncho")->setText("120"); }},
    };
    nuevaVentana();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameCambios().limpiar();   // the case before is dropped
        ASSERT_TRUE(ventana->abrirProyecto(copiar(ZENDA_EJEMPLO, "Datos"))) << textosMensajes();
        ASSERT_FALSE(dameCambios().dameCambio("Cambios"));
        ventana->dameBoton("btnOpciones")->trigger();
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        c.cambiar(o);
        guion.vaciar();
        o.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
        EXPECT_FALSE(dameCambios().dameCambio("Calculado"));
    }
    EXPECT_EQ(cerrar(), std::vector<std::string>{kGuardar}) << textosMensajes();
}

// "Aceptar" closes the options. A changed option is work to save, but only one the
// calculation reads throws the results away: accepting unchanged, or changing the work
// plane, a report section, a default of new elements or the runs of the next
// calculation, keeps them.
TEST_F(InicioYCierre, OpcionesAceptadasConservanLosResultadosQueValen) {
    const auto alternar = [](const char* casilla) {
        return [casilla](TforVentanaOpciones& o) {
            auto* c = o.findChild<QCheckBox*>(casilla);
            c->setChecked(!c->isChecked());
        };
    };
    struct Caso {
        const char* nombre;
        std::function<void(TforVentanaOpciones&)> cambiar;
        bool cambios, calculado;
    };
    const Caso casos[] = {
        {"sin cambiar nada", [](TforVentanaOpciones&) {}, false, true},
        {"plano de trabajo", [](TforVentanaOpciones& o) { o.findChild<QLineEdit*>("edtAncho")->setText("120"); }, true, true},
        {"apartado del informe", alternar("cbResEsp"), true, true},
        {"construccion por defecto",
         [](TforVentanaOpciones& o) { o.findChild<QComboBox*>("cbCerramientoPE")->setEditText("Muro nuevo"); }, true, true},
        {"azimut del edificio", [](TforVentanaOpciones& o) { o.findChild<QLineEdit*>("edtBuildingAz")->setText("30"); },
         true, false},
        {"carga punta", alternar("cbPunta"), true, true},
        {"puente termico", [](TforVentanaOpciones& o) { o.findChild<QLineEdit*>("edTransFor")->setText("0.93"); }, true,
         false},
        {"aislamiento perimetral", alternar("cbAislamiento"), true, false},
    };
    nuevaVentana();
    ventana->resize(1100, 700);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameCambios().limpiar();   // the case before is dropped
        ASSERT_TRUE(ventana->abrirProyecto(copiar(ZENDA_EJEMPLO, "Datos"))) << textosMensajes();
        dameCambios().ponBooleano("Calculado", 1);   // as a calculation leaves it
        ventana->dameBoton("btnOpciones")->trigger();
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        ASSERT_TRUE(o.isVisible());
        c.cambiar(o);
        guion.vaciar();
        o.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.cambios);
        EXPECT_EQ(dameCambios().dameCambio("Calculado"), c.calculado);
        EXPECT_FALSE(o.isVisible());
        EXPECT_FALSE(ventana->dameBoton("btnOpciones")->isChecked());
    }
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_aceptadas.png");
    EXPECT_EQ(cerrar(), std::vector<std::string>{kGuardar}) << textosMensajes();
}

// A box that holds no number of its field is refused before anything is stored: the
// change flag stays as it was.
TEST_F(InicioYCierre, OpcionesRechazadasNoCambianNada) {
    nuevaVentana();
    ASSERT_TRUE(ventana->abrirProyecto(copiar(ZENDA_EJEMPLO, "Datos"))) << textosMensajes();
    ventana->dameBoton("btnOpciones")->trigger();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    const bool aislamiento = o.findChild<QCheckBox*>("cbAislamiento")->isChecked();
    o.findChild<QCheckBox*>("cbAislamiento")->setChecked(true);
    // A word in the insulation width, then in a thermal bridge's Y.
    const std::pair<const char*, const char*> cajas[] = {{"edD", "uno"}, {"edTransFor", "abc"}};
    for (const auto& [caja, texto] : cajas) {
        SCOPED_TRACE(caja);
        const QString antes = o.findChild<QLineEdit*>(caja)->text();
        o.findChild<QLineEdit*>(caja)->setText(texto);
        guion.vaciar();
        o.findChild<QPushButton*>("btnAceptar")->click();
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        EXPECT_NE(guion.ultimoMensaje().texto.find(texto), std::string::npos) << textosMensajes();
        EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
        o.findChild<QLineEdit*>(caja)->setText(antes);
    }
    // The box ticked back: the options hold no choice left for closing to store.
    o.findChild<QCheckBox*>("cbAislamiento")->setChecked(aislamiento);
    EXPECT_EQ(cerrar(), std::vector<std::string>{kSalir}) << textosMensajes();
}

// No message comes while a window kept on top of the others is on screen: not the backup
// warning under "Cargando ...", not the save question under the tool windows.
TEST_F(InicioYCierre, NingunaVentanaTapaLosMensajes) {
    PuertoVigia puerto;
    PuertoUIInstalado instalado(puerto);
    nuevaVentana();
    const std::string ejemplo = copiar(ZENDA_EJEMPLO, "Datos");
    {
        // A folder where nothing more can be written: the backup cannot be made.
        prueba::DiscoLleno lleno(64);
        ventana->abrirProyecto(ejemplo);
    }
    bool avisoCopia = false;
    for (const auto& m : puerto.dameMensajes()) avisoCopia = avisoCopia || m.texto.find("copia de seguridad") != std::string::npos;
    EXPECT_TRUE(avisoCopia) << ::textosMensajes(puerto);
    dameCambios().limpiar();
    ASSERT_TRUE(ventana->abrirProyecto(ejemplo)) << ::textosMensajes(puerto);

    TFormVisualizacion3D& editor = ventana->dameVisualizacion3D();
    std::vector<QWidget*> herramientas = {&editor.dameVentanaArbol(), &ventana->dameVentanaUnion()};
    for (QWidget* w : ventana->findChildren<TforVentanaCoordenadasPuntos*>()) herramientas.push_back(w);
    ASSERT_EQ(herramientas.size(), 3u);
    for (QWidget* w : herramientas) w->show();
    dameCambios().ponBooleano("Cambios", 1);
    puerto.vaciar();
    puerto.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    EXPECT_TRUE(ventana->close());
    ASSERT_EQ(puerto.numeroMensajes(), 1u) << ::textosMensajes(puerto);
    EXPECT_EQ(puerto.ultimoMensaje().texto, kGuardar);
    EXPECT_TRUE(puerto.tapados.empty()) << ::testing::PrintToString(puerto.tapados);
}

// The energy rating starts only on the installed files its installation code was written
// from: one byte changed in one of them, or the code file missing, and the program ends
// after message 2.
TEST_F(InicioYCierre, CalificacionConFicheroInstaladoAlterado) {
    const fs::path arbol = fs::path(base) / "Calificacion";
    prueba::prepararArbolEjecucion(arbol, ZENDA_STAGE, {});
    const std::string lib = resolverRuta(arbol.string(), "Librerias") + "/";
    // The set whole (the shipped tree lacks some pictures), and its code written.
    std::vector<const char*> conjunto(ficherosInstalacion.begin(), ficherosInstalacion.end());
    conjunto.insert(conjunto.end(), ficherosInstalacionVastron.begin(), ficherosInstalacionVastron.end());
    for (const char* f : conjunto)
        if (!fs::exists(resolverRuta(lib, f))) prueba::escribir(lib + f, std::string("dibujo ") + f + "\n");
    {
        Codigo codigo("Codigo", {lib, arbol.string() + "/Documentos/", arbol.string() + "/Meteo/"});
        ASSERT_TRUE(codigo.sumaFicherosInstalacion(tipoVastron));
        ASSERT_TRUE(codigo.escribirCodigoInstalacion(tipoVastron));
    }
    const std::string kLibreriaCorrupta = "La librer\xED" "a est\xE1 corrupta.\nDebe ponerse en contacto con su administrador.\n";
    struct Caso {
        const char* nombre;
        const char* fichero;   // changed by one byte; nullptr: none
        bool arranca;
    };
    const Caso casos[] = {
        {"intacta", nullptr, true},
        {"control.txt", "control.txt", false},
        {"bdTablasyEquipos.xml", "bdTablasyEquipos.xml", false},
        {"COF.lib", "COF.lib", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string ruta, original;
        if (c.fichero) {
            ruta = resolverRuta(lib, c.fichero);
            original = prueba::leer(ruta);
            std::string cambiado = original;
            cambiado[cambiado.size() / 2] = static_cast<char>(cambiado[cambiado.size() / 2] + 1);
            prueba::escribir(ruta, cambiado);
        }
        {
            prueba::ContextoDelCaso caso(guion, [&] { ponCarpetaPruebas(arbol.string(), false); });
            dameVersion().ponCodigoVersion(4);
            guion.vaciar();
            VentanaPrueba v = crearVentanaPrincipal();
            EXPECT_EQ(v != nullptr, c.arranca) << textosMensajes();
            if (c.arranca) {
                EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
            } else {
                ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
                EXPECT_EQ(guion.ultimoMensaje().texto, kLibreriaCorrupta);
                EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
            }
        }
        if (c.fichero) prueba::escribir(ruta, original);
    }

    // Without its code file the installation proves nothing: message 2 as well.
    fs::remove(resolverRuta(lib, "codVas.clc"));
    prueba::ContextoDelCaso caso(guion, [&] { ponCarpetaPruebas(arbol.string(), false); });
    dameVersion().ponCodigoVersion(4);
    guion.vaciar();
    EXPECT_EQ(crearVentanaPrincipal(), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
    EXPECT_EQ(guion.ultimoMensaje().texto, kLibreriaCorrupta);
}

// Whether calculations go on past the minimum requirements is the regulation check's
// choice: the demand and energy-rating editions hide it and always go on, when they
// calculate; "Aceptar" leaves what the project stores as it was.
TEST_F(InicioYCierre, OpcionesDeCalculoSegunLaEdicion) {
    registrarClasesHVAC();
    struct Caso {
        int edicion;
        bool visible;
        const char* parar;   // stored after "Aceptar" with the box as shown
    };
    const Caso casos[] = {{0, true, "YES"}, {1, false, "YES"}, {4, false, "YES"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edicion);
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        nuevaVentana();
        Edificio& e = *Edificio::dameInstancia("Edificio");
        e.ponTexto("Parar c\xE1lculos", "YES");
        TforVentanaOpciones& o = ventana->dameVentanaOpciones();
        o.cargar();
        for (const char* n : {"lbOpcionesCalculo", "pnOpcionesCalculo"}) {
            ASSERT_NE(o.findChild<QWidget*>(n), nullptr) << n;
            EXPECT_EQ(!o.findChild<QWidget*>(n)->isHidden(), c.visible) << n;
        }
        EXPECT_EQ(o.findChild<QCheckBox*>("cbContinuarCalculos")->isChecked(), !c.visible);
        if (c.edicion == 0) {
            ventana->mostrarFormulario(&o);
            ventana->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_espacio.png");
        }
        o.guardar();
        std::string parar;
        e.dameTexto("Parar c\xE1lculos", parar);
        EXPECT_EQ(parar, c.parar);
        ventana.reset();
        dameVersion().ponCodigoVersion(0);
    }
}

// The peak-load report boxes carry the captions of the report's parts; the six at constant
// temperature stand under their own heading.
TEST_F(InicioYCierre, CasillasDelInformeDePuntas) {
    dameVersion().ponCodigoVersion(1);
    nuevaVentana();
    TforVentanaOpciones& o = ventana->dameVentanaOpciones();
    ventana->mostrarFormulario(&o);
    o.findChild<QTabWidget*>("g")->setCurrentIndex(2);
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/opciones_informe.png");
    const std::pair<const char*, const char*> casillas[] = {
        {"cbTPCal", "Tablas de Puntas de Calefacci\xF3n"},
        {"cbEvoCalLoc", "Evoluci\xF3n Horaria Calefacci\xF3n, para Punta en el Local"},
        {"cbEvoCalBat", "Evoluci\xF3n Horaria de Calefacci\xF3n, Para Punta en la Bater\xED" "a"},
        {"cbTPRef", "Tablas de Puntas de Refrigeraci\xF3n"},
        {"cbEvoRefLoc", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en el Local"},
        {"cbEvoRefBat", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en la Bater\xED" "a"},
        {"cbTPCalC", "Tablas de Puntas de Calefacci\xF3n"},
        {"cbEvoRefBatC", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en la Bater\xED" "a"},
    };
    for (const auto& [control, caption] : casillas) {
        SCOPED_TRACE(control);
        ASSERT_NE(o.findChild<QCheckBox*>(control), nullptr);
        EXPECT_EQ(o.findChild<QCheckBox*>(control)->text(), aUnicode(caption));
    }
    auto* constante = o.findChild<QLabel*>("lbTemperaturaConstante");
    ASSERT_NE(constante, nullptr);
    EXPECT_EQ(constante->text(), "Resultados a Temperatura Constante");
}
