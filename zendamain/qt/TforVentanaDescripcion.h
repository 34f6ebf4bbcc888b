#pragma once

#include <QWidget>

class Proyecto;
class VistaPuentesTermicos;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Descripción": where the user places and describes the building (climatic zone and
// locality, which fix the weather; angle to north; building type, default use and
// hygrometry; air changes) and the project's and author's data. It edits the project's
// description and the building; "Aceptar" stores both.
class TforVentanaDescripcion : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaDescripcion(Proyecto& proyecto, QWidget* padre = nullptr);
    // The options' thermal-bridge page, told of a new climatic zone (not owned; without
    // one the dialog tells the bridges itself).
    void ponVistaPuentes(VistaPuentesTermicos* vista) { vistaPuentes_ = vista; }

    // The building's and the description's data into the form.
    void mostrarDatosEdificio();
    // "Aceptar": false, with the user told, while no locality is chosen. The project is
    // marked changed only when the boxes differ from what was shown.
    bool aceptar();
    // Whether the boxes hold what was not shown or stored last: a choice not yet accepted.
    bool hayCambiosSinAceptar() const { return !firmaMostrada_.isNull() && firmaControles() != firmaMostrada_; }

signals:
    // "Anterior": back to the project chooser.
    void anterior();
    // "Aceptar" stored the description.
    void aceptada();

private:
    void crearControles();
    QWidget* crearZonificacion();
    QWidget* crearTipoEdificio();
    QWidget* crearClase();
    QLineEdit* anadirEdicion(class QFormLayout& capas, const char* control, const char* etiqueta);
    void cbZonasChange();
    void CBLocalidadChange();
    // Selects the project's locality in the list; a name the list lacks (other case or
    // accents, or not in the localities file) is added as it is, so that it is kept.
    void seleccionarLocalidad(const std::string& localidad);
    void cambiarZonaPuentes(const std::string& zonaAntes, const std::string& zona);
    void ponerComunidad();
    void actualizarTiposUso();
    void mostrarDescripcion();
    void leerDescripcion();
    void guardarEdificio();
    QWidget* crearMeteorologia();
    // Level 2 and 3 boxes follow their check boxes (level 3 only with level 2).
    void cbNivel2Click();
    void cbNivel3Click();
    void mostrarNiveles();
    void leerNiveles();
    // What the form's boxes hold, to tell an "Aceptar" that changed nothing.
    QString firmaControles() const;

    Proyecto& proyecto_;
    VistaPuentesTermicos* vistaPuentes_ = nullptr;
    QString firmaMostrada_;
    QComboBox* cbZonas_ = nullptr;
    QComboBox* CBLocalidad_ = nullptr;
    QLabel* lbLocalidad_ = nullptr;
    QLineEdit* edLatitud_ = nullptr;
    QLineEdit* edAltitud_ = nullptr;
    QLineEdit* edAngulo_ = nullptr;
    QLineEdit* edRenovaciones_ = nullptr;
    QRadioButton* rbViviendaUnifamiliar_ = nullptr;
    QRadioButton* rbViviendaBloque_ = nullptr;
    QRadioButton* rbEdificioTPM_ = nullptr;
    QComboBox* cbTipoUso_ = nullptr;
    QRadioButton* rbClase_[3] = {};
    class QCheckBox* cbNivel2_ = nullptr;
    class QCheckBox* cbNivel3_ = nullptr;
    QLineEdit* edtNivel_[6] = {};   // winter and summer of levels 1, 2 and 3
};
