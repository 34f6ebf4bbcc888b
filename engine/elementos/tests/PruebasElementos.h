#pragma once

#include "common/LeerBDL.h"
#include "engine/elementos/Elemento.h"
#include "engine/elementos/tests/ExcitacionConstante.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <memory>
#include <vector>

namespace holva::pruebas {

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
