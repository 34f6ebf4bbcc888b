#include "engine/zonas/ExtraccionCalor.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace holva {

ExtraccionCalor::ExtraccionCalor(FactoresPonderacion& factores, int nHoras, float area, float sumaUA)
    : factores_(factores), area_(area), sumaUA_(sumaUA), horas_(size_t(nHoras)), respuestas_(size_t(nHoras)),
      temperatura_(size_t(nHoras)),
      gTrabajo_(factores.g), nGTrabajo_(factores.nG) {}

void ExtraccionCalor::ponCarga(const std::vector<float>& carga) {
    for (size_t i = 0; i < horas_.size(); ++i) {
        if (i < carga.size()) horas_[i].q = carga[i];
        horas_[i].qc = horas_[i].q;
    }
}

void ExtraccionCalor::ponTemperaturas(const std::vector<float>& t) {
    std::copy_n(t.begin(), std::min(t.size(), temperatura_.size()), temperatura_.begin());
}

bool ExtraccionCalor::mismoAcople(const Acople& acople, const std::vector<float>& conductancias) {
    const auto distintos = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b); };
    const size_t n = conductancias.size();
    if (acopleValido_ && n == conductanciasAcople_.size()) {
        std::uint32_t diferencia = distintos(acople[0], acople_[0]) | distintos(acople[1], acople_[1]);
        for (size_t j = 0; j < n; ++j) diferencia |= distintos(conductancias[j], conductanciasAcople_[j]);
        if (diferencia == 0) return true;
    }
    acople_ = acople;
    conductanciasAcople_ = conductancias;
    acopleValido_ = true;
    cambiarSumas();
    return false;
}

void ExtraccionCalor::acoplarAireEstandar(int t, float tRef, float tPrima, float roCp, float caudal,
                                          float gananciaOtras, float conductanciaOtras) {
    Hora& h = horas_[size_t(t)];
    h.q = h.qc + roCp * caudal * (tPrima - tRef) + gananciaOtras;
    h.aire = roCp * caudal + conductanciaOtras;
    respuestas_[size_t(t)].aire = h.aire;
    // With the present hour's air on every past deviation, a flow that changes by the hour
    // carries heat no air brings.
    aireEstandar_.resize(size_t(std::max(factores_.nW, 1)));
    for (int j = 0; j < int(aireEstandar_.size()); ++j)
        aireEstandar_[size_t(j)] = j <= t ? respuestas_[size_t(t - j)].aire : anilloAire_[size_t(j - t)];
    acoplar(0.0f, aireEstandar_, 0.0f);
}

void ExtraccionCalor::acoplarAirePropio(int t, float ganancias, const std::vector<float>& conductancias, float k) {
    Hora& h = horas_[size_t(t)];
    h.q = h.qc + ganancias;
    acoplar(1.0f, conductancias, k);
}

void ExtraccionCalor::ponAireEnServicio(int t, float dq, float dc) {
    Hora& h = horas_[size_t(t)];
    h.dq = dq;
    h.dc = dc;
}

float ExtraccionCalor::g0EnServicio(const Hora& h) const {
    const float w0 = factores_.nW > 0 ? factores_.w[0] : 1.0f;
    const float g0 = gTrabajo_[0] + w0 * h.dc;
    return g0 != 0.0f ? g0 : gTrabajo_[0];
}

void ExtraccionCalor::temperaturaEnServicio(int t) {
    if (gTrabajo_[0] == 0.0f) {
        reponerFactoresLigeros();
        return;
    }
    const float a = acumular<false, &Respuesta::n>(0.0f, factores_.w, anilloN_, t, 0, terminos(factores_.nW));
    respuestas_[size_t(t)].d = (a - desviacionesPasadas(t)) / g0EnServicio(horas_[size_t(t)]);
}

