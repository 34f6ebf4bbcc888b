// The obstacle form driven with QTest: the values shown, "Aceptar" applying each box
// through the obstacle's range checks (a refused value reported, its fallback stored and
// shown red), "Cancelar" and closing leaving the record byte for byte, a name in use refused.
#include "EntornoFormularios.h"

#include "common/Cambios.h"
#include "common/LeerBDL.h"
#include "editor2d/TforVentanaSombra.h"
#include "editor2d/nucleo/VistaSombra.h"
#include "model/BuildingShade.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

using namespace prueba;

namespace {

// An obstacle of the list read from its record (reflectivity 0.5, transmissivity 0.25).
Sombra* obstaculoLeido(const std::string& nombre) {
    // The obstacle is created in the list first and then looked up by name, because the reader
    // fills an object that already exists. The result is null if the lookup or the cast fails, so
    // a test asserts it before use.
    dameBdSombras()->crearHijo(nombre, Sombra::codigo, 0);
    auto* s = dynamic_cast<Sombra*>(dameBdSombras()->buscarPorNombre(nombre));
    LeerBDL lector = LeerBDL::desdeTexto("\"" + nombre +
                                         "\" = BUILDING-SHADE\n X = 10\n Y = 2\n Z = 0\n HEIGHT = 3\n WIDTH = 4\n"
                                         " TILT = 90\n AZIMUTH = 30\n TRAN = 0.25\n REFL = 0.5\n ..\n");
    if (s) s->leer(&lector);
    return s;
}

// The starting -1 comes back if dameReal writes nothing. No test here expects -1, so a property
// not found under its name makes the comparison fail instead of passing by chance.
float real(Sombra& s, const char* propiedad) {
    float v = -1;
    s.dameReal(propiedad, v);
    return v;
}

// An open dialog on one shade. The order of the members matters: forma is built first because
// vista takes a reference to it, and vista is destroyed before the form it refers to. The boxes
// are filled before the form is shown, and the pending events are processed so that a test finds
// it on screen.
struct Dialogo {
    explicit Dialogo(ElementoSombra& s) : vista(s, forma) {
        forma.ponVista(&vista);
        vista.actualizarFormulario();
        forma.show();
        QApplication::processEvents();
    }
    TforVentanaSombra forma;
    VistaSombra vista;
};

}  // namespace

TEST(VentanaSombra, MuestraLosValoresDelObstaculo) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    Sombra* s = obstaculoLeido("Arbol");
    ASSERT_NE(s, nullptr);
    Dialogo d(*s);
    // The literal is split after \xE1 because the next letter, c, is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ(d.forma.windowTitle(), aUnicode("Obst\xE1" "culo Remoto - Arbol"));
    // Numbers appear with two decimals, so HEIGHT = 3 in the record must read 3.00. The two
    // optical boxes are compared as well, since they are filled even though they stay hidden.
    const std::pair<const char*, const char*> valores[] = {
        {"edNombre", "Arbol"},          {"edX", "10.00"},       {"edY", "2.00"},
        {"edAltura", "3.00"},           {"edAnchura", "4.00"},  {"edInclinacion", "90.00"},
        {"edAzimuth", "30.00"},         {"edtReflec", "0.50"},  {"edtTransmi", "0.25"}};
    for (const auto& [control, texto] : valores) {
        SCOPED_TRACE(control);
        EXPECT_EQ(d.forma.dameTexto(control), texto);
    }
    for (const char* control : {"edX", "edY", "edZ", "edAltura", "edAnchura", "edInclinacion", "edAzimuth"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(d.forma.dameColor(control), clBlue);   // read from the record
    }
    EXPECT_FALSE(d.forma.control("edtReflec")->isVisible());
    EXPECT_FALSE(d.forma.control("edtTransmi")->isVisible());
    guardarCaptura(d.forma, "obstaculo");
}

