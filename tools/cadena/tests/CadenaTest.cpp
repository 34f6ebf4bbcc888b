// The real chain: the object run, the reference generation, the reference run, the
// codes written and verified and the results accepted, on the bundled example and on a
// generated building of ten spaces; the printed demands and verdict are those of the
// result files the engine wrote.
#include "app/tests/EdificioGenerado.h"
#include "tools/tests/EjecucionPrueba.h"

#include "common/prueba/ArbolEjecucion.h"
#include "platform/FicheroTexto.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using namespace prueba;

namespace {

// The building block of an engine result file, read on its own: the annual line and the
// table of zones that follows it.
struct BloqueEdificio {
    double calefaccion = 0, refrigeracion = 0;
    struct Zona {
        double area, multiplicador, calefaccion, refrigeracion;
    };
    std::vector<Zona> zonas;
};

BloqueEdificio leerBloqueEdificio(const std::string& ruta) {
    const std::string texto = leerFicheroBytes(ruta);
    BloqueEdificio b;
    std::size_t p = texto.find("RESULTADOS A NIVEL EDIFICIO");
    EXPECT_NE(p, std::string::npos) << ruta;
    if (p == std::string::npos) return b;
    std::istringstream s(texto.substr(p));
    std::string linea;
    std::getline(s, linea);
    std::getline(s, linea);   // heating, cooling annual
    std::getline(s, linea);
    EXPECT_EQ(std::sscanf(linea.c_str(), "%lf, %lf", &b.calefaccion, &b.refrigeracion), 2) << linea;
    while (std::getline(s, linea) && linea.rfind("Numero de zonas", 0) != 0) {
    }
    int n = 0;
    std::getline(s, linea);
    n = std::atoi(linea.c_str());
    std::getline(s, linea);   // column heads
    for (int i = 0; i < n && std::getline(s, linea); ++i) {
        // The name may hold commas inside its quotes: the figures are the last four fields.
        BloqueEdificio::Zona z{};
        std::size_t coma = linea.size();
        double* campos[] = {&z.refrigeracion, &z.calefaccion, &z.multiplicador, &z.area};
        for (double* c : campos) {
            coma = linea.rfind(',', coma - 1);
            *c = std::atof(linea.c_str() + coma + 1);
        }
        b.zonas.push_back(z);
    }
    return b;
}

// The kept requirements log lists no failing element ("element, requirement" lines).
bool sinIncumplimientos(const std::string& ruta) {
    if (!fs::exists(ruta)) return true;
    return leerFicheroBytes(ruta).find(',') == std::string::npos;
}

// The verdict from the four annual figures: heating and cooling below the reference's,
// a demand of at most a tenth of the other left out.
bool cumple(double h, double c, double hr, double cr) {
    h = std::fabs(h), c = std::fabs(c), hr = std::fabs(hr), cr = std::fabs(cr);
    if (h != 0 && c != 0) {
        if (h <= 0.1 * c) return c < cr;
        if (c <= 0.1 * h) return h < hr;
        return h < hr && c < cr;
    }
    if (h != 0) return h < hr;
    if (c != 0) return c < cr;
    return true;
}

// Heating as a positive demand, per year.
std::string figuras(const char* que, double cal, double ref) {
    char t[200];
    std::snprintf(t, sizeof t,
                  "Demanda %s: calefacci\xC3\xB3n %.2f kWh/m\xC2\xB2\xC2\xB7" "a\xC3\xB1o, refrigeraci\xC3\xB3n %.2f "
                  "kWh/m\xC2\xB2\xC2\xB7" "a\xC3\xB1o\n",
                  que, std::fabs(cal), ref);
    return t;
}

class CadenaTest : public ::testing::Test {
protected:
    // A copy of the staged tree: programs, config.ini and installed data.
    void SetUp() override {
        arbol = std::string(ZENDA_TEST_TMP) + "/arbol";
        prueba::copiarArbolEnlazado(ZENDA_STAGE, arbol);
    }

    std::string arbol;
};

}  // namespace

