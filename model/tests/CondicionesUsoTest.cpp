// The building over the real condition and schedule lists of the schedules library:
// obsolete conditions, the condition names written and noted, air changes into the
// infiltration schedule, lighting hours, and the lighting rows of the report.
#include "EntornoModelo.h"
#include "model/ListasCondicionesUso.h"
#include "library/InformeLibreria.h"
#include "usage/CondicionOperacion.h"
#include "usage/HorarioAnual.h"
#include "usage/RegistroClasesUso.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

using prueba::EntornoModelo;
using prueba::datos;
using prueba::escrito;
using prueba::leerBytes;

namespace {

// Conditions Residencial_AC ("Residencial", 2500 lighting hours, infiltration schedule
// "Infiltracion"), Oficina_AC ("Oficina", 9000 hours) and Estanco_NH ("Nivel de
// estanqueidad 1", uninhabited).
class CondicionesUsoTest : public EntornoModelo {
protected:
    void prepararContexto() override {
        EntornoModelo::prepararContexto();
        registrarClasesUso();
        registrarClasesModelo();   // replaces the fake lists of the fixture by the real ones
    }
    static void cargarBiblioteca() {
        LeerBDL c = LeerBDL::desdeTexto(leerBytes(datos("condiciones_uso.lib")));
        bdCondicionOperacion::dameInstancia(0)->leer(&c);
        LeerBDL h = LeerBDL::desdeTexto(leerBytes(datos("horarios_uso.inp")));
        bdHorariosSemanales::dameInstancia(0)->leer(&h);
        bdHorariosDiarios::dameInstancia(0)->leer(&h);
        bdHorariosAnuales::dameInstancia(0)->leer(&h);
    }
    static int lineasLogCon(const std::string& texto) {
        int n = 0;
        for (const auto& m : dameFicheroLog()->dameMensajes())
            if (m.find(texto) != std::string::npos) ++n;
        return n;
    }
    Espacio* espacioLlamado(const std::string& nombre) {
        return dynamic_cast<Espacio*>(edificio->buscarEspacio(nombre));
    }
};

// A residential building in Madrid with air changes 0.5; four spaces on one floor, two of
// them with conditions the library no longer has.
const char* const kProyecto =
    "\"PolP01\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 20, 0 )\n    V3   =( 20, 5 )\n    V4   =( 0, 5 )\n    ..\n"
    "\"PolE1\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 4, 0 )\n    V3   =( 4, 5 )\n    V4   =( 0, 5 )\n    ..\n"
    "\"PolE2\" = POLYGON\n    V1   =( 4, 0 )\n    V2   =( 10, 0 )\n    V3   =( 10, 5 )\n    V4   =( 4, 5 )\n    ..\n"
    "\"PolE3\" = POLYGON\n    V1   =( 10, 0 )\n    V2   =( 15, 0 )\n    V3   =( 15, 5 )\n    V4   =( 10, 5 )\n    ..\n"
    "\"PolE4\" = POLYGON\n    V1   =( 15, 0 )\n    V2   =( 20, 0 )\n    V3   =( 20, 5 )\n    V4   =( 15, 5 )\n    ..\n"
    "    \"Casa\" = BUILD-PARAMETERS\n$          LOCALIDAD = \"Madrid\"\n           TYPE-BUILD = Unifamiliar\n"
    "           HR = 0.5\n           COND-OPER = \"Residencial\"\n           ..\n"
    "\"P01\" = FLOOR\n      POLYGON       =  \"PolP01\"\n      SPACE-HEIGHT  = 3\n      ..\n"
    "    \"E1\" = SPACE\n            POLYGON = \"PolE1\"\n            TYPE = CONDITIONED\n"
    "            SPACE-TYPE = \"Residencial\"\n            ..\n"
    "    \"E2\" = SPACE\n            POLYGON = \"PolE2\"\n            TYPE = UNCONDITIONED\n"
    "            SPACE-TYPE = \"Antigua\"\n            ..\n"
    "    \"E3\" = SPACE\n            POLYGON = \"PolE3\"\n            TYPE = UNHABITED\n"
    "            SPACE-TYPE = \"Trastero\"\n            ..\n"
    "    \"E4\" = SPACE\n            POLYGON = \"PolE4\"\n            TYPE = CONDITIONED\n"
    "            SPACE-TYPE = \"Oficina\"\n            ..\n";

}  // namespace

