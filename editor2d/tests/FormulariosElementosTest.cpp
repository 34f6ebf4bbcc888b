// The other element forms driven with QTest over the example: each opened on an element,
// fields changed, "Aceptar" and "Cancelar" pressed, a refused entry shown with its
// message and state colour, and a picture of each form saved.

#include "EntornoFormularios.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "common/Cambios.h"
#include "common/qt/ControlesEstado.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaDatosGenerales.h"
#include "editor2d/TforVentanaEditarPlanta.h"
#include "editor2d/TforVentanaEspacio.h"
#include "editor2d/TforVentanasParedes.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor2d/nucleo/VistaDatosGenerales.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "editor2d/nucleo/VistasParedes.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/DatosGenerales.h"
#include "model/Espacio.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Ventana.h"

using namespace prueba;

namespace {

// Drives the real Qt forms with simulated clicks and typing. Each test makes sure the application
// exists, loads a new example and opens a form without blocking, so the test keeps control while
// it is on screen. It then edits fields, presses a button and compares the stored element or the
// whole project with its earlier text. Pictures are saved before the button closes the form. The
// helper here picks the next item of a list, wrapping from the last to the first; a list with one
// item keeps its selection.
void elegirOtro(FormularioQt& forma, const char* lista) {
    auto* c = qobject_cast<QComboBox*>(forma.control(lista));
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex((c->currentIndex() + 1) % c->count());
}

}  // namespace

TEST(FormulariosElementos, ParedInteriorYTerreno) {
    asegurarAplicacionVTK();
    // The same edits are made for both buttons, so the button alone explains whether the records
    // change.
    for (const char* boton : {"btnAceptar", "btnCancelar"}) {
        SCOPED_TRACE(boton);
        EjemploDialogos ejemplo;
        auto* interior = ejemplo.buscar<ParedInterior>("P01_E01_PE002");
        auto* terreno = ejemplo.buscar<ParedContactoTerreno>("P01_E01_Solera");
        ASSERT_TRUE(interior && terreno);
        // Both records are taken before either dialog opens, and compared only after both have
        // closed.
        const std::string antesInterior = registro(*interior), antesTerreno = registro(*terreno);
        {
            // The block limits the dialog's life: form and view are gone before the second dialog
            // opens.
            DialogoAbierto<TforVentanaParedInterior, VistaParedInterior, ParedInterior> d(*interior);
            elegirOtro(d.forma, "cbCerramiento");
            // Index 1 is the second type offered, "ESTANDAR" in the order "ADIABATICO",
            // "ESTANDAR".
            qobject_cast<QComboBox*>(d.forma.control("cbTipoParamento"))->setCurrentIndex(1);
            // One picture is enough, since both passes would write the same file name. It has to
            // be taken here because the click below hides the form.
            if (std::string(boton) == "btnCancelar") guardarCaptura(d.forma, "pared_interior");
            pulsar(d.forma, boton);
            EXPECT_FALSE(d.forma.isVisible());
        }
        {
            DialogoAbierto<TforVentanaParedContactoTerreno, VistaParedContactoTerreno, ParedContactoTerreno> d(
                *terreno);
            // A child of a window that is not shown also reports itself as not visible. The check
            // has meaning because "DialogoAbierto" has already shown the form.
            EXPECT_FALSE(d.forma.control("cbTipoParamento")->isVisible());
            elegirOtro(d.forma, "cbCerramiento");
            if (std::string(boton) == "btnCancelar") guardarCaptura(d.forma, "pared_terreno");
            pulsar(d.forma, boton);
            EXPECT_FALSE(d.forma.isVisible());
        }
        const bool igual = std::string(boton) == "btnCancelar";
        // Comparing the equality with "igual" tests both directions: "Cancelar" must leave the
        // text identical and "Aceptar" must alter it.
        EXPECT_EQ(registro(*interior) == antesInterior, igual);
        EXPECT_EQ(registro(*terreno) == antesTerreno, igual);
    }
}

