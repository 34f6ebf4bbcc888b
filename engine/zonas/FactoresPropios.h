#pragma once

#include "engine/zonas/FactoresPonderacion.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace holva {

class RegistroCalculo;
class ValoresPorDefecto;

// A zone's own weighting factors, from the unit responses of its surfaces: each surface
// is excited in turn, the surfaces exchange long-wave radiation through a mean radiant
// temperature until the responses settle, and rational transfer functions are fitted to
// the convective outputs weighed by the zone's distributions of radiant gains.
class FactoresPropios {
public:
    struct Superficie {
        float area;                   // m2
        bool entreZonas;              // both sides face zones
        std::vector<float> r3, r4;    // unit responses of the element (nT terms)
    };

    FactoresPropios(std::vector<Superficie> superficies, int nT, const ValoresPorDefecto& defectos);

    // Responses of every surface while surface n is excited.
    void resolverIntercambio(int n);
    // X: response of surface i at term t when surface n is excited.
    float dameRespuesta(int i, int n, int t) const { return x_[indice(i, n, t)]; }

    // Sets w, g and the own conduction and solar numerators. repartoArea and repartoSolar
    // are the surfaces' shares of the two distributions; cargaUnitaria gives the zone's
    // unit cooling load over the run; conductanciaInmediata (W/K), the part of it that
    // conducts with no delay (the linear bridges to the outside).
    void calcular(FactoresPonderacion& factores, const std::vector<float>& repartoArea,
                  const std::vector<float>& repartoSolar, const std::function<float()>& cargaUnitaria,
                  const std::string& zona, RegistroCalculo& registro, float conductanciaInmediata = 0.0f);

private:
    std::size_t indice(int i, int n, int t) const { return (std::size_t(i) * superficies_.size() + std::size_t(n)) * std::size_t(nT_) + std::size_t(t); }
    std::string claveIntercambio() const;
    void resolverIntercambios();
    float excitar(int i, int n);
    void responder(int i, int n);
    void convolucionar(int i, int t0, int ancho, float* x) const;
    std::vector<float> serieConvectiva(const std::vector<float>& reparto) const;
    void ajustarFuncionTransferencia(FactoresPonderacion& factores, std::vector<float> s, std::vector<float>& terminos,
                                     int& nTerminos);

    std::vector<Superficie> superficies_;
    int nT_;
    float hcInt_, hrInt_;
    int maxDen_, minNum_, maxNum_;
    std::vector<float> x_;   // nE x nE x nT
    std::vector<bool> respuestasFinitas_;   // per surface: r4 (and r3 when it counts) all finite
    std::vector<int> finRespuestas_;        // per surface: one past its last response term not zero
    bool radianteFinito_ = true;            // radiante_ holds no infinite or NaN term
    std::vector<float> media_;      // mean radiant response seen by the surface being answered
    std::vector<float> radiante_;   // hr times media_ from its second term on, between zeros
};

}  // namespace holva
