// Which system serves each service of each zone, through the whole rating preparation: the
// project systems marked on the spaces, the default systems of a dwelling, the
// systems-simulation input written and read back, the simulation. Every service's final
// energy against its hand value, for a dwelling and for a tertiary building.
#include "hvac/tests/EntornoVista.h"

#include "hvac/velta/DescripcionSistemas.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_SF.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/velta/SimulacionSistemas.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

constexpr int enero = 0, julio = 4344, diasMes = 744;

class ServiciosZona : public EntornoVista {
protected:
    enum Instalacion { calderaRadiadores, split, calderaYSplit, ninguna };

    ServiciosZona() {
        bdTipoEnergia* energias = bdTipoEnergia::dameInstancia(0);
        for (const char* nombre : {"GasNatural", "Electricidad", "Gasoleo"})
            energias->crearHijo(nombre, TipoEnergia::codigo, 0);
    }

    template <class Lista>
    static ObjetoBase* crear(Lista* lista, const char* nombre, unsigned char codigo) {
        return lista->buscarEntrada(lista->crearHijo(nombre, codigo, 0));
    }
    static void poner(ObjetoBase* o, std::initializer_list<std::pair<const char*, const char*>> valores) {
        for (const auto& [p, v] : valores) o->ponTexto(p, v);
    }

    // A gas boiler of 0.9 heating E1 and E2 through radiators and making the hot water.
    static void calderaMixta() {
        poner(crear(bdEquipos::dameInstancia(3), "Caldera", EQ_Caldera::codigo),
              {{"capNom", "24"}, {"renNom", "0.9"}, {"tipoEnergia", "GasNatural"}});
        ObjetoBase* demanda = crear(bddemandaACS::dameInstancia(3), "Vivienda", 87);
        poner(demanda, {{"conACSDiario", "100"}, {"multiplicador", "1"}, {"TUso", "60"}, {"TredLibre", "10"}});
        auto* mixto = dynamic_cast<SIS_Mixto*>(crear(bdSistemaBase::dameInstancia(3), "Caldera", SIS_Mixto::codigo));
        mixto->anadirEquipo("Caldera");
        mixto->anadirDemandaACS("Vivienda");
        for (const char* zona : {"E1", "E2"}) {
            const std::string radiador = std::string("R_") + zona;
            poner(crear(bdUnidadesTerminales::dameInstancia(3), radiador.c_str(), UT_AguaCaliente::codigo), {{"Zona", zona}});
            mixto->anadirUnidadTerminal(radiador);
            mixto->anadirZona(zona);
        }
    }
    // A split unit in E1: a heat pump (COP 4, EER 2.5) or cooling only (EER 2.5).
    static void splitSalon(bool soloFrio) {
        ObjetoBase* e = crear(bdEquipos::dameInstancia(3), "Split", soloFrio ? EQ_ED_AireAire_SF::codigo : EQ_ED_AireAire_BDC::codigo);
        poner(e, {{"capTotRefNom", "4"}, {"conRefNom", "1.6"}});
        if (!soloFrio) poner(e, {{"capCalNom", "4"}, {"conCalNom", "1"}});
        poner(crear(bdSistemaBase::dameInstancia(3), "Salon", SIS_EDUnizona::codigo), {{"equipo", "Split"}, {"Zona", "E1"}});
    }

    // E1 asks 1 kW of heat every hour of January and gives off 0.8 kW every hour of July;
    // E2 half of that; 20 m² each.
    static ZonasCarga cargas() {
        ZonasCarga z;
        for (const auto& [nombre, factor] : {std::pair{"E1", 1.0f}, std::pair{"E2", 0.5f}}) {
            ZonasCarga::Zona zona;
            zona.nombre = nombre;
            zona.area = 20;
            for (int h = 0; h < diasMes; ++h) {
                zona.carga[enero + h] = -1000 * factor;
                zona.carga[julio + h] = 800 * factor;
            }
            z.zonas.push_back(zona);
        }
        return z;
    }

