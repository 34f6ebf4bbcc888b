// leerproyecto, calcular and informe as processes: the bundled example and a missing file.
#include "EjecucionPrueba.h"

#include "platform/FicheroTexto.h"

#include <fstream>
#include <string>

namespace {

using prueba::Salida;

Salida ejecutar(const std::string& argumento, const std::string& programa = ZENDA_LEERPROYECTO) {
    return prueba::ejecutar(argumento, programa);
}

}  // namespace

TEST(LeerProyecto, MuestraElEjemploAnidado) {
    const Salida s = ejecutar(ZENDA_EJEMPLO);
    EXPECT_EQ(s.codigo, 0) << s.errores;
    const char* const lineas[] = {
        "BUILD-PARAMETERS \"Edificio\"\n",
        "FLOOR \"P01\"\n"
        "  SPACE \"P01_E01\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE001\"\n"
        "      WINDOW \"P01_E01_PE001_V\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE003\"\n"
        "    EXTERIOR-WALL \"P01_E01_PE004\"\n"
        "    INTERIOR-WALL \"P01_E01_PE002\"\n"
        "    UNDERGROUND-WALL \"P01_E01_Solera\"\n"
        "    ROOF \"P01_E01_Techo\"\n"
        "  SPACE \"P01_E02\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE001\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE002\"\n"
        "      WINDOW \"P01_E02_PE002_V\"\n"
        "    EXTERIOR-WALL \"P01_E02_PE003\"\n"
        "    UNDERGROUND-WALL \"P01_E02_Solera\"\n"
        "    ROOF \"P01_E02_Techo\"\n",
        "  POLYGON            3\n",
        "  FLOOR              1\n",
        "  SPACE              2\n",
        "  EXTERIOR-WALL      6\n",
        "  INTERIOR-WALL      1\n",
        "  UNDERGROUND-WALL   2\n",
        "  ROOF               2\n",
        "  WINDOW             2\n",
        "  CONSTRUCTION       11\n",
    };
    for (const char* l : lineas) {
        SCOPED_TRACE(l);
        EXPECT_NE(s.salida.find(l), std::string::npos) << s.salida;
    }
    EXPECT_EQ(s.salida.find("no se ha podido cargar"), std::string::npos);
}

// A stray quote in a value or in a floor's name loses that record only: the later floors
// are shown, and the run says it could not read everything.
TEST(LeerProyecto, ComillaSueltaNoOcultaLasPlantas) {
    const std::string original = leerFicheroBytes(ZENDA_EJEMPLO);
    struct Caso { const char* nombre; std::string de, a; const char* roto; };
    const Caso casos[] = {
        {"localidad", "LOCALIDAD = \"", "LOCALIDAD = \"Al\"", "BUILD-PARAMETERS \"Edificio\" no se ha podido cargar."},
        {"planta", "\"P01\" = FLOOR", "\"P\"01\" = FLOOR", "FLOOR \"P\"01\" no se ha podido cargar."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = original;
        const std::size_t p = texto.find(c.de);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, c.de.size(), c.a);
        texto += "\"P02\" = FLOOR\n   Z = 3\n   ..\n";
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/comilla_" + c.nombre + ".CTE";
        guardarFicheroSeguro(ruta, texto);
        const Salida s = ejecutar(ruta);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_NE(s.salida.find(c.roto), std::string::npos) << s.salida;
        EXPECT_NE(s.salida.find("FLOOR \"P02\"\n"), std::string::npos) << s.salida;
        EXPECT_NE(s.errores.find("comillas sin cerrar"), std::string::npos);
    }
}

// A missing file, and what is no regular file (a device that never ends), end at once.
TEST(LeerProyecto, FicheroQueFalta) {
    for (const std::string& falta : {std::string(ZENDA_TEST_TMP) + "/no-existe.CTE", std::string("/dev/zero")}) {
        SCOPED_TRACE(falta);
        const Salida s = ejecutar(falta);
        EXPECT_EQ(s.codigo, 3);
        EXPECT_EQ(s.errores, "No se puede abrir el fichero: " + falta + ".\n");
        EXPECT_EQ(s.salida, "");
    }
}

