#include "Linea.h"

#include <algorithm>
#include <cmath>

#include "Ventana.h"
#include "bdLineas.h"
#include "climate/Defectos.h"
#include "common/Vectores.h"
#include "common/LeerBDL.h"
#include "common/Util.h"

namespace {
float radio() { return Defectos::dameInstancia()->Radio; }
float radioSeleccion() { return Defectos::dameInstancia()->RadioSeleccion; }

// Closest approach of the lines p1-p2 and q1-q2: parameters u on the first, v on the
// second; false when they are parallel.
bool parametrosCruce(const Point3& p1, const Point3& p2, const Point3& q1, const Point3& q2, double& u,
                     double& v) {
    const double a[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
    const double b[3] = {double(q2.x) - q1.x, double(q2.y) - q1.y, double(q2.z) - q1.z};
    const double c[3] = {double(q1.x) - p1.x, double(q1.y) - p1.y, double(q1.z) - p1.z};
    auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    const double aa = dot(a, a), bb = dot(b, b), ab = dot(a, b), ac = dot(a, c), bc = dot(b, c);
    const double det = aa * bb - ab * ab;
    if (std::fabs(det) <= 1e-12 * std::max(1.0, aa * bb)) return false;
    u = (ac * bb - bc * ab) / det;
    v = (ac * ab - bc * aa) / det;
    return true;
}
}  // namespace

int indiceExtremo(const std::string& propiedad) {
    static const char* const nombres[] = {"X0", "Y0", "Z0", "X1", "Y1", "Z1"};
    for (int i = 0; i < 6; ++i)
        if (propiedad == nombres[i]) return i;
    return -1;
}

void RegistroLineaAuxiliar::leer(LeerBDL* lector) {
    if (!lector) return;
    lector->leerEntero("TYPE", tipo);
    lector->leerReal("X0", inicio[0]);
    lector->leerReal("Y0", inicio[1]);
    lector->leerReal("Z0", inicio[2]);
    lector->leerReal("X1", fin[0]);
    lector->leerReal("Y1", fin[1]);
    lector->leerReal("Z1", fin[2]);
    std::string t;
    if (lector->leerTexto("OWNERF", t) == 0) planta = Util::quitarComillas(t);
    t.clear();
    if (lector->leerTexto("OWNERS", t) == 0) espacio = Util::quitarComillas(t);
}

void RegistroLineaAuxiliar::escribir(FILE* f, const std::string& nombre) const {
    std::fprintf(f, "\"%s\" = AUX-LINE\n", nombre.c_str());
    std::fprintf(f, "           TYPE = %d\n", tipo);
    std::fprintf(f, "           X0   = %f\n", inicio[0]);
    std::fprintf(f, "           Y0   = %f\n", inicio[1]);
    std::fprintf(f, "           Z0   = %f\n", inicio[2]);
    std::fprintf(f, "           X1   = %f\n", fin[0]);
    std::fprintf(f, "           Y1   = %f\n", fin[1]);
    std::fprintf(f, "           Z1   = %f\n", fin[2]);
    std::fprintf(f, "           OWNERF = \"%s\"\n", planta.c_str());
    std::fprintf(f, "           OWNERS = \"%s\"\n", espacio.c_str());
    std::fprintf(f, "           ..\n");
}

double distanciaCuadradaASegmento(const Point3& p, const Point3& a, const Point3& b, double& t) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double den = dx * dx + dy * dy + dz * dz;
    t = den == 0 ? 0 : ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy + (double(p.z) - a.z) * dz) / den;
    const double tc = std::clamp(t, 0.0, 1.0);
    const double cx = a.x + tc * dx - p.x, cy = a.y + tc * dy - p.y, cz = a.z + tc * dz - p.z;
    return cx * cx + cy * cy + cz * cz;
}

Linea::Linea(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

Linea::~Linea() {
    for (Ventana* v : ventanas_) v->olvidarLinea(this);
}

void Linea::anotarVentana(Ventana* v) {
    if (std::find(ventanas_.begin(), ventanas_.end(), v) == ventanas_.end()) ventanas_.push_back(v);
}

void Linea::quitarVentana(Ventana* v) { ventanas_.erase(std::remove(ventanas_.begin(), ventanas_.end(), v), ventanas_.end()); }

void Linea::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
}

float* Linea::coordenadaExtremo(const std::string& p) {
    const int i = indiceExtremo(p);
    if (i < 0) return nullptr;
    Point3& extremo = i < 3 ? inicio_ : fin_;
    return i % 3 == 0 ? &extremo.x : i % 3 == 1 ? &extremo.y : &extremo.z;
}

void Linea::dameReal(const std::string& p, float& v) {
    if (const float* c = coordenadaExtremo(p)) v = *c;
}

void Linea::ponReal(const std::string& p, float v) {
    if (float* c = coordenadaExtremo(p)) *c = v;
}

void Linea::ponEntero(const std::string& p, int v) {
    if (p == "Tipo") tipoLinea_ = v;
}

void Linea::dameEntero(const std::string& p, int& v) {
    if (p == "Tipo") v = tipoLinea_;
}

RegistroLineaAuxiliar Linea::registro() const {
    return {tipoLinea_, {inicio_.x, inicio_.y, inicio_.z}, {fin_.x, fin_.y, fin_.z}, propietarioPlanta,
            propietarioEspacio};
}

