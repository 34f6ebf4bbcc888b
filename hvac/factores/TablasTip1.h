#pragma once

#include "TablaComportamiento.h"

// A behaviour table of one independent variable; a copy takes its source's full name.
class TablasTip1 : public TablaComportamiento {
public:
    static const Forma forma;

    explicit TablasTip1(const std::string& nombre);

    // Value i of the variable and its dependent value.
    ListaTextos dameFila(int i) const;
    void copiar(ObjetoBase* origen) override;

protected:
    void escribirPDFValores(DocumentoPDFZenda& documento) override;
};
