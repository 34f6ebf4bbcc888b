// "Guardar" in the main window: over the project's own file, the save dialog for a new
// project and in "Guardar como...", proposing the project's file; a name typed without
// extension saved as a project file that "Abrir" lists, a save that fails told as such and
// the project kept elsewhere, and the badly defined elements listed after the save.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Cambios.h"
#include "model/Edificio.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

namespace fs = std::filesystem;

class GuardadoVentana : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        ventana->ponAbrirDocumento([](const std::string&) { return true; });
        ventana->resize(1200, 800);
        ventana->show();
        // The save dialog answers with the next name of the list and notes what it proposed.
        ventana->ponElegirFichero([this](bool guardar) {
            EXPECT_TRUE(guardar);
            propuestos.push_back(ventana->dameProyecto().dameFichero());
            if (nombres.empty()) return std::string();
            const std::string nombre = nombres.front();
            nombres.erase(nombres.begin());
            return nombre;
        });
    }
    void TearDown() override { ventana.reset(); }

    // The example copied into `carpeta` of the tree, opened and changed.
    std::string abrirYCambiar(const std::string& carpeta) {
        fs::create_directories(base + "/" + carpeta);
        const std::string copia = base + "/" + carpeta + "/Ejemplo.CTE";
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        Edificio::dameInstanciaExistente()->ponTexto("Renovaciones", "2.5");
        dameCambios().ponBooleano("Cambios", 1);
        guion.vaciar();
        return copia;
    }

    VentanaPrueba ventana;
    std::vector<std::string> nombres, propuestos;
};

}  // namespace

// A name typed without an extension is saved as <name>.CTE, which "Abrir" lists and opens;
// opening it backs it up as <name>.BAK.
TEST_F(GuardadoVentana, NombreSinExtensionSeGuardaComoCTE) {
    abrirYCambiar("Datos");
    nombres = {base + "/Datos/CasaBurgos"};
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string guardado = base + "/Datos/CasaBurgos.CTE";
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), guardado);
    EXPECT_EQ(ventana->windowTitle(), "ZENDA - CasaBurgos");
    EXPECT_TRUE(fs::is_regular_file(guardado));
    EXPECT_FALSE(fs::exists(base + "/Datos/CasaBurgos"));
    // What the open dialog's filter shows in that folder.
    const QStringList listados = QDir(QString::fromStdString(base + "/Datos")).entryList({"*.cte", "*.CTE"}, QDir::Files);
    EXPECT_TRUE(listados.contains("CasaBurgos.CTE")) << listados.join(' ').toStdString();
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    EXPECT_TRUE(fs::is_regular_file(base + "/Datos/CasaBurgos.BAK"));
    EXPECT_FALSE(fs::exists(base + "/Datos/CasaBurBAK"));
}

// "Guardar" writes over the project's file. Where the project's folder takes no file, the
// save says it could not be saved and the dialog asks where, proposing the project's file;
// that same file fails again, told, and the changes stay. The next "Guardar" keeps the
// project in another folder, and the one after writes there asking nothing.
TEST_F(GuardadoVentana, ProyectoDeCarpetaSinEscrituraSeGuardaEnOtra) {
    const std::string copia = abrirYCambiar("Protegida");
    const std::string original = prueba::leer(copia);
    // The folder becomes a place where nothing can be written: its path leads through a file.
    fs::rename(base + "/Protegida", base + "/Abierta");
    prueba::escribir(base + "/Protegida", "no es una carpeta\n");

    nombres = {copia};
    EXPECT_FALSE(ventana->guardar());
    ASSERT_EQ(guion.numeroMensajes(), 2u) << textosMensajes();
    for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes()) {
        EXPECT_EQ(m.texto.rfind("No se puede guardar el fichero " + copia + " (", 0), 0u) << m.texto;
        EXPECT_EQ(m.titulo, "Error");
    }
    EXPECT_EQ(propuestos, std::vector<std::string>{copia});
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), copia);

    guion.vaciar();
    const std::string otra = base + "/Datos/Ejemplo.CTE";
    nombres = {otra};
    ASSERT_TRUE(ventana->guardar()) << textosMensajes();
    EXPECT_EQ(propuestos, (std::vector<std::string>{copia, copia}));
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), otra);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    EXPECT_NE(prueba::leer(otra).find("2.5"), std::string::npos);
    EXPECT_EQ(prueba::leer(base + "/Abierta/Ejemplo.CTE"), original);

    // Saving again writes where it now is, with no dialog.
    Edificio::dameInstanciaExistente()->ponTexto("Renovaciones", "3.5");
    ASSERT_TRUE(ventana->guardar()) << textosMensajes();
    EXPECT_EQ(propuestos.size(), 2u);
    EXPECT_NE(prueba::leer(otra).find("3.5"), std::string::npos);
}

