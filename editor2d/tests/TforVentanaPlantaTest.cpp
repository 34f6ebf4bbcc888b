// The new-floor dialog driven as the user would: what its choices leave in "AceptarCosas",
// the refusal without a floor to copy, the two-decimal keys of the height and level boxes,
// the level that follows the previous floor, and cancelling.
#include <gtest/gtest.h>

#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaEditarPlanta.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "common/qt/ControlesEstado.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/tests/EntornoFormularios.h"
#include "model/Planta.h"
#include "model/TextoNumero.h"

#include <QCheckBox>
#include <QScreen>

#include <functional>
#include <memory>

namespace {

using prueba::EjemploDialogos;

class DialogoPlanta : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacionVTK();
        ASSERT_TRUE(ejemplo.leido);
        editor.activar();
        nueva = editor.crearPlanta(nullptr);
        planta = editor.damePlanta(nueva);
        ASSERT_NE(planta, nullptr);
        planta->ponEntero("AceptarCosas", -1);
    }
    VistaPlanta::Listas listas() const {
        return VistaPlanta::listasNuevaPlanta(editor.nombresPlantas(), "P01", nueva);
    }
    template <class W>
    static W* de(TforVentanaPlanta& d, const char* nombre) {
        return qobject_cast<W*>(d.control(nombre));
    }
    static void marcar(TforVentanaPlanta& d, const char* casilla, bool marcada) {
        auto* c = de<QCheckBox>(d, casilla);
        if (c->isChecked() != marcada) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    static void pulsar(TforVentanaPlanta& d, const char* boton) {
        QTest::mouseClick(de<QPushButton>(d, boton), Qt::LeftButton);
    }

    EjemploDialogos ejemplo;
    EditorPlano editor;
    std::string nueva;
    Planta* planta = nullptr;
};

int aceptarCosas(Planta& p) {
    int codigo = 0;
    p.dameEntero("AceptarCosas", codigo);
    return codigo;
}

// "Igual a Planta", "Aceptar Espacios Anteriores" and "Crear espacio igual a la planta" as
// clicked: the code left on the floor, or the refusal with the dialog still open.
TEST_F(DialogoPlanta, AceptarCosasPorLoElegido) {
    struct Caso {
        const char* igual;
        bool espacios, unEspacio;
        int codigo;
    };
    const Caso casos[] = {
        {"P01", false, false, 1},     {"P01", false, true, 3},      {"P01", true, false, 2},
        {"Ninguna", false, false, 0}, {"Ninguna", false, true, 4},  {"Ninguna", true, false, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.igual << " " << c.espacios << " " << c.unEspacio);
        planta->ponEntero("AceptarCosas", -1);
        planta->ponPlantaIgual("");
        TforVentanaPlanta d(nullptr, *planta, listas());
        d.show();
        de<QComboBox>(d, "cbPlanta")->setCurrentText(c.igual);
        marcar(d, "cbEspIgualPlanta", c.unEspacio);
        marcar(d, "cbEspacio", c.espacios);
        ejemplo.guion.vaciar();
        dameCambios().limpiar();
        pulsar(d, "btnAceptar");
        EXPECT_EQ(aceptarCosas(*planta), c.codigo);
        const bool cierra = c.codigo >= 0;
        EXPECT_EQ(d.isVisible(), !cierra);
        EXPECT_EQ(dameCambios().dameCambio("Cambios") != 0, cierra);
        std::string igual;
        planta->dameTexto("PlantaIgual", igual);
        EXPECT_EQ(igual, std::string(c.igual) == "P01" ? "P01" : "");
        EXPECT_FALSE(d.dameVista().cancelado);
        if (cierra) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        } else {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "Debe seleccionar la planta a la que es igual la que vamos a crear");
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        }
    }
}

// A height out of range, or none (a floor 0 m tall holds no space), is refused naming its
// box, in "Crear Planta" and in "Editar Planta": the dialog stays open with the box as typed
// and red, the floor keeps its height (the new one is not made at the default 3 m).
TEST_F(DialogoPlanta, AlturaFueraDeRangoSeRechaza) {
    struct Caso {
        bool editar;   // "Editar Planta" on P01, else "Crear Planta"
        const char* texto;
        const char* leido;   // as the message gives it back
    };
    const Caso casos[] = {{false, "999999", "999999"}, {false, "0", "0"}, {false, "0,00", "0"},
                          {true, "0", "0"},           {true, "-1", "-1"}, {true, "150", "150"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.editar ? "Editar Planta " : "Crear Planta ") + c.texto);
        Planta& p = c.editar ? *ejemplo.buscar<Planta>("P01") : *planta;
        float antes = 0;
        p.dameReal("AlturaEspacios", antes);
        std::unique_ptr<FormularioQt> d;
        if (c.editar) d = std::make_unique<TforVentanaEditarPlanta>(nullptr, p);
        else d = std::make_unique<TforVentanaPlanta>(nullptr, p, listas());
        d->show();
        prueba::teclear(*d, "edtAltura", QString::fromLatin1(c.texto));
        ejemplo.guion.vaciar();
        prueba::pulsar(*d, "btnAceptar");
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                  std::string("Altura de los Espacios: ") + c.leido + " est\xE1 fuera del intervalo de 0.01 a 100");
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(prueba::colorTexto(d->control("edtAltura")), colorDeEstado(clRed));
        if (!c.editar) {
            EXPECT_EQ(aceptarCosas(p), -1);
        }
        float despues = 0;
        p.dameReal("AlturaEspacios", despues);
        EXPECT_FLOAT_EQ(despues, antes);
        EXPECT_EQ(qobject_cast<QLineEdit*>(d->control("edtAltura"))->text(), QString::fromLatin1(c.texto));
        if (c.texto == std::string("0")) prueba::guardarCaptura(*d, c.editar ? "editar_planta_altura_cero" : "planta_altura_rechazada");
    }
}

