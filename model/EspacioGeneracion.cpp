// Generation of a space's walls, floors and ceilings from its outline, the floor's
// outline and the spaces above and below, and the wall upkeep after a vertex deletion.
#include "Espacio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ElementosSinTerminar.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "TrozosRegion.h"
#include "UtilSuperficies.h"
#include "bdPoligonos.h"

namespace {

using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";
const std::string kInclinacion = "Inclinaci\xF3n";

struct RegistroVertice {
    int enContorno = -1, a = -1, b = -1;
};

// A plan polygon of absolute points, for the edge queries with the outline's tolerances.
std::unique_ptr<Poligono> poligonoAbsoluto(const Coordenadas& c) {
    auto p = std::make_unique<Poligono>("");
    p->ponEntero("nVertices", c.dameNumeroPuntos());
    for (int i = 0; i < c.dameNumeroPuntos(); ++i) {
        p->ponVertice("X", i, c.dameX(i));
        p->ponVertice("Y", i, c.dameY(i));
    }
    return p;
}

int claseVertical(Espacio& e) {
    Planta* p = U::plantaDe(e);
    const float z = (p ? p->dameZ() : 0.0f) + U::real(&e, "Z");
    const float h = U::real(&e, "Altura");
    if (z >= 0) return 0;
    return z + h > 0.01f ? 1 : 2;
}

// Walls of the current edge for a vertical class; the one to recompute afterwards.
ObjetoBase* murosDelLado(Espacio& e, int clase) {
    Planta* p = U::plantaDe(e);
    const float z = (p ? p->dameZ() : 0.0f) + U::real(&e, "Z");
    const float h = U::real(&e, "Altura");
    if (clase == 2) return e.crearSuperficie("ContactoTerreno", 6);
    if (clase == 0) return e.crearSuperficie("ParedExterior", 3);
    ObjetoBase* exterior = e.crearSuperficie("ParedExterior", 3);
    if (exterior) {
        exterior->ponTexto("Altura", U::fijo2(h + z));
        exterior->ponTexto("Z", U::fijo2(-z));
    }
    ObjetoBase* terreno = e.crearSuperficie("ContactoTerreno", 6);
    if (terreno) terreno->ponTexto("Altura", U::fijo2(-z));
    U::calcular(terreno);
    return exterior;
}

std::vector<RegistroVertice> registros(Espacio& e, Planta* planta) {
    std::vector<RegistroVertice> r(e.dameNumeroVertices());
    Poligono* pf = planta ? dameBdPoligonos()->buscarPoligono(planta->damePoligono()) : nullptr;
    if (!pf) return r;
    // Both outlines in the building's frame: a floor or space with an origin or an
    // azimuth compares where they really stand.
    if (planta->dameContorno().dameNumeroPuntos() != pf->dameNumeroVertices()) planta->calcularContorno();
    auto suelo = poligonoAbsoluto(planta->dameContorno());
    const int nf = suelo->dameNumeroVertices();
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
        const float x = e.dameContorno().dameX(i), y = e.dameContorno().dameY(i);
        const int lado = suelo->buscarLado(x, y);
        if (lado >= 0) r[i] = {1, lado, lado};
        const int v = suelo->buscarVertice(x, y);
        if (v >= 0) {
            r[i].a = v;
            r[i].b = v == 0 ? nf - 1 : v - 1;
        }
    }
    return r;
}

bool enContorno(const std::vector<RegistroVertice>& r, int i) {
    const RegistroVertice& a = r[i];
    const RegistroVertice& b = r[(i + 1) % r.size()];
    return a.enContorno == 1 && b.enContorno == 1 && a.a == b.b;
}

// Area of a surface's own polygon; false when it has none.
bool areaPoligonoPropio(ObjetoBase* s, float& area) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(U::texto(s, "Poligono"));
    if (!p) return false;
    p->calcularArea(area);
    return true;
}

