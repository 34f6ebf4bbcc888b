/*
 * Stores a behaviour table's values, names and limits and carries them to and from XML, into the
 * report and into copies. Values enter through anadirValor, which applies the ranges of forma_ and
 * keeps the result as text; names and limits enter through ponTexto, under property names that end
 * in the variable's number. leerXML and copiarEn use these same entries, so loaded and copied data
 * get the same treatment as edited data. Value lists are only appended to, so a table must be
 * emptied with borrarValores before it is refilled. forma_ decides how many of the three variable
 * slots count.
 */
#include "TablaComportamiento.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/ficheros/bdTablas.h"

#include "common/FormatoNumero.h"
#include "library/bdLibreria.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

// Bounds the minimum and maximum of a variable in ponTexto; the tabulated values have their own
// ranges in forma_.
constexpr float limiteRango = 999999;

// Builds both XML child names and property names, such as "valoresVI_2"; variable counts from 1.
std::string indice(const char* prefijo, int variable) { return prefijo + std::to_string(variable); }

}  // namespace

// forma_ is a reference, so the Forma passed in must outlive the table. Its code becomes tipo,
// which copiarEn compares to make sure that source and copy have the same shape.
TablaComportamiento::TablaComportamiento(const std::string& nombre, const Forma& forma)
    : FactCorreccion(nombre), forma_(forma) {
    tipo = forma.codigo;
    nombreCompleto = nombre;
}

// The text goes through a float and back, so what is stored is the normalised number and not the
// text given: 0.1234567 is held as 0.123457. valor starts at 0, which is what gets stored if the
// check leaves it untouched. The status it reports is dropped.
std::string TablaComportamiento::anadirValor(const std::string& texto, float minimo, float maximo) {
    float valor = 0;
    Estado sinEstado = clGreen;
    ponRealComprobado(valor, sinEstado, texto, minimo, maximo, 0);
    return FormatoNumero::general(valor);
}

// variable must be from 1 to 3, since it indexes valoresVI directly; it is not compared with the
// number of variables of this size.
void TablaComportamiento::anadirValorVI(const std::string& texto, int variable) {
    valoresVI[variable - 1].push_back(anadirValor(texto, forma_.minimoVI, forma_.maximoVI));
}

void TablaComportamiento::anadirValorVD(const std::string& texto) {
    valoresVD.push_back(anadirValor(texto, forma_.minimoVD, forma_.maximoVD));
}

void TablaComportamiento::borrarValores() {
    for (ListaTextos& l : valoresVI) l.clear();
    valoresVD.clear();
}

std::string TablaComportamiento::valorVD(std::size_t posicion) const {
    return posicion < valoresVD.size() ? valoresVD[posicion] : std::string();
}

// Accepts either prefix followed by exactly one character: "MinVarInd2" gives 2 in a table of two
// or three variables and 0 in a table of one. Because 0 counts as false, callers can test the
// result directly in an if and go on to the next property.
int TablaComportamiento::variableDe(const std::string& propiedad, const char* corto, const char* largo) const {
    for (const std::string& prefijo : {std::string(corto), std::string(largo)}) {
        if (propiedad.size() != prefijo.size() + 1 || propiedad.compare(0, prefijo.size(), prefijo) != 0)
            continue;
        const int v = propiedad.back() - '0';
        if (v >= 1 && v <= forma_.variables) return v;
    }
    return 0;
}

// An unknown property, or a variable this size lacks, leaves valor as it was, so callers should
// initialise it. "nomVariable" is passed twice because it has no long form.
void TablaComportamiento::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "TipoTabla") valor = tipoObjeto;
    else if (propiedad == "Nombre completo") valor = nombreCompleto;
    else if (propiedad == "SubTipo") valor = tipoPropiedad;
    else if (int v = variableDe(propiedad, "MinVarInd", "MinimoVariableIndependiente"))
        valor = FormatoNumero::flotante(minVI[v - 1]);
    else if (int v = variableDe(propiedad, "MaxVarInd", "MaximoVariableIndependiente"))
        valor = FormatoNumero::flotante(maxVI[v - 1]);
    else if (int v = variableDe(propiedad, "nomVariable", "nomVariable"))
        valor = nombreVI[v - 1];
}

