#pragma once

#include <array>
#include <string>
#include <vector>

namespace holva {

// The whole weather year for the engine's driver: hourly dry bulb and relative
// humidity, condensed into monthly mean temperatures and humidities and the annual
// mean temperature.
class Meteo {
public:
    static constexpr int horasAno = 8760;
    using Mensual = std::array<float, 12>;

    // The packed kind when the name ends exactly in ".bin" (case matters), else the text
    // kind. A text file needs the first `horasCubiertas` hours (those of the run): the
    // year's later hours repeat the last of them. A missing, short or unreadable file
    // throws FinCalculo (exit 3).
    void leer(const std::string& ruta, int horasCubiertas = horasAno);
    void calcularMensuales();
    // Day of the year and month (both 0-based) of an hour of the year.
    static void mesDeHora(int hora, int& dia, int& mes);

    const std::vector<float>& dameSeco() const { return seco_; }
    const std::vector<float>& dameHumedad() const { return humedad_; }
    const Mensual& dameTemperaturasMensuales() const { return temperaturas_; }
    const Mensual& dameHumedadesMensuales() const { return humedades_; }
    float dameTemperaturaAnual() const { return temperaturaAnual_; }

private:
    void leerBinario(const std::string& ruta);
    void leerTexto(const std::string& ruta, int horasCubiertas);

    std::vector<float> seco_ = std::vector<float>(horasAno, 0.0f);      // degC
    std::vector<float> humedad_ = std::vector<float>(horasAno, 0.0f);   // relative, %
    Mensual temperaturas_{};
    Mensual humedades_{};
    float temperaturaAnual_ = 0.0f;
};

}  // namespace holva
