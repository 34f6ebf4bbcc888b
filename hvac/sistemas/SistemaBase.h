#pragma once

#include <string>

#include <pugixml.hpp>

#include "hvac/equipos/ElementoHVAC.h"

class UnidadesTerminales;

// Base of the HVAC systems: the names of the zones (spaces) a system serves and of its
// equipment, its storage tank, its scope and its multiplier, and the questions the
// calculation preparation asks a system about its terminal units and airflows. Systems
// refer to everything by name only.
class SistemaBase : public ElementoHVAC {
public:
    explicit SistemaBase(const std::string& nombre);

    const ListaTextos& dameZonas() const { return zonas; }
    void ponZonas(ListaTextos lista) { zonas = std::move(lista); }
    int dameNumeroZonas() const { return static_cast<int>(zonas.size()); }
    // Zone or equipment name i; an index outside the list throws std::out_of_range.
    const std::string& dameZona(int i) const { return zonas.at(i); }
    void anadirZona(const std::string& zona) { zonas.push_back(zona); }
    void borrarZonas() { zonas.clear(); }
    void anadirEquipo(const std::string& equipo) { equipos.push_back(equipo); }
    int dameNumeroEquipos() const { return static_cast<int>(equipos.size()); }
    const std::string& dameEquipo(int i) const { return equipos.at(i); }
    void borrarEquipos() { equipos.clear(); }
    const std::string& dameAcumulador() const { return equipoAcumulador; }
    const std::string& dameAmbito() const { return ambito; }

    // The system's terminal units, by name; the classes without any answer none.
    virtual int dameNumeroUnidadesTerminales() { return 0; }
    virtual std::string dameUnidadTerminal(int) { return std::string(); }
    // The zone of unit i, from the project terminal-unit list ("" when it is not there).
    virtual std::string dameZonaUnidadTerminal(int i);
    // Airflows (m³/h) the marking pass asks; 0 for the classes that have none.
    virtual float dameVentilacionUnidad(int) { return 0; }
    virtual float dameVentilacion() { return 0; }
    virtual float dameVentilacionProporcional(float, float) { return 0; }
    virtual float dameCaudalImpulsionTotal() { return 0; }
    virtual float dameCaudalImpulsionZona(const std::string&) { return 0; }
    virtual float dameCaudalImpulsionUnidad(int) { return 0; }
    virtual int dameNumeroUnidadesZona(const std::string&) { return 0; }
    // Marks the spaces the system conditions itself (the single-zone system does).
    virtual void marcarZonasAcondicionadas() {}

    // Reads the system's element of the project systems file under the given name.
    virtual void leerXML(const std::string& nombreLeido, pugi::xml_node elemento) = 0;
    // One text per name the system uses that its list does not hold (equipment, tank,
    // terminal units, demands); empty when every name resolves.
    virtual void nombresSinResolver(ListaTextos& faltan);

protected:
    // "Nombre", "Ambito" and "multiplicador" (0 to 100, default 1), as most systems answer them.
    bool dameTextoComun(const std::string& propiedad, std::string& valor);
    bool ponTextoComun(const std::string& propiedad, const std::string& valor);
    // The project terminal unit of that name, or null.
    static UnidadesTerminales* buscarUnidad(const std::string& unidad);
    // The equipment of that name in the first of the lists (kinds) that holds it, or null.
    static ObjetoBase* buscarEquipo(const std::string& equipo, std::initializer_list<unsigned char> tipos = {3});
    // Its data element into the system's element, when it exists.
    static void escribirEquipoVELTA(DocumentoXML& documento, pugi::xml_node sistema, const std::string& equipo,
                                    std::initializer_list<unsigned char> tipos = {3});
    // A list of names as one child holding a child per name, and the reverse.
    static void escribirListaXML(pugi::xml_node elemento, const char* etiqueta, const char* hijo,
                                 const ListaTextos& lista);
    static void leerListaXML(pugi::xml_node elemento, const char* etiqueta, ListaTextos& lista);
    // Report rows: "Nombre" and "Tipo"; "Nombre Equipo" and "Tipo Equipo" per equipment;
    // "Nombre unidad terminal" and "Zona asociada" per terminal unit.
    void escribirPDFCabecera(DocumentoPDFZenda& documento);
    void escribirPDFEquipos(DocumentoPDFZenda& documento);
    void escribirPDFUnidades(DocumentoPDFZenda& documento);
    // The unresolved names of a list against a finder.
    void anotarSinResolver(ListaTextos& faltan, const ListaTextos& nombres, const char* que,
                           bool (*existe)(const std::string&)) const;

    ListaTextos zonas;             // duplicates stay
    ListaTextos equipos;
    std::string equipoAcumulador;  // "ninguno" in the classes with a tank when none is chosen
    std::string ambito;            // "Viviendas" or "RsmMT"
    int multiplicador = 1;
};
