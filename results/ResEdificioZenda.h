#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "BloquesResultados.h"
#include "common/Contenedor.h"

// The building node of the compliance results: the annual and monthly demand of the
// building as designed and of its reference, the verdict ("CUMPLE" / "NO CUMPLE"), its
// percentages, the bar chart and the table by spaces, and the grouped messages of other
// limitations, which make the building fail.
class ResEdificioZenda : public Contenedor {
public:
    explicit ResEdificioZenda(const std::string& nombre);

    void leerResultadosObjeto(std::FILE* f) override;
    void leerResultadosReferencia(std::FILE* f) override;
    // "nZonas", "CalTotal", "RefTotal", "CalTotal referencia", "RefTotal referencia".
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    // 1 and the row's heating and cooling when the name is a space row (any letter case).
    int dameDemandasEspacio(const std::string& nombre, float& calefaccion, float& refrigeracion) const;

    // The verdict, recomputed and kept.
    bool calcularCumplimiento();
    // The report's verdict: appends 100·H/Hr, 100·C/Cr, 100·H/(H+C), 100·C/(H+C) ("0.0",
    // "0" where a divisor is 0).
    bool verificarCumplimiento(ListaTextos& lista) override;

    // The four annual percentages of the form ("0.0" each): heating and cooling against
    // the reference, heating and cooling shares (0 when the signed sum is 0).
    std::vector<std::string> damePorcentajes() const;

    // The bar chart: object and reference values of heating and of cooling (% of the
    // object's total), whether each object bar is red (not below its reference), and the
    // axis maximum.
    struct Grafico {
        float calObjeto = 0, calReferencia = 0, refObjeto = 0, refReferencia = 0;
        bool calRojo = false, refRojo = false;
        float maximoEje = 0;
        float total = 0;   // kWh/m² a year: the object's heating and cooling, the axis' 100 %
    };
    Grafico dameGrafico() const;

    // The table by spaces, one row a space: name, area, equal spaces, heating "% de
    // max", heating "% de ref", cooling "% de max", cooling "% de ref" (numbers followed
    // by two blanks). `rellenarTablaInforme` appends the same to seven columns.
    std::vector<std::vector<std::string>> dameTablaEspacios() const;
    void rellenarTablaInforme(std::vector<ListaTextos>& columnas) override;
    // Months and the four monthly series "0.0" with their sums.
    void obtenerTablaMensual(std::vector<ListaTextos>& listas) const;

    // listas[0] messages, listas[1] their groups: each group once, in order of first
    // appearance, its messages under it; the building then fails.
    void mostrarAvisos(std::vector<ListaTextos>& listas) override;
    void ocultarAvisos() override;
    const ListaTextos& dameLineasAvisos() const { return lineasAvisos_; }
    bool avisosVisibles() const { return avisosVisibles_; }

    const BloqueEdificio& dameObjeto() const { return objeto_; }
    const BloqueEdificio& dameReferencia() const { return referencia_; }

private:
    bool avisosMostrados_ = false;
    bool avisosVisibles_ = false;
    bool cumple_ = true;
    BloqueEdificio objeto_;
    BloqueEdificio referencia_;
    float mayorCal_ = 0;   // largest |heating| of the object rows, TOTAL included
    float mayorRef_ = 0;
    ListaTextos lineasAvisos_;
};

// Groups of messages: each distinct group in order of first appearance, an empty line,
// its messages in order, another empty line.
ListaTextos agruparMensajes(const ListaTextos& mensajes, const ListaTextos& grupos);
// The reasons of a failed verdict for a reader: each requirement once, in order of first
// appearance, with its elements, the requirement log's quotes left out.
struct MotivosRequisito {
    std::string requisito;
    ListaTextos elementos;
};
std::vector<MotivosRequisito> agruparMotivos(const ListaTextos& mensajes, const ListaTextos& grupos);
