#pragma once

#include <map>
#include <vector>

namespace holva {

class Global2;
class ValoresPorDefecto;

// The layers of a construction as the finite-difference model takes them, from face 0
// to face 1 (resistance layers already turned into thin conducting layers).
struct CapasConstruccion {
    std::vector<float> espesor;          // m
    std::vector<float> conductividad;    // W/mK
    std::vector<float> densidad;         // kg/m3
    std::vector<float> calorEspecifico;  // J/kgK
    int numCapas() const { return int(espesor.size()); }
};

// How a construction's transfer functions are derived from its model.
struct AjusteConduccion {
    int numPasos = 100;          // NFRMUROS: length of the pulse responses
    int inicioAjuste = 0;        // MIN-NUM: start of the gain correction
    float razonValores = 50.0f;  // EIGENRATIO: slowest-to-kept eigenvalue ratio
    float pasoModelo = 3600.0f;  // time step of the finite-difference model, s
    float pasoPolos = 3600.0f;   // time step of the poles exp(lambda dt), s
    bool podarPolos = true;      // drop poles below 0.001 or within 0.001 of the previous
    bool elegirCruzada = true;   // keep the better-balanced cross response (else face 1's)
    int maxDen = 0, maxNum = 0;  // capacities of the fitting object
};

// The derivation settings of the defaults (NFRMUROS, MIN-NUM, EIGENRATIO, MAX-DEN,
// MAX-NUM) with the given time steps.
AjusteConduccion ajusteDeDefectos(const ValoresPorDefecto& defectos, float pasoModelo, float pasoPolos);

// Conduction transfer functions of a construction: q0 = sum X ts0 + ... (see FuncTran),
// n coefficients in each series, and the poles they were fitted with.
// Double precision: the coefficients are of order 100 while their steady gain is U x
// sum(d), 0.001 or less for heavy constructions.
struct SeriesConduccion {
    int n = 0;
    std::vector<double> x, y, z, d;
    std::vector<double> polos;
};

// Derives the transfer functions of a layered construction of transmittance U
// (without films): unit-pulse responses of its finite-difference model, poles from
// the model's slowest eigenvalues, numerators fitted to the responses with total U.
SeriesConduccion derivarSeriesConduccion(Global2& global, const CapasConstruccion& capas, float u,
                                         const AjusteConduccion& ajuste);

// The transfer functions of a massless construction of transmittance U.
SeriesConduccion seriesTransmitancia(float u);

// Transfer functions shared by every element of the same construction: each distinct
// set of layers and derivation settings is derived once per run.
class CatalogoFuncionesTransferencia {
public:
    const SeriesConduccion& dame(Global2& global, const CapasConstruccion& capas, float u,
                                 const AjusteConduccion& ajuste);
    int dameNumDerivadas() const { return int(series_.size()); }

private:
    std::map<std::vector<float>, SeriesConduccion> series_;
};

}  // namespace holva
