// The systems simulation as a process: the input written by the rating run, the zones'
// loads in the TMP folder, the weather year in MET; the report read as the energy-rating
// view reads it, and a failed run told by its log.
#include "hvac/tests/EntornoVista.h"

#include "climate/Ciudad.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/velta/ProgramaVELTA.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/velta/ZonasCarga.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "results/UsoSistema.h"

#include <algorithm>

namespace {

class ProgramaVELTAProceso : public EntornoVista {
protected:
    ProgramaVELTAProceso() {
        edificio();
        ciudad.leerFichero(ZENDA_STAGE "/Meteo/Localidades", Ciudad::Formato::localidades);
        Edificio::dameInstancia()->ponCiudad(&ciudad);
        Edificio::dameInstancia()->ponTexto("Localidad", "Madrid");
        std::filesystem::create_symlink(ZENDA_STAGE "/VELTA", raiz + "exe/VELTA");
        std::filesystem::create_symlink(ZENDA_STAGE "/Meteo/madrid.bin", raiz + "met/madrid.bin");
        proyecto();
    }
    ~ProgramaVELTAProceso() override { Edificio::dameInstancia()->ponCiudad(nullptr); }

    void proyecto() {
        bdTipoEnergia* energias = bdTipoEnergia::dameInstancia(0);
        const std::pair<const char*, const char*> tipos[] = {{"GasNatural", "1.011"}, {"Electricidad", "2.603"}, {"Gasoleo", "1.081"}};
        for (const auto& [nombre, primaria] : tipos)
            energias->buscarEntrada(energias->crearHijo(nombre, TipoEnergia::codigo, 0))->ponTexto("conversionEnergiaPrimaria", primaria);
        bdEquipos* equipos = bdEquipos::dameInstancia(3);
        equipos->crearHijo("Split", EQ_ED_AireAire_BDC::codigo, 0);
        equipos->buscarEntrada(equipos->crearHijo("Caldera", EQ_Caldera::codigo, 0))->ponTexto("tipoEnergia", "GasNatural");
        bddemandaACS::dameInstancia(3)->crearHijo("Vivienda", 87, 0);
        bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
        ObjetoBase* s = sistemas->buscarEntrada(sistemas->crearHijo("Salon", SIS_EDUnizona::codigo, 0));
        s->ponTexto("equipo", "Split");
        s->ponTexto("Zona", "E1");
        auto* acs = dynamic_cast<SIS_Acs*>(sistemas->buscarEntrada(sistemas->crearHijo("ACS", SIS_Acs::codigo, 0)));
        acs->anadirEquipo("Caldera");
        acs->anadirDemandaACS("Vivienda");
    }
    // E1 needs 1 kW of heat every hour, E2 gives off 0.5 kW (the engine signs heating
    // negative, and writes its zone names quoted).
    void cargas() {
        ZonasCarga z;
        for (const auto& [nombre, carga] : {std::pair{"\"E1\"", -1000.0f}, std::pair{"\"E2\"", 500.0f}}) {
            ZonasCarga::Zona zona;
            zona.nombre = nombre;
            zona.carga.assign(ZonasCarga::horas, carga);
            z.zonas.push_back(zona);
        }
        prueba::escribirBytes(raiz + "tmp/ResumenRCC_O.bin", z.serializar());
    }
    bool ejecutar() {
        DocumentoXML documento;
        vistaGeneral::asignarSistemasAEspacios();
        vistaGeneral::completarSistemasDefecto();
        const bool ok = vistaGeneral::escribirXMLSistemas("Casa", documento, *Edificio::dameInstancia());
        vistaGeneral::limpiarSistemasEspacios();
        return ok;
    }
    static float valor(const LeerBDL& informe, const std::string& registro, const char* clave) {
        LeerBDL r(informe, "INFORME", "\"" + registro + "\"");
        float v = -1;
        r.leerReal(clave, v);
        return v;
    }

    Ciudad ciudad;
};

}  // namespace

