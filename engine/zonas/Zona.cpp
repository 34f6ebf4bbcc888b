#include "engine/zonas/Zona.h"

#include "common/LeerBDL.h"
#include "common/PoliArea.h"
#include "common/Util.h"
#include "common/Vector3.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/elementos/Elemento.h"
#include "engine/elementos/RegistroNombrado.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/CalorLatente.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/FactoresPropios.h"
#include "engine/zonas/ListaSchedule.h"
#include "engine/zonas/OrientacionElemento.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "engine/zonas/RepartoRadiacion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace holva {

namespace {

constexpr float segundosHora = 3600.0f;
constexpr float cpRejilla = 1017.0f;         // J/kgK, air of a Trombe vent
constexpr float temperaturaUnitaria = 22.5f;  // C, the elements' interior reference case

bool esModoPunta(const Global2& g) { return g.esModoPunta(); }

// Numerator or denominator without its trailing zero terms.
std::vector<float> terminosUsados(const std::vector<float>& serie, int minimo = 1) {
    size_t n = serie.size();
    while (n > size_t(minimo) && serie[n - 1] == 0.0f) --n;
    return {serie.begin(), serie.begin() + long(n)};
}

// The groups of a zone's surfaces, empty: four wall directions, floors, ceilings, one per
// window orientation, and the furniture when there is some.
RadiacionInteriorZona::Grupos gruposVacios(const std::vector<int>& orientaciones, float ff) {
    RadiacionInteriorZona::Grupos g;
    const int nO = int(orientaciones.size());
    const size_t nG = size_t(nO + (ff > 0.0f ? 1 : 0) + 6);
    g.numOrientaciones = nO;
    g.fraccionMobiliario = ff;
    g.orientaciones = orientaciones;
    g.areas.assign(nG, 0.0f);
    g.valor1.assign(nG, 0.0f);
    g.valor2.assign(nG, 0.0f);
    g.codigosVentana.assign(size_t(nO), 0);
    return g;
}

// The four wall directions, a right angle apart from the first window orientation.
class ParedesCardinales {
public:
    explicit ParedesCardinales(int primeraOrientacion) {
        for (int k = 0; k < 4; ++k) {
            float d = float((4 - k) * 90 + primeraOrientacion);
            direccion_[size_t(k)] = d >= 360.0f ? d - 360.0f : d;
        }
    }
    // The wall direction nearest an orientation (degrees).
    int cercana(float orientacion) const {
        int mejor = 0;
        for (int k = 1; k < 4; ++k)
            if (std::fabs(orientacion - direccion_[size_t(k)]) < std::fabs(orientacion - direccion_[size_t(mejor)]))
                mejor = k;
        return mejor;
    }

private:
    std::array<float, 4> direccion_{};
};

// Sums per area become area-weighted means; an empty group takes 0.3 and 0, the furniture
// its share of the floor area with 0.1 and 0.
void promediarGrupos(RadiacionInteriorZona::Grupos& g, bool muebles, float ff) {
    const size_t nG = g.areas.size();
    for (size_t k = 0; k < nG; ++k) {
        if (muebles && k + 1 == nG) {
            g.areas[k] = g.areas[4] * ff;
            g.valor1[k] = 0.1f;
            g.valor2[k] = 0.0f;
        } else if (g.areas[k] > 0.01f) {
            g.valor1[k] /= g.areas[k];
            g.valor2[k] /= g.areas[k];
        } else {
            g.valor1[k] = 0.3f;
            g.valor2[k] = 0.0f;
        }
    }
}

// Each window orientation's glazing joins its nearest wall, and the room's proportion seen
// from it: the larger of that wall and the one opposite over the larger of the sides.
void anadirProporciones(RadiacionInteriorZona::Grupos& g, const ParedesCardinales& paredes) {
    for (int j = 0; j < g.numOrientaciones; ++j) {
        const int k = paredes.cercana(float(g.orientaciones[size_t(j)]));
        g.areas[size_t(k)] += g.areas[size_t(6 + j)];
        const float frente = std::max(g.areas[size_t(k)], g.areas[size_t((k + 2) % 4)]);
        const float lados = std::max(g.areas[size_t((k + 1) % 4)], g.areas[size_t((k + 3) % 4)]);
        g.ratios.push_back(frente <= 0.01f || lados <= 0.01f ? 1.0f : frente / lados);
    }
}

}  // namespace

float DesgloseCarga::suma() const {
    float s = 0.0f;
    for (int i = 0; i < 10; ++i) s += c[size_t(i)];
    return s;
}

// ------------------------------------------------------------------ construction

Zona::Zona(EntornoZona& entorno, int codigo, const std::string& nombre, float pesoSuelo, float area,
           const std::string& techo, const std::vector<std::string>& suelos, const CondicionesOperacionales& condiciones,
           const CondicionesSistemas& sistemas, int pilares, float altura)
    : entorno_(entorno), codigo_(codigo), pesoSuelo_(pesoSuelo), area_(area), altura_(altura),
      condiciones_(condiciones), sistemas_(sistemas), nombre_(nombre), techo_(techo), suelos_(suelos),
      pilares_(pilares), factores_(entorno.defectos.maxDen, entorno.defectos.maxNum) {
    Global2& g = entorno_.global;
    const auto n = size_t(g.dameNumHoras());
    // A negative weight would pick the medium set but the zone's own (never fitted) numerators.
    g.comprobar(!(pesoSuelo < 0.0f), "Error en definici\xF3n de FLOOR-WEIGHT en la zona: " + nombre);
    carga_.assign(n, 0.0f);
    cargaOcupantes_ = cargaEquipos_ = cargaIluminacion_ = carga_;
    extraccion_ = std::make_unique<ExtraccionCalor>(factores_, int(n), area_, 0.0f);
    extraccion_->ponTemperaturas(condiciones_.temperatura);
    leerEspacio();
}

Zona::~Zona() = default;

void Zona::quitarComillas(std::string& texto) { Util::quitarComillas(texto); }

void Zona::leerEspacio() {
    registro_ = std::make_unique<LeerBDL>(tomarRegistro(entorno_.descripcion, "SPACE", nombre_, entorno_.global));
    const LeerBDL& r = *registro_;
    RegistroCalculo& log = entorno_.global.dameRegistro();
    const std::string descripcion = nombre_ + " (SPACE)";
    using C = CondicionesOperacionales;
    if (!leerEnRango(r, "INF-FLOW/AREA", C::rangoCaudalArea, infiltracion_, log, descripcion)) {
        if (leerEnRango(r, "AIR-CHANGES/HR", C::rangoRenovaciones, infiltracion_, log, descripcion)) {
            infiltracionRenovaciones_ = true;
        } else {
            infiltracion_ = condiciones_.infiltracion;
            infiltracionRenovaciones_ = condiciones_.infiltracionPorRenovaciones;
        }
    }
    r.leerReal("POWER", potenciaIluminacion_);
    habitable_ = !esNoHabitable(condiciones_.nombre);
    std::string tipo;
    if (r.leerTexto("TYPE", tipo) != -1) {
        if (tipo == "UNHABITED") habitable_ = acondicionada_ = false;
        else if (tipo == "UNCONDITIONED") acondicionada_ = false;
    }
    r.leerEntero("MULTIPLIER", multiplicador_);
    multiplicadorTotal_ = float(multiplicador_);
    leerHigrometria(r);
    r.leerReal("RANGO-CONFORT", rangoConfort_);
}

bool Zona::esNoHabitable(const std::string& condiciones) const {
    const std::string zona = sinComillas(nombre_), usada = sinComillas(condiciones);
    for (const std::string& entrada : entorno_.defectos.noHabitables) {
        const std::string n = sinComillas(entrada);
        if (n == zona || n.find(usada) != std::string::npos || usada.find(n) != std::string::npos) return true;
    }
    return false;
}

void Zona::comprobarHigrometria(bool ok) const {
    entorno_.global.comprobar(ok, "Error en definici\xF3n de higrometr\xED" "a en la zona: " + nombre_);
}

void Zona::leerHigrometria(const LeerBDL& r) {
    float hr = 0, gr = 0, n = 0, clase = 0;
    if (r.leerReal("HIGROMETRIA-HR", hr) != -1) {
        comprobarHigrometria(hr > 0);
        higrometria_.humedadRelativa = hr < 1 ? hr * 100 : hr;
    } else if (r.leerReal("HIGROMETRIA-G", gr) != -1) {
        comprobarHigrometria(r.leerReal("HIGROMETRIA-n", n) != -1 && gr > 0 && n > 0);
        higrometria_.produccion = gr;
        higrometria_.renovaciones = n;
    } else if (r.leerReal("CLASE-HIGROMETRIA", clase) != -1) {
        comprobarHigrometria(clase == 3 || clase == 4 || clase == 5);
        higrometria_.clase = clase;
    } else {
        const HigrometriaEdificio& e = entorno_.higrometria;
        constexpr float dado = -1e9f;
        if (e.humedadRelativa > dado) higrometria_.humedadRelativa = e.humedadRelativa;
        else if (e.produccion > dado) {
            higrometria_.produccion = e.produccion;
            higrometria_.renovaciones = e.renovaciones;
        } else higrometria_.clase = e.clase > dado ? e.clase : 5.0f;
    }
}

