#include "CondicionesEstandar.h"

#include "EjecucionPrograma.h"

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "platform/Rutas.h"
#include "usage/CargaHorarios.h"
#include "usage/bdCondicionOperacion.h"

void cargarCondicionesEstandar(const Directorios& carpetas) {
    // English works on the Spanish library.
    const char* nombre = dameIdioma()->dameCodigoIdioma() == 2 ? "CONDCL.LIB" : "COF.LIB";
    const std::string ruta = resolverRuta(carpetas.dameRutaLIB(""), nombre);
    if (!existeFichero(ruta)) {
        dameError()->mostrarMensaje("El fichero " + ruta + " no existe.\n", "Informaci\xF3n");
        return;
    }
    LeerBDL l(ruta);
    if (!l.tieneTexto()) {
        dameError()->mostrar(0, ruta);
        return;
    }
    cargarHorarios(l, 0);
    bdCondicionOperacion::dameInstancia(0)->leer(&l);
}
