#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Contenedor.h"
#include "common/Point3.h"

class Ventana;

// The AUX-LINE record of an auxiliary line or a polyline: its type, both ends, and the
// floor and space it was drawn on.
struct RegistroLineaAuxiliar {
    int tipo = 0;
    std::array<float, 3> inicio{}, fin{};
    std::string planta, espacio;

    // The keywords found replace the values; the others stay.
    void leer(LeerBDL* lector);
    void escribir(FILE* f, const std::string& nombre) const;
};

// Index 0 ... 5 of an end's coordinate by its property name "X0", "Y0", "Z0", "X1",
// "Y1", "Z1"; -1 for another name.
int indiceExtremo(const std::string& propiedad);

// An auxiliary construction line between two 3D points: its ends are snap points, other
// lines split it where they cross it, roof lines give the singular-elements viewer its
// vertices, and an opening may name its plan line. AUX-LINE record. (Its drawing belongs
// to the 3D editor.)
class Linea : public Contenedor {
public:
    static constexpr unsigned char codigo = 30;

    explicit Linea(const std::string& nombre);
    // Clears the link of every window that names this line.
    ~Linea() override;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;

    // Snapping and splitting.
    Point3* buscarExtremo(float x, float y);
    bool puntoCercano(const Point3& p) const;
    bool calcularInterseccion(const Point3& a, const Point3& b, Point3& salida);
    void partirPorIntersecciones();

    Point3& dameInicio() { return inicio_; }
    Point3& dameFin() { return fin_; }
    int dameTipoLinea() const { return tipoLinea_; }
    bool estaEnConstruccion() const { return enConstruccion_; }
    void terminarConstruccion() { enConstruccion_ = false; }
    int estadoInicio = 0;   // 0 free, 1 on another line's end, 2 onto another line, 3 split
    int estadoFin = 0;
    std::string propietarioPlanta;    // OWNERF
    std::string propietarioEspacio;   // OWNERS

    // Windows that name this line (kept by Ventana::ponLineaAuxiliar).
    void anotarVentana(Ventana* v);
    void quitarVentana(Ventana* v);

private:
    // The coordinate of an end by its property name; null for another name.
    float* coordenadaExtremo(const std::string& propiedad);
    RegistroLineaAuxiliar registro() const;

    Point3 inicio_, fin_;
    int tipoLinea_ = 0;   // 0 auxiliary, 1 roof line, 2 plan line of an opening
    bool enConstruccion_ = true;
    std::vector<Ventana*> ventanas_;   // not owned
};

// Squared distance from p to the segment a-b and the projection parameter t of p on
// the segment's line (t outside [0, 1]: the nearest end).
double distanciaCuadradaASegmento(const Point3& p, const Point3& a, const Point3& b, double& t);
