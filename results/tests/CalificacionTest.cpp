// The energy rating: the outside engine's reports per m² of habitable area, the dwelling
// indices against the locality's references and the tertiary ratios, and their letters.
#include "Entorno.h"

#include <cmath>
#include <functional>
#include <limits>

#include "results/VistaResultadosZVR.h"

namespace {

// Builds one report record as the view reads it: the quoted name, "= INFORME", the body and the
// closing " .." line. The body has to end in a newline, because the terminator is appended
// straight after it.
std::string registro(const std::string& nombre, const std::string& cuerpo) {
    return "\"" + nombre + "\" = INFORME\n" + cuerpo + "   ..\n";
}

// The literal is split after \xED because a hex escape takes in every hex digit that follows, and
// the "a" of "Energía" is one. The byte is the Latin-1 "í", so the names match the reports byte
// for byte whatever the encoding of the source.
const std::string kFinal = "Global Energ\xED" "a Final";
const std::string kPrimaria = "Global Energ\xED" "a Primaria";
const std::string kEmisiones = "Global Emisiones CO2";

// The valid baseline that the rating tests copy and then change in one or two fields, so a
// different result comes from that change alone. The area of 100 makes the division per m² easy to
// follow: a report figure of 1000 becomes 10.
DatosCalificacion viviendaEnBloque() {
    DatosCalificacion d;
    d.tipoEdificio = "Bloque";
    d.areaHabitable = 100;
    d.zona = "D3";
    d.temperaturaMedia = 15;
    d.demCalBlo = 50;
    d.demRefBlo = 10;
    // Heating demands carry a negative sign, cooling demands a positive one. The indices work on
    // the magnitude: -40 here is rated as 40.
    d.demandaCal = -40;
    d.demandaRef = 8;
    d.demandaCalReferencia = -45;
    d.demandaRefReferencia = 9;
    // One system with 70 % solar cover and multiplier 1; its single demand runs from 10 to 60
    // degrees. The tests below see the cover as the factor (1 - 0.7).
    d.sistemasACS = {SistemaACS{70, 1, {DemandaACS{100, 1, 60, 10}}}};
    return d;
}

// The dwelling index, written out independently of the code under test.
double indice(double io, double ir, double r) { return ((io / ir) * r - 1) / (2 * (r - 1)) + 0.6; }

}  // namespace

class CalificacionTest : public EntornoResultados {
protected:
    // Writes the object building's reports. "Otro" comes first with a CAL of its own, so a reader
    // that took the first CAL instead of finding the record by name would get 99. The primary
    // energy record has no TOT line, and loading must still succeed.
    void escribirInformes() {
        escribirEn("res/CasaObj.res",
                   registro("Otro", "   CAL = 99\n") + registro(kFinal, "   CAL = 1000\n   REF = 500\n   ACS = 250\n   TOT = 1750\n") +
                       registro(kPrimaria, "   CAL = 1200\n   REF = 600\n   ACS = 300\n") +
                       registro(kEmisiones, "   CAL = 1234\n   REF = 6\n   ACS = 307\n   TOT = 1547\n"));
    }
};

