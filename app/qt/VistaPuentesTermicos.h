#pragma once

#include "common/ObjetoBase.h"

#include <string>
#include <vector>

class Proyecto;
class PuentesTermicos;

// The page "Puentes térmicos" of the options dialog as the view sees it: one row per
// junction kind, filled and read as texts.
class FormularioPuentes {
public:
    struct Fila {
        std::string puente, trans, longitud, efe;
        Estado estadoPuente = clGreen, estadoTrans = clGreen, estadoEfe = clGreen;
        std::vector<std::string> tipos;   // the library types offered
    };
    virtual ~FormularioPuentes() = default;
    virtual void ponFila(int tipo, const Fila& fila) = 0;
    // The texts as typed (the types offered are not read).
    virtual Fila dameFila(int tipo) const = 0;
    // A library type chosen: its transmittance and factor into the boxes.
    virtual void ponValores(int tipo, const std::string& trans, const std::string& efe) = 0;
};

// Binds the project's thermal bridges to the page: offers per kind the standard library
// types of the building's climatic zone and of the kind's group, copies a chosen type's
// values into the page, writes the page back into the model, and assigns the zone's
// values when the building's zone changes.
class VistaPuentesTermicos {
public:
    // The project's bridges are asked for each time: a project read anew makes new ones.
    explicit VistaPuentesTermicos(Proyecto& proyecto) : proyecto_(proyecto) {}

    void ponFormulario(FormularioPuentes* formulario) { formulario_ = formulario; }
    void ponZona(const std::string& zona) { zona_ = zona; }
    const std::string& dameZona() const { return zona_; }

    // Fills the page; without a zone (message 59) the lists are empty. A building zone
    // other than the last one assigns its values first.
    void mostrar();
    // The page into the model; true when the model refused some text.
    bool aceptar();
    // The type chosen in a kind's list: its "Fi" and "Efe" into the page.
    void elegirPuente(int tipo);
    // The defaults again, then the library values of the zone.
    void asignarPorZona();

    // The names of the standard types a kind offers: the zone's (their "Zona" text occurs
    // in the zone) of the kind's group, in library order.
    std::vector<std::string> listaTipos(int tipo) const;

    // Property prefix and library group of each kind.
    static const char* prefijo(int tipo);
    static const char* grupo(int tipo);

private:
    PuentesTermicos& objeto() const;

    Proyecto& proyecto_;
    FormularioPuentes* formulario_ = nullptr;
    std::string zona_;
};
