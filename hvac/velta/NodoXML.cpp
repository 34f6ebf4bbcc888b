#include "NodoXML.h"

#include "platform/Texto1252.h"

#include <algorithm>
#include <cstdlib>

namespace nodoXML {

pugi::xml_node anadirElemento(pugi::xml_node padre, const std::string& etiqueta,
                              const std::string& nombre, bool alPrincipio) {
    const std::string e = utf8DesdeWin1252(etiqueta);
    pugi::xml_node n = alPrincipio ? padre.prepend_child(e.c_str()) : padre.append_child(e.c_str());
    n.append_attribute("nombre").set_value(utf8DesdeWin1252(nombre).c_str());
    return n;
}

void anadirTexto(pugi::xml_node elemento, const std::string& etiqueta, const std::string& texto) {
    pugi::xml_node n = elemento.append_child(utf8DesdeWin1252(etiqueta).c_str());
    if (!texto.empty()) n.text().set(utf8DesdeWin1252(texto).c_str());
}

bool leerTexto(pugi::xml_node elemento, const std::string& etiqueta, std::string& texto) {
    pugi::xml_node n = elemento.child(utf8DesdeWin1252(etiqueta).c_str());
    if (!n) return false;
    texto = win1252DesdeUtf8(n.text().get());
    return true;
}

std::string dameTextoNodo(pugi::xml_node elemento) { return win1252DesdeUtf8(elemento.text().get()); }

std::string dameAtributo(pugi::xml_node elemento, const std::string& nombre) {
    return win1252DesdeUtf8(elemento.attribute(utf8DesdeWin1252(nombre).c_str()).value());
}

std::string dameEtiqueta(pugi::xml_node elemento) { return win1252DesdeUtf8(elemento.name()); }

std::string textoBooleano(bool valor) { return valor ? "True" : "False"; }

bool leerBooleano(const std::string& texto, unsigned char& valor) {
    const std::string t = minusculas1252(texto);
    if (t == "true" || t == "false") {
        valor = t == "true";
        return true;
    }
    char* fin = nullptr;
    const double numero = std::strtod(texto.c_str(), &fin);
    if (texto.empty() || *fin != '\0') return false;
    valor = numero != 0;
    return true;
}

std::vector<std::string> trocear(const std::string& texto) {
    std::vector<std::string> piezas;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t fin = std::min(texto.find(';', i), texto.size());
        if (fin > i) piezas.push_back(texto.substr(i, fin - i));
        i = fin + 1;
    }
    if (piezas.empty()) piezas.emplace_back();
    return piezas;
}

std::string unir(const std::vector<std::string>& textos) {
    std::string t;
    for (std::size_t i = 0; i < textos.size(); ++i) t += (i ? ";" : "") + textos[i];
    return t;
}

std::string entrecomillar(const std::string& texto) { return "\"" + texto + "\""; }

std::string borrarComillas(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
    return texto;
}

}  // namespace nodoXML
