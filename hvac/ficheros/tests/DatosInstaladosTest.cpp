// The installed standard systems library and system forms description, as staged.
#include "hvac/tests/EntornoVista.h"

#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

#include <algorithm>
#include <sstream>

namespace {

class DatosInstalados : public EntornoVista {};

}  // namespace

// Every entry loads, silently, and the energy types the equipment classes name by
// default are there.
TEST_F(DatosInstalados, BibliotecaDeSistemas) {
    vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
    EXPECT_EQ(bdTablas::dameInstancia(0)->dameNumeroHijos(), 4);
    EXPECT_EQ(bdEquipos::dameInstancia(0)->dameNumeroHijos(), 7);
    EXPECT_EQ(bddemandaACS::dameInstancia(0)->dameNumeroHijos(), 2);
    bdTipoEnergia* energias = bdTipoEnergia::dameInstancia(0);
    for (const char* tipo : {"Electricidad", "GasNatural", "Gasoleo", "GLP", "Carbon", "Biomasa"}) {
        SCOPED_TRACE(tipo);
        ASSERT_NE(energias->buscarEntrada(tipo), nullptr);
    }
    EXPECT_EQ(enVELTA(energias->buscarEntrada("Electricidad"), "conversionEnergiaPrimaria", 1), "2.603");
    EXPECT_EQ(enVELTA(energias->buscarEntrada("Electricidad"), "conversionEmisionesCO2", 0), "0.981");
    for (const auto& m : ui.dameMensajes()) ADD_FAILURE() << m.texto;
}

// Each form the controller asks for has its section; every edit box is followed by a
// limits line of a format and three numbers within their range.
TEST_F(DatosInstalados, DescripcionDeControles) {
    std::istringstream texto(prueba::leerBytes(ZENDA_STAGE "/Librerias/control.txt"));
    std::vector<std::string> secciones;
    std::string linea;
    while (std::getline(texto, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (!linea.empty() && linea[0] == '[') secciones.push_back(linea);
        if (linea.rfind("Edit", 0) != 0) continue;
        std::string limites;
        ASSERT_TRUE(std::getline(texto, limites)) << linea;
        std::istringstream l(limites);
        std::string formato;
        double minimo = 0, maximo = 0, defecto = 0;
        ASSERT_TRUE(l >> formato >> minimo >> maximo >> defecto) << limites;
        EXPECT_EQ(formato[0], '%') << limites;
        EXPECT_NE(defecto, -999) << limites;   // no computed field
        if (formato != "%s") {
            EXPECT_TRUE(minimo <= defecto && defecto <= maximo) << limites;
        }
    }
    for (const char* s : {"[Vacio]", "[SIS_EDUnizona]", "[SIS_CAL_MULTIZONA_AGUA]", "[SIS_MULTIZONA_CD]",
                          "[SIS_MULTIZONA_ED]", "[SIS_MULTIZONA_CD2]", "[SIS_MULTIZONA_ED2]", "[SIS_ACS]", "[SIS_MIXTO]"})
        EXPECT_NE(std::find(secciones.begin(), secciones.end(), s), secciones.end()) << s;
    EXPECT_EQ(secciones.size(), 9u);
}
