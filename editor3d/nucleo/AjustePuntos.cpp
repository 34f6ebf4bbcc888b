#include "AjustePuntos.h"

#include "common/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

Poligono* poligonoDe(ObjetoBase& elemento) {
    std::string nombre;
    elemento.dameTexto("Poligono", nombre);
    return dameBdPoligonos()->buscarPoligono(nombre);
}

Planta* planta(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !nombre.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

// The polygons of a floor's spaces, in the floor's order.
std::vector<Poligono*> poligonosEspacios(Planta& p) {
    std::vector<Poligono*> v;
    for (int i = 0; i < p.dameNumeroHijos(); ++i)
        if (Poligono* q = poligonoDe(*p.dameHijo(i))) v.push_back(q);
    return v;
}

bool aVertice(const Poligono* poligono, PuntoPlano& p) {
    if (!poligono) return false;
    const int i = poligono->buscarVerticeCercano(p.x, p.y);
    if (i < 0) return false;
    p = {poligono->dameX(i), poligono->dameY(i)};
    return true;
}

bool aVerticeDeEspacios(Planta* planta, PuntoPlano& p) {
    if (!planta) return false;
    for (Poligono* q : poligonosEspacios(*planta))
        if (aVertice(q, p)) return true;
    return false;
}

bool aLadoDeEspacios(Planta* planta, PuntoPlano& p) {
    if (!planta) return false;
    for (Poligono* q : poligonosEspacios(*planta))
        if (ajustarPuntoALado(p, *q)) return true;
    return false;
}

Planta* plantaInferior(Planta& p) {
    std::string anterior;
    p.dameTexto("PlantaAnterior", anterior);
    return planta(anterior);
}

// `salvoEnConstruccion`: the line being drawn (its missing end) is no snap point.
bool aExtremoDeLinea(PuntoPlano& p, bool salvoEnConstruccion) {
    bdLineas* lineas = dameBdLineas();
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        // Window marks are no snap points.
        if (!l || l->dameTipoLinea() == 2 || (salvoEnConstruccion && l->estaEnConstruccion())) continue;
        if (const Point3* e = l->buscarExtremo(p.x, p.y)) {
            p = {e->x, e->y};
            return true;
        }
    }
    return false;
}

bool aVerticeDePoliLinea(PuntoPlano& p) {
    bdPoliLineas* lineas = dameBdPoliLineas();
    for (int i = lineas->dameNumeroHijos() - 1; i >= 0; --i) {
        auto* l = dynamic_cast<PoliLinea*>(lineas->dameHijo(i));
        const int v = l ? l->buscarVerticeCercano(p.x, p.y) : -1;
        if (v >= 0) {
            p = {l->damePunto(v)[0], l->damePunto(v)[1]};
            return true;
        }
    }
    return false;
}

std::vector<TrazoPlano>& trazosPlanos() {
    static std::vector<TrazoPlano> trazos;
    return trazos;
}

// The nearest end of a plan's line within the selection radius.
bool aExtremoDePlano(PuntoPlano& p) {
    const float radio = Coordenadas::dameRadioSeleccion();
    const PuntoPlano* mejor = nullptr;
    for (const TrazoPlano& t : trazosPlanos())
        for (const PuntoPlano* e : {&t.a, &t.b})
            if (distanciaPlano(*e, p) <= radio && (!mejor || distanciaPlano(*e, p) < distanciaPlano(*mejor, p))) mejor = e;
    if (mejor) p = *mejor;
    return mejor != nullptr;
}

// The foot of the perpendicular on the nearest plan's line within the radius.
bool aTrazoDePlano(PuntoPlano& p) {
    float mejor = Coordenadas::dameRadioSeleccion();
    std::optional<PuntoPlano> pie;
    for (const TrazoPlano& t : trazosPlanos()) {
        const double dx = t.b.x - t.a.x, dy = t.b.y - t.a.y, l2 = dx * dx + dy * dy;
        if (l2 <= 0) continue;
        const double u = ((p.x - t.a.x) * dx + (p.y - t.a.y) * dy) / l2;
        if (u < 0 || u > 1) continue;
        const PuntoPlano q{static_cast<float>(t.a.x + u * dx), static_cast<float>(t.a.y + u * dy)};
        if (distanciaPlano(q, p) <= mejor) {
            mejor = distanciaPlano(q, p);
            pie = q;
        }
    }
    if (pie) p = *pie;
    return pie.has_value();
}

}  // namespace

void ponerTrazosPlanos(std::vector<TrazoPlano> trazos) { trazosPlanos() = std::move(trazos); }

