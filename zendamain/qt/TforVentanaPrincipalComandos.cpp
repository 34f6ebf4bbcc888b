// The main window's commands that show a form or a dialog: the description, options, 3D and
// plan editors, the report copy and the library manager.
#include "TforVentanaPrincipal.h"

#include "EdicionElementos3D.h"
#include "TCargando.h"
#include "TforVentanaCopiar.h"
#include "TforVentanaDescripcion.h"
#include "TforVentanaFichero.h"
#include "TforVentanaOpciones.h"
#include "TforVentanaUnionEspacios.h"
#include "TraspasoBaseDatos.h"

#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Directorios.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/nucleo/CamaraEscena.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "platform/PuertoUI.h"

#include <QAction>
#include <QPushButton>

#include <vtkCamera.h>

void TforVentanaPrincipal::btnCompararClick() {
    if (!salirDelEditor3D("btnComparar")) return;
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnComparar"]->setChecked(true);
    TforVentanaDescripcion& d = dameVentanaDescripcion();
    d.mostrarDatosEdificio();
    mostrarFormulario(&d);
}

bool TforVentanaPrincipal::salirDelEditor3D(const char* boton) {
    if (visualizacion3D_->dameAccion("btnCrearCubiertas")->isChecked()) {
        damePuertoUI().mostrar("Debe terminar la creaci\xF3n de Elementos Singulares,\n antes de salir de la visualizaci\xF3n 3D",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        botones_[boton]->setChecked(false);
        return false;
    }
    cerrarVentanas3D();
    return true;
}

void TforVentanaPrincipal::cerrarVentanas3D() {
    if (QAction* arbol = visualizacion3D_->dameAccion("btnArbol"); arbol->isChecked()) arbol->trigger();
    // The points window floats over whatever form comes next and would take its typing.
    if (QAction* puntos = visualizacion3D_->dameAccion("btnCoordenadas"); puntos->isChecked()) puntos->setChecked(false);
    ventanaUnion_->hide();
}

void TforVentanaPrincipal::reiniciarEditores() {
    if (plano_) plano_->reiniciar();
    visualizacion3D_->reiniciarEstado();
    // Shown, the 3D editor takes the new project's floors at once.
    if (visualizacion3D_->isVisible()) visualizacion3D_->activar();
}

// The 3D editor over the building, its geometry computed again floor by floor.
void TforVentanaPrincipal::btn3DClick() {
    mostrarPanelResultados(0);
    soltarBotones();
    botones_["btn3D"]->setChecked(true);
    visualizacion3D_->actualizarEspacioTrabajo();
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) {
        float angulo = 0;
        edificio->dameReal("Building", angulo);
        if (angulo != 0) visualizacion3D_->deshabilitarEdicion();
        TCargando espera(this);
        const int plantas = edificio->dameNumeroHijos();
        for (int i = 0; i < plantas; ++i) {
            if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i))) planta->recalcularGeometria();
            espera.avanzar(i + 1, plantas);
        }
        visualizacion3D_->dameEscena().prepararDibujo([&espera](int h, int t) { espera.avanzar(h, t); });
    }
    visualizacion3D_->dameVista().aplazarDibujo();
    // Before it is shown: showing it would otherwise take the first floor for a deleted one.
    visualizacion3D_->activar(plano_ ? plano_->dameEditor().plantaActual : std::string());
    mostrarFormulario(visualizacion3D_);
}

void TforVentanaPrincipal::btnOpcionesClick() {
    if (!salirDelEditor3D()) return;
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnOpciones"]->setChecked(true);
    TforVentanaOpciones& o = dameVentanaOpciones();
    o.ponVistaPuentes(vistaPuentes_.get());
    mostrarFormulario(&o);
    o.cargar();
}

void TforVentanaPrincipal::btnGrabarDiscosClick() {
    soltarBotones();
    TforVentanaCopiar copiar(carpetas_, proyecto_.dameNombres().dameNombreProyecto(), this);
    copiar.exec();
}

// The library manager works on the project's library while the window waits, its
// commands and forms off; the library is read back when the manager ends.
void TforVentanaPrincipal::btnBaseDatosClick() {
    cerrarVentanas3D();
    soltarBotones();
    if (traspaso_->empezar()) ponerOcupado(true);
}

