/*
 * Reads an XML file into a pugixml tree, lets callers walk or extend it, and writes it back in the
 * code page it came in. Loading first inspects the raw declaration: a Western single-byte file is
 * converted to UTF-8 before parsing, other files are left to the parser's own detection, and the
 * choice is kept in a flag that saving consults. The node methods convert between the callers'
 * Windows-1252 texts and the tree's UTF-8 on each call, so tree content never depends on that
 * flag. A rejected file becomes an exception carrying the reason, line and column.
 */
#include "DocumentoXML.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

#include "ErrorXML.h"
#include "platform/FicheroTexto.h"
#include "platform/Texto1252.h"

namespace {

// Whether the XML declaration at the start of the bytes names a single-byte Western
// code page, which this system reads as Windows-1252.
bool declaraWindows1252(const std::string& bytes) {
    // The declaration must be the very first bytes; with a byte order mark or a blank in front,
    // the file goes to the parser's detection instead.
    if (bytes.compare(0, 5, "<?xml") != 0) return false;
    size_t fin = bytes.find("?>");
    if (fin == std::string::npos) return false;
    std::string decl = bytes.substr(0, fin);
    size_t e = decl.find("encoding");
    if (e == std::string::npos) return false;
    size_t q = decl.find_first_of("\"'", e);
    if (q == std::string::npos) return false;
    // The closing quote must be the same character as the opening one: encoding='Latin1' gives q
    // at the apostrophe, cod "latin1" and true.
    size_t q2 = decl.find(decl[q], q + 1);
    if (q2 == std::string::npos) return false;
    std::string cod = minusculas1252(decl.substr(q + 1, q2 - q - 1));
    return cod == "iso-8859-1" || cod == "iso8859-1" || cod == "latin1" || cod == "latin-1" ||
           cod == "l1" || cod == "windows-1252" || cod == "cp1252";
}

// The parser's fault in the user's words, with the line and column where it stopped
// reading `texto`: a file cut short ends with its elements open.
std::string detalleError(const pugi::xml_parse_result& r, const std::string& texto) {
    // The offset is clamped to 0..size because it bounds the line count below, which indexes
    // texto.
    const std::size_t fin = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(r.offset, 0)),
                                                  texto.size());
    std::string motivo;
    switch (r.status) {
    case pugi::status_end_element_mismatch:
        // The parser gives this one status both for a wrong closing tag and for input that ran out
        // with elements open; only a stop at the end of the text tells them apart.
        motivo = fin >= texto.size() ? "el fichero termina antes de cerrar sus elementos (puede estar cortado)"
                                     : "una etiqueta de cierre no corresponde a la que est\xE1 abierta";
        break;
    case pugi::status_unrecognized_tag: motivo = "etiqueta no reconocida"; break;
    case pugi::status_bad_pi: motivo = "declaraci\xF3n o instrucci\xF3n mal formada"; break;
    case pugi::status_bad_comment: motivo = "comentario mal formado"; break;
    case pugi::status_bad_cdata: motivo = "secci\xF3n CDATA mal formada"; break;
    case pugi::status_bad_doctype: motivo = "declaraci\xF3n de tipo de documento mal formada"; break;
    case pugi::status_bad_pcdata: motivo = "texto mal formado"; break;
    case pugi::status_bad_start_element: motivo = "etiqueta de apertura mal formada"; break;
    case pugi::status_bad_attribute: motivo = "atributo mal formado"; break;
    case pugi::status_bad_end_element: motivo = "etiqueta de cierre mal formada"; break;
    case pugi::status_no_document_element: motivo = "no contiene ning\xFAn elemento"; break;
    default: motivo = "no tiene formato XML"; break;
    }
    // For "<a>\n<b" with fin 6, the line end at index 3 makes linea 2 and inicioLinea 4, so the
    // column is 6 - 4 + 1 = 3. Columns count bytes, so an accented letter in UTF-8 counts as two.
    std::size_t linea = 1, inicioLinea = 0;
    for (std::size_t i = 0; i < fin; ++i)
        if (texto[i] == '\n') {
            ++linea;
            inicioLinea = i + 1;
        }
    return motivo + ", l\xEDnea " + std::to_string(linea) + ", columna " + std::to_string(fin - inicioLinea + 1);
}

}  // namespace

