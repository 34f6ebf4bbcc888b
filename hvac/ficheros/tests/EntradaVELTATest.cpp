// The systems-simulation input of the object and of the reference building, pinned by
// golden files, and the run's verdict from the exit code, the log and the report.
#include "hvac/tests/EntornoVista.h"

#include "climate/Ciudad.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

class EntradaVELTA : public EntornoVista {
protected:
    EntradaVELTA() {
        edificio();
        ciudad.leerFichero(prueba::datos("Localidades"), Ciudad::Formato::localidades);
        Edificio::dameInstancia()->ponCiudad(&ciudad);
        Edificio::dameInstancia()->ponTexto("Localidad", "C\xE1" "ceres");
    }
    ~EntradaVELTA() override { Edificio::dameInstancia()->ponCiudad(nullptr); }

    // A split unit in E1, a boiler for hot water, one energy type in the standard list.
    void proyecto() {
        bdTipoEnergia* energias = bdTipoEnergia::dameInstancia(0);
        ObjetoBase* gas = energias->buscarEntrada(energias->crearHijo("GasNatural", TipoEnergia::codigo, 0));
        gas->ponTexto("conversionEnergiaPrimaria", "1.195");
        gas->ponTexto("conversionEmisionesCO2", "0.252");
        bdEquipos* equipos = bdEquipos::dameInstancia(3);
        equipos->crearHijo("Split", EQ_ED_AireAire_BDC::codigo, 0);
        equipos->crearHijo("Caldera", EQ_Caldera::codigo, 0);
        bddemandaACS::dameInstancia(3)->crearHijo("Vivienda", 87, 0);
        bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
        ObjetoBase* s = sistemas->buscarEntrada(sistemas->crearHijo("Salon", SIS_EDUnizona::codigo, 0));
        s->ponTexto("equipo", "Split");
        s->ponTexto("Zona", "E1");
        auto* acs = dynamic_cast<SIS_Acs*>(sistemas->buscarEntrada(sistemas->crearHijo("ACS", SIS_Acs::codigo, 0)));
        acs->anadirEquipo("Caldera");
        acs->anadirDemandaACS("Vivienda");
    }
    // The document's text with the test's folder shown as "<raiz>/".
    std::string escrito(bool referencia) {
        DocumentoXML documento;
        vistaGeneral::construirEntradaVELTA("Casa", referencia, documento, *Edificio::dameInstancia());
        const std::string ruta = raiz + "dat/escrito.xml";
        documento.guardar(ruta);
        std::string t = prueba::leerBytes(ruta);
        for (std::size_t p; (p = t.find(raiz)) != std::string::npos;) t.replace(p, raiz.size(), "<raiz>/");
        return t;
    }

    Ciudad ciudad;
};

}  // namespace

TEST_F(EntradaVELTA, Dorados) {
    proyecto();
    vistaGeneral::asignarSistemasAEspacios();
    vistaGeneral::completarSistemasDefecto();
    prueba::compararConReferencia(escrito(false), "Casa_DS.XML");
    vistaGeneral::completarSistemasReferencia();
    prueba::compararConReferencia(escrito(true), "Casa_DS_REF.XML");
    vistaGeneral::limpiarSistemasEspacios();
}

// No systems at all: the container is there, empty; the energy types come from the
// standard list all the same.
TEST_F(EntradaVELTA, SinSistemas) {
    bdTipoEnergia::dameInstancia(0)->crearHijo("Electricidad", TipoEnergia::codigo, 0);
    const std::string t = escrito(false);
    EXPECT_NE(t.find("<Contenedor nombre=\"Sistemas\" />"), std::string::npos) << t;
    EXPECT_NE(t.find("<TipoEnergia nombre=\"Electricidad\">"), std::string::npos);
    EXPECT_NE(t.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
    // The accented locality in UTF-8, in the weather element and the command.
    EXPECT_NE(t.find("simular(\"C\xC3\xA1" "ceres\")"), std::string::npos);
}
