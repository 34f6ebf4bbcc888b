#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hvac/formulario/DescripcionFormulario.h"

// What the form rules ask of a system's form built from its description: controls are
// named by their index in the description.
class FormularioSistema {
public:
    virtual ~FormularioSistema() = default;
    virtual std::string dameTexto(int indice) const = 0;
    virtual void ponTexto(int indice, const std::string& texto) = 0;
    // Checked state of a check box or radio button.
    virtual bool estaMarcado(int indice) const = 0;
    virtual void habilitar(int indice, bool habilitado) = 0;
    // Red text for a value outside its limits, black otherwise.
    virtual void marcarRango(int indice, bool correcto) = 0;
};

// The rules a system's form carries besides its controls: computed fields (postfix
// formulas over other fields by tag), enabling conditions on check boxes and radio
// buttons, and the range check of the edit boxes.
class ReglasFormulario {
public:
    ReglasFormulario(const std::vector<DescripcionControl>& controles, FormularioSistema& formulario);

    // Recomputes the computed fields in build order, then enables each control by its
    // condition. False, after telling the user, when a field a formula reads is no number.
    bool actualizarFormulario();
    // Checks every numeric edit box against its limits; answers the number of failures,
    // each one reported to the user, naming the box by its caption, and shown in red.
    int comprobarRangos();

    // The value of a formula; none when a field it reads holds no number.
    std::optional<double> evaluarFormula(const std::string& formula) const;
    // A condition: comparisons joined by "&" and "|", no precedence, right to left.
    bool evaluarCondicion(const std::string& condicion) const;
    bool evaluarComparacion(const std::string& comparacion) const;
    // Tag, operator and value of "tag op value"; false when it is not three such items.
    static bool separarComparacion(const std::string& comparacion, int& tag, std::string& operador, float& valor);
    // 1 for a checked check box or radio button with that tag, 0 otherwise.
    int dameValorControl(int tag) const;

    // A real as the form reads it: blanks around it allowed, nothing else.
    static std::optional<float> leerReal(const std::string& texto);
    // "El valor de la variable no está comprendido..." for the box's limits.
    static std::string mensajeRango(const ValLimYDef& limites);

private:
    int buscarPorTag(int tag) const;
    void ordenBusqueda(int padre, std::vector<int>& orden) const;

    const std::vector<DescripcionControl>& controles_;
    FormularioSistema& formulario_;
    std::vector<int> ordenBusqueda_;  // controls in the order conditions search them
};
