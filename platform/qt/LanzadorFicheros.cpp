/*
 * Sorts a request into document or program and turns the outcome into a shell-like code.
 * ejecutarFichero checks the folder first, sends text-editor requests and existing files without
 * execute permission to abrirDocumento, and starts the rest as processes. Documents go through one
 * replaceable function, shared by the whole process and held in abridor().
 */
#include "LanzadorFicheros.h"

#include "TextoQt.h"
#include "platform/ErrorProceso.h"
#include "platform/Proceso.h"

#include <QDesktopServices>
#include <QUrl>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kHecho = 33, kNoExiste = 2, kSinCarpeta = 3, kFallo = 5;

// Returns a reference to the static, so ponAbrirDocumento can assign a new function through it.
AbrirDocumento& abridor() {
    static AbrirDocumento abrir = [](const std::string& ruta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(aUnicode(ruta)));
    };
    return abrir;
}

std::string minusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

bool esEditorDeTexto(const std::string& programa) {
    const std::string nombre = minusculas(fs::path(programa).filename().string());
    return nombre == "notepad.exe" || nombre == "notepad";
}

// With "/tmp/x" as folder, "informe.txt" becomes "/tmp/x/informe.txt", while "/a/b.txt" stays as
// it is.
std::string enCarpeta(const std::string& fichero, const std::string& carpeta) {
    const fs::path p(fichero);
    return p.is_absolute() || carpeta.empty() ? fichero : (fs::path(carpeta) / p).string();
}

int abrirDocumento(const std::string& ruta) {
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) return kNoExiste;
    return abridor()(fs::absolute(ruta, ec).string()) ? kHecho : kFallo;
}

bool esPrograma(const std::string& ruta) {
    std::error_code ec;
    const fs::perms permisos = fs::status(ruta, ec).permissions();
    return !ec && (permisos & fs::perms::owner_exec) != fs::perms::none;
}

// Quotes have no special meaning: "a b" written in quotes still gives two arguments, each keeping
// its quote mark.
std::vector<std::string> argumentos(const std::string& parametros) {
    std::vector<std::string> lista;
    std::istringstream entrada(parametros);
    for (std::string a; entrada >> a;) lista.push_back(a);
    return lista;
}

}  // namespace

void ponAbrirDocumento(AbrirDocumento abrir) { abridor() = std::move(abrir); }

int ejecutarFichero(const std::string& programa, const std::string& parametros, const std::string& carpeta, int) {
    std::error_code ec;
    if (!carpeta.empty() && !fs::is_directory(carpeta, ec)) return kSinCarpeta;
    if (esEditorDeTexto(programa)) return abrirDocumento(enCarpeta(parametros, carpeta));
    const std::string ruta = enCarpeta(programa, carpeta);
    // A bare command name that is no regular file here goes on to be started, under the name as
    // given.
    if (fs::is_regular_file(ruta, ec) && !esPrograma(ruta)) return abrirDocumento(ruta);
    try {
        ejecutarSinEsperar(programa, argumentos(parametros), carpeta);
        return kHecho;
    } catch (const ErrorProceso& e) {
        return e.dameCodigo() == ENOENT ? kNoExiste : kFallo;
    }
}
