#include "TrazasRadiacion.h"

#include "engine/nucleo/FinCalculo.h"

namespace holva {

TrazasRadiacion::~TrazasRadiacion() {
    if (radDirecta_) std::fclose(radDirecta_);
    if (iluminacion_) std::fclose(iluminacion_);
}

std::FILE* TrazasRadiacion::abrir(const char* nombre) {
    const std::string ruta = carpeta_ + "/" + nombre;
    std::FILE* f = std::fopen(ruta.c_str(), "w");
    if (!f) throw FinCalculo(3, "No se puede crear el fichero " + ruta);
    return f;
}

std::FILE* TrazasRadiacion::radDirecta() {
    if (carpeta_.empty()) return nullptr;
    if (!abiertas_) {
        abiertas_ = true;
        radDirecta_ = abrir("radDirecta.sal");
        // The zones never ask for illuminance: the file is started and stays empty.
        iluminacion_ = abrir("Iluminacion.sal");
    }
    return radDirecta_;
}

void TrazasRadiacion::vaciar() {
    if (radDirecta_) std::fflush(radDirecta_);
    if (iluminacion_) std::fflush(iluminacion_);
}

}  // namespace holva
