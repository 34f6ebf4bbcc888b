// The main window's switch between the energy-rating edition and the regulation check:
// leaving edition 4 writes the project's systems beside the project, entering it reads them
// back; without a project nothing is read or written.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>

#include "app/qt/TforVentanaPrincipal.h"
#include "app/tests/EntornoApp.h"
#include "common/Version.h"
#include "hvac/RegistroHVAC.h"
#include "hvac/SistemaBase.h"
#include "hvac/bdSistemaBase.h"
#include "hvac/vistaGeneral.h"
#include "platform/FicheroTexto.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"

namespace {

namespace fs = std::filesystem;

class CambioEdicion : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();
        registrarClasesHVAC();
        dameVersion().ponCodigoVersion(4);
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        ventana->ponAbrirDocumento([](const std::string&) {});
    }
    void TearDown() override { dameVersion().ponCodigoVersion(0); }

    std::string copiarEjemplo() {
        for (const char* f : {"Vivienda.CTE", "Vivienda.xml"})
            fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / f, fs::path(base) / "Datos" / f,
                          fs::copy_options::overwrite_existing);
        return base + "/Datos/Vivienda.CTE";
    }
    void cambiar() { ventana->dameBoton("btnCambiar")->trigger(); }
    std::string rotulo() { return desdeUnicode(ventana->dameBoton("btnCambiar")->text()); }
    static int sistemas() { return bdSistemaBase::dameInstancia(3)->dameNumeroHijos(); }

    std::unique_ptr<TforVentanaPrincipal> ventana;
};

TEST_F(CambioEdicion, IdaYVueltaConProyecto) {
    const std::string cte = copiarEjemplo();
    ASSERT_TRUE(ventana->abrirProyecto(cte)) << textosMensajes();
    EXPECT_EQ(sistemas(), 2);  // the systems file beside the project, read on opening
    const std::string xml = base + "/Datos/Vivienda.xml";
    ASSERT_NE(bdSistemaBase::dameInstancia(3)->buscarPorNombre("Salon"), nullptr);

    EXPECT_EQ(rotulo(), "ZENDA");
    cambiar();  // 4 -> 0: the systems written
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 0);
    EXPECT_EQ(rotulo(), "VSTRN_RSM");
    EXPECT_TRUE(ventana->dameBoton("btnCambiar")->isVisible());  // kept in edition 0 to come back
    EXPECT_FALSE(ventana->dameBoton("btnSistema")->isVisible());
    const std::string escrito = leerFicheroBytes(xml);
    EXPECT_NE(escrito.find("<Edificio nombre=\"Vivienda\">"), std::string::npos);
    EXPECT_NE(escrito.find("Salon"), std::string::npos);

    vistaGeneral::liberarListasProyecto();
    cambiar();  // 0 -> 4: read back
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 4);
    EXPECT_EQ(rotulo(), "Zenda");
    EXPECT_EQ(sistemas(), 2);
    cambiar();  // and written again, the same bytes
    EXPECT_EQ(leerFicheroBytes(xml), escrito);
}

TEST_F(CambioEdicion, SinProyectoNadaSeLeeNiEscribe) {
    cambiar();
    cambiar();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 4);
    EXPECT_FALSE(fs::exists(base + "/Datos/Defecto.xml"));
    EXPECT_EQ(sistemas(), 0);
}

TEST_F(CambioEdicion, FicheroQueNoSePuedeEscribir) {
    const std::string cte = copiarEjemplo();
    ASSERT_TRUE(ventana->abrirProyecto(cte)) << textosMensajes();
    fs::remove(base + "/Datos/Vivienda.xml");
    fs::create_directory(base + "/Datos/Vivienda.xml");  // a folder where the file goes
    guion.vaciar();
    cambiar();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 4);  // the switch does not happen
    ASSERT_GE(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
    EXPECT_EQ(sistemas(), 2);  // nothing lost
}

}  // namespace
