// The layers of an opaque construction as the description gives them.
#include "engine/elementos/CapasMuro.h"
#include "engine/nucleo/FinCalculo.h"
#include "PruebasElementos.h"

#include <gtest/gtest.h>

using namespace holva;
using namespace holva::pruebas;

namespace {

const char* const kRegistros =
    "\"Ladrillo\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.115\n  CONDUCTIVITY = 0.85\n"
    "  DENSITY = 1800\n  SPECIFIC-HEAT = 840\n  ..\n"
    "\"Camara\" = MATERIAL\n  TYPE = RESISTANCE\n  RESISTANCE = 0.18\n  ..\n"
    "\"Con camara\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Camara\", \"Ladrillo\" )\n"
    "  THICKNESS = ( 0.1, 0.05, &D )\n  ..\n"
    "\"Sin material\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Ninguno\" )\n  ..\n";

}  // namespace

// The THICKNESS list reaches a pure-resistance layer only when asked (the Trombe wall and
// the direct method's copies); the layer keeps its resistance, so U and mass do not change,
// and in the thermal model it becomes a layer of that thickness and of that resistance.
TEST(CapasMuro, EspesorEnCapasDeResistencia) {
    Entorno p;
    const LeerBDL lector = LeerBDL::desdeTexto(kRegistros);
    struct Caso { bool enResistencias; float espesorCamara; };
    for (const Caso& c : {Caso{false, 0.0f}, Caso{true, 0.05f}}) {
        SCOPED_TRACE(c.enResistencias);
        CapasMuro capas = CapasMuro::leer(p.global, p.defectos, lector, "\"Con camara\"", "mal", false, 18,
                                          c.enResistencias);
        ASSERT_EQ(capas.numCapas(), 3);
        EXPECT_FLOAT_EQ(capas.capas[0].espesor, 0.1f);
        EXPECT_FLOAT_EQ(capas.capas[1].espesor, c.espesorCamara);
        EXPECT_FLOAT_EQ(capas.capas[2].espesor, 0.115f);
        EXPECT_FLOAT_EQ(capas.capas[1].dameResistencia(), 0.18f);
        EXPECT_NEAR(capas.dameU(), 1.0f / (0.1f / 0.85f + 0.18f + 0.115f / 0.85f), 1e-6f);
        EXPECT_NEAR(capas.dameMasa(), 1800.0f * 0.215f, 1e-3f);
        capas.prepararModelo(0.0f);
        if (c.enResistencias) {
            EXPECT_NEAR(capas.capas[1].espesor / capas.capas[1].conductividad, 0.18f, 1e-6f);
        }
    }
}

// A missing MATERIAL record is named, or reported with the construction's own text when
// the caller asks for it.
TEST(CapasMuro, MaterialQueFalta) {
    Entorno p;
    const LeerBDL lector = LeerBDL::desdeTexto(kRegistros);
    struct Caso { bool malDefinido; const char* mensaje; };
    for (const Caso& c : {Caso{false, "No se encuentra: \"Ninguno\""}, Caso{true, "CONSTRUCTION mal definido: T"}}) {
        SCOPED_TRACE(c.mensaje);
        try {
            CapasMuro::leer(p.global, p.defectos, lector, "\"Sin material\"", "CONSTRUCTION mal definido: T", false, 18,
                            true, c.malDefinido);
            ADD_FAILURE() << "sin error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}