// The area test of a generated floor or ceiling part.
void ajustarParte(Espacio& e, ObjetoBase* parte, float areaEspacio, double tolerancia,
                  const std::string& origen, bool parcialConOrigen) {
    float aw = 0;
    if (!areaPoligonoPropio(parte, aw)) return;
    if (aw < 0.1f) {
        U::quitar(e, parte);
        return;
    }
    if (std::fabs(areaEspacio / aw - 1) >= tolerancia) {
        if (parcialConOrigen) {
            parte->ponTexto("Origen", origen);
            parte->ponTexto(kInclinacion, "0");
            if (Muro* m = U::comoMuro(parte)) m->ponEstado("colorInclinaci\xF3n", clGreen);
        }
        U::calcular(parte);
        return;
    }
    // The part is the whole floor or ceiling: it stands on the space's outline. Its free
    // vertices go with their polygon, or it would name a polygon that no longer exists.
    const std::string pol = U::texto(parte, "Poligono");
    if (Poligono* p = dameBdPoligonos()->buscarPoligono(pol)) dameBdPoligonos()->eliminarHijo(p);
    if (Muro* m = U::comoMuro(parte)) m->olvidarVertices3D();
    parte->ponTexto("Poligono", "Ninguno");
    for (const char* c : {"X", "Y", "Z", "Inclinaci\xF3n", "Azimuth"}) parte->ponTexto(c, "0");
    if (Muro* m = U::comoMuro(parte))
        for (const char* c : {"colorX", "colorY", "colorZ", "colorInclinaci\xF3n", "colorAzimuth", "colorPol\xEDgono"})
            m->ponEstado(c, clGreen);
    parte->ponTexto("Origen", origen);
    U::calcular(parte);
}

ObjetoBase* crearParte(Espacio& e, int tipo, const std::string& sufijo, const std::string& construccion,
                       const AreaBooleana::Contorno& contorno, bool invertir, float z) {
    const std::string n = e.crearHijoNombreUnico(e.dameNombre() + sufijo, static_cast<unsigned char>(tipo));
    Muro* m = U::comoMuro(n.empty() ? nullptr : e.buscarPorNombre(n));
    if (!m) return nullptr;
    m->ponTexto(kConstruccion, construccion);
    m->ponGenerador(U::plantaDe(e), e.dameNombre());
    Coordenadas puntos;
    const int k = static_cast<int>(contorno.size());
    puntos.reservar(k);
    for (int i = 0; i < k; ++i) {
        const auto& p = contorno[invertir ? k - 1 - i : i];
        puntos.ponPunto(i, p.x / 1000.0f, p.y / 1000.0f, z);
    }
    m->ponVertices3D(puntos);
    return m;
}

const AreaBooleana* areaDe(Espacio& e) {
    Coordenadas& c = e.dameContorno();
    if (!c.damePoligonoBooleano()) c.prepararPoligonoBooleano();
    return c.damePoligonoBooleano();
}

float areaPoligonoEspacio(Espacio& e) {
    float a = 0;
    if (Poligono* p = dameBdPoligonos()->buscarPoligono(e.damePoligono())) p->calcularArea(a);
    return a;
}

// The space's plan under or over the spaces of the floor named (empty without that floor);
// null when the Boolean step failed.
std::unique_ptr<AreaBooleana> frenteA(Espacio& e, const std::string& otraPlanta) {
    Planta* otra = U::buscarPlanta(U::edificioDe(e), otraPlanta);
    const AreaBooleana* propia = areaDe(e);
    if (!otra || !propia) return std::make_unique<AreaBooleana>();
    auto juntos = std::make_unique<AreaBooleana>();
    for (int i = 0; i < otra->dameNumeroHijos() && juntos; ++i) {
        auto* s = dynamic_cast<Espacio*>(otra->dameHijo(i));
        const AreaBooleana* a = s && !enCurso(*s) ? areaDe(*s) : nullptr;
        if (a) juntos = AreaBooleana::operar(*juntos, *a, AreaBooleana::Operacion::unir);
    }
    return juntos ? AreaBooleana::operar(*propia, *juntos, AreaBooleana::Operacion::intersectar) : nullptr;
}

}  // namespace

void Espacio::generarMuros() { generarMurosYParticiones(false); }

