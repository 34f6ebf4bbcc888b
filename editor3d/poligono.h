#pragma once

#include "common/PuertoEscena.h"
#include "common/Point3.h"
#include "common/Vector3.h"
#include "editor3d/nucleo/AparienciaEscena.h"

#include <array>
#include <string>
#include <vector>

class ObjetoBase;

// A sphere marking one vertex of a floor or a space.
struct MarcaVertice {
    Point3 centro;
    double radio = 0.5;   // m
    ColorRGB color{1, 1, 1};
};

// One node of the building scene: the polygon a model object draws, its three names,
// scene code and object number, and how it is drawn (colours, offsets, opacity, whether
// its face and outline are in the scene, the vertex markers of floors and spaces). The
// scene draws its nodes in merged actors, one set per scene code (Vedificio).
class poligono {
public:
    poligono(int tipo, int numeroObjeto, int indice, const std::string& planta, const std::string& espacio,
             const std::string& elemento, ObjetoBase* propietario);

    void ponerPuntos(const std::vector<PuntoEscena>& puntos);
    const std::vector<Point3>& damePuntos() const { return puntos_; }
    int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
    // The distance between the first two vertices (a thermal bridge's length); 0 with fewer.
    double dameLongitud() const;
    // Unit normal by the right-hand rule of the vertices; zero with fewer than three.
    Vector3 calcularNormal() const;

    // Vertex markers: red floor spheres of `radio`, spaces 1.02 × `radio`, green for the
    // current space and blue otherwise.
    void crearEsferas(double radio, const std::string& espacioActual);
    const std::vector<MarcaVertice>& dameEsferas() const { return esferas_; }
    int dameNumeroEsferas() const { return static_cast<int>(esferas_.size()); }

    std::string nombrePlanta, nombreEspacio, nombreElemento;
    int tipo = 0;
    int indice = 0;
    int visible = 0;
    int numeroObjeto = 0;
    Vector3 normal;
    unsigned char enSombra = 0;
    ObjetoBase* propietario = nullptr;

    // How it is drawn.
    ColorRGB colorCara{1, 1, 1}, colorContorno{1, 0, 0};
    double opacidad = 1.0, opacidadContorno = 1.0;
    std::array<double, 3> desplazamiento{};          // face, m
    std::array<double, 3> desplazamientoContorno{};  // outline, m
    std::array<double, 3> desplazamientoTrasero{};   // a window's back face, m
    bool caraDibujada = false, contornoDibujado = false, esferasVisibles = true;
    bool importado = false;   // an engine partition read from its file

private:
    std::vector<Point3> puntos_;
    std::vector<MarcaVertice> esferas_;
};
