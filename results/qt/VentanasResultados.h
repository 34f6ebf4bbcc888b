#pragma once

#include "results/ArbolResultados.h"

#include <QPointer>

#include <functional>
#include <memory>

class ListaImagenes;
class QWidget;
class Resultados;
class ResultadosZenda;
class TforResEdificio;
class TforResEdificioChileZenda;
class TforResEdificioZenda;
class TforResEspacio;
class TforResEspacioChileZenda;
class TforResEspacioZenda;
class TforResPlantaZenda;
class TforResVentana;
class Directorios;

// The result forms of the main window, made once, and what selecting a node of a results
// tree shows: the node's form filled from its result object. The main window places the
// answered form in its multiple-document area and brings it forward (maximised).
class VentanasResultados {
public:
    VentanasResultados(const Directorios& directorios, QWidget* padre);
    ~VentanasResultados();

    // Results that no longer match the model they were computed from are never shown.
    void ponVigencia(std::function<bool()> vigentes) { vigentes_ = std::move(vigentes); }
    // Program options of the space form, and the list of pictures put aside.
    void ponOpciones(bool calPunta, const std::string& rutaTempera);
    void ponListaImagenes(ListaImagenes* lista);

    // A node of the demand results tree: its form filled, or nullptr when it shows none
    // (the blank form, "Agrupaciones", results out of date).
    QWidget* mostrarNodo(Resultados& resultados, const NodoResultados* nodo);
    // A node of the compliance results tree.
    QWidget* mostrarNodo(ResultadosZenda& resultados, const NodoResultados* nodo);
    // The node selected in the main window's tree (the compliance forms' buttons act only
    // on their own node).
    void ponNodoSeleccionado(const NodoResultados* nodo) { seleccionado_ = nodo; }
    // Before the results are deleted (a new calculation, a closed project): no form keeps
    // a result object, so none of their handlers reaches a deleted one.
    void olvidarResultados();

    TforResEdificio& dameEdificio() { return *edificio_; }
    TforResEspacio& dameEspacio() { return *espacio_; }
    TforResVentana& dameVentana() { return *ventana_; }
    TforResEdificioZenda& dameEdificioZenda() { return *edificioZenda_; }
    TforResEdificioChileZenda& dameEdificioChile() { return *edificioChile_; }
    TforResEspacioZenda& dameEspacioZenda() { return *espacioZenda_; }
    // The Chile variant's space and floor forms: made with the others, filled by no node.
    TforResEspacioChileZenda& dameEspacioChile() { return *espacioChile_; }
    TforResPlantaZenda& damePlantaZenda() { return *plantaZenda_; }

private:
    bool vigentes() const { return !vigentes_ || vigentes_(); }

    std::unique_ptr<TforResEdificio> edificio_;
    std::unique_ptr<TforResEspacio> espacio_;
    std::unique_ptr<TforResVentana> ventana_;
    std::unique_ptr<TforResEdificioZenda> edificioZenda_;
    std::unique_ptr<TforResEdificioChileZenda> edificioChile_;
    std::unique_ptr<TforResEspacioZenda> espacioZenda_;
    std::unique_ptr<TforResEspacioChileZenda> espacioChile_;
    std::unique_ptr<TforResPlantaZenda> plantaZenda_;
    std::function<bool()> vigentes_;
    const NodoResultados* seleccionado_ = nullptr;
};
