// The installed standard systems library and system forms description, as staged.
#include "hvac/tests/EntornoVista.h"

#include "hvac/factores/Curva.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/formulario/PanelesElemento.h"
#include "hvac/velta/CurvaCorreccion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

class DatosInstalados : public EntornoVista {
protected:
    // The standard correction factors as the systems simulation evaluates them, by name.
    static std::map<std::string, CurvaCorreccion> curvasEstandar() {
        std::map<std::string, CurvaCorreccion> curvas;
        bdTablas* estandar = bdTablas::dameInstancia(0);
        for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
            ObjetoBase* f = estandar->dameHijo(i);
            if (f->dameTipo() != Curva::codigo) continue;
            DocumentoXML d;
            pugi::xml_node raiz = d.anadirNodoRaiz("R");
            f->escribirXMLElemento(d, raiz);
            curvas.emplace(f->dameNombre(), CurvaCorreccion::leer(raiz.first_child()));
        }
        return curvas;
    }
};

}  // namespace

// Every entry loads, silently, and the energy types the equipment classes name by
// default are there.
TEST_F(DatosInstalados, BibliotecaDeSistemas) {
    vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
    EXPECT_EQ(bdTablas::dameInstancia(0)->dameNumeroHijos(), 31);
    EXPECT_EQ(bdEquipos::dameInstancia(0)->dameNumeroHijos(), 10);
    // The commonest dwelling systems need no workaround: an electric water heater (a boiler
    // on electricity) and an air-to-water heat pump are equipment of the library.
    std::string energia;
    ObjetoBase* termo = bdEquipos::dameInstancia(0)->buscarEntrada("Termo el\xE9" "ctrico 80 l 1.5 kW");
    ASSERT_NE(termo, nullptr);
    termo->dameTexto("tipoEnergia", energia);
    EXPECT_EQ(energia, "Electricidad");
    ObjetoBase* bomba = bdEquipos::dameInstancia(0)->buscarEntrada("Bomba de calor aire-agua 8 kW");
    ASSERT_NE(bomba, nullptr);
    EXPECT_EQ(bomba->dameTipo(), 70);
    EXPECT_EQ(bdUnidadesTerminales::dameInstancia(0)->dameNumeroHijos(), 2);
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

// Every kind of the "A\xF1" "adir Equipo" menu is defined and accepted with the standard
// library's factors alone, through the window's own offer and accept: each factor of the
// library imported into the project, each factor box of a new equipment offered at least
// one and given the first, "Aceptar" creates the equipment naming them, with no message.
TEST_F(DatosInstalados, CadaEquipoSeAceptaConLosFactoresDeLaBiblioteca) {
    vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
    bdTablas* estandar = bdTablas::dameInstancia(0);
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i)
        ASSERT_FALSE(vistaGeneral::importarFactorMenu(estandar->dameHijo(i)->dameNombre()).empty());
    int equipos = 0;
    for (const PanelElemento& panel : PanelesElemento::todos()) {
        if (panel.familia != PanelElemento::Familia::equipo) continue;
        SCOPED_TRACE(panel.clase);
        ++equipos;
        const auto ofertas = PanelesElemento::factoresEquipo(panel);
        std::map<std::string, std::string> textos = {{panel.nombre, std::string("Nuevo ") + panel.clase}};
        for (const CampoPanel& c : panel.campos) {
            if (c.tipo == TipoCampo::factor) {
                SCOPED_TRACE(c.control);
                const auto o = ofertas.find(c.control);
                ASSERT_TRUE(o != ofertas.end() && !o->second.empty());
                textos[c.control] = o->second.front();
            } else if (c.tipo == TipoCampo::energia) {
                textos[c.control] = "Electricidad";
            } else if (c.defecto) {
                textos[c.control] = c.defecto;
            }
        }
        ASSERT_TRUE(PanelesElemento::aceptar(panel, true, "", textos));
        ObjetoBase* creado = bdEquipos::dameInstancia(3)->buscarPorNombre(textos[panel.nombre]);
        ASSERT_NE(creado, nullptr);
        EXPECT_EQ(creado->dameTipo(), panel.tipo);
        for (const CampoPanel& c : panel.campos) {
            if (c.tipo != TipoCampo::factor) continue;
            SCOPED_TRACE(c.propiedad);
            std::string nombre;
            creado->dameTexto(c.propiedad, nombre);
            EXPECT_EQ(nombre, textos[c.control]);
            ObjetoBase* factor = bdTablas::dameInstancia(3)->buscarPorNombre(nombre);
            ASSERT_NE(factor, nullptr);
            EXPECT_EQ(factor->dameGrupo(), panel.clase);
            EXPECT_EQ(PanelesElemento::dameTipoPropiedadFactor(*factor), c.propiedad);
        }
    }
    EXPECT_EQ(equipos, 8);
    for (const auto& m : ui.dameMensajes()) ADD_FAILURE() << m.texto;
}

