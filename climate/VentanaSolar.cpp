/*
 * Models one window and its shading devices as quadrilaterals in the window's own frame, outlines
 * what the glass sees on a stereographic chart, and samples how much of the glass is shaded.
 * Loading fills the parameters, construirModelo derives the points and the flat quadrilateral
 * table, and situarObservador puts the eye on the glass; projections and shading read those
 * results, so they need that order. For a sun, direccionLuz gives the light in the window frame
 * and calcularFraccionSombra casts the devices onto the glass plane and tests a grid of points.
 * Each such call overwrites the shared shadow polygons and flags.
 */
#include "VentanaSolar.h"

#include "common/ErrorLectura.h"
#include "common/Rayo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using P3 = std::array<float, 3>;

// Steps per edge, so four edges give outlines of 80 points. dividirArista also holds the
// reciprocal as 0.05, and the two must change together.
constexpr int divisiones = 20;

double longitud(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

P3 esquina(const float* tabla, int indice, int k) {
    const float* v = tabla + indice + 3 * k;
    return {v[0], v[1], v[2]};
}

// Shadow roles: the polygon cast, the receiving polygon, the shadow.
struct Proyeccion {
    int desde, sobre, en;
};

}  // namespace

VentanaSolar::VentanaSolar() = default;

void VentanaSolar::cargarVentana(const float* parametros, const std::array<float, 3>& normal) {
    std::copy(parametros, parametros + NUM_PARAMETROS, parametros_.begin());
    normal_ = normal;
    if (parametros_[ALERO_D] == 0) hayAlero = false;
    if (parametros_[ALETA_IZQ_H] == 0) hayAletaIzquierda = false;
    if (parametros_[ALETA_DER_D] == 0) hayAletaDerecha = false;
    // A flush glass is still set back 0.01 cm; at zero the reveal quadrilaterals would collapse
    // and the opening would lie in the observer's own plane.
    if (parametros_[RETRANQUEO] == 0) {
        hayRetranqueo = false;
        parametros_[RETRANQUEO] = 0.01f;
    }
}

void VentanaSolar::leerVentana(const std::string& ruta) {
    FILE* f = std::fopen(ruta.c_str(), "r");
    if (!f) throw ErrorLectura("No existe el fichero " + ruta);
    std::array<float, 3> normal{};
    std::array<float, NUM_PARAMETROS> p{};
    bool bien = std::fscanf(f, "%f %f %f", &normal[0], &normal[1], &normal[2]) == 3;
    for (int i = 0; bien && i < NUM_PARAMETROS; ++i) bien = std::fscanf(f, "%f", &p[size_t(i)]) == 1;
    std::fclose(f);
    if (!bien) throw ErrorLectura("Fichero de ventana incompleto: " + ruta);
    // Metres become centimetres, 1.2 to 120, but the overhang angle is in radians and must not be
    // scaled.
    for (int i = 0; i < NUM_PARAMETROS; ++i)
        if (i != ALERO_ANGULO) p[size_t(i)] *= 100;
    cargarVentana(p.data(), normal);
}

