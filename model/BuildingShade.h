#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "Sombra.h"
#include "common/Contenedor.h"
#include "common/Coordenadas.h"

// A shading element of the building: a free planar polygon of 3D vertices (polygon form,
// while X is not given) or a rectangle like a remote obstacle (rectangle form).
// BUILDING-SHADE record; only the rectangle form goes into the sibling export.
class BuildingShade : public Contenedor {
public:
    static constexpr unsigned char codigo = 61;

    explicit BuildingShade(const std::string& nombre);
    ~BuildingShade() override;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void borrarActor3D() override;
    int dameActor() override { return codigoUnico; }

    void calcularCoordenadas();
    void copiarVertices(const Coordenadas& puntos);
    // Fewer than 3 points: the user is told and nothing changes.
    void ponerVertices(const std::vector<std::array<float, 3>>& puntos);
    bool nombreLibre(const std::string& nombreNuevo);
    bool esPoligonal() const { return estadoX == clGreen; }
    Coordenadas& dameVertices() { return vertices; }

    // The obstacle dialog's values; an empty X makes the shade polygonal.
    void aplicarDialogo(const std::string& nombreNuevo, const std::string& textoX, const std::string& textoY,
                        const std::string& textoZ, const std::string& textoAltura,
                        const std::string& textoAnchura, const std::string& textoInclinacion,
                        const std::string& textoAzimuth, const std::string& textoReflectividad,
                        const std::string& textoTransmisividad);

private:
    void actualizarEscena();
    Sombra::Campos campos();

    Estado estadoNombre = clGreen;
    float x = 0;
    float y = 0, z = 0;
    Estado estadoY = clGreen, estadoZ = clGreen;
    float altura = 0;
    Estado estadoAltura = clGreen;
    float anchura = 0;
    Estado estadoAnchura = clGreen;
    float inclinacion = 90;
    Estado estadoInclinacion = clGreen;
    float azimuth = 0;
    Estado estadoAzimuth = clGreen;
    Coordenadas vertices;
    std::string bulbTra = "Default.bulb", bulbRef = "Default.bulb";
    Estado estadoBulbTra = clGreen, estadoBulbRef = clGreen;
    float transmisividad = 0;
    Estado estadoTransmisividad = clGreen;
    float reflectividad = 0.7f;
    Estado estadoReflectividad = clGreen;
    unsigned char pendienteEscena = 1;
    Estado estadoX = clGreen;
};
