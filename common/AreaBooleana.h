#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A plan area on the integer millimetre grid for Boolean operations between outlines:
// a list of separate regions, each an outer contour with its holes. Outer contours run
// counter-clockwise, holes clockwise; every contour starts at its lowest point (the
// leftmost of the lowest) and holds no repeated or collinear vertices; regions come in
// the order of their first points.
class AreaBooleana {
public:
    struct PuntoEntero {
        int32_t x = 0;  // mm
        int32_t y = 0;  // mm
        bool operator==(const PuntoEntero&) const = default;
    };
    using Contorno = std::vector<PuntoEntero>;
    struct Region {
        Contorno exterior;
        std::vector<Contorno> huecos;
    };
    // Codes of the operations: 0 union, 1 intersection, 2 difference, 3 exclusive or.
    enum class Operacion { unir = 0, intersectar = 1, restar = 2, oExclusivo = 3 };

    AreaBooleana() = default;

    // The area inside one outline. Repeated and collinear points are dropped and the
    // contour turned counter-clockwise; an outline that encloses nothing gives an empty area.
    static std::unique_ptr<AreaBooleana> desdeContorno(const Contorno& contorno);

    // a (op) b as a new area; null when the operation fails. An empty result (no overlap
    // for an intersection) is an area without regions.
    static std::unique_ptr<AreaBooleana> operar(const AreaBooleana& a, const AreaBooleana& b,
                                                Operacion op);

    // The area less every part narrower than `ancho` mm: shrunk by half of it and grown back.
    // A wide part joined to a thin strip stays; null when it fails.
    static std::unique_ptr<AreaBooleana> sinFranjas(const AreaBooleana& a, int32_t ancho);

    // Metres to millimetres truncated toward zero; false when not finite or beyond 32 bits.
    static bool aRejilla(double metros, int32_t& milimetros);

    bool estaVacia() const { return regiones_.empty(); }
    int dameNumeroRegiones() const { return static_cast<int>(regiones_.size()); }
    const Region& dameRegion(int i) const;
    const std::vector<Region>& dameRegiones() const { return regiones_; }
    // Sum over the regions of the outer contour's area less its holes', in m².
    double dameArea() const;

private:
    std::vector<Region> regiones_;
};
