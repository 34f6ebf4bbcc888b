// The demand results loader: the engine's results file into the result tree and the
// building, floor and space results; the hourly walk over the model with its window files.
#include "Entorno.h"

#include <cmath>

#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/tests/FicheroVentanaPrueba.h"
#include "results/LecturaResultados.h"
#include "common/Version.h"

namespace {

// A stand-in of the building model: containers by name, spaces with an area, windows
// with an opening type.
class EspacioModelo : public Contenedor {
public:
    EspacioModelo(const std::string& n, double area) : Contenedor(n), area_(area) { tipo = 2; }
    // The hourly walk copies this figure into the space's result, where it replaces the area read
    // from the results file.
    double dameArea() override { return area_; }

private:
    double area_;
};

class VentanaModelo : public ObjetoBase {
public:
    explicit VentanaModelo(const std::string& n) : ObjetoBase(n) { tipo = 4; }
    // A property other than these two leaves v as the caller passed it. "Hueco" returns a text
    // made from the window's name, so a test can tell which window the opening type came from.
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "Nombre") v = nombre;
        if (p == "Hueco") v = "Hueco " + nombre;
    }
};

// The raw pointer is taken before the move, because hijo no longer holds the object afterwards.
// The parent owns the child, so the returned pointer must not be deleted and is good only while
// the parent keeps it.
Contenedor* anadir(Contenedor& padre, std::unique_ptr<Contenedor> hijo) {
    Contenedor* h = hijo.get();
    padre.anadirHijo(std::move(hijo));
    return h;
}

void anadirVentanas(Contenedor& superficie, const std::vector<std::string>& nombres) {
    for (const auto& n : nombres) superficie.anadirHijo(std::make_unique<VentanaModelo>(n));
}

// A window file of the run: hour i holds i + c / 1000 in column c.
std::string ficheroVentana(const std::string& nombre, double area) {
    // A single value tells both its row and its column: hour 120 holds 120.002 in column 2.
    // Columns 1 and 2 of the same hour therefore add up to 240.003, the kind of sum the series
    // checks below expect.
    return ficheroVentanaPunta(nombre, area, [](int i, int c) { return i + c * 0.001; });
}

}  // namespace

class ResultadosTest : public EntornoResultados {};

