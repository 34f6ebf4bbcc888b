// The plan editor's handlers: buttons, lists, grid and mouse, each turned into an
// operation of EditorPlano and a redraw.
#include <QComboBox>

#include <vector>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "editor2d/ImagenPlano.h"
#include "editor2d/LienzoQt.h"
#include "climate/Defectos.h"
#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "platform/qt/TextoQt.h"

namespace {

// These are the buttons built with group 1, and the two places have to agree. alPulsarBoton uses
// the list to release the other four, crearEspacio to release all five.
const char* const kHerramientasPoligono[] = {"btnRectangulo", "btnPoliLinea", "btnDesplaza", "btnBorra",
                                             "btnLinea"};

}  // namespace

bool TforVentanaPoligono::abajo(const char* nombre) const {
    auto* b = qobject_cast<QToolButton*>(control(nombre));
    return b && b->isChecked();
}

// setChecked does not emit clicked, so releasing a button does not re-enter alPulsarBoton and
// starts no tool action.
void TforVentanaPoligono::soltar(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        if (auto* b = qobject_cast<QToolButton*>(control(n))) b->setChecked(false);
}

namespace {

// The buttons each tool button releases, and whether it releases itself without a floor.
struct Liberacion {
    const char* boton;
    std::vector<const char*> suelta;
    bool sinPlanta;
};

// Built once, on the first call, and matched by object name; a button with no row, such as
// btnCrearEspacio, releases nothing through it. cuatro leaves btnCrearEspacio out, so the space
// button stays down when btnPoliLinea is pressed.
const std::vector<Liberacion>& liberaciones() {
    static const std::vector<const char*> cuatro = {"btnLineaCubierta", "btnLinea", "btnSombra", "btnVentana"};
    static const std::vector<Liberacion> tabla = {
        {"btnLinea", {"btnCrearEspacio", "btnPoliLinea", "btnLineaCubierta", "btnSombra", "btnVentana"}, true},
        {"btnLineaCubierta", {"btnPoliLinea", "btnLinea", "btnCrearEspacio", "btnSombra", "btnVentana"}, true},
        {"btnPoliLinea", cuatro, true},
        {"btnRectangulo", cuatro, true},
        {"btnDesplaza", cuatro, true},
        {"btnBorra", cuatro, true},
        {"btnSombra", {"btnRectangulo", "btnPoliLinea", "btnDesplaza", "btnBorra", "btnLinea", "btnCrearEspacio",
                       "btnLineaCubierta", "btnVentana"}, false},
        {"btnVentana", {"btnRectangulo", "btnPoliLinea", "btnDesplaza", "btnBorra", "btnLinea", "btnCrearEspacio",
                        "btnLineaCubierta", "btnSombra"}, false},
        {"btnRegla", {"btnLinea", "btnRectangulo", "btnPoliLinea", "btnDesplaza", "btnBorra", "btnCrearEspacio",
                      "btnLineaCubierta", "btnSombra", "btnVentana"}, false},
    };
    return tabla;
}

}  // namespace

// Qt has already toggled the button when this runs, so isChecked gives the new state. Releases
// come first and the action last. Pressing btnRectangulo, for instance, releases the other four
// group 1 tools, then btnLineaCubierta, btnSombra and btnVentana through the table, and finally
// itself if there is no current floor.
void TforVentanaPoligono::alPulsarBoton(QToolButton* b, int grupo) {
    if (grupo == 1 && b->isChecked())
        for (const char* n : kHerramientasPoligono)
            if (b->objectName() != n) soltar({n});
    if (grupo == 46 && b->isChecked())
        soltar({b->objectName() == "btnLineaCubierta" ? "btnDefCubierta" : "btnLineaCubierta"});
    for (const Liberacion& l : liberaciones()) {
        if (b->objectName() != l.boton) continue;
        for (const char* n : l.suelta) soltar({n});
        if (l.sinPlanta && editor_.plantaActual.empty()) b->setChecked(false);
    }
    const QString nombre = b->objectName();
    if (nombre == "btnCrearPlanta") crearPlanta();
    else if (nombre == "btnCrearEspacio") {
        // The space button is a toggle: pressing it starts a space, releasing it ends that space
        // and lets the polyline tool go.
        if (!b->isChecked()) {
            soltar({"btnPoliLinea"});
            // The space drawn is ended: one over another space goes.
            if (!editor_.terminarEspacio()) {
                rellenarListas();
                mostrarRejilla();
                redibujar();
            }
        } else crearEspacio();
    } else if (nombre == "btnCrearMuros") {
        editor_.crearMuros();
        // A stray space may have gone.
        rellenarListas();
        mostrarRejilla();
        redibujar();
    } else if (nombre == "btnCargarPlano") cargarPlano();
    else if (nombre == "btnDefCubierta") btnDefinirCubiertasClick();
}

