#include "engine/zonas/ComunDispositivos.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/FinCalculo.h"

namespace holva {

ComunDispositivos::ComunDispositivos(std::string carpetaTMP) : carpeta_(std::move(carpetaTMP)) {}

ComunDispositivos::~ComunDispositivos() {
    for (auto& [nombre, f] : trazas_) std::fclose(f);
}

std::FILE* ComunDispositivos::abrirTraza(const std::string& nombre, const char* cabecera) {
    if (carpeta_.empty()) return nullptr;
    if (auto it = trazas_.find(nombre); it != trazas_.end()) return it->second;
    const std::string ruta = rutaTraza(nombre);
    std::FILE* f = std::fopen(ruta.c_str(), "w");
    if (!f) throw FinCalculo(3, "No se puede crear: " + ruta);
    std::fputs(cabecera, f);
    trazas_[nombre] = f;
    return f;
}

std::vector<float> EntornoDispositivos::programa(const std::string& nombre) const {
    std::string sinComillas = nombre;
    Util::quitarComillas(sinComillas);
    const std::vector<float>* p = buscarSchedule ? buscarSchedule(sinComillas) : nullptr;
    return p ? *p : std::vector<float>{};
}

void leerReales(const LeerBDL& registro, std::initializer_list<ClaveReal> claves) {
    for (const auto& c : claves) registro.leerReal(c.clave, *c.valor);
}

}  // namespace holva
