// Which run a child program is, and what a line it prints means to the progress window.
#include "zendamain/qt/SeguimientoCalculo.h"

#include <gtest/gtest.h>

TEST(SeguimientoCalculo, NombreDeLaEjecucion) {
    struct Caso {
        std::string programa;
        std::vector<std::string> argumentos;
        std::string nombre;
    };
    // The HOLVA rows turn on the first argument, compared without regard to case: newBDL.inp and
    // NEWBDL.INP both give the object building, while a .ref name or an empty list gives the
    // reference building. PanoxW and Talvisk are the generator even though their first argument
    // also starts with newBDL.inp.
    const Caso casos[] = {
        {"HOLVA", {"newBDL.inp", "madrid.bin", "D3", "rr", "Tablas(VELM).dat"}, "Edificio objeto"},
        {"holva", {"NEWBDL.INP"}, "Edificio objeto"},
        {"PanoxW", {"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "D3", "Tablas(VELM).dat"}, "Generador de referencia"},
        {"Talvisk", {"newBDL.inp", "NewBDLO.tbl", "Peor.REF"}, "Generador de referencia"},
        {"HOLVA", {"newBDL.ref", "madrid.bin", "D3", "rr", "Tablas(VELM).dat"}, "Edificio de referencia"},
        {"HOLVA", {"peor.ref"}, "Edificio de referencia"},
        {"HOLVA", {}, "Edificio de referencia"},
        {"VELTA", {"Vivienda_DS.XML"}, "Simulaci\xF3n de sistemas"},
        {"HOLVA", {"Demanda.inp", "madrid.bin", "D3", "Res1.res", "Tablas(VELM).dat"}, "Demanda del edificio"},
        {"HOLVA", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"}, "Cargas punta del edificio"},
    };
    for (const Caso& c : casos) {
        // The row with no arguments needs this guard, because indexing an empty vector is
        // undefined.
        SCOPED_TRACE(c.programa + (c.argumentos.empty() ? "" : " " + c.argumentos[0]));
        EXPECT_EQ(nombreEjecucion(c.programa, c.argumentos), c.nombre);
    }
}

TEST(SeguimientoCalculo, LineasDeProgreso) {
    using T = LineaProgreso::Tipo;
    struct Caso {
        std::string linea;
        T tipo;
        // Expected bar position from 0 to 100, with 250 cut to 100; it is 0 when the line carries
        // no percentage.
        int posicion;
        std::string titulo;
    };
    // A percentage counts only as a number, a space and the sign, so "57%" is a plain title; a
    // trailing carriage return is ignored. "Calculando ..." yields nothing, yet longer text
    // starting with the same word is a title.
    const Caso casos[] = {
        {"Calculando ...", T::nada, 0, ""},
        {"", T::nada, 0, ""},
        {"0 %", T::posicion, 0, ""},
        {"57 %", T::posicion, 57, ""},
        {"100 %\r", T::posicion, 100, ""},
        {"250 %", T::posicion, 100, ""},
        {"Calculando la Demanda del Edificio Objeto...", T::titulo, 0, "Calculando la Demanda del Edificio Objeto..."},
        {"Generando el edificio de referencia", T::titulo, 0, "Generando el edificio de referencia"},
        {"57%", T::titulo, 0, "57%"},
        {"% 5", T::titulo, 0, "% 5"},
        // A stage's title with its first position: the title alone, the bar moved.
        {"Comprobacion de Requerimientos Minimos: 50 %", T::titulo, 50, "Comprobacion de Requerimientos Minimos"},
        {"Calculando 7 %\r", T::titulo, 7, "Calculando"},
        {"Paso 3 de 5", T::titulo, 0, "Paso 3 de 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const LineaProgreso l = interpretarLineaProgreso(c.linea);
        EXPECT_EQ(l.tipo, c.tipo);
        EXPECT_EQ(l.posicion, c.posicion);
        EXPECT_EQ(l.titulo, c.titulo);
        // The flag marks a title that also moves the bar: "Calculando 7 %" sets it, while "57 %"
        // alone and "Paso 3 de 5" do not.
        EXPECT_EQ(l.conPosicion, c.tipo == T::titulo && c.posicion > 0);
    }
}
