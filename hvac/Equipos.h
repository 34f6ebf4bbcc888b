#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/Contenedor.h"

// Base of the equipment of the HVAC systems: the display name, the ordered slots of the
// correction factors the equipment's capacities and efficiencies depend on ("Sin Definir"
// while none is chosen) and the number of identical units. Systems name their equipment;
// the equipment name their factors.
class Equipos : public Contenedor {
public:
    static constexpr unsigned char codigo = 67;
    static constexpr const char* sinDefinir = "Sin Definir";

    explicit Equipos(const std::string& nombre);

    void ponNombreEquipo(const std::string& texto) { nombreEquipo = texto; }
    const std::string& dameNombreEquipo() const { return nombreEquipo; }
    int dameNumeroTablas() const { return static_cast<int>(tablas.size()); }
    // Slot i; an index outside the slots throws std::out_of_range.
    const std::string& dameTabla(int i) const { return tablas.at(i); }
    void ponTabla(int i, const std::string& texto);
    static std::string borrarComillas(const std::string& texto);
    static std::string entrecomillar(const std::string& texto);

    // Numbers, curve slots and "multiplicador" through the class's tables; a name the class
    // does not know leaves the text untouched or changes nothing.
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;

    // Brings the standard factors the slots name into the project factor list.
    void importarTablasAsociadas(const std::string& nombreEquipo) override;
    // True when a project system names this equipment.
    bool estaEnUso() override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    // Reads the equipment's element of a systems file under the given name.
    virtual void leerXML(const std::string& nombreLeido, pugi::xml_node elemento);
    // The copy into the project list, every property of the class's copy list carried
    // with its full value.
    std::string copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) override;

protected:
    // A number property: its range, default and get pattern (decimals; -1 the full value).
    // A default given by another property is that property's current value times `factor`.
    struct PropiedadReal {
        const char* nombre;
        float minimo, maximo, defecto;
        int decimales;
        const char* base = nullptr;
        long double factor = 1;
    };
    // A curve property: its slot, and whether its text keeps the double quotes.
    struct PropiedadCurva {
        const char* nombre;
        int ranura;
        bool conComillas = false;
    };

    Equipos(const std::string& nombre, unsigned char codigoClase, const std::string& grupoClase, int ranuras);

    // The class's number and curve properties, and the field of a number property.
    virtual const std::vector<PropiedadReal>& propiedadesReales() const;
    virtual const std::vector<PropiedadCurva>& propiedadesCurva() const;
    virtual float* campoReal(const std::string& propiedad);
    const PropiedadReal* buscarReal(const std::string& propiedad) const;
    // A number property through its range setter; false for a name that is none.
    bool ponRealPropiedad(const std::string& propiedad, const std::string& texto, float defecto);
    // The properties a copy takes, in order.
    virtual ListaTextos propiedadesCopia() const { return {}; }
    // A property's text for a copy: the full value of a number (the get text rounds it
    // to its pattern).
    void dameTextoCopia(const std::string& propiedad, std::string& valor);
    // The class's element under `padreXML` with the attribute "nombre" ("EQ_" in front for
    // the systems simulation).
    pugi::xml_node elementoXML(pugi::xml_node padreXML, const char* etiqueta, unsigned char conPrefijo,
                               bool alPrincipio) const;
    // One child per property: numbers as their full value with a point, curve slots quoted.
    void escribirHijos(pugi::xml_node elemento, const ListaTextos& propiedades);
    // The children of those properties that are there, through ponTexto (curve names
    // without their quotes).
    void leerHijos(pugi::xml_node elemento, const ListaTextos& propiedades);
    // The text of the child `etiqueta`, when there is one, to ponTexto under `propiedad`
    // (double quotes removed first when `sinComillas`).
    void leerHijo(pugi::xml_node elemento, const char* etiqueta, const char* propiedad, bool sinComillas = false);
    // Report rows every block begins with.
    void escribirPDFCabecera(DocumentoPDFZenda& documento);
    // A number in a file: the pattern's text or the full value, always with a point.
    static std::string numeroXML(float valor, int decimales);
    static std::string numeroXMLCompleto(float valor);

    std::string nombreEquipo;
    ListaTextos tablas;
    int multiplicador = 1;
};
