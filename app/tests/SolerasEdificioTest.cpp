// Ground slabs carry the area and exposed perimeter of their group into the engine input,
// so the engine's ground formulas see the whole floor on the ground, not one space.
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "app/SolerasEdificio.h"

#include "editor3d/nucleo/CambioTipoMuro.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"

#include <cstdlib>

using namespace prueba;

namespace {

class SolerasEdificioTest : public EntornoApp {
protected:
    // AREA and PERIMETRO of a slab's record in the engine input (-1 when absent).
    static std::pair<float, float> grupo(const std::string& entrada, const std::string& losa) {
        const size_t inicio = entrada.find("\"" + losa + "\" = UNDERGROUND-WALL");
        EXPECT_NE(inicio, std::string::npos) << losa;
        const std::string registro = entrada.substr(inicio, entrada.find("..", inicio) - inicio);
        auto valor = [&](const std::string& clave) {
            const size_t p = registro.find(clave);
            return p == std::string::npos ? -1.0f : std::strtof(registro.c_str() + registro.find('=', p) + 1, nullptr);
        };
        return {valor("AREA"), valor("PERIMETRO")};
    }
};

}  // namespace

// The example's two spaces (6 x 5 and 4 x 5 m, sharing the 5 m edge at x = 6) stand on
// slabs of one construction: one group of 50 m2 whose exposed perimeter is the building's
// outline, 30 m. With different constructions each slab is its own group, and the shared
// edge is still not exposed: 6 + 5 + 6 and 4 + 5 + 4.
TEST_F(SolerasEdificioTest, GrupoDeLosasDelEjemplo) {
    struct Caso {
        const char* nombre;
        const char* construccionSegunda;   // null keeps the example's
        std::pair<float, float> primera, segunda;
    };
    const Caso casos[] = {
        {"una construccion", nullptr, {50, 30}, {50, 30}},
        {"dos construcciones", "Muro de ladrillo", {30, 17}, {20, 13}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrirEjemplo();
        if (c.construccionSegunda) {
            ObjetoBase* espacio = Edificio::dameInstancia("Edificio")->buscarEspacio("P01_E02");
            ASSERT_NE(espacio, nullptr);
            espacio->buscarPorNombre("P01_E02_Solera")->ponTexto("Construcci\xF3n", c.construccionSegunda);
        }
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
        for (const auto& [losa, esperado] : {std::pair{"P01_E01_Solera", c.primera}, {"P01_E02_Solera", c.segunda}}) {
            SCOPED_TRACE(losa);
            const auto [area, perimetro] = grupo(entrada, losa);
            EXPECT_NEAR(area, esperado.first, 1e-3);
            EXPECT_NEAR(perimetro, esperado.second, 1e-3);
        }
    }
}

// The generated building's ground floor: five 4 x 5 m spaces in a row, each on its own
// slab. Slabs of one construction join through their neighbours (the row's ends do not
// touch), and an edge against another space's slab is not exposed whatever that slab's
// construction: one group of 100 m2 around the 50 m outline, or with the middle slab of
// another construction two groups of two (40 m2, 4 + 5 + 4 and 4 + 4 exposed) and the
// middle one alone (20 m2, 4 + 4).
TEST_F(SolerasEdificioTest, FilaDeLosasEncadenadas) {
    struct Caso {
        const char* nombre;
        const char* construccionCentral;   // null keeps the generated one
        std::pair<float, float> esperado[5];
    };
    const Caso casos[] = {
        {"una construccion", nullptr, {{100, 50}, {100, 50}, {100, 50}, {100, 50}, {100, 50}}},
        {"la central distinta", "Muro de ladrillo", {{40, 21}, {40, 21}, {20, 8}, {40, 21}, {40, 21}}},
    };
    const std::string fichero = ruta("Datos", "Generado.CTE");
    escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 2));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        if (c.construccionCentral) {
            ObjetoBase* espacio = Edificio::dameInstancia("Edificio")->buscarEspacio("P1E2");
            ASSERT_NE(espacio, nullptr);
            espacio->buscarPorNombre("P1E2_Solera")->ponTexto("Construcci\xF3n", c.construccionCentral);
        }
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
        for (int e = 0; e < 5; ++e) {
            const std::string losa = nombreGenerado(1, e) + "_Solera";
            SCOPED_TRACE(losa);
            const auto [area, perimetro] = grupo(entrada, losa);
            EXPECT_NEAR(area, c.esperado[e].first, 1e-3);
            EXPECT_NEAR(perimetro, c.esperado[e].second, 1e-3);
        }
    }
}

