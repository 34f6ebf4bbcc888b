#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ObjetoBase.h"
#include "common/PropiedadesEnTabla.h"

template <class T>
class TablaPropiedades;

// The heating and the cooling design day of a locality: 24 hourly values of dry-bulb
// temperature, beam and diffuse radiation, humidity ratio, dew point, relative humidity
// and sky temperature, built from the monthly statistics of the file GDR.TXT in the
// library folder. Design temperatures are percentiles of the hourly temperature
// distribution of the chosen months, rebuilt from the monthly means and deviations of
// the daily maxima and minima.
class DiasExtremos : public PropiedadesEnTabla<DiasExtremos, ObjetoBase> {
public:
    // The fourteen hourly result arrays, hour 1 first.
    enum Resultado {
        secaCalefaccion, secaRefrigeracion,            // dry bulb, degC
        cieloCalefaccion, cieloRefrigeracion,          // sky temperature, degC
        rocioCalefaccion, rocioRefrigeracion,          // dew point, degC
        directaCalefaccion, directaRefrigeracion,      // beam on the horizontal, Wh/m2
        difusaCalefaccion, difusaRefrigeracion,        // diffuse on the horizontal, Wh/m2
        humedadCalefaccion, humedadRefrigeracion,      // humidity ratio, g/kg
        relativaCalefaccion, relativaRefrigeracion,    // relative humidity, %
        numeroResultados
    };

    DiasExtremos();
    ~DiasExtremos() override = default;

    // Appends the names of the records of GDR.TXT, every one, in file order; nothing when
    // the file is missing.
    void listarLocalidadesGDR(std::vector<std::string>& lista);

    // Whether a record name of GDR.TXT is that locality: a locality written with its
    // accents and blanks is the record named in plain capitals with '_' for each blank.
    static bool mismaLocalidad(const std::string& registro, const std::string& localidad);

    // Builds both design days. `localidad` as written in GDR.TXT; percentiles in percent;
    // month flags January first; design months 1..12. False, with the user told and no
    // design day made, when GDR.TXT is missing or broken, the locality is not in it, or
    // the arguments are out of range.
    bool generarDiasExtremos(const std::string& localidad, float percentilCal, float percentilRef,
                             const int mesesCal[12], const int mesesRef[12], int mesCal, int mesRef);

    // 24 values of one result array (hour 1 first).
    const std::array<float, 24>& dameResultado(Resultado r) const { return resultados[r]; }
    float dameFrecuenciaCalefaccion() const { return frecuenciaCalefaccion; }
    float dameFrecuenciaRefrigeracion() const { return frecuenciaRefrigeracion; }
    float dameIndiceClaridadDia() const { return indiceClaridadDia; }
    float dameTemperaturaCalefaccion() const { return temperaturaCal_; }   // design minimum
    float dameTemperaturaRefrigeracion() const { return temperaturaRef_; } // design maximum

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;

    // Models of the published correlations, open for their own tests.
    static float cosGrados(float grados);
    static float senoGrados(float grados);
    // Cumulative standard normal by Simpson's rule from 0.
    static double normalAcumulada(double z);
    // Its inverse for a probability of 0.5 or more.
    static double normalInversa(double p);
    // Clearness index of curve 1..5 at probability level F.
    static float indiceClaridad(int curva, float probabilidad);
    // Daily diffuse fraction of a daily clearness index.
    static float fraccionDifusaDiaria(float kt);
    // Goff-Gratch saturation pressure, inches of mercury, of a temperature in degC.
    static float presionSaturacion(float temperatura);
    // From dry bulb (degC), humidity ratio (kg/kg) and pressure (inHg): dew point (degC)
    // and relative humidity (0..1).
    static void rocioDesdeHumedad(float t, float w, float p, float& rocio, float& relativa);
    // From dry bulb, relative humidity (%) and pressure: dew point and humidity ratio.
    static void humedadDesdeRelativa(float t, float relativa, float p, float& rocio, float& w);
    // Sky emissivity factor of the cloud cover of a daily clearness index.
    static float factorNubes(float kt);

private:
    friend class PropiedadesEnTabla<DiasExtremos, ObjetoBase>;
    // The inputs answered and typed by name, with their states and ranges.
    static const TablaPropiedades<DiasExtremos>& propiedades();
    // One GDR.TXT record.
    struct Registro {
        std::string nombre;
        std::string tipo;
        float latitud = 0;
        float anios = 0;
        float filas[6][12] = {};
    };
    // Hours (or fractions) per 1 degC bin: element b + 49 for bin b (-49..50).
    struct Distribucion {
        int primero = 1000, ultimo = -1000;   // bin range that received hours
        std::array<float, 100> f{};
        void ampliar(int b) {
            if (b < primero) primero = b;
            if (b > ultimo) ultimo = b;
        }
    };

