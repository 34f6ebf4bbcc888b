// The steps of the 3D editor's tools that change the model or measure, without a display.
#include "editor3d/nucleo/OperacionesEditor.h"

#include "model/BuildingShade.h"
#include "model/Poligono.h"
#include "model/RegistroModelo.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct ConGuion : ::testing::Test {
    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
};

}  // namespace

// The 30th vertex warns before it goes in, the 31st and later warn that the file is no
// longer compatible; fewer than 29 say nothing. A vertex under 0.2 m from another is refused.
TEST_F(ConGuion, VerticesDelContorno) {
    Poligono contorno("P");
    for (int i = 0; i < 28; ++i) ASSERT_TRUE(anadirVerticeContorno(contorno, {static_cast<float>(i), 0}));
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    ASSERT_TRUE(anadirVerticeContorno(contorno, {28, 0}));   // the 29th
    EXPECT_EQ(guion.numeroMensajes(), 0u);
    ASSERT_TRUE(anadirVerticeContorno(contorno, {29, 0}));   // the 30th
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto.rfind("Ha definido un elemento con 30 v\xE9rtices.", 0), 0u);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_EQ(contorno.dameNumeroVertices(), 30);
    for (int n = 31; n <= 32; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(anadirVerticeContorno(contorno, {static_cast<float>(n - 1), 0}));
        EXPECT_EQ(guion.ultimoMensaje().texto.rfind("Ha definido un elemento con m\xE1s de 30 v\xE9rtices.", 0), 0u);
        EXPECT_EQ(contorno.dameNumeroVertices(), n);
    }

    const std::pair<float, bool> distancias[] = {{0.15f, false}, {0.19f, false}, {0.25f, true}};
    for (const auto& [d, aceptado] : distancias) {
        SCOPED_TRACE(d);
        Poligono p("Q");
        ASSERT_TRUE(anadirVerticeContorno(p, {0, 0}));
        guion.vaciar();
        EXPECT_EQ(anadirVerticeContorno(p, {d, 0}), aceptado);
        EXPECT_EQ(p.dameNumeroVertices(), aceptado ? 2 : 1);
        if (!aceptado) {
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_NE(guion.ultimoMensaje().texto.find("Distancia menor de 0,2m"), std::string::npos);
        }
    }
}

