#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CurvaCorreccion.h"

// What the systems simulation reads from its input (<project>_DS.XML): the folders, the
// energy types' factors, the correction curves, the systems with their zones, equipment
// and hot-water demands, and the commands in order. Texts are Windows-1252 bytes.
class DescripcionSistemas {
public:
    // An input that cannot be read or lacks what a run needs.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct TipoEnergia {
        double primaria = 0;   // kWh primary per kWh final
        double co2 = 0;        // kg CO2 per kWh final
    };
    // One equipment element: its class (tag) and its children's texts, quotes removed.
    struct Equipo {
        std::string clase, nombre;
        std::map<std::string, std::string> datos;
        double numero(const std::string& clave, double defecto) const;
        std::string texto(const std::string& clave) const;
    };
    struct Demanda {
        double litrosDia = 0, multiplicador = 1, tUso = 60, tRed = 15;
    };
    struct Sistema {
        std::string clase, nombre;
        std::vector<std::string> zonas;
        std::vector<Equipo> equipos;
        std::vector<Demanda> demandas;
        double porcentajeSolar = 0;   // %
        double multiplicador = 1;
    };
    struct Orden {
        std::string verbo, argumento;   // argumento without its quotes
    };

    // Throws Error for a file that is missing or not XML, or lacks the building.
    static DescripcionSistemas leer(const std::string& fichero);

    // How a message names an element of the input: by the name the user gave it (the
    // input's "EQ_" before an equipment's name left out).
    static std::string nombreUsuario(const std::string& nombre);

    std::string pathZenda, pathMeteo, pathSalida;
    std::string ficheroMeteo;
    // Hourly shares of the daily hot-water use ("Demanda_Hor"; even shares without one).
    std::vector<double> perfilHorario = std::vector<double>(24, 1.0 / 24);
    std::map<std::string, TipoEnergia> energias;
    std::map<std::string, CurvaCorreccion> curvas;
    std::vector<Sistema> sistemas;
    std::vector<Orden> ordenes;
};
