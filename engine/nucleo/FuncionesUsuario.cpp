#include "engine/nucleo/FuncionesUsuario.h"

#include "engine/nucleo/FinCalculo.h"

#include <cctype>
#include <muParser.h>

namespace holva {

struct FuncionesUsuario::Funcion {
    std::string nombre;
    std::string expresion;
    std::vector<std::string> variables;   // as read; the binding uses X1 ... Xn
    std::vector<double> valores;          // storage the parser reads at evaluation
    mu::Parser parser;
};

namespace {

std::string mensajeFuncion(const std::string& nombre, const std::string& detalle) {
    return "Error en la funci\xF3n " + nombre + ": " + detalle;
}

std::string textoError(const mu::Parser::exception_type& e) {
    std::string s;
    for (auto c : e.GetMsg()) s += char(c);
    return s;
}

bool esParteIdentificador(char c) {
    return std::isalnum((unsigned char)c) || c == '_';
}

// Position of the first whole identifier `id` in `texto`, npos when there is none.
size_t buscarIdentificador(const std::string& texto, const std::string& id) {
    size_t pos = texto.find(id);
    while (pos != std::string::npos) {
        bool antes = pos > 0 && esParteIdentificador(texto[pos - 1]);
        size_t fin = pos + id.size();
        bool despues = fin < texto.size() && esParteIdentificador(texto[fin]);
        if (!antes && !despues) return pos;
        pos = texto.find(id, pos + 1);
    }
    return std::string::npos;
}

}  // namespace

FuncionesUsuario::FuncionesUsuario() = default;
FuncionesUsuario::~FuncionesUsuario() = default;

void FuncionesUsuario::crear(const std::vector<std::string>& nombres,
                             const std::vector<std::string>& expresiones,
                             const std::vector<std::vector<std::string>>& variables) {
    if (expresiones.size() != nombres.size() || variables.size() != nombres.size())
        throw std::invalid_argument("FuncionesUsuario::crear");
    funciones_.clear();
    for (size_t k = 0; k < nombres.size(); ++k) {
        auto f = std::make_unique<Funcion>();
        f->nombre = nombres[k];
        f->expresion = expresiones[k];
        f->variables = variables[k];
        if (f->nombre.size() > maxTexto)
            throw FinCalculo(3, mensajeFuncion(f->nombre.substr(0, maxTexto), "nombre demasiado largo"));
        if (f->expresion.size() > maxTexto)
            throw FinCalculo(3, mensajeFuncion(f->nombre, "expresi\xF3n demasiado larga"));
        if (f->variables.size() > size_t(maxVariables))
            throw FinCalculo(3, mensajeFuncion(f->nombre, "demasiadas variables"));
        f->valores.assign(f->variables.size(), 0.0);
        try {
            for (size_t j = 0; j < f->valores.size(); ++j)
                f->parser.DefineVar("X" + std::to_string(j + 1), &f->valores[j]);
            f->parser.SetExpr(f->expresion);
            f->parser.Eval();   // parses now, so that an error names the function at once
        } catch (const mu::Parser::exception_type& e) {
            throw FinCalculo(3, mensajeFuncion(f->nombre, textoError(e)));
        }
        funciones_.push_back(std::move(f));
    }
}

float FuncionesUsuario::evaluar(int indice, const double* valores) {
    if (indice < 0 || size_t(indice) >= funciones_.size())
        throw FinCalculo(3, "Funci\xF3n de usuario inexistente: " + std::to_string(indice));
    Funcion& f = *funciones_[size_t(indice)];
    for (size_t j = 0; j < f.valores.size(); ++j) f.valores[j] = valores[j];
    try {
        return float(f.parser.Eval());
    } catch (const mu::Parser::exception_type& e) {
        throw FinCalculo(3, mensajeFuncion(f.nombre, textoError(e)));
    }
}

const std::string& FuncionesUsuario::dameNombre(int indice) const { return funciones_.at(size_t(indice))->nombre; }
const std::string& FuncionesUsuario::dameExpresion(int indice) const { return funciones_.at(size_t(indice))->expresion; }
const std::vector<std::string>& FuncionesUsuario::dameVariables(int indice) const {
    return funciones_.at(size_t(indice))->variables;
}

int FuncionesUsuario::dameNumVariables(int indice) const { return int(funciones_.at(size_t(indice))->valores.size()); }

std::string FuncionesUsuario::sustituirAuxiliares(
    const std::string& nombre, const std::string& expresion, int numArgumentos,
    const std::function<bool(const std::string&, std::string&)>& valor) {
    std::string resultado = expresion;
    for (int pasada = 0; pasada < 100; ++pasada) {
        bool cambio = false;
        for (int j = numArgumentos + 1; j <= 99; ++j) {
            std::string id = "X" + std::to_string(j);
            size_t pos;
            while ((pos = buscarIdentificador(resultado, id)) != std::string::npos) {
                std::string texto;
                if (!valor(id, texto))
                    throw FinCalculo(3, mensajeFuncion(nombre, "no se encuentra " + id));
                if (buscarIdentificador(texto, id) != std::string::npos)
                    throw FinCalculo(3, mensajeFuncion(nombre, id + " se refiere a s\xED misma"));
                resultado.replace(pos, id.size(), "(" + texto + ")");
                if (resultado.size() > maxTexto)
                    throw FinCalculo(3, mensajeFuncion(nombre, "expresi\xF3n demasiado larga"));
                cambio = true;
            }
        }
        if (!cambio) return resultado;
    }
    // Auxiliary names left after the last pass refer to one another in a ring.
    for (int j = numArgumentos + 1; j <= 99; ++j)
        if (buscarIdentificador(resultado, "X" + std::to_string(j)) != std::string::npos)
            throw FinCalculo(3, mensajeFuncion(nombre, "referencias circulares"));
    return resultado;
}

}  // namespace holva