// The standard factors behave as the machines they stand for, evaluated as the systems
// simulation evaluates them: 1 at the rating point; a heat pump's cooling capacity and
// efficiency fall as the outdoor air warms and its heating capacity and efficiency fall
// as it cools; at part load an air-to-air unit's input follows the EN 14825 cycling loss
// (Cd 0.25) and never falls below the load's share; a boiler's part-load efficiency is
// that of its class.
TEST_F(DatosInstalados, FactoresDeLaBibliotecaComoLasMaquinas) {
    vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml");
    const auto curvas = curvasEstandar();
    const auto valor = [&](const std::string& nombre, double x) -> double {
        const auto c = curvas.find(nombre);
        if (c == curvas.end()) {
            ADD_FAILURE() << "no hay " << nombre;
            return NAN;
        }
        return c->second.evaluar({x});
    };
    for (const char* prefijo : {"BDC", "SF", "UniE"}) {
        SCOPED_TRACE(prefijo);
        const std::string p = prefijo;
        const std::string potencia = p == "BDC" ? "BDC_conRef_T" : p + "_conRef_T";
        EXPECT_NEAR(valor(p + "_capTotRef_T", 35), 1, 2e-3);
        EXPECT_NEAR(valor(potencia, 35), 1, 2e-3);
        double eerAnterior = INFINITY;
        for (double t = 20; t <= 45; t += 5) {
            SCOPED_TRACE(t);
            const double eer = valor(p + "_capTotRef_T", t) / valor(potencia, t);
            EXPECT_LT(eer, eerAnterior);
            eerAnterior = eer;
            EXPECT_LE(valor(p + "_capSenRef_T", t), valor(p + "_capTotRef_T", t) + 1e-9);
            EXPECT_EQ(valor(p + "_capTotRef_FCP", t / 45), 1);
        }
        for (double x = 0.1; x <= 1.0001; x += 0.1) {
            SCOPED_TRACE(x);
            const double en14825 = 1 / (1 - 0.25 * (1 - x));
            EXPECT_NEAR(valor(p + "_conRef_FCP", x), en14825, 0.01 * en14825);
            EXPECT_GE(valor(p + "_conRef_FCP", x), 1 - 1e-3);
        }
    }
    for (const char* prefijo : {"UniE", "AAgua"}) {
        SCOPED_TRACE(prefijo);
        const std::string p = prefijo;
        const std::string capacidad = p == "AAgua" ? "AAgua_cap_T" : "UniE_capCal_T";
        const std::string potencia = p == "AAgua" ? "AAgua_con_T" : "UniE_conCal_T";
        EXPECT_NEAR(valor(capacidad, 7), 1, 2e-3);
        EXPECT_NEAR(valor(potencia, 7), 1, 2e-3);
        double copAnterior = 0, capacidadAnterior = 0;
        for (double t = -15; t <= 25; t += 5) {
            SCOPED_TRACE(t);
            const double cop = valor(capacidad, t) / valor(potencia, t);
            EXPECT_GT(cop, copAnterior);
            EXPECT_GT(valor(capacidad, t), capacidadAnterior);
            copAnterior = cop;
            capacidadAnterior = valor(capacidad, t);
        }
        // At -7 degC the usual published share of the rated COP.
        const double cop7 = valor(capacidad, -7) / valor(potencia, -7);
        EXPECT_GT(cop7, 0.55);
        EXPECT_LT(cop7, 0.8);
    }
    // Water-based unit: input (0.9 x + 0.1) of full load at the fraction x.
    for (double x : {0.1, 0.3, 0.5, 1.0}) EXPECT_NEAR(x * valor("AAgua_con_FCP", x), 0.9 * x + 0.1, 1e-4) << x;
    // Boilers at 30 % load against full load, 24 kW: standard (80 + 3 log P) / (84 + 2 log P),
    // condensing (97 + log P) / (91 + log P).
    const double l = std::log10(24.0);
    EXPECT_NEAR(valor("Caldera_ren_FCP", 0.3), (80 + 3 * l) / (84 + 2 * l), 0.006);
    EXPECT_NEAR(valor("Caldera_condensacion_ren_FCP", 0.3), (97 + l) / (91 + l), 1e-4);
    EXPECT_NEAR(valor("Caldera_condensacion_ren_FCP", 1), 1, 1e-4);
    for (const char* neutro : {"Caldera_cap_T", "Caldera_ren_T"}) EXPECT_EQ(valor(neutro, -10), 1) << neutro;
    EXPECT_EQ(valor("Calefaccion_con_FCP", 0.3), 1);
}