void VentanaSolar::construirModelo() {
    const float* p = parametros_.data();
    const float W = p[ANCHO], H = p[ALTO], S = p[RETRANQUEO];
    const float OA = p[ALERO_A], OB = p[ALERO_B], OD = p[ALERO_D], al = p[ALERO_ANGULO], OW = p[ALERO_W];
    const float LA = p[ALETA_IZQ_A], LB = p[ALETA_IZQ_B], LD = p[ALETA_IZQ_D], LH = p[ALETA_IZQ_H];
    const float RA = p[ALETA_DER_A], RB = p[ALETA_DER_B], RD = p[ALETA_DER_D], RH = p[ALETA_DER_H];
    float e = std::max(0.0f, LA);
    if (hayAlero) e = std::max({e, (OW - OA) - W, OA});
    if (hayAletaDerecha) e = std::max(e, RA);
    const float m = W / 4 + e;
    const float zt = W / 4 + H + OB;
    // Lower end of the fins less a quarter height, capped at the sill level: for H = 100, LB = RB
    // = -10 and LH = RH = 400, z1 = -290 - 25 = -315 and zg = -340.
    float z1 = std::min(H - RB - RH, H - LB - LH) - H / 4;
    if (z1 > 0) z1 = 0;
    const float zg = z1 - H / 4;
    // The angle is measured from straight down: 0 lays the overhang against the wall, pi / 2 makes
    // it stick out level with dz = H + OB.
    const float dy = -OD * std::sin(al), dz = H + OB - OD * std::cos(al);
    puntos_ = {{{0, S, 0}, {W, S, 0}, {W, S, H}, {0, S, H},
                {-OA, 0, H + OB}, {-OA, dy, dz}, {OW - OA, dy, dz}, {OW - OA, 0, H + OB},
                {W + RA, 0, H - RB}, {W + RA, -RD, H - RB}, {W + RA, -RD, H - RB - RH}, {W + RA, 0, H - RB - RH},
                {-LA, 0, H - LB}, {-LA, 0, H - LB - LH}, {-LA, -LD, H - LB - LH}, {-LA, -LD, H - LB},
                {0, 0, 0}, {W, 0, 0}, {W, 0, H}, {0, 0, H},
                {-m, 0, zt}, {-m, 0, H}, {W + m, 0, H}, {W + m, 0, zt},
                {-m, 0, zg}, {0, 0, zg}, {W, 0, zg}, {W + m, 0, zg},
                {-m, S, zt}, {W + m, S, zt}, {W + m, S, zg}, {W, S, zg},
                {0, S, zg}, {-m, S, zg}, {-m, S, H}, {W + m, S, H}}};
    margen_ = m;
    cotaSuperior_ = zt;
    cotaSuelo_ = zg;
    // Rows follow the order of the Cara offsets, 12 floats each, not the point numbering: the left
    // fin uses points 12 to 15 but fills row 2, offset 24. Reordering the rows would put another
    // face behind an offset.
    const int caras[9][4] = {{0, 1, 2, 3},    {4, 5, 6, 7},     {12, 13, 14, 15},
                             {8, 9, 10, 11},  {16, 17, 18, 19}, {0, 16, 19, 3},
                             {3, 19, 18, 2},  {2, 18, 17, 1},   {0, 16, 17, 1}};
    for (int c = 0; c < 9; ++c)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 3; ++j)
                tablaGeometria_[size_t(12 * c + 3 * k + j)] = puntos_[size_t(caras[c][k])][size_t(j)];
}

// Centre of the glass, (60, 15, 50) for a 120 by 100 window set back 15. Must run again after
// another window is loaded.
void VentanaSolar::situarObservador() {
    observador_ = {parametros_[ANCHO] / 2.0, parametros_[RETRANQUEO], parametros_[ALTO] / 2.0};
}

// Puts a direction at distance R tan(theta / 2) from the chart centre, theta being its angle to
// the glass normal; 45 degrees with R = 1000 gives 414. x is mirrored, z points up.
PuntoCarta VentanaSolar::proyectarEstereografica(const std::array<double, 3>& punto, int modo) const {
    double dx = punto[0] - observador_[0];
    const double dy = punto[1] - observador_[1];
    double dz = punto[2] - observador_[2];
    // With both offsets zero, rho would be 0 and the final divisions 0 / 0.
    if (dz == 0) dz = 1e-7;
    if (dx == 0) dx = 1e-7;
    const double rho = std::sqrt(dx * dx + dz * dz);
    // asin yields at most 90 degrees, so a point behind the glass folds onto its mirror image in
    // front; mode 1 below sends it to the rim instead. The min stops rounding from pushing the
    // ratio past 1 and giving NaN.
    const double theta = std::asin(std::min(1.0, rho / longitud(dx, dy, dz)));
    double r = radioCarta * std::tan(theta / 2);
    if (modo == 1 && dy >= 0) r = radioCarta;
    return {-r * dx / rho, r * dz / rho};
}

