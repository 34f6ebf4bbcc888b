#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/ObjetoBase.h"

// What a box of an element panel holds.
enum class TipoCampo {
    texto,    // edit box: the property's text
    factor,   // list of the project's correction factors that fit the property
    energia,  // list of the standard energy types
    siNo,     // "Si"/"No" choice: "True" or "No" in the element
};

// One box of an element panel: its control, the property it writes (and the one it shows,
// when they differ), its caption and what the box holds. `obligatorio`: a factor box that
// must be chosen before the panel is accepted. `defecto`: the text a new element starts
// with (null: the box keeps its text). `oculto`: on the panel, never shown.
struct CampoPanel {
    const char* control;
    const char* propiedad;
    const char* titulo;
    TipoCampo tipo = TipoCampo::texto;
    bool obligatorio = false;
    const char* defecto = nullptr;
    bool oculto = false;
    const char* mostrar = nullptr;
    const char* unidad = "";
};

// The panel of one kind of equipment, terminal unit or hot-water demand, as the systems
// window shows and accepts it.
struct PanelElemento {
    enum class Familia { equipo, unidad, demanda };
    int tipo;
    const char* clase;
    const char* panel;
    const char* titulo;         // the title over the panel
    const char* nombre;         // the name box
    const char* nombreDefecto;  // the name of a new element whose name box is empty
    Familia familia;
    const char* grupo;          // terminal units: the group that chooses the panel
    std::vector<CampoPanel> campos;  // in writing order
};

// A hot-water demand's mains water is the chosen locality's mean temperature.
inline constexpr const char* kDemandaSinLocalidad =
    "No hay ninguna localidad elegida.\nElija primero la localidad del proyecto en \"Descripci\xF3n\": "
    "la temperatura del agua de red de la demanda es la de la localidad.";

// Panels of equipment, terminal units and hot-water demands.
class PanelesElemento {
public:
    static const std::vector<PanelElemento>& todos();
    // The panel of a project or library element: equipment and demands by type code,
    // terminal units by group; null for anything else.
    static const PanelElemento* deElemento(ObjetoBase& elemento);
    static const PanelElemento* deTipo(int tipo);
    // A box on "Propiedades avanzadas": the factor lists, the indoor unit's ventilation
    // and thermostat band, and the storage tank's set points.
    static bool esAvanzado(const CampoPanel& campo);
    // Whether a panel shows its "Propiedades avanzadas" for a project or new element: the
    // indoor unit's only in a tertiary building, every other panel's always.
    // The captions of the panel's two tabs, the same on every panel.
    static std::pair<const char*, const char*> titulosPestanas(const PanelElemento& panel);
    static bool muestraAvanzadas(const PanelElemento& panel, const std::string& tipoEdificio);

    // The texts an element shows in its panel, by control (the name box included).
    static std::map<std::string, std::string> textos(const PanelElemento& panel, ObjetoBase& elemento);
    // The same with each number at its full value: what a box the user left as shown
    // stands for, so that a panel accepted untouched changes nothing.
    static std::map<std::string, std::string> textosGuardados(const PanelElemento& panel, ObjetoBase& elemento);
    // The project's correction factors that fit each factor box of an equipment class,
    // by control: those of the class's group whose corrected property is the box's.
    static std::map<std::string, ListaTextos> factoresEquipo(const PanelElemento& panel);
    // The corrected property of a factor ("tipoPropiedad" of a curve, "SubTipo" of a
    // table); empty for anything else.
    static std::string dameTipoPropiedadFactor(ObjetoBase& factor);

    // The panel's "Aceptar": a new element created or the one named `nombreAnterior`
    // written from the boxes, then renamed when the name box changed and the rules allow
    // it. False, after telling the user, when a factor is missing, a shown number box holds
    // no number ("<caption>: "<text>" no es un número") or a number its property does not
    // take ("<caption>: <n> está fuera del intervalo de <min> a <max>"), nothing changed
    // then, or the change of name is refused (values stay written): the panel then stays
    // in view. A demand's mains water out of range while no locality is chosen is refused
    // with kDemandaSinLocalidad.
    static bool aceptar(const PanelElemento& panel, bool nuevo, const std::string& nombreAnterior,
                        const std::map<std::string, std::string>& textos);
};
