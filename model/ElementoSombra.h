#pragma once

#include <cstdio>
#include <string>

#include "common/Contenedor.h"
#include "common/Coordenadas.h"
#include "common/PropiedadesEnTabla.h"

template <class T>
class TablaPropiedades;

// A shade of the building's surroundings: a plane rectangle given by its base corner,
// width, height, tilt and azimuth, with the optical data of the engine; its named reals,
// keyword reading, dialog values, corners, scene polygon, sibling export and unique names.
// A remote obstacle is always that rectangle; a building shade may instead be a free
// polygon of 3D vertices.
class ElementoSombra : public PropiedadesEnTabla<ElementoSombra, Contenedor> {
public:
    ElementoSombra(const std::string& nombre, unsigned char codigo);
    ~ElementoSombra() override;

    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void borrarActor3D() override;
    int dameActor() override { return codigoUnico; }

    // The rectangle and optical data of the record, then the corners.
    void leer(LeerBDL* lector) override;
    // FIXED-SHADE record of the rectangle; nothing for a free polygon.
    void escribirVastronEdificio(FILE* f) override;

    // The dialog's values, checked as the dialog checks them (empty text: not typed).
    void aplicarDialogo(const std::string& nombreNuevo, const std::string& textoX, const std::string& textoY,
                        const std::string& textoZ, const std::string& textoAltura,
                        const std::string& textoAnchura, const std::string& textoInclinacion,
                        const std::string& textoAzimuth, const std::string& textoReflectividad,
                        const std::string& textoTransmisividad);

    // The optical data the dialog shows beside the rectangle.
    float dameReflectividad() const { return reflectividad; }
    float dameTransmisividad() const { return transmisividad; }

    // The rectangle's corners, shown in the scene; a free polygon keeps its vertices.
    void calcularCoordenadas();

    // False (after the name-in-use message) when another element of the list has that name.
    bool nombreLibre(const std::string& nombreNuevo);

    // Corners of a rectangle.
    static void calcularEsquinas(float x, float y, float z, float anchura, float altura, float inclinacion,
                                 float azimuth, Coordenadas& esquinas);
    // FIXED-SHADE record of a rectangle.
    static void escribirFixedShade(FILE* f, const std::string& nombre, float x, float y, float z, float altura,
                                   float anchura, float azimuth, float inclinacion);

protected:
    // The list whose names must be unique.
    virtual Contenedor* dameLista() = 0;
    // What the element does once the dialog's values are in: the corners follow them.
    virtual void trasDialogo(const std::string& textoX);
    // Whether the shade is the rectangle of its fields rather than a free polygon.
    virtual bool esRectangulo() const { return true; }
    // The rectangle and optical data of a record.
    void leerCampos(LeerBDL* lector);
    void escribirRectangulo(FILE* f) const;
    void escribirOptica(FILE* f) const;
    // Adds the polygon to the scene the first time (its first name then `primeroAlta`),
    // afterwards updates it.
    void mostrarEnEscena(const Coordenadas& puntos, const std::string& primeroAlta, const std::string& primero,
                         const std::string& segundo, const std::string& tercero);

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
    Coordenadas puntos;   // the rectangle's corners, or the free polygon's vertices

private:
    friend class PropiedadesEnTabla<ElementoSombra, Contenedor>;
    // "Nombre" and the reals "X", "Y", "Z", "Altura", "Anchura", "Inclinaci\xF3n", "Azimuth";
    // the sizes keep to a range.
    static const TablaPropiedades<ElementoSombra>& propiedades();

    unsigned char pendienteEscena = 1;
};

