/*
 * Turns what was typed in the editors of correction factors into curves and tables of the
 * project's list. Each aceptar method first checks the number cells, then finds or creates the
 * factor, empties it, refills it from the grids in DatosFactor and sets the modified mark. False
 * means that a message was shown and nothing was changed, while true is also returned when there
 * is no factor to write to. Grids are read as celda(column, row), and the starting indexes skip
 * their captions. The equipment kinds offered, with their classes and factor roles, come from one
 * fixed table.
 */
#include "hvac/factores/EdicionFactores.h"

#include <algorithm>

#include "hvac/factores/Curva.h"
#include "hvac/factores/TablaComportamiento.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "common/CampoNumero.h"
#include "platform/PuertoUI.h"

namespace {

// One kind of equipment: its caption in the table editor, its caption in the curve editor, the
// class it stands for and the factors it takes. The two captions are worded differently, so one
// cannot be looked up in place of the other.
struct TipoFactores {
    const char* textoTabla;
    const char* textoCurva;
    const char* clase;
    std::vector<RolFactor> roles;
};

// Built on the first call and kept. The position in the list is the index p of the public
// functions, so inserting or reordering rows changes what a stored p means.
const std::vector<TipoFactores>& tipos() {
    // The literal is split after "\xE9" where a 'c' follows, because c is a hexadecimal digit and
    // would be taken into the escape.
    static const std::vector<TipoFactores> t = {
    {"Equipo de calefacci\xF3n electrica unizona", "Calefacci\xF3n el\xE9" "ctrica unizona", "EQ_CalefaccionElectrica", {{"con_FCP", 1}}},
    {"Equipo de expansi\xF3n directa aire-aire s\xF3lo frio", "Expansi\xF3n directa aire-aire s\xF3lo frio", "EQ_ED_AireAire_SF", {{"capTotRef_T", 2}, {"capTotRef_FCP", 1}, {"capSenRef_T", 3}, {"conRef_T", 2}, {"conRef_FCP", 1}}},
    {"Equipo de expansi\xF3n directa aire-aire bomba de calor", "Expansi\xF3n directa aire-aire bomba de calor", "EQ_ED_AireAire_BDC", {{"capTotRef_T", 2}, {"capTotRef_FCP", 1}, {"capSenRef_T", 3}, {"capCal_T", 2}, {"conRef_T", 2}, {"conRef_FCP", 1}, {"conCal_T", 2}, {"conCal_FCP", 1}}},
    {"Equipo caldera el\xE9" "ctrica o combustible", "Caldera el\xE9" "ctrica o de combustible", "EQ_Caldera", {{"cap_T", 1}, {"ren_T", 1}, {"ren_FCP_Potencia", 2}, {"ren_FCP_Tiempo", 0}}},
    {"Equipo de expansi\xF3n directa bomba de calor aire-agua", "Expansi\xF3n directa bomba de calor aire-agua", "EQ_ED_AireAgua_BDC", {{"cap_T", 2}, {"con_T", 2}, {"con_FCP", 1}}},
    {"Equipo unidad exterior en expansi\xF3n directa", "Unidad exterior en expansi\xF3n directa", "EQ_ED_UnidadExterior", {{"conRef_T", 2}, {"conRef_FCP", 1}, {"conCal_T", 2}, {"conCal_FCP", 1}, {"capTotRef_T", 2}, {"capTotRef_FCP", 1}, {"capSenRef_T", 3}, {"capCal_T", 2}}},
    };
    return t;
}

void mensaje(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

bdTablas* factores() { return bdTablas::dameInstancia(3); }

// The factor of that name in the project, of the wanted kind, or null.
template <class T>
T* buscar(const std::string& nombre) {
    // The cast gives null both for an unknown name and for a factor of another kind, so callers
    // test once.
    return dynamic_cast<T*>(factores()->buscarPorNombre(nombre));
}

// Lets the callers read past the end of a short list and get an empty text.
std::string item(const ListaTextos& lista, std::size_t i) { return i < lista.size() ? lista[i] : std::string(); }

// "nomVariableN", "MaxVarIndN" and "MinVarIndN" of variables 1 to n.
void escribirVariables(TablaComportamiento& t, const DatosFactor& d, int n) {
    // Property names count from 1 and the lists from 0, hence v - 1. A list shorter than n writes
    // empty texts over what the table had.
    for (int v = 1; v <= n; ++v) {
        const std::string i = std::to_string(v);
        t.ponTexto("nomVariable" + i, item(d.nombresVariables, v - 1));
        t.ponTexto("MaxVarInd" + i, item(d.maximos, v - 1));
        t.ponTexto("MinVarInd" + i, item(d.minimos, v - 1));
    }
}

// The mark is set and not cleared: accepting without changes leaves an earlier mark in place.
void marcarModificado(ObjetoBase& f, bool modificado) {
    if (modificado) f.ponBooleano("Modificado", 1);
}

// A number cell of an editor: its name by the captions of its row and column, and its text.
struct CeldaNumero {
    std::string nombre;
    std::string texto;
};

std::string n(int i) { return std::to_string(i); }

// The limits of a table's variables, "Vi1, M\xE1ximo" and so on.
void limitesTabla(std::vector<CeldaNumero>& celdas, const DatosFactor& d) {
    // Runs to the end of the longer list, so a variable with one limit missing gives an empty
    // cell, which the check then refuses.
    for (std::size_t v = 0; v < d.maximos.size() || v < d.minimos.size(); ++v) {
        const std::string vi = "Vi" + n(static_cast<int>(v) + 1);
        celdas.push_back({vi + ", M\xE1ximo", item(d.maximos, v)});
        celdas.push_back({vi + ", M\xEDnimo", item(d.minimos, v)});
    }
}

// Every cell of the editor of that type code that must hold a number, in reading order.
std::vector<CeldaNumero> celdasNumero(int tipo, const DatosFactor& d) {
    std::vector<CeldaNumero> celdas;
    const RejillaTextos& r = d.valores;
    switch (tipo) {
    case Curva::codigo:
        // Row 0 and column 0 are captions. Column 1 is the coefficient and the exponents start at
        // column 2, so column 3 is named "Exponente VI2".
        for (int f = 1; f < r.dameFilas(); ++f)
            for (int c = 1; c < r.dameColumnas(); ++c)
                celdas.push_back({"T\xE9rmino " + n(f) + ", " + (c == 1 ? "Coeficientes" : "Exponente VI" + n(c - 1)),
                                  r.celda(c, f)});
        // Row 1 holds the variables' names and is not checked as a number; rows 2 and 3 are
        // maximum and minimum.
        for (int c = 1; c < d.variables.dameColumnas(); ++c) {
            celdas.push_back({"VI" + n(c) + ", M\xE1ximo", d.variables.celda(c, 2)});
            celdas.push_back({"VI" + n(c) + ", M\xEDnimo", d.variables.celda(c, 3)});
        }
        // Returns here because a curve's limits stand in its own grid, already listed, and not in
        // d.maximos and d.minimos.
        return celdas;
    case 64:
        // This grid is read from row 0: column 0 is the variable and column 1 the value.
        for (int f = 0; f < r.dameFilas(); ++f) {
            celdas.push_back({"Vi1, fila " + n(f + 1), r.celda(0, f)});
            celdas.push_back({"Valor, fila " + n(f + 1), r.celda(1, f)});
        }
        break;
    case 65:
        // The first variable runs along row 1 and the second down column 1, both from index 2, and
        // the values fill the crossings. The names subtract 1, so celda(2, 1) is "Vi1, columna 1".
        for (int c = 2; c < r.dameColumnas(); ++c) celdas.push_back({"Vi1, columna " + n(c - 1), r.celda(c, 1)});
        for (int f = 2; f < r.dameFilas(); ++f) celdas.push_back({"Vi2, fila " + n(f - 1), r.celda(1, f)});
        for (int f = 2; f < r.dameFilas(); ++f)
            for (int c = 2; c < r.dameColumnas(); ++c)
                celdas.push_back({"Valor, fila " + n(f - 1) + ", columna " + n(c - 1), r.celda(c, f)});
        break;
    case 66: {
        // With three variables the first one selects the page, so its values come from a list of
        // their own, while the grid gives the second along its columns and the third down its
        // rows.
        for (std::size_t k = 0; k < d.valoresVI1.size(); ++k)
            celdas.push_back({"Vi1, columna " + n(static_cast<int>(k) + 1), d.valoresVI1[k]});
        for (int c = 2; c < r.dameColumnas(); ++c) celdas.push_back({"Vi2, columna " + n(c - 1), r.celda(c, 1)});
        for (int f = 2; f < r.dameFilas(); ++f) celdas.push_back({"Vi3, fila " + n(f - 1), r.celda(1, f)});
        // The two leading rows and columns hold no values. The minimum of 1 keeps the divisions
        // below from dividing by zero on a grid that has nothing else.
        const int columnas = std::max(1, r.dameColumnas() - 2), filas = std::max(1, r.dameFilas() - 2);
        for (std::size_t i = 0; i < d.valoresTabla.size(); ++i) {
            // valoresTabla holds the pages one after another, row by row. With 3 columns and 2
            // rows to a page, item 10 has pagina 1 and resto 4, and is named page 2, row 2, column
            // 2.
            const int k = static_cast<int>(i), pagina = k / (columnas * filas), resto = k % (columnas * filas);
            celdas.push_back({"Valor, p\xE1gina " + n(pagina + 1) + ", fila " + n(resto / columnas + 1) + ", columna " +
                                  n(resto % columnas + 1),
                              d.valoresTabla[i]});
        }
        break;
    }
    // An unknown code has no cells to check, so it is accepted.
    default: return celdas;
    }
    limitesTabla(celdas, d);
    return celdas;
}

// An empty cell or one that holds no number refuses the accept before anything is
// created or changed; a setter would store 0 in its place without a word.
bool celdasConNumeros(int tipo, const DatosFactor& d) {
    // Stops at the first bad cell, so the user sees one message at a time, naming that cell. The
    // number itself is dropped here, since the factor's setters read the text again.
    for (const CeldaNumero& c : celdasNumero(tipo, d)) {
        double valor = 0;
        std::string mensaje;
        if (!CampoNumero(c.nombre).comprobar(c.texto, valor, mensaje)) {
            // Goes straight to the port because the local string hides the function mensaje, and
            // because this one is shown as an error.
            damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
            return false;
        }
    }
    return true;
}

}  // namespace

int EdicionFactores::numeroTipos() { return static_cast<int>(tipos().size()); }

// An index outside the table gives an empty text here and in textoCurvaTipo, and an empty list in
// roles.
std::string EdicionFactores::textoTablaTipo(int p) {
    return p >= 0 && p < numeroTipos() ? tipos()[p].textoTabla : "";
}

std::string EdicionFactores::textoCurvaTipo(int p) { return p >= 0 && p < numeroTipos() ? tipos()[p].textoCurva : ""; }

std::vector<RolFactor> EdicionFactores::roles(int p) {
    return p >= 0 && p < numeroTipos() ? tipos()[p].roles : std::vector<RolFactor>();
}

// Compares with the table captions and needs the exact text; a curve caption, where worded
// differently, gives an empty class. Curves get theirs from RejillasFactor.
std::string EdicionFactores::dameClaseTablaEquipo(const std::string& textoTabla) {
    for (const auto& t : tipos())
        if (textoTabla == t.textoTabla) return t.clase;
    return std::string();
}

bool EdicionFactores::aceptarCurva(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                   const DatosFactor& d) {
    // The empty fields are gathered first, so one message names them all.
    ListaTextos vacios;
    if (d.nombre.empty()) vacios.push_back("Nombre de la Curva");
    if (d.tipoEquipo.empty()) vacios.push_back("Tipo de Equipo");
    if (d.tipoPropiedad.empty()) vacios.push_back("Tipo de Curva");
    if (!vacios.empty()) {
        mensaje(vistaGeneral::textoCamposVacios(vacios));
        return false;
    }
    if (!celdasConNumeros(Curva::codigo, d)) return false;
    // A new curve starts under a generated name and gets the typed one further down, if it may
    // have it.
    Curva* curva = buscar<Curva>(nuevo ? factores()->crearHijoNombreUnico("Curva", Curva::codigo) : nombreAnterior);
    if (!curva) return true;
    // The old contents go only after the checks have passed and the curve has been found.
    curva->borrarCoeficientes();
    // The exponents are added row by row, which gives the flat order Curva expects: all those of
    // term 1, then those of term 2.
    for (int f = 1; f < d.valores.dameFilas(); ++f) curva->anadirCoeficiente(d.valores.celda(1, f));
    for (int f = 1; f < d.valores.dameFilas(); ++f)
        for (int c = 2; c < d.valores.dameColumnas(); ++c) curva->anadirExponente(d.valores.celda(c, f));
    curva->borrarVariables();
    for (int c = 1; c < d.variables.dameColumnas(); ++c) curva->anadirNombreVariable(d.variables.celda(c, 1));
    for (int c = 1; c < d.variables.dameColumnas(); ++c) curva->anadirMaximoVariable(d.variables.celda(c, 2));
    for (int c = 1; c < d.variables.dameColumnas(); ++c) curva->anadirMinimoVariable(d.variables.celda(c, 3));
    curva->ponTexto("tipoObjeto", RejillasFactor::dameClaseTipoEquipo(d.tipoEquipo));
    curva->ponTexto("tipoPropiedad", d.tipoPropiedad);
    // Column 0 holds captions, so three columns mean two variables. The exponents are grouped by
    // this number, so it must equal the exponent columns of the values grid, which then has four.
    curva->ponReal("numeroVariablesIndependientes", static_cast<float>(d.variables.dameColumnas() - 1));
    // Only a new name asks whether an equipment uses the curve: one left as it was says nothing.
    const bool libre = nuevo || (d.nombre != nombreAnterior && !vistaGeneral::factorEnUso(nombreAnterior, true));
    // The typed name is asked about with false, so no message comes from that question. A curve
    // that may not be renamed keeps its old name, with the new values already stored.
    if (libre && !vistaGeneral::factorEnUso(d.nombre, false)) curva->ponNombre(d.nombre);
    marcarModificado(*curva, modificado);
    return true;
}

bool EdicionFactores::aceptarTablasTip1(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                        const DatosFactor& d) {
    if (!celdasConNumeros(64, d)) return false;
    // Unlike a curve, a table of one variable may come without a name, and a new one then asks for
    // "TablaTip1".
    const std::string deseado = d.nombre.empty() ? "TablaTip1" : d.nombre;
    auto* tabla = buscar<TablaComportamiento>(nuevo ? factores()->crearHijo(deseado, 64, 0) : nombreAnterior);
    if (!tabla) return true;
    tabla->borrarValores();
    // Each row adds one value of the variable and one result, which keeps the two lists of equal
    // length and in step.
    for (int f = 0; f < d.valores.dameFilas(); ++f) {
        tabla->anadirValorVI(d.valores.celda(0, f));
        tabla->anadirValorVD(d.valores.celda(1, f));
    }
    tabla->ponTexto("TipoTabla", dameClaseTablaEquipo(d.tipoEquipo));
    tabla->ponTexto("SubTipo", d.tipoPropiedad);
    // A refused name affects the name alone: the values, kind and property above are already
    // stored. The taken name is looked for first, so that case gives one message and the question
    // about use is not asked.
    if (!nuevo && d.nombre != nombreAnterior) {
        if (factores()->buscarPorNombre(d.nombre)) mensaje("Ya existe un factor de correcci\xF3n con ese nombre");
        else if (!vistaGeneral::factorEnUso(nombreAnterior, true)) tabla->ponNombre(d.nombre);
    }
    escribirVariables(*tabla, d, 1);
    marcarModificado(*tabla, modificado);
    return true;
}

// The table of two or three variables a new or edited accept writes to: a new one under
// a generated name (the typed one when free, else told), an edited one only while no
// equipment uses it (null: nothing changes). A used table left as it was is told nothing.
TablaComportamiento* EdicionFactores::tablaNueva(bool nuevo, const std::string& nombreAnterior, int codigo,
                                                 const std::string& nombre, bool modificado) {
    if (!nuevo) {
        const bool intacta = !modificado && nombre == nombreAnterior;
        // The use is asked about in both cases; the flag just decides whether the user is told. An
        // unchanged table in use also gives null, which the callers take as accepted.
        return vistaGeneral::factorEnUso(nombreAnterior, !intacta) ? nullptr : buscar<TablaComportamiento>(nombreAnterior);
    }
    // The table exists under its generated name before the typed one is looked for, so when that
    // is taken there is still a table to fill, and the message can say its name.
    const std::string generado = factores()->crearHijoNombreUnico("tabla", static_cast<unsigned char>(codigo));
    auto* tabla = buscar<TablaComportamiento>(generado);
    if (factores()->buscarPorNombre(nombre))
        mensaje("Ya existe un factor de correcci\xF3n con ese nombre se renombrara a: " + generado);
    else if (tabla)
        tabla->ponNombre(nombre);
    return tabla;
}

// Kind and property of a new table, or the new name of an edited one, then its variables.
void EdicionFactores::completarTabla(TablaComportamiento& tabla, bool nuevo, const std::string& nombreAnterior,
                                     bool modificado, const DatosFactor& d, int variables) {
    // A new table already got its name in tablaNueva, so only an edited one is renamed here.
    // Whether the old name is in use is not asked again, since tablaNueva gives null for such a
    // table. Kind and property stay as they were on an edit.
    if (nuevo) {
        tabla.ponTexto("TipoTabla", dameClaseTablaEquipo(d.tipoEquipo));
        tabla.ponTexto("SubTipo", d.tipoPropiedad);
    } else if (d.nombre != nombreAnterior && !vistaGeneral::factorEnUso(d.nombre, true)) {
        tabla.ponNombre(d.nombre);
    }
    escribirVariables(tabla, d, variables);
    marcarModificado(tabla, modificado);
}

bool EdicionFactores::aceptarTablasTip2(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                        const DatosFactor& d) {
    if (!celdasConNumeros(65, d)) return false;
    // Comes before borrarValores, so a table that an equipment uses keeps its values.
    TablaComportamiento* tabla = tablaNueva(nuevo, nombreAnterior, 65, d.nombre, modificado);
    if (!tabla) return true;
    tabla->borrarValores();
    const RejillaTextos& r = d.valores;
    // Adds the first variable, then the second, then the values row by row with the column
    // changing fastest. A grid of 4 columns and 5 rows gives 2 and 3 variable values and 6
    // results.
    for (int c = 2; c < r.dameColumnas(); ++c) tabla->anadirValorVI(r.celda(c, 1), 1);
    for (int f = 2; f < r.dameFilas(); ++f) tabla->anadirValorVI(r.celda(1, f), 2);
    for (int f = 2; f < r.dameFilas(); ++f)
        for (int c = 2; c < r.dameColumnas(); ++c) tabla->anadirValorVD(r.celda(c, f));
    completarTabla(*tabla, nuevo, nombreAnterior, modificado, d, 2);
    return true;
}

bool EdicionFactores::aceptarTablasTip3(bool nuevo, const std::string& nombreAnterior, bool modificado,
                                        const DatosFactor& d) {
    if (!celdasConNumeros(66, d)) return false;
    TablaComportamiento* tabla = tablaNueva(nuevo, nombreAnterior, 66, d.nombre, modificado);
    if (!tabla) return true;
    tabla->borrarValores();
    const RejillaTextos& r = d.valores;
    // The number passed with a value says which variable it belongs to: pages 1, columns 2, rows
    // 3, as celdasNumero names them.
    for (const auto& v : d.valoresVI1) tabla->anadirValorVI(v, 1);
    for (int c = 2; c < r.dameColumnas(); ++c) tabla->anadirValorVI(r.celda(c, 1), 2);
    for (int f = 2; f < r.dameFilas(); ++f) tabla->anadirValorVI(r.celda(1, f), 3);
    // Already in page, row and column order, so it is stored as it comes. Two pages of 3 columns
    // and 2 rows need 12 values, and the count is not compared here.
    for (const auto& v : d.valoresTabla) tabla->anadirValorVD(v);
    completarTabla(*tabla, nuevo, nombreAnterior, modificado, d, 3);
    return true;
}
