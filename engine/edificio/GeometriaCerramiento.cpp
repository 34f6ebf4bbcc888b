#include "engine/edificio/GeometriaCerramiento.h"

#include "common/LeerBDL.h"
#include "engine/edificio/ColocacionEdificio.h"
#include "engine/nucleo/Global2.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace holva {

namespace {

// A downward element of its own polygon turned into a top keeps the plan of its 180 degree
// tilt, as it has below its base: its polygon's second axis runs the other way. Taken as
// tilt 0 it landed mirrored about its first axis, off its space (the slab under an attic
// written that way stood outside the building, and the figures changed when the same slab
// was written as the space's top).
std::pair<double, double> giroPlano(const GeometriaCerramiento& g) {
    if (g.volteado && g.modo == 2) return {-1.0, 0.0};
    return {std::cos(g.inclinacion), std::sin(g.inclinacion)};
}

}  // namespace

GeometriaCerramiento::GeometriaCerramiento(const LeerBDL& registro, const std::string& nombre,
                                           const EspacioActual& espacio, Global2& global, Forma forma)
    : colocacion_(*espacio.colocacion) {
    zPlantaEspacio_ = colocacion_.dameZPlanta() + colocacion_.dameZEspacio();
    altura = espacio.altura;
    vecino = espacio.nombre;
    leer(registro, nombre, global, forma);
    rectangulo = localizacion != "TOP" && localizacion != "BOTTOM" && modo != 2;
    if (rectangulo) rutaRectangulo(nombre, global);
    else rutaPoligono(forma);
    enEdificio = aEdificio(enEspacio);
}

void GeometriaCerramiento::leer(const LeerBDL& registro, const std::string& nombre, Global2& global, Forma forma) {
    float z = 0;
    zb = registro.leerReal("Z", z) != -1 ? z + zPlantaEspacio_ : zPlantaEspacio_;
    registro.leerReal("HEIGHT", altura);
    float grados = 90;
    bool faltaInclinacion = registro.leerReal("TILT", grados) == -1;
    bool definido = registro.leerReal("WIDTH", anchura) != -1;
    registro.leerReal("AZIMUTH", azimut);
    registro.leerReal("X", x);
    registro.leerReal("Y", y);
    registro.leerReal("Z", zBruto);
    if (registro.leerTexto("LOCATION", localizacion) == -1) {
        modo = 1;
        if (x == noDado) x = 0;
        if (y == noDado) y = 0;
        if (zBruto == noDado) zBruto = 0;
        if (azimut == noDado) azimut = 0;
    } else {
        modo = 0;
        definido = true;
        etiqueta = !localizacion.empty() && localizacion[0] == 'S' ? ColocacionEdificio::etiquetaDe(localizacion) : "V1";
    }
    if (registro.leerTexto("POLYGON", poligono) != -1) {
        modo = 2;
        definido = true;
        colocacion_.leerPoligono(poligono, 0);   // a missing polygon is a fatal check
    }
    if (registro.leerTexto("NEXT-TO", vecino) != -1) Global2::trazarLectura(vecino);
    global.comprobar(definido, "El elemento " + nombre + " no est\xE1 bien definido geom\xE9tricamente");
    if (forma == Forma::cerramiento && grados > 150 && grados < 210 && zBruto > 0) {
        grados = 0;
        volteado = true;
    }
    clasificar(faltaInclinacion, grados, forma);
    inclinacion = float(grados * gradoARadian);
}

void GeometriaCerramiento::clasificar(bool faltaInclinacion, float& grados, Forma forma) {
    // Panels take the exact tilts, the other elements a range.
    bool arriba = forma == Forma::panel ? grados == 0 : (grados < 60 || grados > 300);
    bool abajo = forma == Forma::panel ? grados == 180 : (grados > 150 && grados < 210);
    bool esArriba = localizacion == "TOP" || arriba, esAbajo = localizacion == "BOTTOM" || abajo;
    if (esAbajo && (forma == Forma::trombe || !esArriba)) {
        clase = Clase::suelo;
        if (faltaInclinacion) grados = 180;
    } else if (esArriba) {
        clase = Clase::techo;
        if (faltaInclinacion) grados = 0;
    }
}

