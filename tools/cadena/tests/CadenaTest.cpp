// The real chain: the object run, the reference generation, the reference run, the
// codes written and verified and the results accepted, on the bundled example and on a
// generated building of ten spaces; the printed demands and verdict are those of the
// result files the engine wrote.
#include "app/tests/EdificioGenerado.h"
#include "tools/tests/EjecucionPrueba.h"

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

std::string figuras(const char* que, double cal, double ref) {
    char t[200];
    std::snprintf(t, sizeof t, "Demanda %s: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2\n", que, cal,
                  ref);
    return t;
}

class CadenaTest : public ::testing::Test {
protected:
    // A copy of the staged tree: programs, config.ini and installed data.
    void SetUp() override {
        arbol = std::string(ZENDA_TEST_TMP) + "/arbol";
        fs::remove_all(arbol);
        fs::copy(ZENDA_STAGE, arbol, fs::copy_options::recursive);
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
        for (const char* corrida : {"HOLVA newBDL.inp ", "PanoxW newBDL.inp2 NewBDLO.tbl newBDL.REF ", "HOLVA newBDL.ref "}) {
            SCOPED_TRACE(corrida);
            const std::size_t p = s.salida.find(corrida);
            ASSERT_NE(p, std::string::npos) << s.salida;
            EXPECT_NE(s.salida.find(": bien (c\xC3\xB3" "digo 0)\n", p), std::string::npos);
        }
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
