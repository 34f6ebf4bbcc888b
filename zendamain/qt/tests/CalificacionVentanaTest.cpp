// "Calcular" of the energy-rating edition through the real window with the real child
// programs, in a copy of the staged tree of its own: the rating window shows what the
// rating tool prints for the same project, a dwelling without hot water is refused
// before any program runs, and a cancelled rating leaves nothing behind.
#include "zendamain/qt/ArranqueZendaMain.h"
#include "common/prueba/ArbolEjecucion.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/VentanaProgreso.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "model/Edificio.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/qt/PanelElementoQt.h"
#include "hvac/qt/PanelesComposicion.h"
#include "hvac/qt/FormularioSistemaQt.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "common/Version.h"
#include "common/prueba/CarpetaPruebas.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Texto1252.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "reports/EtiquetaEnergetica.h"
#include "results/VistaResultadosZVR.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforResultadosZVR.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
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
    // A house in Burgos (E1) whose envelope fails the minimum requirements; no systems yet.
    fs::copy_file(fs::path(ZENDA_TEST_DATA) / "CasaBurgos.CTE", base / "Datos" / "CasaBurgos.CTE");
    return base.string();
}

// The text of a PDF as pdftotext gives it (UTF-8).
std::string textoPDF(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    std::filesystem::remove(txt);
    std::string programa = "pdftotext", opcion = "-layout", entrada = pdf, salida = txt;
    std::vector<char*> argv = {programa.data(), opcion.data(), entrada.data(), salida.data(), nullptr};
    pid_t pid = 0;
    int estado = -1;
    if (posix_spawnp(&pid, programa.c_str(), nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &estado, 0);
    if (estado != 0 || !std::filesystem::exists(txt)) return "pdftotext: sin texto";
    return leerFicheroBytes(txt);
}

// The lines of a PDF text's last page that most pages lack: what is left once the header the
// pages repeat and the footer ("Fecha: ... P\xC3\xA1gina: n") are taken away.
std::string cuerpoUltimaPagina(const std::string& texto) {
    std::vector<std::vector<std::string>> paginas;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = texto.find('\f', inicio)) != std::string::npos; inicio = fin + 1) {
        std::vector<std::string> lineas;
        std::istringstream pagina(texto.substr(inicio, fin - inicio));
        for (std::string l; std::getline(pagina, l);) {
            // Words only: the layout spaces a repeated line differently from page to page.
            std::istringstream palabras(l);
            std::string linea;
            for (std::string w; palabras >> w;) linea += (linea.empty() ? "" : " ") + w;
            if (!linea.empty() && linea.rfind("Fecha:", 0) != 0) lineas.push_back(linea);
        }
        paginas.push_back(lineas);
    }
    if (paginas.size() < 2) return paginas.empty() ? std::string() : "una sola p\xC3\xA1gina";
    std::string cuerpo;
    for (const std::string& l : paginas.back()) {
        const auto veces = std::count_if(paginas.begin(), paginas.end(),
                                         [&](const auto& p) { return std::find(p.begin(), p.end(), l) != p.end(); });
        if (2 * static_cast<std::size_t>(veces) <= paginas.size()) cuerpo += l + "\n";
    }
    return cuerpo;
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

    // The window on the project as it is in the tree; the rating window and the
    // minimum-requirements window, when shown, are recorded and left at once.
    void abrir(const std::string& proyecto = "Vivienda.CTE") {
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
            if (auto* f = dynamic_cast<TforRequerimientos*>(&d)) {
                requerimientos.push_back(f->mmCondensaciones->isVisibleTo(f) ? f->mmCondensaciones->toPlainText() : QString());
                f->resize(598, 441);
                f->grab().save(QString(ZENDA_TEST_TMP) + "/requerimientos_" + QString::number(requerimientos.size()) + ".png");
            }
            return false;
        });
        QObject::connect(&ventana->dameVentanaProgreso(), &VentanaProgreso::ejecucionMostrada,
                         [this](const QString& n) {
                             if (!n.isEmpty() && (ejecuciones.isEmpty() || ejecuciones.last() != n)) ejecuciones << n;
                         });
        ASSERT_TRUE(ventana->abrirProyecto(base + "/Datos/" + proyecto)) << textosMensajes(guion);
    }

    // The systems window, as "Sistema" opens it.
    TFormVentanaSistemas* sistemas() {
        ventana->dameBoton("btnSistema")->trigger();
        for (QMdiSubWindow* sub : ventana->dameAreaMDI().subWindowList())
            if (auto* v = qobject_cast<TFormVentanaSistemas*>(sub->widget())) return v;
        return nullptr;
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
    VentanaPrueba ventana;
    std::vector<TforResultadosZVR*> mostrados;
    QStringList requerimientos;   // the list each minimum-requirements window showed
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
        {"<renNom>0.92</renNom>", "<renNom>-0.92</renNom>", "El equipo 'Caldera' tiene rendimiento nominal = -0.92 en el fichero de sistemas"},
        {"<capNom>24.00</capNom>", "<capNom>abc</capNom>", "El equipo 'Caldera' tiene capacidad nominal = abc en el fichero de sistemas"},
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

// A systems file that names a space the building does not hold (deleted since), or a system
// left serving no space, is refused by "C.Calif" and by calificar, naming the system (and the
// space); nothing runs or is rated.
TEST_F(CalificacionVentana, SistemaDeUnEspacioQueNoExisteSeRechaza) {
    struct Caso { const char* puesto; const char* mensaje; };
    const Caso casos[] = {
        {"<zona>P01_E09</zona>", "El sistema 'Salon' da servicio al espacio P01_E09, que no existe en el edificio."},
        {"<zona />", "El sistema 'Salon' no da servicio a ning\xC3\xBAn espacio del edificio."},
    };
    const std::string original = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::string zona = "<zona>P01_E01</zona>";
    ASSERT_NE(original.find(zona), std::string::npos);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puesto);
        std::string sistemas = original;
        sistemas.replace(sistemas.find(zona), zona.size(), c.puesto);
        guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);

        const prueba::Salida herramienta = prueba::ejecutar(base + "/Datos/Vivienda.CTE", base + "/calificar");
        EXPECT_EQ(herramienta.codigo, 1) << herramienta.salida << herramienta.errores;
        EXPECT_NE((herramienta.salida + herramienta.errores).find(c.mensaje), std::string::npos)
            << herramienta.salida << herramienta.errores;
        EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));

        abrir();
        guion.vaciar();
        EXPECT_FALSE(calcularYEsperar());
        EXPECT_NE(textosMensajes(guion).find(c.mensaje), std::string::npos) << textosMensajes(guion);
        EXPECT_TRUE(ejecuciones.isEmpty()) << ejecuciones.join('|').toStdString();
        EXPECT_TRUE(mostrados.empty());
        EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));
        ventana.reset();
    }
}

