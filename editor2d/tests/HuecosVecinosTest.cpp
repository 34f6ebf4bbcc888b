// Two windows side by side on the example's wall P01_E01_PE001, placed to the millimetre
// as a file or a 3D drag may leave them, edited in the real opening and wall forms: what
// the forms accept is what the calculation accepts, and a box left untouched keeps the
// value as stored.

#include "EntornoFormularios.h"

#include <QTableWidget>

#include "editor2d/TforVentanaParedExterior.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor2d/nucleo/VistaParedExterior.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/ContornoPlano.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"

using namespace prueba;

namespace {

constexpr const char* kPared = "P01_E01_PE001";

// The example's window "…_V" made 1 m wide from `x`, 0.9 m up, 1.2 m high; with
// `vecina`, a second one 0.5 m wide from where the first ends.
ParedExterior* ventanasAlMilimetro(EjemploDialogos& e, const char* x, const char* vecina) {
    auto* pared = e.buscar<ParedExterior>(kPared);
    if (!pared) return nullptr;
    ObjetoBase* v = pared->buscarPorNombre(std::string(kPared) + "_V");
    for (auto [clave, valor] : {std::pair{"X", x}, {"Y", "0.9"}, {"Anchura", "1"}, {"Altura", "1.2"}})
        v->ponTexto(clave, valor);
    if (vecina) {
        std::string hueco;
        v->dameTexto("Hueco", hueco);
        ObjetoBase* v2 = pared->buscarPorNombre(pared->crearVentana(std::string(kPared) + "_V2", 1, Ventana::codigo));
        for (auto [clave, valor] : {std::pair{"X", vecina}, {"Y", "0.9"}, {"Anchura", "0.5"}, {"Altura", "1.2"}})
            v2->ponTexto(clave, valor);
        v2->ponTexto("Hueco", hueco);
    }
    for (int i = 0; i < pared->dameNumeroHijos(); ++i)
        if (auto* w = dynamic_cast<Ventana*>(pared->dameHijo(i))) w->calcularCoordenadas();
    return pared;
}

// What the calculation says of the wall's windows: the overlaps it refuses, one a line.
std::string solapes(ParedExterior& pared) {
    std::string texto;
    for (int i = 0; i < pared.dameNumeroHijos(); ++i)
        if (const std::string s = solapeDeVentana(*pared.dameHijo(i)); !s.empty())
            texto += pared.dameHijo(i)->dameNombre() + ": " + s + "\n";
    return texto;
}

float real(ObjetoBase& o, const char* clave) {
    float v = 0;
    o.dameReal(clave, v);
    return v;
}

}  // namespace

// V ends at 1.505 m and V2 starts there. V2's dialog shows its X as 1.50 (or 1.51): left
// untouched it is accepted and keeps 1.505, with its summer solar factor changed too; moved by hand half
// a centimetre over V it is still accepted (the rounding of a box), a centimetre and a half
// is refused naming V. Whatever is accepted the calculation accepts.
TEST(HuecosVecinos, DialogoDelHuecoQueTocaAlMilimetro) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        const char* x;   // typed in its box; null: untouched
        bool otroFactor; // the summer solar factor corrector changed
        bool aceptado;
        float xGuardada;
    };
    const Caso casos[] = {
        {"sin tocar", nullptr, false, true, 1.505f},
        {"otro factor solar", nullptr, true, true, 1.505f},
        {"medio centimetro encima", "1.5", false, true, 1.5f},
        {"centimetro y medio encima", "1.49", false, false, 1.505f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ParedExterior* pared = ventanasAlMilimetro(ejemplo, "0.505", "1.505");
        ASSERT_NE(pared, nullptr);
        ASSERT_EQ(solapes(*pared), "");
        auto* v2 = ejemplo.buscar<Ventana>(std::string(kPared) + "_V2");
        const std::string antes = registro(*v2);
        std::string huecoAntes;
        v2->dameTexto("Hueco", huecoAntes);
        ejemplo.guion.vaciar();
        DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana> d(*v2);
        if (c.x) teclear(d.forma, "edX", QString::fromLatin1(c.x));
        if (c.otroFactor) teclear(d.forma, "edTransmisividadVerano", QStringLiteral("0.7"));
        pulsar(d.forma, "btnAceptar");
        QApplication::processEvents();

        EXPECT_EQ(d.forma.isVisible(), !c.aceptado);
        EXPECT_FLOAT_EQ(real(*v2, "X"), c.xGuardada);
        EXPECT_EQ(solapes(*pared), "");
        if (!c.aceptado) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "El hueco de 0.50 x 1.20 m en X = 1.49, Y = 0.90 se solapa con el hueco P01_E01_PE001_V.");
            EXPECT_EQ(registro(*v2), antes);
            continue;
        }
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u) << ejemplo.guion.ultimoMensaje().texto;
        std::string hueco;
        v2->dameTexto("Hueco", hueco);
        EXPECT_EQ(hueco, huecoAntes);
        EXPECT_FLOAT_EQ(real(*v2, "TransmisividadVerano"), c.otroFactor ? 0.7f : 1.0f);
        if (!c.x && !c.otroFactor) {
            EXPECT_EQ(registro(*v2), antes);
        }
        if (c.otroFactor) guardarCaptura(d.forma, "hueco_vecino_al_milimetro");
    }
}

