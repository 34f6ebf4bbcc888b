// Splitting a space along a cutting line: the checks on the line, the new space, the two
// outlines, and the walls, windows, partitions, floors and ceilings of both pieces.
#include "Espacio.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "MarcoEspacio.h"
#include "Muro.h"
#include "Planta.h"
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

// Windows of `desde` beyond `longitud` go to `hacia`, shifted back by that length.
void pasarVentanas(ObjetoBase* desde, ObjetoBase* hacia, float longitud) {
    for (const std::string& nv : U::nombresHijos(desde)) {
        ObjetoBase* v = U::hijoDe(desde, nv);
        if (!v || v->dameTipo() != 4) continue;
        const float x = U::real(v, "X");
        if (x <= longitud) continue;
        const std::string n = hacia->dameNombre() + "_V";
        auto* c = dynamic_cast<Contenedor*>(hacia);
        const std::string nn = c ? c->crearHijoNombreUnico(n, 4) : std::string();
        ObjetoBase* copia = nn.empty() ? nullptr : U::hijoDe(hacia, nn);
        if (copia) {
            copia->copiar(v);
            char b[48];
            std::snprintf(b, sizeof b, "%.7g", x - longitud);
            copia->ponTexto("X", b);
            calcularVentana(copia);
        }
        quitarVentana(desde, v);
    }
}

