// The plan editor's mouse: which tool a press, a drag and a release serve.
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>

#include "editor2d/ImagenPlano.h"
#include "editor2d/TforVentanaPoligono.h"
#include "model/Poligono.h"
#include "platform/qt/TextoQt.h"
#include <QComboBox>

void TforVentanaPoligono::imagenPulsada(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ShiftModifier)) return;
    pulsado_ = e->pos();
    editor_.verticeSeleccionado = 0;
    copia_ = dibujo_.copy();
    const int x = e->pos().x(), y = e->pos().y();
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
    } else if (abajo("btnVentana")) {
        editor_.pulsarVentana(x, y);
    } else if (!abajo("btnSombra")) {
        std::string nombre;
        const PlanoPantalla& p = editor_.pantalla;
        if (editor_.espacioEnPunto(p.pasarAPlano("X", x), p.pasarAPlano("Y", y), nombre))
            cbEspacio_->setCurrentIndex(cbEspacio_->findText(aUnicode(nombre)));
    }
}

void TforVentanaPoligono::arrastrarRectangulo(const QPoint& p) {
    dibujo_ = copia_.copy();
    QPainter pintor(&dibujo_);
    pintor.setPen(Qt::red);
    const double z = editor_.pantalla.zoom;
    pintor.drawRect(QRect(QPoint(static_cast<int>(pulsado_.x() / z), static_cast<int>(pulsado_.y() / z)),
                          QPoint(static_cast<int>(p.x() / z), static_cast<int>(p.y() / z)))
                        .normalized());
}

void TforVentanaPoligono::imagenMovida(QMouseEvent* e) {
    const PlanoPantalla& p = editor_.pantalla;
    edX_->setText(QString::number(p.pasarAPlano("X", e->pos().x()), 'f', 3));
    edY_->setText(QString::number(p.pasarAPlano("Y", e->pos().y()), 'f', 3));
    if (!(e->buttons() & Qt::LeftButton) || copia_.isNull()) return;
    if (abajo("btnRectangulo") || abajo("btnSombra") || abajo("btnVentana")) {
        arrastrarRectangulo(e->pos());
    } else if (abajo("btnDesplaza") && editor_.verticeSeleccionado != 0) {
        editor_.arrastrarDesplaza(e->pos().x(), e->pos().y());
        redibujar();
        return;
    }
    imagen_->update();
}

void TforVentanaPoligono::imagenSoltada(QMouseEvent* e) {
    const int x = e->pos().x(), y = e->pos().y();
    if (e->button() == Qt::RightButton) {
        if (abajo("btnPoliLinea") && abajo("btnCrearEspacio")) {
            crearEspacio();
            return;
        }
        soltar({"btnPoliLinea", "btnRectangulo", "btnDesplaza", "btnBorra", "btnVentana"});
        abrirMenuContextual(editor_.pantalla.pasarAPlano("X", x), editor_.pantalla.pasarAPlano("Y", y));
        return;
    }
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ShiftModifier)) return;
    if (abajo("btnRectangulo")) {
        editor_.rectangulo(pulsado_.x(), pulsado_.y(), x, y);
        soltar({"btnRectangulo"});
    } else if (abajo("btnDesplaza")) {
        editor_.soltarDesplaza(x, y);
    } else if (abajo("btnSombra")) {
        soltar({"btnSombra"});
        editor_.crearSombra(pulsado_.x(), pulsado_.y(), x, y);
    } else if (abajo("btnVentana")) {
        editor_.soltarVentana(x, y);
    }
    copia_ = QImage();
    mostrarRejilla();
    redibujar();
}

// The menu of what lies under the pointer: the space under edit, the floor, or outside.
void TforVentanaPoligono::abrirMenuContextual(double x, double y) {
    QMenu* menu = pmPropiedadesExternas_;
    Poligono* p = editor_.poligonoActual;
    if (!editor_.espacioActual.empty() && p) {
        int arista = 0;
        const int lugar = p->clasificarPunto(static_cast<float>(x), static_cast<float>(y), arista);
        if (lugar == 2) return;
        menu = lugar == 1 ? pmPropiedades_ : lugar == 3 ? pmPropiedades_ : pmPropiedadesExternas_;
    } else if (!editor_.plantaActual.empty() && p && p->contienePunto(static_cast<float>(x), static_cast<float>(y), true)) {
        menu = pmPlanta_;
    }
    menu->popup(QCursor::pos());
}