void Espacio::generarMurosYParticiones(bool particiones) {
    const int ns = contorno_.dameNumeroPuntos();
    if (ns == 0) return;
    Planta* planta = U::plantaDe(*this);
    const std::vector<RegistroVertice> r = registros(*this, planta);
    const int clase = claseVertical(*this);
    for (int i = 0; i < ns; ++i) {
        if (enContorno(r, i)) {
            ladoActual_ = i;
            U::calcular(murosDelLado(*this, clase));
        } else if (particiones) {
            ladoActual_ = i;
            U::calcular(crearSuperficie("ParedInterior", 5));
        }
    }
}

void Espacio::emparejarParticionesVerticales(const ListaTextos& vecinos) {
    Planta* planta = U::plantaDe(*this);
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& nw : nombres) {
        Muro* w = U::comoMuro(buscarPorNombre(nw));
        if (!w || w->damePadre() != this || w->dameTipo() != 5) continue;
        Estado estado = 0;
        w->dameEstado(kInclinacion, estado);
        const std::string pol = U::texto(w, "Poligono");
        const std::string origen = U::texto(w, "Origen");
        if (estado != clGreen || (pol != "Ninguno" && !pol.empty()) || !U::esVertical(w) || w->estaEnSuelo())
            continue;
        if (w->dameNumeroVertices() < 3) return;
        float x0, y0, z0, x1, y1, z1;
        w->dameVertice(0, x0, y0, z0);
        w->dameVertice(1, x1, y1, z1);
        const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        bool emparejada = false;
        for (const std::string& nv : vecinos) {
            auto* vecino = dynamic_cast<Espacio*>(planta ? planta->buscarPorNombre(nv) : nullptr);
            if (!vecino || !vecino->damePoligonoPlanta()) continue;
            // The midpoint is absolute: test it against the neighbour's absolute contour.
            const int e = poligonoAbsoluto(vecino->dameContorno())->buscarLado(mx, my);
            if (e < 0) continue;
            const std::string lado = U::textoLado(e + 1);
            for (int i = 0; i < vecino->dameNumeroHijos(); ++i) {
                ObjetoBase* h = vecino->dameHijo(i);
                if (h->dameTipo() == 5 && U::texto(h, "Origen") == lado) {
                    h->borrarActor3D();
                    vecino->eliminarHijo(h);
                    break;
                }
            }
            if (U::entero(vecino, "Multiplicado") != 0) {
                w->ponTexto("TipoParamento", "ADIABATICO");
                w->ponTexto("Vecino", nombre);
            } else {
                w->ponTexto("Vecino", vecino->dameNombre());
                w->ponTexto("TipoParamento", "ESTANDAR");
            }
            emparejada = true;
        }
        if (emparejada || U::texto(w, "TipoParamento") == "ADIABATICO") continue;
        // No neighbour behind it: back to an outside wall on its edge. A partition
        // without an edge number has no edge to go back to and stays.
        const int n = U::numeroLado(origen);
        if (n < 1) continue;
        w->borrarActor3D();
        eliminarHijo(w);
        const int guardado = ladoActual_;
        ladoActual_ = n - 1;
        U::calcular(murosDelLado(*this, claseVertical(*this)));
        ladoActual_ = guardado;
    }
}

