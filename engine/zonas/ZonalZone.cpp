/*
 * Simulates a zone step by step from surface heat balances, coupling its faces, its windows, the
 * radiation between them and the room's air. Construction gathers the zone's elements, classes
 * them, works out how entering radiation is shared among the faces and opens the output files.
 * Each timeStep then fixes the boundary conditions, moves the walls' and panels' histories on
 * once, and alternates between solving the faces and balancing the air. Neighbouring zones meet
 * only through the IntercambioZonas passed to the step, which actualizar fills from a zone's
 * results, while the last air temperature and the load summary pass through the shared
 * entorno_.comun. Face values are kept in pairs, slot 0 accepted and slot 1 being solved, and slot
 * 1 counts only once acceptSurfaceValues copies it over.
 */
#include "engine/zonas/ZonalZone.h"

#include "common/PoliArea.h"
#include "engine/elementos/Elemento.h"
#include "engine/exterior/SeriesSuperficie.h"
#include "engine/flujos/Domain.h"
#include "engine/flujos/ZonalModel.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/CorrienteAire.h"
#include "engine/numerico/Recinto.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/RepartoRadiacion.h"
#include "engine/zonas/WaterPondSurface.h"
#include "engine/zonas/WaterRadiator.h"

#include <cmath>

namespace holva {

namespace {

constexpr float presionAtmosferica = 101325.0f;   // Pa
constexpr int maxPasadas = 200;                   // faces and air solved in turn, per step
// Tested in timeStep only for the ideal-system method; the other methods stop at their fixed
// number of passes whatever the air still moves.
constexpr float toleranciaPasadas = 1e-4f;        // K of air between the last two passes

// The class decides how a step treats the element: 0 is solved with its wall response terms, 1 by
// the window's own direct step, 2 with nodal terms and circulating water. The loops compare these
// numbers directly, so a new class needs a branch in each of them. An unknown model gives -1,
// which classifyElements reports as an error.
int claseElemento(const std::string& modelo) {
    if (modelo == "onedimensional_wall" || modelo == "underground_wall") return 0;
    if (modelo == "window" || modelo == "puertaOpaca") return 1;
    if (modelo == "cool_panel") return 2;
    return -1;
}

// An empty folder name switches a file off: the answer is then null, as when the open fails, so
// callers test the pointer before writing or closing.
std::FILE* abrir(const std::string& carpeta, const std::string& nombre, const char* modo) {
    return carpeta.empty() ? nullptr : std::fopen((carpeta + "/" + nombre).c_str(), modo);
}

// The format must take exactly one int. Text beyond 63 characters is cut off, not written past the
// buffer.
std::string numerado(const char* formato, int n) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, n);
    return texto;
}