std::vector<std::array<float, 3>> VentanaSolar::dividirArista(const P3& a, const P3& b) const {
    float p[3], q[3], d[3];
    for (int j = 0; j < 3; ++j) {
        p[j] = float(a[size_t(j)] - observador_[size_t(j)]);
        q[j] = float(b[size_t(j)] - observador_[size_t(j)]);
        d[j] = b[size_t(j)] - a[size_t(j)];
    }
    const float lp = float(longitud(p[0], p[1], p[2])), lq = float(longitud(q[0], q[1], q[2]));
    const float ld = float(longitud(d[0], d[1], d[2]));
    // Entries start as copies of a, which is also the answer for a zero-length edge or an end on
    // the observer. b is left out because the next edge starts with it.
    std::vector<P3> r(divisiones, a);
    if (lp == 0 || lq == 0 || ld == 0) return r;
    const float gamma = std::acos(std::clamp((p[0] * q[0] + p[1] * q[1] + p[2] * q[2]) / (lp * lq), -1.0f, 1.0f));
    float beta = std::acos(std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (lp * ld), -1.0f, 1.0f));
    if (beta > 1.570796f) beta = 3.141592f - beta;
    for (int i = 1; i < divisiones; ++i) {
        const float phi = float(i) * gamma * 0.05f;
        const float t = lp / (std::cos(beta) + std::sin(beta) * std::cos(phi) / std::sin(phi));
        for (int j = 0; j < 3; ++j) r[size_t(i)][size_t(j)] = a[size_t(j)] + t * d[j] / ld;
    }
    return r;
}

std::vector<PuntoCarta> VentanaSolar::proyectarContorno(int indice) const {
    std::vector<PuntoCarta> r;
    for (int k = 0; k < 4; ++k) {
        const P3 a = esquina(tablaGeometria_.data(), indice, k);
        const P3 b = esquina(tablaGeometria_.data(), indice, (k + 1) % 4);
        for (const P3& q : dividirArista(a, b)) r.push_back(proyectarEstereografica({q[0], q[1], q[2]}, 0));
    }
    return r;
}

std::vector<PuntoCarta> VentanaSolar::proyectarTramos(const std::array<P3, 4>& esquinas) const {
    std::vector<PuntoCarta> r;
    for (int k = 0; k < 4; ++k) {
        const P3& a = esquinas[size_t(k)];
        const P3& b = esquinas[size_t((k + 1) % 4)];
        for (int i = 0; i < divisiones; ++i) {
            const double t = double(i) / divisiones;
            r.push_back(proyectarEstereografica({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]),
                                                 a[2] + t * (b[2] - a[2])}, 0));
        }
    }
    return r;
}

std::vector<PuntoCarta> VentanaSolar::proyectarSuelo() const {
    const double W = parametros_[ANCHO], H = parametros_[ALTO], R = radioCarta;
    // A hair behind the glass plane, so these points lie practically 90 degrees off the normal and
    // land on the rim.
    const double s = parametros_[RETRANQUEO] + 0.00001;
    const double nx = normal_[0], ny = normal_[1], nz = normal_[2];
    const double hz = std::sqrt(nx * nx + ny * ny);
    const std::array<std::array<double, 3>, 4> q = {{{0, s, -300}, {W, s, -300},
                                                     {W / 2 + R, s, H / 2 - 0.0001},
                                                     {-R - W / 2, s, H / 2 - 0.0001}}};
    std::vector<PuntoCarta> r;
    auto recta = [&](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        for (int i = 0; i < divisiones; ++i) {
            const double t = double(i) / divisiones;
            r.push_back(proyectarEstereografica({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]),
                                                 a[2] + t * (b[2] - a[2])}, 0));
        }
    };
    recta(q[0], q[1]);
    recta(q[1], q[2]);
    // Third side, the horizon, from the positive-x end in 9 degree steps up to 180. The sign of
    // the y offset has no effect in mode 0, where dy enters only through the length.
    for (int i = 0; i < divisiones; ++i) {
        if (nz != 0) {
            const double a = (i + 1) * 0.15708;
            r.push_back(proyectarEstereografica({observador_[0] + R * std::cos(a), observador_[1] + R * hz * std::sin(a),
                                                 observador_[2] - R * nz * std::sin(a)}, 0));
        } else {
            // For a vertical window the horizon is straight, so 20 points bunched near q[2] keep
            // the count at 80 and the step to q[3] draws the line.
            r.push_back(proyectarEstereografica({q[2][0] + i * 0.005 / divisiones, q[2][1], q[2][2]}, 0));
        }
    }
    recta(q[3], q[0]);
    return r;
}