TEST_F(ResultadosTest, FicheroDelMotorEnArbolYResultados) {
    copiarARes("demanda.res", "Demanda.res");
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", "Proyecto"));
    EXPECT_EQ(ui.numeroMensajes(), 0u);

    // Tree: "Edificio", floors without quotes, spaces, then "Agrupaciones".
    const auto& raices = r.dameArbol().dameRaices();
    ASSERT_EQ(raices.size(), 2u);
    EXPECT_EQ(raices[0]->texto, "Edificio");
    EXPECT_EQ(raices[0]->imagen, 6);
    EXPECT_EQ(raices[1]->texto, "Agrupaciones");
    EXPECT_EQ(raices[1]->imagen, 58);
    ASSERT_EQ(raices[0]->hijos.size(), 2u);
    EXPECT_EQ(raices[0]->hijos[0]->texto, "PB");
    EXPECT_EQ(raices[0]->hijos[1]->texto, "P1");
    ASSERT_EQ(raices[0]->hijos[0]->hijos.size(), 2u);
    EXPECT_EQ(raices[0]->hijos[0]->hijos[0]->texto, "PB_E01");
    EXPECT_EQ(raices[0]->hijos[0]->hijos[1]->texto, "PB E02");
    EXPECT_EQ(raices[0]->hijos[1]->hijos[0]->texto, "P1_E01");
    EXPECT_EQ(r.dameNumPlantas(), 2);

    // Building block.
    ResEdificio& e = *r.dameResultadoEdificio();
    const BloqueEdificio& b = e.dameBloque();
    EXPECT_NEAR(b.anualCal, -33.333333, 1e-5);
    EXPECT_NEAR(b.anualRef, 8.333333, 1e-5);
    EXPECT_NEAR(b.mensualCal[0], -8.428571, 1e-5);
    EXPECT_NEAR(b.mensualRef[6], 3.095238, 1e-5);
    ASSERT_EQ(b.numEspacios, 3);
    // Three spaces give four rows, since the TOTAL line is kept as the last one. Loops over the
    // spaces must stop at numEspacios.
    ASSERT_EQ(b.filas.size(), 4u);
    EXPECT_EQ(b.filas[0].nombre, "PB_E01");
    EXPECT_EQ(b.filas[1].multiplicador, 2);
    EXPECT_NEAR(b.filas[1].calefaccion, -40, 1e-5);
    // The total counts multipliers: 20 + 2 * 30 + 25 = 105 m2, with the second space taken twice.
    EXPECT_NEAR(b.filas[3].area, 105, 1e-5);
    EXPECT_NEAR(b.filas[3].calefaccion, -33.333333, 1e-5);
    EXPECT_NEAR(e.dameAreaTotal(), 105, 1e-5);
    // The building figures are the multiplied zones over the reported area.
    double suma = 0;
    // The loop leaves out row 3, the total, which would otherwise be counted on top of its own
    // parts.
    for (int i = 0; i < 3; ++i) suma += b.filas[i].multiplicador * b.filas[i].area * b.filas[i].calefaccion;
    EXPECT_NEAR(suma / b.dameAreaTotal(), b.anualCal, 1e-4);
    float nZonas = 0;
    e.dameReal("nZonas", nZonas);
    EXPECT_EQ(nZonas, 3);

    // Spaces: order in the file, balance and monthly lines.
    auto* e1 = dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(raices[0]->hijos[0]->hijos[0].get()));
    // The tree holds plain nodes, and the result behind one comes back as a base pointer. The cast
    // gives null when the node stands for something other than a space, which the assertion below
    // catches before the pointers are used.
    auto* e2 = dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(raices[0]->hijos[0]->hijos[1].get()));
    auto* e3 = dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(raices[0]->hijos[1]->hijos[0].get()));
    ASSERT_TRUE(e1 && e2 && e3);
    // The index starts at 0 and runs on across floors: two spaces on PB put the first space of P1
    // at 2.
    EXPECT_EQ(e3->dameIndiceEspacio(), 2);
    EXPECT_EQ(e1->dameBalance().conceptos[0].nombre, "Paredes Exteriores");
    EXPECT_EQ(e1->dameBalance().conceptos[8].nombre, "TOTAL");
    EXPECT_NEAR(e2->dameBalance().conceptos[8].valores[1], -108, 1e-5);
    EXPECT_EQ(e1->dameNumComponentes(), 3);
    EXPECT_EQ(e2->dameNumComponentes(), 0);
    EXPECT_EQ(e3->dameBalance().componentes[3].nombre, "Ventana Sur 2");
    EXPECT_NEAR(e3->dameBalance().componentes[3].valores[5], 0.6, 1e-5);
    EXPECT_NEAR(e2->dameDemandaMensualCal()[11], -8, 1e-6);
    EXPECT_NEAR(e3->dameDemandaMensualRef()[4], 1, 1e-6);
    // Each space's months add up to its annual row.
    const ResEspacio* espacios[3] = {e1, e2, e3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        float cal = 0;
        // The months are per m2 of one space, without its multiplier: the second space adds up to
        // -40, not -80, although its multiplier is 2.
        for (float v : espacios[i]->dameDemandaMensualCal()) cal += v;
        EXPECT_NEAR(cal, b.filas[i].calefaccion, 1e-4);
    }
    // The monthly range of all spaces.
    EXPECT_NEAR(e.dameMaxMin().dameRango("EspMInv").minimo, -10, 1e-6);
    EXPECT_NEAR(e.dameMaxMin().dameRango("EspMVer").maximo, 5, 1e-6);
    // The limit carries no sign, so one value can bound both sides of a chart: here 10, from the
    // -10 of heating, against a cooling maximum of 5.
    EXPECT_NEAR(e.dameMaxMin().dameLimiteMensual(), 10, 1e-6);
}

TEST_F(ResultadosTest, PlantaSinEspaciosYFicheroConFinDeLineaWindows) {
    // A floor head with no zones, and the whole file with CR LF line ends.
    std::string t = leerFixture("demanda.res");
    const std::string marca = "RESULTADOS A NIVEL EDIFICIO";
    // Placed just before the building block, the extra floor comes after P1 in the file, so the
    // existing floors keep their positions and the new one is third.
    t.insert(t.find(marca), "Vacia\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n0\n");
    // The 19 characters are the heading, its line feed and the digit. The count has to grow with
    // the inserted floor, since the file announces how many floors follow. Both edits look for
    // bare line feeds and so must come before the change to CR LF.
    t.replace(t.find("Numero de plantas\n2"), 19, "Numero de plantas\n3");
    std::string crlf;
    for (char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    escribirEn("res/Demanda.res", crlf);
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    const auto& plantas = r.dameArbol().dameRaices()[0]->hijos;
    ASSERT_EQ(plantas.size(), 3u);
    EXPECT_EQ(plantas[2]->texto, "Vacia");
    EXPECT_TRUE(plantas[2]->hijos.empty());
    EXPECT_NEAR(r.dameResultadoEdificio()->dameBloque().anualRef, 8.333333, 1e-5);
    auto* e3 = dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(plantas[1]->hijos[0].get()));
    ASSERT_NE(e3, nullptr);
    // P1 comes before the added floor and the building block after it, so right values in both
    // show that the empty floor took up exactly its own lines.
    EXPECT_NEAR(e3->dameDemandaMensualRef()[6], 5, 1e-6);
    EXPECT_EQ(e3->dameBalance().componentes[0].nombre, "Cubierta");
}