TEST_F(CadenaTest, EjemploYDiezEspacios) {
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    struct Caso {
        const char* nombre;
        std::string texto;
        std::size_t zonas;
        bool relativo;
    };
    const Caso casos[] = {{"Ejemplo", ejemplo, 2, false}, {"Generado", proyectoGenerado(ejemplo, 2), 10, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string proyecto = arbol + "/Datos/" + c.nombre + ".CTE";
        guardarFicheroSeguro(proyecto, c.texto);
        // A relative path means the folder calcular starts from.
        const std::string argumento = c.relativo ? fs::relative(proyecto).string() : proyecto;
        const Salida s = ejecutar(argumento, arbol + "/calcular");
        ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
        // Each run by the name a user knows, its program line kept beside it.
        for (const char* corrida : {"Edificio: bien (HOLVA newBDL.inp madrid.bin D3 ",
                                    "Generador de la referencia: bien (PanoxW newBDL.inp2 NewBDLO.tbl newBDL.REF D3 ",
                                    "Referencia: bien (HOLVA newBDL.ref madrid.bin D3 "}) {
            SCOPED_TRACE(corrida);
            const std::size_t p = s.salida.find(corrida);
            ASSERT_NE(p, std::string::npos) << s.salida;
            EXPECT_NE(s.salida.find("; c\xC3\xB3" "digo 0)\n", p), std::string::npos);
        }
        EXPECT_NE(s.salida.find("Localidad: Madrid, zona clim\xC3\xA1tica D3, fichero meteorol\xC3\xB3gico madrid.bin\n"),
                  std::string::npos) << s.salida;
        EXPECT_NE(s.salida.find("Resultados aceptados\n"), std::string::npos) << s.salida;

        // Codes written beside both kept results.
        const std::string res = arbol + "/Resultados/" + c.nombre;
        for (const char* f : {"O.res", "R.res", "O.cl", "R.cl"}) EXPECT_TRUE(fs::exists(res + f)) << f;

        // The figures and the verdict are those of the files the engine wrote, whose
        // building figures are the area-weighted means of their zones.
        const BloqueEdificio objeto = leerBloqueEdificio(res + "O.res");
        const BloqueEdificio referencia = leerBloqueEdificio(res + "R.res");
        EXPECT_EQ(objeto.zonas.size(), c.zonas);
        for (const BloqueEdificio* b : {&objeto, &referencia}) {
            double area = 0, cal = 0, ref = 0;
            for (const auto& z : b->zonas) {
                area += z.area * z.multiplicador;
                cal += z.area * z.multiplicador * z.calefaccion;
                ref += z.area * z.multiplicador * z.refrigeracion;
            }
            ASSERT_GT(area, 0);
            EXPECT_NEAR(cal / area, b->calefaccion, 1e-3 * (1 + std::fabs(b->calefaccion)));
            EXPECT_NEAR(ref / area, b->refrigeracion, 1e-3 * (1 + std::fabs(b->refrigeracion)));
        }
        EXPECT_NE(s.salida.find(figuras("del edificio", objeto.calefaccion, objeto.refrigeracion)), std::string::npos)
            << s.salida;
        EXPECT_NE(s.salida.find(figuras("de la referencia", referencia.calefaccion, referencia.refrigeracion)),
                  std::string::npos)
            << s.salida;
        // A building that fails a minimum requirement does not comply, whatever its demands.
        const bool veredicto =
            sinIncumplimientos(arbol + "/Temporal/" + c.nombre + ".log") &&
            cumple(objeto.calefaccion, objeto.refrigeracion, referencia.calefaccion, referencia.refrigeracion);
        EXPECT_NE(s.salida.find(veredicto ? "Veredicto: CUMPLE\n" : "Veredicto: NO CUMPLE\n"), std::string::npos)
            << s.salida;
    }
}

namespace {

// A program started without waiting, its output caught in files of the scratch folder.
struct Proceso {
    pid_t pid = -1;
    std::string out, err;
};

Proceso lanzar(const std::string& programa, const std::vector<std::string>& argumentos, const std::string& nombre) {
    Proceso p;
    p.out = std::string(ZENDA_TEST_TMP) + "/" + nombre + "_salida.txt";
    p.err = std::string(ZENDA_TEST_TMP) + "/" + nombre + "_errores.txt";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, p.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, p.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> palabras = {programa};
    palabras.insert(palabras.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : palabras) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&p.pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0) p.pid = -1;
    posix_spawn_file_actions_destroy(&acciones);
    return p;
}

Salida esperar(const Proceso& p) {
    Salida s;
    int estado = 0;
    if (p.pid > 0 && waitpid(p.pid, &estado, 0) == p.pid)
        s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    s.salida = leerFicheroBytes(p.out);
    s.errores = leerFicheroBytes(p.err);
    return s;
}

Salida correr(const std::string& programa, const std::vector<std::string>& argumentos, const std::string& nombre) {
    return esperar(lanzar(programa, argumentos, nombre));
}

// What calcular says of the results: the locality line and everything from the results'
// acceptance on (the engine's progress lines left out).
std::string resultados(const std::string& salida) {
    std::istringstream s(salida);
    std::string linea, r;
    bool dentro = false;
    while (std::getline(s, linea)) {
        if (linea.rfind("Localidad:", 0) == 0) r += linea + "\n";
        if (linea.rfind("Resultados ", 0) == 0 || linea.rfind("Veredicto:", 0) == 0) dentro = true;
        if (dentro) r += linea + "\n";
    }
    return r;
}

// The text of a PDF, Windows-1252 bytes.
std::string textoPDF(const std::string& ruta) {
    std::string texto;
    FILE* f = popen(("pdftotext -layout -enc Latin1 '" + ruta + "' - 2>/dev/null").c_str(), "r");
    if (!f) return texto;
    char bloque[4096];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) texto.append(bloque, n);
    pclose(f);
    return texto;
}

