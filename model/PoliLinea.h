#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Contenedor.h"

class Espacio;
class Planta;
class Poligono;
struct RegistroLineaAuxiliar;

// A polyline the user draws point by point on the plan of a floor, to split a space
// along it: it refuses coincident points, snaps its first and last segments onto the
// floor's outline, the auxiliary lines or other polylines, and tells when it is
// complete. Its drawing belongs to the 3D editor. AUX-LINE record (never written into
// the project: polylines are working aids).
class PoliLinea : public Contenedor {
public:
    static constexpr unsigned char codigo = 37;
    static constexpr int kMaxPuntos = 81;

    explicit PoliLinea(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;

    // Adds a point of a kind (0 free, 1 on an outline, 2 on a line); true when the
    // polyline is complete. A point beyond kMaxPuntos is refused.
    bool anadirPunto(float x, float y, float z, int tipo);
    // Snaps the free ends of the last segment (see ajustarInicio, ajustarFin); 1 when the
    // polyline is complete or there is no floor outline to snap to.
    int ajustarExtremos();
    // Plan intersection of the last segment's line with the line through a and b.
    bool interseccionUltimoTramo(float ax, float ay, float bx, float by, float& qx, float& qy) const;
    bool buscarTramoCercano(float px, float py, std::array<float, 3>& a, std::array<float, 3>& b) const;
    // Index of the first of inicio, fin, vertices 1 … n-2 within the selection radius; -1.
    int buscarVerticeCercano(float x, float y) const;
    Espacio* buscarEspacioPrimerTramo(Planta* planta) const;

    int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
    const std::array<float, 3>& damePunto(int i) const { return puntos_.at(i); }
    void ponPunto(int i, float x, float y);
    int dameTipoInicio() const { return tipoInicio_; }
    int dameTipoFin() const { return tipoFin_; }
    void ponTipoInicio(int t) { tipoInicio_ = t; }
    void ponTipoFin(int t) { tipoFin_ = t; }
    bool estaEnConstruccion() const { return enConstruccion_; }
    void ponEnConstruccion(bool v) { enConstruccion_ = v; }
    std::string plantaPropietaria;
    std::string espacioPropietario;

private:
    // The first point; the origin while there is none.
    std::array<float, 3> dameInicio() const { return puntos_.empty() ? std::array<float, 3>{0, 0, 0} : puntos_[0]; }
    RegistroLineaAuxiliar registro() const;
    // The outline of the polyline's floor and the name of the floor below; null (the user
    // told when the floor has fewer than three vertices) when there is none to snap to.
    Poligono* contornoDePlanta(std::string& anterior) const;
    // The point before the last onto the outline, an auxiliary line of the floor or the one
    // below, or a polyline; false when it lies on an edge that cannot be told.
    bool ajustarInicio(Poligono* contorno, const std::string& anterior);
    // The last point onto the outline, any auxiliary line, or a polyline of the floor or the
    // one below; 1 when that completes the polyline.
    int ajustarFin(Poligono* contorno, const std::string& anterior);

    int tipoInicio_ = 0;
    int tipoFin_ = 0;
    std::vector<std::array<float, 3>> puntos_;   // inicio first
    std::array<float, 3> fin_{0, 0, 0};
    bool enConstruccion_ = true;
};

// Puts the polyline class into the object factory (type code 37).
void registrarPoliLineas();
