// A class's named properties as a table: get and set by name, ranges, defaults, and the
// record read back from what the table wrote.

#include <gtest/gtest.h>

#include <string>

#include "common/LeerBDL.h"
#include "common/ObjetoBase.h"
#include "common/TablaPropiedades.h"
#include "common/prueba/Ficheros.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace {

std::string dosDecimales(double v, int decimales) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", decimales, v);
    return t;
}

bool sinAsterisco(const std::string& t) { return t.find('*') == std::string::npos; }

// A wall-like object whose properties all live in one table.
class Muestra : public ObjetoBase {
public:
    explicit Muestra(const std::string& n) : ObjetoBase(n) {}

    static const TablaPropiedades<Muestra>& tabla() {
        using T = TablaPropiedades<Muestra>;
        using F = T::Fila;
        static const T t(
            {
                T::real("Altura", &Muestra::altura, &Muestra::estadoAltura, 0, 10, 2).conClave("HEIGHT")
                    .conLinea("    %-8s= %14.7g\n"),
                F("Plantas", &Muestra::plantas).conEstado(&Muestra::estadoPlantas).conRango(0, 50, 1)
                    .conClave("FLOORS").conLinea("    %-8s= %d\n"),
                T::texto("Fachada", &Muestra::fachada, &Muestra::estadoFachada, "ADIABATIC").conClave("FACADE")
                    .conLinea("    %-8s= \"%s\"\n"),
                F("Nombre", &Muestra::nombre).conEstado(&Muestra::estadoNombre).soloLectura(),
                F("Pesado", &Muestra::pesado).conClave("HEAVY").conLinea("    %-8s= %d\n"),
                F("", &Muestra::peso).conClave("WEIGHT", "WEIGHT ").conLinea("    %-8s= %14.7g\n"),
                T::real("Ritmo", &Muestra::ritmo, &Muestra::estadoRitmo, 0, 100, 10)
                    .marcando(T::Marca::ninguna)
                    .sinTexto(),
                F("Pisos", &Muestra::pisos).sinTexto(),
                F("Codigo", &Muestra::codigo).conDecimales(1).soloPorPrograma(),
            },
            {dosDecimales, sinAsterisco, sinAsterisco});
        return t;
    }

    void ponTexto(const std::string& p, const std::string& v) override { tabla().ponTexto(*this, p, v); }

    float altura = 2;
    Estado estadoAltura = clGreen;
    int plantas = 1;
    Estado estadoPlantas = clGreen;
    std::string fachada = "ADIABATIC";
    Estado estadoFachada = clGreen;
    Estado estadoNombre = clGreen;
    unsigned char pesado = 0;
    float peso = 0;
    float ritmo = 20;
    Estado estadoRitmo = clBlue;
    int pisos = 4;
    float codigo = -1;
};

class TablaPropiedadesTest : public ::testing::Test {
protected:
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
};

}  // namespace

