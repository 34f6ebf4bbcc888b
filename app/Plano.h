#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/Contenedor.h"

// A plan underlay (a bitmap picture or a DXF drawing laid under the building in the 3D
// editor): its PLANE record, its level, scale and offset, its reference points and how it
// is calibrated and placed by them. The 3D editor draws its picture or drawing, rectangle
// and cones from these values; a plan whose file is missing keeps its record, so a save
// never loses it.
class Plano : public Contenedor {
public:
    static constexpr unsigned char codigo = 32;
    enum class Formato { bitmap, dxf };
    struct Punto {
        float x = 0, y = 0;
    };
    // What the scene learnt of a picture when it read it.
    struct Imagen {
        int bitsPorPixel = 0;
        int ultimaColumna = 0, ultimaFila = 0;   // pixel indexes
    };
    static constexpr float escalaInicial = 0.03125f;   // m per pixel of a freshly loaded picture

    explicit Plano(const std::string& nombre);

    // The PLANE record of a reader holding only it; FIRST makes it the reference plan. A
    // relative FILE found in the project's folder becomes that file's full path; else it
    // stays a name in the plans folder (or an older record's absolute path).
    void leer(LeerBDL* registro) override;
    // The PLANE record: the file by its path from the project's folder, or by its name in
    // the plans folder (see nombreEnRegistro); nothing is copied.
    void escribir(FILE* f) override;

    // A picture read by the scene: refused with a message when it is less than 8 bits deep
    // or one pixel wide. It starts at the initial scale, visible, at level `cota`.
    bool cargarImagen(const std::string& fichero, float cota, const Imagen& imagen);
    // A DXF drawing whose extent (m) the reader gave: its rectangle is that extent rounded
    // outwards to whole metres; refused with a message when that has no width.
    bool cargarDXF(float cota, const std::array<float, 2>& extMin, const std::array<float, 2>& extMax,
                   std::vector<std::string> capas);

    void ponFichero(const std::string& fichero) { fichero_ = fichero; }
    void ponFormato(Formato formato) { formato_ = formato; }
    void ponUnidad(float unidad) { unidad_ = unidad; }
    // Metres per pixel of a picture.
    void ponEscala(float unidad) { unidad_ = unidad; }
    void ponCota(float cota) { cota_ = cota; }
    void ponOrigen(float x, float y) {
        origenX_ = x;
        origenY_ = y;
    }
    void ponPrimerPunto(Punto p) { punto1_ = p; }
    void ponSegundoPunto(Punto p) { punto2_ = p; }
    void ponReferencia(bool referencia) { esReferencia_ = referencia; }
    void mostrar() { visible_ = true; }
    void ocultar() { visible_ = false; }

    // Moves the plan so that its first reference point lands on `p`; false without that point.
    bool situar(Punto p);
    // Scales and moves this picture so that its two reference points fall on those of the
    // reference plan. It assumes the points were marked at the initial scale and with no
    // offset. Refused with a message when a point is missing or this plan's two coincide.
    bool calibrarCon(const Plano& referencia);

    // Size (m) of the plan's rectangle, whose corner is the plan's origin.
    Punto dameTamano() const;
    bool esVisible() const { return visible_; }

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
    std::string nombreEnRegistro();

    std::string fichero_;
    Formato formato_ = Formato::bitmap;
    float cota_ = 0, unidad_ = 0, origenX_ = 0, origenY_ = 0;
    std::vector<std::string> capas_;   // drawings: the layers shown
    std::optional<Punto> punto1_, punto2_;
    bool esReferencia_ = false;
    bool visible_ = false;
    Imagen imagen_;
    Punto tamanoDibujo_;   // drawings: the rounded extent (m)
};

// Metres per pixel from the scale calibration of a picture: the calibration dialog's result
// (a tenth of the real distance over the distance of two picks on the picture at its initial
// scale). None for a result that is not a positive number (the scale would be unset or
// infinite).
std::optional<float> escalaCalibrada(float resultado);

// Registers the project's own model classes (the plan underlay) in the object factory.
void registrarClasesProyecto();
