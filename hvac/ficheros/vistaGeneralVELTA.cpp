// The systems-simulation input (<project>_DS.XML, <project>_DS_REF.XML), the run of the
// systems simulation on it and the check of its log.
#include "vistaGeneral.h"

#include "hvac/velta/ProgramaVELTA.h"
#include "bdSistemaBase.h"
#include "bdTablas.h"
#include "bddemandaACS.h"

#include "climate/Ciudad.h"
#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "common/FicheroLog.h"
#include "model/Edificio.h"
#include "platform/ErrorProceso.h"
#include "platform/Proceso.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Share of the daily demand for each hour, from hour 0 to 23; the 24 values add up to 1.0000,
// which an edit should preserve. They are kept as text so that they reach the XML exactly as
// written, with no number formatting.
const char* const horas[24] = {"0.0119", "0.0050", "0.0040", "0.0020", "0.0020", "0.0059", "0.0267", "0.0990",
                               "0.0693", "0.0743", "0.0614", "0.0554", "0.0475", "0.0475", "0.0406", "0.0327",
                               "0.0386", "0.0376", "0.0515", "0.0693", "0.0564", "0.0624", "0.0475", "0.0515"};

// Used for the file on disk and for the names inside the document, so that both agree: project
// "Casa" gives Casa_DS.XML, or Casa_DS_REF.XML for the reference.
std::string nombreFichero(const std::string& proyecto, bool referencia) {
    return proyecto + (referencia ? "_DS_REF.XML" : "_DS.XML");
}

// The quotes become part of the node's text, around paths and the arguments of orders.
std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

pugi::xml_node anadirConTexto(DocumentoXML& documento, pugi::xml_node padre, const std::string& etiqueta,
                              const std::string& texto) {
    pugi::xml_node n = documento.anadirNodo(padre, etiqueta);
    documento.ponerTexto(n, texto);
    return n;
}

pugi::xml_node anadirContenedor(DocumentoXML& documento, pugi::xml_node padre, const std::string& nombre) {
    pugi::xml_node c = documento.anadirNodo(padre, "Contenedor");
    documento.ponerAtributo(c, "nombre", nombre);
    return c;
}

void anadirPerfilDiario(DocumentoXML& documento, pugi::xml_node edificio) {
    pugi::xml_node perfil = documento.anadirNodo(anadirContenedor(documento, edificio, "PerfilesDiarios"), "Perfil_Diario");
    documento.ponerAtributo(perfil, "nombre", "Demanda_Hor");
    // One node per hour, fHoraria_0 to fHoraria_23, so the index in `horas` is the hour in the
    // tag.
    for (int h = 0; h < 24; ++h) anadirConTexto(documento, perfil, "fHoraria_" + std::to_string(h), horas[h]);
}

// A building without a city gives 0, the same as a city outside the peninsula.
unsigned char peninsular(Edificio& edificio) {
    Ciudad* ciudad = edificio.dameCiudad();
    return ciudad && ciudad->esPeninsular() ? 1 : 0;
}

// Runs VELTA of the EXE folder on the input; success needs an exit code of 0, a log
// without failure markers and the report, all written by this run (the old log and
// report are removed first).
bool ejecutarVELTA(const std::string& entrada, const std::string& informe) {
    const Directorios* carpetas = dameDirectorios();
    // The overloads with an error code do not throw, so a log or report that is not there yet is
    // no obstacle to the first run.
    std::error_code ec;
    std::filesystem::remove(carpetas->dameRutaEXE("VELTA.log"), ec);
    std::filesystem::remove(informe, ec);
    int codigo = -1;
    try {
        codigo = ejecutarYEsperar(carpetas->dameRutaEXE("VELTA"), {entrada}, carpetas->dameRutaEXE(""));
    } catch (const ErrorProceso& e) {
        dameFicheroLog()->anadirErrorLog(-1, std::string("VELTA: ") + e.what());
        return false;
    }
    if (codigo == 0 && vistaGeneral::comprobarLogSimulacion() && std::filesystem::is_regular_file(informe, ec)) return true;
    // Why it failed goes to the validation log, which the user is shown.
    std::vector<std::string> errores = vistaGeneral::erroresLogSimulacion();
    // There may be no lines to quote, for instance when the log only has a "java." trace or the
    // report is missing. The exit code is then given instead, and it can be 0. The literal is
    // split because the d after \xF3 is a hexadecimal digit.
    if (errores.empty()) errores.push_back("la simulaci\xF3n de sistemas ha terminado con el c\xF3" "digo " + std::to_string(codigo));
    for (const std::string& e : errores) dameFicheroLog()->anadirErrorLog(-1, "VELTA: " + e);
    return false;
}