// A space of the floor lies across an edge whether it has floor surfaces or not: with the
// example's P01_E02 emptied (a space not finished), and also marked multiplied (it then
// gets no surfaces at all), P01_E01's slab is a group of its own of 30 m2 whose edge
// against P01_E02 is still not exposed: 6 + 5 + 6 = 17 m, not the 22 of its whole
// outline.
TEST_F(SolerasEdificioTest, VecinoSinSuelosNoExpone) {
    struct Caso {
        const char* nombre;
        bool multiplicado;
    };
    for (const Caso& c : {Caso{"vaciado", false}, Caso{"multiplicado", true}}) {
        SCOPED_TRACE(c.nombre);
        abrirEjemplo();
        auto* vecino = dynamic_cast<Espacio*>(Edificio::dameInstancia("Edificio")->buscarEspacio("P01_E02"));
        ASSERT_NE(vecino, nullptr);
        vecino->eliminarCerramientos();
        ASSERT_EQ(vecino->dameNumeroHijos(), 0);
        if (c.multiplicado) {
            ASSERT_TRUE(alternarEspacioMultiplicado(*vecino)) << textosMensajes();
        }
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
        EXPECT_EQ(entrada.find("\"P01_E02_Solera\""), std::string::npos);
        const auto [area, perimetro] = grupo(entrada, "P01_E01_Solera");
        EXPECT_NEAR(area, 30, 1e-3);
        EXPECT_NEAR(perimetro, 17, 1e-3);
    }
}

// P01_E02's south wall (4 m, on its first edge) made a party wall: the neighbouring building
// lies across that edge, so the group's exposed perimeter is 30 - 4 = 26 m. "Crear Muros"
// then adds an exterior wall on the same edge beside the party wall, and reading the
// project back lists the space's exterior walls before its interior ones: the figure is
// the same in the project written, in the one read back and written again, and in the
// engine input.
TEST_F(SolerasEdificioTest, MedianeraNoExponeLaArista) {
    for (const bool crearMurosDespues : {false, true}) {
        SCOPED_TRACE(crearMurosDespues ? "medianera y Crear Muros" : "medianera");
        abrirEjemplo();
        Edificio* edificio = Edificio::dameInstancia("Edificio");
        ObjetoBase* espacio = edificio->buscarEspacio("P01_E02");
        ASSERT_NE(espacio, nullptr);
        auto* sur = dynamic_cast<Muro*>(espacio->buscarPorNombre("P01_E02_PE001"));
        ASSERT_NE(sur, nullptr);
        ASSERT_NE(cambiarTipoMuro(*sur, TipoCambio::medianera), nullptr) << textosMensajes();
        if (crearMurosDespues) {
            auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre("P01"));
            ASSERT_NE(planta, nullptr);
            std::string actual;
            crearMuros(*planta, actual);
        }
        int enLaArista = 0;
        for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
            std::string origen;
            espacio->dameHijo(i)->dameTexto("Origen", origen);
            if (origen == "ESPCO-V1") ++enLaArista;
        }
        ASSERT_EQ(enLaArista, crearMurosDespues ? 2 : 1);

        const std::string ida = ruta("Datos", "Ida.CTE"), vuelta = ruta("Datos", "Vuelta.CTE");
        ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).escribirProyecto(ida, 0));
        {
            LectorProyecto lector(*proyecto, *carpetas);
            ASSERT_TRUE(lector.leerProyecto(ida)) << textosMensajes();
        }
        ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).escribirProyecto(vuelta, 0));
        ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        for (const std::string& fichero : {ida, vuelta, ruta("Datos", "NewBDL.inp")}) {
            SCOPED_TRACE(fichero);
            const std::string texto = leer(fichero);
            for (const char* losa : {"P01_E01_Solera", "P01_E02_Solera"}) {
                SCOPED_TRACE(losa);
                const auto [area, perimetro] = grupo(texto, losa);
                EXPECT_NEAR(area, 50, 1e-3);
                EXPECT_NEAR(perimetro, 26, 1e-3);
            }
        }
    }
}
