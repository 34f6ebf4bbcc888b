#include "CurvaCorreccion.h"

#include "NodoXML.h"

#include <cmath>
#include <cstdlib>

namespace {

std::vector<double> numeros(const std::string& texto, char separador) {
    std::vector<double> v;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const std::size_t fin = std::min(texto.find(separador, inicio), texto.size());
        const std::string pieza = texto.substr(inicio, fin - inicio);
        if (!pieza.empty()) v.push_back(std::strtod(pieza.c_str(), nullptr));
        inicio = fin + 1;
    }
    return v;
}

std::string hijo(pugi::xml_node e, const std::string& etiqueta) {
    std::string t;
    nodoXML::leerTexto(e, etiqueta, t);
    return nodoXML::borrarComillas(t);
}

}  // namespace

CurvaCorreccion CurvaCorreccion::leer(pugi::xml_node elemento) {
    CurvaCorreccion c;
    const int n = std::atoi(hijo(elemento, "numeroVariablesIndependientes").c_str());
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        c.nombres_.push_back(hijo(elemento, "nombreVI_" + k));
        const std::string minimo = hijo(elemento, "minVI_" + k), maximo = hijo(elemento, "maxVI_" + k);
        c.minimos_.push_back(minimo.empty() ? -HUGE_VAL : std::strtod(minimo.c_str(), nullptr));
        c.maximos_.push_back(maximo.empty() ? HUGE_VAL : std::strtod(maximo.c_str(), nullptr));
    }
    c.coeficientes = numeros(hijo(elemento, "coeficientes"), ';');
    const std::string exponentes = hijo(elemento, "exponentes");
    std::size_t inicio = 0;
    while (inicio < exponentes.size()) {
        const std::size_t fin = std::min(exponentes.find(';', inicio), exponentes.size());
        c.exponentes.push_back(numeros(exponentes.substr(inicio, fin - inicio), '/'));
        inicio = fin + 1;
    }
    return c;
}

double CurvaCorreccion::evaluar(const std::vector<double>& x) const {
    if (coeficientes.empty()) return 1;
    double valor = coeficientes[0];
    for (std::size_t k = 1; k < coeficientes.size(); ++k) {
        double termino = coeficientes[k];
        const std::vector<double>* e = k - 1 < exponentes.size() ? &exponentes[k - 1] : nullptr;
        for (std::size_t i = 0; e && i < e->size(); ++i) {
            double xi = i < x.size() ? x[i] : 0;
            if (i < minimos_.size() && minimos_[i] < maximos_[i]) xi = std::fmin(std::fmax(xi, minimos_[i]), maximos_[i]);
            termino *= std::pow(xi, (*e)[i]);
        }
        valor += termino;
    }
    return valor;
}
