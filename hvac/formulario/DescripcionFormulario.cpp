/*
 * Turns one bracketed section of a comma-separated text into an ordered list of form controls,
 * each holding the index of its container. The section header is found first, then each line
 * becomes at most one control, and an edit box or a combo also consumes the lines that follow it
 * through the same Lector. Container indices kept between lines decide where the next control
 * goes, so the lines must be handled in text order. A failure goes through fallo, which empties
 * the list.
 */
#include "hvac/formulario/DescripcionFormulario.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

namespace {

// Kind words, tested as prefixes in this order, and the kind names they record.
const std::pair<const char*, const char*> kTipos[] = {
    {"Label", "TLabel"},       {"Edit", "TEdit"},         {"Line", "TBevel"},     {"Imagen", "TImage"},
    {"Chequeo", "TChequeo"},   {"Pagina", "TPageControl"}, {"Pesta\xF1" "a", "TTabSheet"},
    {"Combo", "TComboBox"},    {"Grupo", "TGroupBox"},    {"Radio", "TRadio"},
};

// Only one real conversion is taken as a display format: the text is a printf format.
bool formatoValido(const std::string& formato) {
    // The whole text must match, so "%.2f" and "%6.1f" pass while "%d" fails: snprintf is handed a
    // double, and an integer conversion would read the wrong kind of argument.
    static const std::regex real("%[-+ #0]*[0-9]{0,2}(\\.[0-9]{1,2})?[fFeEgG]");
    return formato == "%s" || std::regex_match(formato, real);
}

}  // namespace

std::string ValLimYDef::formatear(double valor) const {
    if (esTexto() || !formatoValido(formato)) return std::string();
    char texto[128];
    std::snprintf(texto, sizeof texto, formato.c_str(), valor);
    return texto;
}

bool ValLimYDef::esEntero() const {
    if (esTexto() || formato.empty()) return false;
    const char conversion = formato.back();
    return conversion == 'd' || conversion == 'i' || formato.find(".0f") != std::string::npos;
}

int DescripcionControl::izquierda(int anchoReal) const {
    if (alineacion == "i") return x;
    // With x 380 and a real width of 100 the left edge is 280, which keeps the right edge on x
    // whatever width the control really takes.
    if (alineacion == "d") return x - anchoReal;
    return 0;
}

// The lines of the text in order, each with whether a line end closed it.
struct DescripcionFormulario::Lector {
    explicit Lector(const std::string& texto) : entrada(texto) {}
    bool siguiente(std::string& linea, bool& terminada) {
        if (!std::getline(entrada, linea)) return false;
        // getline meets the end of the input only when no line feed closed the line, so a last
        // line without one comes out as not terminated.
        terminada = !entrada.eof();
        ++numero;
        return true;
    }
    std::istringstream entrada;
    int numero = 0;
};

// Returns false so that callers can return its result directly, and drops the controls read so far
// so that no half section stays visible.
bool DescripcionFormulario::fallo(const std::string& texto) {
    error_ = texto;
    controles_.clear();
    return false;
}

std::string DescripcionFormulario::quitarFinLinea(const std::string& texto) {
    // getline takes the line feed but leaves the CR of a CR LF pair, which is cut here.
    return texto.substr(0, texto.find_first_of("\r\n"));
}

int DescripcionFormulario::leerEntero(const std::string& texto) {
    return static_cast<int>(std::strtol(texto.c_str(), nullptr, 10));
}

std::vector<std::string> DescripcionFormulario::separarCampos(const std::string& linea) {
    if (!linea.empty() && linea[0] == ';') return {";"};
    // Starting with one field means the result is never empty, so campos[0] can be read even for a
    // blank line. "Edit, 5,Pot" gives "Edit", "5" and "Pot"; blanks before a comma stay in their
    // field.
    std::vector<std::string> campos(1);
    for (std::size_t i = 0; i < linea.size() && linea[i] != '\n' && linea[i] != '\r'; ++i) {
        if (linea[i] != ',') {
            campos.back() += linea[i];
            continue;
        }
        campos.emplace_back();
        while (i + 1 < linea.size() && (linea[i + 1] == ' ' || linea[i + 1] == '\t')) ++i;
    }
    return campos;
}

bool DescripcionFormulario::leerFichero(const std::string& ruta, const std::string& seccion) {
    std::string contenido;
    try {
        contenido = leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        return fallo("No se puede abrir el fichero: Control.\n");
    }
    return leer(contenido, seccion);
}

