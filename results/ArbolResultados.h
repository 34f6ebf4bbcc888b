#pragma once

#include <memory>
#include <string>
#include <vector>

class UnionResEspacio;

// Which form a node of a results tree shows.
enum class FormularioResultado { ninguno, blanco, edificio, espacio, ventana, agrupacion };

// A node of a results tree as the main window's tree view will show it: text, image
// index, the form it shows and, under "Agrupaciones", its group.
struct NodoResultados {
    std::string texto;
    int imagen = 0;
    FormularioResultado formulario = FormularioResultado::ninguno;
    UnionResEspacio* grupo = nullptr;   // not owned
    NodoResultados* padre = nullptr;
    std::vector<std::unique_ptr<NodoResultados>> hijos;

    int nivel() const { return padre ? padre->nivel() + 1 : 0; }
    NodoResultados* anadirHijo(const std::string& texto, int imagen, FormularioResultado formulario);
};

// The top-level nodes of a results tree, in order.
class ArbolResultados {
public:
    NodoResultados* anadirRaiz(const std::string& texto, int imagen, FormularioResultado formulario);
    const std::vector<std::unique_ptr<NodoResultados>>& dameRaices() const { return raices_; }
    // The first top-level node of that text; nullptr when none.
    NodoResultados* buscarRaiz(const std::string& texto) const;
    void vaciar() { raices_.clear(); }
    void eliminarUltimaRaiz() { raices_.pop_back(); }

private:
    std::vector<std::unique_ptr<NodoResultados>> raices_;
};