// ------------------------------------------------------------------ elements

void Zona::prepararElementos(const std::vector<Elemento*>& elementos) {
    seleccionarElementos(elementos);
    repartirPilares();
    calcularFraccionExterior();
    calcularSumaUA();
    factores_.ponEstandar(pesoSuelo_, area_, sumaUA_);
    extraccion_->ponSumaUA(sumaUA_);
    const ValoresPorDefecto& d = entorno_.defectos;
    fraccionConvectiva_ = d.hcInt / (d.hcInt + d.hrInt);
    fraccionSuelo_ = condiciones_.fraccionSolarSuelo * condiciones_.fraccionMobiliario;
}

void Zona::seleccionarElementos(const std::vector<Elemento*>& elementos) {
    elementos_.clear();
    for (Elemento* e : elementos)
        if (e->dameCodigoCara(0) == codigo_ || e->dameCodigoCara(1) == codigo_) elementos_.push_back(e);
    hayTrombe_ = std::any_of(elementos_.begin(), elementos_.end(), [](const Elemento* e) { return e->esTrombe; });
    acoplesInteriores_.clear();
    const float hi = entorno_.defectos.hcInt + entorno_.defectos.hrInt;
    for (const Elemento* e : elementos_) {
        const int c0 = e->dameCodigoCara(0), c1 = e->dameCodigoCara(1);
        if (c0 < 0 && c1 < 0 && c0 != c1)
            acoplesInteriores_.push_back({e, std::size_t(otraZona(*e)), e->tieneUAFija(),
                                          e->tieneUAFija() ? dameUAElemento(*e, hi, hi) : 0.0f});
    }
    tablaHecha_ = false;
    categorias_.clear();
}

bool Zona::esExterior(const Elemento& e) const { return e.dameCodigoCara(0) >= 0 || e.dameCodigoCara(1) >= 0; }

int Zona::otraZona(const Elemento& e) const {
    const int c0 = e.dameCodigoCara(0), c1 = e.dameCodigoCara(1);
    if (c0 >= 0 || c1 >= 0) return -1;
    const int otro = c0 != codigo_ ? c0 : c1;
    return -otro - 1;
}

const Zona* Zona::zonaEn(int posicion) const {
    if (posicion < 0 || size_t(posicion) >= entorno_.zonas.size()) return posicion == damePosicion() ? this : nullptr;
    return entorno_.zonas[size_t(posicion)];
}

void Zona::repartirPilares() {
    repartirPilares(elementos_, pilares_, altura_, entorno_.defectos, entorno_.descripcion);
}

void Zona::repartirPilares(const std::vector<Elemento*>& elementos, int pilares, float altura,
                           const ValoresPorDefecto& d, const LeerBDL& descripcion) {
    int tipo = -1;
    float psi = 0.0f, fRsi = 1.0f;   // no PILLAR type among the defaults: no heat, no check
    for (size_t k = 0; k < d.tipoPuente.size(); ++k)
        if (sinComillas(d.tipoPuente[k]) == "PILLAR") {
            tipo = int(k);
            psi = d.ttl[k];
            fRsi = d.frsi[k];
            break;
        }
    bool encontrado = false;
    LeerBDL pilar(descripcion, "THERMAL-BRIDGE", "\"PILAR\"", encontrado);
    if (encontrado) {
        pilar.leerReal("TTL", psi);
        if (pilar.leerReal("FRSI", fRsi) == -1) pilar.leerReal("EFE", fRsi);
    }
    auto exterior = [](const Elemento* e) { return e->dameCodigoCara(0) >= 0 || e->dameCodigoCara(1) >= 0; };
    const auto exteriores = std::count_if(elementos.begin(), elementos.end(), exterior);
    if (exteriores == 0) return;
    if (tipo < 0) tipo = int(d.tipoPuente.size());   // the elements' entry for types out of the list
    const float fraccion = 1.0f / float(exteriores);
    for (Elemento* e : elementos)
        if (exterior(e)) e->anadirPuenteTermico(tipo, psi, fRsi, float(pilares) * altura, fraccion);
}

void Zona::calcularFraccionExterior() {
    float exterior = 0.0f, total = 0.0f;
    for (const Elemento* e : elementos_) {
        total += e->dameArea(0);
        if (esExterior(*e)) exterior += e->dameArea(0);
    }
    fraccionExterior_ = total > 0.0f ? exterior / total : 1.0f;
}

float Zona::dameUAElemento(const Elemento& e, float h1, float h2) const {
    float ua = 0.0f;
    e.dameUAConSuperficies(ua, h1, h2);
    return ua;
}

// The exterior elements' conductance with their linear bridges, which couple the room's
// air to the outside as the elements do: without them a room held off its reference
// temperature lost or gained the bridges' heat of the reference. Each element counts the
// conductance it conducts with (a ground element its ground's, not its floor's U).
void Zona::calcularSumaUA() {
    const ValoresPorDefecto& d = entorno_.defectos;
    sumaUA_ = 0.0f;
    for (const Elemento* e : elementos_)
        if (esExterior(*e)) {
            float ua = 0.0f;
            e->dameUAEstacionaria(ua, d.hcExt, d.hcInt + d.hrInt);
            sumaUA_ += ua + e->dameCoeficientePuentes();
        }
}

float Zona::dameUAExterior() const {
    const ValoresPorDefecto& d = entorno_.defectos;
    float ua = 0.0f;
    for (const Elemento* e : elementos_)
        if (esExterior(*e)) ua += dameUAElemento(*e, d.hcExt + d.hrExt, d.hcInt + d.hrInt);
    return ua;
}

std::vector<Zona::Vecina> Zona::dameVecinas() const {
    const float hi = entorno_.defectos.hcInt + entorno_.defectos.hrInt;
    std::vector<float> ua(entorno_.zonas.size(), 0.0f);
    for (const Elemento* e : elementos_) {
        const int c0 = e->dameCodigoCara(0), c1 = e->dameCodigoCara(1);
        if (c0 >= 0 || c1 >= 0) continue;
        const int otro = c0 != codigo_ ? c0 : c1 != codigo_ ? c1 : 0;
        const int p = -otro - 1;
        if (otro < 0 && size_t(p) < ua.size()) ua[size_t(p)] += dameUAElemento(*e, hi, hi);
    }
    std::vector<Vecina> vecinas;
    for (size_t p = 0; p < ua.size(); ++p)
        if (ua[p] > 0.0f) vecinas.push_back({int(p), ua[p]});
    return vecinas;
}

int Zona::multiplicidadElemento(int i) const {
    const Elemento& e = *elementos_[size_t(i)];
    return e.dameCodigoCara(0) < 0 && e.dameCodigoCara(1) < 0 ? multiplicador_ : 1;
}

void Zona::orientarElemento(const Elemento& e, float& inclinacion, float& azimut) const {
    Vector3 n;
    e.damePoligonoEdificio().copiarNormal(n);
    const OrientacionElemento o = OrientacionElemento::desdeNormal(float(n.x), float(n.y), float(n.z));
    inclinacion = o.inclinacion;
    azimut = o.azimut;
}

int Zona::claseExteriorElemento(const Elemento& e) const {
    const int c0 = e.dameCodigoCara(0), c1 = e.dameCodigoCara(1);
    if (c0 < 0 && c1 < 0) return 1;
    const int superficie = c0 >= 0 ? c0 : c1;
    const int clase = entorno_.claseSuperficie ? entorno_.claseSuperficie(superficie) : 0;
    return clase == 4 || clase == 2 ? clase : 0;
}

int Zona::tipoElemento(int i) const {
    const Elemento& e = *elementos_[size_t(i)];
    const int k = claseExteriorElemento(e);
    const std::string nombre = sinComillas(e.dameNombre());
    auto esTecho = [&](const Zona& z) { return nombre == sinComillas(z.techo_); };
    auto esSuelo = [&](const Zona& z) {
        return std::any_of(z.suelos_.begin(), z.suelos_.end(), [&](const std::string& s) { return nombre == sinComillas(s); });
    };
    bool suelo = false, techo = false, haciaNoHabitable = false;
    // A surface of the "wall or roof" kind is booked by its tilt like any other exterior
    // one: booked whole as a roof, a wall's losses showed under roofs and its minimum
    // requirement was the roof's.
    const bool muroOCubierta = k == 2;
    if (k == 0 || muroOCubierta) {
        techo = esTecho(*this);
        suelo = esSuelo(*this);
        float t = 0, azimut = 0;
        orientarElemento(e, t, azimut);
        if (t < 0) t += 360.0f;
        if (t < 60.0f || t > 300.0f) techo = true;
        if (t > 150.0f && t < 210.0f) suelo = true;
    } else if (k == 1) {
        const Zona* otra = zonaEn(otraZona(e));
        if (otra && !otra->habitable_) {
            haciaNoHabitable = true;
            techo = esTecho(*this);
            suelo = esSuelo(*this);
            if (!techo && !suelo) {
                suelo = esTecho(*otra);
                techo = esSuelo(*otra);
            }
        }
    }
    int resultado = muroOCubierta ? 0 : k;
    if (e.esVentana() || e.dameModelo() == "window" || e.dameModelo() == "puertaOpaca") {
        resultado = 4;
        suelo = techo = haciaNoHabitable = false;
    }
    if (e.esSueloTerreno) suelo = true;
    if (suelo) return 3;
    if (techo) return 2;
    if (haciaNoHabitable) return 0;
    return resultado;
}

