#include "EspacioTrabajo.h"

#include "common/LeerBDL.h"
#include "common/Util.h"

namespace {

void leerNombre(const LeerBDL& registro, const char* clave, std::string& valor) {
    std::string leido;
    valor = registro.leerTexto(clave, leido) == 0 ? Util::quitarComillas(leido) : "Diffuse";
}

}  // namespace

void EspacioTrabajo::leer(const LeerBDL& registro) {
    registro.leerReal("WIDTH", ancho_);
    registro.leerReal("HIGHT", alto_);
    registro.leerReal("Z", z_);
    leerNombre(registro, "BULB-REF", bulbRef_);
    leerNombre(registro, "BULB-TRA", bulbTra_);
    registro.leerReal("TRAN", transmisividad_);
    registro.leerReal("REFL", reflectividad_);
}

void EspacioTrabajo::escribir(std::FILE* f) const {
    std::fprintf(f, "\"Espacio de Trabajo\" = WORK-SPACE\n");
    std::fprintf(f, "    WIDTH      = %14.7g\n", ancho_);
    std::fprintf(f, "    HIGHT      = %14.7g\n", alto_);
    std::fprintf(f, "    Z          = %14.7g\n", z_);
    std::fprintf(f, "    BULB-TRA   = \"%s\"\n", bulbTra_.c_str());
    std::fprintf(f, "    BULB-REF   = \"%s\"\n", bulbRef_.c_str());
    std::fprintf(f, "    TRAN       = %14.7g\n", transmisividad_);
    std::fprintf(f, "    REFL       = %14.7g\n", reflectividad_);
    std::fprintf(f, "      ..\n");
}
