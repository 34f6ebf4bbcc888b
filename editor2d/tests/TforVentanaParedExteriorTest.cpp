// The exterior wall form driven with QTest over the example: Aceptar, Cancelar, a refused
// tilt in red, and the openings grid's buttons.

#include "EntornoFormularios.h"

#include <QLabel>
#include <QTableWidget>

#include <memory>
#include <vector>

#include "common/Cambios.h"
#include "common/Version.h"
#include "common/qt/ControlesEstado.h"
#include "editor2d/TforVentanaParedExterior.h"
#include "editor2d/VistaPreviaMuro.h"
#include "editor2d/nucleo/VistaMuroCubierta.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"

using namespace prueba;

namespace {

// Types the four boxes one by one and leaves edRetran as it stands. It presses no button: the wall
// sees nothing of the values until the caller follows with btnAnadir.
void escribirHueco(TforVentanaParedExterior& f, const char* x, const char* y, const char* alto, const char* ancho) {
    teclear(f, "edX", x);
    teclear(f, "edY", y);
    teclear(f, "edAlto", alto);
    teclear(f, "edAncho", ancho);
}

}  // namespace

// Each case builds its own example, changes the form, presses one button and then compares the
// wall's record with the one taken before the form existed, so no case sees what another wrote.
TEST(TforVentanaParedExterior, AceptarYCancelarSobreElEjemplo) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        // Null leaves the tilt box untouched. A case that expects a message must give a text here,
        // because the box is compared with it after the refusal.
        const char* inclinacion;
        bool cambiarCerramiento;
        const char* boton;
        // Whether the wall's record must come out the same as before; cerrada says whether the
        // button must have closed the form.
        bool registroIgual;
        bool cerrada;
        // Empty means that no message at all may appear.
        const char* mensaje;
    };
    const Caso casos[] = {
        {"aceptar sin cambios", nullptr, false, "btnAceptar", true, true, ""},
        {"aceptar otra construccion e inclinacion", "60", true, "btnAceptar", false, true, ""},
        {"cancelar tras cambiar", "60", true, "btnCancelar", true, true, ""},
        // Refused naming the box before anything is written, the box as typed.
        {"inclinacion fuera de rango", "-400", false, "btnAceptar", true, false,
         "Inclinaci\xF3n: -400 est\xE1 fuera del intervalo de -360 a 360"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        dameVersion().ponCodigoVersion(2);   // the tilt is shown
        auto* pared = ejemplo.buscar<ParedExterior>("P01_E01_PE001");
        ASSERT_NE(pared, nullptr);
        const std::string antes = registro(*pared);
        const std::string proyecto = ejemplo.ficheroProyecto();
        // Cleared just before the dialog is built, so that the zero expected after a refusal
        // speaks of this dialog alone.
        dameCambios().limpiar();
        DialogoPared d(*pared);
        auto* cerramiento = qobject_cast<QComboBox*>(d.forma.control("cbCerramiento"));
        // Takes the next construction in the list and wraps from the last to the first. The list
        // needs at least two entries for the record to change.
        if (c.cambiarCerramiento) cerramiento->setCurrentIndex((cerramiento->currentIndex() + 1) % cerramiento->count());
        // Read before the button is pressed, to have the chosen name at hand for the search in the
        // record.
        const std::string elegido = d.forma.dameTexto("cbCerramiento");
        if (c.inclinacion) teclear(d.forma, "edtInclinacion", QString::fromLatin1(c.inclinacion));
        pulsar(d.forma, c.boton);
        QApplication::processEvents();

        EXPECT_EQ(d.forma.isVisible(), !c.cerrada);
        const std::string despues = registro(*pared);
        if (c.registroIgual) {
            EXPECT_EQ(despues, antes);
            if (std::string(c.boton) == "btnCancelar") {
                EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
            }
        } else {
            EXPECT_NE(despues, antes);
        }
        // A closed form is not enough, since Cancelar closes it too; only a closing Aceptar must
        // have written the new values.
        const bool aceptado = c.cerrada && std::string(c.boton) == "btnAceptar";
        if (c.cambiarCerramiento && aceptado) {
            EXPECT_NE(despues.find("CONSTRUCTION  = \"" + elegido + "\""), std::string::npos);
        }
        if (c.inclinacion && aceptado) {
            // The 60 is fixed in the searched text, padding included, so an accepted case with
            // another tilt would need its own expected text.
            EXPECT_NE(despues.find("TILT          =             60"), std::string::npos);
        }
        if (*c.mensaje) {
            // ASSERT rather than EXPECT: without a message there is no last one to read. It leaves
            // the whole test, so later cases do not run.
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
            EXPECT_EQ(d.forma.dameTexto("edtInclinacion"), c.inclinacion);
            EXPECT_EQ(colorTexto(d.forma.control("edtInclinacion")), colorDeEstado(clRed));
            EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        }
    }
}

