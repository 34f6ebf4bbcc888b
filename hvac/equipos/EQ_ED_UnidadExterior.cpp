/*
 * Holds the cooling and heating ratings of an outdoor unit, fills them from XML, writes them back
 * and prints them. The fallbacks form a chain: cooling capacity gives heating capacity, which in
 * turn gives heating consumption, so values must be set in that order. propiedadesCopia provides
 * the order for both writing and reading. Here the consumption slots come before the capacity
 * slots, and the report picks slots by explicit index.
 */
#include "EQ_ED_UnidadExterior.h"

#include "FilasInforme.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

namespace {

constexpr long double inversoCOP = 1 / 2.8L;

// Consumption takes slots 0 to 3 and capacity 4 to 7. Reordering these names changes what the
// fixed indexes in escribirPDFZenda print.
const ListaTextos ranuras = {"conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP",
                             "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"};

}  // namespace

// The derived ratings start from the header's 4 kW of cooling and 4 kW of heating: 2.6 kW, 1.6 kW
// and about 1.43 kW.
EQ_ED_UnidadExterior::EQ_ED_UnidadExterior(const std::string& nombre)
    : Equipos(nombre, codigo, "Unidad exterior en expansi\xF3n directa", 8),
      capSenRefNom(static_cast<float>(capTotRefNom * 0.65L)),
      conRefNom(static_cast<float>(capTotRefNom * 0.4L)),
      conCalNom(static_cast<float>(capCalNom * inversoCOP)) {}

// A refused heating capacity falls back to 1.1 times the cooling capacity.
const std::vector<Equipos::PropiedadReal>& EQ_ED_UnidadExterior::propiedadesReales() const {
    // Here capCalNom is both a derived value and a base. With 10 kW of cooling, a refused heating
    // capacity becomes 11, and a heating consumption refused after it becomes 11 / 2.8, about
    // 3.93.
    static const std::vector<PropiedadReal> reales = {
        {"capTotRefNom", 0, 1e12f, 4, 1},
        {"capSenRefNom", 0, 1e12f, 0, 2, "capTotRefNom", 0.65L},
        {"conRefNom", 0, 1e12f, 0, 2, "capTotRefNom", 0.4L},
        {"capCalNom", 0, 1e12f, 0, 2, "capTotRefNom", 1.1L},
        {"conCalNom", 0, 1e12f, 0, 2, "capCalNom", inversoCOP},
    };
    return reales;
}

// The slots keep the text as given; the reader removes the quotes of the file.
const std::vector<Equipos::PropiedadCurva>& EQ_ED_UnidadExterior::propiedadesCurva() const {
    static const std::vector<PropiedadCurva> curvas = [] {
        std::vector<PropiedadCurva> c;
        for (std::size_t i = 0; i < ranuras.size(); ++i) c.push_back({ranuras[i].c_str(), static_cast<int>(i), true});
        return c;
    }();
    return curvas;
}

// The pointer leads to the object's own field, so a write through it changes the rating at once
// and it is valid only while the object lives.
float* EQ_ED_UnidadExterior::campoReal(const std::string& propiedad) {
    if (propiedad == "capTotRefNom") return &capTotRefNom;
    if (propiedad == "capSenRefNom") return &capSenRefNom;
    if (propiedad == "conRefNom") return &conRefNom;
    if (propiedad == "capCalNom") return &capCalNom;
    if (propiedad == "conCalNom") return &conCalNom;
    return nullptr;
}

ListaTextos EQ_ED_UnidadExterior::propiedadesCopia() const {
    // Bases go before the values that depend on them: capTotRefNom first, and capCalNom before
    // conCalNom. The slots have no such dependence and follow in index order.
    ListaTextos p = {"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom"};
    p.insert(p.end(), ranuras.begin(), ranuras.end());
    return p;
}

void EQ_ED_UnidadExterior::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    escribirHijos(elementoXML(padreXML, "EQ_ED_UnidadExterior", conPrefijo), propiedadesCopia());
}

void EQ_ED_UnidadExterior::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    leerHijos(elemento, propiedadesCopia());
}

void EQ_ED_UnidadExterior::escribirPDFZenda(DocumentoPDFZenda& documento) {
    const auto numero = [](float v) { return FormatoNumero::patron(v, 2); };
    escribirPDFCabecera(documento);
    documento.trazarSeparador();
    struct Grupo {
        ListaTextos lineas;
        std::string valor;
    };
    // Built anew at each call, unlike a static label table, because each group holds this unit's
    // current values beside its label lines.
    const Grupo grupos[] = {
        {{"Capacidad total m\xE1xima", "refrigeraci\xF3n en condiciones", "nominales (kW)"}, numero(capTotRefNom)},
        {{"Capacidad sensible m\xE1xima", "refrigeraci\xF3n en condiciones", "nominales (kW)"}, numero(capSenRefNom)},
        {{"Consumo el\xE9" "ctrico del", "equipo en condiciones ", "nominales de refrigeraci\xF3n (kW)"}, numero(conRefNom)},
        {{"Capacidad calor\xED" "fica", "m\xE1xima en condiciones", "nominales (kW)"}, numero(capCalNom)},
        {{"Consumo el\xE9" "ctrico", "en condiciones nominales", "de calefacci\xF3n (kW)"}, numero(conCalNom)},
        {{"Capacidad total de", "refrigeraci\xF3n nominal en", "funci\xF3n de la temperatura"}, tablas[4]},
        {{"Capacidad total de", "refrigeraci\xF3n nominal en", "funci\xF3n del factor de carga",
          "parcial en refrigeraci\xF3n"}, tablas[5]},
        {{"Capacidad sensible de", "refrigeraci\xF3n nominal en", "funci\xF3n de las temperaturas"}, tablas[6]},
        {{"Consumo nominal de", "refrigeraci\xF3n en funci\xF3n", "de temperatura"}, tablas[0]},
        {{"Consumo nominal de", "refrigeraci\xF3n en funci\xF3n", "de la fracci\xF3n de carga parcial"}, tablas[1]},
        {{"Consumo nominal de", "calefacci\xF3n en funci\xF3n", "de la temperatura"}, tablas[2]},
        {{"Consumo nominal de", "calefacci\xF3n en funci\xF3n de", "la fracci\xF3n de carga parcial"}, tablas[3]},
    };
    // The groups print in array order, so the cooling capacity slots, 4 to 6, come out before
    // consumption slots 0 to 3.
    for (const Grupo& g : grupos) filasInforme::etiquetaVariasLineas(documento, g.lineas, g.valor);
    filasInforme::etiquetaValor(documento, "Tipo energ\xED" "a", tipoEnergia);
    documento.bajarLinea();
}
