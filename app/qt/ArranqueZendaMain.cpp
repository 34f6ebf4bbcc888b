#include "ArranqueZendaMain.h"

#include "TforVentanaPrincipal.h"

#include "app/Plano.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "reports/InspectorLibreria.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"

std::unique_ptr<TforVentanaPrincipal> crearVentanaPrincipal() {
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesProyecto();
    registrarClasesResultados();
    Directorios* carpetas = nullptr;
    try {
        carpetas = dameDirectorios();   // tells the user (message 60) when config.ini is missing
    } catch (const ErrorConfiguracion&) {
        return nullptr;
    }
    if (dameVersion().dameCodigoVersion() == 0 && dameIdioma()->dameCodigoIdioma() == 0) {
        inspectorLibreria inspector(carpetas->dameRutaLIB(""), carpetas->dameRutaMET(""));
        inspector.cargarTablaFicheros();
        if (!inspector.comprobarFicheros()) return nullptr;   // the check told which file
    }
    return std::make_unique<TforVentanaPrincipal>(*carpetas);
}

std::string lineaComandos(int argc, char** argv) {
    std::string texto;
    for (int i = 1; i < argc; ++i) texto += (i > 1 ? " " : "") + std::string(argv[i]);
    return texto;
}