TforVentanaOpciones& TforVentanaPrincipal::dameVentanaOpciones() {
    if (!opciones_) {
        opciones_ = new TforVentanaOpciones(proyecto_, carpetas_);
        opciones_->ponVistaPuentes(vistaPuentes_.get());
        anadirFormulario(opciones_);
        connect(opciones_, &TforVentanaOpciones::aceptada, this, [this] {
            opciones_->parentWidget()->hide();
            botones_["btnOpciones"]->setChecked(false);
        });
        connect(opciones_, &TforVentanaOpciones::radioCambiado, this,
                [this](double radio) {
                    if (visualizacion3D_) visualizacion3D_->actualizarRadio(radio);
                });
        connect(opciones_, &TforVentanaOpciones::colorEspacioTrabajo, this, [this](const QColor& c) {
            visualizacion3D_->ponColorEspacioTrabajo(c.red(), c.green(), c.blue());
        });
        connect(opciones_, &TforVentanaOpciones::proyeccionCambiada, this,
                [this](bool conica) {
                    // "Proyecci\xF3n C\xF3nica": perspective at the view's angle; else parallel.
                    // The projection kept leaves the camera alone: the 3D view is found as it
                    // was left.
                    vtkCamera* camara = visualizacion3D_->dameVista().dameRenderer()->GetActiveCamera();
                    if (camara->GetParallelProjection() == !conica) return;
                    camara->SetParallelProjection(!conica);
                    if (conica) camara->SetViewAngle(kAnguloVista);
                    visualizacion3D_->dameEscena().render();
                });
        // "Aceptar" and "Siguiente" both store the options: the 3D editor follows a new
        // building angle (its tools locked or freed) and work plane. "Siguiente" then goes on
        // to the plan editor, and an editor left open keeps its tool in use as it is.
        connect(opciones_, &TforVentanaOpciones::aceptada, this, [this] {
            bloquearSegunAngulo(*visualizacion3D_);
            visualizacion3D_->actualizarEspacioTrabajo();
        });
        connect(opciones_, &TforVentanaOpciones::siguiente, this, [this] {
            bloquearSegunAngulo(*visualizacion3D_, true);
            visualizacion3D_->actualizarEspacioTrabajo();
            mostrarEditorPlano();
        });
    }
    return *opciones_;
}

// The 2D plan editor, made the first time it is asked for; it reads the floors, placed
// afresh, each time it is shown. Nothing opens without a building.
void TforVentanaPrincipal::mostrarEditorPlano() {
    mostrarPanelResultados(0);
    soltarBotones();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i))) planta->recalcularGeometria();
    if (!plano_) plano_ = crearVentanaPoligono();
    // The grid size saved with the project, not the one of the editor's last reset.
    plano_->tomarTamanoCuadricula(Defectos::dameInstancia()->TamCuad);
    mostrarFormulario(plano_);
    plano_->activar();
}

TforVentanaDescripcion& TforVentanaPrincipal::dameVentanaDescripcion() {
    if (!descripcion_) {
        descripcion_ = new TforVentanaDescripcion(proyecto_);
        descripcion_->ponVistaPuentes(vistaPuentes_.get());
        anadirFormulario(descripcion_);
        connect(descripcion_, &TforVentanaDescripcion::anterior, this, [this] { mostrarFormulario(&dameVentanaFichero()); });
        connect(descripcion_, &TforVentanaDescripcion::aceptada, this,
                [this] { visualizacion3D_->actualizarEspacioTrabajo(); });
    }
    return *descripcion_;
}

TforVentanaFichero& TforVentanaPrincipal::dameVentanaFichero() {
    if (!fichero_) {
        fichero_ = new TforVentanaFichero;
        anadirFormulario(fichero_);
        connect(fichero_, &TforVentanaFichero::nuevoProyecto, this, &TforVentanaPrincipal::btnNuevoClick);
        connect(fichero_, &TforVentanaFichero::abrirProyecto, this, [this] { abrirProyecto("0"); });
        connect(fichero_, &TforVentanaFichero::elegido, this, [this] {
            fichero_->parentWidget()->hide();
            habilitar({"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"}, true);
        });
    }
    return *fichero_;
}
