// ZendaMain: the desktop program. Its command line is one project file name, opened at
// start-up; without one it starts on an empty project.
#include "app/FechaVisto.h"
#include "app/qt/ArranqueZendaMain.h"
#include "app/qt/TforVentanaInicio.h"
#include "app/qt/TforVentanaPrincipal.h"
#include "editor3d/VistaEdificio3D.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/PuertoUIQt.h"
#include "reports/formularios/PuertoUIInformacion.h"

#include <QApplication>

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns the process-wide objects for the whole run
    prepararFormatoVTK();       // the 3D view's surface format, before the application
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();    // QApplication has set the locale; files use '.'
    PuertoUIQt puerto;
    PuertoUIInformacion informacion(puerto);   // lists of elements in the information form
    PuertoUIInstalado instalado(informacion);
    const std::unique_ptr<TforVentanaPrincipal> ventana = crearVentanaPrincipal();
    if (!ventana) return 1;
    puerto.ponVentana(ventana.get());
    ventana->comprobarActualizaciones(fechaDeHoy());
    mostrarLogoEdicion();
    {
        TforVentanaInicio inicio;
        inicio.show();
        QApplication::processEvents();
        ventana->showMaximized();
        ventana->abrirDesdeLineaComandos(lineaComandos(argc, argv));
    }
    return aplicacion.exec();
}
