#pragma once

#include <string>

class ObjetoBase;
class SeleccionLibreria;

// What the library window's controller asks of its window: redraw the tree, show an entry
// on its family's page, the save question and the entry-picking dialog.
class FormularioGestorBD {
public:
    enum class Respuesta { si, no, cancelar };

    virtual ~FormularioGestorBD() = default;

    // The tree (nodes, captions, selection) changed: show it again.
    virtual void arbolCambiado() = 0;
    // Shows the entry on its family's page; null hides the pages.
    virtual void mostrarEntrada(int codigo, ObjetoBase* entrada) = 0;
    virtual void ponerTitulo(const std::string& titulo) = 0;
    // "¿Desea guardar los cambios?" with Yes, No and Cancel.
    virtual Respuesta preguntarGuardar() = 0;
    // Runs the entry-picking dialog on the selection; true when closed with "Aceptar".
    virtual bool elegirEntradas(SeleccionLibreria& seleccion) = 0;
};
