#pragma once

#include "engine/nucleo/CargasHorarias.h"
#include "engine/nucleo/FuncionesUsuario.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class ValoresPorDefecto;

// The engine's run context: the settings of one run read from the building
// description (building type, site, time step, period, heating and cooling months),
// the program mode, the hourly season flags, the run log Error.log and the failure
// log, the failed minimum requirements, the fatal checks, and the hourly load files
// and user functions of the run. An unnamed scratch instance serves only as a toolbox
// (dates, matrices).
class Global2 {
public:
    using MatrizF = std::vector<std::vector<float>>;
    using MatrizD = std::vector<std::vector<double>>;

    static constexpr int numCategorias = 5;
    static const char* const etiquetasCategoria[numCategorias];
    static const int diasMes[12];
    static const int diasAcumulados[12];

    Global2();                                     // scratch instance
    explicit Global2(const std::string& rutaLog);  // the run context; rutaLog is Error.log
    ~Global2();
    Global2(const Global2&) = delete;
    Global2& operator=(const Global2&) = delete;

    // Run settings from the description; `ruta` (description name in TMP) names the
    // failure log. Opens the run log. Input errors end the run (FinCalculo, exit 3).
    void leerParametros(const LeerBDL& lector, const std::string& ruta, const ValoresPorDefecto& defectos);
    void ponModoPrograma(const std::string& modo) { modoPrograma_ = modo; }
    const std::string& dameModoPrograma() const { return modoPrograma_; }

    // End of a complete run: "CUMPLE" or "NO CUMPLE" to the run log and, for building
    // type "OBJETO", the failure log with every failed requirement. Called once; the
    // destructor calls it when the run ends normally without it.
    void finalizar();

    // Fatal checks: when the condition is false the message goes to the run log and
    // the run ends with exit code 3 (FinCalculo).
    void comprobar(bool condicion, const std::string& mensaje);
    void comprobarSinMensaje(bool condicion);
    [[noreturn]] void terminar(int codigo);
    std::vector<float> reservarVector(int n);

    // Failed minimum requirement of category 0-4; a text already listed is not repeated.
    void anadirIncumplimiento(bool condicion, const std::string& mensaje, int categoria);
    bool dameIncumple() const { return incumple_; }
    const std::vector<std::string>& dameIncumplimientos(int categoria) const { return incumplimientos_.at(size_t(categoria)); }

    // Hours and dates (no leap years).
    bool esHoraActiva(int hora) const;
    bool esHoraInactiva(int hora) const { return !esHoraActiva(hora); }
    bool esHoraCalefaccion(int hora) const;
    bool esHoraRefrigeracion(int hora) const;
    static void descomponerHora(int horaAno, int& hora, int& dia, int& mes);
    static int diaDelAno(int dia, int mes);
    static float horaDelAno(int hora, int dia, int mes);

    // Small helpers.
    static void limitar(float& valor, float minimo, float maximo);
    static void trazarLectura(const std::string&) {}
    static void entrecomillar(std::string& texto) { texto = "\"" + texto + "\""; }
    int siguienteMuro1D() { return ++contadorMuro1D_; }
    int siguienteMuroTrombe() { return ++contadorTrombe_; }
    int siguienteVentana() { return ++contadorVentana_; }
    static float maximo(int n, const float* valores);
    void ponAltitud(float altitud);
    float dameRoCp(float t) const { return roCp_ * 293.15f / (t + 273.15f); }
    float dameRoCp() const { return roCp_; }

    // Packed weather file: the hourly values of the whole year (8760 entries each),
    // the station data and the twelve monthly values. A missing, short or broken file
    // ends the run (exit 3).
    void leerFicheroClima(const std::string& ruta, std::vector<int>& mes, std::vector<float>& dia,
                          std::vector<float>& hora, std::vector<float>& seco, std::vector<float>& humedo,
                          std::vector<float>& directa, std::vector<float>& total, std::vector<float>& humedad,
                          std::vector<float>& nubes, std::vector<float>& presion, std::vector<float>& viento,
                          std::vector<float>& direccion, float& latitud, float& longitud, float& husoHorario,
                          std::array<float, 12>& mensual);

