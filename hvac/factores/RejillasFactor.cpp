/*
 * Turns tables and curves into grids of text for display, and translates equipment classes to
 * captions and back. The table methods unfold the flat list of dependent values into rows and
 * columns, with variable 1 (variable 2 on a three-variable page) running fastest. The curve
 * methods size their grids with variablesCurva, and formula then reads the grid laid out by
 * curvaTerminos, so those two must keep the same columns. Cells that have no value stay empty.
 * Nothing is kept between calls; each grid is returned by value.
 */
#include "hvac/factores/RejillasFactor.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "hvac/factores/Curva.h"
#include "hvac/factores/TablaComportamiento.h"

namespace {

// One equipment kind: clase is the lookup key, texto the caption for curves and textoTabla the
// caption for tables.
struct TipoEquipo {
    const char* clase;
    const char* texto;
    const char* textoTabla;
};

// Captions are compared byte for byte, so a changed accent or space breaks the lookup from caption
// to class. The literals are split after \xE9 because the following "c" is a hexadecimal digit and
// would be taken into the escape.
const TipoEquipo kTipos[] = {
    {"EQ_CalefaccionElectrica", "Calefacci\xF3n el\xE9" "ctrica unizona", "Equipo de calefacci\xF3n electrica unizona"},
    {"EQ_ED_AireAire_SF", "Expansi\xF3n directa aire-aire s\xF3lo frio", "Equipo de expansi\xF3n directa aire-aire s\xF3lo frio"},
    {"EQ_ED_AireAire_BDC", "Expansi\xF3n directa aire-aire bomba de calor", "Equipo de expansi\xF3n directa aire-aire bomba de calor"},
    {"EQ_Caldera", "Caldera el\xE9" "ctrica o de combustible", "Equipo caldera el\xE9" "ctrica o combustible"},
    {"EQ_ED_AireAgua_BDC", "Expansi\xF3n directa bomba de calor aire-agua", "Equipo de expansi\xF3n directa bomba de calor aire-agua"},
    {"EQ_ED_UnidadExterior", "Unidad exterior en expansi\xF3n directa", "Equipo unidad exterior en expansi\xF3n directa"},
};

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. buscado must not be empty, as an empty text is found at every position and
// the loop would not end.
void reemplazarTodo(std::string& texto, const std::string& buscado, const std::string& nuevo) {
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + nuevo.size()))
        texto.replace(p, buscado.size(), nuevo);
}

// Item i of one of a curve's lists; "" past its end.
std::string itemDe(const Curva& curva, const std::string& (Curva::*item)(int) const, int i) {
    // Lets a curve with fewer names or limits than variables still fill its grid, with blanks in
    // the missing places.
    try {
        return (curva.*item)(i);
    } catch (const std::out_of_range&) {
        return std::string();
    }
}

}  // namespace

RejillaTextos::RejillaTextos(int columnas, int filas)
    : columnas_(columnas), filas_(filas), celdas_(static_cast<std::size_t>(columnas) * filas) {}

// Cells are stored row by row: with 4 columns, cell (1, 2) is at 2 * 4 + 1 = 9. Both coordinates
// are checked here because column 4 of row 0 would otherwise give 4, a valid index that belongs to
// cell (0, 1).
std::size_t RejillaTextos::indice(int columna, int fila) const {
    if (columna < 0 || fila < 0 || columna >= columnas_ || fila >= filas_) throw std::out_of_range("celda");
    return static_cast<std::size_t>(fila) * columnas_ + columna;
}

RejillaTextos RejillasFactor::tabla1(TablaComportamiento& tabla) {
    const int n = tabla.dameNumeroValoresVI(1);
    RejillaTextos r(2, n);
    for (int i = 0; i < n; ++i) {
        r.ponCelda(0, i, tabla.dameValorVI(i, 1));
        // A table may have fewer factors than independent values; the rest of column 1 stays
        // blank.
        if (i < tabla.dameNumeroValoresVD()) r.ponCelda(1, i, tabla.dameValorVD(i));
    }
    return r;
}

