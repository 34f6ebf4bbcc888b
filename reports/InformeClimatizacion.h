#pragma once

class Contenedor;
class DocumentoPDFZenda;

// The project's HVAC lists (systems, equipment, terminal units, correction factors; the
// project kind of each) as the energy-rating report reads them. A list may be missing
// (null). Their elements write their own blocks through the object model's report
// operations: `escribirPDFZenda`, `escribirPDFZendaResumen`, `escribirPDFZendaACS`,
// `estaEnUso`, the boolean "Modificado" and their type code.
class ListasClimatizacion {
public:
    virtual ~ListasClimatizacion() = default;
    virtual Contenedor* dameSistemas() = 0;
    virtual Contenedor* dameEquipos() = 0;
    virtual Contenedor* dameUnidadesTerminales() = 0;
    virtual Contenedor* dameFactoresCorreccion() = 0;
};

// The HVAC chapters of the energy-rating report: the systems, then the equipment,
// terminal units and modified correction factors in use, and the justification chapter
// (constant-efficiency equipment, solar contribution of the hot-water systems).
class InformeClimatizacion {
public:
    static constexpr unsigned char codigoRendimientoConstante = 72;   // equipment type code

    // Without lists only the justification heading is written.
    explicit InformeClimatizacion(ListasClimatizacion* listas) : listas_(listas) {}

    void escribirSistemas(DocumentoPDFZenda& doc);
    void escribirEquipamiento(DocumentoPDFZenda& doc);
    void escribirJustificacion(DocumentoPDFZenda& doc);

private:
    void escribirResumenEquipos(DocumentoPDFZenda& doc);
    void escribirContribucionSolar(DocumentoPDFZenda& doc);

    ListasClimatizacion* listas_;
};
