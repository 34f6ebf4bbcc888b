/*
 * Carries the behaviour terminal units share: named properties, search for use in the project's
 * systems, XML, report and copies into the project. Derived classes supply lists of names, and the
 * loops here treat the zone and the multiplier specially and take each other name as a number
 * found through campoReal. Reading follows hijosLeidos and not the order in the file, so a class
 * can have a bound set before the value that depends on it.
 */
#include "UnidadesTerminales.h"

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"

#include "reports/DocumentoPDFZenda.h"

UnidadesTerminales::UnidadesTerminales(const std::string& nombre) : ElementoHVAC(nombre), nombreUnidad(nombre) {}

std::string UnidadesTerminales::borrarComillas(const std::string& texto) { return nodoXML::borrarComillas(texto); }

void UnidadesTerminales::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    // The property is "Zona" with a capital, whereas the XML child is "zona"; the two spellings
    // are not interchangeable.
    if (propiedad == "Zona") valor = zona;
    else if (propiedad == "multiplicador") valor = std::to_string(multiplicador);
}

void UnidadesTerminales::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (ponTextoReal(propiedad, valor)) return;
    if (propiedad == "Zona") {
        zona = valor;
    } else if (propiedad == "multiplicador") {
        Estado sinEstado = clGreen;
        // Typed multipliers are checked against 1 to 100, while leerXML allows 0 to 100.
        ponEnteroComprobado(multiplicador, sinEstado, valor, 1, 100, 1);
    }
}

bool UnidadesTerminales::estaEnUso() {
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
        auto* sistema = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        // An entry of the list that is not a SistemaBase gives null and is passed over.
        if (!sistema) continue;
        for (int u = 0; u < sistema->dameNumeroUnidadesTerminales(); ++u)
            if (sistema->dameUnidadTerminal(u) == nombre) return true;
    }
    return false;
}

void UnidadesTerminales::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
    escribirXMLDatos(documento, padreXML, 0);
}

void UnidadesTerminales::escribirXMLDatos(DocumentoXML&, pugi::xml_node padreXML, unsigned char conPrefijo) {
    // The prefix goes on the written name only: "Radiador" becomes "UT_Radiador" when conPrefijo
    // is nonzero, and nombreUnidad stays as it is.
    pugi::xml_node e = nodoXML::anadirElemento(padreXML, etiquetaXML(), (conPrefijo ? "UT_" : "") + nombreUnidad);
    for (const std::string& h : hijosEscritos()) {
        // The last branch dereferences campoReal unchecked, so a name added to hijosEscritos must
        // be "zona", "multiplicador" or a number the class knows.
        if (h == "zona") nodoXML::anadirTexto(e, h, nodoXML::entrecomillar(zona));
        else if (h == "multiplicador") nodoXML::anadirTexto(e, h, std::to_string(multiplicador));
        else nodoXML::anadirTexto(e, h, numeroXMLCompleto(*campoReal(h)));
    }
}

// A file may hold the multiplier 0, which the typed property refuses.
void UnidadesTerminales::leerXML(const std::string& nombreLeido, pugi::xml_node elemento) {
    ponNombre(nombreLeido);
    nombreUnidad = nombreLeido;
    for (const std::string& h : hijosLeidos()) {
        std::string texto;
        // A child that is absent leaves the field at its present value, which for a new unit is
        // the initial one.
        if (!nodoXML::leerTexto(elemento, h, texto)) continue;
        if (h == "zona") {
            // The zone is written in quotes, so they come off here to let the stored name match
            // again.
            ponTexto("Zona", borrarComillas(texto));
        } else if (h == "multiplicador") {
            Estado sinEstado = clGreen;
            ponEnteroComprobado(multiplicador, sinEstado, texto, 0, 100, 1);
        } else {
            // leerHijo fetches the child again by itself; the text read above served only to learn
            // that it is there.
            leerHijo(elemento, h.c_str(), h.c_str());
        }
    }
}

void UnidadesTerminales::escribirPDFZenda(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
    filasInforme::etiquetaValor(documento, "Tipo", grupo);
    filasInforme::etiquetaValor(documento, "Zona abastecida", zona);
    documento.trazarSeparador();
    escribirPDFFilas(documento);
    documento.bajarLinea();
}

std::string UnidadesTerminales::copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) {
    auto* fuente = dynamic_cast<UnidadesTerminales*>(origen);
    bdUnidadesTerminales* lista = bdUnidadesTerminales::dameInstancia(3);
    // A null or foreign origin gives a null fuente and an empty result. Equal class codes are
    // needed because propiedadesCopia below is this object's list, applied to both source and
    // copy.
    if (!fuente || fuente->tipo != tipo) return std::string();
    const std::string n = nombreUnico ? lista->crearHijoNombreUnico(fuente->nombre, tipo)
                                      : lista->crearHijo(fuente->nombre, tipo, 0);
    auto* copia = dynamic_cast<UnidadesTerminales*>(lista->buscarEntrada(n));
    // The empty text tells the caller that no copy was made; a successful call returns the name
    // under which the copy stands.
    if (!copia) return std::string();
    copia->copiarPropiedades(*fuente, propiedadesCopia());
    return copia->nombre;
}