void ExtraccionCalor::acoplar(float tipo, const std::vector<float>& conductancias, float k) {
    if (mismoAcople({tipo, k}, conductancias)) return;
    // For a first-order denominator G is g0 + C + K, g1 + w1 C' - K (1 - w1), g2 - K w1;
    // keeping only those terms with a fitted higher-order denominator would make the air
    // loop run away.
    const auto& w = factores_.w;
    gTrabajo_ = factores_.g;   // in place: its room is kept from hour to hour
    const int n = std::min(factores_.nW + 1, int(gTrabajo_.size()));
    nGTrabajo_ = std::max(factores_.nG, n);
    // Past the last conductance given, the last one holds.
    const size_t ultima = conductancias.empty() ? 0 : conductancias.size() - 1;
    float wPrevio = 0.0f;
    for (int j = 0; j < n; ++j) {
        const float wj = j < factores_.nW ? w[size_t(j)] : 0.0f;
        const float c = conductancias.empty() ? 0.0f : conductancias[std::min(size_t(j), ultima)];
        gTrabajo_[size_t(j)] += wj * c + k * (wj - wPrevio);
        wPrevio = wj;
    }
}

void ExtraccionCalor::reponerFactoresLigeros() {
    factores_.ponEstandar(100.0f, area_, sumaUA_);
    std::copy_n(factores_.g.begin(), 3, gTrabajo_.begin());
    nGTrabajo_ = factores_.nG;
    acopleValido_ = false;
    cambiarSumas();
    ++reposiciones_;
}

void ExtraccionCalor::entrarEnHora(int t) {
    if (t == horaSumas_) return;
    horaSumas_ = t;
    cambiarSumas();
}

float ExtraccionCalor::desviacionesPasadas(int t) {
    entrarEnHora(t);
    Pasadas& p = pasadas_;
    if (p.version != version_)
        p = {version_, acumular<false, &Respuesta::d>(0.0f, gTrabajo_, anilloD_, t, 1, terminos(nGTrabajo_))};
    return p.suma;
}

void ExtraccionCalor::temperaturaDesdeExtraccion(int t) {
    if (gTrabajo_[0] == 0.0f) {
        reponerFactoresLigeros();
        return;
    }
    const float a = acumular<false, &Respuesta::n>(0.0f, factores_.w, anilloN_, t, 0, terminos(factores_.nW));
    respuestas_[size_t(t)].d = (a - desviacionesPasadas(t)) / gTrabajo_[0];
}

void ExtraccionCalor::extraccionDesdeTemperatura(int t) {
    entrarEnHora(t);
    Respuesta& r = respuestas_[size_t(t)];
    ExtraccionConsigna& e = extraccionConsigna_;
    const auto d = std::bit_cast<std::uint32_t>(r.d);
    if (e.version != version_ || e.d != d) {
        const float x = acumular<false, &Respuesta::d>(0.0f, gTrabajo_, anilloD_, t, 0, terminos(nGTrabajo_));
        e = {version_, d, acumular<true, &Respuesta::n>(x, factores_.w, anilloN_, t, 1, terminos(factores_.nW))};
    }
    r.n = e.n;
}

void ExtraccionCalor::calcularExtraccion(int t, float consigna, float capacidad, float tRef) {
    Hora& h = horas_[size_t(t)];
    Respuesta& r = respuestas_[size_t(t)];
    r.d = consigna - tRef;
    extraccionDesdeTemperatura(t);
    if (!conServicio(h)) {
        if (std::fabs(r.n - h.q) > std::fabs(capacidad)) {
            r.n = capacidad + h.q;
            temperaturaDesdeExtraccion(t);
            if (capacidad == 0.0f) h.encendido = false;
        }
        return;
    }
    // Running, the system takes in the air it brings to the room's temperature.
    r.n += (g0EnServicio(h) - gTrabajo_[0]) * r.d;
    const float q = cargaEnServicio(h);
    // The thermostat decided with all the outdoor air in the room. A room that without the
    // coil's share would need the other way (warm enough for a heating set point, cool
    // enough for a cooling one) needs nothing itself: the coil supplies that air off the
    // room's temperature and meets the room's part as well.
    const float e = q - r.n;
    if (h.flotante < consigna ? e > 0.0f : e < 0.0f) {
        h.traspaso = e;
        return;
    }
    if (std::fabs(r.n - q) <= std::fabs(capacidad)) return;
    if (capacidad == 0.0f) {
        // No system after all: the air comes in as it is.
        h.encendido = false;
        r.n = h.q;
        temperaturaDesdeExtraccion(t);
        return;
    }
    r.n = capacidad + q;
    temperaturaEnServicio(t);
}

