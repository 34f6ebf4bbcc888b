#include "ArranqueZendaMain.h"

#include "TforVentanaInicio.h"
#include "TforVentanaPrincipal.h"

#include "app/FechaVisto.h"
#include "app/Plano.h"
#include "common/ConfiguracionRegional.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/ErrorLectura.h"
#include "common/Idioma.h"
#include "common/qt/TraduccionesQt.h"
#include "common/Version.h"
#include "editor3d/VistaEdificio3D.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/PaginasGrandes.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/qt/PuertoUIQt.h"
#include "reports/InspectorLibreria.h"
#include "reports/formularios/PuertoUIInformacion.h"
#include "results/Resultados.h"
#include "platform/Rutas.h"
#include "platform/qt/TextoQt.h"
#include "usage/RegistroClasesUso.h"
#include "writer/Codigo.h"
#include "writer/ConstantesCodigo.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <filesystem>

bool instalacionCalificacionIntacta(const Directorios& carpetas) {
    Codigo codigo("Codigo", {carpetas.dameRutaLIB(""), carpetas.dameRutaDOC(""), carpetas.dameRutaMET("")},
                  ConfiguracionRegional::dameSeparadorDecimal());
    // A missing code file proves nothing: an installation without it is not intact (the
    // build writes it for every whole set).
    return codigo.compararInstalacion(tipoVastron);
}

std::unique_ptr<TforVentanaPrincipal> crearVentanaPrincipal() {
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesProyecto();
    registrarClasesResultados();
    registrarClasesHVAC();
    Directorios* carpetas = nullptr;
    try {
        carpetas = dameDirectorios();   // tells the user (message 60) when config.ini is missing
    } catch (const ErrorConfiguracion&) {
        return nullptr;
    }
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0 && dameIdioma()->dameCodigoIdioma() == 0) {
        inspectorLibreria inspector(carpetas->dameRutaLIB(""), carpetas->dameRutaMET(""));
        inspector.cargarTablaFicheros();
        if (!inspector.comprobarFicheros()) return nullptr;   // the check told which file
    }
    if (edicion == 4 && !instalacionCalificacionIntacta(*carpetas)) {
        dameError()->mostrar(2, "");
        return nullptr;
    }
    return std::make_unique<TforVentanaPrincipal>(*carpetas);
}

std::string ficheroLineaComandos(int argc, char** argv) {
    std::string texto;
    for (int i = 1; i < argc; ++i) texto += (i > 1 ? " " : "") + std::string(argv[i]);
    // "0" asks for the file, as "Abrir" does.
    if (texto.empty() || texto == "0") return texto;
    std::error_code e;
    const std::filesystem::path absoluta = std::filesystem::absolute(texto, e);
    return e ? texto : absoluta.lexically_normal().string();
}

TSplash_Form* mostrarLogoEdicion() {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    const int pais = dameIdioma()->dameCodigoIdioma();
    const char* logo = edicion == 4 ? "logoV.bmp" : edicion != 0 ? nullptr : pais == 0 ? "VLogo.BMP" : pais == 2 ? "VChile.BMP" : "";
    if (!logo) return nullptr;   // other editions show no logo
    // A country without a logo of its own gets the form with nothing drawn on it.
    const QPixmap dibujo = *logo ? QPixmap(aUnicode(resolverRuta(dameDirectorios()->dameRutaLIB(""), logo))) : QPixmap();
    if (*logo && dibujo.isNull()) {
        QApplication::beep();
        return nullptr;
    }
    auto* ventana = new TSplash_Form(720, edicion == 4 ? 586 : 453, dibujo);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    QTimer::singleShot(3000, ventana, &QWidget::close);
    return ventana;
}

void mostrarVentanaInicial(TforVentanaPrincipal& ventana, const std::string& fichero) {
    const QPointer<TSplash_Form> logo = mostrarLogoEdicion();
    {
        TforVentanaInicio inicio;
        inicio.show();
        QApplication::processEvents();
        ventana.showMaximized();
        QApplication::processEvents();
    }
    // A message raised while the project opens would sit under the logo.
    if (logo) logo->close();
    ventana.abrirDesdeLineaComandos(fichero);
}

int ejecutarZendaMain(unsigned char edicion, int argc, char** argv) {
    // A large project's texts and model are tens of megabytes of small blocks: taken 4 KB
    // at a time, the page faults cost as much as reading it.
    reservarMontonConPaginasGrandes(kReservaMontonProyecto);
    // The folder table makes the program's folder the working one: a relative name is
    // resolved before that.
    const std::string fichero = ficheroLineaComandos(argc, argv);
    ContextoProceso contexto;   // owns the process-wide objects for the whole run
    dameVersion().ponCodigoVersion(edicion);
    prepararFormatoVTK();       // the 3D view's surface format, before the application
    QApplication aplicacion(argc, argv);
    forzarLocaleNumericoC();    // QApplication has set the locale; files use '.'
    cargarTraduccionesQt(aplicacion);
    PuertoUIQt puerto;
    PuertoUIInformacion informacion(puerto);   // lists of elements in the information form
    PuertoUIInstalado instalado(informacion);
    const std::unique_ptr<TforVentanaPrincipal> ventana = crearVentanaPrincipal();
    if (!ventana) return 1;
    puerto.ponVentana(ventana.get());
    ventana->comprobarActualizaciones(fechaDeHoy());
    mostrarVentanaInicial(*ventana, fichero);
    return aplicacion.exec();
}
