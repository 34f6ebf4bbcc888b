#pragma once

#include <QWidget>

#include "usage/VistaHorarios.h"

class GraficoHorario;
class QMenu;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

// The schedule editor window ("Horarios"): the tree of the project's annual schedules by
// group, the ten slots with their colours and names, the 24 values of the current slot as
// a bar chart and as a grid, and the 53 x 7 calendar of the year. Its rules live in
// VistaHorarios; the window draws it and passes it every edit.
class TforVentanaHorarios : public QWidget {
    Q_OBJECT
public:
    explicit TforVentanaHorarios(QWidget* padre = nullptr);

    // Fills the tree with the project's annual schedules (after a project is opened).
    void cargarArbolHorarios();
    // Clears the window for a new project: working copy and schedule nodes.
    void limpiarVentana();
    VistaHorarios& dameVista() { return vista_; }

    QTreeWidget* Arbol = nullptr;
    QTableWidget* cuadriculaColor = nullptr;
    GraficoHorario* grafico = nullptr;
    QTableWidget* cuadricula = nullptr;
    QTableWidget* CuadAn = nullptr;
    QPushButton* btnAsignar = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* Visualizar = nullptr;
    QMenu* PopUpArbol = nullptr;
    QMenu* PopUpColores = nullptr;

signals:
    // "Aceptar": the assignment window is shown again.
    void aceptado();
    // "Visualizar": the 365 x 24 values of the working copy for the carpet plot.
    void mostrarGrafico3D(const std::vector<float>& valores);

public slots:
    void mnuNuevoHorarioClick();
    // The dialogs of the user files: an annual schedule into the group, a day profile
    // into the current slot, the current slot saved as a day profile.
    void mnuCargarHorarioClick();
    void btnCargarPefilClick();
    void btnGuardarPerfilClick();
    void mnuGuardarHorarioClick();
    void mnuEliminarHorarioClick();
    void btnAsignarClick();
    void btnAceptarClick();

private:
    void crearControles();
    QWidget* crearPanelDerecho();
    void crearCalendario();
    void ArbolChange();
    void ArbolEdited(QTreeWidgetItem* nodo);
    void PopUpArbolPopup(const QPoint& p);
    void cuadriculaColorClick(int fila);
    void cuadriculaColorSetEditText(QTableWidgetItem* celda);
    void cuadriculaSetEditText(QTableWidgetItem* celda);
    void graficoBarra(int hora, double y, double alto, bool arrastrando);
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void prepararEdicion(bool habilitar);
    void mostrarRanura();
    void pintarColores();
    void pintarCalendario();
    void ponTextoCelda(QTableWidget* tabla, int fila, int columna, const QString& texto);
    QTreeWidgetItem* nodoGrupo(int grupo) const;
    void anadirNodoHorario(QTreeWidgetItem* grupo, const std::string& nombre, bool elegir = true);
    int grupoDeNodo(QTreeWidgetItem* nodo) const;

    VistaHorarios vista_;
    QTreeWidgetItem* raiz_ = nullptr;
    QString textoAntes_;          // a schedule node's text before an edit
    int filaPulsada_ = -1, columnaPulsada_ = -1;
    bool rellenando_ = false;     // the window itself is writing its controls
};
