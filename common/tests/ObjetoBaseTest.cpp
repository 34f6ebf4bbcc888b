// Named properties, their state words and the range-checked setters; name rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Contenedor.h"
#include "common/LeerBDL.h"
#include "common/ObjetoBase.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace {

// A model object with one property of each kind, as a subclass would write them.
class Muestra : public ObjetoBase {
public:
    explicit Muestra(const std::string& n) : ObjetoBase(n) {}

    float altura = 2;  // 0 .. 10, default 2
    Estado estadoAltura = clGreen;
    int plantas = 1;   // 0 .. 50, default 1
    Estado estadoPlantas = clGreen;
    std::string fachada = "ADIABATIC";
    Estado estadoFachada = clGreen;

    void ponTexto(const std::string& p, const std::string& v) override {
        if (p == "Altura") ponRealComprobado(altura, estadoAltura, v, 0, 10, 2);
        else if (p == "Plantas") ponEnteroComprobado(plantas, estadoPlantas, v, 0, 50, 1);
        else if (p == "Fachada") ponTextoEstado(fachada, estadoFachada, v, "ADIABATIC");
        else if (p == "Nombre") ponNombre(v);
    }
    void dameReal(const std::string& p, float& v) override {
        if (p == "Altura") v = altura;
    }
    void dameEstado(const std::string& p, Estado& e) override {
        if (p == "Altura") e = estadoAltura;
        else if (p == "Plantas") e = estadoPlantas;
        else if (p == "Fachada") e = estadoFachada;
    }
};

class ConPuertoGuion : public ::testing::Test {
protected:
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
};

using Propiedades = ConPuertoGuion;
using Nombres = ConPuertoGuion;

}  // namespace

