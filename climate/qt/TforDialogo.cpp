/*
 * Shows one window under the sun, with a VVentana drawing into two renderers that the dialog
 * holds, a 3D view and a stereographic chart. The constructor scales the window's data, turns the
 * wall's normal, prepares the temporary files and draws the scene. The animation reads the sun
 * positions back and passes them through the view, which returns shaded fractions for the line
 * chart and a call for each sun drawn. Calls on the view only change its scenes, so renderizar has
 * to follow them.
 */
#include "TforDialogo.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVTKOpenGLNativeWidget.h>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <cstdio>

#include "climate/Ciudad.h"
#include "climate/TrayectoriasSolares.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

using namespace QtCharts;

namespace {
const char* const posiciones = "Posicion.dat";
const char* const objetos = "Objetos.dat";
}

TforDialogo::TforDialogo(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                         const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                         const ObstaculosEdificio& obstaculos)
    : QDialog(padre) {
    setWindowTitle(aUnicode(nombreVentana));
    // The controls come first: prepararGrafico needs the chart and ponVentanasRender the two
    // renderers that crearControles makes.
    crearControles();
    prepararGrafico();
    vista_.ponVentanasRender(renderer3d_, rendererCarta_);
    // Lengths go from metres to centimetres, so 1.2 becomes 120; the overhang's angle stays in
    // radians. Entry 16, the rotation, is used below.
    for (int i = 0; i < 16; ++i)
        parametros_[size_t(i)] = i == VentanaSolar::ALERO_ANGULO ? bloque[size_t(i)] : 100 * bloque[size_t(i)];
    // The wall's normal turned from building coordinates into the sun frame.
    const float t = bloque[16], c = std::cos(t), s = std::sin(t);
    // The horizontal part is turned by -t and then reversed in x and y; z is unchanged. With t =
    // 0, (0, -1, 0) becomes (0, 1, 0).
    normal_ = {-(c * normalMuro[0] + s * normalMuro[1]), -(-s * normalMuro[0] + c * normalMuro[1]), normalMuro[2]};
    trayectorias_ = calcularTrayectoriasLocalidad(localidad);
    // A file left by another window must not show its obstacles here.
    const std::string ruta = dameDirectorios()->dameRutaTMP(objetos);
    if (!ObstaculosVentana::escribir(ruta, obstaculos.rectangulo, obstaculos.poligonos)) std::remove(ruta.c_str());
    dibujarVentana();
}

// Expects an empty scene, because the build calls add to what is already there: the constructor
// starts with one and the menu command erases first. The scene and the chart are built from the
// model, so cargarVentana leads.
void TforDialogo::dibujarVentana() {
    Animacion->setEnabled(trayectorias_);
    BorrarTrayectorias->setEnabled(false);
    ObtenerImagen->setEnabled(trayectorias_);
    vista_.cargarVentana(parametros_.data(), normal_);
    vista_.construirEscena();
    vista_.construirCartaEstereografica();
    vista_.proyectarObstaculos(dameDirectorios()->dameRutaTMP("OBJETOS.dat"));
    renderizar();
}

void TforDialogo::VisualizacindeVentana1Click() {
    // The old points must go too: Animacion can be enabled again below, and the next run appends
    // to the series.
    borrarFracciones();
    vista_.borrarEscena();
    dibujarVentana();
}

