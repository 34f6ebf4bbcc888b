/*
 * Fills, copies, writes and prints a curve kept as five lists of texts, tied together by
 * numeroVariablesIndependientes, called n below. Numbers enter the lists through anadirNumero,
 * variable names as they come. The exponents lie flat, n to a term, so exponent k of term j is
 * item j * n + k, and a change of n without new exponents regroups them. The adders append, so
 * refilling a curve starts with borrarCoeficientes and borrarVariables. Nothing here makes the
 * lists agree with n, which is why the report methods check lengths before they read.
 */
#include "Curva.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/ficheros/bdTablas.h"

#include "common/FormatoNumero.h"
#include "library/bdLibreria.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

// Largest size, on either side of zero, that anadirNumero accepts for a number.
constexpr float limiteNumero = 1.0E16f;

// Lists count from 0 and element names from 1: indice("minVI_", 0) gives "minVI_1".
std::string indice(const char* prefijo, std::size_t i) { return prefijo + std::to_string(i + 1); }

}  // namespace

Curva::Curva(const std::string& nombre) : FactCorreccion(nombre) {
    tipo = codigo;
    tipoObjeto = "Sin Definir";
    tipoPropiedad = "Sin Definir";
}

// Turns a text into a checked number and back into a text, so that equal values are held in the
// same form. valor starts at 0, and estado is needed by the check but not kept. The adders append
// whatever comes back, one item per call, so a refused text still takes its place and the items
// after it do not shift.
std::string Curva::anadirNumero(const std::string& texto) {
    float valor = 0;
    Estado estado = clGreen;
    ponRealComprobado(valor, estado, texto, -limiteNumero, limiteNumero, 0);
    return FormatoNumero::general(valor);
}

void Curva::anadirCoeficiente(const std::string& texto) { coeficientes.push_back(anadirNumero(texto)); }
void Curva::anadirExponente(const std::string& texto) { exponentes.push_back(anadirNumero(texto)); }
void Curva::anadirNombreVariable(const std::string& texto) { nombresVariables.push_back(texto); }
void Curva::anadirMaximoVariable(const std::string& texto) { maximosVariables.push_back(anadirNumero(texto)); }
void Curva::anadirMinimoVariable(const std::string& texto) { minimosVariables.push_back(anadirNumero(texto)); }

// Both lists go together because an exponent belongs to a term by its position alone.
void Curva::borrarCoeficientes() {
    coeficientes.clear();
    exponentes.clear();
}

void Curva::borrarVariables() {
    nombresVariables.clear();
    maximosVariables.clear();
    minimosVariables.clear();
}

// A property not named here leaves valor as it was, so the caller puts its own fallback there
// first.
void Curva::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "tipoObjeto") valor = tipoObjeto;
    else if (propiedad == "tipoPropiedad") valor = tipoPropiedad;
    else if (propiedad == "numeroVariablesIndependientes") valor = std::to_string(numeroVariablesIndependientes);
}

void Curva::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Modificado") valor = modificado;
}

void Curva::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "tipoObjeto") {
        // The group follows the equipment kind, so the kind is changed through here and not by
        // setting tipoObjeto alone.
        tipoObjeto = valor;
        grupo = valor;
    } else if (propiedad == "tipoPropiedad") {
        tipoPropiedad = valor;
    } else if (propiedad == "numeroVariablesIndependientes") {
        // A text that is no count is refused like any ranged text, never thrown.
        Estado estado = clGreen;
        ponEnteroComprobado(numeroVariablesIndependientes, estado, valor, 0, 100, 1);
    }
}

// Unlike ponTexto this checks no range, and the cast drops the fraction: 2.9 becomes 2. The caller
// must bring a whole count that is not negative.
void Curva::ponReal(const std::string& propiedad, float valor) {
    if (propiedad == "numeroVariablesIndependientes") numeroVariablesIndependientes = static_cast<int>(valor);
}

