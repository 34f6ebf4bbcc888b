// "Calcular" of the energy-rating edition through the real window with the real child
// programs, in a copy of the staged tree of its own: the rating window shows what the
// rating tool prints for the same project, a dwelling without hot water is refused
// before any program runs, and a cancelled rating leaves nothing behind.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "common/prueba/ArbolEjecucion.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "zendamain/qt/VentanaProgreso.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "common/Version.h"
#include "common/prueba/CarpetaPruebas.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Texto1252.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "reports/EtiquetaEnergetica.h"
#include "results/VistaResultadosZVR.h"
#include "results/qt/TforResultadosZVR.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTreeWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using Fila = std::array<std::string, 3>;

std::string copiarArbol(const std::string& nombre) {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / nombre;
    const fs::path stage = ZENDA_STAGE;
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "VELTA", "calificar"});
    for (const char* f : {"Vivienda.CTE", "Vivienda.xml"})
        fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / f, base / "Datos" / f);
    return base.string();
}

// The tool's table rows ("|name|object|reference|"), in the order it prints the tables.
std::vector<Fila> filasHerramienta(const std::string& salida) {
    std::vector<Fila> filas;
    std::istringstream texto(salida);
    for (std::string l; std::getline(texto, l);) {
        if (l.size() < 2 || l.front() != '|' || l.back() != '|') continue;
        Fila f;
        std::istringstream celdas(l.substr(1, l.size() - 2));
        for (std::string& c : f) std::getline(celdas, c, '|');
        filas.push_back(f);
    }
    return filas;
}

// The rows of the window's grids, in the tool's order of tables.
std::vector<Fila> filasVentana(const TforResultadosZVR& f) {
    std::vector<Fila> filas;
    for (const QTableWidget* t : {f.sgEspaciosEF, f.sgEspaciosEP, f.sgEspaciosEmi, f.sgEspaciosDem})
        for (int i = 0; i < t->rowCount(); ++i) {
            Fila fila;
            for (int k = 0; k < 3; ++k) fila[k] = t->item(i, k) ? t->item(i, k)->text().toStdString() : "";
            filas.push_back(fila);
        }
    return filas;
}

// The letter and index after `etiqueta` in the tool's output ("Calefacción: C (0.63)").
std::pair<std::string, double> letraHerramienta(const std::string& salida, const std::string& etiqueta) {
    const std::size_t p = salida.find(etiqueta);
    if (p == std::string::npos) return {"", -1};
    const std::size_t letra = p + etiqueta.size();
    const std::size_t parentesis = salida.find('(', letra);
    return {salida.substr(letra, salida.find(' ', letra) - letra), std::strtod(salida.c_str() + parentesis + 1, nullptr)};
}

class CalificacionVentana : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        base = copiarArbol(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ponCarpetaPruebas(base, false);
        dameVersion().ponCodigoVersion(4);
    }
    void TearDown() override {
        ventana.reset();
        dameVersion().ponCodigoVersion(0);
    }

    // The window on the project as it is in the tree; the rating window, when shown, is
    // recorded and left at once.
    void abrir() {
        ventana = crearVentanaPrincipal();
        ASSERT_TRUE(ventana) << textosMensajes(guion);
        ventana->show();
        ventana->ponAbrirDocumento([this](const std::string& ruta) {
            abiertos.push_back(ruta);
            return true;
        });
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        ventana->ponEjecutarDialogo([this](QDialog& d) {
            if (auto* f = dynamic_cast<TforResultadosZVR*>(&d)) mostrados.push_back(f);
            return false;
        });
        QObject::connect(&ventana->dameVentanaProgreso(), &VentanaProgreso::ejecucionMostrada,
                         [this](const QString& n) {
                             if (!n.isEmpty() && (ejecuciones.isEmpty() || ejecuciones.last() != n)) ejecuciones << n;
                         });
        ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Vivienda.CTE")) << textosMensajes(guion);
    }

    // "Calcular" ("C.Calif" in this edition) pressed; true when it rated the project.
    bool calcularYEsperar() {
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ventana->dameBoton("btnCalcular")->trigger();
        if (!ventana->calculando()) return false;
        EXPECT_FALSE(ventana->calcular());  // never two at once
        EXPECT_FALSE(ventana->dameAreaMDI().isEnabled());
        return fin.wait(600000) && fin.at(0).at(0).toBool();
    }

    bool botonesResultados() const {
        return ventana->dameBoton("btnResultados")->isEnabled() && ventana->dameBoton("btnPDF")->isEnabled();
    }

    // The main window with the rating window over its middle, as the user sees them.
    void guardarCaptura(TforResultadosZVR& f, const QString& nombre) {
        ventana->resize(1280, 900);
        f.show();
        QTest::qWait(50);
        QImage imagen = ventana->grab().toImage();
        QPainter pintor(&imagen);
        const QImage dialogo = f.grab().toImage();
        pintor.drawImage((imagen.width() - dialogo.width()) / 2, (imagen.height() - dialogo.height()) / 2, dialogo);
        pintor.end();
        imagen.save(QString(ZENDA_TEST_TMP) + "/" + nombre);
        f.hide();
    }

    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    std::string base;
    std::unique_ptr<TforVentanaPrincipal> ventana;
    std::vector<TforResultadosZVR*> mostrados;
    std::vector<std::string> abiertos;
    QStringList ejecuciones;
};

}  // namespace

