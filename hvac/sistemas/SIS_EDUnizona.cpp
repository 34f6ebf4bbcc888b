/*
 * Describes a system made of one zone and one piece of equipment, and marks the matching spaces
 * before a calculation. The zone and equipment names are also copied into the inherited lists, as
 * single entries, so that code working on lists of zones or equipment sees them. The marks are not
 * stored: they are derived from the kind of equipment each time they are asked for.
 */
#include "SIS_EDUnizona.h"

#include "hvac/equipos/EQ_CalefaccionElectrica.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_SF.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/equipos/FilasInforme.h"
#include "MarcadoZonas.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

SIS_EDUnizona::SIS_EDUnizona(const std::string& nombre) : SistemaBase(nombre) {
    tipo = codigo;
    grupo = "Sistemas Unizona";
    ambito = "Viviendas";
}

const std::vector<ElementoHVAC::PropiedadReal>& SIS_EDUnizona::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {{"vVentilacion", 0, 1e15f, 0, 1}};
    return reales;
}

float* SIS_EDUnizona::campoReal(const std::string& propiedad) {
    return propiedad == "vVentilacion" ? &vVentilacion : nullptr;
}

void SIS_EDUnizona::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    // Property names are case-sensitive and mixed: "Zona" but "equipo". An unknown name leaves
    // valor untouched, as nothing is passed on to the common properties.
    if (propiedad == "Zona") valor = zona;
    else if (propiedad == "equipo") valor = equipo;
    else if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "Ambito") valor = ambito;
}

void SIS_EDUnizona::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (ponTextoReal(propiedad, valor)) return;
    if (propiedad == "Zona") {
        zona = valor;
        // The list always ends up with one entry, even when the text is empty.
        zonas = {valor};
    } else if (propiedad == "equipo") {
        equipo = valor;
        equipos = {valor};
    } else if (propiedad == "Nombre") {
        ponNombre(valor);
    }
}

void SIS_EDUnizona::dameServicios(bool& calefaccion, bool& refrigeracion) {
    ObjetoBase* e = buscarEquipo(equipo);
    // Equipment that is not found gives type 0 and, through the cast of a null pointer, a null rc,
    // so the rc tests below are skipped.
    const unsigned char t = e ? e->dameTipo() : 0;
    auto* rc = dynamic_cast<EQ_RendimientoCte*>(e);
    // Some kinds settle the answer by their code alone: EQ_ED_AireAire_BDC gives both services,
    // EQ_CalefaccionElectrica only heating and EQ_ED_AireAire_SF only cooling. An
    // EQ_RendimientoCte is asked, because its services depend on the object.
    calefaccion = t == EQ_ED_AireAire_BDC::codigo || t == EQ_CalefaccionElectrica::codigo || (rc && rc->daCalefaccion());
    refrigeracion = t == EQ_ED_AireAire_BDC::codigo || t == EQ_ED_AireAire_SF::codigo || (rc && rc->daRefrigeracion());
}

void SIS_EDUnizona::marcarZonasAcondicionadas() {
    bool calefaccion = false, refrigeracion = false;
    dameServicios(calefaccion, refrigeracion);
    // Each space found receives the full airflow, not a share of it: with 50 m³/h and the zone
    // name present on two floors, 100 m³/h are added in total.
    for (Espacio* espacio : MarcadoZonas::buscarEspacios(zona))
        MarcadoZonas::marcar(*espacio, calefaccion, refrigeracion, vVentilacion);
}

void SIS_EDUnizona::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_UNIZONA", nombre);
    nodoXML::anadirTexto(e, "zona", zona);
    nodoXML::anadirTexto(e, "Equipo", equipo);
    nodoXML::anadirTexto(e, "vVentilacion", FormatoNumero::flotanteConPunto(vVentilacion));
}

void SIS_EDUnizona::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    // The XML names use the opposite capitals to the properties, "zona" for "Zona" and "Equipo"
    // for "equipo", so the pairs cannot be merged into one name.
    leerHijo(elemento, "zona", "Zona");
    leerHijo(elemento, "Equipo", "equipo");
    leerHijo(elemento, "vVentilacion", "vVentilacion");
}

void SIS_EDUnizona::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_UNIZONA", "S_" + nombre);
    nodoXML::anadirTexto(e, "zona", nodoXML::entrecomillar(zona));
    nodoXML::anadirTexto(e, "vVentilacion", numeroXMLCompleto(vVentilacion));
    // The same lists in the same order as in nombresSinResolver, so what that check accepts is
    // what can be found here.
    escribirEquipoVELTA(documento, e, equipo, {3, 2, 4});
}

void SIS_EDUnizona::nombresSinResolver(ListaTextos& faltan) {
    // A system with no equipment chosen yet is not reported; only a name that leads nowhere is.
    if (!equipo.empty() && !buscarEquipo(equipo, {3, 2, 4}))
        faltan.push_back("El sistema '" + nombre + "' usa el equipo '" + equipo + "', que no existe");
}

void SIS_EDUnizona::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "Zona", zona);
    escribirPDFEquipos(documento);
    filasInforme::etiquetaValor(documento, "Caudal de ventilaci\xF3n", FormatoNumero::patron(vVentilacion, 1));
    documento.bajarLinea();
}