TEST(FormulariosElementos, ParedTrombe) {
    asegurarAplicacionVTK();
    // "abierta" tells whether the form should still be on screen after the click, which happens
    // just for the refused flow of -5.
    struct Caso {
        const char* caudal;
        const char* boton;
        bool abierta;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"120", "btnAceptar", false, ""},
        {"120", "btnCancelar", false, ""},
        {"-5", "btnAceptar", true, "Caudal aire: -5 est\xE1 fuera del intervalo de 0 a 10000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.caudal);
        EjemploDialogos ejemplo;
        ParedTrombe pared("TROMBE1");
        const std::string antes = registro(pared);
        // Drops what writing the record may have reported, so that the count taken after the click
        // belongs to the dialog.
        ejemplo.guion.vaciar();
        DialogoAbierto<TforVentanaParedTrombe, VistaParedTrombe, ParedTrombe> d(pared);
        EXPECT_EQ(d.forma.windowTitle(), QStringLiteral("Pared trombe "));
        // Changes the type along with the flow, so a cancelled or refused dialog has two edits to
        // discard.
        qobject_cast<QComboBox*>(d.forma.control("cbTipo"))->setCurrentIndex(3);
        teclear(d.forma, "edCaudalAire", QString::fromLatin1(c.caudal));
        if (std::string(c.boton) == "btnCancelar") guardarCaptura(d.forma, "pared_trombe");
        pulsar(d.forma, c.boton);
        // Read before "registro" runs again, as that call can add messages of its own.
        const std::size_t mensajes = ejemplo.guion.numeroMensajes();
        EXPECT_EQ(d.forma.isVisible(), c.abierta);
        const std::string despues = registro(pared);
        // Cancelled or refused: nothing written.
        EXPECT_EQ(despues == antes, std::string(c.boton) == "btnCancelar" || c.abierta);
        if (*c.mensaje) {
            ASSERT_EQ(mensajes, 1u);
            EXPECT_EQ(ejemplo.guion.dameMensajes().front().texto, c.mensaje);
            // The refused "-5" is still in the box, so the user can correct it in place.
            EXPECT_EQ(d.forma.dameTexto("edCaudalAire"), c.caudal);
        }
    }
}

TEST(FormulariosElementos, Espacio) {
    asegurarAplicacionVTK();
    // "registroIgual" is kept apart from "abierta" because "Cancelar" closes the form and yet
    // leaves the project unchanged.
    struct Caso {
        const char* repetidor;
        const char* boton;
        bool abierta;
        bool registroIgual;
    };
    // The multiplier accepts 1 to 1000: 2 is stored by "Aceptar" and dropped by "Cancelar", while
    // 5000 is refused and the form stays open.
    const Caso casos[] = {
        {"2", "btnAceptar", false, false},
        {"2", "btnCancelar", false, true},
        {"5000", "btnAceptar", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.repetidor);
        EjemploDialogos ejemplo;
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_NE(espacio, nullptr);
        // The whole project is compared, so a change that leaked into another element would also
        // be noticed.
        const std::string proyecto = ejemplo.ficheroProyecto();
        DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio> d(*espacio);
        teclear(d.forma, "edRepetidor", QString::fromLatin1(c.repetidor));
        // Clicks near the left edge, over the round mark. A click in the middle of a wide radio
        // button can fall beyond its label, where Qt ignores it.
        QTest::mouseClick(d.forma.control("rbCalculada"), Qt::LeftButton, {}, QPoint(5, 5));
        if (std::string(c.boton) == "btnCancelar") guardarCaptura(d.forma, "espacio");
        pulsar(d.forma, c.boton);
        EXPECT_EQ(d.forma.isVisible(), c.abierta);
        EXPECT_EQ(ejemplo.ficheroProyecto() == proyecto, c.registroIgual);
        if (c.abierta) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "Multiplicador: 5000 est\xE1 fuera del intervalo de 1 a 1000");
            // The state colour is converted to the colour the forms paint with before comparing,
            // so the test does not depend on the exact shade.
            EXPECT_EQ(colorTexto(d.forma.control("edRepetidor")), colorDeEstado(clRed));
        }
    }
}