TEST(OperacionesEditor, ColocacionDeLaVentana) {
    struct Caso {
        const char* nombre;
        PuntoPlano inicio, fin;
        bool igualAlMuro;
        float x, anchura;
    };
    // A wall 6 m long from A (1, 2) to B (7, 2); default width 1.2 m.
    const Caso casos[] = {
        {"izquierda a derecha", {2, 2}, {3.5f, 2}, false, 1.0f, 1.5f},
        {"derecha a izquierda", {3.5f, 2}, {2, 2}, false, 1.0f, 1.5f},
        {"clic sin arrastre", {4, 2}, {4.05f, 2}, false, 3.0f, 1.2f},
        {"igual al muro", {2, 2}, {3.5f, 2}, true, 0.01f, 5.98f},
        {"igual al muro sin arrastre", {4, 2}, {4, 2}, true, 0.01f, 5.98f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ColocacionVentana v = colocarVentana({1, 2}, {7, 2}, c.inicio, c.fin, 1.2f, c.igualAlMuro);
        EXPECT_NEAR(v.x, c.x, 1e-5);
        EXPECT_NEAR(v.anchura, c.anchura, 1e-5);
    }
}

// Wherever the drag ends, the window stays on its wall from A (0, 0) to B (4, 0), 1 cm inside
// each end; a click takes the default width, moved back to fit, never wider than the wall.
TEST(OperacionesEditor, VentanaDentroDeSuMuro) {
    struct Caso {
        const char* nombre;
        PuntoPlano b, inicio, fin;
        float x, anchura;
    };
    const Caso casos[] = {
        {"soltada pasado el extremo B", {4, 0}, {2.04f, 0}, {6.3f, 0}, 2.04f, 1.95f},
        {"soltada antes del extremo A", {4, 0}, {2.04f, 0}, {-5.12f, 0}, 0.01f, 2.03f},
        {"soltada fuera de la l\xEDnea del muro", {4, 0}, {1, 0}, {3, -2}, 1, 2},
        {"soltada lejos, delante y detr\xE1s", {4, 0}, {-3, 1}, {9, -1}, 0.01f, 3.98f},
        {"clic junto al extremo B", {4, 0}, {3.8f, 0}, {3.8f, 0}, 2.79f, 1.2f},
        {"clic en un muro m\xE1s corto que la ventana", {1, 0}, {0.5f, 0}, {0.5f, 0}, 0.01f, 0.98f},
        {"muro en diagonal", {3, 4}, {0.6f, 0.8f}, {6, 8}, 1, 3.99f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ColocacionVentana v = colocarVentana({0, 0}, c.b, c.inicio, c.fin, 1.2f, false);
        EXPECT_NEAR(v.x, c.x, 1e-5);
        EXPECT_NEAR(v.anchura, c.anchura, 1e-5);
        EXPECT_GE(v.x, 0.01f - 1e-5f);
        EXPECT_LE(v.x + v.anchura, distanciaPlano({0, 0}, c.b) - 0.01f + 1e-5f);
    }
}

TEST(OperacionesEditor, VentanaRechazada) {
    // 10 m² wall: two windows of 5 m² fill it, so a third of any size is refused.
    EXPECT_NE(rechazoVentana(3, 10, {5, 5}, 0.01).find("mayor que el \xE1rea del cerramiento"), std::string::npos);
    EXPECT_NE(rechazoVentana(3, 10, {}, 10).find("mayor que el"), std::string::npos);
    EXPECT_EQ(rechazoVentana(3, 10, {2, 3}, 4), "");
    EXPECT_EQ(rechazoVentana(6, 10, {}, 2), "No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno");
}

TEST(OperacionesEditor, AzimuthDeLaSombra) {
    struct Caso {
        const char* nombre;
        PuntoPlano fin;
        double azimuth;
    };
    const Caso casos[] = {
        {"+y", {0, 5}, 90}, {"+x", {5, 0}, 180}, {"-y", {0, -5}, 270}, {"-x", {-5, 0}, 0},
        {"(3, 4)", {3, 4}, 126.8699}, {"(3, -4)", {3, -4}, 233.1301},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<double> a = azimuthSombra({0, 0}, c.fin);
        ASSERT_TRUE(a);
        EXPECT_NEAR(*a, c.azimuth, 1e-3);
        // The azimuth stands for the drag's own direction: (sin(a - 90), cos(a - 90)).
        const double r = (*a - 90.0) * 3.14159265358979 / 180.0;
        EXPECT_NEAR(std::sin(r) * 5.0, c.fin.x, 1e-3);
        EXPECT_NEAR(std::cos(r) * 5.0, c.fin.y, 1e-3);
    }
    EXPECT_FALSE(azimuthSombra({1, 1}, {1.005f, 1}));
}

TEST_F(ConGuion, MedidaTresCuatroCinco) {
    EstadoEditor e;
    e.modoRegla = true;
    EXPECT_FALSE(clicRegla(e, {1, 1}));
    EXPECT_FALSE(e.reglaSinPunto);
    const std::optional<float> d = clicRegla(e, {4, 5});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(*d, 5.0f);
    EXPECT_EQ(textoDistancia(*d), "La distancia entre los puntos marcados es: 5.00");
    // A third click starts a new measurement.
    EXPECT_TRUE(e.reglaSinPunto);
    EXPECT_FALSE(clicRegla(e, {0, 0}));
}

// A shade drawn with the tool: its name skips those the building shades hold, a (3, 4) drag
// gives width 5, height 5 and azimuth 126.87, and a drag under 1 cm leaves no shade.
TEST_F(ConGuion, SombraDibujada) {
    registrarClasesModelo();
    dameBdBuildingShades()->anadirHijo(std::make_unique<BuildingShade>("Sombra001"));
    int contador = 0;
    ObjetoBase* sombra = iniciarSombra(contador, {1, 1});
    ASSERT_NE(sombra, nullptr);
    EXPECT_EQ(sombra->dameNombre(), "Sombra002");
    ASSERT_TRUE(completarSombra(sombra->dameNombre(), {4, 5}));
    float anchura = 0, altura = 0, azimuth = 0, x = 0, y = 0;
    sombra->dameReal("Anchura", anchura);
    sombra->dameReal("Altura", altura);
    sombra->dameReal("Azimuth", azimuth);
    sombra->dameReal("X", x);
    sombra->dameReal("Y", y);
    EXPECT_FLOAT_EQ(anchura, 5.0f);
    EXPECT_FLOAT_EQ(altura, 5.0f);
    EXPECT_NEAR(azimuth, 126.87f, 0.01f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), 1);

    ObjetoBase* corta = iniciarSombra(contador, {2, 2});
    ASSERT_NE(corta, nullptr);
    // The next free number: its own provisional name counts as taken too.
    const std::string nombre = corta->dameNombre();
    EXPECT_EQ(nombre.rfind("Sombra0", 0), 0u);
    EXPECT_GT(nombre, "Sombra002");
    EXPECT_FALSE(completarSombra(nombre, {2.005f, 2}));
    EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), 1);
    EXPECT_EQ(dameBdSombras()->buscarPorNombre(nombre), nullptr);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// A release finishes only the shade its own press made, found by name: a release whose
