// The main window's calculation in the background with its progress window, what each
// edition shows when it ends, and the verification, demand and energy-rating reports.
#include "TforVentanaPrincipal.h"

#include "CalculoSegundoPlano.h"
#include "EdicionEnCurso.h"
#include "VentanaProgreso.h"

#include "app/CalculoCargas.h"
#include "app/ImportacionResultados.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "hvac/ficheros/ListasClimatizacionProyecto.h"
#include "model/Edificio.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"
#include "platform/qt/LanzadorFicheros.h"
#include "platform/qt/TextoQt.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "reports/graficos/InformeDemanda.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"
#include "results/VistaRequerimientos.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforResultadosZVR.h"
#include "usage/qt/VentanasCondiciones.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

using ventanaPrincipal::edicion;

bool TforVentanaPrincipal::calculando() const { return calculo_ && calculo_->enCurso(); }

void TforVentanaPrincipal::ponVerificarMeteo(CalculoCumplimiento::VerificarMeteo verificar) {
    calculo_->ponVerificarMeteo(std::move(verificar));
}

pid_t TforVentanaPrincipal::damePidEnCurso() const { return calculo_ ? calculo_->dameEjecutor().damePidEnCurso() : -1; }

void TforVentanaPrincipal::btnCalcularClick() {
    soltarBotones();
    calcular();
}

bool TforVentanaPrincipal::calcular() {
    if (calculando()) return false;
    // The 3D editor's floating building tree would stay, greyed, over the results.
    cerrarVentanas3D();
    mostrarPanelResultados(0);
    habilitarResultados(false);
    nuevaCarga();
    // The runs replace the demand results: no form or tree node may still show them.
    ponResultadosDemanda(nullptr);
    calculo_->ponResultadosCargas(edicion() == 1 ? demanda_.get() : nullptr);
    ponerOcupado(true);
    progreso_->ponEjecucion(QString());
    progreso_->show();
    if (!calculo_->empezar()) {
        progreso_->hide();
        ponerOcupado(false);
        return false;
    }
    return true;
}

void TforVentanaPrincipal::cancelarCalculo() {
    if (calculando()) calculo_->cancelar();
}

// After a cancel nothing of the stopped calculation is loaded: the previous results, kept
// by the calculation, are shown again.
void TforVentanaPrincipal::alTerminarCalculo(CalculoCumplimiento::Final final, bool cancelado) {
    progreso_->hide();
    ponerOcupado(false);
    const bool calculado = !cancelado && final == CalculoCumplimiento::Final::calculado;
    if (edicion() == 1) {
        alTerminarCargas(calculado);
        return;
    }
    if (edicion() == 4) {
        alTerminarCalificacion(cancelado ? CalculoCumplimiento::Final::fallo : final, cancelado);
        return;
    }
    // A failed calculation has told its reason itself, the badly defined elements among them.
    if (calculado || cancelado) {
        importacion_->importarResultados();
        mostrarResultados();
    } else if (!cancelado && final == CalculoCumplimiento::Final::requisitos) {
        mostrarRequerimientos();
    }
    emit calculoTerminado(calculado && resultadosCargados());
}

// The rating is loaded from the files the calculation kept, as when the project is opened.
// A rating stopped by the minimum requirements shows them as the regulation check does;
// any other stop, this run's reasons that the validation log holds.
void TforVentanaPrincipal::alTerminarCalificacion(CalculoCumplimiento::Final final, bool cancelado) {
    habilitarResultados(false);
    const bool calculado = final == CalculoCumplimiento::Final::calculado;
    if (calculado) {
        importacion_->importarResultados();
        importarCalificacion();
        if (resultadosCargados()) {
            mostrarFondo();
            mostrarCalificacion();
        }
    } else if (final == CalculoCumplimiento::Final::requisitos) {
        mostrarRequerimientos();
    } else if (!cancelado) {
        mostrarMalDefinidos();
    }
    emit calculoTerminado(calculado && resultadosCargados());
}

void TforVentanaPrincipal::mostrarCalificacion() {
    if (!dameCambios().dameCambio("Calculado Vastron")) {
        dameError()->mostrar(56, "");
        return;
    }
    if (!resultadosCargados() || !dameCalificacion()) {
        habilitarResultados(false);
        return;
    }
    if (!resultadosZVR_) resultadosZVR_ = new TforResultadosZVR(this);
    resultadosZVR_->actualizarFormulario(*dameCalificacion());
    ejecutarDialogo(*resultadosZVR_);
}

void TforVentanaPrincipal::mostrarRequerimientos() {
    VistaRequerimientos vista(carpetas_, proyecto_.dameNombres().dameNombreProyecto());
    TforRequerimientos formulario(this);
    formulario.actualizarFormulario(vista);
    ejecutarDialogo(formulario);
}

// The runs' own messages told of a failure; only what they loaded is shown.
void TforVentanaPrincipal::alTerminarCargas(bool calculado) {
    Resultados* resultados = calculado ? demanda_->dameResultados() : nullptr;
    if (resultados) {
        ponResultadosDemanda(resultados);
        mostrarPanelResultados(1);
        habilitarResultados(true);
        // The building's demand at once, as the other editions show their results.
        mostrarPrimerNodo(*tvResultados_);
    }
    emit calculoTerminado(resultados != nullptr);
}

void TforVentanaPrincipal::btnResultadosClick() {
    if (!salirDelEditor3D("btnResultados")) return;
    soltarBotones();
    if (!dameCambios().dameCambio("Calculado")) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    mostrarFondo();
    if (edicion() == 1) {
        mostrarPanelResultados(resultadosDemanda_ ? 1 : 0);
        return;
    }
    if (edicion() == 4) {
        mostrarCalificacion();
        return;
    }
    if (resultadosCargados()) {
        nuevaCarga();
        importacion_->importarResultados();
    }
    mostrarResultados();
}

