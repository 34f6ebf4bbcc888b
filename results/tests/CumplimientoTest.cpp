// Compliance results: the object and reference files into the compliance tree, the
// verdict with its percentages, spaces read past, the Chile variant, the space export.
#include "Entorno.h"

#include "results/CaleRefri.h"
#include "results/LecturaResultados.h"
#include "results/LineasResultados.h"
#include "results/ResEdificioChileZenda.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"

namespace {

// A building block with annual heating h and cooling c, one space.
std::string bloqueEdificio(float h, float c) {
    // The text fits well inside 600 bytes with the figures used here. A larger one would be cut by
    // snprintf without notice, and the reader would then meet an incomplete block.
    char t[600];
    // The year's heating sits whole in January and the cooling in July, so the months add up to
    // the annual figures. With one space of 10 m2 and multiplier 1, its row and the TOTAL row
    // repeat them too. The \xF3 bytes are Latin-1, the encoding the result texts use.
    std::snprintf(t, sizeof t,
                  "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n%f, %f\n"
                  "Calefacci\xF3n mensual\n%f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\nRefrigeraci\xF3n mensual\n"
                  "0, 0, 0, 0, 0, 0, %f, 0, 0, 0, 0, 0\n\nNumero de zonas\n1\nNombre, m2, ...\n"
                  "E1, 10.000000, 1.000000, %f, %f\nTOTAL, 10.000000, %f, %f\n",
                  h, c, h, c, h, c, h, c);
    return t;
}

// Fills a building with an object block (h, c) and a reference block (hr, cr). A failed ASSERT
// returns from this helper alone, so the calling test would go on with a building partly read.
void leerBloques(ResEdificioZenda& e, float h, float c, float hr, float cr) {
    FicheroResultados objeto, referencia;
    ASSERT_TRUE(objeto.abrirTexto(bloqueEdificio(h, c)));
    ASSERT_TRUE(referencia.abrirTexto(bloqueEdificio(hr, cr)));
    e.leerResultadosObjeto(objeto.dameFichero());
    e.leerResultadosReferencia(referencia.dameFichero());
}

// A model space that names its heating and cooling systems.
class EspacioConSistemas : public ObjetoBase {
public:
    explicit EspacioConSistemas(const std::string& n) : ObjetoBase(n) {}
    // A property other than these two leaves v as the caller passed it. The names are compared as
    // Latin-1 bytes.
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "Calefacci\xF3n") v = "Caldera";
        if (p == "Refrigeraci\xF3n") v = "Bomba";
    }
};

}  // namespace

class CumplimientoTest : public EntornoResultados {};

