// The plan editor's element tools in the window: rubber bands, the line, shade, window,
// ruler and calibration releases, and the underlay with its zoom panel.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QToolButton>

#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/ImagenPlano.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include "climate/Defectos.h"
#include "editor3d/DialogosPlano.h"
#include "editor3d/nucleo/LeerDXF.h"
#include "model/Linea.h"
#include "model/bdLineas.h"
#include "model/bdSombras.h"
#include "platform/qt/TextoQt.h"

// Every second drag event draws nothing.
bool TforVentanaPoligono::saltarArrastre() {
    // The flag is flipped first and its negation returned: from false it becomes true and the
    // event is drawn, from true it becomes false and the caller returns early.
    saltar_ = !saltar_;
    return !saltar_;
}

// Paints straight into dibujo_, so both ends must already be in unmagnified image pixels; callers
// divide pointer positions by the zoom. Nothing here erases an earlier band: the drag methods
// restore dibujo_ from copia_ first.
void TforVentanaPoligono::bandaElastica(QPointF desde, QPointF hasta, const QColor& color, int ancho) {
    QPainter pintor(&dibujo_);
    QPen lapiz(color, ancho);
    // Round caps make a wide pen leave a round dot when both ends coincide, which is how the
    // vertex and press marks are drawn.
    lapiz.setCapStyle(ancho > 1 ? Qt::RoundCap : Qt::SquareCap);
    pintor.setPen(lapiz);
    const QPoint a(static_cast<int>(desde.x()), static_cast<int>(desde.y()));
    const QPoint b(static_cast<int>(hasta.x()), static_cast<int>(hasta.y()));
    // The ends are compared after truncation to whole pixels, so a very short drag also ends up as
    // a point.
    if (a == b) pintor.drawPoint(a);
    else pintor.drawLine(a, b);
}

// Mouse positions come in magnified pixels while dibujo_ keeps its own size, hence the division:
// at zoom 2 a pointer at (300, 120) is drawn at (150, 60).
void TforVentanaPoligono::arrastrarHerramienta(const QPoint& p) {
    const double z = editor_.pantalla.zoom;
    const QPointF puntero(p.x() / z, p.y() / z), inicio(pulsado_.x() / z, pulsado_.y() / z);
    const bool linea = abajo("btnLinea") || abajo("btnLineaCubierta");
    // Tools rank as in soltarHerramienta: line, shade, calibration, ruler, window. The window band
    // also needs a current space; without one the drag draws nothing.
    const bool ventana = !linea && !abajo("btnSombra") && !editor_.calibrando && !abajo("btnRegla") &&
                         abajo("btnVentana") && !editor_.espacioActual.empty();
    if (!linea && !abajo("btnSombra") && !editor_.calibrando && !abajo("btnRegla") && !ventana) return;
    // Tested after the tool check, so moves that serve no tool leave the alternation untouched.
    if (saltarArrastre()) return;
    // Starting again from the picture saved at the press wipes the previous band; without it the
    // bands would pile up.
    dibujo_ = copia_.copy();
    QPointF desde = inicio;
    bdLineas* lineas = dameBdLineas();
    // The last child of the line list is taken as the line being drawn, and its stored start
    // replaces the pressed point. With an empty list or a child of another type the band starts at
    // the press. The result of pasarAPantalla is used undivided, as image pixels.
    if (linea && lineas->dameNumeroHijos() > 0) {
        auto* l = dynamic_cast<Linea*>(lineas->dameHijo(lineas->dameNumeroHijos() - 1));
        if (l) desde = QPointF(editor_.pantalla.pasarAPantalla("X", l->dameInicio().x),
                               editor_.pantalla.pasarAPantalla("Y", l->dameInicio().y));
    }
    bandaElastica(desde, puntero, ventana ? Qt::yellow : Qt::red, ventana ? 3 : 1);
}

