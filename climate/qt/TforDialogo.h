#pragma once

#include <QDialog>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <array>
#include <string>
#include <vector>

#include "VVentana.h"
#include "climate/ObstaculosVentana.h"

class QMenu;
class QPushButton;
class QTabWidget;
class QVTKOpenGLNativeWidget;
namespace QtCharts {
class QChartView;
class QLineSeries;
}

// The window's solar view ("Visualicación de Ventanas"): the 3D model of one window with
// its devices and shadows on the left, the stereographic chart and the chart of the shaded
// fraction on the right, the sun animation above.
class TforDialogo : public QDialog {
    Q_OBJECT
public:
    // `bloque`: the 16 window parameters in metres (angle in radians) and the building's
    // rotation in radians; `normalMuro` the outward normal of the wall in building
    // coordinates; `localidad` the building's locality (its sun paths go to Posicion.dat).
    // `obstaculos` go to Objetos.dat and into the chart.
    TforDialogo(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                const ObstaculosEdificio& obstaculos = {});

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
    QPushButton* Actualizar = nullptr;
    QMenu* PopupMenu1 = nullptr;

signals:
    // A sun of the animation was drawn with its shadows and shown (its position).
    void pasoAnimacion(int posicion);

public slots:
    void AnimacionClick();
    void BorrarTrayectoriasClick();
    // "Visualización de Ventana" (the 3D view's menu) and the hidden "Actualizar": the
    // view drawn again from the window, without suns or fractions.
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
    void dibujarVentana();

    VVentana vista_;
    vtkSmartPointer<vtkRenderer> renderer3d_, rendererCarta_;
    std::array<QtCharts::QLineSeries*, 3> series_{};
    std::array<float, 16> parametros_{};
    std::array<float, 3> normal_{};
    bool trayectorias_ = false;
};

// Opens the solar view of a window modally and destroys it when it closes (the window
// property dialog's command).
void abrirVisualizacionSolar(QWidget* padre, const std::array<float, 17>& bloque, const std::string& localidad,
                             const std::array<float, 3>& normalMuro, const std::string& nombreVentana,
                             const ObstaculosEdificio& obstaculos = {});
