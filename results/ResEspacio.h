#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "BloquesResultados.h"
#include "PuntasCarga.h"
#include "common/Contenedor.h"

class MaxMin;

// The demand results of one space: its monthly heating and cooling demand, its balance
// by concepts and components (kWh/m²), and the peaks of its design days in the hourly
// load files of its calculation case. The results loader fills it; the space results
// form and the report sections read it.
class ResEspacio : public Contenedor {
public:
    explicit ResEspacio(const std::string& nombre);

    // The block after the space's "Zona" line of the results file.
    void leerDesglose(std::FILE* f);
    // One line of twelve monthly values; each value widens the "EspMInv" ("EspMVer") range.
    void leerMensualCalefaccion(std::FILE* f, MaxMin& maxMin);
    void leerMensualRefrigeracion(std::FILE* f, MaxMin& maxMin);

    // Set by the loader before the peak search.
    void ponIndiceEspacio(int indice) { indiceEspacio_ = indice; }
    void ponFicheros(const FicheroCargas* tv, const FicheroCargas* tc);
    void ponSuperficie(float superficie) { superficie_ = superficie; }

    // The peak searches on the variable- and constant-temperature files; each feeds the
    // hourly ranges ("EspHInv", "EspHVer"). The constant search then sets "Temp" to
    // -20..55 and "EdiInv", "EdiVer" to 0..100. Nothing happens without the file.
    void calcularPuntasVariable(MaxMin& maxMin);
    void calcularPuntasConstante(MaxMin& maxMin);

    // The record of the peak day of `mes` (0..11) of a kind; false (record zeroed) when
    // the month has no peak day or the file cannot give it.
    bool leerDiaPunta(Temperatura t, Estacion e, Criterio c, int mes, RegistroDia& dia) const;

    // A peak page: the cooling day of `mesRef` and the heating day of `mesCal` by the
    // page's criteria, and the temperatures (room from those days, outdoors from the
    // design-day temperature file on the yearly local peak days).
    CargasDia calcularDia(Temperatura t, int mesRef, int mesCal, Criterio criterioRef,
                          Criterio criterioCal, const std::string& rutaTempera) const;

    const BalanceEspacio& dameBalance() const { return balance_; }
    int dameNumComponentes() const { return static_cast<int>(balance_.componentes.size()); }
    const std::array<float, 12>& dameDemandaMensualCal() const { return demandaMensualCal_; }
    const std::array<float, 12>& dameDemandaMensualRef() const { return demandaMensualRef_; }
    float dameSuperficie() const { return superficie_; }
    int dameIndiceEspacio() const { return indiceEspacio_; }
    const FicheroCargas* dameFichero(Temperatura t) const;
    const PicosCarga& damePicos() const { return picos_; }
    const PicoCarga& damePico(Temperatura t, Estacion e, Criterio c) const {
        return picos_[indicePico(t, e, c)];
    }

private:
    void buscarPuntas(Temperatura t, MaxMin& maxMin);

    BalanceEspacio balance_;
    std::array<float, 12> demandaMensualCal_{};
    std::array<float, 12> demandaMensualRef_{};
    int indiceEspacio_ = 0;   // position of the space in the results file and hourly files
    float superficie_ = 0;    // m²
    const FicheroCargas* ficheroTV_ = nullptr;   // shared, owned by the loader
    const FicheroCargas* ficheroTC_ = nullptr;
    PicosCarga picos_;
};