// The window's rating of the bundled dwelling is the tool's: the same letters and indices
// in the label and the same rows in the grids; "Resultados" shows it again.
TEST_F(CalificacionVentana, LaCalificacionEsLaDeLaHerramienta) {
    const prueba::Salida herramienta = prueba::ejecutar(base + "/Datos/Vivienda.CTE", base + "/calificar");
    ASSERT_EQ(herramienta.codigo, 0) << herramienta.salida << herramienta.errores;
    const std::vector<Fila> esperadas = filasHerramienta(herramienta.salida);
    ASSERT_GE(esperadas.size(), 10u) << herramienta.salida;
    // What the tool left is not taken for the window's work.
    for (const char* carpeta : {"/Resultados", "/Documentos"}) {
        fs::remove_all(base + carpeta);
        fs::create_directories(base + carpeta);
    }
    fs::remove(base + "/Temporal/graficoEdi.jpg");

    abrir();
    EXPECT_FALSE(ventana->dameBoton("btnResultados")->isEnabled());
    EXPECT_FALSE(ventana->dameBoton("btnPDF")->isEnabled());
    ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
    EXPECT_EQ(ejecuciones, QStringList({"Edificio objeto", "Generador de referencia", "Edificio de referencia",
                                        "Simulaci\xC3\xB3n de sistemas"}))
        << ejecuciones.join('|').toStdString();
    EXPECT_TRUE(botonesResultados());
    ASSERT_EQ(mostrados.size(), 1u) << textosMensajes(guion);
    TforResultadosZVR& f = *mostrados[0];
    EXPECT_EQ(filasVentana(f), esperadas);
    // The rating window closed, no empty untitled window is left behind it.
    EXPECT_EQ(ventanasVaciasMDI(*ventana), "");
    ventana->resize(1000, 700);
    QApplication::processEvents();
    ventana->grab().save(QString(ZENDA_TEST_TMP) + "/calificacion_cerrada.png");

    // Each total the window shows is its uses' sum (heating, cooling, hot water), to the
    // rounding of the figures shown.
    for (const QTableWidget* t : {f.sgEspaciosEF, f.sgEspaciosEP, f.sgEspaciosEmi})
        for (int k = 1; k < 3; ++k) {
            SCOPED_TRACE(t->item(0, 0)->text().toStdString() + " " + std::to_string(k));
            ASSERT_EQ(t->rowCount(), 5);
            const auto valor = [&](int i) { return t->item(i, k)->text().trimmed().toDouble(); };
            EXPECT_NEAR(valor(4), valor(1) + valor(2) + valor(3), 0.15);
            EXPECT_GT(valor(4), 0.0);
        }

    const VistaResultadosZVR* vista = ventana->dameCalificacion();
    ASSERT_NE(vista, nullptr);
    const char* const usos[3] = {"Calefacci\xC3\xB3n: ", "Refrigeraci\xC3\xB3n: ", "ACS: "};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(usos[i]);
        const auto [letra, indice] = letraHerramienta(herramienta.salida, usos[i]);
        EXPECT_EQ(vista->dameLetrasEmisiones()[i], letra);
        EXPECT_NEAR(vista->dameIndicesEmisiones()[i], indice, 0.006);
    }
    // The label's indicator: the tool's overall letter, in its colour, at its index.
    const auto [letra, indice] = letraHerramienta(herramienta.salida, "Calificaci\xC3\xB3n: ");
    const DatosEtiqueta d = datosEtiqueta(*vista);
    const auto p = EtiquetaEnergetica::posicionIndicador(d.tipo, letra, indice);
    const auto c = EtiquetaEnergetica::colorLetra(letra);
    EXPECT_EQ(f.dameEtiqueta().pixelColor(410, static_cast<int>(p.y)), QColor(c.rojo, c.verde, c.azul)) << letra;
    guardarCaptura(f, "calificacion_principal.png");
    f.paginas->setCurrentIndex(1);
    guardarCaptura(f, "calificacion_principal_tablas.png");
    f.paginas->setCurrentIndex(0);

    ventana->dameBoton("btnResultados")->trigger();
    ASSERT_EQ(mostrados.size(), 2u) << textosMensajes(guion);
    EXPECT_EQ(filasVentana(*mostrados[1]), esperadas);
    EXPECT_EQ(ventanasVaciasMDI(*ventana), "");

    // "PDF": the energy-rating report with the window's label.
    ventana->dameBoton("btnPDF")->trigger();
    ASSERT_EQ(abiertos, std::vector<std::string>{base + "/Documentos/ViviendaCAL.pdf"}) << textosMensajes(guion);
    EXPECT_EQ(leerFicheroBytes(abiertos[0]).rfind("%PDF", 0), 0u);
    EXPECT_GT(fs::file_size(abiertos[0]), 10000u);
    EXPECT_EQ(QImage(QString::fromStdString(base + "/Temporal/graficoEdi.jpg")).size(), f.dameEtiqueta().size());
}

