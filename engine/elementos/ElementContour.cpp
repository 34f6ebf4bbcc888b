#include "engine/elementos/ElementContour.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/Vector3d.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

bool cerca(float a, float b) { return a - 0.001f < b && b < a + 0.001f; }

bool puntosCerca(const Point3& p, const Point3& q) { return cerca(p.x, q.x) && cerca(p.y, q.y) && cerca(p.z, q.z); }

// |a.b| / (|a| |b|), or the raw product when one of them has no length.
double cosenoAbsoluto(const Vector3d& a, const Vector3d& b) {
    const double la = a.modulo(), lb = b.modulo();
    if (la == 0.0 || lb == 0.0) return a.punto(b);
    return std::fabs(a.punto(b)) / (la * lb);
}

}  // namespace

ElementContour::ElementContour(const Point3& a, const Point3& b) { ponExtremos(a, b); }

void ElementContour::ponExtremos(const Point3& a, const Point3& b) {
    inicio_ = a;
    fin_ = b;
    vacio_ = false;
    calcularDireccion();
}

void ElementContour::ponInicio(const float xyz[3]) {
    inicio_ = Point3(xyz[0], xyz[1], xyz[2]);
    vacio_ = false;
    calcularDireccion();
}

void ElementContour::ponFin(const float xyz[3]) {
    fin_ = Point3(xyz[0], xyz[1], xyz[2]);
    vacio_ = false;
    calcularDireccion();
}

void ElementContour::calcularDireccion() {
    const Vector3d v = Vector3d(inicio_) - Vector3d(fin_);
    const double l = v.modulo();
    conLongitud_ = l != 0.0;
    if (conLongitud_) direccion_[0] = float(v.x / l), direccion_[1] = float(v.y / l), direccion_[2] = float(v.z / l);
}

float ElementContour::dameLongitud() const { return float((Vector3d(inicio_) - Vector3d(fin_)).modulo()); }

void ElementContour::dameDireccion(float d[3]) const {
    if (conLongitud_) std::copy_n(direccion_, 3, d);
}

void ElementContour::anadirElemento(int indice) {
    if (int(elementos_.size()) >= maxElementos)
        throw FinCalculo(3, "Un segmento toca m\xE1s de " + std::to_string(maxElementos) + " elementos");
    elementos_.push_back(indice);
}

int ElementContour::dameElemento(int k) const {
    return k >= 0 && k < int(elementos_.size()) ? elementos_[size_t(k)] : -1;
}

void ElementContour::ponElementosAsignados(int n, const int indices[]) { asignados_.assign(indices, indices + n); }

int ElementContour::dameElementoAsignado(int k) const {
    return k >= 0 && k < int(asignados_.size()) ? asignados_[size_t(k)] : -1;
}

void ElementContour::ponZonas(int n, const int codigos[]) { zonas_.assign(codigos, codigos + n); }

bool ElementContour::esDeUnaSolaZona() const { return zonas_.size() == 2 && zonas_[0] == zonas_[1]; }

const std::string& ElementContour::ponPuenteTermico(int tipo, float psi, float fRsi, const std::string& nombre) {
    tipoPuente_ = tipo, psi_ = psi, fRsi_ = fRsi;
    nombrePuente_ = nombre;
    return nombrePuente_;
}

bool ElementContour::esColineal(const ElementContour& otra) const {
    float u[3] = {0, 0, 0}, w[3] = {0, 0, 0};
    dameDireccion(u);
    otra.dameDireccion(w);
    bool mismaDireccion = true;
    for (int i = 0; i < 3; ++i) mismaDireccion &= std::fabs(std::fabs(u[i]) - std::fabs(w[i])) < tolerancia;
    if (!mismaDireccion) return false;
    const Vector3d p0(inicio_), p1(fin_), p2(otra.inicio_), p3(otra.fin_);
    const Vector3d d = p1 - p0, g = p3 - p2, e = p0 - p2, f = p0 - p3;
    double cg = d.punto(g), ce = d.punto(e), cf = d.punto(f);
    if (d.modulo() != 0.0) cg = cosenoAbsoluto(d, g), ce = cosenoAbsoluto(d, e), cf = cosenoAbsoluto(d, f);
    return std::fabs(cg - 1) < 0.00001 && (std::fabs(ce - 1) < 0.00001 || std::fabs(cf - 1) < 0.00001);
}

