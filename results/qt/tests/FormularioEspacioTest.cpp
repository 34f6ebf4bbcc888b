// The space results form driven offscreen from the results fixture and hourly load files
// with known peaks: the demand page's grids and charts, the units round trip, the series
// shown by site, kind and check list, "Mostrar Máximo", the peak tables and a group.
#include "Captura.h"
#include "results/qt/GrupoRadio.h"
#include "results/qt/PaginaDia.h"
#include "results/qt/PaginaMaximos.h"
#include "results/qt/PaginaPuntaEdificio.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/SeriesDia.h"
#include "results/qt/TablaResultados.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/VistaGrafico.h"
#include "results/LecturaResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/tests/Entorno.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// A model space of the stand-in building: a name and an area.
class EspacioModelo : public Contenedor {
public:
    EspacioModelo(const std::string& n, double area) : Contenedor(n), area_(area) { tipo = 2; }
    double dameArea() override { return area_; }

private:
    double area_;
};

constexpr int mesPuntaCal = 2;   // March: day 5, 8 h
constexpr int mesPuntaRef = 6;   // July: day 4, 15 h

// Room loads (series 0) of every space: a heating peak of -5000 W in March and a cooling
// peak of 4000 W in July, 100 W of heating and 50 W of cooling otherwise; room at 21 °C.
float carga(int, int r, int s, int h) {
    if (s == 16)
        return 21;
    if (s != 0)
        return 0;
    if (r < kRegistrosCalefaccion)
        return r == 7 * mesPuntaCal + 5 && h == 8 ? -5000.0f : -100.0f;
    return r == kRegistrosCalefaccion + 7 * mesPuntaRef + 4 && h == 15 ? 4000.0f : 50.0f;
}

class FormularioEspacio : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
        std::filesystem::copy_file(std::string(ZENDA_RESULTADOS_DATOS) + "/demanda.res", raiz + "res/Demanda.res",
                                   std::filesystem::copy_options::overwrite_existing);
        auto pb = std::make_unique<Contenedor>("PB");
        pb->anadirHijo(std::make_unique<EspacioModelo>("PB_E01", 20));
        pb->anadirHijo(std::make_unique<EspacioModelo>("PB E02", 30));
        auto p1 = std::make_unique<Contenedor>("P1");
        p1->anadirHijo(std::make_unique<EspacioModelo>("P1_E01", 25));
        modelo.anadirHijo(std::move(pb));
        modelo.anadirHijo(std::move(p1));
        escribirCargas(raiz + "tmp/Cargas1.TV", 3, carga);
        escribirCargas(raiz + "tmp/Cargas1.TC", 3, carga);
        resultados = std::make_unique<Resultados>(*directorios);
        ASSERT_TRUE(resultados->cargarFicheroRes("Demanda", ""));
        resultados->ponNumCasos(1);
        resultados->cargarResultadosHorarios(modelo);
        formulario = std::make_unique<TforResEspacio>();
        formulario->ponOpciones(true, raiz + "tmp/Tempera.e");
    }
    ResEspacio& espacio(const std::string& nombre) {
        return dynamic_cast<ResEspacio&>(*resultados->dameResultadoEdificio()->buscarPorNombre(nombre));
    }
    MaxMin& maxMin() { return resultados->dameResultadoEdificio()->dameMaxMin(); }

    Contenedor modelo{"Edificio"};
    std::unique_ptr<Resultados> resultados;
    std::unique_ptr<TforResEspacio> formulario;
};

std::pair<double, double> rango(const VistaGrafico& g) {
    const auto* eje = g.dameEjeY();
    return eje ? std::pair<double, double>{eje->min(), eje->max()} : std::pair<double, double>{0, 0};
}

std::vector<std::string> titulos(const VistaGrafico& g) {
    std::vector<std::string> t;
    for (const auto& s : g.dameGrafico().dameSeries())
        t.push_back(s.nombre);
    return t;
}

}  // namespace

