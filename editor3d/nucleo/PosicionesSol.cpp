/*
 * Reads sun directions from a text file and turns them into sky places, light rays and an hourly
 * mesh. The mesh keeps one slot per position and fills those above the horizon through
 * lugarDelSol. rayoDeEsferaSol undoes that placement, so a sphere put there gives the same light
 * as rayoDelSol, provided both steps use the same width.
 */
#include "PosicionesSol.h"

#include <cmath>
#include <fstream>
#include <sstream>

std::optional<std::vector<PosicionSol>> leerPosicionesSol(const std::string& ruta, int maximo) {
    std::ifstream f(ruta);
    if (!f) return std::nullopt;
    double a = 0, b = 0;
    int cuantas = 0;
    if (!(f >> a >> b >> cuantas)) return std::nullopt;
    std::vector<PosicionSol> posiciones;
    const int hasta = std::min(cuantas, maximo);
    std::string linea;
    std::getline(f, linea);   // the rest of the head
    // A count of zero or less gives an empty list, not nullopt. A bad line ends the reading but
    // keeps the positions before it.
    while (static_cast<int>(posiciones.size()) < hasta && std::getline(f, linea)) {
        std::istringstream campos(linea);
        PosicionSol p;
        if (!(campos >> p.x >> p.y >> p.z) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) break;
        posiciones.push_back(p);
    }
    return posiciones;
}

bool sobreHorizonte(const PosicionSol& p) { return p.z > -0.1f; }

Point3 lugarDelSol(const PosicionSol& p, float ancho) {
    const float k = 0.7f * ancho;
    return Point3(-p.x * k, -p.y * k, p.z * k);
}

Rayo rayoDelSol(const PosicionSol& p) {
    Vector3 d(p.x, p.y, -p.z);
    const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (n > 0) d = Vector3(d.x / n, d.y / n, d.z / n);
    return {Point3(0, 0, 200), d};
}

std::optional<Rayo> rayoDeEsferaSol(const Point3& centro, float ancho) {
    // With width 100, direction (0, -0.6, 0.8) is placed at (0, 42, 56); divided by -70 that
    // becomes (0, -0.6, -0.8), the light's direction.
    const float k = -0.7f * ancho;
    if (k == 0) return std::nullopt;
    const Vector3 d(centro.x / k, centro.y / k, centro.z / k);
    const float cuadrado = d.x * d.x + d.y * d.y + d.z * d.z;
    // Written as a negated test so that NaN is refused too.
    if (!(cuadrado >= 0.2f)) return std::nullopt;
    const float n = std::sqrt(cuadrado);
    return Rayo{Point3(0, 0, 200), Vector3(d.x / n, d.y / n, d.z / n)};
}

MallaSol construirMallaSol(const std::vector<PosicionSol>& posiciones, float ancho) {
    MallaSol malla;
    const int n = std::min(static_cast<int>(posiciones.size()), kPosicionesMallaSol);
    // Positions below the horizon keep an empty slot, so the index stays day * 24 + hour.
    for (int i = 0; i < n; ++i)
        malla.puntos.push_back(sobreHorizonte(posiciones[i]) ? std::optional<Point3>(lugarDelSol(posiciones[i], ancho))
                                                             : std::nullopt);
    auto unir = [&malla, n](int a, int b) {
        if (a < n && b < n && malla.puntos[a] && malla.puntos[b]) malla.lineas.emplace_back(a, b);
    };
    // Hour 5 joins 5-6, 29-30 and 53-54 along the days, then 5-29 and 29-53 across them.
    for (int hora = 0; hora <= 22; ++hora) {
        for (int dia = 0; dia < 3; ++dia) unir(dia * 24 + hora, dia * 24 + hora + 1);
        for (int dia = 0; dia < 2; ++dia) unir(dia * 24 + hora, (dia + 1) * 24 + hora);
    }
    return malla;
}