// "Guardar" on a project read from its file, the toolbar's button clicked: written over
// that file, with no dialog and no question. On a new project it asks where; "Guardar
// como..." of the button's menu always asks.
TEST_F(GuardadoVentana, GuardarEscribeSobreSuFichero) {
    QAction* boton = ventana->dameBoton("btnGuardar");
    QWidget* w = ventana->findChild<QToolBar*>("ToolBar")->widgetForAction(boton);
    ASSERT_NE(w, nullptr);
    const QPoint sobreElNombre(w->width() / 3, w->height() / 2);
    const std::string copia = abrirYCambiar("Datos");
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, sobreElNombre);
    EXPECT_TRUE(propuestos.empty());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    EXPECT_NE(prueba::leer(copia).find("2.5"), std::string::npos);
    EXPECT_FALSE(dameCambios().dameCambio("Cambios"));

    const std::string otra = base + "/Datos/Otra.CTE";
    nombres = {otra};
    QAction* como = boton->menu() ? boton->menu()->findChild<QAction*>("GuardarComo1") : nullptr;
    ASSERT_NE(como, nullptr);
    como->trigger();
    EXPECT_EQ(propuestos, std::vector<std::string>{copia});
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), otra);
    EXPECT_TRUE(fs::is_regular_file(otra));

    ventana->nuevo();
    const std::string nueva = base + "/Datos/Nueva.CTE";
    nombres = {nueva};
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, sobreElNombre);
    EXPECT_EQ(propuestos.size(), 2u);
    EXPECT_EQ(ventana->dameProyecto().dameFichero(), nueva);
    EXPECT_TRUE(fs::is_regular_file(nueva));
}

// The save question at closing goes through the dialog for a new project: a cancelled
// dialog keeps the window and the work, a name chosen keeps the project there and the
// window closes.
TEST_F(GuardadoVentana, CerrarGuardaDondeSeElija) {
    ventana->nuevo();
    Edificio::dameInstanciaExistente()->ponTexto("Renovaciones", "2.5");
    dameCambios().ponBooleano("Cambios", 1);
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    EXPECT_FALSE(ventana->close());   // no name given: nothing saved, nothing lost
    EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
    const std::string otra = base + "/Datos/Copia";
    nombres = {otra};
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    EXPECT_TRUE(ventana->close()) << textosMensajes();
    EXPECT_NE(prueba::leer(otra + ".CTE").find("2.5"), std::string::npos);
}

// A project read from its file is saved over it by the save question at closing, with no
// dialog.
TEST_F(GuardadoVentana, CerrarGuardaSobreSuFichero) {
    const std::string copia = abrirYCambiar("Datos");
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    EXPECT_TRUE(ventana->close()) << textosMensajes();
    EXPECT_TRUE(propuestos.empty());
    EXPECT_NE(prueba::leer(copia).find("2.5"), std::string::npos);
}

// After the save, the elements the writer found badly defined are listed.
TEST_F(GuardadoVentana, GuardarListaLosMalDefinidos) {
    const std::string copia = abrirYCambiar("Datos");
    ObjetoBase* muro = Edificio::dameInstanciaExistente()->dameHijo(0)->dameHijo(0)->dameHijo(0);
    muro->ponTexto("Construcci\xF3n", "Ninguno");
    nombres = {copia};
    ASSERT_TRUE(ventana->guardar()) << textosMensajes();
    int listas = 0;
    for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes())
        if (m.texto.find("mal definidos") != std::string::npos) {
            ++listas;
            EXPECT_NE(m.texto.find(muro->dameNombre()), std::string::npos) << m.texto;
        }
    EXPECT_EQ(listas, 1) << textosMensajes();
}

