// The mouse handlers of the 3D editor: they translate presses, releases and moves in the
// render window into the headless rules (DespachoRaton) and tool steps (OperacionesEditor).
#include "TFormVisualizacion3D.h"

#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor3d/nucleo/AjustePuntos.h"
#include "editor3d/nucleo/CamaraEscena.h"

#include "climate/Defectos.h"

#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkRenderWindow.h>

#include <cmath>
#include <utility>

namespace {

BotonRaton botonDe(Qt::MouseButton boton) {
    if (boton == Qt::RightButton) return BotonRaton::derecho;
    return boton == Qt::MiddleButton ? BotonRaton::medio : BotonRaton::izquierdo;
}

QString textoCoordenada(float valor) { return QString::number(valor, 'f', 2); }

}  // namespace

// The handlers see the events first; the interactor style still gets them for navigation.
bool TFormVisualizacion3D::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != vista_->dameVistaVTK()) return QWidget::eventFilter(objeto, evento);
    auto* raton = dynamic_cast<QMouseEvent*>(evento);
    if (!raton) return false;
    const QPoint p = raton->pos();
    switch (evento->type()) {
        // The second press of a quick double click is a press too (it used to be dropped).
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: VentanaVisualizacionMouseDown(botonDe(raton->button()), p.x(), p.y()); break;
        case QEvent::MouseButtonRelease: VentanaVisualizacionMouseUp(botonDe(raton->button()), p.x(), p.y()); break;
        case QEvent::MouseMove: VentanaVisualizacionMouseMove(p.x(), p.y()); break;
        default: break;
    }
    return false;
}

void TFormVisualizacion3D::VentanaVisualizacionMouseDown(BotonRaton boton, int X, int Y, bool conEmisor) {
    // A property dialog is open over the scene: nothing is picked.
    if (dialogoAbierto_) return;
    // Every press starts afresh: a drag whose release never came leaves nothing behind.
    abandonarArrastres();
    const Pulsacion pulsacion = pulsar(estado_, boton);
    if (pulsacion.tipo == Pulsacion::Tipo::menu) {
        abrirMenu(pulsacion.menu, X, Y, conEmisor);
        return;
    }
    if (pulsacion.tipo == Pulsacion::Tipo::navegacion) {
        // In the free view a press is a click until it moves: its release decides.
        if (conEmisor && estado_.modoTrackball && boton != BotonRaton::medio) clicLibre_ = ClicLibre{boton, QPoint(X, Y)};
        return;
    }
    editar(pulsacion.accion, X, Y, conEmisor);
}

void TFormVisualizacion3D::abrirMenu(MenuDerecho menu, int X, int Y, bool conEmisor) {
    ultimoMenu_ = menu;
    const std::pair<MenuDerecho, const char*> menus[] = {
        {MenuDerecho::PopUpZoom, "PopUpZoom"}, {MenuDerecho::PopupDerecho, "PopupDerecho"},
        {MenuDerecho::PopupForjados, "PopupForjados"}, {MenuDerecho::PopupVentanas, "PopupVentanas"},
    };
    for (const auto& [cual, nombre] : menus)
        if (cual == menu && conEmisor && isVisible()) menus_[nombre]->popup(QCursor::pos());
    if (menu == MenuDerecho::elementos) VentanaVisualizacionDblClick(X, Y, conEmisor && isVisible());
}

// A click in the free view does what it does outside it: the left one enters or picks for
// the tool in use, the right one opens its menu. The window and shade tools take a drag,
// which the free view keeps for turning.
void TFormVisualizacion3D::clicEnVistaLibre(const ClicLibre& clic) {
    const int X = clic.pixel.x(), Y = clic.pixel.y();
    if (clic.boton == BotonRaton::derecho) {
        abrirMenu(menuBotonDerecho(estado_), X, Y, true);
        return;
    }
    const AccionPulsacion accion = accionPulsacion(estado_);
    if (accion == AccionPulsacion::iniciarVentana || accion == AccionPulsacion::iniciarSombra) return;
    editar(accion, X, Y, true);
    marcarCambiosLiberacion();
}

