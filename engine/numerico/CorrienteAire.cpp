#include "engine/numerico/CorrienteAire.h"

#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace holva {

namespace {

constexpr float hfg = 2501000.0f;    // J/kg at 0 degC
constexpr float ca = 1006.0f;        // dry air, J/(kg K)
constexpr float cv = 1805.0f;        // water vapour, J/(kg K)
constexpr float cw = 4186.0f;        // liquid water (wet-bulb relation)
constexpr float cth = 2381.0f;       // wet-bulb coefficient of the wet-bulb relation
constexpr float ra = 287.055f;       // dry air, J/(kg K)
constexpr float kv = 1.6078f;        // vapour factor of the density
constexpr float hMaxima = 211514.0f; // highest enthalpy ponw_h accepts, J/kg
constexpr float bypass = 0.3f;       // cooling coil

void comprobar(bool condicion, const char* mensaje) {
    if (!condicion) throw FinCalculo(3, mensaje);
}

float limitar(float v, float minimo, float maximo) { return std::min(std::max(v, minimo), maximo); }

float limitarPresion(float p) { return limitar(p, 0.0014f, 1555070.0f); }

// Humidity ratio at saturation, of the saturation pressure ps at p.
float wSaturacionDe(float ps, float p) { return CorrienteAire::epsilon * ps / (p - ps); }

float wSaturacion(float t, float p) { return wSaturacionDe(CorrienteAire::psat(t), p); }

float wDesdeHumeda(float t, float th, float p) {
    const float ws = wSaturacion(th, p);
    return ((hfg - cth * th) * ws - ca * (t - th)) / (hfg + cv * t - cw * th);
}

float presionVapor(float p, float w) { return p * w / (CorrienteAire::epsilon + w); }

float densidad(float t, float w, float p) { return p / ((t + 273.15f) * ra * (1.0f + kv * w)); }

// Humidity ratio of relative humidity hr (%) at t and p, all within range: one saturation
// pressure serves both the vapour pressure and the saturation limit.
float wDesdeRelativa(float t, float hr, float p) {
    const float ps = CorrienteAire::psat(t);
    const float pv = 0.01f * hr * ps;
    return limitar(CorrienteAire::epsilon * pv / (p - pv), 0.0001f, wSaturacionDe(ps, p));
}

}  // namespace

// Every stream starts at 25 degC and 50 %: its humidity ratio is worked out once.
CorrienteAire::CorrienteAire() {
    static const float wInicial = wDesdeRelativa(t, 50.0f, p);
    w = wInicial;
}

float CorrienteAire::psat(float t) {
    const float T = t + 273.15f;
    double ln;
    // 0 C itself is on the ice curve (611.15 Pa), the triple point's figure.
    if (T <= 273.15f) {
        ln = -5674.5359f / T + 6.3925247f - 0.009677843f * T + 6.2215701e-7f * T * T + 2.0747825e-9f * T * T * T
             - 9.484024e-13f * T * T * T * T + 4.1635019f * std::log(double(T));
    } else {
        ln = -5800.2206f / T + 1.3914993f - 0.048640239f * T + 4.1764768e-5f * T * T - 1.4452093e-8f * T * T * T
             + 6.5459673f * std::log(double(T));
    }
    return float(std::exp(ln));
}

void CorrienteAire::pont_w(float t_, float w_, float p_) {
    t = limitar(t_, -100.0f, 99.0f);
    p = limitarPresion(p_);
    w = limitar(w_, 0.0f, wSaturacion(t, p));
}

void CorrienteAire::pont_hr(float t_, float hr, float p_) {
    t = limitar(t_, -100.0f, 99.0f);
    p = limitarPresion(p_);
    w = wDesdeRelativa(t, limitar(hr, 0.0f, 100.0f), p);
}

void CorrienteAire::pont_th(float t_, float th, float p_) {
    t = limitar(t_, -100.0f, 99.0f);
    p = limitarPresion(p_);
    th = limitar(th, -100.0f, t);
    w = limitar(wDesdeHumeda(t, th, p), 0.0001f, wSaturacion(t, p));
}

void CorrienteAire::ponw_h(float w_, float h, float p_) {
    p = limitarPresion(p_);
    w = limitar(w_, 0.0f, wSaturacion(99.0f, p));
    t = trocio(w);
    h = limitar(h, dame("h"), hMaxima);
    t = (h - hfg * w) / (ca + cv * w);
}

