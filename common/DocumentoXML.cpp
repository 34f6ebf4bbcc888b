#include "DocumentoXML.h"

#include <sstream>

#include "ErrorXML.h"
#include "platform/FicheroTexto.h"
#include "platform/Texto1252.h"

namespace {

// Whether the XML declaration at the start of the bytes names a single-byte Western
// code page, which this system reads as Windows-1252.
bool declaraWindows1252(const std::string& bytes) {
    if (bytes.compare(0, 5, "<?xml") != 0) return false;
    size_t fin = bytes.find("?>");
    if (fin == std::string::npos) return false;
    std::string decl = bytes.substr(0, fin);
    size_t e = decl.find("encoding");
    if (e == std::string::npos) return false;
    size_t q = decl.find_first_of("\"'", e);
    if (q == std::string::npos) return false;
    size_t q2 = decl.find(decl[q], q + 1);
    if (q2 == std::string::npos) return false;
    std::string cod = minusculas1252(decl.substr(q + 1, q2 - q - 1));
    return cod == "iso-8859-1" || cod == "iso8859-1" || cod == "latin1" || cod == "latin-1" ||
           cod == "l1" || cod == "windows-1252" || cod == "cp1252";
}

}  // namespace

void DocumentoXML::abrir(const std::string& fichero) {
    std::string bytes = leerFicheroBytes(fichero);
    bool es1252 = declaraWindows1252(bytes);
    pugi::xml_document nuevo;
    pugi::xml_parse_result r;
    unsigned int opciones = pugi::parse_default | pugi::parse_declaration;
    if (es1252) {
        std::string utf8 = utf8DesdeWin1252(bytes);
        r = nuevo.load_buffer(utf8.data(), utf8.size(), opciones, pugi::encoding_utf8);
    } else {
        r = nuevo.load_buffer(bytes.data(), bytes.size(), opciones, pugi::encoding_auto);
    }
    if (!r)
        throw ErrorXML("Fichero XML no v\xE1lido: " + fichero + " (" + r.description() +
                           ", posici\xF3n " + std::to_string(r.offset) + ")",
                       fichero);
    documento_.reset(nuevo);
    windows1252_ = es1252;
}

void DocumentoXML::guardar(const std::string& fichero) const {
    std::ostringstream salida;
    documento_.save(salida, " ", pugi::format_indent | pugi::format_no_declaration,
                    pugi::encoding_utf8);
    std::string contenido = salida.str();
    if (windows1252_) contenido = win1252DesdeUtf8(contenido);
    guardarFicheroSeguro(fichero, contenido);
}

pugi::xml_node DocumentoXML::dameNodoRaiz(int indice) const {
    if (indice < 0) return pugi::xml_node();
    pugi::xml_node n = documento_.document_element().first_child();
    for (int i = 0; n && i < indice; ++i) n = n.next_sibling();
    return n;
}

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

std::string DocumentoXML::dameTexto(pugi::xml_node nodo) const {
    return win1252DesdeUtf8(nodo.text().get());
}

std::string DocumentoXML::dameAtributo(pugi::xml_node nodo, const std::string& nombre) const {
    return win1252DesdeUtf8(nodo.attribute(utf8DesdeWin1252(nombre).c_str()).value());
}

std::string DocumentoXML::dameEtiqueta(pugi::xml_node nodo) const {
    return win1252DesdeUtf8(nodo.name());
}
