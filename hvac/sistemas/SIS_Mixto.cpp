/*
 * Combines hot-water production with zone heating in one system, sharing a single set of
 * generators between both uses. The hot-water side keeps its own demand names and solar figures,
 * while terminal units and zones are left to the base class. Numeric properties go by name through
 * one table and campoReal, which the XML writers also use to loop over them. Names are resolved to
 * objects only when the calculation XML, the report or the check for unresolved names is produced.
 */
#include "SIS_Mixto.h"

#include "ContribucionSolarMinima.h"
#include "hvac/equipos/FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/ficheros/bddemandaACS.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

SIS_Mixto::SIS_Mixto(const std::string& nombre) : SistemaConUnidades(nombre) {
    tipo = codigo;
    grupo = "Sistema mixto";
    ambito = "Viviendas";
    // The exact text that escribirXMLSistema tests to leave the tank out.
    equipoAcumulador = "ninguno";
}

const std::vector<ElementoHVAC::PropiedadReal>& SIS_Mixto::propiedadesReales() const {
    // The range of porcentajeES is written again in ponTexto, which does not use this row to set
    // the share; keep the two equal.
    static const std::vector<PropiedadReal> reales = {
        {"porcentajeES", 0, 100, 0, 1},
        {"contribucionSolarMinima", 0, 100, 70, 1},
        {"tImpulsionACS", 20, 100, 50, 1},
        {"tImpulsionCal", 20, 100, 80, 1},
    };
    return reales;
}

float* SIS_Mixto::campoReal(const std::string& propiedad) {
    // escribirXML and escribirXMLSistema dereference this result without a test, so the names in
    // their loops must all be listed here. Renaming a property in one place only would make them
    // read through a null pointer.
    if (propiedad == "porcentajeES") return &porcentajeES;
    if (propiedad == "contribucionSolarMinima") return &contribucionSolarMinima;
    if (propiedad == "tImpulsionACS") return &tImpulsionACS;
    if (propiedad == "tImpulsionCal") return &tImpulsionCal;
    return nullptr;
}

int SIS_Mixto::calcularContribucionSolarMinima() {
    // The current solar share is one of the inputs, so the result can depend on when this is
    // called relative to a change of porcentajeES.
    return ContribucionSolarMinima::calcular(nombre, equipos, demandasACS, porcentajeES);
}

void SIS_Mixto::dameTexto(const std::string& propiedad, std::string& valor) {
    // Two spellings of the solar share are accepted. Turning the longer one into the table's name
    // first lets the numeric lookup below find it.
    const std::string p = propiedad == "porcentajesES" ? "porcentajeES" : propiedad;
    if (dameTextoReal(p, valor)) return;
    if (p == "Equipo") valor = equipo;
    else if (p == "EquipoAcumulador") valor = equipoAcumulador;
    else dameTextoComun(p, valor);
}

void SIS_Mixto::dameReal(const std::string& propiedad, float& valor) {
    // This accessor covers only the solar figures and the multiplier; for other names, the two
    // supply temperatures included, valor keeps what the caller put in it.
    if (propiedad == "porcentajeES" || propiedad == "porcentajesES") valor = porcentajeES;
    else if (propiedad == "contribucionSolarMinima") valor = contribucionSolarMinima;
    else if (propiedad == "multiplicador") valor = static_cast<float>(multiplicador);
}

void SIS_Mixto::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "multiplicador") valor = multiplicador;
}

void SIS_Mixto::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "porcentajeES" || propiedad == "porcentajesES") {
        const bool valido = textoEnRango(valor, 0, 100);
        // The calculation runs only for refused text, and before the share is overwritten. "30" is
        // in range, so the current share is passed as a fallback that is not needed; "-5" is out
        // of range, so the computed minimum is passed instead.
        const float defecto = valido ? porcentajeES : static_cast<float>(calcularContribucionSolarMinima());
        // Receives the state that ponRealComprobado reports and is then discarded; the share has
        // no state field of its own here.
        Estado sinEstado = clGreen;
        ponRealComprobado(porcentajeES, sinEstado, valor, 0, 100, defecto);
    } else if (propiedad == "Equipo") {
        // Changes only the text returned for this property. The generators that are written,
        // reported and used for the solar minimum are those in equipos.
        equipo = valor;
    } else if (propiedad == "EquipoAcumulador") {
        equipoAcumulador = valor;
    } else if (!ponTextoReal(propiedad, valor)) {
        ponTextoComun(propiedad, valor);
    }
}

void SIS_Mixto::escribirXML(DocumentoXML&, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MIXTO", nombre);
    escribirListaXML(e, "Equipos", "Equipo", equipos);
    nodoXML::anadirTexto(e, "EquipoAcumulador", equipoAcumulador);
    // The loop takes each element name from the property name, so renaming a property also changes
    // the project format that leerXML expects.
    for (const char* p : {"porcentajeES", "contribucionSolarMinima", "tImpulsionACS", "tImpulsionCal"})
        nodoXML::anadirTexto(e, p, FormatoNumero::flotanteConPunto(*campoReal(p)));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    escribirListaXML(e, "UnidadesTerminales", "Terminal", unidadesTerminales);
    escribirListaXML(e, "Zonas", "Zona", zonas);
    escribirListaXML(e, "DemandasACS", "DemandaACS", demandasACS);
}