// The demand page of the first space: concepts and their totals, components, monthly
// charts on the scale of every space, picture titles.
TEST_F(FormularioEspacio, PaginaDeDemanda) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    EXPECT_EQ(f.windowTitle(), "Resultados del espacio - PB_E01");
    EXPECT_EQ(f.resultadoEspacio, &espacio("PB_E01"));
    EXPECT_FALSE(f.esAgrupacion);
    const QStringList fila0 = {"Paredes Exteriores", "0.50", "-1.50", "-1.00", "0.80", "-0.20", "0.60"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(dameCelda(*f.sgConceptos, 0, c), fila0[c]);
    const QStringList total = {"18.00", "-54.00", "-36.00", "28.80", "-7.20", "21.60"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(f.totales[static_cast<std::size_t>(c)]->text(), total[c]);
    EXPECT_EQ(f.sgComponentes->rowCount(), 3);
    EXPECT_EQ(altoFilas(*f.sgComponentes), 75);
    EXPECT_EQ(dameCelda(*f.sgComponentes, 1, 0), "Ventana V1");
    EXPECT_EQ(dameCelda(*f.sgComponentes, 1, 6), "0.60");
    // Eight concept bars, the total row never charted.
    EXPECT_EQ(f.CheckConceptos->count(), 8);
    EXPECT_EQ(f.chartGrafico->dameGrafico().dameSeries().size(), 8u);
    f.CheckConceptos->item(2)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(f.chartGrafico->dameGrafico().dameSeries().size(), 7u);
    EXPECT_EQ(f.chartGrafico->dameGrafico().dameSeries()[2].nombre, "Puentes T\xE9rmicos");
    // The scale of every space: the largest month of any space is 10 kWh/m² of heating.
    EXPECT_NEAR(rango(*f.ChartCal).first, -10.5, 1e-5);
    EXPECT_NEAR(rango(*f.ChartRef).second, 10.5, 1e-5);
    EXPECT_NEAR(f.ChartCal->dameGrafico().dameSeries()[0].valores[0], -8, 1e-6);
    EXPECT_EQ(f.chartGrafico->dameTituloImagen(), "Desglose PB_E01");
    EXPECT_EQ(f.paginaRef[1]->grafico->dameTituloImagen(), "C. Ref. Ext. T=cte PB_E01");
    EXPECT_EQ(f.ChartRef->dameTituloImagen(), "D. Ref. PB_E01");
}

// "Kwh" multiplies every bar and both axis limits by the area (20 m²); "Kwh/m²" brings
// them back; the item already shown changes nothing.
TEST_F(FormularioEspacio, UnidadesIdaYVuelta) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    const auto antes = f.ChartCal->dameGrafico().dameSeries()[0].valores;
    f.rgUnidades->boton(0)->click();
    EXPECT_EQ(f.Label4->text(), QString::fromUtf8("Demanda mensual ( KWh/m²)"));
    f.rgUnidades->boton(1)->click();
    EXPECT_EQ(f.unidadesMostradas, 1);
    EXPECT_EQ(f.Label4->text(), "Demanda Mensual (KWh)");
    EXPECT_NEAR(f.ChartCal->dameGrafico().dameSeries()[0].valores[0], -160, 1e-4);
    EXPECT_NEAR(f.ChartRef->dameGrafico().dameSeries()[0].valores[6], 80, 1e-4);
    EXPECT_NEAR(rango(*f.ChartCal).first, -210, 1e-3);
    EXPECT_NEAR(rango(*f.ChartRef).second, 210, 1e-3);
    // Another space is drawn in the unit on show, with its own area.
    f.mostrarEnFormulario(espacio("PB E02"), maxMin());
    EXPECT_NEAR(f.ChartCal->dameGrafico().dameSeries()[0].valores[0], -300, 1e-4);
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    f.rgUnidades->boton(0)->click();
    EXPECT_EQ(f.Label4->text(), QString::fromUtf8("Demanda Mensual (KWh/m²)"));
    EXPECT_EQ(f.ChartCal->dameGrafico().dameSeries()[0].valores, antes);
    EXPECT_NEAR(rango(*f.ChartCal).first, -10.5, 1e-5);
}

