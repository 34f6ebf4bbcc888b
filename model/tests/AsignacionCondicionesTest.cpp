// Conditions given to the building, a floor or a space from the conditions window: a
// floor passes its condition to every space on it.
#include "EntornoModelo.h"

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
