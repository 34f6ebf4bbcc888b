// Turning a space's surface into another kind: the new class, name, construction and
// flags, and what happens to the old surface's windows.
#include "editor3d/nucleo/CambioTipoMuro.h"

#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "model/ParedInterior.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class CambioTipoMuro : public EntornoSuperficies {
protected:
    // Two spaces side by side with their walls; A's south wall holds two windows.
    void construir() {
        Defectos::dameInstancia()->MedianerasConstruccion = "C_MEDIANERA";
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        a->generarMurosYParticiones(true);
        b->generarMurosYParticiones(true);
        a->emparejarParticionesVerticales({"B"});
        b->emparejarParticionesVerticales({});
        sur = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V1")[0]);
        for (float x : {0.5f, 3.0f}) {
            const std::string n = sur->crearHijoNombreUnico(sur->dameNombre() + "_V", 4);
            ObjetoBase* v = sur->buscarPorNombre(n);
            v->ponTexto("X", std::to_string(x));
            v->ponTexto("Y", "1");
            v->ponTexto("Anchura", "1");
            v->ponTexto("Altura", "1");
        }
    }
    Espacio* a = nullptr;
    Espacio* b = nullptr;
    Muro* sur = nullptr;
};

TEST_F(CambioTipoMuro, ClasesNombresYVentanas) {
    struct Caso {
        const char* nombre;
        TipoCambio tipo;
        int codigo;
        const char* prefijo;
        const char* construccion;
        int ventanas;
        int requisitos;   // -1: not an interior element
    };
    const Caso casos[] = {
        {"exterior", TipoCambio::exterior, 3, "A_ME", "C_FACHADA", 2, -1},
        {"interior", TipoCambio::interior, 5, "A_PI", "C_TABIQUE", 0, 0},
        {"cubierta", TipoCambio::cubierta, 8, "A_CUB", "C_CUBIERTA", 2, -1},
        {"medianera", TipoCambio::medianera, 5, "A_MED", "C_MEDIANERA", 0, 1},
        {"trombe", TipoCambio::trombe, 41, "A_MT", nullptr, 0, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        construir();
        // A party wall holds no window (refused while the wall has one: below).
        if (c.tipo == TipoCambio::medianera)
            while (sur->dameNumeroHijos() > 0) eliminarVentana(*sur->dameHijo(0));
        const std::string construccionAntes = txt(sur, "Construcci\xF3n");
        const int hijosAntes = a->dameNumeroHijos();
        Muro* nuevo = cambiarTipoMuro(*sur, c.tipo);
        ASSERT_NE(nuevo, nullptr) << guion.numeroMensajes();
        EXPECT_EQ(nuevo->dameTipo(), c.codigo);
        EXPECT_EQ(nuevo->dameNombre().rfind(c.prefijo, 0), 0u) << nuevo->dameNombre();
        EXPECT_EQ(txt(nuevo, "Construcci\xF3n"), c.construccion ? c.construccion : construccionAntes);
        EXPECT_EQ(txt(nuevo, "Origen"), "ESPCO-V1");
        EXPECT_EQ(a->dameNumeroHijos(), hijosAntes);
        EXPECT_TRUE(conOrigen(a, "ESPCO-V1").size() == 1 && conOrigen(a, "ESPCO-V1")[0] == nuevo);
        ASSERT_EQ(nuevo->dameNumeroHijos(), c.ventanas);
        for (int i = 0; i < c.ventanas; ++i)
            EXPECT_EQ(nuevo->dameHijo(i)->dameNombre().rfind(nuevo->dameNombre() + "_V", 0), 0u);
        if (c.requisitos >= 0) {
            auto* interior = dynamic_cast<ParedInterior*>(nuevo);
            ASSERT_NE(interior, nullptr);
            EXPECT_EQ(interior->dameComprobarRequisitos(), c.requisitos == 1);
        }
        if (c.tipo == TipoCambio::medianera) {
            EXPECT_EQ(txt(nuevo, "TipoParamento"), "ADIABATICO");
        }
        // The same area as before: the surface stands where the old one stood.
        EXPECT_NEAR(areaPoligono3D(*nuevo), 5 * 3, 1e-3);
    }
}

// Against the ground: refused while the wall has windows; a vertical wall takes the
// buried-wall construction, a horizontal slab the ground-slab one.
TEST_F(CambioTipoMuro, ContraElTerreno) {
    const auto caso = nuevoCaso();
    construir();
    guion.vaciar();
    EXPECT_EQ(cambiarTipoMuro(*sur, TipoCambio::terreno), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo");
    EXPECT_EQ(sur->dameNumeroHijos(), 2);
    Muro* oeste = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V4")[0]);
    Muro* enterrado = cambiarTipoMuro(*oeste, TipoCambio::terreno);
    ASSERT_NE(enterrado, nullptr);
    EXPECT_EQ(enterrado->dameTipo(), 6);
    EXPECT_EQ(txt(enterrado, "Construcci\xF3n"), "C_TERRENO");
    auto* suelo = dynamic_cast<Muro*>(b->crearSuperficie("SueloExterior", 3));
    ASSERT_NE(suelo, nullptr);
    suelo->calcularCoordenadas();
    Muro* solera = cambiarTipoMuro(*suelo, TipoCambio::terreno);
    ASSERT_NE(solera, nullptr);
    EXPECT_EQ(txt(solera, "Construcci\xF3n"), "C_SOLERA");
    // Back to exterior: a horizontal slab takes the exterior-floor construction.
    Muro* exterior = cambiarTipoMuro(*solera, TipoCambio::exterior);
    ASSERT_NE(exterior, nullptr);
    EXPECT_EQ(txt(exterior, "Construcci\xF3n"), "C_FEXT");
    // Interior, with no space under B: it would name none. Refused, told, the slab kept.
    guion.vaciar();
    const std::string nombre = exterior->dameNombre();
    EXPECT_EQ(cambiarTipoMuro(*exterior, TipoCambio::interior), nullptr);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "El forjado " + nombre + " de B no da a ning\xFAn espacio: no puede ser un cerramiento interior.");
    ASSERT_NE(b->buscarPorNombre(nombre), nullptr);
    EXPECT_EQ(b->buscarPorNombre(nombre)->dameTipo(), 3);
}

// A party wall opens to no outside: a wall with windows, or a singular element with one, is
// refused naming them, nothing changed.
TEST_F(CambioTipoMuro, MedianeraConVentanas) {
    for (bool singular : {false, true}) {
        SCOPED_TRACE(singular ? "elemento singular" : "cambiar a");
        const auto caso = nuevoCaso();
        construir();
        std::vector<std::string> ventanas;
        for (int i = 0; i < sur->dameNumeroHijos(); ++i) ventanas.push_back(sur->dameHijo(i)->dameNombre());
        ASSERT_EQ(ventanas.size(), 2u);
        const int hijos = a->dameNumeroHijos();
        guion.vaciar();
        EXPECT_EQ(singular ? convertirElementoSingular(*sur, TipoCambio::medianera)
                           : cambiarTipoMuro(*sur, TipoCambio::medianera),
                  nullptr);
        ASSERT_EQ(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.ultimoMensaje().texto, "El cerramiento " + sur->dameNombre() + " tiene las ventanas " +
                                                   ventanas[0] + " y " + ventanas[1] +
                                                   ": no puede ser una medianera, que no da al exterior. Elimine "
                                                   "antes las ventanas.");
        EXPECT_EQ(a->dameNumeroHijos(), hijos);
        EXPECT_EQ(sur->dameNumeroHijos(), 2);
        EXPECT_EQ(conOrigen(a, "ESPCO-V1")[0], sur);
    }
}

// A new interior element takes as neighbour the space whose edge holds its first edge's
// midpoint; a multiplied neighbour is refused with its message.
TEST_F(CambioTipoMuro, VecinoDelElementoInterior) {
    for (bool multiplicado : {false, true}) {
        SCOPED_TRACE(multiplicado);
        const auto caso = nuevoCaso();
        construir();
        if (multiplicado) b->ponEntero("Multiplicado", 1);
        Muro* particion = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V2")[0]);
        ASSERT_EQ(particion->dameTipo(), 5);
        Muro* exterior = cambiarTipoMuro(*particion, TipoCambio::exterior);
        ASSERT_NE(exterior, nullptr);
        guion.vaciar();
        Muro* interior = cambiarTipoMuro(*exterior, TipoCambio::interior);
        ASSERT_NE(interior, nullptr);
        EXPECT_EQ(txt(interior, "Vecino") == "B", !multiplicado);
        EXPECT_EQ(guion.numeroMensajes(), multiplicado ? 1u : 0u);
    }
}

// A singular element finished as an exterior element takes the options' facade or
// horizontal-slab construction by its lie; as a Trombe wall, the facade one whatever it
// carried; ground and party walls as any kind change.
TEST_F(CambioTipoMuro, ElementoSingularConvertido) {
    Defectos::dameInstancia()->MedianerasConstruccion = "C_MEDIANERA";
    struct Caso {
        TipoCambio tipo;
        bool plano;
        const char* construccion;
    };
    const Caso casos[] = {
        {TipoCambio::exterior, false, "C_FACHADA"}, {TipoCambio::exterior, true, "C_FORJADO"},
        {TipoCambio::trombe, false, "C_FACHADA"},   {TipoCambio::trombe, true, "C_FACHADA"},
        {TipoCambio::terreno, false, "C_TERRENO"},  {TipoCambio::terreno, true, "C_SOLERA"},
        {TipoCambio::medianera, true, "C_MEDIANERA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.tipo)) + (c.plano ? " plano" : " vertical"));
        const auto caso = nuevoCaso();
        construir();
        Muro* elemento = c.plano ? dynamic_cast<Muro*>(b->crearSuperficie("SueloExterior", 3))
                                 : dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V4")[0]);
        ASSERT_NE(elemento, nullptr);
        elemento->calcularCoordenadas();
        elemento->ponTexto("Construcci\xF3n", "C_DIBUJADA");
        Muro* nuevo = convertirElementoSingular(*elemento, c.tipo);
        ASSERT_NE(nuevo, nullptr);
        EXPECT_EQ(txt(nuevo, "Construcci\xF3n"), c.construccion);
        EXPECT_NEAR(areaPoligono3D(*nuevo), c.plano ? 5 * 6 : 6 * 3, 1e-3);
    }
}

}  // namespace
}  // namespace prueba
