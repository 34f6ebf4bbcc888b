// The bundled example under small changes of its input, each calculated through the
// real chain: demands that move smoothly and in the direction physics gives when the
// insulation of a wall or of the roof grows, or a window widens by a centimetre.
#include "tools/tests/EjecucionPrueba.h"

#include "common/prueba/ArbolEjecucion.h"
#include "platform/FicheroTexto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <sstream>

namespace fs = std::filesystem;
using namespace prueba;

namespace {

// What one run gives: the building's annual demands (heating as a positive figure) and
// the exterior walls' net flow during the cooling hours, per square metre of floor.
struct Punto {
    double calefaccion = 0, refrigeracion = 0, muroEnRefrigeracion = 0;
};

// The object run's result file: the zones' "Paredes Exteriores" rows weighted by their
// areas, and the building's annual line.
Punto leerPunto(const std::string& ruta) {
    std::istringstream s(leerFicheroBytes(ruta));
    Punto p;
    std::string linea;
    double area = 0, areaTotal = 0, muro = 0;
    while (std::getline(s, linea)) {
        if (linea.rfind("Zona ", 0) == 0 && std::getline(s, linea)) {
            area = std::atof(linea.c_str());
            areaTotal += area;
        } else if (linea.rfind("Paredes Exteriores,", 0) == 0) {
            double c[6] = {};
            EXPECT_EQ(std::sscanf(linea.c_str() + 19, "%lf, %lf, %lf, %lf, %lf, %lf", &c[0], &c[1], &c[2], &c[3],
                                  &c[4], &c[5]),
                      6)
                << linea;
            muro += c[5] * area;
        } else if (linea.rfind("RESULTADOS A NIVEL EDIFICIO", 0) == 0) {
            std::getline(s, linea);
            std::getline(s, linea);
            EXPECT_EQ(std::sscanf(linea.c_str(), "%lf, %lf", &p.calefaccion, &p.refrigeracion), 2) << linea;
            p.calefaccion = std::fabs(p.calefaccion);
            break;
        }
    }
    EXPECT_GT(areaTotal, 0) << ruta;
    if (areaTotal > 0) p.muroEnRefrigeracion = muro / areaTotal;
    return p;
}

// The example's text with one line replaced by another.
std::string variante(const std::string& texto, const std::string& linea, const std::string& nueva) {
    const std::size_t p = texto.find(linea);
    EXPECT_NE(p, std::string::npos) << linea;
    if (p == std::string::npos) return texto;
    return texto.substr(0, p) + nueva + texto.substr(p + linea.size());
}

// The example with the living room's window cm centimetres wide.
std::string conAnchoDeVentana(const std::string& texto, int cm) {
    char linea[100];
    std::snprintf(linea, sizeof linea, "WIDTH          =            %.2f\n", cm / 100.0);
    return variante(texto, "HEIGHT         =            1.2\nWIDTH          =            2.4\n",
                    std::string("HEIGHT         =            1.2\n") + linea);
}

// Thermal transmittance of a build-up: surface resistances of an exterior element plus
// each layer's thickness over its conductivity.
double transmitancia(double resistenciasSuperficiales, std::initializer_list<std::pair<double, double>> capas) {
    double r = resistenciasSuperficiales;
    for (const auto& [espesor, conductividad] : capas) r += espesor / conductividad;
    return 1 / r;
}

// The largest distance of the points from their least-squares line.
double desvioDeLaRecta(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n, my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    const double pendiente = sxy / sxx;
    double peor = 0;
    for (std::size_t i = 0; i < x.size(); ++i) peor = std::max(peor, std::fabs(y[i] - (my + pendiente * (x[i] - mx))));
    return peor;
}

double media(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

double desvioRelativo(const std::vector<double>& v) {
    const double m = media(v);
    double peor = 0;
    for (double x : v) peor = std::max(peor, std::fabs(x - m) / m);
    return peor;
}

void estrictamenteDecreciente(const std::vector<double>& v, const char* que) {
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_LT(v[i], v[i - 1]) << que << ", punto " << i;
}

class BarridosTest : public ::testing::Test {
protected:
    void SetUp() override {
        arbol = std::string(ZENDA_TEST_TMP) + "/barridos";
        prueba::copiarArbolEnlazado(ZENDA_STAGE, arbol);
        ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    }

    // Calculates each text as a project of its own and reads its object results ("O") or
    // its reference's ("R").
    std::vector<Punto> calcular(const std::vector<std::string>& textos, const std::string& edificio = "O") {
        std::vector<Punto> puntos;
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const std::string nombre = "B" + std::to_string(i);
            const std::string proyecto = arbol + "/Datos/" + nombre + ".CTE";
            guardarFicheroSeguro(proyecto, textos[i]);
            const Salida s = ejecutar(proyecto, arbol + "/calcular");
            EXPECT_EQ(s.codigo, 0) << s.salida << s.errores;
            puntos.push_back(leerPunto(arbol + "/Resultados/" + nombre + edificio + ".res"));
        }
        return puntos;
    }

    std::string arbol, ejemplo;
};

std::vector<double> campo(const std::vector<Punto>& puntos, double Punto::*que) {
    std::vector<double> v;
    for (const Punto& p : puntos) v.push_back(p.*que);
    return v;
}

}  // namespace

