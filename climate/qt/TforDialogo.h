#pragma once

#include <QDialog>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <array>
#include <string>
#include <vector>

#include "VVentana.h"

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class QVTKOpenGLNativeWidget;
namespace QtCharts {
class QChartView;
class QLineSeries;
}

// What the building puts in front of a window: the window's rectangle (building
// coordinates, metres; the first corner the origin, the second along the width, the fourth
// up the height) and the points of the building's shading elements.
struct SombrasEdificio {
    std::array<Point3, 4> rectanguloVentana{};
    std::vector<std::vector<Point3>> elementos;
};

// The window's solar view ("Visualicación de Ventanas"): the 3D model of one window with
// its devices and shadows on the left, the stereographic chart and the chart of the shaded
// fraction on the right, the sun animation above.
class TforDialogo : public QDialog {
    Q_OBJECT
public:
    // `bloque`: the 16 window parameters in metres (angle in radians) and the building's
    // rotation in radians; `normalMuro` the outward normal of the wall in building
    // coordinates; `localidad` the building's locality (its sun paths go to Posicion.dat);
    // `sombras` the building's shading elements (they go to Objetos.dat and the chart).
    TforDialogo(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                const SombrasEdificio& sombras = {});

    VVentana& dameVista() { return vista_; }
    QtCharts::QLineSeries* dameSerie(int i) const { return series_[size_t(i)]; }

    QVTKOpenGLNativeWidget* Ventana3d = nullptr;
    QVTKOpenGLNativeWidget* VentanaStereo = nullptr;
    QTabWidget* Estereografica = nullptr;
    QtCharts::QChartView* Grafico = nullptr;
    QPushButton* Animacion = nullptr;
    QPushButton* BorrarTrayectorias = nullptr;
    QPushButton* ObtenerImagen = nullptr;
    QPushButton* Izquierda = nullptr;
    QPushButton* Derecha = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QMenu* PopupMenu1 = nullptr;   // on the 3D view
    QAction* VisualizacindeVentana1 = nullptr;

public slots:
    void AnimacionClick();
    void BorrarTrayectoriasClick();
    void VisualizacindeVentana1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void crearControles();
    QWidget* crearPaginas();
    void prepararGrafico();
    void anadirFraccion(int posicion, float fraccion, int serie);
    void borrarFracciones();
    bool calcularTrayectoriasLocalidad(const std::string& localidad);
    QVTKOpenGLNativeWidget* crearVistaVTK(QWidget* padre, vtkSmartPointer<vtkRenderer>& renderer);
    void renderizar();
    void dibujarVista();
    void crearMenu();

    VVentana vista_;
    vtkSmartPointer<vtkRenderer> renderer3d_, rendererCarta_;
    std::array<QtCharts::QLineSeries*, 3> series_{};
    std::array<float, 16> parametros_{};   // cm, the angle in radians
    std::array<float, 3> normal_{};        // sun frame
    bool hayTrayectorias_ = false;
};

// Opens the solar view of a window modally and destroys it when it closes (the window
// property dialog's command).
void abrirVisualizacionSolar(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                             const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                             const SombrasEdificio& sombras = {});
