#pragma once

#include <array>
#include <string>
#include <vector>

#include "UsoSistema.h"

class Directorios;

// A hot-water demand of the project and the hot-water (82) or mixed (83) system that
// serves it, with the figures the rating reads.
struct DemandaACS {
    float conACSDiario = 0;   // daily consumption
    float multiplicador = 1;
    float tUso = 60;          // °C
    float tRed = 10;          // °C
};
struct SistemaACS {
    float contribucionSolarMinima = 0;   // %
    float multiplicador = 1;
    std::vector<DemandaACS> demandas;
};

// What the rating takes from the building, the locality, the project's systems and the
// compliance results.
struct DatosCalificacion {
    std::string tipoEdificio;          // "Unifamiliar", "Bloque", "Terciario" …
    float areaHabitable = 0;           // m²
    float emisionesIluminacion = 0, emisionesIluminacionReferencia = 0;   // kgCO2/m²
    float consumoIluminacion = 0, consumoIluminacionReferencia = 0;       // kWh/m²
    std::string zona;                  // "D3"
    float temperaturaMedia = 0;        // °C
    bool peninsular = true;
    float demCalUni = -1000, demRefUni = -1000, demCalBlo = -1000, demRefBlo = -1000;
    std::vector<SistemaACS> sistemasACS;
    // Annual demands of the object and of the reference (kWh/m²).
    float demandaCal = 0, demandaRef = 0, demandaCalReferencia = 0, demandaRefReferencia = 0;
    // Primary-energy and CO2 factors of electricity for the lighting rows.
    float factorPrimariaElectricidad = 0, factorEmisionesElectricidad = 0;
};

// The energy rating: the outside engine's reports (<project>Obj.res, <project>Ref.res)
// turned into figures per m² of habitable area, the reference figures the reports do
// not carry, the indices and their letters: dwellings on the scale A–E against
// locality references, tertiary buildings on A–G as object/reference ratios.
class VistaResultadosZVR {
public:
    // Blocks of eight values: heating, cooling, hot water of the object; the same of the
    // reference; total of the object; total of the reference.
    enum Posicion { calObj, refObj, acsObj, calRef, refRef, acsRef, totObj, totRef };
    using Bloque = std::array<float, 8>;

    explicit VistaResultadosZVR(const Directorios& directorios);

    void ponDatos(const DatosCalificacion& datos) { datos_ = datos; }
    const DatosCalificacion& dameDatos() const { return datos_; }
    // Tertiary buildings are rated on A–G against their reference; all others as dwellings.
    bool esTerciario() const { return datos_.tipoEdificio == "Terciario"; }

    // The dwelling procedure; false when the object report is missing or empty, or (after
    // a message) when the zone, the dwelling type or the locality is outside the tables.
    bool cargarResidencial(const std::string& proyecto);
    // The tertiary procedure; true when both reports were read.
    bool cargarTerciario(const std::string& proyecto);

    // The letters of an index or ratio; a value at a limit takes the upper letter, also
    // when float arithmetic leaves it a few units of the last place below the limit.
    static std::string letraVivienda(float indice);
    static std::string letraTerciario(float ratio);
    // The dwelling index of emissions (or a demand) io against its reference value ir and
    // dispersion coefficient r; -10 when r is exactly 1, 0 without a reference.
    static float indiceVivienda(float io, float ir, float r);

    // The grids of the "Resultados" page: a heading row (corner caption, "Edificio
    // Objeto", "Edificio Referencia"), then one row a use and the "Total" row, figures
    // " 0.0  "; tertiary buildings add lighting.
    enum class Tabla { energiaFinal, energiaPrimaria, emisiones, demandas };
    std::vector<std::array<std::string, 3>> dameTabla(Tabla tabla) const;

    const Bloque& dameEnergiaFinal() const { return final_; }
    const Bloque& dameEnergiaPrimaria() const { return primaria_; }
    const Bloque& dameEmisiones() const { return emisiones_; }
    // Demand indices: heating and cooling of the object, then of the reference.
    const std::array<float, 4>& dameIndicesDemanda() const { return indicesDemanda_; }
    const std::array<std::string, 4>& dameLetrasDemanda() const { return letrasDemanda_; }
    // Emission indices: heating, cooling, hot water of the object, then of the reference.
    const std::array<float, 6>& dameIndicesEmisiones() const { return indicesEmisiones_; }
    const std::array<std::string, 6>& dameLetrasEmisiones() const { return letrasEmisiones_; }
    float dameIndiceTotal() const { return indiceTotal_; }
    const std::string& dameLetraTotal() const { return letraTotal_; }
    float dameIndiceTotalReferencia() const { return indiceTotalReferencia_; }
    const std::string& dameLetraTotalReferencia() const { return letraTotalReferencia_; }
    float dameEmisionesTotales() const { return emisionesTotales_; }
    float dameEmisionesTotalesReferencia() const { return emisionesTotalesReferencia_; }
    float dameRatioIluminacion() const { return ratioIluminacion_; }
    const std::string& dameLetraIluminacion() const { return letraIluminacion_; }
    // Emissions at which the dwelling letter changes from A to B, B to C, C to D, D to E.
    const std::array<float, 4>& dameLimitesLeyenda() const { return limites_; }
    float dameDemandaACSReferencia() const { return demandaACS_; }
    // What each system of the object did per service, as the systems simulation reported it.
    const std::vector<UsoSistema>& dameUsosSistemas() const { return usosSistemas_; }
    // The minimum requirements the object fails, as the requirements window lists them
    // (each requirement, an empty line, its elements, an empty line); empty when it fails none.
    const std::vector<std::string>& dameRequisitosIncumplidos() const { return requisitos_; }
    // The notice a rating of a building that fails them carries, then those lines.
    static constexpr const char* avisoRequisitos = "El edificio no cumple los requisitos m\xEDnimos:";

private:
    bool leerInforme(const std::string& proyecto, bool referencia);
    // The object run's failure log (TMP/<project>.log).
    void leerRequisitos(const std::string& proyecto);
    void interpretar(const std::string& nombre, const class LeerBDL& registro, bool referencia);
    void calcularACSReferenciaTerciario();
    float contribucionSolarPonderada() const;
    bool calcularVivienda();
    void calcularACSReferenciaVivienda(bool unifamiliar);
    void calcularReferenciaVivienda(float calefaccion, float refrigeracion, bool pen);
    void calificarEmisionesVivienda(const float (&ir)[3], const float (&r)[3], float irTotal, float rTotal);
    void calcularTerciario();
    // A label from figures that are no finite numbers (a building of no area divides by 0)
    // is no label: false after a message that names the first such figure.
    bool comprobarFinitas() const;

    const Directorios& directorios_;
    DatosCalificacion datos_;
    Bloque final_{}, primaria_{}, emisiones_{};
    std::array<float, 4> indicesDemanda_{};
    std::array<std::string, 4> letrasDemanda_;
    std::array<float, 6> indicesEmisiones_{};
    std::array<std::string, 6> letrasEmisiones_;
    float indiceTotal_ = 0, indiceTotalReferencia_ = 0;
    std::string letraTotal_, letraTotalReferencia_;
    float emisionesTotales_ = 0, emisionesTotalesReferencia_ = 0;
    float ratioIluminacion_ = 0;
    std::string letraIluminacion_;
    std::array<float, 4> limites_{};
    float demandaACS_ = 0;
    std::vector<UsoSistema> usosSistemas_;
    std::vector<std::string> requisitos_;
};
