// What the systems simulation reads of its input: folders, factors, the daily profile,
// systems with the zones of their terminal units, and the commands in order.
#include <gtest/gtest.h>

#include "common/prueba/DatosPrueba.h"
#include "hvac/velta/DescripcionSistemas.h"

namespace {

// Commands stand at two levels, one inside the building and two after it, and several text values
// carry their own quotes. The accented place name is a character reference both where it is
// defined and where a command uses it.
const char* const entrada = R"(<?xml version="1.0" encoding="UTF-8"?>
<VELTAxml nombre="X_DS.XML">
 <Edificio nombre="X_DS.XML">
  <pathZenda>"/t/tmp/"</pathZenda>
  <pathMeteo>"/t/met/"</pathMeteo>
  <pathSalida>"/t/res/"</pathSalida>
  <Contenedor nombre="TiposEnergia">
   <TipoEnergia nombre="GasNatural"><conversionEnergiaPrimaria>1.011</conversionEnergiaPrimaria><conversionEmisionesCO2>0.204</conversionEmisionesCO2></TipoEnergia>
  </Contenedor>
  <Contenedor nombre="FactoresCorreccion"/>
  <Contenedor nombre="PerfilesDiarios"><Perfil_Diario nombre="Demanda_Hor"><fHoraria_0>0.5</fHoraria_0><fHoraria_12>0.5</fHoraria_12></Perfil_Diario></Contenedor>
  <Contenedor nombre="Localidades"><Meteo_DOE2 nombre="C&#xE1;ceres" fichero="caceres.bin"/></Contenedor>
  <ordenVELTA>cargarZonasZenda(ResumenRCC_O.bin)</ordenVELTA>
  <Contenedor nombre="Sistemas">
   <SIS_MIXTO nombre="S_M">
    <porcentajeES>40</porcentajeES>
    <multiplicador>2</multiplicador>
    <EQ_Caldera nombre="EQ_C"><renNom>0.92</renNom><tipoEnergia>"GasNatural"</tipoEnergia></EQ_Caldera>
    <UT_AguaCaliente nombre="UT_R1"><zona>"E2"</zona></UT_AguaCaliente>
    <UT_AguaCaliente nombre="UT_R2"><zona>"E3"</zona></UT_AguaCaliente>
    <DemandaACS nombre="dem_D"><conACSDiario>120</conACSDiario><TUso>55</TUso><TRed>11</TRed></DemandaACS>
   </SIS_MIXTO>
  </Contenedor>
 </Edificio>
 <ordenVELTA>simular("C&#xE1;ceres")</ordenVELTA>
 <ordenVELTA>escribirInforme("XObj.res")</ordenVELTA>
</VELTAxml>
)";

std::string guardar(const std::string& nombre, const std::string& texto) {
    const std::string ruta = prueba::temporal(nombre);
    prueba::escribirBytes(ruta, texto);
    return ruta;
}

}  // namespace

TEST(DescripcionSistemas, LeeLaEntrada) {
    const DescripcionSistemas d = DescripcionSistemas::leer(guardar("entrada.xml", entrada));
    // Paths come back without the quotes written around them in the input.
    EXPECT_EQ(d.pathZenda, "/t/tmp/");
    EXPECT_EQ(d.pathSalida, "/t/res/");
    EXPECT_EQ(d.ficheroMeteo, "caceres.bin");
    ASSERT_EQ(d.energias.count("GasNatural"), 1u);
    EXPECT_DOUBLE_EQ(d.energias.at("GasNatural").co2, 0.204);
    EXPECT_DOUBLE_EQ(d.perfilHorario[0], 0.5);
    // The profile in the input names hours 0 and 12 alone, so an hour left out must read 0.
    EXPECT_DOUBLE_EQ(d.perfilHorario[1], 0);
    // ASSERT for the sizes, so that the test stops here instead of indexing an empty vector below.
    ASSERT_EQ(d.sistemas.size(), 1u);
    const auto& s = d.sistemas[0];
    // The system has no zone list of its own: its zones are those named by its two UT_AguaCaliente
    // units, in the order written.
    EXPECT_EQ(s.zonas, (std::vector<std::string>{"E2", "E3"}));
    ASSERT_EQ(s.equipos.size(), 1u);
    EXPECT_EQ(s.equipos[0].texto("tipoEnergia"), "GasNatural");
    EXPECT_DOUBLE_EQ(s.equipos[0].numero("renNom", 0), 0.92);
    // The boiler has no capNom, so the fallback 7 comes back; renNom is written, so its fallback 0
    // is not used.
    EXPECT_DOUBLE_EQ(s.equipos[0].numero("capNom", 7), 7);
    ASSERT_EQ(s.demandas.size(), 1u);
    EXPECT_DOUBLE_EQ(s.demandas[0].tRed, 11);
    EXPECT_DOUBLE_EQ(s.porcentajeSolar, 40);
    EXPECT_DOUBLE_EQ(s.multiplicador, 2);
    // Document order across both levels: the command inside Edificio first, then the two that
    // follow it.
    ASSERT_EQ(d.ordenes.size(), 3u);
    EXPECT_EQ(d.ordenes[0].verbo, "cargarZonasZenda");
    // The argument is expected with á as the single byte 0xE1, not as UTF-8. The literal is split
    // because a hex escape takes in all hex digits that follow, and c and e are hex digits.
    EXPECT_EQ(d.ordenes[1].argumento, "C\xE1" "ceres");
    EXPECT_EQ(d.ordenes[2].argumento, "XObj.res");
}

// Broken contents and a missing file must end in the same error type.
TEST(DescripcionSistemas, EntradasRotas) {
    const std::string casos[] = {
        "<VELTAxml><Edificio>",                                   // not XML
        "<VELTAxml/>",                                            // no building
        "<VELTAxml><Edificio/><ordenVELTA>simular</ordenVELTA></VELTAxml>",   // command without ()
    };
    for (const auto& c : casos) {
        // Puts the input text in the failure message, since one assertion serves all the cases.
        SCOPED_TRACE(c);
        EXPECT_THROW(DescripcionSistemas::leer(guardar("rota.xml", c)), DescripcionSistemas::Error);
    }
    EXPECT_THROW(DescripcionSistemas::leer(prueba::temporal("no-existe.xml")), DescripcionSistemas::Error);
}
