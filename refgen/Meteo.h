#pragma once

#include <array>
#include <string>
#include <vector>

// One hourly climate year condensed into the monthly figures from which the climatic
// zone is derived. Reads the text kind (".met") and the packed binary kind (".bin").
class Meteo {
public:
    static constexpr int horasAno = 8760;
    using Mensual = std::array<float, 12>;   // index 0 = January

    // Series of the year, 8760 hours each.
    enum Serie { seco, humedadRelativa, directaHorizontal, difusaHorizontal, cenit, azimut, numSeries };

    Meteo();

    // By the extension after the last '.': ".bin" (any case) packed, anything else text.
    // Throws FinCalculo (exit 3) when the file cannot be read or lacks a whole year.
    void leer(const std::string& ruta);
    void leerTexto(const std::string& ruta);
    void leerBinario(const std::string& ruta);
    // The text kind from its contents (tests).
    void leerTextoDesde(const std::string& texto, const std::string& nombre);

    // Heating and cooling degree-days (base 20 degC), clearness sum and sun-hour count.
    void calcularMedias(Mensual& gradosDiaInvierno, Mensual& gradosDiaVerano, Mensual& sumaClaridad,
                        Mensual& horasSol) const;

    // Month 0-11 and day of the month 0-based of hour i of the year.
    static void dameMesDia(int i, int& mes, int& dia);

    float dameLatitud() const { return latitud_; }
    float dameLongitud() const { return longitud_; }
    float dameHusoHorario() const { return husoHorario_; }
    std::vector<float>& serie(Serie s) { return series_[s]; }
    const std::vector<float>& serie(Serie s) const { return series_[s]; }

private:
    float latitud_ = 0.0f;
    float longitud_ = 0.0f;   // stored negated
    float husoHorario_ = 0.0f;
    std::array<std::vector<float>, numSeries> series_;
};
