#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mu { class Parser; }

namespace holva {

// The description's user functions: one muParser expression per FUNCTION record,
// evaluated by index with its arguments bound to X1 ... Xn. Errors (a syntax error,
// an unknown variable, an auxiliary keyword that is missing or refers back to itself)
// throw FinCalculo with a message naming the function.
class FuncionesUsuario {
public:
    static constexpr size_t maxTexto = 249;      // characters of a name or an expression
    static constexpr int maxVariables = 250;

    FuncionesUsuario();
    ~FuncionesUsuario();
    FuncionesUsuario(const FuncionesUsuario&) = delete;
    FuncionesUsuario& operator=(const FuncionesUsuario&) = delete;

    // Builds one parser per function and checks each expression at once.
    void crear(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
               const std::vector<std::vector<std::string>>& variables);
    // Binds X1 ... Xn to valores[0 .. n-1] and evaluates function `indice`.
    float evaluar(int indice, const double* valores);

    int dameNumFunciones() const { return int(funciones_.size()); }
    const std::string& dameNombre(int indice) const;
    const std::string& dameExpresion(int indice) const;
    int dameNumVariables(int indice) const;
    // The variable names of function `indice` as read (bound to X1 ... Xn in order).
    const std::vector<std::string>& dameVariables(int indice) const;

    // Rewrites a FUNCTION record's formula so that only its arguments remain: every
    // identifier Xj with j above the number of arguments (whole identifiers only, so
    // X3 never touches X30) is replaced by "(" + its keyword's value + ")", pass after
    // pass (at most 100). `valor` gives the value of keyword Xj and false when the
    // record has none. Throws FinCalculo for a missing keyword, a self reference or an
    // expansion longer than the expression limit.
    static std::string sustituirAuxiliares(const std::string& nombre, const std::string& expresion,
                                           int numArgumentos,
                                           const std::function<bool(const std::string&, std::string&)>& valor);

private:
    struct Funcion;
    std::vector<std::unique_ptr<Funcion>> funciones_;
};

}  // namespace holva
