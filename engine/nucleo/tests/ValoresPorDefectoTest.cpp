#include "engine/nucleo/FinCalculo.h"
#include "PruebasMotor.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

namespace holva {

namespace {
ValoresPorDefecto desdeTexto(const std::string& texto) { return ValoresPorDefecto(LeerBDL::desdeTexto(texto)); }
}  // namespace

TEST(ValoresPorDefecto, LeeElFicheroCompleto) {
    ValoresPorDefecto d(std::string(ZENDA_TEST_DATA) + "/defectos.inp");
    EXPECT_FLOAT_EQ(d.demandaMinimaCalefaccion, -1000.0f);
    EXPECT_EQ(d.pararTrasRequisitos, "NO");
    EXPECT_FLOAT_EQ(d.roCp, 1200.0f);
    EXPECT_EQ(d.maxDen, 6);
    // Keys that begin another key are told apart.
    EXPECT_FLOAT_EQ(d.hcInt, 2.5f);
    EXPECT_FLOAT_EQ(d.hcIntHor, 3.0f);
    EXPECT_FLOAT_EQ(d.hrInt, 5.5f);
    EXPECT_FLOAT_EQ(d.hrIntHor, 5.0f);
    EXPECT_FLOAT_EQ(d.cdP, 0.6f);
    EXPECT_FLOAT_EQ(d.h0, 1.5f);
    EXPECT_EQ(d.numHoras, 8760);
    EXPECT_FLOAT_EQ(d.hrExt, 5.0f);
    EXPECT_EQ(d.hrExtLeido, 'S');
    EXPECT_EQ(d.tipoSeparador, "ALUMINIO");
    EXPECT_EQ(d.zPartition, 6);
    EXPECT_FLOAT_EQ(d.groundK, 1.5f);
    EXPECT_FLOAT_EQ(d.groundL, 1.0f);
    EXPECT_FLOAT_EQ(d.groundRo, 2000.0f);
    EXPECT_FLOAT_EQ(d.tIniDiferenciasFinitas, 21.0f);
    EXPECT_EQ(d.nfrMuros, 100);
    EXPECT_FLOAT_EQ(d.alturaForjado, 0.2f);
    EXPECT_FLOAT_EQ(d.permeabilidad, 42.0f);
    // Interior partitions: DEFAULT-ADDED; absorptance and emissivity follow the general ones.
    EXPECT_EQ(d.particionesAnadidas, 1);
    EXPECT_EQ(d.particionesSobrescritas, 0);
    EXPECT_EQ(d.particionesPropias, 0);
    EXPECT_FLOAT_EQ(d.absParticion, 0.6f);
    EXPECT_FLOAT_EQ(d.emiParticion, 0.85f);
    EXPECT_FLOAT_EQ(d.conParticion, 0.7f);
    EXPECT_EQ(d.tipoParticion, "U-VALUE");
    EXPECT_FLOAT_EQ(d.uParticion, 1.0f);
    // Thermal bridges.
    EXPECT_EQ(d.variasOpciones, 1);
    EXPECT_EQ(d.multiplicadorContornos, 3);
    EXPECT_FLOAT_EQ(d.toleranciaPTL, 0.001f);
    ASSERT_EQ(d.numPuentesTermicos, 2);
    EXPECT_EQ(d.nombrePuente[0], "\"FRENTE-FORJADO\"");
    EXPECT_FLOAT_EQ(d.ttl[0], 0.45f);
    EXPECT_FLOAT_EQ(d.frsi[0], 0.72f);
    EXPECT_EQ(d.tipoPuente[0], "CONCRETE");
    EXPECT_EQ(d.particionPuente[0], "ONE");
    EXPECT_EQ(d.nombrePuente[1], "\"ESQUINA\"");
    EXPECT_FLOAT_EQ(d.frsi[1], 1.0f);
    EXPECT_EQ(d.tipoPuente[1], "MASONRY");
    EXPECT_EQ(d.particionPuente[1], "BOTH");
    // Non-habitable names keep their quotes.
    ASSERT_EQ(d.numNoHabitables, 2);
    EXPECT_EQ(d.noHabitables[0], "\"GARAJE\"");
    // Shutters absent: no shutter.
    EXPECT_EQ(d.persianaAutomatica, "NO");
    EXPECT_FLOAT_EQ(d.multiplicadorTransmitanciaVerano, 1.0f);
    EXPECT_FLOAT_EQ(d.porcentajePersiana, 0.0f);
}

TEST(ValoresPorDefecto, ValoresConValorPorDefecto) {
    ValoresPorDefecto sinHrExt = desdeTexto(defectosSin("HREXT"));
    EXPECT_FLOAT_EQ(sinHrExt.hrExt, 4.63f);
    EXPECT_EQ(sinHrExt.hrExtLeido, 'N');

    struct Caso { const char* valor; int sobrescritas, anadidas, propias; };
    const Caso casos[] = {
        {"DEFAULT-OVERWRITTEN", 1, 0, 0}, {"DEFAULT-ADDED", 0, 1, 0}, {"CUSTOM", 0, 0, 1}, {"DIRECTO", 0, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        ValoresPorDefecto d = desdeTexto(defectosCon("INTERNAL-PARTITIONS", c.valor));
        EXPECT_EQ(d.particionesSobrescritas, c.sobrescritas);
        EXPECT_EQ(d.particionesAnadidas, c.anadidas);
        EXPECT_EQ(d.particionesPropias, c.propias);
    }
    EXPECT_EQ(desdeTexto(defectosSin("INTERNAL-PARTITIONS")).particionesPropias, 1);

    ValoresPorDefecto otroTipo = desdeTexto(defectosPrueba() + "TYPE_PARTITION = LAYERS\nU_PARTITION = 3.0\n");
    EXPECT_EQ(otroTipo.tipoParticion, "LAYERS");
    EXPECT_FLOAT_EQ(otroTipo.uParticion, 1.0f);
    ValoresPorDefecto conU = desdeTexto(defectosPrueba() + "U_PARTITION = 3.0\n");
    EXPECT_FLOAT_EQ(conU.uParticion, 3.0f);

    ValoresPorDefecto persiana = desdeTexto(defectosPrueba() +
                                            "AUTOMATIC-SHUTTER = YES\nSHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER = 0.3\n"
                                            "SHUTTER-CONDUCTANCE-FACTOR = 0.8\nSHUTTER-PERCENTAGE = 50\n");
    EXPECT_EQ(persiana.persianaAutomatica, "YES");
    EXPECT_FLOAT_EQ(persiana.multiplicadorTransmitanciaVerano, 0.3f);
    EXPECT_FLOAT_EQ(persiana.porcentajePersiana, 50.0f);
}

// A key without a default that the file lacks is a fatal input error naming it.
TEST(ValoresPorDefecto, ClaveRequeridaQueFalta) {
    const char* claves[] = {"ROCP", "HCINT", "HCINT-HOR", "MAX-DEN", "NUM-HORAS", "SPACER-TYPE", "H0",
                            "Z-PARTITION", "PILARES-POR-ZONA", "LINEAR-THERMAL-TRANSMITTANCE"};
    for (const char* clave : claves) {
        SCOPED_TRACE(clave);
        try {
            desdeTexto(defectosSin(clave));
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_NE(std::string(e.what()).find(std::string("no se encuentra ") + clave), std::string::npos)
                << e.what();
        }
    }
    // A shutter switched on needs its three values.
    EXPECT_THROW(desdeTexto(defectosPrueba() + "AUTOMATIC-SHUTTER = YES\n"), FinCalculo);
}

TEST(ValoresPorDefecto, EntradasRotas) {
    struct Caso { std::string texto; const char* mensaje; };
    const Caso casos[] = {
        {defectosCon("NO-HABITABLES", "( )"), "Error leyendo NO-HABITABLES"},
        {defectosCon("SPACER-TYPE", std::string(20, 'A')), "SPACER-TYPE"},
        {defectosCon("STOP-AFTER-MINIMUM-REQUIREMENTS", "SIEMPRE-NO"), "STOP-AFTER-MINIMUM-REQUIREMENTS"},
        {defectosCon("NO-HABITABLES", "( \"" + std::string(100, 'N') + "\" )"), "NO-HABITABLES"},
        // Counts and table sizes are whole numbers: never read in part, wrapped or skipped.
        {defectosCon("NINT-WF", "1e39"), "NINT-WF = 1e39 no es un entero"},
        {defectosCon("NUM-HORAS", "2147483648"), "NUM-HORAS = 2147483648 no es un entero"},
        {defectosCon("DISCR-FI", "nan"), "DISCR-FI = nan no es un entero"},
        {defectosCon("MAX-DEN", "2.5"), "MAX-DEN = 2.5 no es un entero"},
        {defectosCon("NUM-PUN-VEN", "5x"), "NUM-PUN-VEN = 5x no es un entero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        try {
            desdeTexto(c.texto);
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
        }
    }
    // NO-HABITABLES missing: the count is -1 and the run goes on.
    EXPECT_EQ(desdeTexto(defectosSin("NO-HABITABLES")).numNoHabitables, -1);
    EXPECT_THROW(ValoresPorDefecto(std::string(ZENDA_TEST_TMP) + "/no_existe.inp"), FinCalculo);
}

}  // namespace holva