// Mineral wool of 5 to 25 cm between the wall's two brick leaves. Heating falls with the
// wall's U and along a straight line in it, as conduction through the wall is U times the
// temperature difference. Cooling hardly moves: the walls' net gain during the cooling
// hours falls steadily, and the hours it frees are taken by the window and internal gains
// of hours that move into cooling, so the total stays within a per cent.
TEST_F(BarridosTest, AislamientoDelMuro) {
    const std::vector<double> espesores = {0.05, 0.06, 0.07, 0.08, 0.10, 0.12, 0.15, 0.20, 0.25};
    std::vector<std::string> textos;
    std::vector<double> u;
    for (double e : espesores) {
        char linea[100];
        std::snprintf(linea, sizeof linea, "THICKNESS = ( 0.115000, %.6f, 0.115000)", e);
        textos.push_back(variante(ejemplo, "THICKNESS = ( 0.115000, 0.060000, 0.115000)", linea));
        u.push_back(transmitancia(0.17, {{0.115, 0.35}, {e, 0.038}, {0.115, 0.35}}));
    }
    const std::vector<Punto> puntos = calcular(textos);
    const std::vector<double> calefaccion = campo(puntos, &Punto::calefaccion);
    const std::vector<double> muro = campo(puntos, &Punto::muroEnRefrigeracion);
    const std::vector<double> refrigeracion = campo(puntos, &Punto::refrigeracion);

    estrictamenteDecreciente(calefaccion, "calefacci\xF3n");
    EXPECT_LT(desvioDeLaRecta(u, calefaccion), 0.01 * media(calefaccion));
    estrictamenteDecreciente(muro, "muros en refrigeraci\xF3n");
    EXPECT_LT(desvioRelativo(refrigeracion), 0.01);
    EXPECT_LT(std::fabs(refrigeracion.back() - refrigeracion.front()), muro.front() - muro.back());
}

// Extruded polystyrene of 5 to 25 cm on the flat roof, which takes the summer sun: both
// demands fall, and heating along a straight line in the roof's U.
TEST_F(BarridosTest, AislamientoDeLaCubierta) {
    const std::vector<double> espesores = {0.05, 0.08, 0.10, 0.12, 0.15, 0.20, 0.25};
    std::vector<std::string> textos;
    std::vector<double> u;
    for (double e : espesores) {
        char linea[100];
        std::snprintf(linea, sizeof linea, "THICKNESS = ( %.6f, 0.050000, 0.250000, 0.015000)", e);
        textos.push_back(variante(ejemplo, "THICKNESS = ( 0.100000, 0.050000, 0.250000, 0.015000)", linea));
        u.push_back(transmitancia(0.14, {{e, 0.034}, {0.05, 1.3}, {0.25, 1.471}, {0.015, 0.57}}));
    }
    const std::vector<Punto> puntos = calcular(textos);
    const std::vector<double> calefaccion = campo(puntos, &Punto::calefaccion);
    estrictamenteDecreciente(calefaccion, "calefacci\xF3n");
    estrictamenteDecreciente(campo(puntos, &Punto::refrigeracion), "refrigeraci\xF3n");
    EXPECT_LT(desvioDeLaRecta(u, calefaccion), 0.01 * media(calefaccion));
}

// The living room's 2.40 m window from 2.36 to 2.44 m, a centimetre at a time: neither
// demand moves by more than a per cent, and cooling, fed by the window's sun, is higher at
// the widest than at the narrowest.
TEST_F(BarridosTest, AnchoDeLaVentana) {
    std::vector<std::string> textos;
    for (int cm = 236; cm <= 244; ++cm) textos.push_back(conAnchoDeVentana(ejemplo, cm));
    const std::vector<Punto> puntos = calcular(textos);
    EXPECT_LT(desvioRelativo(campo(puntos, &Punto::calefaccion)), 0.01);
    const std::vector<double> refrigeracion = campo(puntos, &Punto::refrigeracion);
    EXPECT_LT(desvioRelativo(refrigeracion), 0.01);
    EXPECT_GT(refrigeracion.back(), refrigeracion.front());
}