// "Nombre" can be read through dameTexto but is ignored here; copiarEn changes it through
// ponNombre. Limits are parsed and bounded by limiteRango, and the status of that check is
// dropped.
void TablaComportamiento::ponTexto(const std::string& propiedad, const std::string& valor) {
    Estado sinEstado = clGreen;
    if (propiedad == "TipoTabla") {
        tipoObjeto = valor;
        // grupo mirrors tipoObjeto, so assigning tipoObjeto anywhere else would leave the two out
        // of step.
        grupo = valor;
    } else if (propiedad == "Nombre completo") {
        nombreCompleto = valor;
    } else if (propiedad == "SubTipo") {
        tipoPropiedad = valor;
    } else if (int v = variableDe(propiedad, "MinVarInd", "MinimoVariableIndependiente")) {
        ponRealComprobado(minVI[v - 1], sinEstado, valor, -limiteRango, limiteRango, 0);
    } else if (int v = variableDe(propiedad, "MaxVarInd", "MaximoVariableIndependiente")) {
        ponRealComprobado(maxVI[v - 1], sinEstado, valor, -limiteRango, limiteRango, 0);
    } else if (int v = variableDe(propiedad, "nomVariable", "nomVariable")) {
        nombreVI[v - 1] = valor;
    }
}

void TablaComportamiento::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Modificado") valor = modificado;
}

void TablaComportamiento::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Modificado") modificado = valor;
}

void TablaComportamiento::dameEstado(const std::string& propiedad, Estado& valor) {
    if (propiedad == "Nombre") valor = estado;
}

// Takes from the block just the library mark, the one property escribir puts there; the table's
// contents travel in XML. The state turns blue whether or not the mark is found.
void TablaComportamiento::leer(LeerBDL* lector) {
    estado = clBlue;
    if (bdLibreria::leerSi(lector, "LIBRARY")) marcarLibreria();
}

void TablaComportamiento::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = CURVE\n", nombreCompleto.c_str());
    std::fprintf(f, esLibreria() ? "     LIBRARY       =  YES\n" : "     LIBRARY       =  NO\n");
    std::fprintf(f, "    ..\n");
}

// Same block as escribir, without the LIBRARY line.
void TablaComportamiento::escribirVastron(FILE* f) {
    std::fprintf(f, "\"%s\" = CURVE\n", nombreCompleto.c_str());
    std::fprintf(f, "    ..\n");
}

// Values are appended to the lists, so the table should be empty beforehand or the old values stay
// in front of the new ones. Only the variables of this size are looked for. tipoObjeto and
// tipoPropiedad are not taken from the element here.
void TablaComportamiento::leerXML(pugi::xml_node elemento) {
    std::string texto;
    for (int v = 1; v <= forma_.variables; ++v)
        if (nodoXML::leerTexto(elemento, indice("valoresVI_", v), texto))
            for (const std::string& t : nodoXML::trocear(texto)) anadirValorVI(t, v);
    if (nodoXML::leerTexto(elemento, "valoresVD", texto))
        for (const std::string& t : nodoXML::trocear(texto)) anadirValorVD(t);
    for (int v = 1; v <= forma_.variables; ++v) {
        if (nodoXML::leerTexto(elemento, indice("nombreVI_", v), texto)) ponTexto(indice("nomVariable", v), texto);
        // The long property names used here and the short ones used in copiarEn reach the same
        // fields through variableDe.
        if (nodoXML::leerTexto(elemento, indice("minVI_", v), texto))
            ponTexto(indice("MinimoVariableIndependiente", v), texto);
        if (nodoXML::leerTexto(elemento, indice("maxVI_", v), texto))
            ponTexto(indice("MaximoVariableIndependiente", v), texto);
    }
    unsigned char valor = 0;
    // The flag changes only if the child exists and its text reads as a boolean; otherwise the
    // current one stays.
    if (nodoXML::leerTexto(elemento, "Modificado", texto) && nodoXML::leerBooleano(texto, valor))
        ponBooleano("Modificado", valor);
}

