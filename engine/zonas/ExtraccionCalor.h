#pragma once

#include "engine/zonas/FactoresPonderacion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace holva {

// Hour by hour heat extraction and air temperature of a zone by the weighting-factor
// method: the room-air transfer function ties the net heat into the air N = Q - E to the
// deviation D of the air from its reference temperature, and a two-setpoint thermostat
// with limited capacities decides the system load E (> 0 removes heat, < 0 adds it).
class ExtraccionCalor {
public:
    // The hour's system conditions: set points (C), capacities (W; cooling given < 0).
    struct Termostato {
        float th, tc, ch, cc;
        bool ventilador = true;   // fan schedule not 0
    };

    // factores are the zone's (not owned), left alone by others once the hours run: G is
    // kept from round to round; area (m2) and sumaUA (W/K) rebuild the light standard set
    // when the room-air coefficient G0 comes out 0.
    ExtraccionCalor(FactoresPonderacion& factores, int nHoras, float area, float sumaUA);

    // Q and its copy Qc: the cooling load at the reference temperature (W).
    void ponCarga(const std::vector<float>& carga);
    // Q of one hour (the Trombe walls' iteration adds their flux to it).
    void ponCargaHora(int t, float q) { horas_[std::size_t(t)].q = q; }
    // Air temperature before the first step (the reference temperature).
    void ponTemperaturas(const std::vector<float>& t);
    // Exterior conductance (W/K) of the light set that replaces factors with G0 = 0.
    void ponSumaUA(float sumaUA) { sumaUA_ = sumaUA; }

    // Outdoor air with standard factors: flow caudal (m3/s) at temperature tPrima,
    // roCp the air's volumetric heat capacity at tPrima (J/m3K). Each past deviation is
    // coupled with its own hour's outdoor air.
    // gananciaOtras: the air from other zones at their temperatures against tRef (W);
    // conductanciaOtras, its flow's conductance (W/K).
    void acoplarAireEstandar(int t, float tRef, float tPrima, float roCp, float caudal, float gananciaOtras = 0.0f,
                             float conductanciaOtras = 0.0f);
    // Room-air coefficients of own factors: conductancias[j] is the zone's conductance
    // to outside air and neighbours (W/K) j hours before t, k its furniture capacity (W/K);
    // both pass through the whole room-transfer denominator. The load adds the coupling
    // gains.
    void acoplarAirePropio(int t, float ganancias, const std::vector<float>& conductancias, float k);
    // Outdoor air the system brings to the room's temperature while it runs at hour t, given
    // after the hour's coupling: the coupling's load changes by dq (W) and its conductance
    // to that air by dc (W/K, <= 0). With the system off the air comes in as coupled.
    void ponAireEnServicio(int t, float dq, float dc);

    void calcularHora(int t, float tRef, const Termostato& termostato);
    void aplicarTermostato(int t, float tRef, const Termostato& termostato);
    void calcularExtraccion(int t, float consigna, float capacidad, float tRef);
    void temperaturaDesdeExtraccion(int t);
    void extraccionDesdeTemperatura(int t);
    // The hours before `inicio` (the history's before hour 0) take the 24 hours after it,
    // relaxed: the day from `inicio` on is taken as periodic.
    void iniciarHistoria(float relajacion, int inicio = 0);
    // Once the hours have run: keeps of each hour only what the results read (the system
    // load, whether the system ran and, with `conFlotante`, the air's temperature without
    // it) and lets the working records go; a large building holds every zone's at once.
    // The hours cannot be stepped again.
    void cerrarHoras(bool conFlotante);

    // Before cerrarHoras only.
    float dameCarga(int t) const { return horas_[std::size_t(t)].q; }
    float dameDesviacion(int t) const { return respuestas_[std::size_t(t)].d; }

    float dameCargaSistema(int t) const {
        return horas_.empty() ? cerradas_.e[std::size_t(t)] : horas_[std::size_t(t)].e;
    }
    float dameTemperatura(int t) const { return temperatura_[std::size_t(t)]; }
    const std::vector<float>& dameTemperaturas() const { return temperatura_; }
    // After cerrarHoras, only when it kept them.
    float dameFlotante(int t) const {
        return horas_.empty() ? cerradas_.flotante[std::size_t(t)] : horas_[std::size_t(t)].flotante;
    }
    // The room's load at hour t that the coil's outdoor air took (W, > 0 removed): the
    // room held by the system needed the other way than the system ran, so its own load
    // is 0 and the air was supplied off the room's temperature. 0 outside such hours.
    float dameTraspaso(int t) const {
        if (!horas_.empty()) return horas_[std::size_t(t)].traspaso;
        return cerradas_.traspaso.empty() ? 0.0f : cerradas_.traspaso[std::size_t(t)];
    }
    bool encendido(int t) const {
        return horas_.empty() ? cerradas_.encendido[std::size_t(t)] != 0 : horas_[std::size_t(t)].encendido;
    }
    // Times G0 came out 0 and the light standard set replaced the factors.
    int dameReposiciones() const { return reposiciones_; }

private:
    static constexpr int nHistoria = 25;