void CorrienteAire::ponhr_h(float hr, float h, float p_) {
    const float pp = limitarPresion(p_);
    hr = limitar(hr, 0.0f, 100.0f);
    float tt = 0.0f, ww = 0.0f;
    EstadoRaiz estado;
    bool convergido = false;
    for (int i = 0; i < 20 && !convergido; ++i) {
        const float pv = 0.01f * hr * psat(tt);
        ww = epsilon * pv / (pp - pv);
        const float wh = (h - ca * tt) / (cv * tt + hfg);
        const float x = resolverRaiz(estado, wh, wh - ww, i, convergido);
        tt = (h - hfg * x) / (cv * x + ca);
    }
    comprobar(convergido, "Fallo en CorrienteAire::ponhr_h");
    p = pp, w = ww, t = tt;
    w = limitar(w, 0.0001f, wSaturacion(t, p));
}

void CorrienteAire::ponm(float valor, const std::string& unidad) {
    valor = limitar(valor, 0.0f, 1e10f);
    const std::string_view u = unidad;   // compared in place, the length first
    if (u == "kg/s") m = valor;
    else if (u == "kg/h") m = valor / 3600.0f;
    else if (u == "m3/s") m = valor * densidad(t, w, p);
    else if (u == "m3/h") m = valor * densidad(t, w, p) / 3600.0f;
    else comprobar(false, "Fallo en CorrienteAire::ponm");
}

float CorrienteAire::dame(const std::string& codigo) const {
    const std::string_view c = codigo;   // compared in place, the length first
    if (c == "m") return m;
    if (c == "p") return p;
    if (c == "t") return t;
    if (c == "w") return w;
    if (c == "th") return thumeda(t, w, p);
    if (c == "tr") return trocio(w);
    if (c == "hr") return 100.0f * presionVapor(p, w) / psat(t);
    if (c == "h") return (cv * t + hfg) * w + ca * t;
    if (c == "ro") return densidad(t, w, p);
    if (c == "ve") return (t + 273.15f) * ra * (1.0f + kv * w) / p;
    if (c == "pv") return presionVapor(p, w);
    if (c == "psat") return psat(t);
    throw FinCalculo(3, "** cod no valido: float CorrienteAire::dame(char* cod)");
}

float CorrienteAire::tsat(float pv, float inicio) {
    EstadoRaiz estado;
    bool convergido = false;
    float x = inicio;
    for (int i = 0; i < 50 && !convergido; ++i) x = resolverRaiz(estado, x, pv - psat(x), i, convergido);
    return x;
}

float CorrienteAire::trocio(float w_) const { return tsat(presionVapor(p, w_)); }

float CorrienteAire::thumeda(float t, float w, float p) {
    const float tb = tsat(p);
    float th = std::max(std::min(t, tb - 0.1f), 0.0f);
    EstadoRaiz estado;
    bool convergido = false;
    for (int i = 0; i < 20 && !convergido; ++i) {
        if (th >= tb - 0.09f) th = tb - 0.1f;
        th = resolverRaiz(estado, th, w - wDesdeHumeda(t, th, p), i, convergido);
    }
    return std::max(th, tsat(presionVapor(p, w)));
}

void mezclar(const CorrienteAire& a, const CorrienteAire& b, CorrienteAire& salida) {
    comprobar(a.p == b.p, "**Las dos corrientes deben tener la misma presi\xF3n,mezclar");
    const float m = a.m + b.m;
    salida.m = m;
    // A zero total flow leaves the first stream's state.
    if (!(m > 0.0f)) {
        salida.pont_w(a.t, a.w, a.p);
        return;
    }
    const float h = (a.m * a.dame("h") + b.m * b.dame("h")) / m;
    const float w = (a.m * a.w + b.m * b.w) / m;
    salida.ponw_h(w, h, a.p);
    if ((a.t < b.t && salida.t < a.t) || (a.t > b.t && salida.t > a.t))
        salida.pont_w((a.m * a.t + b.m * b.t) / m, w, a.p);
}

void mezclartSal(CorrienteAire& c1, CorrienteAire& c2, CorrienteAire& cSal) {
    comprobar(c1.p == c2.p, "**Las dos corrientes deben tener la misma presi\xF3n,mezclartSal");
    comprobar((cSal.t - c1.t) * (cSal.t - c2.t) <= 0.0f,
              "**La temperatura de salida no est\xE1 entre las de entrada,mezclartSal");
    const float total = cSal.m;
    // Equal inlet temperatures: any split gives the target; half each.
    if (c2.t == c1.t) {
        c1.m = c2.m = 0.5f * total;
        mezclar(c1, c2, cSal);
        return;
    }
    const float objetivo = cSal.t;
    float x = (c2.t - cSal.t) * total / (c2.t - c1.t);
    EstadoRaiz estado;
    bool convergido = false;
    for (int i = 0; i < 20 && !convergido; ++i) {
        c1.m = x;
        c2.m = total - x;
        mezclar(c1, c2, cSal);
        x = resolverRaiz(estado, x, cSal.t - objetivo, i, convergido);
    }
    comprobar(convergido, "Fallo en CorrienteAire friend mezclartSal");
    c1.m = x;
    c2.m = cSal.m - x;
}