// Each limit belongs to the upper letter: 0.1499 is still a dwelling "A", 0.15 is already "B". A
// negative index is "-" on the dwelling scale but "A" on the tertiary one, and the two scales
// change letter at different values, so each case checks both.
TEST_F(CalificacionTest, EscalasDeLetrasEnSusLimites) {
    struct Caso {
        float x;
        const char* vivienda;
        const char* terciario;
    };
    const Caso casos[] = {{-10, "-", "A"},   {0.1499f, "A", "A"}, {0.15f, "B", "A"}, {0.4f, "B", "B"},
                          {0.5f, "C", "B"},  {0.65f, "C", "C"},   {1.0f, "D", "D"},  {1.3f, "D", "E"},
                          {1.6f, "D", "F"},  {1.75f, "E", "F"},   {1.9999f, "E", "F"}, {2.0f, "E", "G"},
                          {2.5f, "E", "G"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(VistaResultadosZVR::letraVivienda(c.x), c.vivienda);
        EXPECT_EQ(VistaResultadosZVR::letraTerciario(c.x), c.terciario);
    }
}

TEST_F(CalificacionTest, ViviendaEnBloqueZonaD3) {
    escribirInformes();
    VistaResultadosZVR v(*directorios);
    v.ponDatos(viviendaEnBloque());
    // Loading reads the reports and works out the indices from the data in one step, so ponDatos
    // has to come first.
    ASSERT_TRUE(v.cargarResidencial("Casa"));
    using P = VistaResultadosZVR::Posicion;
    const auto& fin = v.dameEnergiaFinal();
    EXPECT_FLOAT_EQ(fin[P::calObj], 10);
    EXPECT_FLOAT_EQ(fin[P::refObj], 5);
    EXPECT_FLOAT_EQ(fin[P::acsObj], 2.5f);
    EXPECT_FLOAT_EQ(fin[P::calObj] + fin[P::refObj] + fin[P::acsObj], 17.5f);
    // Emissions rounded to one decimal before the total and the indices.
    const auto& em = v.dameEmisiones();
    // Per m² the report gives 12.34, 0.06 and 3.07, which round to 12.3, 0.1 and 3.1. Their sum is
    // 15.5, whereas the report's own TOT of 1547 would give 15.47, so the check on the total tells
    // the two ways apart.
    EXPECT_FLOAT_EQ(em[P::calObj], 12.3f);
    EXPECT_FLOAT_EQ(em[P::refObj], 0.1f);
    EXPECT_FLOAT_EQ(em[P::acsObj], 3.1f);
    EXPECT_NEAR(v.dameEmisionesTotales(), 15.5, 1e-5);
    const auto tabla = v.dameTabla(VistaResultadosZVR::Tabla::energiaFinal);
    // A heading row, one row for each of the three uses and the total.
    ASSERT_EQ(tabla.size(), 5u);
    EXPECT_EQ(tabla[0][0], "Consumos (kWh/m2)");
    EXPECT_EQ(tabla[4][0], "Consumo Energia Final Total");
    EXPECT_EQ(tabla[4][1], " 17.5  ");
    EXPECT_EQ(v.dameTabla(VistaResultadosZVR::Tabla::emisiones)[4][1], " 15.5  ");

    // D3, block of flats: R 1.7 (demand) and 1.6 (emissions) for heating, 1.5 cooling and total.
    const double d = (1 - 0.7) * 22 * 4.182 * (60 - 15) * 365 / 3600 * 3 * 0.01;
    // About 3.78 kWh/m². The 0.3 is what the 70 % solar cover leaves, and the temperature step is
    // from the data's mean of 15 up to 60, not from the 10 in the system's demand.
    EXPECT_NEAR(v.dameDemandaACSReferencia(), d, 1e-4);
    // Reference emissions: heating 0.32 * 50 = 16, cooling 0.25 * 10 = 2.5, hot water about 1.44.
    // The total index uses their sum, about 19.94, and not a mean of the three indices.
    const double irCal = 0.32 * 50, irRef = 0.25 * 10, irACS = 0.38 * d, irTot = irCal + irRef + irACS;
    // Traced: 40 / 50 * 1.7 = 1.36, less 1 is 0.36, over 1.4 is 0.257, plus 0.6 gives 0.857.
    EXPECT_NEAR(v.dameIndicesDemanda()[0], indice(40, 50, 1.7), 1e-5);
    EXPECT_NEAR(v.dameIndicesDemanda()[1], indice(8, 10, 1.5), 1e-5);
    // The demand array holds two uses per building, so position 2 is the reference building's
    // heating. In the emissions array, with three uses per building, position 2 is the object's
    // hot water.
    EXPECT_NEAR(v.dameIndicesDemanda()[2], indice(45, 50, 1.7), 1e-5);
    EXPECT_NEAR(v.dameIndicesEmisiones()[0], indice(12.3, irCal, 1.6), 1e-4);
    EXPECT_NEAR(v.dameIndicesEmisiones()[1], indice(0.1, irRef, 1.5), 1e-4);
    EXPECT_NEAR(v.dameIndicesEmisiones()[2], indice(3.1, irACS, 1.2), 1e-4);
    EXPECT_NEAR(v.dameIndiceTotal(), indice(15.5, irTot, 1.5), 1e-4);
    EXPECT_EQ(v.dameLetraTotal(), VistaResultadosZVR::letraVivienda(v.dameIndiceTotal()));
    // The reference building from its demands.
    EXPECT_NEAR(fin[P::calRef], 45 / 0.87, 1e-4);
    EXPECT_NEAR(em[P::refRef], std::round(9 / 2.6 * 0.65 * 10) / 10, 1e-5);
    EXPECT_NEAR(v.dameIndiceTotalReferencia(), indice(v.dameEmisionesTotalesReferencia(), irTot, 1.5), 1e-4);
    // The legend limits are the emissions whose index is 0.15, 0.5, 1.0, 1.75.
    const double cambios[4] = {0.15, 0.5, 1.0, 1.75};
    // The limits are the index formula solved for the emissions, so putting each one back through
    // the formula must return the index at which the letter changes.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(indice(v.dameLimitesLeyenda()[i], irTot, 1.5), cambios[i], 1e-5);
}

// Outside the peninsula the references and the reference building take the islands'
// factors; the reference hot-water demand does not depend on where the building is.
TEST_F(CalificacionTest, ViviendaFueraDeLaPeninsula) {
    escribirInformes();
    VistaResultadosZVR v(*directorios);
    DatosCalificacion d = viviendaEnBloque();
    d.peninsular = false;
    v.ponDatos(d);
    ASSERT_TRUE(v.cargarResidencial("Casa"));
    using P = VistaResultadosZVR::Posicion;
    const double acs = (1 - 0.7) * 22 * 4.182 * (60 - 15) * 365 / 3600 * 3 * 0.01;
    EXPECT_NEAR(v.dameDemandaACSReferencia(), acs, 1e-4);
    struct Caso { const char* uso; int posicion; double final, paso, emision; };
    // Columns: the expected final energy, its factor to primary energy and its factor to
    // emissions. Both factors apply to the final energy, not one after the other.
    const Caso casos[] = {
        {"calefaccion", P::calRef, 45 / 0.87, 1.35, 0.33},
        {"refrigeracion", P::refRef, 9 / 2.6, 3.41, 0.99},
        {"ACS", P::acsRef, acs / 0.75, 1.24, 0.3375},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uso);
        EXPECT_NEAR(v.dameEnergiaFinal()[c.posicion], c.final, 1e-4);
        EXPECT_NEAR(v.dameEnergiaPrimaria()[c.posicion], c.final * c.paso, 1e-3);
        // Only the emissions are rounded to one decimal. For heating, 51.72 * 0.33 = 17.07 becomes
        // 17.1.
        EXPECT_NEAR(v.dameEmisiones()[c.posicion], std::round(c.final * c.emision * 10) / 10, 1e-5);
    }
    // Only the coefficients on the locality's demands change: heating's reference is now 0.38 * 50
    // = 19 instead of 16, and cooling's 3.8 instead of 2.5.
    const double irCal = 0.38 * 50, irRef = 0.38 * 10, irACS = 0.45 * acs, irTot = irCal + irRef + irACS;
    EXPECT_NEAR(v.dameIndicesEmisiones()[0], indice(12.3, irCal, 1.6), 1e-4);
    EXPECT_NEAR(v.dameIndicesEmisiones()[1], indice(0.1, irRef, 1.5), 1e-4);
    EXPECT_NEAR(v.dameIndicesEmisiones()[2], indice(3.1, irACS, 1.2), 1e-4);
    EXPECT_NEAR(v.dameIndiceTotal(), indice(15.5, irTot, 1.5), 1e-4);
    // The demand indices compare with the locality's demands, the same on either side.
    EXPECT_NEAR(v.dameIndicesDemanda()[0], indice(40, 50, 1.7), 1e-5);
}