// Which of the series a day chart shows.
TEST(SeriesDia, VisiblesPorSitioTipoYMarcas) {
    std::array<bool, filasConceptos> todas;
    todas.fill(true);
    std::array<bool, filasConceptos> dos{};
    dos[0] = dos[13] = true;
    struct Caso {
        const char* nombre;
        Sitio sitio;
        int tipo;
        std::array<bool, filasConceptos> marcadas;
        std::vector<int> visibles;
    };
    std::vector<int> sensibles, latentes;
    for (int r = 0; r < filasConceptos; ++r) {
        sensibles.push_back(r);
        latentes.push_back(kFilasSerie + r);
    }
    const Caso casos[] = {
        {"local sensible", Sitio::local, 0, todas, sensibles},
        {"local latente", Sitio::local, 1, todas, latentes},
        {"local total, dos marcas", Sitio::local, 2, dos, {36, 49}},
        {"sin marcas", Sitio::local, 0, {}, {}},
        {"ventilación", Sitio::ventilacion, 1, {}, {16, 34, 52}},
        {"batería", Sitio::bateria, 0, todas, {17, 35, 53}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto v = seriesVisibles(c.sitio, c.tipo, c.marcadas);
        std::vector<int> encendidas;
        for (int s = 0; s < 3 * kFilasSerie; ++s)
            if (v[static_cast<std::size_t>(s)])
                encendidas.push_back(s);
        EXPECT_EQ(encendidas, c.visibles);
    }
}

// The site radio greys the kind radio and the check list and shows the three curves of
// its row; "Local" goes back to the ticks and the kind.
TEST_F(FormularioEspacio, SitioTipoYListaDeSeries) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    PaginaDia& p = *f.paginaRef[0];
    EXPECT_EQ(p.grafico->dameGrafico().dameSeries().size(), 16u);
    EXPECT_EQ(p.rgTipo->numeroElementos(), 3);
    EXPECT_EQ(f.paginaCal[0]->rgTipo->numeroElementos(), 2);
    p.rgSitio->boton(1)->click();
    EXPECT_FALSE(p.rgTipo->isEnabled());
    EXPECT_FALSE(p.cbSeries->isEnabled());
    EXPECT_EQ(titulos(*p.grafico), (std::vector<std::string>{"Ventilaci\xF3n Sensible", "Ventilaci\xF3n Latente",
                                                              "Ventilaci\xF3n Total"}));
    p.rgSitio->boton(0)->click();
    EXPECT_TRUE(p.rgTipo->isEnabled());
    p.rgTipo->boton(2)->click();
    for (int r = 1; r < filasConceptos; ++r)
        p.cbSeries->item(r)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(titulos(*p.grafico), std::vector<std::string>{"Total"});
    // Total kind, row 0: the room's sensible plus latent load, s0, in July's peak hour.
    p.rgMes->boton(mesPuntaRef)->click();
    EXPECT_NEAR(p.grafico->dameGrafico().dameSeries()[0].valores[15], 4000, 1e-3);
    p.cbSeries->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(p.grafico->dameGrafico().dameSeries().empty());
    // The hourly axis: 5 % beyond the loads of the day shown, ticked or not.
    EXPECT_NEAR(rango(*p.grafico).second, 1.05 * 4000, 1e-3);
    EXPECT_NEAR(rango(*p.grafico).first, 0, 1e-3);
}