void ExtraccionCalor::aplicarTermostato(int t, float tRef, const Termostato& termostato) {
    Hora& h = horas_[size_t(t)];
    Respuesta& r = respuestas_[size_t(t)];
    r.n = h.q;
    temperaturaDesdeExtraccion(t);
    const float x = tRef + r.d;
    h.flotante = x;
    h.encendido = false;
    h.traspaso = 0.0f;
    if (!termostato.ventilador || (x >= termostato.th && x <= termostato.tc)) return;
    h.encendido = true;
    if (x < termostato.th)
        calcularExtraccion(t, termostato.th, termostato.ch, tRef);
    else
        calcularExtraccion(t, termostato.tc, termostato.cc, tRef);
}

void ExtraccionCalor::calcularHora(int t, float tRef, const Termostato& termostato) {
    aplicarTermostato(t, tRef, termostato);
    Hora& h = horas_[size_t(t)];
    const Respuesta& r = respuestas_[size_t(t)];
    temperatura_[size_t(t)] = tRef + r.d;
    const bool servicio = h.encendido && conServicio(h);
    h.e = (servicio ? cargaEnServicio(h) : h.q) - r.n - h.traspaso;
    // The hours after this one couple with the air the room took in.
    if (h.aire != 0.0f) respuestas_[size_t(t)].aire = servicio ? h.aire + h.dc : h.aire;
}

void ExtraccionCalor::iniciarHistoria(float relajacion, int inicio) {
    const float a = relajacion;
    if (inicio > 0) {
        // The stretch's history lies in the hours before it, whose own use is over.
        for (int k = 1; k <= std::min(inicio, 24); ++k) {
            Respuesta& r = respuestas_[size_t(inicio - k)];
            const Respuesta& dia = respuestas_[size_t(inicio + 24 - k)];
            r.n = (1.0f - a) * r.n + a * dia.n;
            r.d = (1.0f - a) * r.d + a * dia.d;
            r.aire = dia.aire;
        }
        cambiarSumas();
        return;
    }
    for (int k = 0; k < std::min(factores_.nW, 24); ++k)
        anilloN_[size_t(k)] = (1.0f - a) * anilloN_[size_t(k)] + a * respuestas_[size_t(24 - k)].n;
    for (int k = 0; k < std::min(nGTrabajo_, 24); ++k) {
        anilloD_[size_t(k)] = (1.0f - a) * anilloD_[size_t(k)] + a * respuestas_[size_t(24 - k)].d;
        anilloAire_[size_t(k)] = respuestas_[size_t(24 - k)].aire;
    }
    cambiarSumas();
}

void ExtraccionCalor::cerrarHoras(bool conFlotante) {
    if (horas_.empty()) return;
    HorasCerradas c;
    c.e.reserve(horas_.size());
    c.encendido.reserve(horas_.size());
    if (conFlotante) c.flotante.reserve(horas_.size());
    const bool conTraspaso = std::any_of(horas_.begin(), horas_.end(), [](const Hora& h) { return h.traspaso != 0.0f; });
    if (conTraspaso) c.traspaso.reserve(horas_.size());
    for (const Hora& h : horas_) {
        c.e.push_back(h.e);
        c.encendido.push_back(h.encendido ? 1 : 0);
        if (conFlotante) c.flotante.push_back(h.flotante);
        if (conTraspaso) c.traspaso.push_back(h.traspaso);
    }
    cerradas_ = std::move(c);
    std::vector<Hora>().swap(horas_);
    std::vector<Respuesta>().swap(respuestas_);
}

}  // namespace holva
