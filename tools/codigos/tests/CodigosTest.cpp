// The code step run as the build runs it, on a copy of the installed tree; every code it
// writes is checked with the code library's own entry points.
#include "writer/ConstantesCodigo.h"
#include "writer/writer.h"

#include "climate/Ciudad.h"
#include "platform/Rutas.h"

#include <tuple>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string leerBytes(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribirBytes(const fs::path& ruta, const std::string& bytes)
{
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Changes the value of the first byte from `desde` on by one. A 0xFF byte is passed
// over: it adds nothing to a sum, and neither does the 0x00 it would become.
void cambiarUnByte(const fs::path& ruta, std::size_t desde)
{
    std::string bytes = leerBytes(ruta);
    std::size_t i = desde;
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xFF)
        ++i;
    ASSERT_LT(i, bytes.size()) << ruta;
    bytes[i] = static_cast<char>(bytes[i] + 1);
    escribirBytes(ruta, bytes);
}

class CodigosArbol : public testing::Test {
protected:
    void SetUp() override
    {
        arbol_ = fs::path(ZENDA_TEST_TMP) / "arbol";
        fs::remove_all(arbol_);
        fs::copy(ZENDA_DATOS, arbol_, fs::copy_options::recursive);
        ponCarpetaPrograma(arbol_.string());
    }
    void TearDown() override { ponCarpetaPrograma(""); }

    // Runs the program on the tree; its exit code.
    int ejecutar(const std::string& argumentos)
    {
        const std::string orden = std::string("'") + ZENDA_CODIGOS + "' " + argumentos + " > '" +
                                  (fs::path(ZENDA_TEST_TMP) / "salida.txt").string() + "' 2>&1";
        const int estado = std::system(orden.c_str());
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    int ejecutar() { return ejecutar("'" + arbol_.string() + "'"); }
    std::string salida() const { return leerBytes(fs::path(ZENDA_TEST_TMP) / "salida.txt"); }

    fs::path lib(const std::string& n) const { return arbol_ / "Librerias" / n; }
    fs::path met(const std::string& n) const { return arbol_ / "Meteo" / n; }

    // Gives every file of the three installation sets that the tree does not ship a
    // small content of its own.
    void completarConjuntos()
    {
        auto completar = [&](const auto& conjunto) {
            for (const char* nombre : conjunto)
                if (!fs::exists(resolverRuta(lib("").string(), nombre)))
                    escribirBytes(lib(nombre), std::string("contenido de ") + nombre + "\n");
        };
        completar(ficherosInstalacion);
        completar(ficherosInstalacionVastron);
        completar(ficherosInstalacionChile);
    }

    fs::path arbol_;
};

struct ListaLocalidades {
    const char* fichero;
    Ciudad::Formato formato;
    unsigned char tipo;
};

// Every shipped localities list, with the weather-code file its programs check against.
const ListaLocalidades listas[] = {
    {"Localidades", Ciudad::Formato::localidades, tipoPrincipal},
    {"LocalidadesCC", Ciudad::Formato::localidadesCC, tipoPrincipal},
    {"LocalidadesKo", Ciudad::Formato::localidadesKo, tipoPrincipal},
    {"LocalChile", Ciudad::Formato::localChile, tipoChile},
};

TEST_F(CodigosArbol, CadaLocalidadEnviadaTieneSuCodigoMeteo)
{
    ASSERT_EQ(ejecutar(), 0) << salida();
    EXPECT_TRUE(fs::exists(lib("METEOCOD")));
    EXPECT_TRUE(fs::exists(lib("METEOCODCHILE")));
    for (const auto& l : listas) {
        SCOPED_TRACE(l.fichero);
        Ciudad ciudad;
        ASSERT_TRUE(ciudad.leerFichero(met(l.fichero).string(), l.formato));
        EXPECT_TRUE(ciudad.dameErrores().empty());
        std::vector<std::string> nombres, ficheros;
        ciudad.listarTexto("Ciudad", nombres);
        ciudad.listarTexto("Fichero", ficheros);
        ASSERT_FALSE(nombres.empty());
        ASSERT_EQ(nombres.size(), ficheros.size());
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            SCOPED_TRACE(nombres[i]);
            EXPECT_TRUE(fs::exists(met(ficheros[i])));
            EXPECT_EQ(verificarCodigoMeteo(nombres[i].c_str(), ficheros[i].c_str(), l.tipo), 1);
        }
    }
    // The Chilean localities are not in the main file, nor the other way round.
    EXPECT_EQ(verificarCodigoMeteo("Santiago", "santiago.bin", tipoPrincipal), 0);
    EXPECT_EQ(verificarCodigoMeteo("Madrid", "madrid.bin", tipoChile), 0);
}

