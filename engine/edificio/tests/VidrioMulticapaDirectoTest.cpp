// The sun a window lets into a room of the direct method, worked out by hand from the
// glazing's angular samples and the irradiance the run gives the window: a glazing given
// by its shading coefficient scales its reference pane's transmittances by it; a
// multi-layer glazing of the library carries its own and nothing scales them. Over a
// year the multi-layer glazing and a simple glazing of about its solar factor and U give
// the room about the same heating and cooling.
#include "CajasAnuales.h"

#include "engine/exterior/Excitacion.h"
#include "engine/exterior/SeriesSuperficie.h"
#include "engine/zonas/ZonalZone.h"

#include <array>
#include <cmath>
#include <numbers>

using namespace holva;

namespace {

const std::string vidrioCaja = "\"Doble\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.86\n"
                               "  GLASS-CONDUCTANCE = 2.8\n  ..\n";

// The box's window glazed with `vidrio` (the text of a GLASS-TYPE record named "Doble").
std::string conVidrio(const std::string& caja, const std::string& vidrio) {
    return cambiar(conVentanaSur(caja), vidrioCaja, "\"Doble\" = GLASS-TYPE\n" + vidrio + "  ..\n");
}

const std::string multicapa = "  TYPE = GLASS-TYPE-CODE\n  GLASS-TYPE-CODE = \"DOBLE-4-12-4\"\n";
// Reference glass B scaled to about the multi-layer glazing's solar factor; its U.
const std::string simpleEquivalente = "  TYPE = SHADING-COEF\n  SHADING-COEF = 0.87\n  GLASS-CONDUCTANCE = 2.84\n";

// Transmittance over normal transmittance at the cosine c of the incidence, by the law
// c((1 - c)^2((2 + c)q + p) + (2 - c)) (at most 1) whose p and q fit the samples at 0, 10,
// ..., 90 degrees by least squares: the law is linear in p and q.
double caidaAngular(const std::array<double, 10>& muestras, double c) {
    auto base = [](double x) { return std::array<double, 3>{x * (1 - x) * (1 - x), x * (1 - x) * (1 - x) * (2 + x), x * (2 - x)}; };
    double spp = 0, spq = 0, sqq = 0, spy = 0, sqy = 0;
    for (size_t k = 0; k < muestras.size(); ++k) {
        const auto b = base(std::cos(double(k) * 10.0 * std::numbers::pi / 180.0));
        const double y = muestras[k] - b[2];
        spp += b[0] * b[0];
        spq += b[0] * b[1];
        sqq += b[1] * b[1];
        spy += b[0] * y;
        sqy += b[1] * y;
    }
    const double det = spp * sqq - spq * spq;
    const double p = (spy * sqq - sqy * spq) / det, q = (spp * sqy - spq * spy) / det;
    const auto b = base(c);
    return std::min(1.0, p * b[0] + q * b[1] + b[2]);
}

}  // namespace

// Ten January days, step by step: in every hour the sun the window lets in is
// factor (tau_n f(theta) I_b + tau_hem I_d) A within 1 %, A = 2.88 m2 of glass (no frame),
// with I_b, I_d and theta the run's own on the window's outside face.
TEST(VidrioMulticapaDirecto, DejaPasarSuTransmitanciaPorElArea) {
    const struct Caso {
        const char* nombre;
        std::string vidrio;
        double factor, normal, hemisferica;
        std::array<double, 10> muestras;
    } casos[] = {
        {"multicapa DOBLE-4-12-4", multicapa, 1.0, 0.693, 0.594,
         {1, 0.692 / 0.693, 0.689 / 0.693, 0.681 / 0.693, 0.666 / 0.693, 0.634 / 0.693, 0.566 / 0.693, 0.427 / 0.693,
          0.198 / 0.693, 0}},
        {"coeficiente de sombra 0.87 (vidrio B)", simpleEquivalente, 0.87, 0.7998, 0.6990252,
         {1, 0.999, 0.996, 0.99, 0.976, 0.946, 0.873, 0.691, 0.352, 0}},
    };
    constexpr double area = 2.4 * 1.2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string texto = conVidrio(leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp"), c.vidrio);
        ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"));
        p.excitacion->prepararMetodoDirecto();
        ZonalZone& z = *p.edificio->dameZonasZonales().at(0);
        int ventana = -1;
        for (int i = 0; i < z.elementCount(); ++i)
            if (z.elementKinds()[size_t(i)] == 1) ventana = i;
        ASSERT_GE(ventana, 0);
        const Elemento& v = *z.elements()[size_t(ventana)];
        const int s = v.dameCodigoCara(0) >= 0 ? v.dameCodigoCara(0) : v.dameCodigoCara(1);
        const SeriesSuperficie& sup = p.excitacion->dameSeriesSuperficie(s);
        IntercambioZonas x(1, 20.0f);
        int horasDeSol = 0;
        double maximo = 0;
        for (int paso = 0; paso < 10 * 24; ++paso) {
            z.timeStep(paso, x);
            x.actualizar(0, z);
            float directa = 0, difusa = 0;
            v.dameSolarTransmitido(directa, difusa);
            const auto k = size_t(paso);
            const double coseno = std::cos(double(sup.anguloIncidencia[k]) * std::numbers::pi / 180.0);
            const double haciaDentro = coseno > 0 ? c.normal * caidaAngular(c.muestras, coseno) * sup.radDirecta[k] : 0.0;
            const double mano = c.factor * area * (haciaDentro + c.hemisferica * sup.radDifusa[k]);
            EXPECT_NEAR(directa + difusa, mano, 0.01 * mano + 1e-3) << "paso " << paso;
            if (sup.radDirecta[k] > 300.0f) ++horasDeSol;
            maximo = std::max(maximo, mano);
        }
        EXPECT_GT(horasDeSol, 10);
        EXPECT_GT(maximo, 1000.0);
    }
}

// A whole year under Madrid's weather, heated to 20 C and cooled to 25 C: the room behind
// the multi-layer glazing needs the heating and cooling of the room behind the simple
// glazing within 5 % (their solar factors at normal incidence are about 0.75 and 0.74,
// their U 2.84).
TEST(VidrioMulticapaDirecto, AnoComoElVidrioSimpleEquivalente) {
    const std::string caja = cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                                        "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n");
    const Anual capas = porPasos(conVidrio(caja, multicapa), defectosInstalados());
    const Anual simple = porPasos(conVidrio(caja, simpleEquivalente), defectosInstalados());
    std::printf("multicapa %.1f / %.1f kWh, simple %.1f / %.1f kWh\n", capas.calefaccion, capas.refrigeracion,
                simple.calefaccion, simple.refrigeracion);
    ASSERT_TRUE(capas.finito && simple.finito);
    ASSERT_GT(simple.refrigeracion, 100.0);
    EXPECT_NEAR(capas.refrigeracion, simple.refrigeracion, 0.05 * simple.refrigeracion);
    EXPECT_NEAR(capas.calefaccion, simple.calefaccion, 0.05 * simple.calefaccion);
}
