/*
 * Rates a building's energy performance from the reports of an outside engine. The caller hands
 * over the building data with ponDatos and then calls cargarResidencial or cargarTerciario, which
 * read the failed requirements and the reports into three blocks of figures per m², derive the
 * reference figures, indices and letters, and refuse results that are not finite. Dwellings are
 * placed on their scale by a dispersion formula, tertiary buildings by plain object/reference
 * ratios. The steps share the member blocks, so order matters: emissions are read first, then
 * rounded, then totalled. dameTabla formats the stored figures as text grids.
 */
#include "VistaResultadosZVR.h"
#include "VistaRequerimientos.h"

#include <cmath>
#include <cstdio>

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/LeerBDL.h"

namespace {

constexpr float kCalorEspecificoAgua = 4.182f;   // kJ/(kg K)

// Halves go away from zero, so 12.25 becomes 12.3, while 12.34 also becomes 12.3.
float redondearDecima(float x) { return std::round(x * 10.0f) / 10.0f; }

// Whether x has reached the limit. An index or ratio worked out for a figure exactly at a
// limit lands within a few units of the float's last place of it, on either side.
bool alcanza(float x, float limite) { return x >= limite - 1e-5f * std::fmax(1.0f, std::fabs(limite)); }

// A zero divisor gives 0 instead of an infinity or NaN, and the letter functions turn a ratio of 0
// into "A".
float cociente(float a, float b) { return b != 0 ? a / b : 0.0f; }

// Dispersion coefficients of a dwelling in a climatic zone.
struct Coeficientes {
    // Heating has one coefficient for the demand index and another for the emission index; cooling
    // uses the same one for both. The last belongs to the summed emissions.
    float calDemanda, calEmisiones, refrigeracion, total;
};

// Fills c for one of the twelve listed zones; for any other name it returns false and leaves c
// untouched. For "D3" and a single-family dwelling it gives 1.5, 1.5, 1.4 and 1.5; for a block,
// 1.7, 1.6, 1.5 and 1.5.
bool coeficientesZona(const std::string& zona, bool unifamiliar, Coeficientes& c) {
    static const char* const zonas[12] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                          "C3", "C4", "D1", "D2", "D3", "E1"};
    // Runs parallel to zonas: entry k of one belongs to entry k of the other, so a zone has to be
    // added to both.
    static const float totales[12] = {1.6f, 1.6f, 1.6f, 1.55f, 1.5f, 1.5f,
                                      1.55f, 1.55f, 1.45f, 1.5f, 1.5f, 1.45f};
    int k = -1;
    for (int i = 0; i < 12; ++i)
        if (zona == zonas[i]) k = i;
    // The exact match also guards the indexing below: past this point the name has a letter A to E
    // and a digit 1 to 4, so neither table is read out of bounds.
    if (k < 0) return false;
    // By winter letter A..E: single-family demand/emissions, block demand/emissions.
    static const float invierno[5][4] = {{1.7f, 1.7f, 1.7f, 1.7f}, {1.6f, 1.6f, 1.7f, 1.6f},
                                         {1.5f, 1.5f, 1.7f, 1.6f}, {1.5f, 1.5f, 1.7f, 1.6f},
                                         {1.4f, 1.4f, 1.7f, 1.5f}};
    // By summer digit 1..4: single-family, block.
    static const float verano[4][2] = {{1.0f, 1.0f}, {1.5f, 1.6f}, {1.4f, 1.5f}, {1.4f, 1.5f}};
    const int letra = zona[0] - 'A', digito = zona[1] - '1';
    const int col = unifamiliar ? 0 : 2;
    c = {invierno[letra][col], invierno[letra][col + 1], verano[digito][unifamiliar ? 0 : 1], totales[k]};
    return true;
}

}  // namespace

