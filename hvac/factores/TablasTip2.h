#pragma once

#include "TablaComportamiento.h"

// A behaviour table of two independent variables: the dependent value of (a, b) stands at b × N1 + a.
class TablasTip2 : public TablaComportamiento {
public:
    static const Forma forma;

    explicit TablasTip2(const std::string& nombre);

protected:
    void escribirPDFValores(DocumentoPDFZenda& documento) override;
};
