#include "engine/edificio/PuenteTermico.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <cmath>

namespace holva {

namespace {

constexpr double tolerancia = 0.005;

double producto(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool encaja(const PuenteTermico::Arista& a, const ValoresPorDefecto& d, size_t k) {
    const std::string& tipo = d.tipoPuente[k];
    double margen = d.toleranciaPTL;
    if (a.murosTerreno == 1) return tipo == "UNDER-EXT" && a.angulo >= d.anguloMin[k] - margen &&
                                     a.angulo <= d.anguloMax[k] + margen;
    if (a.murosTerreno >= 2) return tipo == "UNDERGROUND" && a.angulo >= d.anguloMin[k] && a.angulo <= d.anguloMax[k];
    bool clase = (tipo == "SLAB" && !a.vertical) || (tipo == "MASONRY" && a.vertical) ||
                 (tipo == "HORIZONTAL-SLAB" && !a.vertical && a.forjadoHorizontal);
    const std::string& particion = d.particionPuente[k];
    bool conParticion = particion == "BOTH" || (particion == "YES" && a.particion) || (particion == "NO" && !a.particion);
    return clase && conParticion && a.angulo >= d.anguloMin[k] - margen && a.angulo <= d.anguloMax[k] + margen;
}

}  // namespace

double PuenteTermico::anguloEntreCaras(const double nA[3], const double nB[3], const double uA[3], const double uB[3]) {
    double coseno = producto(nA, nB);
    double theta = 180 - (coseno >= 1 ? 0 : coseno <= -1 ? 180 : std::acos(coseno) / 0.017453292);
    double s[3] = {uA[0] + uB[0], uA[1] + uB[1], uA[2] + uB[2]};
    double l = std::sqrt(producto(s, s));
    if (l < 1e-10) l = 1;
    for (double& c : s) c /= l;
    double c = producto(s, nA);
    if (std::fabs(c) <= tolerancia) c = producto(s, nB);
    if (std::fabs(c) <= tolerancia) c = 0;
    return c > 0 ? 360 - theta : theta;
}

PuenteTermico PuenteTermico::deEntrada(int indice, const ValoresPorDefecto& d, const LeerBDL& descripcion) {
    if (indice < 0) return {};
    PuenteTermico p{indice, d.ttl[size_t(indice)], d.frsi[size_t(indice)], d.nombrePuente[size_t(indice)]};
    bool encontrado = true;
    LeerBDL registro(descripcion, "THERMAL-BRIDGE", p.nombre, encontrado);
    if (encontrado) {
        registro.leerReal("TTL", p.ttl);
        if (registro.leerReal("FRSI", p.frsi) == -1) registro.leerReal("EFE", p.frsi);
    }
    return p;
}

PuenteTermico PuenteTermico::deBorde(bool esHueco, const ValoresPorDefecto& d, const LeerBDL& descripcion) {
    const char* tipo = esHueco ? "WINDOW-FRAME" : "ISOLATED-WALL";
    for (size_t k = 0; k < d.tipoPuente.size(); ++k)
        if (d.tipoPuente[k] == tipo) return deEntrada(int(k), d, descripcion);
    return {};
}

PuenteTermico PuenteTermico::elegir(const Arista& arista, const ValoresPorDefecto& d, const LeerBDL& descripcion) {
    int primera = -1, ultima = -1;
    for (size_t k = 0; k < d.tipoPuente.size(); ++k) {
        if (!encaja(arista, d, k)) continue;
        if (primera < 0) primera = int(k);
        ultima = int(k);
        if (!d.variasOpciones) break;
    }
    int elegida = primera;
    if (d.variasOpciones && ultima >= 0 && d.ttl[size_t(ultima)] > d.ttl[size_t(primera)]) elegida = ultima;
    return deEntrada(elegida, d, descripcion);
}

}  // namespace holva
