#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor2d/ControlesQt.h"

class Directorios;
class Proyecto;
class QCheckBox;
class QLabel;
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
    // Every box through its range into the model, then cargar. A
    // changed option marks the project changed, and the results stale only when the
    // calculation reads it. False, with nothing stored, when a box holds no number of
    // its field.
    bool guardar();
    // "Aceptar": guardar, then aceptada; false when nothing was stored.
    bool aceptar();
    // Whether the boxes hold what cargar did not put there: a choice not yet stored.
    bool hayCambiosSinGuardar() const;
    // "Siguiente": guardar as "Aceptar" does, then siguiente (the geometry editor would
    // otherwise start without the constructions and window just chosen).
    void seguir();

    // The colour dialog: the colour chosen, or an invalid colour when it was cancelled.
    using ElegirColor = std::function<QColor(const QColor& actual)>;
    void ponElegirColor(ElegirColor elegir) { elegirColor_ = std::move(elegir); }
    // "..." and the colour box: the colour dialog, whose last colour paints the box and
    // the work plane at once (a cancelled dialog applies the last colour again).
    void CuadroColorClick();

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
    // "Siguiente" stored the dialog: the next step of the work, the geometry editor.
    void siguiente();
    // "Aceptar" stored a "Radio" that differs from the one before.
    void radioCambiado(double radio);
    // The work plane's colour, chosen in the colour dialog.
    void colorEspacioTrabajo(const QColor& color);
    // "Aceptar" stored the dialog: its window closes.
    void aceptada();
    // "Aceptar": the 3D view's camera, perspective ("Proyecci\xF3n C\xF3nica") or parallel.
    void proyeccionCambiada(bool conica);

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
    void pintarCuadroColor();
    void actualizarBotonValores();
    void mostrarImagenLamas();
    void actualizarInformes();
    void actualizarPuntas();
    void mostrarOpcionesCalculo();
    void avisarSinZona();
    // What the form's boxes hold, to tell a choice made since cargar.
    QString firmaControles() const;

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    QTabWidget* g_ = nullptr;
    QTabWidget* pcConstruccion_ = nullptr;
    QLabel* imagenLamas_ = nullptr;   // the picture of the ticked slat type
    class QPushButton* btnValoresPorDefecto_ = nullptr;
    std::vector<CampoReal> campos_;
    // What cargar put in each number box: a box left as shown keeps the stored value, not
    // the rounded text it shows.
    std::map<QString, QString> mostrados_;
    void mostrar(const char* control, const QString& texto);
    bool tecleado(const char* control) const;
    VistaPuentesTermicos* vistaPuentes_ = nullptr;
    ElegirColor elegirColor_;
    QColor color_{0, 128, 128};   // the work plane's, as the 3D view starts
    FormularioPagina paginaPuentes_{*this};   // the bridge controls as the view's form
    QString firmaCargada_;   // firmaControles as cargar left them; null before the first
    bool avisadoSinZona_ = false;   // "Elija una zona ..." told, and no zone chosen since
};
