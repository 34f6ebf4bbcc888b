// HOLVA on whole buildings, as a process: the bundled example and a generated building of
// ten spaces end with exit code 0 and every result file; the demand in the result file is
// what the zone hour files hold and what the results loader reads back; a description the
// engine cannot compute, or a requirements stop, leaves no result file behind.
#include "ProcesoHolva.h"

#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/Directorios.h"
#include "common/LeerBDL.h"
#include "results/Resultados.h"
#include "results/ResultadosZenda.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

using holva::Global2;
using holva::InstalacionPrueba;
using namespace holva::pruebas;

namespace {

const std::vector<std::string> palabras = {"newBDL.inp", "madrid.bin", "D3", "rr", "Tablas(VELM).dat"};

std::string datos(const std::string& nombre) { return leerFicheroPrueba(std::string(ZENDA_HOLVA_DATA) + "/" + nombre); }

// A test installation with the installed data files and `descripcion` as newBDL.inp.
void instalar(const InstalacionPrueba& inst, const std::string& descripcion) {
    inst.escribir("DAT/newBDL.inp", descripcion);
    for (const char* f : {"BDCatalogo.bdc", "defectos.inp", "Tablas(VELM).dat", "default.bulb"})
        inst.escribir(std::string("LIB/") + f, datos(f));
    inst.escribir("MET/madrid.bin", datos("madrid.bin"));
    inst.borrar("MET/Madrid.bin");
}

// The description with its first `desde` replaced by `hasta`.
std::string cambiar(std::string texto, const std::string& desde, const std::string& hasta) {
    const size_t p = texto.find(desde);
    if (p != std::string::npos) texto.replace(p, desde.size(), hasta);
    return texto;
}

// The building block of a result file: annual figures, and per zone its name, area,
// multiplier and annual heating and cooling (kWh/m2).
struct DemandaEdificio {
    double calefaccion = 0, refrigeracion = 0;
    struct Zona {
        std::string nombre;
        double area, multiplicador, calefaccion, refrigeracion;
    };
    std::vector<Zona> zonas;
};

DemandaEdificio leerEdificio(const std::string& res) {
    DemandaEdificio e;
    const auto l = lineasTexto(res);
    size_t i = 0;
    while (i < l.size() && l[i] != "RESULTADOS A NIVEL EDIFICIO") ++i;
    if (i + 10 >= l.size()) return e;
    const auto anual = numerosLinea(l[i + 2]);
    e.calefaccion = anual.at(0);
    e.refrigeracion = anual.at(1);
    const int n = std::atoi(l[i + 9].c_str());
    for (int k = 0; k < n; ++k) {
        const std::string& fila = l[i + 11 + size_t(k)];
        const size_t coma = fila.find(", ");
        const auto v = numerosLinea(fila.substr(coma + 1));
        e.zonas.push_back({fila.substr(0, coma), v.at(0), v.at(1), v.at(2), v.at(3)});
    }
    return e;
}

// Each zone's balance block of a result file: the eight rows' net heating and cooling
// summed, and its TOTAL row's (kWh/m2).
struct BalanceZona {
    double calFilas = 0, refFilas = 0, calTotal = 0, refTotal = 0;
};

std::vector<BalanceZona> leerBalances(const std::string& res) {
    std::vector<BalanceZona> balances;
    const auto l = lineasTexto(res);
    for (size_t i = 0; i + 10 < l.size(); ++i) {
        if (l[i].rfind("Concepto, Cal_positivo", 0) != 0) continue;
        BalanceZona b;
        for (size_t k = 1; k <= 8; ++k) {
            const auto v = numerosLinea(l[i + k].substr(l[i + k].find(", ") + 1));
            b.calFilas += v.at(2);
            b.refFilas += v.at(5);
        }
        const auto t = numerosLinea(l[i + 9].substr(l[i + 9].find(", ") + 1));
        EXPECT_EQ(l[i + 9].rfind("TOTAL, ", 0), 0u) << l[i + 9];
        b.calTotal = t.at(2);
        b.refTotal = t.at(5);
        balances.push_back(b);
    }
    return balances;
}

// A zone's annual heating and cooling (kWh/m2) from its hour file, month by month:
// conditioned hours by the sign of their load, free-running hours shared by the month's
// heating and cooling, months of one kind taking all, small months dropped.
std::array<double, 2> demandaDeHoras(const std::string& texto, const Global2& g, const holva::ValoresPorDefecto& d) {
    static constexpr int finMes[12] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
    const auto l = lineasTexto(texto);
    std::array<double, 2> anual{};
    double q = 0, c = 0, f = 0;
    int mes = 0;
    for (size_t k = 1; k < l.size() && mes < 12; ++k) {
        std::istringstream in(l[k]);
        int hora = 0, ventilador = 0, sistema = 0;
        in >> hora >> ventilador >> sistema;
        double s = 0;
        for (int j = 0; j < 10; ++j) {
            double v = 0;
            in >> v;
            s += v;
        }
        const bool frio = g.esHoraRefrigeracion(hora), calor = g.esHoraCalefaccion(hora);
        if (sistema != 0 && s > 0 && frio) c += s;
        else if (sistema != 0 && s <= 0 && calor) q += s;
        else if (sistema == 0 && (frio || calor)) f += s;
        if (hora < finMes[mes] - 1) continue;
        double sC = std::fabs(q) + std::fabs(c) > 0 ? std::fabs(c) / (std::fabs(q) + std::fabs(c)) : 0;
        double sH = std::fabs(q) + std::fabs(c) > 0 ? std::fabs(q) / (std::fabs(q) + std::fabs(c)) : 0;
        if (!frio) sC = 0;
        if (!calor) sH = 0;
        double cal = q + sH * f, ref = c + sC * f;
        if (sH == 1) cal = q + c + f;
        else if (sC == 1) ref = q + c + f;
        if (cal > d.demandaMinimaCalefaccion) cal = 0;
        if (ref < d.demandaMinimaRefrigeracion) ref = 0;
        anual[0] += cal * 0.001;
        anual[1] += ref * 0.001;
        q = c = f = 0;
        ++mes;
    }
    return anual;
}

int32_t entero(const std::string& bytes, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

}  // namespace

// Each building in the regulation-check mode the main program writes ("ZENDA") and in the
// demand mode: exit 0, the result file and element table in RES, the run results file (empty
// in "ZENDA", comfort tables otherwise), ResumenRCC.bin with one record per zone, zone hour
// files kept outside "ZENDA"; the example fails its requirements without stopping. The
// result file's demand is the sum of the zone hour files' loads, zone by zone and for the
// building, and the results loader reads the same figures.
TEST(HolvaEdificio, EjemploYEdificioDeDiezEspacios) {
    struct Caso {
        const char* nombre;
        const char* descripcion;
        const char* programa;
        int zonas;
    };
    const Caso casos[] = {
        {"ejemplo", "ejemplo.inp", "ZENDA", 2},
        {"ejemplo_demanda", "ejemplo.inp", "DEMANDA", 2},
        {"diez", "diez.inp", "ZENDA", 10},
        {"diez_demanda", "diez.inp", "DEMANDA", 10},
    };
    std::vector<InstalacionPrueba> instalaciones;
    std::vector<Corrida> corridas;
    for (const auto& c : casos) {
        instalaciones.emplace_back(std::string("edificio_") + c.nombre);
        instalar(instalaciones.back(), cambiar(datos(c.descripcion), "$PROGRAM = ZENDA",
                                               std::string("$PROGRAM = ") + c.programa));
        corridas.push_back(lanzar(instalaciones.back(), palabras));
    }
    const holva::ValoresPorDefecto defectos(std::string(ZENDA_HOLVA_DATA) + "/defectos.inp");
    for (size_t k = 0; k < corridas.size(); ++k) {
        const Caso& c = casos[k];
        const InstalacionPrueba& inst = instalaciones[k];
        SCOPED_TRACE(c.nombre);
        ASSERT_GT(corridas[k].pid, 0);
        ASSERT_EQ(esperar(corridas[k], std::chrono::seconds(300)), 0)
            << inst.leer("salida.txt") << inst.leer("TMP/Error.log");
        const bool zenda = std::string(c.programa) == "ZENDA";

        // The files.
        EXPECT_EQ(inst.leer("RES/newBDL.res").rfind("Numero de plantas\n", 0), 0u);
        EXPECT_FALSE(inst.leer("RES/newBDL.tbl").empty());
        const std::string rr = inst.leer("RES/rr");
        EXPECT_EQ(rr.empty(), zenda);
        EXPECT_EQ(rr.find("Temperatura real de cada zona") != std::string::npos, !zenda);
        const std::string resumen = inst.leer("TMP/ResumenRCC.bin");
        ASSERT_EQ(resumen.size(), 4 + size_t(c.zonas) * 285896);
        EXPECT_EQ(entero(resumen, 0), c.zonas);
        for (int z = 1; z <= c.zonas; ++z) {
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "TMP/E%03d.txt", z);
            EXPECT_EQ(inst.existe(nombre), !zenda) << nombre;
        }
        const std::string log = inst.leer("TMP/Error.log");
        EXPECT_TRUE(log == "CUMPLE" || log == "NO CUMPLE") << log;
        EXPECT_EQ(inst.leer("TMP/newBDL.log").rfind(log), inst.leer("TMP/newBDL.log").size() - log.size());

        // The building block against its zones and against the zone hour files.
        const DemandaEdificio e = leerEdificio(inst.leer("RES/newBDL.res"));
        ASSERT_EQ(int(e.zonas.size()), c.zonas);
        double area = 0, cal = 0, ref = 0;
        for (const auto& z : e.zonas) {
            area += z.multiplicador * z.area;
            cal += z.multiplicador * z.area * z.calefaccion;
            ref += z.multiplicador * z.area * z.refrigeracion;
        }
        EXPECT_NEAR(e.calefaccion, cal / area, 1e-3 * (1 + std::fabs(e.calefaccion)));
        EXPECT_NEAR(e.refrigeracion, ref / area, 1e-3 * (1 + e.refrigeracion));
        EXPECT_LT(e.calefaccion, 0.0);
        EXPECT_GT(e.refrigeracion, 0.0);
        if (!zenda) {
            Global2 g;
            g.leerParametros(LeerBDL(inst.carpeta + "DAT/newBDL.inp"), inst.carpeta + "TMP/copia.inp", defectos);
            g.ponModoPrograma(c.programa);
            for (size_t z = 0; z < e.zonas.size(); ++z) {
                SCOPED_TRACE(e.zonas[z].nombre);
                char nombre[32];
                std::snprintf(nombre, sizeof nombre, "TMP/E%03zu.txt", z + 1);
                const auto horas = demandaDeHoras(inst.leer(nombre), g, defectos);
                EXPECT_NEAR(e.zonas[z].calefaccion, horas[0], 1e-3 * (1 + std::fabs(horas[0])));
                EXPECT_NEAR(e.zonas[z].refrigeracion, horas[1], 1e-3 * (1 + horas[1]));
            }
        }

        // What the main program's results loader reads back.
        OpcionesDirectorios o = OpcionesDirectorios::programa();
        o.carpeta = inst.carpeta;
        o.cambiarCarpetaActual = false;
        o.leerRegistro = false;
        o.avisarUsuario = false;
        const Directorios carpetas(o);
        registrarClasesResultados();
        ResultadosZenda cargados(carpetas, false);
        ASSERT_TRUE(cargados.cargarObjeto("newBDL", "Edificio"));
        float calTotal = 0, refTotal = 0;
        cargados.dameReal("CalTotal", calTotal);
        cargados.dameReal("RefTotal", refTotal);
        EXPECT_NEAR(calTotal, e.calefaccion, 1e-3 * (1 + std::fabs(e.calefaccion)));
        EXPECT_NEAR(refTotal, e.refrigeracion, 1e-3 * (1 + e.refrigeracion));
        for (const auto& z : e.zonas) {
            // The loader keeps the space's name without its quotes.
            const std::string nombre = z.nombre.substr(1, z.nombre.size() - 2);
            float zc = 0, zr = 0;
            EXPECT_EQ(cargados.dameDemandasEspacio(nombre, zc, zr), 1) << nombre;
            EXPECT_NEAR(zc, z.calefaccion, 1e-3 * (1 + std::fabs(z.calefaccion)));
            EXPECT_NEAR(zr, z.refrigeracion, 1e-3 * (1 + z.refrigeracion));
        }
    }
}