TEST_F(CodigosArbol, ConjuntosIncompletosNoTienenCodigo)
{
    // The installed tree holds every file of the main and energy-rating sets, not those of
    // the Chilean one: only the complete sets get a code, and a stale code file of an
    // incomplete set goes.
    escribirBytes(lib("codKel.clc"), "\nCODLIBCTE = 1\n");
    ASSERT_EQ(ejecutar(), 0) << salida();
    const std::tuple<const char*, unsigned char, bool> conjuntos[] = {
        {"codZen.clc", tipoPrincipal, true}, {"codVas.clc", tipoVastron, true}, {"codKel.clc", tipoChile, false}};
    for (const auto& [codigo, tipo, completo] : conjuntos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(fs::exists(lib(codigo)), completo);
        EXPECT_EQ(salida().find(std::string("omitido ") + codigo) == std::string::npos, completo) << salida();
        EXPECT_EQ(comparar(tipo), completo ? 1 : 0);
    }
}

TEST_F(CodigosArbol, UnByteCambiadoEnUnFicheroMeteoFallaHastaRehacerLosCodigos)
{
    ASSERT_EQ(ejecutar(), 0) << salida();
    struct Caso {
        const char* localidad;
        const char* fichero;
        unsigned char tipo;
        const char* otraLocalidad;
        const char* otroFichero;
    } casos[] = {
        {"Madrid", "madrid.bin", tipoPrincipal, "Sevilla", "sevilla.bin"},
        {"Santiago", "santiago.bin", tipoChile, "Temuco", "temuco.bin"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.localidad);
        EXPECT_EQ(verificarCodigoMeteo(c.localidad, c.fichero, c.tipo), 1);
        // The sum of a file ends at its first 0x1A, which comes early in a weather file.
        cambiarUnByte(met(c.fichero), 0);
        EXPECT_EQ(verificarCodigoMeteo(c.localidad, c.fichero, c.tipo), 0);
        EXPECT_EQ(verificarCodigoMeteo(c.otraLocalidad, c.otroFichero, c.tipo), 1);
    }
    ASSERT_EQ(ejecutar(), 0) << salida();
    for (const auto& c : casos)
        EXPECT_EQ(verificarCodigoMeteo(c.localidad, c.fichero, c.tipo), 1) << c.localidad;
}

TEST_F(CodigosArbol, ConjuntosCompletosSeVerificanYUnByteCambiadoLosRompe)
{
    completarConjuntos();
    ASSERT_EQ(ejecutar(), 0) << salida();
    for (unsigned char tipo : {tipoPrincipal, tipoChile, tipoVastron})
        EXPECT_EQ(comparar(tipo), 1) << int(tipo);

    struct Caso {
        const char* fichero;   // shipped file changed
        bool principal, chile, vastron;   // the kinds whose check still passes
    } casos[] = {
        {"defectos.inp", false, false, false},
        {"Tablas(VELM).dat", false, true, false},
        {"COF.lib", false, true, false},
        {"Tablas(Chile1).dat", true, false, true},
        {"CONDCL.lib", true, false, true},
        {"METEOCOD", false, true, false},
        {"METEOCODCHILE", true, false, true},
        {"control.txt", true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        const fs::path ruta = resolverRuta(lib("").string(), c.fichero);
        const std::string original = leerBytes(ruta);
        cambiarUnByte(ruta, original.size() / 2);
        EXPECT_EQ(comparar(tipoPrincipal), c.principal ? 1 : 0);
        EXPECT_EQ(comparar(tipoChile), c.chile ? 1 : 0);
        EXPECT_EQ(comparar(tipoVastron), c.vastron ? 1 : 0);
        escribirBytes(ruta, original);
        EXPECT_EQ(comparar(tipoPrincipal) + comparar(tipoChile) + comparar(tipoVastron), 3);
    }

    // The set loses a file: its code goes, the others stay.
    fs::remove(lib("control.txt"));
    ASSERT_EQ(ejecutar(), 0) << salida();
    EXPECT_FALSE(fs::exists(lib("codVas.clc")));
    EXPECT_EQ(comparar(tipoVastron), 0);
    EXPECT_EQ(comparar(tipoPrincipal), 1);
    EXPECT_EQ(comparar(tipoChile), 1);
}

TEST_F(CodigosArbol, FallosDelPaso)
{
    EXPECT_EQ(ejecutar(""), 2);
    const fs::path vacia = fs::path(ZENDA_TEST_TMP) / "vacia";
    fs::remove_all(vacia);
    fs::create_directories(vacia);
    EXPECT_EQ(ejecutar("'" + vacia.string() + "'"), 1) << salida();

    // A locality whose weather file is missing stops the step: its code would be that
    // of a file that cannot be opened, and every check of it would pass.
    fs::remove(met("madrid.bin"));
    EXPECT_EQ(ejecutar(), 1);
    EXPECT_NE(salida().find("madrid.bin"), std::string::npos) << salida();
    EXPECT_FALSE(fs::exists(lib("METEOCOD")));
    EXPECT_TRUE(fs::exists(lib("METEOCODCHILE")));
}

}  // namespace
