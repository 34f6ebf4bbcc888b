/*
 * Loads the install state of a fixed table of programs from a registry file and answers queries
 * from memory. Reading goes through leer(), which rebuilds every entry, so the queries never touch
 * the file. One shared instance lives in the process context, created on demand.
 */
#include "Registro.h"

#include "Error.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/RegistroIni.h"

#include <memory>

namespace {

const char* const claveFabricante = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane";

struct RegistroDelProceso {
    std::unique_ptr<Registro> registro;
};

std::unique_ptr<Registro>& registroGlobal() { return ContextoProceso::actual().dame<RegistroDelProceso>().registro; }

}  // namespace

Registro::Registro() { leerRegistro(); }

Registro::Registro(const RegistroIni& registro) { leer(registro); }

void Registro::leerRegistro() {
    try {
        leer(RegistroIni::delPrograma());
    } catch (const ErrorFichero& e) {
        // When delPrograma() throws, leer() has not run yet, so an empty registry is read to drop
        // entries left from an earlier read.
        leer(RegistroIni());
        dameError()->mostrar(0, e.dameRuta());
    }
}

void Registro::leer(const RegistroIni& registro) {
    for (auto& p : programas_) {
        p.instalado = false;
        p.carpeta.clear();
    }
    for (const std::string& subclave : registro.dameSubclaves(claveFabricante)) {
        for (auto& p : programas_) {
            // Matched by subkey, not by the caller's key: subkey "ZENDA" fills the entry that
            // buscar() finds as "VELM".
            if (subclave != p.subclave) continue;
            p.instalado = true;
            const auto valor = registro.leerTexto(std::string(claveFabricante) + "\\" + subclave, "App");
            // A subkey without App still counts as installed, with an empty folder.
            p.carpeta = valor.value_or(std::string());
        }
    }
}

const Registro::Programa* Registro::buscar(const std::string& clave) const {
    for (const auto& p : programas_)
        if (clave == p.clave) return &p;
    return nullptr;
}

void Registro::dameRuta(const std::string& clave, std::string& ruta) const {
    if (const Programa* p = buscar(clave)) ruta = p->carpeta;
}

void Registro::estaInstalado(const std::string& clave, unsigned char& instalado) const {
    if (const Programa* p = buscar(clave)) instalado = p->instalado ? 1 : 0;
}

Registro* dameRegistro() {
    std::unique_ptr<Registro>& registro = registroGlobal();
    if (!registro) registro = std::make_unique<Registro>();
    return registro.get();
}

// Pointers handed out by dameRegistro() dangle after this; its next call reads the registry again.
void liberarRegistro() { registroGlobal().reset(); }
