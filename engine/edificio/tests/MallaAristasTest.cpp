#include "engine/edificio/ListaAristas.h"
#include "engine/edificio/MallaAristas.h"
#include "engine/zonas/tests/PruebasZonas.h"

#include <random>
#include <string>
#include <vector>

using namespace holva;

namespace {

ElementContour arista(float x0, float y0, float z0, float x1, float y1, float z1) {
    return ElementContour(Point3(x0, y0, z0), Point3(x1, y1, z1));
}

// The positions of `guardadas` that every pair search must give for `pedida`: those
// estaLejos does not set apart, asked one by one.
std::vector<int> noLejanas(const std::vector<ElementContour>& guardadas, const ElementContour& pedida) {
    std::vector<int> r;
    for (size_t i = 0; i < guardadas.size(); ++i)
        if (!pedida.estaLejos(guardadas[i])) r.push_back(int(i));
    return r;
}

// What the grid gives, cut down by estaLejos as its users do.
std::vector<int> noLejanasDeLaMalla(const MallaAristas& malla, const std::vector<ElementContour>& guardadas,
                                    const ElementContour& pedida) {
    std::vector<int> r;
    for (int i : malla.cercanas(pedida))
        if (!pedida.estaLejos(guardadas[size_t(i)])) r.push_back(i);
    return r;
}

}  // namespace

// The grid finds, in position order and once each, the very edges the search over all
// pairs finds: edges touching at a vertex, coplanar and collinear ones, slanted ones, long
// ones over many cells, far ones, the same edge stored twice, and edges far out.
TEST(MallaAristas, HallaLoMismoQueTodosLosPares) {
    const std::vector<ElementContour> guardadas = {
        arista(0, 0, 0, 4, 0, 0),          // 0
        arista(4, 0, 0, 4, 3, 0),          // 1: touches 0 at a vertex
        arista(2, 0, 0, 6, 0, 0),          // 2: overlaps 0
        arista(0, 0, 0, 4, 0, 0),          // 3: 0 again
        arista(4, 0, 0, 0, 0, 0),          // 4: 0 reversed
        arista(0, 0, 3, 4, 0, 3),          // 5: parallel to 0, 3 m above, coplanar
        arista(1.9f, 2.1f, 0, 6.1f, 5.9f, 2.5f),   // 6: slanted across cells
        arista(-100, 0, 0, 100, 0, 0),     // 7: long, through 0
        arista(50, 50, 50, 50, 50, 53),    // 8: far
        arista(3.999f, 0, 0, 7.999f, 0, 0),   // 9: near 0's end, across a cell border
        arista(5, 5, 5, 5, 5, 5),          // 10: of no length
        arista(1e6f, 0, 0, 1e6f + 4, 0, 0),   // 11: far out
        arista(-1.99f, -0.01f, 0, -2.01f, 0.01f, 0),   // 12: short, on a cell corner
        arista(0, 0, -4000, 0, 0, 4000),   // 13: over more cells than the grid keeps
    };
    MallaAristas malla;
    for (size_t i = 0; i < guardadas.size(); ++i) malla.anadir(int(i), guardadas[i]);

    std::vector<ElementContour> pedidas = guardadas;
    pedidas.push_back(arista(4.004f, 0.004f, 0, 4.004f, 3, 0));   // beside 1, within the margin
    pedidas.push_back(arista(0, 0, 0.3f, 4, 0, 0.3f));            // beside 0, at the margin
    pedidas.push_back(arista(0, 0, 0.5f, 4, 0, 0.5f));            // beside 0, past it
    pedidas.push_back(arista(-2, 0, 0, -2, 0, 0));                // at 12
    pedidas.push_back(arista(1e6f + 2, 0, 0, 1e6f + 8, 0, 0));    // overlaps 11
    pedidas.push_back(arista(30, 30, 30, 31, 31, 31));            // near nothing
    for (size_t p = 0; p < pedidas.size(); ++p) {
        SCOPED_TRACE(p);
        const std::vector<int> esperadas = noLejanas(guardadas, pedidas[p]);
        EXPECT_EQ(noLejanasDeLaMalla(malla, guardadas, pedidas[p]), esperadas);
        const std::vector<int> dadas = malla.cercanas(pedidas[p]);
        EXPECT_TRUE(std::is_sorted(dadas.begin(), dadas.end()) &&
                    std::adjacent_find(dadas.begin(), dadas.end()) == dadas.end());
    }
}

// Many random edges of a small district, most of them short and on a 0.5 m lattice (so
// they touch and overlap), some anywhere: for each, the grid and every pair agree.
TEST(MallaAristas, HallaLoMismoQueTodosLosParesAlAzar) {
    std::mt19937 azar(69);
    std::uniform_int_distribution<int> malla05(0, 80);
    std::uniform_real_distribution<float> libre(-5.0f, 45.0f);
    std::uniform_int_distribution<int> eje(0, 3);
    std::vector<ElementContour> guardadas;
    for (int n = 0; n < 800; ++n) {
        Point3 a(0.5f * float(malla05(azar)), 0.5f * float(malla05(azar)), 0.5f * float(malla05(azar)));
        Point3 b = a;
        switch (eje(azar)) {
            case 0: b.x += 0.5f * float(malla05(azar) % 12); break;
            case 1: b.y += 0.5f * float(malla05(azar) % 12); break;
            case 2: b.z += 0.5f * float(malla05(azar) % 12); break;
            default: b = Point3(libre(azar), libre(azar), libre(azar));
        }
        guardadas.emplace_back(a, b);
    }
    MallaAristas malla;
    for (size_t i = 0; i < guardadas.size(); ++i) malla.anadir(int(i), guardadas[i]);
    size_t cercanas = 0;
    for (size_t p = 0; p < guardadas.size(); ++p) {
        SCOPED_TRACE(p);
        const std::vector<int> esperadas = noLejanas(guardadas, guardadas[p]);
        ASSERT_EQ(noLejanasDeLaMalla(malla, guardadas, guardadas[p]), esperadas);
        cercanas += esperadas.size();
    }
    EXPECT_GT(cercanas, 2 * guardadas.size());   // the edges do meet others
}

// An edge that changed keeps being found where it now lies: the list's stored edges are
// cut to their shared stretch and merged again as more outlines come.
TEST(MallaAristas, AristaCambiadaSigueHallandose) {
    MallaAristas malla;
    const ElementContour antes = arista(0, 0, 0, 40, 0, 0), despues = arista(30, 0, 0, 40, 0.004f, 0);
    malla.anadir(0, antes);
    malla.anadir(0, despues);
    const ElementContour pedida = arista(39, 0.004f, 0, 45, 0.004f, 0);
    EXPECT_FALSE(pedida.estaLejos(despues));
    EXPECT_EQ(malla.cercanas(pedida), std::vector<int>{0});
}
