#pragma once

#include <map>
#include <string>
#include <utility>

#include "Formulario.h"
#include "common/ObjetoBase.h"
#include "common/TextosMostrados.h"

class Contenedor;

// The boxes a form fills from stored values, often rounded for showing ("%.2f"): a box the
// user left as it was shown stands for the stored value, so a dialog accepted untouched
// changes nothing.
class NumerosMostrados {
public:
    // The box shows `guardado`, formatted with `formato` when one is given.
    void mostrar(Formulario& formulario, const std::string& control, const std::string& guardado,
                 const char* formato = nullptr);
    // The box, filled by someone else, now shows `mostrado`, which stands for `guardado`.
    void anotar(const std::string& control, const std::string& mostrado, const std::string& guardado);
    void olvidar() { cajas_.olvidar(); }
    // Whether the box holds something else than it was shown with; a box never shown, yes.
    bool tecleado(const Formulario& formulario, const std::string& control) const;
    // What was typed, or the stored text while the box is as shown.
    std::string texto(const Formulario& formulario, const std::string& control) const;

private:
    TextosMostrados cajas_;
};

// The controller of one property dialog: binds one model object to one modal form while
// the dialog is open. It copies the object's named properties into the form's controls,
// coloured by their state words, and on acceptance writes the controls back through the
// same names, so the object's setters do all parsing, range checks and defaults.
// Created for one edit, shown once, then destroyed.
class Vista {
public:
    virtual ~Vista();
    Vista(const Vista&) = delete;
    Vista& operator=(const Vista&) = delete;

    virtual void olvidarFormulario() {}
    // Writes the form into the object; true when a value was rejected.
    virtual bool aceptar() { return true; }
    // Before "Aceptar" writes anything: the number boxes hold numbers and what they
    // describe can be built; else the user has been told why and false.
    virtual bool comprobarCajas() { return true; }
    // Shows, hides and enables controls by the choices now made in the form.
    virtual void prepararFormulario() {}
    // Fills the form and runs it modally.
    virtual void mostrar();
    // Fills every control from the object.
    virtual void actualizarFormulario() = 0;

    // The two buttons. "Aceptar": refused boxes (comprobarCajas) leave the form open as
    // typed; all accepted sets the project's change flag and closes; a rejection refills
    // the form, which stays open. "Cancelar" closes writing nothing.
    virtual void pulsarAceptar();
    virtual void pulsarCancelar();

    ObjetoBase& dameObjeto() const { return objeto; }

protected:
    Vista(ObjetoBase& objeto, Formulario& formulario);

    // An edit box from a property: its text (reformatted as a number when `formato` is
    // given, e.g. "%.2f") and its state colour.
    void rellenarEdicion(const std::string& control, const std::string& clave,
                         const char* formato = nullptr);
    // A drop-down list: items, the index of the property's text (none when absent), colour.
    void rellenarLista(const std::string& control, const ListaTextos& elementos,
                       const std::string& clave);
    // The control's text into the property; a box left as it was filled is not written.
    void escribir(const std::string& clave, const std::string& control);
    // The closure chosen, when it is in the list, is marked as used.
    static void marcarUtilizado(Contenedor* lista, const std::string& nombre);
    // Sets the project's change flag ("Cambios").
    static void marcarCambios();

    ObjetoBase& objeto;        // not owned
    Formulario& formulario;    // not owned: the form lives as long as the dialog
    NumerosMostrados mostrados;
    // The state word of the last property read; a property without one keeps the
    // previous colour.
    Estado estado = clBlack;
};

// A text as a number formatted with `formato` ("%.2f", "%.3f", "%.0f").
std::string formatearNumero(const std::string& texto, const char* formato);

// The position of the text in the list (whole items only); -1 when absent.
int indiceEnLista(const ListaTextos& lista, const std::string& texto);
