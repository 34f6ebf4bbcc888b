/*
 * Applies a form's rules to its controls: computes fields from postfix formulas, enables controls
 * by conditions and checks numeric boxes against their limits. Formulas and conditions name
 * controls by tag, while the form is addressed by index in the description. actualizarFormulario
 * reads a formula's fields as text, has Polaco work out the number and writes it back before the
 * next formula runs; the conditions come after. comprobarRangos is a separate pass over the texts
 * as they stand, so computed fields are checked at whatever value the last update left.
 */
#include "hvac/formulario/ReglasFormulario.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "hvac/formulario/Polaco.h"
#include "platform/PuertoUI.h"

ReglasFormulario::ReglasFormulario(const std::vector<DescripcionControl>& controles, FormularioSistema& formulario)
    : controles_(controles), formulario_(formulario) {
    // Built once from the top level (parent -1). The list holds indexes into controles_, which is
    // kept by reference, so the description must outlive this object and keep its order.
    ordenBusqueda(-1, ordenBusqueda_);
}

// Containers are searched through their controls, each container where it was built.
void ReglasFormulario::ordenBusqueda(int padre, std::vector<int>& orden) const {
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i) {
        if (controles_[i].padre != padre) continue;
        if (controles_[i].esContenedor()) ordenBusqueda(i, orden);
        else orden.push_back(i);
    }
}

std::optional<float> ReglasFormulario::leerReal(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos) return std::nullopt;
    const char* c = texto.c_str() + inicio;
    char* fin = nullptr;
    const double valor = std::strtod(c, &fin);
    // No character consumed means no number, and anything but blanks after it also rejects the
    // text: "12 " reads as 12, "12a" as nothing.
    if (fin == c) return std::nullopt;
    while (*fin == ' ' || *fin == '\t') ++fin;
    if (*fin != '\0') return std::nullopt;
    return static_cast<float>(valor);
}

// Goes by build order and includes containers, unlike dameValorControl, which follows
// ordenBusqueda_.
int ReglasFormulario::buscarPorTag(int tag) const {
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i)
        if (controles_[i].tag == tag) return i;
    return -1;
}

std::optional<double> ReglasFormulario::evaluarFormula(const std::string& formula) const {
    std::vector<std::string> tokens = DescripcionFormulario::separarCampos(formula);
    for (auto& token : tokens) {
        if (token.empty() || token[0] != '#') continue;
        const int i = buscarPorTag(DescripcionFormulario::leerEntero(token.substr(1)));
        // A tag that no control has leaves the token as it is; Polaco then reads "#12" as the
        // operand 0.
        if (i < 0) continue;
        const auto valor = leerReal(formulario_.dameTexto(i));
        if (!valor) return std::nullopt;
        char texto[64];
        // The largest float takes 39 digits before the point, so with sign, point and six decimals
        // it fits in the 64 bytes.
        std::snprintf(texto, sizeof texto, "%f", static_cast<double>(*valor));
        token = texto;
    }
    Polaco polaco;
    return polaco.evaluarPolaco(tokens);
}

bool ReglasFormulario::separarComparacion(const std::string& comparacion, int& tag, std::string& operador,
                                          float& valor) {
    std::istringstream items(comparacion);
    std::string textoTag, textoValor, sobra;
    // A fourth item makes the comparison invalid. On failure tag and valor keep their old values,
    // but operador may already be written.
    if (!(items >> textoTag >> operador >> textoValor) || (items >> sobra)) return false;
    if (textoTag.size() > 9 || operador.size() > 2 || textoValor.size() > 9) return false;
    const auto v = leerReal(textoValor);
    if (!v) return false;
    tag = DescripcionFormulario::leerEntero(textoTag);
    valor = *v;
    return true;
}

int ReglasFormulario::dameValorControl(int tag) const {
    for (int i : ordenBusqueda_) {
        // The first control with the tag decides, even when it is neither a check box nor a radio
        // button and so counts as 0.
        if (controles_[i].tag != tag) continue;
        const std::string& tipo = controles_[i].tipo;
        return (tipo == "TChequeo" || tipo == "TRadio") && formulario_.estaMarcado(i) ? 1 : 0;
    }
    return 0;
}

