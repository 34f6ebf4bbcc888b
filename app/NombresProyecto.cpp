#include "NombresProyecto.h"

#include "common/Util.h"

void NombresProyecto::ponerNombreProyecto(const std::string& ruta, const std::string& tituloAplicacion) {
    const std::string nombre = Util::dameNombreSinExtension(ruta);
    titulo_ = nombre.empty() ? tituloAplicacion : tituloAplicacion + " - " + nombre;
    nombreProyecto_ = nombre;
    nombreObjeto_ = nombre + "O";
    nombreReferencia_ = nombre + "R";
    nombrePeor_ = nombre + "P";
    nombreMejor_ = nombre + "M";
}
