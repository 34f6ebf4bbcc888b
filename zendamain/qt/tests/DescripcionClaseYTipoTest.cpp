// The description dialog's use list, hygrometry radios, altitude box and the air changes
// that the building-type radios set in the energy-rating edition, each driven as the user
// does and checked in what "Aceptar" stores in the building and in what the dialog shows
// when it is opened again.
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Version.h"
#include "common/qt/ControlesEstado.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "model/Edificio.h"
#include "platform/qt/TextoQt.h"
#include "platform/qt/tests/AplicacionPruebas.h"
#include "usage/bdCondicionOperacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

Edificio& edificio() { return *Edificio::dameInstancia("Edificio"); }

std::string textoEdificio(const std::string& propiedad) {
    std::string valor;
    edificio().dameTexto(propiedad, valor);
    return valor;
}

float realEdificio(const std::string& propiedad) {
    float valor = -1;
    edificio().dameReal(propiedad, valor);
    return valor;
}

QStringList elementos(const QComboBox& lista) {
    QStringList r;
    for (int i = 0; i < lista.count(); ++i) r << lista.itemText(i);
    return r;
}

// The conditioned conditions of a library, by shown name or by name, in library order.
QStringList acondicionadas(int tipoLista, bool porNombreVisible) {
    QStringList r;
    bdCondicionOperacion* b = bdCondicionOperacion::dameInstancia(tipoLista);
    for (int i = 0; i < b->dameNumeroHijos(); ++i) {
        ObjetoBase* c = b->dameHijo(i);
        std::string tipo, nombre = c->dameNombre();
        c->dameTexto("Tipo espacio", tipo);
        if (porNombreVisible) c->dameTexto("NombreV", nombre);
        if (tipo == "Acondicionado") r << aUnicode(nombre);
    }
    return r;
}

class DescripcionControles : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();   // the window holds the project
    }
    void TearDown() override {
        ventana.reset();
        dameVersion().ponCodigoVersion(0);
    }

    // The main window of `edicion` (never shown) on a copy of `ejemplo`, and its
    // description dialog filled as the "Descripción" button fills it; null, with the
    // failure noted, when the project does not open.
    TforVentanaDescripcion* abrirDescripcion(unsigned char edicion, const fs::path& ejemplo = ZENDA_EJEMPLO) {
        ventana.reset();
        dameVersion().ponCodigoVersion(edicion);
        if (edicion == 4) registrarClasesHVAC();
        if (edicion == 1)   // the demand edition's localities
            fs::copy_file(std::string(ZENDA_DATOS) + "/Meteo/LocalidadesCC", base + "/Meteo/LocalidadesCC",
                          fs::copy_options::overwrite_existing);
        for (const fs::path& f : {ejemplo, fs::path(ejemplo).replace_extension(".xml")})
            if (fs::exists(f)) fs::copy_file(f, fs::path(base) / "Datos" / f.filename(), fs::copy_options::overwrite_existing);
        copia = base + "/Datos/" + ejemplo.filename().string();
        ventana = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        ventana->ponAbrirDocumento([](const std::string&) { return true; });
        aceptarNombrePropuesto(*ventana);
        if (!ventana->abrirProyecto(copia)) {
            ADD_FAILURE() << textosMensajes();
            return nullptr;
        }
        TforVentanaDescripcion& d = ventana->dameVentanaDescripcion();
        d.mostrarDatosEdificio();
        guion.vaciar();
        return &d;
    }

    // Another dialog on the same building, filled as the description button fills it.
    std::unique_ptr<TforVentanaDescripcion> releida() {
        auto d = std::make_unique<TforVentanaDescripcion>(ventana->dameProyecto());
        d->mostrarDatosEdificio();
        return d;
    }

    static void clic(TforVentanaDescripcion& d, const char* boton) {
        auto* b = d.findChild<QAbstractButton*>(boton);
        ASSERT_NE(b, nullptr) << boton;
        b->click();
    }

    // A locality picked from "-- Todas --", as the user picks it.
    static void elegirLocalidad(TforVentanaDescripcion& d, const char* localidad) {
        auto* zonas = d.findChild<QComboBox*>("cbZonas");
        zonas->setCurrentIndex(zonas->findText("-- Todas --"));
        QMetaObject::invokeMethod(zonas, "activated", Q_ARG(int, zonas->currentIndex()));
        auto* localidades = d.findChild<QComboBox*>("CBLocalidad");
        const int i = localidades->findText(aUnicode(localidad));
        ASSERT_GE(i, 0) << localidad;
        localidades->setCurrentIndex(i);
        QMetaObject::invokeMethod(localidades, "activated", Q_ARG(int, i));
    }

    // The dialog's picture in the scratch folder, at the size the main window gives it.
    static void guardarCaptura(TforVentanaDescripcion& d, const char* nombre) {
        d.grab();   // a form never shown takes its frame's size on its first picture
        d.resize(1100, 700);
        d.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre + ".png");
    }

    std::string textosMensajes() const { return ::textosMensajes(guion); }

    VentanaPrueba ventana;
    std::string copia;
};

}  // namespace

