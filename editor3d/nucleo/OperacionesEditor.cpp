/*
 * Changes the building model and measures for the editor's tools, with messages to the user
 * through the UI port. The contour tools funnel into one routine that tells success by the vertex
 * count, while window placement, its refusal and the azimuth are plain calculations that touch no
 * model. A remote shade lives across several calls: iniciarSombra creates and names it,
 * nombrarSombra may rename it, and completarSombra or descartarSombra ends the drag. Between those
 * calls the shade is held by name and looked up afresh each time. The distance tool keeps its
 * state between clicks in EstadoEditor.
 */
#include "OperacionesEditor.h"

#include "model/ContornoPlano.h"
#include "model/ElementoSombra.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

constexpr double kGrados = 180.0 / 3.14159265358979323846;

float aCentimetros(float metros) { return std::round(metros * 100.0f) / 100.0f; }

void informar(const std::string& texto) {
    damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

}  // namespace

float distanciaPlano(PuntoPlano a, PuntoPlano b) { return std::hypot(b.x - a.x, b.y - a.y); }

namespace {

// The 30-vertex warnings, then the vertex put in by `poner`, then the 0.2 m refusal.
template <class Poner>
bool ponerVerticeContorno(Poligono& contorno, Poner poner) {
    const int antes = contorno.dameNumeroVertices();
    // With 29 vertices the one coming is the 30th; both messages only warn and the insertion goes
    // on. The literal is split after its \xF1 because a hex escape swallows the hex digits that
    // follow it, and the letters "ade" are such digits.
    if (antes == 29)
        informar("Ha definido un elemento con 30 v\xE9rtices. Si a\xF1" "ade un nuevo v\xE9rtice a \xE9ste elemento "
                 "el fichero generado no ser\xE1 compatible con VASTRON");
    else if (antes > 29)
        informar("Ha definido un elemento con m\xE1s de 30 v\xE9rtices. El fichero generado no es compatible con VASTRON");
    poner();
    // A refusal by the polygon shows only as an unchanged count, so the count taken before poner()
    // decides the result.
    if (contorno.dameNumeroVertices() > antes) return true;
    informar("El v\xE9rtice definido no se insertar\xE1. Distancia menor de 0,2m a uno ya existente");
    return false;
}

}  // namespace

bool anadirVerticeContorno(Poligono& contorno, PuntoPlano p) {
    // The crossing test comes first, so a click it rejects brings up no vertex-limit warning.
    if (!aceptarVerticeNuevo(contornoDe(contorno), {p.x, p.y})) return false;
    return ponerVerticeContorno(contorno, [&] { contorno.anadirVertice(p.x, p.y); });
}

bool insertarVerticeContorno(Poligono& contorno, int despues, PuntoPlano p) {
    return ponerVerticeContorno(contorno, [&] { contorno.insertarVertice(p.x, p.y, despues); });
}

// Both ends of the drag are taken along the wall and kept 1 cm inside its ends: a drag
// released past an end, on another wall or on the ground used to make a window wider than
// its wall.
ColocacionVentana colocarVentana(PuntoPlano a, PuntoPlano b, PuntoPlano inicio, PuntoPlano fin,
                                 float anchuraDefecto, bool igualAlMuro) {
    const float largo = distanciaPlano(a, b);
    // The room left with 1 cm free at each end; 0 for a wall of 2 cm or less.
    const float hueco = std::max(0.0f, largo - 0.02f);
    if (igualAlMuro) return {0.01f, aCentimetros(hueco)};
    // Projects the point on the direction from A to B, giving metres from A. A wall of zero length
    // takes 0 instead of dividing by zero.
    const auto aLoLargo = [&](PuntoPlano p) {
        const float t = largo > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / largo : 0.0f;
        return std::clamp(t, 0.01f, std::max(0.01f, largo - 0.01f));
    };
    const float desde = aLoLargo(inicio), hasta = aLoLargo(fin);
    float x = std::min(desde, hasta);
    float anchura = std::abs(hasta - desde);
    // On a 4 m wall a drag from 2.5 to 1 gives x 1 and width 1.5. A click at 3.8 with a default of
    // 1.2 has 3.98 of room, so x is held to 0.01 + 3.98 - 1.2 = 2.79 and the window ends at 3.99.
    if (anchura < 0.1f) {
        // A click: the default width from the click, moved back to fit before the far end.
        anchura = std::min(anchuraDefecto, hueco);
        x = std::clamp(desde, 0.01f, 0.01f + hueco - anchura);
    }
    return {aCentimetros(x), aCentimetros(anchura)};
}

