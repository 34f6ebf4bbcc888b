// The box of caja.inp, all six faces of one symmetric construction, held at 20 C under an
// outside air (and sky) that swings daily around 0 C. Its faces are alike, so they exchange
// no net radiation: each face passes the heat of a one-dimensional wall between the outside
// films and the inside convective film alone, and the periodic answer of such a wall is
// known exactly. The zone's load by its own weighting factors, by the standard ones and by
// the direct method is set against it.
#include "ConstruccionPrueba.h"

#include "engine/zonas/Zona.h"

#include <algorithm>
#include <array>
#include <complex>
#include <cstdio>
#include <numbers>
#include <numeric>

using namespace holva;

namespace {

constexpr double consigna = 20.0;   // C
constexpr double amplitud = 8.0;    // K, of the outside air around 0 C
constexpr int horasDia = 24;

struct Capa {
    double espesor, conductividad, densidad, calorEspecifico;
};

struct Caja {
    const char* nombre;
    std::array<Capa, 3> capas;   // symmetric: the order of the faces does not matter
};

const Caja cajas[] = {
    {"ligera", {{{0.015, 0.25, 900, 1000}, {0.06, 0.035, 30, 1450}, {0.015, 0.25, 900, 1000}}}},
    {"pesada", {{{0.15, 1.65, 2300, 1000}, {0.06, 0.035, 30, 1450}, {0.15, 1.65, 2300, 1000}}}},
};

std::string descripcion(const Caja& c, float pesoSuelo) {
    std::string materiales, nombres, espesores;
    for (size_t k = 0; k < c.capas.size(); ++k) {
        const Capa& m = c.capas[k];
        char bloque[256];
        std::snprintf(bloque, sizeof bloque,
                      "\"M%zu\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = %g\n  CONDUCTIVITY = %g\n"
                      "  DENSITY = %g\n  SPECIFIC-HEAT = %g\n  ..\n",
                      k, m.espesor, m.conductividad, m.densidad, m.calorEspecifico);
        materiales += bloque;
        nombres += (k ? ", \"M" : "\"M") + std::to_string(k) + "\"";
        std::snprintf(bloque, sizeof bloque, "%s%g", k ? ", " : "", m.espesor);
        espesores += bloque;
    }
    std::string texto = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    texto = cambiar(texto, "\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                           "  THICKNESS = ( 0.115, 0.06, 0.115 )\n",
                    materiales + "\"Fachada\" = LAYERS\n  MATERIAL = ( " + nombres + " )\n  THICKNESS = ( " +
                        espesores + " )\n");
    char peso[64];
    std::snprintf(peso, sizeof peso, "FLOOR-WEIGHT = %g\n", double(pesoSuelo));
    return cambiar(texto, "FLOOR-WEIGHT = 0\n", peso);
}

// Heat into the room (W/m2) from an outside swing of unit amplitude and `armonico` cycles a
// day, as a phasor: the inverse of element B of the wall's transmission matrix between the
// outside air and the room air (the steady transmittance for 0 cycles).
std::complex<double> admitanciaTransmision(const Caja& c, int armonico, double he, double hi) {
    using C = std::complex<double>;
    if (armonico == 0) {
        double r = 1.0 / he + 1.0 / hi;
        for (const Capa& k : c.capas) r += k.espesor / k.conductividad;
        return 1.0 / r;
    }
    const double w = 2.0 * std::numbers::pi * armonico / (horasDia * 3600.0);
    C a = 1.0, b = 1.0 / he, cc = 0.0, d = 1.0;
    auto multiplicar = [&](C m11, C m12, C m21, C m22) {
        const C na = a * m11 + b * m21, nb = a * m12 + b * m22;
        const C nc = cc * m11 + d * m21, nd = cc * m12 + d * m22;
        a = na, b = nb, cc = nc, d = nd;
    };
    for (const Capa& k : c.capas) {
        const C kappa = std::sqrt(C(0.0, w * k.densidad * k.calorEspecifico / k.conductividad));
        const C x = kappa * k.espesor;
        multiplicar(std::cosh(x), std::sinh(x) / (k.conductividad * kappa), k.conductividad * kappa * std::sinh(x),
                    std::cosh(x));
    }
    multiplicar(1.0, 1.0 / hi, 0.0, 1.0);
    return 1.0 / b;
}

struct Diario {
    std::array<double, horasDia> carga{};   // W, hours 0..23 of the day
    double media() const { return std::accumulate(carga.begin(), carga.end(), 0.0) / horasDia; }
    double amplitud() const {
        const auto [lo, hi] = std::minmax_element(carga.begin(), carga.end());
        return 0.5 * (*hi - *lo);
    }
    int horaPunta() const { return int(std::max_element(carga.begin(), carga.end()) - carga.begin()); }
};

// The exact periodic day of the box (area in m2, he and hi the outside and inside films) under
// the outside air of one day, hour by hour: each harmonic of the air passes the walls with
// its own admittance.
Diario exacto(const Caja& c, double area, const std::array<double, horasDia>& exterior, double he, double hi) {
    using C = std::complex<double>;
    Diario d;
    for (int k = 0; k <= horasDia / 2; ++k) {
        C componente = 0.0;
        for (int h = 0; h < horasDia; ++h)
            componente += exterior[size_t(h)] * std::polar(1.0, -2.0 * std::numbers::pi * k * h / horasDia);
        componente *= (k == 0 || k == horasDia / 2 ? 1.0 : 2.0) / horasDia;
        const C y = admitanciaTransmision(c, k, he, hi);
        const double interior = k == 0 ? consigna : 0.0;
        for (int h = 0; h < horasDia; ++h) {
            const C fase = std::polar(1.0, 2.0 * std::numbers::pi * k * h / horasDia);
            d.carga[size_t(h)] += area * std::real(y * (interior - componente * fase));
        }
    }
    return d;
}

struct Resultado {
    Diario dia;
    std::array<double, horasDia> exterior{};   // C, the outside air of the day
    double area = 0, ua = 0, uaCombinado = 0;   // m2, W/K with hc inside, W/K with hc + hr inside
    double gananciaPropia = 0;                  // sum of g over sum of w, W/K
    double gananciaConduccion = 0;              // own conduction numerator's sum over sum of w
};

ValoresPorDefecto defectosCaja() {
    ValoresPorDefecto d = defectosInstalados();
    std::fill(d.ttl.begin(), d.ttl.end(), 0.0f);
    return d;
}

// The last day of January by weighting factors: the heat the system gives the room.
Resultado porFactores(const Caja& c, float pesoSuelo) {
    const ValoresPorDefecto defectos = defectosCaja();
    ConstruccionPrueba p(descripcion(c, pesoSuelo), "INDIRECTO", climaDiario("diario", amplitud), defectos);
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    const int n = p.global->dameNumHoras();
    Resultado r;
    for (int i = n - horasDia; i < n; ++i) r.dia.carga[size_t(i % horasDia)] = -z.dameCargaSistema(i);
    const float he = defectos.hcExt + defectos.hrExt;
    for (const Elemento* e : z.dameElementos()) {
        float ua = 0;
        e->dameUAConSuperficies(ua, he, defectos.hcInt);
        r.ua += ua;
        e->dameUAConSuperficies(ua, he, defectos.hcInt + defectos.hrInt);
        r.uaCombinado += ua;
        r.area += e->dameArea(0);
    }
    const Elemento& fachada = *z.dameElementos().front();
    p.excitacion->prepararSuperficie(std::max(fachada.dameCodigoCara(0), fachada.dameCodigoCara(1)));
    for (int i = n - horasDia; i < n; ++i) r.exterior[size_t(i % horasDia)] = p.excitacion->dameSeries().tAire[size_t(i)];
    const FactoresPonderacion& f = z.dameFactores();
    const double sumaG = std::accumulate(f.g.begin(), f.g.begin() + f.nG, 0.0);
    const double sumaW = std::accumulate(f.w.begin(), f.w.begin() + f.nW, 0.0);
    r.gananciaPropia = sumaG / sumaW;
    r.gananciaConduccion =
        std::accumulate(f.numConduccionPropio.begin(), f.numConduccionPropio.end(), 0.0) / sumaW;
    return r;
}

// The same day by the direct method: the sensible loads of the zone's last 24 result lines.
Diario porPasos(const Caja& c) {
    ConstruccionPrueba p(descripcion(c, 0.0f), "DIRECTO", climaDiario("diario", amplitud), defectosCaja());
    testing::internal::CaptureStdout();
    p.edificio->simular(nullptr, "");
    testing::internal::GetCapturedStdout();
    std::ifstream in(std::string(ZENDA_TEST_TMP) + "/instalacion/res/E001.txt");
    std::vector<std::string> lineas;
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    Diario d;
    EXPECT_GE(lineas.size(), size_t(horasDia));
    if (lineas.size() < size_t(horasDia)) return d;
    for (size_t k = lineas.size() - horasDia; k < lineas.size(); ++k) {
        float hora = 0, horaDia = 0, aire = 0, sensible = 0;
        EXPECT_EQ(std::sscanf(lineas[k].c_str(), "%f %f %f %f", &hora, &horaDia, &aire, &sensible), 4) << lineas[k];
        EXPECT_NEAR(aire, consigna, 1e-3);
        d.carga[size_t(k - (lineas.size() - horasDia))] = sensible;
    }
    return d;
}

void imprimir(const char* caja, const char* metodo, const Diario& d) {
    std::printf("%-7s %-10s media %8.2f W  amplitud %7.2f W  punta h%02d\n", caja, metodo, d.media(), d.amplitud(),
                d.horaPunta());
}

// Hours between h and the hour `referencia` of the day, either way round (0..12). from the peak of `referencia` as the day allows (0..12).
int desfase(int h, int referencia) {
    const int d = std::abs(h - referencia) % horasDia;
    return std::min(d, horasDia - d);
}

}  // namespace

