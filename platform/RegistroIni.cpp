#include "RegistroIni.h"

#include "ErrorFichero.h"
#include "FicheroTexto.h"
#include "Rutas.h"
#include "Texto1252.h"

namespace {

std::string recortar(const std::string& s) {
    const char* blancos = " \t\r\n";
    const std::size_t ini = s.find_first_not_of(blancos);
    if (ini == std::string::npos) return {};
    return s.substr(ini, s.find_last_not_of(blancos) - ini + 1);
}

// A key path with '\' separators, no separators at either end and no empty parts.
std::string normalizarClave(const std::string& clave) {
    std::string salida;
    for (char c : clave) {
        if (c == '/') c = '\\';
        if (c == '\\' && (salida.empty() || salida.back() == '\\')) continue;
        salida += c;
    }
    while (!salida.empty() && salida.back() == '\\') salida.pop_back();
    return recortar(salida);
}

std::string indice(const std::string& clave) { return minusculas1252(normalizarClave(clave)); }

}  // namespace

RegistroIni::RegistroIni(const std::string& ruta) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const ErrorFichero& e) {
        if (e.noExiste()) return;
        throw;
    }
    existeFichero_ = true;
    leer(texto);
}

RegistroIni RegistroIni::delPrograma() {
    const std::string carpeta = dameCarpetaPrograma();
    return RegistroIni(unirRuta(carpeta, dameNombreReal(carpeta, "registry.ini")));
}

RegistroIni::Clave& RegistroIni::claveDe(const std::string& ruta) {
    const std::string nombre = normalizarClave(ruta);
    auto [it, nueva] = claves_.try_emplace(minusculas1252(nombre));
    if (nueva) {
        it->second.nombre = nombre;
        orden_.push_back(nombre);
    }
    return it->second;
}

void RegistroIni::leer(const std::string& texto) {
    Clave* actual = nullptr;
    std::size_t i = 0;
    while (i <= texto.size()) {
        std::size_t fin = texto.find('\n', i);
        if (fin == std::string::npos) fin = texto.size();
        const std::string linea = recortar(texto.substr(i, fin - i));
        i = fin + 1;
        if (linea.empty() || linea[0] == ';' || linea[0] == '#') continue;
        if (linea[0] == '[') {
            const std::size_t cierre = linea.rfind(']');
            const std::string ruta = cierre == std::string::npos || cierre == 0
                ? std::string() : normalizarClave(linea.substr(1, cierre - 1));
            actual = ruta.empty() ? nullptr : &claveDe(ruta);
            continue;
        }
        const std::size_t igual = linea.find('=');
        if (!actual || igual == std::string::npos) continue;   // not a value of a key
        std::string nombre = recortar(linea.substr(0, igual));
        std::string valor = recortar(linea.substr(igual + 1));
        if (nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"')
            nombre = nombre.substr(1, nombre.size() - 2);
        if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
            valor = valor.substr(1, valor.size() - 2);
        bool sustituido = false;
        for (auto& [n, v] : actual->valores)
            if (igualesSinMayusculas(n, nombre)) {
                v = valor;
                sustituido = true;
            }
        if (!sustituido) actual->valores.emplace_back(nombre, valor);
    }
}

bool RegistroIni::existeClave(const std::string& clave) const {
    const std::string buscada = indice(clave);
    if (buscada.empty()) return false;
    for (const auto& [ruta, datos] : claves_)
        if (ruta == buscada || (ruta.size() > buscada.size() && ruta[buscada.size()] == '\\'
                                && ruta.compare(0, buscada.size(), buscada) == 0))
            return true;
    return false;
}

std::vector<std::string> RegistroIni::dameSubclaves(const std::string& clave) const {
    const std::string buscada = indice(clave);
    std::vector<std::string> subclaves;
    std::vector<std::string> vistas;   // lower case, to list each once
    for (const std::string& ruta : orden_) {
        std::size_t ini = 0;
        if (!buscada.empty()) {
            if (ruta.size() <= buscada.size() + 1) continue;
            if (!igualesSinMayusculas(ruta.substr(0, buscada.size()), buscada) || ruta[buscada.size()] != '\\')
                continue;
            ini = buscada.size() + 1;
        }
        const std::string nombre = ruta.substr(ini, ruta.find('\\', ini) - ini);
        const std::string clave1 = minusculas1252(nombre);
        bool vista = false;
        for (const auto& v : vistas) vista = vista || v == clave1;
        if (vista) continue;
        vistas.push_back(clave1);
        subclaves.push_back(nombre);
    }
    return subclaves;
}

std::optional<std::string> RegistroIni::leerTexto(const std::string& clave, const std::string& nombre) const {
    const auto it = claves_.find(indice(clave));
    if (it == claves_.end()) return std::nullopt;
    for (const auto& [n, v] : it->second.valores)
        if (igualesSinMayusculas(n, nombre)) return v;
    return std::nullopt;
}
