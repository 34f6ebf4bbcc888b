#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "BloquesResultados.h"
#include "MaxMin.h"
#include "UnionResEspacio.h"
#include "common/Contenedor.h"

// The building's demand results of one calculation: annual and monthly heating and
// cooling demand of the building (kWh/m² of the building) and the table of the annual
// demand of every space. It owns the floor results (its children), the group of all
// spaces and the chart ranges of this load. It also reads an object and a reference
// building block for the comparison of the two.
class ResEdificio : public Contenedor {
public:
    explicit ResEdificio(const std::string& nombre);

    // The building block of the demand results file.
    void leerBloqueEdificio(std::FILE* f);
    const BloqueEdificio& dameBloque() const { return bloque_; }
    // The TOTAL row's area; 0 when the file has no table (0 spaces).
    float dameAreaTotal() const { return bloque_.dameAreaTotal(); }
    // The report switches its monthly rows to MWh when a month times the area passes
    // 9999 kWh in magnitude.
    bool usarMWh() const;
    // Scale of both monthly charts: the larger of the largest cooling month and the
    // largest heating month in magnitude.
    float dameLimiteMensual() const;

    UnionResEspacio& dameAgrupacionEdificio() { return *agrupacionEdificio_; }
    MaxMin& dameMaxMin() { return maxMin_; }

    // "nZonas", "CalTotal", "RefTotal" (object figures); other names leave the value.
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;

    // Comparison of an object and a reference building block.
    void leerResultadosObjeto(std::FILE* f) override;
    void leerResultadosReferencia(std::FILE* f) override;
    // Months "Enero" … "Diciembre", "Total"; then object heating, reference heating,
    // object cooling, reference cooling, each twelve months "0.00" and their sum.
    void obtenerTablaMensual(ListaTextos& meses, ListaTextos& objCal, ListaTextos& refCal,
                             ListaTextos& objRef, ListaTextos& refRef) const;
    // One row a space and a "Total" row; reference values at the same row, if any.
    void obtenerTablaEspacios(ListaTextos& nombres, ListaTextos& areas, ListaTextos& multiplicadores,
                              ListaTextos& objCal, ListaTextos& refCal, ListaTextos& objRef,
                              ListaTextos& refRef) const;
    // 1 when the reference's annual sums exceed the object's in magnitude, both strictly;
    // appends the four sums "0.00".
    bool verificarCumplimiento(ListaTextos& lista) override;

private:
    BloqueEdificio bloque_;
    BloqueEdificio objeto_;
    BloqueEdificio referencia_;
    std::unique_ptr<UnionResEspacio> agrupacionEdificio_;
    MaxMin maxMin_;
};

// A floor of the results: a named container of its space results.
class ResPlanta : public Contenedor {
public:
    explicit ResPlanta(const std::string& nombre);
};

// Month names of the comparison tables, "Enero" … "Diciembre".
const char* nombreMes(int mes);
// The twelve months "0.0…" with `decimales` decimals, then their sum.
void listarMensuales(const std::array<float, 12>& meses, ListaTextos& lista, int decimales);
// A number in a form's fixed format, "0.0" (decimales 1), "0.00" (2) …
std::string formatoFijo(double valor, int decimales);