// Names are case-blind: the project's own file typed in another case ("ejemplo.cte", as
// the dialog's file type makes it) is that file, in "Guardar como...". The user is asked; "Sí" saves over it,
// its spelling kept, and no second file is written beside it; "No" saves nothing and keeps
// the changes. The same spelling asks nothing here (the dialog itself asks).
TEST_F(GuardadoVentana, MismoNombreEnOtraCajaEsElMismoFichero) {
    struct Caso {
        const char* nombre;
        const char* tecleado;
        std::optional<bool> respuesta;   // none: no question expected
    };
    const Caso casos[] = {
        {"otra caja, S\xED", "ejemplo.cte", true},
        {"otra caja, No", "EJEMPLO.cte", false},
        {"la misma", "Ejemplo.CTE", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string copia = abrirYCambiar("Datos");
        const std::string original = prueba::leer(copia);
        if (c.respuesta) guion.encolarRespuesta(*c.respuesta);
        nombres = {base + "/Datos/" + c.tecleado};
        const bool guardado = ventana->guardarComo();
        EXPECT_EQ(guardado, c.respuesta.value_or(true)) << textosMensajes();
        int preguntas = 0;
        for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes())
            if (m.texto.find("ya existe") != std::string::npos) {
                ++preguntas;
                EXPECT_EQ(m.texto, "El fichero " + copia + " ya existe. \xBF" "Desea reemplazarlo?");
                EXPECT_EQ(m.titulo, "Confirmaci\xF3n");
            }
        EXPECT_EQ(preguntas, c.respuesta ? 1 : 0) << textosMensajes();
        // One file of that name in the folder, whatever its case.
        std::vector<std::string> mismos;
        for (const auto& e : fs::directory_iterator(base + "/Datos"))
            if (QString::fromStdString(e.path().filename().string()).compare("ejemplo.cte", Qt::CaseInsensitive) == 0)
                mismos.push_back(e.path().filename().string());
        EXPECT_EQ(mismos, std::vector<std::string>{"Ejemplo.CTE"});
        if (guardado) {
            EXPECT_NE(prueba::leer(copia).find("2.5"), std::string::npos);
            EXPECT_EQ(ventana->dameProyecto().dameFichero(), copia);
            EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
        } else {
            EXPECT_EQ(prueba::leer(copia), original);
            EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
        }
        // The next case opens the example again: the changes go.
        dameCambios().ponBooleano("Cambios", 0);
    }
}

// Half a saved project, or one cut just before its end line: "Abrir" tells the user, naming
// the file, before anything is read, and opens nothing; the project open before is still
// there with its changes, and nothing is written on disk. The whole file opens with no word.
TEST_F(GuardadoVentana, ProyectoCortadoNoSeAbre) {
    abrirYCambiar("Datos");
    nombres = {base + "/Datos/Entero.CTE"};
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string entero = prueba::leer(base + "/Datos/Entero.CTE");
    Edificio::dameInstanciaExistente()->ponTexto("Renovaciones", "3.5");
    dameCambios().ponBooleano("Cambios", 1);
    const std::size_t fin = entero.find("$      Fin del Fichero de Datos");
    ASSERT_NE(fin, std::string::npos);
    struct Caso {
        const char* nombre;
        std::size_t largo;
    };
    const Caso casos[] = {{"la mitad", entero.size() / 2}, {"antes de la l\xEDnea de fin", fin}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::create_directories(base + "/Cortados");
        const std::string cortado = base + "/Cortados/Cortado.CTE";
        prueba::escribir(cortado, entero.substr(0, c.largo));
        guion.vaciar();
        // The changes are not saved first: the refusal alone keeps them.
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        EXPECT_FALSE(ventana->abrirProyecto(cortado));
        ASSERT_EQ(guion.numeroMensajes(), 2u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto.rfind("El fichero " + cortado + " est\xE1 incompleto", 0), 0u)
            << guion.ultimoMensaje().texto;
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        // The project before, as it was.
        EXPECT_EQ(ventana->dameProyecto().dameFichero(), base + "/Datos/Entero.CTE");
        EXPECT_TRUE(dameCambios().dameCambio("Cambios"));
        std::string renovaciones;
        Edificio::dameInstanciaExistente()->dameTexto("Renovaciones", renovaciones);
        EXPECT_EQ(renovaciones.rfind("3.5", 0), 0u) << renovaciones;
        EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 1);
        EXPECT_TRUE(ventana->dameBoton("btnGuardar")->isEnabled());
        // Nothing written beside the file (no backup), the file untouched.
        int ficheros = 0;
        for (const auto& e : fs::directory_iterator(base + "/Cortados")) ficheros += e.is_regular_file();
        EXPECT_EQ(ficheros, 1);
        EXPECT_EQ(prueba::leer(cortado), entero.substr(0, c.largo));
    }
    // The whole file opens with no word (its question about the unsaved changes aside).
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Entero.CTE")) << textosMensajes();
    EXPECT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
}