    // Hourly load files of a peak-load run. A file that cannot be created or written
    // ends the run (exit 3).
    void abrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV);
    void reservarCargas(int numZonas);
    void ponCargaTC(int hora, int zona, float v1, float v2, float v3) { cargas_.ponCargaTC(hora, zona, v1, v2, v3); }
    void ponCargaTV(int hora, int zona, float v1, float v2, float v3) { cargas_.ponCargaTV(hora, zona, v1, v2, v3); }
    void ponCargasTC(int hora, int zona, const float v[16]) { cargas_.ponCargasTC(hora, zona, v); }
    void ponCargasTV(int hora, int zona, const float v[16]) { cargas_.ponCargasTV(hora, zona, v); }
    void escribirCargas(int numZonas);
    const CargasHorarias& dameCargas() const { return cargas_; }

    // Dense linear algebra. A zero pivot is a fatal check (exit 3).
    int multiplicarMatrizVector(const MatrizF& a, const std::vector<float>& x, std::vector<float>& y) const;
    int multiplicarMatrizVectorDoble(const MatrizD& a, const std::vector<double>& x, std::vector<float>& y) const;
    void multiplicarMatrices(const MatrizF& a, const MatrizF& b, MatrizF& c) const;
    void invertirMatriz(MatrizF& a);
    void invertirMatrizDoble(MatrizD& a);
    void resolverSistema(MatrizF& a, std::vector<float>& b);

    // User functions of the description, evaluated by index with X1 ... Xn.
    void crearFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                        const std::vector<std::vector<std::string>>& variables);
    float evaluarFuncion(int indice, const double* valores);
    FuncionesUsuario& dameFunciones() { return funciones_; }

    // Run settings.
    const std::string& dameTipoEdificio() const { return tipoEdificio_; }
    float dameLongitudReferencia() const { return longitudReferencia_; }
    float dameLatitud() const { return latitud_; }
    float dameAltitud() const { return altitud_; }
    bool esEsteDeMenos30() const { return esteDeMenos30_; }
    float dameTolerancia() const { return tolerancia_; }
    float dameStefanBoltzmann() const { return stefanBoltzmann_; }
    float damePasoTiempo() const { return pasoTiempo_; }
    int dameNumHoras() const { return numHoras_; }
    float dameNumPasos() const { return numPasos_; }
    int damePrimeraHora() const { return primeraHora_; }
    int dameUltimaHora() const { return ultimaHora_; }
    int dameDiaInicio() const { return diaInicio_; }     // day of the year
    int dameMesInicio() const { return mesInicio_; }
    int dameDiaFin() const { return diaFin_; }           // day of the year
    int dameMesFin() const { return mesFin_; }
    int dameNumZonas() const { return numZonas_; }
    void ponNumZonas(int n) { numZonas_ = n; }
    bool esMesCalefaccion(int mes) const { return mesesCalefaccion_.at(size_t(mes)) != 0; }   // 0-11
    bool esMesRefrigeracion(int mes) const { return mesesRefrigeracion_.at(size_t(mes)) != 0; }
    std::vector<float>& dameEstacion() { return estacion_; }
    const std::string& dameRutaLog() const { return rutaLog_; }
    const std::string& dameRutaIncumplimientos() const { return rutaIncumplimientos_; }
    bool esNombrado() const { return nombrado_; }

    // The failure log's path: the last extension of the file name replaced by "log",
    // or ".log" appended when the name has none.
    static std::string cambiarExtension(const std::string& ruta, const std::string& extension);

private:
    template <class M> void invertir(M& a, const char* nombre);
    void escribirLog(const std::string& texto);
    void leerPeriodo(const LeerBDL& lector, const std::string& clave, std::array<int, 12>& meses,
                     std::initializer_list<int> porDefecto);

    bool nombrado_ = false;
    const ValoresPorDefecto* defectos_ = nullptr;
    float roCp_ = 0.0f;
    bool incumple_ = false;
    bool finalizado_ = false;
    bool terminado_ = false;
    bool mensajeEscrito_ = false;
    std::string rutaLog_;
    std::string rutaIncumplimientos_;
    std::ofstream log_;
    std::array<std::vector<std::string>, numCategorias> incumplimientos_;
    std::string modoPrograma_;
    std::string tipoEdificio_ = "OBJETO";
    float longitudReferencia_ = 0.0f;
    float latitud_ = 40.0f;
    float altitud_ = -99.0f;
    bool esteDeMenos30_ = false;
    float tolerancia_ = 0.0f;
    std::array<int, 12> mesesCalefaccion_{};
    std::array<int, 12> mesesRefrigeracion_{};
    std::vector<float> estacion_;
    float pasoTiempo_ = 3600.0f;
    int numZonas_ = 0;
    int numHoras_ = 0;
    float numPasos_ = 0.0f;
    int primeraHora_ = 0;
    int diaInicio_ = 1, mesInicio_ = 1;
    int ultimaHora_ = 0;
    int diaFin_ = 365, mesFin_ = 12;
    float stefanBoltzmann_ = 0.0f;
    int contadorMuro1D_ = -1;
    int contadorTrombe_ = -1;
    int contadorVentana_ = 0;
    CargasHorarias cargas_;
    FuncionesUsuario funciones_;
};

}  // namespace holva
