/*
 * Describes a hot-water tank to the generic property code of Equipos: one table gives each
 * number's limits and fallback, and campoReal gives the field behind the name. XML output reads
 * the fields directly, while XML input goes back through property names, so a new property has to
 * be added to each of these places. Use is found by searching the project's systems, since the
 * tank holds no link to them.
 */
#include "EQ_Acumulador_AC.h"

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdSistemaBase.h"

#include "common/FormatoNumero.h"
#include "reports/DocumentoPDFZenda.h"

EQ_Acumulador_AC::EQ_Acumulador_AC(const std::string& nombre)
    : Equipos(nombre, codigo, "Acumulador Agua Caliente", 0) {}

// A typed volume that is refused becomes 200 l, not the new tank's 100 l.
const std::vector<Equipos::PropiedadReal>& EQ_Acumulador_AC::propiedadesReales() const {
    // Built once on first call, so the returned reference stays valid. The two set points share
    // the range 20 to 100 but are limited separately: nothing here compares low with high.
    static const std::vector<PropiedadReal> reales = {
        {"volumen", 0, 1e16f, 200, -1},
        {"UA", 0, 1e16f, 0, 1},
        {"tConsignaBaja", 20, 100, 60, 2},
        {"tConsignaAlta", 20, 100, 80, 1},
        {"temperaturaEntrada", 0, 1e16f, 15, 1},
        {"temperaturaAmbiente", 0, 1e16f, 25, 1},
    };
    return reales;
}

// The names must match those in propiedadesReales exactly, case included. The pointer gives direct
// access to the member, and an unknown name gives nullptr.
float* EQ_Acumulador_AC::campoReal(const std::string& propiedad) {
    if (propiedad == "volumen") return &volumen;
    if (propiedad == "UA") return &UA;
    if (propiedad == "tConsignaBaja") return &tConsignaBaja;
    if (propiedad == "tConsignaAlta") return &tConsignaAlta;
    if (propiedad == "temperaturaEntrada") return &temperaturaEntrada;
    if (propiedad == "temperaturaAmbiente") return &temperaturaAmbiente;
    return nullptr;
}

bool EQ_Acumulador_AC::estaEnUso() {
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
        // A child of another type casts to null and is skipped. The tank's name is compared
        // exactly, so a difference in case counts as not in use.
        auto* sistema = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        if (sistema && sistema->dameAcumulador() == nombre) return true;
    }
    return false;
}

void EQ_Acumulador_AC::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    // The prefix goes only on the written name: a tank called T1 becomes EQ_T1 when conPrefijo is
    // set, and nombreEquipo itself is unchanged.
    pugi::xml_node e =
        nodoXML::anadirElemento(padreXML, "EQ_Acumulador_AC", (conPrefijo ? "EQ_" : "") + nombreEquipo);
    nodoXML::anadirTexto(e, "Volumen", numeroXMLCompleto(volumen));
    nodoXML::anadirTexto(e, "UA", numeroXMLCompleto(UA));
    nodoXML::anadirTexto(e, "tConsignaBaja", numeroXMLCompleto(tConsignaBaja));
    nodoXML::anadirTexto(e, "tConsignaAlta", numeroXMLCompleto(tConsignaAlta));
    nodoXML::anadirTexto(e, "temperaturaEntrada", numeroXMLCompleto(temperaturaEntrada));
    nodoXML::anadirTexto(e, "temperaturaAmbiente", numeroXMLCompleto(temperaturaAmbiente));
}

void EQ_Acumulador_AC::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    Equipos::leerXML(nombreLeido, elemento);
    // The element is spelt with a capital and the property without, so this one cannot join the
    // loop below, which uses one name for both.
    leerHijo(elemento, "Volumen", "volumen");
    // The two temperatures written are read back too, or a reload would lose them.
    for (const char* p : {"UA", "tConsignaBaja", "tConsignaAlta", "temperaturaEntrada", "temperaturaAmbiente"})
        leerHijo(elemento, p, p);
}

ListaTextos EQ_Acumulador_AC::propiedadesCopia() const { return {"volumen", "UA", "tConsignaBaja", "tConsignaAlta"}; }

void EQ_Acumulador_AC::escribirPDFZenda(DocumentoPDFZenda& documento) {
    const auto numero = [](float v) { return FormatoNumero::patron(v, 2); };
    escribirPDFCabecera(documento);
    filasInforme::etiquetaValor(documento, "Volumen del deposito (L)", numero(volumen));
    documento.trazarSeparador();
    filasInforme::etiquetaVariasLineas(documento, {"Coeficiente de p\xE9rdidas", "global del dep\xF3sito, UA"},
                                       numero(UA), 0.7f);
    // The literal is split after \xBA because C is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    filasInforme::etiquetaVariasLineas(documento, {"Temperatura de consigna", "baja del dep\xF3sito (\xBA" "C)"},
                                       numero(tConsignaBaja));
    filasInforme::etiquetaVariasLineas(documento, {"Temperatura de consigna", "alta del deposito (\xBA" "C)"},
                                       numero(tConsignaAlta));
    filasInforme::etiquetaVariasLineas(documento, {"Temperatura de entrada", "del agua de red (\xBA" "C)"},
                                       numero(temperaturaEntrada));
    filasInforme::etiquetaVariasLineas(documento, {"Temperatura del", "ambiente exterior (\xBA" "C)"},
                                       numero(temperaturaAmbiente));
    documento.bajarLinea();
}
