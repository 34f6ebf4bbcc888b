#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "library/bdLibreria.h"
#include "platform/ContextoProceso.h"

// A project list written as one section of its records under the title `Lista::titulo`,
// with the one list of its kind that the getter keeps.
template <class Lista>
class bdSeccion : public bdLibreria {
public:
    using bdLibreria::bdLibreria;

    // The project's list of this kind, made on first use.
    static Lista* dameUnica() {
        std::unique_ptr<Lista>& lista = unica();
        if (!lista) lista = std::make_unique<Lista>("ListaSombrasUsuario");
        return lista.get();
    }

    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "Nombre") v = nombre;
    }
    void escribir(FILE* f) override {
        std::fprintf(f, "$ -----------------------------------\n");
        std::fprintf(f, "$         %s\n", Lista::titulo);
        std::fprintf(f, "$ -----------------------------------\n");
        std::fprintf(f, "$\n");
        for (auto& h : hijos) h->escribir(f);
    }
    // Deletes every record.
    void vaciar() override {
        while (!hijos.empty()) Contenedor::eliminarHijo(hijos.front().get()).reset();
    }

protected:
    // Deletes the kept list when it is this one, so the getter makes a new list.
    void liberarSingleton() override {
        std::unique_ptr<Lista>& lista = unica();
        if (lista.get() == this) lista.reset();
    }

private:
    struct Unica {
        std::unique_ptr<Lista> lista;
    };
    static std::unique_ptr<Lista>& unica() { return ContextoProceso::actual().dame<Unica>().lista; }
};
