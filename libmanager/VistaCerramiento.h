#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"
#include "common/TextosMostrados.h"

class Layers;
class bdMateriales;

// The closure editor's layer grid: the working composition (materials and thickness texts)
// that the layer commands change, the grid rows shown for it, its U value, and storing it
// back into the closure.
class VistaCerramiento {
public:
    static constexpr int maxCapas = 16;

    // One grid row below the header: number, material, thickness, conductivity, density,
    // specific heat, resistance (the columns a layer's kind leaves empty are empty).
    struct Fila {
        std::string numero, material, espesor, conductividad, densidad, calor, resistencia;
    };

    // Takes the closure's layers as the working composition. A layer of a resistance-only
    // material is held with 0.020.
    void mostrar(Layers& cerramiento, bdMateriales* materiales);

    const ListaTextos& dameCapas() const { return nombresCapas_; }
    const ListaTextos& dameEspesores() const { return espesores_; }
    // The layer rows and one empty row numbered after them.
    std::vector<Fila> dameFilas() const;

    // Thickness box state for the chosen material: enabled, and the text it gets.
    bool espesorEditable(const std::string& material, std::string& espesor);
    // The text the thickness box gets for a grid row (1 for the first layer): its
    // thickness cell.
    std::string espesorDeFila(int fila);

    // "Añadir", "Cambiar": the thickness box's text, or the thickness it was filled with
    // while it shows it unchanged, is checked against the material's range (message and
    // the material's own thickness when out of it); `espesor` gets what the box shows
    // afterwards. The layer holds the checked thickness whole, also one the box's three
    // decimals cannot show. False when nothing changed.
    bool anadirCapa(const std::string& material, std::string& espesor);
    bool cambiarCapa(int fila, const std::string& material, std::string& espesor);
    // "Eliminar": the first layer of the row's material.
    bool eliminarCapa(int fila);
    // "Subir", "Bajar": the row the moved layer is in afterwards (the same when it cannot move).
    int subirCapa(int fila);
    int bajarCapa(int fila);

    // U of the working composition with the library's own computation; false when it has
    // none (missing material, thickness that is no number, conductivity not above 0).
    bool calcularU(float& u) const;
    // U as the form shows it: "0.00", or "--" without one.
    std::string textoU() const;

    // Stores the composition into the closure (a layer left as shown keeps its stored
    // thickness). Refused, with `motivo` and nothing changed,
    // for more than 16 layers or a composition without U. `aviso` is set when every layer
    // is resistance-only (the composition is stored all the same).
    bool aceptar(Layers& cerramiento, std::string& motivo, std::string& aviso) const;

private:
    ObjetoBase* material(const std::string& nombre) const;
    bool esResistencia(const std::string& nombre) const;
    // The thickness text for `material` from the box's text, after the range check.
    std::string comprobarEspesor(const std::string& material, const std::string& texto,
                                 const std::string& vacio) const;
    // The box shows the thickness `guardado` with three decimals; `espesor` gets that text.
    void mostrarEspesor(const std::string& guardado, std::string& espesor);

    bdMateriales* materiales_ = nullptr;   // not owned
    ListaTextos nombresCapas_;
    ListaTextos espesores_;
    // Per layer, the closure's own thickness while the layer is as `mostrar` took it; empty
    // once it is changed, and for a layer added.
    ListaTextos guardados_;
    TextosMostrados caja_;   // the thickness box
};
