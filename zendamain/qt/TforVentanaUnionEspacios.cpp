/*
 * Lets the user pick two spaces from a tree of floors and joins them. Making a space the current
 * node draws it into foto_ and calls resaltar_; double clicks put names into Lista_ or take them
 * out, and the first one picked becomes the base in edtEBase_. Accepting passes those names to
 * UnionEspacios::unir, and unidos_ is called if the join succeeds. The tree keeps names, not
 * pointers, so a selection is looked up again in the current Edificio. The constructor leaves the
 * tree empty until cargarArbolGeometria runs.
 */
#include "TforVentanaUnionEspacios.h"

#include "editor2d/LienzoQt.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ResultadoUnion.h"
#include "model/UnionEspacios.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QColor kCrema(255, 251, 240);

void informar(const char* texto) {
    damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

// setParent comes before move because Qt puts a widget at (0, 0) of its new parent. With the
// default width of -1 the widget keeps the size it has, as the two labels do; a caller that gives
// a width must give a height too.
QWidget* colocar(QWidget* w, QWidget* padre, int x, int y, int ancho = -1, int alto = -1) {
    w->setParent(padre);
    w->move(x, y);
    if (ancho > 0) w->resize(ancho, alto);
    return w;
}

// The picture's canvas: the floor draws its plan at the size it asks for (ponTamano, a
// thumbnail about a hundred pixels high), and the canvas fits that plan to the picture,
// centred with a margin, scaling every point (drawn as it asks, the plan sat tiny in the
// picture's corner).
class LienzoFoto : public PuertoLienzo {
public:
    // Until ponTamano is called the scale is 1 and the origin 0, so points pass through unchanged
    // and the height is the picture's own.
    explicit LienzoFoto(QImage& imagen) : lienzo_(imagen), imagen_(imagen), alto_(imagen.height()) {}
    void ponColorLapiz(ColorLienzo color) override { lienzo_.ponColorLapiz(color); }
    // The width is passed on unscaled, so lines keep their thickness in pixels however much the
    // plan is enlarged.
    void ponAnchoLapiz(int ancho) override { lienzo_.ponAnchoLapiz(ancho); }
    void ponEstiloLapiz(EstiloLapiz estilo) override { lienzo_.ponEstiloLapiz(estilo); }
    void ponColorBrocha(ColorLienzo color) override { lienzo_.ponColorBrocha(color); }
    void moverA(int x, int y) override { lienzo_.moverA(X(x), Y(y)); }
    void lineaA(int x, int y) override { lienzo_.lineaA(X(x), Y(y)); }
    void poligono(const std::vector<Pixel>& puntos) override {
        std::vector<Pixel> ajustados;
        for (const Pixel& p : puntos) ajustados.push_back({X(p.x), Y(p.y)});
        lienzo_.poligono(ajustados);
    }
    // The smaller of the two ratios is used, so the whole plan fits and keeps its proportions. In
    // a 313 x 273 picture the free area is 293 x 253; a plan of 200 x 100 gives min(1.465, 2.53) =
    // 1.465, and so the origin (10, 63.25).
    void ponTamano(int ancho, int alto) override {
        alto_ = alto;
        constexpr int margen = 10;
        const double libreX = imagen_.width() - 2 * margen, libreY = imagen_.height() - 2 * margen;
        // An empty or negative size falls back to scale 1, which avoids dividing by zero.
        escala_ = ancho > 0 && alto > 0 ? std::min(libreX / ancho, libreY / alto) : 1;
        origenX_ = (imagen_.width() - ancho * escala_) / 2;
        origenY_ = (imagen_.height() - alto * escala_) / 2;
    }
    // This is the height given to ponTamano, not the picture's, so coordinates worked out from it
    // stay in the plan's units and are scaled once, by X and Y.
    int dameAlto() const override { return alto_; }
    void rellenarRectangulo(int x0, int y0, int x1, int y1) override {
        lienzo_.rellenarRectangulo(X(x0), Y(y0), X(x1), Y(y1));
    }

private:
    // Rounds to the nearest pixel instead of cutting off: with origin 10 and scale 1.465, x = 50
    // gives 83.25 and lands on 83.
    int X(int x) const { return static_cast<int>(std::lround(origenX_ + x * escala_)); }
    int Y(int y) const { return static_cast<int>(std::lround(origenY_ + y * escala_)); }

    LienzoQt lienzo_;
    // A reference, not a copy: the image has to outlive the canvas.
    const QImage& imagen_;
    int alto_;
    double escala_ = 1, origenX_ = 0, origenY_ = 0;
};

}  // namespace