// A system with no demands makes the hot-water reference 0, which the index formula would divide
// by. Every index and limit must stay finite, hot water takes the letter "A", and no letter may be
// left empty.
TEST_F(CalificacionTest, SinDemandaDeACSNingunNaN) {
    escribirInformes();
    VistaResultadosZVR v(*directorios);
    DatosCalificacion d = viviendaEnBloque();
    d.sistemasACS = {SistemaACS{60, 1, {}}};
    v.ponDatos(d);
    ASSERT_TRUE(v.cargarResidencial("Casa"));
    EXPECT_EQ(v.dameDemandaACSReferencia(), 0);
    for (float x : v.dameIndicesEmisiones()) EXPECT_TRUE(std::isfinite(x));
    for (float x : v.dameLimitesLeyenda()) EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(std::isfinite(v.dameIndiceTotal()));
    EXPECT_EQ(v.dameLetrasEmisiones()[2], "A");
    for (const auto& l : v.dameLetrasEmisiones()) EXPECT_FALSE(l.empty());
}

// In zone C1 the cooling coefficient R is 1, so the formula's divisor 2 (R - 1) is 0. The index is
// then the marker -10, which the dwelling scale turns into "-". The same holds for cooling
// emissions of the object (position 1) and of the reference building (position 4).
TEST_F(CalificacionTest, VeranoUnoSinIndiceDeRefrigeracion) {
    escribirInformes();
    VistaResultadosZVR v(*directorios);
    DatosCalificacion d = viviendaEnBloque();
    d.zona = "C1";
    v.ponDatos(d);
    ASSERT_TRUE(v.cargarResidencial("Casa"));
    EXPECT_EQ(v.dameIndicesDemanda()[1], -10);
    EXPECT_EQ(v.dameLetrasDemanda()[1], "-");
    EXPECT_EQ(v.dameLetrasEmisiones()[1], "-");
    EXPECT_EQ(v.dameLetrasEmisiones()[4], "-");
}