// Returns false when there is no city to compute from or escribirPosiciones reports false; the
// animation then stays disabled.
bool TforDialogo::calcularTrayectoriasLocalidad(const std::string& localidad) {
    Ciudad* ciudades = Ciudad::dameInstancia();
    if (Ciudad::esNingunaLocalidad(localidad) || !ciudades->hayLocalidad()) {
        damePuertoUI().mostrar("Imposible visualizar animaci\xF3n. No hay ciudad seleccionada.", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return false;
    }
    float latitud = 0, longitud = 0, longitudRef = 0;
    ciudades->dameReal("Latitud", latitud);
    ciudades->dameReal("Longitud", longitud);
    ciudades->dameReal("LongitudRef", longitudRef);
    const std::string ruta = dameDirectorios()->dameRutaTMP(posiciones);
    return escribirPosiciones(ruta, calcularTrayectorias(latitud, longitud, longitudRef));
}

// `renderer` is an output: the member passed in receives a new renderer, already attached to the
// widget's render window.
QVTKOpenGLNativeWidget* TforDialogo::crearVistaVTK(QWidget* padre, vtkSmartPointer<vtkRenderer>& renderer) {
    auto* w = new QVTKOpenGLNativeWidget(padre);
    auto ventana = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    w->setRenderWindow(ventana);
    renderer = vtkSmartPointer<vtkRenderer>::New();
    renderer->SetBackground(1, 1, 1);
    ventana->AddRenderer(renderer);
    w->setGeometry(0, 0, 297, 297);
    return w;
}

void TforDialogo::crearControles() {
    setFixedSize(684, 532);
    auto* panel2 = new QWidget(this);
    panel2->setGeometry(24, 88, 297, 297);
    Ventana3d = crearVistaVTK(panel2, renderer3d_);
    auto boton = [this](const char* texto, int x, int y, int w) {
        auto* b = new QPushButton(aUnicode(texto), this);
        b->setGeometry(x, y, w, 25);
        return b;
    };
    Animacion = boton("Animaci\xF3n", 24, 16, 105);
    BorrarTrayectorias = boton("Borrar Trayectorias", 132, 16, 135);
    ObtenerImagen = boton("Obtener Imagen", 270, 16, 105);
    ObtenerImagen->hide();
    Izquierda = boton("Izquierda", 112, 416, 65);
    Derecha = boton("Derecha", 192, 416, 65);
    (new QLabel(QStringLiteral("Girar"), this))->setGeometry(60, 418, 45, 20);
    (new QLabel(QStringLiteral("Zoom"), this))->setGeometry(60, 458, 45, 20);
    Button1 = boton("-", 112, 456, 25);
    Button2 = boton("+", 152, 456, 25);
    connect(Animacion, &QPushButton::clicked, this, &TforDialogo::AnimacionClick);
    connect(BorrarTrayectorias, &QPushButton::clicked, this, &TforDialogo::BorrarTrayectoriasClick);
    connect(Izquierda, &QPushButton::clicked, this, [this] { vista_.girar(5); renderizar(); });
    connect(Derecha, &QPushButton::clicked, this, [this] { vista_.girar(-5); renderizar(); });
    // A factor below 1 widens the view and one above 1 narrows it. The two buttons do not cancel
    // exactly: 0.9 * 1.1 = 0.99.
    connect(Button1, &QPushButton::clicked, this, [this] { vista_.acercar(0.9f); renderizar(); });
    connect(Button2, &QPushButton::clicked, this, [this] { vista_.acercar(1.1f); renderizar(); });
    Actualizar = boton("Actualizar", 512, 16, 105);
    Actualizar->hide();
    connect(Actualizar, &QPushButton::clicked, this, &TforDialogo::VisualizacindeVentana1Click);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Visualizaci\u00F3n de Ventana"), this, &TforDialogo::VisualizacindeVentana1Click);
    Ventana3d->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Ventana3d, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Ventana3d->mapToGlobal(p)); });
    Estereografica = new QTabWidget(this);
    Estereografica->setGeometry(333, 64, 308, 329);
    crearPaginas();
}

QWidget* TforDialogo::crearPaginas() {
    auto* estereo = new QWidget();
    VentanaStereo = crearVistaVTK(estereo, rendererCarta_);
    Estereografica->addTab(estereo, QStringLiteral("Estereogr\u00E1fica"));
    Grafico = new QChartView(new QChart());
    Estereografica->addTab(Grafico, QStringLiteral("Fracci\u00F3n"));
    // Connected after both tabs are in, so adding the first one does not trigger it. Page 0 is the
    // stereographic chart.
    connect(Estereografica, &QTabWidget::currentChanged, this,
            [this](int pagina) { ObtenerImagen->setEnabled(pagina == 0); });
    return estereo;
}