int ajustarPuntoALado(PuntoPlano& p, const Poligono& poligono) {
    int arista = -1;
    if (poligono.clasificarPunto(p.x, p.y, arista) != 3 || arista < 0) return 0;
    const int n = poligono.dameNumeroVertices();
    const int siguiente = arista + 1 >= n ? 0 : arista + 1;
    const double x1 = poligono.dameX(arista), y1 = poligono.dameY(arista);
    const double x2 = poligono.dameX(siguiente), y2 = poligono.dameY(siguiente);
    if (std::fabs(x2 - x1) <= 0.001) {
        p.x = static_cast<float>(x1);
        return 1;
    }
    const double m = (y2 - y1) / (x2 - x1), c = y1 - m * x1;
    if (std::fabs((m * p.x - p.y + c) / std::sqrt(m * m + 1)) > Coordenadas::dameRadioSeleccion()) return 0;
    if (std::fabs(m) > 0.001) {
        const double k = p.x / m + p.y;
        p = {static_cast<float>(m * (k - c) / (m * m + 1)), static_cast<float>(c + m * m * (k - c) / (m * m + 1))};
    } else {
        p.y = static_cast<float>(y1);
    }
    return 1;
}

int ajustarPunto(const std::string& plantaActual, bool creandoPlanta, PuntoPlano& p) {
    Planta* actual = planta(plantaActual);
    Poligono* contorno = actual ? poligonoDe(*actual) : nullptr;
    Planta* inferior = actual ? plantaInferior(*actual) : nullptr;
    Poligono* contornoInferior = inferior ? poligonoDe(*inferior) : nullptr;
    if (actual) {
        if (aVertice(contorno, p) || aVerticeDeEspacios(actual, p)) return 1;
        if (aExtremoDeLinea(p, true) || aVerticeDePoliLinea(p)) return 1;
        if (aVertice(contornoInferior, p) || aVerticeDeEspacios(inferior, p)) return 1;
    }
    if (aExtremoDePlano(p)) return 1;
    if (actual) {
        if (!creandoPlanta && contorno && ajustarPuntoALado(p, *contorno)) return 1;
        if (contornoInferior && ajustarPuntoALado(p, *contornoInferior)) return 1;
        if (aLadoDeEspacios(inferior, p)) return 1;
    }
    return aTrazoDePlano(p) ? 1 : 0;
}

namespace {

// A point projected onto an edge takes a near vertex of the floor below or its spaces.
void refinarPorInferior(Planta* inferior, PuntoPlano& p) {
    if (inferior && !aVertice(poligonoDe(*inferior), p)) aVerticeDeEspacios(inferior, p);
}

int ajustarEnPlantaActual(Planta& actual, Planta* inferior, PuntoPlano& p) {
    Poligono* contorno = poligonoDe(actual);
    if (aVertice(contorno, p)) return 1;
    for (Poligono* q : poligonosEspacios(actual)) {
        if (aVertice(q, p)) return 1;
        if (ajustarPuntoALado(p, *q)) {
            refinarPorInferior(inferior, p);
            return 1;
        }
    }
    if (contorno && ajustarPuntoALado(p, *contorno)) {
        refinarPorInferior(inferior, p);
        return 1;
    }
    return 0;
}

}  // namespace

int ajustarPuntoDivision(const std::string& plantaActual, PuntoPlano& p) {
    if (plantaActual.empty()) return 0;
    Planta* actual = planta(plantaActual);
    Planta* inferior = actual ? plantaInferior(*actual) : nullptr;
    if (actual && ajustarEnPlantaActual(*actual, inferior, p)) return 1;
    if (aExtremoDeLinea(p, false) || aVerticeDePoliLinea(p)) return 2;
    Poligono* contornoInferior = inferior ? poligonoDe(*inferior) : nullptr;
    if (aVertice(contornoInferior, p) || aVerticeDeEspacios(inferior, p)) return 2;
    if (contornoInferior && ajustarPuntoALado(p, *contornoInferior)) return 2;
    return aLadoDeEspacios(inferior, p) ? 2 : 0;
}

std::vector<TrazoPlano> trazosDeDibujo(const DibujoDXF& dibujo, PuntoPlano origen) {
    std::vector<TrazoPlano> trazos;
    trazos.reserve(dibujo.segmentos.size());
    for (const auto& [i, j] : dibujo.segmentos) {
        const auto& a = dibujo.puntos[i];
        const auto& b = dibujo.puntos[j];
        trazos.push_back({{a[0] + origen.x, a[1] + origen.y}, {b[0] + origen.x, b[1] + origen.y}});
    }
    return trazos;
}
