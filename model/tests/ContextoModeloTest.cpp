// The project's objects (building, lists of polygons, plans, lines, shades, the library
// and schedule lists, defaults, installed hooks) belong to the process context in force:
// a nested context has its own, and the test's are there again after it.
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/bdSombras.h"
#include "model/tests/EntornoModelo.h"
#include "climate/Defectos.h"
#include "library/Hueco.h"
#include "library/Material.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

#include <functional>

using prueba::EntornoModelo;

namespace {

struct Objeto {
    const char* nombre;
    std::function<const void*()> dame;
};

const Objeto objetos[] = {
    {"edificio", [] { return static_cast<const void*>(Edificio::dameInstanciaExistente()); }},
    {"poligonos", [] { return static_cast<const void*>(dameBdPoligonos()); }},
    {"poligonos del programa", [] { return static_cast<const void*>(dameBdPoligonosDeTipo(3)); }},
    {"planos", [] { return static_cast<const void*>(dameBdPlanos()); }},
    {"lineas", [] { return static_cast<const void*>(dameBdLineas()); }},
    {"polilineas", [] { return static_cast<const void*>(dameBdPoliLineas()); }},
    {"sombras", [] { return static_cast<const void*>(dameBdSombras()); }},
    {"sombras del edificio", [] { return static_cast<const void*>(dameBdBuildingShades()); }},
    {"defectos", [] { return static_cast<const void*>(Defectos::dameInstancia()); }},
    {"condiciones instaladas", [] { return static_cast<const void*>(dameListasCondiciones()); }},
    {"materiales", [] { return static_cast<const void*>(dameBdMateriales(3)); }},
    {"huecos", [] { return static_cast<const void*>(dameBdHuecos(0)); }},
    {"condiciones", [] { return static_cast<const void*>(bdCondicionOperacion::dameInstancia(0)); }},
    {"horarios anuales", [] { return static_cast<const void*>(bdHorariosAnuales::dameInstancia(3)); }},
    {"horarios semanales", [] { return static_cast<const void*>(bdHorariosSemanales::dameInstancia(3)); }},
    {"horarios diarios", [] { return static_cast<const void*>(bdHorariosDiarios::dameInstancia(2)); }},
    {"descripciones", [] { return static_cast<const void*>(bdDescripcionCondicion::dameInstancia()); }},
};

}  // namespace

class ContextoModelo : public EntornoModelo {};

TEST_F(ContextoModelo, CadaContextoConSusObjetos) {
    for (const Objeto& o : objetos) {
        SCOPED_TRACE(o.nombre);
        const void* delTest = o.dame();
        ASSERT_NE(delTest, nullptr);
        {
            ContextoProceso dentro;
            EXPECT_NE(o.dame(), delTest);
        }
        EXPECT_EQ(o.dame(), delTest);
    }
}

// What the test's context holds is what its accessors hand out: the building made in the
// fixture, the fake library installed there, the polygons added to its list.
TEST_F(ContextoModelo, LasAccesoriasDanLoDelContexto) {
    EXPECT_EQ(Edificio::dameInstanciaExistente(), edificio);
    EXPECT_EQ(dameListasCondiciones(), &listas);
    Poligono* p = poligono("P", {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono("P"), p);
    {
        ContextoProceso dentro;
        EXPECT_EQ(dameBdPoligonos()->buscarPoligono("P"), nullptr);
        EXPECT_EQ(Edificio::dameInstancia("Otro")->dameNombre(), "Otro");
    }
    EXPECT_EQ(Edificio::dameInstancia("Otro"), edificio);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono("P"), p);
}
