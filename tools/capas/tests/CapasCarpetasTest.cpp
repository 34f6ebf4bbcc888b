// The folder graph drawn from the sources' own includes: each library folder (the nearest
// folder with a CMakeLists.txt) is a node, an include from one node to another an arrow.
// No circle between folders, and no arrow from a lower layer up to a higher one. Tests and
// benchmarks stay out: they link what they check and the shared test support.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up; a folder belongs to the longest prefix that names it.
const std::vector<std::vector<std::string>> capas = {
    {"platform"},
    {"common"},
    {"library", "usage", "climate", "model"},
    {"engine", "refgen", "writer", "results"},
    {"app"},
    {"reports", "results/qt"},
    {"hvac"},
    {"app/calificacion"},
    {"editor3d", "editor2d", "libmanager"},
    {"tools", "fuzz", "zendamain"},
};

struct Flecha {
    std::string desde, hasta;  // library folders
    std::string fichero, incluido;
};

class GrafoCarpetas {
public:
    explicit GrafoCarpetas(const fs::path& raiz) : raiz_(raiz) {
        for (auto it = fs::recursive_directory_iterator(raiz); it != fs::recursive_directory_iterator(); ++it) {
            const std::string nombre = it->path().filename().string();
            if (it->is_directory() && (nombre == "build" || nombre.starts_with("build-") || nombre.starts_with(".") ||
                                       nombre == "tests" || nombre == "tests3d" || nombre == "bench")) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
                ficheros_.insert(fs::relative(it->path(), raiz).generic_string());
        }
        for (const std::string& f : ficheros_) leerInclusiones(f);
    }

    const std::set<std::string>& ficheros() const { return ficheros_; }
    const std::vector<Flecha>& flechas() const { return flechas_; }

    std::set<std::string> carpetas() const {
        std::set<std::string> r;
        for (const std::string& f : ficheros_) r.insert(carpeta(f));
        return r;
    }

    // A circle of folders, first folder repeated at the end; empty when there is none.
    std::vector<std::string> circulo() const {
        std::map<std::string, std::set<std::string>> destinos;
        for (const Flecha& f : flechas_) destinos[f.desde].insert(f.hasta);
        std::map<std::string, int> estado;  // 1 on the path, 2 done
        std::vector<std::string> camino;
        std::vector<std::string> hallado;
        std::function<bool(const std::string&)> visitar = [&](const std::string& c) {
            estado[c] = 1;
            camino.push_back(c);
            for (const std::string& d : destinos[c]) {
                if (estado[d] == 1) {
                    hallado.assign(std::find(camino.begin(), camino.end(), d), camino.end());
                    hallado.push_back(d);
                    return true;
                }
                if (estado[d] == 0 && visitar(d)) return true;
            }
            camino.pop_back();
            estado[c] = 2;
            return false;
        };
        for (const auto& [c, _] : destinos)
            if (estado[c] == 0 && visitar(c)) break;
        return hallado;
    }

private:
    // The library folder of a file: its nearest folder with a CMakeLists.txt.
    std::string carpeta(const std::string& fichero) const {
        fs::path d = fs::path(fichero).parent_path();
        while (!d.empty() && !fs::exists(raiz_ / d / "CMakeLists.txt")) d = d.parent_path();
        return d.generic_string();
    }

