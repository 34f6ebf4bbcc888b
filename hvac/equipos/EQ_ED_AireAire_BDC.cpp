/*
 * Keeps the ratings of an air-to-air heat pump as named properties and moves them between the
 * object, its XML element and the PDF report. One table gives the range and fallback of the
 * numbers, another the index of the text slots, and campoReal links a number's name to its field.
 * The report reads the fields and `tablas` directly. The order of `ranuras` decides both the slot
 * indexes and which report label goes with which slot, so these must change together.
 */
#include "EQ_ED_AireAire_BDC.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

// Heating consumption per kW of heating capacity: 4 kW gives 4 / 2.8, about 1.43 kW.
constexpr long double inversoCOP = 1 / 2.8L;

// The position of a name is its index in `tablas`: capTotRef_T is 0 and conCal_FCP is 7. The eight
// names go with the 8 handed to Equipos in the constructor.
const ListaTextos ranuras = {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T",
                             "conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP"};

}  // namespace

EQ_ED_AireAire_BDC::EQ_ED_AireAire_BDC(const std::string& nombre)
    : Equipos(nombre, codigo, "Expansi\xF3n directa aire-aire bomba de calor", 8),
      capSenRefNom(static_cast<float>(capTotRefNom * 0.65L)),
      conRefNom(static_cast<float>(capTotRefNom * 0.4L)),
      conCalNom(static_cast<float>(capCalNom * inversoCOP)),
      vImpulsionNom(capTotRefNom * 300) {}

const std::vector<Equipos::PropiedadReal>& EQ_ED_AireAire_BDC::propiedadesReales() const {
    // The columns are minimum, maximum, default and decimals, then base property and factor. Where
    // a base is named, ponTextoReal works out the fallback from it and the 0 in the default column
    // goes unused.
    static const std::vector<PropiedadReal> reales = {
        {"capTotRefNom", 0, 1e16f, 4, 2},
        {"capSenRefNom", 0, 1e16f, 0, 2, "capTotRefNom", 0.65L},
        {"conRefNom", 0, 1e14f, 0, 2, "capTotRefNom", 0.4L},
        {"capCalNom", 0, 1e16f, 4, 2},
        {"conCalNom", 0, 1e13f, 0, 2, "capCalNom", inversoCOP},
        {"vImpulsionNom", 0, 1e11f, 0, 2, "capTotRefNom", 300},
        {"dtTermostato", 0.1f, 10, 1, 2},
    };
    return reales;
}

const std::vector<Equipos::PropiedadCurva>& EQ_ED_AireAire_BDC::propiedadesCurva() const {
    static const std::vector<PropiedadCurva> curvas = [] {
        std::vector<PropiedadCurva> c;
        for (std::size_t i = 0; i < ranuras.size(); ++i) c.push_back({ranuras[i].c_str(), static_cast<int>(i)});
        return c;
    }();
    return curvas;
}

float* EQ_ED_AireAire_BDC::campoReal(const std::string& propiedad) {
    if (propiedad == "capTotRefNom") return &capTotRefNom;
    if (propiedad == "capSenRefNom") return &capSenRefNom;
    if (propiedad == "conRefNom") return &conRefNom;
    if (propiedad == "capCalNom") return &capCalNom;
    if (propiedad == "conCalNom") return &conCalNom;
    if (propiedad == "vImpulsionNom") return &vImpulsionNom;
    if (propiedad == "dtTermostato") return &dtTermostato;
    return nullptr;
}

ListaTextos EQ_ED_AireAire_BDC::propiedadesCopia() const {
    ListaTextos p = {"capTotRefNom", "capSenRefNom", "conRefNom",   "capCalNom",
                     "conCalNom",    "vImpulsionNom", "dtTermostato"};
    p.insert(p.end(), ranuras.begin(), ranuras.end());
    return p;
}

void EQ_ED_AireAire_BDC::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    escribirHijos(elementoXML(padreXML, "EQ_ED_AireAire_BDC", conPrefijo), propiedadesCopia());
}

// The capacities come first, so a refused dependent value falls back to the one just read.
void EQ_ED_AireAire_BDC::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    // With a cooling capacity of 10 just read, a refused conRefNom becomes 4; read before the
    // capacity, it would become 1.6 from the starting 4 kW.
    ListaTextos orden = {"capTotRefNom", "capSenRefNom", "capCalNom",   "conCalNom",
                         "conRefNom",    "vImpulsionNom", "dtTermostato"};
    orden.insert(orden.end(), ranuras.begin(), ranuras.end());
    leerHijos(elemento, orden);
}

void EQ_ED_AireAire_BDC::escribirPDFZenda(DocumentoPDFZenda& documento) {
    const auto numero = [](float v) { return FormatoNumero::patron(v, 2); };
    escribirPDFCabecera(documento);
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad total refrigeraci\xF3n"}, numero(capTotRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad sensible", "refrigeraci\xF3n nominal"},
                                       numero(capSenRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Consumo refrigeraci\xF3n nominal"}, numero(conRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad calefacci\xF3n nominal"}, numero(capCalNom));
    filasInforme::etiquetaVariasLineas(documento, {"Consumo calefacci\xF3n nominal"}, numero(conCalNom));
    filasInforme::filaDeGrupo(documento, "Caudal aire impulsi\xF3n nominal", numero(vImpulsionNom));
    filasInforme::etiquetaValor(documento, "Dif. temperatura termostato", numero(dtTermostato));
    documento.trazarSeparador();
    static const ListaTextos etiquetas[] = {
        {"Capacidad total refrigeraci\xF3n en", "funci\xF3n temperaturas"},
        {"Capacidad total de refrigeraci\xF3n", "en funci\xF3n de la carga parcial"},
        {"Capacidad sensible refrigeraci\xF3n en", "funci\xF3n de temperaturas"},
        {"Capacidad calefacci\xF3n en funcion", "de la temperatura"},
        {"Consumo de refrigeraci\xF3n en funcion", "de la temperatura"},
        {"Consumo de refrigeraci\xF3n en funcion", "de la carga parcial"},
        {"Consumo calefacci\xF3n en funcion", "de la temperatura"},
        {"Consumo calefacci\xF3n en funcion", "de la carga parcial"},
    };
    // Label i describes slot i and the loop runs to the size of `tablas`, so `etiquetas` needs at
    // least that many entries.
    for (std::size_t i = 0; i < tablas.size(); ++i) filasInforme::etiquetaVariasLineas(documento, etiquetas[i], tablas[i]);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
