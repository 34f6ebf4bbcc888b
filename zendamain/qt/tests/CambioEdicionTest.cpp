// The main window's switch between the energy-rating edition and the regulation check:
// leaving edition 4 writes the project's systems beside the project, entering it reads them
// back; without a project nothing is read or written.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>

#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Cambios.h"
#include "common/Version.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/vistaGeneral.h"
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
        ventana->ponAbrirDocumento([](const std::string&) { return true; });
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

    VentanaPrueba ventana;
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

// Entering edition 4 loads the energy rating again from the reports there are: with the
// object's report the project is rated, without it the rating is refused and unmarked.
TEST_F(CambioEdicion, CalificacionCargadaAlEntrar) {
    const std::string cte = copiarEjemplo();
    ASSERT_TRUE(ventana->abrirProyecto(cte)) << textosMensajes();
    const std::string informe = base + "/Resultados/ViviendaObj.res";
    const std::string texto = "\"Global Energ\xED" "a Final\" = INFORME\n"
                              "   CAL = 1000\n   REF = 500\n   ACS = 250\n   ..\n"
                              "\"Global Emisiones CO2\" = INFORME\n   CAL = 1234\n   REF = 6\n   ACS = 307\n   ..\n";
    struct Caso {
        const char* nombre;
        bool informe;
    };
    for (const Caso c : {Caso{"con el informe del objeto", true}, Caso{"sin informe", false}}) {
        SCOPED_TRACE(c.nombre);
        cambiar();  // 4 -> 0
        if (c.informe) prueba::escribir(informe, texto);
        else fs::remove(informe);
        dameCambios().ponBooleano("Calculado Vastron", c.informe ? 0 : 1);
        cambiar();  // 0 -> 4
        ASSERT_NE(ventana->dameCalificacion(), nullptr);
        EXPECT_EQ(ventana->resultadosCargados(), c.informe) << textosMensajes();
        EXPECT_EQ(dameCambios().dameCambio("Calculado Vastron"), c.informe ? 1 : 0);
        EXPECT_EQ(ventana->dameBoton("btnResultados")->isEnabled(), c.informe);
    }
}

}  // namespace