RejillaTextos RejillasFactor::tabla2(TablaComportamiento& tabla) {
    const int n1 = tabla.dameNumeroValoresVI(1), n2 = tabla.dameNumeroValoresVI(2);
    RejillaTextos r(n1 + 2, n2 + 2);
    // With n1 = 3, value 4 goes to column 2 + 4 % 3 = 3 and row 2 + 4 / 3 = 3. The bound n1 * n2
    // drops surplus values that have no cell, and also keeps the loop from dividing by zero when
    // n1 is 0.
    for (int k = 0; k < std::min(tabla.dameNumeroValoresVD(), n1 * n2); ++k)
        r.ponCelda(2 + k % n1, 2 + k / n1, tabla.dameValorVD(k));
    for (int k = 0; k < n1; ++k) r.ponCelda(2 + k, 1, tabla.dameValorVI(k, 1));
    for (int j = 0; j < n2; ++j) r.ponCelda(1, 2 + j, tabla.dameValorVI(j, 2));
    if (n1 > 0) r.ponCelda(2, 0, "Vi1");
    if (n2 > 0) r.ponCelda(0, 2, "Vi2");
    return r;
}

RejillaTextos RejillasFactor::tabla3Variable1(TablaComportamiento& tabla) {
    const int n1 = tabla.dameNumeroValoresVI(1);
    // At least one column is needed, or the "Vi1" heading of an empty table would fall outside the
    // grid and throw.
    RejillaTextos r(std::max(n1, 1), 2);
    r.ponCelda(0, 0, "Vi1");
    for (int k = 0; k < n1; ++k) r.ponCelda(k, 1, tabla.dameValorVI(k, 1));
    return r;
}

RejillaTextos RejillasFactor::tabla3Pagina(TablaComportamiento& tabla, int pagina) {
    const int n2 = tabla.dameNumeroValoresVI(2), n3 = tabla.dameNumeroValoresVI(3);
    RejillaTextos r(n2 + 2, n3 + 2);
    for (int k = 0; k < n2; ++k) r.ponCelda(2 + k, 1, tabla.dameValorVI(k, 2));
    for (int j = 0; j < n3; ++j) r.ponCelda(1, 2 + j, tabla.dameValorVI(j, 3));
    for (int j = 0; j < n3; ++j)
        for (int k = 0; k < n2; ++k) {
            // Pages count from 0 and each takes n3 * n2 values. With n2 = 3 and n3 = 2, page 1, j
            // = 1, k = 2 gives 6 + 3 + 2 = 11, shown in cell (4, 3).
            const int i = pagina * n3 * n2 + j * n2 + k;
            if (i < tabla.dameNumeroValoresVD()) r.ponCelda(2 + k, 2 + j, tabla.dameValorVD(i));
        }
    if (n2 > 0) r.ponCelda(2, 0, "Vi2");
    if (n3 > 0) r.ponCelda(0, 2, "Vi3");
    return r;
}

int RejillasFactor::variablesCurva(Curva& curva) {
    std::string texto;
    curva.dameTexto("numeroVariablesIndependientes", texto);
    char* fin = nullptr;
    const long v = std::strtol(texto.c_str(), &fin, 10);
    // strtol stops at the first character it cannot use, so "3" gives 3 while "2.5" stops at the
    // point and falls back to 2. The empty text needs its own test, since there fin already points
    // at the terminator.
    return texto.empty() || *fin != '\0' ? 2 : static_cast<int>(v);
}