void Espacio::regenerarSuelos(const std::string& plantaInferior) {
    Planta* planta = U::plantaDe(*this);
    Planta* abajo = U::buscarPlanta(U::edificioDe(*this), plantaInferior);
    if (!abajo) {
        const bool exterior = planta && planta->dameZ() > 0;
        ObjetoBase* suelo = dameSuelo();
        if (suelo && suelo->dameTipo() == (exterior ? 3 : 6)) return;
        if (suelo) U::quitar(*this, suelo);
        U::calcular(crearSuperficie(exterior ? "SueloExterior" : "Suelo", exterior ? 3 : 6));
        return;
    }
    const AreaBooleana* propia = areaDe(*this);
    if (!propia) return;
    // Every Boolean operation first: a failure changes nothing and is reported.
    struct Interior {
        Espacio* debajo;
        std::vector<AreaBooleana::Contorno> trozos;
    };
    std::vector<Interior> interiores;
    auto resto = std::make_unique<AreaBooleana>(*propia);
    for (int i = 0; i < abajo->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<Espacio*>(abajo->dameHijo(i));
        // A space being drawn is not part of the building yet: nothing is laid over it.
        if (!s || enCurso(*s)) continue;
        const AreaBooleana* otra = areaDe(*s);
        if (!otra) continue;
        auto inter = AreaBooleana::operar(*propia, *otra, AreaBooleana::Operacion::intersectar);
        resto = inter ? AreaBooleana::operar(*resto, *otra, AreaBooleana::Operacion::restar) : nullptr;
        Interior in{s, {}};
        if (!resto || !TrozosRegion::trocear(*inter, Muro::kMaxVertices3D, in.trozos)) {
            U::avisarFalloBooleano(nombre);
            return;
        }
        interiores.push_back(std::move(in));
    }
    std::vector<AreaBooleana::Contorno> exteriores;
    if (!TrozosRegion::trocear(*resto, Muro::kMaxVertices3D, exteriores)) {
        U::avisarFalloBooleano(nombre);
        return;
    }

    const float z = contorno_.dameNumeroPuntos() > 0 ? contorno_.dameZ(0) : 0.0f;
    const float areaEspacio = areaPoligonoEspacio(*this);
    const bool ed7 = U::edicion7();
    for (const Interior& in : interiores) {
        for (const auto& trozo : in.trozos) {
            ObjetoBase* parte = crearParte(*this, 5, "_FI",
                                           ed7 ? "LAY_referencia_Forjado" : U::opcionDefectos("PEConstruccionH"),
                                           trozo, false, z);
            if (!parte) continue;
            if (U::entero(in.debajo, "Multiplicado") < 1) parte->ponTexto("Vecino", in.debajo->dameNombre());
            else parte->ponTexto("TipoParamento", "ADIABATICO");
            ajustarParte(*this, parte, areaEspacio, 0.0002, "SUELO", true);
        }
    }
    for (const auto& trozo : exteriores) {
        ObjetoBase* parte = crearParte(*this, 3, "_FE",
                                       ed7 ? "LAY_referencia_Cubierta" : U::opcionDefectos("ForjadosExteriores"),
                                       trozo, true, z);
        if (parte) ajustarParte(*this, parte, areaEspacio, 0.0001, "SUELO", false);
    }
}

bool Espacio::regenerarTechos(const std::string& plantaSuperior,
                              const std::vector<std::pair<float, float>>& franjasOcupadas) {
    Planta* arriba = U::buscarPlanta(U::edificioDe(*this), plantaSuperior);
    if (!arriba) return true;
    const AreaBooleana* propia = areaDe(*this);
    if (!propia) return true;
    auto resto = std::make_unique<AreaBooleana>(*propia);
    // Every floor laid on this one covers it, not only the one the roofs are made under:
    // a roof left under another would hold its slab twice.
    Planta* propiaPlanta = U::plantaDe(*this);
    std::vector<Planta*> plantasEncima =
        propiaPlanta ? U::plantasSobre(U::edificioDe(*this), propiaPlanta->dameNombre()) : std::vector<Planta*>{};
    if (std::find(plantasEncima.begin(), plantasEncima.end(), arriba) == plantasEncima.end())
        plantasEncima.push_back(arriba);
    for (Planta* encima : plantasEncima) {
        if (!resto) break;
        for (int i = 0; i < encima->dameNumeroHijos() && resto; ++i) {
            auto* s = dynamic_cast<Espacio*>(encima->dameHijo(i));
            const AreaBooleana* otra = s && !enCurso(*s) ? areaDe(*s) : nullptr;
            if (otra) resto = AreaBooleana::operar(*resto, *otra, AreaBooleana::Operacion::restar);
        }
    }
    std::vector<TrozosRegion::Franja> evitar;
    for (const auto& [desde, hasta] : franjasOcupadas)
        evitar.emplace_back(static_cast<int32_t>(std::floor(desde * 1000.0)),
                            static_cast<int32_t>(std::ceil(hasta * 1000.0)));
    std::vector<AreaBooleana::Contorno> trozos;
    if (!resto || !TrozosRegion::trocear(*resto, Muro::kMaxVertices3D, trozos, evitar)) {
        U::avisarFalloBooleano(nombre);
        return false;
    }
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& n : nombres) {
        Muro* m = U::comoMuro(buscarPorNombre(n));
        if (m && m->damePadre() == this && m->dameTipo() == 3 && m->estaEnTecho()) U::quitar(*this, m);
    }
    const float z = (contorno_.dameNumeroPuntos() > 0 ? contorno_.dameZ(0) : 0.0f) + altura_;
    const float areaEspacio = areaPoligonoEspacio(*this);
    const std::string construccion =
        U::edicion7() ? "LAY_referencia_Cubierta" : U::opcionDefectos("ForjadosExteriores");
    for (const auto& trozo : trozos) {
        ObjetoBase* parte = crearParte(*this, 3, "_FE", construccion, trozo, false, z);
        if (parte) ajustarParte(*this, parte, areaEspacio, 0.0001, "TECHO", true);
    }
    return true;
}