// A house that fails the minimum requirements, heated by the default systems, with a boiler
// for its hot water: the rating report ends on the list of failures, not on an empty page.
TEST_F(CalificacionVentana, InformeSinPaginaEnBlancoTrasLosRequisitos) {
    fs::copy_file(fs::path(ZENDA_TEST_DATA) / "CasaBurgosCaldera.xml", fs::path(base) / "Datos" / "CasaBurgos.xml",
                  fs::copy_options::overwrite_existing);
    const prueba::Salida salida = prueba::ejecutar(base + "/Datos/CasaBurgos.CTE", base + "/calificar");
    ASSERT_EQ(salida.codigo, 0) << salida.salida << salida.errores;
    const std::string informe = textoPDF(base + "/Documentos/CasaBurgosCAL.pdf");
    EXPECT_NE(informe.find("condensaciones intersticiales"), std::string::npos) << informe;
    EXPECT_NE(cuerpoUltimaPagina(informe), "") << informe;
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
        ASSERT_TRUE(v->nuevoSistema("SIS_EDUnizona"));
        const auto& controles = v->dameDescripcion().dameControles();
        for (int i = 0; i < static_cast<int>(controles.size()); ++i)
            if (controles[i].nombre == "Nombre") qobject_cast<QLineEdit*>(v->dameFormulario()->dameControl(i))->setText("MEDIO_HECHO");
        v->findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(0);
        c.cambiar();
        v = sistemas();
        ASSERT_NE(v, nullptr);
        v->findChild<QTabWidget*>("CompletarSistemasReferencia")->setCurrentIndex(1);
        EXPECT_EQ(v->dameFormulario(), nullptr);
        EXPECT_TRUE(v->findChild<QWidget*>("PanelSistemaPie")->isHidden());
        EXPECT_TRUE(v->dameArbolProyecto()->findItems("MEDIO_HECHO", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        EXPECT_EQ(bdSistemaBase::dameInstancia(3)->buscarPorNombre("MEDIO_HECHO"), nullptr);
    }
}

namespace {

// The action of a project tree node's menu in the systems window.
QAction* accionDe(TFormVentanaSistemas& v, QMenu& menu, int rama, const QString& nodo, const QString& accion) {
    QTreeWidget* arbol = v.dameArbolProyecto();
    for (QTreeWidgetItem* item : arbol->findItems(nodo, Qt::MatchExactly | Qt::MatchRecursive)) {
        QTreeWidgetItem* raiz = item;
        while (raiz->parent()) raiz = raiz->parent();
        if (arbol->indexOfTopLevelItem(raiz) != rama) continue;
        arbol->setCurrentItem(item);
        v.llenarMenuProyecto(menu, item);
        for (QAction* a : menu.actions())
            if (a->text() == accion) return a;
    }
    return nullptr;
}

}  // namespace

// "Borrar Sistema" on a system that serves a space asks first; the deletion is a change, so
// closing asks to save it, and "Sí" writes the systems file without the system.
TEST_F(CalificacionVentana, BorrarSistemaYCerrarPideGuardar) {
    abrir();
    ventana->ponElegirFichero([this](bool) { return base + "/Datos/Vivienda.CTE"; });
    TFormVentanaSistemas* v = sistemas();
    ASSERT_NE(v, nullptr);
    QMenu menu;
    QAction* borrar = accionDe(*v, menu, 3, "Salon", "Borrar Sistema");
    ASSERT_NE(borrar, nullptr);
    guion.vaciar();
    guion.encolarRespuesta(true);
    borrar->trigger();
    ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes(guion);
    EXPECT_EQ(guion.ultimoMensaje().texto, "El sistema 'Salon' da servicio al espacio P01_E01.\n\xBF" "Desea borrarlo?");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
    EXPECT_EQ(bdSistemaBase::dameInstancia(3)->buscarPorNombre("Salon"), nullptr);

    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    EXPECT_TRUE(ventana->close());
    ASSERT_GE(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.dameMensajes()[0].texto, "\xBF" "Desea guardar los cambios?") << textosMensajes(guion);
    EXPECT_EQ(guion.preguntasSinRespuesta(), 0u) << textosMensajes(guion);
    const std::string guardado = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    EXPECT_EQ(guardado.find("nombre=\"Salon\""), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<SIS_ACS nombre=\"ACS\">"), std::string::npos) << guardado;
}

