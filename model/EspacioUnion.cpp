// The real join of two spaces of one floor that share a chain of contour vertices.
#include "Espacio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DerivacionForjados.h"
#include "EnvolventeHorizontal.h"
#include "MarcoEspacio.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "ResultadoUnion.h"
#include "UnionEspacios.h"
#include "UtilSuperficies.h"
#include "Ventana.h"
#include "bdPoligonos.h"
#include "climate/Defectos.h"
#include "platform/PuertoUI.h"

namespace {

using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";
const std::string kPregunta = "No se pueden unir los espacios. \xBF" "Desea unirlos de virtualmente?";

ResultadoUnion preguntar(const std::string& texto) {
    return damePuertoUI().preguntar(texto, "Informaci\xF3n") ? ResultadoUnion::unirVirtualmente
                                                              : ResultadoUnion::rechazada;
}

// Common vertices of one contour with the other: index in the other, or -1.
std::vector<int> comunes(Coordenadas& de, Coordenadas& en) {
    std::vector<int> c(de.dameNumeroPuntos(), -1);
    for (int i = 0; i < de.dameNumeroPuntos(); ++i) {
        int j = -1;
        if (en.buscarVerticeCercano(de.dameX(i), de.dameY(i), j)) c[i] = j;
    }
    return c;
}

// The shared run, and whether it is one unbroken run taken cyclically.
bool tramo(const std::vector<int>& c, int& primero, int& ultimo, int& cuenta) {
    const int n = static_cast<int>(c.size());
    cuenta = 0;
    for (int v : c)
        if (v >= 0) ++cuenta;
    primero = ultimo = -1;
    if (n == 0 || cuenta == 0) return false;
    if (c[0] < 0 || c[n - 1] < 0) {
        for (int i = 0; i < n; ++i)
            if (c[i] >= 0) {
                if (primero < 0) primero = i;
                ultimo = i;
            }
    } else {
        primero = n - 1;
        while (primero > 0 && c[primero - 1] >= 0) --primero;
        ultimo = 0;
        for (int i = 0; i < primero; ++i)
            if (c[i] >= 0) ultimo = i;
    }
    // Unbroken: the run from primero to ultimo (cyclically) holds every shared vertex.
    int largo = ultimo >= primero ? ultimo - primero + 1 : n - primero + ultimo + 1;
    if (cuenta == n) largo = n;
    return largo == cuenta;
}

// Edge j (from vertex j to j+1, counted from 0) lies on the shared run.
bool enTramo(int j, int primero, int ultimo) {
    if (primero < ultimo) return j >= primero && j <= ultimo - 1;
    return j >= primero || j < ultimo;
}

void rehacerEnBase(Espacio& base, ObjetoBase* s) { UnionEspacios::copiarEnBase(base, s); }

// The shared run of both contours: from vertex eA back to fA of the base, from sB to lB
// of the other; the other's walls follow the base's `o` edges in the merged contour.
struct Tramo {
    int nA = 0, nB = 0;
    int eA = 0, fA = 0, sB = 0, lB = 0;
    int o = 0;
};

// The base's surfaces: floors, ceilings, walls on the shared run and partitions toward the
// other space go; walls without an edge are made again by their vertices; the rest follow
// their edges in the merged contour.
void superficiesBase(Espacio& base, const std::string& nombreB, const Tramo& t) {
    for (const std::string& ns : U::nombresHijos(&base)) {
        ObjetoBase* s = U::hijoDe(&base, ns);
        if (!s) continue;
        const std::string origen = U::texto(s, "Origen");
        const bool haciaB = s->dameTipo() == 5 && U::texto(s, "Vecino") == nombreB;
        if (EnvolventeHorizontal::esHorizontal(s)) {
            // Floors and ceilings stay where they stand: the joined space's slabs take them over.
            continue;
        } else if (origen == "Ninguno") {
            if (!haciaB) rehacerEnBase(base, s);
            U::quitar(base, s);
        } else if (haciaB) {
            U::quitar(base, s);
        } else {
            const int k = U::numeroLado(origen);
            if (k < 1) continue;
            const int j = k - 1;
            if (enTramo(j, t.eA, t.fA)) {
                U::quitar(base, s);
            } else {
                s->ponTexto("Origen", U::textoLado(((j - t.fA) % t.nA + t.nA) % t.nA + 1));
                if (Muro* m = U::comoMuro(s)) m->actualizarGeometria();
            }
        }
    }
}

// The other space's surfaces, carried into the base as they follow its edges.
void superficiesOtro(Espacio& base, Espacio& otro, const Tramo& t) {
    for (const std::string& ns : U::nombresHijos(&otro)) {
        ObjetoBase* s = U::hijoDe(&otro, ns);
        if (!s) continue;
        const std::string origen = U::texto(s, "Origen");
        const bool haciaA = s->dameTipo() == 5 && U::texto(s, "Vecino") == base.dameNombre();
        if (haciaA) {
            U::quitar(otro, s);
            continue;
        }
        if (origen == "Ninguno") {
            // Every kind is carried, so nothing ends with the deleted space.
            rehacerEnBase(base, s);
            U::quitar(otro, s);
            continue;
        }
        const int k = U::numeroLado(origen);
        if (k < 1) {
            // No edge to follow: it keeps its place by its own vertices.
            rehacerEnBase(base, s);
            U::quitar(otro, s);
            continue;
        }
        const int j = k - 1;
        if (enTramo(j, t.sB, t.lB)) {
            U::quitar(otro, s);
            continue;
        }
        const int tipo = s->dameTipo();
        const std::string prefijo = base.dameNombre() + (tipo == 5 ? "_PI" : "_PE");
        const std::string n = base.crearHijoNombreUnico(prefijo, static_cast<unsigned char>(tipo));
        ObjetoBase* nueva = n.empty() ? nullptr : U::hijoDe(&base, n);
        if (nueva) {
            nueva->copiar(s);
            nueva->ponTexto("Origen", U::textoLado(t.o + ((j - t.lB) % t.nB + t.nB) % t.nB));
            if (Muro* m = U::comoMuro(nueva)) m->actualizarGeometria();
        }
        U::quitar(otro, s);
    }
}

// Partitions that faced the other space face the base.
void religarParticiones(Espacio& base, const std::string& nombreB) {
    ObjetoBase* edificio = U::edificioDe(base);
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* p = edificio->dameHijo(i);
        for (int j = 0; j < p->dameNumeroHijos(); ++j) {
            ObjetoBase* e = p->dameHijo(j);
            for (int k = 0; k < e->dameNumeroHijos(); ++k) {
                ObjetoBase* s = e->dameHijo(k);
                if (s->dameTipo() == 5 && U::texto(s, "Vecino") == nombreB) s->ponTexto("Vecino", base.dameNombre());
            }
        }
    }
}

