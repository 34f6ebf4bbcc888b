// Dates of the general data: validity, the date 13 days earlier, the red marks.
#include "EntornoModelo.h"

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