// A "Máximo de la suma" group searched on the shared chart ranges: its constant-
// temperature heating chart spans its own loads (twice -5000 W at 8 h of March), negatives
// included, and its coil table holds its coil peak; a space shown after it gets the axis
// of its own day again.
TEST_F(FormularioEspacio, EjeYBateriaDeUnaAgrupacionATemperaturaConstante) {
    UnionResEspacio grupo;
    grupo.ponNombre("Aulas");
    grupo.ponTipoUnion(1);
    grupo.ponMiembros({"PB_E01", "P1_E01"}, {&espacio("PB_E01"), &espacio("P1_E01")});
    grupo.sumarSuperficies();
    grupo.calcularPuntas(maxMin());
    TforResEspacio& f = *formulario;
    f.PageControl1->setCurrentIndex(2);
    static_cast<QTabWidget*>(f.tsPunta[1])->setCurrentIndex(0);
    struct Caso {
        const char* nombre;
        std::function<void()> mostrar;
        double punta;   // W, at 8 h of March
    };
    const Caso casos[] = {
        {"agrupaci\xF3n", [&] { f.mostrarEnFormulario(grupo, maxMin()); }, -10000},
        {"espacio despu\xE9s", [&] { f.mostrarEnFormulario(espacio("PB_E01"), maxMin()); }, -5000},
        {"agrupaci\xF3n otra vez", [&] { f.mostrarEnFormulario(grupo, maxMin()); }, -10000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.mostrar();
        PaginaDia& cal = *f.paginaCal[1];
        cal.rgMes->boton(mesPuntaCal)->click();
        ASSERT_FALSE(cal.grafico->dameGrafico().dameSeries().empty());
        EXPECT_NEAR(cal.grafico->dameGrafico().dameSeries()[0].valores[8], c.punta, 1e-3);
        double minimo = 0, maximo = 0;
        for (const auto& serie : cal.grafico->dameGrafico().dameSeries())
            for (double v : serie.valores) {
                minimo = std::min(minimo, v);
                maximo = std::max(maximo, v);
            }
        EXPECT_NEAR(rango(*cal.grafico).first, 1.05 * c.punta, 1e-3);
        EXPECT_LE(rango(*cal.grafico).first, minimo);
        EXPECT_GE(rango(*cal.grafico).second, maximo);
        // The coil table: the room's load, with no outdoor air, summed at the peak hour.
        EXPECT_EQ(desdeUnicode(dameCelda(*f.maximosCal[1]->sgMax[1], 1, 1)), formatoFijo(c.punta * 0.001, 2));
        EXPECT_EQ(f.maximosCal[1]->edtHora[1]->text(), "8");
        EXPECT_EQ(f.maximosCal[1]->edtMes[1]->text(), "3");
        if (&c == &casos[0]) {
            guardarCaptura(f, "agrupacion_punta_cte");
            static_cast<QTabWidget*>(f.tsPunta[1])->setCurrentIndex(2);
            guardarCaptura(f, "agrupacion_maximos_cte");
            static_cast<QTabWidget*>(f.tsPunta[1])->setCurrentIndex(0);
        }
        if (&c == &casos[1])
            guardarCaptura(f, "espacio_tras_agrupacion_punta_cte");
    }
}

// "Mostrar Máximo" puts the month radio on the yearly peak and locks it; unticked, the
// radio is free again. A space filled while it is ticked shows its own peak month.
TEST_F(FormularioEspacio, MostrarMaximoBloqueaElMes) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    PaginaDia& cal = *f.paginaCal[0];
    EXPECT_EQ(cal.mes(), 0);
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    EXPECT_EQ(cal.mes(), mesPuntaCal);
    EXPECT_FALSE(cal.rgMes->isEnabled());
    EXPECT_NEAR(cal.grafico->dameGrafico().dameSeries()[0].valores[8], -5000, 1e-3);
    f.mostrarEnFormulario(espacio("PB E02"), maxMin());
    EXPECT_EQ(cal.mes(), mesPuntaCal);
    EXPECT_FALSE(cal.rgMes->isEnabled());
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    EXPECT_TRUE(cal.rgMes->isEnabled());
    cal.rgMes->boton(0)->click();
    EXPECT_EQ(cal.mes(), 0);
    EXPECT_NEAR(cal.grafico->dameGrafico().dameSeries()[0].valores[8], -100, 1e-3);
}

