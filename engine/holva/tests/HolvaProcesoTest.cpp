// HOLVA as a process: arguments in, exit code and Error.log out, nothing read from
// standard input, no run left hanging.
#include "ProcesoHolva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using holva::InstalacionPrueba;
using namespace holva::pruebas;

namespace {

// Command line shared by the cases that spoil one thing in the installation, so each such failure
// comes from its preparar step and not from the arguments.
const std::vector<std::string> ordinaria = {"newBDL.inp", "Madrid.bin", "D3", "rr", "Tablas(VELM).dat"};

}  // namespace

// Every way a run can fail before results exist: exit 3, a readable Error.log, no
// result file, no hang. The runs go in parallel.
TEST(HolvaProceso, FallosDanCodigo3YErrorLog) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> palabras;
        // Runs on the finished installation just before the launch, so whatever it deletes or
        // overwrites is what the process finds.
        std::function<void(InstalacionPrueba&)> preparar;
        // Path inside the installation. Without config.ini or without TMP the log is expected in
        // the program's own folder, otherwise under TMP.
        const char* errorLog;
        const char* texto;
    };
    // Each line is 52 bytes, so the loop stops at 3077 lines, 160004 bytes. The length matters:
    // the 100000-byte file of clima_corto must be reported as incomplete, while this one has to
    // get as far as being called corrupt. One lambda below holds it by reference, so it must
    // outlive the launch loop.
    std::string texto;
    while (texto.size() < 160000) texto += "1 1 1 12.5 3.2 400.0 100.0 0.0071 0 2.0 180 45 60 0\n";
    const Caso casos[] = {
        {"sin_argumentos", {}, [](auto&) {}, "TMP/Error.log", "argumentos"},
        {"tres_argumentos", {"a", "b", "c"}, [](auto&) {}, "TMP/Error.log", "argumentos"},
        {"cuatro_argumentos", {"Punta.inp", "Extremo.ext", "Res1E.res", "Tablas(VELM).dat"}, [](auto&) {},
         "TMP/Error.log", "argumentos"},
        {"sin_config", ordinaria, [](auto& i) { i.borrar("config.ini"); }, "Error.log", "config.ini"},
        {"sin_tmp", ordinaria, [](auto& i) { std::filesystem::remove_all(i.carpeta + "TMP"); }, "Error.log",
         "No se puede crear"},
        {"sin_descripcion", ordinaria, [](auto& i) { i.borrar("DAT/newBDL.inp"); }, "TMP/Error.log",
         "El fichero newBDL.inp no se encuentra."},
        {"sin_clima", ordinaria, [](auto& i) { i.borrar("MET/Madrid.bin"); }, "TMP/Error.log", "Madrid.bin"},
        {"sin_defectos", ordinaria, [](auto& i) { i.borrar("LIB/defectos.inp"); }, "TMP/Error.log", "defectos.inp"},
        {"sin_catalogo", ordinaria, [](auto& i) { i.borrar("LIB/BDCatalogo.bdc"); }, "TMP/Error.log",
         "BDCatalogo.bdc no existe"},
        {"clave_que_falta", ordinaria, [](auto& i) { i.escribir("LIB/defectos.inp", defectosSin("ROCP")); },
         "TMP/Error.log", "no se encuentra ROCP"},
        {"clima_corto", ordinaria, [](auto& i) { i.escribir("MET/Madrid.bin", std::string(100000, '\0')); },
         "TMP/Error.log", "incompleto"},
        {"clima_basura", ordinaria, [&](auto& i) { i.escribir("MET/Madrid.bin", texto); }, "TMP/Error.log",
         "corrupto"},
        {"descripcion_binaria", ordinaria,
         [](auto& i) { i.escribir("DAT/newBDL.inp", std::string("START-MONTH = \x01\xFF\x00\x13 13\n", 20)); },
         "TMP/Error.log", "START-MONTH = ?\xFF?? no es v\xE1lido"},
        {"horas_negativas", ordinaria, [](auto& i) { i.escribir("DAT/newBDL.inp", "NUM-HORAS = -5\n"); },
         "TMP/Error.log", "termina antes de empezar"},
        {"zona_climatica_sin_limites", ordinaria, [](auto&) {}, "TMP/Error.log", "No se encuentra: D3"},
        {"punta_cinco_palabras", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"},
         [](auto& i) {
             i.escribir("DAT/Punta.inp", "PROGRAM = PUNTA\nNUM-HORAS = 4032\n");
             // Two heading lines and no hourly rows, hence the 0 hours present and 4032 missing in
             // the expected message.
             i.escribir("MET/Extremo.ext", "dise\xF1o\n40.4 3.7 650\n");
         },
         "TMP/Error.log", "Extremo.ext no cubre las 4032 horas del c\xE1lculo: tiene 0 horas, faltan 4032"},
        {"punta_humedad_en_gramos", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"},
         [](auto& i) {
             i.escribir("DAT/Punta.inp", "PROGRAM = PUNTA\nNUM-HORAS = 4032\n");
             std::string t = "dise\xF1o\n40.4 3.7 650\n";
             for (int r = 0; r < 4032; ++r)
                 t += r == 4 ? "1 1 5 34.93 20 600 193 7.91 22.7 0 0 90 40 0 \n"
                             : "1 1 1 20 10 0 0 0.0079 50 0 0 0 90 0 \n";
             i.escribir("MET/Extremo.ext", t);
         },
         "TMP/Error.log", "Extremo.ext, l\xEDnea 7: la humedad absoluta 7.91 kg/kg no es posible con 34.93 \xBA" "C"},
        {"seis_palabras_defectos_propios", {"newBDL.inp", "Madrid.bin", "D3", "rr", "Tablas(VELM).dat", "otros.inp"},
         [](auto& i) { i.escribir("LIB/otros.inp", defectosSin("HCEXT")); }, "TMP/Error.log",
         "no se encuentra HCEXT"},
    };

    // Both vectors are filled in the order of casos, so one index k ties together a case, its
    // folder and its process.
    std::vector<InstalacionPrueba> instalaciones;
    std::vector<Corrida> corridas;
    for (const auto& c : casos) {
        // The case name becomes part of the installation's name. Names must stay distinct, since
        // the processes run at the same time and each writes its own logs.
        instalaciones.emplace_back(std::string("proceso_") + c.nombre);
        c.preparar(instalaciones.back());
        // lanzar returns once the process is started, without waiting. Calling esperar in this
        // loop would make the runs sequential.
        corridas.push_back(lanzar(instalaciones.back(), c.palabras));
    }
    for (size_t k = 0; k < corridas.size(); ++k) {
        const Caso& c = casos[k];
        const InstalacionPrueba& inst = instalaciones[k];
        SCOPED_TRACE(c.nombre);
        // A pid of -1 must not reach esperar: waitpid would take it as any child, and kill as
        // every process the user may signal.
        ASSERT_GT(corridas[k].pid, 0);
        // The limit counts from this call, not from the launch. A run stopped for time gives -1
        // and one ended by a signal gives 128 plus its number, so neither can pass for a 3.
        int codigo = esperar(corridas[k], std::chrono::seconds(60));
        EXPECT_EQ(codigo, 3) << inst.leer("salida.txt");
        std::string log = inst.leer(c.errorLog);
        EXPECT_NE(log.find(c.texto), std::string::npos) << "Error.log: " << log;
        // Both result names are checked in every case, whichever one its arguments use.
        EXPECT_FALSE(inst.existe("RES/rr"));
        EXPECT_FALSE(inst.existe("RES/Res1E.res"));
        EXPECT_FALSE(inst.existe("TMP/cargas.TC"));
    }
}
