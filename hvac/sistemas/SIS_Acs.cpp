/*
 * Keeps the data of a hot-water system and moves it between its named properties, the project XML,
 * the calculation XML and the PDF report. The numeric properties are described in one table and
 * reached by name through campoReal, and names not handled here are passed on to the inherited
 * common accessors. Generators, tank and demands are kept as names only; the objects behind them
 * are looked up when the calculation XML, the report or the check for unresolved names needs them,
 * so each of those steps has its own answer for a name that is not found.
 */
#include "SIS_Acs.h"

#include "ContribucionSolarMinima.h"
#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bddemandaACS.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

SIS_Acs::SIS_Acs(const std::string& nombre) : SistemaBase(nombre) {
    tipo = codigo;
    grupo = "agua caliente sanitaria";
    ambito = "Viviendas";
    // "ninguno" means no tank. escribirXMLSistema and nombresSinResolver compare with this exact
    // text, so any other spelling would be looked up as an equipment name.
    equipoAcumulador = "ninguno";
}

const std::vector<ElementoHVAC::PropiedadReal>& SIS_Acs::propiedadesReales() const {
    // Each name listed here needs its field in campoReal. The 0 to 100 range of porcentajeES is
    // repeated in ponTexto, which sets that property itself, so both places must change together.
    static const std::vector<PropiedadReal> reales = {
        {"porcentajeES", 0, 100, 0, 1},
        {"tImpulsion", 20, 100, 50, 1},
        {"contribucionSolarMinima", 0, 100, 70, 1},
    };
    return reales;
}

float* SIS_Acs::campoReal(const std::string& propiedad) {
    if (propiedad == "porcentajeES") return &porcentajeES;
    if (propiedad == "tImpulsion") return &tImpulsion;
    if (propiedad == "contribucionSolarMinima") return &contribucionSolarMinima;
    return nullptr;
}

int SIS_Acs::calcularContribucionSolarMinima() {
    return ContribucionSolarMinima::calcular(nombre, equipos, demandasACS, porcentajeES);
}

void SIS_Acs::dameTexto(const std::string& propiedad, std::string& valor) {
    // A true result means the name was a numeric property and valor is already filled, so the
    // remaining names are tried only after it.
    if (dameTextoReal(propiedad, valor)) return;
    if (propiedad == "EquipoAcumulador") valor = equipoAcumulador;
    else dameTextoComun(propiedad, valor);
}

void SIS_Acs::dameReal(const std::string& propiedad, float& valor) {
    if (propiedad == "porcentajesES") valor = porcentajeES;
    else if (propiedad == "contribucionSolarMinima") valor = contribucionSolarMinima;
    else if (propiedad == "multiplicador") valor = static_cast<float>(multiplicador);
}

void SIS_Acs::dameEntero(const std::string& propiedad, int& valor) {
    // Any other name leaves valor as the caller passed it.
    if (propiedad == "multiplicador") valor = multiplicador;
}

// The contribution is computed only when the share typed is refused.
void SIS_Acs::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "porcentajeES") {
        const bool valido = textoEnRango(valor, 0, 100);
        // The fallback is worked out before the field is written, so the calculation still sees
        // the previous share. With "45" the text is in range and no calculation runs; with "120"
        // it is refused and the computed minimum, an int, becomes the fallback.
        const float defecto = valido ? porcentajeES : static_cast<float>(calcularContribucionSolarMinima());
        // ponRealComprobado needs a state to write to; this local one is dropped, so a refused
        // share leaves no mark in the object.
        Estado sinEstado = clGreen;
        ponRealComprobado(porcentajeES, sinEstado, valor, 0, 100, defecto);
    } else if (propiedad == "EquipoAcumulador") {
        equipoAcumulador = valor;
    } else if (!ponTextoReal(propiedad, valor)) {
        ponTextoComun(propiedad, valor);
    }
}

void SIS_Acs::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_ACS", nombre);
    escribirListaXML(e, "Equipos", "Equipo", equipos);
    nodoXML::anadirTexto(e, "EquipoAcumulador", equipoAcumulador);
    nodoXML::anadirTexto(e, "porcentajeES", FormatoNumero::flotanteConPunto(porcentajeES));
    nodoXML::anadirTexto(e, "contribucionSolarMinima", FormatoNumero::flotanteConPunto(contribucionSolarMinima));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    nodoXML::anadirTexto(e, "tImpulsion", FormatoNumero::flotanteConPunto(tImpulsion));
    escribirListaXML(e, "DemandasACS", "DemandaACS", demandasACS);
}