// V ends at 1.509 m. The wall form's "Añadir hueco" keeps X to the centimetre, and checks the
// window as it will keep it: typed at 1.509 (1.51 kept) or 1.506 (3 mm over V as typed, 1.51
// kept) it is taken; typed at 1.505 it would be kept at 1.50, 9 mm over V, and is refused
// naming V. "Cambiar hueco" on V2 with only Y typed keeps V2's X of 1.505. The calculation
// accepts every window the form leaves on the wall.
TEST(HuecosVecinos, ParedGuardaLoQueComprueba) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* nombre;
        bool cambiar;    // "Cambiar hueco" on V2's row, else "Añadir hueco"
        const char* x;   // typed; null: as the row left it
        const char* y;
        std::string mensaje;   // empty: taken
        float xGuardada;       // of the new or changed window
    };
    const Caso casos[] = {
        {"tocando como se teclea", false, "1.509", "0.9", "", 1.51f},
        {"tres milimetros encima al teclear", false, "1.506", "0.9", "", 1.51f},
        {"nueve milimetros encima al guardar", false, "1.505", "0.9",
         "El hueco de 0.50 x 1.20 m en X = 1.50, Y = 0.90 se solapa con el hueco P01_E01_PE001_V.", 0},
        {"cambiar solo la altura", true, nullptr, "1", "", 1.505f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        ParedExterior* pared = ventanasAlMilimetro(ejemplo, c.cambiar ? "0.505" : "0.509", c.cambiar ? "1.505" : nullptr);
        ASSERT_NE(pared, nullptr);
        ASSERT_EQ(solapes(*pared), "");
        const int antes = pared->dameNumeroHijos();
        DialogoPared d(*pared);
        if (c.cambiar) d.forma.dameRejilla()->setCurrentCell(1, 1);   // V2's row into the boxes
        else {
            teclear(d.forma, "edAlto", QStringLiteral("1.2"));
            teclear(d.forma, "edAncho", QStringLiteral("0.5"));
        }
        if (c.x) teclear(d.forma, "edX", QString::fromLatin1(c.x));
        teclear(d.forma, "edY", QString::fromLatin1(c.y));
        ejemplo.guion.vaciar();
        pulsar(d.forma, c.cambiar ? "btnCambiar" : "btnAnadir");
        QApplication::processEvents();
        if (!c.mensaje.empty()) {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(pared->dameNumeroHijos(), antes);
        } else {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u) << ejemplo.guion.ultimoMensaje().texto;
        }
        pulsar(d.forma, "btnAceptar");
        QApplication::processEvents();
        EXPECT_FALSE(d.forma.isVisible());
        EXPECT_EQ(solapes(*pared), "");
        if (!c.mensaje.empty()) continue;
        ASSERT_EQ(pared->dameNumeroHijos(), c.cambiar ? antes : antes + 1);
        ObjetoBase& hecha = *pared->dameHijo(1);
        EXPECT_FLOAT_EQ(real(hecha, "X"), c.xGuardada);
        EXPECT_FLOAT_EQ(real(hecha, "Y"), c.cambiar ? 1.0f : 0.9f);
    }
}
