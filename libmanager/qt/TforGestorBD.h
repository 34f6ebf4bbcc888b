#pragma once

#include <QWidget>

#include <memory>

#include "libmanager/FormularioGestorBD.h"
#include "libmanager/VistaPropiedades.h"

class NodoArbol;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class VistaGestorBD;

// The section of the closure shown: one band per layer, 300 pixels per metre of thickness,
// the material's picture where it has one.
class DibujoSeccion : public QWidget {
public:
    explicit DibujoSeccion(QWidget* padre = nullptr);
    void ponCapas(const QStringList& nombres, const QList<double>& espesores, const QStringList& imagenes);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QStringList nombres_, imagenes_;
    QList<double> espesores_;
};

// "Base de datos - ": the window of one open library: its tree on the left and the page of
// the selected entry's family on the right. It forwards every event to its controller.
class TforGestorBD : public QWidget, public FormularioGestorBD {
    Q_OBJECT
public:
    explicit TforGestorBD(std::unique_ptr<VistaGestorBD> controlador, QWidget* padre = nullptr);
    ~TforGestorBD() override;

    VistaGestorBD& dameControlador() const { return *controlador_; }

    void arbolCambiado() override;
    void mostrarEntrada(int codigo, ObjetoBase* entrada) override;
    void ponerTitulo(const std::string& titulo) override;
    Respuesta preguntarGuardar() override;
    bool elegirEntradas(SeleccionLibreria& seleccion) override;

    // Selects the tree node of a caption path below the library node.
    bool seleccionarRuta(const QStringList& ruta);
    // Runs a pop-up command by its caption on the selected node.
    void ejecutarMenu(const QString& item);

    QTreeWidget* dameArbol() const { return arbol_; }
    QTableWidget* dameRejilla() const { return rejilla_; }
    QLineEdit* dameU() const { return edU_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* crearPaginaMaterial();
    QWidget* crearPaginaCerramiento();
    void rellenarArbol(QTreeWidgetItem* item, const NodoArbol* nodo);
    void menuArbol(const QPoint& punto);
    void mostrarMaterial();
    void mostrarPropiedades(int codigo, ObjetoBase& entrada);
    QComboBox* crearLista(const VistaPropiedades::Campo& campo, const std::string& valor, const std::string& grupo);
    void enlazarGrupo(const VistaPropiedades::Campo& campo);
    QLineEdit* crearDibujo(QFormLayout& f, const std::string& imagen);
    void aceptarMaterial();
    void mostrarCerramiento();
    void rellenarMateriales(const QString& grupo);
    void rellenarGrupos();
    void seleccionarCapa(int fila);
    int filaElegida() const;

    std::unique_ptr<VistaGestorBD> controlador_;
    QTreeWidget* arbol_;
    QStackedWidget* paginas_;
    QWidget* otraFamilia_;   // page of the other families, rebuilt for each entry
    // Material page.
    QLabel* edGrupoMat_;
    QLineEdit *edNombreMat_, *edEspesor_, *edConductividad_, *edDensidad_, *edCalor_, *edResistencia_,
        *edVaporP_;
    QRadioButton *rbPropiedades_, *rbResistencia_;
    QPushButton* btnAceptarMat_;
    QLineEdit* edImagenMat_;
    QLabel* imgDibujo_;
    // Closure page.
    QLabel* edGrupoCer_;
    QLineEdit *edNombreCer_, *Edit1_, *edU_;
    QTableWidget* rejilla_;
    QComboBox *cbGrupoMaterial_, *losMateriales_;
    QPushButton* btnAceptarCer_;
    DibujoSeccion* seccion_;
    bool rellenando_ = false;
};
