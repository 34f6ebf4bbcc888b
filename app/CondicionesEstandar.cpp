#include "CondicionesEstandar.h"

#include "EjecucionPrograma.h"

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "platform/Rutas.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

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
    l.rebobinar();
    bdHorariosSemanales::dameInstancia(0)->leer(&l);
    l.rebobinar();
    bdHorariosDiarios::dameInstancia(0)->leer(&l);
    bdHorariosAnuales::dameInstancia(0)->leer(&l);
    bdHorariosSemanales::liberarInstancia(0);
    bdHorariosDiarios::liberarInstancia(0);
    bdCondicionOperacion::dameInstancia(0)->leer(&l);
}
