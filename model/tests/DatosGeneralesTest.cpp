// Dates of the general data: validity, the date 13 days earlier, the red marks.
#include "EntornoModelo.h"
#include "common/prueba/ComprobarPropiedades.h"

#include "model/DatosGenerales.h"
#include "model/Fecha.h"
#include "platform/PuertoUIInstalado.h"

TEST(Fecha, ValidezYTreceDiasAntes) {
    struct Caso { int dia, mes; bool valida; int diaAntes, mesAntes; };
    const Caso casos[] = {
        {13, 1, false, 31, 12}, {14, 1, true, 1, 1}, {29, 2, false, 16, 2},
        {13, 3, true, 28, 2},   {14, 3, true, 1, 3}, {31, 4, false, 18, 4}, {0, 5, false, 17, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dia) + "/" + std::to_string(c.mes));
        Fecha f(c.dia, c.mes);
        EXPECT_EQ(f.esValida(), c.valida);
        int d = -1, m = -1;
        f.restarDias(13, d, m);
        EXPECT_EQ(d, c.diaAntes);
        EXPECT_EQ(m, c.mesAntes);
    }
    int d = 7, m = 7;
    Fecha(5, 13).restarDias(13, d, m);
    EXPECT_EQ(d, 7);
    std::vector<std::string> meses;
    Fecha::listarMeses(meses);
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[8], "Septiembre");
}

TEST(DatosGenerales, ComprobarFecha) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    DatosGenerales datos("Datos");
    datos.ponTexto("Dia", "0");   // accepted by the range, refused by the date
    EXPECT_EQ(datos.comprobarFecha(), 0);
    Estado dia = 0, mes = 0;
    datos.dameEstado("Dia", dia);
    datos.dameEstado("Mes", mes);
    EXPECT_EQ(dia, clRed);
    EXPECT_EQ(mes, clRed);
    EXPECT_EQ(datos.comprobarFecha(), 1);
    datos.limpiarErrorEntrada();
    datos.ponTexto("Dia", "14");
    EXPECT_EQ(datos.comprobarFecha(), 0);
    int antes = 0;
    datos.dameEntero("Dia anterior", antes);
    EXPECT_EQ(antes, 1);
    std::string t;
    datos.ponTexto("Altura espacios", "2.345");
    datos.dameTexto("Altura espacios", t);
    EXPECT_EQ(t, "2.35");
}

// Every name through every getter after typed values; a name a getter does not know
// leaves its output as it was. Then the states as the form sets them.
TEST(DatosGenerales, PropiedadesPorNombre) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    DatosGenerales datos("Datos");
    datos.ponTexto("Nombre", "Casa");
    datos.ponTexto("Localidad", "Sevilla");
    datos.ponTexto("Altura espacios", "2.7");
    datos.ponTexto("Building", "400");   // 0 ... 360: the default, red
    datos.ponTexto("Dia", "20");
    datos.ponTexto("Mes", "3");
    datos.comprobarFecha();
    datos.ponTexto("Dia", "21");
    const Estado nada = prueba::Respuestas::kSinEstado;
    const prueba::Pregunta preguntas[] = {
        {"Nombre", {"Casa", -1, -1, nada}},
        {"Localidad", {"Sevilla", -1, -1, clGreen}},
        {"Altura espacios", {"2.70", 2.7f, -1, clBlack}},
        {"Building", {"0.00", 0, -1, clRed}},
        {"Dia", {"21", -1, 21, clBlack}},
        {"Mes", {"3", -1, 3, clBlack}},
        {"Dia anterior", {"7", -1, 7, nada}},
        {"Mes anterior", {"3", -1, 3, nada}},
        {"Otra", {"-", -1, -1, nada}},
    };
    prueba::comprobarRespuestas(datos, preguntas);
    for (const char* nombre : {"Localidad", "Altura espacios", "Building", "Dia", "Mes"}) {
        SCOPED_TRACE(nombre);
        datos.ponEstado(nombre, clBlue);
        Estado s = nada;
        datos.dameEstado(nombre, s);
        EXPECT_EQ(s, clBlue);
    }
}

// A typed value: what is kept and whether the user is told. A name is refused when it
// could not stand in a record; the default name counts as not given.
TEST(DatosGenerales, ValoresTecleados) {
    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    struct Caso { const char* nombre; const char* texto; const char* queda; bool aviso; };
    const Caso casos[] = {
        {"Nombre", "Casa", "Casa", false},
        {"Nombre", "Ca\"sa", "Datos", true},
        {"Localidad", "Ca\"diz", "Ca\"diz", false},
        {"Altura espacios", "21", "0.00", true},
        {"Altura espacios", "19.999", "20.00", false},
        {"Building", "359", "359.00", false},
        {"Dia", "32", "15", true},
        {"Dia", "0", "0", false},
        {"Mes", "13", "1", true},
        {"Mes", "12", "12", false},
        {"Dia anterior", "3", "1", false},
        {"Mes anterior", "3", "1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " = " + c.texto);
        guion.vaciar();
        DatosGenerales datos("Datos");
        datos.ponTexto(c.nombre, c.texto);
        std::string t;
        datos.dameTexto(c.nombre, t);
        EXPECT_EQ(t, c.queda);
        EXPECT_EQ(guion.numeroMensajes() > 0, c.aviso);
    }
}