TEST_F(ResultadosTest, FicheroAusenteOTruncadoNoDejaNada) {
    struct Caso {
        const char* nombre;
        std::size_t longitud;   // bytes of the fixture kept; 0: no file
    };
    const std::string t = leerFixture("demanda.res");
    // The cuts fall in successive sections of the file. No floor of the fixture has 3 zones, so
    // searching for that count finds the building block, and adding 5 ends the text inside the
    // heading, after "Numer". The last cut loses the final 40 bytes, when almost everything has
    // already been read.
    const Caso casos[] = {{"sin fichero", 0}, {"cortado en una zona", 600},
                          {"cortado en el bloque del edificio", t.find("Numero de zonas\n3") + 5},
                          {"cortado en los meses por zonas", t.size() - 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove(raiz + "res/Demanda.res");
        if (c.longitud) escribirEn("res/Demanda.res", t.substr(0, c.longitud));
        // Messages pile up in ui across cases, so the count of one below holds only if the list
        // starts empty.
        ui.vaciar();
        Resultados r(*directorios);
        EXPECT_FALSE(r.cargarFicheroRes("Demanda", ""));
        // Loading is all or nothing: even when floors and spaces were read before the cut, neither
        // the building result nor a tree node remains.
        EXPECT_EQ(r.dameResultadoEdificio(), nullptr);
        EXPECT_TRUE(r.dameArbol().dameRaices().empty());
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, "Los resultados no se pueden visualizar.\n");
    }
}

// Each space takes its area from the building's table by spaces (a name with blanks
// included), before and without the hourly walk; the walk then sets the model's area.
TEST_F(ResultadosTest, SuperficiesDeLaTablaDeEspacios) {
    copiarARes("demanda.res", "Demanda.res");
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    struct Caso {
        int planta, espacio;
        const char* nombre;
        float tabla, modelo;   // modelo < 0: not in the model
    };
    // The first space has 22.5 in the model against 20 in the table, which shows which source is
    // in use. The third is left out of the model and must keep its 25 after the walk.
    const Caso casos[] = {{0, 0, "PB_E01", 20, 22.5f}, {0, 1, "PB E02", 30, 30}, {1, 0, "P1_E01", 25, -1}};
    // The space is looked up through the tree on each call, so the same lambda serves before and
    // after the walk without holding on to a pointer from before it.
    auto espacio = [&](const Caso& c) {
        const auto& plantas = r.dameArbol().dameRaices()[0]->hijos;
        return dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(plantas[c.planta]->hijos[c.espacio].get()));
    };
    Contenedor modelo("Edificio");
    Contenedor* pb = anadir(modelo, std::make_unique<Contenedor>("PB"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NE(espacio(c), nullptr);
        EXPECT_EQ(espacio(c)->dameNombre(), c.nombre);
        EXPECT_NEAR(espacio(c)->dameSuperficie(), c.tabla, 1e-5);
        if (c.modelo >= 0) anadir(*pb, std::make_unique<EspacioModelo>(c.nombre, c.modelo));
    }
    r.cargarResultadosHorarios(modelo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(espacio(c)->dameSuperficie(), c.modelo >= 0 ? c.modelo : c.tabla, 1e-5);
    }
}

