#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "BloquesResultados.h"
#include "common/Contenedor.h"

class CaleRefri;

// The building node of the Chile variant: the building placed between a worst
// ("Insuficiente") and a best ("Referencial") reference building, as demand, as energy
// consumption (demand over each space's system efficiency) or as fuel (consumption over
// the calorific value). There is no verdict.
class ResEdificioChileZenda : public Contenedor {
public:
    enum class Modo { demanda, consumo, combustible };

    explicit ResEdificioChileZenda(const std::string& nombre);

    // The systems table and the building model whose spaces name their systems
    // ("Calefacción", "Refrigeración"); without them every efficiency is 1.0.
    void ponSistemas(const CaleRefri* sistemas, ObjetoBase* edificioModelo);

    void leerResultadosObjeto(std::FILE* f) override;
    void leerResultadosPeor(std::FILE* f) override;
    void leerResultadosMejor(std::FILE* f) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;

    // Heating and cooling of the worst, the object and the best building in a mode.
    struct Valores {
        float peorCal = 0, peorRef = 0, objetoCal = 0, objetoRef = 0, mejorCal = 0, mejorRef = 0;
    };
    Valores calcular(Modo modo) const;

    // Object, worst and best annual totals (sums of their months), "0.00" each; false.
    bool verificarCumplimiento(ListaTextos& lista) override;
    // Months and Total; object, worst heating; object, worst cooling; best heating, cooling.
    void rellenarListasChile(std::vector<ListaTextos>& listas) override;
    // The floor names, and per floor six texts that floor results do not answer ("Calefacción
    // O", "Refrigeración O", "Calefacción P" … "Refrigeración M"): empty. Answers the floors.
    int obtenerTablaPlantas(std::vector<ListaTextos>& listas);
    // Name, area, equal spaces, object and best heating, object and best cooling.
    void rellenarTablaInforme(std::vector<ListaTextos>& columnas) override;

    const std::vector<std::string>& dameSistemasCalefaccion() const { return sistemasCal_; }
    const std::vector<std::string>& dameSistemasRefrigeracion() const { return sistemasRef_; }

private:
    struct BloqueChile {
        BloqueEdificio edificio;
        std::vector<std::array<float, 12>> mensualCal, mensualRef;
    };
    void leerBloque(std::FILE* f, BloqueChile& bloque);
    void sumar(const BloqueChile& bloque, Modo modo, float& cal, float& ref) const;

    const CaleRefri* sistemas_ = nullptr;
    ObjetoBase* edificioModelo_ = nullptr;   // not owned
    BloqueChile objeto_, peor_, mejor_;
    std::vector<std::string> sistemasCal_, sistemasRef_;
    std::vector<float> rendimientoCal_, poderCalorifico_, rendimientoRef_;
    std::array<float, 6> totales_{};   // object, worst, best; heating and cooling
};
