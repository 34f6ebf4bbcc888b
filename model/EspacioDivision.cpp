// Splitting a space along a cutting line: the checks on the line, the new space, the two
// outlines, and the walls, windows and partitions of both pieces; then the slabs of the
// floor and of the floors around it.
#include "Espacio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DerivacionForjados.h"
#include "EnvolventeHorizontal.h"
#include "MarcoEspacio.h"
#include "Muro.h"
#include "Planta.h"
#include "PiezasHorizontales.h"
#include "PoliLinea.h"
#include "Poligono.h"
#include "UtilSuperficies.h"
#include "Ventana.h"
#include "bdPoligonos.h"
#include "platform/PuertoUI.h"

namespace {

using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";

struct P2 {
    float x, y;
};

// Kind of the surface that replaces or continues a wall of a type.
struct TipoNuevo {
    int tipo;
    const char* sufijo;
    const char* palabra;
};

TipoNuevo tipoNuevo(int tipo) {
    switch (tipo) {
    case 5: return {5, "_Med", "ParedInterior"};
    case 3: return {3, "_PE", "ParedExterior"};
    case 41: return {41, "_MT", "ParedTrombe"};
    case 6: return {6, "_PCT", "ContactoTerreno"};
    default: return {6, "_PCT", nullptr};
    }
}

void rechazar() {
    damePuertoUI().mostrar(
        "La l\xEDnea definida no es v\xE1lida.Debe tener sus extremos en el contorno del espacio a cortar", "Error",
        PuertoUI::Icono::error);
}

void quitarVentana(ObjetoBase* muro, ObjetoBase* v) {
    v->borrarActor3D();
    muro->eliminarHijo(v);
}

void calcularVentana(ObjetoBase* v) {
    if (auto* w = dynamic_cast<Ventana*>(v)) w->calcularCoordenadas();
}

// A new wall in a space with the prefix of the type's suffix.
ObjetoBase* nuevoMuro(Espacio& en, const std::string& prefijo, int tipo) {
    const std::string n = en.crearHijo(prefijo, static_cast<unsigned char>(tipo), 1);
    return n.empty() ? nullptr : U::hijoDe(&en, n);
}

// The new piece of a wall split at an end of the line: the same wall, its kind's data
// included (a party wall stays adiabatic, a partition keeps its neighbour, an exterior
// wall its absorptance); its windows follow by position.
ObjetoBase* trozoPartido(Espacio& en, ObjetoBase* g, int lado) {
    const TipoNuevo t = tipoNuevo(g->dameTipo());
    ObjetoBase* w = nullptr;
    if (t.tipo == g->dameTipo()) {
        w = U::trozoDeMuro(en, en.dameNombre() + t.sufijo, g);
    } else if ((w = nuevoMuro(en, en.dameNombre() + t.sufijo, t.tipo))) {
        if (Muro* m = U::comoMuro(w)) m->copiarDatosMuro(g);
    }
    if (!w) return nullptr;
    w->ponTexto("Origen", U::textoLado(lado));
    w->ponTexto(kConstruccion, U::texto(g, kConstruccion));
    return w;
}

void particionesCorte(Espacio& r, const std::string& nombreS, const std::string& vecino, int n) {
    const std::string construccion = U::opcionDefectos("ParticionesInterioresConstruccion");
    for (int i = 1; i <= n - 1; ++i) {
        ObjetoBase* p = nuevoMuro(r, nombreS + "_Med", 5);
        if (!p) continue;
        p->ponTexto("Origen", U::textoLado(i));
        p->ponTexto("Vecino", vecino);
        if (!construccion.empty()) p->ponTexto(kConstruccion, construccion);
        U::calcular(p);
    }
}

void religarVecinos(Espacio& s, Espacio& nuevo) {
    Planta* planta = U::plantaDe(s);
    for (const std::string& nx : U::nombresHijos(planta)) {
        auto* x = dynamic_cast<Espacio*>(U::hijoDe(planta, nx));
        if (!x || x == &s || x == &nuevo) continue;
        for (int i = 0; i < x->dameNumeroHijos(); ++i) {
            Muro* z = U::comoMuro(x->dameHijo(i));
            if (!z || z->dameTipo() != 5 || U::texto(z, "Origen").find('V') == std::string::npos ||
                U::texto(z, "Vecino") != s.dameNombre() || z->dameNumeroVertices() < 2)
                continue;
            float x0, y0, z0, x1, y1, z1;
            z->dameVertice(0, x0, y0, z0);
            z->dameVertice(1, x1, y1, z1);
            int arista = -1;
            if (nuevo.dameContorno().puntoEnArista((x0 + x1) / 2, (y0 + y1) / 2, arista) == 3 && arista >= 0)
                z->ponTexto("Vecino", nuevo.dameNombre());
        }
    }
}

// Writes points given in the building's frame into a space's own outline.
void escribirPoligono(Poligono* p, const MarcoEspacio& marco, const std::vector<P2>& absolutos) {
    p->ponEntero("nVertices", static_cast<int>(absolutos.size()));
    for (int i = 0; i < static_cast<int>(absolutos.size()); ++i) {
        float x, y;
        marco.aPropio(absolutos[i].x, absolutos[i].y, x, y);
        p->ponVertice("X", i, x);
        p->ponVertice("Y", i, y);
    }
}

}  // namespace