// The zone's own factors and the direct method reach the exact periodic day: its mean (the
// steady U A dT through hc alone inside), its swing and its peak hour; the own factors' air
// coefficients sum, over the denominator's, to that same U A. The standard factors take the
// surfaces as seeing others at the air temperature (hc + hr inside), so their mean is the
// steady load through that film.
TEST(FactoresPropiosFisica, CajaConExteriorOscilante) {
    const ValoresPorDefecto d = defectosCaja();
    for (const Caja& c : cajas) {
        SCOPED_TRACE(c.nombre);
        const Resultado propios = porFactores(c, 0.0f);
        const Resultado estandar = porFactores(c, c.capas[0].densidad > 1000 ? 600.0f : 100.0f);
        const Diario directo = porPasos(c);
        const Diario analitico = exacto(c, propios.area, propios.exterior, d.hcExt + d.hrExt, d.hcInt);
        imprimir(c.nombre, "exacto", analitico);
        imprimir(c.nombre, "propios", propios.dia);
        imprimir(c.nombre, "estandar", estandar.dia);
        imprimir(c.nombre, "directo", directo);
        std::printf("%-7s UA %.3f W/K  UA hc+hr %.3f W/K  sum g / sum w %.3f W/K\n", c.nombre, propios.ua,
                    propios.uaCombinado, propios.gananciaPropia);

        const double exteriorMedio = std::accumulate(propios.exterior.begin(), propios.exterior.end(), 0.0) / horasDia;
        const double media = propios.ua * (consigna - exteriorMedio);
        EXPECT_NEAR(analitico.media(), media, 1e-3 * media);
        EXPECT_NEAR(estandar.dia.media(), propios.uaCombinado * (consigna - exteriorMedio), 5e-3 * media);
        EXPECT_NEAR(propios.gananciaPropia, propios.ua, 5e-3 * propios.ua);
        // A face's flux is figured through hc + hr; its convective share reaches the air at once
        // and the rest through the conduction factors, so in the steady state the two together
        // leave the flux through hc alone.
        const double convectiva = d.hcInt / (d.hcInt + d.hrInt);
        EXPECT_NEAR(convectiva + (1.0 - convectiva) * propios.gananciaConduccion, propios.ua / propios.uaCombinado,
                    2e-3);
        const std::pair<const char*, const Diario*> metodos[] = {{"propios", &propios.dia}, {"directo", &directo}};
        for (const auto& [nombre, dia] : metodos) {
            SCOPED_TRACE(nombre);
            EXPECT_NEAR(dia->media(), media, 5e-3 * media);
            EXPECT_NEAR(dia->amplitud(), analitico.amplitud(), 0.06 * analitico.amplitud() + 0.5);
            EXPECT_LE(desfase(dia->horaPunta(), analitico.horaPunta()), 1);
            for (int h = 0; h < horasDia; ++h)
                EXPECT_NEAR(dia->carga[size_t(h)], analitico.carga[size_t(h)], 0.025 * media) << h;
        }
    }
}
