#pragma once

#include <QWidget>

#include <string>

class ListaImagenes;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The pictures window "Visualización de Imágenes": every chart picture put aside, under
// the root "Gráficos" of its tree, shown two at a time in the panes A and B; the node of a
// picture on show carries its pane's mark (image 1 for A, 2 for B).
class TforVentanaVisualizarFotos : public QWidget {
    Q_OBJECT
public:
    // `lista` is the pictures' list the report prints; it outlives the window.
    explicit TforVentanaVisualizarFotos(ListaImagenes& lista, QWidget* padre = nullptr);

    void anadirImagen(const QImage& imagen, const std::string& titulo);
    // Nodes for the pictures added to the list since the tree was last brought up to date.
    void sincronizar();

    QPushButton* btnA;
    QPushButton* btnB;
    QTreeWidget* Arbol;
    QTreeWidgetItem* raiz;
    QLabel* Imagen1;   // pane A
    QLabel* Imagen2;   // pane B
    std::string tituloA, tituloB;

public slots:
    void ArbolClick(QTreeWidgetItem* nodo);
    void btnAClick();
    void btnBClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void pintarBotones();
    void prepararPanel(QLabel* panel);
    const QImage* imagenDe(const QLabel* panel) const;

    ListaImagenes& lista_;
    bool panelB_ = false;
    int imagenA_ = -1, imagenB_ = -1;   // picture index on each pane
};
