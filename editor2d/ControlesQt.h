#pragma once

#include <QMap>
#include <QString>

#include "editor2d/nucleo/Formulario.h"

class QLabel;
class QTableWidget;
class QWidget;

// Shows one of the forms' own pictures (a resource path such as
// ":/editor2d/LetrasHueco.png") in the label.
void ponImagenPropia(QLabel& etiqueta, const QString& recurso);

// Qt controls a view reaches by name: edit boxes, drop-down lists (an editable one keeps
// the text typed or given), labels, buttons, radio buttons, group boxes, tab pages and
// one grid. "caption" names the window title of the root. Texts cross here between
// Windows-1252 and Unicode; colours follow the state words.
class ControlesQt : public Formulario {
public:
    // The control of that name; null when there is none.
    virtual QWidget* control(const std::string& nombre) const = 0;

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

protected:
    // The widget whose title "caption" is.
    virtual QWidget& raiz() = 0;
    virtual const QWidget& raiz() const = 0;
    // The grid: row 0 of the views is the heading, rows 1 … n are the table's rows.
    void ponRejilla(QTableWidget* rejilla) { tabla = rejilla; }

private:
    QMap<QString, Estado> colores;
    QTableWidget* tabla = nullptr;
};

// The controls of a page that belongs to another window, found among its children by
// object name. Nothing is shown modally: the window shows the page itself.
class FormularioPagina : public ControlesQt {
public:
    explicit FormularioPagina(QWidget& pagina) : pagina(pagina) {}

    QWidget* control(const std::string& nombre) const override;
    void mostrarModal() override {}
    void cerrar() override {}

protected:
    QWidget& raiz() override { return pagina; }
    const QWidget& raiz() const override { return pagina; }

private:
    QWidget& pagina;   // not owned
};
