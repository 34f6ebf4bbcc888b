#include "engine/nucleo/RegistroCalculo.h"

#include "engine/nucleo/FinCalculo.h"

#include <new>
#include <stdexcept>

namespace holva {

const char* const RegistroCalculo::etiquetasCategoria[numCategorias] = {
    "\"REQUERIMIENTOS M\xCDNIMOS\"",
    "\"CONDENSACIONES SUPERFICIALES\"",
    "\"CONDENSACIONES INTERSTICIALES\"",
    "\"PERMEABILIDAD\"",
    "\"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"",
};

RegistroCalculo::RegistroCalculo(const std::string& rutaLog) : rutaLog_(rutaLog) {}

void RegistroCalculo::abrir(const std::string& rutaIncumplimientos) {
    rutaIncumplimientos_ = rutaIncumplimientos;
    if (esNombrado() && !log_.is_open()) log_.open(rutaLog_, std::ios::binary | std::ios::trunc);
}

void RegistroCalculo::escribirLog(const std::string& texto) {
    if (log_.is_open()) {
        log_ << texto;
        log_.flush();
        mensajeEscrito_ = bool(log_);
    }
}

void RegistroCalculo::comprobar(bool condicion, const std::string& mensaje) {
    if (condicion) return;
    escribirLog(mensaje);
    bool registrado = mensajeEscrito_;
    if (log_.is_open()) log_.close();
    terminado_ = true;
    throw FinCalculo(3, mensaje, registrado);
}

void RegistroCalculo::terminar(int codigo) {
    bool registrado = mensajeEscrito_;
    if (log_.is_open()) log_.close();
    terminado_ = true;
    throw FinCalculo(codigo, registrado ? "" : "Error", registrado);
}

std::vector<float> RegistroCalculo::reservarVector(int n) {
    comprobar(n >= 0, "Sin Memoria");
    try {
        return std::vector<float>(size_t(n), 0.0f);
    } catch (const std::bad_alloc&) {
        comprobar(false, "Sin Memoria");
    }
    return {};
}

void RegistroCalculo::anadirIncumplimiento(bool condicion, const std::string& mensaje, int categoria) {
    if (categoria < 0 || categoria >= numCategorias)
        throw std::out_of_range("Global2::anadirIncumplimiento: categor\xED" "a " + std::to_string(categoria));
    if (condicion) return;
    // Only a failed check makes the run non-compliant.
    auto& lista = incumplimientos_[size_t(categoria)];
    bool repetido = false;
    for (const auto& t : lista) repetido |= t == mensaje;
    if (!repetido) lista.push_back(mensaje);
    incumple_ = true;
}

std::string RegistroCalculo::cambiarExtension(const std::string& ruta, const std::string& extension) {
    size_t separador = ruta.find_last_of("/\\");
    size_t inicioNombre = separador == std::string::npos ? 0 : separador + 1;
    size_t punto = ruta.find_last_of('.');
    if (punto == std::string::npos || punto < inicioNombre) return ruta + "." + extension;
    // Three characters after the dot are replaced; a shorter extension is replaced whole.
    std::string resultado = ruta.substr(0, punto + 1) + extension;
    if (ruta.size() > punto + 4) resultado += ruta.substr(punto + 4);
    return resultado;
}

bool RegistroCalculo::finalizar(bool conFallos) {
    if (!esNombrado() || finalizado_) return false;
    finalizado_ = true;
    std::ofstream fallos;
    if (conFallos && !rutaIncumplimientos_.empty())
        fallos.open(cambiarExtension(rutaIncumplimientos_, "log"), std::ios::binary | std::ios::trunc);
    if (incumple_) {
        escribirLog("NO CUMPLE");
        for (int c = 0; c < numCategorias; ++c)
            for (const auto& t : incumplimientos_[size_t(c)]) fallos << t << ", " << etiquetasCategoria[c] << "\n";
        fallos << "NO CUMPLE";
    } else {
        escribirLog("CUMPLE");
        fallos << "CUMPLE";
    }
    if (fallos.is_open()) fallos.close();
    if (log_.is_open()) log_.close();
    return true;
}

}  // namespace holva
