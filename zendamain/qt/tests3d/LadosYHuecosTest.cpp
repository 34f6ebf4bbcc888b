// The sides of the spaces and their openings on the roads a user takes in the windows: a
// space drawn over another, a terrace turned against the ground, a door dragged onto a wall
// it does not fit or onto a party wall are refused naming what they meet, and nothing of
// the building changes; a project that holds two spaces over one another is named before
// "Calcular" runs; where one room's edge meets two rooms, "Crear Muros" gives each its
// partition; the roofs a floor gets take the roofs' construction.
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "climate/Defectos.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor3d/TforVentanaArbol.h"
#include "model/EnvolventeHorizontal.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/NivelPlanta.h"
#include "model/tests/AreaEnPlanta.h"

#include <QMenu>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace prueba;

class LadosYHuecos : public VentanaConEditor {
protected:
    void crearArbol() override { prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }

    TforVentanaCoordenadasPuntos* coordenadas() { return ventana->findChild<TforVentanaCoordenadasPuntos*>(); }
    // Vertices typed in the point-coordinates window, each added.
    void contorno(std::initializer_list<std::pair<double, double>> puntos) {
        for (auto [x, y] : puntos) {
            TforVentanaCoordenadasPuntos* c = coordenadas();
            c->findChild<QLineEdit*>("edtX")->setText(QString::number(x, 'f', 2));
            c->findChild<QLineEdit*>("edtY")->setText(QString::number(y, 'f', 2));
            QTest::mouseClick(c->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        }
    }
    // Spaces of the current floor drawn with "Crear Espacio", their vertices typed, the next
    // started by the menu's "Nuevo Elemento", the tool ended by its button.
    void dibujarEspacios(const std::vector<std::vector<std::pair<double, double>>>& espacios) {
        editor->dameAccion("btnCoordenadas")->trigger();
        ASSERT_TRUE(coordenadas() && coordenadas()->isVisible());
        editor->dameAccion("btnCrearEspacio")->trigger();
        for (std::size_t i = 0; i < espacios.size(); ++i) {
            if (i > 0) editor->dameMenu("PopupDerecho")->findChild<QAction*>("btnNuevoElemento")->trigger();
            for (auto [x, y] : espacios[i]) contorno({{x, y}});
        }
        editor->dameAccion("btnCrearEspacio")->trigger();
        editor->dameAccion("btnCoordenadas")->trigger();
    }
    // A window dragged along a wall in the plan view of the current floor, from (x0, y0) to
    // (x1, y1), with the options' sill and height.
    void arrastrarVentana(double x0, double y0, double x1, double y1, float sillar, float altura) {
        Defectos* d = Defectos::dameInstancia();
        d->VY = sillar;
        d->VAltura = altura;
        mirarEnPlanta((x0 + x1) / 2, (y0 + y1) / 2, 2);
        QWidget* vista = editor->dameVista().dameVistaVTK();
        editor->dameAccion("btnCrearVentana")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoVentana) << textosMensajes();
        QTest::mousePress(vista, Qt::LeftButton, {}, pixelDe(x0, y0, 0));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, pixelDe(x1, y1, 0));
        QTest::qWait(20);
        editor->dameMenu("PopupVentanas")->findChild<QAction*>("btnFin3")->trigger();
    }
    Espacio* espacio(const std::string& nombre) {
        return dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio(nombre));
    }
};

// Every element of the building with what it is: floors, spaces, surfaces (kind, construction,
// neighbour) and windows (size and place).
std::vector<std::string> envolvente() {
    std::vector<std::string> r;
    const std::function<void(ObjetoBase&, const std::string&)> listar = [&](ObjetoBase& o, const std::string& sangria) {
        for (int i = 0; i < o.dameNumeroHijos(); ++i) {
            ObjetoBase* h = o.dameHijo(i);
            std::string linea = sangria + h->dameNombre() + " " + std::to_string(h->dameTipo());
            for (const char* clave : {"Construcci\xF3n", "Vecino", "TipoParamento", "X", "Y", "Anchura", "Altura"}) {
                std::string v;
                h->dameTexto(clave, v);
                linea += " " + v;
            }
            r.push_back(linea);
            listar(*h, sangria + "  ");
        }
    };
    listar(*Edificio::dameInstanciaExistente(), "");
    return r;
}

