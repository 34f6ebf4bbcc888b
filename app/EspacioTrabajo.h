#pragma once

#include <cstdio>
#include <string>

class LeerBDL;

// The work plane of the 3D editor: its extent, height and the four values kept with it
// (two bulb names, transmissivity and reflectivity), saved as the project's WORK-SPACE
// record. It outlives projects: a project without the record keeps the previous plane.
// The drawing belongs to the 3D editor, which reads these values.
class EspacioTrabajo {
public:
    float dameAncho() const { return ancho_; }
    float dameAlto() const { return alto_; }
    float dameZ() const { return z_; }
    float dameTransmisividad() const { return transmisividad_; }
    float dameReflectividad() const { return reflectividad_; }
    const std::string& dameBulbTra() const { return bulbTra_; }
    const std::string& dameBulbRef() const { return bulbRef_; }
    void ponAncho(float ancho) { ancho_ = ancho; }
    void ponAlto(float alto) { alto_ = alto; }
    void ponZ(float z) { z_ = z; }
    void ponTransmisividad(float t) { transmisividad_ = t; }
    void ponReflectividad(float r) { reflectividad_ = r; }

    // The record from a reader holding only it. A missing number keeps its value; a
    // missing bulb name becomes "Diffuse".
    void leer(const LeerBDL& registro);
    // The WORK-SPACE record.
    void escribir(std::FILE* f) const;

private:
    float ancho_ = 60, alto_ = 60, z_ = 0;   // m
    std::string bulbTra_ = "Default.bulb", bulbRef_ = "Default.bulb";
    float transmisividad_ = 0, reflectividad_ = 0.7f;
};