// A dwelling is offered the one use "Residencial"; a tertiary building the conditioned
// conditions of the standard library by shown name (the building's use kept when there,
// else the first); the demand edition the conditioned ones of the project library by name.
// "Aceptar" stores the chosen use as "SpaceCondition", and the dialog shows it back.
TEST_F(DescripcionControles, TiposDeUsoPorTipoDeEdificio) {
    TforVentanaDescripcion* d = abrirDescripcion(0);
    ASSERT_NE(d, nullptr);
    auto* usos = d->findChild<QComboBox*>("cbTipoUso");
    EXPECT_EQ(elementos(*usos), QStringList{"Residencial"});
    EXPECT_EQ(usos->currentText(), "Residencial");

    clic(*d, "rbEdificioTPM");
    const QStringList terciarios = acondicionadas(0, true);
    ASSERT_GT(terciarios.size(), 1);
    EXPECT_EQ(elementos(*usos), terciarios);
    EXPECT_EQ(usos->currentIndex(), std::max(0, terciarios.indexOf("Residencial")));
    for (const QString& t : acondicionadas(0, false))   // shown names, not the library's names
        if (!terciarios.contains(t)) {
            EXPECT_EQ(usos->findText(t), -1) << t.toStdString();
        }
    usos->setCurrentIndex(terciarios.size() - 1);
    ASSERT_TRUE(d->aceptar()) << textosMensajes();
    EXPECT_EQ(aUnicode(textoEdificio("SpaceCondition")), terciarios.back());
    EXPECT_EQ(textoEdificio("Tipo edificio"), "Terciario");
    {
        auto otra = releida();
        EXPECT_TRUE(otra->findChild<QRadioButton*>("rbEdificioTPM")->isChecked());
        EXPECT_EQ(otra->findChild<QComboBox*>("cbTipoUso")->currentText(), terciarios.back());
    }
    // Back to a dwelling: the list is "Residencial" alone, and so is the stored use.
    clic(*d, "rbViviendaBloque");
    EXPECT_EQ(elementos(*usos), QStringList{"Residencial"});
    ASSERT_TRUE(d->aceptar()) << textosMensajes();
    EXPECT_EQ(textoEdificio("SpaceCondition"), "Residencial");
    EXPECT_EQ(textoEdificio("Tipo edificio"), "Bloque");
    guardarCaptura(*d, "descripcion_usos");

    // The demand edition: the project's conditioned conditions by name, whatever the type.
    TforVentanaDescripcion* demanda = abrirDescripcion(1);
    ASSERT_NE(demanda, nullptr);
    auto* usosDemanda = demanda->findChild<QComboBox*>("cbTipoUso");
    const QStringList proyecto = acondicionadas(3, false);
    ASSERT_FALSE(proyecto.isEmpty());
    EXPECT_EQ(elementos(*usosDemanda), proyecto);
    EXPECT_EQ(usosDemanda->currentText(), aUnicode(textoEdificio("SpaceCondition")));
    usosDemanda->setCurrentIndex(proyecto.size() - 1);
    ASSERT_TRUE(demanda->aceptar()) << textosMensajes();
    EXPECT_EQ(aUnicode(textoEdificio("SpaceCondition")), proyecto.back());
    EXPECT_EQ(releida()->findChild<QComboBox*>("cbTipoUso")->currentText(), proyecto.back());
}

