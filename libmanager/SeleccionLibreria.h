#pragma once

#include <string>

#include "common/ObjetoBase.h"

class bdLibreria;

// What the entry-picking dialog works on: the names of one family of a source library on
// offer and chosen, and the group that filters the names on offer.
class SeleccionLibreria {
public:
    static constexpr const char* todos = "- Todos -";

    // Offers every entry of `lista`; nothing chosen, group "- Todos -".
    SeleccionLibreria(bdLibreria* lista, const std::string& titulo);

    const std::string& dameTitulo() const { return titulo_; }
    // "- Todos -" and each group of the family once, sorted.
    const ListaTextos& dameGrupos() const { return grupos_; }
    const std::string& dameGrupo() const { return grupo_; }
    void ponGrupo(const std::string& grupo);

    // The names on offer in the current group, and the chosen names, both sorted.
    ListaTextos dameVisibles() const;
    ListaTextos dameElegidos() const;

    // ">": one name on offer becomes chosen; ">>": every name shown; "<", "<<" back.
    void agregar(const std::string& nombre);
    void agregarTodos();
    void quitar(const std::string& nombre);
    void quitarTodos();

    // Chosen names in the order they were chosen.
    const ListaTextos& dameSeleccionados() const { return elegidos_; }

private:
    bool estaEnGrupo(const std::string& nombre) const;

    bdLibreria* lista_;   // not owned
    std::string titulo_;
    ListaTextos grupos_;
    std::string grupo_ = todos;
    ListaTextos disponibles_;
    ListaTextos elegidos_;
};
