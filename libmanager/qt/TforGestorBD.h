#pragma once

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "common/CampoNumero.h"
#include "common/TextosMostrados.h"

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
class QTabWidget;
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

// "Base de datos - ": the window of one open library: its tree on the left and, on the
// right, the families' pages under the tabs "Opacos", "Semitransparentes" and "Puentes
// térmicos", shown while an entry is selected. It forwards every event to its controller.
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
    QTabWidget* damePaginas() const { return pcBaseDatos_; }
    QTabWidget* dameOpacos() const { return pcOpacos_; }
    QTabWidget* dameSemitransparentes() const { return pcSemitransparentes_; }
    // The family whose page is in front: 13, 12, 10, 11, 16 or 60.
    int dameFamiliaActiva() const;
    QTableWidget* dameRejilla() const { return rejilla_; }
    QLineEdit* dameU() const { return edU_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    // The Delete key in the tree deletes as "Eliminar" does.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* crearPaginaMaterial();
    QWidget* crearPaginaCerramiento();
    void rellenarArbol(QTreeWidgetItem* item, const NodoArbol* nodo);
    void menuArbol(const QPoint& punto);
    void mostrarMaterial();
    void mostrarPropiedades(int codigo, ObjetoBase& entrada);
    QWidget* paginaDe(int codigo) const;
    void ponerFamiliaDelante(int codigo);
    void pedirNombreGrupo(bool cambiar);
    QComboBox* crearLista(const VistaPropiedades::Campo& campo, const std::string& valor, const std::string& grupo);
    void enlazarGrupo(QWidget& pagina, const VistaPropiedades::Campo& campo);
    QLineEdit* crearDibujo(QFormLayout& f, const std::string& imagen);
    void aceptarMaterial();
    void mostrarCerramiento();
    void rellenarMateriales(const QString& grupo);
    void rellenarGrupos();
    void seleccionarCapa(int fila);
    int filaElegida() const;
    // A name box: a name longer than the box holds is shown cut, and stands for the whole
    // name while the box is left as shown.
    void mostrarNombre(QLineEdit& caja, const std::string& nombre);
    std::string nombreDe(const QLineEdit& caja) const;

    std::unique_ptr<VistaGestorBD> controlador_;
    QTreeWidget* arbol_;
    QStackedWidget* paginas_;   // nothing, or the tabs while an entry is shown
    QTabWidget *pcBaseDatos_, *pcOpacos_, *pcSemitransparentes_;
    // Pages of glazings, frames, opening types and thermal bridges, rebuilt for each entry.
    QWidget *tsVidrios_, *tsMarcos_, *tsHuecos_, *tsPuentes_;
    // Material page.
    QLabel* edGrupoMat_;
    QLineEdit *edNombreMat_, *edEspesor_, *edConductividad_, *edDensidad_, *edCalor_, *edResistencia_,
        *edVaporP_, *edVaporR_;
    QRadioButton *rbPropiedades_, *rbResistencia_;
    std::vector<std::pair<QLineEdit*, CampoNumero>> numerosMaterial_;   // the number boxes, captioned
    QPushButton* btnAceptarMat_;
    QLineEdit* edImagenMat_;
    QLabel* imgDibujo_;
    // Closure page.
    QLabel* edGrupoCer_;
    QLineEdit *edNombreCer_, *Edit1_, *edU_;
    // The layer (1 …) whose row filled the thickness box, and what the box then showed.
    int capaEnCaja_ = 0;
    QString espesorEnCaja_;
    QTableWidget* rejilla_;
    QComboBox *cbGrupoMaterial_, *losMateriales_;
    QPushButton* btnAceptarCer_;
    DibujoSeccion* seccion_;
    bool rellenando_ = false;
    TextosMostrados nombres_;   // the name boxes of the pages
};
