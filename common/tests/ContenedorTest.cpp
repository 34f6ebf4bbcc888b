// The container, its children and the object factory: registration by type code,
// unique names per code, windows and polygons, the library manager's naming.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Contenedor.h"
#include "common/FabricaObjetos.h"
#include "common/prueba/ContextoDelCaso.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIInstalado.h"

namespace {

class Planta : public Contenedor {
public:
    explicit Planta(const std::string& n) : Contenedor(n) { tipo = 1; }
};
class Espacio : public Contenedor {
public:
    explicit Espacio(const std::string& n) : Contenedor(n) { tipo = 2; }
};
class Sombra : public ObjetoBase {
public:
    explicit Sombra(const std::string& n) : ObjetoBase(n) { tipo = 7; }
};
class Poligono : public ObjetoBase {
public:
    explicit Poligono(const std::string& n) : ObjetoBase(n) { tipo = 9; }
};
class Ventana : public ObjetoBase {
public:
    Ventana(const std::string& n, unsigned char desdeFormulario)
        : ObjetoBase(n), desdeFormulario(desdeFormulario) {
        tipo = 4;
    }
    unsigned char desdeFormulario;
};
// A child with a zone text and a group, for the listings.
class ConZona : public ObjetoBase {
public:
    ConZona(const std::string& n, const std::string& zona, const std::string& g,
            const std::string& completo = "")
        : ObjetoBase(n), zona(zona) {
        grupo = g;
        nombreCompleto = completo;
    }
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "Zona") v = zona;
        else if (p == "Grupo") v = grupo;
        else if (p == "Nombre completo") v = nombreCompleto;
    }
    std::string zona;
};

// Registration as a library does it at start-up.
void registrarClasesDePrueba() {
    FabricaObjetos& f = dameFabricaObjetos();
    f.registrarClase<Planta>(1);
    f.registrarClase<Espacio>(2);
    f.registrarClase<Sombra>(7);
    f.registrarClase<Sombra>(61);
    f.registrarClase<Poligono>(9);
    f.registrarClase<Sombra>(38);
    f.registrarClase<Sombra>(62);
    f.registrarClase<Sombra>(80);
    f.registrarVentana(
        [](const std::string& n, unsigned char b) { return std::make_unique<Ventana>(n, b); });
}

class Fabrica : public ::testing::Test {
protected:
    void SetUp() override { registrarClasesDePrueba(); }
    // A fresh process context with the test's classes, for one case: its counters at 0.
    prueba::ContextoDelCaso nuevoCaso() { return prueba::ContextoDelCaso(ui, registrarClasesDePrueba); }
    PuertoUIGuion ui;
    ContextoProceso contexto;   // everything the test makes, deleted after it
    PuertoUIInstalado instalado{ui};
};

}  // namespace

TEST_F(Fabrica, CreaPorCodigoLaClaseRegistrada) {
    Contenedor edificio("Edificio");
    std::string n = edificio.crearHijo("P", 1, 0);
    ObjetoBase* p = edificio.buscarPorNombre(n);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<Planta*>(p), nullptr);
    EXPECT_EQ(p->dameTipo(), 1);
    EXPECT_EQ(p->damePadre(), &edificio);
}

TEST_F(Fabrica, ContadorPorCodigoYNoPorContenedor) {
    Contenedor edificio("Edificio");
    auto* p1 = dynamic_cast<Contenedor*>(edificio.buscarPorNombre(edificio.crearHijo("P1", 1, 0)));
    auto* p2 = dynamic_cast<Contenedor*>(edificio.buscarPorNombre(edificio.crearHijo("P2", 1, 0)));
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->crearHijoNombreUnico("", 2), "P101");
    EXPECT_EQ(p2->crearHijoNombreUnico("", 2), "P202");  // the counter belongs to the code
    EXPECT_EQ(p1->dameNumeroHijos(), 1);
    EXPECT_EQ(p2->dameNumeroHijos(), 1);
}