// A rating stopped by the simulation lists why; a second one stopped before any program
// runs (the hot-water system deleted) gives its own reason and none of the first's.
TEST_F(CalificacionVentana, CalificacionParadaDaSusPropiosMotivos) {
    // Two single-zone systems heat the living room: the systems simulation refuses it.
    std::string xml = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::size_t fin = xml.find("   </SIS_UNIZONA>\n");
    ASSERT_NE(fin, std::string::npos);
    xml.insert(fin + std::string("   </SIS_UNIZONA>\n").size(),
               "   <SIS_UNIZONA nombre=\"Salon bis\">\n    <zona>P01_E01</zona>\n    <Equipo>Split</Equipo>\n"
               "    <vVentilacion>0</vVentilacion>\n   </SIS_UNIZONA>\n");
    guardarFicheroSeguro(base + "/Datos/Vivienda.xml", xml);
    abrir();
    const std::string dosSistemas = "recibe calefacci\xC3\xB3n de dos sistemas";   // the messages as UTF-8
    EXPECT_FALSE(calcularYEsperar());
    EXPECT_NE(textosMensajes(guion).find(dosSistemas), std::string::npos) << textosMensajes(guion);
    EXPECT_TRUE(mostrados.empty());

    TFormVentanaSistemas* v = sistemas();
    ASSERT_NE(v, nullptr);
    for (const char* sistema : {"Salon bis", "ACS"}) {
        QMenu menu;
        QAction* borrar = accionDe(*v, menu, 3, sistema, "Borrar Sistema");
        ASSERT_NE(borrar, nullptr) << sistema;
        guion.encolarRespuesta(true);
        borrar->trigger();
    }
    guion.vaciar();
    ejecuciones.clear();
    EXPECT_FALSE(calcularYEsperar());
    EXPECT_TRUE(ejecuciones.isEmpty()) << ejecuciones.join('|').toStdString();
    const std::string mensajes = textosMensajes(guion);
    EXPECT_NE(mensajes.find("El edificio debe contener al menos un sistema ACS o Mixto"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find(dosSistemas), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("mal definidos"), std::string::npos) << mensajes;
    EXPECT_EQ(guion.numeroMensajes(), 1u) << mensajes;
}

namespace {

// What the rating shows beside the figure by hand: delivered energy = demand / efficiency,
// times the emission factor of its energy type (kgCO2/kWh).
struct Comparacion {
    std::string uso;
    float programa;   // kgCO2/m² the rating shows
    double mano;      // kgCO2/m² by hand
};

void imprimir(const std::string& generador, const VistaResultadosZVR& v, const std::vector<Comparacion>& filas) {
    std::printf("Casa Burgos, %s: %s (%.2f); calefacci\xC3\xB3n %s, refrigeraci\xC3\xB3n %s, ACS %s; total %.1f kgCO2/m\xC2\xB2\n",
                utf8DesdeWin1252(generador).c_str(), v.dameLetraTotal().c_str(), static_cast<double>(v.dameIndiceTotal()),
                v.dameLetrasEmisiones()[0].c_str(), v.dameLetrasEmisiones()[1].c_str(), v.dameLetrasEmisiones()[2].c_str(),
                static_cast<double>(v.dameEmisionesTotales()));
    for (const Comparacion& f : filas)
        std::printf("  %s: %.2f kgCO2/m\xC2\xB2 (a mano %.2f)\n", f.uso.c_str(), static_cast<double>(f.programa), f.mano);
}

}  // namespace

// The house in Burgos as a consultant rates it. Its envelope fails the minimum
// requirements: this edition rates past them, the same before and after "Opciones",
// "Aceptar", and the window, the report and calificar (also on the house as a tertiary
// building) say so and list them. The house is rated with an air-to-water heat pump for its
// radiators and hot water (the library's 8 kW unit), then with the library's condensing gas
// boiler, each against the figure by hand.
TEST_F(CalificacionVentana, CasaBurgosRequisitosYDosGeneradores) {
    abrir("CasaBurgos.CTE");
    TFormVentanaSistemas* v = sistemas();
    ASSERT_NE(v, nullptr);
    // Two radiators and the house's hot-water demand (0.90 l/m² a day over its area).
    const std::string r1 = vistaGeneral::importarUnidadTerminalMenu("Radiador de agua 1 kW");
    const std::string r2 = vistaGeneral::importarUnidadTerminalMenu("Radiador de agua 1 kW");
    v->nuevoElemento(87);
    PanelElementoQt* demanda = v->panelElemento(87);
    ASSERT_NE(demanda, nullptr);
    qobject_cast<QLineEdit*>(demanda->dameControl("demACS_Nombre"))->setText("ACS casa");
    demanda->dameBoton()->click();
    ASSERT_NE(bddemandaACS::dameInstancia(3)->buscarPorNombre("ACS casa"), nullptr) << textosMensajes(guion);
    // A combined heating and hot-water system with that generator.
    auto sistemaMixto = [&](const std::string& nombre, const std::string& generador) {
        guion.encolarRespuesta(true);   // the library's factors come with it
        vistaGeneral::importarEquipoMenu(generador);
        v->actualizarArbolProyecto();
        ASSERT_TRUE(v->nuevoSistema("SIS_MIXTO"));
        const auto& controles = v->dameDescripcion().dameControles();
        auto control = [&](const char* propiedad) -> QWidget* {
            for (int i = 0; i < static_cast<int>(controles.size()); ++i)
                if (controles[i].nombre == propiedad) return v->dameFormulario()->dameControl(i);
            return nullptr;
        };
        auto elegir = [](QComboBox* combo, const std::string& texto) {
            ASSERT_NE(combo, nullptr);
            const int i = combo->findText(aUnicode(texto));
            ASSERT_NE(i, -1) << texto;
            combo->setCurrentIndex(i);
        };
        qobject_cast<QLineEdit*>(control("Nombre"))->setText(aUnicode(nombre));
        elegir(qobject_cast<QComboBox*>(control("Equipo")), generador);
        qobject_cast<QLineEdit*>(control("tImpulsionCal"))->setText("50");
        PanelesComposicion* listas = v->dameComposicion();
        elegir(listas->dameCalderas(), generador);
        listas->agregarCaldera();
        elegir(listas->dameDemandas(), "ACS casa");
        listas->agregarDemanda();
        for (const auto& [unidad, zona] : {std::pair{r1, "Planta_101_E01"}, std::pair{r2, "Planta_201_E01"}}) {
            elegir(listas->dameTerminales(), unidad);
            elegir(listas->dameZonas(), zona);
            listas->agregarTerminal();
        }
        ASSERT_TRUE(v->aceptarFormulario()) << textosMensajes(guion);
    };
    sistemaMixto("Mixto BC", "Bomba de calor aire-agua 8 kW");
    v->resize(1340, 620);
    v->grab().save(QString(ZENDA_TEST_TMP) + "/burgos_sistemas.png");

    // The envelope fails its minimum requirements. This edition rates past them whether or
    // not a dialog was opened: "C.Calif" before and after "Opciones", "Aceptar" gives the same
    // label, and each says the house fails them and lists them; "Opciones" leaves the
    // project's stop setting as stored.
    const auto calificar = [&](const char* paso) {
        SCOPED_TRACE(paso);
        mostrados.clear();
        guion.vaciar();
        EXPECT_TRUE(calcularYEsperar()) << textosMensajes(guion);
        EXPECT_TRUE(requerimientos.empty()) << requerimientos.join('|').toStdString();
        EXPECT_EQ(mostrados.size(), 1u) << textosMensajes(guion);
        const VistaResultadosZVR* vista = ventana->dameCalificacion();
        if (mostrados.size() != 1 || !vista) return std::make_pair(std::string(), 0.0f);
        TforResultadosZVR& f = *mostrados[0];
        EXPECT_TRUE(f.lbRequisitos->isVisibleTo(&f));
        EXPECT_EQ(f.lbRequisitos->text().toStdString().rfind("El edificio no cumple los requisitos m\xC3\xADnimos:", 0), 0u)
            << f.lbRequisitos->text().toStdString();
        const std::string lista = f.mmRequisitos->toPlainText().toStdString();
        EXPECT_GE(f.paginas->indexOf(f.mmRequisitos), 0);
        EXPECT_NE(lista.find("\"REQUERIMIENTOS M\xC3\x8DNIMOS\""), std::string::npos) << lista;
        EXPECT_NE(lista.find("\"CONDENSACIONES INTERSTICIALES\""), std::string::npos) << lista;
        EXPECT_NE(lista.find("Ulimite"), std::string::npos) << lista;
        f.paginas->setCurrentIndex(f.paginas->indexOf(f.mmRequisitos));
        guardarCaptura(f, QString("burgos_requisitos_") + paso + ".png");
        f.paginas->setCurrentIndex(0);
        guardarCaptura(f, QString("burgos_etiqueta_") + paso + ".png");
        std::printf("Casa Burgos %s: %s %.1f kgCO2/m\xC2\xB2\n%s\n", paso, vista->dameLetraTotal().c_str(),
                    static_cast<double>(vista->dameEmisionesTotales()), lista.c_str());
        return std::make_pair(vista->dameLetraTotal(), vista->dameEmisionesTotales());
    };
    const auto antes = calificar("antes");
    ventana->dameBoton("btnOpciones")->trigger();
    ventana->dameVentanaOpciones().findChild<QPushButton*>("btnAceptar")->click();
    const auto despues = calificar("despues");
    EXPECT_FALSE(antes.first.empty());
    EXPECT_EQ(antes, despues);
    std::string parar;
    Edificio::dameInstanciaExistente()->dameTexto("Parar c\xE1lculos", parar);
    EXPECT_EQ(parar, "YES");

    // The report says it too: its text (pdftotext) under the label.
    ventana->dameBoton("btnPDF")->trigger();
    ASSERT_EQ(abiertos.size(), 1u) << textosMensajes(guion);
    const std::string texto = textoPDF(abiertos[0]);
    EXPECT_NE(texto.find("El edificio no cumple los requisitos m\xC3\xADnimos:"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Ulimite"), std::string::npos) << texto;
    EXPECT_NE(texto.find("condensaciones intersticiales"), std::string::npos) << texto;
    EXPECT_NE(cuerpoUltimaPagina(texto), "") << texto;   // the report ends on its last section

    // "calificar" on the saved pair gives the same, and as a tertiary building too.
    ventana->ponElegirFichero([this](bool) { return base + "/Datos/CasaBurgos.CTE"; });
    ASSERT_TRUE(ventana->guardar()) << textosMensajes(guion);
    EXPECT_NE(leerFicheroBytes(base + "/Datos/CasaBurgos.CTE").find("STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\""),
              std::string::npos);
    const std::string casa = leerFicheroBytes(base + "/Datos/CasaBurgos.CTE");
    std::string terciario = casa;
    const std::string tipo = "TYPE-BUILD         = Unifamiliar";
    ASSERT_NE(terciario.find(tipo), std::string::npos);
    terciario.replace(terciario.find(tipo), tipo.size(), "TYPE-BUILD         = Terciario");
    guardarFicheroSeguro(base + "/Datos/CasaTerciaria.CTE", terciario);
    std::string xml = leerFicheroBytes(base + "/Datos/CasaBurgos.xml");
    const std::string edificio = "<Edificio nombre=\"CasaBurgos\">";
    if (xml.find(edificio) != std::string::npos)
        xml.replace(xml.find(edificio), edificio.size(), "<Edificio nombre=\"CasaTerciaria\">");
    guardarFicheroSeguro(base + "/Datos/CasaTerciaria.xml", xml);
    for (const char* proyecto : {"CasaBurgos", "CasaTerciaria"}) {
        SCOPED_TRACE(proyecto);
        const prueba::Salida salida = prueba::ejecutar(base + "/Datos/" + proyecto + ".CTE", base + "/calificar");
        std::printf("calificar %s:\n%s%s\n", proyecto, salida.salida.c_str(), salida.errores.c_str());
        EXPECT_EQ(salida.codigo, 0) << salida.salida << salida.errores;
        EXPECT_NE(salida.salida.find("El edificio no cumple los requisitos m\xC3\xADnimos:"), std::string::npos)
            << salida.salida;
        EXPECT_NE(salida.salida.find("Ulimite"), std::string::npos) << salida.salida;
        const std::string informe = textoPDF(base + "/Documentos/" + proyecto + "CAL.pdf");
        EXPECT_NE(informe.find("El edificio no cumple los requisitos m\xC3\xADnimos:"), std::string::npos) << informe;
        EXPECT_NE(cuerpoUltimaPagina(informe), "") << informe;
        if (std::string(proyecto) == "CasaBurgos") {
            EXPECT_NE(salida.salida.find("Calificaci\xC3\xB3n: " + antes.first + " "), std::string::npos) << salida.salida;
        }
    }

    struct Generador {
        std::string sistema, equipo;
        double rendimientoCal, rendimientoACS;   // by hand: the nominal figures
        std::string energia;
    };
    // 8.11 kW of heat for 2.65 kW: COP 3.06.
    const Generador generadores[] = {
        {"Mixto BC", "Bomba de calor aire-agua 8 kW", 8.11 / 2.65, 8.11 / 2.65, "Electricidad"},
        {"Mixto caldera", "Caldera de condensaci\xF3n 24 kW", 0.98, 0.98, "GasNatural"},
    };
    const std::map<std::string, double> factores = {{"Electricidad", 0.649}, {"GasNatural", 0.204}};
    for (const Generador& g : generadores) {
        SCOPED_TRACE(g.equipo);
        if (g.sistema != "Mixto BC") {
            QMenu menu;
            QAction* borrar = accionDe(*v, menu, 3, "Mixto BC", "Borrar Sistema");
            ASSERT_NE(borrar, nullptr);
            guion.encolarRespuesta(true);
            borrar->trigger();
            sistemaMixto(g.sistema, g.equipo);
        }
        mostrados.clear();
        guion.vaciar();
        ASSERT_TRUE(calcularYEsperar()) << textosMensajes(guion);
        ASSERT_EQ(mostrados.size(), 1u);
        const VistaResultadosZVR* vista = ventana->dameCalificacion();
        ASSERT_NE(vista, nullptr);
        const DatosCalificacion& d = vista->dameDatos();
        // Hot water by hand: the demand's daily litres (l/m² a day times its area) heated from
        // the mains to its use temperature, over the habitable area.
        double acs = 0;
        for (const SistemaACS& s : d.sistemasACS)
            for (const auto& dem : s.demandas)
                acs += dem.conACSDiario * dem.multiplicador * 4.182 * (dem.tUso - dem.tRed) / 3600 * 365 * s.multiplicador;
        acs /= d.areaHabitable;
        const double factor = factores.at(g.energia);
        const std::vector<Comparacion> filas = {
            {"calefacci\xC3\xB3n", vista->dameEmisiones()[VistaResultadosZVR::calObj],
             std::abs(d.demandaCal) / g.rendimientoCal * factor},
            {"ACS", vista->dameEmisiones()[VistaResultadosZVR::acsObj], acs / g.rendimientoACS * factor},
        };
        imprimir(g.equipo, *vista, filas);
        for (const Comparacion& f : filas) {
            SCOPED_TRACE(f.uso);
            EXPECT_GT(f.mano, 0);
            // The curves of temperature and part load, and load beyond the unit's capacity, move
            // the program's figure from the nominal one; never by half or double.
            EXPECT_GT(f.programa, 0.6 * f.mano);
            EXPECT_LT(f.programa, 1.8 * f.mano);
        }
        EXPECT_FALSE(vista->dameLetraTotal().empty());
        guardarCaptura(*mostrados[0], QString::fromStdString("burgos_" + std::string(g.sistema == "Mixto BC" ? "bomba" : "caldera") + ".png"));
    }
}

// "Guardar" keeps the project's description under its own name and the systems file's
// declaration; "Opciones" and every panel of the systems window accepted as they were
// shown, then "Guardar" again: both files are byte for byte the ones saved before, and no
// panel had anything to say.
TEST_F(CalificacionVentana, GuardarSinTocarNadaDejaLosFicheros) {
    abrir();
    const std::string proyecto = base + "/Datos/Vivienda.CTE", sistemasXML = base + "/Datos/Vivienda.xml";
    const std::string original = leerFicheroBytes(sistemasXML);
    ASSERT_EQ(original.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Definicion_Sistema>", 0), 0u);
    guion.vaciar();
    ventana->dameBoton("btnGuardar")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    const std::string cte = leerFicheroBytes(proyecto), xml = leerFicheroBytes(sistemasXML);
    EXPECT_NE(cte.find("\n\"Ejemplo\" = DESCRIPTION\n"), std::string::npos);
    EXPECT_EQ(cte.find("\"Defecto\" = DESCRIPTION"), std::string::npos);
    EXPECT_EQ(xml, original);

    ventana->dameBoton("btnOpciones")->trigger();
    ventana->dameVentanaOpciones().findChild<QPushButton*>("btnAceptar")->click();
    TFormVentanaSistemas* v = sistemas();
    ASSERT_NE(v, nullptr);
    QTreeWidget* arbol = v->dameArbolProyecto();
    std::vector<std::pair<int, QString>> nodos;
    std::function<void(int, QTreeWidgetItem*)> recorrer = [&](int rama, QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            nodos.emplace_back(rama, item->child(i)->text(0));
            recorrer(rama, item->child(i));
        }
    };
    for (int r = 0; r < arbol->topLevelItemCount(); ++r) recorrer(r, arbol->topLevelItem(r));
    int aceptados = 0;
    for (const auto& [rama, nombre] : nodos) {
        SCOPED_TRACE(nombre.toStdString());
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* i : arbol->findItems(nombre, Qt::MatchExactly | Qt::MatchRecursive)) {
            QTreeWidgetItem* raiz = i;
            while (raiz->parent()) raiz = raiz->parent();
            if (arbol->indexOfTopLevelItem(raiz) == rama) item = i;
        }
        ASSERT_NE(item, nullptr);
        arbol->setCurrentItem(item);
        emit arbol->itemClicked(item, 0);
        QPushButton* aceptar = nullptr;
        for (QPushButton* b : v->findChildren<QPushButton*>())
            if (b->isVisibleTo(v) && b->text() == "Aceptar") aceptar = b;
        if (!aceptar) continue;   // a group or a served space
        guion.vaciar();
        aceptar->click();
        ++aceptados;
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    }
    EXPECT_EQ(aceptados, 6);   // a curve, two equipments, a demand, two systems
    guion.vaciar();
    ventana->dameBoton("btnGuardar")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes(guion);
    EXPECT_EQ(leerFicheroBytes(sistemasXML), xml);
    EXPECT_EQ(leerFicheroBytes(proyecto), cte);
}