// The bundled example as the main program writes it, in both modes: in each zone's balance
// the eight rows add up to TOTAL, heating and cooling, but for the room's storage and what
// its partition passes, a few per cent. (In "ZENDA" the elements were booked at the
// reference temperature, not the room's: the rows missed 25 kWh/m2 of a 58 heating.)
TEST(HolvaEdificio, BalanceDeZonaSumaSuTotal) {
    const std::string datosApp = std::string(ZENDA_HOLVA_DATA) + "/../../../../app/tests/data/";
    const std::string ejemplo = leerFicheroPrueba(datosApp + "ejemplo_NewBDL.inp.golden");
    ASSERT_FALSE(ejemplo.empty());
    for (const char* programa : {"ZENDA", "DEMANDA"}) {
        SCOPED_TRACE(programa);
        InstalacionPrueba inst(std::string("balance_") + programa);
        instalar(inst, cambiar(ejemplo, "$PROGRAM = ZENDA", std::string("$PROGRAM = ") + programa));
        Corrida corrida = lanzar(inst, palabras);
        ASSERT_GT(corrida.pid, 0);
        ASSERT_EQ(esperar(corrida, std::chrono::seconds(300)), 0) << inst.leer("salida.txt") << inst.leer("TMP/Error.log");
        const auto balances = leerBalances(inst.leer("RES/newBDL.res"));
        ASSERT_EQ(balances.size(), 2u);
        for (const BalanceZona& b : balances) {
            EXPECT_LT(b.calTotal, -10.0);
            EXPECT_GT(b.refTotal, 5.0);
            EXPECT_NEAR(b.calFilas, b.calTotal, 0.04 * std::fabs(b.calTotal) + 0.3);
            EXPECT_NEAR(b.refFilas, b.refTotal, 0.04 * std::fabs(b.refTotal) + 0.3);
        }
    }
}

