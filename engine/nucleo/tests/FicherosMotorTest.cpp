#include "engine/nucleo/FicherosMotor.h"
#include "engine/nucleo/ObjetoBaseMotor.h"
#include "engine/nucleo/TPrincipal.h"

#include <gtest/gtest.h>

#include <sstream>

namespace holva {

// Words are taken by position: five and six names, the peak-load form, extra words.
TEST(FicherosMotor, PalabrasDeLaLineaDeOrdenes) {
    struct Caso {
        std::vector<std::string> palabras;
        bool valido;
        const char* zona;
        const char* resultados;
        const char* limites;
        const char* defectos;
    };
    const Caso casos[] = {
        {{"newBDL.inp", "Madrid.bin", "D3", "rr", "Tablas(VELM).dat"}, true, "D3", "rr", "Tablas(VELM).dat",
         "defectos.inp"},
        {{"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"}, true, "A3", "Res1E.res",
         "Tablas(velm).Dat", "defectos.inp"},
        {{"a.inp", "b.bin", "C1", "r.res", "t.dat", "otros.inp"}, true, "C1", "r.res", "t.dat", "otros.inp"},
        {{"a.inp", "b.bin", "C1", "r.res", "t.dat", "otros.inp", "sobra"}, true, "C1", "r.res", "t.dat",
         "otros.inp"},
        {{"Punta.inp", "Extremo.ext", "Res1E.res", "Tablas(VELM).dat"}, false, "Res1E.res", "Tablas(VELM).dat", "",
         "defectos.inp"},
        {{}, false, "", "", "", "defectos.inp"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabras.size());
        FicherosMotor f;
        std::string problema = f.leer(c.palabras);
        EXPECT_EQ(problema.empty(), c.valido) << problema;
        EXPECT_EQ(f.zona, c.zona);
        EXPECT_EQ(f.resultados, c.resultados);
        EXPECT_EQ(f.limites, c.limites);
        EXPECT_EQ(f.defectos, c.defectos);
    }
    FicherosMotor largo;
    EXPECT_FALSE(largo.leer({std::string(300, 'a'), "b", "c", "d", "e"}).empty());
    FicherosMotor justo;
    EXPECT_TRUE(justo.leer({std::string(299, 'a'), "b", "c", "d", "e"}).empty());
}

// The calculation starts on the third tick, not the first.
TEST(TPrincipal, CalculoEnElTercerTic) {
    std::ostringstream salida;
    TPrincipal forma(salida, 0);
    int llamadas = 0;
    int contadorAlCalcular = -1;
    forma.ejecutar([&] {
        ++llamadas;
        contadorAlCalcular = forma.dameContador();
    });
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(contadorAlCalcular, 2);
    forma.Timer1Timer();
    EXPECT_EQ(llamadas, 1);
    forma.ponTitulo("Calculando Demanda...");
    forma.ponPosicion(150);
    EXPECT_EQ(forma.damePosicion(), 100);
    EXPECT_NE(salida.str().find("Calculando Demanda...\n100 %\n"), std::string::npos);
}

TEST(ObjetoBaseMotor, BusquedaPorNombre) {
    ObjetoBaseMotor o("EXCITACION");
    EXPECT_EQ(o.buscarPorNombre("EXCITACION"), &o);
    EXPECT_EQ(o.buscarPorNombre("excitacion"), nullptr);
    EXPECT_EQ(o.buscarPorNombreCompleto("EXCITACION"), nullptr);
    EXPECT_FLOAT_EQ(o.dameValorReal("LO-QUE-SEA"), 0.0f);
}

}  // namespace holva
