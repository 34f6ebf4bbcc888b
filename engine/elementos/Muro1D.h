#pragma once

#include "engine/conduccion/FiniteDifferences.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/elementos/CapasMuro.h"
#include "engine/elementos/MuroOpaco.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace holva {

// A record name with its double quotes (a name that has them is kept).
std::string entreComillas(const std::string& nombre);

// The engine's one-dimensional opaque element: exterior walls, roofs, interior walls
// and the partitions the engine finds between two zones. It conducts heat through the
// transfer functions of its construction (derived once per distinct construction).
class Muro1D : public MuroOpaco {
public:
    // From an EXTERIOR-WALL, ROOF or INTERIOR-WALL record of the description (face 0
    // first). Missing records and keys are fatal checks naming them.
    Muro1D(const EntornoElementos& entorno, const LeerBDL& lector, const std::string& nombreMuro,
           const std::array<float, 2>& areas, const std::array<int, 2>& codigos, bool invertidas);
    // The direct method's private copy of an interior wall between two zones: the
    // record read again without its requirement flag and outside film functions, the
    // THICKNESS list applying to resistance layers too; a roof pond of the copy serves
    // `zonasEstanque` (null: none).
    struct CopiaZonal {};
    Muro1D(CopiaZonal, const EntornoElementos& entorno, const LeerBDL& lector, const std::string& nombreMuro,
           const std::array<float, 2>& areas, const std::array<int, 2>& codigos,
           const std::vector<int>* zonasEstanque = nullptr);
    // An interior partition between two zones, from the defaults' partition keys.
    Muro1D(const EntornoElementos& entorno, int numeroParticion, const std::array<float, 2>& areas,
           const std::array<int, 2>& codigos);
    ~Muro1D() override;

    void calcularFlujoZona(int n, const SerieZona& conduccion, float fc, const SerieZona& solar, float fs, float k,
                           bool periodico) override;
    void anadirFiltrosZona(const SerieZona& conduccion, const SerieZona& solar,
                           std::vector<FuncTran::Filtrado>& filtros) override;
    void mezclarFlujoZona(int n, float fc, float fs, float k) override;
    void dameFlujo(int codigoZona, std::span<float> salida, int n) const override;
    void comprobarCondensacionSuperficial(float fRsiMinimo, float hExterior, float hInterior) override;
    void comprobarCondensacionIntersticial(float fRsiMinimo, float hExterior, float hInterior,
                                           const std::array<float, 12>& tExterior,
                                           const std::array<float, 12>& tInterior,
                                           const std::array<float, 12>& hrExterior,
                                           const std::array<float, 12>& hrInterior) override;
    void inicializarHistoria(float temperatura, float flujo) override;
    void liberarHistoria() override;
    void dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0) override;
    void avanzarHistoria(float t0, float t1) override;
    void avanzarContaminante(int contaminante, float c0, float c1) override;
    void dameCoefsContaminante(int contaminante, float& x, float& y, float& zc, float& h0, float& h1) const override;
    void dameTasaEmision(int contaminante, float& salida) const override;
    void ponNumero(int n) override { numero = n; }
    void calcularRespuestaImpulso(int codigoZona, int m, std::span<float> q0, std::span<float> q1,
                                  std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                  std::span<const float> hr0, std::span<const float> hc1,
                                  std::span<const float> hr1) override;
    void calcularConduccion(int n, int codigoZona, const SeriesCara& cara0, const SeriesCara& cara1,
                            bool periodico) override;

    const std::string& dameTipoCalculo() const { return tipoCalculo; }
    int dameNumModelosContaminantes() const { return int(modelosContaminantes.size()); }
    const SeriesConduccion& dameSeries() const { return series; }
    const CapasMuro& dameCapas() const { return capas; }
    int dameNumero() const { return numero; }

    // Vapour pressures (Pa) and condensation flags of one month's Glaser profile at the
    // planes between the layers' sub-layers (plane 0 face 0); `planosCondensacion` are
    // the year's flags. Relative humidities in % or as fractions.
    struct PerfilGlaser {
        std::vector<float> posicion;   // equivalent air thickness from face 0, m
        std::vector<float> temperatura;
        std::vector<float> presion;
        std::vector<bool> condensa;
    };
    PerfilGlaser calcularPerfilGlaser(float te, float ti, float hre, float hri,
                                      const std::vector<bool>& planosCondensacion) const;
    // Amount condensed in each layer over the year (kg/m2): net, and the sum of the
    // months that condense (`positivaAnual`).
    std::vector<float> calcularCondensacionAnual(const std::array<float, 12>& tExterior,
                                                 const std::array<float, 12>& tInterior,
                                                 const std::array<float, 12>& hrExterior,
                                                 const std::array<float, 12>& hrInterior,
                                                 std::vector<float>* positivaAnual = nullptr) const;

protected:
    // The element part: model word, name, two faces with their areas and codes.
    Muro1D(const EntornoElementos& entorno, const std::string& modelo, const std::string& nombre,
           const std::array<float, 2>& areas, const std::array<int, 2>& codigos, bool invertidas);
    // Conduction set-up shared with the ground element: the layers' U and transfer
    // functions (Y and Z exchanged under the direct method).
    void ponerSeries(const SeriesConduccion& s);
    void calcularFuncionTransferencia(const AjusteConduccion& ajuste);
    AjusteConduccion ajusteDefecto(float pasoPolos) const;
    // The element's own conduction call on a FuncTran; fatal checks name the element.
    void resolverBalance(int n, const std::vector<float>& absortancia0, float absortancia1, const SeriesCara& cara0,
                         const SeriesCara& cara1, bool periodico, std::span<float> q0, std::span<float> q1,
                         std::span<float> t0, std::span<float> t1);
    void sumasHistoria(size_t desplazamiento, float& y0, float& x0, float& z0, float& s1, float& s0) const;
    bool desplazarHistoria(float t0, float t1);
    // The year's interstitial condensation verdict (failure category 2).
    void comprobarGlaser(const std::array<float, 12>& tExterior, const std::array<float, 12>& tInterior,
                         const std::array<float, 12>& hrExterior, const std::array<float, 12>& hrInterior);
    void leerMuro(const LeerBDL& lector, bool copiaZonal, const std::vector<int>* zonasEstanque = nullptr);
    // Pollutant transport (direct method with pollutant conditions): the coating's
    // emissions and one diffusion model of the layers per pollutant.
    void leerRecubrimiento(const LeerBDL& lector, const LeerBDL& construccion);
    void crearModelosContaminantes(const LeerBDL& lector);
    void leerConstruccion(const LeerBDL& lector, const LeerBDL& registro, const std::string& mensajeMalDefinido,
                          bool copiaZonal);

    std::string metodoConduccion = "TRANSFER-FUNCTION";   // or "FINITE-DIFFERENCES"
    std::string tipoCalculo = "THERMAL";
    CapasMuro capas;
    float pasoConduccion = 3600.0f;
    SeriesConduccion series;
    std::vector<float> historiaT0, historiaT1, historiaQ0, historiaQ1;   // newest first
    int numero = 0;
    bool esConstruccionU = false;
    std::string recubrimiento = "\"NONE\"";
    std::vector<std::string> contaminantesEmitidos;
    std::vector<float> tasasEmision;   // per second
    std::vector<std::unique_ptr<FiniteDifferences>> modelosContaminantes;
};

}  // namespace holva