TEST_F(ProgramaVELTAProceso, InformeLeido) {
    cargas();
    ASSERT_TRUE(ejecutar()) << prueba::leerBytes(raiz + "exe/VELTA.log");
    const LeerBDL informe(raiz + "res/CasaObj.res");
    ASSERT_TRUE(informe.tieneTexto());
    EXPECT_EQ(informe.contarRegistros("INFORME"), 4);
    const std::string final = "Global Energ\xED" "a Final";
    // Heating: 8760 kWh through the split unit; cooling: 4380 kWh through E2's default
    // system (EER 2.6); both in final energy of electricity.
    EXPECT_NEAR(valor(informe, "Global Demanda", "CAL"), 8760, 0.01);
    EXPECT_NEAR(valor(informe, "Global Demanda", "REF"), 4380, 0.01);
    EXPECT_NEAR(valor(informe, final, "REF"), 4380 / 2.6, 0.01);
    EXPECT_GT(valor(informe, final, "CAL"), 0);
    EXPECT_GT(valor(informe, final, "ACS"), 0);
    const float suma = valor(informe, final, "CAL") + valor(informe, final, "REF") + valor(informe, final, "ACS");
    EXPECT_NEAR(valor(informe, final, "TOT"), suma, 0.01);
    EXPECT_NEAR(valor(informe, "Global Energ\xED" "a Primaria", "REF"), 4380 / 2.6 * 2.603, 0.05);
    const std::string log = prueba::leerBytes(raiz + "exe/VELTA.log");
    EXPECT_NE(log.find("Simulaci\xF3n terminada"), std::string::npos) << log;
    // What each system served: the split's heating of E1, E2's cooling through its default system.
    LeerBDL lector(raiz + "res/CasaObj.res");
    const std::vector<UsoSistema> usos = UsoSistema::leer(lector);
    ASSERT_GE(usos.size(), 2u);
    EXPECT_EQ(usos[0].sistema, "S_Salon");
    EXPECT_EQ(usos[0].zonas, std::vector<std::string>{"E1"});
    EXPECT_NEAR(usos[0].servida, 8760, 0.01);
    bool enfriadaE2 = false;
    for (const UsoSistema& u : usos)
        enfriadaE2 = enfriadaE2 || (u.servicio == UsoSistema::refrigeracion && u.zonas == std::vector<std::string>{"E2"} &&
                                    std::abs(u.servida - 4380) < 0.01);
    EXPECT_TRUE(enfriadaE2);
}

// A space heated by two systems: the run fails, and the validation log the user is shown
// names the space and both systems.
TEST_F(ProgramaVELTAProceso, DosSistemasCalientanElMismoEspacio) {
    cargas();
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    ObjetoBase* otro = sistemas->buscarEntrada(sistemas->crearHijo("Otro", SIS_EDUnizona::codigo, 0));
    otro->ponTexto("equipo", "Split");
    otro->ponTexto("Zona", "E1");
    EXPECT_FALSE(ejecutar());
    const auto& mensajes = dameFicheroLog()->dameMensajes();
    const std::string esperado = "VELTA: El espacio 'E1' recibe calefacci\xF3n de dos sistemas: 'Salon' y 'Otro'\n";
    EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), esperado), mensajes.end())
        << (mensajes.empty() ? std::string() : mensajes[0]);
    EXPECT_FALSE(std::filesystem::exists(raiz + "res/CasaObj.res"));
}

// No zone loads: the program aborts, says so in its log, and the run fails.
TEST_F(ProgramaVELTAProceso, SinCargasAbortado) {
    EXPECT_FALSE(ejecutar());
    const std::string log = prueba::leerBytes(raiz + "exe/VELTA.log");
    EXPECT_NE(log.find("### Proceso de simulaci\xF3n abortado ###"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(raiz + "res/CasaObj.res"));
}

// Wrong arguments: exit code 2 and the abort line.
TEST(ProgramaVELTA, Argumentos) {
    const std::string carpeta = ZENDA_TEST_TMP;
    ProgramaVELTA p(carpeta, [](const std::string&) { return std::vector<float>(); });
    EXPECT_EQ(p.ejecutar({}), 2);
    EXPECT_EQ(p.ejecutar({carpeta + "/no-existe.xml"}), 1);
    EXPECT_NE(prueba::leerBytes(carpeta + "/VELTA.log").find("abortado"), std::string::npos);
}
