// The regulation check and the demand edition on one house in Burgos (two heated storeys,
// a garage, an unheated attic under an uninsulated flat roof), each through its own
// calculation with the staged engine: the same building needs the same yearly heating in
// both, space by space.
#include "EntornoApp.h"
#include "app/CalculoCargas.h"
#include "app/CalculoCumplimiento.h"

#include "common/prueba/ArbolEjecucion.h"

#include <cstdio>
#include <map>

using namespace prueba;

namespace {

struct ResultadosNulos : ResultadosCargas {
    bool cargarDemanda(const std::string&) override { return true; }
    void cargarResultadosHorarios(const std::vector<int>&) override {}
};

// The yearly heating of a results file, kWh/m2 (negative: heat the rooms need), by space
// and "TOTAL" for the building, from its table "Nombre, m2, multiplicador, ...".
std::map<std::string, double> calefaccionPorEspacio(const std::string& ruta) {
    std::map<std::string, double> r;
    const std::string texto = leer(ruta);
    std::size_t p = texto.find("Nombre, m2, multiplicador");
    if (p == std::string::npos) return r;
    p = texto.find('\n', p) + 1;
    while (p < texto.size() && texto[p] != '\n') {
        const std::string linea = texto.substr(p, texto.find('\n', p) - p);
        p += linea.size() + 1;
        char nombre[128] = {};
        double area = 0, multiplicador = 0, calefaccion = 0;
        if (std::sscanf(linea.c_str(), "\"%127[^\"]\", %lf, %lf, %lf", nombre, &area, &multiplicador, &calefaccion) == 4)
            r[nombre] = calefaccion;
        else if (std::sscanf(linea.c_str(), "TOTAL, %lf, %lf", &area, &calefaccion) == 2)
            r["TOTAL"] = calefaccion;
    }
    return r;
}

class EdicionesDemanda : public EntornoApp {
protected:
    void crearArbol() override { prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }
    void TearDown() override { dameVersion().ponCodigoVersion(0); }

    // The house read afresh in the edition given.
    void abrirCasa(unsigned char edicion) {
        dameVersion().ponCodigoVersion(edicion);
        const std::string copia = ruta("Datos", "CasaBurgos.CTE");
        fs::copy_file(datos("CasaBurgos.CTE"), copia, fs::copy_options::overwrite_existing);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(copia)) << textosMensajes();
        guion.vaciar();
    }
};

}  // namespace

// "Calcular" of the regulation check (the building as designed, CasaBurgosO.res) and of
// the demand edition (Demanda.res) give the same heating, 133.01 kWh/m2 for the house:
// the ground floor 102.8, the storey under the attic 163.2.
TEST_F(EdicionesDemanda, MismaCalefaccionEnAmbasEdiciones) {
    std::map<std::string, double> cumplimiento, demanda;
    {
        auto caso = nuevoCaso();
        ASSERT_NO_FATAL_FAILURE(abrirCasa(0));
        CalculoCumplimiento calculo(*proyecto, *carpetas, [](const std::string&, const std::string&, int) { return true; });
        ASSERT_EQ(calculo.calcular(), CalculoCumplimiento::Final::calculado) << textosMensajes();
        cumplimiento = calefaccionPorEspacio(ruta("Resultados", "CasaBurgosO.res"));
    }
    {
        auto caso = nuevoCaso();
        ASSERT_NO_FATAL_FAILURE(abrirCasa(1));
        Defectos::dameInstancia()->calDemanda = 1;
        ResultadosNulos nulos;
        CalculoCargas calculo(*proyecto, *carpetas, nulos);
        ASSERT_TRUE(calculo.calcularDemanda()) << textosMensajes();
        demanda = calefaccionPorEspacio(ruta("Resultados", "Demanda.res"));
    }
    ASSERT_EQ(cumplimiento.size(), 3u);
    ASSERT_EQ(demanda.size(), cumplimiento.size());
    for (const auto& [nombre, calefaccion] : cumplimiento) {
        SCOPED_TRACE(nombre);
        ASSERT_EQ(demanda.count(nombre), 1u);
        EXPECT_NEAR(demanda[nombre], calefaccion, 0.01);
    }
    EXPECT_NEAR(cumplimiento["TOTAL"], -133.01, 0.05);
    EXPECT_NEAR(cumplimiento["Planta_101_E01"], -102.80, 0.05);
    EXPECT_NEAR(cumplimiento["Planta_201_E01"], -163.22, 0.05);
}