// Zero divisors give 0.
float cociente(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

// ---------------------------------------------------------------------------------
// Values exchanged between zones

IntercambioZonas::IntercambioZonas(int numZonas, float temperaturaInicial)
    : aire(size_t(numZonas), temperaturaInicial), radiante(size_t(numZonas), temperaturaInicial),
      cargaRadiante(size_t(numZonas), 0.0f), estanque(size_t(numZonas), temperaturaInicial),
      salidaPanel(size_t(numZonas), temperaturaInicial), caudalPanel(size_t(numZonas), 0.1f) {}

// To be called after the zone's timeStep, so that neighbours read finished values. Element 0 can
// stand for the zone because writeStepResults leaves the same air temperature next to every face
// and computeMeanRadiantTemperatures gives every face the same radiant one.
void IntercambioZonas::actualizar(int indice, const ZonalZone& zona) {
    const auto k = size_t(indice);
    aire[k] = zona.adjacentAirTemperature(0);
    radiante[k] = zona.meanRadiantTemperature(0);
    cargaRadiante[k] = zona.radiantLoadPerArea();
    estanque[k] = zona.pondTemperature();
    salidaPanel[k] = zona.panelOutletTemperature();
    caudalPanel[k] = zona.panelWaterFlow();
}

// ---------------------------------------------------------------------------------
// Set-up

ZonalZone::ZonalZone(EntornoZonal& entorno, int codigo, const std::string& nombre, float areaSuelo,
                     float alturaAire, const std::vector<Elemento*>& elementos, Domain* dominio,
                     const CondicionesOperacionales& operacionales, const CondicionesSistemas& sistemas,
                     const std::vector<std::string>& suelos)
    : entorno_(entorno), zoneCode_(codigo), name_(nombre), floorArea_(areaSuelo), airHeight_(alturaAire),
      domain_(dominio),
      operatingConditions_(operacionales), systemConditions_(sistemas) {
    Global2& g = entorno_.global;
    // Without pollutant conditions the count is 0, and every loop over pollutants in the step then
    // does nothing.
    pollutantCount_ = entorno_.polutantes ? entorno_.polutantes->dameNumPolutantes() : 0;
    g.comprobar(pollutantCount_ <= maxContaminantes,
                "La zona " + name_ + " tiene mas de 6 contaminantes en POLLUTANT-CONDITIONS");
    // Comes first because the arrays below take their size from elements_. A zone without elements
    // has to be caught here too: writeStepResults divides by their number.
    selectElements(elementos);
    g.comprobar(!elements_.empty(), "La zona " + name_ + " no tiene ningun elemento");
    g.comprobar(elementCount() <= maxElementos, "La zona " + name_ + " tiene mas de 100 elementos");

    const size_t n = elements_.size(), p = size_t(pollutantCount_);
    // Slot 0 is the accepted temperature, which the balances read; slot 1 is the one the current
    // pass works out.
    faceTemperature_.assign(n, {0.0f, 0.0f});
    farFaceTemperature_.assign(n, {0.0f, 0.0f});
    for (auto* v : {&insideConvection_, &farConvection_, &insideRadiation_, &farRadiation_, &responseInside_,
                    &responseFar_, &responseCross_, &historyInside_, &historyFar_, &insideRadiantLoad_,
                    &farRadiantLoad_, &meanRadiantTemperature_, &farRadiantTemperature_, &adjacentAirTemperature_,
                    &farAirTemperature_})
        v->assign(n, 0.0f);
    // Pollutant arrays are indexed by pollutant first and element second.
    surfaceConcentration_.assign(p, std::vector<std::array<float, 2>>(n, {0.0f, 0.0f}));
    farSurfaceConcentration_ = surfaceConcentration_;
    for (auto* v : {&insideMassTransfer_, &farMassTransfer_, &adjacentConcentration_, &farConcentration_})
        v->assign(p, std::vector<float>(n, 0.0f));
    // Five terms per pollutant and element, in the order the surface solution uses them: zone
    // face, far face, cross, history of the zone face, history of the far face.
    pollutantResponse_.assign(p, std::vector<std::array<float, 5>>(n, {0, 0, 0, 0, 0}));
    concentration_.assign(p, 0.0f);
    meanConcentration_.assign(p, 0.0f);

    // The order matters from here: the radiant shares and the enclosures read elementKind_, which
    // classifyElements fills.
    classifyElements();
    computeAreaFractions();
    computeRadiantShares(suelos);
    buildDomainEnclosures();
    wholeZoneGains();
    devices_ = buscarDispositivosZona(g, name_, method(), elements_);
    // Only the zonal method needs a room domain and pollutant data. Each problem the domain lists
    // becomes its own failed check, and the default air temperature is set before the model is
    // built on the domain.
    if (method() == metodoZonal) {
        g.comprobar(domain_ != nullptr && entorno_.polutantes != nullptr,
                    "La zona " + name_ + " de ZONAL-MODEL necesita POLLUTANT-CONDITIONS");
        for (const std::string& falta : domain_->faltas()) g.comprobar(false, "La zona " + name_ + ": " + falta);
        domain_->defaultAirTemperature = entorno_.defectos.temperaturaAire;
        zonalModel_ = std::make_unique<ZonalModel>(domain_, entorno_.carpetaTmp, entorno_.defectos.hpInt);
    }
    // Air and element histories start from the same temperature, so the first step begins with no
    // difference between the walls and the room.
    previousAirTemperature_ = entorno_.defectos.tIniDiferenciasFinitas;
    airTemperature_ = previousAirTemperature_;
    for (Elemento* e : elements_) e->inicializarHistoria(entorno_.defectos.tIniDiferenciasFinitas, 0.0f);
    setHabitable();
    // Follows selectElements because the header of the surface temperature file is made of the
    // element names.
    openFiles();
}

// Either pointer is null when its folder was empty or the file could not be opened, and fclose
// must not be given a null pointer.
ZonalZone::~ZonalZone() {
    if (resultsFile_) std::fclose(resultsFile_);
    if (surfaceTemperatureFile_) std::fclose(surfaceTemperatureFile_);
}

int ZonalZone::method() const { return systemConditions_.metodoZona; }

// The elements with a face on this zone, in the building's order, each once; an opaque
// element between two zones is the zone's own copy.
void ZonalZone::selectElements(const std::vector<Elemento*>& todos) {
    for (Elemento* e : todos) {
        // A one-faced element repeats its only code, so the tests below work for both kinds. Codes
        // from 0 up name outside surfaces and negative ones name zones.
        const int c0 = e->dameCodigoCara(0), c1 = e->dameNumCaras() > 1 ? e->dameCodigoCara(1) : c0;
        if (c0 != zoneCode_ && c1 != zoneCode_) continue;
        // advanceElements moves an element's history on at each zone's step, so a wall shared by
        // two zones would be moved twice if both used the same object. copies_ owns the duplicate
        // and elements_ holds only the pointer to it; an element that is not copied stays the
        // building's.
        if (c0 < 0 && c1 < 0 && e->dameModelo() == "onedimensional_wall" && entorno_.copiarParticion) {
            copies_.push_back(entorno_.copiarParticion(*e));
            entorno_.global.siguienteMuro1D();
            elements_.push_back(copies_.back().get());
        } else {
            elements_.push_back(e);
        }
    }
}

void ZonalZone::classifyElements() {
    for (const Elemento* e : elements_) {
        const int clase = claseElemento(e->dameModelo());
        entorno_.global.comprobar(clase >= 0, "Error Grave: Elemento no identificado");
        elementKind_.push_back(clase);
    }
}

// Shares over every element, windows included, unlike those of computeRadiantShares. Faces of 10
// and 30 m2 get 0.25 and 0.75; a total area of zero gives shares of 0.
void ZonalZone::computeAreaFractions() {
    float total = 0.0f;
    for (const Elemento* e : elements_) total += e->dameArea(0);
    for (const Elemento* e : elements_) areaFraction_.push_back(cociente(e->dameArea(0), total));
}

// The radiation entering the zone falls on the faces other than the windows (the glass
// would pass what reaches it from the room straight back out): the beam sun as the zone's
// interior solar split gives it, the floors their share and the other faces the rest by
// area (by area only when the zone has no floor), the diffuse sun and the radiant gains by
// area, as the weighting-factor zones take them.
void ZonalZone::computeRadiantShares(const std::vector<std::string>& suelos) {
    std::vector<RepartoRadiacion::Superficie> caras;
    bool haySuelo = false;
    float area = 0.0f;
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Windows take no part in the split, and the assign below leaves their two shares at 0, so
        // computeRadiantLoads puts no load on them.
        if (elementKind_[i] == 1) continue;
        const bool suelo = RepartoRadiacion::esSuelo(elements_[i]->dameNombre(), suelos);
        caras.push_back({elements_[i]->dameArea(0), 1, suelo});
        haySuelo = haySuelo || suelo;
        area += elements_[i]->dameArea(0);
    }
    const CondicionesOperacionales& c = operatingConditions_;
    const std::vector<float> directa = RepartoRadiacion::repartoAproximado(
        caras, haySuelo ? c.fraccionSolarSuelo : 0.0f, c.fraccionMobiliario, false, name_,
        entorno_.global.dameRegistro());
    beamShare_.assign(elements_.size(), 0.0f);
    diffuseShare_.assign(elements_.size(), 0.0f);
    // The split has one entry per non-window face, so k moves on only at those. With a wall, a
    // window and a floor, entry 0 goes to element 0 and entry 1 to element 2.
    for (size_t i = 0, k = 0; i < elements_.size(); ++i)
        if (elementKind_[i] != 1) {
            beamShare_[i] = directa[k++];
            // The divisor is the non-window area: a 10 m2 wall and a 30 m2 floor get 0.25 and 0.75
            // however large the windows are, so the diffuse shares add up to 1.
            diffuseShare_[i] = cociente(elements_[i]->dameArea(0), area);
        }
}

