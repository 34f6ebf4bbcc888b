#include "RadiacionCalculada.h"

#include "common/PoliArea.h"
#include "engine/nucleo/AlgebraDensa.h"
#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;
constexpr int kMaxCruces = 64;        // transparent surfaces one ray may cross
constexpr float kAvance = 1e-4f;      // m, past a crossed surface
constexpr double kToleranciaAjuste = 1e-14;
constexpr int kMaxIteracionesAjuste = 20000;
constexpr int kGirosIntercambio = 16;          // turns of the direction set per point
constexpr double kAnguloAureo = 137.50776405;  // degrees

Vector3 unitario(const Vector3& v) {
    const double m = std::sqrt(v.productoEscalar(v));
    return m > 0.0 ? Vector3(float(v.x / m), float(v.y / m), float(v.z / m)) : v;
}

Vector3 normalDe(const PoliArea& p) {
    Vector3 n;
    p.copiarNormal(n);
    return n;
}

Point3 avanzar(const Point3& p, const Vector3& d, float l) {
    return Point3(p.x + d.x * l, p.y + d.y * l, p.z + d.z * l);
}

std::vector<SuperficieRadiante> unir(const std::vector<SuperficieRadiante>& a,
                                     const std::vector<SuperficieRadiante>& b) {
    std::vector<SuperficieRadiante> r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

Recinto crearRecinto(const std::vector<SuperficieRadiante>& superficies) {
    Recinto r(int(superficies.size()));
    for (size_t i = 0; i < superficies.size(); ++i) r.ponSuperficie(int(i), superficies[i].poligono);
    return r;
}

}  // namespace

RadiacionCalculada::RadiacionCalculada(const TrayectoriaSolar& trayectoria, int direcciones,
                                       const RecintoRadiacion& recinto)
    : trayectoria_(trayectoria),
      zona_(recinto.zona),
      afuera_(unir(recinto.exteriores, recinto.obstaculos)),
      recintoZona_(crearRecinto(zona_)),
      recintoAfuera_(crearRecinto(afuera_)) {
    if (zona_.empty()) throw FinCalculo(3, "Radiaci\xF3n interior calculada de una zona sin superficies");
    for (const auto& s : zona_)
        if (!s.poligono || !s.propiedades)
            throw FinCalculo(3, "Radiaci\xF3n interior calculada: superficie de la zona sin pol\xEDgono o propiedades");
    for (const auto& s : afuera_)
        if (!s.poligono) throw FinCalculo(3, "Radiaci\xF3n interior calculada: superficie exterior sin pol\xEDgono");
    for (const auto& s : zona_) areas_.push_back(s.poligono->dameArea());
    elegirDirecciones(recinto, direcciones);
}

// The sampling directions: their angles above the surface at the middle of p equal bands
// of the angle table of the first exterior surface's properties (else the first
// obstacle's, else the zone's first surface's), or of a cosine-weighted table when those
// properties have none; their azimuths turn by the golden angle. Taking the middle of each
// band, and not its edge, keeps the set from leaning toward the normal.
void RadiacionCalculada::elegirDirecciones(const RecintoRadiacion& recinto, int direcciones) {
    const PropRad* fuente = nullptr;
    for (const auto* grupo : {&recinto.exteriores, &recinto.obstaculos, &recinto.zona})
        if (!fuente && !grupo->empty()) fuente = grupo->front().propiedades;
    const int p = std::max(direcciones, 1);
    bool validas = fuente != nullptr;
    for (int k = 0; k < p; ++k) {
        Direccion d{0.0f, float(std::fmod(k * kAnguloAureo, 360.0))};
        float azimut = 0.0f;
        if (fuente) fuente->dameAngulosMuestraRejilla(2 * p, 2 * k + 1, 1, 1, d.polar, azimut);
        validas = validas && d.polar > 0.0f;   // none may graze the surface
        direcciones_.push_back(d);
    }
    if (validas) return;
    for (int k = 0; k < p; ++k)
        direcciones_[size_t(k)].polar = float(std::asin(std::sqrt(1.0 - (k + 0.5) / p)) / kGrados);
}

