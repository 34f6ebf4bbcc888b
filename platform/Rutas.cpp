#include "Rutas.h"

#include "ContextoProceso.h"
#include "Texto1252.h"

#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct CarpetaImpuesta {
    std::mutex cerrojo;
    std::string carpeta;
};

CarpetaImpuesta& carpetaImpuesta() { return ContextoProceso::actual().dame<CarpetaImpuesta>(); }

bool existe(const std::string& ruta) {
    struct stat info {};
    return ::lstat(ruta.c_str(), &info) == 0;
}

bool coincide(const std::string& entrada, const std::string& nombre) {
    if (igualesSinMayusculas(entrada, nombre)) return true;
    // A name written on disk in UTF-8 (by the user's desktop, for instance).
    for (unsigned char c : entrada)
        if (c >= 0x80) return esUtf8Valido(entrada) && igualesSinMayusculas(win1252DesdeUtf8(entrada), nombre);
    return false;
}

std::string conBarraFinal(std::string carpeta) {
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

}  // namespace

std::string aSeparadorLocal(const std::string& ruta) {
    std::string salida = ruta;
    for (char& c : salida)
        if (c == '\\') c = '/';
    return salida;
}

std::string unirRuta(const std::string& carpeta, const std::string& nombre) {
    const std::string c = aSeparadorLocal(carpeta);
    std::string n = aSeparadorLocal(nombre);
    if (c.empty() || (!n.empty() && n.front() == '/')) return n;
    if (n.empty()) return c;
    return c.back() == '/' ? c + n : c + '/' + n;
}

std::string dameNombreReal(const std::string& carpeta, const std::string& nombre) {
    if (nombre.empty() || nombre == "." || nombre == "..") return nombre;
    const std::string dir = carpeta.empty() ? std::string(".") : aSeparadorLocal(carpeta);
    if (existe(unirRuta(dir, nombre))) return nombre;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return nombre;
    std::string mejor;
    bool hallado = false;
    while (const dirent* e = ::readdir(d)) {
        const std::string entrada = e->d_name;
        if (!coincide(entrada, nombre)) continue;
        if (!hallado || entrada < mejor) mejor = entrada;
        hallado = true;
    }
    ::closedir(d);
    return hallado ? mejor : nombre;
}

std::string resolverRuta(const std::string& carpeta, const std::string& nombre) {
    const std::string n = aSeparadorLocal(nombre);
    const bool absoluta = !n.empty() && n.front() == '/';
    std::string ruta = absoluta ? std::string(1, '/') : aSeparadorLocal(carpeta);
    std::size_t i = absoluta ? 1 : 0;
    const bool barraFinal = !n.empty() && n.back() == '/';
    while (i < n.size()) {
        std::size_t fin = n.find('/', i);
        if (fin == std::string::npos) fin = n.size();
        const std::string parte = n.substr(i, fin - i);
        if (!parte.empty()) ruta = unirRuta(ruta, dameNombreReal(ruta, parte));
        i = fin + 1;
    }
    if (n.empty()) return ruta;
    if (barraFinal && (ruta.empty() || ruta.back() != '/')) ruta += '/';
    return ruta;
}

std::string dameCarpetaPrograma() {
    {
        CarpetaImpuesta& impuesta = carpetaImpuesta();
        std::lock_guard<std::mutex> cerrojo(impuesta.cerrojo);
        if (!impuesta.carpeta.empty()) return impuesta.carpeta;
    }
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return "./";
        if (static_cast<std::size_t>(n) < buffer.size()) {
            const std::string exe(buffer.data(), static_cast<std::size_t>(n));
            const std::size_t barra = exe.rfind('/');
            return barra == std::string::npos ? std::string("./") : exe.substr(0, barra + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

void ponCarpetaPrograma(const std::string& carpeta) {
    CarpetaImpuesta& impuesta = carpetaImpuesta();
    std::lock_guard<std::mutex> cerrojo(impuesta.cerrojo);
    impuesta.carpeta = carpeta.empty() ? std::string() : conBarraFinal(aSeparadorLocal(carpeta));
}

namespace {

// Where the extension's '.' of the last part of `ruta` is; npos when it has none. What
// follows a '.' with a blank is part of the name ("Casa Sr. Garcia").
std::size_t puntoExtension(const std::string& ruta) {
    const std::size_t barra = ruta.find_last_of("/\\");
    const std::size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    const std::size_t punto = ruta.rfind('.');
    if (punto == std::string::npos || punto < inicio + 1) return std::string::npos;
    if (ruta.find(' ', punto) != std::string::npos) return std::string::npos;
    return punto;
}

}  // namespace

bool tieneExtension(const std::string& ruta) {
    const std::size_t punto = puntoExtension(ruta);
    return punto != std::string::npos && punto + 1 < ruta.size();
}

std::string conExtension(const std::string& ruta, const std::string& extension) {
    if (ruta.empty() || tieneExtension(ruta)) return ruta;
    const bool puntoFinal = puntoExtension(ruta) != std::string::npos;
    return (puntoFinal ? ruta.substr(0, ruta.size() - 1) : ruta) + extension;
}

std::string cambiarExtension(const std::string& ruta, const std::string& extension) {
    const std::size_t punto = puntoExtension(ruta);
    return (punto == std::string::npos ? ruta : ruta.substr(0, punto)) + extension;
}

bool esNombreDesnudo(const std::string& nombre) {
    return !nombre.empty() && nombre.find_first_of("/\\") == std::string::npos &&
           nombre.find("..") == std::string::npos;
}
