/*
 * Holds the ratings of a unit that only cools and carries them by property name to and from XML,
 * and by direct field access to the PDF report. Cooling capacity is the root value: sensible
 * capacity, consumption and airflow are derived from it at construction and again whenever their
 * text is refused. propiedadesCopia gives one list that serves for both writing and reading, so
 * its order matters to both.
 */
#include "EQ_ED_AireAire_SF.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

// Slot indexes follow this order, 0 for capTotRef_T to 4 for conRef_FCP, and the report labels
// below repeat it.
const ListaTextos ranuras = {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"};

}  // namespace

// capTotRefNom has its default of 4 before the others are computed because it is declared first;
// they start at 2.6 kW, 1.6 kW and 1200 m³/h.
EQ_ED_AireAire_SF::EQ_ED_AireAire_SF(const std::string& nombre)
    : Equipos(nombre, codigo, "Expansi\xF3n directa aire-aire s\xF3lo frio", 5),
      capSenRefNom(static_cast<float>(capTotRefNom * 0.65L)),
      conRefNom(static_cast<float>(capTotRefNom * 0.4L)),
      vImpulsionNom(capTotRefNom * 300) {}

const std::vector<Equipos::PropiedadReal>& EQ_ED_AireAire_SF::propiedadesReales() const {
    // The huge maxima stand for no upper limit, and a message about a refused value then names
    // just the minimum. dtTermostato has a real range, 0.1 to 10, and falls back to 1.
    static const std::vector<PropiedadReal> reales = {
        {"capTotRefNom", 0, 1e16f, 4, 1},
        {"capSenRefNom", 0, 1e16f, 0, 2, "capTotRefNom", 0.65L},
        {"conRefNom", 0, 1e16f, 0, 1, "capTotRefNom", 0.4L},
        {"vImpulsionNom", 0, 1e16f, 0, 1, "capTotRefNom", 300},
        {"dtTermostato", 0.1f, 10, 1, 1},
    };
    return reales;
}

// The slots keep the text as given; the reader removes the quotes of the file.
const std::vector<Equipos::PropiedadCurva>& EQ_ED_AireAire_SF::propiedadesCurva() const {
    static const std::vector<PropiedadCurva> curvas = [] {
        std::vector<PropiedadCurva> c;
        // c_str() points into `ranuras`, so those strings must stay unchanged for as long as
        // `curvas` is in use.
        for (std::size_t i = 0; i < ranuras.size(); ++i) c.push_back({ranuras[i].c_str(), static_cast<int>(i), true});
        return c;
    }();
    return curvas;
}

// A name in propiedadesReales, or one used there as a base, needs a line here: the base class
// dereferences the result for such names without testing it.
float* EQ_ED_AireAire_SF::campoReal(const std::string& propiedad) {
    if (propiedad == "capTotRefNom") return &capTotRefNom;
    if (propiedad == "capSenRefNom") return &capSenRefNom;
    if (propiedad == "conRefNom") return &conRefNom;
    if (propiedad == "vImpulsionNom") return &vImpulsionNom;
    if (propiedad == "dtTermostato") return &dtTermostato;
    return nullptr;
}

ListaTextos EQ_ED_AireAire_SF::propiedadesCopia() const {
    // The capacity stands first because the next three fall back on its current value: after
    // reading 8, a refused vImpulsionNom becomes 2400.
    ListaTextos p = {"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "dtTermostato"};
    p.insert(p.end(), ranuras.begin(), ranuras.end());
    return p;
}

void EQ_ED_AireAire_SF::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    escribirHijos(elementoXML(padreXML, "EQ_ED_AireAire_SF", conPrefijo), propiedadesCopia());
}

void EQ_ED_AireAire_SF::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    leerHijos(elemento, propiedadesCopia());
}

void EQ_ED_AireAire_SF::escribirPDFZenda(DocumentoPDFZenda& documento) {
    const auto numero = [](float v) { return FormatoNumero::patron(v, 2); };
    escribirPDFCabecera(documento);
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad total", "refrigeraci\xF3n nominal (kW)"},
                                       numero(capTotRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Capacidad sensible", "refrigeraci\xF3n nominal(kW)"},
                                       numero(capSenRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Consumo refrigeraci\xF3n", "nominal"}, numero(conRefNom));
    filasInforme::etiquetaVariasLineas(documento, {"Caudal de aire", "impulsi\xF3n nominal (m\xB3/h"},
                                       numero(vImpulsionNom));
    filasInforme::etiquetaValor(documento, "Dif. temperatura termostato", numero(dtTermostato));
    documento.trazarSeparador();
    // Static because the labels are the same for every unit; the values are taken from `tablas` at
    // each call.
    static const ListaTextos etiquetas[] = {
        {"Capacidad total", "refrigeraci\xF3n en funci\xF3n", "de la temperatura"},
        {"Capacidad total", "refrigeraci\xF3n en funci\xF3n", "de la carga parcial"},
        {"Capacidad sensible", "refrigeraci\xF3n en funci\xF3n", "de la temperatura"},
        {"Consumo de", "refrigeraci\xF3n en funci\xF3n", "de la temperatura"},
        {"Consumo de", "refrigeraci\xF3n en funcion", "de la carga parcial"},
    };
    for (std::size_t i = 0; i < tablas.size(); ++i) filasInforme::etiquetaVariasLineas(documento, etiquetas[i], tablas[i]);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
