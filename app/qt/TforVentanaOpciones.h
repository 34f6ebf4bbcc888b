#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "editor2d/ControlesQt.h"

class Directorios;
class Proyecto;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class VistaPuentesTermicos;

// "Opciones y Valores por Defecto": the project's defaults (work plane, 3D aids, default
// constructions and window, ground-slab insulation, thermal bridges, the demand edition's
// calculations and report sections) and whether calculations go on when the minimum
// requirements fail. Holds no settings of its own: cargar fills it from the model,
// "Aceptar" stores it back and fills it again.
class TforVentanaOpciones : public QWidget {
    Q_OBJECT
public:
    TforVentanaOpciones(Proyecto& proyecto, const Directorios& carpetas, QWidget* padre = nullptr);

    // The thermal-bridge view that fills and reads the page "Puentes térmicos" (not owned).
    void ponVistaPuentes(VistaPuentesTermicos* vista) { vistaPuentes_ = vista; }

    // What every activation does: the boxes from the defaults, the work plane, the
    // building and the thermal bridges.
    void cargar();
    // "Aceptar": every box through its range into the model, then cargar.
    void guardar();

    // A number box: its control name, the range it accepts and the value stored for a
    // text that is no number or lies outside, and where the value lives.
    struct CampoReal {
        const char* control;
        float minimo, maximo, defecto;
        const char* formato;   // printf format of the box; "" a plain number
        std::function<float()> leer;
        std::function<void(float)> poner;   // null: shown only
    };

signals:
    // "Siguiente": the next step of the work, the geometry editor.
    void siguiente();
    // "Aceptar" stored a "Radio" that differs from the one before.
    void radioCambiado(double radio);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::vector<CampoReal> crearCampos();
    QWidget* crearPaginaEspacio();
    QWidget* crearPaginaCalculos();
    QWidget* crearPaginaInforme();
    QWidget* crearPaginaConstruccion();
    QWidget* crearPaginaPuentes();
    QLineEdit* anadirNumero(class QFormLayout& capas, const char* control, const char* etiqueta);
    QCheckBox* anadirCasilla(class QLayout& capas, const char* control, const char* caption);
    void cargarCombos();
    void actualizarBotonValores();
    void actualizarInformes();
    void actualizarPuntas();

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    QTabWidget* g_ = nullptr;
    QTabWidget* pcConstruccion_ = nullptr;
    class QPushButton* btnValoresPorDefecto_ = nullptr;
    std::vector<CampoReal> campos_;
    VistaPuentesTermicos* vistaPuentes_ = nullptr;
    FormularioPagina paginaPuentes_{*this};   // the bridge controls as the view's form
};