bool DescripcionFormulario::leer(const std::string& contenido, const std::string& seccion) {
    controles_.clear();
    error_.clear();
    // An index left from the section read before would point into the list just cleared.
    padreActual_ = padreAnterior_ = controlPaginasActual_ = restantesGrupo_ = -1;
    // The closing bracket takes part in the comparison, so [Caldera] does not match [Caldera2],
    // while text after the bracket is ignored.
    const std::string cabecera = "[" + seccion + "]";
    Lector lector(contenido);
    std::string linea;
    bool terminada = false;
    bool encontrada = false;
    while (!encontrada && lector.siguiente(linea, terminada)) encontrada = linea.compare(0, cabecera.size(), cabecera) == 0;
    if (!encontrada) return fallo("La secci\xF3n no ha sido encontrada.");
    // The section ends at the next line that starts with a bracket or at the end of the text. A
    // last line with no line end is not turned into a control.
    while (lector.siguiente(linea, terminada) && terminada && (linea.empty() || linea[0] != '[')) {
        if (linea.size() > maxLinea) return fallo("L\xEDnea " + std::to_string(lector.numero) + " de control.txt demasiado larga");
        const auto campos = separarCampos(linea);
        if (!crearControl(campos, lector)) return false;
    }
    return true;
}

bool DescripcionFormulario::crearControl(const std::vector<std::string>& campos, Lector& lector) {
    const std::string& palabra = campos[0];
    if (palabra == ";" || palabra.rfind("Form", 0) == 0) return true;
    const std::string donde = " (l\xEDnea " + std::to_string(lector.numero) + " de control.txt)";
    if (campos.size() > maxCampos) return fallo("Demasiados campos en un control" + donde);
    for (const auto& campo : campos)
        if (campo.size() > maxCampo) return fallo("Campo demasiado largo: " + campo.substr(0, 20) + "..." + donde);
    const char* tipo = nullptr;
    for (const auto& [palabraTipo, nombreTipo] : kTipos)
        if (palabra.rfind(palabraTipo, 0) == 0) {
            tipo = nombreTipo;
            break;
        }
    // An unknown kind word, or a blank line, is skipped without an error.
    if (!tipo) return true;
    // A field the line lacks reads as empty, and as 0 where a number is wanted, so a short line is
    // accepted. The empty text also replaces a member's initial "no".
    auto campo = [&](std::size_t i) { return i < campos.size() ? campos[i] : std::string(); };
    auto numero = [&](std::size_t i) { return leerEntero(campo(i)); };
    DescripcionControl c;
    c.tipo = tipo;
    c.tag = numero(1);
    // Copied because c is moved into the list before the last tests on the kind.
    const std::string t = tipo;
    if (t == "TLabel") {
        c.nombre = campo(2), c.alineacion = campo(3), c.x = numero(4), c.top = numero(5), c.texto = campo(6);
        c.condicion = campo(7), c.soloTerciario = !campo(8).empty();
    } else if (t == "TEdit" || t == "TComboBox") {
        c.nombre = campo(2), c.ayuda = campo(3), c.alineacion = campo(4), c.x = numero(5), c.top = numero(6);
        c.ancho = numero(7), c.condicion = campo(8), c.soloTerciario = t == "TEdit" && campo(9) == "PyMT";
    } else if (t == "TBevel") {
        c.alineacion = campo(2), c.x = numero(3), c.top = numero(4), c.ancho = numero(5), c.alto = 2;
        c.condicion = campo(6);
    } else if (t == "TImage") {
        c.alineacion = "i", c.x = numero(2), c.top = numero(3), c.condicion = campo(5);
    } else if (t == "TChequeo" || t == "TRadio") {
        c.nombre = campo(2), c.ayuda = campo(3), c.alineacion = campo(4), c.x = numero(5), c.top = numero(6);
        c.ancho = numero(7), c.texto = campo(8), c.marcado = numero(9) != 0, c.condicion = campo(10);
    } else if (t == "TGroupBox") {
        c.cuenta = numero(2), c.alineacion = campo(3), c.x = numero(4), c.top = numero(5), c.ancho = numero(6);
        c.alto = numero(7), c.texto = campo(8), c.condicion = campo(9);
    } else if (t == "TPageControl") {
        c.alineacion = "i", c.x = 380, c.ancho = 550, c.top = numero(2), c.alto = numero(3);
    } else {
        if (controlPaginasActual_ < 0) return fallo("Pesta\xF1" "a sin control de p\xE1ginas" + donde);
        c.texto = campo(2);
    }
    if (t == "TEdit" && !leerLimites(c, lector)) return false;
    if (t == "TComboBox" && !leerItems(c, lector)) return false;
    // Placed before the container indices change below, so a group box gets the container around
    // it and not itself.
    situarEnPadre(c);
    controles_.push_back(std::move(c));
    if (t == "TGroupBox") {
        // With a count of 2 the next two plain controls get this group as parent, then
        // padreActual_ goes back to padreAnterior_. Group boxes, page controls and tabs do not use
        // up the count.
        restantesGrupo_ = controles_.back().cuenta;
        padreAnterior_ = padreActual_;
        padreActual_ = static_cast<int>(controles_.size()) - 1;
    } else if (t == "TPageControl") {
        controlPaginasActual_ = static_cast<int>(controles_.size()) - 1;
    } else if (t == "TTabSheet") {
        padreActual_ = static_cast<int>(controles_.size()) - 1;
    } else {
        contarControlGrupo();
    }
    return true;
}

