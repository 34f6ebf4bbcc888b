// The closure editor's layer commands, grid rows, U and accept.
#include "EntornoGestor.h"

#include "libmanager/VistaCerramiento.h"

#include <functional>

class VistaCerramientoTest : public EntornoGestor {
protected:
    void SetUp() override {
        EntornoGestor::SetUp();
        gestor = std::make_unique<GestorBD>("nombre", 3);
        gestor->cargar(escribirUsuario("u.bdc"));
        cerramiento = static_cast<Layers*>(gestor->buscar(12, "C"));
        vista.mostrar(*cerramiento, gestor->dameMateriales());
    }
    ListaTextos capas() const { return vista.dameCapas(); }

    std::unique_ptr<GestorBD> gestor;
    Layers* cerramiento = nullptr;
    VistaCerramiento vista;
};

TEST_F(VistaCerramientoTest, FilasSegunElTipoDeMaterial) {
    const auto filas = vista.dameFilas();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].material, "A");
    EXPECT_EQ(filas[0].conductividad, "0.500");
    EXPECT_EQ(filas[0].resistencia, "");
    EXPECT_EQ(filas[1].material, "R");
    EXPECT_EQ(filas[1].espesor, "");
    EXPECT_EQ(filas[1].conductividad, "");
    EXPECT_EQ(filas[1].resistencia, "0.180");
    EXPECT_EQ(filas[2].numero, "3");
    EXPECT_EQ(filas[2].material, "");
    EXPECT_EQ(vista.textoU(), "1.82");   // 1 / (0.1 / 0.5 + 0.18 + 0.17)
}

