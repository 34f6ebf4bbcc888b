#include "ArbolLibreria.h"

#include <algorithm>

NodoArbol::NodoArbol(std::string texto, int imagen, NodoArbol* padre)
    : texto_(std::move(texto)), imagen_(imagen), padre_(padre) {}

int NodoArbol::dameNivel() const {
    int nivel = 0;
    for (NodoArbol* p = padre_; p; p = p->padre_) ++nivel;
    return nivel;
}

NodoArbol* NodoArbol::anadirHijo(const std::string& texto, int imagen) {
    hijos_.push_back(std::make_unique<NodoArbol>(texto, imagen, this));
    return hijos_.back().get();
}

NodoArbol* NodoArbol::buscarHijo(const std::string& texto) const {
    for (const auto& h : hijos_)
        if (h->texto_ == texto) return h.get();
    return nullptr;
}

void NodoArbol::quitarHijo(const NodoArbol* hijo) {
    std::erase_if(hijos_, [&](const auto& h) { return h.get() == hijo; });
}

NodoArbol* ArbolLibreria::ponRaiz(const std::string& texto, int imagen) {
    seleccionado_ = nullptr;
    raiz_ = std::make_unique<NodoArbol>(texto, imagen, nullptr);
    return raiz_.get();
}

void ArbolLibreria::vaciar() {
    seleccionado_ = nullptr;
    raiz_.reset();
}

void ArbolLibreria::quitar(NodoArbol* nodo) {
    if (!nodo || !nodo->damePadre()) return;
    for (NodoArbol* s = seleccionado_; s; s = s->damePadre())
        if (s == nodo) seleccionado_ = nullptr;
    nodo->damePadre()->quitarHijo(nodo);
}

NodoArbol* ArbolLibreria::buscarRuta(const std::vector<std::string>& ruta) const {
    NodoArbol* n = raiz_.get();
    for (const std::string& t : ruta) {
        if (!n) return nullptr;
        n = n->buscarHijo(t);
    }
    return n;
}
