/*
 * Holds the figures of a hot-water demand, gets and sets them by property name and writes them as
 * one XML element. The constructor and ponTexto read the building's area, type and mean water
 * temperature through dameEntornoACS, so that environment must be in place before a demand is
 * created. Numbers are described in propiedadesReales and reached through campoReal, while the
 * daily profile is text and is handled apart.
 */
#include "demandaACS.h"

#include "EntornoACS.h"
#include "hvac/velta/NodoXML.h"

#include "common/FormatoNumero.h"

namespace {

bool esUnifamiliar() { return dameEntornoACS().tipoEdificio() == "Unifamiliar"; }

constexpr float kTredLibreMinima = 0, kTredLibreMaxima = 30;   // ºC

}  // namespace

demandaACS::demandaACS(const std::string& nombre) : ElementoHVAC(nombre) {
    tipo = codigo;
    grupo = "Demanda ACS";
    // 3 × 0.01 × 30 gives 0.9 l/day per m² for a single-family building and 3 × 0.01 × 22 gives
    // 0.66 for the rest, so 100 m² start at 90 or 66 l/day.
    const long double litrosPorM2 = 3 * 0.01L * (esUnifamiliar() ? 30 : 22);
    conACSDiario = static_cast<float>(dameEntornoACS().areaHabitable() * litrosPorM2);
    Tred = dameEntornoACS().temperaturaMedia();
}

const std::vector<ElementoHVAC::PropiedadReal>& demandaACS::propiedadesReales() const {
    static const std::vector<PropiedadReal> reales = {
        {"conACSDiario", 0, 1e16f, 0, 2},
        {"multiplicador", 1, 1e16f, 3, 2},
        {"TUso", 30, 90, 45, 1},
        {"Tred", 0, 1e16f, 15, 1},
    };
    return reales;
}

// The names must match those of propiedadesReales. "TredLibre" gives null: it is a second way to
// write Tred, which is read back as "Tred".
float* demandaACS::campoReal(const std::string& propiedad) {
    if (propiedad == "conACSDiario") return &conACSDiario;
    if (propiedad == "multiplicador") return &multiplicador;
    if (propiedad == "TUso") return &TUso;
    if (propiedad == "Tred") return &Tred;
    return nullptr;
}

void demandaACS::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "perfilDiario") valor = perfilDiario;
}

// An unknown name leaves valor as the caller had it.
void demandaACS::dameReal(const std::string& propiedad, float& valor) {
    if (float* r = campoReal(propiedad)) valor = *r;
}

// "Tred" takes the locality's mean whatever the text; "TredLibre" keeps a typed
// temperature of 0 to 30 ºC.
void demandaACS::ponTexto(const std::string& propiedad, const std::string& valor) {
    Estado sinEstado = clGreen;
    const float media = dameEntornoACS().temperaturaMedia();
    if (propiedad == "conACSDiario" && valor == "defecto")
        ponTextoReal(propiedad, FormatoNumero::flotante(esUnifamiliar() ? 0.9f : 0.66f));
    else if (propiedad == "Tred")
        ponTextoReal(propiedad, FormatoNumero::flotante(media));
    else if (propiedad == "TredLibre")
        ponRealComprobado(Tred, sinEstado, valor, kTredLibreMinima, kTredLibreMaxima, media);
    else if (propiedad == "perfilDiario")
        perfilDiario = "1/24";
    else
        ponTextoReal(propiedad, valor);
}

std::optional<ElementoHVAC::Rango> demandaACS::dameRango(const std::string& propiedad) const {
    // The table has no "TredLibre", so its range comes from the same constants that ponTexto
    // checks against.
    if (propiedad == "TredLibre") return Rango{kTredLibreMinima, kTredLibreMaxima, ""};
    return ElementoHVAC::dameRango(propiedad);
}

void demandaACS::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
    escribirXMLDatos(documento, padreXML, 0);
}

void demandaACS::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, "DemandaACS", (conPrefijo ? "dem_" : "") + nombre);
    nodoXML::anadirTexto(e, "perfilDiario", perfilDiario);
    nodoXML::anadirTexto(e, "conACSDiario", numeroXMLCompleto(conACSDiario));
    nodoXML::anadirTexto(e, "multiplicador", numeroXMLCompleto(multiplicador));
    nodoXML::anadirTexto(e, "TUso", numeroXMLCompleto(TUso));
    // The tag is "TRed" although the property is "Tred"; XML names are case-sensitive.
    nodoXML::anadirTexto(e, "TRed", numeroXMLCompleto(Tred));
}

Perfil_Diario::Perfil_Diario(const std::string& nombre) : ElementoHVAC(nombre) {
    tipo = codigo;
    grupo = "Perfil Diario";
}