Vector3 RadiacionCalculada::direccionGlobal(const PoliArea& superficie, const Direccion& d, bool haciaAfuera) {
    const double p = d.polar * kGrados, a = d.azimut * kGrados;
    const Vector3 local(float(std::cos(p) * std::cos(a)), float(std::cos(p) * std::sin(a)),
                        float((haciaAfuera ? -1.0 : 1.0) * std::sin(p)));
    return unitario(superficie.aCoordenadasGlobales(local));
}

std::vector<Point3> RadiacionCalculada::damePuntos(int s) const { return damePuntos(zona_.at(size_t(s))); }

std::vector<Point3> RadiacionCalculada::damePuntos(const SuperficieRadiante& sup) {
    int nU = 0, nV = 0;
    sup.poligono->calcularMalla(std::max(sup.propiedades->dameNumeroPuntos(), 1), nU, nV);
    std::vector<Point3> puntos;
    for (int i = 0; i < nV; ++i)
        for (int j = 0; j < nU; ++j) {
            Point3 p;
            if (sup.poligono->puntoMallaInterior(p, i, nV, j, nU)) puntos.push_back(p);
        }
    if (puntos.empty()) puntos.push_back(*sup.poligono->dameCentro());
    return puntos;
}

double RadiacionCalculada::transmitirAfuera(const Point3& origen, const Vector3& direccion) const {
    if (direccion.z < 0.0f) return 0.0;   // toward the ground, not the sky
    // A transparent surface inside the zone lets in nothing of its own: its way out
    // crosses the zone's boundary, whose windows already count what enters.
    int propia = -1;
    if (primerImpacto(origen, direccion, propia)) return 0.0;
    double factor = 1.0;
    Rayo rayo{origen, direccion};
    for (int cruce = 0; cruce < kMaxCruces; ++cruce) {
        Point3 punto;
        int indice = -1;
        if (!recintoAfuera_.interseccionMasCercana(rayo, punto, indice)) return factor;
        const SuperficieRadiante& s = afuera_[size_t(indice)];
        const double coseno = std::fabs(normalDe(*s.poligono).productoEscalar(direccion));
        const double tau = s.propiedades ? s.propiedades->dameTransmitanciaAngular(float(coseno)) : 0.0;
        if (!(tau > 0.0)) return 0.0;
        factor *= tau;
        rayo.origen = avanzar(punto, direccion, kAvance);
    }
    return 0.0;
}

bool RadiacionCalculada::primerImpacto(const Point3& origen, const Vector3& direccion, int& superficie) const {
    Point3 punto;
    return recintoZona_.interseccionMasCercana(Rayo{origen, direccion}, punto, superficie);
}

double RadiacionCalculada::transmitancia(int s) const {
    return std::clamp(double(zona_[size_t(s)].propiedades->dameTransmitanciaAngular(1.0f)), 0.0, 1.0);
}

double RadiacionCalculada::reflectancia(int s) const {
    return std::clamp(double(zona_[size_t(s)].propiedades->dameReflectancia()), 0.0, 1.0 - transmitancia(s));
}

// Sampled factors from every surface's grid points over its sampling directions.
// The set of directions is cast several times from each point, turned about the normal by
// the golden angle each time, so that the few directions of the set sample the room evenly.
void RadiacionCalculada::calcularIntercambio() {
    const size_t n = zona_.size();
    std::vector<double> f(n * n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const std::vector<Point3> puntos = damePuntos(int(i));
        const double peso = 1.0 / double(puntos.size() * direcciones_.size() * kGirosIntercambio);
        int giro = 0;
        for (const Point3& p : puntos)
            for (int g = 0; g < kGirosIntercambio; ++g, ++giro)
                for (Direccion d : direcciones_) {
                    d.azimut += float(std::fmod(giro * kAnguloAureo, 360.0));
                    int j = -1;
                    if (primerImpacto(p, direccionGlobal(*zona_[i].poligono, d, false), j)) f[i * n + size_t(j)] += peso;
                }
    }
    cerrarYHacerReciproco(f);
}

