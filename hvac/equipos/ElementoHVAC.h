#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/Contenedor.h"

// Base of the equipment and terminal units: number properties described by a table of
// the class (range, default, get pattern), read and set by name, written to the systems
// files with a point and copied with their full value.
class ElementoHVAC : public Contenedor {
public:
    using Contenedor::Contenedor;

    // The numbers read from a systems file that were no number in their range (the range
    // setter put its default in their place), one message each naming the element, the
    // property (by its Spanish caption) and the text read; a number of the range set since then is no longer
    // rejected, anything else leaves the refusal standing.
    ListaTextos dameValoresRechazados();
    // The text a systems file held for a property when it was refused; false when none was.
    bool dameTextoRechazado(const std::string& propiedad, std::string& texto) const;

    // The range a number property's setter takes without putting its default in place:
    // minimum and maximum, or, when `maximoDe` is not empty, the maximum is that other
    // property's value. None for a name that is no number property.
    struct Rango {
        float minimo, maximo;
        std::string maximoDe;
    };
    virtual std::optional<Rango> dameRango(const std::string& propiedad) const;
    // The full value of a number property, which its get text rounds to a pattern; false
    // for a name that is none.
    bool dameTextoCompleto(const std::string& propiedad, std::string& valor);

protected:
    // How a message names this element ("El equipo 'Caldera'").
    virtual std::string dameDescripcion() const { return "El elemento '" + nombre + "'"; }
    // A number property: its range, default and get pattern (decimals; -1 the full value).
    // A default given by another property is that property's current value times `factor`;
    // a maximum given by another property is that property's current value.
    struct PropiedadReal {
        const char* nombre;
        float minimo, maximo, defecto;
        int decimales;
        const char* base = nullptr;
        long double factor = 1;
        const char* baseMaximo = nullptr;
    };

    // The class's number properties, and the field of one of them.
    virtual const std::vector<PropiedadReal>& propiedadesReales() const;
    virtual float* campoReal(const std::string& propiedad);
    const PropiedadReal* buscarReal(const std::string& propiedad) const;
    // The get text of a number property; false for a name that is none.
    bool dameTextoReal(const std::string& propiedad, std::string& valor);
    // A number property through its range setter; false for a name that is none.
    bool ponTextoReal(const std::string& propiedad, const std::string& texto);
    // A property's text for a copy: the full value of a number (the get text rounds it
    // to its pattern), the get text of anything else.
    void dameTextoCopia(const std::string& propiedad, std::string& valor);
    // Each property of `propiedades` of `fuente` handed to this object's ponTexto.
    void copiarPropiedades(ElementoHVAC& fuente, const ListaTextos& propiedades);
    // The text of the child `etiqueta`, when there is one, to ponTexto under `propiedad`
    // (double quotes removed first when `sinComillas`).
    void leerHijo(pugi::xml_node elemento, const char* etiqueta, const char* propiedad, bool sinComillas = false);
    // True when the text is a number (either separator) from `minimo` to `maximo`: the
    // range setters would take it without a message.
    static bool textoEnRango(const std::string& texto, float minimo, float maximo);
    // A number in a file: the pattern's text or the full value, always with a point.
    static std::string numeroXML(float valor, int decimales);
    static std::string numeroXMLCompleto(float valor);
    // The pattern's decimals when they give the value back, every digit otherwise: a figure
    // typed with more decimals than the pattern survives a save.
    static std::string numeroXMLSinPerder(float valor, int decimales);

private:
    float dameMaximo(const PropiedadReal& p);

    std::map<std::string, std::string> rechazados_;   // property -> text read
};
