#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include "editor2d/nucleo/Formulario.h"

class QTableWidget;
class QTabWidget;
class Vista;

// A dialog whose controls a view reaches by name: edit boxes, drop-down lists, labels,
// buttons, radio buttons, group boxes, tab pages and one grid. "caption" names the
// window title. Texts cross here between Windows-1252 and Unicode. Closing through the
// frame or Esc runs the view's "Cancelar".
class FormularioQt : public QDialog, public Formulario {
    Q_OBJECT
public:
    explicit FormularioQt(QWidget* padre = nullptr);

    // The view the buttons talk to; not owned.
    void ponVista(Vista* v) { vista = v; }
    // The control of that name; null when the form has none.
    QWidget* control(const std::string& nombre) const;

    void ponTexto(const std::string& control, const std::string& texto) override;
    std::string dameTexto(const std::string& control) const override;
    void ponColor(const std::string& control, Estado estado) override;
    Estado dameColor(const std::string& control) const override;
    void ponElementos(const std::string& control, const ListaTextos& elementos) override;
    void seleccionar(const std::string& control, int indice) override;
    int dameSeleccion(const std::string& control) const override;
    void marcar(const std::string& control, bool marcado) override;
    bool estaMarcado(const std::string& control) const override;
    void ponVisible(const std::string& control, bool visible) override;
    void ponHabilitado(const std::string& control, bool habilitado) override;
    void ponCelda(int fila, int columna, const std::string& texto) override;
    std::string dameCelda(int fila, int columna) const override;
    int dameFilaActual() const override;
    void ponImagen(const std::string& control, const std::string& fichero) override;
    void mostrarModal() override;
    void cerrar() override;

    void reject() override;

protected:
    // Names a control; the widget's object name becomes the name too.
    template <class W>
    W* registrar(const char* nombre, W* widget) {
        widget->setObjectName(QString::fromLatin1(nombre));
        controles.insert(QString::fromLatin1(nombre), widget);
        return widget;
    }
    // The grid: row 0 of the views is the heading, rows 1 … n are the table's rows.
    void ponRejilla(QTableWidget* rejilla) { tabla = rejilla; }
    // Buttons wired to the view's two commands.
    void conectarBotones();

    Vista* vista = nullptr;   // not owned

private:
    QMap<QString, QWidget*> controles;
    QMap<QString, Estado> colores;
    QTableWidget* tabla = nullptr;
    bool cerrando = false;
};