// The walls of a space standing on an edge (counted from 1).
std::vector<ObjetoBase*> murosEnLado(Espacio& e, int lado) {
    std::vector<ObjetoBase*> r;
    for (int i = 0; i < e.dameNumeroHijos(); ++i) {
        ObjetoBase* s = e.dameHijo(i);
        if (U::comoMuro(s) && U::esVertical(s) && U::numeroLado(U::texto(s, "Origen")) == lado) r.push_back(s);
    }
    return r;
}

// What makes two pieces one wall: kind, construction, partition type and neighbour,
// absorptance, height and depth.
std::string firmaMuro(ObjetoBase* m) {
    std::string f = std::to_string(m->dameTipo());
    for (const char* p : {"Construcci\xF3n", "TipoParamento", "Vecino", "Absortividad", "Altura", "Z", "Profundidad"})
        f += '|' + U::texto(m, p);
    return f;
}

// Contour vertex `v` of a space lies on the straight line of its two edges, and the
// walls on both edges pair up as pieces of the same walls.
bool verticeEnRecta(Espacio& e, int v) {
    Coordenadas& c = e.dameContorno();
    const int n = c.dameNumeroPuntos();
    if (n <= 3) return false;
    const int a = (v + n - 1) % n, b = (v + 1) % n;
    const double ux = c.dameX(b) - c.dameX(a), uy = c.dameY(b) - c.dameY(a);
    const double wx = c.dameX(v) - c.dameX(a), wy = c.dameY(v) - c.dameY(a);
    const double largo = std::hypot(ux, uy);
    if (largo <= 0 || std::fabs(ux * wy - uy * wx) / largo > 0.01) return false;
    const double t = (ux * wx + uy * wy) / (largo * largo);
    if (t <= 0 || t >= 1) return false;
    std::vector<std::string> entra, sale;
    for (ObjetoBase* m : murosEnLado(e, v == 0 ? n : v)) entra.push_back(firmaMuro(m));
    for (ObjetoBase* m : murosEnLado(e, v + 1)) sale.push_back(firmaMuro(m));
    std::sort(entra.begin(), entra.end());
    std::sort(sale.begin(), sale.end());
    return entra == sale;
}

