// Preparing the systems for a rating run: the default and reference systems by the
// spaces' marks, the checks, the clearing afterwards.
#include "hvac/tests/EntornoVista.h"

#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SIS_Multizona_ED.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

// Checks how missing systems are filled in from the heating and cooling marks of the spaces. A
// test sets the marks by hand, or has them derived from the project's systems in list 3, then asks
// for the default systems, built in list 2, or the reference ones, built in list 4. It reads them
// back as one text row per system, so a whole list is compared at once, order included. The lists
// and the building are reached through shared instances, so the tests with several cases clear or
// overwrite what the previous case set.
class Preparacion : public EntornoVista {
protected:
    Preparacion() { edificio(); }

    static std::string texto(ObjetoBase* o, const std::string& propiedad) {
        std::string t;
        o->dameTexto(propiedad, t);
        return t;
    }
    // Both marks are removed first, so the result depends on the arguments alone and not on what
    // an earlier case left.
    static void marcar(Espacio& e, bool cal, bool ref) {
        e.desmarcarCalefaccion();
        e.desmarcarRefrigeracion();
        if (cal) e.marcarCalefaccion();
        if (ref) e.marcarRefrigeracion();
    }
    // The systems of a list as "system|equipment|zone|ventilation|daCal|daRef|renCal|renRef",
    // the numbers as the systems-simulation input holds them ("-": not written).
    static std::vector<std::string> sistemas(unsigned char tipoLista) {
        std::vector<std::string> v;
        bdSistemaBase* l = bdSistemaBase::dameInstancia(tipoLista);
        for (int i = 0; i < l->dameNumeroHijos(); ++i) {
            ObjetoBase* s = l->dameHijo(i);
            // A system holds its equipment by name, so the name is looked up in the equipment list
            // of the same number. If nothing matches, the row ends after the ventilation field.
            ObjetoBase* q = bdEquipos::dameInstancia(tipoLista)->buscarEntrada(texto(s, "equipo"));
            std::string fila = s->dameNombre() + "|" + texto(s, "equipo") + "|" + texto(s, "Zona") + "|" +
                               enVELTA(s, "vVentilacion");
            if (q) fila += "|" + texto(q, "daCal") + "|" + texto(q, "daRef") + "|" + enVELTA(q, "renCal") + "|" + enVELTA(q, "renRef");
            v.push_back(fila);
        }
        return v;
    }
};

using V = std::vector<std::string>;

}  // namespace

// The six rows: a conditioned or unconditioned space by its heating and cooling marks;
// a fully served space gets nothing.
TEST_F(Preparacion, TablaDeSistemasPorDefecto) {
    // The marks say what the space already has, and the row describes a system for the rest: E1
    // with cooling only expects daCal True with renCal 0.87, daRef False and renRef not written.
    struct Caso { const char* espacio; bool cal, ref; std::string fila; };
    const Caso casos[] = {
        {"E1", false, false, "UnizonaC_Acondicionado|RenCteC_Acondicionado|E1|0|True|True|0.87|2.60"},
        {"E1", false, true, "UnizonaC_Acondicionado|RenCteC_Acondicionado|E1|0|True|False|0.87|-"},
        {"E1", true, false, "UnizonaC_Acondicionado|RenCteC_Acondicionado|E1|0|False|True|-|2.60"},
        {"N1", false, false, "UnizonaC_NoAcondicionado|RenCteC_NoAcondicionado|N1|0|True|True|0.87|2.60"},
        {"N1", false, true, "UnizonaC|RenCteC|N1|0|True|False|0.87|-"},
        {"N1", true, false, "UnizonaC_NoAcondicionado|RenCteC_NoAcondicionado|N1|0|False|True|-|2.60"},
        {"E1", true, true, ""},
        {"N1", true, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.espacio) + (c.cal ? " cal" : "") + (c.ref ? " ref" : ""));
        // Every space starts fully served, so only the one changed on the next line can produce a
        // row.
        for (const char* n : {"E1", "E2", "N1"}) marcar(espacio(n), true, true);
        marcar(espacio(c.espacio), c.cal, c.ref);
        vistaGeneral::completarSistemasDefecto();
        // An empty row text means no system at all; V{c.fila} would instead expect one system with
        // an empty row.
        EXPECT_EQ(sistemas(2), c.fila.empty() ? V{} : V{c.fila});
        vistaGeneral::limpiarSistemasEspacios();
        marcar(espacio("N1"), false, false);
    }
}