// The sampled exchange A_i F_ij is averaged with its transpose, then scaled
// symmetrically (d_i G_ij d_j) until each surface sends out again all that its rays did
// not lose from the zone: reciprocal and closed at once.
void RadiacionCalculada::cerrarYHacerReciproco(std::vector<double>& f) {
    const size_t n = zona_.size();
    std::vector<double> G(n * n), objetivo(n), d(n, 1.0);
    for (size_t i = 0; i < n; ++i) {
        double suma = 0.0;
        for (size_t j = 0; j < n; ++j) {
            G[i * n + j] = 0.5 * (areas_[i] * f[i * n + j] + areas_[j] * f[j * n + i]);
            suma += f[i * n + j];
        }
        objetivo[i] = areas_[i] * std::clamp(suma, 0.0, 1.0);
    }
    for (int it = 0; it < kMaxIteracionesAjuste; ++it) {
        double error = 0.0;
        std::vector<double> Gd(n, 0.0);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) Gd[i] += G[i * n + j] * d[j];
        for (size_t i = 0; i < n; ++i)
            if (areas_[i] > 0.0) error = std::max(error, std::fabs(d[i] * Gd[i] - objetivo[i]) / areas_[i]);
        if (error < kToleranciaAjuste) break;
        for (size_t i = 0; i < n; ++i) d[i] = Gd[i] > 0.0 ? std::sqrt(d[i] * objetivo[i] / Gd[i]) : 0.0;
    }
    factores_.assign(n * n, 0.0);
    escape_.assign(n, 1.0);
    for (size_t i = 0; i < n; ++i) {
        if (!(areas_[i] > 0.0)) continue;
        double suma = 0.0;
        for (size_t j = 0; j < n; ++j) suma += factores_[i * n + j] = d[i] * G[i * n + j] * d[j] / areas_[i];
        if (suma > 1.0)
            for (size_t j = 0; j < n; ++j) factores_[i * n + j] /= suma;
        escape_[i] = std::max(0.0, 1.0 - suma);
    }
}

// First incidence per unit horizontal beam (per sun position) and diffuse, and what
// enters through the zone's transparent surfaces.
void RadiacionCalculada::calcularEntradas(std::vector<std::vector<double>>& haz, std::vector<double>& difusa) {
    const size_t n = zona_.size();
    const int posiciones = trayectoria_.dameNumeroPosiciones();
    haz.assign(size_t(posiciones), std::vector<double>(n, 0.0));
    difusa.assign(n, 0.0);
    hazEntrante_.assign(size_t(posiciones), 0.0);
    hazSaliente_.assign(size_t(posiciones), 0.0);
    difusaEntrante_ = difusaSaliente_ = 0.0;
    for (size_t w = 0; w < n; ++w) {
        if (!(transmitancia(int(w)) > 0.0)) continue;
        const PropRad& propiedades = *zona_[w].propiedades;
        const Vector3 normal = normalDe(*zona_[w].poligono);   // into the zone
        const std::vector<Point3> puntos = damePuntos(int(w));
        const double peso = areas_[w] / double(puntos.size());
        for (int i = 0; i < posiciones; ++i) {
            const Vector3& u = trayectoria_.dameVectorSol(i);
            const double coseno = -normal.productoEscalar(u);
            if (!(u.z > 0.0f) || !(coseno > 0.0)) continue;
            const double tau = propiedades.dameTransmitanciaAngular(float(coseno));
            const Vector3 adentro(-u.x, -u.y, -u.z);
            for (const Point3& p : puntos) {
                const double e = peso * tau * coseno / u.z * transmitirAfuera(p, u);
                if (!(e > 0.0)) continue;
                hazEntrante_[size_t(i)] += e;
                int s = -1;
                if (primerImpacto(p, adentro, s))
                    haz[size_t(i)][size_t(s)] += e;
                else
                    hazSaliente_[size_t(i)] += e;
            }
        }
        // Sky diffuse through the window, spread over the room as the window sends.
        double entra = 0.0;
        for (const Point3& p : puntos)
            for (const Direccion& d : direcciones_) {
                const Vector3 v = direccionGlobal(*zona_[w].poligono, d, true);
                const double coseno = std::fabs(normal.productoEscalar(v));
                entra += peso / double(direcciones_.size()) * propiedades.dameTransmitanciaAngular(float(coseno)) *
                         transmitirAfuera(p, v);
            }
        difusaEntrante_ += entra;
        difusaSaliente_ += entra * escape_[w];
        for (size_t s = 0; s < n; ++s) difusa[s] += entra * dameFactor(int(w), int(s));
    }
}

