#include "Tablas.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"

#include "common/LeerBDL.h"

#include <vector>

using holva::FinCalculo;
using holva::LectorMotor;

namespace {

const char* const prefijos[4] = {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"};

// A list the derivation reads: missing, it would leave the band values undefined.
void leerLista(const LeerBDL& registro, const std::string& clave, const std::string& bloque,
               Tablas::Lista& lista) {
    std::vector<float> valores;
    if (!registro.tieneTexto() || LectorMotor::leerHorario(registro, clave, 6, valores) == -1
        || valores.size() < 6)
        throw FinCalculo(3, "Error en la tabla de l\xEDmites: falta " + clave + " en el bloque " + bloque);
    for (size_t i = 0; i < 6; ++i) lista[i] = valores[i];
}

void leerReal(const LeerBDL& registro, const char* clave, float& valor, float porDefecto) {
    if (!registro.tieneTexto() || registro.leerReal(clave, valor) == -1) valor = porDefecto;
}

void leerEntero(const LeerBDL& registro, const char* clave, int& valor, int porDefecto) {
    if (!registro.tieneTexto() || registro.leerEntero(clave, valor) == -1) valor = porDefecto;
}

}  // namespace

std::string Tablas::nombreBloque(int grupo, const std::string& zona) {
    return std::string(prefijos[grupo < 0 || grupo > 3 ? 0 : grupo]) + zona;
}

Tablas::Tablas(const std::string& zona, const std::string& ruta) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto))
        throw FinCalculo(3, "El fichero " + ruta + " no existe");
    leer(zona, LeerBDL::desdeTexto(texto, true));
}

Tablas::Tablas(const std::string& zona, const LeerBDL& lector) { leer(zona, lector); }

void Tablas::leer(const std::string& zona, const LeerBDL& lector) {
    for (int o = 0; o < 4; ++o) {
        const std::string bloque = nombreBloque(o, zona);
        LeerBDL r(lector, "ORIENTACION", "\"" + bloque + "\"");
        leerReal(r, "Transmitancia-media-muros", uMuros[o], 0.94f);
        leerEntero(r, "Porcentaje-huecos-maximo", porcentajeHuecosOrientacion[o], 100);
        leerLista(r, "Transmitancia-media-de-huecos", bloque, uHuecos[o]);
        leerLista(r, "Factor-solar-modificado-de-huecos-bajo", bloque, factorSolarHuecos[o][0]);
        leerLista(r, "Factor-solar-modificado-de-huecos-medio", bloque, factorSolarHuecos[o][1]);
        leerLista(r, "Factor-solar-modificado-de-huecos-alto", bloque, factorSolarHuecos[o][2]);
    }
    uHuecosNorte = uHuecos[0][0];

    LeerBDL z(lector, "ZONA", "\"" + zona + "\"");
    leerReal(z, "Transmitancia-media-cubierta", uCubierta, 0.5f);
    leerReal(z, "Transmitancia-media-suelos", uSuelos, 0.53f);
    leerReal(z, "Factor-solar-modificado-de-lucernarios", factorSolarLucernarios, 0.32f);
    leerReal(z, "Transmitancia-media-de-lucernarios", uLucernarios, uCubierta);
    leerEntero(z, "Porcentaje-huecos-maximo", porcentajeHuecosMaximo, 100);
    leerReal(z, "Transmitancia-maxima-murosysuelos", uMaximaMurosSuelos, uMuros[0]);
    leerReal(z, "Transmitancia-maxima-cubiertas", uMaximaCubiertas, uCubierta);
    leerReal(z, "Transmitancia-maxima-huecos", uMaximaHuecos, uHuecosNorte);
    leerReal(z, "Permeabilidad-maxima-huecos", permeabilidadMaximaHuecos, 100.0f);
    leerReal(z, "Multiplicador-inercia", multiplicadorInercia, 1.0f);
}