// Each hygrometry radio stores its class in the building and is the one checked when the
// dialog shows the building again, also once saved and opened again; a class the radios
// do not have leaves them as they are.
TEST_F(DescripcionControles, ClaseHigrometrica) {
    TforVentanaDescripcion* d = abrirDescripcion(0);
    ASSERT_NE(d, nullptr);
    const char* radios[] = {"rbClase3", "rbClase4", "rbClase5"};
    EXPECT_TRUE(d->findChild<QRadioButton*>("rbClase3")->isChecked());   // the example's class 3
    auto comprobarRadios = [&](TforVentanaDescripcion& dialogo, const std::string& marcado) {
        for (const char* r : radios)
            EXPECT_EQ(dialogo.findChild<QRadioButton*>(r)->isChecked(), marcado == r) << r;
    };
    struct Caso { const char* boton; int clase; };
    const Caso casos[] = {{"rbClase5", 5}, {"rbClase4", 4}, {"rbClase3", 3}, {"rbClase5", 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        clic(*d, c.boton);
        ASSERT_TRUE(d->aceptar()) << textosMensajes();
        int clase = 0;
        edificio().dameEntero("Clase higrometr\xED" "a", clase);
        EXPECT_EQ(clase, c.clase);
        comprobarRadios(*releida(), c.boton);
    }
    // Saved, and the project opened again: the file holds class 5 and the dialog shows it.
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    EXPECT_NE(prueba::leer(copia).find("CLASE-HIGROMETRIA  = 5"), std::string::npos);
    clic(*d, "rbClase3");   // not accepted: the opened project decides
    ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
    d->mostrarDatosEdificio();
    comprobarRadios(*d, "rbClase5");
    // A class the radios lack changes no radio.
    edificio().ponEntero("Clase higrometr\xED" "a", 7);
    clic(*d, "rbClase4");
    d->mostrarDatosEdificio();
    comprobarRadios(*d, "rbClase4");
}

// The altitude box is for a locality without altitude only: a locality of the file shows
// its altitude in a disabled box; a project's locality that the file lacks gets the box
// enabled, and what is typed there is the building's altitude after "Aceptar". What is no
// altitude is refused naming the box, and the building keeps the one it had.
TEST_F(DescripcionControles, AltitudSoloSinLaDeLaLocalidad) {
    // The example's locality renamed to one the localities file does not hold.
    const fs::path ejemplo = fs::path(base) / "Ejemplo.CTE";
    std::string texto = prueba::leer(ZENDA_EJEMPLO);
    for (std::size_t p = texto.find("\"Madrid\""); p != std::string::npos; p = texto.find("\"Madrid\"", p))
        texto.replace(p, 8, "\"Villa Sin Datos\"");
    prueba::escribir(ejemplo.string(), texto);
    TforVentanaDescripcion* d = abrirDescripcion(0, ejemplo);
    ASSERT_NE(d, nullptr);
    auto* altitud = d->findChild<QLineEdit*>("edAltitud");
    EXPECT_EQ(desdeUnicode(d->findChild<QComboBox*>("CBLocalidad")->currentText()), "Villa Sin Datos");
    EXPECT_TRUE(altitud->isEnabled());
    EXPECT_EQ(altitud->text(), "657.00");   // the building's own
    EXPECT_FLOAT_EQ(realEdificio("Altitud"), 657);

    // Refused: the message names the box, the dialog stays, nothing of it is stored (the
    // angle typed beside it neither).
    struct Mala { const char* texto; const char* mensaje; };
    const Mala malas[] = {
        {"abc", "Altitud: \"abc\" no es un n\xFAmero"},
        {"", "Altitud: \"\" no es un n\xFAmero"},
        {"12 m", "Altitud: \"12 m\" no es un n\xFAmero"},
        {"5000", "Altitud: 5000 est\xE1 fuera del intervalo de 0 a 4000"},
        {"-3", "Altitud: -3 est\xE1 fuera del intervalo de 0 a 4000"},
    };
    d->findChild<QLineEdit*>("edAngulo")->setText("33");
    for (const Mala& m : malas) {
        SCOPED_TRACE(m.texto);
        altitud->setText(m.texto);
        guion.vaciar();
        EXPECT_FALSE(d->aceptar());
        ASSERT_EQ(guion.numeroMensajes(), 1u) << textosMensajes();
        EXPECT_EQ(guion.ultimoMensaje().texto, m.mensaje);
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(altitud->text(), m.texto);   // left for the user to mend, in red
        EXPECT_EQ(altitud->palette().color(QPalette::Text), colorDeEstado(clRed));
        EXPECT_FLOAT_EQ(realEdificio("Altitud"), 657);
        EXPECT_FLOAT_EQ(realEdificio("\xC1ngulo"), 0);
    }
    guardarCaptura(*d, "descripcion_altitud_rechazada");

    // Taken, at the range's ends and with either decimal separator, and shown back.
    struct Buena { const char* texto; float metros; const char* mostrada; };
    const Buena buenas[] = {{"702", 702, "702.00"}, {"0", 0, "0.00"}, {"4000", 4000, "4000.00"}, {"702,5", 702.5f, "702.50"}};
    for (const Buena& b : buenas) {
        SCOPED_TRACE(b.texto);
        altitud->setText(b.texto);
        guion.vaciar();
        ASSERT_TRUE(d->aceptar()) << textosMensajes();
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_FLOAT_EQ(realEdificio("Altitud"), b.metros);
        EXPECT_EQ(altitud->palette(), QApplication::palette(altitud));
        auto otra = releida();
        EXPECT_TRUE(otra->findChild<QLineEdit*>("edAltitud")->isEnabled());
        EXPECT_EQ(otra->findChild<QLineEdit*>("edAltitud")->text(), b.mostrada);
    }
    EXPECT_FLOAT_EQ(realEdificio("\xC1ngulo"), 33);
    guardarCaptura(*d, "descripcion_altitud");

    // A locality of the file: its altitude, not to be typed; none chosen: an empty box.
    struct Caso { const char* localidad; bool habilitada; const char* texto; };
    const Caso casos[] = {{"Burgos", false, "861.00"}, {"-- Seleccionar --", true, ""}, {"Madrid", false, "657.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.localidad);
        elegirLocalidad(*d, c.localidad);
        EXPECT_EQ(altitud->isEnabled(), c.habilitada);
        EXPECT_EQ(altitud->text(), c.texto);
        EXPECT_FALSE(d->findChild<QLineEdit*>("edLatitud")->isEnabled());
    }
    // Burgos accepted: its altitude is the building's, shown in a disabled box again.
    elegirLocalidad(*d, "Burgos");
    ASSERT_TRUE(d->aceptar()) << textosMensajes();
    EXPECT_FLOAT_EQ(realEdificio("Altitud"), 861);
    auto otra = releida();
    EXPECT_FALSE(otra->findChild<QLineEdit*>("edAltitud")->isEnabled());
    EXPECT_EQ(otra->findChild<QLineEdit*>("edAltitud")->text(), "861.00");
}

// In the energy-rating edition a building-type radio sets the air changes: 0 for a
// tertiary building, 1 for a dwelling, and "Aceptar" stores them; in the regulation check
// the radios leave the box as the user typed it.
TEST_F(DescripcionControles, RenovacionesPorTipoDeEdificio) {
    struct Caso { unsigned char edicion; const char* boton; const char* renovaciones; float guardadas; const char* tipo; };
    const Caso casos[] = {
        {4, "rbEdificioTPM", "0", 0, "Terciario"},        {4, "rbViviendaUnifamiliar", "1", 1, "Unifamiliar"},
        {4, "rbEdificioTPM", "0", 0, "Terciario"},        {4, "rbViviendaBloque", "1", 1, "Bloque"},
        {0, "rbEdificioTPM", "2.5", 2.5f, "Terciario"},   {0, "rbViviendaBloque", "2.5", 2.5f, "Bloque"},
    };
    unsigned char edicion = 255;
    TforVentanaDescripcion* d = nullptr;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + " " + c.boton);
        if (c.edicion != edicion) {
            edicion = c.edicion;
            d = abrirDescripcion(edicion, c.edicion == 4 ? fs::path(ZENDA_EJEMPLO_CALIFICACION) / "Vivienda.CTE"
                                                         : fs::path(ZENDA_EJEMPLO));
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(desdeUnicode(d->findChild<QRadioButton*>("rbEdificioTPM")->text()),
                      edicion == 4 ? "Edificio sector terciario, peque\xF1o o mediano" : "Edificio sector terciario");
            d->findChild<QLineEdit*>("edRenovaciones")->setText("2.5");
        }
        clic(*d, c.boton);
        EXPECT_EQ(d->findChild<QLineEdit*>("edRenovaciones")->text(), c.renovaciones);
        ASSERT_TRUE(d->aceptar()) << textosMensajes();
        EXPECT_FLOAT_EQ(realEdificio("Renovaciones"), c.guardadas);
        EXPECT_EQ(textoEdificio("Tipo edificio"), c.tipo);
        auto otra = releida();
        EXPECT_TRUE(otra->findChild<QRadioButton*>(c.boton)->isChecked());
        EXPECT_EQ(otra->findChild<QLineEdit*>("edRenovaciones")->text().toDouble(), c.guardadas);
        if (c.edicion == 4 && std::string(c.boton) == "rbEdificioTPM") guardarCaptura(*d, "descripcion_edicion4");
    }
}
