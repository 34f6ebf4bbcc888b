#include "ResEspacio.h"

#include <algorithm>

#include "LecturaResultados.h"
#include "MaxMin.h"

ResEspacio::ResEspacio(const std::string& nombre) : Contenedor(nombre) { tipo = 2; }

void ResEspacio::leerDesglose(std::FILE* f) { leerBalanceEspacio(f, balance_); }

namespace {

void leerMensual(std::FILE* f, std::array<float, 12>& meses, MaxMin& maxMin,
                 const std::string& familia) {
    leerDoceReales(f, meses);
    for (float v : meses) maxMin.anadirValor(familia, v);
}

// The range of the hourly charts takes series 0..17, the external conduction and
// infiltration sum and the coil total of every hour of a pass.
void anadirRango(const RegistroDia& r, MaxMin& maxMin, const std::string& familia) {
    float maximo = r(0, 0), minimo = r(0, 0);
    auto tomar = [&](float v) {
        maximo = std::max(maximo, v);
        minimo = std::min(minimo, v);
    };
    for (int h = 0; h < 24; ++h) {
        for (int s = 0; s < 18; ++s) tomar(r(s, h));
        tomar(r(2, h) + r(3, h) + r(4, h) + r(5, h) + r(6, h) + r(12, h));
        tomar(r(0, h) + r(14, h) + r(15, h));
    }
    maxMin.anadirValor(familia, maximo);
    maxMin.anadirValor(familia, minimo);
}

}  // namespace

void ResEspacio::leerMensualCalefaccion(std::FILE* f, MaxMin& maxMin) {
    leerMensual(f, demandaMensualCal_, maxMin, "EspMInv");
}

void ResEspacio::leerMensualRefrigeracion(std::FILE* f, MaxMin& maxMin) {
    leerMensual(f, demandaMensualRef_, maxMin, "EspMVer");
}

void ResEspacio::ponFicheros(const FicheroCargas* tv, const FicheroCargas* tc) {
    ficheroTV_ = tv;
    ficheroTC_ = tc;
}

const FicheroCargas* ResEspacio::dameFichero(Temperatura t) const {
    return t == Temperatura::variable ? ficheroTV_ : ficheroTC_;
}

void ResEspacio::calcularPuntasVariable(MaxMin& maxMin) { buscarPuntas(Temperatura::variable, maxMin); }

void ResEspacio::calcularPuntasConstante(MaxMin& maxMin) {
    buscarPuntas(Temperatura::constante, maxMin);
    maxMin.ponRango("Temp", -20, 55);
    maxMin.ponRango("EdiInv", 0, 100);
    maxMin.ponRango("EdiVer", 0, 100);
}

void ResEspacio::buscarPuntas(Temperatura t, MaxMin& maxMin) {
    const FicheroCargas* fichero = dameFichero(t);
    if (!fichero || !fichero->estaAbierto()) return;
    auto leerDia = [this, fichero](int registro, RegistroDia& dia) {
        return fichero->leerRegistro(indiceEspacio_, registro, dia);
    };
    auto pico = [this, t](Estacion e, Criterio c) { return &picos_[indicePico(t, e, c)]; };
    const float enero = 1e6f, mes = 1e5f;
    ::buscarPuntas(leerDia, Estacion::calefaccion,
                   {{cargaLocal, pico(Estacion::calefaccion, Criterio::local), 1e6f, enero, mes},
                    {cargaBateriaCalefaccion, pico(Estacion::calefaccion, Criterio::bateria), 1e6f,
                     enero, mes}},
                   [&maxMin](const RegistroDia& r) { anadirRango(r, maxMin, "EspHInv"); });
    // Cooling trackers start lower at constant temperature.
    const float anual = t == Temperatura::variable ? -1e5f : -1e6f;
    ::buscarPuntas(leerDia, Estacion::refrigeracion,
                   {{cargaLocal, pico(Estacion::refrigeracion, Criterio::local), anual, anual, -mes},
                    {cargaBateriaTotal, pico(Estacion::refrigeracion, Criterio::bateria), anual,
                     anual, -mes}},
                   [&maxMin](const RegistroDia& r) { anadirRango(r, maxMin, "EspHVer"); });
}

bool ResEspacio::leerDiaPunta(Temperatura t, Estacion e, Criterio c, int mes,
                              RegistroDia& dia) const {
    const FicheroCargas* fichero = dameFichero(t);
    const int registro = mes >= 0 && mes < 12 ? damePico(t, e, c).diaPuntaMes[mes] : -1;
    if (!fichero || registro < 0) {
        dia.valores.fill(0.0f);
        return false;
    }
    return fichero->leerRegistro(indiceEspacio_, registro, dia);
}

CargasDia ResEspacio::calcularDia(Temperatura t, int mesRef, int mesCal, Criterio criterioRef,
                                  Criterio criterioCal, const std::string& rutaTempera) const {
    CargasDia dia;
    RegistroDia ref, cal;
    leerDiaPunta(t, Estacion::refrigeracion, criterioRef, mesRef, ref);
    leerDiaPunta(t, Estacion::calefaccion, criterioCal, mesCal, cal);
    anadirContribucion(cal, dia.calefaccion);
    anadirContribucion(ref, dia.refrigeracion);
    std::array<float, 24> exterior{};
    for (int h = 0; h < 24; ++h) {
        dia.temperaturas[0][h] = cal(16, h);
        dia.temperaturas[1][h] = ref(16, h);
    }
    const Estacion estaciones[2] = {Estacion::calefaccion, Estacion::refrigeracion};
    for (int i = 0; i < 2; ++i) {
        leerTemperaturaExterior(rutaTempera, damePico(t, estaciones[i], Criterio::local).diaPuntaAnual,
                                exterior);
        std::copy(exterior.begin(), exterior.end(), dia.temperaturas[2 + i].begin());
    }
    return dia;
}
