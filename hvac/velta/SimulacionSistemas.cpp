#include "SimulacionSistemas.h"

#include "NodoXML.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

using Equipo = DescripcionSistemas::Equipo;
using Sistema = DescripcionSistemas::Sistema;

constexpr double calorEspecificoAgua = 4.182;   // kJ/(kg K), a litre weighing a kilogram
// First hour of each month and the end of the year, for a year starting on 1 January at 0 h.
constexpr int inicioMes[13] = {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

std::string mayusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// What a heat pump's element holds for one service, under the names its class writes:
// nominal capacity and power input, their temperature curves and the power input's
// part-load curve. None for a service the class does not give.
struct ClavesBomba {
    const char *capacidad, *curvaCapacidad, *potencia, *curvaPotencia, *curvaCargaParcial;
};

const ClavesBomba* clavesBomba(const std::string& clase, bool calor) {
    static const ClavesBomba calorAire{"capCalNom", "capCal_T", "conCalNom", "conCal_T", "conCal_FCP"};
    static const ClavesBomba frioAire{"capTotRefNom", "capTotRef_T", "conRefNom", "conRef_T", "conRef_FCP"};
    // The air-to-water unit heats water only, under names of its own.
    static const ClavesBomba calorAgua{"capNom", "cap_T", "conNom", "con_T", "con_FCP"};
    // A multi-split's outdoor unit is one too: left out, its systems' loads went to the default systems.
    if (clase == "EQ_ED_AireAire_BDC" || clase == "EQ_ED_UnidadExterior") return calor ? &calorAire : &frioAire;
    if (clase == "EQ_ED_AireAire_SF") return calor ? nullptr : &frioAire;
    if (clase == "EQ_ED_AireAgua_BDC") return calor ? &calorAgua : nullptr;
    return nullptr;
}

bool nombraZona(const Sistema& s, const std::string& zona) {
    for (const std::string& z : s.zonas)
        if (mayusculas(z) == mayusculas(zona)) return true;
    return false;
}

std::string texto(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}


}  // namespace

const Equipo& SimulacionSistemas::equipoDefecto() {
    static const Equipo defecto{"EQ_RendimientoCte",
                                "Sistema por defecto",
                                {{"daCal", "True"},
                                 {"daRef", "True"},
                                 {"renCal", "0.87"},
                                 {"renRef", "2.6"},
                                 {"tipoEnergiaCal", "Gasoleo"},
                                 {"tipoEnergiaRef", "Electricidad"}}};
    return defecto;
}

SimulacionSistemas::SimulacionSistemas(const DescripcionSistemas& descripcion, std::vector<float> temperaturaExterior)
    : descripcion_(descripcion), temperatura_(std::move(temperaturaExterior)) {
    temperatura_.resize(ZonasCarga::horas, temperatura_.empty() ? 15.0f : temperatura_.back());
}

bool SimulacionSistemas::daServicio(const Equipo& e, bool calor) {
    if (e.clase == "EQ_RendimientoCte") return e.texto(calor ? "daCal" : "daRef") == "True";
    if (e.clase == "EQ_Caldera" || e.clase == "EQ_CalefaccionElectrica") return calor;
    return clavesBomba(e.clase, calor) != nullptr;
}

// A figure of the equipment that must be above 0 (an efficiency, a capacity, a power input).
double SimulacionSistemas::positivo(const Equipo& e, const std::string& clave) const {
    const double v = e.numero(clave, 0);
    if (!(v > 0) || !std::isfinite(v))
        throw DescripcionSistemas::Error("El equipo '" + DescripcionSistemas::nombreUsuario(e.nombre) + "' tiene " +
                                         nodoXML::tituloDato(clave) + " = " + texto(v) +
                                         ": debe ser un n\xFAmero mayor que 0");
    return v;
}

// The equipment's correction curve named by `clave` at this hour; 1 for no curve. Part-load
// variables ("fcp" in their name) take the part-load fraction, every other variable the
// outdoor temperature. A factor that is not a number above 0 is a broken curve.
double SimulacionSistemas::corregir(const Equipo& e, const std::string& clave, double temperatura, double fcp) const {
    const std::string curva = e.texto(clave);
    const auto c = descripcion_.curvas.find(curva);
    if (c == descripcion_.curvas.end()) return 1;
    std::vector<double> x;
    for (int i = 0; i < c->second.dameNumeroVariables(); ++i)
        x.push_back(mayusculas(c->second.dameNombreVariable(i)).find("FCP") != std::string::npos ? fcp : temperatura);
    const double v = c->second.evaluar(x);
    if (!(v > 0) || !std::isfinite(v))
        throw DescripcionSistemas::Error("El equipo '" + DescripcionSistemas::nombreUsuario(e.nombre) +
                                         "': su factor de correcci\xF3n '" + curva + "' (" +
                                         nodoXML::tituloDato(clave) + ") vale " + texto(v) + " a " + texto(temperatura) +
                                         " \xBA" "C y fracci\xF3n de carga " + texto(fcp));
    return v;
}

