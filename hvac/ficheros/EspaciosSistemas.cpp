/*
 * Matches the space names held by systems and terminal units with the spaces of the current
 * building, either in the project lists of kind 3 or in a systems file. The list functions work on
 * live objects; the file functions open the XML, reach its "Contenedor" elements by name and strip
 * the quotes before comparing. Searching needs only the name asked for, while checking and
 * removing go through existe and so depend on the building already holding its spaces. An empty
 * name means that no space is served and does not count as missing.
 */
#include "EspaciosSistemas.h"

#include "bdSistemaBase.h"
#include "bdUnidadesTerminales.h"
#include "vistaGeneral.h"

#include "common/DocumentoXML.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SistemaBase.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "common/Util.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace {

// False also when there is no building, or when the name found is not an Espacio. The removing
// functions would then take out every name, so the building must be loaded before they run.
bool existe(const std::string& espacio) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && dynamic_cast<Espacio*>(edificio->buscarEspacio(espacio));
}

// Names in the file may be wrapped in quotes, which the building's names are compared without.
// Every quote goes, not just the outer pair: "\"P01\"" becomes "P01" and "\"\"" becomes empty.
std::string sinComillas(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
    return t;
}

// Gives a null node when there is no such container. pugixml lets a null node be searched and
// iterated as an empty one, so the callers chain on the result without testing it.
pugi::xml_node contenedor(pugi::xml_node edificio, const char* nombre) {
    return edificio.find_child_by_attribute("Contenedor", "nombre", nombre);
}

// The zone elements of a system of the file: its own "zona" and each "Zonas/Zona".
std::vector<pugi::xml_node> zonasDeSistema(pugi::xml_node sistema) {
    // The nodes are gathered before the caller walks them, which lets
    // quitarEspaciosQueFaltanEnFichero remove a "Zona" without breaking the iteration.
    std::vector<pugi::xml_node> v;
    if (pugi::xml_node z = sistema.child("zona")) v.push_back(z);
    for (pugi::xml_node z : sistema.child("Zonas").children("Zona")) v.push_back(z);
    return v;
}

// The "zona" element of each terminal unit of the file, by unit name.
pugi::xml_node zonaDeTerminal(pugi::xml_node edificio, const std::string& unidad) {
    // An unknown unit or one without a zone ends in a null node, whose text reads as empty.
    return contenedor(edificio, "UnidadesTerminales").find_child_by_attribute("nombre", unidad.c_str()).child("zona");
}

// The node is only a handle into the document, so `documento` must outlive it.
pugi::xml_node edificioDe(DocumentoXML& documento) { return documento.dameDocumento().document_element().child("Edificio"); }

// True only when the file exists, can be parsed and has an "Edificio" under its root; a parsing
// exception ends here as false.
bool abrir(DocumentoXML& documento, const std::string& fichero) {
    if (!std::filesystem::exists(fichero)) return false;
    try {
        documento.abrir(fichero);
    } catch (const std::exception&) {
        return false;
    }
    return bool(edificioDe(documento));
}

}  // namespace