// Two surfaces per element (its outward and zone faces), windows and doors in one
// enclosure, the other elements in the other; in building coordinates, the frame the
// room casts its rays in (the faces in the space's frame would miss them wherever the
// space or the building is moved or turned).
void ZonalZone::buildDomainEnclosures() {
    // Only a zone with a room domain needs the enclosures; the face balances work without them.
    if (domain_ == nullptr) return;
    int huecos = 0;
    for (int k : elementKind_) huecos += k == 1;
    windowEnclosure_ = std::make_unique<Recinto>(2 * huecos);
    otherEnclosure_ = std::make_unique<Recinto>(2 * (elementCount() - huecos));
    int iv = 0, io = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Each enclosure has its own counter and each element takes two consecutive places,
        // outward face first. The third non-window element therefore sits at 4 and 5 of its
        // enclosure, whatever windows come between.
        Recinto& r = elementKind_[i] == 1 ? *windowEnclosure_ : *otherEnclosure_;
        int& j = elementKind_[i] == 1 ? iv : io;
        r.ponSuperficie(j++, const_cast<PoliArea*>(&elements_[i]->damePoligonoEdificio()));
        r.ponSuperficie(j++, const_cast<PoliArea*>(&elements_[i]->damePoligonoZona()));
    }
    // The domain is handed raw pointers to the enclosures and to elementKind_. The zone goes on
    // owning all three, so elementKind_ must be complete by now and must not be replaced
    // afterwards.
    domain_->setEnclosures(otherEnclosure_.get(), &elementKind_);
    domain_->setOpeningEnclosure(windowEnclosure_.get());
    domain_->allocateSurfaceArrays(elementCount());
    domain_->allocatePollutantTables(pollutantCount_, elementCount());
}

// The zone's own sensible gains per floor area: values given for the whole zone are
// divided by its floor area; the shared conditions are left as they are.
void ZonalZone::wholeZoneGains() {
    // The lambda works on a copy of each series and divides it only when its flag says it was
    // given for the whole zone. A floor area of zero turns such values into 0.
    const CondicionesOperacionales& c = operatingConditions_;
    auto porArea = [&](const std::vector<float>& serie, bool deZona) {
        std::vector<float> r(serie);
        if (deZona)
            for (float& v : r) v = cociente(v, floorArea_);
        return r;
    };
    people_ = porArea(c.ocupacion, c.ocupantesEnNumero);
    lighting_ = porArea(c.iluminacion, c.iluminacionEnKW);
    equipment_ = porArea(c.equipos, c.equiposEnKW);
    // Latent: people's in proportion to their sensible gain, the rest the equipment's.
    latent_.resize(c.latente.size());
    // The latent series mixes both sources, so people's part is taken out before scaling: each
    // part is divided by the floor area only if its own gain was given for the whole zone. With
    // occupancy 7, 70 sensible and 45 latent per person, people's part is 4.5; out of a total of 6
    // the equipment keeps 1.5. If only occupancy is for the whole zone, over 10 m2, the result is
    // 0.45 + 1.5 = 1.95. Without a sensible gain per person the whole latent gain counts as
    // equipment's.
    for (size_t h = 0; h < latent_.size(); ++h) {
        const float personas = c.sensiblePersona > 0.0f && h < c.ocupacion.size()
                                   ? c.ocupacion[h] * c.latentePersona / c.sensiblePersona
                                   : 0.0f;
        const float equipos = c.latente[h] - personas;
        latent_[h] = (c.ocupantesEnNumero ? cociente(personas, floorArea_) : personas) +
                     (c.equiposEnKW ? cociente(equipos, floorArea_) : equipos);
    }
}

// An entry of the non-habitable list applies if it equals the zone's name, or if it contains the
// name of the conditions or is contained in it. An entry GARAJE thus also catches conditions
// called GARAJE-1. Short entries therefore match widely.
void ZonalZone::setHabitable() {
    habitable_ = conditioned_ = true;
    const std::string& condiciones = operatingConditions_.nombre;
    for (const std::string& n : entorno_.defectos.noHabitables)
        if (n == name_ || n.find(condiciones) != std::string::npos || condiciones.find(n) != std::string::npos)
            habitable_ = false;
}

void ZonalZone::openFiles() {
    // File numbers start at 1: the zone at position 0 writes E001.txt.
    const int numero = zoneIndex() + 1;
    resultsFile_ = abrir(entorno_.carpetaResultados, numerado("E%03d.txt", numero), "w+");
    surfaceTemperatureFile_ = abrir(entorno_.carpetaTmp, numerado("TemperaturasSuperficiales%d.txt", numero), "w");
    if (surfaceTemperatureFile_) {
        // The names are the column headings; timeStep adds one row per step in the same element
        // order.
        for (const Elemento* e : elements_) std::fprintf(surfaceTemperatureFile_, "%s\t", e->dameNombre().c_str());
        std::fprintf(surfaceTemperatureFile_, "\n");
    }
}

// Sets the accepted slot only, since every pass fills slot 1 before anything reads it. To be
// called between construction and the first step, whose history advance already uses these values.
void ZonalZone::setInitialSurfaceTemperatures(float t) {
    for (size_t i = 0; i < elements_.size(); ++i) faceTemperature_[i][0] = farFaceTemperature_[i][0] = t;
}

// The outer value goes to the far face of every element, partitions between zones included.
void ZonalZone::setInitialSurfaceConcentrations(float interior, float exterior) {
    for (size_t k = 0; k < surfaceConcentration_.size(); ++k)
        for (size_t i = 0; i < elements_.size(); ++i) {
            surfaceConcentration_[k][i][0] = interior;
            farSurfaceConcentration_[k][i][0] = exterior;
        }
}

// Positive when the faces warm the air: 10 m2 with a coefficient of 3, 2 K above the air, adds 60
// W. Uses the zone's mean air temperature, not the one next to each face, and counts windows.
float ZonalZone::surfaceConvection() const {
    float q = 0.0f;
    for (size_t i = 0; i < elements_.size(); ++i)
        q += insideConvection_[i] * elements_[i]->dameArea(0) * (faceTemperature_[i][0] - airTemperature_);
    return q;
}

// ---------------------------------------------------------------------------------
// Time step

float ZonalZone::interpolate(const std::vector<float>& serie) const {
    // Straight line between the values of this hour and the next: at hour 10.5, with 20 and 22
    // stored for hours 10 and 11, the answer is 21. In the last hour of the run, or past the end
    // of a shorter series, the last usable value is held; an empty series gives 0.
    const int h = int(hour_);
    if (serie.empty()) return 0.0f;
    const auto k = size_t(std::min(h, int(serie.size()) - 1));
    if (h >= entorno_.numHoras - 1 || k + 1 >= serie.size()) return serie[k];
    return serie[k] + (hour_ - float(h)) * (serie[k + 1] - serie[k]);
}

// The zonal method only counts as active after four days of run. Until then writeStepResults takes
// the room's air and concentrations from the mean over the faces, as with the other methods.
bool ZonalZone::zonalModelActive() const { return method() == metodoZonal && hour_ >= 96.0f; }

// The fraction of the hour is dropped, so schedules and film coefficients stay constant through
// the hour, where interpolate would slide between values.
float ZonalZone::atHour(const std::vector<float>& serie) const { return valorHora(serie, int(hour_)); }

