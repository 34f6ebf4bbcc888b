#pragma once

#include "common/Point3.h"

#include <string>
#include <vector>

namespace holva {

// One straight edge of the building's geometry, shared by the elements whose polygons
// contain it: the elements and zones it touches and the thermal bridge it carries,
// with the predicates that merge and split coinciding or overlapping edges.
class ElementContour {
public:
    static constexpr int maxElementos = 100;
    static constexpr float tolerancia = 0.005f;   // m, overlap and direction tests

    ElementContour() = default;   // empty (vacio)
    ElementContour(const Point3& a, const Point3& b);

    void ponInicio(const float xyz[3]);
    void ponFin(const float xyz[3]);
    const Point3& dameInicio() const { return inicio_; }
    const Point3& dameFin() const { return fin_; }
    float dameLongitud() const;
    // Unit vector from the end to the start; untouched for a zero-length edge.
    void dameDireccion(float direccion[3]) const;

    void anadirElemento(int indice);   // more than maxElementos throws FinCalculo (exit 3)
    int dameNumElementos() const { return int(elementos_.size()); }
    int dameElemento(int k) const;     // -1 past the end
    void ponElementosAsignados(int n, const int indices[]);
    int dameNumElementosAsignados() const { return int(asignados_.size()); }
    int dameElementoAsignado(int k) const;
    void ponZonas(int n, const int codigos[]);
    // Exactly two zone entries, both the same zone: an edge inside one zone.
    bool esDeUnaSolaZona() const;

    const std::string& ponPuenteTermico(int tipo, float psi, float fRsi, const std::string& nombre);
    int dameTipoPuente() const { return tipoPuente_; }
    float damePsi() const { return psi_; }
    float dameFRsi() const { return fRsi_; }
    const std::string& dameNombrePuente() const { return nombrePuente_; }

    void ponVacio(bool v) { vacio_ = v; }
    bool estaVacio() const { return vacio_; }
    void marcar() { marcado_ = true; }
    bool estaMarcado() const { return marcado_; }

    // On one line and running along the same direction (either sense).
    bool esColineal(const ElementContour& otra) const;
    // The same end points (within 0.001 m per coordinate) in either direction.
    bool coincide(const ElementContour& otra) const;
    // Collinear and sharing a piece at least `tolerancia` long.
    bool solapa(const ElementContour& otra) const;
    // Their bounding boxes lie apart by more than the tests above allow for edges that
    // coincide or overlap (a margin of 5 % of both lengths and 1 cm), so neither holds.
    bool estaLejos(const ElementContour& otra) const;
    // Of two overlapping edges: the shared piece and the remainders before and after it
    // along this edge (a remainder shorter than `tolerancia` is marked vacio). False,
    // with nothing changed, when they do not overlap; true, with nothing changed, when
    // they coincide.
    bool dividir(const ElementContour& otra, ElementContour& trozo1, ElementContour& trozo2,
                 ElementContour& comun) const;

private:
    // The four end points ordered along this edge's line; false without an overlap.
    bool ordenar(const ElementContour& otra, Point3 puntos[4], float posiciones[4], int orden[4]) const;
    void ponExtremos(const Point3& a, const Point3& b);
    // Keeps the direction in step with the end points: the edge lists compare every new
    // edge with all the stored ones, and most pairs are told apart by it alone.
    void calcularDireccion();

    Point3 inicio_, fin_;
    float direccion_[3] = {0.0f, 0.0f, 0.0f};
    bool conLongitud_ = false;   // direccion_ is set
    int tipoPuente_ = 0;
    float psi_ = 0.0f;
    float fRsi_ = 0.0f;
    std::string nombrePuente_;
    std::vector<int> elementos_;
    std::vector<int> asignados_;
    std::vector<int> zonas_;
    bool marcado_ = false;
    bool vacio_ = true;
};

}  // namespace holva
