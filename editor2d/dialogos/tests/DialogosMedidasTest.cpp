// The small dialogs both editors share, driven as the user would: the real distance of a
// calibration, the two levels of a line, an element's name and a floor's two heights; and
// the chart form made at start-up.
#include <gtest/gtest.h>

#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/dialogos/TforGrafico.h"

#include "common/Cambios.h"
#include "model/Planta.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class DialogosMedidasTest : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        dameCambios().limpiar();
    }
    static bool cambios() { return dameCambios().dameCambio("Cambios") != 0; }
    // Puts the text in the box and accepts with Enter in it or with "Aceptar".
    static void teclearYAceptar(QDialog& d, QLineEdit* caja, const char* texto, bool intro) {
        caja->setFocus();
        caja->clear();
        caja->insert(QString::fromLatin1(texto));
        if (intro) QTest::keyClick(caja, Qt::Key_Return);
        else QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    }
    // The dialog's picture as a PNG in the scratch folder.
    static void captura(QWidget& d, const char* nombre) {
        d.show();
        QApplication::processEvents();
        ASSERT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/" + nombre + ".png"));
    }
    static QStringList etiquetas(QWidget& d) {
        QStringList l;
        for (auto* e : d.findChildren<QLabel*>()) l << e->text();
        return l;
    }
    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
};

// A number typed with Enter or "Aceptar" closes the dialog with a tenth of the distance
// over the measured length; anything else refills the box and the dialog stays.
TEST_F(DialogosMedidasTest, DistanciaReal) {
    struct Caso {
        const char* nombre;
        float medida;
        const char* tecleado;
        bool intro, cierra;
        float resultado;
        const char* queda;
    };
    const Caso casos[] = {
        {"5 m en 250 px", 250, "5", true, true, 0.002f, "5"},
        {"con Aceptar y coma", 250, "2,5", false, true, 0.001f, "2,5"},
        {"8 m en 4 m de plano", 4, "8", true, true, 0.2f, "8"},
        {"no es un numero", 250, "cinco", true, false, -1, "1.0"},
        {"a medio teclear", 250, "0.", false, false, -1, "0."},
        {"distancia cero", 250, "0", false, false, -1, "1.0"},
        {"vacio", 250, "", true, false, -1, "1.0"},
        {"longitud medida cero", 0, "5", false, false, -1, "1.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameCambios().limpiar();
        float resultado = -1;
        TforVentanaCalibrar d(nullptr, c.medida, resultado);
        d.show();
        teclearYAceptar(d, d.dameEdit(), c.tecleado, c.intro);
        EXPECT_EQ(d.isVisible(), !c.cierra);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.cierra);
        EXPECT_FLOAT_EQ(resultado, c.resultado);
        EXPECT_EQ(d.dameEdit()->text(), QString::fromLatin1(c.queda));
        EXPECT_EQ(cambios(), c.cierra);
    }
}