TEST_F(CumplimientoTest, VeredictoYPorcentajes) {
    struct Caso {
        const char* nombre;
        float h, c, hr, cr;
        bool avisos;
        bool cumple;
        const char* informe;   // the four report figures
    };
    // In the first case heating is 80/100 = 80.0 % and cooling 5/4 = 125.0 % of the reference,
    // with shares 80/85 = 94.1 and 5/85 = 5.9. Cooling is above its reference, but 5 against 80 is
    // 6.25 % and does not count, so the building complies. The third case shows that a demand must
    // be below the reference, not equal to it. A bare "0" stands where the divisor is 0; "0.0" is
    // a zero that was really divided.
    const Caso casos[] = {
        {"refrigeración de un 6.25 % se deja fuera", -80, 5, -100, 4, false, true, "80.0 125.0 94.1 5.9"},
        {"calefacción de un 6.25 % se deja fuera", -5, 80, -4, 100, false, true, "125.0 80.0 5.9 94.1"},
        {"igual a la referencia no cumple", -100, 0, -100, 0, false, false, "100.0 0 100.0 0.0"},
        {"todo cero no cumple", 0, 0, 0, 0, false, false, "0 0 0 0"},
        {"objeto cero con referencia cumple", 0, 0, -10, 0, false, true, "0.0 0 0 0"},
        {"ambas por debajo", -50, 50, -60, 60, false, true, "83.3 83.3 50.0 50.0"},
        {"refrigeración por encima", -50, 50, -60, 40, false, false, "83.3 125.0 50.0 50.0"},
        {"otras limitaciones", -50, 50, -60, 60, true, false, "83.3 83.3 50.0 50.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ResEdificioZenda e("O");
        leerBloques(e, c.h, c.c, c.hr, c.cr);
        if (c.avisos) {
            // The demands of this case would pass at 83.3 % each, so the failure comes from the
            // notices alone.
            std::vector<ListaTextos> avisos{{"\"M1\": U = 0.90W/m2K Ulimite = 0.57W/m2K"},
                                            {"\"REQUERIMIENTOS M\xCDNIMOS\""}};
            e.mostrarAvisos(avisos);
            // Hiding the box does not lift the failure.
            e.ocultarAvisos();
        }
        ListaTextos lista;
        EXPECT_EQ(e.verificarCumplimiento(lista), c.cumple);
        // Both entry points must give the same verdict, the one that fills the report figures and
        // the one that does not.
        EXPECT_EQ(e.calcularCumplimiento(), c.cumple);
        ASSERT_EQ(lista.size(), 4u);
        EXPECT_EQ(lista[0] + " " + lista[1] + " " + lista[2] + " " + lista[3], c.informe);
    }
    // Heating and cooling of equal size and opposite sign: the form's shares are 0.0,
    // the report's 50.0.
    ResEdificioZenda e("O");
    // As a signed sum -50 + 50 cancels to 0, while as magnitudes each is 50 / (50 + 50) = 50.0 %.
    // The form and the report therefore differ in the last two figures for the same building.
    leerBloques(e, -50, 50, -100, 100);
    EXPECT_EQ(e.damePorcentajes(), (std::vector<std::string>{"50.0", "50.0", "0.0", "0.0"}));
    ListaTextos lista;
    e.verificarCumplimiento(lista);
    EXPECT_EQ(lista[2], "50.0");
    const auto g = e.dameGrafico();
    // The chart works with magnitudes: heating of -50 is a bar of 50, not red because the
    // reference's is 100. The axis ends at 110, a tenth above that tallest bar.
    EXPECT_FLOAT_EQ(g.calObjeto, 50);
    EXPECT_FLOAT_EQ(g.calReferencia, 100);
    EXPECT_FALSE(g.calRojo);
    EXPECT_FLOAT_EQ(g.maximoEje, 110);
    // The axis' 100 % is the object's heating and cooling together; each bar its share.
    EXPECT_FLOAT_EQ(g.total, 100);
    EXPECT_FLOAT_EQ(g.calObjeto / 100 * g.total, 50);
    EXPECT_FLOAT_EQ(g.refObjeto / 100 * g.total, 50);
}

TEST_F(CumplimientoTest, CargaDeObjetoYReferencia) {
    copiarARes("demanda.res", "CasaO.res");
    copiarARes("referencia.res", "CasaR.res");
    // The second argument chooses the variant: false compares an object with a reference, true is
    // the Chile one with three files.
    ResultadosZenda r(*directorios, false);
    // The names go without folder or extension, found as CasaO.res and CasaR.res in the RES
    // folder. The third argument becomes the text of the tree's root.
    ASSERT_TRUE(r.cargar("CasaO", "CasaR", "Casa"));
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    const auto& raiz = r.dameArbol().dameRaices().at(0);
    EXPECT_EQ(raiz->texto, "Casa");
    ASSERT_EQ(raiz->hijos.size(), 2u);
    // The tree goes building, floor, space.
    EXPECT_EQ(raiz->hijos[0]->hijos[0]->texto, "PB_E01");

    ListaTextos lista;
    EXPECT_TRUE(r.verificarCumplimiento(lista));
    // The object's annual demands are -33.33 and 8.33, the reference's -40 and 10: 33.33/40 and
    // 8.33/10 both give 83.3. The shares are the object's own, 33.33/41.67 = 80.0 and 8.33/41.67 =
    // 20.0.
    EXPECT_EQ(lista, (ListaTextos{"83.3", "83.3", "80.0", "20.0"}));
    float v = 0;
    r.dameReal("CalTotal referencia", v);
    EXPECT_NEAR(v, -40, 1e-4);
    float cal = 0, ref = 0;
    // The space is stored as "PB E02", so the search ignores case. The return value tells found
    // (1) from not found (0).
    EXPECT_EQ(r.dameDemandasEspacio("pb e02", cal, ref), 1);
    EXPECT_NEAR(cal, -40, 1e-5);
    EXPECT_EQ(r.dameDemandasEspacio("Otro", cal, ref), 0);

    std::vector<ListaTextos> tabla;
    r.obtenerTablaEspacios(tabla);
    ASSERT_EQ(tabla.size(), 7u);
    // The table is held by rows, one column per space: tabla[row][space]. The two blanks that end
    // each figure are part of the text.
    EXPECT_EQ(tabla[0], (ListaTextos{"PB_E01", "PB E02", "P1_E01"}));
    EXPECT_EQ(tabla[2][1], "2  ");
    EXPECT_EQ(tabla[3][1], "100.0  ");   // the largest heating row is this space's
    // This space's heating of -30 against the largest, -40, is 75.0 %.
    EXPECT_EQ(tabla[3][0], "75.0  ");
    EXPECT_EQ(tabla[4][0], "83.3  ");     // against the reference's row
    EXPECT_EQ(tabla[6][2], "83.3  ");

    // The space's balance from the object file; the reference's component count.
    auto* e3 = dynamic_cast<ResEspacioZenda*>(r.buscarObjetoNodo(raiz->hijos[1]->hijos[0].get()));
    // The cast gives null both for a node with no object and for one that is not a space, so this
    // check must come before e3 is used.
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->dameBalance().componentes.size(), 4u);
    EXPECT_EQ(e3->dameNumComponentesReferencia(), 4);
    EXPECT_NEAR(e3->dameBalance().conceptos[8].valores[0], 9, 1e-5);
}

