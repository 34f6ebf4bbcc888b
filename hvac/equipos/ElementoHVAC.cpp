/*
 * Reads, sets, copies and formats numeric properties by name, using a table and a field lookup
 * that derived classes supply. Text from a systems file enters through leerHijo, goes to ponTexto,
 * and if it is out of range its original wording is kept in `rechazados_`. That map feeds the
 * messages and is cleared, entry by entry, when ponTextoReal later takes a valid number. Defaults
 * and maxima may depend on other fields, so the order in which properties are set can change the
 * result.
 */
#include "ElementoHVAC.h"

#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

const std::vector<ElementoHVAC::PropiedadReal>& ElementoHVAC::propiedadesReales() const {
    static const std::vector<PropiedadReal> ninguna;
    return ninguna;
}

float* ElementoHVAC::campoReal(const std::string&) { return nullptr; }

const ElementoHVAC::PropiedadReal* ElementoHVAC::buscarReal(const std::string& propiedad) const {
    for (const PropiedadReal& p : propiedadesReales())
        if (propiedad == p.nombre) return &p;
    return nullptr;
}

bool ElementoHVAC::dameTextoReal(const std::string& propiedad, std::string& valor) {
    const PropiedadReal* p = buscarReal(propiedad);
    if (!p) return false;
    // campoReal must know every name in the table, since a null here would be dereferenced.
    const float v = *campoReal(propiedad);
    valor = p->decimales < 0 ? FormatoNumero::flotante(v) : FormatoNumero::patron(v, p->decimales);
    return true;
}

float ElementoHVAC::dameMaximo(const PropiedadReal& p) { return p.baseMaximo ? *campoReal(p.baseMaximo) : p.maximo; }

bool ElementoHVAC::ponTextoReal(const std::string& propiedad, const std::string& texto) {
    const PropiedadReal* p = buscarReal(propiedad);
    if (!p) return false;
    // The fallback uses the base as it stands now: a base of 10 with factor 0.65 gives 6.5. A
    // later change of the base does not update it.
    const float defecto = p->base ? static_cast<float>(*campoReal(p->base) * p->factor) : p->defecto;
    Estado sinEstado = clGreen;
    const bool enRango = textoEnRango(texto, p->minimo, dameMaximo(*p));
    ponRealComprobado(*campoReal(propiedad), sinEstado, texto, p->minimo, dameMaximo(*p), defecto);
    // The default put in place of a refused text would otherwise pass for a valid value.
    if (enRango) rechazados_.erase(propiedad);
    return true;
}

bool ElementoHVAC::dameTextoRechazado(const std::string& propiedad, std::string& texto) const {
    const auto r = rechazados_.find(propiedad);
    if (r == rechazados_.end()) return false;
    texto = r->second;
    return true;
}

std::optional<ElementoHVAC::Rango> ElementoHVAC::dameRango(const std::string& propiedad) const {
    const PropiedadReal* p = buscarReal(propiedad);
    if (!p) return std::nullopt;
    // Gives the table's own maximum together with the name of the property that replaces it,
    // without looking up that property's value.
    return Rango{p->minimo, p->maximo, p->baseMaximo ? p->baseMaximo : ""};
}

ListaTextos ElementoHVAC::dameValoresRechazados() {
    ListaTextos mensajes;
    for (const auto& [propiedad, texto] : rechazados_) {
        // Not null, because leerHijo adds an entry only after buscarReal has found the property.
        const PropiedadReal* p = buscarReal(propiedad);
        // A maximum such as 1e16 only stands for "no maximum".
        const double minimo = p->minimo, maximo = dameMaximo(*p);
        char rango[96];
        if (maximo >= 1e9) std::snprintf(rango, sizeof rango, "mayor o igual que %g", minimo);
        else std::snprintf(rango, sizeof rango, "entre %g y %g", minimo, maximo);
        mensajes.push_back(dameDescripcion() + " tiene " + nodoXML::tituloDato(propiedad) + " = " + texto +
                           " en el fichero de sistemas: debe ser un n\xFAmero " + rango);
    }
    return mensajes;
}

bool ElementoHVAC::dameTextoCompleto(const std::string& propiedad, std::string& valor) {
    if (!buscarReal(propiedad)) return false;
    valor = FormatoNumero::flotante(*campoReal(propiedad));
    return true;
}

void ElementoHVAC::dameTextoCopia(const std::string& propiedad, std::string& valor) {
    if (buscarReal(propiedad)) valor = FormatoNumero::flotante(*campoReal(propiedad));
    else dameTexto(propiedad, valor);
}

void ElementoHVAC::copiarPropiedades(ElementoHVAC& fuente, const ListaTextos& propiedades) {
    // Follows the order of the list, so a property whose maximum is another property should come
    // after it; the limit is taken from this object, not from `fuente`.
    for (const std::string& p : propiedades) {
        std::string texto;
        fuente.dameTextoCopia(p, texto);
        ponTexto(p, texto);
    }
}

void ElementoHVAC::leerHijo(pugi::xml_node elemento, const char* etiqueta, const char* propiedad, bool sinComillas) {
    std::string texto;
    // With no such child, both the property and an earlier refusal stay as they were.
    if (!nodoXML::leerTexto(elemento, etiqueta, texto)) return;
    if (sinComillas) texto = nodoXML::borrarComillas(texto);
    ponTexto(propiedad, texto);
    // A number the range setter refused keeps the rating from running on its default.
    const PropiedadReal* p = buscarReal(propiedad);
    // Recorded after ponTexto, which by then has put the default in the field; the map keeps the
    // text as read, without quotes when sinComillas is set.
    if (p && !textoEnRango(texto, p->minimo, dameMaximo(*p))) rechazados_[propiedad] = texto;
}

bool ElementoHVAC::textoEnRango(const std::string& texto, float minimo, float maximo) {
    std::string t = texto;
    for (char& c : t)
        if (c == ',') c = '.';
    char* fin = nullptr;
    const float v = std::strtof(t.c_str(), &fin);
    // Empty text, characters left after the number and NaN, which fails both comparisons, are
    // refused. "1.234,5" becomes "1.234.5" and is refused for its second point.
    return !t.empty() && *fin == '\0' && v >= minimo && v <= maximo;
}

std::string ElementoHVAC::numeroXML(float valor, int decimales) {
    return FormatoNumero::cambiarComaPorPunto(FormatoNumero::patron(valor, decimales));
}

std::string ElementoHVAC::numeroXMLCompleto(float valor) {
    return FormatoNumero::cambiarComaPorPunto(FormatoNumero::flotante(valor));
}

std::string ElementoHVAC::numeroXMLSinPerder(float valor, int decimales) {
    const std::string corto = numeroXML(valor, decimales);
    float leido = 0;
    const auto r = std::from_chars(corto.data(), corto.data() + corto.size(), leido);
    // The short text is kept only if it parses to exactly the same float: with two decimals 0.5
    // passes, while 0.125 does not and is written in full.
    return r.ec == std::errc() && leido == valor ? corto : numeroXMLCompleto(valor);
}