// Each road refused with a message naming what it meets, the building as it was.
TEST_F(LadosYHuecos, RechazosQueNombranLoQueEncuentran) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;   // what the user did first
        std::function<void()> hacer;      // the road refused
        std::vector<std::string> mensaje;              // parts of the last message
    };
    const Caso casos[] = {
        {"espacio dibujado sobre otro", {},
         [this] {
             editor->dameListaPlantas().setCurrentText("P01");
             mirarEnPlanta(5, 2.5, 1.5);
             dibujarEspacios({{{1, 1}, {5, 1}, {5, 4}, {1, 4}}});
         },
         {"El espacio P01_E03 se solapa con el espacio P01_E01 en 12.00 m\xB2.", "No se acepta."}},
        {"espacio dibujado sobre dos", {},
         [this] {
             editor->dameListaPlantas().setCurrentText("P01");
             mirarEnPlanta(5, 2.5, 1.5);
             dibujarEspacios({{{4, 1}, {8, 1}, {8, 4}, {4, 4}}});
         },
         {"El espacio P01_E03 se solapa con el espacio P01_E01 en 6.00 m\xB2 y con el espacio P01_E02 en 6.00 m\xB2.",
          "No se acepta."}},
        {"terraza contra el terreno", {},
         [this] { cambiarEnElArbol("P01_E01_Techo", "Cerramiento en Contacto con el Terreno"); },
         {"El cerramiento P01_E01_Techo est\xE1 a 2.70 m sobre el terreno",
          "no puede ser un cerramiento en contacto con el terreno"}},
        {"puerta que no cabe en el muro", {},
         [this] { arrastrarVentana(1, 5, 3, 5, 0, 3.2f); },
         {"no cabe en el muro P01_E01_PE003: sale de su contorno.",
          "El muro mide 6.00 m de largo y 2.70 m de alto; el hueco va de X = ", "y de Y = 0.00 a 3.20 m."}},
        {"ventana en la parte de un s\xF3tano sobre el terreno",
         [this] {
             Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
             ASSERT_NE(p01, nullptr);
             ASSERT_TRUE(cambiarNivelPlanta(*p01, "-2.5", "3.8")) << textosMensajes();
         },
         [this] { arrastrarVentana(1, 0, 3, 0, 1.0f, 1.2f); },
         {"no cabe en el muro P01_E01_PE", "El muro mide 6.00 m de largo y 1.30 m de alto;",
          "y de Y = 1.00 a 2.20 m."}},
        {"ventana en una medianera",
         [this] { cambiarEnElArbol("P01_E01_PE004", "Medianera"); },
         [this] { arrastrarVentana(0, 1, 0, 3, 0.9f, 1.2f); },
         {"El muro P01_E01_MED", "no da al exterior (es una medianera): no puede tener huecos."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrirEjemplo();
        if (HasFatalFailure()) return;
        if (c.preparar) c.preparar();
        if (HasFatalFailure()) return;
        const std::vector<std::string> antes = envolvente();
        guion.vaciar();
        c.hacer();
        if (HasFatalFailure()) return;
        ASSERT_GT(guion.numeroMensajes(), 0u);
        const std::string ultimo = guion.ultimoMensaje().texto;
        for (const std::string& parte : c.mensaje) EXPECT_NE(ultimo.find(parte), std::string::npos) << ultimo;
        EXPECT_EQ(envolvente(), antes) << textosMensajes();
    }
    editor->grab().save(QString(ZENDA_TEST_TMP) + "/lados_ventana_en_medianera.png");
}

// A project that holds a space laid over the floor's two rooms (as "Crear espacio igual a la
// planta" made it over rooms drawn before) is named in the list of badly defined elements.
TEST_F(LadosYHuecos, EspaciosSolapadosAntesDeCalcular) {
    ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
    Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P01"));
    ASSERT_NE(p01, nullptr);
    Espacio* encima = p01->crearEspacioUnico();
    ASSERT_NE(encima, nullptr);
    guion.vaciar();
    QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
    ASSERT_TRUE(ventana->calcular());
    ASSERT_TRUE(fin.wait(60000)) << textosMensajes();
    EXPECT_FALSE(fin.at(0).at(0).toBool());
    std::string lista;
    for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes())
        if (m.texto.find("mal definidos") != std::string::npos) lista = m.texto;
    for (const char* otro : {"P01_E01", "P01_E02"})
        EXPECT_NE(lista.find(encima->dameNombre() + ": se solapa con el espacio " + otro), std::string::npos) << lista;
}

