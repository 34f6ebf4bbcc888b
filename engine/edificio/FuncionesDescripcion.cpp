#include "engine/edificio/FuncionesDescripcion.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/Global2.h"
#include "engine/zonas/ListaSchedule.h"

namespace holva {

void leerFuncionesDescripcion(LeerBDL& descripcion, Global2& global) {
    std::vector<std::string> nombres = leerNombresRegistros(descripcion, "FUNCTION");
    if (nombres.empty()) return;
    std::vector<std::string> expresiones;
    std::vector<std::vector<std::string>> variables;
    for (const std::string& nombre : nombres) {
        LeerBDL registro(descripcion, "FUNCTION", nombre);
        std::vector<std::string> argumentos;
        global.comprobar(registro.leerListaTextos("VARIABLE", argumentos) != -1,
                         "Falta VARIABLE en la funci\xF3n " + nombre);
        for (std::string& a : argumentos) Util::quitarComillas(a);
        std::string expresion;
        global.comprobar(registro.leerTexto("CALCULATE", expresion) != -1, "Falta CALCULATE en la funci\xF3n " + nombre);
        Util::quitarComillas(expresion);
        expresiones.push_back(FuncionesUsuario::sustituirAuxiliares(
            nombre, expresion, int(argumentos.size()), [&](const std::string& clave, std::string& valor) {
                if (registro.leerTexto(clave, valor) == -1) return false;
                Util::quitarComillas(valor);
                return true;
            }));
        variables.push_back(argumentos);
    }
    global.crearFunciones(nombres, expresiones, variables);
}

}  // namespace holva