// Takes vertex `v` out of a space's outline: each wall of the edge after it joins the
// wall of the same firm on the edge before it, with its windows, and the walls after
// it move back one edge.
void quitarVerticeEnRecta(Espacio& e, int v) {
    Poligono* pol = dameBdPoligonos()->buscarPoligono(e.damePoligono());
    const int n = e.dameContorno().dameNumeroPuntos();
    if (!pol || pol->dameNumeroVertices() != n) return;
    const int entra = v == 0 ? n : v, sale = v + 1;
    std::vector<ObjetoBase*> primeros = murosEnLado(e, entra);
    for (ObjetoBase* segundo : murosEnLado(e, sale)) {
        const auto par = std::find_if(primeros.begin(), primeros.end(),
                                      [&](ObjetoBase* m) { return firmaMuro(m) == firmaMuro(segundo); });
        if (par == primeros.end()) continue;
        U::pasarVentanas(segundo, *par, U::longitudPlanta(*par), true);
        U::quitar(e, segundo);
        primeros.erase(par);
    }
    std::vector<std::pair<float, float>> puntos;
    for (int i = 0; i < n; ++i)
        if (i != v) puntos.push_back({pol->dameX(i), pol->dameY(i)});
    pol->ponEntero("nVertices", n - 1);
    for (int i = 0; i < n - 1; ++i) {
        pol->ponVertice("X", i, puntos[i].first);
        pol->ponVertice("Y", i, puntos[i].second);
    }
    e.calcularPosicion();
    for (const std::string& ns : U::nombresHijos(&e)) {
        ObjetoBase* s = U::hijoDe(&e, ns);
        if (!s || !U::comoMuro(s)) continue;
        const std::string origen = U::texto(s, "Origen");
        const int k = U::numeroLado(origen);
        if (k > sale) s->ponTexto("Origen", U::textoLado(k - 1));
        if (k > 0 || origen == "SUELO" || origen == "TECHO") U::comoMuro(s)->actualizarGeometria();
    }
}

// A split cut the outline of the space and of its neighbours at a point: where the
// joined space has walls on both sides of it that pair up as pieces of the same walls,
// and every space of the floor with a vertex there runs straight on through it with the
// same walls on both sides, the vertex goes from all of them and the pieces are one
// wall again. Vertices without walls to join are kept.
void quitarCorteEnRecta(Espacio& base, Planta& planta, float x, float y) {
    std::vector<std::pair<Espacio*, int>> conVertice;
    bool conMuros = false;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i) {
        auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i));
        if (!e) continue;
        Coordenadas& c = e->dameContorno();
        for (int v = 0; v < c.dameNumeroPuntos(); ++v)
            if (std::hypot(c.dameX(v) - x, c.dameY(v) - y) < 0.01f) {
                if (!verticeEnRecta(*e, v)) return;
                if (e == &base) conMuros = !murosEnLado(*e, v + 1).empty();
                conVertice.push_back({e, v});
                break;
            }
    }
    if (!conMuros) return;
    for (const auto& [e, v] : conVertice) quitarVerticeEnRecta(*e, v);
}

}  // namespace

