/*
 * Converts points between a space's own frame and its floor's plan by a rotation and a shift. The
 * placement is worked out once from the space's data and kept as cosine, sine and offsets, which
 * both directions share, so one undoes the other up to rounding. Whole polygons pass through the
 * same point conversions and are stored back as floats.
 */
#include "editor2d/nucleo/ColocacionEspacio.h"

#include <cmath>
#include <string>

#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

namespace {

constexpr double kRadianes = 0.017453292;

bool dado(float valor) { return valor != Espacio::kNoDado; }

// The floor outline's edge from vertex k - 1 to vertex k (the last closes on the first);
// false when the outline or the vertex is missing.
bool aristaDePlanta(Espacio& espacio, int k, float& ax, float& ay, float& bx, float& by) {
    auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
    Poligono* f = planta ? dameBdPoligonos()->buscarPoligono(planta->damePoligono()) : nullptr;
    // Edge 0 is the plan's origin and X axis, answered before the outline is needed. With 4
    // vertices, edge 4 runs from index 3 back to index 0.
    if (k == 0) {
        ax = 0, ay = 0, bx = 1, by = 0;
        return true;
    }
    if (!f || k < 1 || k > f->dameNumeroVertices()) return false;
    const int m = f->dameNumeroVertices();
    ax = f->dameX(k - 1), ay = f->dameY(k - 1);
    bx = f->dameX(k == m ? 0 : k), by = f->dameY(k == m ? 0 : k);
    return true;
}

}  // namespace

ColocacionEspacio ColocacionEspacio::desdeGiro(double azimut, double x, double y) {
    ColocacionEspacio c;
    c.cos_ = std::cos(azimut * kRadianes);
    c.sin_ = std::sin(azimut * kRadianes);
    c.dx_ = x;
    c.dy_ = y;
    return c;
}

ColocacionEspacio ColocacionEspacio::de(Espacio& espacio) {
    float x = 0, y = 0, azimut = 0;
    espacio.dameReal("X", x);
    espacio.dameReal("Y", y);
    espacio.dameReal("Azimuth", azimut);
    std::string origen;
    espacio.dameTexto("Origen", origen);
    const int k = Espacio::verticeDeOrigen(origen);
    float ax = 0, ay = 0, bx = 1, by = 0;
    // A referred edge that can't be found gives the identity placement, even if X, Y or the
    // azimuth are set.
    if (k >= 0 && !aristaDePlanta(espacio, k, ax, ay, bx, by)) return {};
    // Without an azimuth a referred space runs along its edge.
    const double giro = dado(azimut) ? azimut : -std::atan2(by - ay, bx - ax) / kRadianes;
    // X and Y are replaced separately by the edge's start when not given. An edge pointing along
    // +Y has an angle of 90, so the turn is -90 and own (1, 0) lands one unit up the edge.
    return desdeGiro(giro, dado(x) ? x : ax, dado(y) ? y : ay);
}

// The comparison is exact: a turn of 360 degrees doesn't count, because the rounded radian factor
// leaves a sine of about -1.9e-7.
bool ColocacionEspacio::esIdentidad() const { return cos_ == 1 && sin_ == 0 && dx_ == 0 && dy_ == 0; }

void ColocacionEspacio::aPlano(double x, double y, double& xp, double& yp) const {
    xp = x * cos_ + y * sin_ + dx_;
    yp = -x * sin_ + y * cos_ + dy_;
}

// The shift is removed first, then the transposed rotation is applied, the reverse order of
// aPlano.
void ColocacionEspacio::aPropio(double xp, double yp, double& x, double& y) const {
    const double u = xp - dx_, v = yp - dy_;
    x = u * cos_ - v * sin_;
    y = u * sin_ + v * cos_;
}

std::unique_ptr<Poligono> ColocacionEspacio::enPlano(const Poligono& propio) const {
    auto copia = std::make_unique<Poligono>(propio.dameNombre());
    copia->copiar(const_cast<Poligono*>(&propio));
    for (int i = 0; i < copia->dameNumeroVertices(); ++i) {
        double xp = 0, yp = 0;
        aPlano(copia->dameX(i), copia->dameY(i), xp, yp);
        copia->ponVertice("X", i, static_cast<float>(xp));
        copia->ponVertice("Y", i, static_cast<float>(yp));
    }
    return copia;
}

void ColocacionEspacio::pasarAPropio(Poligono& poligono) const {
    if (esIdentidad()) return;
    for (int i = 0; i < poligono.dameNumeroVertices(); ++i) {
        // Both coordinates are read before either is written, since each result depends on the
        // two.
        double x = 0, y = 0;
        aPropio(poligono.dameX(i), poligono.dameY(i), x, y);
        poligono.ponVertice("X", i, static_cast<float>(x));
        poligono.ponVertice("Y", i, static_cast<float>(y));
    }
}
