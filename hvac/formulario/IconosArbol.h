#pragma once

#include <string>

class ObjetoBase;

// The image index of each node of the systems window's trees, and which project elements
// are shown ghosted because nothing of the project uses them.
class IconosArbol {
public:
    static constexpr int grupoUnidades = 11, sistema = 6, zona = 9, demanda = 29;
    static constexpr int sinIcono = -1;

    // A group of equipment or of correction factors, by its kind text ("Caldera eléctrica
    // o de combustible" …); 18 for any other text.
    static int grupoEquipo(const std::string& textoTipo);
    // A correction factor by type code: tables of one, two and three variables and
    // curves; sinIcono for any other code, which gets no node.
    static int factor(int tipo);
    static int equipo(int tipo);
    static int unidadTerminal(int tipo);

    // A project correction factor no equipment names, an equipment, terminal unit or
    // hot-water demand no project system lists; false for anything else.
    static bool sinUso(ObjetoBase& elemento);
};