// The picked vertex follows the pointer: a blue mark and red sides to its neighbours.
void TforVentanaPoligono::arrastrarVertice(const QPoint& p) {
    // Row 0 means that no vertex is picked; imagenPulsada resets it before each press is handed to
    // a tool.
    const int fila = editor_.verticeSeleccionado;
    if (fila == 0) return;
    dibujo_ = copia_.copy();
    const double z = editor_.pantalla.zoom;
    const QPointF puntero(p.x() / z, p.y() / z);
    bandaElastica(puntero, puntero, Qt::blue, 3);
    const RejillaVertices& r = editor_.rejilla;
    const int ultima = r.ultimaFilaLlena();
    // Rows count from 1 and the outline is closed, so the ends wrap round. With 4 filled rows, row
    // 1 has neighbours 4 and 2, and row 4 has 3 and 1.
    const int vecinas[2] = {fila == 1 ? ultima : fila - 1, fila == ultima ? 1 : fila + 1};
    for (int v : vecinas) {
        double x = 0, y = 0;
        // A neighbour whose X or Y cannot be read gets no side; the other one is still drawn.
        if (!r.leerCoordenada(v, 1, x) || !r.leerCoordenada(v, 2, y)) continue;
        bandaElastica(puntero,
                      QPointF(editor_.pantalla.pasarAPantalla("X", x), editor_.pantalla.pasarAPantalla("Y", y)),
                      Qt::red, 1);
    }
    // The editor gets the raw magnified position, not the divided one used for the bands.
    editor_.arrastrarDesplaza(p.x(), p.y());
}

// Reached from imagenSoltada for a left release when neither the rectangle nor the move tool is
// down. That caller then drops copia_, refills the grid and redraws, so the branches here only
// change the model and controls.
void TforVentanaPoligono::soltarHerramienta(int x, int y) {
    if (abajo("btnLinea") || abajo("btnLineaCubierta")) {
        // A dialogoCotas_ that has been set takes the place of the modal dialog; either one
        // receives the two heights by reference.
        Linea* linea = editor_.soltarLinea(x, y, dialogoCotas_ ? dialogoCotas_ : [this](float& z0, float& z1) {
            pedirCotas(z0, z1, this);
        });
        // A roof line's ends are spheres in the roofs viewer while it is open.
        if (linea && linea->dameTipoLinea() == 1 && visorCubiertas_ && visorCubiertas_->isVisible())
            visorCubiertas_->mostrarExtremos(*linea);
    } else if (abajo("btnSombra")) {
        // The shade tool is used once: its button comes up whether or not a shade results.
        soltar({"btnSombra"});
        const std::string nombre = nombreNuevo();
        // crearSombra stands first in the condition, so the shade is made even when the name is
        // empty; only the renaming is skipped.
        if (editor_.crearSombra(pulsado_.x(), pulsado_.y(), x, y) && !nombre.empty()) {
            bdSombras* sombras = dameBdSombras();
            // The renaming relies on the new shade being the last child of the list.
            sombras->dameHijo(sombras->dameNumeroHijos() - 1)->ponTexto("Nombre", nombre);
        }
    } else if (editor_.calibrando) {
        const auto dialogo = dialogoCalibrar_ ? dialogoCalibrar_ : [this](double medida) {
            return pedirCalibracion(medida, this);
        };
        if (editor_.soltarCalibracion(pulsado_.x(), pulsado_.y(), x, y, dialogo))
            edit1_->setText(QString::number(editor_.pantalla.tamanoCuadricula, 'f', 4));
    } else if (abajo("btnRegla")) {
        soltar({"btnRegla"});
        editor_.mostrarDistancia(pulsado_.x(), pulsado_.y(), x, y);
    } else if (abajo("btnVentana")) {
        // Only the release point is passed, because pulsarVentana already gave the editor the
        // press.
        editor_.soltarVentana(x, y);
    }
}

