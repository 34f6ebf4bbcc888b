#pragma once

#include "common/LeerBDL.h"
#include "engine/elementos/Elemento.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <memory>
#include <vector>

namespace holva::pruebas {

// Outside excitation with the same series for every surface.
class ExcitacionConstante : public ExcitacionElementos {
public:
    ExcitacionConstante(int n, float aire, float radiante, float directa, float hc, float hr)
        : directa_(static_cast<size_t>(n), directa), difusa_(static_cast<size_t>(n), 0.0f), angulo_(static_cast<size_t>(n), 0.0f), aire_(static_cast<size_t>(n), aire),
          radiante_(static_cast<size_t>(n), radiante), hc_(static_cast<size_t>(n), hc), hr_(static_cast<size_t>(n), hr), viento_(static_cast<size_t>(n), 3.0f) {}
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

// Zones at constant air temperatures, without elements.
class ZonasConstantes : public ZonasElementos {
public:
    ZonasConstantes(int n, std::vector<float> temperaturas) {
        for (float t : temperaturas) series_.emplace_back(static_cast<size_t>(n), t);
    }
    const std::vector<float>& dameTemperaturasAire(int indice) const override { return series_.at(static_cast<size_t>(indice)); }
    const std::vector<Elemento*>& dameElementos(int) const override { return ninguno_; }

private:
    std::vector<std::vector<float>> series_;
    std::vector<Elemento*> ninguno_;
};

// A run context of n hours and two zones over the installed defaults.
struct Entorno {
    explicit Entorno(int n = 200, bool directo = false)
        : defectos(ZENDA_DEFECTOS), lector(std::string(ZENDA_TEST_DATA) + "/muros.inp"),
          entorno{global, defectos, n, 2, 3600.0f, directo} {}
    Global2 global;
    ValoresPorDefecto defectos;
    LeerBDL lector;
    EntornoElementos entorno;
};

}  // namespace holva::pruebas