// The example's double glazing described layer by layer from the installed multi-layer
// library, under the direct method: the run ends with every zone's year of temperatures,
// and their means stay within 0.3 K of those of the same glazing given by its shading
// coefficient and conductance (g 0.86 x 0.87, U 2.8 against the library entry's solar
// transmittance 0.69 and U 2.84). A multi-layer glazing that let no sun in left them
// 2 K colder.
TEST(HolvaEdificio, VidrioMulticapaDeLaLibreriaInstalada) {
    const std::string biblioteca =
        leerFicheroPrueba(std::string(ZENDA_HOLVA_DATA) + "/../../../../data/Librerias/BDLLIB.DAT");
    ASSERT_NE(biblioteca.find("DOBLE-4-12-4 "), std::string::npos);
    const std::string vidrio = "     TYPE              = SHADING-COEF\n"
                               "     SHADING-COEF      =           0.86\n"
                               "     GLASS-CONDUCTANCE =            2.8\n";
    const std::string multicapa = "     TYPE              = GLASS-TYPE-CODE\n"
                                  "     GLASS-TYPE-CODE   = \"DOBLE-4-12-4\"\n";
    const std::string directo = cambiar(datos("ejemplo.inp"), "$PROGRAM = ZENDA",
                                        "$PROGRAM = ZENDA\n$CALCULATION-METHOD = DIRECTO");
    ASSERT_NE(directo.find(vidrio), std::string::npos);
    const std::pair<const char*, std::string> casos[] = {
        {"coeficiente", directo},
        {"multicapa", cambiar(directo, vidrio, multicapa)},
    };
    std::vector<InstalacionPrueba> instalaciones;
    std::vector<Corrida> corridas;
    for (const auto& [nombre, descripcion] : casos) {
        instalaciones.emplace_back(std::string("multicapa_") + nombre);
        instalar(instalaciones.back(), descripcion);
        instalaciones.back().escribir("LIB/BDLLIB.DAT", biblioteca);
        corridas.push_back(lanzar(instalaciones.back(), palabras));
    }
    // Each zone's mean temperature over the year, from its hour file (hour, hour of the
    // day, temperature, loads).
    std::vector<std::array<double, 2>> medias;
    for (size_t k = 0; k < corridas.size(); ++k) {
        SCOPED_TRACE(casos[k].first);
        const InstalacionPrueba& inst = instalaciones[k];
        ASSERT_GT(corridas[k].pid, 0);
        ASSERT_EQ(esperar(corridas[k], std::chrono::seconds(300)), 0)
            << inst.leer("salida.txt") << inst.leer("TMP/Error.log");
        std::array<double, 2> media{};
        for (int z = 0; z < 2; ++z) {
            const auto lineas = lineasTexto(inst.leer(z == 0 ? "RES/E001.txt" : "RES/E002.txt"));
            ASSERT_EQ(lineas.size(), 8760u);
            for (const std::string& l : lineas) {
                std::istringstream fila(l);
                double hora = 0, horaDia = 0, t = -999;
                fila >> hora >> horaDia >> t;
                ASSERT_TRUE(t > -20 && t < 60) << l;
                media[size_t(z)] += t / 8760;
            }
        }
        medias.push_back(media);
    }
    for (int z = 0; z < 2; ++z) EXPECT_NEAR(medias[1][size_t(z)], medias[0][size_t(z)], 0.3);
}