TEST_F(CumplimientoTest, EspacioDesconocidoSeSaltaYLaLecturaSigue) {
    // The reference names "PB_E09", which the object lacks, in place of "PB E02".
    copiarARes("demanda.res", "CasaO.res");
    copiarARes("referencia_otra.res", "CasaR.res");
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargar("CasaO", "CasaR", "Casa"));
    float v = 0;
    r.dameReal("RefTotal referencia", v);
    // The reference's building total is still read although one of its spaces had no match.
    EXPECT_NEAR(v, 10, 1e-4);
    auto* e3 = dynamic_cast<ResEspacioZenda*>(
        r.buscarObjetoNodo(r.dameArbol().dameRaices()[0]->hijos[1]->hijos[0].get()));
    ASSERT_NE(e3, nullptr);
    // This space is on the next floor, past the unknown one. Its count shows that the unknown
    // block was consumed whole and the later ones stayed aligned.
    EXPECT_EQ(e3->dameNumComponentesReferencia(), 4);

    // Reading a space's block past leaves the stream on the loader's next line.
    const std::string t = leerFixture("referencia.res");
    // The comma keeps the search from stopping at a zone such as "Zona 10". The text is then cut
    // after that heading line, so the space's reader starts at its own block.
    const std::size_t zona = t.find("Zona 1,");
    FicheroResultados f;
    ASSERT_TRUE(f.abrirTexto(t.substr(t.find('\n', zona) + 1)));
    ResEspacioZenda e("PB_E01");
    e.leerResultadosReferencia(f.dameFichero());
    EXPECT_EQ(e.dameNumComponentesReferencia(), 3);
    // One line separates the end of a block from the heading of the next zone. Were the reader to
    // take a line more or less, the next check would see another text.
    saltarLineas(f.dameFichero(), 1);
    EXPECT_EQ(leerLineaResultados(f.dameFichero()), "Zona 2, PB E02");
}