// Builds the grid from what the last load left in the members; it calculates no ratings and reads
// no files.
std::vector<std::array<std::string, 3>> VistaResultadosZVR::dameTabla(Tabla tabla) const {
    auto cifra = [](float v) {
        char texto[64];
        std::snprintf(texto, sizeof texto, " %.1f  ", v);
        return std::string(texto);
    };
    std::vector<std::array<std::string, 3>> filas;
    if (tabla == Tabla::demandas) {
        filas.push_back({"Demandas (kWh/m2)", "Edificio Objeto", "Edificio Referencia"});
        // Heating demands are shown by their size, whatever their sign; cooling demands keep
        // theirs.
        filas.push_back({"Demanda en Calefacci\xF3n", cifra(std::fabs(datos_.demandaCal)),
                         cifra(std::fabs(datos_.demandaCalReferencia))});
        filas.push_back({"Demanda en Refrigeraci\xF3n", cifra(datos_.demandaRef), cifra(datos_.demandaRefReferencia)});
        // The demand grid ends here, without a total or a lighting row.
        return filas;
    }
    const Bloque& b = tabla == Tabla::energiaFinal ? final_ : tabla == Tabla::energiaPrimaria ? primaria_ : emisiones_;
    const std::string prefijo = tabla == Tabla::energiaFinal      ? "Consumo Energia Final"
                                : tabla == Tabla::energiaPrimaria ? "Consumo Energia Primaria"
                                                                  : "Emisiones de CO2";
    filas.push_back({tabla == Tabla::emisiones ? "Emisiones (kgCO2/m2)" : "Consumos (kWh/m2)", "Edificio Objeto",
                     "Edificio Referencia"});
    const char* usos[4] = {" en Calefacci\xF3n", " en Refrigeraci\xF3n", " en ACS", " en Iluminaci\xF3n"};
    float totalObj = 0, totalRef = 0;
    // Adds one row and sums its figures before formatting, so the total can differ from the sum of
    // the printed figures: 1.04 and 1.04 print as 1.0 and 1.0, with a total of 2.1.
    auto fila = [&](const char* uso, float obj, float ref) {
        filas.push_back({prefijo + uso, cifra(obj), cifra(ref)});
        totalObj += obj;
        totalRef += ref;
    };
    // Relies on the order of Posicion: the three uses of the object come first, and those of the
    // reference follow in the same order from calRef.
    for (int u = 0; u < 3; ++u) fila(usos[u], b[u], b[calRef + u]);
    if (esTerciario()) {
        // Lighting: the building's consumption as final energy, times the electricity factors.
        const float factor = tabla == Tabla::energiaFinal      ? 1.0f
                             : tabla == Tabla::energiaPrimaria ? datos_.factorPrimariaElectricidad
                                                               : datos_.factorEmisionesElectricidad;
        fila(usos[3], datos_.consumoIluminacion * factor, datos_.consumoIluminacionReferencia * factor);
    }
    filas.push_back({prefijo + " Total", cifra(totalObj), cifra(totalRef)});
    return filas;
}

// Only a reference is kept, so the Directorios object must outlive this one.
VistaResultadosZVR::VistaResultadosZVR(const Directorios& directorios) : directorios_(directorios) {}

float VistaResultadosZVR::indiceVivienda(float io, float ir, float r) {
    // An r of 1 would divide by zero. It does occur: the cooling coefficient is exactly 1 in zones
    // C1, D1 and E1.
    if (r == 1.0f) return -10.0f;
    if (ir == 0) return 0;
    return ((io / ir) * r - 1) / (2 * (r - 1)) + 0.6f;
}

std::string VistaResultadosZVR::letraVivienda(float x) {
    static const float limites[4] = {0.15f, 0.5f, 1.0f, 1.75f};
    // The marker from indiceVivienda has to be caught before the limits, since -10 lies below the
    // first one and would read as "A".
    if (x == -10.0f) return "-";
    for (int i = 0; i < 4; ++i)
        if (!alcanza(x, limites[i])) return std::string(1, char('A' + i));
    return "E";
}