// Runs that cannot finish: a space without a floor, a wall naming a construction that
// does not exist and a run whose zone values stop being numbers (exit 3, the reason in
// Error.log), a result file that cannot be created
// (a folder stands in its place: exit 3), and the requirements stop of a building that
// fails them (exit 2, both logs). The results of an earlier run are gone, and the run left
// none of its own.
TEST(HolvaEdificio, SinResultadosTrasUnFallo) {
    struct Caso {
        const char* nombre;
        std::string descripcion;
        const char* carpetaEnLugarDe;   // a result file that cannot be created, or none
        int codigo;
        const char* errorLog;
    };
    const std::string ejemplo = datos("ejemplo.inp");
    const Caso casos[] = {
        {"sin_suelo",
         cambiar(cambiar(ejemplo, "\"P01_E01_Solera\" = UNDERGROUND-WALL", "\"P01_E01_Solera\" = CUBIERTA-NO"),
                 "\"P01_E02_Solera\" = UNDERGROUND-WALL", "\"P01_E02_Solera\" = CUBIERTA-NO"),
         nullptr, 3, "no tiene definido ning\xFAn suelo"},
        {"construccion_que_falta",
         cambiar(ejemplo, "CONSTRUCTION  = \"Cubierta plana\"", "CONSTRUCTION  = \"Cubierta que no existe\""), nullptr,
         3, "Cubierta que no existe"},
        {"resultados_sin_crear", ejemplo, "RES/rr", 3, "RES/rr"},
        {"resultado_sin_crear", ejemplo, "RES/newBDL.res", 3, "newBDL.res"},
        {"resumen_sin_crear", ejemplo, "TMP/ResumenRCC.bin", 3, "consumo"},
        // A wall whose absorptance is 0/0 every hour: the zone's values stop being numbers.
        {"divergente",
         cambiar(cambiar(ejemplo, "SET-DEFAULT FOR EXTERIOR-WALL",
                         "\"Rompe\" = FUNCTION\n  VARIABLE = ( \"TEXT\" )\n  CALCULATE = \"(X1-X1)/(X1-X1)\"\n"
                         "  ..\nSET-DEFAULT FOR EXTERIOR-WALL"),
                 "\"P01_E01_PE001\" = EXTERIOR-WALL",
                 "\"P01_E01_PE001\" = EXTERIOR-WALL\n  ABSORPTANCE-FUNCTION = \"Rompe\""),
         nullptr, 3, "no finita en el espacio \"P01_E01\", hora 0"},
        {"parada_por_requisitos",
         cambiar(ejemplo, "STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"", "STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\""),
         nullptr, 2, "NO CUMPLE"},
    };
    const char* resultados[] = {"RES/newBDL.res", "RES/newBDL.tbl", "RES/rr", "TMP/ResumenRCC.bin", "TMP/E001.txt",
                                "TMP/E002.txt"};
    std::vector<InstalacionPrueba> instalaciones;
    std::vector<Corrida> corridas;
    for (const auto& c : casos) {
        instalaciones.emplace_back(std::string("fallo_") + c.nombre);
        const InstalacionPrueba& inst = instalaciones.back();
        instalar(inst, c.descripcion);
        for (const char* r : resultados) inst.escribir(r, "de una ejecuci\xF3n anterior");
        if (c.carpetaEnLugarDe) {
            inst.borrar(c.carpetaEnLugarDe);
            std::filesystem::create_directory(inst.carpeta + c.carpetaEnLugarDe);
        }
        corridas.push_back(lanzar(inst, palabras));
    }
    for (size_t k = 0; k < corridas.size(); ++k) {
        const Caso& c = casos[k];
        const InstalacionPrueba& inst = instalaciones[k];
        SCOPED_TRACE(c.nombre);
        ASSERT_GT(corridas[k].pid, 0);
        EXPECT_EQ(esperar(corridas[k], std::chrono::seconds(300)), c.codigo) << inst.leer("salida.txt");
        EXPECT_NE(inst.leer("TMP/Error.log").find(c.errorLog), std::string::npos) << inst.leer("TMP/Error.log");
        for (const char* r : resultados) EXPECT_FALSE(std::filesystem::is_regular_file(inst.carpeta + r)) << r;
        if (c.codigo == 2) {
            EXPECT_NE(inst.leer("TMP/newBDL.log").find("Ulimite"), std::string::npos);
        }
    }
}

