// A stand-in for the engine, the reference generator and the outside generator in the
// calculation tests. Installed under the child program's name beside "sustituto.ini",
// whose lines say the folders and, per program and input, the exit code to give:
//   RES <folder>        TMP <folder>        DAT <folder>
//   <program> <input> <exit code> [sinlog | sintabla]
// Every call is appended to TMP/llamadas.txt (arguments joined by '|'). The engine
// writes its results, element table and logs as a real run would; the generators write
// their output description; code 3 writes Error.log unless "sinlog" is given; "sintabla"
// leaves the engine's element table out.
#include <dirent.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string carpetaDe(const std::string& ruta) {
    const std::size_t p = ruta.rfind('/');
    return p == std::string::npos ? "." : ruta.substr(0, p);
}

std::string nombreDe(const std::string& ruta) {
    const std::size_t p = ruta.rfind('/');
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string minusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

std::string raiz(const std::string& fichero) {
    const std::size_t p = fichero.rfind('.');
    return p == std::string::npos ? fichero : fichero.substr(0, p);
}

void escribir(const std::string& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

bool existe(const std::string& ruta) { return std::ifstream(ruta).good(); }

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The entry of `carpeta` named `nombre` whatever its case; empty when there is none.
std::string buscar(const std::string& carpeta, const std::string& nombre) {
    DIR* d = opendir(carpeta.c_str());
    if (!d) return {};
    std::string r;
    while (dirent* e = readdir(d))
        if (minusculas(e->d_name) == minusculas(nombre)) r = carpeta + "/" + e->d_name;
    closedir(d);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string programa = nombreDe(argv[0]);
    std::map<std::string, std::string> carpetas;
    int codigo = 0;
    bool sinLog = false, sinTabla = false;
    const std::string entrada = argc > 1 ? argv[1] : "";
    std::ifstream ini(carpetaDe(argv[0]) + "/sustituto.ini");
    std::string l;
    while (std::getline(ini, l)) {
        std::istringstream s(l);
        std::string a, b, c, d;
        s >> a >> b >> c >> d;
        if (c.empty()) carpetas[a] = b;
        else if (a == programa && minusculas(b) == minusculas(entrada)) {
            codigo = std::stoi(c);
            sinLog = d == "sinlog";
            sinTabla = d == "sintabla";
        }
    }
    const std::string res = carpetas["RES"], tmp = carpetas["TMP"], dat = carpetas["DAT"];
    std::string llamada = programa;
    for (int i = 1; i < argc; ++i) llamada += std::string("|") + argv[i];
    std::ofstream(tmp + "/llamadas.txt", std::ios::app) << llamada << "\n";

    if (codigo == 3 && !sinLog) escribir(tmp + "/Error.log", programa + " ha fallado con " + entrada + "\n");
    if (programa == "HOLVA") {
        // Its outputs are spelt after the input as given, as the engine does.
        const std::string r = minusculas(raiz(entrada)), nombre = raiz(entrada);
        // The engine finds its input whatever its case; the generators write ".REF".
        const std::string descripcion = buscar(dat, entrada);
        if (descripcion.empty()) {
            escribir(tmp + "/Error.log", "falta " + entrada + "\n");
            return 3;
        }
        if (codigo == 0 || codigo == 2) escribir(tmp + "/" + nombre + ".log", "registro de " + entrada + "\n");
        if (codigo != 0) return codigo;
        if (r == "punta") {
            // Each peak run leaves the hourly files of its design day file.
            const std::string caso = leer(carpetas["MET"] + "/Extremo.ext").substr(0, 80);
            escribir(tmp + "/Cargas.TV", "TV " + caso);
            escribir(tmp + "/Cargas.TC", "TC " + caso);
            return 0;
        }
        escribir(res + "/" + nombre + ".res", "resultados de " + entrada + "\n" + leer(descripcion));
        if (!sinTabla) escribir(res + "/" + nombre + ".tbl", "tabla de " + entrada + "\n");
        return 0;
    }
    // Generators: the element table must be there, then the output description.
    if (argc < 6) return 3;
    if (!existe(res + "/" + argv[2])) {
        escribir(tmp + "/Error.log", std::string("falta ") + argv[2] + "\n");
        return 3;
    }
    if (codigo == 0) escribir(dat + "/" + argv[3], programa + " " + leer(res + "/" + argv[2]));
    return codigo;
}