namespace espaciosSistemas {

std::vector<std::string> sistemasDelEspacio(const std::string& espacio) {
    std::vector<std::string> sistemas;
    bdSistemaBase* lista = bdSistemaBase::dameInstancia(3);
    for (int i = 0; lista && i < lista->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(lista->dameHijo(i));
        if (!s) continue;
        std::vector<std::string> zonas = vistaGeneral::zonasDeSistema(*s);
        // Terminal units keep their own zones, so they are added to those of the system. Searching
        // the joined list once names a system once, even if several of its units serve the space.
        for (int u = 0; u < s->dameNumeroUnidadesTerminales(); ++u) zonas.push_back(s->dameZonaUnidadTerminal(u));
        if (std::find(zonas.begin(), zonas.end(), espacio) != zonas.end()) sistemas.push_back(s->dameNombre());
    }
    return sistemas;
}

std::vector<std::string> sistemasDelEspacioEnFichero(const std::string& fichero, const std::string& espacio) {
    std::vector<std::string> sistemas;
    DocumentoXML documento;
    if (!abrir(documento, fichero)) return sistemas;
    const pugi::xml_node edificio = edificioDe(documento);
    for (pugi::xml_node s : contenedor(edificio, "Sistemas").children()) {
        bool sirve = false;
        for (pugi::xml_node z : zonasDeSistema(s)) sirve = sirve || sinComillas(z.text().get()) == espacio;
        for (pugi::xml_node t : s.child("UnidadesTerminales").children("Terminal"))
            sirve = sirve || sinComillas(zonaDeTerminal(edificio, t.text().get()).text().get()) == espacio;
        if (sirve) sistemas.push_back(s.attribute("nombre").value());
    }
    return sistemas;
}

// Goes through all the systems instead of stopping at the first bad one, so the user sees one
// message for each. Hot-water and mixed systems may have no space at all, but a missing space they
// name is still reported.
bool comprobarEspaciosDeSistemas() {
    bool validos = true;
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; sistemas && i < sistemas->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        if (!s) continue;
        std::vector<std::string> candidatas = vistaGeneral::zonasDeSistema(*s);
        for (int u = 0; u < s->dameNumeroUnidadesTerminales(); ++u) candidatas.push_back(s->dameZonaUnidadTerminal(u));
        std::vector<std::string> faltan;
        bool sirve = false;
        for (const std::string& z : candidatas) {
            // Any name counts here, even a missing one. With zones "" and "A", where "A" was
            // deleted, the system is reported for the missing "A" and not as serving nothing.
            sirve = sirve || !z.empty();
            // A space named both by the system and by one of its units is listed once.
            if (!z.empty() && !existe(z) && std::find(faltan.begin(), faltan.end(), z) == faltan.end()) faltan.push_back(z);
        }
        // A heating or cooling system left with no space would be dropped from the rating unseen.
        if (!sirve && s->dameTipo() != SIS_Acs::codigo && s->dameTipo() != SIS_Mixto::codigo) {
            damePuertoUI().mostrar("El sistema '" + s->dameNombre() +
                                       "' no da servicio a ning\xFAn espacio del edificio. As\xEDgnele un espacio, o borre el sistema, "
                                       "en la ventana de sistemas.",
                                   "Error", PuertoUI::Icono::error);
            validos = false;
            continue;
        }
        if (faltan.empty()) continue;
        const bool uno = faltan.size() == 1;
        damePuertoUI().mostrar("El sistema '" + s->dameNombre() + "' da servicio " + (uno ? "al espacio " : "a los espacios ") +
                                   Util::enumerar(faltan) + (uno ? ", que no existe" : ", que no existen") +
                                   " en el edificio. Qu\xEDtelo del sistema, o borre el sistema, en la ventana de sistemas.",
                               "Error", PuertoUI::Icono::error);
        validos = false;
    }
    return validos;
}

bool quitarEspaciosQueFaltan() {
    bool quitado = false;
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; sistemas && i < sistemas->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        if (!s) continue;
        // A single-zone system keeps its space in the "Zona" property rather than in a list, so it
        // is handled here and never reaches the list code below.
        if (s->dameTipo() == SIS_EDUnizona::codigo) {
            std::string zona;
            s->dameTexto("Zona", zona);
            if (zona.empty() || existe(zona)) continue;
            s->ponTexto("Zona", "");
            quitado = true;
            continue;
        }
        std::vector<std::string> zonas = s->dameZonas();
        // Empty names stay in the list; only names of spaces that do not exist are dropped.
        const auto fin = std::remove_if(zonas.begin(), zonas.end(), [](const std::string& z) { return !z.empty() && !existe(z); });
        // Nothing to drop: the system is not written to and the result does not change.
        if (fin == zonas.end()) continue;
        zonas.erase(fin, zonas.end());
        s->ponZonas(zonas);
        quitado = true;
    }
    // The pass over the systems does not touch the zones of terminal units, which are stored in
    // the units' own list.
    bdUnidadesTerminales* unidades = bdUnidadesTerminales::dameInstancia(3);
    for (int i = 0; unidades && i < unidades->dameNumeroHijos(); ++i) {
        auto* u = dynamic_cast<UnidadesTerminales*>(unidades->dameHijo(i));
        if (!u || u->dameZona().empty() || existe(u->dameZona())) continue;
        u->ponZona("");
        quitado = true;
    }
    return quitado;
}

bool quitarEspaciosQueFaltanEnFichero(const std::string& fichero) {
    DocumentoXML documento;
    if (!abrir(documento, fichero)) return false;
    const pugi::xml_node edificio = edificioDe(documento);
    bool quitado = false;
    for (pugi::xml_node s : contenedor(edificio, "Sistemas").children())
        for (pugi::xml_node z : zonasDeSistema(s)) {
            const std::string espacio = sinComillas(z.text().get());
            if (espacio.empty() || existe(espacio)) continue;
            // A system's own zone is left empty (serving none); a list loses the name.
            if (std::string(z.name()) == "zona") {
                while (z.first_child()) z.remove_child(z.first_child());
            } else {
                z.parent().remove_child(z);
            }
            quitado = true;
        }
    for (pugi::xml_node u : contenedor(edificio, "UnidadesTerminales").children()) {
        pugi::xml_node z = u.child("zona");
        const std::string espacio = sinComillas(z.text().get());
        if (!z || espacio.empty() || existe(espacio)) continue;
        // An empty name is written as a pair of quotes, which sinComillas reads back as empty, so
        // a second run finds nothing to remove here.
        z.text().set("\"\"");
        quitado = true;
    }
    if (quitado) documento.guardar(fichero);
    return quitado;
}

}  // namespace espaciosSistemas
