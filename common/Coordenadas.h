#pragma once

#include "AreaBooleana.h"
#include "Point3.h"
#include "Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The absolute 3D outline (metres) of a floor, space, surface, opening or shade: its area,
// normal and orientation, plan tests against clicked points, and its plan polygon on the
// millimetre grid for Boolean operations with the outlines of its neighbours.
class Coordenadas {
public:
    Coordenadas() = default;
    Coordenadas(const Coordenadas& otra);
    Coordenadas& operator=(const Coordenadas& otra);
    Coordenadas(Coordenadas&&) noexcept = default;
    Coordenadas& operator=(Coordenadas&&) noexcept = default;

    // Storage. Indexes must satisfy 0 <= i < dameNumeroPuntos(); others throw std::out_of_range.
    void reservar(int n);  // n points at the origin
    void liberar();
    void redimensionar(int n);
    void ponPunto(int i, float x, float y, float z);
    float dameX(int i) const;
    float dameY(int i) const;
    float dameZ(int i) const;
    void damePunto(int i, float& x, float& y, float& z) const;
    const std::vector<Point3>& damePuntos() const { return puntos_; }
    int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }

    // Area (m²) of the outline in its own plane; also stores its unit normal (a zero
    // vector when the plane cannot be computed: fewer than 3 points, collinear points).
    double calcularArea();
    // The same without the area; the normal stays owned by the list.
    const Vector3* calcularNormal();
    // "Horizontal" or the azimuth of the stored normal in degrees, one decimal ("90.0").
    // Computes the normal first when none has been computed.
    std::string dameOrientacion();
    static std::string textoOrientacion(const Vector3& normal);
    // Mean z of the points; 0 for an empty list.
    float dameCotaMedia() const;

    // The first point whose plan distance to (x, y) is within the selection radius;
    // null and index -1 when none.
    Point3* buscarVerticeCercano(float x, float y, int& indice);
    Point3* buscarVertice(float x, float y);
    // (x, y) against the plan outline: 0 outside, 1 inside, 2 on a vertex, 3 on an edge
    // (the edge from vertex `arista` to the next).
    int puntoEnArista(float x, float y, int& arista) const;
    // 1 when (x, y) lies inside the plan outline, on a vertex or on an edge; else 0.
    int contienePunto(float x, float y) const;
    // Reverses the order of the points keeping the first one first.
    void invertirOrden();

    struct Pixel {
        int columna = 0;
        int fila = 0;
    };
    // The pixels of the plan polygon in a drawing of height `alto` (10 pixels a metre
    // times the zoom, rows growing downwards), for the plan editor to fill and outline.
    std::vector<Pixel> dameVerticesDibujo(double x0, double y0, double zoom, int alto) const;

    // (Re)builds the plan polygon on the millimetre grid (none for an empty list; an
    // empty area when the outline encloses nothing or a coordinate leaves the grid).
    void prepararPoligonoBooleano();
    const AreaBooleana* damePoligonoBooleano() const { return areaBooleana_.get(); }
    // The plan grid points of the last preparation (x, y in mm), in list order.
    const std::vector<AreaBooleana::PuntoEntero>& damePuntosBooleanos() const {
        return puntosBooleanos_;
    }
    // Intersection with the other list's plan polygon; null when the operation fails,
    // the polygons do not overlap, or either list has no plan polygon.
    std::unique_ptr<AreaBooleana> intersectarCon(const Coordenadas& otra) const;

    // Where the selection radius (m) comes from; the project defaults install theirs.
    // Without one the radius is 0.5 m.
    static void ponFuenteRadioSeleccion(std::function<float()> fuente);
    static float dameRadioSeleccion();

private:
    void comprobarIndice(int i) const;
    void guardarNormal(const Vector3& n);

    std::vector<Point3> puntos_;
    std::unique_ptr<Vector3> normal_;
    std::unique_ptr<AreaBooleana> areaBooleana_;
    std::vector<AreaBooleana::PuntoEntero> puntosBooleanos_;
};