void TablaComportamiento::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "TablaComportamiento_Niveles", nombre);
    const int n = forma_.variables;
    nodoXML::anadirTexto(e, "tipoObjeto", tipoObjeto);
    nodoXML::anadirTexto(e, "tipoPropiedad", tipoPropiedad);
    nodoXML::anadirTexto(e, "numeroVariablesIndependientes", std::to_string(n));
    // A one-variable table writes "Modificado" before its variables, the larger ones after their
    // values. leerXML asks for it by name, so both layouts can be read back.
    const bool modificadoPrimero = n == 1;
    if (modificadoPrimero) nodoXML::anadirTexto(e, "Modificado", nodoXML::textoBooleano(modificado));
    for (int v = 1; v <= n; ++v) nodoXML::anadirTexto(e, indice("nombreVI_", v), nombreVI[v - 1]);
    // Files always hold a point, whatever the regional separator.
    for (int v = 1; v <= n; ++v) {
        nodoXML::anadirTexto(e, indice("minVI_", v), FormatoNumero::flotanteConPunto(minVI[v - 1]));
        nodoXML::anadirTexto(e, indice("maxVI_", v), FormatoNumero::flotanteConPunto(maxVI[v - 1]));
    }
    for (int v = 1; v <= n; ++v) nodoXML::anadirTexto(e, indice("valoresVI_", v), nodoXML::unir(valoresVI[v - 1]));
    nodoXML::anadirTexto(e, "valoresVD", nodoXML::unir(valoresVD));
    if (!modificadoPrimero) nodoXML::anadirTexto(e, "Modificado", nodoXML::textoBooleano(modificado));
}

// Differs from escribirXML in the element name, in the quoted value lists and in leaving out
// "Modificado".
void TablaComportamiento::escribirXMLElemento(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "TablaComportamiento", nombre);
    const int n = forma_.variables;
    nodoXML::anadirTexto(e, "tipoObjeto", tipoObjeto);
    nodoXML::anadirTexto(e, "tipoPropiedad", tipoPropiedad);
    nodoXML::anadirTexto(e, "numeroVariablesIndependientes", std::to_string(n));
    for (int v = 1; v <= n; ++v) {
        nodoXML::anadirTexto(e, indice("nombreVI_", v), nombreVI[v - 1]);
        nodoXML::anadirTexto(e, indice("minVI_", v), FormatoNumero::cambiarComaPorPunto(FormatoNumero::flotante(minVI[v - 1])));
        nodoXML::anadirTexto(e, indice("maxVI_", v), FormatoNumero::cambiarComaPorPunto(FormatoNumero::flotante(maxVI[v - 1])));
    }
    // Works on a copy, so the stored texts keep their separator. The comma is replaced in each
    // text before joining, so that a separator added by unir is not altered.
    const auto comillas = [](const ListaTextos& lista) {
        ListaTextos l;
        for (const std::string& t : lista) l.push_back(FormatoNumero::cambiarComaPorPunto(t));
        return nodoXML::entrecomillar(nodoXML::unir(l));
    };
    for (int v = 1; v <= n; ++v) nodoXML::anadirTexto(e, indice("valoresVI_", v), comillas(valoresVI[v - 1]));
    nodoXML::anadirTexto(e, "valoresVD", comillas(valoresVD));
}

void TablaComportamiento::escribirPDFZenda(DocumentoPDFZenda& documento) {
    // Only tables marked as modified get a report section.
    if (!modificado) return;
    documento.escribirTitulo("Definicion del factor de correcci\xF3n: Tabla tipo " + std::to_string(forma_.variables), 1);
    documento.escribirTitulo("Propiedades de la tabla", 2);
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
    filasInforme::etiquetaValor(documento, "Tipo Equipo", tipoObjeto);
    filasInforme::etiquetaValor(documento, "Tipo Tabla", tipoPropiedad);
    escribirPDFPropiedades(documento);
    documento.escribirTitulo("Valor variables", 2);
    // The derived class draws the grid here, under the title just written.
    escribirPDFValores(documento);
    documento.bajarLinea();
}

