#pragma once

#include "SistemaBase.h"

// A system that reaches its zones through terminal units, held by name in the order added
// (duplicates stay).
class SistemaConUnidades : public SistemaBase {
public:
    using SistemaBase::SistemaBase;

    void anadirUnidadTerminal(const std::string& unidad) { unidadesTerminales.push_back(unidad); }
    void borrarUnidadesTerminales() { unidadesTerminales.clear(); }
    const ListaTextos& dameUnidadesTerminales() const { return unidadesTerminales; }
    int dameNumeroUnidadesTerminales() override { return static_cast<int>(unidadesTerminales.size()); }
    // Unit name i; an index outside the list throws std::out_of_range.
    std::string dameUnidadTerminal(int i) override { return unidadesTerminales.at(i); }

protected:
    // Each unit that exists writes its data element into the system's element.
    void escribirUnidadesVELTA(DocumentoXML& documento, pugi::xml_node sistema);

    ListaTextos unidadesTerminales;
};
