#include "Directorios.h"

#include "Error.h"
#include "LeerBDL.h"
#include "Registro.h"
#include "Util.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

struct DirectoriosDelProceso {
    std::unique_ptr<Directorios> tabla;
    OpcionesDirectorios opciones = OpcionesDirectorios::programa();
};

DirectoriosDelProceso& directoriosGlobales() { return ContextoProceso::actual().dame<DirectoriosDelProceso>(); }

const char* const programasInstalados[] = {"ZJ", "VELM", "VASTRON", "Movrel"};

std::string conBarraFinal(std::string carpeta) {
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

std::string carpetaActual() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return "./";
        buffer.resize(buffer.size() * 2);
    }
    return conBarraFinal(buffer.data());
}

bool esAbsoluta(const std::string& ruta) { return !ruta.empty() && ruta.front() == '/'; }

// The reason a folder value read from config.ini is no folder, or empty when it is one.
// `valor` is the value as the reader gives it (a quoted value with its quotes).
std::string defectoValor(const std::string& valor) {
    if (valor.empty()) return "valor vac\xEDo";
    if (!valor.empty() && valor.front() == '"' && (valor.size() < 2 || valor.find('"', 1) != valor.size() - 1))
        return "comillas sin cerrar";
    for (unsigned char c : valor)
        if (c < 0x20 || c == 0x7F) return "valor con saltos de l\xEDnea o caracteres de control";
    if (valor.size() > Directorios::maxCarpeta + 2) return "valor demasiado largo";
    return {};
}

}  // namespace

ErrorConfiguracion::ErrorConfiguracion(const std::string& mensaje, const std::string& fichero)
    : std::runtime_error(mensaje), fichero_(fichero) {}

OpcionesDirectorios OpcionesDirectorios::programa() {
    OpcionesDirectorios o;
    o.claves = {"PER", "MET", "TMP", "RES", "LIB", "EXE", "DAT", "IMG", "FOT", "DOC", "BIN", "IMT", "PLA"};
    return o;
}

OpcionesDirectorios OpcionesDirectorios::motor() {
    OpcionesDirectorios o;
    o.claves = {"DAT", "LIB", "RES", "MET", "TMP", "PER", "EXE", "IMG", "FOT", "DOC", "BIN", "IMT"};
    o.leerRegistro = false;
    o.avisarUsuario = false;
    return o;
}

OpcionesDirectorios OpcionesDirectorios::generador() {
    OpcionesDirectorios o;
    o.origen = Origen::carpetaActual;
    o.cambiarCarpetaActual = false;
    o.claves = {"DAT", "LIB", "RES", "MET", "TMP", "IMG", "EXE", "STV"};
    o.respaldos = {{"STV", "RES"}};
    o.leerRegistro = false;
    o.avisarUsuario = false;
    return o;
}

Directorios::Directorios(const OpcionesDirectorios& opciones) : opciones_(opciones) {
    if (!opciones_.carpeta.empty())
        base_ = conBarraFinal(aSeparadorLocal(opciones_.carpeta));
    else if (opciones_.origen == OpcionesDirectorios::Origen::carpetaPrograma)
        base_ = dameCarpetaPrograma();
    else
        base_ = carpetaActual();

    // Files named without a folder land beside the program, as they always did.
    if (opciones_.cambiarCarpetaActual && ::chdir(base_.c_str()) != 0) {
        // The folder was just found; if it cannot be entered, paths stay absolute anyway.
    }

    leerConfiguracion(resolverRuta(base_, "config.ini"));

    for (const auto& [clave, otra] : opciones_.respaldos) {
        const std::string carpeta = dameCarpeta(otra);
        for (auto& [c, valor] : carpetas_)
            if (c == clave && valor.empty()) valor = carpeta;
    }

    for (const char* programa : programasInstalados) {
        std::string carpeta;
        if (opciones_.leerRegistro) dameRegistro()->dameRuta(programa, carpeta);
        instalacion_.emplace_back(programa, carpeta);
    }
}

void Directorios::fallar(int codigoMensaje, const std::string& ruta, const std::string& motivo) {
    const Error catalogo(nullptr, Error::Catalogo::programa);
    std::string mensaje = catalogo.formatearEspanol(codigoMensaje, ruta).texto;
    if (!motivo.empty()) mensaje += motivo + "\n";
    if (opciones_.avisarUsuario) {
        // Message 60 has only a Spanish text: show it whatever the language.
        if (codigoMensaje == 60)
            dameError()->mostrarEspanol(60, "");
        else
            dameError()->mostrar(codigoMensaje, ruta);
    }
    throw ErrorConfiguracion(mensaje, ruta);
}

void Directorios::leerConfiguracion(const std::string& ruta) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const ErrorFichero& e) {
        if (e.noExiste()) fallar(60, ruta, "");
        fallar(0, ruta, e.what());
    }
    if (texto.find('\0') != std::string::npos) fallar(1, ruta, "contiene bytes nulos");

    const LeerBDL lector = LeerBDL::desdeTexto(texto);
    for (const std::string& clave : opciones_.claves) {
        std::string valor;
        if (lector.leerTexto(clave, valor) != 0) {
            carpetas_.emplace_back(clave, std::string());
            continue;
        }
        const std::string defecto = defectoValor(valor);
        if (!defecto.empty()) fallar(1, ruta, clave + ": " + defecto);
        Util::quitarComillas(valor);
        carpetas_.emplace_back(clave, aSeparadorLocal(valor));
    }
}

std::string Directorios::dameCarpeta(const std::string& clave) const {
    for (const auto& [c, carpeta] : carpetas_)
        if (c == clave) return carpeta;
    return {};
}

std::string Directorios::carpetaDe(const std::string& clave) const {
    const std::string carpeta = dameCarpeta(clave);
    if (carpeta.empty()) return base_;
    if (esAbsoluta(carpeta)) return carpeta;
    return resolverRuta(base_, carpeta);
}

std::string Directorios::dameRuta(const std::string& clave, const std::string& nombre) const {
    std::string ruta = resolverRuta(carpetaDe(clave), nombre);
    if (ruta.size() > maxRuta)
        throw ErrorFichero("Nombre de fichero demasiado largo: " + ruta.substr(0, 200) + "...", ruta, ENAMETOOLONG);
    return ruta;
}

std::string Directorios::dameCarpetaInstalacion(const std::string& programa) const {
    for (const auto& [p, carpeta] : instalacion_)
        if (p == programa) return carpeta;
    return {};
}

std::string Directorios::dameRutaVastron(const std::string& nombre) const {
    const std::string carpeta = dameCarpetaInstalacion("VASTRON");
    std::string ruta = carpeta.empty() ? nombre : resolverRuta(carpeta, nombre);
    if (ruta.size() > maxRuta)
        throw ErrorFichero("Nombre de fichero demasiado largo: " + ruta.substr(0, 200) + "...", ruta, ENAMETOOLONG);
    return ruta;
}

Directorios* dameDirectorios() {
    DirectoriosDelProceso& d = directoriosGlobales();
    if (!d.tabla) d.tabla = std::make_unique<Directorios>(d.opciones);
    return d.tabla.get();
}

void liberarDirectorios() { directoriosGlobales().tabla.reset(); }

void ponOpcionesDirectorios(const OpcionesDirectorios& opciones) {
    DirectoriosDelProceso& d = directoriosGlobales();
    d.opciones = opciones;
    d.tabla.reset();
}
