#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// A normals table that does not read: what is wrong and on which line.
class ErrorNormales : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Monthly climate normals of one site and what the installed files say of it.
struct SitioClima {
    std::string fichero;      // weather file without ".bin"
    std::string localidad;    // name in the localities files
    std::string provincia;
    std::string zona;         // climatic zone text ("D3"; "3" in Chile)
    double latitud = 0;       // degrees, north positive
    double longitud = 0;      // degrees, east positive
    double altitud = 0;       // m
    double meridiano = 0;     // legal-time meridian, degrees east positive
    bool costa = false;
    double viento = 0;        // mean wind speed, m/s
    std::string pais;         // "ES" or "CL"
    std::array<double, 12> tmax{};   // mean daily maximum, degC
    std::array<double, 12> tmin{};   // mean daily minimum, degC
    std::array<double, 12> hr{};     // mean relative humidity, %
    std::array<double, 12> h{};      // mean daily global horizontal irradiation, MJ/m2

    // Monthly mean temperature as the normals give it: mean of maximum and minimum.
    double tmedia(int mes) const { return 0.5 * (tmax[mes] + tmin[mes]); }
    double tmediaAnual() const;
    bool esEspana() const { return pais == "ES"; }
};

// The table of monthly normals the weather files are generated from (normales.txt).
class NormalesClima {
public:
    // Reads the table; throws ErrorNormales naming the line that does not read.
    static NormalesClima leer(const std::string& ruta);

    const std::vector<SitioClima>& dameSitios() const { return sitios_; }
    // The site of a weather file name (without ".bin"), or nullptr.
    const SitioClima* buscar(const std::string& fichero) const;

    // Representative site of each climatic zone of the building code, in zone order:
    // {zone, weather file of the site}.
    static const std::vector<std::pair<std::string, std::string>>& zonasRepresentativas();

private:
    std::vector<SitioClima> sitios_;
};
