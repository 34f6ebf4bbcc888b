#include "engine/elementos/Muro1D.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/TextoIncumplimiento.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace holva {

namespace {

constexpr int maxCapasMuro = 20;
constexpr float limiteEspesorVapor = 10000.0f;   // m of still air
constexpr float espesorMinimoResistencia = 0.01f;


// The wall's record, looked up as an exterior wall, a roof, then an interior wall.
LeerBDL buscarRegistro(const LeerBDL& lector, const std::string& nombreMuro) {
    const std::string clave = entreComillas(nombreMuro);
    for (const char* tipoRegistro : {"EXTERIOR-WALL", "ROOF"}) {
        LeerBDL registro(lector, tipoRegistro, clave);
        if (registro.tieneTexto()) return registro;
    }
    return LeerBDL(lector, "INTERIOR-WALL", clave);
}

}  // namespace

std::string entreComillas(const std::string& nombre) {
    return !nombre.empty() && nombre.front() == '"' ? nombre : "\"" + nombre + "\"";
}

Muro1D::Muro1D(const EntornoElementos& e, const LeerBDL& lector, const std::string& nombreMuro,
               const std::array<float, 2>& areas, const std::array<int, 2>& codigos, bool invertidas)
    : Muro1D(e, "onedimensional_wall", nombreMuro, areas, codigos, invertidas) {
    leerMuro(lector, false);
}

Muro1D::Muro1D(CopiaZonal, const EntornoElementos& e, const LeerBDL& lector, const std::string& nombreMuro,
               const std::array<float, 2>& areas, const std::array<int, 2>& codigos,
               const std::vector<int>* zonasEstanque)
    : Muro1D(e, "onedimensional_wall", nombreMuro, areas, codigos, false) {
    static const std::vector<int> ninguna;
    leerMuro(lector, true, zonasEstanque ? zonasEstanque : &ninguna);
}

// The wall record; a zonal copy keeps the element defaults for the requirement flag
// and the outside film functions.
void Muro1D::leerMuro(const LeerBDL& lector, bool copiaZonal, const std::vector<int>* zonasEstanque) {
    const LeerBDL registro = buscarRegistro(lector, nombre);
    entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + nombre);
    metodoConduccion = entorno.metodoDirecto ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
    tipoCalculo = entorno.metodoDirecto && entorno.hayContaminantes ? "POLLUTANT" : "THERMAL";

    std::string texto;
    if (registro.leerTexto("INT-WALL-TYPE", texto) == 0) {
        Util::quitarComillas(texto);
        tipo = texto == "ADIABATIC" ? "PARTY-WALL" : texto;
    }
    if (!copiaZonal) {
        texto.clear();
        comprobarRequisitos = registro.leerTexto("COMPROBAR-REQUISITOS-MINIMOS", texto) < 0 || texto == "YES";
        funcionHcExt = buscarFuncion(registro, "OUTSIDE-FILM-CONV-COEF-FUNCTION");
        funcionHrExt = buscarFuncion(registro, "OUTSIDE-FILM-RAD-COEF-FUNCTION");
    }

    const std::string malDefinida = "CONSTRUCTION del muro mal definida: " + nombre;
    std::string nombreConstruccion;
    entorno.global.comprobar(registro.leerTexto("CONSTRUCTION", nombreConstruccion) == 0, malDefinida);
    const LeerBDL construccion(lector, "CONSTRUCTION", nombreConstruccion);
    entorno.global.comprobar(construccion.tieneTexto(), "No se encuentra: " + nombreConstruccion);
    registro.leerReal("ABSORPTANCE", absortividadCara0);
    funcionAbsortividad = buscarFuncion(registro, "ABSORPTANCE-FUNCTION");
    emisividadCara0 = emisividadCara1 = 0.9f;
    const bool contaminantes = tipoCalculo == "POLLUTANT";
    if (contaminantes) leerRecubrimiento(lector, construccion);
    leerConstruccion(lector, construccion, malDefinida, copiaZonal);
    if (contaminantes && !esConstruccionU) crearModelosContaminantes(lector);
    if (entorno.dispositivos) entorno.dispositivos->crear(*this, lector, registro, true, zonasEstanque);
    capas.calcularEspesorEquivalenteVapor(limiteEspesorVapor);
}

