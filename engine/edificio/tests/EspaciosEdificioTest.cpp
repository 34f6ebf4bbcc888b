#include "PruebasEdificio.h"

#include "engine/edificio/EspaciosEdificio.h"

using namespace holva;

namespace {

const char* const poligonos =
    "\"PL\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 10, 0 )\n V3 = ( 10, 8 )\n V4 = ( 0, 8 )\n ..\n"
    "\"PE\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )\n ..\n"
    "\"C1\" = SPACE-CONDITIONS\n ..\n\"S1\" = SYSTEM-CONDITIONS\n ..\n";

struct Lectura {
    std::unique_ptr<Global2> global = contextoPrueba();
    LeerBDL descripcion;
    ColocacionEdificio colocacion;
    std::vector<std::string> secciones;
    std::unique_ptr<EspaciosEdificio> espacios;

    explicit Lectura(const std::string& texto)
        : descripcion(LeerBDL::desdeTexto(std::string(poligonos) + texto)), colocacion(descripcion, *global) {
        espacios = std::make_unique<EspaciosEdificio>(
            descripcion, *global, defectosMotor(), colocacion,
            [this](const DatosEspacio&, int, const ColocacionEdificio&, const LeerBDL& seccion) {
                secciones.push_back(seccion.dameTexto());
            });
    }
};

std::string espacio(const std::string& nombre, const std::string& claves) {
    return "\"" + nombre + "\" = SPACE\n POLYGON = \"PE\"\n SPACE-CONDITIONS = \"C1\"\n SYSTEM-CONDITIONS = \"S1\"\n" +
           claves + "\n ..\n";
}

}  // namespace

// Multiplied spaces keep their index but get no geometry; heights, areas and volumes.
TEST(EspaciosEdificio, EspaciosDeLasPlantas) {
    Lectura l("\"P1\" = FLOOR\n POLYGON = \"PL\"\n SPACE-HEIGHT = 3\n MULTIPLIER = 2\n ..\n" + espacio("A", "") +
              "\"MA\" = EXTERIOR-WALL\n LOCATION = SPACE-V1\n ..\n" + espacio("B", "MULTIPLIED = 1") +
              "\"P2\" = FLOOR\n POLYGON = \"PL\"\n Z = 3\n ..\n" +
              espacio("C", "HEIGHT = 2.5\n AREA = 10\n VOLUME = 30\n MULTIPLIER = 3"));
    const std::vector<DatosEspacio>& e = l.espacios->espacios;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].nombre, "\"A\"");
    EXPECT_FLOAT_EQ(e[0].altura, 3.0f);
    EXPECT_FLOAT_EQ(e[0].area, 12.0f);
    EXPECT_FLOAT_EQ(e[0].alturaEfectiva, 3.0f);
    EXPECT_FLOAT_EQ(e[0].multiplicador, 2.0f);
    EXPECT_EQ(e[1].multiplicado, 1);
    EXPECT_TRUE(e[1].contorno.empty());
    EXPECT_EQ(e[1].condicionesOperacionales, -1);
    EXPECT_EQ(e[2].planta, 1);
    EXPECT_FLOAT_EQ(e[2].zPlanta, 3.0f);
    EXPECT_FLOAT_EQ(e[2].area, 10.0f);
    EXPECT_FLOAT_EQ(e[2].alturaEfectiva, 3.0f);
    EXPECT_FLOAT_EQ(e[2].multiplicador, 3.0f);
    EXPECT_FLOAT_EQ(e[2].contorno[0].z, 3.0f);
    EXPECT_EQ(e[2].pilares, defectosMotor().pilaresPorZona);
    EXPECT_EQ(l.espacios->indiceEspacio("C"), 2);
    // Each space's section holds its own elements only.
    ASSERT_EQ(l.secciones.size(), 2u);
    EXPECT_NE(l.secciones[0].find("\"MA\""), std::string::npos);
    EXPECT_EQ(l.secciones[1].find("\"MA\""), std::string::npos);
}

TEST(EspaciosEdificio, Condiciones) {
    Lectura l("\"P1\" = FLOOR\n POLYGON = \"PL\"\n SPACE-HEIGHT = 3\n ..\n" + espacio("A", "") +
              "\"D\" = SPACE\n POLYGON = \"PE\"\n SPACE-CONDITIONS = SIN-FUENTES-INTERNAS-POR-DEFECTO\n"
              " SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n VIRTUAL-SPACE = YES\n ..\n" +
              espacio("R", "INTERIOR-RADIATION = CALCULATED"));
    const std::vector<DatosEspacio>& e = l.espacios->espacios;
    EXPECT_EQ(e[0].condicionesOperacionales, 0);
    EXPECT_EQ(e[0].condicionesSistemas, 0);
    EXPECT_EQ(e[1].condicionesOperacionales, 1);   // the built-in entries
    EXPECT_EQ(e[1].condicionesSistemas, 1);
    EXPECT_EQ(l.espacios->zonaRadiacionInterior, 2);   // the last one wins
}

TEST(EspaciosEdificio, RegistrosRotos) {
    const std::string planta = "\"P1\" = FLOOR\n POLYGON = \"PL\"\n ..\n";
    struct Caso {
        std::string texto, mensaje;
    };
    const Caso casos[] = {
        {planta + espacio("A", ""), "La altura del espacio \"A\" es = 0 y debe ser >0"},
        {planta + "\"A\" = SPACE\n POLYGON = \"PE\"\n HEIGHT = 3\n SYSTEM-CONDITIONS = \"S1\"\n ..\n",
         "No se encuentra SPACE-CONDITIONS en zona: \"A\""},
        {planta + "\"A\" = SPACE\n POLYGON = \"PE\"\n HEIGHT = 3\n SPACE-CONDITIONS = \"C1\"\n"
                  " SYSTEM-CONDITIONS = \"OTRO\"\n ..\n",
         "No se encuentra SYSTEM-CONDITIONS en zona: \"A\""},
        {planta + espacio("A", "HEIGHT = 3\n FLOOR-WEIGHT = -1"), "FLOOR-WEIGHT negativo en el espacio \"A\""},
        {"\"P1\" = FLOOR\n POLYGON = \"NADA\"\n ..\n", "No se encuentra: \"NADA\""},
        {planta + "\"A\" = SPACE\n POLYGON = \"X\"\n HEIGHT = 3\n ..\n", "No se encuentra: \"X\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        std::string log = finDeCalculo([&] { Lectura l(c.texto); });
        EXPECT_NE(log.find(c.mensaje), std::string::npos) << log;
    }
}