TEST_F(ResultadosTest, RecorridoHorarioConVentanasYPlantasAusentes) {
    copiarARes("demanda.res", "Demanda.res");
    // Model: floor "PB" with both spaces, a floor without spaces, and no floor "P1".
    Contenedor modelo("Edificio");
    Contenedor* pb = anadir(modelo, std::make_unique<Contenedor>("PB"));
    // This floor exists in the model but not in the results: the walk has to pass over it without
    // disturbing the floors that match by name.
    anadir(modelo, std::make_unique<Contenedor>("Azotea"));
    Contenedor* e1 = anadir(*pb, std::make_unique<EspacioModelo>("PB_E01", 20));
    Contenedor* e2 = anadir(*pb, std::make_unique<EspacioModelo>("PB E02", 30));
    // Window files are numbered by the order of the walk through spaces and walls, not by window
    // name. V1 and V2 take 001 and 002, "Suelo" has no windows and uses no number, "V 3" takes
    // 003, and V4 in the next space takes 004.
    anadirVentanas(*anadir(*e1, std::make_unique<Contenedor>("Muro1")), {"V1", "V2"});
    anadir(*e1, std::make_unique<Contenedor>("Suelo"));
    anadirVentanas(*anadir(*e1, std::make_unique<Contenedor>("Muro3")), {"V 3"});
    anadirVentanas(*anadir(*e2, std::make_unique<Contenedor>("Muro1")), {"V4"});
    escribirEn("tmp/V001.txt", ficheroVentana("V1", 1.5));
    // V002.txt is not written. V2 still gets its node and its number, so the files after it stay
    // matched to their windows.
    escribirEn("tmp/V003.txt", ficheroVentana("V 3 con blancos", 2.25));
    escribirEn("tmp/V004.txt", ficheroVentana("V4", 4));
    // Series 0 holds -1, -2 and -3 W for the three spaces and the other series hold 0, so a peak
    // shows which space's block it was read from.
    escribirCargas(raiz + "tmp/Cargas1.TV", 3, [](int e, int r, int s, int h) { return s == 0 ? -(e + 1.0f) : 0; });
    escribirCargas(raiz + "tmp/Cargas1.TC", 3, [](int, int, int, int) { return 0.0f; });

    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    // The number of cases has to be set before the walk, which opens the hourly load files for
    // that many cases. With 1, the pair of case 1 is open and those of cases 2 and 3 are not.
    r.ponNumCasos(1);
    r.cargarResultadosHorarios(modelo);

    EXPECT_TRUE(r.dameFicheroCargas(1, false).estaAbierto());
    EXPECT_TRUE(r.dameFicheroCargas(1, true).estaAbierto());
    EXPECT_FALSE(r.dameFicheroCargas(2, false).estaAbierto());
    EXPECT_FALSE(r.dameFicheroCargas(3, true).estaAbierto());

    const auto& plantas = r.dameArbol().dameRaices()[0]->hijos;
    const auto& nodoE1 = plantas[0]->hijos[0];
    // Windows hang straight from their space: the walls of the model get no nodes, and the windows
    // of Muro1 and Muro3 share one list.
    ASSERT_EQ(nodoE1->hijos.size(), 3u);
    EXPECT_EQ(nodoE1->hijos[2]->texto, "V 3");
    EXPECT_EQ(nodoE1->hijos[2]->imagen, 2);
    auto* v3 = dynamic_cast<ResVentana*>(r.buscarObjetoNodo(nodoE1->hijos[2].get()));
    ASSERT_NE(v3, nullptr);
    // The heading's name holds blanks: the rows are read where they stand.
    EXPECT_EQ(v3->dameNombreMotor(), "V 3 con blancos");
    EXPECT_NEAR(v3->dameArea(), 2.25, 1e-6);
    EXPECT_EQ(v3->dameTipoHueco(), "Hueco V 3");
    // January's heating day and July's cooling day (columns 1 + 2 for the first series).
    const int invierno = ResVentana::primeraHoraInvierno, verano = ResVentana::primeraHoraVerano;
    // Series 0 to 7 belong to the summer day and 8 to 15 repeat them for winter. The first of each
    // group adds columns 1 and 2: at hour 120 that is 120.001 + 120.002 = 240.003. Offsets 6 and 7
    // take columns 13 and 14 as they stand, so series 15 at noon is 132.014.
    EXPECT_NEAR(v3->dameValorSerie(8, 0), 2 * invierno + 0.003, 1e-3);
    EXPECT_NEAR(v3->dameValorSerie(0, 24), 2 * (verano + 24) + 0.003, 1e-3);
    EXPECT_NEAR(v3->dameValorSerie(6, 0), verano + 0.013, 1e-3);
    EXPECT_NEAR(v3->dameValorSerie(7, 12), verano + 12 + 0.014, 1e-3);
    EXPECT_NEAR(v3->dameValorSerie(15, 12), invierno + 12 + 0.014, 1e-3);
    auto* v4 = dynamic_cast<ResVentana*>(r.buscarObjetoNodo(plantas[0]->hijos[1]->hijos[0].get()));
    ASSERT_NE(v4, nullptr);
    EXPECT_NEAR(v4->dameArea(), 4, 1e-6);
    // The missing floor of the model leaves its space without files, peaks or windows.
    auto* e3 = dynamic_cast<ResEspacio*>(r.buscarObjetoNodo(plantas[1]->hijos[0].get()));
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->dameFichero(Temperatura::variable), nullptr);
    EXPECT_TRUE(plantas[1]->hijos[0]->hijos.empty());
    // Areas from the model, the all-spaces group of the spaces walked.
    UnionResEspacio& todos = r.dameResultadoEdificio()->dameAgrupacionEdificio();
    // The group is filled by the walk, so P1_E01, which the model lacks, is not a member although
    // its result was loaded from the file.
    EXPECT_EQ(todos.dameMiembros().size(), 2u);
    // 20 + 30 = 50: the group adds the model's areas without the multiplier of 2 that the second
    // space has in the building table.
    EXPECT_NEAR(todos.dameSuperficie(), 50, 1e-6);
    EXPECT_EQ(todos.dameNumComponentes(), 3);
    // Second space: local heating peak -2 W from its own block of the file.
    auto* e2r = todos.dameMiembros()[1];
    // Reading the first space's block by mistake would give -1 here, and the third's would give
    // -3.
    EXPECT_EQ(e2r->damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).cargasPunta[0][2], -2);
}

