#pragma once

#include "CriterioGeometria.h"
#include "PLinea.h"
#include "Superficie.h"
#include "Vector3d.h"

#include <vector>

// A planar polygon: contour 0 is the outer contour, the others are holes. It holds its
// plane frame (origin, unit normal, in-plane axes) and the extent of the outer contour
// in that frame. The contours are the caller's: the polygon never frees them.
// After a successful plane computation the outer contour runs counter-clockwise about
// `normal`, and minU, minV <= 0 <= maxU, maxV. The criterion (editor's by default,
// CriterioGeometria::motor() for the engine) decides tolerances and failures.
class PoliArea : public Superficie {
public:
    explicit PoliArea(int numeroContornos, const CriterioGeometria& criterio = CriterioGeometria::editor());

    int dameNumeroContornos() const { return static_cast<int>(contornos_.size()); }
    // Contour i (null while not given). 0 <= i < numeroContornos is required.
    void ponContorno(int i, PLinea* contorno);
    PLinea* dameContorno(int i) const;

    bool intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const override;
    // Where the ray meets the plane from its front, as intersectarRayo finds the point
    // before asking whether the polygon holds it; false when it does not meet it.
    bool cortarPlano(const Rayo& rayo, Point3& punto, double& distancia) const;
    bool calcularPlano() override;
    std::unique_ptr<Vector3> aCoordenadasLocales(const Vector3& v) const override;
    std::unique_ptr<Vector3> dameNormal() const override;
    // The editor's grid: `densidad` points per square metre. The engine's: `densidad`
    // cells over the extent.
    void calcularMalla(double densidad, int& nU, int& nV) const override;
    // Centre of cell (j of nU along x, i of nV along y) of the extent, from the origin.
    // The editor's answers null outside the polygon; the engine's answers it always.
    std::unique_ptr<Point3> damePuntoMalla(int i, int nV, int j, int nU) const override;
    // The cell centre in `punto`, and whether it lies in the polygon.
    bool puntoMallaInterior(Point3& punto, int i, int nV, int j, int nU) const;
    // Length of the outer contour (the closing edge included).
    double damePerimetro() const;
    // A vector given along x axis, y axis and normal, in the frame of the vertices.
    Vector3 aCoordenadasGlobales(const Vector3& local) const;
    void copiarNormal(Vector3& normal) const { normal = normal_; }
    const CriterioGeometria& dameCriterio() const { return criterio_; }
    double dameArea() const override;
    std::unique_ptr<Point3> dameCentro() const override;
    // As calcularPlano, searching back from the last vertex for one that leaves the line
    // of the first edge (plan outlines with extra vertices on that line).
    virtual bool calcularPlanoRobusto();

    double calcularAreaConSigno() const;
    void calcularLimites();
    int puntoInteriorArista(const Space3& p, int& arista) const;
    int puntoInteriorSinAristas(const Space3& p) const;
    int buscarAristaCercana(const Space3& p, int& arista) const;
    bool tieneAristasCruzadas() const;
    // Inside, on a vertex or on an edge of the outer contour, and not strictly inside a hole.
    bool contienePunto(const Space3& p) const;
    // With `estricto`, only points strictly inside the outer contour count.
    bool contienePuntoEstricto(const Space3& p, bool estricto) const;
    // Where the ray's line meets the front of the plane (no length or inside test).
    std::unique_ptr<Point3> intersectarPlano(const Rayo& rayo, double& distancia) const;

    const Point3& dameOrigen() const { return origen_; }
    const Vector3& dameEjeX() const { return ejeX_; }
    const Vector3& dameEjeY() const { return ejeY_; }
    // minU, minV, maxU, maxV in metres from the origin.
    const float* dameLimites() const { return limites_; }

private:
    // Origin at vertex 0 and x axis along the first edge (a null edge gives its raw
    // direction); answers the axis.
    Vector3d ponerOrigenYEje(const PLinea& contorno);
    // Stores the normal `nrm` of length `longitud`, unit when it is not null; false for a
    // null one, else the rest of the plane.
    bool ponerNormal(const Vector3d& nrm, double longitud);
    bool terminarPlano();
    // The engine's plane: normal from the last vertices, checks that stop.
    bool calcularPlanoEstricto();
    void comprobarPlano() const;
    void comprobarVertices() const;
    void comprobar(bool condicion, const char* mensaje = "Error") const;
    Point3 centroDeCelda(int i, int nV, int j, int nU) const;

    CriterioGeometria criterio_;

    std::vector<PLinea*> contornos_;
    Point3 origen_;
    Vector3 normal_;
    Vector3 ejeX_;
    Vector3 ejeY_;
    float limites_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