TEST_F(Propiedades, RealPorNombreConEstado) {
    struct Caso {
        const char* texto;
        float valor;
        Estado estado;
        const char* mensaje;  // nullptr: no message box
    };
    const Caso casos[] = {
        {"1.5", 1.5f, clBlack, nullptr},
        {"1,5", 1.5f, clBlack, nullptr},
        {" 3 ", 3, clBlack, nullptr},
        {"10", 10, clBlack, nullptr},  // the maximum is allowed
        {"0", 0, clBlack, nullptr},
        {"1e1", 10, clBlack, nullptr},
        {"", 2, clRed, nullptr},        // empty: default, silently
        {"abc", 2, clRed, nullptr},     // no number: default, silently
        {"1.5x", 2, clRed, nullptr},
        {"0x10", 2, clRed, nullptr},
        {"nan", 2, clRed, nullptr},
        {"inf", 2, clRed, nullptr},
        {"12", 2, clRed, "12.000000 > 10.000000 (m\xE1ximo), valor por defecto: 2.000000"},
        {"-1", 2, clRed, "-1.000000 < 0.000000 (m\xEDnimo), valor por defecto: 2.000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("texto '") + c.texto + "'");
        ui.vaciar();
        Muestra m("M");
        m.altura = 5;
        m.estadoAltura = clBlue;
        m.ponTexto("Altura", c.texto);
        float v = -99;
        Estado e = 12345;
        m.dameReal("Altura", v);
        m.dameEstado("Altura", e);
        EXPECT_FLOAT_EQ(v, c.valor);
        EXPECT_EQ(e, c.estado);
        EXPECT_EQ(m.dameErrorEntrada(), c.estado == clRed);
        if (c.mensaje) {
            ASSERT_EQ(ui.numeroMensajes(), 1u);
            EXPECT_EQ(ui.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        } else {
            EXPECT_EQ(ui.numeroMensajes(), 0u);
        }
    }
}

TEST_F(Propiedades, EnteroTruncaYAvisa) {
    struct Caso {
        const char* texto;
        int valor;
        Estado estado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"7.9", 7, clBlack, nullptr},
        {"7,9", 7, clBlack, nullptr},
        {"", 1, clRed, nullptr},
        {"siete", 1, clRed, nullptr},
        {"-3", 1, clRed, "-3 < 0 (m\xEDnimo), valor por defecto: 1"},
        {"51", 1, clRed, "51 > 50 (m\xE1ximo), valor por defecto: 1"},
        {"1e30", 1, clRed, "2147483647 > 50 (m\xE1ximo), valor por defecto: 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("texto '") + c.texto + "'");
        ui.vaciar();
        Muestra m("M");
        m.ponTexto("Plantas", c.texto);
        EXPECT_EQ(m.plantas, c.valor);
        EXPECT_EQ(m.estadoPlantas, c.estado);
        if (c.mensaje) {
            ASSERT_EQ(ui.numeroMensajes(), 1u);
            EXPECT_EQ(ui.ultimoMensaje().texto, c.mensaje);
        } else {
            EXPECT_EQ(ui.numeroMensajes(), 0u);
        }
    }
    // Truncation goes toward zero.
    Muestra m("M");
    EXPECT_EQ(m.leerEnteroConRango("-2.9", -5, 5, 0), -2);
}

TEST_F(Propiedades, SecuenciasDeEstado) {
    Muestra m("M");
    // A value read from file and retyped unchanged stays "read from file".
    m.altura = 4;
    m.estadoAltura = clBlue;
    m.ponTexto("Altura", "4");
    EXPECT_EQ(m.estadoAltura, clBlue);

    // After a rejection, typing the default value again is an accepted value.
    m.ponTexto("Altura", "xx");
    EXPECT_EQ(m.estadoAltura, clRed);
    EXPECT_FLOAT_EQ(m.altura, 2);
    m.ponTexto("Altura", "2");
    EXPECT_EQ(m.estadoAltura, clBlack);

    // The input-error flag is sticky until the caller clears it.
    EXPECT_TRUE(m.dameErrorEntrada());
    m.ponTexto("Altura", "3");
    EXPECT_TRUE(m.dameErrorEntrada());
    m.limpiarErrorEntrada();
    m.ponTexto("Altura", "3.5");
    EXPECT_FALSE(m.dameErrorEntrada());
}

TEST_F(Propiedades, TextoConEstado) {
    Muestra m("M");
    m.ponTexto("Fachada", "ADIABATIC");  // already that value: still the default
    EXPECT_EQ(m.estadoFachada, clGreen);
    m.ponTexto("Fachada", "EXTERIOR");
    EXPECT_EQ(m.estadoFachada, clBlack);
    EXPECT_EQ(m.fachada, "EXTERIOR");
    m.ponTexto("Fachada", "ADIABATIC");
    EXPECT_EQ(m.estadoFachada, clGreen);
}

TEST_F(Propiedades, NombresDesconocidosNoTocanNada) {
    Muestra m("M");
    std::string t = "previo";
    float r = 7;
    int i = 8;
    Estado e = clBlue;
    m.dameTexto("Inexistente", t);
    m.dameReal("altura", r);  // names are case-sensitive
    m.dameEntero("Altura", i);
    m.dameEstado("Otra", e);
    EXPECT_EQ(t, "previo");
    EXPECT_FLOAT_EQ(r, 7);
    EXPECT_EQ(i, 8);
    EXPECT_EQ(e, clBlue);
    m.ponTexto("Inexistente", "1");
    EXPECT_FLOAT_EQ(m.altura, 2);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST(SepararPorComas, Casos) {
    struct Caso {
        std::string linea;
        int cuenta;
        std::vector<std::string> items;
    };
    const Caso casos[] = {
        {"a, b,c\n", 2, {"a", "b", "c"}},
        {"a,,b", 2, {"a", "", "b"}},
        {"a,b,", 2, {"a", "b", ""}},
        {"a,\t  b", 1, {"a", "b"}},
        {" a ,b", 1, {" a ", "b"}},
        {"solo", 0, {"solo"}},
        {"", 0, {""}},
        {"x,y\nz,w", 1, {"x", "y"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::vector<std::string> items{"basura"};
        EXPECT_EQ(ObjetoBase::separarPorComas(c.linea, items), c.cuenta);
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(Nombres, ValidarNombre) {
    struct Caso {
        std::string nombre;
        bool objeto;      // ObjetoBase::validarNombre: the 66 characters and Windows-1252 letters
        bool contenedor;  // Contenedor::validarNombre: anything a record can hold
    };
    const Caso casos[] = {
        {"Planta_1 - B,2", true, true},
        {"", true, true},
        {"Cer\xE1mica", true, true},
        {"Espa\xF1" "a", true, true},
        {"Dormitorio N\xFA\xF1" "ez", true, true},
        {"\xC1VILA \xD1" "AND\xDA \x8A" "KODA \x9C" "uvre Stra\xDF" "e \xFF", true, true},
        {"Precio \x80", false, true},
        {"\xA9 \xB0 \xBA", false, true},
        {"P1.2", false, true},
        {"con \"comillas\"", false, false},
        {"dos\nlineas", false, false},
        {"retorno\r", false, false},
        {"tab\tulador", false, false},
        {std::string("nulo\0x", 6), false, false},
        {"borrar\x7F", false, false},
    };
    ObjetoBase o("O");
    Contenedor c("C");
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(o.validarNombre(k.nombre), k.objeto);
        EXPECT_EQ(c.validarNombre(k.nombre), k.contenedor);
    }
    EXPECT_EQ(ui.numeroMensajes(), 0u);  // validation alone tells nobody
}

TEST_F(Nombres, SetterRechazaNombresQueRompenElRegistro) {
    Muestra m("Original");
    const std::string malos[] = {"A\"B", "A\nB", "A\rB", std::string("A\x01" "B")};
    for (const auto& n : malos) {
        SCOPED_TRACE(n);
        ui.vaciar();
        m.ponTexto("Nombre", n);
        EXPECT_EQ(m.dameNombre(), "Original");
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        EXPECT_NE(ui.ultimoMensaje().texto.find("comillas"), std::string::npos);
    }
    ui.vaciar();
    m.ponTexto("Nombre", "Sal\xF3n 2");  // accents are fine in a record
    EXPECT_EQ(m.dameNombre(), "Sal\xF3n 2");
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

TEST(ObjetoBaseBase, BusquedasYValoresNeutros) {
    ObjetoBase o("Muro");
    EXPECT_EQ(o.buscarPorNombre("Muro"), &o);
    EXPECT_EQ(o.buscarPorNombre("muro"), nullptr);
    EXPECT_EQ(o.tieneErrores(), 1);
    EXPECT_EQ(o.dameActor(), 0);  // not drawn: unique number 0
    EXPECT_EQ(o.dameNumeroHijos(), 0);
    EXPECT_THROW(o.dameHijo(0), std::logic_error);
    EXPECT_THROW(o.anadirHijo(std::make_unique<ObjetoBase>("x")), std::logic_error);
    EXPECT_THROW(o.eliminarHijo(nullptr), std::logic_error);
}

TEST(LecturaPorClave, MarcaLoLeidoDelFichero) {
    LeerBDL lector = LeerBDL::desdeTexto(
        "\"Ladrillo\" = MATERIAL\n"
        "GROUP = \"Cer\xE1micos\"\n"
        "THICKNESS = 0.115\n"
        "LAYERS = 3\n"
        "NAMES = ( \"Capa 1\", \"Capa 2\" )\n"
        "FILMS-COND = ( 7.7, 25, 0.126, 9 )\n"
        "..\n");
    ObjetoBase o("Ladrillo");
    std::string grupo = "previo";
    Estado eg = clGreen;
    o.leerTexto(&lector, "GROUP ", grupo, eg);
    EXPECT_EQ(grupo, "Cer\xE1micos");
    EXPECT_EQ(eg, clBlue);

    float espesor = 0;
    Estado ee = clGreen;
    o.leerReal(&lector, "THICKNESS ", espesor, ee);
    EXPECT_FLOAT_EQ(espesor, 0.115f);
    EXPECT_EQ(ee, clBlue);

    int capas = 0;
    Estado ec = clGreen;
    o.leerEntero(&lector, "LAYERS ", capas, ec);
    EXPECT_EQ(capas, 3);
    EXPECT_EQ(ec, clBlue);

    ListaTextos nombres;
    Estado en = clGreen;
    o.leerListaTextos(&lector, "NAMES ", nombres, en);
    EXPECT_EQ(nombres, (ListaTextos{"Capa 1", "Capa 2"}));
    EXPECT_EQ(en, clBlue);

    ListaTextos films;
    o.leerListaReales(&lector, "FILMS-COND ", films);
    EXPECT_EQ(films, (ListaTextos{"7.70", "25.00", "0.13"}));  // at most three

    // Missing keywords and a missing reader leave value and state as they were.
    std::string t = "igual";
    Estado et = clGreen;
    float r = 4;
    Estado er = clBlack;
    o.leerTexto(&lector, "LIBRARY ", t, et);
    o.leerReal(&lector, "DENSITY ", r, er);
    o.leerReal(nullptr, "THICKNESS ", r, er);
    o.leerTexto(nullptr, "GROUP ", t, et);
    EXPECT_EQ(t, "igual");
    EXPECT_EQ(et, clGreen);
    EXPECT_FLOAT_EQ(r, 4);
    EXPECT_EQ(er, clBlack);
    ListaTextos vacia;
    Estado ev = clGreen;
    o.leerListaTextos(&lector, "OTRA ", vacia, ev);
    EXPECT_TRUE(vacia.empty());
    EXPECT_EQ(ev, clGreen);
}