void Curva::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Modificado") modificado = valor;
}

// The mark is set on a yes and not removed otherwise, so a curve already marked as library stays
// so.
void Curva::leer(LeerBDL* lector) {
    if (bdLibreria::leerSi(lector, "LIBRARY")) marcarLibreria();
}

// Name and library mark are all this format holds of a curve; its variables, coefficients and
// exponents are written by the XML methods.
void Curva::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = CURVE\n", nombreCompleto.c_str());
    std::fprintf(f, esLibreria() ? "     LIBRARY       =  YES\n" : "     LIBRARY       =  NO\n");
    std::fprintf(f, "    ..\n");
}

void Curva::escribirVastron(FILE* f) {
    std::fprintf(f, "\"%s\" = CURVE\n", nombreCompleto.c_str());
    std::fprintf(f, "    ..\n");
}

// The number of variables comes from the caller, not from the element, and decides how many
// numbered names are looked for. Everything is appended, so a curve that already had items would
// keep them in front. The equipment kind and curve kind are not read here either.
void Curva::leerXML(int numeroVariables, pugi::xml_node elemento) {
    numeroVariablesIndependientes = numeroVariables;
    std::string texto;
    for (int i = 0; i < numeroVariables; ++i) {
        if (nodoXML::leerTexto(elemento, indice("nombreVI_", i), texto)) anadirNombreVariable(texto);
        if (nodoXML::leerTexto(elemento, indice("minVI_", i), texto)) anadirMinimoVariable(texto);
        if (nodoXML::leerTexto(elemento, indice("maxVI_", i), texto)) anadirMaximoVariable(texto);
    }
    // A missing list keeps what the curve holds.
    if (nodoXML::leerTexto(elemento, "coeficientes", texto))
        for (const std::string& t : nodoXML::trocear(texto)) anadirCoeficiente(t);
    if (nodoXML::leerTexto(elemento, "exponentes", texto))
        for (const std::string& t : nodoXML::trocear(texto)) anadirExponente(t);
    // texto must be filled before it is read as a boolean, which the order of the && ensures. A
    // missing or unreadable mark leaves the present one.
    unsigned char valor = 0;
    if (nodoXML::leerTexto(elemento, "Modificado", texto) && nodoXML::leerBooleano(texto, valor))
        ponBooleano("Modificado", valor);
}

// Writes the texts as held, in the form leerXML reads back: plain lists under "coeficientes" and
// "exponentes". The numbered elements follow the length of their own list and not n.
void Curva::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "CurvaComportamiento", nombre);
    nodoXML::anadirTexto(e, "tipoObjeto", tipoObjeto);
    nodoXML::anadirTexto(e, "tipoPropiedad", tipoPropiedad);
    for (std::size_t i = 0; i < nombresVariables.size(); ++i)
        nodoXML::anadirTexto(e, indice("nombreVI_", i), nombresVariables[i]);
    for (std::size_t i = 0; i < minimosVariables.size(); ++i)
        nodoXML::anadirTexto(e, indice("minVI_", i), minimosVariables[i]);
    for (std::size_t i = 0; i < maximosVariables.size(); ++i)
        nodoXML::anadirTexto(e, indice("maxVI_", i), maximosVariables[i]);
    nodoXML::anadirTexto(e, "coeficientes", nodoXML::unir(coeficientes));
    nodoXML::anadirTexto(e, "exponentes", nodoXML::unir(exponentes));
    nodoXML::anadirTexto(e, "numeroVariablesIndependientes",
                         FormatoNumero::flotanteConPunto(static_cast<float>(numeroVariablesIndependientes)));
    nodoXML::anadirTexto(e, "Modificado", nodoXML::textoBooleano(modificado));
}