void Espacio::cubrirConAdiabaticos(const std::string& otraPlanta, bool techo, const std::string& construccion) {
    const AreaBooleana* propia = areaDe(*this);
    auto libre = propia ? frenteA(*this, otraPlanta) : nullptr;
    if (!libre) return;
    // What the space already holds on that side is not covered again.
    for (int i = 0; i < dameNumeroHijos() && libre; ++i) {
        Muro* m = U::comoMuro(dameHijo(i));
        if (!m || !U::esHorizontal(*m) || !(techo ? m->estaEnTecho() : m->estaEnSuelo())) continue;
        if (auto planta = U::plantaDePuntos(m->dameCoordenadas().damePuntos()))
            libre = AreaBooleana::operar(*libre, *planta, AreaBooleana::Operacion::restar);
    }
    std::vector<AreaBooleana::Contorno> trozos;
    if (!libre || !TrozosRegion::trocear(*libre, Muro::kMaxVertices3D, trozos)) {
        U::avisarFalloBooleano(nombre);
        return;
    }
    const float z = (contorno_.dameNumeroPuntos() > 0 ? contorno_.dameZ(0) : 0.0f) + (techo ? altura_ : 0.0f);
    const float areaEspacio = areaPoligonoEspacio(*this);
    for (const auto& trozo : trozos) {
        ObjetoBase* parte = crearParte(*this, 5, "_FI", construccion, trozo, false, z);
        if (!parte) continue;
        parte->ponTexto("TipoParamento", "ADIABATICO");
        parte->ponTexto("Vecino", nombre);
        ajustarParte(*this, parte, areaEspacio, 0.0002, techo ? "TECHO" : "SUELO", true);
    }
}

double Espacio::dameAreaFrenteA(const std::string& otraPlanta) {
    const auto frente = frenteA(*this, otraPlanta);
    return frente ? frente->dameArea() : 0.0;
}

void Espacio::eliminarVertice(float x, float y, float tolerancia) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    if (!p) return;
    const int k = p->eliminarVertice(x, y, tolerancia);
    if (k < 0) return;
    renumerarMuros(k);
}

void Espacio::renumerarMuros(int k) {
    // Edge numbers and name counters are read whole: walls on edges 10 and above, and
    // names ending in several digits, are matched by their number.
    for (auto& h : hijos) {
        if (h->dameTipo() == 3 && U::texto(h.get(), "Origen") != "TECHO" && U::numeroFinal(h->dameNombre()) == k) {
            ObjetoBase* s = h.get();
            U::quitar(*this, s);
            break;
        }
    }
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& n : nombres) {
        ObjetoBase* h = buscarPorNombre(n);
        if (!h || h->damePadre() != this) continue;
        if (h->dameTipo() == 5 || h->dameTipo() == 6) {
            U::calcular(h);
        } else if (h->dameTipo() == 3 && U::texto(h, "Origen") != "TECHO") {
            const int d = U::numeroFinal(U::texto(h, "Origen"));
            if (d > k + 1) {
                h->ponNombre("_PE" + nombre + std::to_string(d - 1));
                h->ponTexto("Origen", U::textoLado(d - 1));
            }
            U::calcular(h);
        }
    }
}