void Linea::leer(LeerBDL* lector) {
    RegistroLineaAuxiliar r = registro();
    r.leer(lector);
    tipoLinea_ = r.tipo;
    inicio_ = Point3(r.inicio[0], r.inicio[1], r.inicio[2]);
    fin_ = Point3(r.fin[0], r.fin[1], r.fin[2]);
    propietarioPlanta = r.planta;
    propietarioEspacio = r.espacio;
    enConstruccion_ = false;
}

void Linea::escribir(FILE* f) { registro().escribir(f, nombre); }

Point3* Linea::buscarExtremo(float x, float y) {
    const double r = radioSeleccion();
    if (std::hypot(double(inicio_.x) - x, double(inicio_.y) - y) <= r) return &inicio_;
    if (std::hypot(double(fin_.x) - x, double(fin_.y) - y) <= r) return &fin_;
    return nullptr;
}

bool Linea::puntoCercano(const Point3& p) const {
    const float r = radioSeleccion();
    double t = 0;
    const double d = distanciaCuadradaASegmento(Point3(p.x, p.y, 0), Point3(inicio_.x, inicio_.y, 0),
                                                Point3(fin_.x, fin_.y, 0), t);
    if (t < -0.1 || t > 1.1) return false;
    // The squared distance is compared with the radius itself, as the pickers do.
    if (!(d < r)) return false;
    return p.x > std::min(inicio_.x, fin_.x) - r && p.x < std::max(inicio_.x, fin_.x) + r &&
           p.y > std::min(inicio_.y, fin_.y) - r && p.y < std::max(inicio_.y, fin_.y) + r;
}

bool Linea::calcularInterseccion(const Point3& a, const Point3& b, Point3& salida) {
    const float s = radio();
    const Point3 a0(a.x, a.y, inicio_.z), b0(b.x, b.y, inicio_.z);
    auto acercar = [&](Point3& extremo, int& estado) {
        if (estado != 0) return;
        double t = 0;
        const double d = distanciaCuadradaASegmento(extremo, a0, b0, t);
        if (d < s && t >= 0 && t <= 1) {
            extremo.x = static_cast<float>(a0.x + t * (double(b0.x) - a0.x));
            extremo.y = static_cast<float>(a0.y + t * (double(b0.y) - a0.y));
            estado = 2;
        }
    };
    acercar(inicio_, estadoInicio);
    acercar(fin_, estadoFin);
    const bool abVertical = a.x == b.x;
    double x, y;
    if (inicio_.x != fin_.x) {
        const double m1 = (double(fin_.y) - inicio_.y) / (double(fin_.x) - inicio_.x);
        const double c1 = inicio_.y - inicio_.x * m1;
        if (!abVertical) {
            const double m2 = (double(b.y) - a.y) / (double(b.x) - a.x);
            const double c2 = a.y - a.x * m2;
            if (std::fabs(m2 - m1) < 1e-6) return false;
            x = (c2 - c1) / (m1 - m2);
            y = c2 + m2 * x;
        } else {
            x = a.x;
            y = m1 * x + c1;
        }
    } else {
        if (abVertical) return false;
        const double m2 = (double(b.y) - a.y) / (double(b.x) - a.x);
        const double c2 = a.y - a.x * m2;
        x = inicio_.x;
        y = m2 * inicio_.x + c2;
    }
    salida.x = static_cast<float>(x);
    salida.y = static_cast<float>(y);
    return true;
}

void Linea::partirPorIntersecciones() {
    bdLineas* lista = dameBdLineas();
    std::vector<std::string> nombres;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
        if (lista->dameHijo(i) != this) nombres.push_back(lista->dameHijo(i)->dameNombre());
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        auto* otra = dynamic_cast<Linea*>(lista->buscarPorNombre(nombres[i]));
        if (!otra || otra == this) continue;
        if (otra->tipoLinea_ != tipoLinea_ || otra->propietarioPlanta != propietarioPlanta) continue;
        double u = 0, v = 0;
        if (!parametrosCruce(inicio_, fin_, otra->inicio_, otra->fin_, u, v)) continue;
        if (u < 0 || u > 1 || v < 0 || v > 1) continue;
        if (!(u > 0.001 && v > 0.001)) continue;
        const std::string nuevo = lista->crearHijoNombreUnico("Linea", codigo);
        auto* pieza = dynamic_cast<Linea*>(lista->buscarPorNombre(nuevo));
        if (!pieza) continue;
        nombres.push_back(nuevo);
        const Point3 P(float(inicio_.x + u * (double(fin_.x) - inicio_.x)),
                       float(inicio_.y + u * (double(fin_.y) - inicio_.y)),
                       float(inicio_.z + u * (double(fin_.z) - inicio_.z)));
        pieza->inicio_ = P;
        pieza->estadoInicio = 3;
        pieza->enConstruccion_ = false;
        double dx, dy, dz;
        Vectores::restarPuntos(P.x, P.y, P.z, fin_.x, fin_.y, fin_.z, dx, dy, dz);
        const double dFin = Vectores::calcularModulo(dx, dy, dz);
        if (dFin < 0.001) {
            nombres.pop_back();
            lista->eliminarHijo(pieza);
            return;
        }
        pieza->fin_ = fin_;
        pieza->estadoFin = estadoFin;
        fin_ = P;
        estadoFin = 3;
        pieza->tipoLinea_ = tipoLinea_;
        pieza->propietarioPlanta = propietarioPlanta;
        pieza->partirPorIntersecciones();
    }
}