TEST_F(TablaPropiedadesTest, DamePorNombre) {
    Muestra m("M1");
    m.altura = 2.345f;
    m.plantas = 3;
    m.fachada = "SUN";
    m.estadoAltura = clBlue;
    const auto& t = Muestra::tabla();
    struct Caso {
        const char* nombre;
        bool texto;
        const char* valorTexto;
        bool real;
        bool estado;
        Estado valorEstado;
    };
    const Caso casos[] = {
        {"Altura", true, "2.35", true, true, clBlue},
        {"Plantas", true, "3", false, true, clGreen},
        {"Fachada", true, "SUN", false, true, clGreen},
        {"Nombre", true, "M1", false, true, clGreen},
        {"Pesado", false, "?", false, false, 0},
        {"", false, "?", false, false, 0},          // a keyword-only row has no name
        {"altura", false, "?", false, false, 0},    // names are exact
        {"Desconocida", false, "?", false, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = "?";
        float real = -1;
        Estado estado = 0;
        EXPECT_EQ(t.dameTexto(m, c.nombre, texto), c.texto);
        EXPECT_EQ(texto, c.valorTexto);
        EXPECT_EQ(t.dameReal(m, c.nombre, real), c.real);
        EXPECT_FLOAT_EQ(real, c.real ? 2.345f : -1);
        EXPECT_EQ(t.dameEstado(m, c.nombre, estado), c.estado);
        EXPECT_EQ(estado, c.valorEstado);
    }
    int plantas = 0;
    unsigned char pesado = 9;
    EXPECT_TRUE(t.dameEntero(m, "Plantas", plantas));
    EXPECT_EQ(plantas, 3);
    EXPECT_TRUE(t.dameBooleano(m, "Pesado", pesado));
    EXPECT_EQ(pesado, 0);
    EXPECT_FALSE(t.dameEntero(m, "Altura", plantas));
}

// A row marked as a number only answers its number, not a text, real or integer alike.
TEST_F(TablaPropiedadesTest, SoloNumeroSinTexto) {
    Muestra m("M1");
    const auto& t = Muestra::tabla();
    for (const char* nombre : {"Ritmo", "Pisos"}) {
        SCOPED_TRACE(nombre);
        std::string texto = "?";
        EXPECT_FALSE(t.dameTexto(m, nombre, texto));
        EXPECT_EQ(texto, "?");
    }
    float ritmo = 0;
    int pisos = 0;
    EXPECT_TRUE(t.dameReal(m, "Ritmo", ritmo));
    EXPECT_EQ(ritmo, 20.0f);
    EXPECT_TRUE(t.dameEntero(m, "Pisos", pisos));
    EXPECT_EQ(pisos, 4);
}

// A typed number outside its range stores the row's default and turns the state red.
TEST_F(TablaPropiedadesTest, PonTextoConRango) {
    struct Caso {
        const char* nombre;
        const char* texto;
        float altura;
        int plantas;
        Estado estado;
        std::size_t mensajes;
    };
    const Caso casos[] = {
        {"Altura", "7,5", 7.5f, 4, clBlack, 0},
        {"Altura", "10", 10, 4, clBlack, 0},
        {"Altura", "11", 2, 4, clRed, 1},
        {"Altura", "-0.1", 2, 4, clRed, 1},
        {"Altura", "alto", 2, 4, clRed, 0},
        {"Plantas", "12.9", 5, 12, clBlack, 0},
        {"Plantas", "51", 5, 1, clRed, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " <- " + c.texto);
        ui.vaciar();
        Muestra m("M");
        m.altura = 5;
        m.plantas = 4;
        m.ponTexto(c.nombre, c.texto);
        EXPECT_FLOAT_EQ(m.altura, c.altura);
        EXPECT_EQ(m.plantas, c.plantas);
        EXPECT_EQ(std::string(c.nombre) == "Altura" ? m.estadoAltura : m.estadoPlantas, c.estado);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
    }
}

// Texts: a refused text changes nothing, the default text reads as not given, read-only
// rows and flags are not set from typed text, unknown names are answered false.
TEST_F(TablaPropiedadesTest, PonTextoYDefectos) {
    struct Caso {
        const char* nombre;
        const char* texto;
        bool respondido;
        const char* fachada;
        Estado estadoFachada;
        const char* nombreObjeto;
    };
    const Caso casos[] = {
        {"Fachada", "SUN", true, "SUN", clBlack, "M"},
        {"Fachada", "ADIABATIC", true, "ADIABATIC", clGreen, "M"},
        {"Fachada", "A*B", true, "X", clBlue, "M"},
        {"Nombre", "Otro", false, "X", clBlue, "M"},
        {"Pesado", "1", false, "X", clBlue, "M"},
        {"Color", "rojo", false, "X", clBlue, "M"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " <- " + c.texto);
        Muestra m("M");
        m.fachada = "X";
        m.estadoFachada = clBlue;
        EXPECT_EQ(Muestra::tabla().ponTexto(m, c.nombre, c.texto), c.respondido);
        EXPECT_EQ(m.fachada, c.fachada);
        EXPECT_EQ(m.estadoFachada, c.estadoFachada);
        EXPECT_EQ(m.dameNombre(), c.nombreObjeto);
        EXPECT_EQ(m.pesado, 0);
    }
}

// A value set by the program is stored as it is, outside the typed range too.
TEST_F(TablaPropiedadesTest, PonRealSinRango) {
    Muestra m("M");
    const auto& t = Muestra::tabla();
    EXPECT_TRUE(t.ponReal(m, "Altura", 42));
    EXPECT_FLOAT_EQ(m.altura, 42);
    EXPECT_EQ(m.estadoAltura, clGreen);
    EXPECT_FALSE(t.ponReal(m, "Plantas", 3));
    EXPECT_FALSE(t.ponReal(m, "", 3));
    EXPECT_EQ(m.plantas, 1);
    EXPECT_FLOAT_EQ(m.peso, 0);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// A flag set by the program is stored as it is; other rows and read-only rows refuse it.
TEST_F(TablaPropiedadesTest, PonBooleano) {
    struct Caso {
        const char* nombre;
        unsigned char valor;
        bool aceptado;
        unsigned char pesado;
    };
    const Caso casos[] = {
        {"Pesado", 1, true, 1}, {"Pesado", 7, true, 7}, {"Altura", 1, false, 0},  {"Plantas", 1, false, 0},
        {"Fachada", 1, false, 0}, {"Nombre", 1, false, 0}, {"", 1, false, 0}, {"Desconocida", 1, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Muestra m("M");
        EXPECT_EQ(Muestra::tabla().ponBooleano(m, c.nombre, c.valor), c.aceptado);
        EXPECT_EQ(m.pesado, c.pesado);
        EXPECT_FLOAT_EQ(m.altura, 2);
        EXPECT_EQ(m.plantas, 1);
        EXPECT_EQ(m.estadoAltura, clGreen);
    }
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}

// What the table writes reads back into a fresh object, every value marked read.
TEST_F(TablaPropiedadesTest, EscribirYLeer) {
    Muestra m("M");
    m.altura = 3.25f;
    m.plantas = 7;
    m.fachada = "SUN";
    m.pesado = 1;
    m.peso = 120.5f;
    const auto& t = Muestra::tabla();
    const std::string registro = prueba::escrito([&](FILE* f) { t.escribir(f, m); });
    EXPECT_EQ(registro,
              "    HEIGHT  =           3.25\n"
              "    FLOORS  = 7\n"
              "    FACADE  = \"SUN\"\n"
              "    HEAVY   = 1\n"
              "    WEIGHT  =          120.5\n");
    LeerBDL lector = LeerBDL::desdeTexto("\"M\" = MUESTRA\n" + registro + "    ..\n");
    Muestra leido("M");
    t.leer(leido, &lector);
    EXPECT_FLOAT_EQ(leido.altura, 3.25f);
    EXPECT_EQ(leido.plantas, 7);
    EXPECT_EQ(leido.fachada, "SUN");
    EXPECT_EQ(leido.pesado, 1);
    EXPECT_FLOAT_EQ(leido.peso, 120.5f);
    for (Estado e : {leido.estadoAltura, leido.estadoPlantas, leido.estadoFachada}) EXPECT_EQ(e, clBlue);
}

// Missing keywords keep value and state; a flag other than 1 reads as clear; a refused
// text is not taken.
TEST_F(TablaPropiedadesTest, LeerRegistroIncompleto) {
    struct Caso {
        const char* registro;
        float altura;
        Estado estadoAltura;
        unsigned char pesado;
        const char* fachada;
    };
    const Caso casos[] = {
        {"", 5, clGreen, 1, "X"},
        {"    HEIGHT = 4\n", 4, clBlue, 1, "X"},
        {"    HEAVY = 2\n", 5, clGreen, 0, "X"},
        {"    HEAVY = 1\n", 5, clGreen, 1, "X"},
        {"    FACADE = \"A*B\"\n", 5, clGreen, 1, "X"},
        {"    FACADE = \"SUN\"\n", 5, clGreen, 1, "SUN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        LeerBDL lector = LeerBDL::desdeTexto(std::string("\"M\" = MUESTRA\n") + c.registro + "    ..\n");
        Muestra m("M");
        m.altura = 5;
        m.pesado = 1;
        m.fachada = "X";
        Muestra::tabla().leer(m, &lector);
        EXPECT_FLOAT_EQ(m.altura, c.altura);
        EXPECT_EQ(m.estadoAltura, c.estadoAltura);
        EXPECT_EQ(m.pesado, c.pesado);
        EXPECT_EQ(m.fachada, c.fachada);
    }
}

// A row that does not mark its state still checks the range; a real answered as a number
// only has no text.
TEST_F(TablaPropiedadesTest, SinMarcaYSinTexto) {
    struct Caso {
        const char* texto;
        float ritmo;
        std::size_t mensajes;
    };
    const Caso casos[] = {{"50", 50, 0}, {"500", 10, 1}, {"mucho", 10, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ui.vaciar();
        Muestra m("M");
        m.ponTexto("Ritmo", c.texto);
        EXPECT_FLOAT_EQ(m.ritmo, c.ritmo);
        EXPECT_EQ(m.estadoRitmo, clBlue);
        EXPECT_EQ(ui.numeroMensajes(), c.mensajes);
        std::string texto = "?";
        EXPECT_FALSE(Muestra::tabla().dameTexto(m, "Ritmo", texto));
        EXPECT_EQ(texto, "?");
        Estado e = 0;
        EXPECT_TRUE(Muestra::tabla().dameEstado(m, "Ritmo", e));
        EXPECT_EQ(e, clBlue);
    }
}

// A row set by the program only: a typed text is not taken, the program's value is.
TEST_F(TablaPropiedadesTest, SoloPorPrograma) {
    Muestra m("M");
    const auto& t = Muestra::tabla();
    for (const char* texto : {"3", "", "mucho"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(t.ponTexto(m, "Codigo", texto));
        EXPECT_FLOAT_EQ(m.codigo, -1);
    }
    EXPECT_TRUE(t.ponReal(m, "Codigo", 7));
    std::string texto;
    EXPECT_TRUE(t.dameTexto(m, "Codigo", texto));
    EXPECT_EQ(texto, "7.0");
    EXPECT_EQ(ui.numeroMensajes(), 0u);
}