TEST(TforVentanaParedExterior, LaRejillaAdmiteCincuentaHuecos) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedExterior>("P01_E01_PE003");
    ASSERT_NE(pared, nullptr);
    DialogoPared d(*pared);
    auto* rejilla = d.forma.dameRejilla();
    EXPECT_EQ(rejilla->rowCount(), 50);
    EXPECT_TRUE(rejilla->isVisible());
    // Ten a row, side by side: windows stacked on one spot would be refused.
    for (int i = 0; i < 51; ++i) {
        // Integer division picks the row and the remainder the column: i = 49 gives X = 4.7, Y =
        // 1.4. The extra one, i = 50, gives X = 0.2, Y = 1.7, a free spot, so what stops it is the
        // limit of fifty and not an overlap.
        escribirHueco(d.forma, std::to_string(0.2 + 0.5 * (i % 10)).c_str(),
                      std::to_string(0.2 + 0.3 * (i / 10)).c_str(), "0.1", "0.1");
        pulsar(d.forma, "btnAnadir");
    }
    EXPECT_EQ(pared->dameNumeroHijos(), 50);
    EXPECT_EQ(d.vista.dameNumeroHuecos(), 50);
    EXPECT_EQ(rejilla->item(49, 0)->text(), QStringLiteral("50"));

    rejilla->setCurrentCell(4, 1);   // row 5: its values go to the edit boxes
    // Row index 4 is the opening added with i = 4: 0.2 + 0.5 * 4 = 2.2, shown with two decimals.
    EXPECT_EQ(d.forma.dameTexto("edX"), "2.20");
    // At X = 2.20 a width of 0.35 ends at 2.55, short of the next opening at 2.70, so the change
    // is not an overlap.
    teclear(d.forma, "edAncho", QStringLiteral("0.35"));
    pulsar(d.forma, "btnCambiar");
    EXPECT_EQ(rejilla->item(4, 5)->text(), QStringLiteral("0.35"));
    // Acts on the row still selected, the fifth. The rows below move up: the numbering ends at 49
    // and the last row stays in the grid, blank.
    pulsar(d.forma, "btnEliminar");
    EXPECT_EQ(pared->dameNumeroHijos(), 49);
    EXPECT_EQ(rejilla->item(48, 0)->text(), QStringLiteral("49"));
    EXPECT_TRUE(rejilla->item(49, 0)->text().isEmpty());
    guardarCaptura(d.forma, "pared_exterior_50_huecos");
    pulsar(d.forma, "btnAceptar");
    const std::string entrada = ejemplo.entradaCalculo();
    // Removing the fifth opening renumbers the rows but not the names: V50 is still written and V5
    // is gone. The closing quote in the searched text keeps V5 from matching V50.
    EXPECT_NE(entrada.find("\"P01_E01_PE003_V50\" = WINDOW"), std::string::npos);
    EXPECT_EQ(entrada.find("\"P01_E01_PE003_V5\" = WINDOW"), std::string::npos);
}

TEST(TforVentanaParedExterior, ElRechazoSeVeEnRojo) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    dameVersion().ponCodigoVersion(2);
    auto* pared = ejemplo.buscar<ParedExterior>("P01_E02_PE002");
    ASSERT_NE(pared, nullptr);
    const std::string antes = registro(*pared);
    DialogoPared d(*pared);
    teclear(d.forma, "edtInclinacion", QStringLiteral("abc"));
    pulsar(d.forma, "btnAceptar");
    // No number: refused before anything is written, the box red and named in the message.
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "Inclinaci\xF3n: \"abc\" no es un n\xFAmero");
    EXPECT_EQ(colorTexto(d.forma.control("edtInclinacion")), colorDeEstado(clRed));
    EXPECT_EQ(registro(*pared), antes);
    EXPECT_TRUE(d.forma.isVisible());
    // The colour marks the refused box alone: the construction list is still blue.
    EXPECT_EQ(colorTexto(d.forma.control("cbCerramiento")), colorDeEstado(clBlue));
    guardarCaptura(d.forma, "pared_exterior_ejemplo");
}

// Pixels of the preview in the openings' blue.
static int pixelesHueco(TforVentanaParedExterior& forma) {
    // Lets pending repaints and layout finish before the picture is taken.
    QApplication::processEvents();
    const QImage imagen = forma.dameVistaPrevia()->grab().toImage();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // The limit on red leaves out white and light greys, which are high in blue as well.
            // Callers expect zero without openings, so nothing else in the preview may be drawn in
            // such a blue.
            if (c.blue() > 150 && c.red() < 120) ++n;
        }
    return n;
}