Muro1D::Muro1D(const EntornoElementos& e, int numeroParticion, const std::array<float, 2>& areas,
               const std::array<int, 2>& codigos)
    : Muro1D(e, "onedimensional_wall", "", areas, codigos, false) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "PARTICION-%03d-E%03d-E%03d", numeroParticion, indiceZona(codigos[0]),
                  indiceZona(codigos[1]));
    nombre = texto;
    entorno.global.comprobar(
        !entorno.metodoDirecto,
        "EXCEPCION GRAVE: Se esta utilizando con metodo directo la detecci\xF3n autom\xE1tica de cerramientos "
        "interiores (particiones). Deberia seleccionar en el fichero de valores por defecto INTERNAL-PARTITIONS = "
        "DIRECTO El programa se cerrar\xE1");
    const auto& d = entorno.defectos;
    absortividadCara0 = absortividadCara1 = d.absParticion;
    emisividadCara0 = emisividadCara1 = d.emiParticion;
    pasoConduccion = entorno.pasoTiempo;
    if (d.tipoParticion == "PROPERTIES") {
        CapaMuro c;
        c.conductividad = d.conParticion;
        c.densidad = d.denParticion;
        c.calorEspecifico = d.shParticion;
        c.espesor = d.thParticion;
        c.resistencia = d.resParticion;
        c.vapor = d.rvParticion * d.thParticion;
        capas.capas = {c};
        calcularFuncionTransferencia(ajusteDefecto(pasoConduccion));
        masa = c.densidad * c.espesor;
    } else {
        u = d.uParticion;
        esConstruccionU = true;
        ponerSeries(seriesTransmitancia(u));
    }
    tipo = "partition";
    capas.calcularEspesorEquivalenteVapor(limiteEspesorVapor);
}

Muro1D::Muro1D(const EntornoElementos& e, const std::string& modeloElemento, const std::string& nombreElemento,
               const std::array<float, 2>& areas, const std::array<int, 2>& codigos, bool invertidas)
    : MuroOpaco(e) {
    modelo = modeloElemento;
    nombre = nombreElemento;
    capasInvertidas = invertidas;
    reservarCaras(2);
    codigoCara = {codigos[0], codigos[1]};
    area = {areas[0], areas[1]};
    reservarCoeficientesInteriores();
}

Muro1D::~Muro1D() { liberarCaras(); }

void Muro1D::leerConstruccion(const LeerBDL& lector, const LeerBDL& construccion,
                              const std::string& mensajeMalDefinido, bool copiaZonal) {
    std::string tipoConstruccion;
    entorno.global.comprobar(construccion.leerTexto("TYPE", tipoConstruccion) == 0, mensajeMalDefinido);
    masa = 0.0f;
    pasoConduccion = entorno.pasoTiempo;
    if (tipoConstruccion == "LAYERS") {
        std::string nombreCapas;
        construccion.leerTexto("LAYERS", nombreCapas);
        capas = CapasMuro::leer(entorno.global, entorno.defectos, lector, nombreCapas, mensajeMalDefinido,
                                capasInvertidas, maxCapasMuro, copiaZonal);
        masa = capas.dameMasa();
        // A zonal copy with transfer functions steps by the hour.
        if (copiaZonal && !entorno.metodoDirecto) pasoConduccion = 3600.0f;
        calcularFuncionTransferencia(ajusteDefecto(pasoConduccion));
    } else {
        // A U-value construction without its value is an error of the description.
        entorno.global.comprobar(construccion.leerReal("U-VALUE", u) == 0, mensajeMalDefinido);
        esConstruccionU = true;
        ponerSeries(seriesTransmitancia(u));
    }
}

AjusteConduccion Muro1D::ajusteDefecto(float pasoPolos) const {
    return ajusteDeDefectos(entorno.defectos, entorno.pasoTiempo, pasoPolos);
}

void Muro1D::calcularFuncionTransferencia(const AjusteConduccion& ajuste) {
    u = capas.dameU();
    capas.prepararModelo(espesorMinimoResistencia);
    const CapasConstruccion modeloCapas = capas.paraModelo();
    if (entorno.catalogo)
        ponerSeries(entorno.catalogo->dame(entorno.global, modeloCapas, u, ajuste));
    else
        ponerSeries(derivarSeriesConduccion(entorno.global, modeloCapas, u, ajuste));
}

void Muro1D::ponerSeries(const SeriesConduccion& s) {
    series = s;
    if (entorno.metodoDirecto) std::swap(series.y, series.z);
}

// ---------------------------------------------------------------------------------
// Whole-run conduction (indirect method)

