/*
 * Carries names and texts between the callers' Windows-1252 strings and pugixml's UTF-8, and turns
 * texts of the systems files into booleans, pieces and captions. Names passed in go through
 * utf8DesdeWin1252 and texts read out through win1252DesdeUtf8, so both sides of the interface
 * stay in Windows-1252. The nodes are light handles passed by value: the tree they point into
 * belongs to the caller's document, which must outlive them. Nothing is kept between calls except
 * one constant table of captions.
 */
#include "NodoXML.h"

#include "platform/Texto1252.h"

#include <algorithm>
#include <map>
#include <cstdlib>

namespace nodoXML {

pugi::xml_node anadirElemento(pugi::xml_node padre, const std::string& etiqueta, const std::string& nombre) {
    pugi::xml_node n = padre.append_child(utf8DesdeWin1252(etiqueta).c_str());
    n.append_attribute("nombre").set_value(utf8DesdeWin1252(nombre).c_str());
    return n;
}

void anadirTexto(pugi::xml_node elemento, const std::string& etiqueta, const std::string& texto) {
    pugi::xml_node n = elemento.append_child(utf8DesdeWin1252(etiqueta).c_str());
    // An empty text leaves the element without a text node; leerTexto still finds the child and
    // answers true with an empty string, so empty stays distinct from absent.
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
    // A missing attribute reads as an empty string, since pugixml's null handle has the value "",
    // so callers cannot tell it from an empty one.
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
    // strtod stops at the first character it cannot use, so "1x" is refused; an empty text needs
    // its own test, as it leaves fin at the terminator and would pass as 0.
    if (texto.empty() || *fin != '\0') return false;
    valor = numero != 0;
    return true;
}

std::vector<std::string> trocear(const std::string& texto) {
    std::vector<std::string> piezas;
    std::size_t i = 0;
    while (i < texto.size()) {
        // Without a further ';' find gives npos, which min brings down to the size; otherwise fin
        // + 1 would wrap to 0 and the loop would start over. "a;;b" gives fin 1, 2 and 4: the
        // second piece is empty and skipped, leaving "a" and "b".
        const std::size_t fin = std::min(texto.find(';', i), texto.size());
        if (fin > i) piezas.push_back(texto.substr(i, fin - i));
        i = fin + 1;
    }
    if (piezas.empty()) piezas.emplace_back();
    return piezas;
}

std::string unir(const std::vector<std::string>& textos) {
    std::string t;
    // An empty text in the list is lost when trocear reads the result back: "a", "" and "b" join
    // as "a;;b", which splits into two pieces.
    for (std::size_t i = 0; i < textos.size(); ++i) t += (i ? ";" : "") + textos[i];
    return t;
}

std::string entrecomillar(const std::string& texto) { return "\"" + texto + "\""; }

std::string borrarComillas(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
    return texto;
}

std::string tituloDato(const std::string& clave) {
    // Built once, at the first call. Keys match by exact case, hence both "TRed" and "Tred". Where
    // a letter from a to f follows a byte escape the literal is split, since the escape would take
    // that letter as another hex digit.
    static const std::map<std::string, std::string> titulos = {
        {"capNom", "capacidad nominal"},
        {"conNom", "consumo nominal"},
        {"renNom", "rendimiento nominal"},
        {"capCalNom", "capacidad calor\xED" "fica nominal"},
        {"conCalNom", "consumo de calefacci\xF3n nominal"},
        {"capTotRefNom", "capacidad total de refrigeraci\xF3n nominal"},
        {"conRefNom", "consumo de refrigeraci\xF3n nominal"},
        {"renCal", "rendimiento de calefacci\xF3n"},
        {"renRef", "rendimiento de refrigeraci\xF3n"},
        {"cap_T", "correcci\xF3n de la capacidad por temperatura"},
        {"con_T", "correcci\xF3n del consumo por temperatura"},
        {"con_FCP", "correcci\xF3n del consumo por carga parcial"},
        {"ren_T", "correcci\xF3n del rendimiento por temperatura"},
        {"ren_FCP_Potencia", "correcci\xF3n del rendimiento por carga parcial"},
        {"capCal_T", "correcci\xF3n de la capacidad calor\xED" "fica por temperatura"},
        {"conCal_T", "correcci\xF3n del consumo de calefacci\xF3n por temperatura"},
        {"conCal_FCP", "correcci\xF3n del consumo de calefacci\xF3n por carga parcial"},
        {"capTotRef_T", "correcci\xF3n de la capacidad de refrigeraci\xF3n por temperatura"},
        {"conRef_T", "correcci\xF3n del consumo de refrigeraci\xF3n por temperatura"},
        {"conRef_FCP", "correcci\xF3n del consumo de refrigeraci\xF3n por carga parcial"},
        {"conACSDiario", "consumo diario de agua caliente"},
        {"TUso", "temperatura de utilizaci\xF3n"},
        {"TRed", "temperatura del agua de red"},
        {"porcentajeES", "porcentaje de energ\xED" "a solar"},
        {"multiplicador", "multiplicador"},
        {"capSenRefNom", "capacidad sensible de refrigeraci\xF3n nominal"},
        {"vImpulsionNom", "caudal de impulsi\xF3n nominal"},
        {"vVentilacion", "caudal de ventilaci\xF3n"},
        {"dtTermostato", "ancho de banda del termostato"},
        {"volumen", "volumen del dep\xF3sito"},
        {"UA", "coeficiente de p\xE9rdidas"},
        {"tConsignaBaja", "temperatura de consigna baja"},
        {"tConsignaAlta", "temperatura de consigna alta"},
        {"temperaturaEntrada", "temperatura de entrada del agua de red"},
        {"temperaturaAmbiente", "temperatura del ambiente exterior"},
        {"tImpulsion", "temperatura de impulsi\xF3n"},
        {"Tred", "temperatura del agua de red"},
        {"TredLibre", "temperatura del agua de red"},
        {"contribucionSolarMinima", "contribuci\xF3n solar m\xEDnima"},
    };
    const auto t = titulos.find(clave);
    return t == titulos.end() ? clave : t->second;
}

}  // namespace nodoXML
