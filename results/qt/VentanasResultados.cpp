/*
 * Keeps one instance of each result form and chooses, from the dynamic type of the object behind a
 * tree node, which form to fill and return. Both mostrarNodo overloads first refuse a null node or
 * out-of-date results, then resolve the node through the results object, fill the matching form
 * and hand it back; nullptr tells the caller there is nothing to show. The selected node is stored
 * apart from this, and serves only the checks given to two of the compliance forms.
 */
#include "VentanasResultados.h"

#include "TforResEdificio.h"
#include "TforResEdificioChileZenda.h"
#include "TforResEdificioZenda.h"
#include "TforResEspacio.h"
#include "TforResEspacioZenda.h"
#include "TforResPlantaZenda.h"
#include "TforResVentana.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioChileZenda.h"
#include "results/ResEdificioZenda.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"

VentanasResultados::VentanasResultados(const Directorios& directorios, QWidget* padre)
    : edificio_(std::make_unique<TforResEdificio>(padre)),
      espacio_(std::make_unique<TforResEspacio>(padre)),
      ventana_(std::make_unique<TforResVentana>(padre)),
      edificioZenda_(std::make_unique<TforResEdificioZenda>(padre)),
      edificioChile_(std::make_unique<TforResEdificioChileZenda>(padre)),
      espacioZenda_(std::make_unique<TforResEspacioZenda>(directorios, padre)),
      espacioChile_(std::make_unique<TforResEspacioChileZenda>(directorios, padre)),
      plantaZenda_(std::make_unique<TforResPlantaZenda>(padre)) {
    // Both checks read seleccionado_ when they are called, so a later selection counts without
    // setting them again. They capture this, so they are valid only while this object lives.
    espacioZenda_->ponSeleccionado([this] { return seleccionado_ && seleccionado_->formulario == FormularioResultado::espacio; });
    edificioChile_->ponSeleccionado([this] { return seleccionado_ && seleccionado_->nivel() == 0; });
}

// Defined here because the header only forward-declares the forms, and unique_ptr needs the
// complete types to delete them.
VentanasResultados::~VentanasResultados() = default;

void VentanasResultados::olvidarResultados() {
    edificio_->olvidarResultados();
    espacio_->olvidarResultados();
    ventana_->olvidarResultados();
    edificioZenda_->olvidarResultados();
    edificioChile_->olvidarResultados();
    espacioZenda_->olvidarResultados();
    espacioChile_->olvidarResultados();
    // The node pointer is not owned and may go away with the results, so the checks above must not
    // find it afterwards.
    seleccionado_ = nullptr;
}

void VentanasResultados::ponOpciones(bool calPunta, const std::string& rutaTempera) {
    espacio_->ponOpciones(calPunta, rutaTempera);
}

void VentanasResultados::ponListaImagenes(ListaImagenes* lista) {
    edificio_->ponListaImagenes(lista);
    espacio_->ponListaImagenes(lista);
    ventana_->ponListaImagenes(lista);
    edificioZenda_->ponListaImagenes(lista);
}

QWidget* VentanasResultados::mostrarNodo(Resultados& resultados, const NodoResultados* nodo) {
    // The building result is tested here because its MaxMin is taken below, before the kind of
    // node is known.
    if (!nodo || !vigentes() || !resultados.dameResultadoEdificio())
        return nullptr;
    const Resultados::Seleccion s = resultados.mostrarNodo(nodo);
    MaxMin& maxMin = resultados.dameResultadoEdificio()->dameMaxMin();
    // A group is tested first and shares the space form with single spaces, through another
    // overload.
    if (s.grupo) {
        espacio_->mostrarEnFormulario(*s.grupo, maxMin);
        return espacio_.get();
    }
    // The type alone is not enough: a node that resolves to the building but asks for another form
    // falls through to the nullptr at the end.
    if (auto* e = dynamic_cast<ResEdificio*>(s.objeto); e && s.formulario == FormularioResultado::edificio) {
        edificio_->mostrarEnFormulario(*e);
        return edificio_.get();
    }
    if (auto* e = dynamic_cast<ResEspacio*>(s.objeto)) {
        espacio_->mostrarEnFormulario(*e, maxMin);
        return espacio_.get();
    }
    if (auto* v = dynamic_cast<ResVentana*>(s.objeto)) {
        ventana_->mostrarEnFormulario(*v);
        return ventana_.get();
    }
    return nullptr;
}

// The compliance tree: the building node shows its form, a floor node the building form
// over that floor's spaces, a space node the space form (the Chile variant's floor and
// space nodes the blank window, the space form filled behind it).
QWidget* VentanasResultados::mostrarNodo(ResultadosZenda& resultados, const NodoResultados* nodo) {
    if (!nodo || !vigentes())
        return nullptr;
    ObjetoBase* objeto = resultados.buscarObjetoNodo(nodo);
    if (auto* e = dynamic_cast<ResEdificioZenda*>(objeto)) {
        edificioZenda_->mostrarEnFormulario(*e);
        return edificioZenda_.get();
    }
    if (auto* e = dynamic_cast<ResEdificioChileZenda*>(objeto)) {
        edificioChile_->mostrarEnFormulario(*e);
        return edificioChile_.get();
    }
    // A space or floor node does not tell the variant by itself; the type of the results' building
    // does. With no building both casts give null.
    auto* edificio = dynamic_cast<ResEdificioZenda*>(resultados.dameResultadoEdificio());
    auto* chile = dynamic_cast<ResEdificioChileZenda*>(resultados.dameResultadoEdificio());
    if (auto* e = dynamic_cast<ResEspacioZenda*>(objeto)) {
        TforResEspacioZenda& forma = chile ? *espacioChile_ : *espacioZenda_;
        forma.mostrarEnFormulario(*e);
        // The form is filled in any case, but it is returned only when the building is of one of
        // the two known kinds.
        return edificio || chile ? &forma : nullptr;
    }
    if (auto* planta = dynamic_cast<ResPlantaZenda*>(objeto); planta && chile) {
        std::vector<ListaTextos> tabla;
        const int plantas = chile->obtenerTablaPlantas(tabla);
        // The floor form takes a row index, not a name, so the floor is searched in the first
        // column of the table: a name found in its second row gives i = 1. The first match wins,
        // and a name not found shows nothing.
        for (int i = 0; i < plantas; ++i)
            if (tabla[0][static_cast<std::size_t>(i)] == planta->dameNombre())
                return plantaZenda_->mostrarPlanta(*chile, i) ? plantaZenda_.get() : nullptr;
        return nullptr;
    }
    if (auto* planta = dynamic_cast<ResPlantaZenda*>(objeto); planta && edificio) {
        std::vector<std::string> espacios;
        // The building form receives the floor's spaces as names, in the order of the tree; a
        // floor without children passes an empty list.
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) espacios.push_back(planta->dameHijo(i)->dameNombre());
        edificioZenda_->mostrarPlanta(*edificio, planta->dameNombre(), espacios);
        return edificioZenda_.get();
    }
    return nullptr;
}
