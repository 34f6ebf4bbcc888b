#pragma once

class QIcon;
class QTreeWidgetItem;

// The pictures of the systems window's trees, drawn by us: a small tile whose colour and
// letter tell the family of the image index (group, factor, equipment, unit, system…).
class ImagenesArbol {
public:
    static QIcon icono(int indice);
    // A node with that image index; a negative index leaves the node without picture.
    static void ponIcono(QTreeWidgetItem& nodo, int indice);
    // An element nothing uses: text and picture dimmed, as a cut item.
    static void ponFantasma(QTreeWidgetItem& nodo);
    static bool esFantasma(const QTreeWidgetItem& nodo);
};
