#pragma once

#include "PropRad.h"
#include "RecintoRadiacion.h"
#include "TrayectoriaSolar.h"

#include "engine/numerico/Recinto.h"

#include <vector>

namespace holva {

// The CALCULATED distribution of the sun entering one zone. Rays cast from the zone's
// windows toward each traced sun position (through the transparent exterior surfaces
// and obstacles) find the beam that enters, and cast on into the room, the surface it
// first falls on; rays sampled over the outward hemisphere find the sky diffuse that
// enters. Rays sampled from every surface give the diffuse exchange between the zone's
// surfaces, made reciprocal (A_i F_ij = A_j F_ji) and closed (what leaves a surface
// reaches another or leaves the zone). Reflections are then solved exactly, so what the
// surfaces absorb plus what leaves through the windows is what entered.
// The results per unit horizontal beam and diffuse are stored on each zone surface's
// properties; an hour's values interpolate them between the traced sun positions.
class RadiacionCalculada {
public:
    // `direcciones` sampling directions per grid point (rounded to a sampling grid).
    RadiacionCalculada(const TrayectoriaSolar& trayectoria, int direcciones, const RecintoRadiacion& recinto);

    // Traces the zone and stores each surface's results on its properties.
    void trazarRecinto();

    int dameNumSuperficies() const { return int(zona_.size()); }
    double dameArea(int s) const { return areas_.at(size_t(s)); }
    // The diffuse exchange: the part of what leaves surface i that reaches surface j, and
    // the part that leaves the zone without meeting any of its surfaces.
    double dameFactor(int i, int j) const { return factores_.at(size_t(i) * zona_.size() + size_t(j)); }
    double dameEscape(int i) const { return escape_.at(size_t(i)); }
    // Beam entering at sun position i, W per W/m2 of horizontal beam; diffuse entering,
    // W per W/m2 of horizontal diffuse.
    double dameHazEntrante(int i) const { return hazEntrante_.at(size_t(i)); }
    double dameDifusaEntrante() const { return difusaEntrante_; }

    // What reaches a traced surface in one hour, W/m2: the beam directly, the sky diffuse
    // directly, the beam after reflections and the diffuse after reflections.
    struct Hora {
        double RD = 0.0, Rd = 0.0, RrD = 0.0, Rrd = 0.0;
        double total() const { return RD + Rd + RrD + Rrd; }
    };
    static Hora radiacionHora(const ResultadosTrazado& resultados, const std::vector<TrayectoriaSolar::Peso>& pesos,
                              float haz, float difusa);
    // The traced results of zone surface s (also left on its properties).
    const ResultadosTrazado& dameResultados(int s) const;
    Hora radiacionHora(int s, int mes, int dia, float horaSolar, float haz, float difusa) const;

    // One hour's balance of the zone, W: entering through the windows, absorbed by each
    // surface, and leaving again (through the windows or out of an open zone).
    struct Balance {
        double entrante = 0.0, saliente = 0.0;
        std::vector<double> absorbida;
    };
    Balance balanceHora(const std::vector<TrayectoriaSolar::Peso>& pesos, float haz, float difusa) const;
    const TrayectoriaSolar& dameTrayectoria() const { return trayectoria_; }
    // The grid points of zone surface s, or of any surface, used for tracing.
    std::vector<Point3> damePuntos(int s) const;
    static std::vector<Point3> damePuntos(const SuperficieRadiante& superficie);
    // An exterior surface (outward face) that the building marks for output: the beam and
    // sky diffuse reaching it past the exterior surfaces and obstacles, and what reaches it
    // after one diffuse reflection on those it sees, per unit of horizontal beam (per sun
    // position) and diffuse.
    ResultadosTrazado trazarExterior(const SuperficieRadiante& superficie) const;

private:
    struct Direccion {
        float polar, azimut;   // degrees above the surface and about its normal
    };
    void elegirDirecciones(const RecintoRadiacion& recinto, int direcciones);
    static Vector3 direccionGlobal(const PoliArea& superficie, const Direccion& d, bool haciaAfuera);
    double cieloVisto(const PoliArea& superficie, const Point3& punto) const;
    void hazVisto(const Vector3& normal, const Point3& punto, double peso, std::vector<float>& destino) const;
    // Transmittance of the way out along a ray: the product over the transparent exterior
    // surfaces and obstacles it crosses, 0 when an opaque one stops it or when it meets
    // the zone's own surfaces first.
    double transmitirAfuera(const Point3& origen, const Vector3& direccion) const;
    bool primerImpacto(const Point3& origen, const Vector3& direccion, int& superficie) const;
    void calcularIntercambio();
    void cerrarYHacerReciproco(std::vector<double>& f);
    void calcularEntradas(std::vector<std::vector<double>>& haz, std::vector<double>& difusa);
    std::vector<double> reflejar(const std::vector<double>& incidente, double& saliente) const;
    double transmitancia(int s) const;
    double reflectancia(int s) const;

    const TrayectoriaSolar& trayectoria_;
    std::vector<SuperficieRadiante> zona_;
    std::vector<SuperficieRadiante> afuera_;   // exterior surfaces, then obstacles
    Recinto recintoZona_, recintoAfuera_;
    std::vector<Direccion> direcciones_;
    std::vector<double> areas_;
    std::vector<double> factores_, escape_;     // n x n row-major, n
    std::vector<std::vector<double>> inversa_;  // (I - F^T diag(rho))^-1
    std::vector<ResultadosTrazado> resultados_;
    std::vector<double> hazEntrante_, hazSaliente_;
    double difusaEntrante_ = 0.0, difusaSaliente_ = 0.0;
};

}  // namespace holva
