#pragma once

#include "engine/nucleo/AjustesCalculo.h"
#include "engine/nucleo/AlgebraDensa.h"
#include "engine/nucleo/AnoClimatico.h"
#include "engine/nucleo/CargasHorarias.h"
#include "engine/nucleo/FuncionesUsuario.h"
#include "engine/nucleo/RegistroCalculo.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class ValoresPorDefecto;

// The engine's run context: the operations the engine calls on it, each a forward to
// the class that does that job: run settings (AjustesCalculo), run log and fatal checks
// (RegistroCalculo), dense algebra (AlgebraDensa), the weather year (AnoClimatico),
// hourly load files (CargasHorarias) and user functions (FuncionesUsuario). An unnamed
// scratch instance serves only as a toolbox (dates, matrices).
class Global2 {
public:
    using MatrizF = AlgebraDensa::MatrizF;
    using MatrizD = AlgebraDensa::MatrizD;

    static constexpr int numCategorias = RegistroCalculo::numCategorias;
    static constexpr const char* const* etiquetasCategoria = RegistroCalculo::etiquetasCategoria;
    static constexpr const int* diasMes = AjustesCalculo::diasMes;
    static constexpr const int* diasAcumulados = AjustesCalculo::diasAcumulados;

    Global2();                                     // scratch instance
    explicit Global2(const std::string& rutaLog);  // the run context; rutaLog is Error.log
    ~Global2();
    Global2(const Global2&) = delete;
    Global2& operator=(const Global2&) = delete;

    // Run settings from the description; `ruta` (description name in TMP) names the
    // failure log. Opens the run log. Input errors end the run (FinCalculo, exit 3).
    void leerParametros(const LeerBDL& lector, const std::string& ruta, const ValoresPorDefecto& defectos);
    void ponModoPrograma(const std::string& modo) { ajustes_.ponModoPrograma(modo); }
    const std::string& dameModoPrograma() const { return ajustes_.dameModoPrograma(); }
    bool esModoPorEstacion() const { return ajustes_.esModoPorEstacion(); }
    bool esModoPunta() const { return ajustes_.esModoPunta(); }

    // End of a complete run: "CUMPLE" or "NO CUMPLE" to the run log and, for building
    // type "OBJETO", the failure log with every failed requirement. Called once; the
    // destructor calls it when the run ends normally without it.
    void finalizar() { registro_.finalizar(ajustes_.dameTipoEdificio() == "OBJETO"); }

    // Fatal checks: when the condition is false the message goes to the run log and
    // the run ends with exit code 3 (FinCalculo).
    void comprobar(bool condicion, const std::string& mensaje) { registro_.comprobar(condicion, mensaje); }
    void comprobarSinMensaje(bool condicion) { registro_.comprobarSinMensaje(condicion); }
    [[noreturn]] void terminar(int codigo) { registro_.terminar(codigo); }
    std::vector<float> reservarVector(int n) { return registro_.reservarVector(n); }

    // A minimum-requirement check of category 0-4: a failed one (condicion false) lists its
    // text once and makes the run non-compliant; a passed one changes nothing.
    void anadirIncumplimiento(bool condicion, const std::string& mensaje, int categoria) {
        registro_.anadirIncumplimiento(condicion, mensaje, categoria);
    }
    bool dameIncumple() const { return registro_.dameIncumple(); }
    const std::vector<std::string>& dameIncumplimientos(int categoria) const {
        return registro_.dameIncumplimientos(categoria);
    }

    // Hours and dates (no leap years).
    bool esHoraActiva(int hora) const { return ajustes_.esHoraActiva(hora); }
    bool esHoraInactiva(int hora) const { return !esHoraActiva(hora); }
    bool esHoraCalefaccion(int hora) const { return ajustes_.esHoraCalefaccion(hora); }
    bool esHoraRefrigeracion(int hora) const { return ajustes_.esHoraRefrigeracion(hora); }
    static void descomponerHora(int horaAno, int& hora, int& dia, int& mes) {
        AjustesCalculo::descomponerHora(horaAno, hora, dia, mes);
    }
    static int diaDelAno(int dia, int mes) { return AjustesCalculo::diaDelAno(dia, mes); }
    static float horaDelAno(int hora, int dia, int mes) { return AjustesCalculo::horaDelAno(hora, dia, mes); }

    // Small helpers.
    static void limitar(float& valor, float minimo, float maximo);
    static void trazarLectura(const std::string&) {}
    static void entrecomillar(std::string& texto) { texto = "\"" + texto + "\""; }
    int siguienteMuro1D() { return ++contadorMuro1D_; }
    int siguienteMuroTrombe() { return ++contadorTrombe_; }
    int siguienteVentana() { return ++contadorVentana_; }
    static float maximo(int n, const float* valores);
    void ponAltitud(float altitud) { ajustes_.ponAltitud(altitud); }
    float dameRoCp(float t) const { return ajustes_.dameRoCp(t); }
    float dameRoCp() const { return ajustes_.dameRoCp(); }

