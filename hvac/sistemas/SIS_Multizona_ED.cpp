/*
 * Holds the direct-expansion multizone system and its form with heat recovery. The first class
 * lays out the XML and the report and calls small virtual methods for what differs: element name,
 * system name, multiplier, airflow bound and recovery rows. The second class overrides those and
 * adds one text, recuperacionCalor. Terminal units and equipment are held by name and looked up
 * when their data are needed.
 */
#include "SIS_Multizona_ED.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/equipos/UnidadesTerminales.h"

#include "platform/Texto1252.h"
#include "reports/DocumentoPDFZenda.h"

// The unqualified codigo is 78 here; the derived class passes its own 80 to the protected
// constructor.
SIS_Multizona_ED::SIS_Multizona_ED(const std::string& nombre)
    : SIS_Multizona_ED(nombre, codigo, "Climaticaci\xF3n multizona por expansi\xF3n directa", "Viviendas") {}

SIS_Multizona_ED::SIS_Multizona_ED(const std::string& nombre, unsigned char codigoClase, const char* grupoClase,
                                   const char* ambitoClase)
    : SistemaConUnidades(nombre) {
    // These fields are inherited, so they are assigned in the body instead of the initializer
    // list.
    tipo = codigoClase;
    grupo = grupoClase;
    ambito = ambitoClase;
}

void SIS_Multizona_ED::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Equipo") valor = equipo;
    else dameTextoComun(propiedad, valor);
}

void SIS_Multizona_ED::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Equipo") {
        equipo = valor;
        // equipos must follow equipo: the report and the check of unresolved names read the list,
        // the XML writers read the single name.
        equipos = {valor};
    } else {
        ponTextoComun(propiedad, valor);
    }
}

float SIS_Multizona_ED::dameVentilacionUnidad(int i) {
    std::string texto;
    // A bad index throws from dameUnidadTerminal. When the unit is missing, the text stays empty
    // and the check below turns it into 0.
    if (UnidadesTerminales* u = buscarUnidad(dameUnidadTerminal(i))) u->dameTexto("vVentilacion", texto);
    float valor = 0;
    // The check needs a state to mark, but nothing here shows it, so a local one is passed and
    // dropped.
    Estado sinEstado = clGreen;
    // The upper bound is virtual: 1e20 in this class, 1e18 in the derived one.
    ponRealComprobado(valor, sinEstado, texto, 0, maximoVentilacion(), 0);
    return valor;
}

void SIS_Multizona_ED::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    // The element name comes from a virtual method, so the derived class can reuse this writer and
    // only add its own child.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, etiquetaXML(), nombre);
    nodoXML::anadirTexto(e, "Equipo", equipo);
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    escribirListaXML(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
    escribirListaXML(e, "Zonas", "Zona", zonas);
}

void SIS_Multizona_ED::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    leerHijo(elemento, "Equipo", "Equipo");
    leerHijo(elemento, "multiplicador", "multiplicador");
    // Both lists are appended to, so the system should hold no units or zones before reading.
    leerListaXML(elemento, "UnidadesTerminales", unidadesTerminales);
    leerListaXML(elemento, "Zonas", zonas);
}

void SIS_Multizona_ED::escribirMultiplicadorVELTA(pugi::xml_node sistema) {
    nodoXML::anadirTexto(sistema, "multiplicador", std::to_string(multiplicador));
}

void SIS_Multizona_ED::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    // The layout is shared by both classes; name and multiplier come from virtual methods. The
    // multiplier is written before the data of equipment and units.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, etiquetaXML(), nombreVELTA());
    escribirMultiplicadorVELTA(e);
    escribirEquipoVELTA(documento, e, equipo);
    escribirUnidadesVELTA(documento, e);
}

void SIS_Multizona_ED::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    escribirPDFEquipos(documento);
    escribirPDFUnidades(documento);
    // Adds nothing in this class; the derived class puts its separator and recovery row here.
    escribirPDFRecuperacion(documento);
    documento.bajarLinea();
}

SIS_Multizona_ED2::SIS_Multizona_ED2(const std::string& nombre)
    : SIS_Multizona_ED(nombre, codigo, "Climaticaci\xF3n multizona por expansi\xF3n directa2", "RsmMT") {}

void SIS_Multizona_ED2::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "recuperacionCalor") valor = recuperacionCalor;
    else SIS_Multizona_ED::dameTexto(propiedad, valor);
}

void SIS_Multizona_ED2::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "recuperacionCalor") recuperacionCalor = valor;
    else SIS_Multizona_ED::ponTexto(propiedad, valor);
}

void SIS_Multizona_ED2::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
    SIS_Multizona_ED::escribirXML(documento, padreXML);
    // The base writer has just added the system's element at the end of padreXML, so the last
    // child is that element. This holds only while nothing else is appended in between.
    pugi::xml_node e = padreXML.last_child();
    // Placed right after "Equipo" and so before "multiplicador". The text is held in Windows-1252
    // and pugixml expects UTF-8, hence the conversion.
    e.insert_child_after("recuperacionCalor", e.child("Equipo"))
        .text()
        .set(utf8DesdeWin1252(recuperacionCalor).c_str());
}

void SIS_Multizona_ED2::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    SIS_Multizona_ED::leerXML(nombreLeido, elemento);
    // The base reader does not know this child, so it is read afterwards.
    leerHijo(elemento, "recuperacionCalor", "recuperacionCalor");
}

void SIS_Multizona_ED2::escribirMultiplicadorVELTA(pugi::xml_node sistema) {
    // Here the value is an attribute of the child element, whereas the base class writes it as the
    // child's text.
    sistema.append_child("multiplicador").append_attribute("multiplicador").set_value(multiplicador);
}

void SIS_Multizona_ED2::escribirPDFRecuperacion(DocumentoPDFZenda& documento) {
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad de recuperacion", "de calor"},
                                       recuperacionCalor == "No tiene" ? "No" : "Si");
}
