/*
 * Paints the project tree's icons and marks unused nodes as ghosts. An index selects a letter and
 * colour, drawn as a 16 by 16 badge. The ghost mark is kept in the node's own data, where it can
 * be queried later. Set the icon before ghosting: ghosting greys the icon already there, and a
 * later ponIcono would restore full colour.
 */
#include "hvac/qt/ImagenesArbol.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidgetItem>

#include "hvac/formulario/IconosArbol.h"

namespace {

// Item data role for the ghost mark, from the range Qt leaves to applications.
constexpr int kFantasma = Qt::UserRole + 1;

struct Familia {
    char letra;
    QColor color;
};

Familia familia(int indice) {
    switch (indice) {
    case 7: case 8: case 10: return {'T', QColor(0x2e, 0x7d, 0x32)};
    case 13: return {'C', QColor(0x00, 0x83, 0x8f)};
    case 1: case 3: case 14: case 28: case 31: case 33: return {'E', QColor(0xc6, 0x28, 0x28)};
    case 30: case 32: case 34: return {'U', QColor(0xef, 0x6c, 0x00)};
    case IconosArbol::sistema: return {'S', QColor(0x15, 0x65, 0xc0)};
    case IconosArbol::zona: return {'Z', QColor(0x5d, 0x40, 0x37)};
    case IconosArbol::demanda: return {'D', QColor(0x6a, 0x1b, 0x9a)};
    default: return {'G', QColor(0x75, 0x75, 0x75)};  // the groups
    }
}

}  // namespace

QIcon ImagenesArbol::icono(int indice) {
    const Familia f = familia(indice);
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(f.color);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont letra = p.font();
    letra.setPixelSize(11);
    letra.setBold(true);
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(imagen.rect(), Qt::AlignCenter, QString(QChar(f.letra)));
    return QIcon(imagen);
}

void ImagenesArbol::ponIcono(QTreeWidgetItem& nodo, int indice) {
    // A negative index leaves the node's icon untouched.
    if (indice >= 0) nodo.setIcon(0, icono(indice));
}

void ImagenesArbol::ponFantasma(QTreeWidgetItem& nodo) {
    nodo.setData(0, kFantasma, true);
    nodo.setForeground(0, QApplication::palette().brush(QPalette::Disabled, QPalette::Text));
    const QIcon icono = nodo.icon(0);
    if (!icono.isNull()) nodo.setIcon(0, QIcon(icono.pixmap(16, 16, QIcon::Disabled)));
}

// A node that was not marked holds no value under this role, which reads as false.
bool ImagenesArbol::esFantasma(const QTreeWidgetItem& nodo) { return nodo.data(0, kFantasma).toBool(); }