// "Definir Cubierta": the viewer shows the current floor, the previous one's objects
// replaced.
void TforVentanaPoligono::btnDefinirCubiertasClick() {
    // Released before the floor test, so the button comes up even when there is no floor to show.
    soltar({"btnDefCubierta"});
    Planta* planta = editor_.damePlanta(editor_.plantaActual);
    if (!planta) return;
    if (!visorCubiertas_) {
        // The viewer is kept for later clicks and deleted by Qt as a child of this window;
        // Qt::Window still makes it a separate window. The flag is set before show, because
        // changing it hides a visible widget.
        visorCubiertas_ = new TforVentanaVisualizacionCubiertas(this);
        visorCubiertas_->setWindowFlag(Qt::Window);
    }
    visorCubiertas_->show();
    visorCubiertas_->mostrarPlanta(*planta);
}

void TforVentanaPoligono::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    activar();
}

void TforVentanaPoligono::activar() {
    editor_.activar();
    rellenarListas();
    mostrarRejilla();
    redibujar();
}

void TforVentanaPoligono::reiniciar() {
    // A fresh EditorPlano replaces the editing state at once; the widgets do not follow by
    // themselves and are reset below.
    editor_ = EditorPlano();
    saltar_ = false;
    edit1_->setText("1");
    edit1_->setEnabled(true);
    soltar({"btnCrearEspacio", "btnPoliLinea"});
    // clear() changes the current index, which would run cambiarPlanta and cambiarEspacio; the
    // flag makes them return at once.
    rellenando_ = true;
    cbListaPlantas_->clear();
    cbEspacio_->clear();
    rellenando_ = false;
    mostrarRejilla();
    redibujar();
}

void TforVentanaPoligono::tomarTamanoCuadricula(double tamano) {
    editor_.tomarTamanoCuadricula(tamano);
    // The box shows the size the editor holds after the call, not the argument: a held 0.5 reads
    // "0.5000".
    edit1_->setText(QString::number(editor_.pantalla.tamanoCuadricula, 'f', 4));
}

void TforVentanaPoligono::rellenarListas() {
    rellenando_ = true;
    cbListaPlantas_->clear();
    ListaTextos plantas = editor_.nombresPlantas();
    std::sort(plantas.begin(), plantas.end());
    for (const std::string& p : plantas) cbListaPlantas_->addItem(aUnicode(p));
    // findText gives -1 for a name that is not in the list, and index -1 shows no selection.
    cbListaPlantas_->setCurrentIndex(cbListaPlantas_->findText(aUnicode(editor_.plantaActual)));
    cbEspacio_->clear();
    for (const std::string& e : editor_.entradasEspacios()) cbEspacio_->addItem(aUnicode(e));
    cbEspacio_->setCurrentIndex(cbEspacio_->findText(aUnicode(editor_.espacioActual)));
    if (Planta* planta = editor_.damePlanta(editor_.plantaActual)) {
        // z stays 0 if dameReal sets nothing. With one decimal, 3.26 reads "3.3"; without a floor
        // the box keeps its earlier text.
        float z = 0;
        planta->dameReal("Z", z);
        edCota_->setText(QString::number(z, 'f', 1));
    }
    rellenando_ = false;
}

void TforVentanaPoligono::mostrarRejilla() {
    rellenando_ = true;
    const RejillaVertices& r = editor_.rejilla;
    rejilla_->setRowCount(r.dameNumeroFilas());
    for (int f = 0; f < r.dameNumeroFilas(); ++f)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(aUnicode(r.dameCelda(f, c)));
            if (f == 0 || c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            rejilla_->setItem(f, c, item);
        }
    rellenando_ = false;
}

void TforVentanaPoligono::celdaCambiada(int fila, int columna) {
    if (rellenando_) return;
    const bool copiada = editor_.escribirCelda(fila, columna, desdeUnicode(rejilla_->item(fila, columna)->text()));
    // The whole grid is written again from the editor, so the cell ends up showing what the editor
    // holds, whether or not that is the typed text.
    mostrarRejilla();
    if (copiada) redibujar();
}

