// The plan editor's mouse: which tool a press, a drag and a release serve.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "editor2d/ImagenPlano.h"
#include "editor2d/TforVentanaPoligono.h"
#include "model/Poligono.h"
#include "platform/qt/TextoQt.h"

void TforVentanaPoligono::imagenPulsada(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ShiftModifier)) return;
    // Kept in magnified pixels: the drags divide it by the zoom, while the releases pass it on as
    // it is.
    pulsado_ = e->pos();
    editor_.verticeSeleccionado = 0;
    // The drags repaint from this picture, and imagenMovida takes a null copia_ to mean that no
    // drag is under way.
    copia_ = dibujo_.copy();
    const int x = e->pos().x(), y = e->pos().y();
    // The empty rectangle branch is deliberate in effect: that tool needs only pulsado_ and
    // copia_, and the branch keeps the press from reaching pulsarHerramienta and selecting a
    // space.
    if (abajo("btnDesplaza")) {
        editor_.pulsarDesplaza(x, y);
    } else if (abajo("btnRectangulo")) {
    } else if (abajo("btnPoliLinea")) {
        editor_.poliLinea(x, y);
        mostrarRejilla();
        redibujar();
    } else if (abajo("btnBorra")) {
        if (editor_.borrarEnPunto(x, y)) mostrarRejilla();
        redibujar();
    } else {
        pulsarHerramienta(x, y);
    }
}

// Lines, shade, calibration, ruler, window, else the space under the pointer.
void TforVentanaPoligono::pulsarHerramienta(int x, int y) {
    const double z = editor_.pantalla.zoom;
    const QPointF marca(x / z, y / z);
    if (abajo("btnLinea") || abajo("btnLineaCubierta")) {
        editor_.pulsarLinea(x, y, abajo("btnLinea") ? 0 : 1);
        bandaElastica(marca, marca, Qt::blue, 4);
        // The copy is taken again after the mark is painted; otherwise the first drag event would
        // wipe it.
        copia_ = dibujo_.copy();
    } else if (abajo("btnSombra")) {
        bandaElastica(marca, marca, Qt::blue, 3);
        copia_ = dibujo_.copy();
    } else if (editor_.calibrando || abajo("btnRegla")) {
    } else if (abajo("btnVentana")) {
        editor_.pulsarVentana(x, y);
    } else {
        std::string nombre;
        const PlanoPantalla& p = editor_.pantalla;
        // Only a press with no tool down selects a space; the empty branch above keeps calibration
        // and ruler presses out of here.
        if (editor_.espacioEnPunto(p.pasarAPlano("X", x), p.pasarAPlano("Y", y), nombre))
            cbEspacio_->setCurrentIndex(cbEspacio_->findText(aUnicode(nombre)));
    }
}

void TforVentanaPoligono::arrastrarRectangulo(const QPoint& p) {
    dibujo_ = copia_.copy();
    QPainter pintor(&dibujo_);
    pintor.setPen(Qt::red);
    const double z = editor_.pantalla.zoom;
    // normalized() puts the corners in order, so the drag may also run upwards or to the left.
    pintor.drawRect(QRect(QPoint(static_cast<int>(pulsado_.x() / z), static_cast<int>(pulsado_.y() / z)),
                          QPoint(static_cast<int>(p.x() / z), static_cast<int>(p.y() / z)))
                        .normalized());
}

// At most one scroll bar moves by one step when the pointer leaves the visible part.
void TforVentanaPoligono::desplazarVista(const QPoint& p) {
    // The bar values are the left and top visible pixels. With h at 100 and a width of 600, a
    // pointer at x = 705 is past 700 and moves h to 101.
    QScrollBar* h = scroll_->horizontalScrollBar();
    QScrollBar* v = scroll_->verticalScrollBar();
    if (p.x() < h->value()) h->setValue(h->value() - 1);
    else if (p.x() > h->value() + scroll_->width()) h->setValue(h->value() + 1);
    else if (p.y() < v->value()) v->setValue(v->value() - 1);
    else if (p.y() > v->value() + scroll_->height()) v->setValue(v->value() + 1);
}

void TforVentanaPoligono::imagenMovida(QMouseEvent* e) {
    const PlanoPantalla& p = editor_.pantalla;
    desplazarVista(e->pos());
    edX_->setText(QString::number(p.pasarAPlano("X", e->pos().x()), 'f', 3));
    edY_->setText(QString::number(p.pasarAPlano("Y", e->pos().y()), 'f', 3));
    // The position boxes follow any move that arrives, but drawing needs the left button and a
    // saved picture. A press with Shift saves none, so its drag is ignored.
    if (!(e->buttons() & Qt::LeftButton) || copia_.isNull()) return;
    if (abajo("btnRectangulo")) arrastrarRectangulo(e->pos());
    else if (abajo("btnDesplaza")) arrastrarVertice(e->pos());
    else arrastrarHerramienta(e->pos());
    imagen_->update();
}

void TforVentanaPoligono::imagenSoltada(QMouseEvent* e) {
    const int x = e->pos().x(), y = e->pos().y();
    if (e->button() == Qt::RightButton) {
        // While a polyline is drawn for a new space, a right click closes the space instead of
        // opening a menu.
        if (abajo("btnPoliLinea") && abajo("btnCrearEspacio")) {
            crearEspacio();
            return;
        }
        // Other right clicks put these tools up before the menu opens.
        soltar({"btnPoliLinea", "btnLinea", "btnLineaCubierta", "btnRectangulo", "btnDesplaza", "btnBorra",
                "btnVentana"});
        abrirMenuContextual(editor_.pantalla.pasarAPlano("X", x), editor_.pantalla.pasarAPlano("Y", y));
        return;
    }
    // The same test as at the press, so a Shift click passes through both without effect.
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ShiftModifier)) return;
    if (abajo("btnRectangulo")) {
        editor_.rectangulo(pulsado_.x(), pulsado_.y(), x, y);
        soltar({"btnRectangulo"});
    } else if (abajo("btnDesplaza")) {
        editor_.soltarDesplaza(x, y);
    } else {
        soltarHerramienta(x, y);
    }
    // A null copy ends the drag; the redraw that follows replaces the last band with the plan
    // itself.
    copia_ = QImage();
    mostrarRejilla();
    redibujar();
}