// At most two decimals in "Altura de los Espacios" and "Cota" while nothing is selected;
// backspace is always taken, and a selection is typed over.
TEST_F(DialogoPlanta, DosDecimalesAlTeclear) {
    struct Caso {
        const char* caja;
        const char* texto;
        bool todoSeleccionado;
        Qt::Key tecla;
        const char* queda;
    };
    const Caso casos[] = {
        {"edtAltura", "12.34", false, Qt::Key_5, "12.34"}, {"edtAltura", "12.34", false, Qt::Key_Backspace, "12.3"},
        {"edtAltura", "12.34", true, Qt::Key_5, "5"},      {"edtAltura", "12.3", false, Qt::Key_5, "12.35"},
        {"edtAltura", "1234", false, Qt::Key_5, "12345"},  {"edtCota", "2,75", false, Qt::Key_1, "2,75"},
        {"edtCota", "2,7", false, Qt::Key_1, "2,71"},      {"edtCota", "-0.50", false, Qt::Key_Period, "-0.50"},
        {"edtCota", "-0.50", true, Qt::Key_7, "7"},
    };
    TforVentanaPlanta d(nullptr, *planta, listas());
    d.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.caja << " " << c.texto << " " << c.todoSeleccionado);
        auto* caja = de<QLineEdit>(d, c.caja);
        caja->setText(c.texto);
        caja->setFocus();
        if (c.todoSeleccionado) caja->selectAll();
        else caja->end(false);
        QTest::keyClick(caja, c.tecla);
        EXPECT_EQ(caja->text(), c.queda);
    }
}

// "Cota" shows the level of the previous floor chosen, "0.00" with none chosen or when
// the list of levels has none for it; the construction takes the floor's name and the
// default space height; the dialog stands in the middle of the screen.
TEST_F(DialogoPlanta, LaCotaSigueALaPlantaAnterior) {
    VistaPlanta::Listas l;
    l.anteriores = {"P01", "P02", "Ninguna"};
    l.cotas = {"2.7", "5.4"};   // none for "Ninguna"
    l.iguales = l.anteriores;
    l.seleccionIgual = 2;
    struct Caso {
        int seleccion;
        const char* cota;
    };
    const Caso casos[] = {{0, "2.70"}, {1, "5.40"}, {2, "0.00"}, {-1, "0.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.seleccion);
        l.seleccionAnterior = c.seleccion;
        TforVentanaPlanta d(nullptr, *planta, l);
        d.show();
        EXPECT_EQ(de<QLineEdit>(d, "edtCota")->text(), c.cota);
        EXPECT_LE((d.frameGeometry().center() - d.screen()->availableGeometry().center()).manhattanLength(), 2);
        EXPECT_EQ(de<QLineEdit>(d, "edtNombre")->text(), QString::fromStdString(nueva));
        EXPECT_TRUE(de<QLineEdit>(d, "edtNombre")->isReadOnly());
        EXPECT_EQ(de<QLineEdit>(d, "edtAltura")->text(),
                  QString::fromStdString(textoFijo(Defectos::dameInstancia()->GAlturaEspacios, 2)));
        // Choosing in the list afterwards follows too.
        de<QComboBox>(d, "cbPlantaAnterior")->setCurrentIndex(1);
        EXPECT_EQ(de<QLineEdit>(d, "edtCota")->text(), "5.40");
    }
}

// "Cancelar" and closing the window both cancel and write nothing.
TEST_F(DialogoPlanta, CancelarNoEscribe) {
    struct Caso {
        const char* nombre;
        std::function<void(TforVentanaPlanta&)> cerrar;
    };
    const Caso casos[] = {
        {"Cancelar", [](TforVentanaPlanta& d) { pulsar(d, "btnCancelar"); }},
        {"Esc", [](TforVentanaPlanta& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"ventana cerrada", [](TforVentanaPlanta& d) { d.close(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dameCambios().limpiar();
        TforVentanaPlanta d(nullptr, *planta, listas());
        d.show();
        prueba::teclear(d, "edMultiplicador", "3");
        c.cerrar(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.dameVista().cancelado);
        EXPECT_EQ(aceptarCosas(*planta), -1);
        float multiplicador = 0;
        planta->dameReal("Multiplicador", multiplicador);
        EXPECT_FLOAT_EQ(multiplicador, 1.0f);
        EXPECT_FALSE(dameCambios().dameCambio("Cambios"));
    }
}

}  // namespace

// The name is the program's: the box is greyed, takes no focus and no typing, and its
// tooltip says so; "Aceptar" keeps the name.
TEST_F(DialogoPlanta, NombreSoloSeMuestra) {
    TforVentanaPlanta d(nullptr, *planta, listas());
    d.show();
    auto* nombre = de<QLineEdit>(d, "edtNombre");
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->text().toStdString(), nueva);
    EXPECT_FALSE(nombre->isEnabled());
    EXPECT_FALSE(nombre->toolTip().isEmpty());
    QTest::mouseClick(nombre, Qt::LeftButton);
    QTest::keyClicks(nombre, "Otra");
    EXPECT_FALSE(nombre->hasFocus());
    EXPECT_EQ(nombre->text().toStdString(), nueva);
    prueba::guardarCaptura(d, "planta_nombre");
    pulsar(d, "btnAceptar");
    EXPECT_EQ(planta->dameNombre(), nueva);
}