// A space standing for five, then 5000 typed, refused, and "Cancelar": the five stays in
// the space, in the saved project and in the dialog opened again.
TEST(FormulariosElementos, EspacioCancelarTrasUnRechazoConservaElMultiplicador) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
    ASSERT_NE(espacio, nullptr);
    {
        DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio> d(*espacio);
        teclear(d.forma, "edRepetidor", QStringLiteral("5"));
        pulsar(d.forma, "btnAceptar");
        // The rest of the test relies on the five having been stored, so it stops if this dialog
        // did not close.
        ASSERT_FALSE(d.forma.isVisible());
    }
    const std::string guardado = ejemplo.ficheroProyecto();
    // The line break is part of the search: without it, a multiplier of 50 or 500 would match too.
    ASSERT_NE(guardado.find("MULTIPLIER        = 5\n"), std::string::npos);
    // Makes the single message expected below belong to the second dialog.
    ejemplo.guion.vaciar();
    {
        DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio> d(*espacio);
        teclear(d.forma, "edRepetidor", QStringLiteral("5000"));
        pulsar(d.forma, "btnAceptar");
        // An assertion that stops the test, because the following checks and the "Cancelar" click
        // need the refused form still open.
        ASSERT_TRUE(d.forma.isVisible());
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "Multiplicador: 5000 est\xE1 fuera del intervalo de 1 a 1000");
        // The box keeps what was typed, while the space itself still holds the five.
        EXPECT_EQ(d.forma.dameTexto("edRepetidor"), "5000");
        EXPECT_EQ(colorTexto(d.forma.control("edRepetidor")), colorDeEstado(clRed));
        guardarCaptura(d.forma, "espacio_rechazo");
        pulsar(d.forma, "btnCancelar");
        EXPECT_FALSE(d.forma.isVisible());
    }
    int repetidor = 0;
    espacio->dameEntero("Repetidor", repetidor);
    EXPECT_EQ(repetidor, 5);
    EXPECT_EQ(ejemplo.ficheroProyecto(), guardado);
    // A third dialog built from the space shows what was really kept: neither the 5000 nor its red
    // colour may come back.
    DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio> otra(*espacio);
    EXPECT_EQ(otra.forma.dameTexto("edRepetidor"), "5");
    EXPECT_NE(colorTexto(otra.forma.control("edRepetidor")), colorDeEstado(clRed));
}

// The space's name is given by the program: its box is greyed and takes neither focus nor
// typing, its tooltip says how spaces are named, and "Aceptar" keeps the name.
TEST(FormulariosElementos, NombreDelEspacioSoloSeMuestra) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
    ASSERT_NE(espacio, nullptr);
    DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio> d(*espacio);
    auto* nombre = qobject_cast<QLineEdit*>(d.forma.control("EdNombre"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->text(), "P01_E01");
    EXPECT_TRUE(nombre->isReadOnly());
    EXPECT_FALSE(nombre->isEnabled());
    EXPECT_TRUE(nombre->toolTip().contains(QStringLiteral("seguido de _E y un n\u00famero"))) << nombre->toolTip().toStdString();
    // Two separate attempts: the click tries to give the box the focus, and the keys are then sent
    // straight to it whether it has the focus or not.
    QTest::mouseClick(nombre, Qt::LeftButton);
    QTest::keyClicks(nombre, "Aula1");
    EXPECT_FALSE(nombre->hasFocus());
    EXPECT_EQ(nombre->text(), "P01_E01");
    guardarCaptura(d.forma, "espacio_nombre");
    pulsar(d.forma, "btnAceptar");
    EXPECT_FALSE(d.forma.isVisible());
    EXPECT_EQ(espacio->dameNombre(), "P01_E01");
}