// The area check counts every window of the wall and the new one (a wall whose two
// windows fill it would otherwise take a third).
std::string rechazoVentana(int tipoMuro, double areaMuro, const std::vector<double>& areasVentanas,
                           double areaNueva) {
    // The sum starts from the new window's area. Equality is refused too: 4 and 3 in place plus 3
    // more on a wall of 10 is rejected.
    const double ocupada = std::accumulate(areasVentanas.begin(), areasVentanas.end(), areaNueva);
    if (areaMuro <= ocupada) return "El \xE1rea de la ventana definida es mayor que el \xE1rea del cerramiento.\n";
    if (tipoMuro == 6) return "No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno";
    return "";
}

std::optional<double> azimuthSombra(PuntoPlano inicio, PuntoPlano fin) {
    const double w = distanciaPlano(inicio, fin);
    if (w < 0.01) return std::nullopt;
    // Rounding in the float distance can push the ratio just past 1, where asin and acos give NaN.
    const double razon = std::clamp((fin.x - inicio.x) / w, -1.0, 1.0);
    // From the origin, (3, 4) gives asin(0.6) = 36.87, so 126.87; (3, -4) gives acos(0.6) = 53.13,
    // so 233.13.
    if (fin.y >= inicio.y) return std::asin(razon) * kGrados + 90.0;
    return std::acos(razon) * kGrados + 180.0;
}

ObjetoBase* iniciarSombra(int& contadorSombras, PuntoPlano p) {
    bdSombras* sombras = dameBdSombras();
    ObjetoBase* sombra = sombras->buscarPorNombre(sombras->crearHijoNombreUnico("Sombra", Sombra::codigo));
    if (!sombra) return nullptr;
    std::string nombre;
    // The counter belongs to the caller and is raised before each try, so numbers found taken are
    // skipped for later presses too. The padding is a minimum width: after 999 comes "Sombra1000".
    do {
        char texto[32];
        std::snprintf(texto, sizeof texto, "Sombra%03d", ++contadorSombras);
        nombre = texto;
    } while (dameBdBuildingShades()->buscarPorNombre(nombre) || sombras->buscarPorNombre(nombre));
    sombra->ponNombre(nombre);
    sombra->ponReal("X", p.x);
    sombra->ponReal("Y", p.y);
    return sombra;
}

namespace {

ElementoSombra* sombraLlamada(const std::string& nombre) {
    return nombre.empty() ? nullptr : dynamic_cast<ElementoSombra*>(dameBdSombras()->buscarPorNombre(nombre));
}

}  // namespace

bool nombrarSombra(const std::string& actual, const std::string& nombre) {
    ElementoSombra* sombra = sombraLlamada(actual);
    if (!sombra || nombre.empty()) return false;
    // The shade's own current name is found here as well, so typing it again counts as taken.
    if (dameBdSombras()->buscarPorNombre(nombre) || dameBdBuildingShades()->buscarPorNombre(nombre)) {
        damePuertoUI().mostrar("Ya existe un elemento de sombra con el nombre " + nombre, "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return false;
    }
    return sombra->ponNombre(nombre);
}

bool completarSombra(const std::string& nombre, PuntoPlano fin) {
    ElementoSombra* sombra = sombraLlamada(nombre);
    if (!sombra) return false;
    PuntoPlano inicio;
    sombra->dameReal("X", inicio.x);
    sombra->dameReal("Y", inicio.y);
    const std::optional<double> azimuth = azimuthSombra(inicio, fin);
    // Tested before any size is written: a drag too short removes the shade, and the pointer is
    // not used after that.
    if (!azimuth) {
        dameBdSombras()->eliminarHijo(sombra);
        return false;
    }
    sombra->ponReal("Anchura", distanciaPlano(inicio, fin));
    sombra->ponReal("Altura", 5.0f);
    sombra->ponReal("Azimuth", static_cast<float>(*azimuth));
    // Runs last, once position, width, height and azimuth are all set.
    sombra->calcularCoordenadas();
    return true;
}

bool descartarSombra(const std::string& nombre) {
    ElementoSombra* sombra = sombraLlamada(nombre);
    return sombra && dameBdSombras()->eliminarHijo(sombra);
}

// The flag alternates: while it is set the click is stored as the first point, otherwise it is
// measured against the stored one.
std::optional<float> clicRegla(EstadoEditor& e, PuntoPlano p) {
    if (e.reglaSinPunto) {
        e.puntoRegla[0] = p.x;
        e.puntoRegla[1] = p.y;
        e.reglaSinPunto = false;
        return std::nullopt;
    }
    e.reglaSinPunto = true;
    return distanciaPlano({e.puntoRegla[0], e.puntoRegla[1]}, p);
}

std::string textoDistancia(float distancia) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "%.2f", distancia);
    return std::string("La distancia entre los puntos marcados es: ") + numero;
}

