#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace holva {

class ValoresPorDefecto;

// A conduction or fitting task that cannot go on (a singular surface balance, a
// periodic run too short for its first day). The element that called names itself in
// the fatal check it turns this into.
class ErrorConduccion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hourly transfer-function series: the two-face surface balance of a conduction
// element over a whole run from its conduction transfer functions (X, Y, Z and the
// flux-history coefficients), the fit of a rational transfer function to a response
// series, and the filtering of a series through one. q0 and q1 are the heat the
// element delivers through face 0 and face 1 to their surroundings (W/m2).
class FuncTran {
public:
    // Hours of the day a periodic run repeats before it starts over.
    static constexpr int periodoDia = 24;

    // A run whose hours stand in stretches of their own (the peak run's design weeks): every
    // periodic balance or filter of `horas` hours takes each stretch of `tramo` hours as
    // periodic on its first day, as if that day had been repeated for ever before it, and
    // does not carry the stretch before it. Other lengths (unit responses) run whole.
    struct Tramos {
        int horas = 0;
        int tramo = 0;
    };
    // For the run about to be calculated; the default runs every series whole.
    static void ponTramos(Tramos t);
    // Hours of the stretches a periodic run of m hours stands in: m when it stands whole.
    static int horasTramo(int m);
    // First hour of the stretch that holds hour h of a periodic run of m hours.
    static int inicioTramo(int m, int h) { return h / horasTramo(m) * horasTramo(m); }
    // Sets the stretches for its lifetime and leaves the whole runs behind it.
    class ConTramos {
    public:
        explicit ConTramos(Tramos t) { ponTramos(t); }
        ~ConTramos() { ponTramos({}); }
        ConTramos(const ConTramos&) = delete;
        ConTramos& operator=(const ConTramos&) = delete;
    };

    FuncTran(int numHoras, int maxDen, int maxNum);
    FuncTran(int numHoras, const ValoresPorDefecto& defectos);
    // A balance of the same hours and orders again, in the room of the last one: what a
    // fresh one computes from the same inputs, bit for bit, once every input is set anew.
    void nuevoBalance();
    bool mismasDimensiones(int n, int maxDenominador, int maxNumerador) const {
        return int(ts0.size()) == n && maxDen == maxDenominador && maxNum == maxNumerador;
    }

    // Surface balance.
    void ponCoeficientes(int n, const double* x, const double* y, const double* z, const double* phi);
    void ponAbsortancias(float a0, float a1);
    void ponAbsortanciasHorarias(const float* a0, float a1);
    void ponCoeficientesPelicula(const float* hc0, const float* hr0, const float* hc1, const float* hr1);
    void ponExcitaciones(int m, const float* directa0, const float* difusa0, const float* aire0,
                         const float* radiante0, const float* directa1, const float* difusa1, const float* aire1,
                         const float* radiante1);
    // Hour by hour from rest, or with the first day taken as periodic (24 h, repeated
    // until its hours no longer change). Throws ErrorConduccion for a zero determinant or a periodic run of
    // fewer than 25 hours. The faces' temperatures are given only when asked for here.
    void calcular(bool periodico, bool conTemperaturas = true);
    // The results of the last calculation; a temperature not asked for throws std::logic_error.
    void dameFlujoCara0(float* salida) const;
    void dameFlujoCara1(float* salida) const;
    void dameTemperaturaCara0(float* salida) const;
    void dameTemperaturaCara1(float* salida) const;

    // Fitting.
    // The fit runs in double precision: the coefficients of a heavy construction are of
    // order 100 while the steady gain they must carry is 0.001 or less.
    void ajustarSerie(int ordenDen, int inicioAjuste, int ordenNum, int m, const float* serie, float total);
    void ajustarSerieConPolos(int inicioAjuste, int m, const double* serie, int numPolos, const double* polos,
                              double total, bool invertido);
    void ajustarSerieConDenominador(int inicioAjuste, int ordenNum, int k, const float* d, int m, const float* serie,
                                    float total);
    void dameDenominador(int& cuenta, std::vector<double>& coeficientes) const;
    void dameNumerador(int& cuenta, std::vector<double>& coeficientes) const;
    int dameNumPolos() const { return numPolos; }
    const std::vector<double>& damePolos() const { return polos; }
    double dameTotal() const { return total; }