// Answers -1 when neither face is outside. Callers rely on the sign to choose between outdoor
// series and neighbour values, and face 0 wins if both are outside.
int ZonalZone::exteriorCode(int i) const {
    const Elemento* e = elements_[size_t(i)];
    if (e->dameCodigoCara(0) >= 0) return e->dameCodigoCara(0);
    if (e->dameNumCaras() > 1 && e->dameCodigoCara(1) >= 0) return e->dameCodigoCara(1);
    return -1;
}

// An element with a single face, or with both faces on this zone, answers the zone's own position,
// which the far-side code treats as a separate case. The -1 belongs to exterior elements, so
// callers must rule those out before converting the result to an unsigned index.
int ZonalZone::otherZone(int i) const {
    const Elemento* e = elements_[size_t(i)];
    if (exteriorCode(i) >= 0) return -1;
    const int otro = e->dameCodigoCara(0) == zoneCode_ && e->dameNumCaras() > 1 ? e->dameCodigoCara(1)
                                                                                : e->dameCodigoCara(0);
    return indiceZona(otro);
}

void ZonalZone::timeStep(int paso, const IntercambioZonas& intercambio) {
    ComunZonas& comun = entorno_.comun;
    // The flag lives in the environment, outside the zone, so only the first zone to step sets the
    // starting temperature. It has to happen before startStep, which spreads that temperature over
    // the faces.
    if (comun.primeraLlamada) {
        comun.ultimaTemperaturaAire = entorno_.defectos.tIniDiferenciasFinitas;
        comun.primeraLlamada = false;
    }
    Concentraciones concentraciones{};
    step_ = paso;
    startStep();
    // Hours since the start of the run, with a fraction: step 9 of 600 s is hour 1.5. The series
    // lookups below depend on it.
    hour_ = float(paso) * entorno_.pasoTiempo / 3600.0f;
    for (size_t i = 0; i < elements_.size(); ++i) {
        elements_[i]->ponValorZona(adjacentAirTemperature_[i]);
        elements_[i]->ponTiempoActual(hour_);
    }
    // The calls depend on each other in this order: the far side of an element within the zone
    // copies the mean radiant temperature, the windows need the far-side values, and the radiant
    // loads collect the sun the windows report. advanceElements stays outside the pass loop
    // because it moves wall histories one step on; the passes then solve again and again with the
    // same response terms.
    computeFilmCoefficients();
    computeMeanRadiantTemperatures();
    computeFarSideConditions(intercambio);
    advanceElements(paso, intercambio);
    updateWindows();
    computeRadiantLoads(intercambio);
    // The faces and the air in turn: the step's passes at least, then, for the ideal
    // system, on until the air settles, every pass from the air's state at the start of
    // the step, so that the furniture's capacity is taken once a step (the other methods
    // keep their passes, each of which moves the air on).
    const int pasadas = entorno_.pasoTiempo >= 3600.0f ? 4 : 2;
    const bool hastaAsentar = method() == metodoSistemaIdeal;
    // Kept so that each pass of the ideal system can start from the same air state; without
    // restoring it, every extra pass would count as further elapsed time.
    const float t0 = previousAirTemperature_, w0 = previousHumidityRatio_;
    float anterior = airTemperature_;
    for (int p = 0; p < maxPasadas; ++p) {
        if (hastaAsentar) {
            previousAirTemperature_ = t0;
            previousHumidityRatio_ = w0;
        }
        solveSurfaceTemperatures(paso, intercambio);
        // Must come between the solution and the acceptance: solveSurfaceTemperatures fills a
        // window's slot 1 with its old value, and the window step then works on that slot before
        // it is accepted.
        updateWindows();
        acceptSurfaceValues();
        computeMeanRadiantTemperatures();
        airBalance(concentraciones);
        const bool asentado = std::fabs(airTemperature_ - anterior) < toleranciaPasadas;
        anterior = airTemperature_;
        // With steps of 600 s the earliest exit is after the second pass, with hourly steps after
        // the fourth. The ideal system also needs the air to have moved less than the tolerance;
        // if it never settles, the loop ends at maxPasadas and the last pass stands.
        if (p + 1 >= pasadas && (asentado || !hastaAsentar)) break;
    }
    writeStepResults(concentraciones);
    if (surfaceTemperatureFile_) {
        for (const auto& t : faceTemperature_) std::fprintf(surfaceTemperatureFile_, "%f\t", double(t[0]));
        std::fprintf(surfaceTemperatureFile_, "\n");
    }
}

// The air next to every face starts at the last balance's temperature; the
// concentrations at the zone's own of the previous step.
void ZonalZone::startStep() {
    adjacentAirTemperature_.assign(elements_.size(), entorno_.comun.ultimaTemperaturaAire);
    for (size_t k = 0; k < adjacentConcentration_.size(); ++k)
        adjacentConcentration_[k].assign(elements_.size(), concentration_[k]);
}

void ZonalZone::computeFilmCoefficients() {
    const ValoresPorDefecto& d = entorno_.defectos;
    // The zone face takes the default indoor coefficients. The far face takes the outside
    // surface's values of the hour, or the indoor ones again when there is another room behind it.
    for (size_t i = 0; i < elements_.size(); ++i) {
        insideConvection_[i] = d.hcInt;
        insideRadiation_[i] = d.hrInt;
        const int s = exteriorCode(int(i));
        if (s >= 0) {
            const SeriesSuperficie& sup = entorno_.exterior.superficie(s);
            farConvection_[i] = atHour(sup.hConvExt);
            farRadiation_[i] = atHour(sup.hRadExt);
        } else {
            farConvection_[i] = d.hcInt;
            farRadiation_[i] = d.hrInt;
        }
        for (size_t k = 0; k < insideMassTransfer_.size(); ++k) {
            insideMassTransfer_[k][i] = d.hpInt;
            farMassTransfer_[k][i] = s >= 0 ? d.hpOut : d.hpInt;
        }
    }
}

// Every face exchanges long-wave radiation with one mean radiant temperature, the
// area-weighted mean of all the zone's faces, its own included, so that what the faces
// give each other sums to nothing. Each face seeing the mean of the others only made a
// large warm face (a sunlit floor) give away more than the rest took: part of the sun
// that entered never reached the air.
void ZonalZone::computeMeanRadiantTemperatures() {
    // Weighted by area over the accepted temperatures: 10 m2 at 20 C and 30 m2 at 24 C give 23 C.
    // With no area at all each face sees its own temperature, so the radiant exchange vanishes.
    float suma = 0.0f, area = 0.0f;
    for (size_t j = 0; j < elements_.size(); ++j) {
        suma += elements_[j]->dameArea(0) * faceTemperature_[j][0];
        area += elements_[j]->dameArea(0);
    }
    for (size_t i = 0; i < elements_.size(); ++i)
        meanRadiantTemperature_[i] = area > 0.0f ? suma / area : faceTemperature_[i][0];
}