// An upper floor drawn over the example with a room along its south side and two rooms
// north of it: the south room's north edge meets both, and "Crear Muros" gives it one
// partition to each, as long as the room it faces, that room holding none of its own there.
// The floor's roofs, made with the walls, take the roofs' default construction.
TEST_F(LadosYHuecos, MurosEnUnaTYCubiertasDeLaPlanta) {
    Defectos* d = Defectos::dameInstancia();
    d->CUConstruccion = "Cubierta plana";
    d->ForjadosExteriores = "Forjado sanitario con XPS 5 cm";
    abrir3D();
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("PlantaAnterior", "P01");
        p.ponTexto("Z", "3");
        p.ponTexto("AlturaEspacios", "2.7");
        return true;
    });
    mirarEnPlanta(5, 2.5, 1.5);
    editor->dameAccion("btnCoordenadas")->trigger();
    editor->dameAccion("btnCrearPlanta")->trigger();
    contorno({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    editor->dameAccion("btnCrearPlanta")->trigger();
    editor->dameAccion("btnCoordenadas")->trigger();
    Planta* p02 = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre("P02"));
    ASSERT_NE(p02, nullptr) << textosMensajes();
    dibujarEspacios({{{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {{0, 2}, {4, 2}, {4, 5}, {0, 5}}, {{4, 2}, {10, 2}, {10, 5}, {4, 5}}});
    ASSERT_EQ(p02->dameNumeroHijos(), 3) << textosMensajes();
    guion.vaciar();
    editor->dameAccion("btnCrearMuros")->trigger();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();

    // The partitions along y = 2 by the space that holds them and the one they name, with
    // their lengths.
    struct Particion {
        std::string duenno, vecino;
        double largo;
        bool operator==(const Particion&) const = default;
    };
    std::vector<Particion> particiones;
    for (const char* n : {"P02_E01", "P02_E02", "P02_E03"}) {
        Espacio* e = espacio(n);
        ASSERT_NE(e, nullptr) << n;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
            if (!m || m->dameTipo() != 5 || EnvolventeHorizontal::esHorizontal(m)) continue;
            double y0 = 1e9, y1 = -1e9, x0 = 1e9, x1 = -1e9;
            for (const Point3& p : m->dameCoordenadas().damePuntos()) {
                y0 = std::min<double>(y0, p.y), y1 = std::max<double>(y1, p.y);
                x0 = std::min<double>(x0, p.x), x1 = std::max<double>(x1, p.x);
            }
            if (std::abs(y0 - 2) > 1e-3 || std::abs(y1 - 2) > 1e-3) continue;
            std::string vecino;
            m->dameTexto("Vecino", vecino);
            particiones.push_back({n, vecino, std::round((x1 - x0) * 100) / 100});
        }
    }
    const std::vector<Particion> esperadas = {{"P02_E01", "P02_E02", 4}, {"P02_E01", "P02_E03", 6}};
    EXPECT_EQ(particiones.size(), esperadas.size());
    for (const Particion& p : esperadas)
        EXPECT_NE(std::find(particiones.begin(), particiones.end(), p), particiones.end())
            << p.duenno << " -> " << p.vecino << " " << p.largo;

    // The floor's roofs: 50 m², each with the roof construction.
    double cubierta = 0;
    for (int i = 0; i < p02->dameNumeroHijos(); ++i)
        for (int j = 0; j < p02->dameHijo(i)->dameNumeroHijos(); ++j) {
            auto* s = dynamic_cast<Muro*>(p02->dameHijo(i)->dameHijo(j));
            if (!s || !EnvolventeHorizontal::esHorizontal(s) || !EnvolventeHorizontal::esTecho(s) || s->dameTipo() != 3)
                continue;
            cubierta += areaEnPlanta(s);
            std::string construccion;
            s->dameTexto("Construcci\xF3n", construccion);
            EXPECT_EQ(construccion, "Cubierta plana") << s->dameNombre();
        }
    EXPECT_NEAR(cubierta, 50, 1e-2);
    oblicua({-1, 11, -1, 6, 0, 6});
    editor->dameVista().dameVistaVTK()->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/lados_muros_en_t.png");
}

}  // namespace
