#pragma once

#include <cstdint>
#include <unordered_map>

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

// The moist-air state of the hours of a year by their raw dry bulb, wet bulb and pressure:
// a year repeats the same readings many times, and each state is worked out once.
class EstadosAire {
public:
    struct Estado {
        float humedadRelativa;   // %
        float rocio;             // degC
        float humedad;           // kg/kg
    };
    // Dry and wet bulbs in degC and pressure in Pa, converted from the raw readings.
    const Estado& de(float secoBruto, float humedoBruto, float presionBruta, float seco, float humedo,
                     float presion);

private:
    struct Clave {
        std::uint32_t seco, humedo, presion;   // bits of the raw readings
        bool operator==(const Clave&) const = default;
    };
    struct Huella {
        std::size_t operator()(const Clave& c) const {
            return (std::size_t(c.seco) * 0x9E3779B97F4A7C15ull) ^ (std::size_t(c.humedo) << 21) ^ c.presion;
        }
    };
    std::unordered_map<Clave, Estado, Huella> estados_;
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
    // Hour i of the year with the sun's zenith angle (degrees) of that hour, its moist-air
    // state taken from `estados` when its readings came before.
    static HoraClima convertir(const AnoClimatico& ano, int i, float cenit, EstadosAire& estados);
};

}  // namespace holva
