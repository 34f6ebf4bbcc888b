#include "engine/edificio/ColocacionEdificio.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/zonas/ListaSchedule.h"

#include <array>
#include <cmath>

namespace holva {

namespace {

// Counter-clockwise angle of a plan direction, as the space placement takes it.
double anguloLado(double dx, double dy) {
    if (dx == 0) return dy > 0 ? 1.5707999 : -1.5707999;
    return std::atan(dy / dx) + (dx < 0 ? 3.1416 : 0.0);
}

}  // namespace

ColocacionEdificio::ColocacionEdificio(const LeerBDL& descripcion, Global2& global)
    : descripcion_(descripcion), global_(global) {}

double ColocacionEdificio::anguloDireccion(double dx, double dy) {
    if (dx != 0) return 3.141592654 - std::atan(dy / dx) + (dx < 0 ? 3.141592654 : 0.0);
    return dy > 0 ? 1.5707964 : 4.712389;
}

float ColocacionEdificio::azimutLado(double dx, double dy) {
    double azimut;
    if (dy == 0) {
        azimut = dx < 0 ? 0 : 180;
    } else {
        azimut = std::atan(dx / dy) / gradoARadian + 90;
        if (dx != 0 && dy < 0) azimut += 180;
    }
    if (std::fabs(dx) < 0.001 && dy < 0) azimut = -90;
    return float(azimut);
}

void ColocacionEdificio::cambiarReferencia(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                                           float azimut, float x, float y, std::vector<Point3>& lista) {
    double a = giroDado(azimut) ? azimut * gradoARadian
                                : anguloDireccion(a2.x - a1.x, a2.y - a1.y) - anguloDireccion(b2.x - b1.x, b2.y - b1.y);
    double c = std::cos(a), s = std::sin(a);
    double dx = x != noDado ? x : a1.x - b1.x;
    double dy = y != noDado ? y : a1.y - b1.y;
    for (Point3& p : lista) {
        double px = p.x, py = p.y;
        p.x = float(c * px + s * py + dx);
        p.y = float(-s * px + c * py + dy);
    }
}

void ColocacionEdificio::situarConEjes(const Point3& a1, const Point3& a2, float azimut, float x, float y,
                                       std::vector<Point3>& lista) {
    cambiarReferencia(a1, a2, Point3(0, 0, 0), Point3(1, 0, 0), azimut, x, y, lista);
}

std::string ColocacionEdificio::etiquetaDe(const std::string& localizacion) {
    std::string etiqueta = "V";
    if (localizacion.size() > 7) etiqueta += localizacion[7];
    if (localizacion.size() > 8) etiqueta += localizacion[8];
    return etiqueta;
}

std::vector<Point3> ColocacionEdificio::leerPoligono(const std::string& poligono, float z) const {
    LeerBDL registro = tomarRegistro(descripcion_, "POLYGON", conComillas(poligono), global_);
    int n = registro.contarVertices();
    std::vector<std::array<float, 2>> v;
    registro.leerVertices2D(n, v);
    std::vector<Point3> lista;
    for (const auto& p : v) lista.emplace_back(p[0], p[1], z);
    return lista;
}

ColocacionEdificio::Lado ColocacionEdificio::leerLadoPoligono(const std::string& poligono,
                                                              const std::string& etiqueta) const {
    std::vector<Point3> v = leerPoligono(poligono, 0);
    Lado lado;
    int k = etiqueta.size() > 1 ? std::atoi(etiqueta.c_str() + 1) : 0;
    if (k >= 1 && k <= int(v.size())) {
        lado.a = v[size_t(k - 1)];
        lado.b = v[size_t(k) % v.size()];
    }
    return lado;
}

void ColocacionEdificio::situarSobreLado(const std::string& poligono, const std::string& etiqueta, float azimut,
                                         float x, float y, std::vector<Point3>& lista) const {
    Lado lado = leerLadoPoligono(poligono, etiqueta);
    situarConEjes(lado.a, lado.b, azimut, x, y, lista);
}

void ColocacionEdificio::ponEdificio(float azimut, float xRef, float yRef) {
    azimutEdificio_ = azimut;
    xEdificio_ = xRef;
    yEdificio_ = yRef;
}

void ColocacionEdificio::leerPlanta(const LeerBDL& registro) {
    azimutPlanta_ = xPlanta_ = yPlanta_ = noDado;
    zPlanta_ = 0;
    poligonoPlanta_.clear();
    registro.leerReal("AZIMUTH", azimutPlanta_);
    registro.leerReal("X", xPlanta_);
    registro.leerReal("Y", yPlanta_);
    registro.leerReal("Z", zPlanta_);
    registro.leerTexto("POLYGON", poligonoPlanta_);
}

std::vector<Point3> ColocacionEdificio::leerEspacio(const LeerBDL& registro, const std::string& nombre) {
    poligonoEspacio_.clear();
    azimutEspacio_ = xEspacio_ = yEspacio_ = noDado;
    zEspacio_ = 0;
    std::string localizacion = "none";
    registro.leerTexto("POLYGON", poligonoEspacio_);
    registro.leerReal("AZIMUTH", azimutEspacio_);
    registro.leerReal("X", xEspacio_);
    registro.leerReal("Y", yEspacio_);
    registro.leerReal("Z", zEspacio_);
    registro.leerTexto("LOCATION", localizacion);
    global_.comprobar(!poligonoEspacio_.empty(), "No se encuentra: POLYGON de " + nombre);

    alineado_ = true;
    if (localizacion == "FLOOR-SPACE") etiquetaEspacio_ = "V1";
    else if (localizacion.find("FLOOR-V") != std::string::npos) etiquetaEspacio_ = etiquetaDe(localizacion);
    else {
        alineado_ = false;
        etiquetaEspacio_ = "V1";
    }
    ladoPlanta_ = alineado_ ? leerLadoPoligono(poligonoPlanta_, etiquetaEspacio_) : Lado{};

    std::vector<Point3> contorno = leerPoligono(poligonoEspacio_, zPlanta_ + zEspacio_);
    global_.comprobar(contorno.size() >= 2, "Poligono mal definido: " + poligonoEspacio_);
    giroEspacio_ = anguloLado(ladoPlanta_.b.x - ladoPlanta_.a.x, ladoPlanta_.b.y - ladoPlanta_.a.y) -
                   anguloLado(contorno[1].x - contorno[0].x, contorno[1].y - contorno[0].y);

    std::vector<Point3> enPlanta = contorno;
    if (alineado_) situarSobreLado(poligonoPlanta_, etiquetaEspacio_, azimutEspacio_, xEspacio_, yEspacio_, enPlanta);
    else situarConEjes(Point3(0, 0, 0), Point3(1, 0, 0), azimutEspacio_, xEspacio_, yEspacio_, enPlanta);
    origenEspacio_ = enPlanta.front();
    return aEdificio(contorno);
}

std::vector<Point3> ColocacionEdificio::aEdificio(std::vector<Point3> lista) const {
    const Point3 o(0, 0, 0), e(1, 0, 0);
    if (alineado_) {
        situarSobreLado(poligonoPlanta_, etiquetaEspacio_, azimutEspacio_, xEspacio_, yEspacio_, lista);
        situarConEjes(o, e, azimutPlanta_, xPlanta_, yPlanta_, lista);
    } else {
        situarConEjes(o, e, azimutEspacio_, xEspacio_, yEspacio_, lista);
    }
    cambiarReferencia(o, e, o, e, azimutEdificio_, xEdificio_, yEdificio_, lista);
    return lista;
}

}  // namespace holva