RejillaTextos RejillasFactor::curvaTerminos(Curva& curva) {
    const int n = curva.dameNumeroCoeficientes(), v = variablesCurva(curva);
    RejillaTextos r(v + 2, n + 1);
    r.ponCelda(1, 0, "Coeficientes");
    for (int k = 1; k <= v; ++k) r.ponCelda(k + 1, 0, "Exponente VI" + std::to_string(k));
    for (int i = 1; i <= n; ++i) {
        r.ponCelda(0, i, "T\xE9rmino " + std::to_string(i));
        r.ponCelda(1, i, curva.dameCoeficiente(i - 1));
        for (int k = 1; k <= v; ++k) {
            // Exponents lie in one list, v for each term: with v = 2, the first exponent of term 3
            // is number 4 and goes to cell (2, 3).
            const int e = (i - 1) * v + (k - 1);
            if (e < curva.dameNumeroExponentes()) r.ponCelda(k + 1, i, curva.dameExponente(e));
        }
    }
    return r;
}

RejillaTextos RejillasFactor::curvaVariables(Curva& curva) {
    const int v = variablesCurva(curva);
    RejillaTextos r(v + 1, 4);
    r.ponCelda(0, 1, "Nombre");
    r.ponCelda(0, 2, "M\xE1ximo");
    r.ponCelda(0, 3, "M\xEDnimo");
    for (int k = 1; k <= v; ++k) {
        r.ponCelda(k, 0, "VI" + std::to_string(k));
        r.ponCelda(k, 1, itemDe(curva, &Curva::dameNombreVariable, k - 1));
        r.ponCelda(k, 2, itemDe(curva, &Curva::dameMaximoVariable, k - 1));
        r.ponCelda(k, 3, itemDe(curva, &Curva::dameMinimoVariable, k - 1));
    }
    return r;
}

// The height comes to 25 * n + 3: 7 rows give 178 and a 133 by 178 grid, while 8 rows give 203 and
// so 153 by 200, the extra 20 being for the scroll bar.
std::pair<int, int> RejillasFactor::tamanoTabla1(int n) {
    const int columna = 64, fila = 24, linea = 1;
    const int ancho = 2 * columna + 3 * linea + 2;
    const int alto = (n + 1) * linea + n * fila + 2;
    return alto > 199 ? std::make_pair(ancho + 20, 200) : std::make_pair(ancho, alto);
}

std::string RejillasFactor::formula(const RejillaTextos& t) {
    std::string f;
    // Row 0 and column 0 hold headings, so terms start at row 1, with the coefficient in column 1
    // and the exponents from column 2.
    for (int i = 1; i < t.dameFilas(); ++i) {
        std::string termino = t.celda(1, i);
        for (int j = 2; j < t.dameColumnas(); ++j) termino += " VI" + std::to_string(j - 1) + "^" + t.celda(j, i);
        f += termino + " + ";
    }
    // Takes off the " + " left after the last term; a grid with only its heading row gives an
    // empty text.
    if (f.size() >= 3) f.erase(f.size() - 3);
    for (int k = 1; k < t.dameColumnas(); ++k) {
        // The leading space belongs to the searched text, so dropping a variable with exponent 0
        // also drops its separator: "3 VI1^1 VI2^0" becomes "3 VI1".
        const std::string v = " VI" + std::to_string(k);
        reemplazarTodo(f, v + "^0", "");
        reemplazarTodo(f, v + "^1", v);
        reemplazarTodo(f, v + "^2", v + "\xB2");
        reemplazarTodo(f, v + "^3", v + "\xB3");
    }
    // A negative coefficient arrives as "2 VI1 + -0.5 VI1\xB2" and its own sign replaces the plus.
    reemplazarTodo(f, " + -", " - ");
    return f;
}

std::string RejillasFactor::dameTextoTipoEquipo(const std::string& clase) {
    for (const auto& t : kTipos)
        if (clase == t.clase) return t.texto;
    return std::string();
}

std::string RejillasFactor::dameTextoTablaEquipo(const std::string& clase) {
    for (const auto& t : kTipos)
        if (clase == t.clase) return t.textoTabla;
    return std::string();
}

// Takes the curve caption only; a table caption finds nothing here and gives "".
std::string RejillasFactor::dameClaseTipoEquipo(const std::string& texto) {
    for (const auto& t : kTipos)
        if (texto == t.texto) return t.clase;
    return std::string();
}