// A selected vertex row is marked on the drawing: red, 6 pixels wide.
void TforVentanaPoligono::celdaSeleccionada(int fila, int columna) {
    if (rellenando_) return;
    const int filas = editor_.rejilla.dameNumeroFilas();
    std::pair<int, int> mala;
    const int vertice = editor_.seleccionarCelda(fila, columna, mala);
    // mala starts as (0, 0), and row 0 is the heading, so another row means seleccionarCelda named
    // a cell to go back to. The flag keeps setCurrentCell from running this handler again.
    if (mala.first != 0) {
        rellenando_ = true;
        rejilla_->setCurrentCell(mala.first, mala.second);
        rellenando_ = false;
        return;
    }
    if (editor_.rejilla.dameNumeroFilas() != filas) mostrarRejilla();
    if (vertice == 0) return;
    redibujar();
    double x = 0, y = 0;
    editor_.rejilla.leerCoordenada(vertice, 1, x);
    editor_.rejilla.leerCoordenada(vertice, 2, y);
    // Columns 1 and 2 gave the plan's x and y, turned here into pixels. The band runs from the
    // point to itself, which leaves a dot.
    const QPointF punto(editor_.pantalla.pasarAPantalla("X", x), editor_.pantalla.pasarAPantalla("Y", y));
    bandaElastica(punto, punto, Qt::red, 6);
    imagen_->update();
}

void TforVentanaPoligono::redibujar() {
    // copy() makes a separate image, so drawing over it leaves fondo_ unchanged for the next pass,
    // and dibujo_ takes the underlay's size. It has to come before LienzoQt, which is built on
    // dibujo_.
    if (editor_.pantalla.hayPlano && !fondo_.isNull()) dibujo_ = fondo_.copy();
    LienzoQt lienzo(dibujo_);
    editor_.redibujar(lienzo);
    if (imagen_) imagen_->update();
}

void TforVentanaPoligono::cambiarPlanta() {
    if (rellenando_) return;
    editor_.cambiarPlanta(desdeUnicode(cbListaPlantas_->currentText()));
    rellenarListas();
    mostrarRejilla();
    redibujar();
}

void TforVentanaPoligono::cambiarEspacio() {
    if (rellenando_) return;
    editor_.cambiarEspacio(desdeUnicode(cbEspacio_->currentText()));
    mostrarRejilla();
    redibujar();
}

void TforVentanaPoligono::crearPlanta() {
    soltar({"btnCrearEspacio", "btnPoliLinea", "btnLinea", "btnLineaCubierta", "btnSombra", "btnVentana"});
    // Copied before the call, so the dialog gets the floor that was current beforehand even if
    // plantaActual changes during crearPlanta.
    const std::string actual = editor_.plantaActual;
    editor_.crearPlanta(dialogoPlanta_ ? dialogoPlanta_ : [this, actual](Planta& p) {
        return pedirPropiedadesPlanta(
            p, VistaPlanta::listasNuevaPlanta(editor_.nombresPlantas(), actual, p.dameNombre()), this);
    });
    rellenarListas();
    mostrarRejilla();
    redibujar();
}

std::string TforVentanaPoligono::nombreNuevo() {
    editor_.nombresAutomaticos = Defectos::dameInstancia()->nombresAutomaticos != 0;
    if (editor_.nombresAutomaticos) return {};
    std::string nombre;
    if (dialogoNombre_) dialogoNombre_(nombre);
    else pedirNombre(nombre, this);
    return nombre;
}

void TforVentanaPoligono::crearEspacio() {
    soltar({"btnPoliLinea"});
    // An empty result means no space was made: the button comes up and nothing is refreshed.
    if (editor_.crearEspacio(nombreNuevo()).empty()) {
        soltar({"btnCrearEspacio"});
        return;
    }
    rellenarListas();
    mostrarRejilla();
    redibujar();
    for (const char* n : kHerramientasPoligono) soltar({n});
    // setChecked does not run alPulsarBoton, so btnCrearEspacio stays down and a later click on it
    // ends the space.
    qobject_cast<QToolButton*>(control("btnPoliLinea"))->setChecked(true);
}

void TforVentanaPoligono::eliminarPlanta() {
    editor_.eliminarPlanta();
    rellenarListas();
    mostrarRejilla();
    redibujar();
}

void TforVentanaPoligono::eliminarEspacio() {
    // Released through setChecked, so the space is removed without passing through
    // terminarEspacio.
    soltar({"btnCrearEspacio"});
    editor_.eliminarEspacio();
    rellenarListas();
    mostrarRejilla();
    redibujar();
}