TEST_F(Fabrica, FormatosDeNumeracion) {
    struct Caso {
        unsigned char codigo;
        int llamadas;
        const char* ultimo;
    };
    const Caso casos[] = {
        {1, 1, "X01"}, {1, 12, "X12"}, {1, 100, "X100"},  // "00" widens
        {3, 1, "X001"}, {3, 1000, "X1000"},
        {62, 1, "X1"}, {89, 10, "X10"},
        {14, 1, ""}, {0, 1, ""}, {63, 1, ""}, {90, 1, ""},  // no class, no name
    };
    Contenedor c("C");
    for (const auto& k : casos) {
        SCOPED_TRACE(int(k.codigo));
        const auto caso = nuevoCaso();
        std::string n;
        for (int i = 0; i < k.llamadas; ++i) n = c.generarNombreUnico("X", k.codigo);
        EXPECT_EQ(n, k.ultimo);
    }
}

TEST_F(Fabrica, NombresLibresYOcupados) {
    Contenedor c("Biblioteca");
    EXPECT_EQ(c.crearHijo("Muro", 7, 0), "Muro");         // free: unchanged
    EXPECT_EQ(c.crearHijo("Muro", 7, 0), "Muro001");      // taken: next number
    EXPECT_EQ(c.crearHijo("Muro", 7, 1), "Muro002");      // always numbered
    // A candidate equal to the container's own name is skipped like a child's.
    EXPECT_EQ(c.crearHijo("", 7, 0), "Biblioteca003");
    // Shades and building shades share one counter.
    {
        const auto caso = nuevoCaso();
        Contenedor d("D");
        EXPECT_EQ(d.crearHijoNombreUnico("S", 7), "S001");
        EXPECT_EQ(d.crearHijoNombreUnico("S", 61), "S002");
    }
    // Skips names in use anywhere below the container.
    {
        const auto caso = nuevoCaso();
        Contenedor e("E");
        auto* p = dynamic_cast<Contenedor*>(e.buscarPorNombre(e.crearHijo("F", 1, 0)));
        p->anadirHijo(std::make_unique<ObjetoBase>("X01"));
        EXPECT_EQ(e.crearHijoNombreUnico("X", 1), "X02");
    }
}

TEST_F(Fabrica, DestruirUnContenedorReiniciaLosContadores) {
    Contenedor edificio("E");
    edificio.crearHijoNombreUnico("P", 1);  // P01
    edificio.crearHijoNombreUnico("P", 1);  // P02
    { Contenedor temporal("T"); }
    EXPECT_EQ(edificio.crearHijoNombreUnico("P", 1), "P03");  // 01 and 02 still taken
    std::unique_ptr<ObjetoBase> suelto = edificio.eliminarHijo(edificio.buscarPorNombre("P01"));
    suelto.reset();  // a floor is a container: counters back to 0
    EXPECT_EQ(edificio.crearHijoNombreUnico("P", 1), "P01");
}

TEST_F(Fabrica, CodigosQueCadaOperacionAcepta) {
    Contenedor c("C");
    // Two-stage multizone systems: numbered plainly by the unique-name factory only.
    EXPECT_EQ(c.crearHijoNombreUnico("MULTIZONA_ED2", 80), "MULTIZONA_ED21");
    EXPECT_EQ(c.crearHijoNombreUnico("MULTIZONA_ED2", 80), "MULTIZONA_ED22");
    EXPECT_EQ(c.dameNumeroHijos(), 2);
    EXPECT_EQ(c.crearHijo("SIS", 80, 0), "SIS");
    EXPECT_EQ(c.dameNumeroHijos(), 2);  // named, not built
    // Internal-gain descriptions: crearHijo only.
    EXPECT_EQ(c.crearHijoNombreUnico("D", 38), "D001");
    EXPECT_EQ(c.buscarPorNombre("D001"), nullptr);
    EXPECT_EQ(c.crearHijo("D", 38, 0), "D");
    EXPECT_NE(c.buscarPorNombre("D"), nullptr);
    // A code without a class builds nothing and answers no name.
    EXPECT_EQ(c.crearHijo("Z", 14, 0), "");
    EXPECT_EQ(c.dameNumeroHijos(), 3);
}