// Each box in turn: a bad one is refilled and stops the acceptance there, with the levels
// before it already written. Enter in a box does not accept.
TEST_F(DialogosMedidasTest, CotasDeUnaLinea) {
    struct Caso {
        const char* nombre;
        const char *texto1, *texto2;
        bool cierra;
        float cota1, cota2;
        const char *queda1, *queda2;
    };
    const Caso casos[] = {
        {"dos niveles", "2.5", "4,75", true, 2.5f, 4.75f, "2.5", "4,75"},
        {"segundo malo", "2.5", "x", false, 2.5f, 1.25f, "2.5", "1.0"},
        {"primero malo", "alto", "3", false, 0.5f, 1.25f, "1.0", "3"},
        {"primero a medio teclear", "0.", "3", true, 0.0f, 3.0f, "0.", "3"},
        {"negativos", "-1", "-0,5", true, -1.0f, -0.5f, "-1", "-0,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameCambios().limpiar();
        float c1 = 0.5f, c2 = 1.25f;
        TforVentanaCota d(nullptr, c1, c2);
        EXPECT_EQ(d.windowTitle(), "Cota");
        EXPECT_EQ(d.dameEdit(1)->text(), "0.50");
        EXPECT_EQ(d.dameEdit(2)->text(), "1.25");
        d.show();
        d.dameEdit(1)->setText(c.texto1);
        teclearYAceptar(d, d.dameEdit(2), c.texto2, true);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        EXPECT_EQ(d.isVisible(), !c.cierra);
        EXPECT_FLOAT_EQ(c1, c.cota1);
        EXPECT_FLOAT_EQ(c2, c.cota2);
        EXPECT_EQ(d.dameEdit(1)->text(), c.queda1);
        EXPECT_EQ(d.dameEdit(2)->text(), c.queda2);
        EXPECT_EQ(cambios(), c.cierra);
    }
}

// The project counts as changed as soon as the dialog is made; an empty box keeps it open
// and the caller's name unchanged.
TEST_F(DialogosMedidasTest, NombreDelElemento) {
    struct Caso {
        const char* tecleado;
        bool intro, cierra;
        const char* nombre;
    };
    const Caso casos[] = {
        {"", true, false, "Sombra001"},
        {"", false, false, "Sombra001"},
        {"Porche \xF1", true, true, "Porche \xF1"},
        {"Cocina", false, true, "Cocina"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        dameCambios().limpiar();
        std::string nombre = "Sombra001";
        TforVentanaNombre d(nullptr, nombre);
        EXPECT_TRUE(cambios());
        d.show();
        teclearYAceptar(d, d.dameEdit(), c.tecleado, c.intro);
        EXPECT_EQ(d.isVisible(), !c.cierra);
        EXPECT_EQ(nombre, c.nombre);
    }
}

// Both heights go through the floor's setters, which make the spaces as high as the floor;
// a box that is no number is named in a message, nothing is written and the dialog stays.
TEST_F(DialogosMedidasTest, AlturasDeLaPlanta) {
    struct Caso {
        const char *planta, *espacios;
        float alturaPlanta, alturaEspacios;
        const char *queda1, *queda2;
        const char* mensaje;   // empty: accepted
    };
    const Caso casos[] = {
        {"3.1", "2,9", 3.1f, 2.9f, "3.1", "2,9", ""},
        {"alto", "2.6", 3.0f, 2.7f, "alto", "2.6", "Altura de la Planta: \"alto\" no es un n\xFAmero"},
        {"3.1", "dos", 3.0f, 2.7f, "3.1", "dos", "Altura de los Espacios: \"dos\" no es un n\xFAmero"},
        {"x", "y", 3.0f, 2.7f, "x", "y", "Altura de la Planta: \"x\" no es un n\xFAmero"},
        {"3.456", "2.5", 3.46f, 2.5f, "3.456", "2.5", ""},
        {"0", "2.5", 3.0f, 2.7f, "0", "2.5", "Altura de la Planta: 0 est\xE1 fuera del intervalo de 0.01 a 100"},
        {"3", "0,00", 3.0f, 2.7f, "3", "0,00", "Altura de los Espacios: 0 est\xE1 fuera del intervalo de 0.01 a 100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.planta) + " " + c.espacios);
        dameCambios().limpiar();
        Planta p("P01");
        p.ponTexto("AlturaPlanta", "3");
        p.ponTexto("AlturaEspacios", "2.7");
        TforVentanaAlturaPlanta d(nullptr, p);
        EXPECT_EQ(d.dameEdit(1)->text(), "3.00");
        EXPECT_EQ(d.dameEdit(2)->text(), "2.70");
        d.show();
        d.dameEdit(1)->setText(c.planta);
        d.dameEdit(2)->setText(c.espacios);
        guion.vaciar();
        QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        const bool aceptado = !*c.mensaje;
        EXPECT_EQ(d.isVisible(), !aceptado);
        float v = 0;
        p.dameReal("AlturaPlanta", v);
        EXPECT_FLOAT_EQ(v, c.alturaPlanta);
        p.dameReal("AlturaEspacios", v);
        EXPECT_FLOAT_EQ(v, c.alturaEspacios);
        EXPECT_EQ(d.dameEdit(1)->text(), c.queda1);
        EXPECT_EQ(d.dameEdit(2)->text(), c.queda2);
        EXPECT_EQ(cambios(), aceptado);
        if (aceptado) {
            EXPECT_EQ(guion.numeroMensajes(), 0u);
        } else {
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        }
    }
}

// Captions, labels with their units, and the names of the controls the callers and tests
// reach; a picture of each dialog.
TEST_F(DialogosMedidasTest, AspectoDeLosDialogos) {
    float a = 1.5f, b = 2.75f;
    std::string nombre;
    Planta p("P01");
    TforVentanaCalibrar calibrar(nullptr, 250, a);
    TforVentanaCota cota(nullptr, a, b);
    TforVentanaNombre dialogoNombre(nullptr, nombre);
    TforVentanaAlturaPlanta altura(nullptr, p);
    struct Caso {
        QDialog* d;
        const char* titulo;
        QStringList etiquetas, cajas;
        const char* captura;
    } casos[] = {
        {&calibrar, "Distancia Real", {"Distancia:", "m"}, {"edtDistancia"}, "distancia_real"},
        {&cota, "Cota", {"Cota Primer Punto:", "m", "Cota Segundo Punto:", "m"}, {"edtCota1", "edtCota2"}, "cota"},
        {&dialogoNombre, "Nombre", {"Introduzca el nombre del elemento", "Nombre:"}, {"edtNombre"}, "nombre"},
        {&altura, "Altura de la Planta", {"Altura de la Planta:", "m", "Altura de los Espacios:", "m"},
         {"edtAPlanta", "edtAEspacio"}, "altura_planta"},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(c.d->windowTitle(), c.titulo);
        EXPECT_EQ(etiquetas(*c.d), c.etiquetas);
        for (const QString& caja : c.cajas) EXPECT_NE(c.d->findChild<QLineEdit*>(caja), nullptr) << caja.toStdString();
        auto* aceptar = c.d->findChild<QPushButton*>("btnAceptar");
        ASSERT_NE(aceptar, nullptr);
        EXPECT_EQ(aceptar->text(), "Aceptar");
        captura(*c.d, c.captura);
        // Nothing clipped: each control at least as large as it asks to be.
        for (auto* w : c.d->findChildren<QWidget*>())
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
    }
}

// The name dialog opens in the middle of the screen, wherever its owner stands.
TEST_F(DialogosMedidasTest, NombreCentradoEnPantalla) {
    QWidget dueno;
    dueno.setGeometry(0, 0, 200, 150);
    dueno.show();
    for (QWidget* padre : {static_cast<QWidget*>(nullptr), &dueno}) {
        SCOPED_TRACE(padre ? "con dueno" : "sin dueno");
        std::string nombre;
        TforVentanaNombre d(padre, nombre);
        d.show();
        QApplication::processEvents();
        const QPoint centro = d.screen()->availableGeometry().center();
        EXPECT_LE((d.frameGeometry().center() - centro).manhattanLength(), 2);
    }
}

// The entry points show their dialog modally; closing it without "Aceptar" gives nothing
// and leaves the caller's name as it was.
TEST_F(DialogosMedidasTest, EntradasModales) {
    const auto alAbrirse = [](std::function<void(QDialog&)> hacer) {
        QTimer::singleShot(0, [hacer] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            hacer(*d);
        });
    };
    alAbrirse([](QDialog& d) { d.reject(); });
    EXPECT_EQ(pedirCalibracion(4), std::nullopt);
    alAbrirse([](QDialog& d) {
        d.findChild<QLineEdit*>("edtDistancia")->setText("8");
        d.findChild<QPushButton*>("btnAceptar")->click();
    });
    const std::optional<float> resultado = pedirCalibracion(4);
    ASSERT_TRUE(resultado);
    EXPECT_FLOAT_EQ(*resultado, 0.2f);

    std::string nombre = "previo";
    alAbrirse([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(pedirNombre(nombre));
    EXPECT_EQ(nombre, "previo");
    alAbrirse([](QDialog& d) {
        d.findChild<QLineEdit*>("edtNombre")->setText("Cocina");
        d.findChild<QPushButton*>("btnAceptar")->click();
    });
    EXPECT_TRUE(pedirNombre(nombre));
    EXPECT_EQ(nombre, "Cocina");

    float c1 = 0, c2 = 0;
    alAbrirse([](QDialog& d) {
        d.findChild<QLineEdit*>("edtCota2")->setText("3");
        d.findChild<QPushButton*>("btnAceptar")->click();
    });
    EXPECT_TRUE(pedirCotas(c1, c2));
    EXPECT_FLOAT_EQ(c2, 3.0f);
}

// The chart form: one chart filling it, with no series, no title and the legend below.
TEST_F(DialogosMedidasTest, FormularioGrafico) {
    TforGrafico g;
    EXPECT_EQ(g.windowTitle(), QStringLiteral(u"Gráfico"));
    QtCharts::QChartView* vista = g.dameGrafico();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->objectName(), "chartGrafico");
    EXPECT_TRUE(vista->chart()->series().isEmpty());
    EXPECT_TRUE(vista->chart()->title().isEmpty());
    EXPECT_EQ(vista->chart()->legend()->alignment(), Qt::AlignBottom);
    g.resize(400, 300);
    captura(g, "grafico");
    EXPECT_EQ(vista->geometry(), g.rect());
}

}  // namespace