void ZonalZone::computeFarSideConditions(const IntercambioZonas& x) {
    const auto yo = size_t(zoneIndex());
    for (size_t i = 0; i < elements_.size(); ++i) {
        const int s = exteriorCode(int(i));
        if (s >= 0) {
            const SeriesSuperficie& sup = entorno_.exterior.superficie(s);
            farAirTemperature_[i] = interpolate(sup.tAire);
            farRadiantTemperature_[i] = interpolate(sup.tRadiante);
        } else if (const auto otra = size_t(otherZone(int(i))); otra == yo) {
            // Both sides of the element are in this room, so the far side sees the same air and
            // radiant temperature as the near one.
            farAirTemperature_[i] = adjacentAirTemperature_[i];
            farRadiantTemperature_[i] = meanRadiantTemperature_[i];
        } else {
            // A partition starts the step with both sides taken from the exchanged values, this
            // zone's own included. The radiant one lasts for the first solution only, since
            // timeStep recomputes it after each pass.
            adjacentAirTemperature_[i] = x.aire[yo];
            meanRadiantTemperature_[i] = x.radiante[yo];
            farAirTemperature_[i] = x.aire[otra];
            farRadiantTemperature_[i] = x.radiante[otra];
        }
        // Outdoor air is taken as free of pollutants. Behind an interior element the far side gets
        // this zone's own concentration, so no pollutant difference between rooms is carried
        // through partitions.
        for (size_t k = 0; k < farConcentration_.size(); ++k)
            farConcentration_[k][i] = s >= 0 ? 0.0f : adjacentConcentration_[k][i];
    }
}

// Histories one step on; the step's response terms of every opaque element and panel.
void ZonalZone::advanceElements(int paso, const IntercambioZonas& x) {
    // Cleared first because the loop below fills only walls and panels: windows keep zeros and
    // nothing is left over from the previous step.
    for (auto* v : {&responseInside_, &responseFar_, &responseCross_, &historyInside_, &historyFar_})
        v->assign(elements_.size(), 0.0f);
    for (auto& k : pollutantResponse_) k.assign(elements_.size(), {0, 0, 0, 0, 0});
    const SeriesClima& clima = entorno_.exterior.clima();
    for (size_t i = 0; i < elements_.size(); ++i) {
        Elemento& e = *elements_[i];
        if (elementKind_[i] == 0) {
            // The zone's face goes as face 1 whichever face code names it.
            e.avanzarHistoria(farFaceTemperature_[i][0], faceTemperature_[i][0]);
            e.dameCoeficientesPaso(responseInside_[i], responseFar_[i], responseCross_[i], historyInside_[i],
                                   historyFar_[i]);
            for (size_t k = 0; k < pollutantResponse_.size(); ++k) {
                e.avanzarContaminante(int(k), farSurfaceConcentration_[k][i][0], surfaceConcentration_[k][i][0]);
                auto& r = pollutantResponse_[k][i];
                e.dameCoefsContaminante(int(k), r[0], r[1], r[2], r[3], r[4]);
            }
        } else if (elementKind_[i] == 2) {
            // A panel tied to a circuit draws its water from that zone's pond, as last exchanged.
            // Otherwise, with a radiator, it receives the cooled outlet water while the night
            // schedule is on and the water as it entered the radiator when it is off.
            if (const int c = e.dameCircuito(); c >= 0) {
                e.ponTemperaturaEntradaAgua(x.estanque.at(size_t(c)));
            } else if (e.tieneRadiadorAgua && e.radiadorAgua) {
                WaterRadiator& r = *e.radiadorAgua;
                r.calcular(interpolate(clima.tSeca), interpolate(clima.tCielo));
                e.ponTemperaturaEntradaAgua(atHour(r.programaNoche) != 0.0f ? r.temperaturaSalida
                                                                            : r.temperaturaEntrada);
            }
            // The nodal step wants the temperature of face 1 first and of face 0 second, so the
            // zone and far temperatures swap places according to which face looks into the zone.
            const float t1 = e.dameCodigoCara(1) == zoneCode_ ? faceTemperature_[i][0] : farFaceTemperature_[i][0];
            const float t0 = e.dameCodigoCara(1) == zoneCode_ ? farFaceTemperature_[i][0] : faceTemperature_[i][0];
            e.avanzarPasoNodos(paso, t1, t0);
            e.calcularHistoriaNodos(paso);
            panelOutletTemperature_ = e.dameTemperaturaSalidaAgua();
            panelWaterFlow_ = e.dameCaudalAgua();
            // The panel's nodal coefficients are for its whole area. Dividing by it brings them to
            // the per-m2 basis of the film coefficients, so panels and walls share one surface
            // balance.
            const float a = e.dameArea(0);
            responseFar_[i] = cociente(e.dameCoeficienteNodos(0, 0), a);
            responseInside_[i] = cociente(e.dameCoeficienteNodos(1, 1), a);
            responseCross_[i] = cociente(e.dameCoeficienteNodos(1, 0), a);
            historyFar_[i] = cociente(e.dameTerminoIndependiente(0), a);
            historyInside_[i] = cociente(e.dameTerminoIndependiente(1), a);
        }
    }
}

void ZonalZone::updateWindows() {
    // Windows receive radiant temperatures where walls receive face temperatures in
    // avanzarHistoria. The adjacent air goes in first, and the direct step works on slot 1 of both
    // faces, so the accepted values stay as they were until acceptSurfaceValues.
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elementKind_[i] != 1) continue;
        Elemento& e = *elements_[i];
        e.ponValorZona(adjacentAirTemperature_[i]);
        e.avanzarHistoria(farRadiantTemperature_[i], meanRadiantTemperature_[i]);
        e.calcularPasoDirecto(farFaceTemperature_[i][1], faceTemperature_[i][1], insideRadiantLoad_[i]);
    }
}