// A dwelling whose hot-water system was removed: the check's own message, no program
// run, nothing rated and the result commands off.
TEST_F(CalificacionVentana, ViviendaSinSistemaACS) {
    std::string sistemas = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::size_t inicio = sistemas.find("   <SIS_ACS"), fin = sistemas.find("</SIS_ACS>");
    ASSERT_NE(inicio, std::string::npos);
    sistemas.erase(inicio, fin + std::string("</SIS_ACS>\n").size() - inicio);
    guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);

    abrir();
    EXPECT_FALSE(calcularYEsperar());
    EXPECT_NE(textosMensajes(guion).find("El edificio debe contener al menos un sistema ACS o Mixto"), std::string::npos)
        << textosMensajes(guion);
    EXPECT_TRUE(ejecuciones.isEmpty()) << ejecuciones.join('|').toStdString();
    EXPECT_FALSE(fs::exists(base + "/Temporal/newBDL.log"));
    EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));
    EXPECT_TRUE(mostrados.empty());
    EXPECT_FALSE(ventana->dameBoton("btnResultados")->isEnabled());
    EXPECT_FALSE(ventana->dameBoton("btnPDF")->isEnabled());
    EXPECT_TRUE(ventana->dameAreaMDI().isEnabled());
}

// A negative efficiency or a capacity that is no number in the project's systems file: the
// user is told which equipment and value, no program runs and nothing is rated.
TEST_F(CalificacionVentana, EquipoSinSentidoEnElFicheroDeSistemas) {
    struct Caso { const char* buscado; const char* puesto; const char* mensaje; };
    const Caso casos[] = {
        {"<renNom>0.92</renNom>", "<renNom>-0.92</renNom>", "El equipo 'Caldera' tiene renNom = -0.92 en el fichero de sistemas"},
        {"<capNom>24.00</capNom>", "<capNom>abc</capNom>", "El equipo 'Caldera' tiene capNom = abc en el fichero de sistemas"},
    };
    const std::string original = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puesto);
        std::string sistemas = original;
        const std::size_t p = sistemas.find(c.buscado);
        ASSERT_NE(p, std::string::npos);
        sistemas.replace(p, std::string(c.buscado).size(), c.puesto);
        guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);
        abrir();
        guion.vaciar();
        EXPECT_FALSE(calcularYEsperar());
        EXPECT_NE(textosMensajes(guion).find(c.mensaje), std::string::npos) << textosMensajes(guion);
        EXPECT_TRUE(ejecuciones.isEmpty()) << ejecuciones.join('|').toStdString();
        EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));
        EXPECT_TRUE(mostrados.empty());
        ventana.reset();
    }
}

