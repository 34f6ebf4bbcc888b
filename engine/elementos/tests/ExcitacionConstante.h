#pragma once

#include "engine/elementos/Elemento.h"

#include <vector>

namespace holva::pruebas {

// Outside excitation with the same series for every surface.
class ExcitacionConstante : public ExcitacionElementos {
public:
    ExcitacionConstante(int n, float aire, float radiante, float directa, float hc, float hr)
        : directa_(static_cast<size_t>(n), directa), difusa_(static_cast<size_t>(n), 0.0f), angulo_(static_cast<size_t>(n), 0.0f), aire_(static_cast<size_t>(n), aire),
          radiante_(static_cast<size_t>(n), radiante), hc_(static_cast<size_t>(n), hc), hr_(static_cast<size_t>(n), hr), viento_(static_cast<size_t>(n), 3.0f) {}
    // Outside air of a given hourly temperature, also the radiant one; no sun, films 20 + 4.
    explicit ExcitacionConstante(const std::vector<float>& aire)
        : directa_(aire.size(), 0.0f), difusa_(aire.size(), 0.0f), angulo_(aire.size(), 0.0f), aire_(aire),
          radiante_(aire), hc_(aire.size(), 20.0f), hr_(aire.size(), 4.0f), viento_(aire.size(), 3.0f) {}
    void prepararSuperficie(int codigo) override { preparadas.push_back(codigo); }
    const std::vector<float>& radDirecta() const override { return directa_; }
    const std::vector<float>& radDifusa() const override { return difusa_; }
    const std::vector<float>& anguloIncidencia() const override { return angulo_; }
    const std::vector<float>& tAire() const override { return aire_; }
    const std::vector<float>& tRadiante() const override { return radiante_; }
    const std::vector<float>& hConvExt() const override { return hc_; }
    const std::vector<float>& hRadExt() const override { return hr_; }
    const std::vector<float>& velViento() const override { return viento_; }
    void ponSeries(const std::vector<float>&, const std::vector<float>&, const std::vector<float>&,
                   const std::vector<float>&, const std::vector<float>&) override {}
    int dameMetodoCalculo() const override { return 0; }
    std::vector<int> preparadas;

private:
    std::vector<float> directa_, difusa_, angulo_, aire_, radiante_, hc_, hr_, viento_;
};

}  // namespace holva::pruebas