// A cut line being applied: the line in the building's frame, the outline it cuts, where
// its ends fall, and the new space's outline.
struct Espacio::Corte {
    Planta* planta = nullptr;
    Poligono* pol = nullptr;       // the space's outline
    int n = 0, m = 0;              // points of the line, vertices of the outline
    MarcoEspacio marcoS;
    std::vector<P2> L;             // the line, in the building's frame
    int k1 = -1, k2 = -1;          // vertex or edge of each end
    bool e1 = false, e2 = false;   // whether that end falls inside an edge
    std::string nombreS, nombreN;
    Poligono* polN = nullptr;      // the new space's outline
    MarcoEspacio marcoN;

    bool mismoLado() const { return k1 == k2 && e1 && e2; }
};

namespace {

// A roof, slab or floor drawn by hand that would stand over both pieces of a cut whose new
// space has the outline `nuevo` (building's frame): its name, or empty. Such a piece belongs
// to one space only, so it would hold part of the other's ceiling or floor.
std::string piezaSobreAmbas(Espacio& espacio, const std::vector<P2>& nuevo) {
    std::vector<Point3> puntos;
    for (const P2& q : nuevo) puntos.emplace_back(q.x, q.y, 0.0f);
    const auto planN = U::plantaDePuntos(puntos);
    if (!planN) return "";
    for (const std::string& nombre : U::nombresHijos(&espacio)) {
        auto* m = dynamic_cast<Muro*>(U::hijoDe(&espacio, nombre));
        if (!m || !EnvolventeHorizontal::esHorizontal(m) || piezas::esAutomatica(espacio, *m) ||
            piezas::colocadaPorSuEspacio(*m))
            continue;
        const auto plan = piezas::proyeccionHorizontal(*m);
        if (!plan) continue;
        const auto enN = AreaBooleana::operar(*plan, *planN, AreaBooleana::Operacion::intersectar);
        const auto fuera = AreaBooleana::operar(*plan, *planN, AreaBooleana::Operacion::restar);
        if (enN && fuera && piezas::areaApreciable(*enN) > piezas::kAreaTolerada &&
            piezas::areaApreciable(*fuera) > piezas::kAreaTolerada)
            return nombre;
    }
    return "";
}

// The windows of the floor's walls that a cut through the plan point `q` (building's
// frame) would leave in two: the wall of the cut edge and a neighbour's wall through the
// point are both cut there. A window whose side is at the point (to the tolerance) is not.
void ventanasAtravesadas(Planta& planta, const P2& q, std::vector<std::string>& nombres) {
    const float tol = U::kHolguraCorte;
    for (const std::string& ne : U::nombresHijos(&planta)) {
        auto* e = dynamic_cast<Espacio*>(U::hijoDe(&planta, ne));
        if (!e) continue;
        for (const std::string& nm : U::nombresHijos(e)) {
            Muro* m = U::comoMuro(U::hijoDe(e, nm));
            if (!m || !U::esVertical(m) || U::numeroLado(U::texto(m, "Origen")) < 0 || m->dameNumeroVertices() < 3)
                continue;
            float x0, y0, z0, x1, y1, z1;
            m->dameVertice(0, x0, y0, z0);
            m->dameVertice(1, x1, y1, z1);
            const float largo = std::hypot(x1 - x0, y1 - y0);
            if (largo <= tol) continue;
            const float dx = (x1 - x0) / largo, dy = (y1 - y0) / largo;
            const float t = (q.x - x0) * dx + (q.y - y0) * dy;
            if (std::fabs((q.x - x0) * dy - (q.y - y0) * dx) > tol || t <= tol || t >= largo - tol) continue;
            // "X" runs along the wall's first edge, sloped or not.
            const float s = t * std::hypot(x1 - x0, y1 - y0, z1 - z0) / largo;
            for (const std::string& nv : U::nombresHijos(m)) {
                ObjetoBase* v = U::hijoDe(m, nv);
                if (!v || v->dameTipo() != Ventana::codigo) continue;
                const float x = U::real(v, "X");
                if (s > x + tol && s < x + U::real(v, "Anchura") - tol &&
                    std::find(nombres.begin(), nombres.end(), nv) == nombres.end())
                    nombres.push_back(nv);
            }
        }
    }
}

// The refusal of a cut through windows, naming them.
void rechazarPorVentanas(const std::vector<std::string>& ventanas) {
    std::string lista;
    for (std::size_t i = 0; i < ventanas.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == ventanas.size() ? " y " : ", ") + ventanas[i];
    const bool una = ventanas.size() == 1;
    damePuertoUI().mostrar(std::string("El corte atraviesa ") + (una ? "la ventana " : "las ventanas ") + lista +
                               (una ? ": quedar\xED" "a partida entre los dos trozos de su muro."
                                    : ": quedar\xED" "an partidas entre los dos trozos de sus muros.") +
                               " No se divide: mueva " + (una ? "la ventana" : "las ventanas") +
                               " o corte por otro punto.",
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
}

}  // namespace

// The outlines of both pieces of a general cut: this space's in its own frame and in the
// building's, the new one's in the building's.
struct Espacio::Piezas {
    std::vector<P2> propiaS, S, N;
};

Espacio* Espacio::dividir(PoliLinea& linea) {
    Corte c;
    if (!situarCorte(linea, c)) {
        rechazar();
        return nullptr;
    }
    // A piece drawn by hand belongs to one space: a cut through it is refused, naming it.
    std::vector<P2> contornoN = c.L;
    if (!c.mismoLado()) {
        Piezas piezas;
        trazarPiezas(c, piezas);
        contornoN = piezas.N;
    }
    if (const std::string pieza = piezaSobreAmbas(*this, contornoN); !pieza.empty()) {
        damePuertoUI().mostrar("El elemento " + pieza + " de " + nombre +
                                   ", dibujado a mano, quedar\xED" "a sobre los dos espacios de la divisi\xF3n. "
                                   "No se divide: elim\xEDnelo antes o div\xED" "dalo en dos.",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return nullptr;
    }
    // A window stays whole: a cut through one is refused, naming it.
    std::vector<std::string> ventanas;
    if (c.e1) ventanasAtravesadas(*c.planta, c.L[0], ventanas);
    if (c.e2) ventanasAtravesadas(*c.planta, c.L[c.n - 1], ventanas);
    if (!ventanas.empty()) {
        rechazarPorVentanas(ventanas);
        return nullptr;
    }
    // The floors and ceilings stay where they stand while the outline is cut; the slabs of
    // both pieces are made afterwards, each taking over what the old ones held there.
    const EnvolventeHorizontal::Fijadas fijadas = EnvolventeHorizontal::fijar(*this);
    const bool construido = dameNumeroHijos() > 0;
    // Neighbours receive the ends that fall inside an edge.
    if (c.e1) insertarVerticeEnVecinos(c.L[0].x, c.L[0].y);
    if (c.e2) insertarVerticeEnVecinos(c.L[c.n - 1].x, c.L[c.n - 1].y);
    Espacio* nuevo = crearEspacioCorte(c);
    if (!nuevo) return nullptr;
    if (c.mismoLado()) dividirMismoLado(c, *nuevo);
    else dividirGeneral(c, *nuevo);
    EnvolventeHorizontal::reponer(fijadas);
    EnvolventeHorizontal::repetirIgualesAlEspacio(*this, *nuevo);
    if (ObjetoBase* edificio = U::edificioDe(*this)) {
        OpcionesDerivacion opciones;
        if (construido) opciones.construir.push_back(nuevo);
        opciones.cabecera = "Los forjados se han rehecho al dividir " + c.nombreS + ".";
        derivarForjados(*edificio, {c.planta}, opciones);
    }
    return nuevo;
}

bool Espacio::situarCorte(PoliLinea& linea, Corte& c) {
    c.planta = U::plantaDe(*this);
    c.pol = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    c.n = linea.dameNumeroPuntos();
    if (!c.planta || !c.pol || c.n < 2) return false;
    calcularPosicion();
    c.m = c.pol->dameNumeroVertices();
    if (c.m < 3 || contorno_.dameNumeroPuntos() != c.m || !c.marcoS.desdeEspacio(*this)) return false;
    c.L.resize(c.n);
    for (int i = 0; i < c.n; ++i) c.L[i] = {linea.damePunto(i)[0], linea.damePunto(i)[1]};
    return finalLibreEnContorno(linea, c) && extremosEnContorno(c) && muescaAdmisible(c) && piezasConArea(c);
}

// A freely placed end must lie on an edge of the outline.
bool Espacio::finalLibreEnContorno(PoliLinea& linea, Corte& c) {
    if (linea.dameTipoInicio() > 0 && linea.dameTipoFin() > 0) return true;
    const P2& fin = c.L[c.n - 1];
    float px, py;
    c.marcoS.aPropio(fin.x, fin.y, px, py);
    int j = -1;
    if (c.pol->clasificarPunto(px, py, j) != 3 || j < 0) return false;
    const int jw = j >= c.m - 1 ? 0 : j + 1;
    float qx, qy;
    if (linea.interseccionUltimoTramo(contorno_.dameX(j), contorno_.dameY(j), contorno_.dameX(jw),
                                      contorno_.dameY(jw), qx, qy) &&
        std::hypot(qx - fin.x, qy - fin.y) < U::radioSeleccion()) {
        linea.ponTipoFin(2);
        linea.ponEnConstruccion(false);
    }
    return true;
}

// Both ends on the contour, not both on one vertex: that would leave an outline through
// that vertex twice.
bool Espacio::extremosEnContorno(Corte& c) {
    auto localizar = [&](const P2& p, int& k, bool& e) {
        int indice = -1;
        if (contorno_.buscarVerticeCercano(p.x, p.y, indice) && indice >= 0) {
            k = indice;
            e = false;
            return true;
        }
        int arista = -1;
        if (contorno_.puntoEnArista(p.x, p.y, arista) != 3 || arista < 0) return false;
        k = arista;
        e = true;
        return true;
    };
    if (!localizar(c.L[0], c.k1, c.e1) || !localizar(c.L[c.n - 1], c.k2, c.e2)) return false;
    return !(c.k1 == c.k2 && !c.e1 && !c.e2);
}

// A notch whose points the outline would refuse (nearer than 0.2 m to a vertex) would
// leave the walls numbered for points that are not there.
bool Espacio::muescaAdmisible(const Corte& c) {
    if (!c.mismoLado()) return true;
    for (const P2& q : c.L) {
        float x, y;
        c.marcoS.aPropio(q.x, q.y, x, y);
        for (int i = 0; i < c.m; ++i)
            if (std::hypot(c.pol->dameX(i) - x, c.pol->dameY(i) - y) < 0.2f) return false;
    }
    return true;
}

namespace {

// Area of a plan outline (m²); none below three points.
double areaContorno(const std::vector<P2>& v) {
    if (v.size() < 3) return 0;
    double a = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P2& p = v[i];
        const P2& q = v[(i + 1) % v.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::fabs(a) / 2;
}

constexpr double kAreaMinimaPieza = 1e-4;   // m²

}  // namespace

// A line along the outline cuts off nothing: a piece of two vertices, or one without area,
// would be a space that is none.
bool Espacio::piezasConArea(const Corte& c) const {
    if (c.mismoLado()) return areaContorno(c.L) > kAreaMinimaPieza;
    Piezas piezas;
    trazarPiezas(c, piezas);
    return areaContorno(piezas.S) > kAreaMinimaPieza && areaContorno(piezas.N) > kAreaMinimaPieza;
}

// The new space, with its outline in its own frame.
Espacio* Espacio::crearEspacioCorte(Corte& c) {
    c.nombreN = c.planta->crearHijoNombreUnico(c.planta->dameNombre() + "_E", 2);
    auto* nuevo = dynamic_cast<Espacio*>(c.nombreN.empty() ? nullptr : U::hijoDe(c.planta, c.nombreN));
    if (!nuevo) return nullptr;
    nuevo->ponTexto("Altura", U::texto(c.planta, "AlturaEspacios"));
    const std::string nombrePolN = dameBdPoligonos()->crearHijoNombreUnico(c.nombreN + "_Pol", 9);
    nuevo->ponTexto("Poligono", nombrePolN);
    c.polN = dameBdPoligonos()->buscarPoligono(nombrePolN);
    c.marcoN.sondear(*nuevo);
    c.nombreS = nombre;
    return nuevo;
}

// Both ends inside one edge: the line becomes a notch of this space and the new space's
// outline; the walls after the edge are renumbered.
void Espacio::dividirMismoLado(Corte& c, Espacio& nuevo) {
    const int k = c.k1, n = c.n;
    const std::vector<P2>& L = c.L;
    const float d1 = std::hypot(L[0].x - contorno_.dameX(k), L[0].y - contorno_.dameY(k));
    const float d2 = std::hypot(L[n - 1].x - contorno_.dameX(k), L[n - 1].y - contorno_.dameY(k));
    std::vector<P2> paraN(n), paraS(n);
    for (int i = 0; i < n; ++i) {
        paraN[i] = d1 >= d2 ? L[i] : L[n - 1 - i];
        paraS[i] = d1 >= d2 ? L[n - 1 - i] : L[i];
    }
    escribirPoligono(c.polN, c.marcoN, paraN);
    for (int i = 0; i < n; ++i) {
        float x, y;
        c.marcoS.aPropio(paraS[i].x, paraS[i].y, x, y);
        c.pol->insertarVertice(x, y, k + i);
    }
    calcularPosicion();
    nuevo.calcularPosicion();
    const ListaTextos lista = U::nombresHijos(this);
    if (!lista.empty()) superficiesMismoLado(c, nuevo, lista);
}

void Espacio::superficiesMismoLado(Corte& c, Espacio& nuevo, const ListaTextos& lista) {
    const int k = c.k1, n = c.n;
    for (const std::string& ng : lista) {
        ObjetoBase* g = U::hijoDe(this, ng);
        if (!g || !U::esVertical(g)) continue;
        const int j = U::numeroLado(U::texto(g, "Origen"));
        if (j > k + 1) {
            g->ponTexto("Origen", U::textoLado(j + n));
            U::calcular(g);
        }
    }
    particionesCorte(nuevo, c.nombreS, c.nombreS, n);
    for (const std::string& ng : lista) {
        ObjetoBase* g = U::hijoDe(this, ng);
        if (!g || !U::esVertical(g) || U::numeroLado(U::texto(g, "Origen")) != k + 1) continue;
        U::calcular(g);
        if (!tipoNuevo(g->dameTipo()).palabra) continue;
        // The piece along the new space and the last piece of the old edge are the same
        // wall; the windows follow by their position along it.
        ObjetoBase* enNuevo = trozoPartido(nuevo, g, n);
        ObjetoBase* ultimo = trozoPartido(*this, g, k + n + 1);
        U::calcular(enNuevo);
        U::calcular(ultimo);
        if (enNuevo) {
            U::pasarVentanas(g, enNuevo, U::longitudPlanta(g));
            if (ultimo) U::pasarVentanas(enNuevo, ultimo, U::longitudPlanta(enNuevo));
        }
    }
    religarVecinos(*this, nuevo);
    calcularPosicion();
    nuevo.calcularPosicion();
}

// Ends on different edges or vertices: the outline is cut in two along the line.
void Espacio::dividirGeneral(Corte& c, Espacio& nuevo) {
    const Reparto r = repartirContornos(c);
    nuevo.calcularPosicion();
    religarVecinos(*this, nuevo);
    const ListaTextos lista = U::nombresHijos(this);
    if (!lista.empty()) {
        for (const std::string& ng : lista)
            if (ObjetoBase* g = U::hijoDe(this, ng)) repartirSuperficie(c, r, nuevo, g);
        particionesCorte(*this, c.nombreS, c.nombreN, c.n);
    }
    calcularPosicion();
    nuevo.calcularPosicion();
}

Espacio::Reparto Espacio::repartirContornos(Corte& c) {
    Piezas piezas;
    const Reparto r = trazarPiezas(c, piezas);
    c.pol->ponEntero("nVertices", static_cast<int>(piezas.propiaS.size()));
    for (int i = 0; i < static_cast<int>(piezas.propiaS.size()); ++i) {
        c.pol->ponVertice("X", i, piezas.propiaS[i].x);
        c.pol->ponVertice("Y", i, piezas.propiaS[i].y);
    }
    escribirPoligono(c.polN, c.marcoN, piezas.N);
    return r;
}

// This space from A along the line to B and on round to A, the new one from B back along
// the line to A and on to B (A, B: the ends in cutting order).
Espacio::Reparto Espacio::trazarPiezas(const Corte& c, Piezas& piezas) const {
    const int n = c.n, m = c.m;
    const std::vector<P2>& L = c.L;
    bool directo;
    if (c.k1 < c.k2) directo = true;
    else if (c.k1 > c.k2) directo = false;
    else directo = !c.e1;   // k1 = k2: the end on the vertex comes first
    const P2 A = directo ? L[0] : L[n - 1];
    const P2 B = directo ? L[n - 1] : L[0];
    Reparto r;
    r.eA = directo ? c.e1 : c.e2;
    r.eB = directo ? c.e2 : c.e1;
    const int kA = directo ? c.k1 : c.k2, kB = directo ? c.k2 : c.k1;
    std::vector<P2> Q;   // intermediate points from A to B
    for (int i = 1; i <= n - 2; ++i) Q.push_back(directo ? L[i] : L[n - 1 - i]);

    // Extended contour, in both frames: the outline's own vertices stay exact.
    std::vector<P2> Dp, Da;
    for (int i = 0; i < m; ++i) {
        Dp.push_back({c.pol->dameX(i), c.pol->dameY(i)});
        Da.push_back({contorno_.dameX(i), contorno_.dameY(i)});
        auto anadir = [&](const P2& abs) {
            float x, y;
            c.marcoS.aPropio(abs.x, abs.y, x, y);
            Dp.push_back({x, y});
            Da.push_back(abs);
        };
        if (r.eA && i == kA) anadir(A);
        if (r.eB && i == kB) anadir(B);
    }
    r.C = static_cast<int>(Dp.size());
    r.ia = r.eA ? kA + 1 : kA;
    r.ib = r.eB ? kB + (r.eA ? 1 : 0) + 1 : kB + (r.eA ? 1 : 0);

    std::vector<P2>& paraS = piezas.propiaS;
    paraS.push_back(Dp[r.ia]);
    piezas.S.push_back(Da[r.ia]);
    for (const P2& q : Q) {
        float x, y;
        c.marcoS.aPropio(q.x, q.y, x, y);
        paraS.push_back({x, y});
        piezas.S.push_back(q);
    }
    const auto seguir = [&](int i) {
        paraS.push_back(Dp[i]);
        piezas.S.push_back(Da[i]);
    };
    for (int i = r.ib; i < r.C; ++i) seguir(i);
    for (int i = 0; i < r.ia; ++i) seguir(i);
    std::vector<P2>& paraN = piezas.N;
    paraN.push_back(Da[r.ib]);
    for (int i = static_cast<int>(Q.size()) - 1; i >= 0; --i) paraN.push_back(Q[i]);
    for (int i = r.ia; i < r.ib; ++i) paraN.push_back(Da[i]);
    return r;
}

// One surface after a general cut: floors and ceilings stay (their slabs are made again
// afterwards), walls before A and after B are renumbered, walls between them move to the
// new space; walls cut at A or B are split.
void Espacio::repartirSuperficie(const Corte& c, const Reparto& r, Espacio& nuevo, ObjetoBase* g) {
    const int n = c.n;
    if (!U::esVertical(g) || EnvolventeHorizontal::esSuelo(g)) return;
    const int I = U::numeroLado(U::texto(g, "Origen"));
    if (I < 0) {
        if (U::texto(g, "Origen") == "Ninguno")
            damePuertoUI().mostrar("El Espacio que va a dividir contiene cerramientos especiales que no se "
                                   "dividir\xE1n.\n Compruebe que pertenecen al espacio adecuado",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
        return;
    }
    const int iA = r.eA ? 1 : 0, iB = r.eB ? 1 : 0;
    if (I <= r.ia) {
        g->ponTexto("Origen", U::textoLado(I + r.C + n - r.ib - 1));
        U::calcular(g);
        if (I == r.ia && r.eA) {
            // Split at A: the piece from A on goes to N.
            ObjetoBase* w = trozoPartido(nuevo, g, n);
            U::calcular(g);
            const float lg = U::longitudPlanta(g);
            if (w) {
                U::calcular(w);
                U::pasarVentanas(g, w, lg);
            }
        }
    } else if (I >= r.ib + 1 - iA) {
        g->ponTexto("Origen", U::textoLado(I + iA + iB + n - r.ib - 1));
        U::calcular(g);
    } else {
        pasarAlNuevo(c, r, nuevo, g, I);
    }
}

// A wall between A and B moves to the new space; cut at B, its piece from B on stays.
void Espacio::pasarAlNuevo(const Corte& c, const Reparto& r, Espacio& nuevo, ObjetoBase* g, int I) {
    const int n = c.n, iA = r.eA ? 1 : 0;
    const TipoNuevo t = tipoNuevo(g->dameTipo());
    ObjetoBase* w = nuevoMuro(nuevo, c.nombreN + t.sufijo, t.tipo);
    float lw = 0;
    if (w) {
        w->copiar(g);
        w->ponTexto("Origen", U::textoLado(I + iA + n - r.ia - 1));
        w->ponTexto(kConstruccion, U::texto(g, kConstruccion));
        U::calcular(w);
        lw = U::longitudPlanta(w);
        for (const std::string& nv : U::nombresHijos(w)) {
            ObjetoBase* v = U::hijoDe(w, nv);
            if (!v || v->dameTipo() != 4) continue;
            if (!U::antesDelCorte(U::real(v, "X"), lw)) quitarVentana(w, v);
            else calcularVentana(v);
        }
    }
    if (I == r.ib - iA && r.eB) {
        // Split at B: the piece from B on goes back to S.
        ObjetoBase* w2 = trozoPartido(*this, g, n);
        if (w2) {
            U::calcular(w2);
            U::pasarVentanas(g, w2, lw);
        }
    }
    for (const std::string& nv : U::nombresHijos(g))
        if (ObjetoBase* v = U::hijoDe(g, nv)) quitarVentana(g, v);
    g->borrarActor3D();
    eliminarHijo(g);
}