namespace {

// Inlet and outlet flows within 10 % of the inlet's; a zero inlet flow carries no heat.
bool caudalesParecidos(const CorrienteAire& cEnt, const CorrienteAire& cSal) {
    return cEnt.m == 0.0f ? cSal.m == 0.0f : std::fabs((cEnt.m - cSal.m) / cEnt.m) < 0.1f;
}

}  // namespace

float dameQSen(const CorrienteAire& cEnt, const CorrienteAire& cSal) {
    comprobar(caudalesParecidos(cEnt, cSal),
              "**Corrientes con caudales diferentes:float dameQSen(CorrienteAire& cEnt,CorrienteAire& cSal)");
    return (ca + cv * cEnt.w) * cEnt.m * (cSal.t - cEnt.t);
}

float dameQLat(const CorrienteAire& cEnt, const CorrienteAire& cSal) {
    comprobar(caudalesParecidos(cEnt, cSal),
              "**Corrientes con caudales diferentes:float dameQLat(CorrienteAire& cEnt,CorrienteAire& cSal)");
    return (hfg + cv * cSal.t) * cEnt.m * (cSal.w - cEnt.w);
}

CorrienteAire enfriar(const CorrienteAire& entrada, float tSalida) {
    const float tc = (tSalida - bypass * entrada.t) / (1.0f - bypass);
    const float wc = wSaturacion(tc, entrada.p);
    CorrienteAire salida = entrada;
    const float w = entrada.w <= wc ? entrada.w : bypass * (entrada.w - wc) + wc;
    salida.pont_w(tSalida, w, entrada.p);
    return salida;
}

CorrienteAire calentar(const CorrienteAire& entrada, const std::string& codigo, float valor) {
    if (codigo != "t" && codigo != "h") throw FinCalculo(3, "Error en los datos meteorol\xF3gicos");
    CorrienteAire referencia;
    referencia.pont_w(99.0f, entrada.w, entrada.p);
    valor = limitar(valor, entrada.dame(codigo), referencia.dame(codigo));
    CorrienteAire salida = entrada;
    if (codigo == "t") salida.pont_w(valor, entrada.w, entrada.p);
    else salida.ponw_h(entrada.w, valor, entrada.p);
    return salida;
}

float resolverRaiz(EstadoRaiz& e, float xf, float ff, int paso, bool& convergido) {
    const double x = xf, f = ff;
    const double tolerancia = std::fabs(x) >= 0.01 ? e.tol * std::fabs(x) : e.tol * 0.01;
    if ((std::fabs(x - e.x1) < tolerancia && paso > 0) || f == 0.0) {
        convergido = true;
        return xf;
    }
    convergido = false;
    auto inicial = [&] { return std::fabs(x) > 0.01 ? 1.1 * x : 0.1; };
    auto secante = [&] {
        const double s = (e.f1 - f) / (e.x1 - x);
        return s == 0.0 ? inicial() : x - f / s;
    };
    double siguiente;
    bool cuadratica = false;
    if (paso == 0) {
        siguiente = inicial();
    } else if (paso == 1) {
        siguiente = secante();
    } else if (x == e.x1) {
        e.x1 = e.x2, e.f1 = e.f2;
        siguiente = secante();
    } else if (x == e.x2 || e.x2 == e.x1) {
        siguiente = secante();
    } else {
        const double a = ((e.f2 - f) / (e.x2 - x) - (e.f1 - f) / (e.x1 - x)) / (e.x2 - e.x1);
        const double b = (e.f1 - f) / (e.x1 - x) - (e.x1 + x) * a;
        const double c = f - x * (a * x + b);
        const double d = b * b - 4.0 * a * c;
        // A zero curvature has no quadratic root: the secant.
        if (std::fabs(a) > 1e-10 || a == 0.0 || std::fabs(((a * e.x1 + b) * e.x1 + c - e.f1) / e.f1) > 1e-4 || d < 0.0) {
            siguiente = secante();
        } else if (d > 0.0) {
            const double r1 = (std::sqrt(d) - b) / a * 0.5;
            const double r2 = -r1 - b / a;
            siguiente = std::fabs(r1 - x) > std::fabs(r2 - x) ? r2 : r1;
            cuadratica = true;
        } else {
            siguiente = -b / a * 0.5;
            cuadratica = true;
        }
    }
    if (!cuadratica) {
        e.x2 = e.x1, e.f2 = e.f1;
    } else {
        const bool mismo1 = e.f1 * f > 0.0, mismo2 = e.f2 * f > 0.0;
        if (mismo1 && mismo2) {
            if (std::fabs(e.f2) > std::fabs(e.f1)) e.x2 = e.x1, e.f2 = e.f1;
        } else if (mismo2) {
            e.x2 = e.x1, e.f2 = e.f1;
        }
    }
    e.x1 = x, e.f1 = f;
    return float(siguiente);
}

}  // namespace holva
