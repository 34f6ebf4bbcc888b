#include "DiaExtremo.h"

#include "climate/DiasExtremos.h"
#include "climate/Meteorologia.h"
#include "climate/possol.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Texto1252.h"
#include "results/FicheroCargas.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The six series of a block (heating or cooling), in the order of the file's columns 4 to
// 9, each in the unit its reader takes: the diffuse (Wh/m2 in the hour) as W/m2, the
// humidity ratio (g/kg) in kg/kg.
constexpr DiasExtremos::Resultado kBloques[2][6] = {
    {DiasExtremos::secaCalefaccion, DiasExtremos::cieloCalefaccion, DiasExtremos::directaCalefaccion,
     DiasExtremos::difusaCalefaccion, DiasExtremos::humedadCalefaccion, DiasExtremos::relativaCalefaccion},
    {DiasExtremos::secaRefrigeracion, DiasExtremos::cieloRefrigeracion, DiasExtremos::directaRefrigeracion,
     DiasExtremos::difusaRefrigeracion, DiasExtremos::humedadRefrigeracion, DiasExtremos::relativaRefrigeracion}};

void anadirFloat(std::string& bytes, float v) {
    unsigned char b[4];
    std::memcpy(b, &v, 4);   // the machine is little-endian, as the file
    bytes.append(reinterpret_cast<const char*>(b), 4);
}

std::string formatear(const char* formato, auto... valores) {
    char linea[512];
    std::snprintf(linea, sizeof linea, formato, valores...);
    return linea;
}

}  // namespace

DiaExtremo::DiaExtremo(const Directorios& carpetas) : carpetas_(carpetas) {}

float DiaExtremo::interpolarHora(float x, const std::array<float, 24>& v) {
    if (x > 23.5f) return v[23] + (x - 23.5f) * (v[0] - v[23]);
    if (x < 0.5f) return v[23] + (x + 0.5f) * (v[0] - v[23]);
    const int k0 = static_cast<int>(std::floor(x - 0.5f));
    const int k1 = static_cast<int>(std::ceil(x - 0.5f));
    if (k0 == k1) return v[k0];
    return v[k0] + (x - k0 - 0.5f) * (v[k1] - v[k0]);
}

bool DiaExtremo::escribirDiaExtremo(const std::string& localidad, float nivel1, float nivel2, float longitud,
                                    float longitudRef, float latitud) {
    const Meteorologia solar(latitud, longitud, 15.0f, 1.0f);
    // The design-day statistics name their stations in capitals.
    const std::string estacion = mayusculas1252(localidad);
    DiasExtremos anual;
    const int calefaccion[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const int refrigeracion[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    if (!anual.generarDiasExtremos(estacion, nivel1, nivel2, calefaccion, refrigeracion, kMesDisenoCalefaccion + 1,
                                   kMesDisenoRefrigeracion + 1))
        return false;
    const float p1 = (1 - anual.dameFrecuenciaCalefaccion()) * 100;
    const float p2 = (1 - anual.dameFrecuenciaRefrigeracion()) * 100;

    std::string texto = formatear("D\xED" "a extremo generado para la ciudad de %s, para programa C\xE1lculo de Cargas\n",
                                  localidad.c_str());
    texto += formatear("%f %f %f\n", latitud, longitud, longitudRef);
    std::string temperaturas;
    possol sol;
    for (const auto& bloque : kBloques) {
        for (int m = 1; m <= 12; ++m) {
            int meses[12] = {};
            meses[m - 1] = 1;
            DiasExtremos mes;
            if (!mes.generarDiasExtremos(estacion, p1, p2, meses, meses, m, m)) return false;
            float acimut[24], cenit[24];
            for (int i = 1; i <= 24; ++i) {
                float altura = 0, ignorado = 0;
                sol.alturaAzimutSol(latitud, m, 15, solar.horaSolar(15, m, i - 0.5f), acimut[i - 1], altura, ignorado);
                cenit[i - 1] = 90 - altura;
            }
            for (int d = 1; d <= kDiasSemanaProyecto; ++d) {
                for (int h = 1; h <= 24; ++h) {
                    float s = solar.horaSolar(15, m, h - 0.5f);
                    if (s < 0) s += 24;
                    else if (s > 24) s -= 24;
                    float v[6];
                    for (int k = 0; k < 6; ++k) v[k] = interpolarHora(s, mes.dameResultado(bloque[k]));
                    // Written in g/kg the engine would take the humidity ratio a thousand
                    // times too high, and a diffuse scaled down a sky without diffuse.
                    texto += formatear("%d %d %d %f %f %f %f %f %f %f %f %f %f %f \n", m, d, h, v[0], v[1], v[2],
                                       v[3], v[4] * 0.001f, v[5], 0.0f, 0.0f, acimut[h - 1], cenit[h - 1], 0.0f);
                }
                for (float t : mes.dameResultado(bloque[0])) anadirFloat(temperaturas, t);
            }
        }
    }
    // Neither file may be left from an earlier case: the engine would run on it.
    for (const auto& [ruta, contenido] : {std::pair{carpetas_.dameRutaTMP("Tempera.e"), &temperaturas},
                                          std::pair{carpetas_.dameRutaMET("Extremo.ext"), &texto}}) {
        try {
            guardarFicheroSeguro(ruta, *contenido);
        } catch (const ErrorFichero& e) {
            dameError()->mostrar(0, rutaConMotivo(e));
            return false;
        }
    }
    return true;
}