SimulacionSistemas::Hora SimulacionSistemas::servir(const Equipo& e, bool calor, double carga, double t) const {
    Hora h;
    if (carga <= 0 || !daServicio(e, calor)) return h;
    if (e.clase == "EQ_RendimientoCte") {
        const double rendimiento = positivo(e, calor ? "renCal" : "renRef");
        return {carga, carga / rendimiento, e.texto(calor ? "tipoEnergiaCal" : "tipoEnergiaRef")};
    }
    if (e.clase == "EQ_Caldera") {
        const double capacidad = positivo(e, "capNom") * corregir(e, "cap_T", t, 1);
        h.servida = std::min(carga, capacidad);
        const double fcp = h.servida / capacidad;
        const double rendimiento =
            positivo(e, "renNom") * corregir(e, "ren_T", t, fcp) * corregir(e, "ren_FCP_Potencia", t, fcp);
        return {h.servida, h.servida / rendimiento, e.texto("tipoEnergia")};
    }
    if (e.clase == "EQ_CalefaccionElectrica") {
        const double capacidad = positivo(e, "capNom");
        h.servida = std::min(carga, capacidad);
        const double fcp = h.servida / capacidad;
        h.final = positivo(e, "conNom") * fcp * corregir(e, "con_FCP", t, fcp);
        h.energia = "Electricidad";
        return h;
    }
    // Heat pumps: capacity and full-load power input at the hour's outdoor temperature,
    // power input in proportion to the part load, corrected by its part-load curve.
    const ClavesBomba& k = *clavesBomba(e.clase, calor);
    const double capacidad = positivo(e, k.capacidad) * corregir(e, k.curvaCapacidad, t, 1);
    h.servida = std::min(carga, capacidad);
    const double fcp = h.servida / capacidad;
    const double potencia = positivo(e, k.potencia) * corregir(e, k.curvaPotencia, t, 1);
    h.final = potencia * fcp * corregir(e, k.curvaCargaParcial, t, fcp);
    h.energia = "Electricidad";
    return h;
}

const Equipo* SimulacionSistemas::equipoPara(const Sistema& s, bool calor) const {
    for (const Equipo& e : s.equipos)
        if (daServicio(e, calor)) return &e;
    return nullptr;
}

// The record of a system's work for a service (no system: the default system's).
int SimulacionSistemas::usoDe(const Sistema* sistema, Servicio s) {
    const std::string nombre = sistema ? sistema->nombre : equipoDefecto().nombre;
    for (std::size_t i = 0; i < usos_.size(); ++i)
        if (usos_[i].sistema == nombre && usos_[i].defecto == !sistema && usos_[i].servicio == Uso::Servicio(s))
            return static_cast<int>(i);
    Uso u;
    u.sistema = nombre;
    u.defecto = !sistema;
    u.servicio = Uso::Servicio(s);
    usos_.push_back(u);
    ultimaHoraNoServida_.push_back(-1);
    return static_cast<int>(usos_.size() - 1);
}

// The group of requests sharing one equipment's capacity. A boiler named by two systems
// (heating and hot water) is one boiler; any other unit belongs to its own system.
int SimulacionSistemas::grupoDe(const Sistema& sistema, const Equipo& equipo, Servicio s, int multiplicador) {
    const bool calor = s != refrigeracion;
    auto mismo = [&](const Grupo& g) {
        if (g.equipo == &equipo) return true;
        return equipo.clase == "EQ_Caldera" && g.equipo->clase == equipo.clase &&
               mayusculas(g.equipo->nombre) == mayusculas(equipo.nombre);
    };
    for (std::size_t i = 0; i < grupos_.size(); ++i)
        if (mismo(grupos_[i]) && grupos_[i].calor == calor && grupos_[i].multiplicador == multiplicador)
            return static_cast<int>(i);
    grupos_.push_back({&sistema, &equipo, calor, multiplicador, {}, 0});
    return static_cast<int>(grupos_.size() - 1);
}