// The window flags leave a title bar without a close button, so the two buttons are the visible
// way out. foto_ starts with undefined pixels, and pintarFoto, called last because it needs
// foto_label_, gives it its first contents.
TforVentanaUnionEspacios::TforVentanaUnionEspacios(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      foto_(313, 273, QImage::Format_RGB32) {
    setObjectName("forVentanaUnionEspacios");
    setWindowTitle(aUnicode("Uni\xF3n de Espacios"));
    resize(791, 477);
    Splitter1_ = new QSplitter(this);
    Splitter1_->setObjectName("Splitter1");
    tvGeometria_ = new QTreeWidget(Splitter1_);
    tvGeometria_->setObjectName("tvGeometria");
    tvGeometria_->setHeaderHidden(true);
    tvGeometria_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click picks a space; the tree stays open.
    tvGeometria_->setExpandsOnDoubleClick(false);
    auto* panel = new QWidget(Splitter1_);
    panel->setObjectName("Panel1");
    colocar(new QLabel(aUnicode("Espacio Base:")), panel, 32, 24);
    edtEBase_ = new QLineEdit;
    edtEBase_->setObjectName("edtEBase");
    colocar(edtEBase_, panel, 32, 48, 145, 21);
    colocar(new QLabel(aUnicode("Espacios a Unir:")), panel, 32, 96);
    Lista_ = new QListWidget;
    Lista_->setObjectName("Lista");
    colocar(Lista_, panel, 32, 120, 145, 97);
    auto* aceptar = new QPushButton(aUnicode("Aceptar"));
    aceptar->setObjectName("btnAceptar");
    colocar(aceptar, panel, 32, 240, 65, 33);
    auto* cancelar = new QPushButton(aUnicode("Cancelar"));
    cancelar->setObjectName("btnCancelar");
    colocar(cancelar, panel, 112, 240, 65, 33);
    auto* scrol = new QScrollArea;
    scrol->setObjectName("scrol");
    colocar(scrol, panel, 200, 40, 369, 345);
    foto_label_ = new QLabel;
    foto_label_->setObjectName("foto");
    scrol->setWidget(foto_label_);
    Splitter1_->addWidget(tvGeometria_);
    Splitter1_->addWidget(panel);
    Splitter1_->setSizes({169, 611});
    auto* filas = new QVBoxLayout(this);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->addWidget(Splitter1_);
    // Clearing the tree can also send this signal with a null node, which tvGeometriaChange
    // ignores through esEspacio.
    connect(tvGeometria_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) { tvGeometriaChange(n); });
    connect(tvGeometria_, &QTreeWidget::itemDoubleClicked, this, [this] { tvGeometriaDblClick(); });
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaUnionEspacios::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TforVentanaUnionEspacios::btnCancelarClick);
    connect(Splitter1_, &QSplitter::splitterMoved, this, [this](int posicion) { Splitter1Moved(posicion); });
    pintarFoto();
}

void TforVentanaUnionEspacios::pintarFoto() {
    foto_.fill(kCrema);
    foto_label_->setPixmap(QPixmap::fromImage(foto_));
    // A QScrollArea does not resize its widget by default, so the label has to take the picture's
    // size itself.
    foto_label_->resize(foto_.size());
}

