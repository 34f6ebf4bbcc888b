#include "engine/resultados/RequerimientosMinimos.h"

#include "engine/nucleo/Global2.h"
#include "engine/nucleo/TextoIncumplimiento.h"
#include "engine/numerico/CorrienteAire.h"

#include <algorithm>
#include <cstdio>

namespace holva {

RequerimientosMinimos::RequerimientosMinimos(Global2& contexto, const std::vector<ZonaRequerimientos>& zonas,
                                             Ajustes ajustes)
    : contexto_(contexto), zonas_(zonas), ajustes_(ajustes) {}

float RequerimientosMinimos::fRsiMinimo(float te, float hr) {
    const float pv = hr * 2337.0f * 0.01f;
    const float tMinima = CorrienteAire::tsat(1.25f * pv);
    return (tMinima - te) / (20.0f - te);
}

float RequerimientosMinimos::fRsiMinimoPorProduccion(float ti, float te, float hre, float volumen, float produccion,
                                                     float renovaciones, float& hr) {
    const float exterior = hre * CorrienteAire::psat(te) * 0.01f;
    const float porVolumen = produccion / renovaciones / volumen;
    const float aporte = porVolumen * 462.0f * (ti + te + 546.3f) * 0.5f;
    hr = (exterior + aporte) / CorrienteAire::psat(ti) * 100.0f;
    return fRsiMinimo(te, hr);
}

float RequerimientosMinimos::fRsiMinimoZona(const ZonaRequerimientos& zona, float te, float hre,
                                            std::array<float, 12>& humedad) const {
    if (zona.higrometriaHR > 0.0f) {
        humedad.fill(zona.higrometriaHR + 5.0f);
        return fRsiMinimo(te, zona.higrometriaHR + 5.0f);
    }
    if (zona.higrometriaG > 0.0f) {
        float hr = 0.0f;
        float f = fRsiMinimoPorProduccion(20.0f, te, hre, zona.area * zona.altura, zona.higrometriaG,
                                          zona.higrometriaN, hr);
        humedad.fill(hr);
        return f;
    }
    const int clase = std::clamp(zona.claseHigrometria, 3, 5);
    const float humedadClase[3] = {55.0f, 62.0f, 70.0f};
    humedad.fill(humedadClase[clase - 3]);
    return ajustes_.limites.fRsiMinimo[size_t(clase - 3)];
}

float RequerimientosMinimos::factorReduccionNoHabitable(float u, int zona, int zonaA, int zonaB) const {
    const int nh = zonaA == zona ? zonaB : zonaA;
    float hue = 0.0f, hiu = 0.0f;
    for (const auto& z : zonas_) {
        if (z.multiplicado) continue;
        for (const ElementoRequerimientos* e : z.elementos) {
            const int a = e->dameZonaA(), b = e->dameZonaB();
            if (a != nh && b != nh) continue;
            const int otra = a == nh ? b : a;
            if (otra < 0) hue += e->dameUA(ajustes_.hext, ajustes_.hint);
            else if (otra != nh && zonas_[size_t(otra)].habitable) hiu += e->dameUA(ajustes_.hint, ajustes_.hint);
        }
    }
    hiu *= 0.5f;   // each element between the two zones is met from both
    const ZonaRequerimientos& u0 = zonas_[size_t(nh)];
    hue += 0.34f * u0.infiltracion * u0.area;
    if (u0.infiltracionEnRenovaciones && u0.altura > ajustes_.alturaForjado)
        hue += 0.34f * u0.infiltracion * u0.area * (u0.altura - ajustes_.alturaForjado);
    return hiu + hue > 0.0f ? u * hue / (hiu + hue) : u;
}

std::string RequerimientosMinimos::textoTransmitancia(const std::string& nombre, float u, float limite) {
    return nombre + ": " + textoFrenteALimite("U", u, "Ulimite", limite, "W/m2K");
}

void RequerimientosMinimos::comprobarTransmitancia(const std::string& nombre, float u, float limite) const {
    if (u > limite) contexto_.anadirIncumplimiento(false, textoTransmitancia(nombre, u, limite), 0);
}

void RequerimientosMinimos::comprobar(CondicionesMensuales condiciones) {
    std::printf("\nComprobacion de Requerimientos Minimos: ");
    const float te = condiciones.te[0], hre = condiciones.hre[0];
    float fMax = 0.0f;
    std::array<float, 12> humedad{};
    for (const auto& z : zonas_)
        if (!z.multiplicado) fMax = std::max(fMax, fRsiMinimoZona(z, te, hre, humedad));
    for (size_t i = 0; i < zonas_.size(); ++i) {
        const ZonaRequerimientos& z = zonas_[i];
        if (z.multiplicado) continue;
        const float f = fRsiMinimoZona(z, te, hre, condiciones.hri);
        if (!z.habitable) continue;
        for (const ElementoRequerimientos* e : z.elementos)
            if (e->seComprueba()) comprobarElemento(*e, int(i), f, fMax, condiciones);
    }
}

void RequerimientosMinimos::comprobarElemento(const ElementoRequerimientos& e, int zona, float f, float fMax,
                                              const CondicionesMensuales& condiciones) const {
    const LimitesRequerimientos& lim = ajustes_.limites;
    const float hint = ajustes_.hint;
    const bool entreZonas = e.dameZonaA() >= 0 && e.dameZonaB() >= 0;
    const float h1 = entreZonas ? hint : ajustes_.hext;
    const float u = e.dameArea() > 0.0f ? e.dameUA(h1, hint) / e.dameArea() : 0.0f;
    const int categoria = entreZonas ? 1 : e.dameCategoria();
    switch (categoria) {
        case 0:
            comprobarTransmitancia(e.dameNombre(), u, lim.uMuro);
            e.comprobarCondensaciones(contexto_, f, h1, hint, condiciones);
            break;
        case 1: {
            if (e.dameTipoMuro() == "PARTY-WALL") {
                comprobarTransmitancia(e.dameNombre(), u, lim.uMedianera);
                break;
            }
            // Only a partition toward a non-habitable zone is tested, with its U reduced.
            if (!entreZonas) return;
            const bool ambasHabitables =
                zonas_[size_t(e.dameZonaA())].habitable && zonas_[size_t(e.dameZonaB())].habitable;
            if (!ambasHabitables)
                comprobarTransmitancia(e.dameNombre(),
                                       factorReduccionNoHabitable(u, zona, e.dameZonaA(), e.dameZonaB()), lim.uMuro);
            return;
        }
        case 2:
            comprobarTransmitancia(e.dameNombre(), u, lim.uCubierta);
            e.comprobarCondensaciones(contexto_, f, h1, hint, condiciones);
            break;
        case 3:
            comprobarTransmitancia(e.dameNombre(), u, lim.uSuelo);
            if (e.dameTipo() == "underground_wall")
                comprobarTransmitancia("\"Aislamiento Perimetral de la Solera\"",
                                       e.dameUAislamientoPerimetral(ajustes_.dAislamientoPerimetral,
                                                                    ajustes_.raAislamientoPerimetral),
                                       lim.uMuro);
            break;
        case 4:
            e.comprobarVentana(contexto_, lim.uHueco, h1, hint, lim.permeabilidad);
            break;
        default:
            return;
    }
    e.comprobarPuentesTermicos(contexto_, fMax);
}

void RequerimientosMinimos::detenerSiIncumple(Global2& contexto, std::string parada) {
    parada.erase(std::remove(parada.begin(), parada.end(), '"'), parada.end());
    if (parada != "YES" || contexto.dameTipoEdificio() != "OBJETO" || !contexto.dameIncumple()) return;
    contexto.finalizar();
    contexto.terminar(2);
}

}  // namespace holva