// Hourly files of the older 19-series day for the three spaces of the results: both are
// refused, each with a message naming it; no space gets a peak. The files of today's day
// give the peaks again.
TEST_F(ResultadosTest, CargasHorariasDeOtroTamanoSeRechazan) {
    copiarARes("demanda.res", "Demanda.res");
    Contenedor modelo("Edificio");
    Contenedor* pb = anadir(modelo, std::make_unique<Contenedor>("PB"));
    anadir(*pb, std::make_unique<EspacioModelo>("PB_E01", 20));
    anadir(*pb, std::make_unique<EspacioModelo>("PB E02", 30));
    // Records below kRegistrosCalefaccion are heating and carry -500, the rest are cooling with
    // 500. The sign keeps the two seasons apart in the peaks.
    auto valor = [](int, int r, int s, int) { return s == 0 ? (r < kRegistrosCalefaccion ? -500.0f : 500.0f) : 0; };
    for (const char* n : {"tmp/Cargas1.TV", "tmp/Cargas1.TC"}) {
        escribirCargas(raiz + n, 3, valor);
        // Resizing keeps the leading bytes, so the file still starts with plausible loads and its
        // length is what gives it away: 3 spaces by records by 19 series by 24 hours by 4 bytes a
        // value.
        std::filesystem::resize_file(raiz + n, 3 * kRegistrosPorEspacio * 19 * 24 * 4);
    }
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    r.ponNumCasos(1);
    r.cargarResultadosHorarios(modelo);
    const auto mensajes = ui.dameMensajes();
    ASSERT_EQ(mensajes.size(), 2u);
    // The messages come in the order in which the files are tried, TV before TC, and each must
    // hold the full path, not just the name.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string fichero = directorios->dameRutaTMP(i == 0 ? "Cargas1.TV" : "Cargas1.TC");
        EXPECT_NE(mensajes[i].texto.find(fichero), std::string::npos) << mensajes[i].texto;
        EXPECT_NE(mensajes[i].texto.find("No se muestran las cargas punta"), std::string::npos);
        EXPECT_EQ(mensajes[i].titulo, "Error");
    }
    EXPECT_FALSE(r.dameFicheroCargas(1, false).estaAbierto());
    EXPECT_FALSE(r.dameFicheroCargas(1, true).estaAbierto());
    UnionResEspacio& todos = r.dameResultadoEdificio()->dameAgrupacionEdificio();
    ASSERT_EQ(todos.dameMiembros().size(), 2u);
    // The spaces are still walked and grouped when the loads are refused. A mesPuntaAnual of -1
    // marks a peak that was not found.
    for (const ResEspacio* e : todos.dameMiembros())
        for (const PicoCarga& p : e->damePicos()) EXPECT_EQ(p.mesPuntaAnual, -1);

    ui.vaciar();
    for (const char* n : {"tmp/Cargas1.TV", "tmp/Cargas1.TC"}) escribirCargas(raiz + n, 3, valor);
    // A new Resultados starts without the refused files or their empty peaks, so what it shows
    // comes from the rewritten files alone.
    Resultados nuevos(*directorios);
    ASSERT_TRUE(nuevos.cargarFicheroRes("Demanda", ""));
    nuevos.ponNumCasos(1);
    nuevos.cargarResultadosHorarios(modelo);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    const ResEspacio* e = nuevos.dameResultadoEdificio()->dameAgrupacionEdificio().dameMiembros().front();
    EXPECT_FLOAT_EQ(e->damePico(Temperatura::variable, Estacion::calefaccion, Criterio::local).cargasPunta[0][2], -500);
}