bool ReglasFormulario::evaluarComparacion(const std::string& comparacion) const {
    const std::string texto = DescripcionFormulario::quitarFinLinea(comparacion);
    // "no" stands for no condition and holds; text that cannot be split into three items does not
    // hold, which disables the control.
    if (texto == "no") return true;
    int tag = 0;
    std::string operador;
    float valor = 0;
    if (!separarComparacion(texto, tag, operador, valor)) return false;
    const float s = static_cast<float>(dameValorControl(tag));
    if (operador == "==") return s == valor;
    if (operador == "!=") return s != valor;
    if (operador[0] == '>') return s > valor;
    if (operador[0] == '<') return s < valor;
    return false;
}

bool ReglasFormulario::evaluarCondicion(const std::string& condicion) const {
    const std::string texto = DescripcionFormulario::quitarFinLinea(condicion);
    const auto union_ = texto.find_first_of("&|");
    if (union_ == std::string::npos) return evaluarComparacion(texto);
    const bool primera = evaluarComparacion(texto.substr(0, union_));
    const std::string resto = texto.substr(union_ + 1);
    // The rest is evaluated as one condition, so "a & b | c" means a & (b | c): with a false and c
    // true it is false.
    if (texto[union_] == '&') return primera && evaluarCondicion(resto);
    return primera || evaluarCondicion(resto);
}

bool ReglasFormulario::actualizarFormulario() {
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i) {
        const auto& limites = controles_[i].limites;
        if (!limites || limites->formula == "no") continue;
        // A formula sees the new text of fields computed earlier in the list, but the previous
        // text of those that come later.
        const auto valor = evaluarFormula(limites->formula);
        if (!valor) {
            damePuertoUI().mostrar("Un campo de la f\xF3rmula de " + controles_[i].nombre + " no es un n\xFAmero v\xE1lido",
                                   "Error", PuertoUI::Icono::error);
            // Stops here: fields already computed keep their new text and no control is enabled or
            // disabled.
            return false;
        }
        formulario_.ponTexto(i, limites->formatear(static_cast<float>(*valor)));
    }
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i)
        if (!controles_[i].esContenedor()) formulario_.habilitar(i, evaluarCondicion(controles_[i].condicion));
    return true;
}

std::string ReglasFormulario::mensajeRango(const ValLimYDef& limites) {
    return "El valor de la variable no est\xE1 comprendido\nentre " + limites.formatear(limites.minimo) + " y " +
           limites.formatear(limites.maximo) + ", o no es un n\xFAmero v\xE1lido";
}

int ReglasFormulario::comprobarRangos() {
    int fallos = 0;
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i) {
        const auto& limites = controles_[i].limites;
        if (controles_[i].tipo != "TEdit" || !limites || limites->esTexto()) continue;
        const auto valor = leerReal(formulario_.dameTexto(i));
        // A whole-number box would round 2.5 to 2 in its format without a word.
        const bool fraccion = valor && limites->esEntero() && *valor != std::floor(*valor);
        // Both limits are themselves accepted. The test for a missing value must come first, since
        // the others read it.
        if (!valor || fraccion || *valor > limites->maximo || *valor < limites->minimo) {
            ++fallos;
            formulario_.marcarRango(i, false);
            // Named by the caption beside the box: a form may hold several number boxes.
            const std::string mensaje =
                fraccion ? "\"" + formulario_.dameTexto(i) + "\" no es un n\xFAmero entero: debe ser un n\xFAmero entero entre " +
                               limites->formatear(limites->minimo) + " y " + limites->formatear(limites->maximo)
                         : mensajeRango(*limites);
            damePuertoUI().mostrar(DescripcionFormulario::dameTitulo(controles_, i) + ": " + mensaje,
                                   "Error en el rango de una variable", PuertoUI::Icono::informacion);
            // The rejected text stays in the box as typed, and the remaining boxes are still
            // checked.
            continue;
        }
        formulario_.ponTexto(i, limites->formatear(*valor));
        formulario_.marcarRango(i, true);
    }
    return fallos;
}