void TablaComportamiento::escribirPDFPropiedades(DocumentoPDFZenda& documento) {
    documento.escribirTitulo("Propiedades variables", 2);
    // The four widths add up to 1, and each row below must supply four texts and four styles in
    // the same order, maximum before minimum.
    const ListaTextos anchos = {filasInforme::ancho(0.2), filasInforme::ancho(0.4), filasInforme::ancho(0.2),
                                filasInforme::ancho(0.2)};
    filasInforme::fila(documento, {"", "Nombre", "M\xE1ximo", "M\xEDnimo"}, anchos, ListaTextos(4, "Black"));
    for (int v = 0; v < forma_.variables; ++v)
        filasInforme::fila(documento,
                           {"Vi" + std::to_string(v + 1), nombreVI[v], FormatoNumero::patron(maxVI[v], 2),
                            FormatoNumero::patron(minVI[v], 2)},
                           anchos, {"Black", "Normal", "Normal", "Normal"});
}

// Takes over the library mark and nothing else, and never removes one already set; names, limits
// and values are copied by copiarEn.
void TablaComportamiento::copiar(ObjetoBase* origen) {
    if (origen->esLibreria()) marcarLibreria();
}

// Creates a table in the given list and fills it from origen; this object only supplies the shape.
// Gives the new table's name, or "" if origen is no table of the same tipo, the list is not
// available or the new entry cannot be found.
std::string TablaComportamiento::copiarEn(unsigned char tipoLista, ObjetoBase* origen, unsigned char nombreUnico) {
    auto* fuente = dynamic_cast<TablaComportamiento*>(origen);
    bdTablas* lista = bdTablas::dameInstancia(tipoLista);
    if (!fuente || fuente->tipo != tipo || !lista) return std::string();
    // With nombreUnico the list derives a free name from the source's. Otherwise the table is
    // created under the fixed name of its size and takes the source's name below, once it has been
    // found by the name the list returned.
    const std::string n = nombreUnico ? lista->crearHijoNombreUnico(fuente->nombre, tipo)
                                      : lista->crearHijo(forma_.nombreCopia, tipo, 0);
    auto* copia = dynamic_cast<TablaComportamiento*>(lista->buscarEntrada(n));
    if (!copia) return std::string();
    if (!nombreUnico) copia->ponNombre(fuente->nombre);
    // The source must have the same number of variables, which the tipo comparison above ensures.
    // The texts pass through the range check again on their way in.
    for (int v = 1; v <= forma_.variables; ++v)
        for (const std::string& t : fuente->valoresVI[v - 1]) copia->anadirValorVI(t, v);
    for (const std::string& t : fuente->valoresVD) copia->anadirValorVD(t);
    // Two general properties plus three for each variable: 2 + 2 * 3 = 8 for a two-variable table.
    // Setting "TipoTabla" through ponTexto also fills the copy's grupo.
    ListaTextos propiedades = {"SubTipo", "TipoTabla"};
    for (int v = 1; v <= forma_.variables; ++v)
        for (const char* p : {"nomVariable", "MaxVarInd", "MinVarInd"}) propiedades.push_back(indice(p, v));
    for (const std::string& p : propiedades) {
        // Declared inside the loop so that each property starts from an empty text and cannot
        // inherit the previous one's.
        std::string texto;
        fuente->dameTexto(p, texto);
        copia->ponTexto(p, texto);
    }
    return copia->nombre;
}

// List 3 holds the project's tables and list 4 the reference's; apart from that number the two
// copies are the same.
std::string TablaComportamiento::copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) {
    return copiarEn(3, origen, nombreUnico);
}

std::string TablaComportamiento::copiarAReferencia(ObjetoBase* origen, unsigned char nombreUnico) {
    return copiarEn(4, origen, nombreUnico);
}

// Adds two cells, the full name and then "--" for a library table or "SI" for any other.
void TablaComportamiento::dameFilasInforme(ListaTextos& filas) {
    filas.push_back(nombreCompleto);
    filas.push_back(esLibreria() ? "--" : "SI");
}