// Window files the loader cannot read whole are told in one message, each with its path
// and why; a day whose rows came before the fault is shown, the other is 0. A whole file
// is not named.
TEST_F(ResultadosTest, FicherosDeVentanaIlegiblesSeNombran) {
    copiarARes("demanda.res", "Demanda.res");
    Contenedor modelo("Edificio");
    Contenedor* pb = anadir(modelo, std::make_unique<Contenedor>("PB"));
    Contenedor* e1 = anadir(*pb, std::make_unique<EspacioModelo>("PB_E01", 20));
    anadirVentanas(*anadir(*e1, std::make_unique<Contenedor>("Muro1")), {"V1", "V2", "V3", "V4"});
    const int invierno = ResVentana::primeraHoraInvierno, verano = ResVentana::primeraHoraVerano;
    std::string torcido = ficheroVentana("V3", 1);
    const std::size_t fila50 = torcido.find("\n50 ");
    torcido.replace(fila50, 5, "\n5x ");
    struct Caso {
        const char* nombre;
        std::string texto;
        const char* motivo;   // none: read whole
        bool invierno, verano;
    };
    // V2 stops after 3144 + 10 = 3154 rows: winter, hours 120 to 144, is complete, while summer
    // has ten of its rows and is shown as 0 rather than in part. The accented literals are split
    // because an "a" straight after \xED would be read as part of the hexadecimal escape.
    const Caso casos[] = {
        {"V1", ficheroVentana("V1", 1), nullptr, true, true},
        {"V2", ficheroVentanaPunta("V2", 1, [](int i, int c) { return i + c * 0.001; }, verano + 10),
         ": tiene 3154 horas de las 4032 del c\xE1lculo. Su d\xED" "a de verano se muestra a cero.", true, false},
        {"V3", torcido, ": la l\xEDnea 52 no tiene los 15 n\xFAmeros de la fila de la hora 50. Sus dos d\xED" "as se muestran a cero.",
         false, false},
        {"V4", "", ": est\xE1 vac\xEDo. Sus dos d\xED" "as se muestran a cero.", false, false},
    };
    // The file numbers follow the order in which the windows were added to the wall, so row i of
    // the table belongs to window i + 1.
    for (int i = 0; i < 4; ++i) escribirEn("tmp/V00" + std::to_string(i + 1) + ".txt", casos[i].texto);
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    r.ponNumCasos(1);
    // The list is emptied after the load, so the one message counted below comes from the walk.
    // The hourly load files are absent here and add no message of their own.
    ui.vaciar();
    r.cargarResultadosHorarios(modelo);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    const std::string mensaje = ui.ultimoMensaje().texto;
    const auto& nodos = r.dameArbol().dameRaices()[0]->hijos[0]->hijos[0]->hijos;
    ASSERT_EQ(nodos.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nombre);
        const std::string ruta = directorios->dameRutaTMP("V00" + std::to_string(i + 1) + ".txt");
        const std::string linea = "No se puede leer del todo el fichero de resultados de la ventana " +
                                  std::string(c.nombre) + " (" + ruta + ")" + (c.motivo ? c.motivo : "");
        // Both sides are booleans: a window with a reason must have its full line in the message,
        // and V1, which has none, must not be named at all.
        EXPECT_EQ(mensaje.find(linea) != std::string::npos, c.motivo != nullptr) << mensaje;
        auto* v = dynamic_cast<ResVentana*>(r.buscarObjetoNodo(nodos[std::size_t(i)].get()));
        ASSERT_NE(v, nullptr);
        // The day that was read keeps its real values even though its file is reported: V2 gives
        // 240.003 in winter and 0 in summer.
        EXPECT_NEAR(v->dameValorSerie(8, 0), c.invierno ? 2 * invierno + 0.003 : 0, 1e-3);
        EXPECT_NEAR(v->dameValorSerie(0, 24), c.verano ? 2 * (verano + 24) + 0.003 : 0, 1e-3);
    }
}

TEST_F(ResultadosTest, NumeracionDeVentanasHastaMil) {
    copiarARes("demanda.res", "Demanda.res");
    Contenedor modelo("Edificio");
    Contenedor* pb = anadir(modelo, std::make_unique<Contenedor>("PB"));
    Contenedor* p1 = anadir(modelo, std::make_unique<Contenedor>("P1"));
    // The counts add up to 1000, so the numbering crosses from one space to the next, from one
    // floor to the next, and from three digits to four.
    const int porEspacio[3] = {400, 500, 100};
    Contenedor* espacios[3] = {anadir(*pb, std::make_unique<EspacioModelo>("PB_E01", 20)),
                               anadir(*pb, std::make_unique<EspacioModelo>("PB E02", 30)),
                               anadir(*p1, std::make_unique<EspacioModelo>("P1_E01", 25))};
    for (int i = 0; i < 3; ++i) {
        Contenedor* muro = anadir(*espacios[i], std::make_unique<Contenedor>("M"));
        std::vector<std::string> nombres;
        for (int k = 0; k < porEspacio[i]; ++k) nombres.push_back("E" + std::to_string(i) + "V" + std::to_string(k));
        anadirVentanas(*muro, nombres);
    }
    struct Caso {
        const char* fichero;
        int espacio;
        int ventana;   // within its space
    };
    // The number continues over the spaces: 401 is the first window of the second space, after
    // 400, and 999 is index 98 of the third, after 900. Numbers are padded to three digits, and
    // 1000 simply takes a fourth.
    const Caso casos[] = {{"V001.txt", 0, 0}, {"V010.txt", 0, 9}, {"V100.txt", 0, 99},
                          {"V401.txt", 1, 0}, {"V999.txt", 2, 98}, {"V1000.txt", 2, 99}};
    // The area 10 + i marks the file, so the check below shows which one a window read. The
    // heading name "X" matches no window, since files are paired by number.
    for (int i = 0; i < 6; ++i) escribirEn(std::string("tmp/") + casos[i].fichero, ficheroVentana("X", 10.0 + i));
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    r.cargarResultadosHorarios(modelo);
    const auto& plantas = r.dameArbol().dameRaices()[0]->hijos;
    const NodoResultados* nodos[3] = {plantas[0]->hijos[0].get(), plantas[0]->hijos[1].get(),
                                      plantas[1]->hijos[0].get()};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(casos[i].fichero);
        const NodoResultados* n = nodos[casos[i].espacio]->hijos[std::size_t(casos[i].ventana)].get();
        auto* v = dynamic_cast<ResVentana*>(r.buscarObjetoNodo(n));
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->dameArea(), 10.0 + i, 1e-6);
    }
}