void GeometriaCerramiento::rutaRectangulo(const std::string& nombre, Global2& global) {
    if (modo == 0) {
        ColocacionEdificio::Lado lado = colocacion_.leerLadoPoligono(colocacion_.damePoligonoEspacio(), etiqueta);
        origen = lado.a;
        segundo = lado.b;
        if (azimut == noDado) {
            double dx = segundo.x - origen.x, dy = segundo.y - origen.y;
            azimut = ColocacionEdificio::azimutLado(dx, dy);
            if (anchura == noDado) anchura = float(std::hypot(dx, dy));
        }
    }
    if (x != noDado) origen.x = x;
    if (y != noDado) origen.y = y;
    if (anchura != noDado) {
        double a = (180.0 - azimut) * gradoARadian;
        segundo = Point3(float(origen.x + anchura * std::cos(a)), float(origen.y + anchura * std::sin(a)), 0);
    }
    qx = segundo.x - origen.x;
    qy = segundo.y - origen.y;
    longitud = std::hypot(qx, qy);
    // Named: a collapsed edge of a space outline otherwise leaves the user to guess which wall.
    global.comprobar(longitud > 0, "El elemento " + nombre + " tiene anchura nula");
    enEspacio = {puntoEnPlano(0, 0), puntoEnPlano(longitud, 0), puntoEnPlano(longitud, altura), puntoEnPlano(0, altura)};
}

void GeometriaCerramiento::rutaPoligono(Forma forma) {
    enEspacio = colocacion_.leerPoligono(modo == 2 ? poligono : colocacion_.damePoligonoEspacio(), 0);
    origen = enEspacio.at(0);
    segundo = enEspacio.size() > 1 ? enEspacio[1] : origen;
    qx = 1;
    qy = 0;
    longitud = 1;
    const auto [c, s] = giroPlano(*this);
    bool elevar = localizacion == "TOP" && zBruto == noDado;
    // Walls turn their polygon about its x axis, panels about their first vertex.
    double y0 = forma == Forma::panel ? origen.y : 0;
    for (Point3& v : enEspacio) {
        double dy = v.y - y0;
        v.z = float(zb + s * dy + (elevar ? altura : 0));
        if (localizacion != "BOTTOM") v.y = float(y0 + c * dy);
    }
    enEspacio = situarEnEspacio(enEspacio);
    intercambiarCaras = volteado;
}

Point3 GeometriaCerramiento::puntoEnPlano(double a, double b) const {
    const auto [c, s] = giroPlano(*this);
    // Openings of a top element without its own Z stand at the element's height.
    double elevacion = localizacion == "TOP" && zBruto == noDado ? altura : 0;
    if (modo == 2)
        return Point3(float(origen.x + a), float(c * (origen.y + b)), float(zb + s * (origen.y + b) + elevacion));
    double ux = qx / longitud, uy = qy / longitud, nx = -uy, ny = ux;
    return Point3(float(origen.x + a * ux + b * c * nx), float(origen.y + a * uy + b * c * ny),
                  float(zb + b * s + elevacion));
}

std::vector<Point3> GeometriaCerramiento::situarEnEspacio(std::vector<Point3> lista) const {
    if (modo == 2) colocacion_.situarSobreLado(colocacion_.damePoligonoEspacio(), etiqueta, azimut + 180, x, y, lista);
    return lista;
}

std::vector<Point3> GeometriaCerramiento::aEdificio(const std::vector<Point3>& lista) const {
    return colocacion_.aEdificio(lista);
}

std::vector<Point3> GeometriaCerramiento::caraExterior(const std::vector<Point3>& lista) const {
    std::vector<Point3> cara = lista;
    if ((localizacion == "BOTTOM") != intercambiarCaras) std::reverse(cara.begin(), cara.end());
    return cara;
}

std::vector<Point3> GeometriaCerramiento::caraInterior(const std::vector<Point3>& lista) const {
    std::vector<Point3> cara = caraExterior(lista);
    std::reverse(cara.begin(), cara.end());
    return cara;
}

ParArea parAreaRectangulo(double base, double altura) { return {base * altura, 2 * (base + altura)}; }

ParArea parAreaContorno(const std::vector<Point3>& contorno) {
    double nx = 0, ny = 0, nz = 0, perimetro = 0;
    for (size_t i = 0; i < contorno.size(); ++i) {
        const Point3& p = contorno[i];
        const Point3& q = contorno[(i + 1) % contorno.size()];
        nx += (double(p.y) - q.y) * (double(p.z) + q.z);
        ny += (double(p.z) - q.z) * (double(p.x) + q.x);
        nz += (double(p.x) - q.x) * (double(p.y) + q.y);
        perimetro += std::sqrt(std::pow(double(q.x) - p.x, 2) + std::pow(double(q.y) - p.y, 2) +
                               std::pow(double(q.z) - p.z, 2));
    }
    return {0.5 * std::sqrt(nx * nx + ny * ny + nz * nz), perimetro};
}

}  // namespace holva
