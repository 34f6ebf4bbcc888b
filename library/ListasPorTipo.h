#pragma once

#include <memory>
#include <utility>

#include "platform/ContextoProceso.h"

// The singletons a list getter keeps: one list per kind (0 standard, 2 user, 3 project,
// 4 reference), created on first use and deleted when the list releases itself.
template <class T>
class ListasPorTipo {
public:
    // The lists of T of the process context.
    static ListasPorTipo& delProceso() { return ContextoProceso::actual().dame<ListasPorTipo>(); }

    T* dame(unsigned char tipo) const { return tipo < 5 ? listas_[tipo].get() : nullptr; }
    T* guardar(unsigned char tipo, std::unique_ptr<T> lista) {
        listas_[tipo] = std::move(lista);
        return listas_[tipo].get();
    }
    // The list of a kind, made from `argumentos` on first use.
    template <class... Argumentos>
    T* dameOCrear(unsigned char tipo, Argumentos&&... argumentos) {
        if (T* l = dame(tipo)) return l;
        return guardar(tipo, std::make_unique<T>(std::forward<Argumentos>(argumentos)...));
    }
    // Deletes `lista` when it is one of the kept lists; it must not be used afterwards.
    void liberar(const T* lista) {
        for (auto& l : listas_)
            if (l && l.get() == lista) {
                l.reset();
                return;
            }
    }

private:
    std::unique_ptr<T> listas_[5];
};
