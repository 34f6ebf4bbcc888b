/*
 * Moves a project's systems between an XML file and the in-memory lists, and loads the standard
 * library into lists of its own. The lists are shared instances picked by number: 0 holds the
 * library, 3 the project, and 2 is only freed here. Reading passes through one opener and a
 * dispatch on container name; writing builds the whole document from the project lists before
 * anything is saved. The path of a project file that failed to parse is remembered from load to
 * save, where it decides whether that file may be replaced.
 */
#include "vistaGeneral.h"

#include "bdEquipos.h"
#include "bdSistemaBase.h"
#include "bdTablas.h"
#include "bdUnidadesTerminales.h"
#include "bddemandaACS.h"

#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "platform/ErrorFichero.h"
#include "common/ErrorXML.h"
#include "platform/PuertoUI.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The document of a systems file, or false with what went wrong in `error` (empty for a
// missing file, which is silence).
bool abrirFichero(const std::string& fichero, DocumentoXML& documento, std::string& error) {
    // With the error_code overload a failed status query returns false instead of throwing, so a
    // folder or an unreachable path counts as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichero, ec)) return false;
    try {
        documento.abrir(fichero);
        return true;
    } catch (const ErrorXML& e) {
        // The parser's detail is preferred, with what() as the fallback, because callers take an
        // empty text to mean that the file is missing.
        error = e.dameDetalle().empty() ? e.what() : e.dameDetalle();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

// The project systems file that could not be read: it stays on disk as it was, and the
// project lists, empty, never take its place unasked.
std::string& ficheroIlegible() {
    // One string for the whole process, so that the mark set by a failed load is still there when
    // the project is saved.
    static std::string fichero;
    return fichero;
}

// Checks the same five lists that documentoSistemas writes; a single element in one of them makes
// the result false.
bool listasProyectoVacias() {
    for (bdLibreria* l : std::initializer_list<bdLibreria*>{bdTablas::dameInstancia(3), bdEquipos::dameInstancia(3),
                                                            bdUnidadesTerminales::dameInstancia(3),
                                                            bddemandaACS::dameInstancia(3), bdSistemaBase::dameInstancia(3)})
        if (l->dameNumeroHijos() > 0) return false;
    return true;
}

std::string nombreFichero(const std::string& ruta) { return std::filesystem::path(ruta).filename().string(); }

// The holder of the containers: the document element's first child element.
pugi::xml_node dameSoporte(DocumentoXML& documento) {
    // pugixml returns null nodes for an empty document, so the callers' loops then simply run zero
    // times.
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
    std::string error;
    if (!abrirFichero(fichero, documento, error)) {
        if (!error.empty())
            damePuertoUI().mostrar("No se puede leer la biblioteca de sistemas '" + nombreFichero(fichero) + "': " + error,
                                   "Error", PuertoUI::Icono::error);
        // The factor list is still empty here, so a later call tries the file again.
        return;
    }
    for (pugi::xml_node c = dameSoporte(documento).first_child(); c; c = c.next_sibling()) {
        const std::string nombre = c.attribute("nombre").value();
        // Energy types are taken here because cargarContenedor does not know that name.
        if (nombre == "TiposEnergia") bdTipoEnergia::dameInstancia(0)->cargarXML(c);
        else cargarContenedor(c, 0, false);
    }
}

void vistaGeneral::cargarSistemasProyecto(const std::string& fichero) {
    // Only the factor list is consulted, so a caller that wants a fresh read frees the lists
    // first, as entrarEdicionCalificacion does.
    if (bdTablas::dameInstancia(3)->dameNumeroHijos() > 0) return;
    // Forgets the file of an earlier failed load, which must not affect the saving of this one.
    ficheroIlegible().clear();
    DocumentoXML documento;
    std::string error;
    if (!abrirFichero(fichero, documento, error)) {
        if (error.empty()) return;
        // Kept exactly as received, since escribirSistemasProyecto compares the two paths as plain
        // text.
        ficheroIlegible() = fichero;
        const std::string nombre = nombreFichero(fichero);
        damePuertoUI().mostrar("No se puede leer el fichero de sistemas '" + nombre + "': " + error +
                                   ".\nEl proyecto se abre sin sus sistemas. El fichero se conserva tal como est\xE1: "
                                   "al guardar no se sustituye mientras el proyecto no tenga sistemas, equipos, "
                                   "demandas ni factores; si los crea, el fichero ilegible se guarda aparte como '" +
                                   nombre + ".ilegible'.",
                               "Error", PuertoUI::Icono::error);
        return;
    }
    for (pugi::xml_node c = dameSoporte(documento).first_child(); c; c = c.next_sibling()) {
        if (std::string(c.attribute("nombre").value()) == "Sistemas") bdSistemaBase::dameInstancia(3)->cargarXML(c);
        else cargarContenedor(c, 3, true);
    }
}

// The four containers the standard library and the project file share; any other
// "nombre" is ignored.
void vistaGeneral::cargarContenedor(pugi::xml_node contenedor, unsigned char tipoLista, bool cuentaExacta) {
    const std::string nombre = contenedor.attribute("nombre").value();
    // The exact-count flag reaches the factors only: false for the library, true for a project
    // file.
    if (nombre == "FactoresDeCorreccion") bdTablas::dameInstancia(tipoLista)->cargarXML(contenedor, cuentaExacta);
    else if (nombre == "Equipos") bdEquipos::dameInstancia(tipoLista)->cargarXML(contenedor);
    else if (nombre == "UnidadesTerminales") bdUnidadesTerminales::dameInstancia(tipoLista)->cargarXML(contenedor);
    else if (nombre == "DemandasACS") bddemandaACS::dameInstancia(tipoLista)->cargarXML(contenedor);
}

namespace {

void documentoSistemas(DocumentoXML& documento, const std::string& proyecto) {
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
        // A container is written even when its list is empty, so the file has all five.
        pugi::xml_node c = documento.anadirNodo(edificio, "Contenedor");
        documento.ponerAtributo(c, "nombre", nombre);
        lista->escribirXML(documento, c);
    }
}

}  // namespace

std::string vistaGeneral::textoSistemasProyecto() {
    DocumentoXML documento;
    // No project name goes in, so the text depends on the lists alone.
    documentoSistemas(documento, "");
    std::ostringstream texto;
    documento.dameDocumento().save(texto, " ");
    return texto.str();
}

namespace {

// Whether the file there now opens with an XML declaration.
bool empiezaConDeclaracion(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    char inicio[5] = {};
    // A missing file or one under five bytes fails the read and gives false, as does one that
    // starts with a byte order mark.
    return f.read(inicio, sizeof inicio) && std::string(inicio, sizeof inicio) == "<?xml";
}

}  // namespace

void vistaGeneral::escribirSistemasProyecto(const std::string& fichero, const std::string& proyecto) {
    // Saving under any other path is an ordinary write, even with empty lists.
    const bool sustituyeIlegible = !ficheroIlegible().empty() && fichero == ficheroIlegible();
    if (sustituyeIlegible && listasProyectoVacias()) return;
    DocumentoXML documento;
    // A file that opened with a declaration keeps one, naming the encoding it is written in.
    if (empiezaConDeclaracion(fichero)) {
        pugi::xml_node declaracion = documento.dameDocumento().prepend_child(pugi::node_declaration);
        declaracion.append_attribute("version") = "1.0";
        declaracion.append_attribute("encoding") = "UTF-8";
    }
    documentoSistemas(documento, proyecto);
    if (sustituyeIlegible) {
        std::error_code ec;
        // Has to come before guardar, which replaces the original: Casa.xml is first copied to
        // Casa.xml.ilegible, over any earlier copy of that name.
        std::filesystem::copy_file(fichero, fichero + ".ilegible", std::filesystem::copy_options::overwrite_existing, ec);
        // Throwing here leaves the unreadable file untouched and still marked, so the next save
        // attempts the copy again.
        if (ec)
            throw ErrorFichero("No se puede guardar aparte el fichero de sistemas ilegible '" + nombreFichero(fichero) +
                                   "'",
                               fichero + ".ilegible", ec.value());
        // The original is now kept aside, so later saves overwrite the file normally.
        ficheroIlegible().clear();
    }
    documento.guardar(fichero);
}

// The standard lists are left alone, which lets the library loaded once serve the next project
// too.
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
    // Only the last extension is replaced: obras/Casa.v2.dat gives obras/Casa.v2.xml.
    return (ruta.parent_path() / (ruta.stem().string() + ".xml")).string();
}

void vistaGeneral::entrarEdicionCalificacion(const std::string& ficheroProyecto) {
    // Must precede the load, which does nothing while the project still holds factors.
    liberarListasProyecto();
    cargarSistemasProyecto(ficheroSistemasProyecto(ficheroProyecto));
    cargarBDTablasyEquipos();
}

void vistaGeneral::salirEdicionCalificacion(const std::string& ficheroProyecto) {
    // The file name without its extension also becomes the name of the Edificio node. An
    // ErrorFichero passes on to the caller with the lists still loaded.
    escribirSistemasProyecto(ficheroSistemasProyecto(ficheroProyecto),
                             std::filesystem::path(ficheroProyecto).stem().string());
}
