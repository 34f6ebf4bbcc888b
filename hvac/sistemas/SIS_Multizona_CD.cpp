/*
 * Answers for a multizone ducted system: its property texts, its supply airflows, its two XML
 * forms and its report rows. The airflows are not stored here; they are looked up from the
 * terminal units by name at each call, so they follow later edits of a unit. Property access tries
 * the real-number table first, then the texts of this class, then the common ones of SistemaBase.
 * The project XML keeps names only, while the simulation XML has the equipment and units write
 * their own data.
 */
#include "SIS_Multizona_CD.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/equipos/UnidadesTerminales.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

#include <cstdlib>

// Delegates with this class's own code and labels; the derived class passes its own to the same
// protected constructor.
SIS_Multizona_CD::SIS_Multizona_CD(const std::string& nombre)
    : SIS_Multizona_CD(nombre, codigo, "Climatizaci\xF3n multizona por conductos", "Viviendas") {}

SIS_Multizona_CD::SIS_Multizona_CD(const std::string& nombre, unsigned char codigoClase, const char* grupoClase,
                                   const char* ambitoClase)
    : SistemaConUnidades(nombre) {
    // Inherited fields cannot stand in the initializer list, and the base constructor takes the
    // name alone, so they are assigned here.
    tipo = codigoClase;
    grupo = grupoClase;
    ambito = ambitoClase;
}

// Built once, at the first call, so the returned reference stays valid. The name listed here must
// also be answered by campoReal.
const std::vector<ElementoHVAC::PropiedadReal>& SIS_Multizona_CD::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {{"vVentilacion", 0, 1e11f, 0, 2}};
    return reales;
}

float* SIS_Multizona_CD::campoReal(const std::string& propiedad) {
    return propiedad == "vVentilacion" ? &vVentilacion : nullptr;
}

void SIS_Multizona_CD::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    if (propiedad == "Equipo") valor = equipo;
    else if (propiedad == "zonaControl") valor = zonaControl;
    else dameTextoComun(propiedad, valor);
}

void SIS_Multizona_CD::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (ponTextoReal(propiedad, valor)) return;
    if (propiedad == "Equipo") {
        equipo = valor;
        // The equipment name is held twice: equipo goes into the XML, while equipos feeds the
        // report rows and the check of unresolved names. Both change together, and any names added
        // earlier are dropped.
        equipos = {valor};
    } else if (propiedad == "zonaControl") {
        zonaControl = valor;
    } else {
        ponTextoComun(propiedad, valor);
    }
}

float SIS_Multizona_CD::caudalUnidad(const std::string& unidad) const {
    UnidadesTerminales* u = buscarUnidad(unidad);
    if (!u) return 0;
    std::string texto;
    u->dameTexto("vImpulsionNom", texto);
    // strtod is given a point as decimal mark, so "350,5" is read as 350.5. A text with no leading
    // number gives 0.
    for (char& c : texto)
        if (c == ',') c = '.';
    return static_cast<float>(std::strtod(texto.c_str(), nullptr));
}

std::string SIS_Multizona_CD::zonaDe(const std::string& unidad) {
    UnidadesTerminales* u = buscarUnidad(unidad);
    return u ? u->dameZona() : std::string();
}

// A name that stands twice in the list is counted twice.
float SIS_Multizona_CD::dameCaudalImpulsionTotal() {
    float total = 0;
    for (const std::string& u : unidadesTerminales) total += caudalUnidad(u);
    return total;
}

float SIS_Multizona_CD::dameCaudalImpulsionZona(const std::string& zona) {
    float total = 0;
    // Zones match by exact name. A missing unit has zone "", so it matches only a question for ""
    // and then adds 0.
    for (const std::string& u : unidadesTerminales)
        if (zonaDe(u) == zona) total += caudalUnidad(u);
    return total;
}

// An index outside the list, negative ones included, throws std::out_of_range.
float SIS_Multizona_CD::dameCaudalImpulsionUnidad(int i) { return caudalUnidad(unidadesTerminales.at(i)); }

int SIS_Multizona_CD::dameNumeroUnidadesZona(const std::string& zona) {
    int n = 0;
    // The comparison adds 1 or 0. Unlike the airflow sum, a question for zone "" does count
    // missing units.
    for (const std::string& u : unidadesTerminales) n += zonaDe(u) == zona;
    return n;
}

float SIS_Multizona_CD::dameVentilacionProporcional(float caudalZona, float caudalTotal) {
    // With 300 m³/h of outdoor air, a zone taking 200 of 800 m³/h gets 300 × 200 / 800 = 75. The
    // test for 0 avoids the division.
    return caudalTotal == 0 ? 0 : vVentilacion * caudalZona / caudalTotal;
}

void SIS_Multizona_CD::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    // The child names must stay the ones leerXML asks for.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MULTIZONA_CD", nombre);
    nodoXML::anadirTexto(e, "Equipo", equipo);
    nodoXML::anadirTexto(e, "zonaControl", zonaControl);
    nodoXML::anadirTexto(e, "vVentilacion", FormatoNumero::flotanteConPunto(vVentilacion));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    escribirListaXML(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
    escribirListaXML(e, "Zonas", "Zona", zonas);
}

void SIS_Multizona_CD::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    for (const char* p : {"Equipo", "multiplicador", "zonaControl", "vVentilacion"}) leerHijo(elemento, p, p);
    // Lists are appended to, not replaced, so reading twice into one object would double the units
    // and zones.
    leerListaXML(elemento, "UnidadesTerminales", unidadesTerminales);
    leerListaXML(elemento, "Zonas", zonas);
}

void SIS_Multizona_CD::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    // Here the name carries the prefix "S_" and the texts are quoted, unlike in escribirXML.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MULTIZONA_CD", "S_" + nombre);
    nodoXML::anadirTexto(e, "zonaControl", nodoXML::entrecomillar(zonaControl));
    nodoXML::anadirTexto(e, "vVentilacion", numeroXMLCompleto(vVentilacion));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    // An equipment or unit whose name is not found writes nothing, and the element is left without
    // it.
    escribirEquipoVELTA(documento, e, equipo);
    escribirUnidadesVELTA(documento, e);
}

void SIS_Multizona_CD::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    escribirPDFEquipos(documento);
    escribirPDFUnidades(documento);
    filasInforme::etiquetaValor(documento, "Zona de control", zonaControl);
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Caudal de aire exterior", "impulsado (m\xB3/h)"},
                                       FormatoNumero::flotante(vVentilacion));
    documento.bajarLinea();
}
