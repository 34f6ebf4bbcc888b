// Opening documents and starting programs the way the result windows ask for it.
#include "platform/qt/LanzadorFicheros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Puts a recorder in place of the desktop's opener, so that no application is launched and a test
// can see which path was handed over.
class LanzadorFicheros : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta = fs::path(ZENDA_TEST_TMP) / "lanzador";
        fs::create_directories(carpeta);
        std::ofstream(carpeta / "informe.txt") << "Demanda\n";
        // The lambda captures the fixture, so it must be replaced before the fixture is destroyed;
        // TearDown does that.
        ponAbrirDocumento([this](const std::string& ruta) {
            abiertos.push_back(ruta);
            return abrirBien;
        });
    }
    // Leaves an opener that captures nothing and refuses every document; the desktop's own is not
    // put back.
    void TearDown() override { ponAbrirDocumento([](const std::string&) { return false; }); }

    fs::path carpeta;
    std::vector<std::string> abiertos;
    // The recorder's answer: false stands for a desktop that could not open the document, which
    // gives code 5.
    bool abrirBien = true;
};

TEST_F(LanzadorFicheros, DocumentosYProgramas) {
    const std::string informe = (carpeta / "informe.txt").string();
    struct Caso {
        const char* nombre;
        std::string programa, parametros, carpeta;
        bool abre;
        int resultado;
        std::string abierto;
    };
    // A missing document gives 2 before the opener is reached, so nothing is recorded, while a
    // refused one gives 5 with its path recorded. A started program gives 33 with nothing
    // recorded, since it does not pass through the opener.
    const std::vector<Caso> casos = {
        {"editor con ruta completa", "notepad.exe", informe, "", true, 33, informe},
        {"editor, sin distinguir mayúsculas", "NOTEPAD.EXE", informe, "", true, 33, informe},
        {"editor con documento relativo a la carpeta", "notepad.exe", "informe.txt", carpeta.string(), true, 33, informe},
        {"el documento no existe", "notepad.exe", "falta.txt", carpeta.string(), true, 2, ""},
        {"el escritorio no lo abre", "notepad.exe", informe, "", false, 5, informe},
        {"el programa es el documento", informe, "", "", true, 33, informe},
        {"un programa que existe", "true", "uno dos", "", true, 33, ""},
        {"un programa que no existe", "zenda-no-existe", "", "", true, 2, ""},
        {"una carpeta que no existe", "true", "", (carpeta / "nada").string(), true, 3, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one fixture, so what the previous one recorded must go first.
        abiertos.clear();
        abrirBien = c.abre;
        EXPECT_EQ(ejecutarFichero(c.programa, c.parametros, c.carpeta, SW_SHOW), c.resultado);
        // An empty expected path means the opener must not have been called at all.
        if (c.abierto.empty()) EXPECT_TRUE(abiertos.empty());
        else EXPECT_EQ(abiertos, std::vector<std::string>{c.abierto});
    }
}

}  // namespace
