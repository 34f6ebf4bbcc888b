// Reading the weather of the simulated period into the excitation's hourly series.
#include "Excitacion.h"

#include "ConversionesClima.h"

#include "climate/Meteorologia.h"
#include "climate/possol.h"
#include "engine/nucleo/AnoClimatico.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FicheroClimaTexto.h"
#include "engine/nucleo/FinCalculo.h"

#include <cmath>

namespace holva {

namespace {

constexpr int kHorasAno = 8760;

bool referenciaEste(const Excitacion::PeriodoClima& p) { return p.longitudReferencia >= -30.0f; }

// `horasVerano`: the summer hour of the file's clock (0 for a file in standard time all year).
Meteorologia crearMeteorologia(float latitud, float longitud, const Excitacion::PeriodoClima& p, float horasVerano) {
    Meteorologia m(latitud, longitud, p.longitudReferencia, horasVerano);
    if (p.esHoraInactiva) m.ponHorasInactivas(p.esHoraInactiva);
    return m;
}

int horasPeriodo(const Excitacion::PeriodoClima& p) {
    if (p.primeraHora < 0 || p.ultimaHora >= kHorasAno || p.ultimaHora < p.primeraHora)
        throw FinCalculo(3, "Periodo de c\xE1lculo fuera del a\xF1o clim\xE1tico");
    return p.ultimaHora - p.primeraHora + 1;
}

void reservar(SeriesClima& c, int n) {
    for (auto* s : {&c.tSeca, &c.tCielo, &c.radDirectaHor, &c.radDifusaHor, &c.azimutSol, &c.cenitSol,
                    &c.humedadAbs, &c.velViento, &c.dirViento})
        s->assign(size_t(n), 0.0f);
}

float interpolar(float x, float ta, float va, float tb, float vb) {
    return tb == ta ? va : va + (vb - va) * (x - ta) / (tb - ta);
}

bool sinSol(float azimut) { return azimut == 0.0f || azimut == 180.0f; }

// The lines of a text weather file in the period and their clock times.
struct LineasTexto {
    std::vector<const FicheroClimaTexto::Hora*> lineas;
    std::vector<float> tiempos;
};

LineasTexto lineasDelPeriodo(const FicheroClimaTexto& f, const Meteorologia& meteorologia,
                             const Excitacion::PeriodoClima& p, int n) {
    using F = FicheroClimaTexto;
    LineasTexto l;
    for (int r = p.primeraHora; r <= p.ultimaHora && r < int(f.horas.size()) && int(l.lineas.size()) < n; ++r) {
        const F::Hora& h = f.horas[size_t(r)];
        const int dia = int(h[F::dia]), mes = int(h[F::mes]);
        const float hora = referenciaEste(p) ? h[F::hora] : h[F::hora] - 1.0f;
        const float reloj = meteorologia.horaOficial(dia, mes, hora);
        l.tiempos.push_back(p.programa == "PUNTA" ? float(l.lineas.size() + 1)
                                                  : 24.0f * float(diaDelAno(dia, mes) - 1) + reloj + 1.0f);
        l.lineas.push_back(&h);
    }
    return l;
}

// Hour k of the series at clock time x, between the lines around it (wrapping round the
// period's ends).
void interpolarHora(const LineasTexto& l, float x, SeriesClima& c, size_t k) {
    using F = FicheroClimaTexto;
    const int ultima = int(l.lineas.size()) - 1;
    int b = 0;
    while (b <= ultima && !(l.tiempos[size_t(b)] > x)) ++b;
    if (b > ultima) b = 0;
    int a = b - 1;
    if (a < 0) a = ultima;
    auto valor = [&](int ia, int ib, F::Columna col) {
        return interpolar(x, l.tiempos[size_t(ia)], (*l.lineas[size_t(ia)])[col], l.tiempos[size_t(ib)],
                          (*l.lineas[size_t(ib)])[col]);
    };
    c.tSeca[k] = valor(a, b, F::seco);
    c.tCielo[k] = valor(a, b, F::cielo);
    c.radDirectaHor[k] = valor(a, b, F::directaHorizontal);
    c.radDifusaHor[k] = valor(a, b, F::difusaHorizontal);
    c.humedadAbs[k] = valor(a, b, F::humedad);
    c.velViento[k] = valor(a, b, F::viento);
    c.dirViento[k] = valor(a, b, F::direccion);
    // Near sunrise and sunset the sun-down rows carry an azimuth of 0 or 180: take the
    // pair one line later or earlier so both rows have the sun up.
    const float azA = (*l.lineas[size_t(a)])[F::azimut], azB = (*l.lineas[size_t(b)])[F::azimut];
    int sa = a, sb = b;
    if (azB < 0.0f && sinSol(azA) && a != ultima && b != ultima) {
        ++sa;
        ++sb;
    } else if (sinSol(azB) && azA > 0.0f && a != 0 && b != 0) {
        --sa;
        --sb;
    }
    c.azimutSol[k] = valor(sa, sb, F::azimut);
    c.cenitSol[k] = std::min(90.0f, valor(sa, sb, F::cenit));
}

}  // namespace

void Excitacion::leerClima(const PeriodoClima& periodo) {
    calcularPendiente();
    if (FicheroClimaEmpaquetado::esNombreEmpaquetado(fichero_))
        leerClimaBinario(periodo);
    else
        leerClimaTexto(periodo);
}

void Excitacion::leerClimaBinario(const PeriodoClima& p) {
    const int n = horasPeriodo(p);
    const AnoClimatico a = AnoClimatico::leer(fichero_);
    latitud_ = a.latitud;
    longitud_ = referenciaEste(p) ? -a.longitud : a.longitud;
    altitud_ = 0.0f;
    // Packed files hold the local standard time of their own time zone all year (west
    // positive, as their longitude): the sun is placed from the file's meridian, whatever
    // the run's reference longitude, and without a summer hour.
    Meteorologia meteorologia(latitud_, -a.longitud, -15.0f * a.husoHorario, 0.0f);
    if (p.esHoraInactiva) meteorologia.ponHorasInactivas(p.esHoraInactiva);
    possol sol = possol::delMotor();
    SeriesClima c;
    reservar(c, n);
    EstadosAire estados;
    for (int i = 0; i < n; ++i) {
        const int y = p.primeraHora + i;
        const size_t k = size_t(i);
        const int dia = int(a.dia[size_t(y)]), mes = a.mes[size_t(y)];
        float azimut = 0.0f, altura = 0.0f, cenit = 90.0f;
        sol.alturaAzimutSol(latitud_, mes, dia, meteorologia.horaSolar(dia, mes, a.hora[size_t(y)]), azimut, altura,
                            cenit);
        const HoraClima h = ConversionesClima::convertir(a, y, cenit, estados);
        c.tSeca[k] = h.seco;
        c.tCielo[k] = h.cielo;
        c.humedadAbs[k] = h.humedad;
        c.velViento[k] = h.viento;
        c.dirViento[k] = h.direccion;
        c.radDirectaHor[k] = h.directaHorizontal;
        c.radDifusaHor[k] = h.difusaHorizontal;
        c.azimutSol[k] = azimut;
        c.cenitSol[k] = cenit;
    }
    clima_ = std::move(c);
    compartidas_.olvidar();
    primeraHora_ = p.primeraHora;
}

void Excitacion::leerClimaTexto(const PeriodoClima& p) {
    const int n = horasPeriodo(p);
    FicheroClimaTexto f;
    try {
        // The lines up to the period's last hour: a design-day file covers only its run.
        f = FicheroClimaTexto::leer(fichero_, p.ultimaHora + 1);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    latitud_ = f.latitud;
    longitud_ = f.longitud;
    altitud_ = f.altitud;
    const LineasTexto lineas = lineasDelPeriodo(f, crearMeteorologia(latitud_, longitud_, p, 1.0f), p, n);
    SeriesClima c;
    reservar(c, n);
    for (int i = 0; i < n; ++i) interpolarHora(lineas, float(p.primeraHora + i + 1), c, size_t(i));
    clima_ = std::move(c);
    compartidas_.olvidar();
    primeraHora_ = p.primeraHora;
}

}  // namespace holva
