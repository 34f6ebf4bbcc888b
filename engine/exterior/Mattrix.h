#pragma once

#include "IndiceRecinto.h"

#include "common/Vector3.h"

#include <functional>
#include <vector>

namespace holva {

// Sunlit fraction of one surface of an enclosure for a grid of sun directions given in the
// surface's own frame (altitude above its plane, azimuth within it), filled by casting rays
// from points of the surface against the enclosure; read back for any sun position by
// interpolation. A table belongs to one surface: built once, then only read.
class Mattrix {
public:
    // A window's shading by its own setback, overhang and fins: (horizontal, vertical and
    // normal components of the sun direction, 19-value record) -> sunlit fraction. The
    // horizontal component is positive toward the right of the window seen from outside.
    using SombreadoVentana = std::function<float(float, float, float, const float*)>;

    // The enclosure whose surfaces cast shade; with `conIndice` false every ray asks every
    // surface (the same answers, slower).
    void ponRecinto(const IndiceRecinto& recinto, bool conIndice = true);

    // nAlt altitude nodes by nAz azimuth nodes from the cell centres of a 9 x 9 grid (0
    // when no centre lies on the surface) or of an n x n grid (1 when none does).
    void calcular(int nAlt, int nAz, int superficie);
    void calcularConPuntos(int nAlt, int nAz, int superficie, int n);

    // Direction of node (i, j) in the enclosure's axes.
    Vector3 direccion(int i, int j, int superficie) const;
    // Sunlit fraction for a sun at azimuth `az` (from south, positive west) and altitude
    // `alt`, degrees; 0 with the sun behind the surface.
    float interpolar(float az, float alt, int superficie) const;
    // out[a * nAltOut + b] = interpolar(a * 360 / (nAzOut - 1), b * 90 / (nAltOut - 1)).
    void tabular(float* out, int nAzOut, int nAltOut, int superficie) const;
    // The same for each axis k of the enclosure, times |e_k . n|.
    void tabularComponentes(float* out[3], int nAzOut, int nAltOut, int superficie) const;

    // Nodes fully sunlit by the enclosure take the window's own shading, from its
    // 16-value record (WIDTH, HEIGHT, OVERHANG-A, -B, -D, -ANGLE, -W, LEFT-FIN-A, -B, -D,
    // -H, RIGHT-FIN-A, -B, -D, -H, SETBACK). Answers the first table value.
    float aplicarSombreadoPropio(int superficie, const float ventana[16],
                                 const SombreadoVentana& sombreado);
    float fraccionSoleadaVentana(const float registro[19], int i, int j, int superficie,
                                 const SombreadoVentana& sombreado) const;

    int dameNumeroAlturas() const { return nAlt_; }
    int dameNumeroAzimuts() const { return nAz_; }
    // Node (i, j) at i * nAz + j.
    const std::vector<float>& dameTabla() const { return tabla_; }

private:
    void rellenar(int superficie, int n, float sinPuntos);
    bool bloqueado(const Rayo& rayo, const IndiceRecinto& alcanzables) const;
    const PoliArea& superficie(int i) const;

    std::vector<float> tabla_;
    int nAlt_ = 0;
    int nAz_ = 0;
    const IndiceRecinto* recinto_ = nullptr;
    bool conIndice_ = true;
};

}  // namespace holva
