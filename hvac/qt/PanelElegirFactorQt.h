#pragma once

#include <map>
#include <string>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct DatosFactor;

// The first step of a new correction factor: its name, the equipment kind and the property
// it corrects, and its size (values of each variable of a table, variables and terms of a
// curve); "Aceptar" hands an empty factor of that shape to its editor.
class PanelElegirFactorQt : public QWidget {
    Q_OBJECT
public:
    explicit PanelElegirFactorQt(QWidget* padre);

    // An empty chooser for a behaviour table or a curve.
    void mostrar(bool curva);
    bool esCurva() const { return curva_; }
    // The checks of the table chooser ("La tabla debe tener un Nombre", ...); false after
    // telling the user. A curve's chooser checks nothing.
    bool comprobar() const;
    // The number of variables of the chosen property (0 for none); for a curve, the one asked.
    int variables() const;
    // The empty factor of the shape chosen: grids of the editor's layout, names and limits.
    DatosFactor datos() const;

    QLineEdit* dameNombre() const { return nombre_; }
    QComboBox* dameTipos() const { return tipos_; }
    QComboBox* dameRoles() const { return roles_; }
    QSpinBox* dameFilas() const { return filas_; }
    QSpinBox* dameColumnas() const { return columnas_; }
    QSpinBox* dameVariables() const { return numeroVariables_; }
    QSpinBox* dameProfundidad() const { return profundidad_; }
    QLabel* dameTitulo(QWidget* campo) const { return titulos_.at(campo); }
    QPushButton* dameAceptar() const { return aceptar_; }

signals:
    void aceptado();

private:
    void llenarRoles();
    void ajustarVariables();

    bool curva_ = false;
    QLineEdit* nombre_;
    QComboBox* tipos_;
    QComboBox* roles_;
    QSpinBox* filas_;
    QSpinBox* columnas_;
    QSpinBox* numeroVariables_;
    QSpinBox* profundidad_;
    QLineEdit* nombresVariables_[3];
    QLineEdit* maximos_[3];
    QLineEdit* minimos_[3];
    QWidget* variablesTabla_;   // the names and limits of a table's variables
    QPushButton* aceptar_;
    std::map<QWidget*, QLabel*> titulos_;  // caption of each box
};