TEST_F(Fabrica, CodigoSinRegistrarEsUnErrorDeProgramacion) {
    Contenedor c("C");
    EXPECT_THROW(c.crearHijo("Muro", 3, 0), std::logic_error);
    EXPECT_EQ(c.dameNumeroHijos(), 0);
    EXPECT_THROW(dameFabricaObjetos().registrarClase<Sombra>(14), std::invalid_argument);
    EXPECT_THROW(dameFabricaObjetos().registrarClaseResultado<Sombra>(3), std::invalid_argument);
}

TEST_F(Fabrica, VentanasYPoligonosNuevos) {
    Contenedor muro("M");
    EXPECT_EQ(muro.crearVentana("V", 1, 4), "V");
    EXPECT_EQ(muro.crearVentana("V", 0, 4), "V001");
    EXPECT_EQ(muro.crearVentana("V", 0, 3), "V002");  // named, but any other code builds nothing
    EXPECT_EQ(muro.dameNumeroHijos(), 2);
    auto* v = dynamic_cast<Ventana*>(muro.buscarPorNombre("V"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->desdeFormulario, 1);
    // The factory's windows have their own counter and format.
    EXPECT_EQ(muro.crearHijoNombreUnico("W", 4), "W01");
    Contenedor lista("Planta");
    EXPECT_EQ(lista.crearPoligonoNuevo(), "Planta_3");  // shares the window counter
    EXPECT_NE(dynamic_cast<Poligono*>(lista.buscarPorNombre("Planta_3")), nullptr);
}

TEST_F(Fabrica, EstiloDelGestorDeBibliotecas) {
    Contenedor::ponEstiloNombres(EstiloNombres::prefijoYContador);
    Contenedor a("Materiales");
    Contenedor b("Otros");
    EXPECT_EQ(a.crearHijoNombreUnico("Ladrillo", 7), "Ladrillo");
    std::string segundo = a.crearHijoNombreUnico("Ladrillo", 7);
    EXPECT_EQ(segundo.rfind("Ladrillo_", 0), 0u);
    int n = std::stoi(segundo.substr(9));
    b.anadirHijo(std::make_unique<ObjetoBase>("Ladrillo"));
    // One counter for the whole program, not per code or container.
    EXPECT_EQ(b.crearHijoNombreUnico("Ladrillo", 61), "Ladrillo_" + std::to_string(n + 1));
    EXPECT_EQ(a.crearHijoNombreUnico("", 7), "Materiales_" + std::to_string(n + 2));
    // crearHijo keeps the per-code numbering in every style.
    EXPECT_EQ(a.crearHijo("Ladrillo", 7, 0), "Ladrillo001");
}

TEST_F(Fabrica, NombresQueRompenElRegistroSeRechazan) {
    Contenedor c("C");
    const std::string malos[] = {"Sal\"on", "L1\nL2", std::string("A\x1F")};
    for (const auto& n : malos) {
        SCOPED_TRACE(n);
        ui.vaciar();
        EXPECT_EQ(c.crearHijo(n, 7, 0), "");
        EXPECT_EQ(c.crearHijoNombreUnico(n, 7), "");
        EXPECT_EQ(c.crearVentana(n, 0, 4), "");
        EXPECT_EQ(c.crearResultado(n, "", 1), "");
        EXPECT_EQ(ui.numeroMensajes(), 4u);
    }
    EXPECT_EQ(c.dameNumeroHijos(), 0);
    Contenedor malo("A\"B");
    EXPECT_EQ(malo.crearPoligonoNuevo(), "");
    EXPECT_EQ(malo.dameNumeroHijos(), 0);
}

TEST_F(Fabrica, Resultados) {
    dameFabricaObjetos().registrarClaseResultado<Espacio>(2);
    Contenedor r("Resultados");
    EXPECT_EQ(r.crearResultado("E1", "sin uso", 2), "E1");
    EXPECT_EQ(r.crearResultado("E1", "", 2), "E1");  // no numbering, no check
    EXPECT_EQ(r.crearResultado("E2", "", 56), "E2");  // not registered: nothing
    EXPECT_EQ(r.dameNumeroHijos(), 2);
}

TEST(ContenedorHijos, OrdenPropiedadYBusqueda) {
    Contenedor raiz("Raiz");
    auto a = std::make_unique<Contenedor>("A");
    a->anadirHijo(std::make_unique<ObjetoBase>("Comun"));
    raiz.anadirHijo(std::move(a));
    raiz.anadirHijo(std::make_unique<ObjetoBase>("B"));
    raiz.anadirHijo(std::make_unique<ObjetoBase>("Comun"));
    raiz.anadirHijo(std::make_unique<ObjetoBase>("C"));

    // Depth first: the nested "Comun" comes before the later sibling.
    ObjetoBase* comun = raiz.buscarPorNombre("Comun");
    ASSERT_NE(comun, nullptr);
    EXPECT_EQ(comun->damePadre(), raiz.dameHijo(0));
    EXPECT_EQ(raiz.buscarPorNombre("comun"), nullptr);
    EXPECT_EQ(raiz.buscarPorNombre("Raiz"), &raiz);

    ObjetoBase* b = raiz.dameHijo(1);
    std::unique_ptr<ObjetoBase> suelto = raiz.eliminarHijo(b);
    ASSERT_EQ(suelto.get(), b);
    EXPECT_EQ(suelto->damePadre(), nullptr);
    ListaTextos nombres;
    EXPECT_EQ(raiz.listarNombres(nombres), 3);
    EXPECT_EQ(nombres, (ListaTextos{"A", "Comun", "C"}));
    EXPECT_EQ(raiz.eliminarHijo(b), nullptr);  // no longer a child
    EXPECT_THROW(raiz.dameHijo(3), std::out_of_range);
    EXPECT_THROW(raiz.dameHijo(-1), std::out_of_range);
}

TEST(ContenedorHijos, Listados) {
    Contenedor lib("Lib");
    lib.anadirHijo(std::make_unique<ConZona>("e1", "D1", "G1", "Hueco sin vidrio"));
    lib.anadirHijo(std::make_unique<ConZona>("e2", "D3", "G2", "Doble"));
    lib.anadirHijo(std::make_unique<ConZona>("e3", "A", "G1", "Doble"));
    lib.anadirHijo(std::make_unique<ConZona>("e4", "D", "G1", "Simple"));

    ListaTextos l;
    lib.listarNombresConValor("Zona", "D", l);  // value inside the child's text
    EXPECT_EQ(l, (ListaTextos{"e1", "e2", "e4"}));
    l.clear();
    lib.listarNombresConValor("Grupo", "G1", l);  // any other property: equal texts
    EXPECT_EQ(l, (ListaTextos{"e1", "e3", "e4"}));
    l.clear();
    lib.listarNombresConValorYGrupo("Zona", "D3", "G1", l);  // child's text inside the value
    EXPECT_EQ(l, (ListaTextos{"e4"}));
    {
        // An entry without a zone is in no zone's list.
        Contenedor sinZona("Lib");
        sinZona.anadirHijo(std::make_unique<ConZona>("s1", "", "G1", "Sin zona"));
        ListaTextos v;
        sinZona.listarNombresConValorYGrupo("Zona", "D3", "G1", v);
        EXPECT_TRUE(v.empty());
    }
    l.clear();
    lib.listarNombresDeGrupo("G1", l);
    EXPECT_EQ(l, (ListaTextos{"e1", "e3", "e4"}));
    l = {"G2"};
    EXPECT_EQ(lib.listarGrupos(l), 4);
    EXPECT_EQ(l, (ListaTextos{"G2", "G1"}));
    l.clear();
    EXPECT_EQ(lib.listarNombresCompletos(l), 4);
    EXPECT_EQ(l, (ListaTextos{"Hueco sin vidrio", "Doble", "Simple"}));
    l.clear();
    lib.listarGruposONombres(l, 0, 0);
    EXPECT_EQ(l, (ListaTextos{"G1", "G2", "G1", "G1"}));
    l.clear();
    lib.listarGruposONombres(l, 1, 1);
    EXPECT_EQ(l, (ListaTextos{"e1", "e2", "e3", "e4"}));
    l.clear();
    lib.listarGruposONombres(l, 1, 0);
    EXPECT_EQ(l, (ListaTextos{"Doble", "Doble", "Simple"}));
    l.clear();
    lib.listarGruposONombres(l, 2, 0);
    EXPECT_TRUE(l.empty());
}

namespace {

// The search as the tree defines it: this, then each child's subtree in order.
ObjetoBase* buscarRecorriendo(ObjetoBase* o, const std::string& nombre) {
    if (o->tieneNombre(nombre)) return o;
    for (int i = 0; i < o->dameNumeroHijos(); ++i)
        if (ObjetoBase* h = buscarRecorriendo(o->dameHijo(i), nombre)) return h;
    return nullptr;
}

class Lista : public Contenedor {
public:
    using Contenedor::Contenedor;
    void vaciar() { vaciarHijos(); }
};

}  // namespace

// The search through the name index answers what a walk of the tree answers after every
// change, from every container of the tree and of a tree taken out of it: children added
// with their own subtrees, renamed deep down, taken out, renamed while out, put back
// elsewhere, emptied, and names shared (the first in tree order wins).
TEST(ContenedorHijos, BusquedaIndexadaIgualAlRecorrido) {
    Contenedor raiz("Raiz");
    auto planta = std::make_unique<Contenedor>("P1");
    auto espacio = std::make_unique<Contenedor>("E1");
    espacio->anadirHijo(std::make_unique<ObjetoBase>("M1"));
    espacio->anadirHijo(std::make_unique<ObjetoBase>("Comun"));
    Contenedor* e1 = espacio.get();
    Contenedor* p1 = planta.get();
    planta->anadirHijo(std::move(espacio));
    auto lista = std::make_unique<Lista>("L");
    Lista* l = lista.get();
    raiz.anadirHijo(std::move(planta));
    raiz.anadirHijo(std::move(lista));
    l->anadirHijo(std::make_unique<ObjetoBase>("Comun"));
    l->anadirHijo(std::make_unique<ObjetoBase>("X"));
    const std::string nombres[] = {"Raiz", "P1", "E1", "M1", "M2", "Comun", "X", "Y", "L", ""};

    std::vector<Contenedor*> contenedores = {&raiz, p1, e1, l};
    const auto comprobar = [&](const char* paso) {
        SCOPED_TRACE(paso);
        for (Contenedor* c : contenedores)
            for (const std::string& n : nombres)
                EXPECT_EQ(c->buscarPorNombre(n), buscarRecorriendo(c, n)) << c->dameNombre() << " " << n;
    };
    comprobar("construido");
    EXPECT_EQ(raiz.buscarPorNombre("Comun")->damePadre(), e1);
    ASSERT_TRUE(e1->dameHijo(0)->ponNombre("M2"));
    comprobar("renombrado");
    EXPECT_EQ(raiz.buscarPorNombre("M1"), nullptr);
    std::unique_ptr<ObjetoBase> suelto = raiz.eliminarHijo(raiz.dameHijo(0));
    comprobar("sin la planta");
    EXPECT_EQ(raiz.buscarPorNombre("M2"), nullptr);
    ASSERT_TRUE(e1->ponNombre("Y"));
    l->anadirHijo(std::move(suelto));
    comprobar("planta bajo la lista");
    EXPECT_EQ(raiz.buscarPorNombre("Y"), e1);
    EXPECT_EQ(raiz.buscarPorNombre("Comun")->damePadre(), l);
    l->vaciar();
    contenedores = {&raiz, l};
    comprobar("lista vaciada");
    EXPECT_EQ(raiz.buscarPorNombre("X"), nullptr);
}
