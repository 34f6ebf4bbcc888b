#pragma once

#include <string>

#include <pugixml.hpp>

// An XML document that model classes write themselves into (systems file, systems
// simulation input, library export) and that readers walk. Texts cross this class as
// Windows-1252 bytes; the document holds Unicode. A file whose declaration names
// ISO-8859-1 / Latin-1 / Windows-1252 is read as Windows-1252 and saved the same way,
// declaration kept; every other file is read and saved as UTF-8. Saving indents one
// blank per level and replaces the old file only once the new one is complete.
class DocumentoXML {
public:
    DocumentoXML() = default;

    // Loads and parses a file. A missing or unreadable file throws ErrorFichero, one the
    // parser rejects throws ErrorXML; either way the document keeps what it held.
    void abrir(const std::string& fichero);
    // Throws ErrorFichero when the file cannot be written; the old file is then intact.
    void guardar(const std::string& fichero) const;

    // The child at a position of the document element's children (a null node outside them).
    pugi::xml_node dameNodoRaiz(int indice) const;
    // Appends an element at the end of the document element's children (of the document
    // itself while it has no element).
    pugi::xml_node anadirNodoRaiz(const std::string& etiqueta);
    pugi::xml_node anadirNodo(pugi::xml_node padre, const std::string& etiqueta);
    // Sets the element's text; an empty text leaves it without text.
    void ponerTexto(pugi::xml_node nodo, const std::string& texto);
    // Sets an attribute, replacing the value of one of the same name.
    void ponerAtributo(pugi::xml_node nodo, const std::string& nombre, const std::string& valor);

    // Reading: the element's text and an attribute's value ("" when absent).
    std::string dameTexto(pugi::xml_node nodo) const;
    std::string dameAtributo(pugi::xml_node nodo, const std::string& nombre) const;
    std::string dameEtiqueta(pugi::xml_node nodo) const;

    // True when the document is read and saved as Windows-1252.
    bool esWindows1252() const { return windows1252_; }

    pugi::xml_document& dameDocumento() { return documento_; }

private:
    pugi::xml_document documento_;
    bool windows1252_ = false;
};