TEST(LeerProyecto, SinArgumento) {
    const Salida s = ejecutar("");
    // An empty name is no file either.
    EXPECT_NE(s.codigo, 0);
}

// The calculation of a project that cannot be read runs nothing.
TEST(Calcular, ProyectoQueFalta) {
    const std::string falta = std::string(ZENDA_TEST_TMP) + "/no-existe.CTE";
    const Salida s = ejecutar(falta, ZENDA_CALCULAR);
    EXPECT_EQ(s.codigo, 3);
    EXPECT_NE(s.errores.find("No se puede abrir el fichero: " + falta), std::string::npos) << s.errores;
    EXPECT_EQ(s.salida, "");
}

// A stray quote in the name of a material, glazing or frame record of the project loses
// that record: the calculation is refused with the record's line in the validation log
// and the entry that names it reported, instead of running on an entry of default values.
// Nothing runs and the project file stays as it was.
TEST(Calcular, NombreDeLibreriaRotoRechazaElCalculo) {
    struct Caso {
        const char* nombre;
        const char* registro;
        const char* roto;
        const char* perdido;
        const char* referencia;   // the entry that names the lost one, when no list holds it
    };
    const Caso casos[] = {
        {"material", "\"Lana mineral\" = MATERIAL", "\"Lana m\"ineral\" = MATERIAL",
         "MATERIAL: Lana m\"ineral (l\xEDnea 67) no se ha cargado",
         "CERRAMIENTO: Muro de ladrillo: el material \"Lana mineral\" no existe."},
        {"vidrio", "\"Doble 4-12-4\" = GLASS-TYPE", "\"Doble 4-1\"2-4\" = GLASS-TYPE",
         "VIDRIO: Doble 4-1\"2-4 (l\xEDnea 231) no se ha cargado", nullptr},   // the catalogue has one
        {"marco", "\"Aluminio con rotura\" = NAME-FRAME", "\"Aluminio \"con rotura\" = NAME-FRAME",
         "MARCO: Aluminio \"con rotura (l\xEDnea 242) no se ha cargado",
         "HUECO: Ventana doble: el marco \"Aluminio con rotura\" no existe."},
    };
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string stage = std::string(ZENDA_CALCULAR).substr(0, std::string(ZENDA_CALCULAR).rfind('/'));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = ejemplo;
        const std::size_t p = texto.find(c.registro);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, std::string(c.registro).size(), c.roto);
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/roto_" + c.nombre + ".CTE";
        guardarFicheroSeguro(ruta, texto);
        const Salida s = ejecutar(ruta, ZENDA_CALCULAR);
        EXPECT_EQ(s.codigo, 3) << s.salida << s.errores;
        EXPECT_EQ(s.salida, "");   // no run was started
        const std::string log = leerFicheroBytes(stage + "/Temporal/ZudiVur.log");
        EXPECT_NE(log.find(c.perdido), std::string::npos) << log;
        if (c.referencia) {
            EXPECT_NE(log.find(c.referencia), std::string::npos) << log;
        }
        EXPECT_EQ(leerFicheroBytes(ruta), texto);
    }
}

// The report of a project that cannot be read, or that has no current results, writes
// nothing and says why.
TEST(Informe, SinProyectoOSinResultados) {
    const std::string dir = std::string(ZENDA_TEST_TMP);
    const std::string sinCalcular = dir + "/SinCalcularInforme.CTE";
    guardarFicheroSeguro(sinCalcular, leerFicheroBytes(ZENDA_EJEMPLO));
    struct Caso {
        std::string proyecto;
        int codigo;
        std::string mensaje;
    };
    const Caso casos[] = {
        {dir + "/no-existe.CTE", 3, "No se puede abrir el fichero"},
        {sinCalcular, 1, "No hay resultados del proyecto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.proyecto);
        const Salida s = ejecutar(c.proyecto, ZENDA_INFORME);
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_NE(s.errores.find(c.mensaje), std::string::npos) << s.errores;
        EXPECT_EQ(s.salida, "");
    }
    const std::string stage = std::string(ZENDA_INFORME).substr(0, std::string(ZENDA_INFORME).rfind('/'));
    EXPECT_FALSE(std::ifstream(stage + "/Documentos/SinCalcularInforme.pdf").good());
}
