// The main window's editions: the edition's buttons, captions, title and icon, the switch
// between the regulation check and the energy rating with the project's systems, and the
// edition's sibling program, user's guide and about window.
#include "TforVentanaPrincipal.h"

#include "EdicionEnCurso.h"
#include "TforAcercaDe.h"

#include "app/Edicion.h"
#include "app/ImportacionResultados.h"
#include "app/calificacion/CalculoCalificacion.h"
#include "climate/Descripcion.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/Registro.h"
#include "common/Version.h"
#include "hvac/ficheros/EspaciosSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/ErrorFichero.h"
#include "platform/Proceso.h"
#include "platform/PuertoUI.h"
#include "platform/qt/LanzadorFicheros.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>

using ventanaPrincipal::edicion;

// The project's systems beside the project file, without the spaces the building no longer
// holds; false, after telling the user, when the file cannot be written (the old one stays).
bool TforVentanaPrincipal::escribirSistemas(const std::string& ficheroProyecto) {
    try {
        // A space deleted since is named by no system of the file.
        espaciosSistemas::quitarEspaciosQueFaltan();
        vistaGeneral::salirEdicionCalificacion(ficheroProyecto);
        return true;
    } catch (const ErrorFichero& e) {
        damePuertoUI().mostrar(e.what(), "Error", PuertoUI::Icono::error);
        return false;
    }
}

void TforVentanaPrincipal::importarCalificacion() {
    importacion_->importarCalificacion(CalculoCalificacion::datosCalificacion(dameResultadosZenda()));
    habilitarResultados(resultadosCargados());
}

void TforVentanaPrincipal::btnCambiarClick() {
    soltarBotones();
    QAction* cambiar = botones_["btnCambiar"];
    const bool aCalificacion = desdeUnicode(cambiar->text()) == "VSTRN_RSM";
    const std::string fichero = proyecto_.dameFichero();
    const bool abierto = !fichero.empty() && fichero != "Defecto";
    if (!aCalificacion && abierto && !escribirSistemas(fichero)) return;
    dameVersion().ponCodigoVersion(aCalificacion ? 4 : 0);
    configurarEdicion();
    cambiar->setText(aUnicode(aCalificacion ? "Zenda" : "VSTRN_RSM"));
    cambiar->setVisible(true);
    if (aCalificacion && abierto) {
        vistaGeneral::entrarEdicionCalificacion(fichero);
        importacion_->importarResultados();
        importarCalificacion();
    }
    Panel1_->hide();
    mostrarFondo();
}

void TforVentanaPrincipal::configurarEdicion() {
    unsigned char vastron = 0;
    dameRegistro()->estaInstalado("VASTRON", vastron);
    const ConfiguracionEdicion c = ::configurarEdicion(edicion(), dameIdioma()->dameCodigoIdioma(), vastron == 1);
    const std::pair<const char*, bool> visibles[] = {
        {"btnCalcular", c.calcular},     {"btnResultados", c.resultados}, {"btnPDF", c.pdf},
        {"btnGrabarDiscos", c.grabarDiscos}, {"btnSeparador3", c.separador3}, {"btnSeparador4", c.separador4},
        {"btnExportar", c.exportar},     {"btnVastron", c.vastron},       {"btnSistema", c.sistema},
        {"btnCOF", c.cof},               {"btnCambiar", c.cambiar},
    };
    for (const auto& [nombre, visible] : visibles) botones_[nombre]->setVisible(visible);
    if (!c.captionCalcular.empty()) botones_["btnCalcular"]->setText(aUnicode(c.captionCalcular));
    if (!c.captionExportar.empty()) botones_["btnExportar"]->setText(aUnicode(c.captionExportar));
    if (!c.titulo.empty()) {
        titulo_ = c.titulo;
        QApplication::setApplicationName(aUnicode(titulo_));
    }
    if (!c.icono.empty()) {
        const QIcon icono(aUnicode(carpetas_.dameRutaLIB(c.icono)));
        setWindowIcon(icono);
        if (c.iconoAplicacion) QApplication::setWindowIcon(icono);
    }
    ponerNombreProyecto();
}

void TforVentanaPrincipal::btnVastronClick() {
    soltarBotones();
    const std::string programa = carpetas_.dameRutaVastron("VASTRON.exe");
    try {
        ejecutarSinEsperar(programa, {});
    } catch (const std::exception&) {
        dameError()->mostrar(54, "VASTRON");
    }
}

std::string ficheroAyuda(int edicion) {
    switch (edicion) {
        case 0: return "Ayuda/Zenda.html";
        case 1: return "Ayuda/Movrel.html";
        case 4: return "Ayuda/VastronRSM.html";
        default: return "";
    }
}

bool hayAcercaDe(int edicion, int idioma) { return edicion == 1 || ((edicion == 0 || edicion == 4) && idioma != 2); }

// The edition's user's guide with the desktop's program; when it is missing, or nothing
// could open it, the user is told where it is.
void TforVentanaPrincipal::btnAyudaClick() {
    soltarBotones();
    const std::string ayuda = ficheroAyuda(edicion());
    if (ayuda.empty()) return;
    const std::string ruta = carpetas_.dameRutaEXE(ayuda);
    const int abierto = ejecutarFichero(ruta, "", "", SW_SHOW);
    if (abierto == 2)
        damePuertoUI().mostrar("No se encuentra la ayuda del programa:\n" + ruta, "Error", PuertoUI::Icono::error);
    else if (abierto <= 32)
        damePuertoUI().mostrar("No hay ning\xFAn programa que abra la ayuda. La ayuda est\xE1 en:\n" + ruta,
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
}

void TforVentanaPrincipal::btnSalirClick() {
    soltarBotones();
    if (hayAcercaDe(edicion(), dameIdioma()->dameCodigoIdioma())) {
        TforAcercaDe acerca(this);
        acerca.ponAccesoSoporte(accesoSoporte_);
        acerca.exec();
    }
}
