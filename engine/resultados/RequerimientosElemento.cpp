#include "engine/resultados/RequerimientosElemento.h"

#include "engine/elementos/Elemento.h"

namespace holva {

RequerimientosElemento::RequerimientosElemento(Elemento& elemento, int categoria)
    : elemento_(elemento), categoria_(categoria) {}

std::string RequerimientosElemento::dameNombre() const { return elemento_.dameNombre(); }

std::string RequerimientosElemento::dameTipo() const { return elemento_.dameModelo(); }

// The engine's wall keeps its wall type ("PARTY-WALL" for an adiabatic one) as its kind.
std::string RequerimientosElemento::dameTipoMuro() const { return elemento_.dameTipo(); }

bool RequerimientosElemento::seComprueba() const { return elemento_.comprobarRequisitos; }

int RequerimientosElemento::zonaDeCara(int cara) const {
    if (cara >= elemento_.dameNumCaras()) return -1;
    const int codigo = elemento_.dameCodigoCara(cara);
    return codigo < 0 ? indiceZona(codigo) : -1;
}

int RequerimientosElemento::dameZonaA() const { return zonaDeCara(0); }

int RequerimientosElemento::dameZonaB() const { return zonaDeCara(1); }

float RequerimientosElemento::dameArea() const { return elemento_.dameArea(0); }

float RequerimientosElemento::dameUA(float h1, float h2) const {
    float ua = 0.0f;
    elemento_.dameUAConSuperficies(ua, h1, h2);
    return ua;
}

void RequerimientosElemento::comprobarCondensaciones(Global2&, float fRsiMinimo, float h1, float hint,
                                                     const CondicionesMensuales& c) const {
    elemento_.comprobarCondensacionSuperficial(fRsiMinimo, h1, hint);
    elemento_.comprobarCondensacionIntersticial(fRsiMinimo, h1, hint, c.te, c.ti, c.hre, c.hri);
}

void RequerimientosElemento::comprobarVentana(Global2&, float uLimite, float h1, float hint,
                                              float permeabilidad) const {
    elemento_.comprobarTransmitanciaHueco(uLimite, h1, hint, permeabilidad);
}

void RequerimientosElemento::comprobarPuentesTermicos(Global2&, float fRsiMinimo) const {
    if (auto* e = dynamic_cast<Elemento1D*>(&elemento_)) e->comprobarFRsiPuentes(fRsiMinimo);
}

float RequerimientosElemento::dameUAislamientoPerimetral(float d, float ra) const {
    float u = 0.0f;
    elemento_.dameUSolera(u, d, ra, 0.0f, 0.0f);
    return u;
}

}  // namespace holva