// Figures that are no finite numbers (a building of no area divides by 0) give no verdict:
// the object or the reference is refused, the user told which figure, whether it is the
// building's annual or monthly demand or a space's row.
TEST_F(CumplimientoTest, CifrasQueNoSonFinitasNoDanVeredicto) {
    struct Caso {
        const char* nombre;
        const char* fichero;
        // `de` is the text replaced in the fixture, `a` what takes its place, and `figura` what
        // the message must say.
        std::string de, a, figura;
    };
    // The sign of a nan is dropped in the message ("-nan" is told as "nan"), but that of an
    // infinity is kept. Months are counted from 1, so the second value of the row is "mes 2".
    const Caso casos[] = {
        {"calefaccion anual nan", "demanda.res", "-33.333333, 8.333333\n", "nan, 8.333333\n",
         "demanda anual de calefacci\xF3n del edificio = nan"},
        {"refrigeracion anual -nan", "demanda.res", "-33.333333, 8.333333\n", "-33.333333, -nan\n",
         "demanda anual de refrigeraci\xF3n del edificio = nan"},
        {"un mes infinito", "demanda.res", "-8.428571, -6.666667,", "-8.428571, inf,",
         "demanda de calefacci\xF3n del mes 2 = inf"},
        {"fila de un espacio", "demanda.res", "PB E02, 30.000000, 2.000000, -40.000000,",
         "PB E02, 30.000000, 2.000000, nan,", "calefacci\xF3n de PB E02 = nan"},
        {"referencia", "referencia.res", "-40.000000, 10.000000\n", "-inf, 10.000000\n",
         "demanda anual de calefacci\xF3n del edificio = -inf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = leerFixture(c.fichero);
        // The search starts at the building's heading, so that an equal figure in an earlier block
        // is not the one changed. If the heading were absent, the search would start at npos and
        // fail too, which the next check catches.
        const std::size_t p = texto.find(c.de, texto.find("RESULTADOS A NIVEL EDIFICIO"));
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, c.de.size(), c.a);
        copiarARes("demanda.res", "CasaO.res");
        copiarARes("referencia.res", "CasaR.res");
        // Both good files are put back first, undoing the previous case, and then the one under
        // test is overwritten.
        escribirEn(std::string("res/") + (std::string(c.fichero) == "demanda.res" ? "CasaO.res" : "CasaR.res"), texto);
        // The scripted port lives for the whole test, so messages of the previous case would
        // otherwise satisfy this one.
        ui.vaciar();
        ResultadosZenda r(*directorios, false);
        EXPECT_FALSE(r.cargar("CasaO", "CasaR", "Casa"));
        ASSERT_GE(ui.numeroMensajes(), 1u);
        bool dicho = false;
        // The parentheses tie the match to the whole figure: "= -nan)" would not pass for "=
        // nan)".
        for (const auto& m : ui.dameMensajes()) dicho = dicho || m.texto.find("(" + c.figura + ")") != std::string::npos;
        EXPECT_TRUE(dicho) << ui.ultimoMensaje().texto;
    }
}

TEST_F(CumplimientoTest, ReferenciaQueFaltaOEstaCortada) {
    copiarARes("demanda.res", "CasaO.res");
    ResultadosZenda r(*directorios, false);
    EXPECT_FALSE(r.cargar("CasaO", "CasaR", "Casa"));
    EXPECT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_FALSE(r.cargar("CasaO", "CasaR", ""));
    // The first 300 bytes are a file that exists and opens but ends too early.
    escribirEn("res/Rota.res", leerFixture("demanda.res").substr(0, 300));
    ui.vaciar();
    EXPECT_FALSE(r.cargarObjeto("Rota", "Casa"));
    EXPECT_EQ(ui.numeroMensajes(), 1u);
    ASSERT_NE(r.dameResultadoEdificio(), nullptr);
    // After a failed load the building is there but empty, so no half-read tree is shown.
    EXPECT_EQ(r.dameResultadoEdificio()->dameNumeroHijos(), 0);
}