    // A design day: its month, temperature percentile value, frequency in its month,
    // sunrise and solar hour of the maximum.
    struct DiaProyecto {
        int mes;
        float temperatura, frecuencia, salida, pico;
    };
    float ajustarCurvaAnual(const std::string& tipo);
    bool sumarDistribuciones(const Registro& registro, const int mesesCal[12], const int mesesRef[12], int mesCal,
                             int mesRef);
    static void sumarMes(Distribucion& total, const Distribucion& mes, float horasMes, float& horas);
    void calcularDias(const Registro& registro, const DiaProyecto& calefaccion, const DiaProyecto& refrigeracion);
    bool leerGDR(const std::string& localidad, Registro& registro);
    void distribucionMensual(int mes, Distribucion& d);
    static void acumular(const Distribucion& d, std::array<float, 100>& acumulada);
    static float buscarPercentil(int modo, float valor, const Distribucion& rango,
                                 const std::array<float, 100>& acumulada);
    static void curvaDiaria(float tmin, float tmax, float salida, float pico, std::array<float, 24>& t);
    static void extraterrestre(int mes, float latitud, float& h0, float& ws);
    float radiacionDiaria(int mes, float latitud, float mediaMensual, float probabilidad);
    void radiacionHoraria(int mes, float latitud, float h, std::array<float, 24>& directa,
                          std::array<float, 24>& difusa);
    static float fraccionGlobal(float w, float ws);
    static float fraccionDifusa(float w, float ws);
    static void humedadHoraria(float wGramos, const std::array<float, 24>& seca,
                               std::array<float, 24>& rocio, std::array<float, 24>& humedad,
                               std::array<float, 24>& relativa);

    float amplitud1 = 0, fase1 = 0, amplitud2 = 0, fase2 = 0;
    float maximaMedia = 0, minimaMedia = 0, desviacionMaxima = 0, desviacionMinima = 0;
    float aniosRegistro = 0;
    float indiceClaridadDia = 0;
    std::string localidad = "Almeria";
    float percentilCalefaccion = 99;
    float percentilRefrigeracion = 1;
    int mesesCalefaccion[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    int mesesRefrigeracion[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    int mesCalefaccion = 1;
    int mesRefrigeracion = 7;
    Estado estadoLocalidad = clGreen, estadoPercentilCalefaccion = clGreen, estadoPercentilRefrigeracion = clGreen;
    Estado estadoMesCalefaccion = clGreen, estadoMesRefrigeracion = clGreen;
    Distribucion distCalefaccion, distRefrigeracion, distMesCalefaccion, distMesRefrigeracion;
    std::array<float, 100> acumMesCalefaccion{}, acumMesRefrigeracion{};
    std::array<float, 100> acumCalefaccion{}, acumRefrigeracion{};
    float frecuenciaRefrigeracion = 0, frecuenciaCalefaccion = 0;
    std::array<std::array<float, 24>, numeroResultados> resultados{};
    float temperaturaCal_ = 0, temperaturaRef_ = 0;

    // Raised by every construction, lowered by the first generation that follows; one
    // flag for the process context.
    static bool& frecuenciasPendientes();
};