TEST_F(CondicionesUsoTest, RegistroInstalaLasListasDeUso) {
    EXPECT_EQ(dameListasCondiciones(), &dameListasCondicionesUso());
    ListasCondiciones& l = dameListasCondicionesUso();
    EXPECT_EQ(l.dameCondiciones(0), nullptr);   // no library read yet
    EXPECT_EQ(l.dameCondiciones(3), bdCondicionOperacion::dameInstancia(3));
    EXPECT_EQ(l.dameCondiciones(1), nullptr);
    EXPECT_EQ(l.dameHorariosAnuales(0), bdHorariosAnuales::dameInstancia(0));
    EXPECT_EQ(l.dameHorariosAnuales(3), bdHorariosAnuales::dameInstancia(3));
    EXPECT_EQ(l.dameHorariosAnuales(2), nullptr);
    cargarBiblioteca();
    EXPECT_EQ(l.dameCondiciones(0), bdCondicionOperacion::dameInstancia(0));
    EXPECT_EQ(l.dameCondiciones(0)->dameNumeroHijos(), 3);
}

TEST_F(CondicionesUsoTest, LeerEscribirLeerConLaBiblioteca) {
    cargarBiblioteca();
    cargar(kProyecto);

    // Obsolete conditions replaced while reading, each reported once.
    EXPECT_EQ(lineasLogCon("utiliza una condici\xF3n operacional obsoleta"), 2);
    struct Caso { const char* espacio; const char* tipo; const char* condicion; };
    const Caso casos[] = {
        {"E1", "Acondicionado", "Residencial"},
        {"E2", "Acondicionado", "Residencial"},   // unconditioned in a dwelling: conditioned
        {"E3", "No habitable", "Nivel de estanqueidad 1"},
        {"E4", "Acondicionado", "Oficina"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacio);
        Espacio* e = espacioLlamado(c.espacio);
        ASSERT_NE(e, nullptr);
        std::string t;
        e->dameTexto("TipoEspacio", t);
        EXPECT_EQ(t, c.tipo);
        e->dameTexto("CondicionesOperacionales", t);
        EXPECT_EQ(t, c.condicion);
    }

    // Written: the library's condition names, noted once each for the project file.
    const std::string primero = proyecto();
    prueba::compararConReferencia(primero, "proyecto_uso.golden");
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(0)->dameUsadas(),
              (ListaTextos{"Residencial_AC", "Estanco_NH", "Oficina_AC"}));
    std::string sistema;
    espacioLlamado("E3")->dameTexto("SistemaCondiciones", sistema);
    EXPECT_EQ(sistema, "Estanco_NH");

    // The building's air changes reached the infiltration schedule of the condition.
    HorarioAnual* h = bdHorariosAnuales::dameInstancia(0)->buscarHorario("Infiltracion");
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->dameValoresHueco(1)[0], 4 / 0.5f * 100);

    // Read again in a fresh process context: nothing obsolete any more, the same text written.
    const auto caso = nuevoCaso();
    cargarBiblioteca();
    cargar(primero);
    EXPECT_EQ(lineasLogCon("obsoleta"), 0);
    EXPECT_EQ(proyecto(), primero);
}

TEST_F(CondicionesUsoTest, HorasDeIluminacionDeLaBiblioteca) {
    cargarBiblioteca();
    cargar(kProyecto);
    struct Caso { const char* espacio; double area, horas; };
    // 4.4 W/m2; Madrid is on the mainland (0.649); VEEI 7 and 10.
    const Caso casos[] = {{"E1", 20, 2500}, {"E4", 25, 4380}};   // 9000 hours count as 4380
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espacio);
        Espacio* e = espacioLlamado(c.espacio);
        float co = 0, coRef = 0, em = 0, emRef = 0;
        e->dameConsumoIluminacion(co, coRef);
        e->dameEmisionesIluminacion(em, emRef);
        const double consumo = 4.4 * c.horas * 0.001 * c.area;
        EXPECT_NEAR(co, consumo, consumo * 1e-5);
        EXPECT_NEAR(coRef, consumo * 10 / 7, consumo * 1e-5);
        EXPECT_NEAR(em, consumo * 0.649, consumo * 1e-5);
        EXPECT_NEAR(emRef, consumo * 0.649 * 10 / 7, consumo * 1e-5);
    }
}

TEST_F(CondicionesUsoTest, SinBibliotecaNadaEsObsoleto) {
    cargar(kProyecto);   // the standard conditions were never read
    EXPECT_EQ(lineasLogCon("obsoleta"), 0);
    std::string t;
    espacioLlamado("E2")->dameTexto("CondicionesOperacionales", t);
    EXPECT_EQ(t, "Antigua");
    const std::string escrito = proyecto();
    EXPECT_NE(escrito.find("SPACE-TYPE        = \"Antigua\""), std::string::npos);
    EXPECT_EQ(escrito.find("SYSTEM-CONDITIONS"), std::string::npos);
    EXPECT_TRUE(bdCondicionOperacion::dameInstancia(0)->dameUsadas().empty());
}

