#include "ObjetoCiudad.h"

#include <cstdio>

#include "common/ConfiguracionRegional.h"

namespace {

// The pattern "0.00": two decimals, the regional decimal separator.
std::string dosDecimales(float valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(valor));
    std::string s = texto;
    if (s == "-0.00")
        s = "0.00";
    const char separador = ConfiguracionRegional::dameSeparadorDecimal();
    for (char& c : s)
        if (c == '.')
            c = separador;
    return s;
}

// Plain number-to-text of the value widened to double: 15 significant digits.
std::string quinceDigitos(float valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", static_cast<double>(valor));
    return texto;
}

}  // namespace

std::string ObjetoCiudad::dameTexto(const std::string& nombre) const {
    if (nombre == "Ciudad" || nombre == "Localidad") return localidad;
    if (nombre == "Provincia") return provincia;
    if (nombre == "LocalidadRef") return localidadRef;
    if (nombre == "Localidad Corta") return localidadCorta;
    if (nombre == "Fichero") return fichero;
    if (nombre == "Zona") return zona;
    if (nombre == "Latitud") return dosDecimales(latitud);
    if (nombre == "Altitud") return dosDecimales(altitud);
    if (nombre == "Sev inv") return dosDecimales(sevInv);
    if (nombre == "Sev ver") return dosDecimales(sevVer);
    if (nombre == "Longitud") return quinceDigitos(longitud);
    if (nombre == "LongitudRef") return quinceDigitos(longitudRef);
    return std::string();
}

void ObjetoCiudad::dameReal(const std::string& nombre, float& valor) const {
    if (nombre == "Latitud") valor = latitud;
    else if (nombre == "Altitud") valor = altitud;
    else if (nombre == "Longitud") valor = longitud;
    else if (nombre == "LongitudRef") valor = longitudRef;
    else if (nombre == "Sev inv") valor = sevInv;
    else if (nombre == "Sev ver") valor = sevVer;
    else if (nombre == "demCalUni") valor = demCalUni;
    else if (nombre == "demRefUni") valor = demRefUni;
    else if (nombre == "demCalBlo") valor = demCalBlo;
    else if (nombre == "demRefBlo") valor = demRefBlo;
    else if (nombre == "Temperatura media") valor = temperaturaMedia;
}

void ObjetoCiudad::dameMeses(const std::string& nombre, float valor[12]) const {
    const std::array<int, 12>* meses = nullptr;
    if (nombre == "Meses calefacci\xF3n") meses = &mesesCalefaccion;
    else if (nombre == "Meses refrigeraci\xF3n") meses = &mesesRefrigeracion;
    if (!meses)
        return;
    for (int i = 0; i < 12; ++i)
        valor[i] = static_cast<float>((*meses)[i]);
}

void ObjetoCiudad::dameEntero(const std::string& nombre, int& valor) const {
    if (nombre == "Meses") valor = 12;
    else if (nombre == "Zona clim\xE1tica") valor = zonaClimatica;
    else if (nombre == "Codigo region vastron") valor = codigoRegionVastron;
    else if (nombre == "Codigo ciudad vastron") valor = codigoCiudadVastron;
}
