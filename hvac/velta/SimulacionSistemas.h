#pragma once

#include <array>
#include <string>
#include <vector>

#include "DescripcionSistemas.h"
#include "ZonasCarga.h"

#include "results/UsoSistema.h"

// The systems simulation: every hour of the year each service (heating, cooling) of each
// zone goes to the one system that gives that service to the zone, and hot-water demands,
// after their solar share, to their system. An equipment's capacity is shared in each
// hour by everything it serves; what no system gives, or what is beyond a system's
// capacity, is served by the default system of that service and charged to it (load
// beyond a unit never for less than the unit would have used for it). Loads are
// those of one copy of a zone, served by one copy of its equipment and counted as many
// times as the zone's multiplier; monthly demands below the demand calculation's limits
// are left out. Each equipment turns the energy it serves into final energy by its
// nominal efficiency and correction curves; final energy becomes primary energy and CO2
// by the factors of its energy type.
class SimulacionSistemas {
public:
    enum Servicio { calefaccion, refrigeracion, acs, numeroServicios };

    // Energy of one service over the year (kWh; CO2 in kg).
    struct Balance {
        double demanda = 0;     // load asked of the systems
        double solar = 0;       // part of it given by solar energy (hot water)
        double servida = 0;     // part of it the systems gave
        double noServida = 0;   // part no system could give (none, or beyond capacity): the default system's
        double final = 0, primaria = 0, co2 = 0;
    };
    // What one system did for one service over the year.
    using Uso = UsoSistema;
    // What one equipment does in one hour.
    struct Hora {
        double servida = 0;     // kWh
        double final = 0;       // kWh
        std::string energia;    // energy type of the final energy
    };

    // Monthly demand below which a month's load is left out (kWh/m²), as the demand
    // calculation does.
    static constexpr double demandaMinimaCalefaccion = 1.2, demandaMinimaRefrigeracion = 1.5;
    // The default systems: constant efficiency 0.87 on heating oil for heat (and hot
    // water), 2.6 on electricity for cooling.
    static const DescripcionSistemas::Equipo& equipoDefecto();

    // `temperaturaExterior`: 8760 hourly outdoor temperatures (ºC).
    SimulacionSistemas(const DescripcionSistemas& descripcion, std::vector<float> temperaturaExterior);

    // Throws DescripcionSistemas::Error for a space given one service by two systems, an
    // equipment that names an energy type the input lacks, nonsense equipment (an
    // efficiency, capacity or power input not above 0, a correction factor not above 0
    // or not finite) or a load that is not a number.
    void simular(const ZonasCarga& zonas);
    const Balance& dameBalance(Servicio s) const { return balances_[s]; }
    Balance dameTotal() const;
    // Each system's work per service, the default systems' last.
    const std::vector<Uso>& dameUsos() const { return usos_; }
    // What the default systems gave and what the systems could not give, one line each, for the log.
    std::vector<std::string> dameAvisos() const;

    // One equipment serving `carga` kWh of heat (`calor`) or cooling in one hour at that
    // outdoor temperature; an equipment that cannot give the service serves nothing.
    Hora servir(const DescripcionSistemas::Equipo& equipo, bool calor, double carga, double temperatura) const;
    // Whether the equipment gives heat (`calor`) or cooling.
    static bool daServicio(const DescripcionSistemas::Equipo& equipo, bool calor);

private:
    // One equipment of one system giving heat or cooling to copies of zones that share one
    // multiplier: its capacity is shared in each hour by the requests made of it.
    struct Grupo {
        const DescripcionSistemas::Sistema* sistema;
        const DescripcionSistemas::Equipo* equipo;
        bool calor;
        int multiplicador;
        std::vector<int> peticiones;
        double carga = 0;   // kWh asked of one copy in the current hour
    };
    // One service of one zone, or the hot water of one system: its hourly loads (kWh, one
    // copy of the zone, positive), the equipment group serving it (-1: the default system)
    // and the system's record of work.
    struct Peticion {
        Servicio servicio;
        int multiplicador;
        int grupo;
        int uso;
        std::vector<double> carga;
    };

    double corregir(const DescripcionSistemas::Equipo& equipo, const std::string& clave, double temperatura,
                    double fcp) const;
    double positivo(const DescripcionSistemas::Equipo& equipo, const std::string& clave) const;
    const DescripcionSistemas::Equipo* equipoPara(const DescripcionSistemas::Sistema& s, bool calor) const;
    int grupoDe(const DescripcionSistemas::Sistema& sistema, const DescripcionSistemas::Equipo& equipo, Servicio s,
                int multiplicador);
    int usoDe(const DescripcionSistemas::Sistema* sistema, Servicio s);
    void asignarZona(const ZonasCarga::Zona& zona, std::vector<Peticion>& peticiones);
    void asignarACS(const DescripcionSistemas::Sistema& sistema, std::vector<Peticion>& peticiones);
    void servirHora(int hora);
    void servirDefecto(Servicio s, double carga, int multiplicador, double temperatura, const Hora* propia);
    double emisiones(const Hora& h) const;   // kg CO2
    void anotar(Servicio s, const Hora& h, double multiplicador);

    const DescripcionSistemas& descripcion_;
    std::vector<float> temperatura_;
    std::array<Balance, numeroServicios> balances_{};
    std::vector<Uso> usos_;
    std::vector<int> ultimaHoraNoServida_;   // per use, the last hour counted beyond capacity
    std::vector<Grupo> grupos_;
    std::vector<Peticion> peticiones_;
};