// Builds the three levels that esEspacio counts on: the root, the floors and their spaces. Without
// a building only the root is shown.
void TforVentanaUnionEspacios::cargarArbolGeometria() {
    tvGeometria_->clear();
    auto* raiz = new QTreeWidgetItem(tvGeometria_, {aUnicode("Edificio")});
    if (Edificio* edificio = Edificio::dameInstanciaExistente())
        for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
            ObjetoBase* planta = edificio->dameHijo(p);
            auto* nodo = new QTreeWidgetItem(raiz, {aUnicode(planta->dameNombre())});
            for (int e = 0; e < planta->dameNumeroHijos(); ++e)
                new QTreeWidgetItem(nodo, {aUnicode(planta->dameHijo(e)->dameNombre())});
        }
    tvGeometria_->expandAll();
    Lista_->clear();
    edtEBase_->clear();
    pintarFoto();
}

namespace {

// A space's node is on level 2 (the root is 0).
bool esEspacio(const QTreeWidgetItem* n) { return n && n->parent() && n->parent()->parent(); }

}  // namespace

// Finds the floor by the parent node's text and then the space within that floor. If a step fails,
// the picture and the highlight stay as they were.
void TforVentanaUnionEspacios::tvGeometriaChange(QTreeWidgetItem* nodo) {
    if (!esEspacio(nodo) || nodo->parent()->text(0).isEmpty()) return;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ObjetoBase* planta = edificio ? edificio->buscarPorNombre(desdeUnicode(nodo->parent()->text(0))) : nullptr;
    auto* espacio = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(desdeUnicode(nodo->text(0)))) : nullptr;
    if (!espacio) return;
    foto_.fill(kCrema);
    {
        // The canvas lives only in this block, so it is gone before foto_ is copied into the
        // pixmap.
        LienzoFoto lienzo(foto_);
        espacio->dibujarEnPlanta(lienzo);
    }
    foto_label_->setPixmap(QPixmap::fromImage(foto_));
    foto_label_->resize(foto_.size());
    foto_label_->move(1, 1);
    // The callback is optional, and calling an empty std::function would throw.
    if (resaltar_) resaltar_(*espacio);
}

// Toggles the current space. Picking A and then B leaves A as the base; a third name is refused,
// and double-clicking A again leaves B alone in the list and makes it the base.
void TforVentanaUnionEspacios::tvGeometriaDblClick() {
    QTreeWidgetItem* nodo = tvGeometria_->currentItem();
    if (!esEspacio(nodo)) return;
    const QString n = nodo->text(0);
    const QList<QListWidgetItem*> hallados = Lista_->findItems(n, Qt::MatchExactly);
    if (hallados.isEmpty()) {
        if (Lista_->count() >= 2) return informar("No se pueden unir m\xE1s de dos espacios en la misma operaci\xF3n");
        Lista_->addItem(n);
        if (Lista_->count() == 1) edtEBase_->setText(n);
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list, so count() and item(0) below
    // already see the shorter list.
    delete hallados.front();
    if (n == edtEBase_->text()) edtEBase_->setText(Lista_->count() > 0 ? Lista_->item(0)->text() : QString());
}

void TforVentanaUnionEspacios::btnAceptarClick() {
    if (Lista_->count() < 2) return informar("No se pueden unir menos de dos espacios");
    // The literal is split after \xBF because a hex escape takes every hex digit that follows, and
    // the D and e of "Desea" would be read as part of it.
    if (!damePuertoUI().preguntar("Est\xE1 a punto de unir espacios. \xBF" "Desea continuar? No podr\xE1 deshacer esta operaci\xF3n",
                                  "Informaci\xF3n"))
        return;
    ListaTextos miembros;
    for (int i = 0; i < Lista_->count(); ++i) miembros.push_back(desdeUnicode(Lista_->item(i)->text()));
    const ResultadoUnion r = UnionEspacios::unir(desdeUnicode(edtEBase_->text()), miembros);
    // The window is hidden whatever the result; only a successful join goes on to call unidos_.
    hide();
    if (r == ResultadoUnion::unidos && unidos_) unidos_();
}

void TforVentanaUnionEspacios::Splitter1Moved(int posicion) {
    if (posicion < 60) {
        posicion = 60;
        // The two widths and the handle add up to the splitter's width: at 791 pixels with a
        // 5-pixel handle the panel gets 726.
        Splitter1_->setSizes({60, Splitter1_->width() - 60 - Splitter1_->handleWidth()});
    }
    resize(posicion + 206, height());
}
