#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/CampoNumero.h"
#include "usage/ModoCargaPunta.h"

class CondicionOperacion;
class DescripcionCondicion;
class Edificio;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The operating-conditions window ("Condición operacional"): the building with its floors
// and spaces and the project's conditions in a tree; the pages of the condition of the
// selected element; "Aceptar" stores the pages in a project condition and gives it to every
// selected element (a floor to all its spaces).
class TforVentanaAsignarPropiedades : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaAsignarPropiedades(QWidget* padre = nullptr);
    ~TforVentanaAsignarPropiedades() override;

    void cargarArbolGeometria();
    // The weather-percentile levels offered: "Nivel1" .. "Nivel<count>", the first chosen.
    void rellenarNiveles(int cuenta);
    // A new project: the shown condition is let go and the tree emptied.
    void limpiar();
    // The schedule combos and the name combo from the project lists.
    void rellenarListas();

    QTreeWidget* tvGeometria = nullptr;
    QComboBox* cbNombre = nullptr;
    QTabWidget* pcPagina = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnDescripcionO = nullptr;
    QPushButton* btnDescripcionE = nullptr;
    QLineEdit* edPotOcu = nullptr;
    QLineEdit* edPotEqu = nullptr;   // hidden: the equipment breakdown's sum
    QComboBox* cbHorarioO = nullptr;
    QComboBox* cbDescripcionO = nullptr;
    QComboBox* cbDescripcionE = nullptr;
    QComboBox* cbTipEsp = nullptr;
    QComboBox* cbHorMax = nullptr;
    QComboBox* cbHorMin = nullptr;
    QComboBox* cbHorFun = nullptr;
    // The radio pairs: the first of each chooses persons / kW, the second area per person
    // / W per area; each has its own edit of the same value.
    QRadioButton* rbPersonas = nullptr;
    QRadioButton* rbAreaPersonas = nullptr;
    QLineEdit* edPersonas = nullptr;
    QLineEdit* edAreaPersonas = nullptr;
    QRadioButton* rbKWIlu = nullptr;
    QRadioButton* rbWAreaIlu = nullptr;
    QRadioButton* rbKWEqu = nullptr;
    QRadioButton* rbWAreaEqu = nullptr;
    // Infiltration by flow per area or by air changes, each with its own edit.
    QRadioButton* rbCaudal = nullptr;
    QRadioButton* rbRenovaciones = nullptr;
    QLineEdit* edCaudal = nullptr;
    QLineEdit* edRenovaciones = nullptr;
    QRadioButton* rbAcondicionado = nullptr;
    QRadioButton* rbMultizona = nullptr;
    QRadioButton* rbTemImp = nullptr;
    QRadioButton* rbTemMed = nullptr;
    QRadioButton* rbTemMedPon = nullptr;
    QRadioButton* rbNoAcondicionado = nullptr;
    QRadioButton* rbNoHabitable = nullptr;
    QLineEdit* edTemVer = nullptr;
    QLineEdit* edTemInv = nullptr;
    QGroupBox* rgNiveles = nullptr;

    // The description dialog of a breakdown (by default TforDescripcionCondicion): the
    // description the user saved, null when the breakdown was cancelled.
    using EditorDescripcion = std::function<DescripcionCondicion*(DescripcionCondicion&)>;
    void ponEditorDescripcion(EditorDescripcion editor) { editor_ = std::move(editor); }

signals:
    // A "..." button: the schedule editor is shown.
    void mostrarHorarios();

public slots:
    void btnAceptarClick();
    void tvGeometriaChange();

private:
    struct Edicion {
        QLineEdit* control;
        const char* propiedad;
    };
    struct ParRadio {
        QRadioButton* primero;
        QRadioButton* segundo;
        QLineEdit* edPrimero;
        QLineEdit* edSegundo;
        const char* bandera;   // true: the first is checked
        const char* valor;
        const char* titulo;    // the row's caption
    };
    struct Lista {
        QComboBox* control;
        const char* propiedad;
        const char* grupoHorarios;   // null: items given once
    };
    QWidget* paginaCargas();
    QWidget* paginaCargaPunta();
    QWidget* conEditor(QComboBox* combo);
    // A radio pair with its two edits, as one row of a page.
    QWidget* parRadio(const char* titulo, const char* primero, const char* segundo, const char* bandera,
                      const char* valor, QRadioButton*& rbPrimero, QRadioButton*& rbSegundo);
    void actualizarPar(const ParRadio& par);
    QWidget* paginaInfiltracion();
    void actualizarInfiltracion();
    void actualizarConsignas();
    void actualizarImagenes();
    void rellenarNombres(bool conEstandar);
    void actualizarModosAcondicionado();
    void actualizarTemperaturasImpuestas();
    ModoCargaPunta dameModoCargaPunta() const;
    void mostrarCargaPunta(CondicionOperacion& c);
    void leerCargaPunta(CondicionOperacion& c);
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void tvGeometriaKeyUp();
    QWidget* paginaSimple(const std::vector<std::pair<const char*, QWidget*>>& filas);
    QLineEdit* edicion(const char* propiedad);
    QComboBox* lista(const char* propiedad, const char* grupoHorarios, const QStringList& elementos = {});
    QComboBox* comboHorario(const char* propiedad, const char* grupo) { return lista(propiedad, grupo); }
    void mostrarCondicion(CondicionOperacion& c);
    void leerCondicion(CondicionOperacion& c);
    // A real of the condition shown in a box with two decimals; while the box keeps that
    // text, textoCaja gives the stored value to the last digit, so that accepting an
    // untouched box stores the value unrounded.
    void mostrarValor(QLineEdit* caja, CondicionOperacion& c, const char* propiedad);
    std::string textoCaja(const QLineEdit* caja) const;
    // The number boxes "Aceptar" and "Desglose" write that hold a text, each with its caption
    // and the range the condition takes from this window (a pair's by the unit checked); a
    // typed value out of it would be replaced by the default.
    std::vector<std::pair<QLineEdit*, CampoNumero>> cajasNumero() const;
    void desglose(const char* tipo, QComboBox* combo);
    CondicionOperacion* condicionDelNodo(QTreeWidgetItem* nodo);

    struct ValorMostrado {
        QString texto;         // as the box showed it
        std::string guardado;  // the stored value, every digit of it
    };
    std::map<const QLineEdit*, ValorMostrado> mostrados_;
    std::vector<Edicion> ediciones_;
    std::vector<Lista> listas_;
    std::vector<ParRadio> pares_;
    std::vector<QWidget*> consignas_;   // the three schedule rows of a conditioned space
    QTreeWidgetItem* nodoCondiciones_ = nullptr;
    QWidget* panelNombre_ = nullptr;   // the label "Nombre" with cbNombre
    CondicionOperacion* condicionMostrada_ = nullptr;
    CondicionOperacion* condicionTemporal_ = nullptr;   // owned while shown
    bool formularioModificado_ = false;
    EditorDescripcion editor_;
    QButtonGroup* niveles_ = nullptr;
    QButtonGroup* modos_ = nullptr;
};