// Binary mode keeps carriage returns, which erroresLogSimulacion allows for. A file that cannot be
// opened gives an empty text.
std::string leerLog() {
    std::ifstream f(dameDirectorios()->dameRutaEXE("VELTA.log"), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string lineaAbortado = ProgramaVELTA::lineaAbortado;

// Builds the document, saves it in the data folder and runs the simulation on it. The report name
// has to be the same as in the escribirInforme order of the document, and the folder the same as
// pathSalida; otherwise the run would be judged failed for lack of a report.
bool escribirYEjecutar(const std::string& proyecto, bool referencia, DocumentoXML& documento, Edificio& edificio) {
    vistaGeneral::construirEntradaVELTA(proyecto, referencia, documento, edificio);
    const Directorios* carpetas = dameDirectorios();
    const std::string entrada = carpetas->dameRutaDAT(nombreFichero(proyecto, referencia));
    documento.guardar(entrada);
    return ejecutarVELTA(entrada, carpetas->dameRutaRES(proyecto + (referencia ? "Ref.res" : "Obj.res")));
}

}  // namespace

// Fills the document from the project (list 3) or the reference systems (list 4), and adds the
// default systems of list 2 in both cases. Those lists must be complete before the call:
// completarSistemasDefecto and completarSistemasReferencia fill 2 and 4.
void vistaGeneral::construirEntradaVELTA(const std::string& proyecto, bool referencia, DocumentoXML& documento,
                                         Edificio& edificio) {
    const Directorios* carpetas = dameDirectorios();
    const std::string fichero = nombreFichero(proyecto, referencia);
    const unsigned char tipoLista = referencia ? 4 : 3;
    pugi::xml_document& doc = documento.dameDocumento();
    // Discards earlier content, so the caller can use one document for both variants; node handles
    // from the previous one are no longer valid.
    doc.reset();
    pugi::xml_node declaracion = doc.append_child(pugi::node_declaration);
    declaracion.append_attribute("version") = "1.0";
    declaracion.append_attribute("encoding") = "UTF-8";
    pugi::xml_node raiz = documento.anadirNodoRaiz("VELTAxml");
    documento.ponerAtributo(raiz, "nombre", fichero);
    pugi::xml_node e = documento.anadirNodo(raiz, "Edificio");
    documento.ponerAtributo(e, "nombre", fichero);
    anadirConTexto(documento, e, "pathZenda", entreComillas(carpetas->dameRutaTMP("")));
    anadirConTexto(documento, e, "pathMeteo", entreComillas(carpetas->dameRutaMET("")));
    anadirConTexto(documento, e, "pathSalida", entreComillas(carpetas->dameRutaRES("")));
    bdTipoEnergia::dameInstancia(0)->escribirXMLDatos(documento, anadirContenedor(documento, e, "TiposEnergia"),
                                                      peninsular(edificio));
    bdTablas::dameInstancia(tipoLista)->escribirXMLElemento(documento,
                                                            anadirContenedor(documento, e, "FactoresCorreccion"));
    anadirPerfilDiario(documento, e);
    std::string localidad, meteo;
    edificio.dameTexto("Localidad", localidad);
    edificio.dameTexto("Meteorologico", meteo);
    pugi::xml_node m = documento.anadirNodo(anadirContenedor(documento, e, "Localidades"), "Meteo_DOE2");
    documento.ponerAtributo(m, "nombre", localidad);
    documento.ponerAtributo(m, "fichero", meteo);
    // Each variant loads its own zone file: the reference ResumenRCC.bin, the project
    // ResumenRCC_O.bin. The order is placed before the systems, which refer to zones by name.
    anadirConTexto(documento, e, "ordenVELTA",
                   referencia ? "cargarZonasZenda(ResumenRCC.bin)" : "cargarZonasZenda(ResumenRCC_O.bin)");
    pugi::xml_node sistemas = anadirContenedor(documento, e, "Sistemas");
    bdSistemaBase::dameInstancia(tipoLista)->escribirXMLSistema(documento, sistemas);
    // Default systems share the container with those of the variant, so spaces the other systems
    // do not fully serve are covered in the same simulation.
    bdSistemaBase::dameInstancia(2)->escribirXMLSistema(documento, sistemas);
    // These orders hang from the root after the whole building, the simulation before the report
    // that needs its results.
    anadirConTexto(documento, raiz, "ordenVELTA", "simular(" + entreComillas(localidad) + ")");
    anadirConTexto(documento, raiz, "ordenVELTA",
                   "escribirInforme(" + entreComillas(proyecto + (referencia ? "Ref.res" : "Obj.res")) + ")");
}

bool vistaGeneral::escribirXMLSistemas(const std::string& proyecto, DocumentoXML& documento, Edificio& edificio) {
    return escribirYEjecutar(proyecto, false, documento, edificio);
}

bool vistaGeneral::escribirXMLSistemasReferencia(const std::string& proyecto, DocumentoXML& documento,
                                                 Edificio& edificio) {
    return escribirYEjecutar(proyecto, true, documento, edificio);
}

// A missing log counts as a failure, since ejecutarVELTA deletes the old one before the run. So
// does either marker anywhere in the text: the abort line or "java.", which shows up in Java
// exception traces.
bool vistaGeneral::comprobarLogSimulacion() {
    if (!std::filesystem::exists(dameDirectorios()->dameRutaEXE("VELTA.log"))) return false;
    const std::string log = leerLog();
    return log.find(lineaAbortado) == std::string::npos && log.find("java.") == std::string::npos;
}

// Returns what follows the first abort line, without blank lines. If the marker is followed by
// "\r\nError A\r\n\r\n", the result is the single entry "Error A\r": lines holding just a carriage
// return are dropped, but one at the end of a kept line stays. Without the marker the result is
// empty, even if the log has a "java." trace.
std::vector<std::string> vistaGeneral::erroresLogSimulacion() {
    const std::string log = leerLog();
    std::vector<std::string> lineas;
    const std::size_t abortado = log.find(lineaAbortado);
    if (abortado == std::string::npos) return lineas;
    std::istringstream resto(log.substr(abortado + lineaAbortado.size()));
    for (std::string l; std::getline(resto, l);)
        if (!l.empty() && l != "\r") lineas.push_back(l);
    return lineas;
}