void TFormVisualizacion3D::editar(AccionPulsacion accion, int X, int Y, bool conEmisor) {
    pixelPulsado_ = QPoint(X, Y);
    tecleado_ = !conEmisor;
    std::optional<PuntoPlano> punto;
    if (conEmisor) punto = puntoEnPantalla(X, Y);
    else punto = PuntoPlano{X * 0.001f, Y * 0.001f};
    // A press off every surface and off the floor's plane enters nothing.
    if (!punto) return;
    // A typed point has no release to end a window or shade drag.
    if (!conEmisor && (accion == AccionPulsacion::iniciarVentana || accion == AccionPulsacion::iniciarSombra))
        return;
    if (conEmisor && ecoPunto_) ecoPunto_(punto->x, punto->y);
    // Picked vertices snap onto what is drawn, as does the vertex an insertion starts
    // from; typed ones stay as typed.
    const bool ajustable = accion == AccionPulsacion::dibujarVertice ||
                           (accion == AccionPulsacion::insertarVertice && estado_.seleccionandoArista);
    if (conEmisor && ajustable)
        ajustarPunto(estado_.plantaActual, estado_.modoCrearPlanta, *punto);
    ejecutarPulsacion(accion, *punto);
}

void TFormVisualizacion3D::VentanaVisualizacionMouseUp(BotonRaton boton, int X, int Y) {
    if (const std::optional<ClicLibre> clic = std::exchange(clicLibre_, std::nullopt); clic && clic->boton == boton) {
        liberar(estado_, boton);
        clicEnVistaLibre(*clic);
        return;
    }
    // The drag its press began ends here, finished or dropped.
    const std::optional<ArrastreVentana> ventana = std::exchange(arrastreVentana_, std::nullopt);
    const std::string sombra = std::exchange(sombraEnCurso_, std::string());
    const Liberacion liberacion = liberar(estado_, boton);
    if (liberacion.terminada || liberacion.accion != Liberacion::Accion::completarSombra) descartarSombra(sombra);
    if (liberacion.terminada) return;
    if (liberacion.accion != Liberacion::Accion::ninguna) {
        // Over the sky nothing is picked: the drag ends without an element.
        const bool hecha = liberacion.accion == Liberacion::Accion::crearVentana ? soltarVentana(ventana, X, Y)
                                                                                 : soltarSombra(sombra, puntoEnPantalla(X, Y));
        if (!hecha) return;
    }
    marcarCambiosLiberacion();
}

void TFormVisualizacion3D::abandonarArrastres() {
    arrastreVentana_.reset();
    descartarSombra(std::exchange(sombraEnCurso_, std::string()));
}

void TFormVisualizacion3D::ejecutarPulsacion(AccionPulsacion accion, PuntoPlano p) {
    switch (accion) {
        case AccionPulsacion::calibrarPlano:
        case AccionPulsacion::primerPuntoPlano:
        case AccionPulsacion::segundoPuntoPlano: planos_->picar(p); break;
        case AccionPulsacion::medirDistancia: medirClick(p); break;
        case AccionPulsacion::dibujarVertice: dibujarVerticeClick(p); break;
        case AccionPulsacion::insertarVertice: insertarVerticeClick(p); break;
        case AccionPulsacion::borrarVertice: borrarVerticeClick(p); break;
        case AccionPulsacion::puntoDivision: puntoDivisionClick(p); break;
        case AccionPulsacion::iniciarSombra:
            if (ObjetoBase* sombra = iniciarSombra(estado_.contadorSombras, p)) sombraEnCurso_ = sombra->dameNombre();
            break;
        case AccionPulsacion::iniciarVentana: {
            // The wall pressed, on whichever floor, or from above the current floor's; the
            // press may already make the side's exterior wall.
            const PuntoEspacial q = puntoEnEscena(pixelPulsado_.x(), pixelPulsado_.y())
                                        .value_or(PuntoEspacial{p.x, p.y, estado_.cotaActual});
            ArrastreVentana arrastre{std::nullopt, p, q, false};
            double direccion[3];
            vista_->dameRenderer()->GetActiveCamera()->GetDirectionOfProjection(direccion);
            const PulsacionVentana pulsada = muroBajoPulsacion(estado_.plantaActual, q, miraDesdeArriba(direccion));
            if (pulsada.muro) arrastre.muro = referenciaDe(*pulsada.muro), arrastre.cubierta = pulsada.cubierta;
            arrastreVentana_ = arrastre;
            rellenarArbolSiVisible();
            break;
        }
        case AccionPulsacion::primerPuntoLinea2D: lineas_->primerPunto(p, false); break;
        case AccionPulsacion::primerPuntoLinea3D: lineas_->primerPunto(p, true); break;
        case AccionPulsacion::segundoPuntoLinea2D: lineas_->segundoPunto(p, false); break;
        case AccionPulsacion::segundoPuntoLinea3D: lineas_->segundoPunto(p, true); break;
        case AccionPulsacion::verticeSingular: elementos_->verticeSingularClick(pixelPulsado_.x(), pixelPulsado_.y()); break;
        case AccionPulsacion::forjado: elementos_->forjadoClick(pixelPulsado_.x(), pixelPulsado_.y(), p, tecleado_); break;
        default: break;   // the other tools come with their commands
    }
}