    // Filtering y = (num/den) x (at most 24 coefficients of each are used); a periodic
    // run's first day is the one the recursion repeats for ever under that day's input.
    static void filtrarSerie(int numNum, const float* num, int numDen, const float* den, int m, const float* x,
                             float* y, bool periodico);
    // Several series of m hours at once, each with its own coefficients, input and output
    // (outputs apart from every input); the same outputs as one at a time. Filters whose
    // inputs repeat bit for bit are filtered once.
    struct Filtrado {
        int numNum;
        const float* num;
        int numDen;
        const float* den;
        const float* x;
        float* y;
    };
    static void filtrarSeries(const std::vector<Filtrado>& filtros, int m, bool periodico);
    static void filtrarHora(int numNum, const float* num, int numDen, const float* den, int i, int l,
                            const float* x, float* y);

private:
    void resolverBalance(bool periodico);
    // With the first `completos` terms whole and, conCola, the Y of the rest alone.
    template <bool conCola>
    void resolverBalance(bool periodico, int completos);
    void guardarResultado(bool conTemperaturas);
    void tomarEstadoFinal();
    void dameSerie(size_t k, const std::vector<double>& calculada, float* salida) const;
    void resolverDiaPeriodico(const std::function<void(bool)>& pasarDia);
    static void filtrarTramo(const std::vector<Filtrado>& filtros, int m, bool periodico);
    template <typename T>
    void reservarAjuste(int m, const T* serie);
    bool esSerieNula(int inicioAjuste);
    std::vector<double> polosPorMinimosCuadrados(int p, int desde) const;
    double errorDelAjuste() const;
    void calcularDenominador(int ordenDen);
    void calcularNumerador(int ordenNum);
    double sumaDenominador() const;
    void ajustarGanancia(int inicioAjuste, double objetivo);
    void ajustarGanancia2(int inicioAjuste, double objetivo, bool invertido);
    int truncarEnCambioSigno(int inicio, int e);
    int truncarDesde(int k, int e);
    int truncarInvertido(int inicio, int e);
    bool reglaCola(int inicio, int& e);
    void rellenarHistorias();

    // Conduction transfer function.
    int numTerminos = 0;
    std::vector<double> coefX, coefY, coefZ, coefPhi;
    std::vector<float> absortanciaCara0;
    float absortanciaCara1 = 0.0f;

    // Fitting.
    bool signoInvertido = false;
    int longitudSerie = 0;
    double total = 0.0;
    int numPolos = 0;
    int maxPolos;
    std::vector<double> polos;
    std::vector<double> respuesta;   // the response being fitted
    int numDen = 0;
    int maxDen;
    std::vector<double> den;
    int numNum = 0;
    int maxNum;
    std::vector<double> num;

    // Surface balance, in double precision like the series it runs.
    double m00 = 0, m01 = 0, m10 = 0, m11 = 0;
    std::vector<double> historiaTs0, historiaTs1, historiaQ0, historiaQ1;
    int numHoras;
    std::vector<float> hc0, hc1, hr0, hr1;
    std::vector<float> tEquivalente0, tEquivalente1;
    std::vector<double> ts0, ts1, q0, q1;
    // First hour of the stretch whose first day the periodic passes run.
    int inicioTramo_ = 0;
    // The results as the caller takes them (single precision), shared with the memory of
    // balances: q0, q1, ts0 and ts1 when asked for, then the state the balance leaves behind.
    // Set by every calculation, made or recalled; empty until one has run since the last
    // excitations, when the dame* read ts0, ts1, q0 and q1 as they stand.
    std::vector<std::shared_ptr<const std::string>> resultado;
    bool coeficientesPuestos = false, excitacionesPuestas = false, matrizFija = false, peliculasPuestas = false;
};

}  // namespace holva
