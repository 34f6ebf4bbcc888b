#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class RegistroCalculo;
class ValoresPorDefecto;

// The settings of one run read from the building description: building type, site,
// time step, period, heating and cooling months, program mode and the hourly season
// flags; with the calendar of the engine's year (no leap years).
class AjustesCalculo {
public:
    static const int diasMes[12];
    static const int diasAcumulados[12];

    // Input errors end the run through `registro` (FinCalculo, exit 3).
    void leer(const LeerBDL& lector, const ValoresPorDefecto& defectos, RegistroCalculo& registro);
    void ponModoPrograma(const std::string& modo);
    const std::string& dameModoPrograma() const { return modoPrograma_; }
    bool esModoPorEstacion() const { return modoPorEstacion_; }   // PUNTA, DEMANDA or ZENDA
    bool esModoPunta() const { return modoPunta_; }
    // The site's altitude when the description gave none, and the air's rho*cp there.
    void ponAltitud(float altitud);

    bool esHoraActiva(int hora) const {
        if (modoPorEstacion_)
            return hora >= 0 && std::size_t(hora) < estacion_.size() && estacion_[std::size_t(hora)] == 1.0f;
        return esHoraCalefaccion(hora);
    }
    bool esHoraCalefaccion(int hora) const;
    bool esHoraRefrigeracion(int hora) const;
    static void descomponerHora(int horaAno, int& hora, int& dia, int& mes);
    static int diaDelAno(int dia, int mes);
    static float horaDelAno(int hora, int dia, int mes);

    float dameRoCp(float t) const { return roCp_ * 293.15f / (t + 273.15f); }
    float dameRoCp() const { return roCp_; }
    const std::string& dameTipoEdificio() const { return tipoEdificio_; }
    float dameLongitudReferencia() const { return longitudReferencia_; }
    float dameLatitud() const { return latitud_; }
    float dameAltitud() const { return altitud_; }
    bool esEsteDeMenos30() const { return esteDeMenos30_; }
    float damePasoTiempo() const { return pasoTiempo_; }
    int dameNumHoras() const { return numHoras_; }
    float dameNumPasos() const { return numPasos_; }
    int damePrimeraHora() const { return primeraHora_; }
    int dameUltimaHora() const { return ultimaHora_; }
    int dameDiaInicio() const { return diaInicio_; }     // day of the year
    int dameMesInicio() const { return mesInicio_; }
    int dameDiaFin() const { return diaFin_; }           // day of the year
    int dameMesFin() const { return mesFin_; }
    bool esMesCalefaccion(int mes) const { return mesesCalefaccion_.at(size_t(mes)) != 0; }   // 0-11
    bool esMesRefrigeracion(int mes) const { return mesesRefrigeracion_.at(size_t(mes)) != 0; }
    std::vector<float>& dameEstacion() { return estacion_; }

private:
    void leerPeriodo(const LeerBDL& lector, const std::string& clave, std::array<int, 12>& meses,
                     std::initializer_list<int> porDefecto, RegistroCalculo& registro);

    const ValoresPorDefecto* defectos_ = nullptr;
    float roCp_ = 0.0f;
    std::string modoPrograma_;
    bool modoPorEstacion_ = false;   // active hours follow the season flags
    bool modoPunta_ = false;
    std::string tipoEdificio_ = "OBJETO";
    float longitudReferencia_ = 0.0f;
    float latitud_ = 40.0f;
    float altitud_ = -99.0f;
    bool esteDeMenos30_ = false;
    std::array<int, 12> mesesCalefaccion_{};
    std::array<int, 12> mesesRefrigeracion_{};
    std::vector<float> estacion_;
    float pasoTiempo_ = 3600.0f;
    int numHoras_ = 0;
    float numPasos_ = 0.0f;
    int primeraHora_ = 0;
    int diaInicio_ = 1, mesInicio_ = 1;
    int ultimaHora_ = 0;
    int diaFin_ = 365, mesFin_ = 12;
};

}  // namespace holva