TEST(FormulariosElementos, DatosGenerales) {
    asegurarAplicacionVTK();
    // "mensaje" also stands for the form staying open: a height outside 0 to 20 gives a message
    // and keeps the dialog, and the other rows do neither.
    struct Caso {
        const char* altura;
        const char* boton;
        bool cambios;
        bool mensaje;
    };
    const Caso casos[] = {{"2.80", "btnAceptar", true, false},
                          {"2.80", "btnCancelar", false, false},
                          // Refused naming the box: nothing stored, the dialog stays open.
                          {"25", "btnAceptar", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.altura);
        EjemploDialogos ejemplo;
        Edificio::dameInstanciaExistente()->ponTexto("Dia", "15");
        DatosGenerales datos("Datos");
        DialogoAbierto<TforVentanaDatosGenerales, VistaDatosGenerales, DatosGenerales> d(datos);
        EXPECT_FALSE(d.forma.control("edDia")->isVisible());
        teclear(d.forma, "edAlturaEspacios", QString::fromLatin1(c.altura));
        if (std::string(c.boton) == "btnCancelar") guardarCaptura(d.forma, "datos_generales");
        // Cleared after opening and typing, so just the changes made by the button are counted.
        dameCambios().limpiar();
        float antes = 0;
        // The height before the click, which a refusal must leave as it was.
        datos.dameReal("Altura espacios", antes);
        pulsar(d.forma, c.boton);
        EXPECT_EQ(d.forma.isVisible(), c.mensaje);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.cambios ? 1 : 0);
        EXPECT_EQ(ejemplo.guion.numeroMensajes() > 0, c.mensaje);
        float altura = 0;
        datos.dameReal("Altura espacios", altura);
        // The typed text "2.80" is stored as a number, so it is compared with 2.8f and not as
        // text.
        if (std::string(c.boton) == "btnAceptar" && !c.mensaje) {
            EXPECT_FLOAT_EQ(altura, 2.8f);
        }
        if (c.mensaje) {
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "Altura de los espacios: 25 est\xE1 fuera del intervalo de 0 a 20");
            EXPECT_FLOAT_EQ(altura, antes);
            // The red mark belongs to the box of the refused value; the stored field, which did
            // not change, must not take that state.
            Estado estado = 0;
            datos.dameEstado("Altura espacios", estado);
            EXPECT_NE(estado, clRed);
        }
    }
}