// Numbers of the description that become a step, a multiplier, a day or a month, a layer's
// thickness or conductivity, air changes or a schedule's value, out of range, no number or
// not finite: every run ends with exit 3 and the record and key in Error.log, before any
// result exists (none wraps, crashes or runs on a default).
TEST(HolvaEdificio, EntradasFueraDeRango) {
    struct Caso {
        const char* nombre;
        std::string descripcion;
        const char* errorLog;
    };
    const std::string ejemplo = datos("ejemplo.inp");
    const std::string finPeriodo = "           END-DAY   = 31\n";
    const auto enPeriodo = [&](const std::string& linea) {
        return cambiar(ejemplo, finPeriodo, finPeriodo + "           " + linea + "\n");
    };
    const std::string espacio = "            MULTIPLIER        = 1\n";
    const std::string planta = "      MULTIPLIER    = 1\n";
    const Caso casos[] = {
        {"paso_1e-30", enPeriodo("TIME-STEP = 1e-30"), "\"Run Period 1\" (RUN-PERIOD-PD): TIME-STEP = 1e-30"},
        {"paso_0.5", enPeriodo("TIME-STEP = 0.5"), "\"Run Period 1\" (RUN-PERIOD-PD): TIME-STEP = 0.5"},
        {"paso_60", enPeriodo("TIME-STEP = 60"), "\"Run Period 1\" (RUN-PERIOD-PD): TIME-STEP = 60"},
        {"paso_86400", enPeriodo("TIME-STEP = 86400"), "\"Run Period 1\" (RUN-PERIOD-PD): TIME-STEP = 86400"},
        {"multiplicador_2^31", cambiar(ejemplo, espacio, "            MULTIPLIER        = 2147483648\n"),
         "\"P01_E01\" (SPACE): MULTIPLIER = 2147483648"},
        {"multiplicador_planta_2^31", cambiar(ejemplo, planta, "      MULTIPLIER    = 2147483648\n"),
         "\"P01\" (FLOOR): MULTIPLIER = 2147483648"},
        {"dia_2^31", enPeriodo("START-DAY = 2147483648"), "\"Run Period 1\" (RUN-PERIOD-PD): START-DAY = 2147483648"},
        {"dia_1e39", enPeriodo("START-DAY = 1e39"), "\"Run Period 1\" (RUN-PERIOD-PD): START-DAY = 1e39"},
        {"dia_nan", enPeriodo("START-DAY = nan"), "\"Run Period 1\" (RUN-PERIOD-PD): START-DAY = nan"},
        {"dia_32", enPeriodo("START-DAY = 32"), "\"Run Period 1\" (RUN-PERIOD-PD): START-DAY = 32"},
        {"mes_1e39", cambiar(ejemplo, "END-MONTH = 12", "END-MONTH = 1e39"), "\"Run Period 1\" (RUN-PERIOD-PD): END-MONTH = 1e39"},
        {"espesor_2^31", cambiar(ejemplo, "THICKNESS = ( 0.115000, 0.060000,", "THICKNESS = ( 0.115000, 2147483648,"),
         "\"Muro de ladrillo\" (LAYERS): THICKNESS = 2147483648"},
        {"espesor_material_-0.1", cambiar(ejemplo, "THICKNESS         =           0.06\n", "THICKNESS         =  -0.1\n"),
         "\"Lana mineral\" (MATERIAL): THICKNESS = -0.1"},
        {"conductividad_0", cambiar(ejemplo, "CONDUCTIVITY      =          0.038", "CONDUCTIVITY      =          0"),
         "\"Lana mineral\" (MATERIAL): CONDUCTIVITY = 0"},
        {"conductividad_nan", cambiar(ejemplo, "CONDUCTIVITY      =          0.038", "CONDUCTIVITY      =        nan"),
         "\"Lana mineral\" (MATERIAL): CONDUCTIVITY = nan no es un n\xFAmero finito"},
        {"conductividad_inf", cambiar(ejemplo, "CONDUCTIVITY      =          0.038", "CONDUCTIVITY      =       -inf"),
         "\"Lana mineral\" (MATERIAL): CONDUCTIVITY = -inf no es un n\xFAmero finito"},
        {"renovaciones_1e11", cambiar(ejemplo, "AIR-CHANGES/HR        = 1.000000", "AIR-CHANGES/HR        = 1e11"),
         "\"P01_E01\" (SPACE): AIR-CHANGES/HR = 1e11"},
        {"renovaciones_nan", cambiar(ejemplo, "AIR-CHANGES/HR        = 1.000000", "AIR-CHANGES/HR        = nan"),
         "\"P01_E01\" (SPACE): AIR-CHANGES/HR = nan no es un n\xFAmero finito"},
        {"horario_1e11", cambiar(ejemplo, "VALUES  = ( 1.00, 1.00,", "VALUES  = ( 1e11, 1.00,"),
         "El schedule: VALUES = 1e+11 no es v\xE1lido"},
    };
    const char* resultados[] = {"RES/newBDL.res", "RES/newBDL.tbl", "RES/rr"};
    std::vector<InstalacionPrueba> instalaciones;
    std::vector<Corrida> corridas;
    for (const auto& c : casos) {
        instalaciones.emplace_back(std::string("rango_") + c.nombre);
        instalar(instalaciones.back(), c.descripcion);
        corridas.push_back(lanzar(instalaciones.back(), palabras));
    }
    for (size_t k = 0; k < corridas.size(); ++k) {
        const Caso& c = casos[k];
        const InstalacionPrueba& inst = instalaciones[k];
        SCOPED_TRACE(c.nombre);
        ASSERT_GT(corridas[k].pid, 0);
        EXPECT_EQ(esperar(corridas[k], std::chrono::seconds(300)), 3) << inst.leer("salida.txt");
        EXPECT_NE(inst.leer("TMP/Error.log").find(c.errorLog), std::string::npos) << inst.leer("TMP/Error.log");
        for (const char* r : resultados) EXPECT_FALSE(inst.existe(r)) << r;
    }
}
