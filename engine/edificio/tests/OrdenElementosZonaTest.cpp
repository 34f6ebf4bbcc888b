// The elements' order zone by zone that the edges and the wall numbers follow.
#include "engine/edificio/AristasEdificio.h"
#include "engine/zonas/tests/PruebasDirecto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace holva;
using namespace holva::pruebas;

// Each element goes with the first zone of its faces that is not multiplied (zone 1 is),
// above-ground elements before underground walls; those without such a zone (a face
// code past the last zone included) keep their order at the end, and ties keep theirs.
TEST(OrdenElementosZona, PorPrimeraZonaSimuladaYEstable) {
    struct Caso {
        const char* nombre;
        int cara0, cara1;
        bool terreno;
    };
    const std::vector<Caso> casos = {
        {"a", codigoZona(2), codigoZona(0), false}, {"b", 5, codigoZona(1), false},
        {"c", codigoZona(0), 7, true},              {"d", codigoZona(1), codigoZona(2), false},
        {"e", codigoZona(2), 0, false},             {"f", codigoZona(8), 3, false},
        {"g", codigoZona(0), codigoZona(0), false}, {"h", codigoZona(3), 2, true},
        {"i", codigoZona(2), 1, true},              {"j", 2, codigoZona(3), false},
    };
    Directo d(1);
    std::vector<Elemento*> elementos;
    for (const Caso& c : casos) {
        d.muros.push_back(std::make_unique<MuroU>(d.elementos, c.nombre, 1.0f, c.cara0, c.cara1, 1.0f, 0.0f,
                                                  c.terreno ? "underground_wall" : "onedimensional_wall"));
        elementos.push_back(d.muros.back().get());
    }
    AristasEdificio::ordenarElementosPorZona(elementos, {false, true, false, false});
    std::string orden;
    for (const Elemento* e : elementos) orden += e->dameNombre();
    EXPECT_EQ(orden, "agcdeijhbf");
}
