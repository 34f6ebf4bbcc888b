#pragma once

#include <string>

#include <pugixml.hpp>

#include "ElementoHVAC.h"

// Base of the terminal units, the parts of a multizone installation that deliver heat,
// cold or air inside one zone: the display name, the zone served (a space, by name;
// "Sin definir" while none) and the multiplier.
class UnidadesTerminales : public ElementoHVAC {
public:
    explicit UnidadesTerminales(const std::string& nombre);

    void ponNombreUnidad(const std::string& texto) { nombreUnidad = texto; }
    const std::string& dameNombreUnidad() const { return nombreUnidad; }
    void ponZona(const std::string& texto) { zona = texto; }
    const std::string& dameZona() const { return zona; }
    static std::string borrarComillas(const std::string& texto);

    // Numbers through the class's table, "Zona" and "multiplicador".
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    // True when a project system lists this unit.
    bool estaEnUso() override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    // The unit's element, before the node's other children ("UT_" in front of the name
    // for the systems simulation).
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char conPrefijo) override;
    // Reads the unit's element of a systems file under the given name.
    void leerXML(const std::string& nombreLeido, pugi::xml_node elemento);
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // The copy into the project list with the class's copy list carried whole; the zone
    // stays unassigned.
    std::string copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) override;

protected:
    std::string dameDescripcion() const override { return "La unidad terminal '" + nombre + "'"; }
    // The class's element tag, children written and read, copy list and report rows.
    virtual const char* etiquetaXML() const = 0;
    virtual ListaTextos hijosEscritos() const = 0;
    virtual ListaTextos hijosLeidos() const = 0;
    virtual ListaTextos propiedadesCopia() const = 0;
    virtual void escribirPDFFilas(DocumentoPDFZenda& documento) = 0;

    std::string nombreUnidad;
    std::string zona = "Sin definir";
    int multiplicador = 1;
};