TEST_F(CumplimientoTest, VarianteChile) {
    for (const char* n : {"demanda", "peor", "mejor"}) copiarARes(std::string(n) + ".res", std::string(n) + ".res");
    ResultadosZenda r(*directorios, true);
    ASSERT_TRUE(r.cargarChile("demanda", "peor", "mejor", "Casa"));
    ListaTextos totales;
    // The load succeeds, yet this variant gives no pass: the call returns false and serves to fill
    // the totals.
    EXPECT_FALSE(r.verificarCumplimiento(totales));
    // Heating and cooling of the object, then of "peor", then of "mejor". The fixtures scale the
    // object by 1.5 and 0.7: -33.33 x 1.5 = -50.00 and 8.33 x 0.7 = 5.83.
    EXPECT_EQ(totales, (ListaTextos{"-33.33", "8.33", "-50.00", "12.50", "-23.33", "5.83"}));
    float cal = 0, ref = 0;
    // The space exists, but this variant answers 0 for the demands of a single space.
    EXPECT_EQ(r.dameDemandasEspacio("PB_E01", cal, ref), 0);

    auto* e = dynamic_cast<ResEdificioChileZenda*>(r.dameResultadoEdificio());
    ASSERT_NE(e, nullptr);
    std::vector<ListaTextos> plantas;
    EXPECT_EQ(e->obtenerTablaPlantas(plantas), 2);
    EXPECT_EQ(plantas[0], (ListaTextos{"PB", "P1"}));
    EXPECT_EQ(plantas[6], (ListaTextos{"", ""}));
    // Demand: sum of heating x area over the object's total area; multipliers do not weigh.
    const auto d = e->calcular(ResEdificioChileZenda::Modo::demanda);
    // The products give -600 - 1200 - 500 = -2300, and -2300 / 105 = -21.90. The area 105 is 20 +
    // 2 x 30 + 25, whereas each product takes its space once, so the result is not the annual
    // -33.33.
    EXPECT_NEAR(d.objetoCal, (-30 * 20 - 40 * 30 - 20 * 25) / 105.0, 1e-4);
    EXPECT_NEAR(d.peorCal, 1.5 * d.objetoCal, 1e-4);
    EXPECT_NEAR(d.mejorRef, 0.7 * d.objetoRef, 1e-4);
    // Without systems consumption and fuel equal demand.
    EXPECT_NEAR(e->calcular(ResEdificioChileZenda::Modo::combustible).objetoCal, d.objetoCal, 1e-4);

    // Efficiency 0.5 and calorific value 10 for every space.
    escribirEn("res/Defectos.inp",
               "SISTEMAS-CALEFACCION = ( \"Caldera\", \"Estufa\" )\nRENDIMIENTOS-CALEFACCION = ( 0.5, 0.8, 0.9 )\n"
               "COMBUSTIBLE-CALEFACCION = ( \"Gas\", \"Le\xF1" "a\" )\nPODER-CALORIFICO = ( 10, 4 )\n"
               "SISTEMAS-REFRIGERACION = ( \"Bomba\" )\nRENDIMIENTOS-REFRIGERACION = ( 2.5 )\n"
               "COMBUSTIBLE-REFRIGERACION = ( \"Electricidad\" )\n");
    // The test's config.ini points LIB at the res folder, which is why a file written under res/
    // is found here.
    CaleRefri sistemas(directorios->dameRutaLIB("Defectos.inp"));
    // Systems and efficiencies are matched by position: "Estufa" is second, so 0.8. An unknown
    // system gets 1.0, which leaves demand unchanged, and not the spare 0.9 at the end of the
    // list.
    EXPECT_FLOAT_EQ(sistemas.dameRealDeSistema("RendimientoC", "Estufa"), 0.8f);
    EXPECT_FLOAT_EQ(sistemas.dameRealDeSistema("RendimientoC", "Otra"), 1.0f);
    Contenedor modelo("Edificio");
    // The model's spaces carry the names of the results' spaces, the link through which a result
    // finds its systems.
    for (const char* n : {"PB_E01", "PB E02", "P1_E01"}) modelo.anadirHijo(std::make_unique<EspacioConSistemas>(n));
    ResEdificioChileZenda c("Casa");
    // The building receives plain pointers; both objects are declared before it and so outlive it.
    c.ponSistemas(&sistemas, &modelo);
    FicheroResultados fo, fp, fm;
    for (auto [f, n] : {std::pair{&fo, "demanda.res"}, {&fp, "peor.res"}, {&fm, "mejor.res"}}) {
        // These readers are called without the loader, so each text must begin at the building's
        // block, past the zones.
        std::string t = leerFixture(n);
        ASSERT_TRUE(f->abrirTexto(t.substr(t.find("RESULTADOS A NIVEL EDIFICIO"))));
    }
    c.leerResultadosObjeto(fo.dameFichero());
    c.leerResultadosPeor(fp.dameFichero());
    c.leerResultadosMejor(fm.dameFichero());
    const auto consumo = c.calcular(ResEdificioChileZenda::Modo::consumo);
    const auto combustible = c.calcular(ResEdificioChileZenda::Modo::combustible);
    // Consumption is demand over efficiency: heating / 0.5 doubles it, cooling is divided by 2.5.
    // Fuel divides that by the calorific value as well, so heating ends at demand / (0.5 x 10) =
    // demand / 5. `d` serves as the base because both buildings read the same fixtures.
    EXPECT_NEAR(consumo.objetoCal, 2 * d.objetoCal, 1e-3);
    EXPECT_NEAR(consumo.objetoRef, d.objetoRef / 2.5, 1e-4);
    EXPECT_NEAR(combustible.objetoCal, d.objetoCal / 5, 1e-4);
    EXPECT_NEAR(combustible.peorCal, 1.5 * d.objetoCal / 5, 1e-4);
    EXPECT_EQ(c.dameSistemasCalefaccion(), (std::vector<std::string>{"Caldera", "Caldera", "Caldera"}));
}