std::string reemplazar(std::string texto, const std::string& de, const std::string& a) {
    std::size_t p = 0;
    while ((p = texto.find(de, p)) != std::string::npos) {
        texto.replace(p, de.size(), a);
        p += a.size();
    }
    return texto;
}

// The example moved to Burgos: its weather and zone lines and its description.
std::string proyectoBurgos(const std::string& ejemplo) {
    std::string t = reemplazar(ejemplo, "LOCALIDAD = \"Madrid\"", "LOCALIDAD = \"Burgos\"");
    t = reemplazar(t, "ZONE      = \"D3\"", "ZONE      = \"E1\"");
    return reemplazar(t, "\"Madrid\"", "\"Burgos\"");
}

}  // namespace

// Two calculations started together on one tree, Madrid D3 and Burgos E1: each prints its
// own locality, demands and verdict, the same as when they run one after the other (the
// second waits for the first). Afterwards each one's report can be written, not only the
// last one calculated, beside its project, stating the locality, zone and weather file
// the calculation used.
TEST_F(CadenaTest, DosCalculosALaVez) {
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string madrid = arbol + "/Datos/Madrid.CTE", burgos = arbol + "/Datos/Burgos.CTE";
    guardarFicheroSeguro(madrid, ejemplo);
    guardarFicheroSeguro(burgos, proyectoBurgos(ejemplo));
    const std::string calcular = arbol + "/calcular";
    const Salida solaMadrid = correr(calcular, {madrid}, "madrid_sola");
    const Salida solaBurgos = correr(calcular, {burgos}, "burgos_sola");
    ASSERT_EQ(solaMadrid.codigo, 0) << solaMadrid.salida << solaMadrid.errores;
    ASSERT_EQ(solaBurgos.codigo, 0) << solaBurgos.salida << solaBurgos.errores;
    EXPECT_NE(solaBurgos.salida.find("Localidad: Burgos, zona clim\xC3\xA1tica E1, fichero meteorol\xC3\xB3gico burgos.bin\n"),
              std::string::npos) << solaBurgos.salida;
    EXPECT_NE(resultados(solaMadrid.salida), resultados(solaBurgos.salida));

    const Proceso pm = lanzar(calcular, {madrid}, "madrid_junta");
    const Proceso pb = lanzar(calcular, {burgos}, "burgos_junta");
    const Salida juntaMadrid = esperar(pm), juntaBurgos = esperar(pb);
    EXPECT_EQ(juntaMadrid.codigo, 0) << juntaMadrid.errores;
    EXPECT_EQ(juntaBurgos.codigo, 0) << juntaBurgos.errores;
    EXPECT_EQ(resultados(juntaMadrid.salida), resultados(solaMadrid.salida));
    EXPECT_EQ(resultados(juntaBurgos.salida), resultados(solaBurgos.salida));
    std::printf("%s%s%s%s", juntaMadrid.salida.c_str(), juntaMadrid.errores.c_str(), juntaBurgos.salida.c_str(),
                juntaBurgos.errores.c_str());

    struct Informe { std::string proyecto, pdf, localidad, zona, meteo; };
    const Informe informes[] = {{madrid, arbol + "/Datos/Madrid.pdf", "Madrid", "D3", "madrid.bin"},
                                {burgos, arbol + "/Datos/Burgos.pdf", "Burgos", "E1", "burgos.bin"}};
    for (const Informe& i : informes) {
        SCOPED_TRACE(i.localidad);
        const Salida s = correr(arbol + "/informe", {i.proyecto}, "informe_" + i.localidad);
        ASSERT_EQ(s.codigo, 0) << s.errores;
        EXPECT_EQ(s.salida, i.pdf + "\n");
        const std::string texto = textoPDF(i.pdf);
        for (const std::string& dato : {i.localidad, i.zona, i.meteo})
            EXPECT_NE(texto.find(dato), std::string::npos) << dato;
    }
    const std::string madridPDF = textoPDF(arbol + "/Datos/Madrid.pdf");
    EXPECT_EQ(madridPDF.find("Burgos"), std::string::npos);
    // The thermal bridges whose values the report lists are in the check list.
    const std::size_t lista = madridPDF.find("Lista de comprobaci\xF3n");
    ASSERT_NE(lista, std::string::npos);
    EXPECT_NE(madridPDF.find("Puentes t\xE9rmicos", lista), std::string::npos);
    EXPECT_NE(madridPDF.find("Uni\xF3n solera pared exterior", lista), std::string::npos);

    // Or where --salida says.
    fs::create_directories(arbol + "/Otra");
    const Salida otra = correr(arbol + "/informe", {madrid, "--salida", arbol + "/Otra"}, "informe_salida");
    EXPECT_EQ(otra.codigo, 0) << otra.errores;
    EXPECT_EQ(otra.salida, arbol + "/Otra/Madrid.pdf\n");
    EXPECT_TRUE(fs::exists(arbol + "/Otra/Madrid.pdf"));
}