// The zone's heating and cooling requests, each to the one system that gives that service
// to the zone (none: the default system), months below the demand limits left out.
void SimulacionSistemas::asignarZona(const ZonasCarga::Zona& zona, std::vector<Peticion>& peticiones) {
    const int multiplicador = std::max(0, zona.multiplicador);
    for (Servicio s : {calefaccion, refrigeracion}) {
        const bool calor = s == calefaccion;
        const Sistema* sistema = nullptr;
        const Equipo* equipo = nullptr;
        for (const Sistema& candidato : descripcion_.sistemas) {
            const Equipo* e = equipoPara(candidato, calor);
            if (!e || !nombraZona(candidato, zona.nombre)) continue;
            if (sistema)
                throw DescripcionSistemas::Error("El espacio '" + zona.nombre + "' recibe " + UsoSistema::nombreServicio(Uso::Servicio(s)) +
                                                 " de dos sistemas: '" + UsoSistema::nombreDeUsuario(sistema->nombre) + "' y '" +
                                                 UsoSistema::nombreDeUsuario(candidato.nombre) + "'");
            sistema = &candidato;
            equipo = e;
        }
        Peticion p{s, multiplicador, -1, -1, std::vector<double>(ZonasCarga::horas, 0.0)};
        for (int h = 0; h < ZonasCarga::horas; ++h) {
            const double carga = double(zona.carga[h]) / 1000.0;   // kWh in the hour; the engine signs heat negative
            if (!std::isfinite(carga))
                throw DescripcionSistemas::Error("Carga no v\xE1lida en la zona '" + zona.nombre + "' a la hora " +
                                                 std::to_string(h + 1));
            if ((carga < 0) == calor) p.carga[h] = std::abs(carga);
        }
        const double limite = calor ? demandaMinimaCalefaccion : demandaMinimaRefrigeracion;
        for (int m = 0; m < 12 && zona.area > 0; ++m) {
            double mes = 0;
            for (int h = inicioMes[m]; h < inicioMes[m + 1]; ++h) mes += p.carga[h];
            if (mes / zona.area < limite) std::fill(p.carga.begin() + inicioMes[m], p.carga.begin() + inicioMes[m + 1], 0.0);
        }
        p.uso = usoDe(sistema, s);
        usos_[p.uso].zonas.push_back(zona.nombre);
        if (sistema) p.grupo = grupoDe(*sistema, *equipo, s, multiplicador);
        peticiones.push_back(std::move(p));
    }
}

// The system's hot water of the year after its solar share, spread over the hours by the
// daily profile, to the system's first heating equipment (none: the default system).
void SimulacionSistemas::asignarACS(const Sistema& sistema, std::vector<Peticion>& peticiones) {
    double anual = 0;
    for (const auto& d : sistema.demandas)
        anual += d.litrosDia * d.multiplicador * calorEspecificoAgua * (d.tUso - d.tRed) / 3600.0 * 365.0;
    anual *= sistema.multiplicador;
    if (anual <= 0) return;
    Balance& b = balances_[acs];
    b.demanda += anual;
    const double solar = anual * std::clamp(sistema.porcentajeSolar, 0.0, 100.0) / 100.0;
    b.solar += solar;
    const Equipo* equipo = equipoPara(sistema, true);
    // The day's shares, made to add up to 1 so that the year's demand is served whole.
    double suma = 0;
    for (double f : descripcion_.perfilHorario) suma += f;
    const double diaria = (anual - solar) / 365.0;
    Peticion p{acs, 1, -1, usoDe(equipo ? &sistema : nullptr, acs), std::vector<double>(ZonasCarga::horas)};
    for (int h = 0; h < ZonasCarga::horas; ++h)
        p.carga[h] = diaria * (suma > 0 ? descripcion_.perfilHorario[h % 24] / suma : 1.0 / 24);
    if (equipo) p.grupo = grupoDe(sistema, *equipo, acs, 1);
    else usos_[p.uso].zonas.push_back(sistema.nombre);
    peticiones.push_back(std::move(p));
}

