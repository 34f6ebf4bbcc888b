#include "DescripcionSistemas.h"

#include "NodoXML.h"

#include "common/DocumentoXML.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

std::string textoDe(pugi::xml_node e, const std::string& etiqueta) {
    std::string t;
    nodoXML::leerTexto(e, etiqueta, t);
    return nodoXML::borrarComillas(t);
}

// A number of the input; a text that reads as no finite number (nan, inf) is refused, naming
// the element that holds it.
double numeroFinito(const std::string& t, const std::string& elemento, const std::string& clave, double defecto) {
    if (t.empty()) return defecto;
    const double v = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(v))
        throw DescripcionSistemas::Error("Valor no v\xE1lido en '" + DescripcionSistemas::nombreUsuario(elemento) +
                                         "': " + nodoXML::tituloDato(clave) + " = " + t);
    return v;
}

double numeroDe(pugi::xml_node e, const std::string& etiqueta, double defecto) {
    return numeroFinito(textoDe(e, etiqueta), nodoXML::dameAtributo(e, "nombre"), etiqueta, defecto);
}

pugi::xml_node contenedor(pugi::xml_node edificio, const char* nombre) {
    return edificio.find_child_by_attribute("Contenedor", "nombre", nombre);
}

// The command "verbo(argumento)", the argument's quotes removed.
DescripcionSistemas::Orden leerOrden(const std::string& texto) {
    DescripcionSistemas::Orden o;
    const std::size_t abre = texto.find('('), cierra = texto.rfind(')');
    if (abre == std::string::npos || cierra == std::string::npos || cierra < abre)
        throw DescripcionSistemas::Error("Orden no v\xE1lida: " + texto);
    o.verbo = texto.substr(0, abre);
    o.argumento = nodoXML::borrarComillas(texto.substr(abre + 1, cierra - abre - 1));
    return o;
}

DescripcionSistemas::Equipo leerEquipo(pugi::xml_node e) {
    DescripcionSistemas::Equipo q;
    q.clase = nodoXML::dameEtiqueta(e);
    q.nombre = nodoXML::dameAtributo(e, "nombre");
    for (pugi::xml_node h = e.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element) q.datos[nodoXML::dameEtiqueta(h)] = nodoXML::borrarComillas(nodoXML::dameTextoNodo(h));
    return q;
}

// Zones named anywhere inside the system ("zona" children of the system or its units).
void leerZonas(pugi::xml_node e, std::vector<std::string>& zonas) {
    for (pugi::xml_node h = e.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element) continue;
        const std::string etiqueta = nodoXML::dameEtiqueta(h);
        if (etiqueta == "zona" || etiqueta == "Zona") zonas.push_back(nodoXML::borrarComillas(nodoXML::dameTextoNodo(h)));
        else if (etiqueta.rfind("UT_", 0) == 0) leerZonas(h, zonas);
    }
}

DescripcionSistemas::Sistema leerSistema(pugi::xml_node e) {
    DescripcionSistemas::Sistema s;
    s.clase = nodoXML::dameEtiqueta(e);
    s.nombre = nodoXML::dameAtributo(e, "nombre");
    s.porcentajeSolar = numeroDe(e, "porcentajeES", 0);
    s.multiplicador = numeroDe(e, "multiplicador", 1);
    leerZonas(e, s.zonas);
    for (pugi::xml_node h = e.first_child(); h; h = h.next_sibling()) {
        const std::string etiqueta = nodoXML::dameEtiqueta(h);
        if (etiqueta.rfind("EQ_", 0) == 0) s.equipos.push_back(leerEquipo(h));
        if (etiqueta != "DemandaACS") continue;
        DescripcionSistemas::Demanda d;
        d.litrosDia = numeroDe(h, "conACSDiario", 0);
        d.multiplicador = numeroDe(h, "multiplicador", 1);
        d.tUso = numeroDe(h, "TUso", 60);
        d.tRed = numeroDe(h, "TRed", 15);
        s.demandas.push_back(d);
    }
    return s;
}

// A correction curve whose coefficients and exponents are all finite numbers.
CurvaCorreccion curvaFinita(pugi::xml_node e) {
    CurvaCorreccion c = CurvaCorreccion::leer(e);
    bool finita = true;
    for (double v : c.coeficientes) finita = finita && std::isfinite(v);
    for (const auto& termino : c.exponentes)
        for (double v : termino) finita = finita && std::isfinite(v);
    if (!finita)
        throw DescripcionSistemas::Error("Valor no v\xE1lido en el factor de correcci\xF3n '" +
                                         nodoXML::dameAtributo(e, "nombre") + "': coeficientes " + textoDe(e, "coeficientes") +
                                         ", exponentes " + textoDe(e, "exponentes"));
    return c;
}

}  // namespace

double DescripcionSistemas::Equipo::numero(const std::string& clave, double defecto) const {
    const auto i = datos.find(clave);
    return i == datos.end() ? defecto : numeroFinito(i->second, nombre, clave, defecto);
}

std::string DescripcionSistemas::Equipo::texto(const std::string& clave) const {
    const auto i = datos.find(clave);
    return i == datos.end() ? std::string() : i->second;
}

std::string DescripcionSistemas::nombreUsuario(const std::string& nombre) {
    return nombre.rfind("EQ_", 0) == 0 ? nombre.substr(3) : nombre;
}

DescripcionSistemas DescripcionSistemas::leer(const std::string& fichero) {
    DocumentoXML documento;
    try {
        documento.abrir(fichero);
    } catch (const std::exception& e) {
        throw Error(e.what());
    }
    pugi::xml_node raiz = documento.dameDocumento().document_element();
    pugi::xml_node edificio = raiz.child("Edificio");
    if (!edificio) throw Error("El fichero " + fichero + " no describe un edificio");
    DescripcionSistemas d;
    d.pathZenda = textoDe(edificio, "pathZenda");
    d.pathMeteo = textoDe(edificio, "pathMeteo");
    d.pathSalida = textoDe(edificio, "pathSalida");
    d.ficheroMeteo = nodoXML::dameAtributo(contenedor(edificio, "Localidades").child("Meteo_DOE2"), "fichero");
    if (pugi::xml_node perfil = contenedor(edificio, "PerfilesDiarios").find_child_by_attribute("nombre", "Demanda_Hor"))
        for (int h = 0; h < 24; ++h) d.perfilHorario[h] = numeroDe(perfil, "fHoraria_" + std::to_string(h), 0);
    for (pugi::xml_node t : contenedor(edificio, "TiposEnergia").children("TipoEnergia"))
        d.energias[nodoXML::dameAtributo(t, "nombre")] = {numeroDe(t, "conversionEnergiaPrimaria", 0),
                                                          numeroDe(t, "conversionEmisionesCO2", 0)};
    for (pugi::xml_node c : contenedor(edificio, "FactoresCorreccion").children("CurvaComportamiento"))
        d.curvas.emplace(nodoXML::dameAtributo(c, "nombre"), curvaFinita(c));
    for (pugi::xml_node s = contenedor(edificio, "Sistemas").first_child(); s; s = s.next_sibling())
        if (s.type() == pugi::node_element) d.sistemas.push_back(leerSistema(s));
    for (pugi::xml_node o : edificio.children("ordenVELTA")) d.ordenes.push_back(leerOrden(nodoXML::dameTextoNodo(o)));
    for (pugi::xml_node o : raiz.children("ordenVELTA")) d.ordenes.push_back(leerOrden(nodoXML::dameTextoNodo(o)));
    return d;
}
