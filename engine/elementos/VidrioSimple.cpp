#include "VidrioSimple.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <cmath>

namespace holva {

namespace {

struct VidrioReferencia {
    float transmitanciaNormal, absortanciaNormal, transmitanciaHemisferica, absortanciaDifusa;
    CurvaAngular::Muestras absortancia, transmitancia;
};

const VidrioReferencia vidrioA = {0.8342f, 0.0946f, 0.7457748f, 0.0845724f,
                                  {1, 0.999f, 0.997f, 0.993f, 0.983f, 0.959f, 0.894f, 0.746f, 0.459f, 0},
                                  {1, 0.999f, 0.997f, 0.993f, 0.983f, 0.959f, 0.894f, 0.746f, 0.459f, 0}};
const VidrioReferencia vidrioB = {0.7998f, 0.2238905f, 0.6990252f, 0.1956803f,
                                  {1, 1, 1.01f, 1.03f, 1.05f, 1.1f, 1.21f, 1.47f, 1.65f, 0},
                                  {1, 0.999f, 0.996f, 0.99f, 0.976f, 0.946f, 0.873f, 0.691f, 0.352f, 0}};

constexpr float gradosARadianes = 0.017453292f;

// Two surface nodes joined by a resistance, each with its films to air and radiant
// temperatures and its absorbed solar: returns T0 and T1.
void resolverDosNodos(float r, float hoc, float hor, float hic, float hir, float s0, float s1, float tExterior,
                      float tRadianteExterior, float tInterior, float tRadianteInterior, float& t0, float& t1) {
    const float ho = hoc + hor, hi = hic + hir;
    const float d = r * ho * hi + ho + hi;
    const float exterior = hoc * tExterior + hor * tRadianteExterior + s0;
    const float interior = hic * tInterior + hir * tRadianteInterior + s1;
    t0 = (exterior * (1 + r * hi) + interior) / d;
    t1 = (interior * (1 + r * ho) + exterior) / d;
}

// A key given with its own value: "TYPE = SHADING-COEF" alone does not give SHADING-COEF.
bool tieneValor(const LeerBDL& registro, const std::string& clave) {
    const std::string& texto = registro.dameTexto();
    for (size_t p = registro.buscarPalabra(clave); p != LeerBDL::npos; p = registro.buscarPalabra(clave, p + 1)) {
        size_t f = p + clave.size();
        while (f < texto.size() && texto[f] == ' ') ++f;
        if (f < texto.size() && texto[f] == '=') return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<VidrioSimple> VidrioSimple::leer(const LeerBDL& registro, float inclinacion, float hcExterior,
                                                 float hrExterior, Global2& global, const ValoresPorDefecto& defectos) {
    float sc = 0, u = 0;
    global.comprobar(tieneValor(registro, "SHADING-COEF") && registro.leerReal("SHADING-COEF", sc) == 0,
                     "GLASS-TYPE mal definido falta SHADING-COEF");
    float scVerano = sc;
    if (tieneValor(registro, "SHADING-COEF-SUMMER")) registro.leerReal("SHADING-COEF-SUMMER", scVerano);
    global.comprobar(tieneValor(registro, "GLASS-CONDUCTANCE") && registro.leerReal("GLASS-CONDUCTANCE", u) == 0,
                     "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
    return std::make_unique<VidrioSimple>(sc, scVerano, u, inclinacion, hcExterior, hrExterior, global, defectos);
}

char VidrioSimple::vidrioReferencia(float coeficienteSombra) { return coeficienteSombra * 0.86f >= 0.85f ? 'A' : 'B'; }

VidrioSimple::VidrioSimple(float coeficienteSombra, float coeficienteSombraVerano, float u, float inclinacion,
                           float hcExterior, float hrExterior, Global2& global, const ValoresPorDefecto& defectos)
    : global_(global), defectos_(defectos), u_(u) {
    const VidrioReferencia& ref = vidrioReferencia(coeficienteSombra) == 'A' ? vidrioA : vidrioB;
    transmitanciaNormal_ = ref.transmitanciaNormal;
    absortanciaNormal_ = {ref.absortanciaNormal};
    transmitanciaHemisferica_ = ref.transmitanciaHemisferica;
    absortanciaDifusa_ = {ref.absortanciaDifusa};
    absortanciaCara1_ = ref.absortanciaDifusa;
    ajusteAbsortancia_ = {CurvaAngular::ajustar(ref.absortancia)};
    ajusteTransmitancia_ = CurvaAngular::ajustar(ref.transmitancia);

    hoc_ = hcExterior > 0 ? hcExterior : defectos.hcExt;
    hor_ = hrExterior > 0 ? hrExterior : defectos.hrExt;
    const double grados = inclinacion * 57.295827908797776;
    const bool horizontal = grados < 60 || (grados > 150 && grados < 210) || grados > 300;
    hi_ = horizontal ? defectos.hcIntHor + defectos.hrIntHor : defectos.hcInt + defectos.hrInt;
    resistencia_ = 1 / u - 1 / (hoc_ + hor_) - 1 / hi_;
    global.comprobar(resistencia_ >= 0, "Error en Vidrio Simple, U demasiado alto");

    coeficienteSombra_ = coeficienteSombra;
    coeficienteSombraVerano_ = coeficienteSombraVerano;
    coeficienteSombraVigente_ = coeficienteSombra;
}

void VidrioSimple::ponOptica(float coseno, float& ab, float& tb) {
    ab = absortanciaNormal_[0] * ajusteAbsortancia_[0].dameFactor(coseno);
    tb = transmitanciaNormal_ * ajusteTransmitancia_.dameFactor(coseno);
    transmitanciaDirectaVigente_ = tb;
    transmitanciaDifusaVigente_ = transmitanciaHemisferica_;
}

void VidrioSimple::calcularIncidencia(float angulo) {
    float ab, tb;
    ponOptica(std::cos(angulo * gradosARadianes), ab, tb);
}

float VidrioSimple::dameU() {
    hi_ = defectos_.hcInt + defectos_.hrInt;
    return 1 / (1 / (hoc_ + hor_) + resistencia_ + 1 / hi_);
}

void VidrioSimple::ponCoeficientesPelicula(float hoc, float hor, float hic, float hir) {
    hoc_ = hoc;
    hor_ = hor;
    hic_ = hic;
    hir_ = hir;
    hi_ = hic + hir;
}

VidrioSimple::Multiplicadores VidrioSimple::multiplicadoresHora(int hora) {
    const bool activa = global_.esHoraActiva(hora);
    coeficienteSombraVigente_ = activa ? coeficienteSombra_ : coeficienteSombraVerano_;
    if (global_.dameTipoEdificio() == "REFERENCIA") return {coeficienteSombraVigente_, 1.0f};
    if (activa) return {coeficienteSombraVigente_ * c0_, c2_};
    return {coeficienteSombraVigente_ * c1_, c3_};
}

Vidrio::Hora VidrioSimple::calcularHora(int hora, float angulo, float directa, float difusa, float cara1) {
    const Multiplicadores k = multiplicadoresHora(hora);
    float ab, tb;
    ponOptica(std::cos(angulo * gradosARadianes), ab, tb);
    const float th = transmitanciaHemisferica_;
    Hora r;
    r.multiplicadorU = k.m;
    r.solarAbsorbido = k.w * (directa * ab + difusa * absortanciaDifusa_[0] + cara1 * absortanciaCara1_);
    r.transmitidaCara1 = k.w * cara1 * th;
    r.directaTransmitida = directa * tb * k.w;
    r.difusaTransmitida = difusa * th * k.w;
    return r;
}

Vidrio::HoraConTemperaturas VidrioSimple::calcularHoraConTemperaturas(int hora, float angulo, float directa,
                                                                      float difusa, float tExterior,
                                                                      float tRadianteExterior, float cara1,
                                                                      float tInterior, float tRadianteInterior) {
    const Multiplicadores k = multiplicadoresHora(hora);
    const bool referencia = global_.dameTipoEdificio() == "REFERENCIA";
    float ab, tb;
    ponOptica(referencia ? 1.0f : std::cos(angulo * gradosARadianes), ab, tb);
    const float th = transmitanciaHemisferica_;
    const float s = 0.5f * k.w * (directa * ab + difusa * absortanciaDifusa_[0] + cara1 * absortanciaCara1_);
    resolverDosNodos(resistencia_ * k.m, hoc_, hor_, hic_, hir_, s, s, tExterior, tRadianteExterior, tInterior,
                     tRadianteInterior, temperaturaExterior_, temperaturaInterior_);
    const float t0 = temperaturaExterior_, t1 = temperaturaInterior_;
    HoraConTemperaturas r;
    r.flujoExterior = hoc_ * (t0 - tExterior) + hor_ * (t0 - tRadianteExterior);
    r.transmitidaCara1 = k.w * cara1 * th;
    r.flujoInterior = hic_ * (t1 - tInterior) + hir_ * (t1 - tRadianteInterior);
    r.directaTransmitida = directa * tb * k.w;
    r.difusaTransmitida = difusa * th * k.w;
    return r;
}

float VidrioSimple::absorbido(float angulo, float directa, float difusa) {
    float ab, tb;
    ponOptica(std::cos(angulo * gradosARadianes), ab, tb);
    return ab * directa + absortanciaDifusa_[0] * difusa;
}

void VidrioSimple::resolverCaras(float s0, float s1, float tExterior, float tRadianteExterior, float tInterior,
                                 float tRadianteInterior, float& t0, float& t1) {
    resolverDosNodos(resistencia_, hoc_, hor_, hic_, hir_, s0, s1, tExterior, tRadianteExterior, tInterior,
                     tRadianteInterior, t0, t1);
    temperaturaExterior_ = t0;
    temperaturaInterior_ = t1;
}

void VidrioSimple::calcularTemperaturas(float angulo, float directa, float difusa, float tExterior,
                                        float tRadianteExterior, float cara1, float tInterior,
                                        float tRadianteInterior, float& t0, float& t1) {
    resolverCaras(absorbido(angulo, directa, difusa), absortanciaCara1_ * cara1, tExterior, tRadianteExterior,
                  tInterior, tRadianteInterior, t0, t1);
}

// A lone pane between films ho and hi sends hi / (ho + hi) of what it absorbs in: that share
// on the inner face gives the same inward share through any resistance between the faces.
void VidrioSimple::calcularTemperaturasVentana(float angulo, float directa, float difusa, float tExterior,
                                               float tRadianteExterior, float cara1, float tInterior,
                                               float tRadianteInterior, float& t0, float& t1) {
    const float s = coeficienteSombraVigente_ * absorbido(angulo, directa, difusa);
    const float hi = hic_ + hir_, haciaDentro = hi / (hoc_ + hor_ + hi);
    resolverCaras((1 - haciaDentro) * s, haciaDentro * s + absortanciaCara1_ * cara1, tExterior, tRadianteExterior,
                  tInterior, tRadianteInterior, t0, t1);
}

}  // namespace holva
