// The sun a window lets into a room of the direct method: all of it, with the radiant
// gains, lands on the room's faces, and the floor takes the beam sun's floor share of the
// space's conditions, less what the furniture on it takes and gives to the other faces
// (fs (1 - ff) / (1 - fs ff)), as the weighting-factor zones split it.
#include "ConstruccionPrueba.h"

#include "engine/exterior/Excitacion.h"
#include "engine/zonas/ZonalZone.h"

#include <cstdio>

using namespace holva;

TEST(SolarDirecto, LasCarasTomanTodoElSolYElSueloSuParte) {
    const float gananciaEquipos = 5.0f, convectiva = 0.4f;   // W/m2 of floor, convective share
    const struct {
        float fs, ff, suelo;   // floor share, furniture fraction, the floor's share of the beam
    } casos[] = {{0.0f, 0.0f, 0.0f}, {0.642f, 0.0f, 0.642f}, {1.0f, 0.0f, 1.0f}, {0.6f, 0.5f, 0.3f / 0.7f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "fs " << c.fs << " ff " << c.ff);
        char condiciones[300];
        std::snprintf(condiciones, sizeof condiciones,
                      "  TEMPERATURE = 20\n  FRACCION-SOLAR-SUELO = %g\n  FURN-FRACTION = %g\n"
                      "  EQUIPMENT-W/AREA = %g\n  EQUIPMENT-SPLIT-CR = %g\n  EQUIP-SCHEDULE = \"UNO\"\n",
                      double(c.fs), double(c.ff), double(gananciaEquipos), double(convectiva));
        const std::string texto =
            cambiar(conVentanaSur(leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp")),
                    "  TEMPERATURE = 20\n", condiciones);
        ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"));
        p.excitacion->prepararMetodoDirecto();
        ZonalZone& z = *p.edificio->dameZonasZonales().at(0);
        IntercambioZonas x(1, 20.0f);
        int horasDeSol = 0;
        for (int paso = 0; paso < 10 * 24; ++paso) {
            z.timeStep(paso, x);
            x.actualizar(0, z);
            float directa = 0, difusa = 0, absorbido = 0, suelo = 0, areaCaras = 0, areaSuelo = 0;
            for (int i = 0; i < z.elementCount(); ++i) {
                const Elemento& e = *z.elements()[size_t(i)];
                if (z.elementKinds()[size_t(i)] == 1) {
                    float d = 0, f = 0;
                    e.dameSolarTransmitido(d, f);
                    directa += d;
                    difusa += f;
                    EXPECT_EQ(z.insideRadiantLoad(i), 0.0f);
                    continue;
                }
                absorbido += z.insideRadiantLoad(i) * e.dameArea(0);
                areaCaras += e.dameArea(0);
                if (e.dameNombre() == "\"Suelo\"") {
                    suelo += z.insideRadiantLoad(i) * e.dameArea(0);
                    areaSuelo += e.dameArea(0);
                }
            }
            const float radiante = gananciaEquipos * (1.0f - convectiva) * z.floorArea();
            const float entra = directa + difusa + radiante;
            EXPECT_NEAR(absorbido, entra, 1e-4f * entra) << "paso " << paso;
            // The diffuse sun and the gains fall on every face alike.
            EXPECT_NEAR(suelo - (difusa + radiante) * areaSuelo / areaCaras, c.suelo * directa, 1e-4f * entra)
                << "paso " << paso;
            horasDeSol += directa > 100.0f;
        }
        EXPECT_GT(horasDeSol, 20);
    }
}