// The new piece of a wall split at an end of the line: the common wall data only.
ObjetoBase* trozoPartido(Espacio& en, ObjetoBase* g, int lado) {
    const TipoNuevo t = tipoNuevo(g->dameTipo());
    ObjetoBase* w = nuevoMuro(en, en.dameNombre() + t.sufijo, t.tipo);
    if (!w) return nullptr;
    if (Muro* m = U::comoMuro(w)) m->copiarDatosMuro(g);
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

void suelosYTechos(Espacio& s, Espacio& nuevo) {
    Planta* planta = U::plantaDe(s);
    const std::string abajo = U::texto(planta, "PlantaAnterior");
    s.regenerarSuelos(abajo);
    nuevo.regenerarSuelos(abajo);
    Planta* arriba = U::plantaSuperior(planta->damePadre(), planta->dameNombre());
    if (!arriba) return;
    for (const std::string& ny : U::nombresHijos(arriba)) {
        auto* y = dynamic_cast<Espacio*>(U::hijoDe(arriba, ny));
        if (!y) continue;
        for (const std::string& nh : U::nombresHijos(y)) {
            ObjetoBase* h = U::hijoDe(y, nh);
            if (h && U::texto(h, "Origen") == "SUELO") U::quitar(*y, h);
        }
        y->regenerarSuelos(planta->dameNombre());
    }
    nuevo.regenerarTechos(arriba->dameNombre());
    s.regenerarTechos(arriba->dameNombre());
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

Espacio* Espacio::dividir(PoliLinea& linea) {
    Planta* planta = U::plantaDe(*this);
    Poligono* pol = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    const int n = linea.dameNumeroPuntos();
    if (!planta || !pol || n < 2) {
        rechazar();
        return nullptr;
    }
    calcularPosicion();
    const int m = pol->dameNumeroVertices();
    MarcoEspacio marcoS;
    if (m < 3 || contorno_.dameNumeroPuntos() != m || !marcoS.desdeEspacio(*this)) {
        rechazar();
        return nullptr;
    }
    const float radio = U::radioSeleccion();
    std::vector<P2> L(n);   // the line, in the building's frame
    for (int i = 0; i < n; ++i) L[i] = {linea.damePunto(i)[0], linea.damePunto(i)[1]};

    // 1. A freely placed end must lie on an edge of the outline.
    if (linea.dameTipoInicio() <= 0 || linea.dameTipoFin() <= 0) {
        float px, py;
        marcoS.aPropio(L[n - 1].x, L[n - 1].y, px, py);
        int j = -1;
        if (pol->clasificarPunto(px, py, j) != 3 || j < 0) {
            rechazar();
            return nullptr;
        }
        const int jw = j >= m - 1 ? 0 : j + 1;
        float qx, qy;
        if (linea.interseccionUltimoTramo(contorno_.dameX(j), contorno_.dameY(j), contorno_.dameX(jw),
                                          contorno_.dameY(jw), qx, qy) &&
            std::hypot(qx - L[n - 1].x, qy - L[n - 1].y) < radio) {
            linea.ponTipoFin(2);
            linea.ponEnConstruccion(false);
        }
    }

    // 2. Both ends on the contour.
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
    int k1 = -1, k2 = -1;
    bool e1 = false, e2 = false;
    if (!localizar(L[0], k1, e1) || !localizar(L[n - 1], k2, e2)) {
        rechazar();
        return nullptr;
    }
    // Both ends on one vertex would leave an outline through that vertex twice.
    if (k1 == k2 && !e1 && !e2) {
        rechazar();
        return nullptr;
    }

    // A notch whose points the outline would refuse (nearer than 0.2 m to a vertex)
    // would leave the walls numbered for points that are not there.
    if (k1 == k2 && e1 && e2) {
        for (const P2& q : L) {
            float x, y;
            marcoS.aPropio(q.x, q.y, x, y);
            for (int i = 0; i < m; ++i)
                if (std::hypot(pol->dameX(i) - x, pol->dameY(i) - y) < 0.2f) {
                    rechazar();
                    return nullptr;
                }
        }
    }

    // 3. Neighbours receive the ends that fall inside an edge.
    if (e1) insertarVerticeEnVecinos(L[0].x, L[0].y);
    if (e2) insertarVerticeEnVecinos(L[n - 1].x, L[n - 1].y);

    // 4. The new space.
    const std::string nombreN = planta->crearHijoNombreUnico(planta->dameNombre() + "_E", 2);
    auto* nuevo = dynamic_cast<Espacio*>(nombreN.empty() ? nullptr : U::hijoDe(planta, nombreN));
    if (!nuevo) return nullptr;
    nuevo->ponTexto("Altura", U::texto(planta, "AlturaEspacios"));

    // 5. Its outline, in its own frame.
    const std::string nombrePolN = dameBdPoligonos()->crearHijoNombreUnico(nombreN + "_Pol", 9);
    nuevo->ponTexto("Poligono", nombrePolN);
    Poligono* polN = dameBdPoligonos()->buscarPoligono(nombrePolN);
    MarcoEspacio marcoN;
    marcoN.sondear(*nuevo);
    const std::string nombreS = nombre;

    if (k1 == k2 && e1 && e2) {
        // 6. Same-edge split.
        const int k = k1;
        const float d1 = std::hypot(L[0].x - contorno_.dameX(k), L[0].y - contorno_.dameY(k));
        const float d2 = std::hypot(L[n - 1].x - contorno_.dameX(k), L[n - 1].y - contorno_.dameY(k));
        std::vector<P2> paraN(n), paraS(n);
        for (int i = 0; i < n; ++i) {
            paraN[i] = d1 >= d2 ? L[i] : L[n - 1 - i];
            paraS[i] = d1 >= d2 ? L[n - 1 - i] : L[i];
        }
        escribirPoligono(polN, marcoN, paraN);
        for (int i = 0; i < n; ++i) {
            float x, y;
            marcoS.aPropio(paraS[i].x, paraS[i].y, x, y);
            pol->insertarVertice(x, y, k + i);
        }
        calcularPosicion();
        nuevo->calcularPosicion();

        // Surfaces (same edge).
        const ListaTextos lista = U::nombresHijos(this);
        if (lista.empty()) return nuevo;
        for (const std::string& ng : lista) {
            ObjetoBase* g = U::hijoDe(this, ng);
            if (!g || !U::esVertical(g)) continue;
            const int j = U::numeroLado(U::texto(g, "Origen"));
            if (j > k + 1) {
                g->ponTexto("Origen", U::textoLado(j + n));
                U::calcular(g);
            }
        }
        particionesCorte(*nuevo, nombreS, nombreS, n);
        for (const std::string& ng : lista) {
            ObjetoBase* g = U::hijoDe(this, ng);
            if (!g || !U::esVertical(g) || U::numeroLado(U::texto(g, "Origen")) != k + 1) continue;
            U::calcular(g);
            nuevo->ponEntero("Contorno", n - 1);
            ponEntero("Contorno", k + n);
            const TipoNuevo t = tipoNuevo(g->dameTipo());
            if (!t.palabra) continue;
            U::calcular(crearSuperficie(t.palabra, t.tipo));
            U::calcular(nuevo->crearSuperficie(t.palabra, t.tipo));
        }
        religarVecinos(*this, *nuevo);
        calcularPosicion();
        nuevo->calcularPosicion();
        for (const std::string& ng : U::nombresHijos(this)) {
            ObjetoBase* g = U::hijoDe(this, ng);
            if (g && g->dameTipo() != 6 && U::texto(g, "Origen") == "SUELO") U::quitar(*this, g);
        }
        suelosYTechos(*this, *nuevo);
        return nuevo;
    }

    // 7. General split: ends in cutting order.
    bool directo;
    if (k1 < k2) directo = true;
    else if (k1 > k2) directo = false;
    else directo = !e1;   // k1 = k2: the end on the vertex comes first
    const P2 A = directo ? L[0] : L[n - 1];
    const P2 B = directo ? L[n - 1] : L[0];
    const bool eA = directo ? e1 : e2, eB = directo ? e2 : e1;
    const int kA = directo ? k1 : k2, kB = directo ? k2 : k1;
    std::vector<P2> Q;   // intermediate points from A to B
    for (int i = 1; i <= n - 2; ++i) Q.push_back(directo ? L[i] : L[n - 1 - i]);

    // Extended contour, in both frames: the outline's own vertices stay exact.
    std::vector<P2> Dp, Da;
    for (int i = 0; i < m; ++i) {
        Dp.push_back({pol->dameX(i), pol->dameY(i)});
        Da.push_back({contorno_.dameX(i), contorno_.dameY(i)});
        auto anadir = [&](const P2& abs) {
            float x, y;
            marcoS.aPropio(abs.x, abs.y, x, y);
            Dp.push_back({x, y});
            Da.push_back(abs);
        };
        if (eA && i == kA) anadir(A);
        if (eB && i == kB) anadir(B);
    }
    const int C = static_cast<int>(Dp.size());
    const int ia = eA ? kA + 1 : kA;
    const int ib = eB ? kB + (eA ? 1 : 0) + 1 : kB + (eA ? 1 : 0);

    // S: A, the line, B, and on to A.
    std::vector<P2> paraS;
    paraS.push_back(Dp[ia]);
    for (const P2& q : Q) {
        float x, y;
        marcoS.aPropio(q.x, q.y, x, y);
        paraS.push_back({x, y});
    }
    for (int i = ib; i < C; ++i) paraS.push_back(Dp[i]);
    for (int i = 0; i < ia; ++i) paraS.push_back(Dp[i]);
    pol->ponEntero("nVertices", static_cast<int>(paraS.size()));
    for (int i = 0; i < static_cast<int>(paraS.size()); ++i) {
        pol->ponVertice("X", i, paraS[i].x);
        pol->ponVertice("Y", i, paraS[i].y);
    }
    // N: B, the line backwards, A, and on to B.
    std::vector<P2> paraN;
    paraN.push_back(Da[ib]);
    for (int i = static_cast<int>(Q.size()) - 1; i >= 0; --i) paraN.push_back(Q[i]);
    for (int i = ia; i < ib; ++i) paraN.push_back(Da[i]);
    escribirPoligono(polN, marcoN, paraN);
    nuevo->calcularPosicion();

    // Surfaces (general).
    religarVecinos(*this, *nuevo);
    const ListaTextos lista = U::nombresHijos(this);
    if (!lista.empty()) {
        for (const std::string& ng : lista) {
            ObjetoBase* g = U::hijoDe(this, ng);
            if (!g) continue;
            if (!U::esVertical(g)) {
                U::quitar(*this, g);
                continue;
            }
            const int I = U::numeroLado(U::texto(g, "Origen"));
            if (I < 0) {
                if (U::texto(g, "Origen") == "Ninguno")
                    damePuertoUI().mostrar("El Espacio que va a dividir contiene cerramientos especiales que no se "
                                           "dividir\xE1n.\n Compruebe que pertenecen al espacio adecuado",
                                           "Informaci\xF3n", PuertoUI::Icono::informacion);
                continue;
            }
            const int iA = eA ? 1 : 0, iB = eB ? 1 : 0;
            if (I <= ia) {
                g->ponTexto("Origen", U::textoLado(I + C + n - ib - 1));
                U::calcular(g);
                if (I == ia && eA) {
                    // Split at A: the piece from A on goes to N.
                    ObjetoBase* w = trozoPartido(*nuevo, g, n);
                    U::calcular(g);
                    const float lg = U::longitudPlanta(g);
                    if (w) {
                        U::calcular(w);
                        pasarVentanas(g, w, lg);
                    }
                }
            } else if (I >= ib + 1 - iA) {
                g->ponTexto("Origen", U::textoLado(I + iA + iB + n - ib - 1));
                U::calcular(g);
            } else {
                // Moves to N.
                const TipoNuevo t = tipoNuevo(g->dameTipo());
                ObjetoBase* w = nuevoMuro(*nuevo, nombreN + t.sufijo, t.tipo);
                float lw = 0;
                if (w) {
                    w->copiar(g);
                    w->ponTexto("Origen", U::textoLado(I + iA + n - ia - 1));
                    w->ponTexto(kConstruccion, U::texto(g, kConstruccion));
                    U::calcular(w);
                    lw = U::longitudPlanta(w);
                    for (const std::string& nv : U::nombresHijos(w)) {
                        ObjetoBase* v = U::hijoDe(w, nv);
                        if (!v || v->dameTipo() != 4) continue;
                        if (U::real(v, "X") > lw) quitarVentana(w, v);
                        else calcularVentana(v);
                    }
                }
                if (I == ib - iA && eB) {
                    // Split at B: the piece from B on goes back to S.
                    ObjetoBase* w2 = trozoPartido(*this, g, n);
                    if (w2) {
                        U::calcular(w2);
                        pasarVentanas(g, w2, lw);
                    }
                }
                for (const std::string& nv : U::nombresHijos(g))
                    if (ObjetoBase* v = U::hijoDe(g, nv)) quitarVentana(g, v);
                g->borrarActor3D();
                eliminarHijo(g);
            }
        }
        particionesCorte(*this, nombreS, nombreN, n);
        calcularPosicion();
        nuevo->calcularPosicion();
        suelosYTechos(*this, *nuevo);
    }
    calcularPosicion();
    nuevo->calcularPosicion();
    return nuevo;
}