void Muro1D::resolverBalance(int n, const std::vector<float>& absortancia0, float absortancia1,
                             const SeriesCara& c0, const SeriesCara& c1, bool periodico, std::span<float> q0,
                             std::span<float> q1, std::span<float> t0, std::span<float> t1) {
    // Each wall's balance of the year used to fill half a megabyte afresh: the room is kept,
    // one balance per length and orders.
    thread_local std::vector<std::unique_ptr<FuncTran>> balances;
    const ValoresPorDefecto& d = entorno.defectos;
    auto it = std::find_if(balances.begin(), balances.end(),
                           [&](const auto& b) { return b->mismasDimensiones(n, d.maxDen, d.maxNum); });
    if (it == balances.end()) it = balances.insert(balances.end(), std::make_unique<FuncTran>(n, d));
    else (*it)->nuevoBalance();
    try {
        FuncTran& f = **it;
        f.ponCoeficientes(series.n, series.x.data(), series.y.data(), series.z.data(), series.d.data());
        f.ponAbsortanciasHorarias(absortancia0.data(), absortancia1);
        f.ponCoeficientesPelicula(c0.hc, c0.hr, c1.hc, c1.hr);
        f.ponExcitaciones(n, c0.directa, c0.difusa, c0.aire, c0.radiante, c1.directa, c1.difusa, c1.aire,
                          c1.radiante);
        f.calcular(periodico, !t0.empty() || !t1.empty());
        if (!q0.empty()) f.dameFlujoCara0(q0.data());
        if (!q1.empty()) f.dameFlujoCara1(q1.data());
        if (!t0.empty()) f.dameTemperaturaCara0(t0.data());
        if (!t1.empty()) f.dameTemperaturaCara1(t1.data());
    } catch (const ErrorConduccion& error) {
        entorno.global.comprobar(false, std::string(error.what()) + ": " + nombre);
    }
    // Its results are taken: the room lets them go, or it would hold the last ones after the
    // memory of balances is emptied.
    (*it)->nuevoBalance();
}

void Muro1D::calcularConduccion(int n, int z, const SeriesCara& c0, const SeriesCara& c1, bool periodico) {
    prepararEntradas();
    std::vector<float> absortancia(size_t(n), absortividadCara0);
    if (funcionAbsortividad >= 0)
        for (int h = 0; h < n; ++h)
            absortancia[size_t(h)] =
                evaluarFuncion(funcionAbsortividad, z, h, c0.aire[h], c0.radiante[h], c0.directa[h], c0.difusa[h],
                               c0.angulo[h]);
    std::span<float> salida(flujoConduccion.data(), size_t(n));
    if (z == codigoCara[0])
        resolverBalance(n, absortancia, absortividadCara1, c0, c1, periodico, salida, {}, {}, {});
    else
        resolverBalance(n, absortancia, absortividadCara1, c0, c1, periodico, {}, salida, {}, {});
}

void Muro1D::calcularRespuestaImpulso(int z, int m, std::span<float> q0, std::span<float> q1, std::span<float> t0,
                                      std::span<float> t1, std::span<const float> hc0, std::span<const float> hr0,
                                      std::span<const float> hc1, std::span<const float> hr1) {
    const auto mm = size_t(m);
    std::vector<float> pulso0(mm, 0.0f), pulso1(mm, 0.0f), cero(mm, 0.0f);
    if (m > 1) {
        if (codigoCara[0] < 0 && codigoCara[1] < 0) {
            if (z == codigoCara[0])
                pulso0[1] = 1.0f / absortividadCara0;
            else
                pulso1[1] = 1.0f / absortividadCara1;
        } else {
            if (codigoCara[0] < 0) pulso0[1] = 1.0f / absortividadCara0;
            if (codigoCara[1] < 0) pulso1[1] = 1.0f / absortividadCara1;
        }
    }
    const float* c = cero.data();
    const SeriesCara cara0{pulso0.data(), c, c, c, c, hc0.data(), hr0.data()};
    const SeriesCara cara1{pulso1.data(), c, c, c, c, hc1.data(), hr1.data()};
    const std::vector<float> absortancia(mm, absortividadCara0);
    resolverBalance(m, absortancia, absortividadCara1, cara0, cara1, false, q0, q1, t0, t1);
    const bool zonaEnCara0 = z == codigoCara[0];
    const SeriesCara primera{zonaEnCara0 ? pulso0.data() : pulso1.data(), c, c, c, c, hc0.data(), hr0.data()};
    const SeriesCara segunda{zonaEnCara0 ? pulso1.data() : pulso0.data(), c, c, c, c, hc1.data(), hr1.data()};
    corregirRespuestaPuentes(m, primera, segunda, q0, q1);
}

