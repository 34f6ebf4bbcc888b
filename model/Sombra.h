#pragma once

#include <cstdio>
#include <string>

#include "common/Contenedor.h"
#include "common/Coordenadas.h"

// A remote shading obstacle: a plane rectangle around the building given by its base
// corner, width, height, tilt and azimuth, with the optical data of the engine. Written as
// BUILDING-SHADE (project, engine) and FIXED-SHADE (sibling export, turned by the
// building's angle).
class Sombra : public Contenedor {
public:
    static constexpr unsigned char codigo = 7;

    explicit Sombra(const std::string& nombre);
    ~Sombra() override;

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
    // False (after the name-in-use message) when another obstacle has that name.
    bool nombreLibre(const std::string& nombreNuevo);
    bool puntoSobreBase(float px, float py) const;
    Coordenadas& dameEsquinas() { return esquinas; }

    // The dialog's values, checked as the dialog checks them (empty text: not typed).
    void aplicarDialogo(const std::string& nombreNuevo, const std::string& textoX, const std::string& textoY,
                        const std::string& textoZ, const std::string& textoAltura,
                        const std::string& textoAnchura, const std::string& textoInclinacion,
                        const std::string& textoAzimuth, const std::string& textoReflectividad,
                        const std::string& textoTransmisividad);

    // Corners of a rectangle (shared with the building shades).
    static void calcularEsquinas(float x, float y, float z, float anchura, float altura, float inclinacion,
                                 float azimuth, Coordenadas& esquinas);
    // FIXED-SHADE record of a rectangle.
    static void escribirFixedShade(FILE* f, const std::string& nombre, float x, float y, float z, float altura,
                                   float anchura, float azimuth, float inclinacion);

    // The rectangle and optical fields of an obstacle or a building shade, for what both
    // do alike: the named reals, the keyword reading and the dialog's values.
    struct Campos {
        ObjetoBase& objeto;   // the owner, for its checked setters and readers
        float &x, &y, &z, &altura, &anchura, &inclinacion, &azimuth;
        Estado &estadoX, &estadoY, &estadoZ, &estadoAltura, &estadoAnchura, &estadoInclinacion, &estadoAzimuth;
        std::string &bulbTra, &bulbRef;
        Estado &estadoBulbTra, &estadoBulbRef;
        float &transmisividad, &reflectividad;
        Estado &estadoTransmisividad, &estadoReflectividad;

        // "X", "Y", "Z", "Altura", "Anchura", "Inclinaci\xF3n", "Azimuth"; null for any other name.
        float* real(const std::string& propiedad) const;
        void ponReal(const std::string& propiedad, float valor) const;
        void leer(LeerBDL* lector) const;
        void aplicarDialogo(const std::string& textoX, const std::string& textoY, const std::string& textoZ,
                            const std::string& textoAltura, const std::string& textoAnchura,
                            const std::string& textoInclinacion, const std::string& textoAzimuth,
                            const std::string& textoReflectividad, const std::string& textoTransmisividad) const;
    };

private:
    Campos campos();

    Estado estadoNombre = clGreen;
    float x = 0, y = 0, z = 0;
    Estado estadoX = clGreen, estadoY = clGreen, estadoZ = clGreen;
    float altura = 0;
    Estado estadoAltura = clGreen;
    float anchura = 0;
    Estado estadoAnchura = clGreen;
    float inclinacion = 90;
    Estado estadoInclinacion = clGreen;
    float azimuth = 0;
    Estado estadoAzimuth = clGreen;
    std::string bulbTra = "Default.bulb";
    Estado estadoBulbTra = clGreen;
    std::string bulbRef = "Default.bulb";
    Estado estadoBulbRef = clGreen;
    float transmisividad = 0;
    Estado estadoTransmisividad = clGreen;
    float reflectividad = 0.7f;
    Estado estadoReflectividad = clGreen;
    unsigned char pendienteEscena = 1;
    Coordenadas esquinas;
};

// Decimal text of a real of the shades' properties.
std::string textoRealSombra(float valor);