void DocumentoXML::abrir(const std::string& fichero) {
    std::string bytes = leerFicheroBytes(fichero);
    bool es1252 = declaraWindows1252(bytes);
    // Parsing goes into a local document so that a rejected file leaves documento_ and
    // windows1252_ as they were.
    pugi::xml_document nuevo;
    pugi::xml_parse_result r;
    // The default options drop the declaration; it has to stay in the tree for guardar to write it
    // back.
    unsigned int opciones = pugi::parse_default | pugi::parse_declaration;
    const std::string leido = es1252 ? utf8DesdeWin1252(bytes) : std::string();
    // The encoding is forced because the converted text still carries a declaration naming the old
    // code page, and automatic detection could convert it a second time.
    if (es1252) r = nuevo.load_buffer(leido.data(), leido.size(), opciones, pugi::encoding_utf8);
    else r = nuevo.load_buffer(bytes.data(), bytes.size(), opciones, pugi::encoding_auto);
    if (!r) {
        // The position is counted in the same text the parser was given, otherwise the offset
        // would point elsewhere.
        const std::string detalle = detalleError(r, es1252 ? leido : bytes);
        throw ErrorXML("Fichero XML no v\xE1lido: " + fichero + " (" + detalle + ")", fichero, detalle);
    }
    documento_.reset(nuevo);
    windows1252_ = es1252;
}

void DocumentoXML::guardar(const std::string& fichero) const {
    std::ostringstream salida;
    // format_no_declaration only stops pugixml from adding a declaration of its own; one that was
    // read is a node of the tree and is still written.
    documento_.save(salida, " ", pugi::format_indent | pugi::format_no_declaration,
                    pugi::encoding_utf8);
    std::string contenido = salida.str();
    if (windows1252_) contenido = win1252DesdeUtf8(contenido);
    guardarFicheroSeguro(fichero, contenido);
}

// Counts every kind of child node, text included, by walking the siblings, so the cost grows with
// indice. An empty document gives a null node.
pugi::xml_node DocumentoXML::dameNodoRaiz(int indice) const {
    if (indice < 0) return pugi::xml_node();
    pugi::xml_node n = documento_.document_element().first_child();
    for (int i = 0; n && i < indice; ++i) n = n.next_sibling();
    return n;
}

// On an empty document, adding "a" and then "b" gives b inside a: the first call creates the
// document element and later ones append to it.
pugi::xml_node DocumentoXML::anadirNodoRaiz(const std::string& etiqueta) {
    pugi::xml_node raiz = documento_.document_element();
    if (!raiz) return documento_.append_child(utf8DesdeWin1252(etiqueta).c_str());
    return raiz.append_child(utf8DesdeWin1252(etiqueta).c_str());
}

pugi::xml_node DocumentoXML::anadirNodo(pugi::xml_node padre, const std::string& etiqueta) {
    return padre.append_child(utf8DesdeWin1252(etiqueta).c_str());
}

void DocumentoXML::ponerTexto(pugi::xml_node nodo, const std::string& texto) {
    if (!nodo) return;
    if (texto.empty()) {
        for (pugi::xml_node h = nodo.first_child(); h;) {
            // The next sibling is taken before the removal, since h is no longer usable
            // afterwards. Child elements are kept.
            pugi::xml_node siguiente = h.next_sibling();
            if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) nodo.remove_child(h);
            h = siguiente;
        }
        return;
    }
    nodo.text().set(utf8DesdeWin1252(texto).c_str());
}

void DocumentoXML::ponerAtributo(pugi::xml_node nodo, const std::string& nombre,
                                 const std::string& valor) {
    if (!nodo) return;
    std::string n = utf8DesdeWin1252(nombre);
    pugi::xml_attribute a = nodo.attribute(n.c_str());
    if (!a) a = nodo.append_attribute(n.c_str());
    a.set_value(utf8DesdeWin1252(valor).c_str());
}

// Gives the first text or CDATA child only, not the text of nested elements.
std::string DocumentoXML::dameTexto(pugi::xml_node nodo) const {
    return win1252DesdeUtf8(nodo.text().get());
}

std::string DocumentoXML::dameAtributo(pugi::xml_node nodo, const std::string& nombre) const {
    return win1252DesdeUtf8(nodo.attribute(utf8DesdeWin1252(nombre).c_str()).value());
}

std::string DocumentoXML::dameEtiqueta(pugi::xml_node nodo) const {
    return win1252DesdeUtf8(nodo.name());
}
