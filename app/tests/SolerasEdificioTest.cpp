// Ground slabs carry the area and exposed perimeter of their group into the engine input,
// so the engine's ground formulas see the whole floor on the ground, not one space.
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/SolerasEdificio.h"

#include "model/Edificio.h"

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