// The example turned so that the wall of its east window faces each orientation class
// threshold of the reference (60, 111, 162, 198, 249 and 300 degrees), and 0.01 degrees
// either side. Exactly on a threshold, wall and window fall into one class, so the
// reference's demands there are those of one of its sides, within the half per cent that
// a hundredth of a degree moves them: a window classed apart from its wall once took
// another share and glazing (8.5 % less cooling at 330 degrees).
TEST_F(BarridosTest, ReferenciaEnLosUmbralesDeOrientacion) {
    const double umbrales[] = {60, 111, 162, 198, 249, 300};
    std::vector<std::string> textos;
    for (const double umbral : umbrales)
        for (const double desvio : {-0.01, 0.0, 0.01}) {
            char angulo[100], azimut[100];
            const double a = std::fmod(umbral - 90 + desvio + 360, 360);
            std::snprintf(angulo, sizeof angulo, "ANGLE              = %f", a);
            std::snprintf(azimut, sizeof azimut, "AZIMUTH   = %f", a);
            textos.push_back(variante(variante(ejemplo, "ANGLE              = 0.000000", angulo),
                                      "AZIMUTH   = 0.000000", azimut));
        }
    const std::vector<Punto> referencia = calcular(textos, "R");
    for (std::size_t k = 0; k < std::size(umbrales); ++k) {
        SCOPED_TRACE(umbrales[k]);
        const Punto& antes = referencia[3 * k];
        const Punto& en = referencia[3 * k + 1];
        const Punto& despues = referencia[3 * k + 2];
        const auto cerca = [](const Punto& a, const Punto& b) {
            return std::fabs(a.calefaccion - b.calefaccion) <= 5e-3 * b.calefaccion &&
                   std::fabs(a.refrigeracion - b.refrigeracion) <= 5e-3 * b.refrigeracion;
        };
        std::printf("%g: calefacci\xF3n %.2f / %.2f / %.2f, refrigeraci\xF3n %.2f / %.2f / %.2f\n", umbrales[k],
                    antes.calefaccion, en.calefaccion, despues.calefaccion, antes.refrigeracion, en.refrigeracion,
                    despues.refrigeracion);
        EXPECT_TRUE(cerca(en, antes) || cerca(en, despues))
            << "calefacci\xF3n " << antes.calefaccion << " / " << en.calefaccion << " / " << despues.calefaccion
            << ", refrigeraci\xF3n " << antes.refrigeracion << " / " << en.refrigeracion << " / "
            << despues.refrigeracion;
    }
}

namespace {

// Each step of a sweep that moves against its trend (its last point against its first), as
// a share of the point before it.
std::vector<double> pasosContraLaTendencia(const std::vector<double>& v) {
    const double tendencia = v.back() >= v.front() ? 1.0 : -1.0;
    std::vector<double> pasos;
    for (std::size_t i = 1; i < v.size(); ++i)
        if ((v[i] - v[i - 1]) * tendencia < 0) pasos.push_back(std::fabs(v[i] - v[i - 1]) / v[i - 1]);
    return pasos;
}

// The largest step of a heating sweep against its trend, shown with the sweep's ends.
double mayorPasoContraLaTendencia(const std::vector<double>& calefaccion) {
    const std::vector<double> pasos = pasosContraLaTendencia(calefaccion);
    const double mayor = pasos.empty() ? 0.0 : *std::max_element(pasos.begin(), pasos.end());
    std::printf("calefacci\xF3n %.2f .. %.2f, %zu pasos contra la tendencia, el mayor %.3f %%\n", calefaccion.front(),
                calefaccion.back(), pasos.size(), 100 * mayor);
    return mayor;
}

}  // namespace

// The wall's mineral wool from 1 to 20 cm, a centimetre at a time: heating never moves
// against its trend by more than 0.05 % of itself.
TEST_F(BarridosTest, AislamientoDelMuroCentimetroACentimetro) {
    std::vector<std::string> textos;
    for (int cm = 1; cm <= 20; ++cm) {
        char linea[100];
        std::snprintf(linea, sizeof linea, "THICKNESS = ( 0.115000, %.6f, 0.115000)", cm / 100.0);
        textos.push_back(variante(ejemplo, "THICKNESS = ( 0.115000, 0.060000, 0.115000)", linea));
    }
    const std::vector<double> calefaccion = campo(calcular(textos), &Punto::calefaccion);
    EXPECT_LE(mayorPasoContraLaTendencia(calefaccion), 5e-4);
}

// The living room's window from 2.25 to 2.45 m wide, a centimetre at a time: heating falls,
// the wider window's sun outweighing its larger loss, and never moves against that trend by
// more than 0.05 % of itself. The room's fit once changed its number of poles from one width to the next, and
// heating rose by up to 0.1 % where it should fall.
TEST_F(BarridosTest, AnchoDeLaVentanaCentimetroACentimetro) {
    std::vector<std::string> textos;
    for (int cm = 225; cm <= 245; ++cm) textos.push_back(conAnchoDeVentana(ejemplo, cm));
    const std::vector<double> calefaccion = campo(calcular(textos), &Punto::calefaccion);
    EXPECT_LT(calefaccion.back(), calefaccion.front());
    EXPECT_LE(mayorPasoContraLaTendencia(calefaccion), 5e-4);
}