// The lists come before the solar share, whose fallback depends on them.
void SIS_Acs::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    leerListaXML(elemento, "Equipos", equipos);
    // Each name serves both as the XML child and as the property it sets.
    for (const char* p : {"EquipoAcumulador", "multiplicador", "tImpulsion"}) leerHijo(elemento, p, p);
    leerListaXML(elemento, "DemandasACS", demandasACS);
    for (const char* p : {"porcentajeES", "contribucionSolarMinima"}) leerHijo(elemento, p, p);
}

// Generators come from the project list until one is missing there; that one and the
// rest from the reference list.
void SIS_Acs::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_ACS", "S_" + nombre);
    nodoXML::anadirTexto(e, "tImpulsion", numeroXMLCompleto(tImpulsion));
    nodoXML::anadirTexto(e, "porcentajeES", numeroXMLCompleto(porcentajeES));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    if (equipoAcumulador != "ninguno") escribirEquipoVELTA(documento, e, equipoAcumulador);
    bool deReferencia = false;
    for (const std::string& g : equipos) {
        // Once true, the flag stays true and the project list is no longer consulted. With
        // generators A, B and C and only B missing from the project, A is written from list 3, and
        // B and C from list 4.
        deReferencia = deReferencia || !buscarEquipo(g);
        escribirEquipoVELTA(documento, e, g, {static_cast<unsigned char>(deReferencia ? 4 : 3)});
    }
    // A demand that is not in the project list is left out of the output without a message;
    // nombresSinResolver is where it gets reported.
    for (const std::string& d : demandasACS)
        if (ObjetoBase* demanda = bddemandaACS::dameInstancia(3)->buscarEntrada(d))
            demanda->escribirXMLDatos(documento, e, 1);
}

void SIS_Acs::nombresSinResolver(ListaTextos& faltan) {
    // Generators may be in the project or the reference list, the same two that escribirXMLSistema
    // draws on. The tank and the demands below are accepted from the project list only.
    for (const std::string& g : equipos)
        if (!buscarEquipo(g, {3, 4}))
            faltan.push_back("El sistema '" + nombre + "' usa el equipo '" + g + "', que no existe");
    if (equipoAcumulador != "ninguno")
        anotarSinResolver(faltan, {equipoAcumulador}, "el acumulador",
                          [](const std::string& n) { return bdEquipos::dameInstancia(3)->buscarEntrada(n) != nullptr; });
    anotarSinResolver(faltan, demandasACS, "la demanda",
                      [](const std::string& n) { return bddemandaACS::dameInstancia(3)->buscarEntrada(n) != nullptr; });
}

void SIS_Acs::escribirPDFZenda(DocumentoPDFZenda& documento) {
    filasInforme::filaTrasSeparador(documento, "Nombre", nombre);
    filasInforme::filaTrasSeparador(documento, "Tipo", grupo);
    for (const std::string& g : equipos) {
        filasInforme::filaTrasSeparador(documento, "Nombre Equipo", g);
        ObjetoBase* equipo = buscarEquipo(g);
        // A generator that is not found keeps its row, with an empty type, so the report still
        // shows the name.
        filasInforme::filaTrasSeparador(documento, "Tipo Equipo", equipo ? equipo->dameGrupo() : std::string());
    }
    for (const std::string& d : demandasACS) filasInforme::filaTrasSeparador(documento, "Nombre demanda ACS", d);
    filasInforme::filaTrasSeparador(documento, "Nombre equipo acumulador", equipoAcumulador);
    filasInforme::filaTrasSeparador(documento, "Porcentaje abastecido", FormatoNumero::flotante(porcentajeES));
    filasInforme::continuacion(documento, "con energia solar");
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // the C would be read as part of the character code.
    filasInforme::filaTrasSeparador(documento, "Temperatura impulsion (\xBA" "C)", FormatoNumero::patron(tImpulsion, 1));
    filasInforme::filaTrasSeparador(documento, "Multiplicador", std::to_string(multiplicador));
    documento.trazarSeparador();
    documento.bajarLinea();
}

void SIS_Acs::escribirPDFZendaACS(DocumentoPDFZenda& documento) {
    documento.trazarSeparador();
    // The three lists run in parallel, one entry per column: cell text, width and a third text
    // left empty. A new column needs an entry in each.
    filasInforme::fila(documento,
                       {nombre, FormatoNumero::patron(porcentajeES, 1), FormatoNumero::patron(contribucionSolarMinima, 1)},
                       {filasInforme::ancho(0.3), filasInforme::ancho(0.35, 2), filasInforme::ancho(0.35, 2)},
                       {"", "", ""});
}
