#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "NormalesClima.h"

// The climate data the system installs, all made from the normals table: the weather
// files of the sites and of the climatic zones, the localities files of every variant
// and the design-day statistics. Every call gives the same bytes.
class DatosClima {
public:
    // Weather files of the zones are named "zona" + zone + ".bin".
    static constexpr const char* carpetaClima = "Meteo";
    static constexpr const char* carpetaLibrerias = "Librerias";
    // A locality's record name in the design-day statistics: plain capitals, blanks as '_'
    // (the name is one word there).
    static std::string nombreGDR(const std::string& localidad);

    explicit DatosClima(NormalesClima normales);

    // Every file, as {path relative to the data folder, bytes}, in a fixed order.
    std::vector<std::pair<std::string, std::string>> generar() const;
    // Writes them under `carpetaDatos`, creating the folders; returns the paths written.
    std::vector<std::string> escribir(const std::string& carpetaDatos) const;

    // Pieces, for the checks.
    holva::FicheroClimaEmpaquetado clima(const SitioClima& sitio) const;
    std::string localidades() const;      // "Localidades", 20 fields and the community
    std::string localChile() const;       // "LocalChile", 8 fields
    std::string localidadesCC() const;    // "LocalidadesCC", 10 fields
    std::string localidadesKo() const;    // "LocalidadesKo", 6 fields
    // "GDR.TXT": a record for every Spanish locality of "Localidades" (the Chilean sites run
    // no peak loads), from the weather file that locality names.
    std::string gdr(const std::map<std::string, holva::FicheroClimaEmpaquetado>& climas) const;

    // Regulation figures derived from the normals (see data/README.md).
    static std::string mesesCalefaccion(const SitioClima& s);    // "111100000011"
    static std::string mesesRefrigeracion(const SitioClima& s);
    static int zonaSolar(const SitioClima& s);                   // 1..5
    static double severidadInvierno(const std::string& zona);
    static double severidadVerano(const std::string& zona);
    static double gradosDiaCalefaccion(const SitioClima& s);     // base 20 degC, K day
    static double gradosDiaRefrigeracion(const SitioClima& s);   // base 20 degC, K day
    // The autonomous community (or autonomous city) of a Spanish province, Windows-1252;
    // empty for a name that is none.
    static std::string comunidadAutonoma(const std::string& provincia);

    const NormalesClima& dameNormales() const { return normales_; }

private:
    // One record of "GDR.TXT": header and six rows of monthly statistics of `clima`.
    static std::string registroGDR(const std::string& nombre, const SitioClima& s,
                                   const holva::FicheroClimaEmpaquetado& clima);
    // One line of "Localidades"; `comunidad` empty for the zone localities.
    std::string lineaLocalidad(const std::string& nombre, const std::string& fichero, const SitioClima& s,
                               const std::string& comunidad) const;
    NormalesClima normales_;
};