// Two spaces without systems: the second name is numbered; every text of the marks and
// airflows is cleared at the end, and a second run gives the same defaults.
TEST_F(Preparacion, DosVecesLosMismosSistemas) {
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* unizona = dynamic_cast<SIS_EDUnizona*>(l->buscarEntrada(l->crearHijo("S1", SIS_EDUnizona::codigo, 0)));
    bdEquipos::dameInstancia(3)->crearHijo("BDC", 69, 0);
    unizona->ponTexto("equipo", "BDC");
    unizona->ponTexto("Zona", "E1");
    unizona->ponTexto("vVentilacion", "1.5");
    std::vector<std::string> primera;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        vistaGeneral::asignarSistemasAEspacios();
        EXPECT_TRUE(espacio("E1").tieneCalefaccion() && espacio("E1").tieneRefrigeracion());
        // If an airflow survived the first pass and the second added to it, this would read 3
        // instead of 1.5.
        EXPECT_FLOAT_EQ(espacio("E1").dameCaudalVentilacion(), 1.5f);
        vistaGeneral::completarSistemasDefecto();
        // The rows are copied as text because the clearing below empties list 2, and the second
        // pass still needs them to compare.
        const auto defecto = sistemas(2);
        ASSERT_EQ(defecto.size(), 2u);
        EXPECT_EQ(defecto[0].substr(0, defecto[0].find('|')), "UnizonaC_Acondicionado");
        EXPECT_NE(defecto[0], defecto[1]);
        // The first pass compares with itself, so the check below only has force on the second.
        if (vez == 0) primera = defecto;
        EXPECT_EQ(defecto, primera);
        vistaGeneral::limpiarSistemasEspacios();
        EXPECT_FALSE(espacio("E1").tieneCalefaccion() || espacio("E1").tieneRefrigeracion());
        EXPECT_EQ(espacio("E1").dameCaudalVentilacion(), 0.0f);
        EXPECT_EQ(bdSistemaBase::dameInstancia(2)->dameNumeroHijos(), 0);
    }
}

TEST_F(Preparacion, TextosDeCaudal) {
    struct Caso { float caudal; const char* defecto; const char* referencia; };
    // The default text drops trailing zeros, while the reference text keeps three decimals: 120.25
    // gives "120.25" and "120.250". As a float, 0.7 is slightly below 0.7, so both texts depend on
    // rounding.
    const Caso casos[] = {{1.5f, "1.5", "1.500"}, {0, "0", "0.000"}, {0.7f, "0.7", "0.700"},
                          {120.25f, "120.25", "120.250"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.defecto);
        EXPECT_EQ(vistaGeneral::textoCaudalDefecto(c.caudal), c.defecto);
        EXPECT_EQ(vistaGeneral::textoCaudalReferencia(c.caudal), c.referencia);
    }
}

// Reference systems for conditioned spaces only, by their marks, rebuilt on each call.
TEST_F(Preparacion, SistemasDeReferencia) {
    // Here a mark asks for the service, the reverse of the default systems: heating alone gives
    // daCal True and daRef False, with no renRef written.
    struct Caso { bool cal, ref; V filas; };
    const Caso casos[] = {
        {true, true, {"Unizona_C_REF|RenCte_C_REF|E1|1.5|True|True|0.70|1.70"}},
        {true, false, {"UnizonaC_REF|RenCteC_REF|E1|1.5|True|False|1.00|-"}},
        {false, true, {"UnizonaC_REF|RenCteC_REF|E1|1.5|False|True|-|1.70"}},
        {false, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.cal) + std::to_string(c.ref));
        marcar(espacio("E1"), c.cal, c.ref);
        // The airflow is reset before adding, so each case starts from zero and its row shows 1.5
        // rather than a running total.
        espacio("E1").anularCaudalVentilacion();
        espacio("E1").sumarCaudalVentilacion(1.5f);
        // N1 carries both marks and still appears in no expected row, which shows that marks alone
        // do not earn an unconditioned space a reference system.
        marcar(espacio("N1"), true, true);
        vistaGeneral::completarSistemasReferencia();
        EXPECT_EQ(sistemas(4), c.filas);
    }
    // Each rebuild starts from empty reference lists.
    EXPECT_EQ(bdEquipos::dameInstancia(4)->dameNumeroHijos(), 0);
}

TEST_F(Preparacion, Comprobaciones) {
    EXPECT_TRUE(vistaGeneral::esResidencial());
    // The type is compared with its capital letter: "terciario" still counts as residential, and
    // only "Terciario" further down does not.
    Edificio::dameInstancia()->ponTexto("Tipo edificio", "terciario");
    EXPECT_TRUE(vistaGeneral::esResidencial());
    EXPECT_FALSE(vistaGeneral::comprobarSistemasACS());
    // This has to stop the test on failure, since the next line indexes the message.
    ASSERT_EQ(mensajes(), 1u);
    EXPECT_EQ(ui.dameMensajes()[0].texto, "El edificio debe contener al menos un sistema ACS o Mixto");

    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    // A mixed system is enough for the hot water check; no separate ACS system is created.
    l->crearHijo("Mixto", SIS_Mixto::codigo, 0);
    EXPECT_TRUE(vistaGeneral::comprobarSistemasACS());
    l->crearHijoNombreUnico("Oficinas", 80);  // multizone direct expansion, for tertiary buildings
    EXPECT_FALSE(vistaGeneral::comprobarAmbitoSistemas());
    ASSERT_EQ(mensajes(), 2u);
    EXPECT_EQ(ui.dameMensajes()[1].texto,
              "Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar");

    // The systems stay the same and only the building type changes, so the scope check now passes
    // because of the type.
    Edificio::dameInstancia()->ponTexto("Tipo edificio", "Terciario");
    EXPECT_FALSE(vistaGeneral::esResidencial());
    EXPECT_TRUE(vistaGeneral::comprobarAmbitoSistemas());
    // The count is still 2, so the checks that pass add no message.
    EXPECT_EQ(mensajes(), 2u);
}