void DescripcionFormulario::situarEnPadre(DescripcionControl& c) {
    // padreActual_ may still be the previous tab, so a tab takes the page control instead.
    c.padre = c.tipo == "TTabSheet" ? controlPaginasActual_ : padreActual_;
}

void DescripcionFormulario::contarControlGrupo() {
    // -1 stands for no open group. A control outside a group takes the counter to -2, and the last
    // branch puts it back to -1.
    --restantesGrupo_;
    if (restantesGrupo_ == 0) {
        restantesGrupo_ = -1;
        padreActual_ = padreAnterior_;
    } else if (restantesGrupo_ < -1) {
        restantesGrupo_ = -1;
    }
}

bool DescripcionFormulario::leerLimites(DescripcionControl& c, Lector& lector) {
    std::string linea;
    bool terminada = false;
    const std::string donde = " (l\xEDnea " + std::to_string(lector.numero + 1) + " de control.txt)";
    if (!lector.siguiente(linea, terminada)) return fallo("Faltan los l\xEDmites de " + c.nombre + donde);
    ValLimYDef l;
    std::istringstream items(linea);
    // The classic locale keeps the dot as decimal sign whatever the global locale is.
    items.imbue(std::locale::classic());
    if (!(items >> l.formato >> l.minimo >> l.maximo >> l.defecto))
        return fallo("L\xEDmites incompletos de " + c.nombre + donde);
    if (!formatoValido(l.formato)) return fallo("Formato no v\xE1lido de " + c.nombre + ": " + l.formato + donde);
    // A default of exactly -999 announces one more line with the formula. The value has an exact
    // float form, so the equality test is reliable.
    if (l.defecto == -999.0f) {
        if (!lector.siguiente(linea, terminada)) return fallo("Falta la f\xF3rmula de " + c.nombre + donde);
        l.formula = quitarFinLinea(linea);
        if (l.formula.size() > 99) return fallo("F\xF3rmula demasiado larga de " + c.nombre + donde);
    }
    c.texto = l.formatear(l.defecto);
    c.limites = std::move(l);
    return true;
}

bool DescripcionFormulario::leerItems(DescripcionControl& c, Lector& lector) {
    std::string linea;
    bool terminada = false;
    const std::string donde = " (control.txt, " + c.nombre + ")";
    if (!lector.siguiente(linea, terminada)) return fallo("Falta la cuenta de la lista" + donde);
    // A line "3", three item lines and a line "2" give three items with the second selected. A
    // count of -999 is followed by the name of a list instead, and other negative counts take no
    // further line.
    const int cuenta = leerEntero(linea);
    if (cuenta == -999) {
        if (!lector.siguiente(linea, terminada)) return fallo("Falta el nombre de la lista" + donde);
        c.lista = quitarFinLinea(linea);
        return true;
    }
    for (int i = 0; i < cuenta; ++i) {
        if (!lector.siguiente(linea, terminada)) return fallo("Faltan elementos de la lista" + donde);
        c.items.push_back(quitarFinLinea(linea));
    }
    if (cuenta < 0) return true;
    if (!lector.siguiente(linea, terminada)) return fallo("Falta la selecci\xF3n de la lista" + donde);
    c.seleccion = leerEntero(linea);
    if (c.seleccion < 0 || c.seleccion > cuenta) c.seleccion = 0;
    return true;
}

std::string DescripcionFormulario::dameTitulo(const std::vector<DescripcionControl>& controles, int indice) {
    if (indice < 0 || indice >= static_cast<int>(controles.size())) return std::string();
    const DescripcionControl& control = controles[indice];
    // Walks back from the control and stops at the first edit box, combo or container, so of two
    // edit boxes after one label only the first takes its text. Check boxes, radios, lines and
    // images are passed over.
    for (int j = indice - 1; j >= 0; --j) {
        const DescripcionControl& c = controles[j];
        if (c.tipo == "TEdit" || c.tipo == "TComboBox" || c.esContenedor()) break;
        if (c.tipo == "TLabel" && c.padre == control.padre && !c.texto.empty()) return c.texto;
    }
    return control.ayuda != "no" ? control.ayuda : control.nombre;
}
