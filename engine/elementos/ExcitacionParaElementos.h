#pragma once

#include "engine/elementos/Elemento.h"
#include "engine/exterior/Excitacion.h"

namespace holva {

// The outside excitation as the elements see it: the series of the surface prepared last.
class ExcitacionParaElementos : public ExcitacionElementos {
public:
    explicit ExcitacionParaElementos(Excitacion& excitacion) : e_(excitacion) {}

    void prepararSuperficie(int codigo) override { e_.prepararSuperficie(codigo); }
    const std::vector<float>& radDirecta() const override { return e_.dameSeries().radDirecta; }
    const std::vector<float>& radDifusa() const override { return e_.dameSeries().radDifusa; }
    const std::vector<float>& anguloIncidencia() const override { return e_.dameSeries().anguloIncidencia; }
    const std::vector<float>& tAire() const override { return e_.dameSeries().tAire; }
    const std::vector<float>& tRadiante() const override { return e_.dameSeries().tRadiante; }
    const std::vector<float>& hConvExt() const override { return e_.dameSeries().hConvExt; }
    const std::vector<float>& hRadExt() const override { return e_.dameSeries().hRadExt; }
    const std::vector<float>& velViento() const override { return e_.dameClima().velViento; }
    void ponSeries(const std::vector<float>& directa, const std::vector<float>& difusa,
                   const std::vector<float>& angulo, const std::vector<float>& aire,
                   const std::vector<float>& radiante) override {
        e_.ponSeries(directa, difusa, angulo, aire, radiante);
    }
    int dameMetodoCalculo() const override { return e_.dameMetodo(); }

private:
    Excitacion& e_;
};

}  // namespace holva
