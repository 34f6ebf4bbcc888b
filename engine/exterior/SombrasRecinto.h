#pragma once

#include "IndiceRecinto.h"
#include "Mattrix.h"
#include "SeriesSuperficie.h"

#include "engine/numerico/Recinto.h"

#include <array>
#include <memory>
#include <vector>

namespace holva {

// The sunlit tables of the exterior surfaces of one run: each surface's table is cast once,
// on its first request, and kept for the run.
class SombrasRecinto {
public:
    // Grid of the tables (DISCR-FI azimuth by DISCR-TE altitude nodes, only 11 x 7) and the
    // sample points of walls and windows (NUM-PUN-MUR, NUM-PUN-VEN per side).
    struct Malla {
        int discrFi = TablaSoleamiento::kAzimuts;
        int discrTe = TablaSoleamiento::kAlturas;
        int numPunMur = 0;
        int numPunVen = 0;
    };
    // The windows of the enclosure: their positions, 16-value geometry records and the
    // routine of their own shading (none: the obstacles' shading only).
    struct Ventanas {
        std::vector<int> indices;
        std::vector<std::array<float, 16>> datos;
        Mattrix::SombreadoVentana sombreado;
    };

    // Computes every surface's plane and indexes the enclosure (null positions are
    // skipped). An invalid surface or a grid other than 11 x 7 ends the run (FinCalculo).
    SombrasRecinto(std::vector<PoliArea*> superficies, Malla malla, Ventanas ventanas,
                   bool conIndice = true);
    // The polygons of an engine enclosure, by position; a surface that is no plane polygon
    // ends the run.
    static std::vector<PoliArea*> superficiesDe(const Recinto& recinto);

    int dameNumeroSuperficies() const { return recinto_->dameNumeroSuperficies(); }
    const PoliArea& dameSuperficie(int s) const;
    const IndiceRecinto& dameRecinto() const { return *recinto_; }
    // Position of surface s in the window list, -1 when it is no window.
    int posicionVentana(int s) const;
    // Surface s's tables and sky factors.
    const SombraSuperficie& dameSombra(int s);

private:
    std::unique_ptr<SombraSuperficie> calcular(int s) const;

    std::unique_ptr<IndiceRecinto> recinto_;
    Malla malla_;
    Ventanas ventanas_;
    bool conIndice_;
    std::vector<std::unique_ptr<SombraSuperficie>> sombras_;
};

}  // namespace holva