TEST_F(CumplimientoTest, ChileSinFicheroPeorNoAbreElMejor) {
    copiarARes("demanda.res", "demanda.res");
    copiarARes("mejor.res", "mejor.res");
    ResultadosZenda r(*directorios, true);
    EXPECT_FALSE(r.cargarChile("demanda", "peor", "mejor", "Casa"));
    EXPECT_EQ(ui.numeroMensajes(), 1u);
    ListaTextos totales;
    r.verificarCumplimiento(totales);
    // The fifth total is the heating of "mejor". Its file is present and would give -23.33, so
    // 0.00 shows that loading stopped at the missing "peor".
    EXPECT_EQ(totales[4], "0.00");
}

TEST_F(CumplimientoTest, ExportacionDeTextoDeUnEspacio) {
    copiarARes("demanda.res", "CasaO.res");
    ResultadosZenda r(*directorios, false);
    ASSERT_TRUE(r.cargarObjeto("CasaO", "Casa"));
    auto* e = dynamic_cast<ResEspacioZenda*>(r.buscarObjetoNodo(r.dameArbol().dameRaices()[0]->hijos[0]->hijos[1].get()));
    ASSERT_NE(e, nullptr);
    const std::string ruta = e->exportarTexto(*directorios);
    ASSERT_EQ(ruta, raiz + "doc/PB E02.txt");
    const std::string t = leerBytesFichero(ruta);
    // The 51 characters are the exact length of the expected opening, up to the blank after
    // "Calefaccion".
    EXPECT_EQ(t.substr(0, 51), "Nombre del espacio: PB E02\nConceptos\n\t\tCalefaccion ");
    // Gains, losses and net of heating: 36 - 108 = -72. The text stops within the first cooling
    // figure, whose remaining digits are not checked.
    EXPECT_NE(t.find("\nTotal\t36.000000\t-108.000000\t-72.000000\t57.5"),
              std::string::npos);
    // No components: the section is its heading only, and no line end closes the file.
    const std::string fin = "\n\nComponentes\n\t\tCalefaccion \t\t\t Refrigeracion\n"
                            "Nombre\tGanancia\tPerdidas\tNeto\tGanancia\tPerdidas\tNeto";
    // The sizes are unsigned, so a shorter text would make the subtraction below wrap round.
    ASSERT_GE(t.size(), fin.size());
    EXPECT_EQ(t.substr(t.size() - fin.size()), fin);

    // Joined to the DOC folder, this name would lead to fuera.txt one level above it. The export
    // must refuse it with an empty path and an error message, and write nothing.
    ResEspacioZenda malo("../fuera");
    EXPECT_EQ(malo.exportarTexto(*directorios), "");
    EXPECT_FALSE(std::filesystem::exists(raiz + "fuera.txt"));
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
}

