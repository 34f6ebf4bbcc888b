#include "ArbolResultados.h"

NodoResultados* NodoResultados::anadirHijo(const std::string& t, int i, FormularioResultado f) {
    auto nodo = std::make_unique<NodoResultados>();
    nodo->texto = t;
    nodo->imagen = i;
    nodo->formulario = f;
    nodo->padre = this;
    hijos.push_back(std::move(nodo));
    return hijos.back().get();
}

NodoResultados* ArbolResultados::anadirRaiz(const std::string& t, int i, FormularioResultado f) {
    auto nodo = std::make_unique<NodoResultados>();
    nodo->texto = t;
    nodo->imagen = i;
    nodo->formulario = f;
    raices_.push_back(std::move(nodo));
    return raices_.back().get();
}

NodoResultados* ArbolResultados::buscarRaiz(const std::string& texto) const {
    for (const auto& r : raices_)
        if (r->texto == texto) return r.get();
    return nullptr;
}
