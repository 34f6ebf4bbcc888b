#pragma once

#include "TablaComportamiento.h"

// A behaviour table of three independent variables: the dependent value of (a, b, c) stands at (a × N3 + c) × N2 + b.
class TablasTip3 : public TablaComportamiento {
public:
    static const Forma forma;

    explicit TablasTip3(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;

protected:
    void escribirPDFValores(DocumentoPDFZenda& documento) override;
};
