#include "VisibilidadEditor.h"

namespace {

struct DatosClase {
    const char* nombre;   // caption stem: "<stem> Visibles" / "<stem> No Visibles"
    std::vector<int> tipos;
};

const DatosClase& datos(VisibilidadEditor::Clase clase) {
    static const DatosClase tabla[] = {
        {"Plantas", {1}},
        {"Espacios", {2}},
        {"Cerramientos Interiores", {5}},
        {"Cerramientos Exteriores", {3}},
        {"Cerramientos C. Terreno", {6}},
        {"Cubiertas", {8}},
        {"Ventanas", {4, 54}},
        {"Protecciones", {54}},
        {"Objetos Lejanos", {39}},
        {"Malla", {}},
    };
    return tabla[clase];
}

}  // namespace

std::string VisibilidadEditor::dameCaption(Clase clase) const {
    // The wire frame's item says "Malla Visible", the others use the plural.
    const std::string sufijo = clase == malla ? (visibles_[clase] ? " Visible" : " No Visible")
                                              : (visibles_[clase] ? " Visibles" : " No Visibles");
    return datos(clase).nombre + sufijo;
}

const std::vector<int>& VisibilidadEditor::dameTipos(Clase clase) const { return datos(clase).tipos; }

VisibilidadEditor::Cambio VisibilidadEditor::alternar(Clase clase) {
    visibles_[clase] = !visibles_[clase];
    return {visibles_[clase], datos(clase).tipos, dameCaption(clase)};
}

void VisibilidadEditor::mostrarTodo() {
    for (Clase c : {plantas, espacios, murosInteriores, murosExteriores, murosTerreno, ventanas, cubiertas})
        visibles_[c] = true;
}
