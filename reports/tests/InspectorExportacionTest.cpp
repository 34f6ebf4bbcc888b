#include "reports/InspectorExportacion.h"
#include "common/Contenedor.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/RegistroLibreria.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// A model object answering the properties the check reads.
class Objeto : public Contenedor {
public:
    Objeto(const std::string& nombre, unsigned char codigo = 0) : Contenedor(nombre) { tipo = codigo; }
    std::map<std::string, std::string> textos;
    std::map<std::string, float> reales;
    std::map<std::string, int> enteros;
    bool usado = false;
    Estado estadoX = clBlack;

    void dameTexto(const std::string& p, std::string& v) override {
        if (textos.count(p)) v = textos[p];
    }
    void dameReal(const std::string& p, float& v) override {
        if (reales.count(p)) v = reales[p];
    }
    void dameEntero(const std::string& p, int& v) override {
        if (enteros.count(p)) v = enteros[p];
    }
    void dameBooleano(const std::string& p, unsigned char& v) override {
        if (p == "Utilizado") v = usado;
    }
    void dameEstado(const std::string& p, Estado& e) override {
        if (p == "X") e = estadoX;
    }
    Objeto* anadir(const std::string& nombre, unsigned char codigo = 0) {
        auto o = std::make_unique<Objeto>(nombre, codigo);
        Objeto* crudo = o.get();
        anadirHijo(std::move(o));
        return crudo;
    }
};

class Edificio : public Objeto {
public:
    using Objeto::Objeto;
    void listarEspacios(ListaTextos& lista) override {
        for (int i = 0; i < dameNumeroHijos(); ++i) {
            auto* planta = static_cast<Contenedor*>(dameHijo(i));
            for (int j = 0; j < planta->dameNumeroHijos(); ++j)
                lista.push_back(planta->dameHijo(j)->dameNombre());
        }
    }
};

const std::string n33(33, 'c');
const std::string n34(34, 'c');

}  // namespace

TEST(Exportacion, LibreriasYPoligonos) {
    Objeto materiales("Materiales"), cerramientos("Cerramientos"), vidrios("Vidrios"),
        poligonos("Poligonos"), sombras("Sombras"), sombrasEdificio("SombrasEdificio");
    materiales.anadir("Ladrillo")->textos["Vastron"] = n34;
    materiales.anadir("Yeso")->textos["Vastron"] = n33;
    cerramientos.anadir(n33);
    cerramientos.anadir(n34);
    auto* sinUso = cerramientos.anadir("Diez sin uso");
    sinUso->enteros["Numero materiales"] = 10;
    auto* usado = cerramientos.anadir("Diez usado");
    usado->enteros["Numero materiales"] = 10;
    usado->usado = true;
    auto* nueve = cerramientos.anadir("Nueve");
    nueve->enteros["Numero materiales"] = 9;
    nueve->usado = true;
    vidrios.anadir(n34);
    poligonos.anadir("P30")->enteros["Numero puntos"] = 30;
    poligonos.anadir("P31")->enteros["Numero puntos"] = 31;
    sombras.anadir(n34);
    sombrasEdificio.anadir("Libre")->estadoX = clGreen;
    sombrasEdificio.anadir("Situada")->estadoX = clBlue;

    inspectorExportacion i;
    i.comprobarExportacion({&materiales, &cerramientos, &vidrios, &poligonos, &sombras,
                            &sombrasEdificio, nullptr});
    const std::string mas32 = " tiene mas de 32 caracteres";
    EXPECT_EQ(i.dameElementos(),
              (ListaTextos{"El elemento: Ladrillo" + mas32, "El elemento: " + n34 + mas32,
                           "El cerramiento: Diez usado contiene mas de 9 materiales",
                           "El elemento: " + n34 + mas32,
                           "El elemento: P31 tiene mas de 30 vertices (31)",
                           "El elemento: " + n34 + mas32}));
    EXPECT_EQ(i.dameMensajes(),
              (ListaTextos{"El elemento: Libre no es compatible con Vastron QZT, no se exportara"}));
}

TEST(Exportacion, EdificioMurosYVentanas) {
    Edificio edificio("Edificio");
    auto* planta = edificio.anadir("P01");
    auto* espacio = planta->anadir(n34);
    auto* sinVecino = espacio->anadir("M1", 5);
    sinVecino->textos = {{"Vecino", "Ninguno"}, {"TipoParamento", "ESTANDAR"}, {"Nombre", "M1"}};
    auto* adiabatico = espacio->anadir("M2", 5);
    adiabatico->textos = {{"Vecino", "Ninguno"}, {"TipoParamento", "ADIABATICO"}, {"Nombre", "M2"}};
    auto* fachada = espacio->anadir(n34, 3);
    auto* ventana = fachada->anadir("V1", 4);
    ventana->reales = {{"Altura", 0}, {"Anchura", 0}, {"porcentaje", 100}};
    fachada->anadir("V2", 4)->reales = {{"Altura", 1.2f}, {"Anchura", 1}, {"porcentaje", 20}};

    inspectorExportacion i;
    i.comprobarExportacion({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &edificio});
    EXPECT_EQ(i.dameElementos(),
              (ListaTextos{"El elemento: " + n34 + " tiene mas de 32 caracteres",
                           "El cerramiento M1 se ha definido como cerramiento interior, pero no "
                           "se encuentra su espacio adyacente",
                           "El elemento: " + n34 + "tiene mas de 30 caracteres",
                           "El alto de la ventana: V1 es igual a 0",
                           "El ancho de la ventana: V1 es igual a 0",
                           "La ventana: V1 tiene un porcentaje de marco de 100%"}));
    EXPECT_TRUE(i.dameMensajes().empty());
}

