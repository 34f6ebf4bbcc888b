#pragma once

#include <cstdio>
#include <string>

#include "ElementoSombra.h"

// A remote shading obstacle: a plane rectangle around the building given by its base
// corner, width, height, tilt and azimuth, with the optical data of the engine. Written as
// BUILDING-SHADE (project, engine) and FIXED-SHADE (sibling export, turned by the
// building's angle).
class Sombra : public ElementoSombra {
public:
    static constexpr unsigned char codigo = 7;

    explicit Sombra(const std::string& nombre);

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;

    void calcularCoordenadas();
    bool puntoSobreBase(float px, float py) const;
    Coordenadas& dameEsquinas() { return esquinas; }


private:
    Contenedor* dameLista() override;
    void trasDialogo(const std::string& textoX) override;

    Coordenadas esquinas;
};