// With n = 2 and exponents 0, 0, 1, 0, 2, 1 the loop starts at item 2 and builds "1/0;2/1;", and
// dropping the last separator gives "1/0;2/1".
std::string Curva::textoExponentesVELTA() const {
    const std::size_t n = numeroVariablesIndependientes > 0 ? numeroVariablesIndependientes : 0;
    // Returning here also keeps the remainder by n below from dividing by zero.
    if (n == 0) return std::string();
    std::string texto;
    // Starting at n, a multiple of n, keeps i in step with the terms: (i + 1) % n is 0 just at the
    // last exponent of a term, which gets the ';'.
    for (std::size_t i = n; i < exponentes.size(); ++i)
        texto += FormatoNumero::cambiarComaPorPunto(exponentes[i]) + ((i + 1) % n ? "/" : ";");
    // With a single term the loop adds nothing, and pop_back on an empty string is undefined.
    if (!texto.empty()) texto.pop_back();
    return texto;
}

// Differs from escribirXML in the form of the values: decimal commas become points, coefficients
// and exponents go in quotation marks, the exponents are grouped by term without the first one,
// and the "Modificado" mark is left out.
void Curva::escribirXMLElemento(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "CurvaComportamiento", nombre);
    nodoXML::anadirTexto(e, "tipoObjeto", tipoObjeto);
    nodoXML::anadirTexto(e, "tipoPropiedad", tipoPropiedad);
    nodoXML::anadirTexto(e, "numeroVariablesIndependientes",
                         FormatoNumero::flotanteConPunto(static_cast<float>(numeroVariablesIndependientes)));
    const auto anadirLista = [&e](const char* prefijo, const ListaTextos& lista) {
        for (std::size_t i = 0; i < lista.size(); ++i)
            nodoXML::anadirTexto(e, indice(prefijo, i), FormatoNumero::cambiarComaPorPunto(lista[i]));
    };
    anadirLista("nombreVI_", nombresVariables);
    anadirLista("minVI_", minimosVariables);
    anadirLista("maxVI_", maximosVariables);
    ListaTextos coef;
    // The points go into a separate list, so the texts the curve holds stay as they are.
    for (const std::string& c : coeficientes) coef.push_back(FormatoNumero::cambiarComaPorPunto(c));
    nodoXML::anadirTexto(e, "coeficientes", nodoXML::entrecomillar(nodoXML::unir(coef)));
    nodoXML::anadirTexto(e, "exponentes", nodoXML::entrecomillar(textoExponentesVELTA()));
}

void Curva::escribirPDFZenda(DocumentoPDFZenda& documento) {
    // A curve not marked as modified prints nothing, not even its titles.
    if (!modificado) return;
    documento.escribirTitulo("Definicion del factor de correcci\xF3n: Curva", 1);
    documento.escribirTitulo("Propiedades de la curva", 2);
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
    filasInforme::etiquetaValor(documento, "Tipo Equipo", tipoObjeto);
    filasInforme::etiquetaValor(documento, "Tipo curva", tipoPropiedad);
    escribirPDFVariables(documento);
    escribirPDFTerminos(documento);
    documento.bajarLinea();
}

void Curva::escribirPDFVariables(DocumentoPDFZenda& documento) {
    documento.escribirTitulo("Propiedades variables", 2);
    // Lists shorter than n print what they hold.
    for (int i = 0; i < numeroVariablesIndependientes; ++i) {
        // Both branches become a std::string returned by value, so a missing item prints as an
        // empty text and no reference to a temporary is left.
        const auto item = [i](const ListaTextos& l) { return i < static_cast<int>(l.size()) ? l[i] : ""; };
        filasInforme::fila(documento, {"Vi" + std::to_string(i + 1)}, {filasInforme::ancho(1)}, {"Black"});
        filasInforme::etiquetaValor(documento, "Nombre", item(nombresVariables));
        filasInforme::etiquetaValor(documento, "M\xE1ximo", item(maximosVariables));
        filasInforme::etiquetaValor(documento, "Minimo", item(minimosVariables));
    }
}

