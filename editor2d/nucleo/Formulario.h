#pragma once

#include <string>

#include "common/ObjetoBase.h"

// What a view sees of its form: named controls (edit boxes, drop-down lists, radio
// buttons, labels, tabs) and at most one grid. Texts are Windows-1252 bytes; the form
// converts them at its own boundary. A name the form does not have is ignored.
class Formulario {
public:
    virtual ~Formulario() = default;

    // Text of an edit box, label or caption; of a drop-down list, the item selected
    // (empty when none).
    virtual void ponTexto(const std::string& control, const std::string& texto) = 0;
    virtual std::string dameTexto(const std::string& control) const = 0;
    // Font colour of a control by the state word of its property.
    virtual void ponColor(const std::string& control, Estado estado) = 0;
    virtual Estado dameColor(const std::string& control) const = 0;

    // Items of a drop-down list and the index selected (-1: none).
    virtual void ponElementos(const std::string& control, const ListaTextos& elementos) = 0;
    virtual void seleccionar(const std::string& control, int indice) = 0;
    virtual int dameSeleccion(const std::string& control) const = 0;

    // Check boxes and radio buttons.
    virtual void marcar(const std::string& control, bool marcado) = 0;
    virtual bool estaMarcado(const std::string& control) const = 0;

    virtual void ponVisible(const std::string& control, bool visible) = 0;
    virtual void ponHabilitado(const std::string& control, bool habilitado) = 0;

    // The grid: cells by row and column (row 0 is the heading) and the current row.
    virtual void ponCelda(int fila, int columna, const std::string& texto) = 0;
    virtual std::string dameCelda(int fila, int columna) const = 0;
    virtual int dameFilaActual() const = 0;

    // A picture from a file (empty: the form's own).
    virtual void ponImagen(const std::string& control, const std::string& fichero) = 0;

    // The modal loop: mostrarModal returns when cerrar is called or the frame closes it.
    virtual void mostrarModal() = 0;
    virtual void cerrar() = 0;

    // The 3D preview, where the form has one: the openings of the bound wall changed.
    virtual void refrescarVistaPrevia() {}
};
