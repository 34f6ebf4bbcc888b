#pragma once

#include "app/PlantaVideo.h"

#include <QDialog>

#include <array>
#include <vector>

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkSmartPointer.h>

class GrupoRadio;
class ObjetoBase;
class QCheckBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVTKOpenGLNativeWidget;
class Resultados;
class Vedificio;
class poligono;
class vtkGenericOpenGLRenderWindow;
class vtkRenderer;
class vtkTextActor;

// "Resultados": the hour-by-hour view of a floor's results on the building's 3D scene. A
// floor chosen in the copy of the demand results tree is drawn white in the window's own
// render window, and the window collects the floor's spaces as the scene draws them with
// their results. Playback and its options are shown but do nothing yet. On closing, the
// scene's polygons get their normal colours back.
class TforVentanaVideo : public QDialog {
    Q_OBJECT
public:
    TforVentanaVideo(Resultados& resultados, Vedificio& escena, ObjetoBase& edificioModelo,
                     QWidget* padre = nullptr);
    ~TforVentanaVideo() override;

    // A floor node of the tree loads that floor; any other node changes nothing.
    void cargarPlanta(QTreeWidgetItem* nodo);
    // Does nothing: the playback is not built.
    void reproducir() {}

    const std::vector<poligono*>& damePoligonosEspacios() const { return poligonosEspacios_; }
    const std::vector<ObjetoBase*>& dameResultadosEspacios() const { return resultadosEspacios_; }
    const MarcoVideo& dameMarco() const { return marco_; }
    vtkRenderer* dameRenderer() const { return renderer_; }
    vtkTextActor* dameHora() const { return hora_; }

    QTreeWidget* Arbol;
    std::array<QToolButton*, 4> botones{};   // SpeedButton1 … SpeedButton4
    QTabWidget* paginas;
    QVTKOpenGLNativeWidget* Ventana;
    GrupoRadio* rgVariables;
    QCheckBox* cbGenerarFotos;

protected:
    void done(int resultado) override;

private:
    QWidget* crearOpciones();

    Resultados& resultados_;
    Vedificio& escena_;
    ObjetoBase& edificioModelo_;
    vtkNew<vtkGenericOpenGLRenderWindow> ventanaRender_;
    vtkNew<vtkRenderer> renderer_;
    vtkNew<vtkTextActor> hora_;
    vtkSmartPointer<vtkActor> suelo_;   // the floor's face, white
    std::vector<poligono*> poligonosEspacios_;
    std::vector<ObjetoBase*> resultadosEspacios_;
    MarcoVideo marco_;
};