const std::vector<FilaElementoZona>& Zona::tabularElementos() {
    if (tablaHecha_) return tabla_;
    const ValoresPorDefecto& d = entorno_.defectos;
    const float hi = d.hcInt + d.hrInt;
    tabla_.clear();
    for (int i = 0; i < dameNumElementos(); ++i) {
        const Elemento& e = *elementos_[size_t(i)];
        FilaElementoZona f;
        f.nombre = e.dameNombre();
        f.area = e.dameArea(0);
        const float he = esExterior(e) ? d.hcExt + d.hrExt : hi;
        f.uPorArea = f.area > 0.0f ? dameUAElemento(e, he, hi) / f.area : 0.0f;
        orientarElemento(e, f.inclinacion, f.azimut);
        f.tipo = tipoElemento(i);
        e.dameMasaSuperficial(f.masa);
        e.dameFactorSolar(f.factorSolar);
        e.dameFactorSolarActual(f.factorSolar2);
        f.codigo0 = e.dameCodigoCara(0);
        f.codigo1 = e.dameCodigoCara(1);
        tabla_.push_back(f);
    }
    tablaHecha_ = true;
    return tabla_;
}

// ------------------------------------------------------------------ air flows

float alturaNeta(float altura, float alturaForjado) { return altura > alturaForjado ? altura - alturaForjado : altura; }

float Zona::alturaNeta() const { return holva::alturaNeta(altura_, entorno_.defectos.alturaForjado); }

float Zona::volumenNeto() const { return alturaNeta() * area_; }

// Infiltration flow of an hour (m3/s): the zone's value through the conditions' INF-SCHEDULE.
float Zona::infiltracionHora(int hora) const {
    return infiltracion_ * (*condiciones_.horarioInfiltracion)[size_t(hora)] * area_ / segundosHora *
           (infiltracionRenovaciones_ ? alturaNeta() : 1.0f);
}

float Zona::dameVolumen() const { return (altura_ - entorno_.defectos.alturaForjado) * area_; }

void Zona::calcularCaudales(CaudalesZona& caudales) {
    caudales_ = &caudales;
    const int n = entorno_.global.dameNumHoras();
    for (int i = 0; i < n; ++i) caudales.exterior()[size_t(i)] = infiltracionHora(i);

    std::vector<float> caudalesOrigen;
    if (registro_->leerListaReales("AIR-FLOW-RATE", caudalesOrigen) < 1) return;
    std::vector<std::string> horarios, origenes;
    registro_->leerListaTextos("AIR-FLOW-SCH", horarios);
    registro_->leerListaTextos("AIR-FLOW-FROM", origenes);
    entorno_.global.comprobar(horarios.size() == caudalesOrigen.size() && origenes.size() == caudalesOrigen.size(),
                              "Error en definici\xF3n de ventilaci\xF3n entre zonas " + nombre_);
    for (size_t j = 0; j < caudalesOrigen.size(); ++j) {
        int p = -1;
        for (size_t k = 0; k < entorno_.zonas.size() && p < 0; ++k)
            if (entorno_.zonas[k] && sinComillas(entorno_.zonas[k]->nombre_) == sinComillas(origenes[j])) p = int(k);
        entorno_.global.comprobar(p >= 0, "Error no se encuentra la zona " + origenes[j]);
        entorno_.global.comprobar(entorno_.horarios != nullptr, "No se encuentra: " + horarios[j]);
        const std::vector<float>& s = entorno_.horarios->buscar(horarios[j]);
        std::vector<float> caudal(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) caudal[size_t(i)] = caudalesOrigen[j] * s[size_t(i)] / segundosHora;
        caudales.anadirOrigen(p, caudal);
    }
}

void Zona::ponRenovacionVentilacion(float renovaciones) { renovacionInvierno_ = renovacionVerano_ = renovaciones; }

void Zona::calcularRenovaciones(int nHoras, CaudalesZona& caudales) {
    for (int i = 0; i < nHoras; ++i) calcularRenovacionHora(i, caudales);
}

