#include "ArranqueZendaMain.h"

#include "TforVentanaInicio.h"
#include "TforVentanaPrincipal.h"

#include "app/Plano.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "hvac/RegistroHVAC.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "reports/InspectorLibreria.h"
#include "results/Resultados.h"
#include "platform/Rutas.h"
#include "platform/qt/TextoQt.h"
#include "usage/RegistroClasesUso.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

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

TSplash_Form* mostrarLogoEdicion() {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    const int pais = dameIdioma()->dameCodigoIdioma();
    const char* logo = edicion == 4 ? "logoV.bmp" : edicion != 0 ? nullptr : pais == 0 ? "VLogo.BMP" : pais == 2 ? "VChile.BMP" : "";
    if (!logo) return nullptr;   // other editions show no logo
    const QPixmap dibujo(aUnicode(resolverRuta(dameDirectorios()->dameRutaLIB(""), logo)));
    if (dibujo.isNull()) {
        QApplication::beep();
        return nullptr;
    }
    auto* ventana = new TSplash_Form(720, edicion == 4 ? 586 : 453, dibujo);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    QTimer::singleShot(3000, ventana, &QWidget::close);
    return ventana;
}
