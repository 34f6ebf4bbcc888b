// The real forms driven with QTest: a text that is no number in a number box is refused
// with a message naming the field and the text, the box shows it in red, the form stays
// open and the element keeps its values; an opening wider than its wall is refused too.

#include "EntornoFormularios.h"

#include <functional>
#include <memory>

#include <QTableWidget>

#include "common/Cambios.h"
#include "common/qt/ControlesEstado.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaEspacio.h"
#include "editor2d/TforVentanaParedExterior.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaSombra.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "editor2d/nucleo/VistaSombra.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

using namespace prueba;

namespace {

// A form open (not modal) over the example: the form, the command that uses the box, and
// what must stay as it was.
struct Abierto {
    FormularioQt* forma = nullptr;
    const char* boton = "btnAceptar";
    std::function<std::string()> estado;
    std::shared_ptr<void> vida;
};

Abierto paredExterior(EjemploDialogos& e, const char* boton) {
    auto* pared = e.buscar<ParedExterior>("P01_E01_PE001");
    auto d = std::make_shared<DialogoPared>(*pared);
    d->forma.dameRejilla()->setCurrentCell(0, 1);   // the opening's values into the boxes
    return {&d->forma, boton, [pared] { return registro(*pared); }, d};
}

Abierto ventana(EjemploDialogos& e) {
    auto* v = e.buscar<Ventana>("P01_E01_PE001_V");
    auto d = std::make_shared<DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana>>(*v);
    return {&d->forma, "btnAceptar", [v] { return registro(*v); }, d};
}

Abierto espacio(EjemploDialogos& e) {
    auto* esp = e.buscar<Espacio>("P01_E01");
    auto d = std::make_shared<DialogoAbierto<TforVentanaEspacio, VistaEspacio, Espacio>>(*esp);
    return {&d->forma, "btnAceptar", [&e] { return e.ficheroProyecto(); }, d};
}

Abierto sombra(EjemploDialogos&) {
    dameBdSombras()->crearHijo("Arbol", Sombra::codigo, 0);
    auto* s = dynamic_cast<Sombra*>(dameBdSombras()->buscarPorNombre("Arbol"));
    auto d = std::make_shared<DialogoAbierto<TforVentanaSombra, VistaSombra, ElementoSombra>>(*s);
    return {&d->forma, "btAceptar", [s] { return registro(*s); }, d};
}

struct PlantaNueva {
    PlantaNueva()
        : nueva(crear(editor)),
          forma(nullptr, *nueva, VistaPlanta::listasNuevaPlanta(editor.nombresPlantas(), "P01", nueva->dameNombre())) {
        forma.show();
        QApplication::processEvents();
    }
    static Planta* crear(EditorPlano& editor) {
        editor.activar();
        return editor.damePlanta(editor.crearPlanta(nullptr));
    }
    EditorPlano editor;
    Planta* nueva;
    TforVentanaPlanta forma;
};

Abierto plantaNueva(EjemploDialogos&) {
    auto d = std::make_shared<PlantaNueva>();
    Planta* p = d->nueva;
    return {&d->forma, "btnAceptar", [p] { return registro(*p); }, d};
}

struct Coordenadas {
    Coordenadas()
        : forma(nullptr, [this](int x, int y) { puntos += std::to_string(x) + "," + std::to_string(y) + ";"; }) {
        forma.show();
        QApplication::processEvents();
    }
    std::string puntos;
    TforVentanaCoordenadasPuntos forma;
};

Abierto coordenadas(EjemploDialogos&) {
    auto d = std::make_shared<Coordenadas>();
    return {&d->forma, "btnAceptar", [d = d.get()] { return d->puntos; }, d};
}

}  // namespace

namespace {

using AbrirFormulario = std::function<Abierto(EjemploDialogos&)>;

// `texto` typed into `control` of the form `abrir` opens, then its command: refused with
// the one message `mensaje`, the box red and as typed, the form open and nothing changed.
void comprobarRechazo(const AbrirFormulario& abrir, const char* control, const std::string& texto,
                      const std::string& mensaje) {
    EjemploDialogos ejemplo;
    Abierto d = abrir(ejemplo);
    const std::string antes = d.estado();
    ejemplo.guion.vaciar();
    dameCambios().limpiar();
    teclear(*d.forma, control, aUnicode(texto));
    pulsar(*d.forma, d.boton);
    QApplication::processEvents();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, mensaje);
    EXPECT_TRUE(d.forma->isVisible());
    EXPECT_EQ(d.forma->dameTexto(control), texto);
    EXPECT_EQ(colorTexto(d.forma->control(control)), colorDeEstado(clRed));
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(d.estado(), antes);
    if (std::string(control) == "edAncho") guardarCaptura(*d.forma, "pared_ancho_no_numero");
    if (std::string(control) == "edRepetidor" && texto == "5000") guardarCaptura(*d.forma, "espacio_multiplicador_5000");
}

}  // namespace