void Zona::fechaDeHora(int hora, int& horaDia, int& dia, int& mes) {
    static constexpr int finMes[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    horaDia = hora % 24;
    const int diaAno = hora / 24;
    if (diaAno >= 365) return;
    int m = 0;
    while (diaAno >= finMes[m]) ++m;
    mes = m;
    dia = diaAno - (m > 0 ? finMes[m - 1] : 0);
}

float Zona::calcularRenovacionHora(int hora, CaudalesZona& caudales) {
    const Global2& g = entorno_.global;
    const auto i = size_t(hora);
    const bool verano = g.esModoPorEstacion() ? sistemas_.estacion[i] == 0.0f : g.esHoraRefrigeracion(hora);
    const float volumen = volumenNeto();
    const float q = infiltracionHora(hora);
    const float renovacionInfiltracion = volumen > 0.0f ? q / (volumen / segundosHora) : 0.0f;
    float e = 0.0f, v = 0.0f;
    switch (condiciones_.metodoInfiltracion) {
    case 0:
        v = std::max(verano ? renovacionVerano_ : renovacionInvierno_, renovacionInfiltracion);
        break;
    case 1:
        if (condiciones_.ocupacion[i] > 0.0f) {
            e = renovacionInfiltracion;
        } else {
            int horaDia = 0, dia = 0, mes = 0;
            fechaDeHora(hora, horaDia, dia, mes);
            v = std::max(0.0f, mes >= 3 && mes <= 8 ? renovacionVerano_ : renovacionInvierno_);
        }
        break;
    default:
        e = renovacionInfiltracion;
    }
    caudales.exterior()[i] = (e + v) * volumen / segundosHora;
    return e + v > 0.0f ? v / (e + v) : 0.0f;
}

float Zona::fraccionVentilacion(int hora, const CaudalesZona& caudales) const {
    return caudales.fraccionVentilacion(hora, CaudalesZona::MetodoInfiltracion(condiciones_.metodoInfiltracion),
                                        infiltracionHora(hora), condiciones_.ocupacion[size_t(hora)]);
}

float Zona::temperaturaAireExterior(int hora, float tExterior, float tZona, float caudal) const {
    const Global2& g = entorno_.global;
    const auto i = size_t(hora);
    const bool aplica = tExterior > sistemas_.temperaturaRecuperacion &&
                        ((g.esHoraInactiva(hora) && tExterior > (*sistemas_.consignaRefrigeracion)[i]) ||
                         (g.esHoraActiva(hora) && tExterior < (*sistemas_.consignaCalefaccion)[i]));
    if (!aplica) return tExterior;
    const float t = tExterior - (tExterior - tZona) * sistemas_.eficienciaRecuperacion;
    const float potencia = g.dameRoCp(t) * caudal * std::fabs(t - tExterior);
    return potencia >= sistemas_.potenciaRecuperacion ? t : tExterior;
}

float Zona::temperaturaAireExteriorRecordada(int hora, float tExterior, float tZona, float caudal) {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const std::array<std::uint32_t, 3> entradas{bits(tExterior), bits(tZona), bits(caudal)};
    AireRecuperado& a = aireRecuperado_;
    // Word by word: comparing the array whole calls the library's memcmp, every round.
    const bool mismas =
        a.entradas[0] == entradas[0] && a.entradas[1] == entradas[1] && a.entradas[2] == entradas[2];
    if (a.hora != hora || !mismas)
        a = {hora, entradas, temperaturaAireExterior(hora, tExterior, tZona, caudal)};
    return a.t;
}

// ------------------------------------------------------------------ loads at the reference temperature

void Zona::prepararCargas() {
    // The building's edges give the elements their bridges after the zone's set-up: the
    // conductance to the outside takes them now (the standard set and the light one).
    calcularSumaUA();
    extraccion_->ponSumaUA(sumaUA_);
    if (pesoSuelo_ == 0.0f) calcularFactoresPropios();
    else factores_.ponEstandar(pesoSuelo_, area_, sumaUA_);
    for (Elemento* e : elementos_)
        if (e->dameArea(0) > 0.0f) e->calcularRespuestaExterior(codigo_, condiciones_.temperatura);
    calcularCargas();
    extraccion_->ponCarga(carga_);
    if (esModoPunta(entorno_.global)) registrarCargasTC();
}

void Zona::calcularCargas() {
    calcularCargasElementos(true, entorno_.global.dameNumHoras());
    calcularCargasInternas();
}

float Zona::fraccionAbsorcionSolar() const {
    float aw = 0, r = 0, m = 0, ao = 0, t = 0;
    for (const Elemento* e : elementos_) {
        const float a = e->dameArea(0);
        float v1 = 0.0f, v2 = 0.0f;
        e->dameAbsortanciaInterior(v1);
        if (e->esVentana()) {
            e->dameTransmitanciaSolar(v2);
            aw += a;
            r += a * v1;
            m += a * (1.0f - v1 - v2);
        } else {
            ao += a;
            t += a * v1;
        }
    }
    if (ao == 0.0f) return 1.0f;
    if (aw > 0.0f) {
        r /= aw;
        m /= aw;
    }
    t /= ao;
    const float u = aw / ao;
    const float v = t + (1.0f - t) * (1.0f - m) * u;
    if (!(v > 0.0f)) return 1.0f;
    return t * (1.0f + (1.0f - u * (1.0f - m)) * (1.0f - t) / v) + (1.0f - t) * u * r / v;
}

void Zona::calcularCargasElementos(bool primera, int nHoras) {
    fraccionSolar_ = fraccionAbsorcionSolar();
    const bool estandar = pesoSuelo_ > 0.0f;
    const std::vector<float> den = terminosUsados(factores_.w);
    const SerieZona conduccion{den, terminosUsados(estandar ? factores_.numConduccion : factores_.numConduccionPropio)};
    const SerieZona solar{den, terminosUsados(estandar ? factores_.numSolar : factores_.numSolarPropio)};
    const float fc = estandar ? 0.0f : fraccionConvectiva_;
    const float fs = estandar ? 0.0f : fraccionSuelo_;
    filtrarElementos(nHoras, conduccion, fc, solar, fs, primera);
    // The elements' inputs are let go after a whole run only: the short passes of the own
    // factors' responses come one after another, each filling the same series again.
    const bool liberar = nHoras == entorno_.global.dameNumHoras();
    std::vector<float> flujo(static_cast<size_t>(nHoras));
    for (int i = 0; i < dameNumElementos(); ++i) {
        Elemento& e = *elementos_[size_t(i)];
        if (e.esTrombe) continue;
        e.mezclarFlujoZona(nHoras, fc, fs, fraccionSolar_);
        e.dameFlujo(codigo_, flujo, nHoras);
        if (e.dameCodigoCara(0) < 0 && e.dameCodigoCara(1) < 0 && e.dameCodigoCara(0) != e.dameCodigoCara(1)) {
            flujoCompartido_.resize(elementos_.size());
            flujoCompartido_[size_t(i)].assign(e.flujoZona.begin(), e.flujoZona.end());
        }
        const float factor = float(multiplicidadElemento(i)) * e.dameArea(0);
        for (int h = 0; h < nHoras; ++h) carga_[size_t(h)] += factor * flujo[size_t(h)];
        if (liberar) e.liberarEntradas();
    }
}

// The series of all the elements but Trombe walls, filtered side by side: the chains of
// many filters overlap. A run too short to filter is reported by the first element that
// filters, as it would report it alone.
void Zona::filtrarElementos(int nHoras, const SerieZona& conduccion, float fc, const SerieZona& solar, float fs,
                            bool periodico) {
    std::vector<FuncTran::Filtrado> filtros;
    for (Elemento* e : elementos_)
        if (!e->esTrombe) e->anadirFiltrosZona(conduccion, solar, filtros);
    if (filtros.empty()) return;
    try {
        FuncTran::filtrarSeries(filtros, nHoras, periodico);
    } catch (const ErrorConduccion&) {
        for (Elemento* e : elementos_)
            if (!e->esTrombe) e->calcularFlujoZona(nHoras, conduccion, fc, solar, fs, fraccionSolar_, periodico);
        throw;
    }
}

float Zona::gananciaIluminacion(int hora) const {
    const float g = condiciones_.iluminacion[size_t(hora)];
    const float nivel = condiciones_.potenciaIluminacion;
    return potenciaIluminacion_ > 0.0f && nivel > 0.0f ? potenciaIluminacion_ / nivel * g : g;
}

float Zona::multiplicadorPunta(int hora) const {
    return sistemas_.estacion[size_t(hora)] != 0.0f ? condiciones_.ponderacionCalefaccion
                                                     : condiciones_.ponderacionRefrigeracion;
}

void Zona::convertirCargaInterna(const std::vector<float>& ganancia, const std::vector<float>& numerador,
                                 float fraccionConvectiva, bool porArea, std::vector<float>& carga) const {
    const int n = int(ganancia.size());
    const std::vector<float> den = terminosUsados(factores_.w), num = terminosUsados(numerador);
    FuncTran::filtrarSerie(int(num.size()), num.data(), int(den.size()), den.data(), n, ganancia.data(), carga.data(),
                           true);
    const bool punta = esModoPunta(entorno_.global);
    for (int h = 0; h < n; ++h) {
        float& c = carga[size_t(h)];
        c = fraccionConvectiva * ganancia[size_t(h)] + (1.0f - fraccionConvectiva) * c;
        if (porArea && area_ > 0.0f) c /= area_;
        if (punta) c *= multiplicadorPunta(h);
    }
}

void Zona::calcularCargasInternas() {
    const int n = entorno_.global.dameNumHoras();
    const bool estandar = pesoSuelo_ > 0.0f;
    std::vector<float> iluminacion(static_cast<size_t>(n));
    for (int h = 0; h < n; ++h) iluminacion[size_t(h)] = gananciaIluminacion(h);
    const auto& propio = factores_.numConduccionPropio;
    const CondicionesOperacionales& c = condiciones_;
    convertirCargaInterna(c.ocupacion, estandar ? factores_.numSolar : propio, c.fraccionConvectivaOcupantes,
                          c.ocupantesEnNumero, cargaOcupantes_);
    convertirCargaInterna(c.equipos, estandar ? factores_.numSolar : propio, c.fraccionConvectivaEquipos,
                          c.equiposEnKW, cargaEquipos_);
    convertirCargaInterna(iluminacion, estandar ? factores_.numIluminacion : propio, c.fraccionConvectivaIluminacion,
                          c.iluminacionEnKW && potenciaIluminacion_ == -99.0f, cargaIluminacion_);
    for (int h = 0; h < n; ++h) {
        const auto i = size_t(h);
        carga_[i] += area_ * (cargaOcupantes_[i] + cargaEquipos_[i] + cargaIluminacion_[i]);
    }
}

float Zona::latentes(int hora, float& latenteOcupantes, float& latenteEquipos) const {
    const CondicionesOperacionales& c = condiciones_;
    const auto i = size_t(hora);
    const float m = multiplicadorPunta(hora);
    latenteOcupantes = c.sensiblePersona > 0.0f ? c.latentePersona / c.sensiblePersona * c.ocupacion[i] * area_ * m : 0.0f;
    latenteEquipos = c.fraccionSensibleEquipos > 0.0f
                         ? c.fraccionLatenteEquipos / c.fraccionSensibleEquipos * c.equipos[i] * area_ * m
                         : 0.0f;
    if (c.ocupantesEnNumero && area_ > 0.0f) latenteOcupantes /= area_;
    if (c.equiposEnKW && area_ > 0.0f) latenteEquipos /= area_;
    return latenteOcupantes + latenteEquipos;
}

void Zona::registrarCargasTC() {
    Global2& g = entorno_.global;
    const std::vector<float>& tSeca = *entorno_.tSeca;
    const std::vector<float>& wExt = *entorno_.humedadExterior;
    CalorLatente latente;
    const std::vector<ElementoDesglose> elementos = elementosDesglose();
    cargaConstante_.assign(size_t(g.dameNumHoras()), 0.0f);
    for (int h = 0; h < g.dameNumHoras(); ++h) {
        const auto i = size_t(h);
        const DesgloseCarga d = desglosarCarga(h, elementos);
        const float a = d.c[7], f = d.f, tRef = condiciones_.temperatura[i];
        const float hr = (*condiciones_.humedadRelativa)[i];
        const float caudal = caudales_ ? caudales_->exterior()[i] : 0.0f;
        float masa = 0.0f;
        const float l1 = latente.calcular(tSeca[i], wExt[i], tRef, hr, f * caudal, masa);
        const float tPrima = temperaturaAireExterior(h, tSeca[i], tRef, (1.0f - f) * caudal);
        const float l2 = latente.calcular(tPrima, wExt[i], tRef, hr, (1.0f - f) * caudal, masa);
        float lp = 0, le = 0;
        latentes(h, lp, le);
        cargaConstante_[i] = a * f * area_ + carga_[i];
        g.ponCargaTC(h, damePosicion(), cargaConstante_[i], 99.0f, tRef);
        const float A = area_;
        const float v[17] = {d.c[0] * A, d.c[1] * A, d.c[2] * A, d.c[3] * A, d.c[4] * A, d.c[5] * A,
                             d.c[9] * A, cargaOcupantes_[i] * A, lp, cargaIluminacion_[i] * A, cargaEquipos_[i] * A,
                             le, f * a * A, l1, (1.0f - f) * a * A, l2, d.c[8] * A};
        // "Local" is the load the system meets at the reference temperature, the rows adding
        // up to it. That load leaves out the air from other zones, held at other
        // temperatures: at an hour the room takes some, "Local" is the rows' sum, that air's
        // heat in it.
        if (tomaAireDeOtraZona(h, elementos)) g.ponCargasTC(h, damePosicion(), v);
        else g.ponCargasTC(h, damePosicion(), v, cargaConstante_[i]);
    }
    marcarFueraDeServicio();
}

namespace {
// The libraries write a season without heating as a 10 degC heating set point and one
// without cooling as a 40 degC cooling set point.
constexpr float consignaCalefaccionApagada = 10.0f;    // degC
constexpr float consignaRefrigeracionApagada = 40.0f;  // degC

bool enHora(const std::vector<float>* s, int h, float& valor) {
    if (!s || h < 0 || size_t(h) >= s->size()) return false;
    valor = (*s)[size_t(h)];
    return true;
}
}  // namespace

bool Zona::calientaEn(int hora) const {
    float capacidad = 0, consigna = 0;
    return enHora(&sistemas_.capacidadCalefaccion, hora, capacidad) && capacidad != 0.0f &&
           enHora(sistemas_.consignaCalefaccion, hora, consigna) && consigna > consignaCalefaccionApagada;
}

bool Zona::enfriaEn(int hora) const {
    float capacidad = 0, consigna = 0;
    return enHora(&sistemas_.capacidadRefrigeracion, hora, capacidad) && capacidad != 0.0f &&
           enHora(sistemas_.consignaRefrigeracion, hora, consigna) && consigna < consignaRefrigeracionApagada;
}

// Marks the hours of the peak run at which the zone's conditions do not run its system
// for the season of the design day (the season schedule is on over the heating days):
// otherwise a summer night's ventilation, the room held at its set point, made the
// heating peaks. A zone that never heats (or never cools) keeps every hour of that
// season.
void Zona::marcarFueraDeServicio() {
    Global2& g = entorno_.global;
    const int n = g.dameNumHoras();
    auto esCalefaccion = [this](int h) {
        return size_t(h) < sistemas_.estacion.size() && sistemas_.estacion[size_t(h)] != 0.0f;
    };
    bool calienta = false, enfria = false;
    for (int h = 0; h < n; ++h) {
        if (esCalefaccion(h)) calienta = calienta || calientaEn(h);
        else enfria = enfria || enfriaEn(h);
    }
    for (int h = 0; h < n; ++h) {
        const bool fuera = esCalefaccion(h) ? calienta && !calientaEn(h) : enfria && !enfriaEn(h);
        if (fuera) g.ponFueraDeServicio(h, damePosicion());
    }
}

void Zona::escalarCargas(float factor, std::vector<float>& destino) const {
    destino.resize(carga_.size());
    for (size_t i = 0; i < carga_.size(); ++i) destino[i] = carga_[i] * factor;
}

void Zona::recalcularConTemperaturasFinales() {
    Global2& g = entorno_.global;
    const int n = g.dameNumHoras();
    if (esModoPunta(g))
        for (int h = 0; h < n; ++h) g.ponCargaTV(h, damePosicion(), dameCargaSistema(h), 99.0f, extraccion_->dameTemperatura(h));
    std::fill(carga_.begin(), carga_.end(), 0.0f);
    for (Elemento* e : elementos_) e->pasadaFinal = true;
    const std::vector<float>& t = extraccion_->dameTemperaturas();
    for (Elemento* e : elementos_) {
        if (!e->esTrombe) {
            if (e->dameArea(0) > 0.0f) e->calcularFlujoFinal(codigo_);
            continue;
        }
        float flujo = 0.0f;
        for (int h = 0; h < n; ++h) {
            e->dameFlujoHora(h, flujo, e->temperaturaCamara[size_t(h)], t[size_t(h)]);
            carga_[size_t(h)] += flujo * e->dameArea(0);
        }
    }
    calcularCargas();
}

// ------------------------------------------------------------------ own weighting factors and radiation shares

float Zona::respuestaCargaUnitaria(int n) {
    n = std::min(n, entorno_.global.dameNumHoras());
    std::fill(carga_.begin(), carga_.end(), 0.0f);
    for (Elemento* e : elementos_)
        if (e->dameArea(0) > 0.0f) e->calcularRespuestaInterior(codigo_, n);
    calcularCargasElementos(true, n);
    const float r = -carga_[size_t(n - 1)] / temperaturaUnitaria;
    std::fill(carga_.begin(), carga_.end(), 0.0f);
    return r;
}

void Zona::calcularFactoresPropios() {
    const int nT = entorno_.defectos.nintWF;
    std::vector<FactoresPropios::Superficie> superficies;
    for (Elemento* e : elementos_) {
        std::vector<float> r1(static_cast<size_t>(nT)), r2(r1), r3(r1), r4(r1);
        e->inicializarRespuesta(codigo_, nT, r1, r2, r3, r4);
        superficies.push_back({e->dameArea(0), e->dameCodigoCara(0) < 0 && e->dameCodigoCara(1) < 0, r3, r4});
    }
    // The bridges of the elements to the outside, which the unit load holds.
    float puentes = 0.0f;
    for (int i = 0; i < dameNumElementos(); ++i) {
        const Elemento& e = *elementos_[size_t(i)];
        if (esExterior(e) && e.dameArea(0) > 0.0f) puentes += float(multiplicidadElemento(i)) * e.dameCoeficientePuentes();
    }
    FactoresPropios propios(std::move(superficies), nT, entorno_.defectos);
    const int n = std::min(nT, entorno_.global.dameNumHoras());
    propios.calcular(factores_, dameRepartos(1), dameRepartos(0), [this, n] { return respuestaCargaUnitaria(n); },
                     nombre_, entorno_.global.dameRegistro(), puentes);
}

void Zona::ponRepartos(int tipo, const std::vector<float>& valores) {
    for (size_t i = 0; i < elementos_.size(); ++i) elementos_[i]->ponFactorZona(codigo_, tipo, valores[i]);
}

std::vector<float> Zona::dameRepartos(int tipo) const {
    std::vector<float> v(elementos_.size());
    for (size_t i = 0; i < elementos_.size(); ++i) elementos_[i]->dameFactorZona(codigo_, tipo, v[i]);
    return v;
}

void Zona::calcularRadiacionInterior() {
    float total = 0.0f;
    for (const Elemento* e : elementos_) total += e->dameArea(0);
    fraccionesArea_.assign(elementos_.size(), 0.0f);
    for (size_t i = 0; i < elementos_.size(); ++i)
        fraccionesArea_[i] = total > 0.0f ? elementos_[i]->dameArea(0) / total : 0.0f;
    ponRepartos(0, repartoSolar());
    ponRepartos(1, fraccionesArea_);
}

std::vector<float> Zona::repartoSolar() {
    std::string metodo;
    registro_->leerTexto("INTERIOR-RADIATION", metodo);
    const bool referencia = entorno_.global.dameTipoEdificio() == "REFERENCIA";
    const bool calculado = !referencia && metodo == "CALCULATED";
    const bool aproximado = !referencia && metodo == "APPROACHED";
    std::vector<float> azimuts;
    for (const FilaElementoZona& f : tabularElementos())
        if (f.tipo == 4) azimuts.push_back(f.azimut);
    const std::vector<int> orientaciones = RepartoRadiacion::orientacionesVentanas(azimuts);
    if (orientaciones.empty() || !(calculado || aproximado) || !entorno_.radiacionInterior) return repartoAproximado();
    std::vector<float> r0, r1;
    if (calculado) {
        // One share per element, as the tracing gives them.
        entorno_.radiacionInterior->calculada(damePosicion(), r0, r1);
        r0.resize(elementos_.size(), 0.0f);
        float suma = 0.0f;
        for (float v : r0) suma += v;
        if (suma > 0.0f)
            for (float& v : r0) v /= suma;
        return r0;
    }
    std::vector<int> grupo;
    const RadiacionInteriorZona::Grupos grupos = agruparSuperficies(orientaciones, grupo);
    entorno_.radiacionInterior->aproximada(grupos, r0, r1);
    std::vector<int> categorias;
    for (const FilaElementoZona& f : tabla_) categorias.push_back(f.tipo);
    return RepartoRadiacion::normalizarReparto(0, condiciones_.fraccionMobiliario > 0.0f, r0, r1, grupo, categorias,
                                               int(suelos_.size()));
}

RadiacionInteriorZona::Grupos Zona::agruparSuperficies(const std::vector<int>& orientaciones,
                                                      std::vector<int>& grupo) const {
    const float ff = condiciones_.fraccionMobiliario;
    RadiacionInteriorZona::Grupos g = gruposVacios(orientaciones, ff);
    const ParedesCardinales paredes(orientaciones.front());
    grupo.assign(elementos_.size(), 0);
    for (size_t i = 0; i < elementos_.size(); ++i) {
        const Elemento& e = *elementos_[i];
        const FilaElementoZona& f = tabla_[i];
        float solar1 = 0.0f, solar2 = 0.0f;
        e.dameAbsortanciaInterior(solar1);
        if (e.esVentana()) e.dameTransmitanciaSolar(solar2);
        const int cardinal = RepartoRadiacion::orientacionCardinal(f.azimut);
        int k;
        if (f.tipo == 2) k = 5;
        else if (f.tipo == 3) k = 4;
        else if (f.tipo == 4) {
            const int j = int(std::find(orientaciones.begin(), orientaciones.end(), cardinal) - orientaciones.begin());
            k = 6 + j;
            g.codigosVentana[size_t(j)] = e.dameCodigoCara(0);
        } else k = paredes.cercana(float(cardinal));
        grupo[i] = k;
        g.areas[size_t(k)] += f.area;
        g.valor1[size_t(k)] += std::max(0.0f, 1.0f - solar1 - solar2) * f.area;
        g.valor2[size_t(k)] += std::max(0.0f, solar2) * f.area;
    }
    promediarGrupos(g, ff > 0.0f, ff);
    anadirProporciones(g, paredes);
    return g;
}

std::vector<float> Zona::repartoAproximado() const {
    std::vector<RepartoRadiacion::Superficie> superficies;
    for (int i = 0; i < dameNumElementos(); ++i) {
        const Elemento& e = *elementos_[size_t(i)];
        const bool suelo = RepartoRadiacion::esSuelo(e.dameNombre(), suelos_);
        superficies.push_back({e.dameArea(0), multiplicidadElemento(i), suelo});
    }
    return RepartoRadiacion::repartoAproximado(superficies, condiciones_.fraccionSolarSuelo,
                                               condiciones_.fraccionMobiliario, habitable_, nombre_,
                                               entorno_.global.dameRegistro());
}

// ------------------------------------------------------------------ the hour's step

const std::vector<float>& Zona::dameTemperaturasAire() const { return extraccion_->dameTemperaturas(); }
const std::vector<float>& Zona::dameTemperaturaReferencia() const { return condiciones_.temperatura; }

void Zona::iniciarHistoria(float relajacion, int inicio) { extraccion_->iniciarHistoria(relajacion, inicio); }

float Zona::caudalDesde(int posicion, int hora) const { return caudales_ ? caudales_->dame(posicion + 1, hora) : 0.0f; }

float Zona::temperaturaZona(int posicion, int hora) const {
    const Zona* z = zonaEn(posicion);
    return z ? z->dameTemperaturasAire()[size_t(hora)] : 0.0f;
}

void Zona::acoplarAire(int hora, const CaudalesZona& caudales, std::vector<float>& desviaciones) {
    const auto i = size_t(hora);
    const int propia = damePosicion();
    const float tRef = condiciones_.temperatura[i];
    const float guardada = desviaciones[size_t(propia)];
    desviaciones[size_t(propia)] = extraccion_->dameTemperatura(hora) - tRef;
    const float tExterior = (*entorno_.tSeca)[i];
    const float v0 = caudales.exterior()[i];
    // Every coupling round of the hour asks again with the same inputs.
    const float tPrima = temperaturaAireExteriorRecordada(hora, tExterior, tRef, v0);
    const Global2& g = entorno_.global;
    const float roCp = g.dameRoCp(tPrima);
    // The air from other zones brings their temperature into the room; the room's own
    // deviation reaches it through the conductance of the whole flow below.
    const float roCpExterior = g.dameRoCp(tExterior);
    float aireOtras = 0.0f, caudalOtras = 0.0f;
    for (const auto& o : caudales.origenes()) {
        const Zona* otra = zonaEn(o.first);
        if (!otra) continue;
        const float tOtra = otra->condiciones_.temperatura[i] + desviaciones[size_t(o.first)];
        aireOtras += roCpExterior * o.second[i] * (tOtra - tRef);
        caudalOtras += o.second[i];
    }
    // The partitions to other zones: the heat from the other zone's temperature at this
    // one's reference, and their conductance. The other zone's own deviation alone missed
    // the difference of the two references.
    const float hi = entorno_.defectos.hcInt + entorno_.defectos.hrInt;
    float p = 0.0f, u = 0.0f;
    for (const AcopleInterior& a : acoplesInteriores_) {
        const float ua = a.uaFija ? a.ua : dameUAElemento(*a.elemento, hi, hi);
        const Zona* otra = zonaEn(int(a.otra));
        const float referencias = otra ? otra->condiciones_.temperatura[i] - tRef : 0.0f;
        p += ua * (desviaciones[a.otra] + referencias);
        u += ua;
    }
    if (pesoSuelo_ != 0.0f) {
        // The standard room holds no partition: they couple as the other zones' air does.
        extraccion_->acoplarAireEstandar(hora, tRef, tPrima, roCp, v0, aireOtras + p, roCp * caudalOtras + u);
    } else {
        const float ganancias = p + aireOtras + roCp * v0 * (tPrima - tRef);
        // Hours before the stretch's first are the history's: the end of its first day, as
        // the warm-up restarts it.
        const bool conHistoria = g.dameNumHoras() > 24;
        const int inicio = FuncTran::inicioTramo(g.dameNumHoras(), hora);
        const size_t n = size_t(std::max(factores_.nW, 1));
        // A round changes the air flows of its own hour only; the next hour finds the ones
        // of the hours before it a place further back, as its last round left them.
        const bool mismas = &caudales == caudalesAireExterior_ && aireExterior_.size() == n;
        const bool guardadas = mismas && hora == horaAireExterior_;
        const bool siguiente = mismas && hora == horaAireExterior_ + 1;
        if (siguiente) {
            std::copy_backward(aireExterior_.begin(), aireExterior_.end() - 1, aireExterior_.end());
        } else if (!guardadas) {
            conductancias_.resize(n);
            aireExterior_.resize(n);
        }
        for (size_t j = 0; j < n; ++j) {
            const int previa = hora - int(j) >= inicio ? hora - int(j) : (conHistoria ? hora - int(j) + 24 : -1);
            if (previa < 0) {
                conductancias_[j] = u;
                continue;
            }
            // The hour's own is conductanciaAireExterior's, from the heat capacity found above.
            if (j == 0) aireExterior_[0] = roCp * caudales.total(hora);
            else if ((!guardadas && !siguiente) || (siguiente && j == 1 && esModoPunta(g)))
                aireExterior_[j] = conductanciaAireExterior(previa, caudales);
            conductancias_[j] = u + aireExterior_[j];
        }
        horaAireExterior_ = hora;
        caudalesAireExterior_ = &caudales;
        const ValoresPorDefecto& d = entorno_.defectos;
        const float k = condiciones_.pesoMobiliario * d.furnCp / d.deltaT * area_;
        extraccion_->acoplarAirePropio(hora, ganancias, conductancias_, k);
    }
    // Coupled as above, all the outdoor air comes into the room as it is, as it does with the
    // system off; running, the system takes the share 1 - f and brings it to the room's
    // temperature, and bills it from outdoors to the room.
    const float aparte = aireEnServicio(hora, caudales);
    extraccion_->ponAireEnServicio(hora, -roCp * aparte * (tPrima - tRef), -roCp * aparte);
    desviaciones[size_t(propia)] = guardada;
}

float Zona::aireEnServicio(int hora, const CaudalesZona& caudales) const {
    if (!esModoPunta(entorno_.global)) return 0.0f;
    return (1.0f - fraccionVentilacion(hora, caudales)) * caudales.exterior()[size_t(hora)];
}

// The outdoor air's conductance of an hour (W/K), at the heat capacity its gain took that
// hour: with another hour's the air loop no longer cancels the gains it was given.
float Zona::conductanciaAireExterior(int hora, const CaudalesZona& caudales) const {
    const auto i = size_t(hora);
    const float v0 = caudales.exterior()[i];
    const float tPrima = temperaturaAireExterior(hora, (*entorno_.tSeca)[i], condiciones_.temperatura[i], v0);
    const float roCp = entorno_.global.dameRoCp(tPrima);
    const float aparte = encendido(hora) ? aireEnServicio(hora, caudales) : 0.0f;
    return aparte != 0.0f ? roCp * caudales.total(hora) - roCp * aparte : roCp * caudales.total(hora);
}

void Zona::calcularHora(int hora) {
    const auto i = size_t(hora);
    const ExtraccionCalor::Termostato termostato{(*sistemas_.consignaCalefaccion)[i], (*sistemas_.consignaRefrigeracion)[i],
                                                sistemas_.capacidadCalefaccion[i], sistemas_.capacidadRefrigeracion[i],
                                                sistemas_.ventilador[i] != 0.0f};
    extraccion_->calcularHora(hora, condiciones_.temperatura[i], termostato);
}

void Zona::prepararRejillasTrombe(bool primera, int hora, CaudalesZona& caudales) {
    if (!primera) return;
    const auto i = size_t(hora);
    const bool abierta = condiciones_.ocupacion[i] > 0.0f && entorno_.global.esHoraActiva(hora);
    for (Elemento* e : elementos_) {
        if (!e->esTrombe) continue;
        e->aperturaHora[i] = abierta ? 1.0f : 0.0f;
        if (abierta && e->controlRejilla == 2)
            caudales.exterior()[i] = std::max(0.0f, caudales.exterior()[i] - e->caudalRejilla / 1.2f);
    }
}

void Zona::iterarTrombe(int hora) {
    const auto i = size_t(hora);
    const float q0 = extraccion_->dameCarga(hora);
    Elemento* ultima = nullptr;
    for (Elemento* e : elementos_)
        if (e->esTrombe) ultima = e;
    ultima->fijarExcitacion(ultima->dameCodigoCara(0));
    const std::vector<float> den = terminosUsados(factores_.w);
    const SerieZona conduccion{den, terminosUsados(pesoSuelo_ > 0.0f ? factores_.numConduccion : factores_.numConduccionPropio)};
    const float fc = pesoSuelo_ > 0.0f ? 0.0f : fraccionConvectiva_;
    for (int paso = 0; paso < 10; ++paso) {
        calcularHora(hora);
        const float ta = extraccion_->dameTemperatura(hora);
        float q = q0;
        for (Elemento* e : elementos_) {
            if (!e->esTrombe || e->dameArea(0) <= 0.0f) continue;
            float camara = ta, flujo = 0.0f;
            e->calcularHoraIterada(hora, camara, ta);
            e->temperaturaCamara[i] = camara;
            e->calcularFlujoZona(hora, conduccion, fc, conduccion, 0.0f, fraccionSolar_, true);
            e->dameFlujoHora(hora, flujo, camara, ta);
            q += flujo * e->dameArea(0);
        }
        extraccion_->ponCargaHora(hora, q);
        const bool convergido = std::fabs(q - entorno_.ultimaCargaTrombe) <= 0.01f;
        entorno_.ultimaCargaTrombe = q;
        if (convergido) break;
    }
    // The passes stop once the load is set: the hour's balance takes it in.
    calcularHora(hora);
}

void Zona::simularHora(bool primera, int hora, CaudalesZona& caudales, std::vector<float>& desviaciones) {
    if (hayTrombe_) prepararRejillasTrombe(primera, hora, caudales);
    acoplarAire(hora, caudales, desviaciones);
    if (hayTrombe_) iterarTrombe(hora);
    else calcularHora(hora);
}

// ------------------------------------------------------------------ peak-load types

void Zona::leerTipoCargaPunta() {
    temperaturaPunta_ = condiciones_.temperatura;
    // The built-in conditions have no record of their own.
    const bool propias = condiciones_.nombre != CondicionesOperacionales::nombrePorDefecto;
    const LeerBDL condiciones = propias ? tomarRegistro(entorno_.descripcion, "SPACE-CONDITIONS", condiciones_.nombre,
                                                        entorno_.global)
                                        : LeerBDL::desdeTexto("");
    auto leerTexto = [&](const char* clave, std::string& valor) {
        return registro_->leerTexto(clave, valor) != -1 || condiciones.leerTexto(clave, valor) != -1;
    };
    auto leerReal = [&](const char* clave, float& valor) {
        if (registro_->leerReal(clave, valor) == -1) condiciones.leerReal(clave, valor);
    };
    std::string tipo;
    tipoCargaPunta_ = 0;
    if (leerTexto("PEAK-LOAD-TYPE", tipo)) {
        static const char* const tipos[] = {"CONDITIONED-DELTA-TI", "CONDITIONED-TI", "CONDITIONED-TM",
                                            "CONDITIONED-TP", "UNCONDITIONED"};
        for (int k = 0; k < 5; ++k)
            if (tipo == tipos[k]) tipoCargaPunta_ = k + 1;
    }
    std::string horario;
    if (leerTexto("PEAK-LOAD-TEMP-SCH", horario) || leerTexto("PEAK-LOAD-DELTA-T-SCH", horario)) {
        entorno_.global.comprobar(entorno_.horarios != nullptr, "No se encuentra: " + horario);
        const std::vector<float>& s = entorno_.horarios->buscar(horario);
        std::copy_n(s.begin(), std::min(s.size(), temperaturaPunta_.size()), temperaturaPunta_.begin());
        return;
    }
    float invierno = 20.0f, verano = 25.0f;
    leerReal("PEAK-LOAD-TEMP-W", invierno);
    leerReal("PEAK-LOAD-TEMP-S", verano);
    for (size_t i = 0; i < temperaturaPunta_.size(); ++i)
        temperaturaPunta_[i] = sistemas_.estacion[i] != 0.0f ? invierno : verano;
}

float Zona::temperaturaSegunTipo(int hora) const {
    const auto i = size_t(hora);
    const float aire = extraccion_->dameTemperatura(hora);
    if (!esModoPunta(entorno_.global)) return aire;
    const float s = temperaturaPunta_[i];
    const float exterior = entorno_.tSeca ? (*entorno_.tSeca)[i] : aire;
    switch (tipoCargaPunta_) {
    case 1: return s + (s > 0.0f ? (*sistemas_.consignaRefrigeracion)[i] : (*sistemas_.consignaCalefaccion)[i]);
    case 2: return s;
    case 3: return (exterior + aire) * 0.5f;
    case 4: return fraccionExterior_ * exterior + (1.0f - fraccionExterior_) * aire;
    case 5: return extraccion_->dameFlotante(hora);
    default: return aire;
    }
}

void Zona::dameTemperaturas(int n, std::vector<float>& destino) const {
    destino.resize(size_t(n));
    for (int h = 0; h < n; ++h) destino[size_t(h)] = dameTemperatura(h);
}

// ------------------------------------------------------------------ breakdown and zone hour file

namespace {

float serie(const std::vector<float>& s, int h) { return size_t(h) < s.size() ? s[size_t(h)] : 0.0f; }

// The lines of a zone hour file, gathered to go out in one write; the room is kept from
// zone to zone, so it is not faulted in afresh for every file.
std::string& lineasFicheroZona() {
    thread_local std::string lineas;
    lineas.clear();
    return lineas;
}

// Heat of the air a Trombe wall's vent lets into the zone (W).
float rejilla(const Elemento& e, int h, float ta) {
    if (!e.esTrombe || (e.controlRejilla != 0 && e.controlRejilla != 2)) return 0.0f;
    return cpRejilla * e.caudalRejilla * serie(e.aperturaHora, h) * (serie(e.temperaturaCamara, h) - ta);
}

}  // namespace

float Zona::caudalOtrasZonas(int hora, float roCp, bool absoluto) const {
    const float ta = extraccion_->dameTemperatura(hora);
    float suma = 0.0f;
    if (!caudales_) return suma;
    for (const auto& o : caudales_->origenes()) {
        if (!zonaEn(o.first)) continue;
        const float q = roCp * o.second[size_t(hora)] * (temperaturaZona(o.first, hora) - ta);
        suma += absoluto ? std::fabs(q) : q;
    }
    return suma;
}

int Zona::categoria(int i) const {
    if (categorias_.size() != elementos_.size()) {
        categorias_.resize(elementos_.size());
        for (int k = 0; k < dameNumElementos(); ++k) categorias_[size_t(k)] = tipoElemento(k);
    }
    return categorias_[size_t(i)];
}

std::vector<Zona::ElementoDesglose> Zona::elementosDesglose() const {
    std::vector<ElementoDesglose> elementos;
    for (int k = 0; k < dameNumElementos(); ++k) {
        const Elemento& e = *elementos_[size_t(k)];
        const bool compartido = size_t(k) < flujoCompartido_.size() && !flujoCompartido_[size_t(k)].empty();
        int otra = categoria(k) == 0 ? otraZona(e) : -1;
        if (otra == damePosicion() || !zonaEn(otra)) otra = -1;
        elementos.push_back({&e, compartido ? &flujoCompartido_[size_t(k)] : &e.flujoZona, e.dameArea(0), categoria(k), otra});
    }
    return elementos;
}

bool Zona::tomaAireDeOtraZona(int hora, const std::vector<ElementoDesglose>& elementos) const {
    if (caudalOtrasZonas(hora, 1.0f, true) != 0.0f) return true;
    return std::any_of(elementos.begin(), elementos.end(),
                       [&](const ElementoDesglose& x) { return x.otra >= 0 && caudalDesde(x.otra, hora) != 0.0f; });
}

DesgloseCarga Zona::desglosarCarga(int hora, const std::vector<ElementoDesglose>& elementos) const {
    DesgloseCarga d;
    auto& c = d.c;
    const auto i = size_t(hora);
    const Global2& g = entorno_.global;
    const float ta = extraccion_->dameTemperatura(hora);
    const float tExterior = (*entorno_.tSeca)[i];
    const float roCpExterior = g.dameRoCp(tExterior);
    const float v0 = caudales_ ? caudales_->exterior()[i] : 0.0f;
    for (const ElementoDesglose& x : elementos) {
        const Elemento& e = *x.elemento;
        const float a = x.area;
        const float q = a * serie(*x.flujo, hora);
        c[9] += a * serie(e.flujoPuentesZona, hora);
        switch (x.categoria) {
        case 0: {
            c[0] += q + rejilla(e, hora, ta);
            if (x.otra >= 0) c[1] += roCpExterior * caudalDesde(x.otra, hora) * (temperaturaZona(x.otra, hora) - ta);
            break;
        }
        case 1: c[1] += q; break;
        case 2: c[2] += q; break;
        case 3: c[3] += q; break;
        default: {
            // The solar a window absorbs and passes inwards is solar gain, not transmission.
            const float absorbido = a * serie(e.solarAbsorbidoZona, hora);
            c[4] += q - absorbido;
            c[5] += absorbido + a * (serie(e.solarDirectoZona, hora) + serie(e.solarDifusoZona, hora));
            c[10] += a * (serie(e.solarDirectoTransmitido, hora) + serie(e.solarDifusoTransmitido, hora));
        }
        }
    }
    c[1] += caudalOtrasZonas(hora, roCpExterior, false);
    // The hour before a design week's first is its first day's last, as the warm-up repeats
    // that day: the week before left the room elsewhere.
    const int n = g.dameNumHoras();
    const bool inicioSemana = esModoPunta(g) && n > 24 && hora == FuncTran::inicioTramo(n, hora);
    const int previa = inicioSemana ? hora + 23 : hora - 1;
    if (previa >= 0 && previa < n) {
        const ValoresPorDefecto& def = entorno_.defectos;
        c[8] = (extraccion_->dameTemperatura(previa) - ta) * condiciones_.pesoMobiliario * def.furnCp / def.deltaT;
    }
    c[6] = cargaOcupantes_[i] + cargaEquipos_[i] + cargaIluminacion_[i];
    c[11] = condiciones_.ocupacion[i] + condiciones_.equipos[i] + gananciaIluminacion(hora);
    d.f = caudales_ ? fraccionVentilacion(hora, *caudales_) : 0.0f;
    const float tPrima = temperaturaAireExterior(hora, tExterior, ta, v0);
    c[7] = g.dameRoCp(tPrima) * v0 * (tPrima - ta);
    if (area_ > 0.0f)
        for (int k : {0, 1, 2, 3, 4, 5, 7, 9, 10}) c[size_t(k)] /= area_;
    return d;
}

namespace {

// The rows of the envelope's flows: walls, interior elements and air from other zones,
// roofs, floors, window conduction, thermal bridges; then the sun through the windows.
constexpr int filasEnvolvente[] = {0, 1, 2, 3, 4, 9};
constexpr int filasSol[] = {5};

// Spreads `resto` (W/m2) over the rows `filas` in proportion to each, never so far as to
// turn one to the other sign; returns what is left.
template <size_t N>
float repartir(DesgloseCarga& d, float resto, const int (&filas)[N]) {
    float peso = 0.0f;
    for (int k : filas) peso += std::fabs(d.c[size_t(k)]);
    if (peso <= 0.0f) return resto;
    const float x = std::clamp(resto / peso, -1.0f, 1.0f);
    for (int k : filas) d.c[size_t(k)] += x * std::fabs(d.c[size_t(k)]);
    return x == resto / peso ? 0.0f : resto - x * peso;
}

}  // namespace

DesgloseCarga Zona::ajustarDesglose(int hora) const { return ajustarDesglose(hora, elementosDesglose()); }

DesgloseCarga Zona::ajustarDesglose(int hora, const std::vector<ElementoDesglose>& elementos) const {
    DesgloseCarga d = desglosarCarga(hora, elementos);
    const bool punta = esModoPunta(entorno_.global);
    // With the system off no outdoor air passes its coil: the room takes all of it.
    if (punta && !encendido(hora)) d.f = 1.0f;
    float m = d.suma();
    if (punta) {
        d.suministro = -dameTraspaso(hora);
        if (area_ > 0.0f) d.suministro /= area_;
        m += d.c[7] * d.f - d.c[7] + d.suministro;
    }
    float resto = dameCargaSistema(hora) - m * area_;
    if (area_ > 0.0f) resto /= area_;
    d.c[8] += resto;
    d.resto = resto;
    return d;
}

// What the system load differs from the components' flows is not heat stored: the room's
// transfer function answers the air's departure from its reference temperature a little
// otherwise than the envelope's flows do. The peak tables give it back to the envelope's
// rows (to the sun's when those cannot take it all), and storage keeps the furniture's
// pick-up.
namespace {
DesgloseCarga repartirResto(DesgloseCarga d) {
    d.c[8] -= d.resto;
    d.c[8] += repartir(d, repartir(d, d.resto, filasEnvolvente), filasSol);
    d.resto = 0.0f;
    return d;
}
}  // namespace

void Zona::escribirFicheroZona(bool conFichero) {
    Global2& g = entorno_.global;
    const int n = g.dameNumHoras();
    char nombreFichero[32];
    std::snprintf(nombreFichero, sizeof nombreFichero, "E%03d.txt", damePosicion() + 1);
    const std::string ruta = entorno_.carpetaTmp.empty() ? nombreFichero : entorno_.carpetaTmp + "/" + nombreFichero;
    FILE* f = nullptr;
    if (conFichero) {
        f = std::fopen(ruta.c_str(), "w+");
        g.comprobar(f != nullptr, "Error abriendo el fichero: " + ruta);
        std::fprintf(f, "%s Area: %f m2", nombre_.c_str(), area_);
    }
    const auto horas = size_t(n);
    cargaTotal_.assign(horas, 0.0f);
    cargaLatente_.assign(horas, 0.0f);
    caudalMasico_.assign(horas, 0.0f);
    horasFichero_.resize(horas);
    const bool punta = esModoPunta(g);
    LineaHoraZona linea;
    CalorLatente latente;
    const std::vector<ElementoDesglose> elementos = elementosDesglose();
    std::string& lineas = lineasFicheroZona();
    for (int h = 0; h < n; ++h) {
        const auto i = size_t(h);
        // The file keeps the balance as the zone finds it, what the rows leave in storage.
        const DesgloseCarga d = ajustarDesglose(h, elementos);
        const auto& c = d.c;
        const float ta = extraccion_->dameTemperatura(h);
        const float tExterior = (*entorno_.tSeca)[i], wExterior = (*entorno_.humedadExterior)[i];
        const float hr = (*condiciones_.humedadRelativa)[i];
        const float v0 = caudales_ ? caudales_->exterior()[i] : 0.0f;
        const float tSegunda = temperaturaAireExterior(h, tExterior, ta, (1.0f - d.f) * v0);
        const float masa1 = latente.caudalMasico(tExterior, wExterior, d.f * v0);
        const float masa2 = latente.caudalMasico(tSegunda, wExterior, (1.0f - d.f) * v0);
        float lp = 0, le = 0;
        latentes(h, lp, le);
        // Only the peak-load tables take the outdoor air's latent heat.
        if (punta) {
            float masa = 0.0f;
            const float l1 = latente.calcular(tExterior, wExterior, ta, hr, d.f * v0, masa);
            const float l2 = latente.calcular(tSegunda, wExterior, ta, hr, (1.0f - d.f) * v0, masa);
            // The coil's air supplied off the room's temperature is the room's and the coil's
            // in turn: their sum stays that of the outdoor air brought to the room.
            const float suministro = d.suministro * area_;
            const float s1 = c[7] * d.f * area_ + suministro, s2 = c[7] * (1.0f - d.f) * area_ - suministro;
            const float A = area_;
            // Storage is the furniture's pick-up: with the rows it adds up to the system's
            // load.
            const auto& t = repartirResto(d).c;
            const float v[17] = {t[0] * A, t[1] * A, t[2] * A, t[3] * A, t[4] * A, t[5] * A, t[9] * A,
                                 cargaOcupantes_[i] * A, lp, cargaIluminacion_[i] * A, cargaEquipos_[i] * A, le,
                                 s1, l1, s2, l2, t[8] * A};
            g.ponCargasTV(h, damePosicion(), v);
        }
        const auto componentes = std::span(c).first<10>();
        if (conFichero) {
            // The room's share of the outdoor air's heat, its supply off the room's temperature
            // in it: the line's system load is the room's.
            const float f = d.suministro != 0.0f && c[7] != 0.0f ? d.f + d.suministro / c[7] : d.f;
            horasFichero_[i] = linea.componer(h, int(sistemas_.ventilador[i]), encendido(h), componentes,
                                              g.dameRoCp(tSegunda), area_ > 0.0f ? v0 / area_ : 0.0f, f);
            lineas.append(linea.texto(), linea.longitud());
        } else {
            horasFichero_[i] = LineaHoraZona::leida(h, encendido(h), componentes);
        }
        cargaTotal_[i] = d.suma() * area_;
        cargaLatente_[i] = lp + le;
        caudalMasico_[i] = masa1 + masa2;
    }
    if (!conFichero) return;
    std::fwrite(lineas.data(), 1, lineas.size(), f);
    g.comprobar(std::fclose(f) == 0, "Error escribiendo el fichero: " + ruta);
}

}  // namespace holva