// A window from the press's wall, as it is now, to the release point taken on that wall's
// plane. A press over the sky began no drag: no window and no message then. A drag from a
// wall released over the sky (past the wall's end) is refused, naming the wall.
bool TFormVisualizacion3D::soltarVentana(const std::optional<ArrastreVentana>& arrastre, int X, int Y) {
    const std::optional<PuntoEspacial> picado = arrastre ? puntoEnEscena(X, Y) : std::nullopt;
    if (!picado) {
        if (arrastre && arrastre->muro && buscarMuro(*arrastre->muro))
            damePuertoUI().mostrar("No se ha creado la ventana en " + arrastre->muro->muro +
                                       ": el arrastre termin\xF3 fuera de todo muro. Suelte el rat\xF3n sobre el "
                                       "muro, donde acaba la ventana.",
                                   "Error", PuertoUI::Icono::error);
        return false;
    }
    Muro* muro = arrastre->muro ? buscarMuro(*arrastre->muro) : nullptr;
    PuntoEspacial cerca, lejos;
    const bool conRayo = muro && rayoDePixel(X, Y, cerca, lejos);
    Ventana* ventana = nullptr;
    if (muro && arrastre->cubierta) {
        const PuntoEspacial fin = conRayo ? liberacionEnCubierta(*muro, *picado, cerca, lejos) : *picado;
        ventana = crearLucernarioEnCubierta(muro, arrastre->pulsado, fin);
    } else {
        PuntoPlano p{picado->x, picado->y};
        if (conRayo) p = liberacionEnMuro(*muro, *picado, cerca, lejos);
        const bool igualAlMuro = menus_["PopupVentanas"]->findChild<QAction*>("mnuigualmuro")->isChecked();
        ventana = crearVentanaEnMuro(muro, arrastre->inicio, p, igualAlMuro);
    }
    if (ventana) {
        dameEscena().render();
        rellenarArbolSiVisible();
    }
    return ventana != nullptr;
}

// The shade tool is raised by its release; a release that stops early marks nothing.
bool TFormVisualizacion3D::soltarSombra(const std::string& sombra, std::optional<PuntoPlano> p) {
    BarraEstado_->showMessage(" ");
    acciones_["btnSombra"]->setChecked(false);
    estado_.modoSombra = false;
    if (sombra.empty()) return false;
    if (!p) {
        descartarSombra(sombra);
        return false;
    }
    std::string nombre = sombra;
    if (const std::string manual = nombreManual(); !manual.empty() && nombrarSombra(nombre, manual)) nombre = manual;
    const bool hecha = completarSombra(nombre, *p);
    if (hecha) {
        dameEscena().render();
        rellenarArbolSiVisible();
    }
    return hecha;
}

std::string TFormVisualizacion3D::nombreManual() {
    if (Defectos::dameInstancia()->nombresAutomaticos) return {};
    std::string nombre;
    const bool dado = pedirNombre_ ? pedirNombre_(nombre) : pedirNombre(nombre, this);
    return dado ? nombre : std::string();
}

