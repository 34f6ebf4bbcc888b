/*
 * Turns the building description into the settings of one run and answers calendar questions about
 * it. leer sets fallback values, reads the keys over them, checks the period and finally derives
 * the season flags from the months and the first hour. ponAltitud has to follow leer, which resets
 * the altitude and supplies the default rho*cp it scales. Hours of the run count from 0 at the
 * period's start, and the season queries add primeraHora_ to reach the hour of the year.
 */
#include "engine/nucleo/AjustesCalculo.h"

#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/RegistroCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/LeerBDL.h"

#include <cmath>

namespace holva {

const int AjustesCalculo::diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days elapsed at the end of each month, so a month numbered from 1 starts after entry mes - 2:
// March follows entry 1, day 59.
const int AjustesCalculo::diasAcumulados[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Fills one 0/1 flag per month. A result of -1 from the reader selects the default months, a
// single 0 means no month at all, and repeated months do no harm.
void AjustesCalculo::leerPeriodo(const LeerBDL& lector, const std::string& clave, std::array<int, 12>& meses,
                         std::initializer_list<int> porDefecto, RegistroCalculo& registro) {
    meses.fill(0);
    std::vector<float> valores;
    int n = lector.leerListaReales(clave, valores);
    if (n == -1) {
        for (int m : porDefecto) meses[size_t(m - 1)] = 1;
        return;
    }
    registro.comprobar(n <= 12, clave + " tiene m\xE1s de 12 meses");
    if (n == 1 && valores[0] == 0.0f) return;
    for (int i = 0; i < n; ++i) {
        float v = valores[size_t(i)];
        // Must come before the cast to an index. 3.5 fails because its floor is 3, and NaN fails
        // the comparisons.
        registro.comprobar(v >= 1.0f && v <= 12.0f && v == std::floor(v),
                  clave + ": mes fuera de rango " + std::to_string(v));
        meses[size_t(v) - 1] = 1;
    }
}

void AjustesCalculo::leer(const LeerBDL& lector, const ValoresPorDefecto& defectos, RegistroCalculo& registro) {
    defectos_ = &defectos;

    std::string tipo = "OBJETO";
    lector.leerTexto("BUILDING-TYPE", tipo);
    tipoEdificio_ = tipo;
    registro.comprobar(tipo.size() <= 51, "BUILDING-TYPE demasiado largo");

    longitudReferencia_ = defectos.longitudReferencia;
    lector.leerReal("LONGITUD-DE-REFERENCIA", longitudReferencia_);
    latitud_ = 40.0f;
    lector.leerReal("LATITUDE", latitud_);
    // Marks an altitude not given; ponAltitud replaces exactly this value.
    altitud_ = -99.0f;
    lector.leerReal("ALTITUDE", altitud_);
    esteDeMenos30_ = longitudReferencia_ >= -30.0f;
    // Whole steps per hour; below 600 s the wall and zone updates diverge, above an hour
    // the hourly loops do not hold.
    pasoTiempo_ = 3600.0f;
    leerEnRango(lector, "TIME-STEP", {600, 3600}, pasoTiempo_, registro, registroDeClave(lector, "TIME-STEP"));
    // 900 s passes with four steps an hour; 700 s leaves a remainder of 100 and is refused.
    registro.comprobar(std::fmod(3600.0f, pasoTiempo_) == 0.0f, registroDeClave(lector, "TIME-STEP") + ": TIME-STEP = " +
                                                                     std::to_string(int(pasoTiempo_)) +
                                                                     " no divide la hora en pasos enteros");
    numHoras_ = defectos.numHoras;
    // Negative counts are let through here so that -5 ends at the check on numHoras_ below, with
    // its clearer message.
    leerEnRango(lector, "NUM-HORAS", {-8760, 8760}, numHoras_, registro, registroDeClave(lector, "NUM-HORAS"));

    // Days and months are bounded before any arithmetic: a huge value would wrap into range.
    int diaIni = 1, mesIni = 1, diaFinMes = 31, mesFinAno = 12;
    // Any of the four reads returning true makes the dates override NUM-HORAS. The |= does not
    // short-circuit, so all four keys are read.
    bool calcular = false;
    calcular |= leerEnRango(lector, "START-MONTH", {1, 12}, mesIni, registro, registroDeClave(lector, "START-MONTH"));
    calcular |= leerEnRango(lector, "END-MONTH", {1, 12}, mesFinAno, registro, registroDeClave(lector, "END-MONTH"));
    // The months must already be read and in range, as they index the table that limits the days.
    calcular |= leerEnRango(lector, "START-DAY", {1, double(diasMes[mesIni - 1])}, diaIni, registro,
                            registroDeClave(lector, "START-DAY"));
    calcular |= leerEnRango(lector, "END-DAY", {1, double(diasMes[mesFinAno - 1])}, diaFinMes, registro,
                            registroDeClave(lector, "END-DAY"));
    mesInicio_ = mesIni;
    mesFin_ = mesFinAno;
    diaInicio_ = diaDelAno(diaIni, mesIni);
    // For 1 February diaInicio_ is 32 and this gives 744; ending on 28 February, day 59, numHoras_
    // becomes 1416 - 744 = 672.
    primeraHora_ = 24 * diaInicio_ - 24;
    diaFin_ = diaDelAno(diaFinMes, mesFinAno);
    if (calcular) numHoras_ = 24 * diaFin_ - primeraHora_;
    registro.comprobar(primeraHora_ >= 0 && primeraHora_ < 8760, "El periodo de c\xE1lculo empieza fuera del a\xF1o");
    registro.comprobar(numHoras_ > 0, "El periodo de c\xE1lculo termina antes de empezar");
    registro.comprobar(primeraHora_ + numHoras_ <= 8760, "El periodo de c\xE1lculo pasa del final del a\xF1o");
    ultimaHora_ = primeraHora_ + numHoras_ - 1;
    numPasos_ = float(numHoras_) / (pasoTiempo_ / 3600.0f);

    leerPeriodo(lector, "HEATING-PERIOD", mesesCalefaccion_, {1, 2, 12}, registro);
    leerPeriodo(lector, "COOLING-PERIOD", mesesRefrigeracion_, {6, 7, 8, 9}, registro);

    // Indexed by hour of the run, and filled last because esHoraCalefaccion needs the months and
    // primeraHora_.
    estacion_ = registro.reservarVector(numHoras_);
    for (int i = 0; i < numHoras_; ++i) estacion_[size_t(i)] = esHoraCalefaccion(i) ? 1.0f : 0.0f;
}

void AjustesCalculo::ponAltitud(float altitud) {
    if (altitud_ == -99.0f) altitud_ = altitud;
    float roCpDefecto = defectos_ ? defectos_->roCp : 0.0f;
    // Air thins with height: at 650 m the factor is about 0.924.
    roCp_ = roCpDefecto * std::exp(-1.219755e-4f * altitud_);
}

void AjustesCalculo::ponModoPrograma(const std::string& modo) {
    modoPrograma_ = modo;
    modoPunta_ = modo == "PUNTA";
    // In these modes esHoraActiva reads the stored flags, which callers can change through
    // dameEstacion, and is false outside the run; in others it asks the heating months directly.
    modoPorEstacion_ = modoPunta_ || modo == "DEMANDA" || modo == "ZENDA";
}

bool AjustesCalculo::esHoraCalefaccion(int hora) const {
    int h, d, m;
    descomponerHora(hora + primeraHora_, h, d, m);
    return mesesCalefaccion_[size_t(m)] != 0;
}

bool AjustesCalculo::esHoraRefrigeracion(int hora) const {
    int h, d, m;
    descomponerHora(hora + primeraHora_, h, d, m);
    return mesesRefrigeracion_[size_t(m)] != 0;
}

// All results count from 0. Hour 744 gives hour 0, day 0, month 1; hour -1 wraps to 8759, the last
// hour of 31 December.
void AjustesCalculo::descomponerHora(int horaAno, int& hora, int& dia, int& mes) {
    if (horaAno >= 8760) horaAno -= 8760;
    if (horaAno < 0) horaAno += 8760;
    // Keep far-off hours inside the year too (the table lookup must stay in range).
    horaAno = ((horaAno % 8760) + 8760) % 8760;
    hora = horaAno % 24;
    int diaAno = horaAno / 24;
    // The search stops within the table because diaAno is at most 364 and the last entry is 365.
    mes = 0;
    while (diaAno >= diasAcumulados[mes]) ++mes;
    dia = diaAno - (mes > 0 ? diasAcumulados[mes - 1] : 0);
}

int AjustesCalculo::diaDelAno(int dia, int mes) { return dia + (mes > 1 ? diasAcumulados[mes - 2] : 0); }

// Day and month count from 1 and the hour is added as it comes: hour 1 of 1 February gives 745.
float AjustesCalculo::horaDelAno(int hora, int dia, int mes) {
    return float(((dia - 1) + (mes > 1 ? diasAcumulados[mes - 2] : 0)) * 24 + hora);
}

}  // namespace holva
