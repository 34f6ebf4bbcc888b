// Conditions given to the building, a floor or a space from the conditions window: a
// floor passes its condition to every space on it.
#include "EntornoModelo.h"

#include <algorithm>

#include "model/AsignacionCondiciones.h"

using prueba::EntornoModelo;

namespace {

class AsignacionCondicionesTest : public EntornoModelo {
protected:
    void SetUp() override {
        EntornoModelo::SetUp();
        Planta* p1 = planta("P01", "PolP01");
        espacio(p1, "E1", "PolE1");
        espacio(p1, "E2", "PolE2");
        espacio(planta("P02", "PolP02"), "E3", "PolE3");
    }
    std::string efectiva(const std::string& nombre) {
        std::string v = "(sin)";
        edificio->buscarPorNombre(nombre)->dameTexto("CondicionesOperacionales", v);
        return v;
    }
    std::string tipo(const std::string& nombre) {
        std::string v;
        edificio->buscarPorNombre(nombre)->dameTexto("TipoEspacio", v);
        return v;
    }
};

}  // namespace

TEST_F(AsignacionCondicionesTest, PlantaEspacioYEdificio) {
    using T = ElementoCondicion::Tipo;
    EXPECT_FALSE(condicionEnUso(*edificio, "Oficina"));
    const std::string antes = efectiva("E3");
    EXPECT_EQ(asignarCondicion(*edificio, "Oficina", "No acondicionado", {{T::planta, "P01", ""}}), 1);
    for (const char* e : {"E1", "E2"}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(efectiva(e), "Oficina");
        EXPECT_EQ(tipo(e), "No acondicionado");
    }
    EXPECT_EQ(efectiva("E3"), antes);   // another floor
    std::string dePlanta;
    edificio->buscarPorNombre("P01")->dameTexto("Condici\xF3n operaci\xF3n", dePlanta);
    EXPECT_EQ(dePlanta, "Oficina");
    EXPECT_TRUE(condicionEnUso(*edificio, "Oficina"));

    EXPECT_EQ(asignarCondicion(*edificio, "Aula", "Acondicionado", {{T::espacio, "P01", "E2"}, {T::espacio, "P02", "E3"}}), 2);
    EXPECT_EQ(efectiva("E1"), "Oficina");
    EXPECT_EQ(efectiva("E2"), "Aula");
    EXPECT_EQ(efectiva("E3"), "Aula");

    EXPECT_EQ(asignarCondicion(*edificio, "Base", "Acondicionado",
                               {{T::edificio, "", ""}, {T::planta, "P09", ""}, {T::espacio, "", "E1"}}), 1);
    std::string deEdificio;
    edificio->dameTexto("SpaceCondition", deEdificio);
    EXPECT_EQ(deEdificio, "Base");
    EXPECT_TRUE(condicionEnUso(*edificio, "Base"));
    EXPECT_FALSE(condicionEnUso(*edificio, "Otra"));
}

// A floor or space that is no longer in the building ends the assignment: what was
// chosen before it has the condition, nothing after it does.
TEST_F(AsignacionCondicionesTest, ElementoDesaparecidoTerminaLaAsignacion) {
    using T = ElementoCondicion::Tipo;
    struct Caso {
        const char* que;
        std::vector<ElementoCondicion> elementos;
        int hechos;
        std::vector<const char*> conCondicion;
    };
    const Caso casos[] = {
        {"planta borrada", {{T::espacio, "P01", "E1"}, {T::planta, "P09", ""}, {T::espacio, "P02", "E3"}}, 1, {"E1"}},
        {"espacio borrado", {{T::espacio, "P01", "E1"}, {T::espacio, "P01", "E9"}, {T::planta, "P02", ""}}, 1, {"E1"}},
        {"planta de un espacio borrada", {{T::espacio, "P09", "E1"}, {T::espacio, "P01", "E2"}}, 0, {}},
        {"planta sin nombre", {{T::espacio, "P01", "E2"}, {T::planta, "", ""}, {T::espacio, "P01", "E1"}}, 1, {"E2"}},
        {"todo existe", {{T::espacio, "P01", "E1"}, {T::planta, "P02", ""}}, 2, {"E1", "E3"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string nombre = "Condicion" + std::to_string(++n);
        EXPECT_EQ(asignarCondicion(*edificio, nombre, "Acondicionado", c.elementos), c.hechos);
        for (const char* e : {"E1", "E2", "E3"}) {
            const bool tiene = std::find_if(c.conCondicion.begin(), c.conCondicion.end(),
                                            [e](const char* x) { return std::string(x) == e; }) != c.conCondicion.end();
            EXPECT_EQ(efectiva(e) == nombre, tiene) << e;
        }
    }
}

// Delete on a condition: refused with its message while the building, a floor or a space
// names it; removed only when the user says yes.
TEST_F(AsignacionCondicionesTest, EliminarRechazaLasCondicionesEnUso) {
    using T = ElementoCondicion::Tipo;
    Contenedor& lista = listas.proyecto;
    for (const char* n : {"Base", "DePlanta", "DeEspacio", "Libre"})
        lista.anadirHijo(std::make_unique<prueba::CondicionFalsa>(n, n, "Acondicionado", 2500.0f));
    asignarCondicion(*edificio, "Base", "Acondicionado", {{T::edificio, "", ""}});
    asignarCondicion(*edificio, "DePlanta", "Acondicionado", {{T::planta, "P02", ""}});
    asignarCondicion(*edificio, "DeEspacio", "Acondicionado", {{T::espacio, "P01", "E2"}});
    struct Caso { const char* nombre; bool respuesta; bool eliminada; bool pregunta; };
    const Caso casos[] = {
        {"Base", true, false, false},       {"DePlanta", true, false, false},
        {"DeEspacio", true, false, false},  {"Libre", false, false, true},
        {"Libre", true, true, true},        {"Ninguna", true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        guion.encolarRespuesta(c.respuesta);
        EXPECT_EQ(eliminarCondicion(*edificio, lista, c.nombre), c.eliminada);
        EXPECT_EQ(lista.buscarPorNombre(c.nombre) == nullptr, c.eliminada || std::string(c.nombre) == "Ninguna");
        EXPECT_EQ(guion.respuestasPendientes() == 0, c.pregunta);
        const bool enUso = !c.pregunta && std::string(c.nombre) != "Ninguna";
        EXPECT_EQ(guion.numeroMensajes(), c.pregunta || enUso ? 1u : 0u);
        if (enUso) {
            EXPECT_EQ(guion.ultimoMensaje().texto, "La condici\xF3n: " + std::string(c.nombre) + ", est\xE1 siendo utilizada.\n");
        }
        if (c.pregunta) {
            EXPECT_EQ(guion.ultimoMensaje().texto, "\xBFrealmente desea eliminar la condici\xF3n: Libre?\n");
        }
    }
}