    void leerInclusiones(const std::string& fichero) {
        static const std::regex inclusion(R"(^\s*#\s*include\s+"([^"]+)\")");
        std::ifstream entrada(raiz_ / fichero);
        std::string linea;
        std::smatch m;
        while (std::getline(entrada, linea)) {
            if (!std::regex_search(linea, m, inclusion)) continue;
            const std::string nombre = m[1];
            const std::string alLado = (fs::path(fichero).parent_path() / nombre).lexically_normal().generic_string();
            const std::string incluido = ficheros_.count(alLado) ? alLado : nombre;
            if (!ficheros_.count(incluido)) continue;  // system or generated header
            const std::string desde = carpeta(fichero), hasta = carpeta(incluido);
            if (desde != hasta) flechas_.push_back({desde, hasta, fichero, incluido});
        }
    }

    fs::path raiz_;
    std::set<std::string> ficheros_;
    std::vector<Flecha> flechas_;
};

// The layer of a folder, -1 when no layer names it.
int capa(const std::string& carpeta) {
    int r = -1;
    size_t largo = 0;
    for (size_t i = 0; i < capas.size(); ++i)
        for (const std::string& prefijo : capas[i])
            if ((carpeta == prefijo || carpeta.starts_with(prefijo + "/")) && prefijo.size() >= largo) {
                r = static_cast<int>(i);
                largo = prefijo.size();
            }
    return r;
}

// A small tree with the given files (path -> contents) in a scratch folder.
fs::path arbol(const std::string& nombre, const std::map<std::string, std::string>& ficheros) {
    const fs::path raiz = fs::path(ZENDA_TEST_TMP) / nombre;
    fs::remove_all(raiz);
    for (const auto& [ruta, texto] : ficheros) {
        fs::create_directories((raiz / ruta).parent_path());
        std::ofstream(raiz / ruta) << texto;
    }
    return raiz;
}

std::string texto(const std::vector<std::string>& circulo) {
    std::string r;
    for (const std::string& c : circulo) r += (r.empty() ? "" : " -> ") + c;
    return r;
}

TEST(CapasCarpetas, ElGrafoVeCirculosYFlechasDeCadaCarpeta) {
    const fs::path raiz = arbol("circulo", {{"a/CMakeLists.txt", ""},
                                            {"a/A.h", "#include \"b/B.h\"\n"},
                                            {"a/sub/Hoja.cpp", "#include \"A.h\"\n#include \"../A.h\"\n"},
                                            {"b/CMakeLists.txt", ""},
                                            {"b/B.h", "#pragma once\n"},
                                            {"b/B.cpp", "#include \"B.h\"\n  #  include \"a/A.h\"\n"},
                                            {"b/tests/BTest.cpp", "#include \"c/C.h\"\n"},
                                            {"c/CMakeLists.txt", ""},
                                            {"c/C.h", "#include <vector>\n#include \"generado.h\"\n"}});
    const GrafoCarpetas grafo(raiz);
    EXPECT_EQ(grafo.ficheros().size(), 5u);  // the tests' files stay out
    std::set<std::pair<std::string, std::string>> flechas;
    for (const Flecha& f : grafo.flechas()) flechas.insert({f.desde, f.hasta});
    // a/sub/ has no CMakeLists.txt: its file belongs to a/, and its includes stay inside a/.
    EXPECT_EQ(flechas, (std::set<std::pair<std::string, std::string>>{{"a", "b"}, {"b", "a"}}));
    const auto circulo = grafo.circulo();
    ASSERT_EQ(circulo.size(), 3u) << texto(circulo);
    EXPECT_EQ(circulo.front(), circulo.back());
}

TEST(CapasCarpetas, CadaCarpetaEnSuCapa) {
    struct Caso {
        const char* carpeta;
        const char* capaDe;  // the folder whose layer it shares
    };
    const Caso casos[] = {
        {"app", "app"},
        {"app/calificacion", "app/calificacion"},
        {"results/qt", "reports"},
        {"hvac/velta", "hvac"},
        {"engine/exterior", "refgen"},
        {"zendamain/qt", "tools"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta);
        EXPECT_EQ(capa(c.carpeta), capa(c.capaDe));
    }
    EXPECT_EQ(capa("ninguna"), -1);
    EXPECT_EQ(capa("application"), -1);
}

TEST(CapasCarpetas, FuentesSinCirculoEntreCarpetas) {
    const GrafoCarpetas grafo(ZENDA_FUENTES);
    ASSERT_GT(grafo.ficheros().size(), 500u);
    const auto circulo = grafo.circulo();
    EXPECT_TRUE(circulo.empty()) << texto(circulo);
}

TEST(CapasCarpetas, FuentesSinInclusionHaciaUnaCapaSuperior) {
    const GrafoCarpetas grafo(ZENDA_FUENTES);
    for (const std::string& c : grafo.carpetas()) EXPECT_NE(capa(c), -1) << c << " has no layer";
    for (const Flecha& f : grafo.flechas())
        EXPECT_GE(capa(f.desde), capa(f.hasta)) << f.fichero << " includes " << f.incluido;
}

}  // namespace
