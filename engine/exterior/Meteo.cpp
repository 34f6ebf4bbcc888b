#include "engine/exterior/Meteo.h"

#include <algorithm>

#include "engine/exterior/ConversionesClima.h"
#include "engine/nucleo/AnoClimatico.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FicheroClimaTexto.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/numerico/CorrienteAire.h"

namespace holva {

namespace {

const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int acumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool esEmpaquetado(const std::string& ruta) {
    const size_t p = ruta.rfind('.');
    return p != std::string::npos && ruta.compare(p, std::string::npos, ".bin") == 0;
}

}  // namespace

void Meteo::leer(const std::string& ruta, int horasCubiertas) {
    if (esEmpaquetado(ruta)) leerBinario(ruta);
    else leerTexto(ruta, std::clamp(horasCubiertas, 1, int(horasAno)));
}

void Meteo::leerBinario(const std::string& ruta) {
    const AnoClimatico a = AnoClimatico::leer(ruta);
    CorrienteAire aire;
    for (size_t i = 0; i < size_t(horasAno); ++i) {
        seco_[i] = ConversionesClima::celsius(a.seco[i]);
        aire.pont_th(seco_[i], ConversionesClima::celsius(a.humedo[i]), ConversionesClima::pascales(a.presion[i]));
        humedad_[i] = aire.dame("hr");
    }
}

void Meteo::leerTexto(const std::string& ruta, int horasCubiertas) {
    FicheroClimaTexto f;
    try {
        f = FicheroClimaTexto::leer(ruta, horasCubiertas);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    CorrienteAire aire;
    for (size_t i = 0; i < size_t(horasAno); ++i) {
        const FicheroClimaTexto::Hora& h = f.horas[std::min(i, f.horas.size() - 1)];
        seco_[i] = h[FicheroClimaTexto::seco];
        aire.pont_w(seco_[i], h[FicheroClimaTexto::humedad], 101325.0f);
        humedad_[i] = aire.dame("hr");
    }
}

void Meteo::mesDeHora(int hora, int& dia, int& mes) {
    dia = hora / 24;
    mes = 0;
    while (mes < 11 && dia >= acumulados[mes]) ++mes;
}

void Meteo::calcularMensuales() {
    temperaturas_.fill(0.0f);
    humedades_.fill(0.0f);
    double anual = 0.0;
    for (int i = 0; i < horasAno; ++i) {
        int dia, mes;
        mesDeHora(i, dia, mes);
        temperaturas_[size_t(mes)] += seco_[size_t(i)];
        humedades_[size_t(mes)] += humedad_[size_t(i)];
        anual += seco_[size_t(i)];
    }
    for (size_t m = 0; m < 12; ++m) {
        temperaturas_[m] /= float(24 * diasMes[m]);
        humedades_[m] /= float(24 * diasMes[m]);
    }
    temperaturaAnual_ = float(anual / horasAno);
}

}  // namespace holva
