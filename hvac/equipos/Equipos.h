#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ElementoHVAC.h"

// Base of the equipment of the HVAC systems: the display name, the ordered slots of the
// correction factors the equipment's capacities and efficiencies depend on ("Sin Definir"
// while none is chosen) and the number of identical units. Systems name their equipment;
// the equipment name their factors.
class Equipos : public ElementoHVAC {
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
    // A curve property: its slot, and whether its text keeps the double quotes.
    struct PropiedadCurva {
        const char* nombre;
        int ranura;
        bool conComillas = false;
    };

    Equipos(const std::string& nombre, unsigned char codigoClase, const std::string& grupoClase, int ranuras);
    std::string dameDescripcion() const override { return "El equipo '" + nombre + "'"; }

    // The class's curve properties.
    virtual const std::vector<PropiedadCurva>& propiedadesCurva() const;
    // The properties a copy takes, in order.
    virtual ListaTextos propiedadesCopia() const { return {}; }
    // The class's element under `padreXML` with the attribute "nombre" ("EQ_" in front for
    // the systems simulation).
    pugi::xml_node elementoXML(pugi::xml_node padreXML, const char* etiqueta, unsigned char conPrefijo) const;
    // One child per property: numbers as their full value with a point, curve slots quoted.
    void escribirHijos(pugi::xml_node elemento, const ListaTextos& propiedades);
    // The children of those properties that are there, through ponTexto (curve names
    // without their quotes).
    void leerHijos(pugi::xml_node elemento, const ListaTextos& propiedades);
    // Report rows every block begins with.
    void escribirPDFCabecera(DocumentoPDFZenda& documento);

    std::string nombreEquipo;
    ListaTextos tablas;
    int multiplicador = 1;
};
