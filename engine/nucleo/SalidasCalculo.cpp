#include "engine/nucleo/SalidasCalculo.h"

#include "engine/nucleo/FicherosMotor.h"
#include "engine/nucleo/Global2.h"

#include "common/Directorios.h"

#include <cstdio>
#include <filesystem>

namespace holva {

namespace {

bool existe(const std::string& ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec);
}

}  // namespace

SalidasCalculo::SalidasCalculo(const Directorios& directorios, const FicherosMotor& ficheros)
    : directorios_(directorios),
      res_{false, Global2::cambiarExtension(ficheros.descripcion, "res")},
      tabla_{false, Global2::cambiarExtension(ficheros.descripcion, "tbl")},
      resultados_{false, ficheros.resultados},
      resumen_{true, "ResumenRCC.bin"},
      cargasTC_{true, "cargas.TC"},
      cargasTV_{true, "cargas.TV"} {}

std::string SalidasCalculo::ruta(const Salida& s) const {
    return s.enTmp ? directorios_.dameRutaTMP(s.nombre) : directorios_.dameRutaRES(s.nombre);
}

// The path resolves to an existing spelling first; each removal leaves one fewer.
void SalidasCalculo::borrar(const Salida& s) const {
    for (std::string r = ruta(s); existe(r); r = ruta(s)) {
        std::error_code ec;
        if (!std::filesystem::remove(r, ec)) return;
    }
}

void SalidasCalculo::borrar() const {
    for (const Salida* s : {&res_, &tabla_, &resultados_, &resumen_, &cargasTC_, &cargasTV_}) borrar(*s);
    for (const Salida& s : zonas_) borrar(s);
}

void SalidasCalculo::ponNumZonas(int numZonas) {
    zonas_.clear();
    for (int k = 1; k <= numZonas; ++k) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "E%03d.txt", k);
        zonas_.push_back({true, nombre});
        borrar(zonas_.back());
    }
}

void SalidasCalculo::comprobarEscritas(Global2& global, bool indirecto, bool punta, bool postprocesado) const {
    std::vector<const Salida*> esperadas = {&resultados_};
    if (punta) esperadas.insert(esperadas.end(), {&cargasTC_, &cargasTV_});
    if (indirecto) esperadas.push_back(&resumen_);
    if (postprocesado) esperadas.insert(esperadas.end(), {&res_, &tabla_});
    for (const Salida* s : esperadas)
        global.comprobar(existe(ruta(*s)), "No se ha escrito el fichero de resultados " + ruta(*s));
}

}  // namespace holva
