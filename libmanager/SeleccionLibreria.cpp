#include "SeleccionLibreria.h"

#include <algorithm>

#include "library/bdLibreria.h"

namespace {

ListaTextos ordenada(ListaTextos l) {
    std::sort(l.begin(), l.end());
    return l;
}

bool quitarPrimero(ListaTextos& l, const std::string& nombre) {
    auto i = std::find(l.begin(), l.end(), nombre);
    if (i == l.end()) return false;
    l.erase(i);
    return true;
}

}  // namespace

SeleccionLibreria::SeleccionLibreria(bdLibreria* lista, const std::string& titulo)
    : lista_(lista), titulo_(titulo) {
    if (!lista_) return;
    lista_->listarNombres(disponibles_);
    ListaTextos grupos;
    lista_->listarGrupos(grupos);
    grupos = ordenada(grupos);
    grupos.erase(std::unique(grupos.begin(), grupos.end()), grupos.end());
    grupos_.push_back(todos);
    grupos_.insert(grupos_.end(), grupos.begin(), grupos.end());
}

void SeleccionLibreria::ponGrupo(const std::string& grupo) {
    if (!grupo.empty()) grupo_ = grupo;
}

bool SeleccionLibreria::estaEnGrupo(const std::string& nombre) const {
    ObjetoBase* e = lista_ ? lista_->buscarEntrada(nombre) : nullptr;
    if (!e) return false;
    return grupo_ == todos || e->dameGrupo() == grupo_;
}

ListaTextos SeleccionLibreria::dameVisibles() const {
    ListaTextos v;
    for (const std::string& n : disponibles_)
        if (estaEnGrupo(n)) v.push_back(n);
    return ordenada(v);
}

ListaTextos SeleccionLibreria::dameElegidos() const { return ordenada(elegidos_); }

void SeleccionLibreria::agregar(const std::string& nombre) {
    if (estaEnGrupo(nombre) && quitarPrimero(disponibles_, nombre)) elegidos_.push_back(nombre);
}

void SeleccionLibreria::agregarTodos() {
    for (const std::string& n : dameVisibles()) agregar(n);
}

void SeleccionLibreria::quitar(const std::string& nombre) {
    if (quitarPrimero(elegidos_, nombre)) disponibles_.push_back(nombre);
}

void SeleccionLibreria::quitarTodos() {
    disponibles_.insert(disponibles_.end(), elegidos_.begin(), elegidos_.end());
    elegidos_.clear();
}
