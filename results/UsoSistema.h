#pragma once

#include <string>
#include <vector>

class LeerBDL;

// What one system did for one service (heating, cooling, hot water) in the systems
// simulation, as its report carries it (record "USO-SISTEMA"). The default system of a
// service serves what no system gives and what is beyond a system's capacity.
struct UsoSistema {
    enum Servicio { calefaccion, refrigeracion, acs };

    std::string sistema;
    bool defecto = false;
    Servicio servicio = calefaccion;
    std::vector<std::string> zonas;   // served (the default system: those without a system)
    double servida = 0, final = 0;    // kWh
    double noServida = 0;             // kWh beyond its capacity, given to the default system
    int horasNoServidas = 0;          // hours with load beyond its capacity

    static const char* nombreServicio(Servicio s);   // "calefacción" …
    // The record's text; `numero` makes its name ("Uso 1" …).
    std::string registro(int numero) const;
    // The name the user gave a system, which the simulation writes with "S_" in front.
    static std::string nombreDeUsuario(const std::string& sistema);
    // Every such record of a report.
    static std::vector<UsoSistema> leer(LeerBDL& informe);
    // The line the log, the rating's output and its report say of it: what the system
    // (or a default system) gave and where, and what was beyond its capacity; empty when
    // it gave nothing.
    std::string aviso() const;
    // True for what the report lists as default systems and load not covered: a default
    // system that served something, or a system with load beyond its capacity.
    bool esPorDefectoONoCubierta() const { return defecto ? servida > 0 : noServida > 0; }
};