// Windows stacked on one wall stop the export, the later named after the one it covers;
// windows that touch do not.
TEST(Exportacion, VentanasSolapadas) {
    Edificio edificio("Edificio");
    auto* fachada = edificio.anadir("P01")->anadir("P01_E01")->anadir("P01_E01_PE001", 3);
    const auto ventana = [fachada](const std::string& nombre, float x, float y) {
        fachada->anadir(nombre, 4)->reales = {{"X", x}, {"Y", y}, {"Altura", 1}, {"Anchura", 1}, {"porcentaje", 20}};
    };
    ventana("V1", 0.5f, 1);
    ventana("V2", 0.5f, 1);     // on V1
    ventana("V3", 1.5f, 1);     // touches V1
    ventana("V4", 1.5f, 0);     // under V3
    ventana("V5", 2.2f, 1.5f);  // over part of V3

    inspectorExportacion i;
    i.comprobarExportacion({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &edificio});
    EXPECT_EQ(i.dameElementos(), (ListaTextos{"V2: se solapa con el hueco V1.", "V5: se solapa con el hueco V3."}));
}

// A name of 33 characters passes and one of 34 is listed, in every list the check reads,
// each line naming the element after its kind.
TEST(Exportacion, LimiteDeNombresPorLista) {
    struct Caso {
        const char* lista;
        std::string nombre;
        bool listado;
    };
    const Caso casos[] = {
        {"materiales", n33, false},  {"materiales", n34, true},  {"cerramientos", n33, false},
        {"cerramientos", n34, true}, {"vidrios", n33, false},    {"vidrios", n34, true},
        {"poligonos", n33, false},   {"poligonos", n34, true},   {"sombras", n33, false},
        {"sombras", n34, true},      {"plantas", n33, false},    {"plantas", n34, true},
        {"espacios", n33, false},    {"espacios", n34, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lista) + " " + std::to_string(c.nombre.size()));
        Objeto materiales("Materiales"), cerramientos("Cerramientos"), vidrios("Vidrios"),
            poligonos("Poligonos"), sombras("Sombras");
        Edificio edificio("Edificio");
        const std::map<std::string, Objeto*> listas = {{"materiales", &materiales}, {"cerramientos", &cerramientos},
                                                       {"vidrios", &vidrios},       {"poligonos", &poligonos},
                                                       {"sombras", &sombras},       {"plantas", &edificio}};
        // A material is listed by its own name when its export name is too long.
        std::string listado = c.nombre;
        if (std::string(c.lista) == "materiales") {
            materiales.anadir("Ladrillo")->textos["Vastron"] = c.nombre;
            listado = "Ladrillo";
        } else if (std::string(c.lista) == "espacios") {
            edificio.anadir("P01")->anadir(c.nombre);
        } else {
            listas.at(c.lista)->anadir(c.nombre);
        }
        inspectorExportacion i;
        i.comprobarExportacion({&materiales, &cerramientos, &vidrios, &poligonos, &sombras, nullptr, &edificio});
        EXPECT_EQ(i.dameElementos(),
                  c.listado ? ListaTextos{"El elemento: " + listado + " tiene mas de 32 caracteres"} : ListaTextos{});
    }
}

// The catalogues a new project copies whole pass the check: no closure, glazing or
// material of theirs stops an export.
TEST(Exportacion, CatalogosInstaladosExportables) {
    ContextoProceso contexto;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    registrarLibreriaConstruccion();
    for (const char* fichero : {"BDCATALOGO.BDC", "Nerola.BDC"}) {
        SCOPED_TRACE(fichero);
        GestorBD catalogo("USUARIO", 2);
        ASSERT_TRUE(catalogo.cargar(std::string(ZENDA_DATOS "/Librerias/") + fichero));
        ASSERT_GE(catalogo.dameCerramientos()->dameNumeroHijos(), 20);
        ASSERT_GE(catalogo.dameAcristalamientos()->dameNumeroHijos(), 10);
        inspectorExportacion i;
        i.comprobarExportacion({catalogo.dameMateriales(), catalogo.dameCerramientos(),
                                catalogo.dameAcristalamientos(), nullptr, nullptr, nullptr, nullptr});
        EXPECT_EQ(i.dameElementos(), ListaTextos{});
        EXPECT_EQ(i.dameMensajes(), ListaTextos{});
    }
}

TEST(Exportacion, ErroresDelLogDeValidacion) {
    const std::string ruta = ZENDA_TEST_TMP "/ZudiVur.log";
    struct Caso { std::string cola; bool ordenado; ListaTextos lineas; };
    const std::string asteriscos(26, '*');
    const Caso casos[] = {
        {"B\nA\n" + asteriscos, false, {"B", "A"}},
        {"B\nA\n" + asteriscos, true, {"A", "B"}},
        {"B\nA\n" + asteriscos + "\n", false, {"B", "A"}},
        {asteriscos, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cola);
        std::ofstream(ruta, std::ios::binary | std::ios::trunc)
            << "estado\n\n**** LISTA DE ERRORES **** \n" << c.cola;
        EXPECT_EQ(inspectorExportacion::leerErroresLog(ruta, c.ordenado), c.lineas);
    }
    EXPECT_TRUE(inspectorExportacion::leerErroresLog(ZENDA_TEST_TMP "/no.log", false).empty());
}
