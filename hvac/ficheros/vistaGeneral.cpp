#include "vistaGeneral.h"

#include "bdEquipos.h"
#include "bdSistemaBase.h"
#include "bdTablas.h"
#include "bdUnidadesTerminales.h"
#include "bddemandaACS.h"

#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "platform/PuertoUI.h"

#include <filesystem>

namespace {

// The document of a systems file, or false (the user told when it exists but cannot be
// read or parsed; a missing file is silence).
bool abrirFichero(const std::string& fichero, DocumentoXML& documento) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichero, ec)) return false;
    try {
        documento.abrir(fichero);
        return true;
    } catch (const std::exception& e) {
        damePuertoUI().mostrar("No se puede leer el fichero de sistemas '" + fichero + "': " + e.what(), "Error",
                               PuertoUI::Icono::error);
        return false;
    }
}

// The holder of the containers: the document element's first child element.
pugi::xml_node dameSoporte(DocumentoXML& documento) {
    return documento.dameDocumento().document_element().first_child();
}

}  // namespace

void vistaGeneral::cargarBDTablasyEquipos() {
    cargarBDTablasyEquipos(dameDirectorios()->dameRutaLIB("BDTablasyEquipos.xml"));
}

void vistaGeneral::cargarBDTablasyEquipos(const std::string& fichero) {
    // Loaded once per process.
    if (bdTablas::dameInstancia(0)->dameNumeroHijos() > 0) return;
    DocumentoXML documento;
    if (!abrirFichero(fichero, documento)) return;
    for (pugi::xml_node c = dameSoporte(documento).first_child(); c; c = c.next_sibling()) {
        const std::string nombre = c.attribute("nombre").value();
        if (nombre == "TiposEnergia") bdTipoEnergia::dameInstancia(0)->cargarXML(c);
        else cargarContenedor(c, 0, false);
    }
}

void vistaGeneral::cargarSistemasProyecto(const std::string& fichero) {
    if (bdTablas::dameInstancia(3)->dameNumeroHijos() > 0) return;
    DocumentoXML documento;
    if (!abrirFichero(fichero, documento)) return;
    for (pugi::xml_node c = dameSoporte(documento).first_child(); c; c = c.next_sibling()) {
        if (std::string(c.attribute("nombre").value()) == "Sistemas") bdSistemaBase::dameInstancia(3)->cargarXML(c);
        else cargarContenedor(c, 3, true);
    }
}

// The four containers the standard library and the project file share; any other
// "nombre" is ignored.
void vistaGeneral::cargarContenedor(pugi::xml_node contenedor, unsigned char tipoLista, bool cuentaExacta) {
    const std::string nombre = contenedor.attribute("nombre").value();
    if (nombre == "FactoresDeCorreccion") bdTablas::dameInstancia(tipoLista)->cargarXML(contenedor, cuentaExacta);
    else if (nombre == "Equipos") bdEquipos::dameInstancia(tipoLista)->cargarXML(contenedor);
    else if (nombre == "UnidadesTerminales") bdUnidadesTerminales::dameInstancia(tipoLista)->cargarXML(contenedor);
    else if (nombre == "DemandasACS") bddemandaACS::dameInstancia(tipoLista)->cargarXML(contenedor);
}

void vistaGeneral::escribirSistemasProyecto(const std::string& fichero, const std::string& proyecto) {
    DocumentoXML documento;
    documento.anadirNodoRaiz("Definicion_Sistema");
    pugi::xml_node edificio = documento.anadirNodoRaiz("Edificio");
    documento.ponerAtributo(edificio, "nombre", proyecto);
    const std::pair<const char*, bdLibreria*> contenedores[] = {
        {"FactoresDeCorreccion", bdTablas::dameInstancia(3)},
        {"Equipos", bdEquipos::dameInstancia(3)},
        {"UnidadesTerminales", bdUnidadesTerminales::dameInstancia(3)},
        {"DemandasACS", bddemandaACS::dameInstancia(3)},
        {"Sistemas", bdSistemaBase::dameInstancia(3)},
    };
    for (const auto& [nombre, lista] : contenedores) {
        pugi::xml_node c = documento.anadirNodo(edificio, "Contenedor");
        documento.ponerAtributo(c, "nombre", nombre);
        lista->escribirXML(documento, c);
    }
    documento.guardar(fichero);
}

void vistaGeneral::liberarListasProyecto() {
    bdTablas::dameInstancia(3)->liberar();
    bdSistemaBase::dameInstancia(3)->liberar();
    bdEquipos::dameInstancia(3)->liberar();
    bdSistemaBase::dameInstancia(2)->liberar();
    bdEquipos::dameInstancia(2)->liberar();
    bdUnidadesTerminales::dameInstancia(3)->liberar();
    bddemandaACS::dameInstancia(3)->liberar();
}

std::string vistaGeneral::ficheroSistemasProyecto(const std::string& ficheroProyecto) {
    std::filesystem::path ruta(ficheroProyecto);
    return (ruta.parent_path() / (ruta.stem().string() + ".xml")).string();
}

void vistaGeneral::entrarEdicionCalificacion(const std::string& ficheroProyecto) {
    liberarListasProyecto();
    cargarSistemasProyecto(ficheroSistemasProyecto(ficheroProyecto));
    cargarBDTablasyEquipos();
}

void vistaGeneral::salirEdicionCalificacion(const std::string& ficheroProyecto) {
    escribirSistemasProyecto(ficheroSistemasProyecto(ficheroProyecto),
                             std::filesystem::path(ficheroProyecto).stem().string());
}