    // The packed weather year. A missing, short or broken file ends the run (exit 3).
    AnoClimatico leerFicheroClima(const std::string& ruta);

    // Hourly load files of a peak-load run. A file that cannot be created or written
    // ends the run (exit 3).
    void abrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV);
    void reservarCargas(int numZonas);
    void ponCargaTC(int hora, int zona, float v1, float v2, float v3) { cargas_.ponCargaTC(hora, zona, v1, v2, v3); }
    void ponCargaTV(int hora, int zona, float v1, float v2, float v3) { cargas_.ponCargaTV(hora, zona, v1, v2, v3); }
    void ponCargasTC(int hora, int zona, const float v[17]) { cargas_.ponCargasTC(hora, zona, v); }
    void ponCargasTC(int hora, int zona, const float v[17], float local) { cargas_.ponCargasTC(hora, zona, v, local); }
    void ponCargasTV(int hora, int zona, const float v[17]) { cargas_.ponCargasTV(hora, zona, v); }
    void ponFueraDeServicio(int hora, int zona) { cargas_.ponFueraDeServicio(hora, zona); }
    void escribirCargas(int numZonas);
    const CargasHorarias& dameCargas() const { return cargas_; }

    // Dense linear algebra. A zero pivot is a fatal check (exit 3).
    int multiplicarMatrizVector(const MatrizF& a, const std::vector<float>& x, std::vector<float>& y) const {
        return AlgebraDensa::multiplicarMatrizVector(a, x, y);
    }
    int multiplicarMatrizVectorDoble(const MatrizD& a, const std::vector<double>& x, std::vector<float>& y) const {
        return AlgebraDensa::multiplicarMatrizVectorDoble(a, x, y);
    }
    void multiplicarMatrices(const MatrizF& a, const MatrizF& b, MatrizF& c) const {
        AlgebraDensa::multiplicarMatrices(a, b, c);
    }
    void invertirMatriz(MatrizF& a);
    void invertirMatrizDoble(MatrizD& a);
    void resolverSistema(MatrizF& a, std::vector<float>& b);

    // User functions of the description, evaluated by index with X1 ... Xn.
    void crearFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                        const std::vector<std::vector<std::string>>& variables);
    float evaluarFuncion(int indice, const double* valores);
    FuncionesUsuario& dameFunciones() { return funciones_; }

    // Run settings.
    const AjustesCalculo& dameAjustes() const { return ajustes_; }
    RegistroCalculo& dameRegistro() { return registro_; }
    const std::string& dameTipoEdificio() const { return ajustes_.dameTipoEdificio(); }
    float dameLongitudReferencia() const { return ajustes_.dameLongitudReferencia(); }
    float dameLatitud() const { return ajustes_.dameLatitud(); }
    float dameAltitud() const { return ajustes_.dameAltitud(); }
    bool esEsteDeMenos30() const { return ajustes_.esEsteDeMenos30(); }
    float dameTolerancia() const { return tolerancia_; }
    float dameStefanBoltzmann() const { return stefanBoltzmann_; }
    float damePasoTiempo() const { return ajustes_.damePasoTiempo(); }
    int dameNumHoras() const { return ajustes_.dameNumHoras(); }
    float dameNumPasos() const { return ajustes_.dameNumPasos(); }
    int damePrimeraHora() const { return ajustes_.damePrimeraHora(); }
    int dameUltimaHora() const { return ajustes_.dameUltimaHora(); }
    int dameDiaInicio() const { return ajustes_.dameDiaInicio(); }     // day of the year
    int dameMesInicio() const { return ajustes_.dameMesInicio(); }
    int dameDiaFin() const { return ajustes_.dameDiaFin(); }           // day of the year
    int dameMesFin() const { return ajustes_.dameMesFin(); }
    int dameNumZonas() const { return numZonas_; }
    void ponNumZonas(int n) { numZonas_ = n; }
    bool esMesCalefaccion(int mes) const { return ajustes_.esMesCalefaccion(mes); }   // 0-11
    bool esMesRefrigeracion(int mes) const { return ajustes_.esMesRefrigeracion(mes); }
    std::vector<float>& dameEstacion() { return ajustes_.dameEstacion(); }
    const std::string& dameRutaLog() const { return registro_.dameRutaLog(); }
    const std::string& dameRutaIncumplimientos() const { return registro_.dameRutaIncumplimientos(); }
    bool esNombrado() const { return registro_.esNombrado(); }

    // The failure log's path: the last extension of the file name replaced by "log",
    // or ".log" appended when the name has none.
    static std::string cambiarExtension(const std::string& ruta, const std::string& extension) {
        return RegistroCalculo::cambiarExtension(ruta, extension);
    }

private:
    RegistroCalculo registro_;
    AjustesCalculo ajustes_;
    float tolerancia_ = 0.0f;
    float stefanBoltzmann_ = 0.0f;
    int numZonas_ = 0;
    int contadorMuro1D_ = -1;
    int contadorTrombe_ = -1;
    int contadorVentana_ = 0;
    CargasHorarias cargas_;
    FuncionesUsuario funciones_;
};

}  // namespace holva