bool ElementContour::coincide(const ElementContour& otra) const {
    return (puntosCerca(inicio_, otra.inicio_) && puntosCerca(fin_, otra.fin_)) ||
           (puntosCerca(inicio_, otra.fin_) && puntosCerca(fin_, otra.inicio_));
}

bool ElementContour::ordenar(const ElementContour& otra, Point3 p[4], float s[4], int o[4]) const {
    p[0] = inicio_, p[1] = fin_, p[2] = otra.inicio_, p[3] = otra.fin_;
    const Vector3d p0(inicio_), d = Vector3d(fin_) - p0;
    for (int i = 0; i < 4; ++i) {
        const Vector3d r = Vector3d(p[i]) - p0;
        s[i] = float((d.punto(r) >= 0.0 ? 1.0 : -1.0) * r.modulo());
        o[i] = i;
    }
    // Ascending positions; ties keep the lower point number first.
    std::stable_sort(o, o + 4, [&](int a, int b) { return s[a] < s[b]; });
    const bool mismaArista = (o[0] < 2) == (o[1] < 2);
    return !mismaArista && std::fabs(s[o[1]] - s[o[2]]) >= tolerancia;
}

// Overlapping edges lie on one line within the collinearity angle (under 0.0045 rad), so
// the gap between their boxes stays under 1 % of their lengths: 5 % and 1 cm leave room
// for rounding, and the coordinate sums bound the lengths without a square root.
bool ElementContour::estaLejos(const ElementContour& otra) const {
    auto suma = [](const ElementContour& e) {
        return std::fabs(e.fin_.x - e.inicio_.x) + std::fabs(e.fin_.y - e.inicio_.y) + std::fabs(e.fin_.z - e.inicio_.z);
    };
    const float margen = 0.05f * (suma(*this) + suma(otra)) + 0.01f;
    auto aparte = [margen](float a0, float a1, float b0, float b1) {
        return std::min(b0, b1) - std::max(a0, a1) > margen || std::min(a0, a1) - std::max(b0, b1) > margen;
    };
    return aparte(inicio_.x, fin_.x, otra.inicio_.x, otra.fin_.x) ||
           aparte(inicio_.y, fin_.y, otra.inicio_.y, otra.fin_.y) ||
           aparte(inicio_.z, fin_.z, otra.inicio_.z, otra.fin_.z);
}

bool ElementContour::solapa(const ElementContour& otra) const {
    if (estaLejos(otra) || !esColineal(otra)) return false;
    if (coincide(otra)) return true;
    Point3 p[4];
    float s[4];
    int o[4];
    return ordenar(otra, p, s, o);
}

bool ElementContour::dividir(const ElementContour& otra, ElementContour& trozo1, ElementContour& trozo2,
                             ElementContour& comun) const {
    if (estaLejos(otra) || !esColineal(otra)) return false;
    if (coincide(otra)) return true;
    Point3 p[4];
    float s[4];
    int o[4];
    if (!ordenar(otra, p, s, o)) return false;
    comun.ponExtremos(p[o[1]], p[o[2]]);
    if (std::fabs(s[o[0]] - s[o[1]]) >= tolerancia) trozo1.ponExtremos(p[o[0]], p[o[1]]);
    else trozo1.ponVacio(true);
    if (std::fabs(s[o[2]] - s[o[3]]) >= tolerancia) trozo2.ponExtremos(p[o[2]], p[o[3]]);
    else trozo2.ponVacio(true);
    return true;
}

}  // namespace holva
