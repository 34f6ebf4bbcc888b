/*
 * Extends the ducted system with return air, heat recovery and free cooling. The two new numbers
 * join the real-number table and the two new choices are plain texts; any other property goes on
 * to the base class. Reading builds on the base reader, but both XML writers and the report are
 * written out in full here, so a change to those in the base class does not reach this one.
 */
#include "SIS_Multizona_CD2.h"

#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

// The unqualified codigo is this class's 81, which hides the 79 of the base class.
SIS_Multizona_CD2::SIS_Multizona_CD2(const std::string& nombre)
    : SIS_Multizona_CD(nombre, codigo, "Climaticaci\xF3n multizona por conductos", "RsmMT") {}

const std::vector<ElementoHVAC::PropiedadReal>& SIS_Multizona_CD2::propiedadesReales() const {
    // This table takes the place of the base one instead of adding to it, so vVentilacion has to
    // be listed again.
    static const std::vector<PropiedadReal> reales = {
        {"vVentilacion", 0, 1e11f, 0, 2},
        {"vRetorno", 0, 1e11f, 0, 3},
        {"eficienciaRecuperador", 0, 1, 0, 2},
    };
    return reales;
}

float* SIS_Multizona_CD2::campoReal(const std::string& propiedad) {
    if (propiedad == "vRetorno") return &vRetorno;
    if (propiedad == "eficienciaRecuperador") return &eficienciaRecuperador;
    // vVentilacion lives in the base class, which also gives the null pointer for an unknown name.
    return SIS_Multizona_CD::campoReal(propiedad);
}

void SIS_Multizona_CD2::dameTexto(const std::string& propiedad, std::string& valor) {
    // Only the two texts are handled here; vRetorno and eficienciaRecuperador are reals, which the
    // base method tries first through dameTextoReal.
    if (propiedad == "enfriamientoGratuito") valor = enfriamientoGratuito;
    else if (propiedad == "recuperacionCalor") valor = recuperacionCalor;
    else SIS_Multizona_CD::dameTexto(propiedad, valor);
}

void SIS_Multizona_CD2::ponTexto(const std::string& propiedad, const std::string& valor) {
    // Both choices are stored as given, without a check against the known texts, so the report
    // must cope with any value.
    if (propiedad == "enfriamientoGratuito") enfriamientoGratuito = valor;
    else if (propiedad == "recuperacionCalor") recuperacionCalor = valor;
    else SIS_Multizona_CD::ponTexto(propiedad, valor);
}

void SIS_Multizona_CD2::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    // The base writer is not called because its element name is fixed to "SIS_MULTIZONA_CD". The
    // shared children are repeated with the same names, since the base leerXML reads them back.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MULTIZONA_CD2", nombre);
    nodoXML::anadirTexto(e, "Equipo", equipo);
    nodoXML::anadirTexto(e, "zonaControl", zonaControl);
    nodoXML::anadirTexto(e, "vVentilacion", FormatoNumero::flotanteConPunto(vVentilacion));
    nodoXML::anadirTexto(e, "vRetorno", FormatoNumero::flotanteConPunto(vRetorno));
    nodoXML::anadirTexto(e, "enfriamientoGratuito", enfriamientoGratuito);
    nodoXML::anadirTexto(e, "recuperacionCalor", recuperacionCalor);
    nodoXML::anadirTexto(e, "eficienciaRecuperador", FormatoNumero::flotanteConPunto(eficienciaRecuperador));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    escribirListaXML(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
    escribirListaXML(e, "Zonas", "Zona", zonas);
}

void SIS_Multizona_CD2::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    // The base reads the name, the shared values and both lists; only the four children of this
    // class remain. Reading the lists again here would double them, as they are appended.
    SIS_Multizona_CD::leerXML(nombreLeido, elemento);
    for (const char* p : {"vRetorno", "enfriamientoGratuito", "recuperacionCalor", "eficienciaRecuperador"})
        leerHijo(elemento, p, p);
}

void SIS_Multizona_CD2::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    // The name goes without the "S_" prefix that the base class puts before it.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MULTIZONA_CD2", nombre);
    nodoXML::anadirTexto(e, "vRetorno", numeroXMLCompleto(vRetorno));
    nodoXML::anadirTexto(e, "enfriamientoGratuito", nodoXML::entrecomillar(enfriamientoGratuito));
    nodoXML::anadirTexto(e, "recuperacionCalor", nodoXML::entrecomillar(recuperacionCalor));
    nodoXML::anadirTexto(e, "eficienciaRecuperador", numeroXMLCompleto(eficienciaRecuperador));
    nodoXML::anadirTexto(e, "zonaControl", nodoXML::entrecomillar(zonaControl));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    // The data of equipment and units come after the system's own values; names that are not found
    // add nothing.
    escribirEquipoVELTA(documento, e, equipo);
    escribirUnidadesVELTA(documento, e);
}

void SIS_Multizona_CD2::escribirPDFZenda(DocumentoPDFZenda& documento) {
    escribirPDFCabecera(documento);
    escribirPDFEquipos(documento);
    escribirPDFUnidades(documento);
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Caudal de aire retornado", "desde las zonas", "acondicionadas"},
                                       FormatoNumero::patron(vRetorno, 1));
    // Any text other than "No tiene", even an empty one, is reported as "SI".
    filasInforme::etiquetaValor(documento, "Recuparaci\xF3n de calor", recuperacionCalor == "No tiene" ? "NO" : "SI");
    filasInforme::etiquetaValor(documento, "Eficiencia del recuperador", FormatoNumero::patron(eficienciaRecuperador, 2));
    // Three outcomes: "No tiene" gives "NO", the temperature control is shown by its own text, and
    // any other value is shown as enthalpy control. The last literal is split because "a" is a
    // hexadecimal digit and would otherwise be taken into the \xED escape.
    const std::string enfriamiento = enfriamientoGratuito == "No tiene"                  ? "NO"
                                     : enfriamientoGratuito == "Control por temperatura" ? enfriamientoGratuito
                                                                                         : "Control por entalp\xED" "a";
    filasInforme::etiquetaValor(documento, "Enfriamiento gratuito", enfriamiento);
    filasInforme::etiquetaValor(documento, "Caudal ventilaci\xF3n", FormatoNumero::patron(vVentilacion, 2));
    documento.bajarLinea();
}
