#include "RegistroNombrado.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/Global2.h"

namespace holva {

std::string sinComillas(std::string texto) { return Util::quitarComillas(texto); }

LeerBDL leerRegistroNombrado(Global2& global, const LeerBDL& descripcion, const LeerBDL& registro,
                             const std::string& clave, const std::string& tipo, const std::string& faltaClave) {
    std::string nombre;
    global.comprobar(registro.leerTexto(clave, nombre) == 0 && !nombre.empty(), faltaClave);
    bool encontrado = true;
    LeerBDL r(descripcion, tipo, nombre, encontrado);
    global.comprobar(encontrado && r.tieneTexto(), "No se encuentra: " + sinComillas(nombre));
    return r;
}

}  // namespace holva