// The peak tables in kW, the peak's hour and month, the area; heating tables have two
// value columns, cooling tables three.
TEST_F(FormularioEspacio, TablasDeMaximos) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    struct Caso { PaginaMaximos* pagina; Estacion estacion; int columnas; const char* mes; const char* hora; };
    const Caso casos[] = {{f.maximosCal[0], Estacion::calefaccion, 3, "3", "8"},
                          {f.maximosRef[0], Estacion::refrigeracion, 4, "7", "15"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columnas);
        const PicoCarga& local = espacio("PB_E01").damePico(Temperatura::variable, c.estacion, Criterio::local);
        EXPECT_EQ(c.pagina->edtSup->text(), "20.0");
        EXPECT_EQ(c.pagina->edtMes[0]->text(), c.mes);
        EXPECT_EQ(c.pagina->edtHora[0]->text(), c.hora);
        ASSERT_EQ(c.pagina->sgMax[0]->columnCount(), c.columnas);
        EXPECT_EQ(dameCelda(*c.pagina->sgMax[0], 0, 0), "KW");
        EXPECT_EQ(dameCelda(*c.pagina->sgMax[0], 0, 1), "Sensible");
        // The breakdown shows every row that makes up "Local", then the outdoor air at the coil.
        ASSERT_EQ(c.pagina->sgDMax[0]->rowCount(), 12);
        EXPECT_EQ(dameCelda(*c.pagina->sgDMax[0], 2, 0), QString::fromUtf8("Cond. Muros Int."));
        EXPECT_EQ(dameCelda(*c.pagina->sgDMax[0], 6, 0), QString::fromUtf8("Puentes Térmicos"));
        EXPECT_EQ(dameCelda(*c.pagina->sgDMax[0], 8, 0), QString::fromUtf8("Infiltración"));
        EXPECT_EQ(dameCelda(*c.pagina->sgDMax[0], 10, 0), QString::fromUtf8("Almacenamiento"));
        EXPECT_EQ(dameCelda(*c.pagina->sgDMax[0], 11, 0), QString::fromUtf8("Ventilación"));
        for (std::size_t k = 0; k < filasDesglose().size(); ++k)
            EXPECT_EQ(desdeUnicode(dameCelda(*c.pagina->sgDMax[0], int(k) + 1, 1)),
                      formatoFijo(local.cargasPunta[size_t(filasDesglose()[k].fila)][0] * 0.001, 2));
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 1; col < c.columnas; ++col)
                EXPECT_EQ(desdeUnicode(dameCelda(*c.pagina->sgMax[0], fila + 1, col)),
                          formatoFijo(local.cargasPunta[fila][col - 1] * 0.001, 2));
    }
    // The room's peak of -5000 W in kW.
    EXPECT_EQ(dameCelda(*f.maximosCal[0]->sgMax[0], 1, 1), "-5.00");
    f.PageControl1->setCurrentIndex(1);
    f.paginaCal[0]->rgMes->boton(mesPuntaCal)->click();
    guardarCaptura(f, "resultados_espacio_punta");
    static_cast<QTabWidget*>(f.tsPunta[0])->setCurrentIndex(2);
    guardarCaptura(f, "resultados_espacio_maximos");
    f.PageControl1->setCurrentIndex(0);
    guardarCaptura(f, "resultados_espacio_demanda");
}

// Without peak loads the two peak tabs are hidden.
TEST_F(FormularioEspacio, SinCargasPunta) {
    TforResEspacio& f = *formulario;
    f.ponOpciones(false, "");
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    EXPECT_TRUE(f.PageControl1->isTabVisible(0));
    EXPECT_FALSE(f.PageControl1->isTabVisible(1));
    EXPECT_FALSE(f.PageControl1->isTabVisible(2));
}

