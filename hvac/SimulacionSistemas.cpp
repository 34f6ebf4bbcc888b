/*
 * Runs the year in two passes: simular clears the results, sends each zone through simularZona,
 * then each system with hot-water demands through simularACS. Both passes pick equipment with
 * equipoPara, ask servir for one hour's result and hand it to anotar, which adds it to the
 * service's balance. servir keeps nothing between hours, so the shared state is balances_ and
 * avisos_, which hold the last run until simular is called again.
 */
#include "SimulacionSistemas.h"

#include <algorithm>
#include <cctype>

namespace {

using Equipo = DescripcionSistemas::Equipo;

constexpr double calorEspecificoAgua = 4.182;   // kJ/(kg K), a litre weighing a kilogram

std::string mayusculas(std::string t) {
    // The cast to unsigned char is required: bytes above 127, such as Latin-1 accents, may be
    // negative as char, and toupper is undefined for those.
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool esBombaDeCalor(const std::string& clase) {
    return clase == "EQ_ED_AireAire_BDC" || clase == "EQ_ED_AireAgua_BDC" || clase == "EQ_ED_AireAire_SF";
}

}  // namespace

// Keeps a reference to the description, not a copy, so the description must outlive this object.
SimulacionSistemas::SimulacionSistemas(const DescripcionSistemas& descripcion, std::vector<float> temperaturaExterior)
    : descripcion_(descripcion), temperatura_(std::move(temperaturaExterior)) {
    // Makes every hour index valid: a longer series is cut, a shorter one repeats its last value,
    // and an empty one becomes 15 ºC throughout.
    temperatura_.resize(ZonasCarga::horas, temperatura_.empty() ? 15.0f : temperatura_.back());
}

bool SimulacionSistemas::daServicio(const Equipo& e, bool calor) {
    if (e.clase == "EQ_RendimientoCte") return e.texto(calor ? "daCal" : "daRef") == "True";
    if (e.clase == "EQ_Caldera" || e.clase == "EQ_CalefaccionElectrica") return calor;
    // Must come before the heat-pump test below, which accepts this class for heat as well.
    if (e.clase == "EQ_ED_AireAire_SF") return !calor;
    return esBombaDeCalor(e.clase);
}

// A correction curve's value; 1 for no curve. Part-load variables ("fcp" in their name)
// take the part-load fraction, every other variable the outdoor temperature.
double SimulacionSistemas::corregir(const std::string& curva, double temperatura, double fcp) const {
    const auto c = descripcion_.curvas.find(curva);
    if (c == descripcion_.curvas.end()) return 1;
    // Arguments follow the curve's own variable order, because evaluar receives them by position.
    std::vector<double> x;
    for (int i = 0; i < c->second.dameNumeroVariables(); ++i)
        x.push_back(mayusculas(c->second.dameNombreVariable(i)).find("FCP") != std::string::npos ? fcp : temperatura);
    return c->second.evaluar(x);
}

// Results are built per class: energy served is capped by capacity where the class has one, and
// final energy follows from it. A default Hora means nothing served and nothing consumed.
SimulacionSistemas::Hora SimulacionSistemas::servir(const Equipo& e, bool calor, double carga, double t) const {
    Hora h;
    if (carga <= 0 || !daServicio(e, calor)) return h;
    // No capacity limit here: 10 kWh at an efficiency of 2.5 are served whole and cost 4 kWh.
    if (e.clase == "EQ_RendimientoCte") {
        const double rendimiento = e.numero(calor ? "renCal" : "renRef", 0);
        if (rendimiento <= 0) return h;
        return {carga, carga / rendimiento, e.texto(calor ? "tipoEnergiaCal" : "tipoEnergiaRef")};
    }
    if (e.clase == "EQ_Caldera") {
        // Capacity is corrected with a part load of 1, since the real part load is only known once
        // capacity is. With 11 kW and a 5.5 kWh load, fcp is 0.5; at 0.92 efficiency and no
        // curves, final energy is about 5.98 kWh.
        const double capacidad = e.numero("capNom", 0) * corregir(e.texto("cap_T"), t, 1);
        h.servida = std::min(carga, capacidad);
        const double fcp = capacidad > 0 ? h.servida / capacidad : 0;
        const double rendimiento =
            e.numero("renNom", 0) * corregir(e.texto("ren_T"), t, fcp) * corregir(e.texto("ren_FCP_Potencia"), t, fcp);
        // Returns an empty Hora rather than h, so the load already put in h.servida counts as not
        // served.
        if (rendimiento <= 0) return {};
        return {h.servida, h.servida / rendimiento, e.texto("tipoEnergia")};
    }
    if (e.clase == "EQ_CalefaccionElectrica") {
        const double capacidad = e.numero("capNom", 0);
        h.servida = std::min(carga, capacidad);
        const double fcp = capacidad > 0 ? h.servida / capacidad : 0;
        // Nominal consumption is scaled by the part load: 4 kW of consumption and 4 kW of capacity
        // with a 1 kWh load give 0.25 × 4 = 1 kWh before the curve.
        h.final = e.numero("conNom", 0) * fcp * corregir(e.texto("con_FCP"), t, fcp);
        h.energia = "Electricidad";
        return h;
    }
    // Heat pumps: capacity and full-load power input at the hour's outdoor temperature,
    // power input in proportion to the part load, corrected by its part-load curve.
    const std::string s = calor ? "Cal" : "Ref";
    const double capacidad = calor ? e.numero("capCalNom", 0) * corregir(e.texto("capCal_T"), t, 1)
                                   : e.numero("capTotRefNom", 0) * corregir(e.texto("capTotRef_T"), t, 1);
    h.servida = std::min(carga, capacidad);
    // One hour makes kW and kWh numerically equal, so load over capacity is the part load; the
    // guard avoids dividing by zero.
    const double fcp = capacidad > 0 ? h.servida / capacidad : 0;
    const double potencia = e.numero("con" + s + "Nom", 0) * corregir(e.texto("con" + s + "_T"), t, 1);
    h.final = potencia * fcp * corregir(e.texto("con" + s + "_FCP"), t, fcp);
    h.energia = "Electricidad";
    return h;
}

// The order of the system's equipment decides: the first match is used alone, and later ones do
// not take over what exceeds its capacity. The pointer refers into descripcion_.
const Equipo* SimulacionSistemas::equipoPara(const DescripcionSistemas::Sistema& s, bool calor) const {
    for (const Equipo& e : s.equipos)
        if (daServicio(e, calor)) return &e;
    return nullptr;
}

// Zone names match regardless of ASCII case; if two systems name the zone, the first one gets it.
const DescripcionSistemas::Sistema* SimulacionSistemas::sistemaDeZona(const std::string& zona) const {
    for (const auto& s : descripcion_.sistemas)
        for (const std::string& z : s.zonas)
            if (mayusculas(z) == mayusculas(zona)) return &s;
    return nullptr;
}

// Adds served, final, primary and CO2 figures only; demand, solar and unserved energy are added by
// the callers.
void SimulacionSistemas::anotar(Servicio s, const Hora& h) {
    const auto tipo = descripcion_.energias.find(h.energia);
    // An unknown energy type matters only when energy was consumed, so an empty Hora passes. The
    // throw comes before this hour's figures are added, and it guarantees that tipo is valid where
    // it is dereferenced below.
    if (h.final > 0 && tipo == descripcion_.energias.end())
        throw DescripcionSistemas::Error("Tipo de energ\xED" "a desconocido: '" + h.energia + "'");
    Balance& b = balances_[s];
    b.servida += h.servida;
    b.final += h.final;
    if (h.final > 0) {
        b.primaria += h.final * tipo->second.primaria;
        b.co2 += h.final * tipo->second.co2;
    }
}

void SimulacionSistemas::simularZona(const ZonasCarga::Zona& zona) {
    const DescripcionSistemas::Sistema* sistema = sistemaDeZona(zona.nombre);
    // Index 0 is heating and 1 cooling; looked up once, as the choice does not depend on the hour.
    const Equipo* equipos[2] = {sistema ? equipoPara(*sistema, true) : nullptr,
                                sistema ? equipoPara(*sistema, false) : nullptr};
    for (int h = 0; h < ZonasCarga::horas; ++h) {
        // A load of -1500 with multiplier 2 becomes -3, that is, 3 kWh of heating.
        const double carga = double(zona.carga[h]) * zona.multiplicador / 1000.0;   // kWh in the hour
        if (carga == 0) continue;
        const bool calor = carga < 0;   // the engine signs heat to supply negative
        const Servicio s = calor ? calefaccion : refrigeracion;
        balances_[s].demanda += std::abs(carga);
        const Hora hora = equipos[calor ? 0 : 1] ? servir(*equipos[calor ? 0 : 1], calor, std::abs(carga), temperatura_[h])
                                                 : Hora{};
        anotar(s, hora);
        balances_[s].noServida += std::abs(carga) - hora.servida;
    }
    for (int k = 0; k < 2; ++k)
        if (!equipos[k])
            avisos_.push_back("Zona '" + zona.nombre + "' sin equipo de " + (k == 0 ? "calefacci\xF3n" : "refrigeraci\xF3n"));
}

void SimulacionSistemas::simularACS(const DescripcionSistemas::Sistema& sistema) {
    double anual = 0;
    for (const auto& d : sistema.demandas)
        anual += d.litrosDia * d.multiplicador * calorEspecificoAgua * (d.tUso - d.tRed) / 3600.0 * 365.0;
    anual *= sistema.multiplicador;
    if (anual <= 0) return;
    Balance& b = balances_[acs];
    b.demanda += anual;
    // The percentage is clamped, so the equipment's remaining share cannot be negative. At 60 %,
    // 2120 kWh leave 848 for the equipment, about 2.32 a day.
    const double solar = anual * std::clamp(sistema.porcentajeSolar, 0.0, 100.0) / 100.0;
    b.solar += solar;
    const Equipo* equipo = equipoPara(sistema, true);
    if (!equipo) avisos_.push_back("Sistema '" + sistema.nombre + "' sin equipo para el agua caliente");
    // The day's shares, made to add up to 1 so that the year's demand is served whole.
    double suma = 0;
    for (double f : descripcion_.perfilHorario) suma += f;
    const double diaria = (anual - solar) / 365.0;
    for (int h = 0; h < ZonasCarga::horas; ++h) {
        // Assumes hour 0 opens a day. A profile adding up to nothing is replaced by an even
        // spread, which also avoids dividing by zero.
        const double fraccion = suma > 0 ? descripcion_.perfilHorario[h % 24] / suma : 1.0 / 24;
        const double carga = diaria * fraccion;
        const Hora hora = equipo ? servir(*equipo, true, carga, temperatura_[h]) : Hora{};
        anotar(acs, hora);
        b.noServida += carga - hora.servida;
    }
}

void SimulacionSistemas::simular(const ZonasCarga& zonas) {
    // Without this reset a second run would add to the first.
    balances_ = {};
    avisos_.clear();
    for (const auto& z : zonas.zonas) simularZona(z);
    for (const auto& s : descripcion_.sistemas)
        if (!s.demandas.empty()) simularACS(s);
}

// Sums the services on request, so the total follows balances_. Final energy of different types is
// added together as plain kWh.
SimulacionSistemas::Balance SimulacionSistemas::dameTotal() const {
    Balance t;
    for (const Balance& b : balances_) {
        t.demanda += b.demanda;
        t.solar += b.solar;
        t.servida += b.servida;
        t.noServida += b.noServida;
        t.final += b.final;
        t.primaria += b.primaria;
        t.co2 += b.co2;
    }
    return t;
}