void Curva::escribirPDFTerminos(DocumentoPDFZenda& documento) {
    documento.escribirTitulo("Valor variables", 2);
    const int n = numeroVariablesIndependientes;
    // The width is shared by the label column, the coefficient column and one column per named
    // variable: two names give a quarter each. The columns themselves are counted by n, so the row
    // fits when there are as many names as variables.
    const std::string w = filasInforme::ancho(1.0 / (nombresVariables.size() + 2), 9);
    ListaTextos textos = {"", "Coeficientes"};
    for (int k = 1; k <= n; ++k) textos.push_back("Exp. Vi" + std::to_string(k));
    filasInforme::fila(documento, textos, ListaTextos(textos.size(), w), ListaTextos(textos.size(), "Black"));
    for (std::size_t j = 0; j < coeficientes.size(); ++j) {
        textos = {"T\xE9rmino " + std::to_string(j + 1), coeficientes[j]};
        ListaTextos estilos = {"Black", "Normal"};
        for (int k = 0; k < n; ++k) {
            // With n = 2 the exponents of the second term (j = 1) are items 2 and 3. A cell past
            // the end of the list stays empty, which keeps the row as long as its header.
            const std::size_t p = j * n + k;
            textos.push_back(p < exponentes.size() ? exponentes[p] : "");
            estilos.push_back("Normal");
        }
        filasInforme::fila(documento, textos, ListaTextos(textos.size(), w), estilos);
    }
}

// Carries no coefficients, exponents or variables; copiarEn does that.
void Curva::copiar(ObjetoBase* origen) {
    origen->dameTexto("Nombre completo", nombreCompleto);
    if (origen->esLibreria()) marcarLibreria();
}

// Makes a curve in the given list and fills it item by item. It returns the name the copy really
// got, which can differ from the source's when nombreUnico is set, or an empty text when the
// source is no curve, the list does not exist or the new entry is not found as a curve.
std::string Curva::copiarEn(unsigned char tipoLista, ObjetoBase* origen, unsigned char nombreUnico) {
    auto* fuente = dynamic_cast<Curva*>(origen);
    bdTablas* lista = bdTablas::dameInstancia(tipoLista);
    if (!fuente || !lista) return std::string();
    const std::string n = nombreUnico ? lista->crearHijoNombreUnico(fuente->nombre, codigo)
                                      : lista->crearHijo(fuente->nombre, codigo, 0);
    auto* copia = dynamic_cast<Curva*>(lista->buscarEntrada(n));
    if (!copia) return std::string();
    for (const std::string& c : fuente->coeficientes) copia->anadirCoeficiente(c);
    for (const std::string& e : fuente->exponentes) copia->anadirExponente(e);
    // The variable lists are copied whole, also when shorter or longer than n.
    for (const std::string& v : fuente->nombresVariables) copia->anadirNombreVariable(v);
    for (const std::string& v : fuente->maximosVariables) copia->anadirMaximoVariable(v);
    for (const std::string& v : fuente->minimosVariables) copia->anadirMinimoVariable(v);
    // Passing through ponTexto also sets the copy's group and checks the count. The modified mark
    // is not among these, so it is not carried over.
    for (const char* p : {"tipoObjeto", "tipoPropiedad", "numeroVariablesIndependientes"}) {
        std::string texto;
        fuente->dameTexto(p, texto);
        copia->ponTexto(p, texto);
    }
    return copia->nombre;
}

// List 3 is the project's and list 4, used by copiarAReferencia, the reference's.
std::string Curva::copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) {
    return copiarEn(3, origen, nombreUnico);
}

std::string Curva::copiarAReferencia(ObjetoBase* origen, unsigned char nombreUnico) {
    return copiarEn(4, origen, nombreUnico);
}

void Curva::dameFilasInforme(ListaTextos& filas) {
    filas.push_back(nombreCompleto);
    // A curve of the project's own shows "SI", one marked as library "--".
    filas.push_back(esLibreria() ? "--" : "SI");
}
