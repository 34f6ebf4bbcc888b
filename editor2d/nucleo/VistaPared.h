#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Vista.h"

class Idioma;
class Muro;
class Ventana;

// Base of the views of walls with openings (the exterior wall, the roof and singular
// elements): the grid of the wall's openings, which are added, changed and deleted on the
// wall at once (so the preview shows them) and undone by "Cancelar": added ones leave,
// changed ones get their saved values back, and deleted ones return in their place.
class VistaPared : public Vista {
public:
    static constexpr int maximoHuecos = 50;
    // The openings' grid and the boxes, captions and buttons that edit its rows: shown
    // together, or hidden together where the element takes no openings.
    static constexpr const char* controlesHuecos[] = {
        "sgHuecos", "cbHuecos", "edX", "edY", "edAlto", "edAncho", "edRetran", "lbTipoHueco", "lbX", "lbY",
        "lbAlto", "lbAncho", "lbRetran", "btnHueco", "btnAnadir", "btnCambiar", "btnEliminar"};

    ~VistaPared() override;

    // Closes after undoing the opening changes.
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

protected:
    // `limite`: the largest position, size and setback typed for an opening (m).
    VistaPared(Muro& muro, Formulario& formulario, float limite);

    // The opening types, the heading and one row per opening.
    void rellenarRejilla();
    // The openings are now the wall's: their marks are cleared, deleted ones are gone.
    void aceptarHuecos();

    Muro& muro;
    Idioma* idioma;   // not owned

private:
    void rellenarCabecera();
    void rellenarFilaDe(int fila, ObjetoBase& ventana);
    // X, Y, height, width and setback of an opening, as the row's cells hold them.
    using TextosHueco = std::array<std::string, 5>;
    // The five edit boxes: each must hold a number, within its range. The opening takes them
    // to the centimetre, except, for `propia` (the one being changed), a box still as it was
    // filled from it, which keeps its value. The opening so stored must lie on the wall and
    // overlap none of its other windows (`propia` aside). None when refused.
    std::optional<TextosHueco> leerCajasHueco(const ObjetoBase* propia = nullptr);
    void copiarFila(int origen, int destino);
    void limpiarFila(int fila);
    // The list's type and the five values into the opening, and the row `fila` shows it.
    void ponerValores(Ventana& ventana, int fila, const TextosHueco& textos);
    // The five boxes, as they now stand, show the opening.
    void anotarCajas(const ObjetoBase& ventana);
    ListaTextos nombresVentanas();
    void devolverEliminadas();

    float limite;
    int numeroHuecos = 0;
    NumerosMostrados cajasHueco;   // what the five boxes showed when filled
    std::string huecoEnCajas;      // the opening they were filled from
    ListaTextos nombresOriginales;                        // the openings when the dialog opened
    std::vector<std::unique_ptr<ObjetoBase>> eliminadas;  // deleted here, kept until accepted
};