void SimulacionSistemas::anotar(Servicio s, const Hora& h, double multiplicador) {
    const auto tipo = descripcion_.energias.find(h.energia);
    if (h.final > 0 && tipo == descripcion_.energias.end())
        throw DescripcionSistemas::Error("Tipo de energ\xED" "a desconocido: '" + h.energia + "'");
    Balance& b = balances_[s];
    b.final += h.final * multiplicador;
    if (h.final > 0) {
        b.primaria += h.final * multiplicador * tipo->second.primaria;
        b.co2 += h.final * multiplicador * tipo->second.co2;
    }
}

// Load the systems could not give, served by the default system of its service. Load
// beyond a unit's capacity (`propia`: what the unit would have used for it at full load)
// is never charged less than that, so that a smaller unit never rates better.
void SimulacionSistemas::servirDefecto(Servicio s, double carga, int multiplicador, double temperatura,
                                       const Hora* propia) {
    Hora h = servir(equipoDefecto(), s != refrigeracion, carga, temperatura);
    if (propia && emisiones(*propia) > emisiones(h)) h = *propia;
    anotar(s, h, multiplicador);
    Uso& u = usos_[usoDe(nullptr, s)];
    u.servida += h.servida * multiplicador;
    u.final += h.final * multiplicador;
    balances_[s].noServida += carga * multiplicador;
}

double SimulacionSistemas::emisiones(const Hora& h) const {
    const auto tipo = descripcion_.energias.find(h.energia);
    return tipo == descripcion_.energias.end() ? 0 : h.final * tipo->second.co2;
}

void SimulacionSistemas::servirHora(int hora) {
    const double t = temperatura_[hora];
    for (Grupo& g : grupos_) g.carga = 0;
    for (const Peticion& p : peticiones_) {
        if (p.servicio != acs) balances_[p.servicio].demanda += p.carga[hora] * p.multiplicador;
        if (p.grupo >= 0) grupos_[p.grupo].carga += p.carga[hora];
        else if (p.carga[hora] > 0) servirDefecto(p.servicio, p.carga[hora], p.multiplicador, t, nullptr);
    }
    for (Grupo& g : grupos_) {
        if (g.carga <= 0) continue;
        const Hora junta = servir(*g.equipo, g.calor, g.carga, t);
        const double fraccion = junta.servida / g.carga;
        for (int i : g.peticiones) {
            const Peticion& p = peticiones_[i];
            const double carga = p.carga[hora];
            if (carga <= 0) continue;
            const double parte = carga / g.carga, m = p.multiplicador;
            anotar(p.servicio, {carga * fraccion, junta.final * parte, junta.energia}, m);
            balances_[p.servicio].servida += carga * fraccion * m;
            Uso& u = usos_[p.uso];
            u.servida += carga * fraccion * m;
            u.final += junta.final * parte * m;
            const double resto = carga - carga * fraccion;
            if (resto <= 1e-9 * carga) continue;
            u.noServida += resto * m;
            const Hora propia{resto, junta.servida > 0 ? junta.final / junta.servida * resto : 0, junta.energia};
            servirDefecto(p.servicio, resto, p.multiplicador, t, &propia);
        }
        // An hour beyond capacity counts once for each system and service in it.
        if (fraccion < 1 - 1e-9)
            for (int i : g.peticiones) {
                const int u = peticiones_[i].uso;
                if (ultimaHoraNoServida_[u] == hora || peticiones_[i].carga[hora] <= 0) continue;
                ++usos_[u].horasNoServidas;
                ultimaHoraNoServida_[u] = hora;
            }
    }
}

void SimulacionSistemas::simular(const ZonasCarga& zonas) {
    balances_ = {};
    usos_.clear();
    ultimaHoraNoServida_.clear();
    grupos_.clear();
    peticiones_.clear();
    for (const auto& z : zonas.zonas) asignarZona(z, peticiones_);
    for (const auto& s : descripcion_.sistemas)
        if (!s.demandas.empty()) asignarACS(s, peticiones_);
    for (std::size_t i = 0; i < peticiones_.size(); ++i)
        if (peticiones_[i].grupo >= 0) grupos_[peticiones_[i].grupo].peticiones.push_back(static_cast<int>(i));
    for (int h = 0; h < ZonasCarga::horas; ++h) servirHora(h);
    std::stable_partition(usos_.begin(), usos_.end(), [](const Uso& u) { return !u.defecto; });
}

std::vector<std::string> SimulacionSistemas::dameAvisos() const {
    std::vector<std::string> avisos;
    for (const Uso& u : usos_)
        if (!u.aviso().empty()) avisos.push_back(u.aviso());
    return avisos;
}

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
