/*
 * Answers the data of a locality by property name, as text, real, integer or twelve monthly flags.
 * One table, shared by all objects, ties names to fields, and the text, real and integer getters
 * fall back on it. Names that need another format or have no single field behind them are caught
 * before the table is asked.
 */
#include "ObjetoCiudad.h"

#include <cstdio>

#include "common/ConfiguracionRegional.h"
#include "common/TablaPropiedades.h"

namespace {

// Plain number-to-text of the value widened to double: 15 significant digits.
std::string quinceDigitos(float valor) {
    char texto[64];
    // The float nearest to 3.7 comes out as 3.70000004768372, because the digits of the widened
    // value show the float's rounding.
    std::snprintf(texto, sizeof texto, "%.15g", static_cast<double>(valor));
    return texto;
}

}  // namespace

const TablaPropiedades<ObjetoCiudad>& ObjetoCiudad::propiedades() {
    using O = ObjetoCiudad;
    using T = TablaPropiedades<O>;
    using F = T::Fila;
    // Built on the first call and kept for the rest of the run. Ciudad and Localidad lead to the
    // same field.
    static const T tabla(
        {
            F("Ciudad", &O::localidad),
            F("Localidad", &O::localidad),
            F("Provincia", &O::provincia),
            F("Comunidad", &O::comunidad),
            F("LocalidadRef", &O::localidadRef),
            F("Localidad Corta", &O::localidadCorta),
            F("Fichero", &O::fichero),
            F("Zona", &O::zona),
            F("Latitud", &O::latitud),
            F("Altitud", &O::altitud),
            F("Sev inv", &O::sevInv),
            F("Sev ver", &O::sevVer),
            F("Longitud", &O::longitud).sinTexto(),
            F("LongitudRef", &O::longitudRef).sinTexto(),
            F("demCalUni", &O::demCalUni).sinTexto(),
            F("demRefUni", &O::demRefUni).sinTexto(),
            F("demCalBlo", &O::demCalBlo).sinTexto(),
            F("demRefBlo", &O::demRefBlo).sinTexto(),
            F("Temperatura media", &O::temperaturaMedia).sinTexto(),
            F("Zona clim\xE1tica", &O::zonaClimatica).sinTexto(),
            F("Codigo region vastron", &O::codigoRegionVastron).sinTexto(),
            F("Codigo ciudad vastron", &O::codigoCiudadVastron).sinTexto(),
        },
        {ConfiguracionRegional::fijoSinSignoEnCero, nullptr, nullptr});
    return tabla;
}

// The longitudes are answered in full, not to two decimals.
std::string ObjetoCiudad::dameTexto(const std::string& nombre) const {
    // These two names must be caught before the table, where their rows are marked sinTexto.
    if (nombre == "Longitud") return quinceDigitos(longitud);
    if (nombre == "LongitudRef") return quinceDigitos(longitudRef);
    std::string valor;
    propiedades().dameTexto(*this, nombre, valor);
    return valor;
}

void ObjetoCiudad::dameReal(const std::string& nombre, float& valor) const {
    propiedades().dameReal(*this, nombre, valor);
}

// The name must match byte for byte, with the accent as a single Latin-1 byte. valor needs room
// for twelve floats; with any other name it is left untouched.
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
    else propiedades().dameEntero(*this, nombre, valor);
}