TEST(NumerosFormularios, UnTextoQueNoEsNumeroSeRechaza) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        AbrirFormulario abrir;
        const char* control;
        const char* texto;
        const char* campo;
    };
    const Caso casos[] = {
        {"pared: Ancho y Cambiar hueco", [](EjemploDialogos& e) { return paredExterior(e, "btnCambiar"); }, "edAncho",
         "abc", "Ancho"},
        {"pared: Alto y A\xF1" "adir hueco", [](EjemploDialogos& e) { return paredExterior(e, "btnAnadir"); }, "edAlto",
         "abc", "Alto"},
        {"hueco: Anchura", ventana, "edAnchura", "abc", "Anchura"},
        {"espacio: Multiplicador", espacio, "edRepetidor", "dos", "Multiplicador"},
        {"obstaculo: X", sombra, "edX", "abc", "X"},
        {"planta nueva: Altura de los Espacios", plantaNueva, "edtAltura", "dos", "Altura de los Espacios"},
        {"coordenadas: X y A\xF1" "adir", coordenadas, "edtX", "abc", "X"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        comprobarRechazo(c.abrir, c.control, c.texto, std::string(c.campo) + ": \"" + c.texto + "\" no es un n\xFAmero");
    }
}

// A number out of its property's range is refused the same way, before the setter could
// store its default in its place.
TEST(NumerosFormularios, UnNumeroFueraDeRangoSeRechaza) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        AbrirFormulario abrir;
        const char* control;
        const char* texto;
        std::string mensaje;
    };
    const std::string fuera = " est\xE1 fuera del intervalo de ";
    const Caso casos[] = {
        {"espacio: Multiplicador", espacio, "edRepetidor", "5000", "Multiplicador: 5000" + fuera + "1 a 1000"},
        {"espacio: Multiplicador 0", espacio, "edRepetidor", "0", "Multiplicador: 0" + fuera + "1 a 1000"},
        {"hueco: X", ventana, "edX", "1500", "X: 1500" + fuera + "-999 a 999"},
        {"pared: Alto y A\xF1" "adir hueco", [](EjemploDialogos& e) { return paredExterior(e, "btnAnadir"); }, "edAlto",
         "-2", "Alto: -2" + fuera + "0 a 999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        comprobarRechazo(c.abrir, c.control, c.texto, c.mensaje);
    }
}

// The walk's 10 m opening on the 6 m east wall, typed in the wall dialog and in the
// opening dialog: refused with its message, nothing changed.
TEST(NumerosFormularios, HuecoMasAnchoQueSuMuro) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        std::function<Abierto(EjemploDialogos&)> abrir;
        const char* x;
        const char* anchura;
    };
    const Caso casos[] = {
        {"pared: Cambiar hueco", [](EjemploDialogos& e) { return paredExterior(e, "btnCambiar"); }, "edX", "edAncho"},
        {"dialogo del hueco", ventana, "edX", "edAnchura"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        Abierto d = c.abrir(ejemplo);
        const std::string antes = d.estado();
        ejemplo.guion.vaciar();
        teclear(*d.forma, c.x, QStringLiteral("0"));
        teclear(*d.forma, c.anchura, QStringLiteral("10"));
        pulsar(*d.forma, d.boton);
        QApplication::processEvents();
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                  "El hueco de 10.00 x 1.20 m en X = 0.00, Y = 0.90 no cabe en el muro P01_E01_PE001: sale de su "
                  "contorno. El muro mide 6.00 m de largo y 2.70 m de alto; el hueco va de X = 0.00 a 10.00 m y de "
                  "Y = 0.90 a 2.10 m.");
        EXPECT_TRUE(d.forma->isVisible());
        EXPECT_EQ(d.estado(), antes);
        if (std::string(c.anchura) == "edAncho") guardarCaptura(*d.forma, "pared_hueco_no_cabe");
    }
}

// A window whose opening type is none ("Ninguno", or nothing, as a project without a
// default type gives it) is refused by its dialog naming the box, which turns red; the
// window keeps its record and the dialog stays open. An opening type chosen in the list
// is then accepted.
TEST(NumerosFormularios, VentanaSinDefinicionDeHueco) {
    asegurarAplicacionVTK();
    const std::string mensaje = "Definici\xF3n de hueco: elija el hueco de la ventana en la lista; sin \xE9l la ventana "
                                "no tiene vidrio ni marco.";
    for (const char* hueco : {"Ninguno", ""}) {
        SCOPED_TRACE(std::string("hueco \"") + hueco + "\"");
        EjemploDialogos ejemplo;
        auto* v = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
        v->ponTexto("Hueco", hueco);
        Abierto d = ventana(ejemplo);
        const std::string antes = d.estado();
        ejemplo.guion.vaciar();
        dameCambios().limpiar();
        pulsar(*d.forma, "btnAceptar");
        QApplication::processEvents();
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, mensaje);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        EXPECT_TRUE(d.forma->isVisible());
        EXPECT_EQ(colorTexto(d.forma->control("cbHueco")), colorDeEstado(clRed));
        EXPECT_EQ(d.estado(), antes);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
        if (std::string(hueco) == "Ninguno") guardarCaptura(*d.forma, "ventana_sin_hueco");

        auto* lista = qobject_cast<QComboBox*>(d.forma->control("cbHueco"));
        ASSERT_NE(lista, nullptr);
        const int doble = lista->findText(QStringLiteral("Ventana doble"));
        ASSERT_GE(doble, 0);
        lista->setCurrentIndex(doble);
        ejemplo.guion.vaciar();
        pulsar(*d.forma, "btnAceptar");
        QApplication::processEvents();
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u)
            << (ejemplo.guion.numeroMensajes() ? ejemplo.guion.ultimoMensaje().texto : std::string());
        EXPECT_FALSE(d.forma->isVisible());
        std::string tipo;
        v->dameTexto("Hueco", tipo);
        EXPECT_EQ(tipo, "Ventana doble");
    }
}