// Q = g + F^T diag(rho) Q; what leaves: transmitted by the surfaces, and reflected out of
// the zone.
std::vector<double> RadiacionCalculada::reflejar(const std::vector<double>& incidente, double& saliente) const {
    const size_t n = zona_.size();
    std::vector<double> Q(n, 0.0);
    for (size_t t = 0; t < n; ++t)
        for (size_t s = 0; s < n; ++s) Q[t] += inversa_[t][s] * incidente[s];
    for (size_t t = 0; t < n; ++t)
        saliente += Q[t] * (transmitancia(int(t)) + reflectancia(int(t)) * escape_[t]);
    return Q;
}

void RadiacionCalculada::trazarRecinto() {
    const size_t n = zona_.size();
    calcularIntercambio();
    inversa_.assign(n, std::vector<double>(n, 0.0));
    for (size_t t = 0; t < n; ++t)
        for (size_t s = 0; s < n; ++s)
            inversa_[t][s] = (t == s ? 1.0 : 0.0) - dameFactor(int(s), int(t)) * reflectancia(int(s));
    AlgebraDensa::invertirMatrizDoble(inversa_);

    std::vector<std::vector<double>> haz;
    std::vector<double> difusa;
    calcularEntradas(haz, difusa);
    const int posiciones = trayectoria_.dameNumeroPosiciones();
    std::vector<std::vector<double>> Qhaz(static_cast<size_t>(posiciones));
    for (int i = 0; i < posiciones; ++i) Qhaz[size_t(i)] = reflejar(haz[size_t(i)], hazSaliente_[size_t(i)]);
    const std::vector<double> Qdifusa = reflejar(difusa, difusaSaliente_);

    resultados_.assign(n, ResultadosTrazado{});
    for (size_t t = 0; t < n; ++t) {
        PropRad& propiedades = *zona_[t].propiedades;
        const double a = areas_[t] > 0.0 ? areas_[t] : 1.0;
        propiedades.reservarResultados(propiedades.dameNumeroPuntos(), 0, 0, posiciones, int(n));
        ResultadosTrazado& r = resultados_[t];
        r.directaPorSol.assign(size_t(posiciones), 0.0f);
        r.reflejadaPorSol = r.especularPorSol = r.totalPorSol = r.directaPorSol;
        for (int i = 0; i < posiciones; ++i) {
            r.directaPorSol[size_t(i)] = float(haz[size_t(i)][t] / a);
            r.reflejadaPorSol[size_t(i)] = float((Qhaz[size_t(i)][t] - haz[size_t(i)][t]) / a);
            r.totalPorSol[size_t(i)] = float(Qhaz[size_t(i)][t] / a);
        }
        r.alcanzaCielo = float(difusa[t] / a);
        r.difusaReflejada = float((Qdifusa[t] - difusa[t]) / a);
        r.difusaTotal = float(Qdifusa[t] / a);
        for (size_t j = 0; j < n; ++j) r.fraccionesSuperficie.push_back(float(dameFactor(int(t), int(j))));
        r.fraccionCielo = float(escape_[t]);
        propiedades.guardarResultados(r);
    }
}

// Sky diffuse reaching a point of a surface over its sampling directions, per unit of
// horizontal diffuse.
double RadiacionCalculada::cieloVisto(const PoliArea& superficie, const Point3& punto) const {
    double cielo = 0.0;
    for (const Direccion& d : direcciones_) cielo += transmitirAfuera(punto, direccionGlobal(superficie, d, false));
    return cielo / double(direcciones_.size());
}

// Beam reaching a point of a surface of outward normal n at each sun position, per unit of
// horizontal beam, added to `destino` with weight `peso`.
void RadiacionCalculada::hazVisto(const Vector3& normal, const Point3& punto, double peso,
                                  std::vector<float>& destino) const {
    for (int i = 0; i < trayectoria_.dameNumeroPosiciones(); ++i) {
        const Vector3& u = trayectoria_.dameVectorSol(i);
        const double coseno = normal.productoEscalar(u);
        if (u.z > 0.0f && coseno > 0.0)
            destino[size_t(i)] += float(peso * coseno / u.z * transmitirAfuera(punto, u));
    }
}