namespace {

// Records the table rows; the library sections are not used by spaces.
class InformeGrabado : public InformeLibreria {
public:
    struct Fila { ListaTextos textos, anchos, estilos; };
    void escribirSeccionMateriales() override {}
    void escribirSeccionComposicion() override {}
    void escribirSeccionAcristalamientos() override {}
    void escribirSeccionMarcos() override {}
    void escribirFilasMateriales(const ListaTextos&) override {}
    void escribirFilasAcristalamientos(const ListaTextos&) override {}
    void escribirFilasMarcos(const ListaTextos&) override {}
    void escribirFilasComposicion(const ListaTextos&, const ListaTextos&, const ListaTextos&) override {}
    void escribirFilaTabla(const ListaTextos& t, const ListaTextos& a, const ListaTextos& e) override {
        filas.push_back({t, a, e});
    }
    void trazarSeparador() override { ++otras; }
    void bajarLinea() override { ++otras; }
    void escribirTextoSangrado(const std::string&, const std::string&, double) override { ++otras; }
    void escribirFilaSinBorde(const ListaTextos&, const std::vector<double>&) override { ++otras; }
    std::vector<Fila> filas;
    int otras = 0;
};

}  // namespace

TEST_F(CondicionesUsoTest, FilasDeIluminacionDelInforme) {
    Espacio dado("Cocina");
    dado.ponTexto("Potencia iluminaci\xF3n", "10");
    dado.ponTexto("VEEI Obj", "5");
    dado.ponTexto("VEEI Ref", "12.5");
    Espacio nuevo("Sala");
    Espacio decimales("Aula");
    decimales.ponTexto("Potencia iluminaci\xF3n", "0.1");
    decimales.ponTexto("VEEI Obj", "3.3");
    decimales.ponTexto("VEEI Ref", "12.35");
    InformeGrabado informe;
    dado.escribirIluminacionPDF(informe);
    nuevo.escribirIluminacionPDF(informe);
    decimales.escribirIluminacionPDF(informe);
    ASSERT_EQ(informe.filas.size(), 3u);
    EXPECT_EQ(informe.filas[0].textos, (ListaTextos{"Cocina", "10", "5", "12.5"}));
    // Single-precision values as typed, without the binary error of their widened value.
    EXPECT_EQ(informe.filas[1].textos, (ListaTextos{"Sala", "4.4", "7", "10"}));
    EXPECT_EQ(informe.filas[2].textos, (ListaTextos{"Aula", "0.1", "3.3", "12.35"}));
    for (const auto& f : informe.filas) {
        EXPECT_EQ(f.anchos, (ListaTextos{"0.5", "0.26", "0.12", "0.12"}));
        EXPECT_EQ(f.estilos, (ListaTextos{"Normal", "Normal", "Normal", "Normal"}));
    }
    EXPECT_EQ(informe.otras, 0);
}

// Edition 1 writing the regulation-check input: the project condition's regulation
// counterpart, matched in the standard library.
TEST_F(CondicionesUsoTest, CondicionCTEDeLaCondicionDelProyecto) {
    cargarBiblioteca();
    LeerBDL p = LeerBDL::desdeTexto(
        "\"MiOficina_SPC\" = SPACE-CONDITIONS\n    NAME = \"Mi oficina\"\n    ..\n"
        "\"MiOficina_AC\" = SYSTEM-CONDITIONS\n    TYPE = CONDITIONED\n    ..\n");
    bdCondicionOperacion::dameInstancia(3)->leerCondicionProyecto(&p, "MiOficina");
    CondicionOperacion* c = bdCondicionOperacion::dameInstancia(3)->buscarCondicion("MiOficina");
    ASSERT_NE(c, nullptr);
    c->ponTexto("Condici\xF3n CTE", "Oficina");

    poligono("PolP01", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Planta* p01 = planta("P01", "PolP01");
    Espacio* e = espacio(p01, "E1", "PolP01");
    dameVersion().ponCodigoVersion(1);
    e->ponTexto("Condicion", "MiOficina");
    e->calcularPosicion();
    prueba::compararConReferencia(escrito([&](FILE* f) { e->escribirCondicionCTE(f, 0); }),
                                  "espacio_cte.golden");
    EXPECT_EQ(bdCondicionOperacion::dameInstancia(0)->dameUsadas(), ListaTextos{"Oficina_AC"});
    // The project's own record keeps the project condition.
    const std::string propio = escrito([&](FILE* f) { e->escribir(f); });
    EXPECT_NE(propio.find("SPACE-TYPE        = \"MiOficina\""), std::string::npos);
}
