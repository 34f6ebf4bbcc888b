#pragma once

#include <array>
#include <string>

template <class T>
class TablaPropiedades;

// One locality of the localities file: weather file, climatic zone, coordinates and the
// regulation figures of its place. Filled by the localities reader (Ciudad); the rest of
// the program reads it through Ciudad by Spanish property names.
class ObjetoCiudad {
public:
    ObjetoCiudad() = default;

    // "Ciudad"/"Localidad" the name; "Provincia", "Comunidad", "LocalidadRef", "Localidad Corta",
    // "Fichero", "Zona" the texts; "Latitud", "Altitud", "Sev inv", "Sev ver" with two
    // decimals; "Longitud", "LongitudRef" in the plain 15-digit form. Else empty.
    std::string dameTexto(const std::string& nombre) const;
    // Reals by name; an unknown name leaves `valor` as it is.
    void dameReal(const std::string& nombre, float& valor) const;
    // "Meses calefacción" or "Meses refrigeración": the 12 flags as floats.
    void dameMeses(const std::string& nombre, float valor[12]) const;
    // "Meses" 12; "Zona climática", "Codigo region vastron", "Codigo ciudad vastron".
    void dameEntero(const std::string& nombre, int& valor) const;
    // A mainland locality: region mark "P".
    bool esPeninsular() const { return marcaRegion == "P"; }
    // This locality when its name equals `nombre`, else nullptr.
    const ObjetoCiudad* tieneNombre(const std::string& nombre) const {
        return localidad == nombre ? this : nullptr;
    }

    // Fields in file terms; the reader fills those its file variant gives.
    std::string provincia;
    std::string comunidad;         // autonomous community; empty when the file gives none
    std::string localidad;
    std::string localidadCorta;
    std::string textoExtra;        // extra column of some variants; never exposed
    std::string localidadRef;
    std::string fichero;           // weather file in the weather folder
    float latitud = 0;             // degrees
    float longitud = 0;            // degrees
    float altitud = 0;             // m
    float longitudRef = 0;         // legal-time meridian, degrees
    float sevInv = 0;
    float sevVer = 0;
    int zonaClimatica = 0;
    float temperaturaMedia = 0;    // degC
    int codigoRegionVastron = 0;
    int codigoCiudadVastron = 0;
    float demCalUni = 0;
    float demCalBlo = 0;
    float demRefUni = 0;
    float demRefBlo = 0;
    std::string marcaRegion;       // "P" for a mainland locality
    std::array<int, 12> mesesCalefaccion{};
    std::array<int, 12> mesesRefrigeracion{};
    std::string zona;              // climatic zone text handed to the engine

private:
    // The fields answered by name.
    static const TablaPropiedades<ObjetoCiudad>& propiedades();
};