ResultadosTrazado RadiacionCalculada::trazarExterior(const SuperficieRadiante& superficie) const {
    const int posiciones = trayectoria_.dameNumeroPosiciones();
    ResultadosTrazado r;
    r.directaPorSol.assign(size_t(posiciones), 0.0f);
    r.reflejadaPorSol = r.especularPorSol = r.totalPorSol = r.directaPorSol;
    const PoliArea& poligono = *superficie.poligono;
    const Vector3 normal = normalDe(poligono);
    const std::vector<Point3> puntos = damePuntos(superficie);
    const double porPunto = 1.0 / double(puntos.size()), porRayo = porPunto / double(direcciones_.size());
    for (const Point3& p : puntos) {
        hazVisto(normal, p, porPunto, r.directaPorSol);
        r.alcanzaCielo += float(porPunto * cieloVisto(poligono, p));
        // One diffuse reflection on what the surface sees.
        for (const Direccion& d : direcciones_) {
            Point3 impacto;
            int h = -1;
            if (!recintoAfuera_.interseccionMasCercana(Rayo{p, direccionGlobal(poligono, d, false)}, impacto, h)) continue;
            const SuperficieRadiante& vista = afuera_[size_t(h)];
            const double rho = vista.propiedades ? vista.propiedades->dameReflectancia() : 0.0;
            if (!(rho > 0.0)) continue;
            const Vector3 nVista = normalDe(*vista.poligono);
            const Point3 q = avanzar(impacto, nVista, kAvance);
            hazVisto(nVista, q, rho * porRayo, r.reflejadaPorSol);
            r.difusaReflejada += float(rho * porRayo * cieloVisto(*vista.poligono, q));
        }
    }
    for (int i = 0; i < posiciones; ++i) r.totalPorSol[size_t(i)] = r.directaPorSol[size_t(i)] + r.reflejadaPorSol[size_t(i)];
    r.difusaTotal = r.alcanzaCielo + r.difusaReflejada;
    return r;
}

RadiacionCalculada::Hora RadiacionCalculada::radiacionHora(const ResultadosTrazado& r,
                                                          const std::vector<TrayectoriaSolar::Peso>& pesos,
                                                          float haz, float difusa) {
    Hora h;
    h.Rd = double(r.alcanzaCielo) * difusa;
    h.Rrd = double(r.difusaReflejada) * difusa;
    for (const auto& p : pesos) {
        h.RD += p.peso * r.directaPorSol.at(size_t(p.posicion));
        h.RrD += p.peso * r.reflejadaPorSol.at(size_t(p.posicion));
    }
    h.RD = std::max(0.0, h.RD) * haz;
    h.RrD = std::max(0.0, h.RrD) * haz;
    return h;
}

RadiacionCalculada::Hora RadiacionCalculada::radiacionHora(int s, int mes, int dia, float horaSolar, float haz,
                                                          float difusa) const {
    return radiacionHora(dameResultados(s), trayectoria_.pesosHora(mes, dia, horaSolar), haz, difusa);
}

const ResultadosTrazado& RadiacionCalculada::dameResultados(int s) const {
    if (resultados_.empty()) throw FinCalculo(3, "Radiaci\xF3n interior calculada pedida antes de trazar la zona");
    return resultados_.at(size_t(s));
}

RadiacionCalculada::Balance RadiacionCalculada::balanceHora(const std::vector<TrayectoriaSolar::Peso>& pesos,
                                                           float haz, float difusa) const {
    Balance b;
    b.entrante = difusaEntrante_ * difusa;
    b.saliente = difusaSaliente_ * difusa;
    for (const auto& p : pesos) {
        b.entrante += p.peso * hazEntrante_.at(size_t(p.posicion)) * haz;
        b.saliente += p.peso * hazSaliente_.at(size_t(p.posicion)) * haz;
    }
    for (size_t t = 0; t < zona_.size(); ++t) {
        const double absorcion = 1.0 - reflectancia(int(t)) - transmitancia(int(t));
        b.absorbida.push_back(areas_[t] * absorcion * radiacionHora(dameResultados(int(t)), pesos, haz, difusa).total());
    }
    return b;
}

}  // namespace holva