// press made none (or whose shade is gone) changes no other shade, and a dropped drag
// takes its shade out of the list.
TEST_F(ConGuion, SombraSoloLaDeSuPulsacion) {
    registrarClasesModelo();
    int contador = 0;
    ObjetoBase* hecha = iniciarSombra(contador, {0, 0});
    ASSERT_NE(hecha, nullptr);
    const std::string nombreHecha = hecha->dameNombre();
    ASSERT_TRUE(completarSombra(nombreHecha, {3, 0}));
    const auto valores = [](ObjetoBase& o) {
        std::array<float, 5> v{};
        const char* propiedades[] = {"X", "Y", "Anchura", "Altura", "Azimuth"};
        for (int i = 0; i < 5; ++i) o.dameReal(propiedades[i], v[i]);
        return v;
    };
    const std::array<float, 5> antes = valores(*hecha);
    struct Caso {
        const char* nombre;
        bool pulsada;   // a press made a shade of that name first
        bool descartar;
        bool completa;
        int quedan;
    } casos[] = {
        {"", false, false, false, 1},              // the press made no shade
        {"Sombra999", false, false, false, 1},     // a name no shade holds
        {nullptr, true, false, true, 2},           // its own shade: completed
        {nullptr, true, true, false, 1},           // dropped: gone, no shade without size
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre ? c.nombre : "pulsada");
        std::string nombre = c.nombre ? c.nombre : "";
        if (c.pulsada) {
            ObjetoBase* nueva = iniciarSombra(contador, {10, 10});
            ASSERT_NE(nueva, nullptr);
            nombre = nueva->dameNombre();
        }
        if (c.descartar) {
            EXPECT_TRUE(descartarSombra(nombre));
        }
        EXPECT_EQ(completarSombra(nombre, {10, 14}), c.completa);
        EXPECT_EQ(valores(*hecha), antes);
        EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), c.quedan);
        if (c.completa) {
            float anchura = 0;
            dameBdSombras()->buscarPorNombre(nombre)->dameReal("Anchura", anchura);
            EXPECT_FLOAT_EQ(anchura, 4.0f);
            dameBdSombras()->eliminarHijo(dameBdSombras()->buscarPorNombre(nombre));
        }
    }
    EXPECT_FALSE(descartarSombra(nombreHecha + "x"));
    EXPECT_EQ(dameBdSombras()->dameNumeroHijos(), 1);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

// "Manual" naming: the typed name, unless it is empty or another shade of either list holds
// it; then the automatic name stays.
TEST_F(ConGuion, SombraConNombreManual) {
    registrarClasesModelo();
    dameBdBuildingShades()->anadirHijo(std::make_unique<BuildingShade>("Porche"));
    int contador = 0;
    ObjetoBase* otra = iniciarSombra(contador, {0, 0});
    ASSERT_NE(otra, nullptr);
    const std::string otraNombre = otra->dameNombre();
    ObjetoBase* sombra = iniciarSombra(contador, {1, 1});
    ASSERT_NE(sombra, nullptr);
    const std::string automatico = sombra->dameNombre();
    struct Caso {
        std::string nombre;
        bool renombra;
        std::size_t mensajes;
    } casos[] = {{"", false, 0}, {"Porche", false, 1}, {otraNombre, false, 1}, {"Pergola", true, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        EXPECT_EQ(nombrarSombra(sombra->dameNombre(), c.nombre), c.renombra);
        EXPECT_EQ(sombra->dameNombre(), c.renombra ? c.nombre : automatico);
        EXPECT_EQ(guion.numeroMensajes(), c.mensajes);
    }
    EXPECT_EQ(otra->dameNombre(), otraNombre);
}
