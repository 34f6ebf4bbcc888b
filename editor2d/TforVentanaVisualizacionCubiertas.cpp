#include "editor2d/TforVentanaVisualizacionCubiertas.h"

#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderer.h>

#include "editor3d/ActoresCubierta.h"
#include "editor3d/ActoresLinea.h"
#include "editor3d/PantallaEspacio.h"
#include "model/Espacio.h"
#include "model/Linea.h"

TforVentanaVisualizacionCubiertas::TforVentanaVisualizacionCubiertas(QWidget* padre)
    : QWidget(padre, Qt::Window), vista_(new QVTKOpenGLNativeWidget(this)) {
    setWindowTitle(QStringLiteral("Cubiertas"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(vista_);
    vista_->setRenderWindow(ventana_);
    ventana_->AddRenderer(renderer_);
    renderer_->SetBackground(1, 1, 1);
    resize(640, 480);
}

TforVentanaVisualizacionCubiertas::~TforVentanaVisualizacionCubiertas() = default;

void TforVentanaVisualizacionCubiertas::mostrar(const CubiertasPlanta& contenido, double radio) {
    for (Espacio* e : contenido.espacios) {
        espacios_.push_back(std::make_unique<PantallaEspacio>());
        crearActores3D(*espacios_.back(), renderer_, *e, radio, true, true);
    }
    for (const auto& vertices : contenido.cubiertas) {
        cubiertas_.push_back(std::make_unique<ActoresCubierta>());
        cubiertas_.back()->crearActores(renderer_, vertices);
    }
    for (Linea* l : contenido.lineas) {
        lineas_.push_back(std::make_unique<ActoresLinea>());
        lineas_.back()->mostrarExtremos(renderer_, l->dameInicio(), l->dameFin(), radio);
    }
    if (!contenido.completa) return;
    show();
    renderer_->ResetCamera();
    ventana_->Render();
}

void TforVentanaVisualizacionCubiertas::borrarActoresEspacios() {
    espacios_.clear();
    cubiertas_.clear();
    lineas_.clear();
}
