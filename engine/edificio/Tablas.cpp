#include "engine/edificio/Tablas.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/zonas/ListaSchedule.h"

#include <vector>

namespace holva {

namespace {

// A list of n values with the schedule-list rules; a missing list keeps `valores`.
template <size_t N> void leerLista(const LeerBDL& r, const char* clave, std::array<float, N>& valores) {
    std::vector<float> v(N);
    if (LectorMotor::leerHorario(r, clave, int(N), v) == -1) return;
    std::copy(v.begin(), v.end(), valores.begin());
}

void leerFactoresSolares(const LeerBDL& r, std::array<Tablas::Fila, 3>& filas) {
    leerLista(r, "Factor-solar-modificado-de-huecos-bajo", filas[0]);
    leerLista(r, "Factor-solar-modificado-de-huecos-medio", filas[1]);
    leerLista(r, "Factor-solar-modificado-de-huecos-alto", filas[2]);
}

}  // namespace

Tablas::Tablas(const std::string& zona, const std::string& fichero, Global2& global) {
    LeerBDL todo(fichero);
    global.comprobar(todo.tieneTexto(), "No se puede leer " + fichero);
    LeerBDL z = tomarRegistro(todo, "ZONA", zona, global);
    z.leerReal("Transmitancia-media-cubierta", transmitanciaMediaCubierta);
    z.leerReal("Transmitancia-media-suelos", transmitanciaMediaSuelos);
    z.leerReal("Factor-solar-modificado-de-lucernarios", factorSolarLucernarios);
    transmitanciaLucernarios = transmitanciaMediaCubierta;
    z.leerReal("Transmitancia-media-de-lucernarios", transmitanciaLucernarios);
    z.leerEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximo);
    z.leerReal("Transmitancia-maxima-medianeras", maximaMedianeras);
    z.leerReal("Transmitancia-maxima-muros", maximaMuros);
    z.leerReal("Transmitancia-maxima-suelos", maximaSuelos);
    z.leerReal("Transmitancia-maxima-cubiertas", maximaCubiertas);
    z.leerReal("Transmitancia-maxima-huecos", maximaHuecos);
    z.leerReal("Permeabilidad-maxima-huecos", permeabilidadMaxima);
    leerLista(z, "fRsi-minimo", fRsiMinimo);

    const char* const prefijos[] = {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"};
    for (size_t k = 0; k < 4; ++k) {
        LeerBDL o = tomarRegistro(todo, "ORIENTACION", prefijos[k] + zona, global);
        if (k == 0) {
            o.leerReal("Transmitancia-media-muros", transmitanciaMediaMurosNorte);
            o.leerEntero("Porcentaje-huecos-maximo", porcentajeHuecosNorte);
        }
        if (k < 3) leerLista(o, "Transmitancia-media-de-huecos", transmitanciaHuecos[k][0]);
        leerFactoresSolares(o, factorSolarHuecos[k]);
    }
    valorFijo = 0.67f;
    transmitanciaHuecosNorte = transmitanciaHuecos[0][0][0];
}

}  // namespace holva