// The verification report of the results shown, written to the DOC folder and opened;
// "GD" copies it once it is written. The demand and rating reports come with their windows.
void TforVentanaPrincipal::btnPDFClick() {
    soltarBotones();
    if (edicion() == 4) {
        informeCalificacion();
        return;
    }
    if (edicion() == 1) {
        informesDemanda();
        return;
    }
    if (edicion() != 0) return;
    ResultadosZenda* resultados = dameResultadosZenda();
    if (!dameCambios().dameCambio("Calculado") || !resultados) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    botones_["btnGrabarDiscos"]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = escribirInformeVerificacion(*resultados);
    QApplication::restoreOverrideCursor();
    if (!escrito) return;
    botones_["btnGrabarDiscos"]->setEnabled(true);
    abrirInforme(carpetas_.dameRutaDOC(proyecto_.dameNombres().dameNombreProyecto() + ".pdf"));
}

void TforVentanaPrincipal::informesDemanda() {
    const Defectos& d = *Defectos::dameInstancia();
    const char* const sinCalcular = "No se puede generar un informe sin haber calculado los resultados antes";
    const std::pair<bool, bool> informes[] = {{d.calDemanda != 0, d.cbInformeDemanda != 0},
                                              {d.calPunta != 0, d.cbInformePunta != 0}};
    for (bool punta : {false, true}) {
        const auto [calculado, pedido] = informes[punta];
        // "Carga Punta" ticked after a calculation without it finds no peaks to print.
        const bool sinPuntas = punta && resultadosDemanda_ && !resultadosDemanda_->hayPuntas();
        if (!calculado || !resultadosDemanda_ || (pedido && sinPuntas))
            damePuertoUI().mostrar(sinCalcular, "Error", PuertoUI::Icono::error);
        else if (pedido) informeDemanda(punta);
    }
}

void TforVentanaPrincipal::informeDemanda(bool punta) {
    // A name typed without an extension is still a PDF file.
    const std::string ruta = conExtension(elegirDestino(punta ? "Generar Informe de Punta" : "Generar Informe de Demanda",
                                                        carpetas_.dameRutaDOC(""), "Ficheros PDF (*.pdf)"),
                                          ".pdf");
    if (ruta.empty()) return;
    std::string nombre;
    proyecto_.dameDescripcion().dameTexto("NombreProyecto", nombre);
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    InformeDemanda informe(informes, *resultadosDemanda_, carpetas_,
                           OpcionesInformeDemanda::desdeDefectos(*Defectos::dameInstancia(), listaImagenes_.get()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = punta ? informe.escribirCargasPunta(ruta, nombre, carpetas_.dameRutaTMP("Tempera.e"))
                               : informe.escribir(ruta, nombre);
    QApplication::restoreOverrideCursor();
    if (escrito) abrirInforme(ruta);
}

void TforVentanaPrincipal::abrirInforme(const std::string& ruta) {
    const bool abierto = abrirDocumento_ ? abrirDocumento_(ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(aUnicode(ruta)));
    // Without a program for PDF files the report would seem not to exist.
    if (!abierto)
        damePuertoUI().mostrar("El informe se ha guardado en\n" + ruta + "\nNo hay ning\xFAn programa que lo abra.\n",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
}

// The energy-rating report, written to the DOC folder as <project>CAL.pdf and opened.
void TforVentanaPrincipal::informeCalificacion() {
    if (!dameCambios().dameCambio("Calculado Vastron") || !dameCalificacion()) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = escribirInformeCalificacion();
    QApplication::restoreOverrideCursor();
    if (escrito) abrirInforme(carpetas_.dameRutaDOC(proyecto_.dameNombres().dameNombreProyecto() + "CAL.pdf"));
}

// The rating window's label, saved as TMP/graficoEdi.jpg, goes into the report.
bool TforVentanaPrincipal::escribirInformeCalificacion() {
    if (!resultadosZVR_) resultadosZVR_ = new TforResultadosZVR(this);
    resultadosZVR_->actualizarFormulario(*dameCalificacion());
    const std::string etiqueta = carpetas_.dameRutaTMP("graficoEdi.jpg");
    if (!resultadosZVR_->guardarGrafico(carpetas_, "graficoEdi.jpg")) {
        damePuertoUI().mostrar("No se puede escribir " + etiqueta + "\n", "Error", PuertoUI::Icono::error);
        return false;
    }
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    DocumentoPDFZenda doc({carpetas_.dameRutaDOC(""), carpetas_.dameRutaLIB(""), carpetas_.dameRutaTMP("")}, 4, false);
    ListasClimatizacionProyecto sistemas;
    return informes.escribirInformeCalificacion(doc, etiqueta, &sistemas);
}

bool TforVentanaPrincipal::escribirInformeVerificacion(ResultadosZenda& resultados) {
    const bool chile = dameIdioma()->dameCodigoIdioma() == 2;
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    // The requirement messages belong to the Spanish verdict; without the compliance log
    // the project is not verified.
    if (!chile && !informes.cargarAvisos(resultados)) {
        const std::string log = carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log");
        damePuertoUI().mostrar("El proyecto no est\xE1 verificado: no se puede leer " + log + "\n", "Error",
                               PuertoUI::Icono::error);
        return false;
    }
    DocumentoPDFZenda doc({carpetas_.dameRutaDOC(""), carpetas_.dameRutaLIB(""), carpetas_.dameRutaTMP("")},
                          edicion(), chile);
    return informes.escribirInformeVerificacion(doc, resultados);
}
