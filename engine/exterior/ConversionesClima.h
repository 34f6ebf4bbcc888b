#pragma once

namespace holva {

struct AnoClimatico;

// One hour of the packed weather in SI units with its derived moist-air and sky values.
struct HoraClima {
    float seco = 0.0f, humedo = 0.0f;      // degC
    float presion = 0.0f;                  // Pa
    float humedadRelativa = 0.0f;          // %
    float rocio = 0.0f;                    // degC
    float humedad = 0.0f;                  // kg/kg
    float directaHorizontal = 0.0f;        // W/m2
    float difusaHorizontal = 0.0f;         // W/m2
    float viento = 0.0f;                   // m/s
    float direccion = 0.0f;                // degrees
    float nubes = 0.0f;                    // tenths
    float cielo = 0.0f;                    // sky temperature, degC
};

// Unit conversions and derived quantities of the packed weather's hours, shared by the
// outside excitation and the monthly climate.
struct ConversionesClima {
    static float celsius(float fahrenheit) { return (fahrenheit - 32.0f) * 5.0f / 9.0f; }
    static float pascales(float pulgadasHg) { return float(pulgadasHg * 3386.38815789); }
    // Btu/(ft2 h) to W/m2.
    static float irradiancia(float btu) { return float(btu * 1055.05585262 / 334.450944); }
    static float vientoMetrosSegundo(float nudos) { return nudos * 0.51444f; }
    static float direccionGrados(float sector) { return sector * 22.5f; }
    // Beam and diffuse on the horizontal from direct normal and global horizontal
    // irradiance and the sun's zenith angle (degrees); a negative diffuse becomes 0.
    static void radiacionHorizontal(float directaNormal, float global, float cenit, float& directa, float& difusa);
    // Sky temperature (degC) by the Clark-Allen sky emissivity with its cloud correction;
    // nubes in tenths.
    static float temperaturaCielo(float seco, float rocio, float nubes);
    // Hour i of the year with the sun's zenith angle (degrees) of that hour.
    static HoraClima convertir(const AnoClimatico& ano, int i, float cenit);
};

}  // namespace holva