    // The rating's preparation and the simulation, in process.
    SimulacionSistemas::Balance simular(bool vivienda, SimulacionSistemas::Servicio servicio, std::vector<SimulacionSistemas::Uso>& usos) {
        Edificio::dameInstancia()->ponTexto("Tipo edificio", vivienda ? "Unifamiliar" : "Terciario");
        vistaGeneral::asignarSistemasAEspacios();
        if (vivienda) vistaGeneral::completarSistemasDefecto();
        DocumentoXML documento;
        vistaGeneral::construirEntradaVELTA("Casa", false, documento, *Edificio::dameInstancia());
        vistaGeneral::limpiarSistemasEspacios();
        documento.guardar(raiz + "dat/Casa_DS.XML");
        descripcion_ = DescripcionSistemas::leer(raiz + "dat/Casa_DS.XML");
        SimulacionSistemas s(descripcion_, {});
        s.simular(cargas());
        usos = s.dameUsos();
        return s.dameBalance(servicio);
    }

    DescripcionSistemas descripcion_;
};

}  // namespace

// {boiler and radiators; split only; boiler for heating and hot water and a split for one
// room; no system} x {dwelling, tertiary}. Heating 744 + 372 kWh, cooling 595.2 + 297.6
// kWh; the default systems give heat at 0.87 and cooling at 2.6, the dwelling's through
// the default systems written into the input, the tertiary building's through the
// simulation's own.
TEST_F(ServiciosZona, SistemaDeCadaServicio) {
    edificio();
    struct Caso { const char* nombre; Instalacion instalacion; double calefaccion, refrigeracion; bool acs; };
    const Caso casos[] = {
        {"caldera y radiadores", calderaRadiadores, 1116 / 0.9, 892.8 / 2.6, true},
        {"split", split, 744 / 4.0 + 372 / 0.87, 595.2 / 2.5 + 297.6 / 2.6, false},
        {"caldera y split en el salon", calderaYSplit, 1116 / 0.9, 595.2 / 2.5 + 297.6 / 2.6, true},
        {"ninguno", ninguna, 1116 / 0.87, 892.8 / 2.6, false},
    };
    for (bool vivienda : {true, false})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (vivienda ? ", vivienda" : ", terciario"));
            for (int k : {3, 2}) {
                bdSistemaBase::dameInstancia(k)->vaciar();
                bdEquipos::dameInstancia(k)->vaciar();
            }
            bdUnidadesTerminales::dameInstancia(3)->vaciar();
            bddemandaACS::dameInstancia(3)->vaciar();
            if (c.instalacion == calderaRadiadores || c.instalacion == calderaYSplit) calderaMixta();
            if (c.instalacion == split || c.instalacion == calderaYSplit) splitSalon(c.instalacion == calderaYSplit);
            std::vector<SimulacionSistemas::Uso> usos;
            const auto cal = simular(vivienda, SimulacionSistemas::calefaccion, usos);
            EXPECT_NEAR(cal.demanda, 1116, 1e-3);
            EXPECT_NEAR(cal.final, c.calefaccion, 1e-6 * c.calefaccion);
            const auto ref = simular(vivienda, SimulacionSistemas::refrigeracion, usos);
            EXPECT_NEAR(ref.demanda, 892.8, 1e-3);
            EXPECT_NEAR(ref.final, c.refrigeracion, 1e-6 * c.refrigeracion);
            const auto acs = simular(vivienda, SimulacionSistemas::acs, usos);
            const double anual = 100 * 4.182 * 50 / 3600.0 * 365;
            EXPECT_NEAR(acs.final, c.acs ? anual / 0.9 : 0, 1e-6 * anual);
            // A dwelling's unserved services go to the default systems of its input, a tertiary
            // building's to the simulation's own default systems.
            EXPECT_EQ(cal.noServida + ref.noServida > 0, !vivienda);
            bool defecto = false;
            for (const auto& u : usos) defecto = defecto || u.defecto || u.sistema.rfind("S_UnizonaC", 0) == 0;
            EXPECT_TRUE(defecto);
        }
}