void TforDialogo::prepararGrafico() {
    QChart* g = Grafico->chart();
    g->removeAllSeries();
    g->setTitle(QStringLiteral("Fracci\u00F3n en sombra"));
    g->legend()->setAlignment(Qt::AlignBottom);
    QFont letra = g->legend()->font();
    letra.setPointSizeF(letra.pointSizeF() * 0.8);
    g->legend()->setFont(letra);
    g->setMargins(QMargins(2, 2, 2, 2));
    // The order is the series index that anadirFraccion receives: 0 for December, 1 for the
    // equinoxes, 2 for June.
    const char* titulos[3] = {"21 Dic.", "21 Sep./Mar.", "21 Jun."};
    const QColor colores[3] = {Qt::red, Qt::yellow, Qt::blue};
    auto* ejeX = new QValueAxis(g);
    // Hours 1 to 24; a label every fourth hour fits the page.
    ejeX->setRange(0, 24);
    ejeX->setTickCount(7);
    ejeX->setLabelFormat(QStringLiteral("%d"));
    auto* ejeY = new QValueAxis(g);
    // The extra 0.1 at each end keeps lines at fractions 0 and 1 off the frame; seven ticks fall
    // 0.2 apart.
    ejeY->setRange(-0.1, 1.1);
    ejeY->setTickCount(7);
    g->addAxis(ejeX, Qt::AlignBottom);
    g->addAxis(ejeY, Qt::AlignLeft);
    for (int i = 0; i < 3; ++i) {
        series_[size_t(i)] = new QLineSeries(g);
        series_[size_t(i)]->setName(aUnicode(titulos[i]));
        series_[size_t(i)]->setColor(colores[i]);
        g->addSeries(series_[size_t(i)]);
        series_[size_t(i)]->attachAxis(ejeX);
        series_[size_t(i)]->attachAxis(ejeY);
    }
}

// The hour label of a position: k + 1 for clock hour k of its day.
void TforDialogo::anadirFraccion(int posicion, float fraccion, int serie) {
    // Each day takes 24 positions: 30 gives k = 6 and label 7, 50 gives k = 2 and label 3.
    const int k = posicion > 47 ? posicion - 48 : (posicion > 23 ? posicion - 24 : posicion);
    series_.at(size_t(serie))->append(k + 1, double(fraccion));
}

void TforDialogo::borrarFracciones() {
    for (QLineSeries* s : series_) s->clear();
}

void TforDialogo::AnimacionClick() {
    // Stays disabled after a full run, so a second one cannot add its suns and points to the
    // first; BorrarTrayectoriasClick enables it again. A read error enables it at once, as nothing
    // was drawn.
    Animacion->setEnabled(false);
    std::vector<VectorSol> soles;
    try {
        soles = leerPosiciones(dameDirectorios()->dameRutaTMP(posiciones));
    } catch (const ErrorLectura& e) {
        damePuertoUI().mostrar(e.what(), "Error", PuertoUI::Icono::error);
        Animacion->setEnabled(true);
        return;
    }
    // Each sun is shown as it is drawn, so it moves across the chart while the shadows on
    // the model follow it; the user's input waits until the animation ends.
    vista_.animar(
        soles, [this](int i, float f, int s) { anadirFraccion(i, f, s); },
        [this](int posicion) {
            renderizar();
            // renderizar only queues the widgets' repaint, and this loop keeps Qt's event loop
            // from running; handling events here puts each step on the screen.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            emit pasoAnimacion(posicion);
        });
    renderizar();
    BorrarTrayectorias->setEnabled(true);
}

void TforDialogo::BorrarTrayectoriasClick() {
    BorrarTrayectorias->setEnabled(false);
    vista_.borrarSoles();
    borrarFracciones();
    Animacion->setEnabled(true);
    renderizar();
}

// Render draws each scene into its window's buffer, and update asks Qt to show that buffer at the
// next paint event.
void TforDialogo::renderizar() {
    Ventana3d->renderWindow()->Render();
    VentanaStereo->renderWindow()->Render();
    Ventana3d->update();
    VentanaStereo->update();
}

void TforDialogo::closeEvent(QCloseEvent* e) {
    // The view holds plain pointers to the dialog's renderers, so its scene is taken down while
    // they are still alive.
    vista_.borrarEscena();
    QDialog::closeEvent(e);
}

void abrirVisualizacionSolar(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                             const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                             const ObstaculosEdificio& obstaculos) {
    TforDialogo dialogo(padre, bloque, localidad, normalMuro, nombreVentana, obstaculos);
    dialogo.exec();
}