TEST_F(ResultadosTest, SeleccionDeNodos) {
    copiarARes("demanda.res", "Demanda.res");
    Resultados r(*directorios);
    ASSERT_TRUE(r.cargarFicheroRes("Demanda", ""));
    // The group stays with the caller: the tree node leads back to this very object, not to a
    // copy, so it has to live as long as its node may be selected.
    UnionResEspacio grupo;
    grupo.ponNombre("G1");
    NodoResultados* nodoGrupo = r.anadirAgrupacion(&grupo);
    ASSERT_NE(nodoGrupo, nullptr);
    const auto& raices = r.dameArbol().dameRaices();

    dameVersion().ponCodigoVersion(1);
    EXPECT_EQ(r.mostrarNodo(raices[1].get()).formulario, FormularioResultado::ninguno);
    EXPECT_EQ(r.mostrarNodo(nodoGrupo).grupo, &grupo);
    EXPECT_EQ(r.mostrarNodo(nodoGrupo).formulario, FormularioResultado::agrupacion);
    // Not all nodes have a result to show: a floor gives the blank form, and the "Agrupaciones"
    // root gives no form at all.
    EXPECT_EQ(r.mostrarNodo(raices[0]->hijos[0].get()).formulario, FormularioResultado::blanco);
    const auto s = r.mostrarNodo(raices[0]->hijos[0]->hijos[1].get());
    EXPECT_EQ(s.formulario, FormularioResultado::espacio);
    ASSERT_NE(s.objeto, nullptr);
    EXPECT_EQ(s.objeto->dameNombre(), "PB E02");
    EXPECT_EQ(r.mostrarNodo(raices[0].get()).objeto, r.dameResultadoEdificio());
    // The version object outlives the test, so the code goes back to 0 for the tests that run
    // afterwards.
    dameVersion().ponCodigoVersion(0);
}

