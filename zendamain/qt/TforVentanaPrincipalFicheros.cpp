// The main window's files: opening, making and saving a project, the export for the sibling
// program, closing the window, and the control file and update check.
#include "TforVentanaPrincipal.h"

#include "DescargaSinBloquear.h"
#include "EdicionElementos3D.h"
#include "EdicionEnCurso.h"
#include "TCargando.h"
#include "TforVentanaFichero.h"
#include "TraspasoBaseDatos.h"

#include "app/AperturaProyecto.h"
#include "app/CalculoCumplimiento.h"
#include "app/EscritorProyecto.h"
#include "app/ExportacionVastron.h"
#include "app/FicheroControl.h"
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "hvac/ficheros/EspaciosSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "model/Edificio.h"
#include "model/RequisitosMinimos.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"
#include "platform/qt/TextoQt.h"
#include "reports/InspectorExportacion.h"
#include "results/qt/TforResEspacioZenda.h"
#include "usage/qt/VentanasCondiciones.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMdiArea>

#include <filesystem>

using ventanaPrincipal::edicion;
using ventanaPrincipal::hayCambios;

std::string TforVentanaPrincipal::elegirFichero(bool guardar) {
    if (elegirFichero_) return elegirFichero_(guardar);
    // Saving proposes the project's own file; a project never saved starts in DAT.
    const std::string fichero = proyecto_.dameFichero();
    const QString inicio = aUnicode(guardar && fichero != "Defecto" ? fichero : carpetas_.dameRutaDAT(""));
    const QString filtro = "Ficheros ZENDA ( *.cte) (*.cte *.CTE)";
    if (!guardar) return desdeUnicode(QFileDialog::getOpenFileName(this, "Abrir Fichero CTE", inicio, filtro));
    QFileDialog dialogo(this, "Guardar Fichero CTE", inicio, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix("CTE");
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return desdeUnicode(dialogo.selectedFiles().first());
}

void TforVentanaPrincipal::abrirDesdeLineaComandos(const std::string& texto) {
    if (!texto.empty()) abrirProyecto(texto);
}

bool TforVentanaPrincipal::abrirProyecto(const std::string& fichero) {
    if (hayCambios()) {
        const PuertoUI::Respuesta r = damePuertoUI().preguntarConCancelar(
            "\xBF" "Desea guardar los cambios del proyecto actual?", "Confirmaci\xF3n");
        if (r == PuertoUI::Respuesta::cancelar) return false;
        // Unsaved work is never dropped: a save that does not happen stops the opening.
        if (r == PuertoUI::Respuesta::si && !guardar()) return false;
    }
    const std::string elegido = fichero.empty() || fichero == "0" ? elegirFichero(false) : fichero;
    if (elegido.empty()) return false;
    return abrirYPreparar(elegido);
}

bool TforVentanaPrincipal::abrirYPreparar(const std::string& fichero) {
    // A file cut short is refused before the current project is let go (it used to open
    // silently as a smaller building).
    if (const std::string falta = comprobarProyectoCompleto(fichero); !falta.empty()) {
        damePuertoUI().mostrar(falta, "Error", PuertoUI::Icono::error);
        return false;
    }
    ponerOcupado(true);
    mostrarPanelResultados(0);
    cerrarProyectoSistemas(area_);
    nuevaCarga();
    TCargando espera(this);
    espera.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool leido = abrirYPrepararProyecto(proyecto_, carpetas_, fichero, *importacion_,
                                              [&espera](int hechas, int total) { espera.avanzar(hechas, total); });
    VentanasCondiciones::limpiar(area_);
    tomarZonaPuentes();
    reiniciarEditores();
    espera.close();
    ponerOcupado(false);
    if (!leido) {
        proyectoNoLeido();
        return false;
    }
    ponerNombreProyecto();
    if (edicion() == 4) {
        vistaGeneral::entrarEdicionCalificacion(fichero);
        importarCalificacion();
    }
    // What was just read is what the files hold: nothing to save yet.
    dameCambios().ponBooleano("Cambios", 0);
    dameCambios().ponBooleano("Cambios Vastron", 0);
    bloquearSegunAngulo(*visualizacion3D_);
    visualizacion3D_->actualizarEspacioTrabajo();
    // The new project is first seen from above, whatever view the last one was left in.
    visualizacion3D_->PVPlantaClick();
    habilitar({"btnCalcular", "btnSistema", "btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones",
               "btnExportar"},
              true);
    if (edicion() == 1) habilitar({"btnCOF"}, true);
    habilitarResultados(resultadosCargados());
    if (resultadosCargados()) mostrarResultados();
    return true;
}

// A file not read whole is no open project: it is neither named nor saved over, and
// nothing works on the part read until a project is opened or made.
void TforVentanaPrincipal::proyectoNoLeido() {
    proyecto_.ponFichero("Defecto");
    ponerNombreProyecto();
    habilitar({"btnCalcular", "btnSistema", "btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones",
               "btnExportar", "btnCOF"},
              false);
    habilitarResultados(false);
}

// A project with a file of its own is saved over it, asking nothing (the dialog and its
// "replace?" on every save made a slip of the mouse write elsewhere). A new project, or one
// whose file cannot be written (the user is told), asks where.
bool TforVentanaPrincipal::guardar() {
    const std::string propio = proyecto_.dameFichero();
    if (!propio.empty() && propio != "Defecto" && guardarEn(propio)) {
        mostrarMalDefinidos();
        return true;
    }
    return guardarComo();
}

// A name typed without an extension gets ".CTE", so "Abrir" lists it.
bool TforVentanaPrincipal::guardarComo() {
    const std::string elegido = elegirFichero(true);
    if (elegido.empty()) return false;
    const std::string ruta = rutaParaGuardar(conExtension(elegido, ".CTE"));
    if (ruta.empty()) return false;
    if (!guardarEn(ruta)) return false;
    mostrarMalDefinidos();
    return true;
}

// Names are case-blind: a file of the folder spelled otherwise is the same file, so it is
// saved over, spelling kept, once the user agrees (a second file beside it used to be
// written with no question, and the project reopened without the edits).
std::string TforVentanaPrincipal::rutaParaGuardar(const std::string& ruta) {
    const std::string existente = resolverRuta("", ruta);
    if (existente == ruta || !std::filesystem::exists(existente)) return ruta;
    const std::string pregunta = "El fichero " + existente + " ya existe. \xBF" "Desea reemplazarlo?";
    return damePuertoUI().preguntar(pregunta, "Confirmaci\xF3n") ? existente : std::string();
}

bool TforVentanaPrincipal::guardarEn(const std::string& ruta) {
    // An element still being drawn would be read back as a finished one that no rule checked.
    visualizacion3D_->terminarElementoEnCurso();
    marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
    EscritorProyecto escritor(proyecto_, carpetas_);
    if (!escritor.guardarProyecto(ruta)) return false;
    ponerNombreProyecto();
    if (edicion() != 4) {
        // The systems file beside it (rating edition) stops naming the spaces deleted here.
        try {
            espaciosSistemas::quitarEspaciosQueFaltanEnFichero(vistaGeneral::ficheroSistemasProyecto(ruta));
        } catch (const ErrorFichero& e) {
            damePuertoUI().mostrar(e.what(), "Error", PuertoUI::Icono::error);
        }
        return true;
    }
    if (!escribirSistemas(ruta)) return false;
    dameCambios().ponBooleano("Cambios Vastron", 0);
    return true;
}

void TforVentanaPrincipal::btnAbrirClick() {
    cerrarVentanas3D();
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnAbrir"]->setChecked(true);
    const bool abierto = abrirProyecto("");
    botones_["btnAbrir"]->setChecked(false);
    // A project chosen in the dialog is shown by its description.
    if (abierto) btnCompararClick();
}

void TforVentanaPrincipal::btnNuevoClick() { nuevo(); }

void TforVentanaPrincipal::nuevo() {
    cerrarVentanas3D();
    PuertoUI& ui = damePuertoUI();
    if (hayCambios()) {
        if (!ui.preguntar("Va a cerrar el proyecto actual \xBF" "Desea continuar?", "Confirmaci\xF3n")) return;
        if (ui.preguntar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n") && !guardar()) return;
    }
    soltarBotones();
    habilitarResultados(false);
    mostrarPanelResultados(0);
    cerrarProyectoSistemas(area_);
    nuevaCarga();
    LectorProyecto lector(proyecto_, carpetas_);
    const bool hecho = lector.nuevoProyecto();
    VentanasCondiciones::limpiar(area_);
    tomarZonaPuentes();
    // The editors let the old project go before the lock finishes what their tools drew.
    reiniciarEditores();
    bloquearSegunAngulo(*visualizacion3D_);
    ponerNombreProyecto();
    // Without the defaults of VDef.dat there is no description to go on with.
    if (!hecho) return;
    visualizacion3D_->actualizarEspacioTrabajo();
    visualizacion3D_->PVPlantaClick();
    habilitar({"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCalcular", "btnSistema",
               "btnExportar"},
              true);
    dameFicheroLog()->inicializar();
    dameCambios().limpiar();
    if (edicion() == 4) {
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarBDTablasyEquipos();
    }
    btnCompararClick();
}

void TforVentanaPrincipal::btnExportarClick() {
    soltarBotones();
    if (edicion() == 1) exportarProyectoZenda();
    else if (edicion() == 0 || edicion() == 4) exportarVastron();
}

// The check first: what the sibling program cannot take stops the export before the folder
// is asked for; after the export the validation log's errors are listed.
void TforVentanaPrincipal::exportarVastron() {
    proyecto_.marcarUtilizados();
    GestorBD& libreria = proyecto_.dameLibreria();
    const ProyectoExportacion exportado{libreria.dameMateriales(), libreria.dameCerramientos(),
                                        libreria.dameAcristalamientos(), dameBdPoligonos(), dameBdSombras(),
                                        dameBdBuildingShades(), Edificio::dameInstanciaExistente()};
    ExportacionVastron exportacion(proyecto_, carpetas_);
    exportacion.ponRevision({[&exportado](ListaTextos& elementos, ListaTextos& avisos) {
                                 inspectorExportacion inspector;
                                 inspector.comprobarExportacion(exportado);
                                 elementos = inspector.dameElementos();
                                 avisos = inspector.dameMensajes();
                             },
                             [this] { return inspectorExportacion::leerErroresLog(carpetas_.dameRutaTMP("ZudiVur.log"), false); }});
    if (!exportacion.comprobarCompatibilidad()) return;
    const std::string carpeta = elegirDestino("Guardar Fichero CTE", carpetas_.dameRutaVastron("Proyectos"), "Proyectos (*)");
    if (carpeta.empty()) return;
    exportacion.escribirExportacion(carpeta);
}

void TforVentanaPrincipal::exportarProyectoZenda() {
    ExportacionVastron exportacion(proyecto_, carpetas_);
    exportacion.exportarProyectoZenda();
}

std::string TforVentanaPrincipal::elegirDestino(const std::string& titulo, const std::string& carpeta,
                                                const std::string& filtro) {
    if (elegirDestino_) return elegirDestino_(titulo, carpeta, filtro);
    return desdeUnicode(QFileDialog::getSaveFileName(this, aUnicode(titulo), aUnicode(carpeta), aUnicode(filtro)));
}


bool TforVentanaPrincipal::confirmarCierre() {
    PuertoUI& ui = damePuertoUI();
    if (!hayCambios()) return ui.preguntar("\xBF" "Desea salir de la Aplicaci\xF3n?", "Confirmaci\xF3n");
    switch (ui.preguntarConCancelar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n")) {
        case PuertoUI::Respuesta::si: return guardar();   // a save that did not happen keeps the window
        case PuertoUI::Respuesta::no: return true;
        case PuertoUI::Respuesta::cancelar: return false;
    }
    return false;
}

void TforVentanaPrincipal::closeEvent(QCloseEvent* evento) {
    if (cerrando_) {
        evento->accept();
        return;
    }
    // The project's library is out in the library manager until it ends.
    if (traspaso_->enCurso()) {
        evento->ignore();
        return;
    }
    if (calculando()) {
        // The calculation is stopped and waited for before anything is asked.
        QEventLoop espera;
        connect(this, &TforVentanaPrincipal::calculoTerminado, &espera, &QEventLoop::quit);
        cancelarCalculo();
        if (calculando()) espera.exec();
    }
    // A choice left in the description or the options is work to save, or to let go.
    if (!dejarFormularios() || !confirmarCierre()) {
        evento->ignore();
        return;
    }
    cerrando_ = true;
    cerrarProyectoSistemas(area_);
    nuevaCarga();
    proyecto_.cerrar();
    evento->accept();
}

bool TforVentanaPrincipal::descargarFicheroControl() {
    if (!servidor_) servidor_ = ServidorActualizaciones::delPrograma();
    servidor_->ponDescargar(&descargarSinBloquear);
    const ResultadoControl control = ::descargarFicheroControl(*servidor_, carpetas_.dameRutaTMP(""));
    accesoSoporte_ = control.accesoSoporte;
    return control.descargado;
}

void TforVentanaPrincipal::comprobarActualizaciones(const FechaVisto& hoy) {
    if (edicion() != 0 && edicion() != 4) return;
    if (!servidor_) servidor_ = ServidorActualizaciones::delPrograma();
    if (!servidor_->configurado() || !descargarFicheroControl()) return;
    VentanasFTP ventanas(mostrarHistorial_);
    VistaFTP vista(*servidor_, ventanas, carpetas_.rutaAuxiliar(""), carpetas_.dameRutaTMP(""));
    comprobarActualizacion(vista, hoy);
}