// A cancel stops the rating's child and loads and shows nothing; the next "Calcular"
// rates the project as if the stopped one had never run.
TEST_F(CalificacionVentana, CancelarYVolverACalcular) {
    abrir();
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ventana->dameBoton("btnCalcular")->trigger();
    pid_t pid = -1;
    for (int i = 0; i < 3000 && pid <= 0; ++i) {
        QTest::qWait(10);
        pid = ventana->damePidEnCurso();
    }
    ASSERT_GT(pid, 0) << textosMensajes(guion);
    ventana->dameVentanaProgreso().dameBotonCancelar().click();
    ASSERT_TRUE(fin.wait(60000));
    EXPECT_FALSE(fin.at(0).at(0).toBool());
    EXPECT_TRUE(mostrados.empty());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    EXPECT_FALSE(ventana->dameBoton("btnResultados")->isEnabled());
    EXPECT_FALSE(ventana->dameBoton("btnPDF")->isEnabled());

    ejecuciones.clear();
    ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
    EXPECT_EQ(ejecuciones.size(), 4) << ejecuciones.join('|').toStdString();
    EXPECT_EQ(mostrados.size(), 1u);
    EXPECT_TRUE(botonesResultados());
}

// A new system half typed and put aside for the library belongs to its project: after
// "Abrir" of another project, or "Nuevo", the way back to "Proyecto" shows no form and
// the other project gets no such system.
TEST_F(CalificacionVentana, SistemaApartadoNoPasaAOtroProyecto) {
    for (const char* f : {"CTE", "xml"})
        fs::copy_file(base + "/Datos/Vivienda." + f, base + "/Datos/Otra." + f);
    abrir();
    auto sistemas = [this]() -> TFormVentanaSistemas* {
        ventana->dameBoton("btnSistema")->trigger();
        for (QMdiSubWindow* sub : ventana->dameAreaMDI().subWindowList())
            if (auto* v = qobject_cast<TFormVentanaSistemas*>(sub->widget())) return v;
        return nullptr;
    };
    struct Caso {
        const char* nombre;
        std::function<void()> cambiar;
    };
    const Caso casos[] = {
        {"Abrir", [this] { ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/Otra.CTE")) << textosMensajes(guion); }},
        {"Nuevo", [this] { ventana->nuevo(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TFormVentanaSistemas* v = sistemas();
        ASSERT_NE(v, nullptr);
        auto* pestanas = v->findChild<QTabWidget*>("CompletarSistemasReferencia");
        ASSERT_TRUE(v->nuevoSistema("SIS_EDUnizona"));
        const auto& controles = v->dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(controles.size()); ++i)
            if (controles[i].nombre == "Nombre") qobject_cast<QLineEdit*>(v->dameFormulario()->dameControl(i))->setText("MEDIO_HECHO");
        pestanas->setCurrentIndex(0);
        c.cambiar();
        v = sistemas();
        ASSERT_NE(v, nullptr);
        pestanas->setCurrentIndex(1);
        EXPECT_EQ(v->dameFormulario(), nullptr);
        EXPECT_TRUE(v->findChild<QWidget*>("PanelSistemaPie")->isHidden());
        EXPECT_TRUE(v->dameArbolProyecto()->findItems("MEDIO_HECHO", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        EXPECT_EQ(bdSistemaBase::dameInstancia(3)->buscarPorNombre("MEDIO_HECHO"), nullptr);
    }
}