TEST(FormulariosElementos, PlantaYCoordenadas) {
    asegurarAplicacionVTK();
    for (const char* boton : {"btnAceptar", "btnCancelar"}) {
        SCOPED_TRACE(boton);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        ASSERT_NE(planta, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        // This form takes the floor in its constructor and no view is handed to it here, so it is
        // shown directly instead of through "DialogoAbierto".
        TforVentanaEditarPlanta forma(nullptr, *planta);
        forma.show();
        // Level and height stay editable after drawing (a basement made deeper).
        EXPECT_TRUE(forma.control("edtCota")->isEnabled());
        EXPECT_TRUE(forma.control("edtAltura")->isEnabled());
        teclear(forma, "edMultiFlor", QStringLiteral("3"));
        if (std::string(boton) == "btnCancelar") guardarCaptura(forma, "planta");
        pulsar(forma, boton);
        EXPECT_FALSE(forma.isVisible());
        int multiplicador = 0;
        planta->dameEntero("Multiplicador", multiplicador);
        // 3 is the typed multiplier. 1 is the one the example's floor already had, which
        // "Cancelar" has to leave there.
        EXPECT_EQ(multiplicador, std::string(boton) == "btnAceptar" ? 3 : 1);
        if (std::string(boton) == "btnCancelar") {
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
        }
    }
    EjemploDialogos ejemplo;
    std::vector<std::pair<int, int>> puntos;
    // The form reports each accepted point through this function. It holds a reference to
    // "puntos", so the vector is declared first and outlives the form.
    TforVentanaCoordenadasPuntos coordenadas(nullptr, [&](int x, int y) { puntos.emplace_back(x, y); });
    coordenadas.show();
    teclear(coordenadas, "edtX", QStringLiteral("1.5"));
    teclear(coordenadas, "edtY", QStringLiteral("2"));
    pulsar(coordenadas, "btnAceptar");
    // "Aceptar" leaves this form open, which lets the same one go on to relative coordinates. The
    // click lands on the check box's mark, near its left edge.
    QTest::mouseClick(coordenadas.control("chkRelativas"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(coordenadas.control("edtXR")->isVisible());
    // Now an offset from the last point, with "edtY" not typed again: 1.5 + 1 = 2.5 across, and
    // the second coordinate does not move.
    teclear(coordenadas, "edtX", QStringLiteral("1"));
    pulsar(coordenadas, "btnAceptar");
    ASSERT_EQ(puntos.size(), 2u);
    // Points are reported as whole thousandths of the typed unit: 1.5 becomes 1500 and 2 becomes
    // 2000. The second point is 2500, 2000.
    EXPECT_EQ(puntos[0], std::make_pair(1500, 2000));
    EXPECT_EQ(puntos[1], std::make_pair(2500, 2000));
    guardarCaptura(coordenadas, "coordenadas");
}

TEST(FormulariosElementos, Hueco) {
    asegurarAplicacionVTK();
    // "mensaje" also tells whether the form stays open. "registroIgual" holds for the cancelled
    // row and for the refused one.
    struct Caso {
        const char* voladizo;
        const char* boton;
        bool registroIgual;
        bool mensaje;
    };
    // A length out of range is refused naming the box, the dialog open and nothing written.
    const Caso casos[] = {{"0.45", "btnAceptar", false, false},
                          {"0.45", "btnCancelar", true, false},
                          {"-1", "btnAceptar", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.voladizo);
        EjemploDialogos ejemplo;
        auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
        ASSERT_NE(ventana, nullptr);
        // Writes the window's record anew at each call, so the same function gives the text before
        // the dialog and after it.
        const auto registroVentana = [&] { return capturar([&](FILE* f) { ventana->escribirProyecto(f); }); };
        const std::string antes = registroVentana();
        DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana> d(*ventana);
        EXPECT_EQ(d.forma.windowTitle(), QStringLiteral("Hueco - P01_E01_PE001_V"));
        auto* paginas = d.forma.findChild<QTabWidget*>();
        // The tab widget shows one page at a time, so the page with the overhangs has to be
        // current for its button to count as visible.
        paginas->setCurrentIndex(1);
        EXPECT_TRUE(d.forma.control("btnAnimacion")->isVisible());
        teclear(d.forma, "edOD", QString::fromLatin1(c.voladizo));
        if (std::string(c.boton) == "btnCancelar") guardarCaptura(d.forma, "hueco_salientes");
        // Goes back to the first page after the overhangs have been typed and pictured, so the
        // second picture shows that page. The typed value must survive the change of page, as the
        // accepted row expects it to be stored.
        paginas->setCurrentIndex(0);
        if (std::string(c.boton) == "btnCancelar") guardarCaptura(d.forma, "hueco");
        pulsar(d.forma, c.boton);
        EXPECT_EQ(d.forma.isVisible(), c.mensaje);
        EXPECT_EQ(registroVentana() == antes, c.registroIgual);
        EXPECT_EQ(ejemplo.guion.numeroMensajes() > 0, c.mensaje);
        if (c.mensaje) {
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "Longitud OD: -1 est\xE1 fuera del intervalo de 0 a 999");
            EXPECT_EQ(colorTexto(d.forma.control("edOD")), colorDeEstado(clRed));
        }
    }
}

// The louvre page: a slat angle outside -180 .. 180 is refused naming its box, the dialog
// open and nothing written; slat transmissivity and reflectivity adding up to 1 or more
// both show red when the dialog opens again, their values kept.
TEST(FormulariosElementos, HuecoLamas) {
    asegurarAplicacionVTK();
    // "anguloGuardado" is the angle in the window after the dialog closes, and "rojas" tells
    // whether both slat boxes are red when it opens again.
    struct Caso {
        const char* angulo;
        const char* transmisividad;
        const char* reflectividad;
        float anguloGuardado;
        const char* mensaje;   // "" for none
        bool rojas;
    };
    // The sums decide the red: 0.6 + 0.5 = 1.1 and 0.5 + 0.5 = 1.0 are both marked, so 1 itself
    // counts, while 0.3 + 0.5 = 0.8 is not. The angle -180 is accepted as the end of its range.
    // 200 and -200 are refused, and the stored angle stays at 0.
    const Caso casos[] = {
        {"30", "0.6", "0.5", 30, "", true},
        {"30", "0.5", "0.5", 30, "", true},
        {"-180", "0.3", "0.5", -180, "", false},
        {"200", "0.3", "0.5", 0, "\xC1ngulo de las lamas: 200 est\xE1 fuera del intervalo de -180 a 180", false},
        {"-200", "0.3", "0.5", 0, "\xC1ngulo de las lamas: -200 est\xE1 fuera del intervalo de -180 a 180", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.angulo) + " " + c.transmisividad + " " + c.reflectividad);
        EjemploDialogos ejemplo;
        auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
        ASSERT_NE(ventana, nullptr);
        {
            DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana> d(*ventana);
            d.forma.findChild<QTabWidget*>()->setCurrentIndex(2);
            auto* horizontal = qobject_cast<QAbstractButton*>(d.forma.control("rbHorizontal"));
            // Aims at the round mark, six pixels from the left and halfway down, where the click
            // counts whatever the width of the control.
            QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(6, horizontal->height() / 2));
            EXPECT_TRUE(horizontal->isChecked());
            teclear(d.forma, "edAnguloLama", QString::fromLatin1(c.angulo));
            teclear(d.forma, "edTransmisividadLama", QString::fromLatin1(c.transmisividad));
            teclear(d.forma, "edReflectividadLama", QString::fromLatin1(c.reflectividad));
            pulsar(d.forma, "btnAceptar");
            EXPECT_EQ(d.forma.isVisible(), *c.mensaje != 0);
            if (*c.mensaje) {
                EXPECT_EQ(colorTexto(d.forma.control("edAnguloLama")), colorDeEstado(clRed));
                // Both refused rows would write the same file, so one of them is chosen.
                if (std::string(c.angulo) == "200") guardarCaptura(d.forma, "hueco_lamas_rechazo");
                // A refused form is still open; cancelling it lets the checks below confirm that
                // nothing typed was stored.
                pulsar(d.forma, "btnCancelar");
            }
        }
        float angulo = 0;
        ventana->dameReal("Angulo lama", angulo);
        EXPECT_FLOAT_EQ(angulo, c.anguloGuardado);
        if (*c.mensaje) {
            // Exactly one message, so "Cancelar" after the refusal adds none.
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        } else {
            // A sum of 1 or more is accepted in silence; the user learns of it by colour when the
            // dialog opens again.
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        }
        // In the refused rows nothing was stored, so there is nothing to see in a second dialog.
        if (*c.mensaje) continue;
        float t = 0, r = 0;
        ventana->dameReal("Transmisividad lama", t);
        ventana->dameReal("Reflectividad lama", r);
        EXPECT_FLOAT_EQ(t, std::stof(c.transmisividad));
        EXPECT_FLOAT_EQ(r, std::stof(c.reflectividad));
        // A new form and view read from the window, so what they show comes from the stored values
        // and not from the boxes typed earlier.
        DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana> otra(*ventana);
        otra.forma.findChild<QTabWidget*>()->setCurrentIndex(2);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(otra.forma.control("rbHorizontal"))->isChecked());
        const QColor rojo = colorDeEstado(clRed);
        // Comparing with "rojas" checks both outcomes: red in the first two rows and not red in
        // the third.
        for (const char* caja : {"edTransmisividadLama", "edReflectividadLama"})
            EXPECT_EQ(colorTexto(otra.forma.control(caja)) == rojo, c.rojas) << caja;
        // The red of the two slat values must not spread to the angle, which is within range in
        // every row that gets here.
        EXPECT_NE(colorTexto(otra.forma.control("edAnguloLama")), rojo);
        // Two rows end in red; the one with 0.6 supplies the picture.
        if (c.rojas && std::string(c.transmisividad) == "0.6") guardarCaptura(otra.forma, "hueco_lamas_rojas");
        pulsar(otra.forma, "btnCancelar");
    }
}
