#include "ValoresLeidos.h"

#include "Acristalamiento.h"
#include "Layers.h"
#include "Marco.h"
#include "Material.h"
#include "common/LeerBDL.h"
#include "common/ValorEnRango.h"

namespace {

// The ranges of the entries' forms.
constexpr Rango espesor{0.00001, 5};            // m, of a material and of a layer
constexpr Rango conductividad{0.00001, 500};    // W/(m K)
constexpr Rango densidad{0.00001, 15000};       // kg/m3
constexpr Rango calorEspecifico{0.00001, 8000}; // J/(kg K)
constexpr Rango resistencia{0.00001, 1000};     // m2 K/W
constexpr Rango transmitancia{0, 7.14};         // W/(m2 K), of a glass and of a frame
constexpr Rango fraccion{0.00001, 1};

// A material of properties needs its four values; one given by its resistance, that.
bool comprobarMaterial(ObjetoBase& m, const LeerBDL& r) {
    std::string tipologia;
    m.dameTexto("Tipologia", tipologia);
    if (tipologia == "RESISTENCIA")
        return comprobarValoresNecesarios(r, Material::codigo, m.dameNombre(), {{"RESISTANCE", resistencia}});
    return comprobarValoresNecesarios(r, Material::codigo, m.dameNombre(),
                                      {{"THICKNESS", espesor},
                                       {"CONDUCTIVITY", conductividad},
                                       {"DENSITY", densidad},
                                       {"SPECIFIC-HEAT", calorEspecifico}});
}

// A thickness for every layer.
bool comprobarCapas(ObjetoBase& c, const LeerBDL& r) {
    ListaTextos materiales;
    c.dameLista("Materiales", materiales);
    return comprobarListaNecesaria(r, Layers::codigo, c.dameNombre(), "THICKNESS", espesor, materiales.size());
}

// The shading coefficient is the solar factor (0 to 1) over factorCoeficiente; its top is
// let pass by the rounding of the 7 digits it is written with.
bool comprobarAcristalamiento(ObjetoBase& a, const LeerBDL& r) {
    const double tope = 1.0 / Acristalamiento::factorCoeficiente * (1 + 1e-6);
    return comprobarValoresNecesarios(r, Acristalamiento::codigo, a.dameNombre(),
                                      {{"SHADING-COEF", {0, tope}}, {"GLASS-CONDUCTANCE", transmitancia}});
}

// The frame's share of an opening comes from the opening type; its width may be left out.
bool comprobarMarco(ObjetoBase& m, const LeerBDL& r) {
    return comprobarValoresNecesarios(r, Marco::codigo, m.dameNombre(),
                                      {{"FRAME-WIDTH", {0.00001, 1}, false},
                                       {"FRAME-CONDUCT", transmitancia},
                                       {"FRAME-ABS", fraccion}});
}

}  // namespace

bool comprobarValoresLeidos(ObjetoBase& entrada, const LeerBDL& registro) {
    switch (entrada.dameTipo()) {
    case Material::codigo: return comprobarMaterial(entrada, registro);
    case Layers::codigo: return comprobarCapas(entrada, registro);
    case Acristalamiento::codigo: return comprobarAcristalamiento(entrada, registro);
    case Marco::codigo: return comprobarMarco(entrada, registro);
    default: return true;
    }
}
