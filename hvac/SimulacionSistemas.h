#pragma once

#include <array>
#include <string>
#include <vector>

#include "DescripcionSistemas.h"
#include "ZonasCarga.h"

// The systems simulation: every hour of the year each zone's load goes to the system
// that names the zone, whose first equipment able to give that service serves it within
// its capacity; hot-water demands are served, after their solar share, through their
// system's equipment with the daily profile. Each equipment turns the energy it serves
// into final energy by its nominal efficiency and correction curves; final energy
// becomes primary energy and CO2 by the factors of its energy type.
class SimulacionSistemas {
public:
    enum Servicio { calefaccion, refrigeracion, acs, numeroServicios };

    // Energy of one service over the year (kWh; CO2 in kg).
    struct Balance {
        double demanda = 0;     // load asked of the systems
        double solar = 0;       // part of it given by solar energy (hot water)
        double servida = 0;     // part of it the equipment gave
        double noServida = 0;   // part no equipment gave (no system, or beyond capacity)
        double final = 0, primaria = 0, co2 = 0;
    };
    // What one equipment does in one hour.
    struct Hora {
        double servida = 0;     // kWh
        double final = 0;       // kWh
        std::string energia;    // energy type of the final energy
    };

    // `temperaturaExterior`: 8760 hourly outdoor temperatures (ºC).
    SimulacionSistemas(const DescripcionSistemas& descripcion, std::vector<float> temperaturaExterior);

    // Throws DescripcionSistemas::Error when an equipment names an energy type the input lacks.
    void simular(const ZonasCarga& zonas);
    const Balance& dameBalance(Servicio s) const { return balances_[s]; }
    Balance dameTotal() const;
    // What the run could not serve, one line each, for the log.
    const std::vector<std::string>& dameAvisos() const { return avisos_; }

    // One equipment serving `carga` kWh of heat (`calor`) or cooling in one hour at that
    // outdoor temperature; an equipment that cannot give the service serves nothing.
    Hora servir(const DescripcionSistemas::Equipo& equipo, bool calor, double carga, double temperatura) const;
    // Whether the equipment gives heat (`calor`) or cooling.
    static bool daServicio(const DescripcionSistemas::Equipo& equipo, bool calor);

private:
    double corregir(const std::string& curva, double temperatura, double fcp) const;
    const DescripcionSistemas::Equipo* equipoPara(const DescripcionSistemas::Sistema& s, bool calor) const;
    const DescripcionSistemas::Sistema* sistemaDeZona(const std::string& zona) const;
    void simularZona(const ZonasCarga::Zona& zona);
    void simularACS(const DescripcionSistemas::Sistema& sistema);
    void anotar(Servicio s, const Hora& h);

    const DescripcionSistemas& descripcion_;
    std::vector<float> temperatura_;
    std::array<Balance, numeroServicios> balances_{};
    std::vector<std::string> avisos_;
};
