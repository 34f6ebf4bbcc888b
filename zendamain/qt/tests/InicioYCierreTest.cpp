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
#include "app/tests/EntornoApp.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QAction>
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
    std::unique_ptr<TforVentanaPrincipal> ventana;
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
        if (c.guardar) ASSERT_TRUE(ventana->guardar()) << textosMensajes();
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