std::vector<PuntoCarta> VentanaSolar::proyectarCielo() const {
    const float* t = tablaGeometria_.data();
    std::array<P3, 4> c;
    // Widens the glass by 300 cm on each side, 120 by 100 becoming 720 by 700. The points stay in
    // the glass plane, where dy is 0, so the outline runs along the rim.
    const float dx[4] = {-300, 300, 300, -300}, dz[4] = {-300, -300, 300, 300};
    for (int k = 0; k < 4; ++k) {
        c[size_t(k)] = esquina(t, VIDRIO, k);
        c[size_t(k)][0] += dx[k];
        c[size_t(k)][1] = parametros_[RETRANQUEO];
        c[size_t(k)][2] += dz[k];
    }
    return proyectarTramos(c);
}

std::vector<PuntoCarta> VentanaSolar::proyectarObstaculo(const ObstaculoVentana& obstaculo) const {
    if (obstaculo.size() != 4) return {};
    const double S = parametros_[RETRANQUEO];
    bool delante = false;
    for (const PuntoObstaculo& q : obstaculo) delante = delante || 100.0 * q[1] <= S;
    if (!delante) return {};
    std::vector<PuntoCarta> r;
    for (size_t k = 0; k < 4; ++k) {
        const PuntoObstaculo& a = obstaculo[k];
        const PuntoObstaculo& b = obstaculo[(k + 1) % 4];
        for (int i = 0; i < divisiones; ++i) {
            const double t = double(i) / divisiones;
            std::array<double, 3> p;
            for (size_t j = 0; j < 3; ++j) p[j] = 100.0 * (a[j] + t * (b[j] - a[j]));
            r.push_back(proyectarEstereografica(p, 1));
        }
    }
    return r;
}

std::vector<P3> VentanaSolar::horizonte() const {
    float nz = normal_[2];
    if (std::abs(nz) <= 1e-7f) nz = 0;
    if (nz == 0) return {};
    const float hz = std::sqrt(normal_[0] * normal_[0] + normal_[1] * normal_[1]);
    const float W = parametros_[ANCHO], S = parametros_[RETRANQUEO], m = float(margen_);
    const float zt = float(cotaSuperior_), zg = float(cotaSuelo_), d = (zt - zg) * hz;
    // Out of the wall along the horizontal: -y by hz and down the glass by nz, which is
    // level for any tilt (up in this frame is (0, -nz, hz)).
    const float z = nz > 0 ? zt : zg, y = S - d * hz, z2 = z - d * nz;
    return {{-m, S, z}, {W + m, S, z}, {W + m, y, z2}, {-m, y, z2}};
}

std::array<double, 2> VentanaSolar::orientacionIndicadorY() const {
    const double nx = normal_[0], ny = normal_[1], nz = normal_[2];
    // The cast truncates, so a unit normal leaves here only at exactly 1 or -1, where hz is 0 and
    // nx / hz would be 0 / 0.
    if (int(nz) == 1 || int(nz) == -1) return {0, 0};
    const double aGrados = 90 / std::acos(0.0);
    const double hz = std::sqrt(nx * nx + ny * ny);
    const double giro = std::acos(std::clamp(nx / hz, -1.0, 1.0)) * aGrados;
    // The tilt takes the sign of the slope: unsigned, the marker of a window facing down
    // leans twice its slope off the level.
    const double inclinacion = std::acos(std::min(1.0, hz)) * aGrados * (nz < 0 ? -1 : 1);
    return {inclinacion, ny >= 0 ? giro + 90 : 90 - giro};
}