void SIS_Mixto::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    // Generators and demands must be in place before porcentajeES is read: if the stored share is
    // refused, its replacement is computed from these two lists, and reading them later would base
    // it on whatever they held before.
    leerListaXML(elemento, "Equipos", equipos);
    leerHijo(elemento, "EquipoAcumulador", "EquipoAcumulador");
    leerListaXML(elemento, "DemandasACS", demandasACS);
    for (const char* p : {"porcentajeES", "contribucionSolarMinima", "tImpulsionACS", "tImpulsionCal", "multiplicador"})
        leerHijo(elemento, p, p);
    leerListaXML(elemento, "UnidadesTerminales", unidadesTerminales);
    leerListaXML(elemento, "Zonas", zonas);
}

void SIS_Mixto::escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "SIS_MIXTO", "S_" + nombre);
    // The required solar minimum is left out here; it goes only to the project XML and the solar
    // table of the report.
    for (const char* p : {"porcentajeES", "tImpulsionACS", "tImpulsionCal"})
        nodoXML::anadirTexto(e, p, numeroXMLCompleto(*campoReal(p)));
    nodoXML::anadirTexto(e, "multiplicador", std::to_string(multiplicador));
    for (const std::string& g : equipos) escribirEquipoVELTA(documento, e, g);
    if (equipoAcumulador != "ninguno") escribirEquipoVELTA(documento, e, equipoAcumulador);
    escribirUnidadesVELTA(documento, e);
    // Names with no demand behind them are passed over silently, so nombresSinResolver should be
    // consulted for them beforehand.
    for (const std::string& d : demandasACS)
        if (ObjetoBase* demanda = bddemandaACS::dameInstancia(3)->buscarEntrada(d))
            demanda->escribirXMLDatos(documento, e, 1);
}

void SIS_Mixto::nombresSinResolver(ListaTextos& faltan) {
    // The base class adds its own unresolved names first; the demands are unknown to it and have
    // to be added here.
    SistemaConUnidades::nombresSinResolver(faltan);
    anotarSinResolver(faltan, demandasACS, "la demanda",
                      [](const std::string& n) { return bddemandaACS::dameInstancia(3)->buscarEntrada(n) != nullptr; });
}

void SIS_Mixto::escribirPDFZenda(DocumentoPDFZenda& documento) {
    filasInforme::filaTrasSeparador(documento, "Nombre", nombre);
    filasInforme::filaTrasSeparador(documento, "Tipo", grupo);
    for (const std::string& g : equipos) {
        filasInforme::filaTrasSeparador(documento, "Nombre Equipo", g);
        ObjetoBase* e = buscarEquipo(g);
        // The type is left blank when the generator is not found, but the row stays.
        filasInforme::filaTrasSeparador(documento, "Tipo Equipo", e ? e->dameGrupo() : std::string());
    }
    // The same index gives a terminal unit and the zone it serves, so each pair of rows belongs
    // together.
    for (int i = 0; i < dameNumeroUnidadesTerminales(); ++i) {
        filasInforme::filaTrasSeparador(documento, "Nombre unidad terminal", dameUnidadTerminal(i));
        filasInforme::filaTrasSeparador(documento, "Zona asociada", dameZonaUnidadTerminal(i));
    }
    for (const std::string& d : demandasACS) filasInforme::filaTrasSeparador(documento, "Nombre demanda ACS", d);
    filasInforme::filaTrasSeparador(documento, "Nombre equipo", equipoAcumulador);
    // Long labels are split in two: the value goes with the first part and continuacion adds the
    // rest below. Each continuation must directly follow its own row, above all for the two
    // temperatures, whose first parts are identical.
    filasInforme::continuacion(documento, "acumulador");
    filasInforme::filaTrasSeparador(documento, "Porcentaje abastecido", FormatoNumero::flotante(porcentajeES));
    filasInforme::continuacion(documento, "con energia solar");
    filasInforme::filaTrasSeparador(documento, "Temperatura impulsi\xF3n", FormatoNumero::patron(tImpulsionACS, 1));
    filasInforme::continuacion(documento, "del ACS(\xBA" "C)");
    filasInforme::filaTrasSeparador(documento, "Temperatura impulsi\xF3n", FormatoNumero::patron(tImpulsionCal, 1));
    filasInforme::continuacion(documento, "de la calefacci\xF3n(\xBA" "C)");
    documento.trazarSeparador();
    documento.bajarLinea();
}

void SIS_Mixto::escribirPDFZendaACS(DocumentoPDFZenda& documento) {
    documento.trazarSeparador();
    // One row for this system, in the order name, solar share, required minimum. Text, width and
    // the empty third list match by position, with the same widths as in the hot-water system, so
    // rows of both kinds line up.
    filasInforme::fila(documento,
                       {nombre, FormatoNumero::patron(porcentajeES, 1), FormatoNumero::patron(contribucionSolarMinima, 1)},
                       {filasInforme::ancho(0.3), filasInforme::ancho(0.35, 2), filasInforme::ancho(0.35, 2)},
                       {"", "", ""});
}