// Each row types one text into one box, presses one button and then checks the window, the stored
// value, the change flag, the messages and the colour of the box.
TEST(VentanaSombra, AceptarYCancelar) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* boton;
        const char* control;
        const char* texto;
        const char* propiedad;
        float esperado;
        const char* mensaje;   // empty: none
        bool rojo;
        bool queda = false;    // no number: the dialog stays open and nothing is written
    };
    // A height of 600 is over the maximum of 500, so 5 is stored and the box turns red, while a
    // height of 0 is taken without a message. Azimuth -400 is below -360 and becomes 0. With
    // "recta" nothing is stored, so the tilt keeps the 90 of the record, and cancelling keeps X at
    // 10.
    const Caso casos[] = {
        {"btAceptar", "edX", "12.5", "X", 12.5f, "", false},
        {"btAceptar", "edAltura", "0", "Altura", 0.0f, "", false},
        {"btAceptar", "edAltura", "600", "Altura", 5.0f,
         "600.000000 > 500.000000 (m\xE1ximo), valor por defecto: 5.000000", true},
        {"btAceptar", "edAzimuth", "-400", "Azimuth", 0.0f,
         "-400.000000 < -360.000000 (m\xEDnimo), valor por defecto: 0.000000", true},
        {"btAceptar", "edInclinacion", "recta", "Inclinaci\xF3n", 90.0f,
         "Inclinaci\xF3n: \"recta\" no es un n\xFAmero", true, true},
        {"btnCancelar", "edX", "12.5", "X", 10.0f, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.control + " " + c.texto);
        EjemploDialogos ejemplo;
        Sombra* s = obstaculoLeido("Arbol");
        ASSERT_NE(s, nullptr);
        const std::string antes = registro(*s);
        // Cleared after the obstacle has been read and before the dialog opens, so that the flag
        // checked below tells only what the dialog did.
        dameCambios().ponBooleano("Cambios", 0);
        Dialogo d(*s);
        teclear(d.forma, c.control, aUnicode(c.texto));
        pulsar(d.forma, c.boton);
        EXPECT_EQ(d.forma.isVisible(), c.queda);
        EXPECT_EQ(real(*s, c.propiedad), c.esperado);
        // A value replaced by its fallback still counts as accepted: the row with height 600 must
        // raise the change flag, just like the row with X = 12.5.
        const bool aceptado = std::string(c.boton) == "btAceptar" && !c.queda;
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), aceptado);
        if (!aceptado) {
            EXPECT_EQ(registro(*s), antes);
        }
        EXPECT_FLOAT_EQ(s->dameReflectividad(), 0.5f);   // the hidden boxes keep the optical data
        EXPECT_FLOAT_EQ(s->dameTransmisividad(), 0.25f);
        if (*c.mensaje) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        }
        // Filling the form again from the obstacle shows that the red of a fallback value is
        // remembered with the obstacle and not just left over from typing. A dialog still open is
        // not refilled, so its box is checked as the refusal left it.
        if (!c.queda) d.vista.actualizarFormulario();
        EXPECT_EQ(d.forma.dameColor(c.control) == clRed, c.rojo);
    }
}

// Closing the window must act like cancelling. A name already in use is refused on its own: the
// obstacle stays "Arbol", yet the 7 typed for Y in the same dialog is stored.
TEST(VentanaSombra, CerrarSinAceptarYNombreEnUso) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    Sombra* s = obstaculoLeido("Arbol");
    // The second obstacle is there only to occupy the name that is typed later.
    ASSERT_TRUE(s && obstaculoLeido("Muro vecino"));
    const std::string antes = registro(*s);
    {
        // The block destroys this first dialog before another one is opened on the same obstacle.
        Dialogo d(*s);
        teclear(d.forma, "edY", QStringLiteral("7"));
        d.forma.close();
    }
    EXPECT_EQ(registro(*s), antes);

    Dialogo d(*s);
    teclear(d.forma, "edNombre", QStringLiteral("Muro vecino"));
    teclear(d.forma, "edY", QStringLiteral("7"));
    pulsar(d.forma, "btAceptar");
    EXPECT_EQ(s->dameNombre(), "Arbol");
    EXPECT_EQ(real(*s, "Y"), 7.0f);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("Muro vecino"), std::string::npos);
}

