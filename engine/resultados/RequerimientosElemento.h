#pragma once

#include "engine/resultados/RequerimientosMinimos.h"

namespace holva {

class Elemento;

// An element of the engine's building as the minimum-requirements check sees it: its
// sides, transmittance and its own condensation, opening and thermal-bridge checks. The
// category is the zone's category of the element.
class RequerimientosElemento : public ElementoRequerimientos {
public:
    RequerimientosElemento(Elemento& elemento, int categoria);

    std::string dameNombre() const override;
    std::string dameTipo() const override;
    std::string dameTipoMuro() const override;
    bool seComprueba() const override;
    int dameCategoria() const override { return categoria_; }
    int dameZonaA() const override;
    int dameZonaB() const override;
    float dameArea() const override;
    float dameUA(float h1, float h2) const override;
    void comprobarCondensaciones(Global2& contexto, float fRsiMinimo, float h1, float hint,
                                 const CondicionesMensuales& condiciones) const override;
    void comprobarVentana(Global2& contexto, float uLimite, float h1, float hint, float permeabilidad) const override;
    void comprobarPuentesTermicos(Global2& contexto, float fRsiMinimo) const override;
    float dameUAislamientoPerimetral(float d, float ra) const override;

private:
    int zonaDeCara(int cara) const;

    Elemento& elemento_;
    int categoria_;
};

}  // namespace holva