// The radiant part of the gains and the sun the windows let in, on the faces in their
// shares.
void ZonalZone::computeRadiantLoads(const IntercambioZonas& x) {
    const CondicionesOperacionales& c = operatingConditions_;
    // Only the non-convective part is radiated: 5 W/m2 of people with a convective fraction of 0.4
    // over 20 m2 put 60 W on the faces.
    float porArea = floorArea_ * (atHour(people_) * (1.0f - c.fraccionConvectivaOcupantes) +
                                  atHour(lighting_) * (1.0f - c.fraccionConvectivaIluminacion) +
                                  atHour(equipment_) * (1.0f - c.fraccionConvectivaEquipos));
    // Beam sun is kept apart because it has shares of its own; the diffuse sun joins the gains in
    // porArea, which is spread by area. The area summed here is that of the faces other than
    // windows.
    float directa = 0.0f, area = 0.0f;
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elementKind_[i] != 1) {
            area += elements_[i]->dameArea(0);
            continue;
        }
        float d = 0.0f, f = 0.0f;
        elements_[i]->dameSolarTransmitido(d, f);
        directa += d;
        porArea += f;
    }
    // Mean load over the non-window faces. Neighbours receive it through the exchange as the
    // radiant load on their far side of a partition.
    radiantLoadPerArea_ = cociente(directa + porArea, area);
    const auto yo = size_t(zoneIndex());
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Shares distribute watts, so each face's part is divided by its own area: 400 W of beam
        // sun with a share of 0.6 on a 20 m2 floor is 12 W/m2.
        insideRadiantLoad_[i] =
            cociente(directa * beamShare_[i] + porArea * diffuseShare_[i], elements_[i]->dameArea(0));
        farRadiantLoad_[i] = 0.0f;
        if (elementKind_[i] == 1) continue;
        if (const int s = exteriorCode(int(i)); s >= 0) {
            // The outer face's absorptance weights the outside irradiance.
            const Elemento& e = *elements_[i];
            const float a = e.dameAbsortividad(e.dameCodigoCara(0) == s ? 0 : 1);
            const SeriesSuperficie& sup = entorno_.exterior.superficie(s);
            // With an absorptance of 0.6, 100 W/m2 diffuse and 400 W/m2 direct load the outer face
            // with 300 W/m2.
            farRadiantLoad_[i] = a * (interpolate(sup.radDifusa) + interpolate(sup.radDirecta));
        } else if (const auto otra = size_t(otherZone(int(i))); otra == yo) {
            farRadiantLoad_[i] = insideRadiantLoad_[i];
        } else {
            farRadiantLoad_[i] = x.cargaRadiante[otra];
        }
    }
}

// Both faces of every opaque element and panel from its two surface balances.
void ZonalZone::solveSurfaceTemperatures(int paso, const IntercambioZonas& x) {
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Windows have no wall response to solve. Their old values are carried into slot 1, where
        // the updateWindows that follows each solution works on them.
        if (elementKind_[i] == 1) {
            faceTemperature_[i][1] = faceTemperature_[i][0];
            farFaceTemperature_[i][1] = farFaceTemperature_[i][0];
            continue;
        }
        // Local copies, because a roof pond changes the far side for this element and pass only;
        // the stored outdoor conditions must survive for the next pass.
        float hc2 = farConvection_[i], hr2 = farRadiation_[i], ta2 = farAirTemperature_[i],
              tr2 = farRadiantTemperature_[i], q2 = farRadiantLoad_[i];
        if (elements_[i]->tieneEstanque && elements_[i]->estanque)
            solveRoofPond(paso, int(i), x, hc2, hr2, ta2, tr2, q2);
        const float hc = insideConvection_[i], hr = insideRadiation_[i];
        const float a = responseInside_[i], b = responseFar_[i], c = responseCross_[i];
        // Each face's balance is linear in both face temperatures, conduction entering through the
        // response terms and the history, which gives two equations solved by Cramer's rule. For a
        // steady wall with own terms -2, cross term 2 and no history, coefficients of 8 on both
        // sides, no radiation, outdoors at 0 C and the room at 20 C: a11 = a22 = -10, b1 = 0, b2 =
        // -160, det = 96, so the outer face is at 3.33 C and the inner one at 16.67 C.
        const float a11 = b - hc2 - hr2, a22 = a - hc - hr;
        const float b1 = -historyFar_[i] - hc2 * ta2 - hr2 * tr2 - q2;
        const float b2 = -historyInside_[i] - hc * adjacentAirTemperature_[i] - hr * meanRadiantTemperature_[i] -
                         insideRadiantLoad_[i];
        const float det = a11 * a22 - c * c;
        if (det != 0.0f) {
            farFaceTemperature_[i][1] = (b1 * a22 - c * b2) / det;
            faceTemperature_[i][1] = (a11 * b2 - c * b1) / det;
        } else {
            // Without a unique solution the faces keep their accepted temperatures.
            farFaceTemperature_[i][1] = farFaceTemperature_[i][0];
            faceTemperature_[i][1] = faceTemperature_[i][0];
        }
    }
    for (size_t k = 0; k < surfaceConcentration_.size(); ++k)
        for (size_t i = 0; i < elements_.size(); ++i) {
            auto& cs = surfaceConcentration_[k][i];
            auto& cf = farSurfaceConcentration_[k][i];
            // Only walls exchange pollutants with their material; windows and panels keep the
            // concentration they had.
            if (elementKind_[i] != 0) {
                cs[1] = cs[0];
                cf[1] = cf[0];
                continue;
            }
            const auto& p = pollutantResponse_[k][i];
            const float hm = insideMassTransfer_[k][i], hm2 = farMassTransfer_[k][i];
            // Unlike the temperatures, the two faces are solved separately: each uses the accepted
            // concentration of the other, and the repeated passes of the step couple them. A zero
            // divisor gives a concentration of 0.
            cs[1] = cociente(-p[2] * cf[0] - p[3] - hm * adjacentConcentration_[k][i], p[0] - hm);
            cf[1] = cociente(-p[2] * cs[0] - p[4] - hm2 * farConcentration_[k][i], p[1] - hm2);
        }
}