// A group of 20 m² and 25 m²: concepts, totals and months as area-weighted means of its
// members, components member after member, its own caption.
TEST_F(FormularioEspacio, Agrupacion) {
    UnionResEspacio grupo;
    grupo.ponNombre("G");
    grupo.ponMiembros({"PB_E01", "P1_E01"}, {&espacio("PB_E01"), &espacio("P1_E01")});
    grupo.sumarSuperficies();
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(grupo, maxMin());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Resultados de la agrupación - G"));
    EXPECT_TRUE(f.esAgrupacion);
    const auto& a = espacio("PB_E01").dameBalance();
    const auto& b = espacio("P1_E01").dameBalance();
    for (int fila = 0; fila < 8; ++fila)
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(fila * 10 + c);
            const double media = (20 * a.conceptos[fila].valores[c] + 25 * b.conceptos[fila].valores[c]) / 45;
            EXPECT_EQ(desdeUnicode(dameCelda(*f.sgConceptos, fila, c + 1)), formatoFijo(media, 2));
        }
    EXPECT_EQ(f.totales[0]->text(), "13.00");   // (20 x 18 + 25 x 9) / 45
    EXPECT_EQ(f.sgComponentes->rowCount(), 7);
    EXPECT_EQ(dameCelda(*f.sgComponentes, 3, 0), "Cubierta");
    // January: (20 x -8 + 25 x -5) / 45; the heating axis 5 % beyond the most negative month.
    EXPECT_NEAR(f.ChartCal->dameGrafico().dameSeries()[0].valores[0], -285.0 / 45, 1e-5);
    EXPECT_NEAR(rango(*f.ChartCal).first, -10.5, 1e-5);
    EXPECT_NEAR(rango(*f.ChartRef).second, 1.05 * 5, 1e-5);
    EXPECT_EQ(f.chartGrafico->dameTituloImagen(), "Desglose G");
    f.pcDemanda->setCurrentIndex(3);
    guardarCaptura(f, "agrupacion_componentes");
    f.pcDemanda->setCurrentIndex(1);
    guardarCaptura(f, "agrupacion_conceptos");
}

// The peak hour and month boxes of a group: "Suma de los máximos" adds peaks of different
// hours and months and leaves the eight boxes of each page empty; "Máximo de la suma"
// shows the hour and month of its summed peak (both members peak on 3 March at 8 h).
TEST_F(FormularioEspacio, MomentoDeLaPuntaDeUnaAgrupacion) {
    TforResEspacio& f = *formulario;
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        UnionResEspacio grupo;
        grupo.ponNombre("G");
        grupo.ponTipoUnion(tipo);
        grupo.ponMiembros({"PB_E01", "P1_E01"}, {&espacio("PB_E01"), &espacio("P1_E01")});
        grupo.sumarSuperficies();
        MaxMin rangos;
        grupo.calcularPuntas(rangos);
        f.mostrarEnFormulario(espacio("PB_E01"), maxMin());   // a space fills every box first
        f.mostrarEnFormulario(grupo, maxMin());
        for (int t = 0; t < 2; ++t)
            for (PaginaMaximos* pagina : {f.maximosCal[t], f.maximosRef[t]})
                for (int criterio = 0; criterio < 2; ++criterio) {
                    SCOPED_TRACE(t * 10 + criterio);
                    EXPECT_EQ(pagina->edtMes[criterio]->text().isEmpty(), tipo == 0);
                    EXPECT_EQ(pagina->edtHora[criterio]->text().isEmpty(), tipo == 0);
                }
        if (tipo == 1) {
            EXPECT_EQ(f.maximosCal[0]->edtMes[0]->text(), "3");
            EXPECT_EQ(f.maximosCal[0]->edtHora[0]->text(), "8");
            EXPECT_EQ(dameCelda(*f.maximosCal[0]->sgMax[0], 1, 1), "-10.00");
        }
    }
}

// A space of 12 components: the grid stops at 225 px and scrolls.
TEST_F(FormularioEspacio, TopeDeLaTablaDeComponentes) {
    std::string t = "20.000000\nConcepto, a, b, c, d, e, f\n";
    for (int i = 0; i < 9; ++i)
        t += "C" + std::to_string(i) + ", 1, 2, 3, 4, 5, 6\n";
    t += "\nNumero de Componentes\n12\nComponente, a, b, c, d, e, f\n";
    for (int i = 0; i < 12; ++i)
        t += "Componente de un nombre mucho m\xE1s largo " + std::to_string(i) + ", 1, 2, 3, 4, 5, 6\n";
    FicheroResultados fichero;
    ASSERT_TRUE(fichero.abrirTexto(t));
    ResEspacio e("Grande");
    e.leerDesglose(fichero.dameFichero());
    ASSERT_EQ(e.dameNumComponentes(), 12);
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(e, maxMin());
    EXPECT_EQ(f.sgComponentes->rowCount(), 12);
    EXPECT_EQ(altoFilas(*f.sgComponentes), 225);
    EXPECT_EQ(f.sgComponentes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f.sgComponentes->columnWidth(0), anchoColumnaNombre("Componente de un nombre mucho m\xE1s largo 10"));
}