PuntoCarta VentanaSolar::proyectarSol(const P3& luz) const {
    double l = longitud(luz[0], luz[1], luz[2]);
    if (l < 1e-10) l = 1;
    std::array<double, 3> p;
    for (size_t j = 0; j < 3; ++j) p[j] = observador_[j] - radioCarta * luz[j] / l;
    return proyectarEstereografica(p, 0);
}

bool VentanaSolar::direccionLuz(const VectorSol& sol, P3& luz) const {
    const float nx = normal_[0], ny = normal_[1], nz = normal_[2];
    const float hz = std::sqrt(nx * nx + ny * ny);
    const float a = nx == 0 ? -0.000001f : nx, b = ny == 0 ? 0.000001f : ny;
    const float ca = a / std::sqrt(a * a + b * b), sa = b / std::sqrt(a * a + b * b);
    float x = sol.x, y = sol.y, z = sol.z;
    // An all-zero vector means no sun and must be caught before the nudges below, which would turn
    // it into a sun above the horizon.
    if (x == 0 && y == 0 && z == 0) z = -5;
    if (x == 0) x = 0.0001f;
    if (y == 0) y = 0.0001f;
    if (z == 0) z = 0.0001f;
    if (z < 0) return false;
    float X, Y, Z;
    if (std::abs(int(nz)) == 1) {
        X = -(ca * x + sa * y), Y = z, Z = ca * y - sa * x;
    } else {
        // f is the sun's part along the horizontal heading of the normal, and Y its part along the
        // normal itself. For normal (0, 1, 0) and sun (0.3, 0.6, 0.74), luz comes out about (0.30,
        // 0.60, -0.74).
        const float f = ca * x + sa * y;
        X = sa * x - ca * y, Y = hz * f + nz * z, Z = hz * z - nz * f;
    }
    double l = longitud(X, Y, Z);
    if (l < 1e-10) l = 1;
    luz = {float(X / l), float(Y / l), float(-Z / l)};
    // Rejects light running almost along the width and light from behind. luz is already written
    // by now, unlike in the return for a sun below the horizon.
    return luz[0] > -0.999999f && luz[0] < 0.999999f && Y >= 0;
}

// Slots 0 to 8 hold the glass, opening, overhang, left fin, right fin, left jamb, lintel, right
// jamb and sill; 9 to 18 are left for the shadows.
void VentanaSolar::cargarPoligonosSombra() {
    const float* t = tablaGeometria_.data();
    sombras_[0].cargarEsquinas(t, VIDRIO);
    sombras_[1].cargarEsquinas(t, HUECO);
    if (hayAlero) sombras_[2].cargarEsquinasDesplazadas(t, ALERO);
    if (hayAletaIzquierda) sombras_[3].cargarEsquinasDesplazadas(t, ALETA_IZQ);
    if (hayAletaDerecha) sombras_[4].cargarEsquinasDesplazadas(t, ALETA_DER);
    if (!hayRetranqueo) return;
    sombras_[5].cargarEsquinasDesplazadas(t, JAMBA_IZQ);
    sombras_[6].cargarEsquinasDesplazadas(t, DINTEL);
    sombras_[7].cargarEsquinasDesplazadas(t, JAMBA_DER);
    const float W = parametros_[ANCHO], S = parametros_[RETRANQUEO];
    // The rear edge stops 0.0001 short of the glass, 14.9999 for a setback of 15, so no sill
    // corner lies in the plane it is cast onto.
    const float alfeizar[12] = {0, -0.0001f, 0, W, -0.0001f, 0, W, S - 0.0001f, 0, 0, S - 0.0001f, 0};
    sombras_[8].cargarEsquinas(alfeizar, 0);
}