// A roof pond takes the outer face's place: the water temperature of the step from the
// outdoor side, the roof below and the water returning to it.
void ZonalZone::solveRoofPond(int paso, int i, const IntercambioZonas& x, float& hcFar, float& hrFar, float& taFar,
                              float& trFar, float& qFar) {
    const auto k = size_t(i);
    Elemento& e = *elements_[k];
    WaterPondSurface& pond = *e.estanque;
    const SeriesClima& clima = entorno_.exterior.clima();
    const int h = int(hour_);
    float caudal = 0.0f, calor = 0.0f;
    for (int c : pond.zonas) {
        // A code from 0 up is a zone whose panel returns water here, its flow multiplied by the
        // number of such zones, or by 1 if no multiplier is stored. Other codes stand for the
        // pond's radiator, if it has one, whose flow follows its night schedule.
        if (c >= 0) {
            const auto z = size_t(c);
            const float m = z < entorno_.multiplicadores.size() ? entorno_.multiplicadores[z] : 1.0f;
            caudal += x.caudalPanel.at(z) * m;
            calor += x.caudalPanel.at(z) * m * x.salidaPanel.at(z);
        } else if (pond.tieneRadiador()) {
            WaterRadiator& r = *pond.radiador;
            caudal = r.caudalAgua * valorHora(r.programaNoche, h) * r.anchoRadiador;
            r.calcular(atHour(clima.tSeca), atHour(clima.tCielo));
            calor = caudal * r.temperaturaSalida;
        }
    }
    CorrienteAire exterior;
    exterior.pont_w(interpolate(clima.tSeca), interpolate(clima.humedadAbs), presionAtmosferica);
    const int s0 = e.dameCodigoCara(0) >= 0 ? e.dameCodigoCara(0) : exteriorCode(i);
    const SeriesSuperficie& sup = entorno_.exterior.superficie(exteriorCode(i));
    const SeriesSuperficie& sup0 = entorno_.exterior.superficie(s0);
    EntradaEstanque en;
    en.ta = taFar;
    en.trad = trFar;
    en.thumeda = exterior.dame("th");
    en.hr = exterior.dame("hr");
    en.viento = 1.0f;
    // Heat exchanged with the roof deck under the water, from the same response terms as the far
    // face's balance but with the accepted temperatures, since this pass has not solved the face
    // yet.
    en.q = responseFar_[k] * farFaceTemperature_[k][0] + responseCross_[k] * faceTemperature_[k][0] + historyFar_[k];
    en.hcExt = hcFar;
    en.hrExt = hrFar;
    // The factor turns degrees into radians, pi/180: 60 degrees become 1.047.
    en.angulo = atHour(sup0.anguloIncidencia) * 0.01745329f;
    en.difusa = atHour(sup.radDifusa);
    en.directa = atHour(sup.radDirecta);
    en.caudalRetorno = caudal;
    // Mean of the returning water weighted by flow: 0.1 at 24 C and 0.3 at 28 C mix to 27 C. With
    // no flow the result is 0.
    en.temperaturaRetorno = cociente(calor, caudal);
    const float agua = pond.calcularTemperaturaAgua(paso, h, en);
    pondEvaporation_ += pond.tasaEvaporacion * e.dameArea(0);
    pondTemperature_ = agua;
    // The radiator is fed with pond water, so its next calculation starts from this temperature.
    if (pond.tieneRadiador()) pond.radiador->temperaturaEntrada = agua;
    // The caller's far-side values are rewritten for a face under water: the sun is what gets
    // through to the bottom, and the water temperature stands in for the air.
    qFar = pond.dameFraccionDifusaFondo(h) * en.difusa + pond.dameFraccionDirectaFondo(h, en.angulo) * en.directa;
    hcFar = WaterPondSurface::dameCoefAguaFondo(agua, taFar);
    taFar = agua;
    // A zero coefficient removes radiation to the surroundings from the face's balance, so the
    // temperature given with it has no effect.
    trFar = 0.0f;
    hrFar = 0.0f;
}

// Copying only once all faces are solved makes the result independent of element order: during a
// pass every reader still sees the previous pass's values.
void ZonalZone::acceptSurfaceValues() {
    for (size_t i = 0; i < elements_.size(); ++i) {
        faceTemperature_[i][0] = faceTemperature_[i][1];
        farFaceTemperature_[i][0] = farFaceTemperature_[i][1];
    }
    for (size_t k = 0; k < surfaceConcentration_.size(); ++k)
        for (size_t i = 0; i < elements_.size(); ++i) {
            surfaceConcentration_[k][i][0] = surfaceConcentration_[k][i][1];
            farSurfaceConcentration_[k][i][0] = farSurfaceConcentration_[k][i][1];
        }
}

// The room's air by the zonal model: the zone's surfaces in, the air next to each
// element and the room's means out.
void ZonalZone::zonalModelStep(int paso) {
    // The domain works in kelvin and the zone in degrees Celsius, so temperatures gain 273.15 on
    // the way in and lose it on the way out.
    for (size_t i = 0; i < elements_.size(); ++i) domain_->setSurfaceTemperature(int(i), faceTemperature_[i][0] + 273.15f);
    for (size_t k = 0; k < surfaceConcentration_.size(); ++k)
        for (size_t i = 0; i < elements_.size(); ++i) {
            float emision = 0.0f;
            elements_[i]->dameTasaEmision(int(k), emision);
            domain_->setSurfaceConcentration(int(k), int(i), surfaceConcentration_[k][i][0]);
            domain_->setSurfaceEmission(int(k), int(i), emision);
        }
    zonalModel_->prepareStep(paso, entorno_.pasoTiempo, hour_, int(atHour(systemConditions_.ventilador)));
    const auto celdas = size_t(zonalModel_->cellCount());
    std::vector<std::vector<float>> enCeldas;
    // One list per pollutant, with every cell starting at the room's current concentration.
    for (float c : concentration_) enCeldas.emplace_back(celdas, c);
    zonalModel_->solveStep(enCeldas);
    domain_->writeCorrespondence(zonalModel_->cells(), entorno_.carpetaTmp);
    for (size_t i = 0; i < elements_.size(); ++i) {
        adjacentAirTemperature_[i] = domain_->adjacentTemperature(int(i)) - 273.15f;
        for (size_t k = 0; k < adjacentConcentration_.size(); ++k)
            adjacentConcentration_[k][i] = domain_->adjacentConcentration(int(k), int(i));
    }
    airTemperature_ = zonalModel_->meanTemperature() - 273.15f;
    const auto& medias = zonalModel_->meanConcentrations();
    // Stops at the shorter of the two lists, so a pollutant the model does not report keeps its
    // previous value.
    for (size_t k = 0; k < concentration_.size() && k < medias.size(); ++k)
        meanConcentration_[k] = concentration_[k] = medias[k];
    domain_->setAirTemperature(airTemperature_ + 273.15f);
    // The step's means and cells have been taken from the model above, before it is released.
    zonalModel_->releaseStep();
    writeZonalResults();
}

void ZonalZone::writeZonalResults() {
    // Opened for writing anew each time, so it holds just the latest step: element and
    // temperature, then element, pollutant and concentration, then a row of twelve zeros.
    std::FILE* f = abrir(entorno_.carpetaTmp, numerado("$$$RESU%03d.txt", zoneIndex() + 1), "w");
    if (f == nullptr) return;
    for (size_t i = 0; i < elements_.size(); ++i) std::fprintf(f, "%d %f\n", int(i), double(adjacentAirTemperature_[i]));
    for (size_t i = 0; i < elements_.size(); ++i)
        for (size_t j = 0; j < adjacentConcentration_.size(); ++j)
            std::fprintf(f, "%d %d %f\n", int(i), int(j), double(adjacentConcentration_[j][i]));
    for (int k = 0; k < 12; ++k) std::fprintf(f, "%f ", 0.0);
    std::fprintf(f, "\n");
    std::fclose(f);
}

