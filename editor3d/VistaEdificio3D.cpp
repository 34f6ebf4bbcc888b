#include "VistaEdificio3D.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderWindowInteractor.h>

namespace {

// The GL driver and its shader compiler loaded while the program waits for the user: the
// first "3D" of a session paid for them inside its first frame.
void cargarOpenGL() {
    static bool cargado = false;
    if (cargado) return;
    cargado = true;
    QOffscreenSurface superficie;
    superficie.create();
    QOpenGLContext contexto;
    if (!contexto.create() || !contexto.makeCurrent(&superficie)) return;
    QOpenGLShaderProgram programa;
    programa.addShaderFromSourceCode(QOpenGLShader::Vertex, "void main() { gl_Position = vec4(0.0); }");
    programa.addShaderFromSourceCode(QOpenGLShader::Fragment, "void main() { gl_FragColor = vec4(1.0); }");
    programa.link();
    contexto.doneCurrent();
}

}  // namespace

VistaEdificio3D::VistaEdificio3D(QWidget* padre) : QWidget(padre), vista_(new QVTKOpenGLNativeWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(vista_);
    vista_->setRenderWindow(ventana_);
    ventana_->AddRenderer(renderer_);
    renderer_->SetBackground(1, 1, 1);
    escena_ = std::make_unique<Vedificio>(renderer_);
    estilo_->ponEscena(escena_.get());
    estilo_->ponModos(&modos_);
    estilo_->SetDefaultRenderer(renderer_);
    ventana_->GetInteractor()->SetInteractorStyle(estilo_);
    escena_->crearEscena();
    QTimer::singleShot(0, this, &cargarOpenGL);
}

VistaEdificio3D::~VistaEdificio3D() {
    if (&damePuertoEscena() == escena_.get()) desenlazarEscena();
    estilo_->ponEscena(nullptr);   // the interactor may outlive the scene
}

// Each step in a turn of its own: first the widget shown with nothing drawn (the GL
// context and VTK's framebuffers made), then the first frame (the shaders compiled and
// the meshes handed over).
void VistaEdificio3D::aplazarDibujo() {
    vista_->hide();
    renderer_->DrawOff();
    QTimer::singleShot(0, vista_, [this] {
        vista_->show();
        QTimer::singleShot(0, vista_, [this] {
            renderer_->DrawOn();
            ventana_->Render();
        });
    });
}

void prepararFormatoVTK() { QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat()); }

void enlazarEscenaAlModelo(Vedificio& escena) { ponPuertoEscena(&escena); }

void desenlazarEscena() { ponPuertoEscena(nullptr); }