// The reasons beside a failed verdict: each requirement once, in order of first
// appearance, its elements in file order, the log's quotes left out.
TEST(Motivos, AgrupadosPorRequisito) {
    // The two lists run in parallel: message i failed requirement i. "M3" comes after another
    // requirement and still joins the first group.
    const ListaTextos mensajes = {"\"M1\": U = 1.15", "\"V1\": Umarco = 3.2", "\"M2\"", "\"M3\": U = 1.2"};
    const ListaTextos grupos = {"\"REQUERIMIENTOS M\xCDNIMOS\"", "\"REQUERIMIENTOS M\xCDNIMOS\"",
                                "\"CONDENSACIONES INTERSTICIALES\"", "\"REQUERIMIENTOS M\xCDNIMOS\""};
    const std::vector<MotivosRequisito> m = agruparMotivos(mensajes, grupos);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].requisito, "REQUERIMIENTOS M\xCDNIMOS");
    EXPECT_EQ(m[0].elementos, (ListaTextos{"M1: U = 1.15", "V1: Umarco = 3.2", "M3: U = 1.2"}));
    EXPECT_EQ(m[1].requisito, "CONDENSACIONES INTERSTICIALES");
    EXPECT_EQ(m[1].elementos, (ListaTextos{"M2"}));
    EXPECT_TRUE(agruparMotivos({}, {}).empty());
}

// A failure of the requirement log as the results panel words it, with its units.
TEST(Motivos, EnPalabrasYUnidades) {
    struct Caso {
        std::string log, palabras;
    };
    // The log is Latin-1 and the panel's words UTF-8, so \xF3 becomes \xC3\xB3. Permeability gets
    // units the log lacks, fRsi has none and its bound is a minimum rather than a limit. A text
    // without figures is only re-encoded.
    const Caso casos[] = {
        {"M1: U = 3.20W/m2K Ulimite = 0.57W/m2K", "M1: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K"},
        {"V1: Umarco = 5.88W/m2K Ulimite = 2.00W/m2K",
         "V1: transmitancia del marco 5.88 W/m\xC2\xB2K, l\xC3\xADmite 2.00 W/m\xC2\xB2K"},
        {"V1: Uvidrio = 3.00W/m2K Ulimite = 2.00W/m2K",
         "V1: transmitancia del vidrio 3.00 W/m\xC2\xB2K, l\xC3\xADmite 2.00 W/m\xC2\xB2K"},
        {"V1: Permeabilidad = 60.00 Permeabilidad_limite = 50.00",
         "V1: permeabilidad al aire 60.00 m\xC2\xB3/h\xC2\xB7m\xC2\xB2, l\xC3\xADmite 50.00 m\xC2\xB3/h\xC2\xB7m\xC2\xB2"},
        {"Sal\xF3n: fRsi = 0.52 fRsi_minimo = 0.61",
         "Sal\xC3\xB3n: factor de temperatura superficial interior 0.52, m\xC3\xADnimo 0.61"},
        {"Muro del sal\xF3n", "Muro del sal\xC3\xB3n"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.log);
        EXPECT_EQ(motivoEnPalabras(c.log), c.palabras);
    }
}

// Under the verdict: the heading, requirements and their failures up to the limit, then
// how many more there are.
TEST(Motivos, LineasBajoElVeredicto) {
    const std::vector<MotivosRequisito> motivos = {
        {"REQUERIMIENTOS M\xCDNIMOS", {"M1: U = 3.20W/m2K Ulimite = 0.57W/m2K", "M2: U = 1.00W/m2K Ulimite = 0.57W/m2K"}},
        {"CONDENSACIONES INTERSTICIALES", {"M3"}},
    };
    EXPECT_EQ(lineasMotivos(motivos, 6),
              (std::vector<std::string>{"Motivos del incumplimiento:", "REQUERIMIENTOS M\xC3\x8DNIMOS",
                                        "  M1: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K",
                                        "  M2: transmitancia 1.00 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K",
                                        "CONDENSACIONES INTERSTICIALES", "  M3"}));
    // The limit counts failures, not lines: the headings come on top of it. Of three failures one
    // is shown, so 2 remain, and the second requirement's heading is left out with its failure.
    // The literal is split after \xA9 because the "a" that follows would be read as another
    // hexadecimal digit.
    EXPECT_EQ(lineasMotivos(motivos, 1),
              (std::vector<std::string>{"Motivos del incumplimiento:", "REQUERIMIENTOS M\xC3\x8DNIMOS",
                                        "  M1: transmitancia 3.20 W/m\xC2\xB2K, l\xC3\xADmite 0.57 W/m\xC2\xB2K",
                                        "y 2 m\xC3\xA1s (v\xC3\xA9" "ase el informe)"}));
    // With no reasons there is no heading either.
    EXPECT_TRUE(lineasMotivos({}, 6).empty());
}
