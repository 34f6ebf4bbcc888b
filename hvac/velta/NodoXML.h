#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

// The few XML operations the HVAC elements need, with texts crossing as Windows-1252
// bytes: an element added under a container, a child holding one text, a
// child's text found by exact tag, and the value conversions of the systems files.
namespace nodoXML {

// A new element `etiqueta` after the existing children of `padre`, with the attribute
// "nombre". Always after them: elements written in list order read back in that order.
pugi::xml_node anadirElemento(pugi::xml_node padre, const std::string& etiqueta, const std::string& nombre);
// Appends the child `etiqueta` holding `texto`.
void anadirTexto(pugi::xml_node elemento, const std::string& etiqueta, const std::string& texto);
// The text of the first child of that exact tag; false (and `texto` untouched) when absent.
bool leerTexto(pugi::xml_node elemento, const std::string& etiqueta, std::string& texto);
// The text of an element.
std::string dameTextoNodo(pugi::xml_node elemento);
std::string dameAtributo(pugi::xml_node elemento, const std::string& nombre);
std::string dameEtiqueta(pugi::xml_node elemento);

// "True" or "False".
std::string textoBooleano(bool valor);
// "True" or "False" in any case, or a number (0 false, any other true); false when the
// text is neither, `valor` then untouched.
bool leerBooleano(const std::string& texto, unsigned char& valor);
// The pieces between ';' as C strtok gives them (empty pieces skipped); a text without any
// gives one empty piece, which the number setters store as 0.
std::vector<std::string> trocear(const std::string& texto);
// The texts joined by ';'.
std::string unir(const std::vector<std::string>& textos);
// A double quote before and after.
std::string entrecomillar(const std::string& texto);
// Every double quote removed.
std::string borrarComillas(std::string texto);

// How a message names a value of the systems files: by its Spanish caption ("capNom"
// gives "capacidad nominal"; a name without one is itself).
std::string tituloDato(const std::string& clave);

}  // namespace nodoXML