// "Cargar Plano": a bitmap (or a DXF drawing) under the plan, then its calibration.
void TforVentanaPoligono::cargarPlano() {
    // The tools come up before the file is chosen, so they stay up even if the choice is
    // cancelled.
    soltar({"btnLinea", "btnRectangulo", "btnPoliLinea", "btnDesplaza", "btnBorra", "btnCrearEspacio",
            "btnLineaCubierta", "btnSombra", "btnVentana"});
    bool dxf = false;
    std::string fichero;
    if (elegirPlano_) {
        fichero = elegirPlano_(dxf);
    } else {
        QString filtro;
        const QString nombre = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir plano"), QString(),
                                                            QStringLiteral("Bitmap (*.bmp);;AutoCad DXF (*.dxf)"),
                                                            &filtro);
        // The chosen filter decides the kind of file, not its extension. The test is
        // case-sensitive and matches the "*.dxf" part of the second filter.
        dxf = filtro.contains("dxf");
        fichero = desdeUnicode(nombre);
    }
    if (fichero.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both loaders return false before touching fondo_, so a failed load keeps the previous
    // underlay, and the zoom is reset only after a success.
    const bool cargado = dxf ? cargarDibujoDXF(fichero) : cargarImagen(fichero);
    QApplication::restoreOverrideCursor();
    if (!cargado) return;
    editor_.pantalla.zoom = 1.0;
    editor_.pantalla.hayPlano = true;
    redibujar();
    imagen_->ajustar();
    habilitarZoom();
    edit1_->setEnabled(true);
    // A drawing comes with its unit: its lines stand at their plan coordinates already.
    if (dxf) edit1_->setText(QString::number(editor_.pantalla.tamanoCuadricula, 'f', 4));
    else editor_.iniciarCalibracion();
}

// A picture is the bitmap under the plan, at its own size.
bool TforVentanaPoligono::cargarImagen(const std::string& fichero) {
    QImage imagen(aUnicode(fichero));
    if (imagen.isNull()) return false;
    fondo_ = imagen.convertToFormat(QImage::Format_RGB32);
    // An empty list removes the lines of an earlier drawing, which would otherwise remain over the
    // new picture.
    editor_.ponerFondoDXF({});
    return true;
}

// A drawing's lines at its own coordinates over a white sheet of the plan's size, the
// view fitted to them.
bool TforVentanaPoligono::cargarDibujoDXF(const std::string& fichero) {
    // The unit is needed by the reader, so it is asked for before the file is opened.
    const float unidad = pedirUnidadDXF_ ? pedirUnidadDXF_() : pedirUnidadDXF(this);
    LeerDXF lector;
    const std::optional<DibujoDXF> dibujo =
        lector.leerFichero(fichero, unidad, elegirCapasDXF_ ? elegirCapasDXF_ : [this](std::vector<std::string>& capas) {
            elegirCapasDXF(this, capas);
        });
    // A drawing without segments counts as a failure, and the current underlay stays.
    if (!dibujo || dibujo->segmentos.empty()) return false;
    fondo_ = QImage(dibujo_.size(), QImage::Format_RGB32);
    fondo_.fill(Qt::white);
    editor_.ponerFondoDXF(trazosDeDibujo(*dibujo, {lector.extMin[0], lector.extMin[1]}));
    return true;
}

void TforVentanaPoligono::habilitarZoom() { panelZoom_->setEnabled(true); }

void TforVentanaPoligono::imagenRueda(QWheelEvent* e) {
    const int giro = e->angleDelta().y();
    // Accepting the event keeps the scroll area from scrolling on the same turn of the wheel.
    e->accept();
    if (giro == 0) return;
    const double antes = editor_.pantalla.zoom;
    if (giro > 0) editor_.pantalla.aumentar();
    else editor_.pantalla.reducir();
    // The image must take its new size before the bars move, since a scroll bar clamps its value
    // to its current range.
    cambiarZoom();
    // The image pixel under the pointer stays under it.
    const double f = editor_.pantalla.zoom / antes - 1;
    // Going from zoom 1 to 1.25 gives f = 0.25: a pixel at x = 400 moves to 500, so the bar
    // advances by 100. If the zoom did not change, f is 0 and the bars stay.
    const QPointF p = e->position();
    QScrollBar* barras[2] = {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()};
    barras[0]->setValue(barras[0]->value() + static_cast<int>(p.x() * f));
    barras[1]->setValue(barras[1]->value() + static_cast<int>(p.y() * f));
}

// The image control follows the magnification; the bitmap is not redrawn.
void TforVentanaPoligono::cambiarZoom() {
    imagen_->ajustar();
    imagen_->update();
}
