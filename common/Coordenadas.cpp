#include "Coordenadas.h"

#include "PLinea.h"
#include "PoliArea.h"
#include "platform/ContextoProceso.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

struct RadioSeleccion {
    std::function<float()> fuente;
};

std::function<float()>& fuenteRadio() { return ContextoProceso::actual().dame<RadioSeleccion>().fuente; }

// Plan outline (z = 0) with its plane from the robust computation.
struct ContornoPlano {
    PLinea linea;
    PoliArea area{1};
    explicit ContornoPlano(const std::vector<Point3>& puntos)
        : linea(static_cast<int>(puntos.size())) {
        for (size_t i = 0; i < puntos.size(); ++i)
            linea.ponPunto(int(i), puntos[i].x, puntos[i].y, 0.0f);
        area.ponContorno(0, &linea);
        if (puntos.size() >= 2) area.calcularPlanoRobusto();
    }
};

int aPixel(double v) {
    if (!(v > double(INT_MIN) && v < double(INT_MAX))) return v > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

Coordenadas::Coordenadas(const Coordenadas& otra)
    : puntos_(otra.puntos_),
      normal_(otra.normal_ ? std::make_unique<Vector3>(*otra.normal_) : nullptr),
      areaBooleana_(otra.areaBooleana_ ? std::make_unique<AreaBooleana>(*otra.areaBooleana_)
                                       : nullptr),
      puntosBooleanos_(otra.puntosBooleanos_) {}

Coordenadas& Coordenadas::operator=(const Coordenadas& otra) {
    if (this != &otra) *this = Coordenadas(otra);
    return *this;
}

void Coordenadas::comprobarIndice(int i) const {
    if (i < 0 || i >= dameNumeroPuntos())
        throw std::out_of_range("Coordenadas: \xEDndice " + std::to_string(i) +
                                " fuera de 0.." + std::to_string(dameNumeroPuntos() - 1));
}

void Coordenadas::reservar(int n) {
    if (n < 0) throw std::out_of_range("Coordenadas::reservar: n\xFAmero negativo");
    puntos_.assign(static_cast<size_t>(n), Point3());
}

void Coordenadas::liberar() { puntos_.clear(); }

void Coordenadas::redimensionar(int n) {
    liberar();
    reservar(n);
}

void Coordenadas::ponPunto(int i, float x, float y, float z) {
    comprobarIndice(i);
    puntos_[size_t(i)] = Point3(x, y, z);
}

float Coordenadas::dameX(int i) const {
    comprobarIndice(i);
    return puntos_[size_t(i)].x;
}

float Coordenadas::dameY(int i) const {
    comprobarIndice(i);
    return puntos_[size_t(i)].y;
}

float Coordenadas::dameZ(int i) const {
    comprobarIndice(i);
    return puntos_[size_t(i)].z;
}

void Coordenadas::damePunto(int i, float& x, float& y, float& z) const {
    comprobarIndice(i);
    x = puntos_[size_t(i)].x;
    y = puntos_[size_t(i)].y;
    z = puntos_[size_t(i)].z;
}

void Coordenadas::guardarNormal(const Vector3& n) { normal_ = std::make_unique<Vector3>(n); }

double Coordenadas::calcularArea() {
    PLinea linea(dameNumeroPuntos());
    for (int i = 0; i < dameNumeroPuntos(); ++i) linea.ponPunto(i, puntos_[size_t(i)]);
    PoliArea area(1);
    area.ponContorno(0, &linea);
    const bool plano = area.calcularPlano();
    guardarNormal(plano ? *area.dameNormal() : Vector3());
    return area.dameArea();
}

const Vector3* Coordenadas::calcularNormal() {
    calcularArea();
    return normal_.get();
}

std::string Coordenadas::textoOrientacion(const Vector3& n) {
    if (std::fabs(1.0 - std::fabs(double(n.z))) < 0.01) return "Horizontal";
    float a = float(std::acos(std::clamp(double(n.y), -1.0, 1.0)) * 57.2957795786);
    if (n.x < -0.01f) a = 360.0f - a;
    if (std::fabs(a - 90.0f) < 0.01f)
        a = 90.0f;
    else if (std::fabs(a - 180.0f) < 0.01f)
        a = 180.0f;
    else if (std::fabs(a - 270.0f) < 0.01f)
        a = 270.0f;
    else if (std::fabs(a) < 0.01f)
        a = 0.0f;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.1f", double(a));
    return texto;
}

std::string Coordenadas::dameOrientacion() {
    if (!normal_) calcularNormal();
    return textoOrientacion(*normal_);
}

float Coordenadas::dameCotaMedia() const {
    if (puntos_.empty()) return 0.0f;
    float suma = 0.0f;
    for (const auto& p : puntos_) suma += p.z;
    return suma / float(puntos_.size());
}

void Coordenadas::ponFuenteRadioSeleccion(std::function<float()> fuente) {
    fuenteRadio() = std::move(fuente);
}

float Coordenadas::dameRadioSeleccion() { return fuenteRadio() ? fuenteRadio()() : 0.5f; }

Point3* Coordenadas::buscarVerticeCercano(float x, float y, int& indice) {
    const double radio = dameRadioSeleccion();
    for (size_t i = 0; i < puntos_.size(); ++i) {
        const double dx = double(x) - puntos_[i].x, dy = double(y) - puntos_[i].y;
        if (std::sqrt(dx * dx + dy * dy) <= radio) {
            indice = int(i);
            return &puntos_[i];
        }
    }
    indice = -1;
    return nullptr;
}

Point3* Coordenadas::buscarVertice(float x, float y) {
    int indice;
    return buscarVerticeCercano(x, y, indice);
}

int Coordenadas::puntoEnArista(float x, float y, int& arista) const {
    ContornoPlano plano(puntos_);
    return plano.area.puntoInteriorArista(Point3(x, y, 0.0f), arista);
}

int Coordenadas::contienePunto(float x, float y) const {
    ContornoPlano plano(puntos_);
    return plano.area.puntoInteriorSinAristas(Point3(x, y, 0.0f)) != 0 ? 1 : 0;
}

void Coordenadas::invertirOrden() {
    if (puntos_.size() > 2) std::reverse(puntos_.begin() + 1, puntos_.end());
}

std::vector<Coordenadas::Pixel> Coordenadas::dameVerticesDibujo(double x0, double y0, double zoom,
                                                                int alto) const {
    std::vector<Pixel> pixeles;
    pixeles.reserve(puntos_.size());
    for (const auto& p : puntos_)
        pixeles.push_back({aPixel((10.0 * p.x - x0) * zoom + 1.0),
                           aPixel(alto - zoom * (10.0 * p.y - y0) - 1.0)});
    return pixeles;
}

void Coordenadas::prepararPoligonoBooleano() {
    areaBooleana_.reset();
    puntosBooleanos_.clear();
    if (puntos_.empty()) return;
    std::vector<AreaBooleana::PuntoEntero> rejilla;
    rejilla.reserve(puntos_.size());
    for (const auto& p : puntos_) {
        AreaBooleana::PuntoEntero q;
        if (!AreaBooleana::aRejilla(p.x, q.x) || !AreaBooleana::aRejilla(p.y, q.y)) {
            // Beyond the grid: an area that encloses nothing.
            areaBooleana_ = std::make_unique<AreaBooleana>();
            return;
        }
        rejilla.push_back(q);
    }
    puntosBooleanos_ = rejilla;
    areaBooleana_ = AreaBooleana::desdeContorno(rejilla);
    if (!areaBooleana_) areaBooleana_ = std::make_unique<AreaBooleana>();
}

std::unique_ptr<AreaBooleana> Coordenadas::intersectarCon(const Coordenadas& otra) const {
    if (!areaBooleana_ || !otra.areaBooleana_) return nullptr;
    auto r = AreaBooleana::operar(*areaBooleana_, *otra.areaBooleana_,
                                  AreaBooleana::Operacion::intersectar);
    if (!r || r->estaVacia()) return nullptr;
    return r;
}