TEST_F(CalificacionTest, FueraDeLasTablasSeRechazaConMensaje) {
    escribirInformes();
    struct Caso {
        const char* nombre;
        std::function<void(DatosCalificacion&)> cambio;
    };
    // The last case sets both locality references to -1000, the value that stands for no locality
    // found.
    const Caso casos[] = {{"zona sin tabla", [](DatosCalificacion& d) { d.zona = "E4"; }},
                          {"zona vac\xED" "a", [](DatosCalificacion& d) { d.zona = ""; }},
                          {"otro tipo de vivienda", [](DatosCalificacion& d) { d.tipoEdificio = "Adosada"; }},
                          {"sin localidad", [](DatosCalificacion& d) { d.demCalBlo = d.demRefBlo = -1000; }}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The message log outlives each pass of the loop, so it is emptied first; otherwise the
        // count of one message would include earlier cases.
        ui.vaciar();
        DatosCalificacion d = viviendaEnBloque();
        c.cambio(d);
        VistaResultadosZVR v(*directorios);
        v.ponDatos(d);
        EXPECT_FALSE(v.cargarResidencial("Casa"));
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    }
    // No report: false, nothing told.
    ui.vaciar();
    VistaResultadosZVR v(*directorios);
    v.ponDatos(viviendaEnBloque());
    EXPECT_FALSE(v.cargarResidencial("Otra"));
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// Demands that are no finite numbers (a building of no area) give no label: false after a
// message that names the figure.
TEST_F(CalificacionTest, CifrasQueNoSonFinitasNoDanEtiqueta) {
    escribirInformes();
    struct Caso {
        const char* nombre;
        std::function<void(DatosCalificacion&)> cambio;
        bool terciario;
        const char* figura;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Caso casos[] = {
        {"calefaccion nan", [nan](DatosCalificacion& d) { d.demandaCal = nan; }, false, "demanda de calefacci\xF3n "},
        {"refrigeracion infinita", [inf](DatosCalificacion& d) { d.demandaRef = inf; }, false,
         "demanda de refrigeraci\xF3n "},
        {"referencia nan", [nan](DatosCalificacion& d) { d.demandaCalReferencia = nan; }, false,
         "demanda de calefacci\xF3n de referencia "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        DatosCalificacion d = viviendaEnBloque();
        if (c.terciario) d.tipoEdificio = "Terciario";
        c.cambio(d);
        VistaResultadosZVR v(*directorios);
        v.ponDatos(d);
        EXPECT_FALSE(c.terciario ? v.cargarTerciario("Casa") : v.cargarResidencial("Casa"));
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix: the message must open with the fixed text and the name of the offending figure.
        EXPECT_EQ(ui.ultimoMensaje().texto.rfind(std::string("No se puede calificar el edificio: ") + c.figura + "no es", 0),
                  0u)
            << ui.ultimoMensaje().texto;
    }
}

TEST_F(CalificacionTest, TerciarioConVariosSistemasDeACS) {
    escribirInformes();
    escribirEn("res/CasaRef.res",
               registro(kFinal, "   CAL = 2000\n   REF = 1000\n   ACS = 9999\n") +
                   registro(kEmisiones, "   CAL = 1000\n   REF = 0\n"));
    DatosCalificacion d = viviendaEnBloque();
    d.tipoEdificio = "Terciario";
    d.emisionesIluminacion = 4.04f;
    d.emisionesIluminacionReferencia = 5;
    d.consumoIluminacion = 2.5f;
    d.factorPrimariaElectricidad = 2.4f;
    // The systems differ in solar cover, multiplier, quantity and temperature step, so mixing up
    // their values would change the result.
    d.sistemasACS = {SistemaACS{50, 2, {DemandaACS{100, 1, 60, 10}}}, SistemaACS{0, 3, {DemandaACS{50, 2, 45, 15}}}};
    VistaResultadosZVR v(*directorios);
    v.ponDatos(d);
    ASSERT_TRUE(v.cargarTerciario("Casa"));
    using P = VistaResultadosZVR::Posicion;
    // Each system's energy times its own multiplier.
    const double k = 4.182 * 365 / 3600;
    // Quantity times temperature step: 100 * 1 * 50 for the first system, 50 * 2 * 30 for the
    // second, each times k.
    const double e1 = 100 * k * 50, e2 = 100 * k * 30;
    // The solar cover is averaged by energy before the multipliers: 50 * 5000 / 8000 = 31.25 %.
    const double solar = e1 * 50 / (e1 + e2);
    const double fin = (1 - solar / 100) * (2 * e1 + 3 * e2) / 0.75 / 100;
    // About 73.85 kWh/m². It comes from the systems' demands; the 9999 in the reference report's
    // ACS line must not be used.
    EXPECT_NEAR(v.dameEnergiaFinal()[P::acsRef], fin, 1e-3);
    EXPECT_NEAR(v.dameEmisiones()[P::acsRef], fin * 0.285, 1e-3);
    EXPECT_FLOAT_EQ(v.dameEnergiaFinal()[P::calRef], 20);
    // Ratios: a reference without cooling gives 0, letter "A".
    EXPECT_NEAR(v.dameIndicesEmisiones()[0], 12.34 / 10, 1e-5);
    // The ratio per use takes the unrounded 12.34, so 1.234 lies between 1.0 and 1.3.
    EXPECT_EQ(v.dameLetrasEmisiones()[0], "D");
    EXPECT_EQ(v.dameIndicesEmisiones()[1], 0);
    EXPECT_EQ(v.dameLetrasEmisiones()[1], "A");
    EXPECT_NEAR(v.dameRatioIluminacion(), 4.04 / 5, 1e-6);
    // The total: the object's rounded figures over the reference's.
    const double ref = 10 + 0 + v.dameEmisiones()[P::acsRef] + 5;
    // Unlike the ratios per use, the total adds rounded object figures: 12.3 + 0.1 + 3.1 + 4.0 =
    // 19.5, with lighting's 4.04 taken as 4.0.
    EXPECT_NEAR(v.dameIndiceTotal(), (12.3 + 0.1 + 3.1 + 4.0) / ref, 1e-5);
    EXPECT_NEAR(v.dameIndicesDemanda()[0], 40.0 / 45, 1e-6);
    // Six rows with lighting: consumption times the electricity factors.
    const auto tabla = v.dameTabla(VistaResultadosZVR::Tabla::energiaPrimaria);
    ASSERT_EQ(tabla.size(), 6u);
    EXPECT_EQ(tabla[4][0], "Consumo Energia Primaria en Iluminaci\xF3n");
    // 2.5 * 2.4 = 6.0.
    EXPECT_EQ(tabla[4][1], " 6.0  ");

    // Without the reference's report the load answers false, yet the object's figures read before
    // that remain: 1000 / 100 = 10. A false result therefore does not mean an empty view.
    std::filesystem::remove(raiz + "res/CasaRef.res");
    VistaResultadosZVR sinReferencia(*directorios);
    sinReferencia.ponDatos(d);
    EXPECT_FALSE(sinReferencia.cargarTerciario("Casa"));
    EXPECT_FLOAT_EQ(sinReferencia.dameEnergiaFinal()[P::calObj], 10);
}

// Emissions exactly at a legend limit L = (Ir / R) (1 + 2 (C - 0.6) (R - 1)) take the upper
// letter, for every climatic zone, both dwelling types, every use's coefficient (heating
// and cooling by the zone, hot water 1.2, the total by the zone) and several references;
// a thousandth below stays on the lower letter. Tertiary ratios at their limits likewise.
TEST(LetrasEnLosLimites, TodasLasZonasViviendaYTerciario) {
    struct Zona { const char* nombre; double invierno[2]; double verano[2]; double total; };
    // Emission coefficients: winter (single-family, block), summer (single-family, block), total.
    const Zona zonas[] = {
        {"A3", {1.7, 1.7}, {1.4, 1.5}, 1.6}, {"A4", {1.7, 1.7}, {1.4, 1.5}, 1.6},   {"B3", {1.6, 1.6}, {1.4, 1.5}, 1.6},
        {"B4", {1.6, 1.6}, {1.4, 1.5}, 1.55}, {"C1", {1.5, 1.6}, {1.0, 1.0}, 1.5},  {"C2", {1.5, 1.6}, {1.5, 1.6}, 1.5},
        {"C3", {1.5, 1.6}, {1.4, 1.5}, 1.55}, {"C4", {1.5, 1.6}, {1.4, 1.5}, 1.55}, {"D1", {1.5, 1.6}, {1.0, 1.0}, 1.45},
        {"D2", {1.5, 1.6}, {1.5, 1.6}, 1.5},  {"D3", {1.5, 1.6}, {1.4, 1.5}, 1.5},  {"E1", {1.4, 1.5}, {1.0, 1.0}, 1.45},
    };
    const double cambios[4] = {0.15, 0.5, 1.0, 1.75};
    const double referencias[] = {3.7, 12.9, 20.0, 25.1, 41.3};
    for (const Zona& z : zonas)
        for (int tipo = 0; tipo < 2; ++tipo)
            for (double r : {z.invierno[tipo], z.verano[tipo], 1.2, z.total}) {
                if (r == 1.0) continue;   // no index: "-"
                for (double ir : referencias)
                    for (int i = 0; i < 4; ++i) {
                        SCOPED_TRACE(std::string(z.nombre) + (tipo ? " bloque" : " unifamiliar") + " R " + std::to_string(r) +
                                     " Ir " + std::to_string(ir) + " C " + std::to_string(cambios[i]));
                        // Example with R 1.6, Ir 20 and C 0.5: 12.5 * (1 - 0.2 * 0.6) = 11, and
                        // the index of 11 is 0.5 again. Narrowing to float can put the value a
                        // hair below the exact limit, and it must still take the upper letter.
                        const float limite = float((ir / r) * (1 + 2 * (cambios[i] - 0.6) * (r - 1)));
                        const std::string arriba(1, char('B' + i)), abajo(1, char('A' + i));
                        EXPECT_EQ(VistaResultadosZVR::letraVivienda(VistaResultadosZVR::indiceVivienda(limite, float(ir), float(r))), arriba);
                        // The step down is a thousandth of the reference, so it scales with it:
                        // 0.02 for Ir 20, which lowers the index by about 0.0013 when R is 1.6.
                        // Any tolerance at the limits has to stay smaller than that.
                        EXPECT_EQ(VistaResultadosZVR::letraVivienda(
                                      VistaResultadosZVR::indiceVivienda(limite - 0.001f * float(ir), float(ir), float(r))),
                                  abajo);
                    }
            }
    const double limites[6] = {0.4, 0.65, 1.0, 1.3, 1.6, 2.0};
    for (double referencia : {0.3, 3.7, 12.9, 27.3, 41.3})
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::to_string(referencia) + " " + std::to_string(limites[i]));
            const float objeto = float(limites[i] * referencia);
            // Limit i separates letter 'A' + i from 'B' + i. The product was already rounded to
            // float, so dividing it back may miss the limit by a last digit; the upper letter is
            // expected all the same.
            EXPECT_EQ(VistaResultadosZVR::letraTerciario(objeto / float(referencia)), std::string(1, char('B' + i)));
            EXPECT_EQ(VistaResultadosZVR::letraTerciario((objeto - 0.001f * float(referencia)) / float(referencia)),
                      std::string(1, char('A' + i)));
        }
}