// An emptied X is accepted only for a building shade, which then becomes the polygon of its
// last four corners (and is written as such); any other emptied or non-number box, and an
// emptied X of a remote obstacle, is refused with the dialog left open and nothing written.
TEST(VentanaSombra, XVaciadaSoloEnSombraDelEdificio) {
    asegurarAplicacionVTK();
    // An upright rectangle 4 wide and 3 high that starts at X = 14; with azimuth 0 its base runs
    // to X = 10, which gives the corners checked at the end.
    const char* registroRectangulo =
        "\"Pantalla\" = BUILDING-SHADE\n X = 14\n Y = 0\n Z = 0\n HEIGHT = 3\n WIDTH = 4\n TILT = 90\n"
        " AZIMUTH = 0\n ..\n";
    struct Caso {
        bool delEdificio;
        const char* control;
        const char* texto;
        const char* mensaje;   // empty: accepted
        bool poligonal;        // afterwards
    };
    // Only the first row ends as a polygon. Typing 15 instead of emptying the box is an ordinary
    // edit and keeps the rectangle, and "abc" is refused even where an empty X is allowed.
    const Caso casos[] = {
        {true, "edX", "", "", true},
        {true, "edY", "", "Y: \"\" no es un n\xFAmero", false},
        {true, "edX", "abc", "X: \"abc\" no es un n\xFAmero", false},
        {true, "edX", "15", "", false},
        {false, "edX", "", "X: \"\" no es un n\xFAmero", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.delEdificio ? "sombra del edificio " : "obst\xE1" "culo ") + c.control + " \"" +
                     c.texto + "\"");
        EjemploDialogos ejemplo;
        ElementoSombra* s = nullptr;
        if (c.delEdificio) {
            // Building shades live in a list of their own, so this branch cannot use
            // obstaculoLeido; both branches end in the common base that the dialog edits.
            dameBdBuildingShades()->crearHijo("Pantalla", BuildingShade::codigo, 0);
            auto* b = dynamic_cast<BuildingShade*>(dameBdBuildingShades()->buscarPorNombre("Pantalla"));
            ASSERT_NE(b, nullptr);
            LeerBDL lector = LeerBDL::desdeTexto(registroRectangulo);
            b->leer(&lector);
            s = b;
        } else {
            s = obstaculoLeido("Arbol");
        }
        ASSERT_NE(s, nullptr);
        const std::string antes = registro(*s);
        Dialogo d(*s);
        teclear(d.forma, c.control, aUnicode(c.texto));
        pulsar(d.forma, "btAceptar");
        // An empty message marks an accepted row, which must close the dialog; a refused one must
        // leave it open.
        const bool aceptado = !*c.mensaje;
        EXPECT_EQ(d.forma.isVisible(), !aceptado);
        if (aceptado) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        } else {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(registro(*s), antes);
        }
        // For a remote obstacle the cast gives null and the condition is false, which matches its
        // row, so one check serves both kinds.
        auto* b = dynamic_cast<BuildingShade*>(s);
        EXPECT_EQ(b && b->esPoligonal(), c.poligonal);
        if (c.poligonal) {
            // The corners it had, now its vertices: (14, 0, 0), (10, 0, 0) and the two at 3 m.
            const std::vector<Point3> v = b->dameVertices().damePuntos();
            ASSERT_EQ(v.size(), 4u);
            EXPECT_FLOAT_EQ(v[0].x, 14);
            EXPECT_FLOAT_EQ(v[1].x, 10);
            EXPECT_FLOAT_EQ(v[2].z, 3);
            const std::string escrito = registro(*s);
            // The fourth vertex lies above the first, so it has X = 14 again. The rectangle's
            // HEIGHT must be gone, since the vertices now give the shape.
            EXPECT_NE(escrito.find("V4       =( 14, "), std::string::npos) << escrito;
            EXPECT_EQ(escrito.find("HEIGHT"), std::string::npos) << escrito;
        }
    }
}
