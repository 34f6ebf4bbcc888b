// The CALCULATED distribution of the sun entering a zone, and its trace files.
#include "Excitacion.h"

#include "engine/nucleo/AjustesCalculo.h"

#include "common/PoliArea.h"

#include <cstdio>

namespace holva {

namespace {

constexpr int kDirecciones = 13;   // sampling directions per grid point
constexpr int kDias = 7;           // representative days
constexpr int kPosiciones = 49;    // sun positions in all
constexpr int kHorasAno = 8760;

// Hours of the year that count for each season's shares.
bool esInvierno(int y) { return y < 1416 || y > 8015; }
bool esVerano(int y) { return y >= 3624 && y <= 6551; }

void acumular(RadiacionCalculada::Balance& total, const RadiacionCalculada::Balance& hora) {
    total.entrante += hora.entrante;
    total.saliente += hora.saliente;
    total.absorbida.resize(hora.absorbida.size(), 0.0);
    for (size_t s = 0; s < hora.absorbida.size(); ++s) total.absorbida[s] += hora.absorbida[s];
}

std::vector<float> fracciones(const RadiacionCalculada::Balance& b, size_t n) {
    std::vector<float> f(n, 0.0f);
    if (b.entrante > 0.0)
        for (size_t s = 0; s < n && s < b.absorbida.size(); ++s) f[s] = float(b.absorbida[s] / b.entrante);
    return f;
}

}  // namespace

void Excitacion::ponCarpetaTrazas(const std::string& carpetaTMP) {
    trazas_ = std::make_unique<TrazasRadiacion>(carpetaTMP);
    exterioresEscritos_ = false;
}

const TrayectoriaSolar& Excitacion::dameTrayectoria() {
    if (!trayectoria_) trayectoria_ = std::make_unique<TrayectoriaSolar>(latitud_, kDias, kPosiciones);
    return *trayectoria_;
}

Excitacion::RepartoCalculado Excitacion::repartoCalculado(const RecintoRadiacion& recinto) {
    RadiacionCalculada radiacion(dameTrayectoria(), kDirecciones, recinto);
    radiacion.trazarRecinto();

    const int horas = clima_.dameNumeroHoras();
    std::vector<std::vector<TrayectoriaSolar::Peso>> pesos(static_cast<size_t>(horas));
    RepartoCalculado r;
    RadiacionCalculada::Balance periodo;
    for (int i = 0; i < horas; ++i) {
        const int y = (primeraHora_ + i) % kHorasAno;
        int hora = 0, dia = 0, mes = 0;
        AjustesCalculo::descomponerHora(y, hora, dia, mes);
        pesos[size_t(i)] = trayectoria_->pesosHora(mes + 1, dia + 1, float(hora) + 0.5f);
        const RadiacionCalculada::Balance b =
            radiacion.balanceHora(pesos[size_t(i)], clima_.radDirectaHor[size_t(i)], clima_.radDifusaHor[size_t(i)]);
        acumular(periodo, b);
        if (esInvierno(y)) acumular(r.balanceInvierno, b);
        if (esVerano(y)) acumular(r.balanceVerano, b);
    }
    // A period without sun in a season (a short run) shares as its whole period does, and
    // one without any sun as the sky's diffuse alone would.
    if (!(periodo.entrante > 0.0)) periodo = radiacion.balanceHora({}, 0.0f, 1.0f);
    for (auto* estacion : {&r.balanceInvierno, &r.balanceVerano})
        if (!(estacion->entrante > 0.0)) *estacion = periodo;
    r.invierno = fracciones(r.balanceInvierno, recinto.zona.size());
    r.verano = fracciones(r.balanceVerano, recinto.zona.size());
    escribirRadiacionInterior(radiacion, recinto, pesos);
    return r;
}

// The block of one traced surface: its grid points, the header and, when the building
// marks it for output, one line per hour of the period with RD, Rd, RrD and Rrd (W/m2).
void Excitacion::escribirBloque(std::FILE* f, const std::vector<Point3>& puntos, const ResultadosTrazado* resultados,
                                const std::vector<std::vector<TrayectoriaSolar::Peso>>& pesos) const {
    for (const Point3& p : puntos) std::fprintf(f, ",%f,%f,%f\n", p.x, p.y, p.z);
    std::fprintf(f, ",RD,Rd,RrD,Rrd\n");
    if (!resultados) return;
    for (size_t i = 0; i < pesos.size(); ++i) {
        const RadiacionCalculada::Hora h =
            RadiacionCalculada::radiacionHora(*resultados, pesos[i], clima_.radDirectaHor[i], clima_.radDifusaHor[i]);
        std::fprintf(f, ",%f,%f,%f,%f\n", h.RD, h.Rd, h.RrD, h.Rrd);
    }
}

// The exterior surfaces marked for output (once per run: they do not depend on the zone),
// then every surface of the zone.
void Excitacion::escribirRadiacionInterior(const RadiacionCalculada& radiacion, const RecintoRadiacion& recinto,
                                           const std::vector<std::vector<TrayectoriaSolar::Peso>>& pesos) {
    std::FILE* f = trazas_->radDirecta();
    if (!f) return;
    if (!exterioresEscritos_)
        for (const SuperficieRadiante& s : recinto.exteriores) {
            if (!s.salida) continue;
            const ResultadosTrazado r = radiacion.trazarExterior(s);
            escribirBloque(f, RadiacionCalculada::damePuntos(s), &r, pesos);
        }
    exterioresEscritos_ = true;
    for (int s = 0; s < radiacion.dameNumSuperficies(); ++s)
        escribirBloque(f, radiacion.damePuntos(s),
                       recinto.zona[size_t(s)].salida ? &radiacion.dameResultados(s) : nullptr, pesos);
    trazas_->vaciar();
}

}  // namespace holva