// A building whose walls fail the minimum requirements (the insulation of the example
// made a conductor): with the engine going on, the results come with "NO CUMPLE" and
// the failures grouped under it; with the engine stopping there (exit 2) the verdict and
// the reasons are printed all the same, and informe writes the report with them.
TEST_F(CadenaTest, NoCumpleRequisitosMinimos) {
    const std::string aislante = "    CONDUCTIVITY      =          0.038\n";
    const std::string conductor = "    CONDUCTIVITY      =          1.500\n";
    std::string base = leerFicheroBytes(ZENDA_EJEMPLO);
    ASSERT_NE(base.find(aislante), std::string::npos);
    base = reemplazar(base, aislante, conductor);
    struct Caso { const char* nombre; const char* parar; int codigo; const char* veredicto; };
    const Caso casos[] = {{"Sigue", "\"NO\"", 0, "Veredicto: NO CUMPLE\n"},
                          {"Para", "\"YES\"", 2, "Veredicto: NO CUMPLE (no se cumplen los requisitos m\xC3\xADnimos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string proyecto = arbol + "/Datos/" + c.nombre + ".CTE";
        guardarFicheroSeguro(proyecto, reemplazar(base, "STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"",
                                                  std::string("STOP-AFTER-MINIMUM-REQUIREMENTS = ") + c.parar));
        const Salida s = correr(arbol + "/calcular", {proyecto}, std::string("calcular_") + c.nombre);
        ASSERT_EQ(s.codigo, c.codigo) << s.salida << s.errores;
        const std::size_t veredicto = s.salida.find(c.veredicto);
        ASSERT_NE(veredicto, std::string::npos) << s.salida;
        const std::size_t motivos = s.salida.find("Motivos:\n  REQUERIMIENTOS M\xC3\x8DNIMOS\n    P01_E01_PE001: U = ", veredicto);
        EXPECT_NE(motivos, std::string::npos) << s.salida;

        const Salida i = correr(arbol + "/informe", {proyecto}, std::string("informe_") + c.nombre);
        ASSERT_EQ(i.codigo, 0) << i.errores;
        const std::string texto = textoPDF(arbol + "/Datos/" + c.nombre + ".pdf");
        EXPECT_NE(texto.find("NO CUMPLE"), std::string::npos);
        EXPECT_NE(texto.find("Motivos del incumplimiento:"), std::string::npos) << texto;
        EXPECT_NE(texto.find("REQUERIMIENTOS M\xCDNIMOS"), std::string::npos);
    }
    // Once the project changes, the stop's log no longer speaks of it: no report.
    const std::string parado = arbol + "/Datos/Para.CTE";
    guardarFicheroSeguro(parado, reemplazar(leerFicheroBytes(parado), conductor, aislante));
    const Salida cambiado = correr(arbol + "/informe", {parado}, "informe_Para_cambiado");
    EXPECT_EQ(cambiado.codigo, 1) << cambiado.errores;
    EXPECT_NE(cambiado.errores.find("No hay resultados del proyecto tal como est"), std::string::npos);
}

// A project "Señorío" with a space "Dormitorio Núñez" calculates and reports; the
// project file is left byte for byte, and its backup copy is the same bytes.
TEST_F(CadenaTest, NombresConAcentos) {
    const std::string texto = reemplazar(leerFicheroBytes(ZENDA_EJEMPLO), "\"P01_E02\"", "\"Dormitorio N\xFA\xF1" "ez\"");
    const std::string proyecto = arbol + "/Datos/Se\xC3\xB1or\xC3\xADo.CTE";
    guardarFicheroSeguro(proyecto, texto);
    const Salida s = correr(arbol + "/calcular", {proyecto}, "calcular_senorio");
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    EXPECT_NE(s.salida.find("Resultados aceptados\n"), std::string::npos);
    const Salida i = correr(arbol + "/informe", {proyecto}, "informe_senorio");
    ASSERT_EQ(i.codigo, 0) << i.errores;
    EXPECT_NE(textoPDF(arbol + "/Datos/Se\xC3\xB1or\xC3\xADo.pdf").find("Dormitorio N\xFA\xF1" "ez"), std::string::npos);
    EXPECT_EQ(leerFicheroBytes(proyecto), texto);
    EXPECT_EQ(leerFicheroBytes(arbol + "/Datos/Se\xC3\xB1or\xC3\xADo.BAK"), texto);
}

// A locality written in capitals is the table's own; a zone other than the locality's is
// calculated with and said, on the console and in the report's general data.
TEST_F(CadenaTest, ZonaQueNoEsLaDeLaLocalidad) {
    std::string texto = proyectoBurgos(leerFicheroBytes(ZENDA_EJEMPLO));
    texto = reemplazar(texto, "LOCALIDAD = \"Burgos\"", "LOCALIDAD = \"BURGOS\"");
    texto = reemplazar(texto, "ZONE      = \"E1\"", "ZONE      = \"D3\"");
    const std::string proyecto = arbol + "/Datos/BurgosD3.CTE";
    guardarFicheroSeguro(proyecto, texto);
    const Salida s = correr(arbol + "/calcular", {proyecto}, "calcular_burgos_d3");
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    EXPECT_NE(s.salida.find("Localidad: Burgos, zona clim\xC3\xA1tica D3 (la de Burgos es E1), fichero "
                            "meteorol\xC3\xB3gico burgos.bin\n"),
              std::string::npos)
        << s.salida;
    EXPECT_NE(s.salida.find("Edificio: bien (HOLVA newBDL.inp burgos.bin D3 "), std::string::npos);
    const Salida i = correr(arbol + "/informe", {proyecto}, "informe_burgos_d3");
    ASSERT_EQ(i.codigo, 0) << i.errores;
    EXPECT_NE(textoPDF(arbol + "/Datos/BurgosD3.pdf").find("D3, la de Burgos es E1 (burgos.bin)"), std::string::npos);
}

// A disk that fills while informe writes (a file size limit between the engine input it
// rewrites and the report's size, as a full disk answers): a message, exit 3, the report
// written before byte for byte, and no half-written file beside it.
TEST_F(CadenaTest, InformeConDiscoLleno) {
    const std::string proyecto = arbol + "/Datos/Lleno.CTE", pdf = arbol + "/Datos/Lleno.pdf";
    guardarFicheroSeguro(proyecto, leerFicheroBytes(ZENDA_EJEMPLO));
    ASSERT_EQ(correr(arbol + "/calcular", {proyecto}, "calcular_lleno").codigo, 0);
    ASSERT_EQ(correr(arbol + "/informe", {proyecto}, "informe_lleno").codigo, 0);
    const std::string anterior = leerFicheroBytes(pdf);
    ASSERT_GT(anterior.size(), 100u * 1024);
    const Salida s = correr("/bin/bash", {"-c", "trap '' XFSZ; ulimit -f 100; exec \"$0\" \"$1\"", arbol + "/informe", proyecto},
                            "informe_lleno_limitado");
    EXPECT_EQ(s.codigo, 3) << s.salida << s.errores;
    EXPECT_NE(s.errores.find("el documento anterior sigue como estaba"), std::string::npos) << s.errores;
    EXPECT_EQ(s.salida, "");
    EXPECT_EQ(leerFicheroBytes(pdf), anterior);
    for (const auto& e : fs::directory_iterator(arbol + "/Datos"))
        EXPECT_EQ(e.path().filename().string().rfind("Lleno.pdf.", 0), std::string::npos) << e.path();
}

// A floor counted no times (MULTIPLIER = 0) leaves a building of no area, whose demands
// per m\xB2 are no numbers: nothing is calculated and no verdict is given, the message names
// the floor; informe writes no report.
TEST_F(CadenaTest, PlantaMultiplicadaPorCeroNoDaVeredicto) {
    const std::string uno = "      MULTIPLIER    = 1\n";
    std::string texto = leerFicheroBytes(ZENDA_EJEMPLO);
    ASSERT_NE(texto.find(uno), std::string::npos);
    texto = reemplazar(texto, uno, "      MULTIPLIER    = 0\n");
    const std::string proyecto = arbol + "/Datos/Cero.CTE";
    guardarFicheroSeguro(proyecto, texto);
    const Salida s = correr(arbol + "/calcular", {proyecto}, "calcular_cero");
    EXPECT_NE(s.codigo, 0) << s.salida << s.errores;
    EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
    EXPECT_EQ(s.salida.find("nan"), std::string::npos) << s.salida;
    EXPECT_NE((s.salida + s.errores).find("P01: el multiplicador es 0 y debe ser al menos 1."), std::string::npos)
        << s.salida << s.errores;
    const Salida i = correr(arbol + "/informe", {proyecto}, "informe_cero");
    EXPECT_EQ(i.codigo, 1) << i.errores;
    EXPECT_FALSE(fs::exists(arbol + "/Datos/Cero.pdf"));
}

// calcular on the block of flats whose multiplied floor hides its ceiling to the attic and
// part of its floor to the hall: the information is printed and the calculation goes on to
// its verdict. The example prints no such thing.
TEST_F(CadenaTest, PlantaMultiplicadaQueOcultaUnLimiteSeDice) {
    struct Caso {
        const char* nombre;
        const char* fichero;
        bool dicho;
    };
    const Caso casos[] = {{"Bloque", ZENDA_BLOQUE, true}, {"Ejemplo", ZENDA_EJEMPLO, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string proyecto = arbol + "/Datos/" + c.nombre + ".CTE";
        guardarFicheroSeguro(proyecto, leerFicheroBytes(c.fichero));
        const Salida s = correr(arbol + "/calcular", {proyecto}, std::string("calcular_multiplicada_") + c.nombre);
        ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
        EXPECT_NE(s.salida.find("Veredicto: CUMPLE"), std::string::npos) << s.salida;
        const std::size_t aviso = s.errores.find(": La planta P03 tiene Multiplicador 2: se calcula como 2 plantas iguales");
        EXPECT_EQ(aviso != std::string::npos, c.dicho) << s.errores;
        if (!c.dicho) continue;
        EXPECT_NE(s.errores.find("- el techo de P03_E01 y P03_E02 da a P04_E01, un espacio no habitable (120.00 m", aviso),
                  std::string::npos) << s.errores;
        EXPECT_NE(s.errores.find("baje el Multiplicador de P03 a 1 y dibuje aparte", aviso), std::string::npos)
            << s.errores;
    }
}

// The example with a value the calculation needs made unusable (missing, no number, not
// finite, out of its physical range): no calculation, no verdict, no result; the message
// names the record, the key and the value, and calcular exits 3.
TEST_F(CadenaTest, ValorQueNoSirveNoDaVeredicto) {
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string lana = "    CONDUCTIVITY      =          0.038\n";
    const std::string marco = "      FRAME-CONDUCT =            3.2\n";
    const std::string muro = "    THICKNESS = ( 0.115000, 0.060000, 0.115000)\n";
    const std::string vidrio = "     SHADING-COEF      =           0.86\n";
    const std::string absortividad = "                  ABSORPTANCE   =            0.6\n";
    const std::string altura = "                   HEIGHT        =            2.7\n";
    const std::string cubierta = "    THICKNESS = ( 0.100000, 0.050000, 0.250000, 0.015000)\n";
    const std::string renovaciones = "           AIR-CHANGES/HR        = 1.000000\n";
    struct Caso { std::string de, a, mensaje; };
    const auto valor = [](const std::string& linea, const std::string& v) {
        return linea.substr(0, linea.find('=') + 1) + " " + v + "\n";
    };
    const auto espesor = [&](const std::string& v) { return reemplazar(muro, "0.060000", v); };
    const Caso casos[] = {
        {lana, "", "\"Lana mineral\": falta CONDUCTIVITY"},
        {lana, valor(lana, "nan"), "\"Lana mineral\": CONDUCTIVITY = nan no es v\xC3\xA1lido"},
        {lana, valor(lana, "abc"), "\"Lana mineral\": CONDUCTIVITY = abc no es v\xC3\xA1lido"},
        {lana, valor(lana, "1e39"), "\"Lana mineral\": CONDUCTIVITY = 1e39 no es v\xC3\xA1lido"},
        {lana, valor(lana, "0"), "\"Lana mineral\": CONDUCTIVITY = 0 no es v\xC3\xA1lido"},
        {marco, "", "\"Aluminio con rotura\": falta FRAME-CONDUCT"},
        {marco, valor(marco, "abc"), "\"Aluminio con rotura\": FRAME-CONDUCT = abc no es v\xC3\xA1lido"},
        {muro, espesor("-0.1"), "\"Muro de ladrillo\": THICKNESS = -0.1 no es v\xC3\xA1lido"},
        {muro, espesor("nan"), "\"Muro de ladrillo\": THICKNESS = nan no es v\xC3\xA1lido"},
        {muro, espesor("-inf"), "\"Muro de ladrillo\": THICKNESS = -inf no es v\xC3\xA1lido"},
        {vidrio, valor(vidrio, "abc"), "\"Doble 4-12-4\": SHADING-COEF = abc no es v\xC3\xA1lido"},
        {vidrio, valor(vidrio, "5"), "\"Doble 4-12-4\": SHADING-COEF = 5 no es v\xC3\xA1lido"},
        {absortividad, valor(absortividad, "5"), "\"P01_E01_PE001\": ABSORPTANCE = 5 no es v\xC3\xA1lido"},
        {absortividad, valor(absortividad, "-3"), "\"P01_E01_PE001\": ABSORPTANCE = -3 no es v\xC3\xA1lido"},
        {altura, valor(altura, "10000"), "\"P01_E01\": HEIGHT = 10000 no es v\xC3\xA1lido"},
        {cubierta, "", "\"Cubierta plana\": faltan valores de THICKNESS"},
        {renovaciones, valor(renovaciones, "nan"), "\"P01_E01\": AIR-CHANGES/HR = nan no es v\xC3\xA1lido"},
        {renovaciones, valor(renovaciones, "1e11"), "\"P01_E01\": AIR-CHANGES/HR = 1e11 no es v\xC3\xA1lido"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        std::string texto = ejemplo;
        const std::size_t p = texto.find(c.de);
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, c.de.size(), c.a);
        const std::string nombre = "Roto" + std::to_string(++n);
        const std::string proyecto = arbol + "/Datos/" + nombre + ".CTE";
        guardarFicheroSeguro(proyecto, texto);
        const Salida s = correr(arbol + "/calcular", {proyecto}, "calcular_" + nombre);
        EXPECT_EQ(s.codigo, 3) << s.salida << s.errores;
        EXPECT_EQ(s.salida.find("Veredicto"), std::string::npos) << s.salida;
        EXPECT_NE(s.errores.find(c.mensaje), std::string::npos) << s.errores;
        for (const auto& e : fs::directory_iterator(arbol + "/Resultados"))
            EXPECT_EQ(e.path().filename().string().rfind(nombre, 0), std::string::npos) << e.path();
    }
}
