#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VistaPared.h"

class Contenedor;
class Idioma;
class ParedExterior;
class Ventana;

// The exterior wall dialog: closure, tilt and the grid of the wall's openings, which are
// added, changed and deleted on the wall at once (so the preview shows them) and undone
// by "Cancelar": added ones leave, changed ones get their saved values back, and deleted
// ones return in their place.
class VistaParedExterior : public VistaPared {
public:
    static constexpr int maximoHuecos = 50;

    VistaParedExterior(ParedExterior& pared, Formulario& formulario);
    ~VistaParedExterior() override;

    void actualizarFormulario() override;
    void prepararFormulario() override;
    bool aceptar() override;
    void pulsarCancelar() override;

    // Opening commands on the grid row given (1 … 50).
    void anadirHueco();
    void cambiarHueco(int fila);
    void eliminarHueco(int fila);
    void deshacerHuecos();
    // The opening dialog ("Protecciones") on the row's opening, opened by `abrir`; the
    // opening is then undone by "Cancelar" like a changed one. Nothing without an opening.
    void abrirProtecciones(int fila, const std::function<void(Ventana&)>& abrir);
    // The row's cells into the edit boxes and its opening type into the list.
    void seleccionarFila(int fila);

    int dameNumeroHuecos() const { return numeroHuecos; }

private:
    void traducirTextos();
    void rellenarCabecera();
    // The row's cells from its opening.
    void rellenarFilaDe(int fila, ObjetoBase& ventana);
    // Fills the row from the list and the five edit boxes, parsed and range-checked.
    void rellenarFila(int fila);
    void copiarFila(int origen, int destino);
    void limpiarFila(int fila);
    // The row's six cells into the opening.
    void ponerValores(Ventana& ventana, int fila);
    ListaTextos nombresVentanas();
    void devolverEliminadas();

    ParedExterior& pared;
    Contenedor* cerramientos;   // project closure list; not owned
    Idioma* idioma;             // not owned
    int numeroHuecos = 0;
    ListaTextos nombresOriginales;                      // the openings when the dialog opened
    std::vector<std::unique_ptr<ObjetoBase>> eliminadas;  // deleted here, kept until accepted
};
