#include "Meteo.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FicheroClimaTexto.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/numerico/CorrienteAire.h"

#include "climate/possol.h"

#include <cctype>
#include <cmath>

using holva::FinCalculo;
using holva::LectorMotor;
using holva::FicheroClimaEmpaquetado;
using holva::FicheroClimaTexto;
using holva::CorrienteAire;
using holva::ErrorFicheroClima;

namespace {

const float cieloA[12] = {1058.07f, 1044.5f, 1020.08f, 976.68f, 949.55f, 935.98f,
                          933.27f, 952.53f, 990.24f, 1025.51f, 1049.93f, 1060.78f};
const float cieloB[12] = {0.142f, 0.144f, 0.156f, 0.180f, 0.196f, 0.205f,
                          0.207f, 0.201f, 0.177f, 0.160f, 0.149f, 0.142f};
const int acumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

std::string extension(const std::string& ruta) {
    size_t p = ruta.rfind('.');
    std::string e = p == std::string::npos ? "" : ruta.substr(p);
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

}  // namespace

Meteo::Meteo() {
    for (auto& s : series_) s.assign(horasAno, 0.0f);
}

void Meteo::leer(const std::string& ruta) {
    if (extension(ruta) == ".bin") leerBinario(ruta);
    else leerTexto(ruta);
}

void Meteo::leerTexto(const std::string& ruta) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto)) throw FinCalculo(3, "El fichero " + ruta + " no existe");
    leerTextoDesde(texto, ruta);
}

void Meteo::leerTextoDesde(const std::string& texto, const std::string& nombre) {
    FicheroClimaTexto f;
    try {
        f = FicheroClimaTexto::desdeTexto(texto, nombre);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    latitud_ = f.latitud;
    CorrienteAire aire;
    using C = FicheroClimaTexto;
    for (int i = 0; i < horasAno; ++i) {
        const C::Hora& v = f.horas[size_t(i)];
        series_[seco][i] = v[C::seco];
        series_[directaHorizontal][i] = v[C::directaHorizontal];
        series_[difusaHorizontal][i] = v[C::difusaHorizontal];
        series_[azimut][i] = v[C::azimut];
        series_[cenit][i] = v[C::cenit];
        aire.pont_w(v[C::seco], v[C::humedad], 101325.0f);
        series_[humedadRelativa][i] = aire.dame("hr");
    }
}

void Meteo::leerBinario(const std::string& ruta) {
    FicheroClimaEmpaquetado f;
    try {
        f = FicheroClimaEmpaquetado::leer(ruta);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    if (f.horas.size() < size_t(horasAno)) throw FinCalculo(3, "El fichero de clima " + ruta + " no tiene un a\xF1o completo");
    latitud_ = f.estacion.latitud;
    longitud_ = -f.estacion.longitud;
    husoHorario_ = float(f.estacion.husoHorario);
    CorrienteAire aire;
    possol sol;
    const double factor = 1055.05585262 * 0.0029899751157527;
    using C = FicheroClimaEmpaquetado;
    for (int i = 0; i < horasAno; ++i) {
        const C::Hora& h = f.horas[size_t(i)];
        int mes, dia, hora;
        C::calendario(i, mes, dia, hora);
        const float t = float((h[C::seco] - 32.0) * 5.0 / 9.0);
        const float th = float((h[C::humedo] - 32.0) * 5.0 / 9.0);
        const float p = float(h[C::presion] * 3386.38815789);
        series_[seco][i] = t;
        aire.pont_th(t, th, p);
        series_[humedadRelativa][i] = aire.dame("hr");
        float az = 0, alt = 0, z = 0;
        sol.alturaAzimutSol(latitud_, mes, dia, float(hora), az, alt, z);
        series_[cenit][i] = z;
        series_[azimut][i] = az;
        series_[directaHorizontal][i] = float(h[C::directa] * factor * std::cos(z * 3.14159 / 180.0));
        series_[difusaHorizontal][i] = float(h[C::total] * factor - series_[directaHorizontal][i]);
    }
}

void Meteo::dameMesDia(int i, int& mes, int& dia) {
    const int d = i / 24;
    mes = 0;
    while (mes < 11 && d >= acumulados[mes]) ++mes;
    dia = d - (mes == 0 ? 0 : acumulados[mes - 1]);
}

void Meteo::calcularMedias(Mensual& gdInv, Mensual& gdVer, Mensual& claridad, Mensual& horasSol) const {
    gdInv.fill(0), gdVer.fill(0), claridad.fill(0), horasSol.fill(0);
    for (int i = 0; i < horasAno; ++i) {
        int m, d;
        dameMesDia(i, m, d);
        const float t = series_[seco][i];
        if (t < 20) gdInv[m] += 20 - t;
        if (t > 20) gdVer[m] += t - 20;
        if (series_[difusaHorizontal][i] > 0) {
            horasSol[m] += 1;
            const double cz = std::cos(series_[cenit][i] * 3.14159 / 180.0);
            const double normal = cz > 0.01 ? cieloA[m] / std::exp(cieloB[m] / cz) : 0.0;
            const double horizontal = cz * normal;
            if (horizontal > 0) {
                const float dir = series_[directaHorizontal][i];
                claridad[m] += dir < horizontal ? float(dir / horizontal) : 1.0f;
            }
        }
    }
    for (int m = 0; m < 12; ++m) gdInv[m] /= 24, gdVer[m] /= 24;
}
