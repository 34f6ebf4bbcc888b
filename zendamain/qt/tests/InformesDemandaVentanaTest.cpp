// "PDF" of the demand edition driven in the main window: the demand report written into
// the file chosen for it with the sections the options page's report switches ask for,
// and the peak-load report refused while the peak loads were not calculated.
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "climate/Defectos.h"
#include "common/Version.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "reports/tests/SalidaOrden.h"

#include <QAction>
#include <QSignalSpy>

namespace {

namespace fs = std::filesystem;

class InformesDemandaVentana : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
    }

    // A shown window of the demand edition over the example, its demand results loaded
    // from the results file on disk (its runs switched off).
    VentanaPrueba ventanaConResultados() {
        dameVersion().ponCodigoVersion(1);
        auto v = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        v->ponAbrirDocumento([this](const std::string& ruta) {
            abiertos.push_back(ruta);
            return true;
        });
        v->ponElegirDestino([this](const std::string& titulo, const std::string&, const std::string&) {
            titulos.push_back(titulo);
            return ruta("Datos", "Demanda" + std::to_string(titulos.size()) + ".pdf");
        });
        v->resize(1200, 800);
        v->show();
        const std::string copia = ruta("Datos", "Ejemplo.CTE");
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        if (!v->abrirProyecto(copia)) return nullptr;
        const fs::path fuentes = fs::path(ZENDA_EJEMPLO).parent_path().parent_path();
        fs::copy_file(fuentes / "results/qt/tests/data/EjemploO.res", ruta("Resultados", "Demanda.res"),
                      fs::copy_options::overwrite_existing);
        Defectos& d = *Defectos::dameInstancia();
        d.calDemanda = d.calPunta = 0;
        QSignalSpy fin(v.get(), &TforVentanaPrincipal::calculoTerminado);
        if (!v->calcular() || !fin.wait(30000) || !fin.at(0).at(0).toBool()) return nullptr;
        guion.vaciar();
        return v;
    }

    std::vector<std::string> titulos, abiertos;
};

}  // namespace

// The demand was calculated, the peak loads were not: the demand report is written and
// opened, then the peak-load report is refused. Each report switch takes its chapter in
// or out: the general data, the description, and the results space by space.
TEST_F(InformesDemandaVentana, InformeDeDemandaConLasOpcionesDelInforme) {
    struct Caso {
        const char* nombre;
        unsigned char datosGenerales, caracteristicas, porEspacios;
        std::vector<std::string> presentes, ausentes;
    };
    const Caso casos[] = {
        {"todo", 1, 1, 1,
         {"Informe de Demanda Energ\xE9tica", "DATOS GENERALES", "DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA",
          "Resultados Para el Edificio", "Resultados por Espacios", "P01_E01"},
         {}},
        {"sin datos generales", 0, 1, 1, {"DESCRIPCI\xD3N GEOM\xC9TRICA", "Resultados por Espacios"}, {"DATOS GENERALES"}},
        {"solo el edificio", 1, 0, 0, {"DATOS GENERALES", "Resultados Para el Edificio"},
         {"DESCRIPCI\xD3N GEOM\xC9TRICA", "Resultados por Espacios"}},
    };
    auto v = ventanaConResultados();
    ASSERT_NE(v, nullptr) << textosMensajes();
    ASSERT_TRUE(v->dameBoton("btnPDF")->isEnabled());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Defectos& d = *Defectos::dameInstancia();
        d.calDemanda = 1;
        d.calPunta = 0;
        d.cbInformeDemanda = d.cbInformePunta = 1;
        d.cbDatosGeneralesD = c.datosGenerales;
        d.cbCarConst = c.caracteristicas;
        d.cbResEsp = c.porEspacios;
        titulos.clear();
        abiertos.clear();
        guion.vaciar();
        v->dameBoton("btnPDF")->trigger();
        ASSERT_EQ(titulos, std::vector<std::string>{"Generar Informe de Demanda"});
        const std::string pdf = ruta("Datos", "Demanda1.pdf");
        EXPECT_EQ(abiertos, std::vector<std::string>{pdf});
        ASSERT_EQ(guion.dameMensajes().size(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto, "No se puede generar un informe sin haber calculado los resultados antes");
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
        enOrden(texto, c.presentes);
        for (const std::string& a : c.ausentes) EXPECT_EQ(texto.find(a), std::string::npos) << a;
        const std::string paginas = salidaDe("pdfinfo '" + pdf + "' | grep Pages");
        EXPECT_NE(paginas.find("Pages:"), std::string::npos);
        if (c.datosGenerales && c.caracteristicas && c.porEspacios) {
            fs::copy_file(pdf, std::string(ZENDA_TEST_TMP) + "/informe_demanda.pdf", fs::copy_options::overwrite_existing);
            EXPECT_EQ(renderizar(std::string(ZENDA_TEST_TMP) + "/informe_demanda.pdf"), 0);
        }
    }
}

// Neither report wanted: nothing is asked nor written; both switches of the calculation
// off: both reports are refused.
TEST_F(InformesDemandaVentana, SinInformesPedidosOSinCalcular) {
    auto v = ventanaConResultados();
    ASSERT_NE(v, nullptr) << textosMensajes();
    Defectos& d = *Defectos::dameInstancia();
    d.calDemanda = d.calPunta = 1;
    d.cbInformeDemanda = d.cbInformePunta = 0;
    v->dameBoton("btnPDF")->trigger();
    EXPECT_TRUE(titulos.empty());
    EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();
    d.calDemanda = d.calPunta = 0;
    d.cbInformeDemanda = d.cbInformePunta = 1;
    v->dameBoton("btnPDF")->trigger();
    EXPECT_TRUE(titulos.empty());
    EXPECT_EQ(guion.dameMensajes().size(), 2u) << textosMensajes();
}

// A report name typed without an extension is saved, and opened, as a PDF file.
TEST_F(InformesDemandaVentana, NombreSinExtensionTomaPdf) {
    auto v = ventanaConResultados();
    ASSERT_NE(v, nullptr) << textosMensajes();
    v->ponElegirDestino([this](const std::string&, const std::string&, const std::string&) {
        return ruta("Datos", "EjemploDemanda");
    });
    Defectos& d = *Defectos::dameInstancia();
    d.calDemanda = 1;
    d.calPunta = 0;
    d.cbInformeDemanda = 1;
    d.cbInformePunta = 0;
    v->dameBoton("btnPDF")->trigger();
    const std::string pdf = ruta("Datos", "EjemploDemanda.pdf");
    EXPECT_EQ(abiertos, std::vector<std::string>{pdf});
    EXPECT_TRUE(fs::exists(pdf)) << textosMensajes();
    EXPECT_FALSE(fs::exists(ruta("Datos", "EjemploDemanda")));
}
