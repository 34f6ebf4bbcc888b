#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/Contenedor.h"

// A plan underlay (a bitmap picture or a DXF drawing laid under the building in the 3D
// editor) as the project keeps it: its PLANE record. Its picture or drawing, with its
// cones and actors, is loaded by the 3D editor from these values; a plan whose file is
// missing keeps its record, so a save never loses it.
class Plano : public Contenedor {
public:
    static constexpr unsigned char codigo = 32;
    enum class Formato { bitmap, dxf };
    struct Punto {
        float x = 0, y = 0;
    };

    explicit Plano(const std::string& nombre);

    // The PLANE record of a reader holding only it; FIRST makes it the reference plan.
    void leer(LeerBDL* registro) override;
    // The PLANE record; a file outside the plans folder is first copied into it (a file
    // already there is kept) and the record keeps its name in that folder.
    void escribir(FILE* f) override;

    Formato dameFormato() const { return formato_; }
    const std::string& dameFichero() const { return fichero_; }
    float dameUnidad() const { return unidad_; }
    float dameCota() const { return cota_; }
    float dameOrigenX() const { return origenX_; }
    float dameOrigenY() const { return origenY_; }
    const std::vector<std::string>& dameCapas() const { return capas_; }
    const std::optional<Punto>& damePrimerPunto() const { return punto1_; }
    const std::optional<Punto>& dameSegundoPunto() const { return punto2_; }
    bool esReferencia() const { return esReferencia_; }

private:
    // The file's name relative to the plans folder `carpeta`.
    std::string hacerRelativo(const std::string& carpeta) const;

    std::string fichero_;
    Formato formato_ = Formato::bitmap;
    float cota_ = 0, unidad_ = 0, origenX_ = 0, origenY_ = 0;
    std::vector<std::string> capas_;   // drawings: the layers shown
    std::optional<Punto> punto1_, punto2_;
    bool esReferencia_ = false;
};

// Registers the project's own model classes (the plan underlay) in the object factory.
void registrarClasesProyecto();
