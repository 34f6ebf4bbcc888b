#pragma once

#include <string>
#include <vector>

#include "hvac/factores/RejillasFactor.h"

class TablaComportamiento;

// A correction factor as its editor holds it: the name box, the equipment kind and the
// property corrected, the variables' names and limits, and the grid of values (a table)
// or of terms (a curve) laid out as RejillasFactor shows them.
struct DatosFactor {
    std::string nombre;
    std::string tipoEquipo;   // a curve: the kind's caption; a table: the table kind's caption
    std::string tipoPropiedad;
    ListaTextos nombresVariables, maximos, minimos;
    RejillaTextos valores{0, 0};
    RejillaTextos variables{0, 0};  // a curve's Cur_MaxMin grid
    // A three-variable table: the values of variable 1 (one a page) and every value of
    // the table, page by page (`valores` holds variables 2 and 3 in its row 1 and column 1).
    ListaTextos valoresVI1, valoresTabla;
};

// One property a factor may correct, with its number of independent variables (0: no
// table shape).
struct RolFactor {
    const char* propiedad;
    int variables;
};

// Creating and accepting correction factors in the systems window: the roles of each
// equipment kind, and the accept of a curve and of a one- or two-variable table (a new
// factor created, an edited one rewritten, its name changed as the usage rules allow).
// Each answers true when the editor is done (panels hidden, tree rebuilt), false after
// telling the user when the editor stays open: a value, coefficient, exponent or limit
// that is empty or no number is refused by its cell's row and column, nothing stored.
class EdicionFactores {
public:
    // The six equipment kinds by position: table caption, curve caption, class.
    static int numeroTipos();
    static std::string textoTablaTipo(int posicion);
    static std::string textoCurvaTipo(int posicion);
    static std::vector<RolFactor> roles(int posicion);
    static std::string dameClaseTablaEquipo(const std::string& textoTabla);

    static bool aceptarCurva(bool nuevo, const std::string& nombreAnterior, bool modificado, const DatosFactor& datos);
    static bool aceptarTablasTip1(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                  const DatosFactor& datos);
    static bool aceptarTablasTip2(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                  const DatosFactor& datos);
    static bool aceptarTablasTip3(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                  const DatosFactor& datos);

private:
    static TablaComportamiento* tablaNueva(bool nuevo, const std::string& nombreAnterior, int codigo,
                                           const std::string& nombre, bool modificado);
    static void completarTabla(TablaComportamiento& tabla, bool nuevo, const std::string& nombreAnterior,
                               bool modificado, const DatosFactor& d, int variables);
};
