// The information form driven offscreen: what it shows, under which title, and that
// "Aceptar" closes it; nothing is shown for empty lists or a log without errors.
#include "reports/formularios/TforInformacion.h"
#include "reports/formularios/VistaInformacion.h"
#include "reports/graficos/tests/AplicacionPruebas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include <fstream>

namespace {

// What the form showed while it was open modally; `mostrado` false when it never opened.
struct LoMostrado {
    bool mostrado = false;
    QString titulo, etiqueta;
    QStringList lineas;
    int horizontal = -1, vertical = -1;   // scroll positions of the list
};

// Runs `mostrar` and, once the form is up, reads it, saves its picture and clicks
// "Aceptar", which must close it.
LoMostrado observar(VistaInformacion& vista, const std::function<void()>& mostrar,
               const std::string& captura = {}) {
    LoMostrado v;
    TforInformacion& f = vista.dameFormulario();
    QTimer::singleShot(0, [&] {
        if (!f.isVisible())
            return;
        v.mostrado = true;
        v.titulo = f.windowTitle();
        v.etiqueta = f.lbInformacion->text();
        v.lineas = f.ListaErrores->toPlainText().split('\n');
        v.horizontal = f.ListaErrores->horizontalScrollBar()->value();
        v.vertical = f.ListaErrores->verticalScrollBar()->value();
        if (!captura.empty())
            f.grab().save(QString::fromStdString(captura));
        QTest::mouseClick(f.Aceptar, Qt::LeftButton);
    });
    mostrar();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    return v;
}

}  // namespace

TEST(VistaInformacion, ListasDeExportacion) {
    asegurarAplicacion();
    VistaInformacion vista;
    vista.titularExportacion();
    EXPECT_FALSE(observar(vista, [&] { vista.mostrarListas({}, {}); }).mostrado);
    const ListaTextos elementos = {"El elemento: Muro de ladrillo macizo con c\xE1mara tiene mas de 32 caracteres",
                                   "El cerramiento: Fachada contiene mas de 9 materiales"};
    const ListaTextos avisos = {"El elemento: S1 no es compatible con Vastron QZT, no se exportara"};
    const LoMostrado v = observar(vista, [&] { vista.mostrarListas(elementos, avisos); },
                             ZENDA_TEST_TMP "/informacion.png");
    ASSERT_TRUE(v.mostrado);
    EXPECT_EQ(v.titulo, QString::fromUtf8("Información"));
    EXPECT_EQ(v.etiqueta, QString::fromUtf8("No se puede exportar. Los siguientes elementos no son "
                                            "compatibles con Vastron QZT"));
    EXPECT_EQ(v.lineas, QStringList({QString::fromUtf8("El elemento: Muro de ladrillo macizo con cámara "
                                                       "tiene mas de 32 caracteres"),
                                     "El cerramiento: Fachada contiene mas de 9 materiales",
                                     "El elemento: S1 no es compatible con Vastron QZT, no se exportara"}));
    // Notices alone are shown too.
    EXPECT_TRUE(observar(vista, [&] { vista.mostrarListas({}, avisos); }).mostrado);
}

// The list is shown from its first line and from the start of every line, however long
// the lines or how many: the element's kind before the colon ("El elemento: ") stays in
// sight.
TEST(VistaInformacion, ListaVisibleDesdeSuPrincipio) {
    asegurarAplicacion();
    const std::string larga =
        "El elemento: Fachada bloque de hormig\xF3n con SATE EPS 6 cm y PYL tiene mas de 32 caracteres";
    const std::string corta = "El alto de la ventana: V1 es igual a 0";
    struct Caso {
        const char* nombre;
        ListaTextos lineas;
    };
    const Caso casos[] = {
        {"una corta", {corta}},
        {"una larga", {larga}},
        {"la larga al final", {corta, larga}},
        {"la larga entre cortas", {corta, larga, corta}},
        {"muchas largas", ListaTextos(40, larga)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        VistaInformacion vista;
        vista.titularExportacion();
        const LoMostrado v = observar(vista, [&] { vista.mostrarListas(c.lineas, {}); },
                                      std::string(ZENDA_TEST_TMP "/lista ") + c.nombre + ".png");
        ASSERT_TRUE(v.mostrado);
        EXPECT_EQ(v.lineas.size(), static_cast<int>(c.lineas.size()));
        EXPECT_EQ(v.horizontal, 0);
        EXPECT_EQ(v.vertical, 0);
    }
}

TEST(VistaInformacion, ErroresDelRegistro) {
    asegurarAplicacion();
    const std::string ruta = ZENDA_TEST_TMP "/ZudiVur.log";
    struct Caso {
        const char* nombre;
        std::string cola;
        bool ordenado;
        QStringList lineas;   // empty: nothing shown
    };
    const Caso casos[] = {
        {"en orden del fichero", "Error B\nError A\n**************************", false, {"Error B", "Error A"}},
        {"ordenados", "Error B\nError A\n**************************", true, {"Error A", "Error B"}},
        {"sin errores", "**************************", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::ofstream(ruta, std::ios::binary | std::ios::trunc)
            << "estado\n\n**** LISTA DE ERRORES **** \n" << c.cola;
        VistaInformacion vista;
        vista.titularMalDefinidos();
        const LoMostrado v = observar(vista, [&] { vista.mostrarErroresLog(ruta, c.ordenado); });
        EXPECT_EQ(v.mostrado, !c.lineas.isEmpty());
        if (v.mostrado) {
            EXPECT_EQ(v.etiqueta, QString::fromUtf8("Los siguientes elementos están mal definidos"));
            EXPECT_EQ(v.lineas, c.lineas);
        }
    }
    VistaInformacion vista;
    EXPECT_FALSE(observar(vista, [&] { vista.mostrarErroresLog(ZENDA_TEST_TMP "/no.log", false); }).mostrado);
}