// Results about to be deleted are forgotten: the month and units handlers then change
// nothing and read nothing.
TEST_F(FormularioEspacio, ResultadosOlvidados) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    const auto antes = f.paginaCal[0]->grafico->dameGrafico().dameSeries()[0].valores;
    f.olvidarResultados();
    resultados.reset();
    f.paginaCal[0]->rgMes->boton(mesPuntaCal)->click();
    f.rgUnidades->boton(1)->click();
    EXPECT_EQ(f.paginaCal[0]->grafico->dameGrafico().dameSeries()[0].valores, antes);
    EXPECT_EQ(f.unidadesMostradas, 0);
    EXPECT_EQ(f.resultadoEspacio, nullptr);
}

// Which of the building form's series a day chart shows.
TEST(SeriesDia, VisiblesDelEdificio) {
    std::array<bool, filasEdificio> todas;
    todas.fill(true);
    std::array<bool, filasEdificio> dos{};
    dos[0] = dos[12] = true;
    struct Caso {
        const char* nombre;
        Sitio sitio;
        int tipo;
        std::array<bool, filasEdificio> marcadas;
        std::vector<int> visibles;
    };
    std::vector<int> latentes;
    for (int r = 0; r < filasEdificio; ++r)
        latentes.push_back(kFilasSerieEdificio + r);
    const Caso casos[] = {
        {"local latente", Sitio::local, 1, todas, latentes},
        {"local total, dos marcas", Sitio::local, 2, dos, {34, 46}},
        {"sin marcas", Sitio::local, 0, {}, {}},
        {"ventilaci\xF3n", Sitio::ventilacion, 1, {}, {15, 32, 49}},
        {"bater\xED" "a", Sitio::bateria, 0, todas, {16, 33, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto v = seriesVisiblesEdificio(c.sitio, c.tipo, c.marcadas);
        std::vector<int> encendidas;
        for (int s = 0; s < 3 * kFilasSerieEdificio; ++s)
            if (v[static_cast<std::size_t>(s)])
                encendidas.push_back(s);
        EXPECT_EQ(encendidas, c.visibles);
    }
    EXPECT_STREQ(tituloSerieEdificio(1), "Cond. Muros");
    EXPECT_STREQ(tituloSerieEdificio(17 + 15), "Ventilaci\xF3n Latente");
    EXPECT_STREQ(tituloSerieEdificio(34 + 16), "Bater\xED" "a Total");
    EXPECT_STREQ(tituloSerieEdificio(13), "Puentes T\xE9rmicos");
    EXPECT_STREQ(tituloSerieEdificio(14), "Almacenamiento");
    EXPECT_EQ(colorSerieEdificio(17 + 16).azul, 255);
}

// The building form's peak pages stay hidden; driven all the same, they show the days of
// the group of all spaces: "Mostrar Máximo" goes to the group's peak month and locks the
// radio, the site radio shows its row, and the peak method is one item on both pages.
// Every space peaks in the same hour, so the sum of the peaks equals the peak of the sum.
TEST_F(FormularioEspacio, PuntasOcultasDelEdificio) {
    ResEdificio& edificio = *resultados->dameResultadoEdificio();
    UnionResEspacio& grupo = edificio.dameAgrupacionEdificio();
    TforResEdificio f;
    f.mostrarEnFormulario(edificio);
    EXPECT_FALSE(f.PageControl1->isTabVisible(1));
    EXPECT_FALSE(f.PageControl1->isTabVisible(2));
    EXPECT_FALSE(f.pcPunta->isVisibleTo(&f));
    EXPECT_EQ(f.PageControl1->tabText(1), "Carga Punta a T Var.");
    EXPECT_EQ(f.PageControl1->tabText(2), "Cargar Punta a T Cte.");
    EXPECT_EQ(f.paginaCal->grafico->dameTituloImagen(), "Carga Punta Cal.");
    EXPECT_EQ(f.paginaRef->grafico->dameTituloImagen(), "Carga Punta Ref.");
    PaginaPuntaEdificio& cal = *f.paginaCal;
    PaginaPuntaEdificio& ref = *f.paginaRef;
    EXPECT_EQ(titulos(*cal.grafico).size(), static_cast<std::size_t>(filasEdificio));
    // "Suma de los máximos" leaves the group without a peak month of its own.
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    EXPECT_EQ(cal.mes(), 0);
    EXPECT_FALSE(cal.rgMes->isEnabled());
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    ref.rgMaximo->boton(1)->click();
    EXPECT_EQ(cal.rgMaximo->indice(), 1);
    EXPECT_EQ(grupo.dameTipoUnion(), 1);
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    QTest::mouseClick(ref.cbMaximo, Qt::LeftButton);
    EXPECT_EQ(cal.mes(), mesPuntaCal);
    EXPECT_EQ(ref.mes(), mesPuntaRef);
    EXPECT_FALSE(cal.rgMes->isEnabled());
    const CargasDia dia = grupo.mostrarCargasHorariasEdificio(mesPuntaRef, mesPuntaCal);
    const double sumaCal = aSeriesEdificio(dia.calefaccion)[0][8];
    const double sumaRef = aSeriesEdificio(dia.refrigeracion)[0][15];
    EXPECT_LT(sumaCal, -5000 * 3 + 1);
    EXPECT_GT(sumaRef, 4000 * 3 - 1);
    EXPECT_NEAR(cal.grafico->dameGrafico().dameSeries()[0].valores[8], sumaCal, 1e-3);
    EXPECT_NEAR(ref.grafico->dameGrafico().dameSeries()[0].valores[15], sumaRef, 1e-3);
    cal.rgMaximo->boton(0)->click();
    EXPECT_EQ(ref.rgMaximo->indice(), 0);
    EXPECT_EQ(grupo.dameTipoUnion(), 0);
    EXPECT_NEAR(cal.grafico->dameGrafico().dameSeries()[0].valores[8], sumaCal, 1e-3);
    EXPECT_NEAR(ref.grafico->dameGrafico().dameSeries()[0].valores[15], sumaRef, 1e-3);

    ref.rgSitio->boton(1)->click();
    EXPECT_FALSE(ref.rgTipo->isEnabled());
    EXPECT_EQ(titulos(*ref.grafico), (std::vector<std::string>{"Ventilaci\xF3n Sensible", "Ventilaci\xF3n Latente",
                                                                "Ventilaci\xF3n Total"}));
    ref.rgSitio->boton(0)->click();
    ref.rgTipo->boton(1)->click();
    EXPECT_EQ(titulos(*ref.grafico).front(), "Total");
    EXPECT_TRUE(ref.dameVisibles()[kFilasSerieEdificio]);
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    EXPECT_TRUE(cal.rgMes->isEnabled());
    cal.rgMes->boton(0)->click();
    EXPECT_GT(cal.grafico->dameGrafico().dameSeries()[0].valores[8], sumaCal);

    f.PageControl1->setTabVisible(1, true);
    f.pcPunta->setVisible(true);
    f.PageControl1->setCurrentIndex(1);
    QTest::mouseClick(cal.cbMaximo, Qt::LeftButton);
    guardarCaptura(f, "resultados_edificio_punta");
    f.olvidarResultados();
    cal.rgMes->boton(3)->click();
    ref.rgMaximo->boton(1)->click();
}

// Pages kept with hidden tabs and never filled: "Gráfico 2" of the space form.
TEST_F(FormularioEspacio, PaginaGrafico2Oculta) {
    TforResEspacio& f = *formulario;
    f.mostrarEnFormulario(espacio("PB_E01"), maxMin());
    const int indice = f.pcDemanda->indexOf(f.Chart1);
    ASSERT_GE(indice, 0);
    EXPECT_EQ(f.pcDemanda->tabText(indice), aUnicode("Gr\xE1" "fico 2"));
    EXPECT_FALSE(f.pcDemanda->isTabVisible(indice));
    EXPECT_FALSE(f.Chart1->tieneGrafico());
}