// The building block: 0 spaces, the report's switch to MWh, the comparison family.
TEST_F(ResultadosTest, BloqueDelEdificio) {
    // The heating figure serves as both the annual value and January, with the other months at 0,
    // so the year and its months agree. Cooling has a single 1 in July.
    auto bloque = [](float enero, int espacios, float area) {
        char t[700];
        std::snprintf(t, sizeof t,
                      "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n%f, 0.000000\n"
                      "Calefacci\xF3n mensual\n%f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\nRefrigeraci\xF3n mensual\n"
                      "0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0\n\nNumero de zonas\n%d\nNombre, m2, multiplicador, "
                      "Calefacci\xF3n, Refrigeraci\xF3n\n",
                      enero, enero, espacios);
        std::string s = t;
        // With 0 spaces the block ends after the column headings, without even a TOTAL line, so
        // the reader must not expect one.
        if (espacios) s += "E1, " + std::to_string(area) + ", 1.000000, -1, 1\nTOTAL, " + std::to_string(area) + ", -1, 1\n";
        return s;
    };
    struct Caso {
        const char* nombre;
        float enero;
        int espacios;
        float area;
        bool mwh;
    };
    // The switch looks at the month times the total area: 99.99 * 100 = 9999 kWh stays in kWh and
    // 100 * 100 = 10000 goes to MWh. Without spaces the area is 0, so even -500 per m2 does not
    // switch.
    const Caso casos[] = {{"sin espacios: sin tabla ni superficie", -500, 0, 0, false},
                          {"9999 kWh justos siguen en kWh", -99.99f, 1, 100, false},
                          {"un mes por encima pasa a MWh", -100, 1, 100, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FicheroResultados f;
        ASSERT_TRUE(f.abrirTexto(bloque(c.enero, c.espacios, c.area)));
        ResEdificio e("Edificio");
        e.leerBloqueEdificio(f.dameFichero());
        EXPECT_EQ(e.dameBloque().filas.size(), c.espacios ? 2u : 0u);
        EXPECT_FLOAT_EQ(e.dameAreaTotal(), c.area);
        EXPECT_EQ(e.usarMWh(), c.mwh);
        // The scale follows the largest month by size, which is January here, as July's cooling of
        // 1 is smaller in all the cases.
        EXPECT_FLOAT_EQ(e.dameLimiteMensual(), std::fabs(c.enero));
    }
    // Object against reference: equal sums do not comply.
    for (float referencia : {-100.0f, -120.0f}) {
        SCOPED_TRACE(referencia);
        FicheroResultados o, r;
        // The object stays at -100 while the reference is -100 and then -120. Cooling is 1 in both
        // buildings on both passes.
        ASSERT_TRUE(o.abrirTexto(bloque(-100, 1, 100)));
        ASSERT_TRUE(r.abrirTexto(bloque(referencia, 1, 100)));
        ResEdificio e("Edificio");
        e.leerResultadosObjeto(o.dameFichero());
        e.leerResultadosReferencia(r.dameFichero());
        ListaTextos lista;
        // Cooling is equal in both: never strictly above.
        EXPECT_FALSE(e.verificarCumplimiento(lista));
        EXPECT_EQ(lista[0], "-100.00");
        ListaTextos meses, oc, rc, orf, rr;
        // The columns come out as text in pairs, heating of object and reference, then cooling of
        // object and reference. Index 6 is July, and one more row after December holds the total.
        e.obtenerTablaMensual(meses, oc, rc, orf, rr);
        EXPECT_EQ(meses.back(), "Total");
        EXPECT_EQ(rc.front(), formatoFijo(referencia, 2));
        EXPECT_EQ(orf[6], "1.00");
        float total = 0;
        e.dameReal("CalTotal", total);
        EXPECT_FLOAT_EQ(total, -100);
    }
}

// The two days a window's results show are January's heating design day and July's
// cooling design day, read from the rows of the run at their place (the month's sixth
// design day, as the design-day file lays them out), 0 to 24 h: hour 24 is the first hour
// of the month's last design day.
TEST(ResVentanaPunta, DiasDeDisenoDeEneroYJulio) {
    // In hours these are 120 and 3144. The 84 heating days come first, then the cooling days at
    // seven a month, so July's sixth has 84 + 42 + 5 = 131 days before it.
    EXPECT_EQ(ResVentana::primeraHoraInvierno, 24 * 5);
    EXPECT_EQ(ResVentana::primeraHoraVerano, 24 * (84 + 6 * 7 + 5));
    // Column c of hour i: i in column 1, i / 1000 in the others, the hour of the day in column 14.
    const auto valor = [](int i, int c) { return c == 1 ? i : c == 14 ? i % 24 : i * 0.001; };
    FicheroResultados f;
    ASSERT_TRUE(f.abrirTexto(ficheroVentanaPunta("V", 2, valor)));
    ResVentana v("V");
    // The return value is the area from the heading. The series are left in the window for the
    // checks that follow.
    EXPECT_FLOAT_EQ(v.leerFicheroVentana(f.dameFichero()), 2);
    for (const auto& [serie, primera] : {std::pair{8, ResVentana::primeraHoraInvierno}, std::pair{0, ResVentana::primeraHoraVerano}}) {
        SCOPED_TRACE(serie == 8 ? "invierno" : "verano");
        for (int h = 0; h < ResVentana::horas; ++h) {
            EXPECT_NEAR(v.dameValorSerie(serie, h), valor(primera + h, 1) + valor(primera + h, 2), 1e-3) << h;
            EXPECT_NEAR(v.dameValorSerie(serie + 6, h), valor(primera + h, 13), 1e-4) << h;
            // At h = 24 the expected value is 0, not 24, because that point is read from the next
            // row of the run, the first hour of the following day.
            EXPECT_NEAR(v.dameValorSerie(serie + 7, h), h % 24, 1e-4) << h;
        }
    }
}

// A window file that does not hold the whole run, or whose rows are not the hours of the
// run in order (the two-day layout of old included), is refused as incomplete.
TEST(ResVentanaPunta, FicheroQueNoEsElDeLaCorridaSeRechaza) {
    // The hour just past the last record is the length of the run, 4032, since hours count from 0.
    const int horas = horaDeLaCorrida(kRegistrosPorEspacio, 0);
    const auto uno = [](int, int) { return 1.0; };
    std::string desordenado = ficheroVentanaPunta("V", 1, uno);
    const std::size_t p = desordenado.find("\n100 ");
    // The number of rows stays right, but 101 now appears twice and 100 is missing, so counting
    // rows would not be enough to refuse it.
    desordenado.replace(p, 5, "\n101 ");
    // Asking for 0 hours gives the heading alone. Two blocks follow, each of 71 header lines and
    // 25 rows, which makes 96 lines a day.
    std::string dosDias = ficheroVentanaPunta("V", 1, uno, 0);
    const std::string dia = ficheroVentanaPunta("V", 1, uno, 25);
    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i < 71; ++i) dosDias += "cabecera\n";
        // Cutting after the first line feed drops the heading of the day's text, which must stand
        // once at the top.
        dosDias += dia.substr(dia.find('\n') + 1);
    }
    // The last case has the full run, hours 0 to 4031, and then a row for hour 4032 with too few
    // numbers: what follows the last expected hour is checked too.
    const std::pair<const char*, std::string> casos[] = {
        {"una hora de menos", ficheroVentanaPunta("V", 1, uno, horas - 1)},
        {"una hora fuera de su sitio", desordenado},
        {"dos d\xED" "as de 96 l\xED" "neas", dosDias},
        {"una fila corta", ficheroVentanaPunta("V", 1, uno) + "4032 1 2\n"},
    };
    for (const auto& [que, texto] : casos) {
        SCOPED_TRACE(que);
        FicheroResultados f;
        ASSERT_TRUE(f.abrirTexto(texto));
        ResVentana v("V");
        // Read directly, a faulty file throws. In the hourly walk the same kind of fault ends up
        // as a line in the error message, and the walk goes on to the next window.
        EXPECT_THROW(v.leerFicheroVentana(f.dameFichero()), ErrorResultados);
    }
}