// The zone's weighting of the conduction flow, blended with its input by fc.
void Muro1D::anadirFiltrosZona(const SerieZona& conduccion, const SerieZona&,
                               std::vector<FuncTran::Filtrado>& filtros) {
    prepararEntradas();
    filtros.push_back({int(conduccion.num.size()), conduccion.num.data(), int(conduccion.den.size()),
                       conduccion.den.data(), flujoConduccion.data(), flujoZona.data()});
}

void Muro1D::mezclarFlujoZona(int n, float fc, float, float) {
    prepararEntradas();
    mezclarSerie(n, fc, flujoConduccion, flujoZona);
    pasarPuentesAlAire(n);
}

void Muro1D::calcularFlujoZona(int n, const SerieZona& conduccion, float fc, const SerieZona& solar, float fs,
                               float k, bool periodico) {
    try {
        Elemento::calcularFlujoZona(n, conduccion, fc, solar, fs, k, periodico);
    } catch (const ErrorConduccion& error) {
        entorno.global.comprobar(false, std::string(error.what()) + ": " + nombre);
    }
}

void Muro1D::dameFlujo(int, std::span<float> salida, int n) const {
    for (size_t h = 0; h < size_t(n); ++h) salida[h] = flujoZona[h] + flujoPuentesZona[h];
}

// ---------------------------------------------------------------------------------
// Direct method

void Muro1D::inicializarHistoria(float temperatura, float flujo) {
    const auto n = size_t(series.n);
    historiaT0.assign(n, temperatura);
    historiaT1.assign(n, temperatura);
    historiaQ0.assign(n, flujo);
    historiaQ1.assign(n, flujo);
}

void Muro1D::liberarHistoria() {
    historiaT0.clear();
    historiaT1.clear();
    historiaQ0.clear();
    historiaQ1.clear();
}

// The current coefficients and the history sums; the sums take history entry i - d
// for coefficient i.
void Muro1D::sumasHistoria(size_t d, float& y0, float& x0, float& z0, float& s1, float& s0) const {
    const auto& x = series.x;
    const auto& y = series.y;
    const auto& z = series.z;
    const auto& phi = series.d;
    y0 = y[0];
    x0 = x[0];
    z0 = z[0];
    s1 = s0 = 0.0f;
    for (size_t i = 1; i < size_t(series.n) && i - d < historiaT0.size(); ++i) {
        s1 += z[i] * historiaT0[i - d] - y[i] * historiaT1[i - d] - phi[i] * historiaQ1[i - d];
        s0 += z[i] * historiaT1[i - d] - x[i] * historiaT0[i - d] - phi[i] * historiaQ0[i - d];
    }
}

// Every history one step older; the new surface temperatures become the newest.
bool Muro1D::desplazarHistoria(float t0, float t1) {
    if (historiaT0.empty()) return false;
    for (auto* h : {&historiaT0, &historiaT1, &historiaQ0, &historiaQ1})
        std::rotate(h->rbegin(), h->rbegin() + 1, h->rend());
    historiaT0[0] = t0;
    historiaT1[0] = t1;
    return true;
}

void Muro1D::dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0) {
    sumasHistoria(1, y0, x0, z0, s1, s0);
}

void Muro1D::avanzarHistoria(float t0, float t1) {
    float y0 = 0, x0 = 0, z0 = 0, s1 = 0, s0 = 0;
    dameCoeficientesPaso(y0, x0, z0, s1, s0);
    if (!desplazarHistoria(t0, t1)) return;
    historiaQ0[0] = x0 * t0 + z0 * t1 + s0;
    historiaQ1[0] = z0 * t0 + y0 * t1 + s1;
}

// ---------------------------------------------------------------------------------
// Surface condensation

void Muro1D::comprobarCondensacionSuperficial(float fRsiMinimo, float hExterior, float hInterior) {
    const double uSuperficies = 1.0 / (1.0 / double(u) + 1.0 / double(hExterior) + 1.0 / double(hInterior));
    const double fRsi = 1.0 - 0.25 * uSuperficies;
    // Values equal at the precision of the data pass.
    entorno.global.anadirIncumplimiento(fRsi + 1e-6 >= double(fRsiMinimo),
                                        nombre + ": " + textoFrenteALimite("fRsi", fRsi, "fRsi_minimo", fRsiMinimo), 1);
}

}  // namespace holva
