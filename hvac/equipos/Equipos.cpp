/*
 * Gives equipment classes their shared handling of named properties, XML, project copies and
 * correction-factor slots. A derived class supplies its tables of numbers, curves and copied
 * properties, and the methods here work by looking names up in them: dameTexto and ponTexto try
 * the numbers first, then the curve slots, then the multiplier. escribirHijos and leerHijos build
 * on the same lookups, so one property name serves as both key and XML tag. Links between systems,
 * equipment and factors are plain names searched for in the lists.
 */
#include "Equipos.h"

#include <algorithm>

#include "FilasInforme.h"
#include "hvac/velta/NodoXML.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"

#include "common/FormatoNumero.h"
#include "platform/PuertoUI.h"

Equipos::Equipos(const std::string& nombre) : Equipos(nombre, codigo, "Sin definir", 0) {}

// ranuras must be greater than the highest slot number in the class's propiedadesCurva, because
// the slots are reached with at(), which throws for an index beyond them.
Equipos::Equipos(const std::string& nombre, unsigned char codigoClase, const std::string& grupoClase, int ranuras)
    : ElementoHVAC(nombre), nombreEquipo(nombre), tablas(ranuras, sinDefinir) {
    tipo = codigoClase;
    grupo = grupoClase;
}

void Equipos::ponTabla(int i, const std::string& texto) { tablas.at(i) = borrarComillas(texto); }

std::string Equipos::borrarComillas(const std::string& texto) { return nodoXML::borrarComillas(texto); }

std::string Equipos::entrecomillar(const std::string& texto) { return nodoXML::entrecomillar(texto); }

// An unset slot ("Sin Definir") names no factor: there is nothing to import for it.
void Equipos::importarTablasAsociadas(const std::string&) {
    // all_of is true for an empty list, so equipment without slots also leaves here, before the
    // message is shown.
    if (std::all_of(tablas.begin(), tablas.end(), [](const std::string& t) { return t == sinDefinir; })) return;
    damePuertoUI().mostrar("El equipo: " + nombre + " tiene tablas asociadas: se importar\xE1n estas tablas",
                           "Informaci\xF3n", PuertoUI::Icono::informacion);
    for (const std::string& t : tablas) {
        if (t == sinDefinir) continue;
        bdTablas* estandar = bdTablas::dameInstancia(0);
        bdTablas* proyecto = bdTablas::dameInstancia(3);
        ObjetoBase* factor = estandar->buscarEntrada(t);
        if (!factor) {
            damePuertoUI().mostrar("factor de correcci\xF3n '" + t + "' no encontrado", "Informaci\xF3n",
                                   PuertoUI::Icono::informacion);
            // A missing factor is reported and passed over, and the remaining slots are still
            // imported.
            continue;
        }
        // A project factor that already has this name is kept as it is, so values edited in the
        // project are not replaced by the standard ones.
        if (!proyecto->buscarEntrada(t)) factor->copiarAProyecto(factor, 0);
    }
}

// Systems hold the equipment's name and no pointer to it, so use is found by comparing text with
// nombre. A rename has to reach the systems too, or the equipment will look unused.
bool Equipos::estaEnUso() {
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
        auto* sistema = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        if (!sistema) continue;
        for (int e = 0; e < sistema->dameNumeroEquipos(); ++e)
            if (sistema->dameEquipo(e) == nombre) return true;
    }
    return false;
}

void Equipos::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
    escribirXMLDatos(documento, padreXML, 0);
}

void Equipos::leerXML(const std::string& nombreLeido, pugi::xml_node) {
    ponNombre(nombreLeido);
    nombreEquipo = nombreLeido;
}

std::string Equipos::copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) {
    auto* fuente = dynamic_cast<Equipos*>(origen);
    bdEquipos* lista = bdEquipos::dameInstancia(3);
    // A null origin or one that is no equipment gives a null fuente. The class codes must match
    // because the copy list used below is the one of this object, not of the source.
    if (!fuente || fuente->tipo != tipo) return std::string();
    const std::string n = nombreUnico ? lista->crearHijoNombreUnico(fuente->nombre, tipo)
                                      : lista->crearHijo(fuente->nombre, tipo, 0);
    // The new entry is fetched by the name the list returned, which need not be the source's when
    // a unique name was asked for.
    auto* copia = dynamic_cast<Equipos*>(lista->buscarEntrada(n));
    if (!copia) return std::string();
    copia->copiarPropiedades(*fuente, propiedadesCopia());
    return copia->nombre;
}

const std::vector<Equipos::PropiedadCurva>& Equipos::propiedadesCurva() const {
    // Static, because the caller receives a reference that has to outlive this call.
    static const std::vector<PropiedadCurva> ninguna;
    return ninguna;
}

void Equipos::dameTexto(const std::string& propiedad, std::string& valor) {
    if (dameTextoReal(propiedad, valor)) return;
    for (const PropiedadCurva& c : propiedadesCurva())
        if (propiedad == c.nombre) {
            valor = tablas.at(c.ranura);
            return;
        }
    if (propiedad == "multiplicador") valor = std::to_string(multiplicador);
}

void Equipos::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (ponTextoReal(propiedad, valor)) return;
    for (const PropiedadCurva& c : propiedadesCurva())
        if (propiedad == c.nombre) {
            // With conComillas the text is stored exactly as given; the other slots go through
            // ponTabla, which strips the double quotes.
            if (c.conComillas) tablas.at(c.ranura) = valor;
            else ponTabla(c.ranura, valor);
            return;
        }
    if (propiedad == "multiplicador") {
        // The check needs a state to report into; this one is local and dropped, so the caller is
        // not told how the check went.
        Estado sinEstado = clGreen;
        ponEnteroComprobado(multiplicador, sinEstado, valor, 0, 100, 1);
    }
}

pugi::xml_node Equipos::elementoXML(pugi::xml_node padreXML, const char* etiqueta, unsigned char conPrefijo) const {
    return nodoXML::anadirElemento(padreXML, etiqueta, (conPrefijo ? "EQ_" : "") + nombreEquipo);
}

void Equipos::escribirHijos(pugi::xml_node elemento, const ListaTextos& propiedades) {
    for (const std::string& p : propiedades) {
        std::string ranura;
        if (!buscarReal(p)) dameTexto(p, ranura);
        // campoReal is dereferenced unchecked, so each name that buscarReal finds must also be
        // answered by the class's campoReal. Whatever is not a number is written quoted,
        // "multiplicador" included if a class lists it.
        nodoXML::anadirTexto(elemento, p, buscarReal(p) ? numeroXMLCompleto(*campoReal(p)) : entrecomillar(ranura));
    }
}

void Equipos::leerHijos(pugi::xml_node elemento, const ListaTextos& propiedades) {
    for (const std::string& p : propiedades) leerHijo(elemento, p.c_str(), p.c_str(), !buscarReal(p));
}

void Equipos::escribirPDFCabecera(DocumentoPDFZenda& documento) {
    filasInforme::etiquetaValor(documento, "Nombre", nombre);
    filasInforme::etiquetaValor(documento, "Tipo", grupo);
}