void TFormVisualizacion3D::medirClick(PuntoPlano p) {
    const std::optional<float> distancia = ::clicRegla(estado_, p);
    if (!distancia) {
        BarraEstado_->showMessage(aUnicode("Primer Punto Marcado. Pulse el rat\xF3n sobre el segundo"));
        return;
    }
    damePuertoUI().mostrar(textoDistancia(*distancia), "Informaci\xF3n", PuertoUI::Icono::informacion);
    BarraEstado_->showMessage(aUnicode("Pulse el rat\xF3n sobre los dos puntos entre los que quiere medir la distancia"));
}

// The boxes follow the pointer: the point under it while no button is held, the plan
// point of a "Dibujar V\xE9rtices" drag every second move (the camera drags itself).
void TFormVisualizacion3D::VentanaVisualizacionMouseMove(int X, int Y) {
    // A press of the free view that moves turns the view: it is no click any more.
    if (clicLibre_ && esArrastre(X - clicLibre_->pixel.x(), Y - clicLibre_->pixel.y())) clicLibre_.reset();
    const Movimiento movimiento = mover(estado_);
    if (movimiento == Movimiento::coordenadas) {
        if (const std::optional<PuntoEspacial> q = puntoEnEscena(X, Y)) {
            stX_->setText(textoCoordenada(q->x));
            stY_->setText(textoCoordenada(q->y));
            stZ_->setText(aUnicode(textoCota(q->z)));
        }
    } else if (movimiento == Movimiento::coordenadasPlano) {
        if (const std::optional<PuntoEspacial> q = puntoEnEscena(X, Y)) {
            stX_->setText(aUnicode(textoCoordenadaLarga(q->x)));
            stY_->setText(aUnicode(textoCoordenadaLarga(q->y)));
        }
    }
}

std::optional<PuntoPlano> TFormVisualizacion3D::puntoEnPantalla(int X, int Y) const {
    const std::optional<PuntoEspacial> q = puntoEnEscena(X, Y);
    if (!q) return std::nullopt;
    return PuntoPlano{q->x, q->y};
}

std::optional<PuntoEspacial> TFormVisualizacion3D::puntoEnEscena(int X, int Y) const {
    vtkRenderer* renderer = vista_->dameRenderer();
    const int alto = vista_->dameVentanaRender()->GetSize()[1];
    const double x = X, y = alto - 1 - Y;
    vtkNew<vtkCellPicker> selector;
    selector->SetTolerance(0.0005);
    if (selector->Pick(x, y, 0, renderer)) {
        const double* q = selector->GetPickPosition();
        return PuntoEspacial{static_cast<float>(q[0]), static_cast<float>(q[1]), static_cast<float>(q[2])};
    }
    // Off every surface: where the pixel's ray meets the current floor's plane.
    PuntoEspacial cerca, lejos;
    if (!rayoDePixel(X, Y, cerca, lejos)) return std::nullopt;
    const double dz = double(lejos.z) - cerca.z;
    if (std::abs(dz) < 1e-9) return std::nullopt;
    const double t = (estado_.cotaActual - cerca.z) / dz;
    if (t < 0 || t > 1) return std::nullopt;
    return PuntoEspacial{static_cast<float>(cerca.x + t * (double(lejos.x) - cerca.x)),
                         static_cast<float>(cerca.y + t * (double(lejos.y) - cerca.y)), estado_.cotaActual};
}

bool TFormVisualizacion3D::rayoDePixel(int X, int Y, PuntoEspacial& cerca, PuntoEspacial& lejos) const {
    vtkRenderer* renderer = vista_->dameRenderer();
    const int alto = vista_->dameVentanaRender()->GetSize()[1];
    double extremos[2][4];
    for (int k = 0; k < 2; ++k) {
        renderer->SetDisplayPoint(X, alto - 1 - Y, k);
        renderer->DisplayToWorld();
        renderer->GetWorldPoint(extremos[k]);
        if (extremos[k][3] == 0) return false;
    }
    const auto punto = [](const double* q) {
        return PuntoEspacial{static_cast<float>(q[0] / q[3]), static_cast<float>(q[1] / q[3]), static_cast<float>(q[2] / q[3])};
    };
    cerca = punto(extremos[0]);
    lejos = punto(extremos[1]);
    return true;
}
