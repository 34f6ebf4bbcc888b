// Every record kind of an engine input is read by the building's readers, and a record
// that cannot be read stops the run with its name in the message.

#include "PruebasEdificio.h"

#include "engine/edificio/DispositivoSombra.h"
#include "engine/edificio/EspaciosEdificio.h"
#include "engine/edificio/FuncionesDescripcion.h"
#include "engine/edificio/GeometriaSombra.h"
#include "engine/edificio/ParametrosEdificio.h"
#include "engine/edificio/PropiedadesRadiantes.h"
#include "engine/edificio/PuenteTermico.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/ListaSchedule.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace holva;

namespace {

std::string entrada() { return leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/newBDL.inp"); }

// What the reading gave, record kind by record kind.
struct Lectura {
    std::map<std::string, int> registros;   // records read per kind
    int ventanas = 0, dispositivos = 0;
    float consignaEnero = 0;
    std::string funcion;
};

const char* const tiposCerramiento[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};

// The description read as the building reads it.
Lectura leerDescripcion(const std::string& texto) {
    Lectura l;
    auto g = contextoPrueba("PROGRAM = DEMANDA");
    LeerBDL d = LeerBDL::desdeTexto(texto);
    ParametrosEdificio p = ParametrosEdificio::leer(d, defectosMotor(), *g);
    l.registros["BUILD-PARAMETERS"] = 1;
    ListaSchedule horarios(d, *g);
    l.registros["SCHEDULE-PD"] = horarios.dameNumAnuales();
    l.registros["WEEK-SCHEDULE-PD"] = l.registros["DAY-SCHEDULE-PD"] = 1;
    for (const std::string& n : leerNombresRegistros(d, "SPACE-CONDITIONS")) {
        CondicionesOperacionales c(tomarRegistro(d, "SPACE-CONDITIONS", n, *g), n, horarios, g->dameNumHoras(),
                                   defectosMotor());
        ++l.registros["SPACE-CONDITIONS"];
    }
    for (const std::string& n : leerNombresRegistros(d, "SYSTEM-CONDITIONS")) {
        CondicionesSistemas c(tomarRegistro(d, "SYSTEM-CONDITIONS", n, *g), n, d, horarios, *g);
        l.consignaEnero = (*c.consignaCalefaccion)[0];
        ++l.registros["SYSTEM-CONDITIONS"];
    }
    leerFuncionesDescripcion(d, *g);
    l.registros["FUNCTION"] = g->dameFunciones().dameNumFunciones();
    if (l.registros["FUNCTION"]) l.funcion = g->dameFunciones().dameExpresion(0);

    ColocacionEdificio colocacion(d, *g);
    colocacion.ponEdificio(p.azimut, p.xRef, p.yRef);
    EspaciosEdificio espacios(
        d, *g, defectosMotor(), colocacion,
        [&](const DatosEspacio& e, int, const ColocacionEdificio& c, const LeerBDL& seccion) {
            LeerBDL enEspacio = seccion;
            EspacioActual actual{e.nombre, e.altura, &c};
            for (const char* tipo : tiposCerramiento)
                for (const std::string& n : leerNombresRegistros(enEspacio, tipo)) {
                    GeometriaCerramiento m(tomarRegistro(d, tipo, n, *g), n, actual, *g);
                    PropiedadesRadiantes::leer(tomarRegistro(d, tipo, n, *g),
                                               PropiedadesRadiantes::Superficie::cerramiento, p.iluminacionNatural);
                    ++l.registros[tipo];
                    for (const std::string& v : ventanasDe(d, tipo, n)) {
                        LeerBDL r = tomarRegistro(d, "WINDOW", v, *g);
                        DatosSombreado s = DatosSombreado::leer(r, v, *g);
                        PropiedadesRadiantes::leer(r, PropiedadesRadiantes::Superficie::ventana, p.iluminacionNatural);
                        l.dispositivos += int(dispositivosVentana(m, s).size());
                        ++l.registros["WINDOW"];
                    }
                }
        });
    l.registros["FLOOR"] = int(espacios.plantas.size());
    l.registros["SPACE"] = int(espacios.espacios.size());
    for (const DatosEspacio& e : espacios.espacios) l.registros["POLYGON"] += e.contorno.empty() ? 0 : 1;
    for (const char* tipo : {"FIXED-SHADE", "BUILDING-SHADE"})
        for (const std::string& n : leerNombresRegistros(d, tipo)) {
            bool edificio = std::string(tipo) == "BUILDING-SHADE";
            contornoSombra(tomarRegistro(d, tipo, n, *g), edificio ? p.azimut : noDado, edificio ? p.xRef : noDado,
                           edificio ? p.yRef : noDado);
            ++l.registros[tipo];
        }
    ValoresPorDefecto defectos(LeerBDL::desdeTexto(leerFicheroTexto(datosMotor("defectos.inp")) +
                                                   "\"Puente libre\" = THERMAL-BRIDGE\n TYPE = ISOLATED-WALL\n ..\n"));
    if (PuenteTermico::deBorde(false, defectos, d).ttl == 0.3f) l.registros["THERMAL-BRIDGE"] = 1;
    return l;
}

}  // namespace

TEST(DescripcionCompleta, TodosLosRegistros) {
    const std::string texto = entrada();
    Lectura l = leerDescripcion(texto);
    // Every record kind of the file (constructions belong to the element classes).
    std::set<std::string> tipos;
    std::istringstream lineas(texto);
    for (std::string linea; std::getline(lineas, linea);) {
        size_t igual = linea.find("\" = ");
        if (linea.find('"') == 0 && igual != std::string::npos) tipos.insert(linea.substr(igual + 4));
    }
    tipos.erase("CONSTRUCTION");
    for (const std::string& tipo : tipos) {
        SCOPED_TRACE(tipo);
        EXPECT_GT(l.registros[tipo], 0);
    }
    EXPECT_EQ(l.registros["SPACE"], 3);   // the multiplied copy keeps its place
    EXPECT_EQ(l.registros["WINDOW"], 2);
    EXPECT_EQ(l.dispositivos, 6);          // four reveals, the overhang and the left fin
    EXPECT_FLOAT_EQ(l.consignaEnero, 1.0f);
    EXPECT_EQ(l.funcion, "X1*(2+X2)");
}

// A value the engine does not know, or a record that cannot be read, stops the run and
// names the record.
TEST(DescripcionCompleta, RegistrosQueNoSePuedenLeer) {
    struct Caso {
        const char* original;
        const char* cambiado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"ZONAL-ZONE-METHOD = SISTEMA-IDEAL", "ZONAL-ZONE-METHOD = OTRO", "\"Residencial\""},
        {"  WIDTH = 1.2\n", "\n", "\"P01_E02_PE002_V\""},
        {"  LOCATION = SPACE-V2\n  ..\n\"P01_E02_PE002_V\"", "  ..\n\"P01_E02_PE002_V\"", "El elemento \"P01_E02_PE002\""},
        {"POLYGON = \"P01_E02\"\n  MULTIPLIED = 0", "POLYGON = \"NADA\"\n  MULTIPLIED = 0", "No se encuentra: \"NADA\""},
        {"DAY-SCHEDULES = ( \"SSHDV\")", "DAY-SCHEDULES = ( \"OTRO\")", "\"OTRO\""},
        {"  MONTH = ( 3, 10, 12)\n", "", "Error leyendo meses en schedule anual \"SSHA\""},
        {"HIGROMETRIA-HR = 0.55", "HIGROMETRIA-HR = 0", "higrometr"},
        {"SPACE-CONDITIONS = \"Residencial\"\n  ..\n\"P01_E01_PE001\"", "  ..\n\"P01_E01_PE001\"",
         "No se encuentra SPACE-CONDITIONS en zona: \"P01_E01\""},
        {"X3 = \"2+X2\"", "X4 = \"2+X2\"", "\"Potencia\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cambiado);
        std::string texto = entrada();
        size_t p = texto.find(c.original);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, std::string(c.original).size(), c.cambiado);
        std::string log = finDeCalculo([&] { leerDescripcion(texto); });
        EXPECT_NE(log.find(c.mensaje), std::string::npos) << log;
    }
}