// Each command from the closure A 0.1 + R: the layers and thicknesses afterwards, and
// the messages the thickness check shows.
TEST_F(VistaCerramientoTest, OrdenesDeCapas) {
    struct Caso {
        const char* nombre;
        std::function<void(VistaCerramiento&)> orden;
        ListaTextos capas, espesores;
        std::size_t mensajes;
    };
    const Caso casos[] = {
        {"anadir vacio", [](auto& v) { std::string e; v.anadirCapa("A", e); }, {"A", "R", "A"},
         {"0.1000", "0.020", "0.020"}, 1},
        {"anadir 0.3", [](auto& v) { std::string e = "0.3"; v.anadirCapa("A", e); }, {"A", "R", "A"},
         {"0.1000", "0.020", "0.300"}, 0},
        {"anadir fuera de rango", [](auto& v) { std::string e = "9"; v.anadirCapa("A", e); }, {"A", "R", "A"},
         {"0.1000", "0.020", "0.100"}, 1},
        {"anadir resistencia", [](auto& v) { std::string e = "0.3"; v.anadirCapa("R", e); }, {"A", "R", "R"},
         {"0.1000", "0.020", "0.050"}, 0},
        {"anadir inexistente", [](auto& v) { std::string e = "0.3"; v.anadirCapa("X", e); }, {"A", "R"},
         {"0.1000", "0.020"}, 0},
        {"cambiar vacio", [](auto& v) { std::string e; v.cambiarCapa(2, "A", e); }, {"A", "A"},
         {"0.1000", "0.050"}, 0},
        {"cambiar fila vacia", [](auto& v) { std::string e = "0.2"; v.cambiarCapa(3, "A", e); }, {"A", "R"},
         {"0.1000", "0.020"}, 0},
        {"eliminar", [](auto& v) { v.eliminarCapa(1); }, {"R"}, {"0.020"}, 0},
        {"eliminar fila vacia", [](auto& v) { v.eliminarCapa(3); }, {"A", "R"}, {"0.1000", "0.020"}, 0},
        {"subir primera", [](auto& v) { EXPECT_EQ(v.subirCapa(1), 1); }, {"A", "R"}, {"0.1000", "0.020"}, 0},
        {"subir segunda", [](auto& v) { EXPECT_EQ(v.subirCapa(2), 1); }, {"R", "A"}, {"0.020", "0.1000"}, 0},
        {"bajar ultima", [](auto& v) { EXPECT_EQ(v.bajarCapa(2), 2); }, {"A", "R"}, {"0.1000", "0.020"}, 0},
        {"bajar primera", [](auto& v) { EXPECT_EQ(v.bajarCapa(1), 2); }, {"R", "A"}, {"0.020", "0.1000"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        vista.mostrar(*cerramiento, gestor->dameMateriales());
        ui.vaciar();
        c.orden(vista);
        EXPECT_EQ(vista.dameCapas(), c.capas);
        EXPECT_EQ(vista.dameEspesores(), c.espesores);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
    }
}

// The thickness box shows three decimals. A film F of 0.2 mm (shown 0.000) and a sheet S of
// 0.5 mm (shown 0.001): a box left as it was filled, from the chosen material or from a
// grid row, lays the thickness it was filled with; a typed one lays what was typed, whole.
TEST_F(VistaCerramientoTest, CajaDeEspesorComoSeMostro) {
    for (const auto& [nombre, espesor] : {std::pair{"F", "0.0002"}, std::pair{"S", "0.0005"}}) {
        ObjetoBase* m = gestor->dameMateriales()->buscarEntrada(
            gestor->dameMateriales()->crearHijo(nombre, Material::codigo, 0));
        m->ponTexto("EspesorMinimo", "0.0001");
        m->ponTexto("Espesor", espesor);
    }
    struct Caso {
        const char* nombre;
        std::function<std::string(VistaCerramiento&)> orden;   // answers the box's text afterwards
        ListaTextos espesores;
        std::string caja;
        std::size_t mensajes;
    };
    // The box filled from a material and left so, or typed, then "Añadir".
    auto anadir = [](const char* material, const char* tecleado) {
        return [=](VistaCerramiento& v) {
            std::string e;
            EXPECT_TRUE(v.espesorEditable(material, e));
            if (tecleado) e = tecleado;
            v.anadirCapa(material, e);
            return e;
        };
    };
    const Caso casos[] = {
        {"film as shown", anadir("F", nullptr), {"0.1000", "0.020", "0.0002"}, "0.000", 0},
        {"film typed", anadir("F", "0.0002"), {"0.1000", "0.020", "0.0002"}, "0.000", 0},
        {"film typed 0.3 mm", anadir("F", "0.0003"), {"0.1000", "0.020", "0.0003"}, "0.000", 0},
        {"sheet as shown", anadir("S", nullptr), {"0.1000", "0.020", "0.0005"}, "0.001", 0},
        // Typing the text the box shows leaves it as it was.
        {"sheet retyped as shown", anadir("S", "0.001"), {"0.1000", "0.020", "0.0005"}, "0.001", 0},
        {"sheet typed 1 mm", anadir("S", "0.0010"), {"0.1000", "0.020", "0.001"}, "0.001", 0},
        {"film added twice as shown",
         [&](VistaCerramiento& v) {
             std::string e = anadir("F", nullptr)(v);
             v.anadirCapa("F", e);
             return e;
         },
         {"0.1000", "0.020", "0.0002", "0.0002"}, "0.000", 0},
        {"film changed in as shown",
         [](VistaCerramiento& v) {
             std::string e;
             v.espesorEditable("F", e);
             v.cambiarCapa(2, "F", e);
             return e;
         },
         {"0.1000", "0.0002"}, "0.000", 0},
        {"film row changed as shown",
         [&](VistaCerramiento& v) {
             anadir("F", nullptr)(v);
             std::string e = v.espesorDeFila(3);
             EXPECT_EQ(e, "0.0002");
             v.cambiarCapa(3, "F", e);
             return e;
         },
         {"0.1000", "0.020", "0.0002"}, "0.000", 0},
        // The sheet's box shows 0.001; a row of 1 mm shows the same text and stands for 1 mm.
        {"row of the same text after a material",
         [&](VistaCerramiento& v) {
             anadir("S", "0.0010")(v);
             std::string e;
             v.espesorEditable("S", e);
             e = v.espesorDeFila(3);
             v.cambiarCapa(1, "A", e);
             return e;
         },
         {"0.001", "0.020", "0.001"}, "0.001", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        vista.mostrar(*cerramiento, gestor->dameMateriales());
        ui.vaciar();
        EXPECT_EQ(c.orden(vista), c.caja);
        EXPECT_EQ(vista.dameEspesores(), c.espesores);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
    }
}

// Deleting a row whose material is in two layers removes the first of them.
TEST_F(VistaCerramientoTest, EliminarQuitaLaPrimeraDelMismoMaterial) {
    std::string e = "0.3";
    vista.anadirCapa("A", e);
    vista.eliminarCapa(3);
    EXPECT_EQ(vista.dameCapas(), (ListaTextos{"R", "A"}));
    EXPECT_EQ(vista.dameEspesores(), (ListaTextos{"0.020", "0.300"}));
}

// Accept stores the composition, resistance layers as 0.05; more than 16 layers, or a
// composition without U, is refused and the closure keeps its layers.
TEST_F(VistaCerramientoTest, AceptarGuardaORechaza) {
    std::string motivo, aviso;
    ASSERT_TRUE(vista.aceptar(*cerramiento, motivo, aviso));
    ListaTextos espesores;
    cerramiento->dameLista("Espesores", espesores);
    EXPECT_EQ(espesores, (ListaTextos{"0.1000", "0.0500"}));   // left as shown: the stored thicknesses
    EXPECT_TRUE(aviso.empty());

    for (int i = 0; i < 15; ++i) {
        std::string e = "0.01";
        vista.anadirCapa("A", e);
    }
    EXPECT_FALSE(vista.aceptar(*cerramiento, motivo, aviso));
    EXPECT_NE(motivo.find("16 capas"), std::string::npos);
    EXPECT_EQ(cerramiento->dameNumeroCapas(), 2);

    gestor->dameMateriales()->buscarEntrada("A")->ponTexto("Conductividad", "0");   // refused: stays 0.5
    vista.mostrar(*cerramiento, gestor->dameMateriales());
    gestor->dameMateriales()->eliminarHijo(gestor->dameMateriales()->buscarEntrada("A"));
    EXPECT_EQ(vista.textoU(), "--");
    motivo.clear();
    EXPECT_FALSE(vista.aceptar(*cerramiento, motivo, aviso));
    EXPECT_FALSE(motivo.empty());
    EXPECT_EQ(cerramiento->dameNumeroCapas(), 2);
}

TEST_F(VistaCerramientoTest, SoloResistenciasAvisaYGuarda) {
    vista.eliminarCapa(1);
    std::string motivo, aviso;
    EXPECT_TRUE(vista.aceptar(*cerramiento, motivo, aviso));
    EXPECT_EQ(aviso, "Al menos una capa no debe ser definida por su resistencia t\xE9rmica");
    EXPECT_EQ(cerramiento->dameNumeroCapas(), 1);
    ListaTextos espesores;
    cerramiento->dameLista("Espesores", espesores);
    EXPECT_EQ(espesores, ListaTextos{"0.0500"});   // the layer left as shown: its stored thickness
}

// Each layer not changed since it was shown keeps its stored thickness through the
// commands on the others (moved, or with a layer added or deleted beside it); a changed
// one takes what the grid holds for it.
TEST_F(VistaCerramientoTest, CapaSinCambiarGuardaSuEspesor) {
    struct Caso {
        const char* nombre;
        std::function<void(VistaCerramiento&)> ordenes;
        ListaTextos espesores;
    };
    const Caso casos[] = {
        {"anadir", [](auto& v) { std::string e = "0.3"; v.anadirCapa("A", e); }, {"0.1000", "0.0500", "0.300"}},
        {"bajar", [](auto& v) { v.bajarCapa(1); }, {"0.0500", "0.1000"}},
        {"anadir y subir", [](auto& v) { std::string e = "0.3"; v.anadirCapa("A", e); v.subirCapa(3); },
         {"0.1000", "0.300", "0.0500"}},
        {"cambiar la primera", [](auto& v) { std::string e = "0.2"; v.cambiarCapa(1, "A", e); }, {"0.200", "0.0500"}},
        {"cambiar la segunda", [](auto& v) { std::string e = "0.2"; v.cambiarCapa(2, "A", e); }, {"0.1000", "0.200"}},
        {"cambiar la resistencia por si misma", [](auto& v) { std::string e; v.cambiarCapa(2, "R", e); },
         {"0.1000", "0.05"}},
    };
    ListaTextos capas, guardados;
    cerramiento->dameLista("Materiales", capas);
    cerramiento->dameLista("Espesores", guardados);
    ASSERT_EQ(guardados, (ListaTextos{"0.1000", "0.0500"}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        cerramiento->vaciarCapas();
        cerramiento->ponLista("Materiales", capas);
        cerramiento->ponLista("Espesores", guardados);
        vista.mostrar(*cerramiento, gestor->dameMateriales());
        c.ordenes(vista);
        std::string motivo, aviso;
        ASSERT_TRUE(vista.aceptar(*cerramiento, motivo, aviso));
        ListaTextos espesores;
        cerramiento->dameLista("Espesores", espesores);
        EXPECT_EQ(espesores, c.espesores);
    }
}
