#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class TforGestorBD;

// "Gestión de la Base de Datos": the library manager's main window. One library window
// at a time (its lists are the program's one set); the File commands act on it.
class TforPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TforPrincipal(QWidget* padre = nullptr);

    // A new library window; an open one is closed first (false when it refuses).
    TforGestorBD* nuevaVentana();
    // Opens `fichero` in a new window.
    TforGestorBD* abrir(const std::string& fichero);
    // Hand-over from the main program: the window on that file, "Volver a ..." to end.
    void abrirDesdeLineaOrdenes(const std::string& fichero);
    TforGestorBD* dameActual() const;
    // The hidden "Edición" menu ("Crear", "Eliminar").
    QMenu* dameEdicion() const { return edicion_; }
    // "Guardar": refused while a glazing has no solar factor.
    bool guardarActual(const std::string& fichero);
    // "Minimizar": the minimised windows in rows along the bottom of the area, from the left.
    void organizarIconos();
    // Where n icons of that size go in an area of that size.
    static std::vector<QPoint> posicionesIconos(QSize area, QSize icono, int n);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void restringirEstandar();
    QString pedirFichero(bool guardar, const QString& filtro, const QString& extension);

    QMdiArea* area_;
    // Cleared by Qt when the library window goes (a slot on its `destroyed` wrote here after
    // this window's destructor, while QWidget deleted the children).
    QPointer<TforGestorBD> actual_;
    QAction *nuevo_, *abrir_, *guardar_, *guardarComo_, *exportar_, *salir_, *crear_, *eliminar_;
    QMenu* edicion_;
};
