#include "reports/InspectorLibreria.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A copy of the shipped library and weather folders, as an installation holds them.
struct Instalacion : ::testing::Test {
    std::string lib = ZENDA_TEST_TMP "/instalado/Librerias";
    std::string met = ZENDA_TEST_TMP "/instalado/Meteo";
    PuertoUIGuion guion;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{guion};

    void SetUp() override {
        fs::remove_all(ZENDA_TEST_TMP "/instalado");
        fs::create_directories(ZENDA_TEST_TMP "/instalado");
        fs::copy(ZENDA_DATOS "/Librerias", lib, fs::copy_options::recursive);
        fs::copy(ZENDA_DATOS "/Meteo", met, fs::copy_options::recursive);
    }

    bool comprobar() {
        inspectorLibreria i(lib, met);
        i.cargarTablaFicheros();
        return i.comprobarFicheros();
    }

    static void cambiarByte(const std::string& ruta, std::streamoff posicion) {
        std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(posicion);
        char c = 0;
        f.get(c);
        f.seekp(posicion);
        f.put(static_cast<char>(c ^ 0x01));
    }
};

std::string mensajeDe(const std::string& ruta) {
    return "El fichero '" + ruta + "' esta corrupto\nPongas\xE9 en contacto con el administrador";
}

}  // namespace

TEST_F(Instalacion, TablaSinFicherosDelUsuario) {
    inspectorLibreria i(lib, met);
    i.cargarTablaFicheros();
    EXPECT_FALSE(i.dameFicherosMET().empty());
    EXPECT_FALSE(i.dameFicherosLIB().empty());
    for (const auto& n : i.dameFicherosLIB())
        EXPECT_TRUE(n != "FueInt.lib" && n != "HAnual.bin" && n != "HDiario.bin") << n;
    EXPECT_NE(std::find(i.dameFicherosMET().begin(), i.dameFicherosMET().end(), "zonaC3.bin"),
              i.dameFicherosMET().end());
}

TEST_F(Instalacion, TodoIntactoPasa) {
    // The user's own libraries change with every save and are not checked.
    std::ofstream(lib + "/FueInt.lib", std::ios::app) << "cambio del usuario\n";
    EXPECT_TRUE(comprobar());
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}

TEST_F(Instalacion, CopiaIdenticaPasa) {
    fs::copy_file(met + "/madrid.bin", met + "/copia.tmp");
    fs::remove(met + "/madrid.bin");
    fs::rename(met + "/copia.tmp", met + "/madrid.bin");
    EXPECT_TRUE(comprobar());
}

TEST_F(Instalacion, UnByteCambiadoEnUnFicheroDeClima) {
    cambiarByte(met + "/zonaC3.bin", 1000);
    EXPECT_FALSE(comprobar());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, mensajeDe(met + "/zonaC3.bin"));
}

// With two altered files only the first in the order of the check is named.
TEST_F(Instalacion, SoloElPrimeroSeNombra) {
    cambiarByte(met + "/zonaC3.bin", 10);
    cambiarByte(met + "/albacete.bin", 10);
    EXPECT_FALSE(comprobar());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, mensajeDe(met + "/albacete.bin"));
}

// A file that cannot be read counts as altered.
TEST_F(Instalacion, FicheroQueFaltaEsUnaDiferencia) {
    fs::remove(met + "/Localidades");
    EXPECT_FALSE(comprobar());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, mensajeDe(met + "/Localidades"));
}
