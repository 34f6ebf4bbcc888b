#pragma once

// A calculation tree of a test's own, for runs of the real programs, and what they print.
#include <filesystem>
#include <cstdlib>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace prueba {

// A program at `destino`: a hard link to `programa` where the file system allows (programs
// are large and never written in place), a copy elsewhere.
inline void enlazarPrograma(const std::filesystem::path& programa, const std::filesystem::path& destino) {
    std::error_code error;
    std::filesystem::create_hard_link(programa, destino, error);
    if (error) std::filesystem::copy_file(programa, destino);
}

// Makes `base` afresh with the Datos, Resultados, Temporal and Documentos folders, the
// staged `programas` (hard-linked where the file system allows), the settings, the
// libraries and the weather of `stage`. The programs read config.ini beside themselves,
// so a run touches only this folder.
inline void prepararArbolEjecucion(const std::filesystem::path& base, const std::filesystem::path& stage,
                                   std::initializer_list<const char*> programas) {
    namespace fs = std::filesystem;
    fs::remove_all(base);
    for (const char* c : {"Datos", "Resultados", "Temporal", "Documentos"}) fs::create_directories(base / c);
    for (const char* p : programas) enlazarPrograma(stage / p, base / p);
    for (const char* f : {"config.ini", "registry.ini"}) fs::copy_file(stage / f, base / f);
    for (const char* d : {"Librerias", "Meteo"}) fs::copy(stage / d, base / d, fs::copy_options::recursive);
}

// Makes `base` a copy of the whole staged tree `stage`: its programs linked as above, its
// data copied, so a test may change it freely.
inline void copiarArbolEnlazado(const std::filesystem::path& stage, const std::filesystem::path& base) {
    namespace fs = std::filesystem;
    fs::remove_all(base);
    fs::create_directories(base);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(stage)) {
        const fs::path destino = base / fs::relative(e.path(), stage);
        if (e.is_directory()) {
            fs::create_directories(destino);
            continue;
        }
        if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            enlazarPrograma(e.path(), destino);
        else
            fs::copy_file(e.path(), destino);
    }
}

// The tree of `calcular` at `base`, with a copy of `proyecto` in its Datos folder; the
// copy's path.
inline std::string arbolDeCalculo(const std::filesystem::path& base, const std::filesystem::path& stage,
                                  const std::string& proyecto) {
    prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "calcular"});
    const std::filesystem::path destino = base / "Datos" / std::filesystem::path(proyecto).filename();
    std::filesystem::copy_file(proyecto, destino);
    return destino.string();
}

// The figures before "kWh" on the lines of `calcular`'s output that start with "Demanda",
// in order: the building's heating and cooling, then the reference's.
inline std::vector<double> demandasCalculadas(const std::string& salida) {
    std::vector<double> v;
    const std::regex numero(R"((\S+) kWh)");
    std::istringstream texto(salida);
    for (std::string l; std::getline(texto, l);) {
        if (l.rfind("Demanda", 0) != 0) continue;
        for (std::sregex_iterator i(l.begin(), l.end(), numero), fin; i != fin; ++i)
            v.push_back(std::strtod((*i)[1].str().c_str(), nullptr));
    }
    return v;
}

}  // namespace prueba