ResultadoUnion Espacio::unir(Espacio* otro) {
    if (!otro || otro == this) return ResultadoUnion::rechazada;
    Planta* planta = U::plantaDe(*this);
    if (!planta) return ResultadoUnion::rechazada;
    // Spaces of different floors can only be joined virtually.
    if (otro->damePadre() != planta) return ResultadoUnion::unirVirtualmente;
    calcularPosicion();
    otro->calcularPosicion();
    Coordenadas& ca = contorno_;
    Coordenadas& cb = otro->dameContorno();
    Tramo t;
    t.nA = ca.dameNumeroPuntos();
    t.nB = cb.dameNumeroPuntos();
    const std::vector<int> cA = comunes(ca, cb), cB = comunes(cb, ca);
    int dA, dB;
    const bool seguidoA = tramo(cA, t.eA, t.fA, dA);
    const bool seguidoB = tramo(cB, t.sB, t.lB, dB);
    if (!seguidoA || dA < 2 || !seguidoB || dB < 2 || dA != dB) return preguntar(kPregunta);
    if (dB == t.nB)
        return preguntar("Todos los v\xE9rtices del espacio a unir son comunes. " + kPregunta);
    if (dA == t.nA)
        return preguntar("Todos los v\xE9rtices del espacio Base son comunes. " + kPregunta);
    if (t.nA + t.nB - 2 * dA + 2 < 4) return preguntar(kPregunta);
    MarcoEspacio marco;
    Poligono* pol = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    if (!pol || !marco.desdeEspacio(*this)) return preguntar(kPregunta);

    // The floors and ceilings of both stand where they are while the outlines join; the
    // slabs of the joined space are made afterwards, taking over what they held.
    const std::map<std::string, std::string> llevadas = EnvolventeHorizontal::llevar(*otro, *this);
    const EnvolventeHorizontal::Fijadas fijadas = EnvolventeHorizontal::fijar(*this, true);
    t.o = unirContornos(*otro, marco, *pol, t.eA, t.fA, t.sB, t.lB);
    const std::string nombreB = otro->dameNombre();
    superficiesBase(*this, nombreB, t);
    superficiesOtro(*this, *otro, t);
    religarParticiones(*this, nombreB);
    // The other space goes, with its outline.
    const std::string polB = otro->damePoligono();
    otro->borrarActor3D();
    planta->eliminarHijo(otro);
    if (Poligono* pb = dameBdPoligonos()->buscarPoligono(polB))
        if (pb != pol) dameBdPoligonos()->eliminarHijo(pb);
    // Where the two outlines met, a vertex in a straight edge is what a split left.
    const float x0 = contorno_.dameX(0), y0 = contorno_.dameY(0);
    const float x1 = contorno_.dameX(t.o - 1), y1 = contorno_.dameY(t.o - 1);
    quitarCorteEnRecta(*this, *planta, x0, y0);
    quitarCorteEnRecta(*this, *planta, x1, y1);
    EnvolventeHorizontal::reponer(fijadas);
    if (multiplicado_ == 0 && tipoEspacio_ == "No habitable" &&
        U::buscarPlanta(U::edificioDe(*this), U::texto(planta, "PlantaAnterior"))) {
        actualizarVecinos();
        crearParticionesEnVecinos();
    }
    if (ObjetoBase* edificio = U::edificioDe(*this)) {
        OpcionesDerivacion opciones;
        opciones.cabecera = "Los forjados se han rehecho al unir " + nombre + " y " + nombreB + ".";
        opciones.nombresAntes = llevadas;
        derivarForjados(*edificio, {planta}, opciones);
    }
    return ResultadoUnion::unidos;
}

// The merged contour, from the base's run end round to its start and on through the
// other's vertices off the run, written into the base's own outline; the number of the
// base's vertices in it.
int Espacio::unirContornos(Espacio& otro, const MarcoEspacio& marco, Poligono& pol, int eA, int fA, int sB,
                           int lB) {
    Coordenadas& ca = contorno_;
    Coordenadas& cb = otro.dameContorno();
    const int nA = ca.dameNumeroPuntos(), nB = cb.dameNumeroPuntos();
    std::vector<std::pair<float, float>> unido;
    for (int i = fA;; i = (i + 1) % nA) {
        unido.push_back({ca.dameX(i), ca.dameY(i)});
        if (i == eA) break;
    }
    const int o = static_cast<int>(unido.size());
    for (int j = (lB + 1) % nB; j != sB; j = (j + 1) % nB) unido.push_back({cb.dameX(j), cb.dameY(j)});
    pol.ponEntero("nVertices", static_cast<int>(unido.size()));
    for (int i = 0; i < static_cast<int>(unido.size()); ++i) {
        float x, y;
        marco.aPropio(unido[i].first, unido[i].second, x, y);
        pol.ponVertice("X", i, x);
        pol.ponVertice("Y", i, y);
    }
    calcularPosicion();
    return o;
}