// ---------------------------------------------------------------------------------
// End of step and files

void ZonalZone::writeStepResults(const Concentraciones& c) {
    const ComunZonas& comun = entorno_.comun;
    // The last air balance becomes the temperature next to every face, replacing what the faces
    // had during the passes. This is the uniform value neighbours will see through the exchange.
    adjacentAirTemperature_.assign(elements_.size(), comun.ultimaTemperaturaAire);
    for (size_t k = 0; k < adjacentConcentration_.size(); ++k) adjacentConcentration_[k].assign(elements_.size(), c[k]);
    totalLoad_ = comun.resumen.cargaSensible + comun.resumen.cargaLatente;
    // While the zonal model is active the means it gave are kept. Otherwise they are averaged over
    // the faces, which were just given one common value, so the mean is that value.
    if (!zonalModelActive()) {
        float suma = 0.0f;
        for (float t : adjacentAirTemperature_) suma += t;
        airTemperature_ = suma / float(elements_.size());
        for (size_t k = 0; k < meanConcentration_.size(); ++k) {
            float s = 0.0f;
            for (float v : adjacentConcentration_[k]) s += v;
            meanConcentration_[k] = s / float(elements_.size());
        }
    }
    // Called before the results file is tested, so its totals build up even when that file is not
    // open.
    writeFUlaw();
    if (resultsFile_) {
        const ResumenPaso& r = comun.resumen;
        // Columns are the run hour, hour of the day, air temperature, sensible load and latent
        // load, followed by one mean concentration per pollutant.
        std::fprintf(resultsFile_, "%f %f %f %f %f ", double(hour_), double(r.horaDelDia), double(airTemperature_),
                     double(r.cargaSensible), double(r.cargaLatente));
        for (float v : meanConcentration_) std::fprintf(resultsFile_, "%f ", double(v));
        std::fprintf(resultsFile_, "\n");
    }
}

// The evaporative-cooling estimate of the zones of methods 2 to 5, written once at the
// step that ends hour 6599 of a 600-s run.
void ZonalZone::writeFUlaw() {
    // 39594 x 600 / 3600 = 6599. The step number is fixed, so with another time step it falls at a
    // different hour, and a run that ends earlier writes nothing.
    constexpr int pasoEscritura = 39594;
    const int metodo = method();
    const bool ideal = metodo == metodoFullyMixed || metodo == metodoSistemaIdeal;
    const bool torre = metodo == metodoFullyMixedPdec || metodo == metodoSistemaIdealPdec;
    if (!ideal && !torre) return;
    const ResumenPaso& r = entorno_.comun.resumen;
    // The accumulators sit in the shared environment, so the zones that use it add to the same
    // totals.
    AcumuladoresFUlaw& a = entorno_.comun.fulaw;
    const float dt = entorno_.pasoTiempo / 3600.0f;
    const int h = int(hour_);
    const bool enPeriodo = h >= 0 && h <= 6599;
    if (ideal) {
        // The second estimate's flow grows with the root of the wet-bulb depression: a difference
        // of 12 K gives 0.1 x sqrt(0.75 x 12 / 5) = 0.134. No depression means no flow.
        const float dtwb = r.temperaturaExterior - r.temperaturaHumedaExterior;
        const float v = dtwb > 0.0f ? 0.1f * std::sqrt(0.75f * dtwb / 5.0f) : 0.0f;
        float q1 = 0.0f, q2 = 0.0f;
        if (r.humedadRelativaExterior < 90.0f) {
            const float te = r.temperaturaExterior - 0.75f * dtwb;
            if (te < 26.0f) {
                // Cooling is negative, so max keeps the smaller of what the evaporated air can
                // remove and what the zone needs. Outdoors at 34 C with a wet bulb of 22 C, te is
                // 25 C and the first limit is -101.7: a load of -80 is met in full, one of -120
                // only up to -101.7.
                q1 = std::max(-0.1f * 1017.0f * (26.0f - te), r.cargaSensible);
                q2 = std::max(-v * 1017.0f * (26.0f - te), r.cargaSensible);
                a.horasEvaporativas += 1.0f;
            }
        }
        if (enPeriodo) {
            if (r.cargaSensible <= 0.0f) {
                // Load times the step in hours adds up energy; steps with a heating load are left
                // out of both sums.
                a.refrigeracion += dt * r.cargaSensible;
                a.total += dt * (r.cargaSensible + r.cargaLatente);
            }
            if (r.cargaSensible < 0.0f) a.pasosRefrigeracion += 1.0f;
            a.evaporativa1 += dt * q1;
            a.evaporativa2 += dt * q2;
        }
        if (step_ == pasoEscritura)
            if (std::FILE* f = abrir(entorno_.carpetaTmp, "FUlaw.txt", "w")) {
                // The two step counters become hours here when multiplied by dt: 60 steps of 600 s
                // are 10 hours.
                std::fprintf(f, "%f \n%f \n%f \n%f \n%f \n%f \n%f \n%f \n", double(a.refrigeracion),
                             double(a.evaporativa1), double(a.refrigeracion - a.evaporativa1), double(a.evaporativa2),
                             double(cociente(a.evaporativa2, a.evaporativa1)), double(dt * a.pasosRefrigeracion),
                             double(dt * a.horasEvaporativas), double(a.total));
                std::fclose(f);
            }
        return;
    }
    if (enPeriodo && r.cargaSensible <= 0.0f) {
        a.refrigeracion += dt * r.cargaSensible;
        const float infiltracion = atHour(operatingConditions_.infiltracionHoraria) * 1.2f / 3600.0f * floorArea_;
        // A step counts towards the tower's hours only when the system takes no outdoor air at all
        // and the supply flow passes either of the two limits, each with a margin of 0.001.
        if ((infiltracion - 0.001f <= r.caudalImpulsion || r.caudalImpulsion <= 0.01f * floorArea_ + 0.001f) &&
            r.caudalAireExterior == 0.0f)
            a.horasTorre += dt;
        a.total += dt * (r.cargaSensible + r.cargaLatente);
    }
    // Append mode puts these three lines after whatever FUlaw.txt already holds, whereas the ideal
    // methods above start the file afresh.
    if (step_ == pasoEscritura)
        if (std::FILE* f = abrir(entorno_.carpetaTmp, "FUlaw.txt", "a+")) {
            std::fprintf(f, "%f \n%f \n%f \n", double(a.refrigeracion), double(a.horasTorre), double(a.total));
            std::fclose(f);
        }
}

}  // namespace holva