// Takes the first letter whose limit the ratio has not reached: 1.234 passes 0.4, 0.65 and 1.0 but
// not 1.3, so it is a "D". From 2.0 on it is "G".
std::string VistaResultadosZVR::letraTerciario(float x) {
    static const float limites[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
    for (int i = 0; i < 6; ++i)
        if (!alcanza(x, limites[i])) return std::string(1, char('A' + i));
    return "G";
}

// Reads the object or the reference report into the blocks. Without text or INFORME records it
// returns false before changing any figure. The callers check the area first, because interpretar
// divides by it.
bool VistaResultadosZVR::leerInforme(const std::string& proyecto, bool referencia) {
    LeerBDL lector(directorios_.dameRutaRES(proyecto + (referencia ? "Ref.res" : "Obj.res")));
    if (!lector.tieneTexto() || lector.contarRegistros("INFORME") == 0) return false;
    // Reference hot water is calculated from the project's systems; interpretar leaves that entry
    // alone when it reads the reference report.
    if (referencia) calcularACSReferenciaTerciario();
    else usosSistemas_ = UsoSistema::leer(lector);
    // The walk over the names has to start at the beginning of the file, whatever the reads above
    // have consumed.
    lector.rebobinar();
    std::string nombre;
    while (lector.leerSiguienteNombre("INFORME", nombre)) {
        LeerBDL registro(lector, "INFORME", "\"" + nombre + "\"");
        interpretar(nombre, registro, referencia);
    }
    return true;
}

// Stores the figures of the three global records and ignores records of other names. A key for
// which leerReal does not return 0 leaves its entry as it was.
void VistaResultadosZVR::interpretar(const std::string& nombre, const LeerBDL& registro, bool referencia) {
    // The literals are split after \xED because a hexadecimal escape takes in every hex digit that
    // follows, and the "a" would become part of it.
    Bloque* bloque = nombre == "Global Energ\xED" "a Final"      ? &final_
                     : nombre == "Global Energ\xED" "a Primaria" ? &primaria_
                     : nombre == "Global Emisiones CO2"        ? &emisiones_
                                                               : nullptr;
    if (!bloque) return;
    auto leer = [&](const char* clave, Posicion p) {
        float v = 0;
        if (registro.leerReal(clave, v) == 0) (*bloque)[p] = v / datos_.areaHabitable;
    };
    if (referencia) {
        leer("CAL", calRef);
        leer("REF", refRef);
        leer("TOT", totRef);
    } else {
        leer("CAL", calObj);
        leer("REF", refObj);
        leer("ACS", acsObj);
        leer("TOT", totObj);
    }
}

// Mean minimum solar contribution in %, weighted by daily consumption times multiplier. A system
// at 60 % with 100 a day and one at 30 % with 300 give (6000 + 9000) / 400 = 37.5. Without
// consumption it is 0.
float VistaResultadosZVR::contribucionSolarPonderada() const {
    double suma = 0, pesos = 0;
    for (const SistemaACS& s : datos_.sistemasACS)
        for (const DemandaACS& d : s.demandas) {
            suma += s.contribucionSolarMinima * d.conACSDiario * d.multiplicador;
            pesos += d.conACSDiario * d.multiplicador;
        }
    return pesos != 0 ? static_cast<float>(suma / pesos) : 0.0f;
}

// Sums the yearly heat of each demand, takes off the solar share, divides by 0.75 and stores final
// energy, primary energy and emissions per m². The area must be positive by then.
void VistaResultadosZVR::calcularACSReferenciaTerciario() {
    double energia = 0, ponderada = 0, total = 0;
    for (const SistemaACS& s : datos_.sistemasACS) {
        double energiaSistema = 0;
        for (const DemandaACS& d : s.demandas) {
            // Dividing by 3600 turns kJ into kWh: 100 kg a day heated by 50 °C take about 2120 kWh
            // a year. The product runs left to right in floating point; 365 / 3600 in parentheses
            // would be an integer 0.
            const double e = d.conACSDiario * d.multiplicador * kCalorEspecificoAgua * 365 / 3600 *
                             (d.tUso - d.tRed);
            energiaSistema += e;
            ponderada += e * s.contribucionSolarMinima;
            total += e;
        }
        // Each system's own multiplier.
        energia += energiaSistema * s.multiplicador;
    }
    // The weights are the energies before the system multiplier, unlike the sum in energia.
    const double solar = total != 0 ? ponderada / total : 0;
    const float fin = static_cast<float>((1 - solar / 100) * energia / 0.75);
    final_[acsRef] = fin / datos_.areaHabitable;
    primaria_[acsRef] = fin * (datos_.peninsular ? 1.18f : 1.24f) / datos_.areaHabitable;
    emisiones_[acsRef] = fin * (datos_.peninsular ? 0.285f : 0.3375f) / datos_.areaHabitable;
}

// Keeps the lines only when the state is noCumple and otherwise empties the list, so nothing stays
// from an earlier project. The form has to be updated before its state is asked for.
void VistaResultadosZVR::leerRequisitos(const std::string& proyecto) {
    VistaRequerimientos requisitos(directorios_, proyecto);
    requisitos.actualizarFormulario();
    requisitos_ = requisitos.dameEstado() == EstadoRequerimientos::noCumple ? requisitos.dameLineas() : ListaTextos{};
}

// The requirements are read first, so they are available even when the rating itself fails. The
// data must have been set with ponDatos, and a habitable area of 0 or less ends the load without a
// message.
bool VistaResultadosZVR::cargarResidencial(const std::string& proyecto) {
    leerRequisitos(proyecto);
    if (datos_.areaHabitable <= 0 || !leerInforme(proyecto, false)) return false;
    return calcularVivienda() && comprobarFinitas();
}

// Needed because the letters would hide a bad figure: every comparison with NaN is false, so a NaN
// index would come out as "A", and an infinite one as the worst letter.
bool VistaResultadosZVR::comprobarFinitas() const {
    std::vector<std::pair<std::string, float>> cifras = {
        {"demanda de calefacci\xF3n", datos_.demandaCal},
        {"demanda de refrigeraci\xF3n", datos_.demandaRef},
        {"demanda de calefacci\xF3n de referencia", datos_.demandaCalReferencia},
        {"demanda de refrigeraci\xF3n de referencia", datos_.demandaRefReferencia},
        {"\xEDndice total", indiceTotal_},
        {"emisiones totales", emisionesTotales_},
        {"emisiones totales de referencia", emisionesTotalesReferencia_}};
    for (std::size_t i = 0; i < final_.size(); ++i) {
        cifras.push_back({"energ\xED" "a final", final_[i]});
        cifras.push_back({"energ\xED" "a primaria", primaria_[i]});
        cifras.push_back({"emisiones", emisiones_[i]});
    }
    for (float v : indicesDemanda_) cifras.push_back({"\xEDndice de demanda", v});
    for (float v : indicesEmisiones_) cifras.push_back({"\xEDndice de emisiones", v});
    for (const auto& [nombre, valor] : cifras) {
        // The list order decides which figure the message names: demands and totals come before
        // the blocks, and the indices by use come last.
        if (std::isfinite(valor)) continue;
        dameError()->mostrarMensaje("No se puede calificar el edificio: " + nombre +
                                        " no es un n\xFAmero finito. Compruebe las \xE1reas y multiplicadores del edificio.",
                                    "Error");
        return false;
    }
    return true;
}

// Rates a dwelling once the object report is in the blocks. Every lookup is checked before the
// first figure is calculated, so a rejected building leaves the indices and letters as they were.
bool VistaResultadosZVR::calcularVivienda() {
    const bool unifamiliar = datos_.tipoEdificio == "Unifamiliar";
    Coeficientes c{};
    const float irCalDem = unifamiliar ? datos_.demCalUni : datos_.demCalBlo;
    const float irRefDem = unifamiliar ? datos_.demRefUni : datos_.demRefBlo;
    // The type is tested first, so coeficientesZona only sees the two known types. -1000 is the
    // default of the locality references and means that none was supplied.
    if ((!unifamiliar && datos_.tipoEdificio != "Bloque") || !coeficientesZona(datos_.zona, unifamiliar, c) ||
        irCalDem == -1000.0f || irRefDem == -1000.0f) {
        dameError()->mostrarMensaje("No se puede calificar el edificio: la zona clim\xE1tica \"" + datos_.zona +
                                        "\", el tipo \"" + datos_.tipoEdificio +
                                        "\" o la localidad no figuran en las tablas de calificaci\xF3n.",
                                    "Error");
        return false;
    }
    const bool pen = datos_.peninsular;
    // Must come before irACS, which is worked out from the demandaACS_ set here.
    calcularACSReferenciaVivienda(unifamiliar);
    // These weights agree with the factors of calcularReferenciaVivienda, emission factor over
    // divisor: 0.285 / 0.75 = 0.38, 0.65 / 2.6 = 0.25 and 0.278 / 0.87, about 0.32. Keep the two
    // sets in step.
    const float irACS = (pen ? 0.38f : 0.45f) * demandaACS_;
    const float irCal = (pen ? 0.32f : 0.38f) * irCalDem;
    const float irRef = (pen ? 0.25f : 0.38f) * irRefDem;
    const float irTotal = irCal + irRef + irACS;

    const float demandas[4] = {std::fabs(datos_.demandaCal), datos_.demandaRef,
                               std::fabs(datos_.demandaCalReferencia), datos_.demandaRefReferencia};
    // Even positions are heating and odd ones cooling, object first. The reference building is
    // rated against the same locality values as the object.
    for (int i = 0; i < 4; ++i) {
        const bool cal = i % 2 == 0;
        indicesDemanda_[i] = indiceVivienda(demandas[i], cal ? irCalDem : irRefDem, cal ? c.calDemanda : c.refrigeracion);
        letrasDemanda_[i] = letraVivienda(indicesDemanda_[i]);
    }
    // Has to run before the emissions are rated, since it fills the reference entries, rounds the
    // emissions and sets the totals.
    calcularReferenciaVivienda(demandas[2], demandas[3], pen);
    const float ir[3] = {irCal, irRef, irACS};
    const float r[3] = {c.calEmisiones, c.refrigeracion, 1.2f};
    calificarEmisionesVivienda(ir, r, irTotal, c.total);
    return true;
}

// Reference hot-water demand: none without a hot-water demand.
void VistaResultadosZVR::calcularACSReferenciaVivienda(bool unifamiliar) {
    // With a 60 % solar share, a single-family dwelling and a mean temperature of 15 °C, the
    // demand is 0.4 * 30 * 4.182 * 45 * 365 / 3600 * 0.03, about 6.87.
    const float s = contribucionSolarPonderada();
    bool hayDemanda = false;
    for (const SistemaACS& sis : datos_.sistemasACS) hayDemanda = hayDemanda || !sis.demandas.empty();
    const float volumen = unifamiliar ? 30.0f : 22.0f;
    demandaACS_ = hayDemanda ? (1 - s / 100) * volumen * kCalorEspecificoAgua * (60 - datos_.temperaturaMedia) *
                                   365 / 3600 * 3 * 0.01f
                             : 0.0f;
}

// The reference building from its demands; then every emission rounded to one decimal
// and the two totals.
void VistaResultadosZVR::calcularReferenciaVivienda(float calefaccion, float refrigeracion, bool pen) {
    // The demands are already per m², so no area enters here. On the peninsula a heating demand of
    // 50 gives 57.5 of final energy and 57.5 * 0.278 = 16.0 of emissions.
    final_[calRef] = calefaccion / 0.87f;
    final_[refRef] = refrigeracion / 2.6f;
    final_[acsRef] = demandaACS_ / 0.75f;
    const float fp[3] = {pen ? 1.26f : 1.35f, pen ? 2.65f : 3.41f, pen ? 1.18f : 1.24f};
    const float fe[3] = {pen ? 0.278f : 0.33f, pen ? 0.65f : 0.99f, pen ? 0.285f : 0.3375f};
    for (int u = 0; u < 3; ++u) {
        primaria_[calRef + u] = final_[calRef + u] * fp[u];
        emisiones_[calRef + u] = final_[calRef + u] * fe[u];
    }
    // Covers the six entries by use. The totals below add the rounded values and so agree with the
    // figures shown; the reported totals at totObj and totRef stay unrounded.
    for (int u = 0; u < 6; ++u) emisiones_[u] = redondearDecima(emisiones_[u]);
    emisionesTotales_ = emisiones_[calObj] + emisiones_[refObj] + emisiones_[acsObj];
    emisionesTotalesReferencia_ = emisiones_[calRef] + emisiones_[refRef] + emisiones_[acsRef];
}

// Emission indices and letters per use (heating, cooling, hot water) against their
// reference values ir and ratios r, the totals', and the legend's limits.
void VistaResultadosZVR::calificarEmisionesVivienda(const float (&ir)[3], const float (&r)[3], float irTotal,
                                                    float rTotal) {
    // i % 3 pairs object and reference entries of the same use with the same reference value and
    // ratio.
    for (int i = 0; i < 6; ++i) {
        indicesEmisiones_[i] = indiceVivienda(emisiones_[i], ir[i % 3], r[i % 3]);
        letrasEmisiones_[i] = letraVivienda(indicesEmisiones_[i]);
    }
    indiceTotal_ = indiceVivienda(emisionesTotales_, irTotal, rTotal);
    letraTotal_ = letraVivienda(indiceTotal_);
    indiceTotalReferencia_ = indiceVivienda(emisionesTotalesReferencia_, irTotal, rTotal);
    letraTotalReferencia_ = letraVivienda(indiceTotalReferencia_);
    const float cambios[4] = {0.15f, 0.5f, 1.0f, 1.75f};
    for (int i = 0; i < 4; ++i)
        limites_[i] = (irTotal / rTotal) * (1 + 2 * (cambios[i] - 0.6f) * (rTotal - 1));
}

// Besides both reports it needs a positive area and finite results to return true.
bool VistaResultadosZVR::cargarTerciario(const std::string& proyecto) {
    leerRequisitos(proyecto);
    if (datos_.areaHabitable <= 0 || !leerInforme(proyecto, false) || !leerInforme(proyecto, true))
        return false;
    calcularTerciario();
    return comprobarFinitas();
}

// Ratios and letters by use come from the unrounded emissions; rounding them first could move a
// building across a limit.
void VistaResultadosZVR::calcularTerciario() {
    indicesDemanda_[0] = cociente(std::fabs(datos_.demandaCal), std::fabs(datos_.demandaCalReferencia));
    indicesDemanda_[1] = cociente(datos_.demandaRef, datos_.demandaRefReferencia);
    // Demand ratios get their letters from the five-letter scale, emission ratios from the
    // seven-letter one.
    for (int i = 0; i < 2; ++i) letrasDemanda_[i] = letraVivienda(indicesDemanda_[i]);
    for (int u = 0; u < 3; ++u) {
        indicesEmisiones_[u] = cociente(emisiones_[u], emisiones_[calRef + u]);
        letrasEmisiones_[u] = letraTerciario(indicesEmisiones_[u]);
    }
    ratioIluminacion_ = cociente(datos_.emisionesIluminacion, datos_.emisionesIluminacionReferencia);
    letraIluminacion_ = letraTerciario(ratioIluminacion_);
    // Only the object's emissions are rounded. Its total adds rounded parts, lighting included,
    // while the reference total adds unrounded ones, and the overall ratio compares the two.
    for (int u = 0; u < 3; ++u) emisiones_[u] = redondearDecima(emisiones_[u]);
    emisionesTotales_ = emisiones_[calObj] + emisiones_[refObj] + emisiones_[acsObj] +
                        redondearDecima(datos_.emisionesIluminacion);
    emisionesTotalesReferencia_ = emisiones_[calRef] + emisiones_[refRef] + emisiones_[acsRef] +
                                  datos_.emisionesIluminacionReferencia;
    indiceTotal_ = cociente(emisionesTotales_, emisionesTotalesReferencia_);
    letraTotal_ = letraTerciario(indiceTotal_);
}