TEST(TforVentanaParedExterior, LaVistaPreviaSigueALosHuecos) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* pared = ejemplo.buscar<ParedExterior>("P01_E01_PE003");
    ASSERT_NE(pared, nullptr);
    DialogoPared d(*pared);
    EXPECT_EQ(d.forma.dameVistaPrevia()->dameNumeroHuecos(), 0);
    EXPECT_EQ(pixelesHueco(d.forma), 0);
    escribirHueco(d.forma, "0.5", "0.5", "1", "1");
    pulsar(d.forma, "btnAnadir");
    EXPECT_EQ(d.forma.dameVistaPrevia()->dameNumeroHuecos(), 1);
    // Kept as the reference for the zoom: the later check compares sizes and does not depend on an
    // exact number of pixels.
    const int conHueco = pixelesHueco(d.forma);
    EXPECT_GT(conHueco, 100);
    guardarCaptura(d.forma, "pared_exterior_vista_previa");
    pulsar(d.forma, "Button1");   // zoom out: the opening looks smaller
    EXPECT_LT(pixelesHueco(d.forma), conHueco);
    // Selects the opening's row, so that Eliminar has one to remove.
    d.forma.dameRejilla()->setCurrentCell(0, 1);
    pulsar(d.forma, "btnEliminar");
    EXPECT_EQ(pixelesHueco(d.forma), 0);
}

// Runs the roof's form once per button, each over a fresh example, and checks which controls it
// hides as well as what the button does to the project.
TEST(TforVentanaMuroCubierta, TechoDelEjemplo) {
    asegurarAplicacionVTK();
    for (const char* boton : {"btnAceptar", "btnCancelar"}) {
        SCOPED_TRACE(boton);
        EjemploDialogos ejemplo;
        auto* techo = ejemplo.buscar<MuroCubierta>("P01_E01_Techo");
        ASSERT_NE(techo, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        TforVentanaMuroCubierta forma;
        VistaMuroCubierta vista(*techo, forma);
        // The view is built on the form, so the form can only be told of its view afterwards; the
        // boxes are filled before it is shown.
        forma.ponVistaPared(&vista);
        vista.actualizarFormulario();
        forma.show();
        QApplication::processEvents();
        EXPECT_EQ(forma.windowTitle(), QStringLiteral("Cubierta"));
        EXPECT_FALSE(forma.dameRejilla()->isVisible());
        EXPECT_FALSE(forma.control("edtInclinacion")->isVisible());
        auto* cerramiento = qobject_cast<QComboBox*>(forma.control("cbCerramiento"));
        cerramiento->setCurrentIndex((cerramiento->currentIndex() + 1) % cerramiento->count());
        if (std::string(boton) == "btnCancelar") guardarCaptura(forma, "cubierta");
        pulsar(forma, boton);
        EXPECT_FALSE(forma.isVisible());
        // Checks both ways at once: Cancelar must leave the project file identical and Aceptar
        // must change it.
        EXPECT_EQ(ejemplo.ficheroProyecto() == proyecto, std::string(boton) == "btnCancelar");
    }
}

// Every box the wall and roof dialogs show has its caption beside it: a roof with no
// openings shows none of the openings' boxes, a wall shows each under its column's name.
TEST(TforVentanaMuroCubierta, CadaCajaConSuNombre) {
    asegurarAplicacionVTK();
    // cajas lists the edit boxes expected to be visible, in the order in which findChildren
    // returns them, since the two lists are compared item by item.
    struct Caso { const char* elemento; std::vector<const char*> cajas; };
    const Caso casos[] = {
        {"P01_E01_Techo", {}},
        {"P01_E01_PE001", {"edX", "edY", "edAlto", "edAncho", "edRetran"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elemento);
        EjemploDialogos ejemplo;
        // Looked up by the common base, so that one table can hold roofs and walls; the cast below
        // chooses the form and view for each.
        auto* muro = ejemplo.buscar<Muro>(c.elemento);
        ASSERT_NE(muro, nullptr);
        std::unique_ptr<TforVentanaParedExterior> forma;
        std::unique_ptr<VistaPared> vista;
        if (auto* techo = dynamic_cast<MuroCubierta*>(muro)) {
            forma = std::make_unique<TforVentanaMuroCubierta>();
            vista = std::make_unique<VistaMuroCubierta>(*techo, *forma);
        } else {
            forma = std::make_unique<TforVentanaParedExterior>();
            // A new row in the table must name a roof or an exterior wall: whatever is not a roof
            // is taken here as an exterior wall.
            vista = std::make_unique<VistaParedExterior>(*dynamic_cast<ParedExterior*>(muro), *forma);
        }
        forma->ponVistaPared(vista.get());
        vista->actualizarFormulario();
        forma->show();
        QApplication::processEvents();
        std::vector<std::string> visibles;
        for (QLineEdit* e : forma->findChildren<QLineEdit*>()) {
            // An editable combo box has a QLineEdit of its own inside, which is no box of the form
            // and is skipped.
            if (!e->isVisible() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
            visibles.push_back(e->objectName().toStdString());
            bool conNombre = false;
            // A caption counts when it is the label's buddy, visible and with text; its position
            // is not looked at.
            for (QLabel* l : forma->findChildren<QLabel*>())
                if (l->buddy() == e && l->isVisible() && !l->text().isEmpty()) conNombre = true;
            EXPECT_TRUE(conNombre) << e->objectName().toStdString();
        }
        EXPECT_EQ(visibles, std::vector<std::string>(c.cajas.begin(), c.cajas.end()));
        guardarCaptura(*forma, std::string("etiquetas_") + c.elemento);
        // The view refers to the form, so it goes first.
        vista.reset();
    }
}
