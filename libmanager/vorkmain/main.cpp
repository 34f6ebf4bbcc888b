// VorkMain, the construction-library manager. Without arguments it edits library files;
// with one file name it is the library step of the main program: the window opens on
// that file and the program ends when the user goes back.
#include <QApplication>

#include <string>

#include "common/Contenedor.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/qt/TraduccionesQt.h"
#include "libmanager/qt/TforPrincipal.h"
#include "library/RegistroLibreria.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PuertoUIConsola.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/PuertoUIQt.h"
#include "platform/qt/TextoQt.h"

int main(int argc, char** argv) {
    ContextoProceso contexto;
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();
    cargarTraduccionesQt(aplicacion);
    // Without a display (offscreen, minimal) messages go to standard error and questions
    // take their default, so the program never waits on a box nobody can answer.
    PuertoUIQt puerto;
    PuertoUIConsola consola;
    PuertoUIInstalado instalado(plataformaConPantalla() ? static_cast<PuertoUI&>(puerto) : consola);
    try {
        dameDirectorios();
    } catch (const std::exception&) {
        dameError()->mostrar(60);
        return 3;
    }
    registrarLibreriaConstruccion();
    Contenedor::ponEstiloNombres(EstiloNombres::prefijoYContador);
    TforPrincipal principal;
    puerto.ponVentana(&principal);
    principal.showMaximized();
    // The file name arrives as separate arguments when it holds blanks.
    std::string fichero;
    for (int i = 1; i < argc; ++i) fichero += (i > 1 ? " " : "") + desdeUnicode(QString::fromLocal8Bit(argv[i]));
    principal.abrirDesdeLineaOrdenes(fichero);
    return aplicacion.exec();
}