    // An hour's values side by side: the hourly coupling rounds of a large building reach
    // one place of each zone, not one of each series.
    struct Hora {
        float q = 0, qc = 0;   // load at the reference temperature, and as first set
        float e = 0;           // system load
        float dq = 0, dc = 0;  // ponAireEnServicio
        float aire = 0;        // the standard coupling's outdoor-air conductance (W/K)
        float flotante = 0;    // the air's temperature without the system
        float traspaso = 0;    // dameTraspaso
        bool encendido = true;
    };
    // What the sums of the hours after it read back of an hour, apart from the rest: the day
    // they reach of every zone stays small enough to be held between hours.
    struct Respuesta {
        float n = 0;      // net heat into the air
        float d = 0;      // deviation of the air from its reference temperature
        float aire = 0;   // outdoor-air conductance of the standard coupling (W/K)
    };

    using Anillo = std::array<float, nHistoria>;

    int terminos(int n) const { return n >= nHistoria ? 24 : n; }
    // s plus (or minus) c[k] times term k back from hour t of a series, for k from desde to
    // hasta - 1 in turn; term k is the hour's own, or before hour 0 the history's.
    template <bool restar, float Respuesta::*serie>
    float acumular(float s, const std::vector<float>& c, const Anillo& anillo, int t, int desde, int hasta) const {
        const int propios = std::min(hasta, t + 1);
        int k = desde;
        for (; k < propios; ++k) {
            const float v = c[std::size_t(k)] * respuestas_[std::size_t(t - k)].*serie;
            s = restar ? s - v : s + v;
        }
        for (; k < hasta; ++k) {
            const float v = c[std::size_t(k)] * anillo[std::size_t(k - t)];
            s = restar ? s - v : s + v;
        }
        return s;
    }
    // What G is built from besides the factors and conductances: the coupling's kind
    // (0 standard, 1 own) and its furniture capacity. A coupling with the same ones and the
    // same conductances, bit for bit, keeps G.
    using Acople = std::array<float, 2>;
    bool mismoAcople(const Acople& acople, const std::vector<float>& conductancias);
    // G = g + W(z) C + K (1 - 1/z) W(z), conductancias[j] the C of j hours before.
    void acoplar(float tipo, const std::vector<float>& conductancias, float k);
    void cambiarSumas() { ++version_; }
    // A step of another hour than the last one changes what the sums read.
    void entrarEnHora(int t);
    // Sum of G(k) D(t - k) for k >= 1: the deviations of hours before t, unchanged while the
    // rounds of hour t run.
    float desviacionesPasadas(int t);
    void reponerFactoresLigeros();
    // Whether the system's run changes the hour's coupling (ponAireEnServicio).
    static bool conServicio(const Hora& h) { return h.dq != 0.0f || h.dc != 0.0f; }
    float cargaEnServicio(const Hora& h) const { return conServicio(h) ? h.q + h.dq : h.q; }
    float g0EnServicio(const Hora& h) const;
    // D of the hour from its N, with G0 as the system's run leaves it.
    void temperaturaEnServicio(int t);

    struct HorasCerradas {
        std::vector<float> e, flotante;
        std::vector<float> traspaso;   // empty when every hour's is 0
        std::vector<std::uint8_t> encendido;
    };
    struct Pasadas {
        std::uint64_t version = 0;
        float suma = 0;
    };
    // N of the hour held at a set point: from D of the hour (its bits) and the hours before.
    struct ExtraccionConsigna {
        std::uint64_t version = 0;
        std::uint32_t d = 0;
        float n = 0;
    };

    // What every hour reads comes first, side by side: the rounds of a large building reach
    // each zone's once an hour, and a few cache lines are back sooner than many.
    FactoresPonderacion& factores_;
    float area_, sumaUA_;
    std::vector<Hora> horas_;   // empty once the hours are closed
    std::vector<Respuesta> respuestas_;   // the same hours; empty once they are closed
    std::vector<float> temperatura_;
    std::vector<float> gTrabajo_;   // G: g as coupled with the air of the hour
    int nGTrabajo_;                 // its terms: own coupling reaches one past the denominator
    bool acopleValido_ = false;
    Acople acople_{};
    std::vector<float> conductanciasAcople_;
    std::vector<float> aireEstandar_;   // the standard coupling's conductances, j hours back
    // Changes with G, the factors, the history before hour 0 and the hour stepped: the sums
    // below are kept while it holds.
    std::uint64_t version_ = 0;
    int horaSumas_ = -1;
    int reposiciones_ = 0;
    Pasadas pasadas_;   // desviacionesPasadas
    ExtraccionConsigna extraccionConsigna_;
    // Read in the first day of the year and once the hours are closed only.
    Anillo anilloN_{}, anilloD_{}, anilloAire_{};
    HorasCerradas cerradas_;
};

}  // namespace holva