// Needs both source polygons loaded. One corner without a hit drops the whole shadow: the slot
// keeps its former corners, but the false flag makes estaEnSombra ignore them.
void VentanaSolar::proyectarSombra(int desde, int sobre, int en, const P3& luz) {
    Rayo rayo;
    rayo.direccion = Vector3(luz[0], luz[1], luz[2]);
    std::array<Point3, 4> esquinas;
    bool completa = true;
    for (int k = 0; k < 4 && completa; ++k) {
        rayo.origen = sombras_[size_t(desde)].dameEsquina(k);
        double distancia = 0;
        const auto p = sombras_[size_t(sobre)].dameArea().intersectarPlano(rayo, distancia);
        completa = p != nullptr;
        if (p) esquinas[size_t(k)] = *p;
    }
    proyectada_[size_t(en)] = completa;
    if (completa) sombras_[size_t(en)].ponEsquinas(esquinas);
}

// Takes the union of the shadows on the glass, so overlaps count once. Slots 10, 12 and 14 fall on
// the opening's plane and are not consulted.
bool VentanaSolar::estaEnSombra(const Point3& p) const {
    auto dentro = [&](int i) {
        return proyectada_[size_t(i)] && sombras_[size_t(i)].tienePlano() &&
               sombras_[size_t(i)].dameArea().contienePunto(p);
    };
    if (hayAlero && dentro(9)) return true;
    if (hayAletaIzquierda && dentro(11)) return true;
    if (hayAletaDerecha && dentro(13)) return true;
    return hayRetranqueo && (dentro(15) || dentro(16) || dentro(17) || dentro(18));
}

float VentanaSolar::calcularFraccionSombra(const P3& luz) {
    cargarPoligonosSombra();
    proyectada_.fill(false);
    const Proyeccion casos[] = {{2, 1, 10}, {4, 1, 14}, {3, 1, 12}, {2, 0, 9}, {3, 0, 11}, {4, 0, 13},
                                {5, 0, 15}, {6, 0, 16}, {7, 0, 17}, {8, 0, 18}};
    // Runs parallel to casos, entry by entry; both lists must change together.
    const bool activo[] = {hayAlero, hayAletaDerecha, hayAletaIzquierda, hayAlero, hayAletaIzquierda,
                           hayAletaDerecha, hayRetranqueo, hayRetranqueo, hayRetranqueo, hayRetranqueo};
    for (size_t i = 0; i < std::size(casos); ++i)
        if (activo[i]) proyectarSombra(casos[i].desde, casos[i].sobre, casos[i].en, luz);
    const PoliArea& vidrio = sombras_[0].dameArea();
    const float* lim = vidrio.dameLimites();
    // A very low glass still gets one column.
    const int dx = int(lim[2] - lim[0]), dy = std::max(1, int(lim[3] - lim[1]));
    // Aims at about 1000 samples: extents of 120 by 100 give 38 columns and 26 rows, 988 points,
    // as integer division rounds both down.
    const int nc = std::max(1, dx * 32 / dy), nr = 1000 / nc;
    int muestras = 0, sombreadas = 0;
    for (int r = 0; r < nr; ++r) {
        for (int c = 0; c < nc; ++c) {
            const auto p = vidrio.damePuntoMalla(r, nr, c, nc);
            if (!p) continue;
            ++muestras;
            if (estaEnSombra(*p)) ++sombreadas;
        }
    }
    return muestras == 0 ? 0.0f : float(sombreadas) / float(muestras);
}

// Position 50 is series 2, hour 2. Without a sun in front the fraction stays at its default of 1,
// and the model keeps the shadows of the last sun that was.
PasoAnimacion VentanaSolar::pasoAnimacion(const VectorSol& sol, int posicion) {
    PasoAnimacion paso;
    paso.serie = posicion <= 23 ? 0 : (posicion <= 47 ? 1 : 2);
    paso.hora = posicion - 24 * paso.serie;
    paso.delante = direccionLuz(sol, paso.luz);
    if (paso.delante) paso.fraccion = calcularFraccionSombra(paso.luz);
    return paso;
}

std::vector<PasoAnimacion> VentanaSolar::recorrerTrayectorias(const std::vector<VectorSol>& soles) {
    std::vector<PasoAnimacion> pasos;
    for (size_t i = 0; i < soles.size(); ++i) pasos.push_back(pasoAnimacion(soles[i], int(i)));
    return pasos;
}
