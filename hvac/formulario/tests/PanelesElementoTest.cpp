// Element panels of the systems window, headless: what an element shows, the factors a
// panel offers, the accept's creation, writing and naming rules, and importing from the
// standard library.
#include "hvac/tests/EntornoVista.h"

#include "common/prueba/Ficheros.h"

#include <algorithm>

#include "hvac/factores/Curva.h"
#include "common/FabricaObjetos.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/ElementoHVAC.h"
#include "hvac/equipos/EQ_ED_AireAgua_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/formulario/PanelesElemento.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/factores/TablasTip1.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

using Textos = std::map<std::string, std::string>;

// Common ground for the panel tests. They call the same functions the window does, with a map from
// control name to typed text standing for the boxes, and look up the outcome in the project's
// libraries, which are instance 3 of each.
class PanelesElementoPrueba : public EntornoVista {
protected:
    PanelesElementoPrueba() { edificio(); }
    // Dereferences what deTipo returns without a check, so it may only be called with a type code
    // that has a panel.
    static const PanelElemento& panel(int tipo) { return *PanelesElemento::deTipo(tipo); }
    // Gives a null pointer when no equipment has the name; the tests use that to show that nothing
    // was created. texto dereferences its argument, so check for null first.
    static ObjetoBase* equipo(const std::string& n) { return bdEquipos::dameInstancia(3)->buscarPorNombre(n); }
    static std::string texto(ObjetoBase* o, const char* propiedad) {
        std::string v;
        o->dameTexto(propiedad, v);
        return v;
    }
    // A boiler's panel with every factor box chosen.
    static Textos caldera(const std::string& nombre, const std::string& capacidad) {
        // "F" only stands for a chosen factor: no test here creates one with that name, and the
        // accept still goes through, because what it asks of a factor box is that it is not empty.
        return {{"Cal_Nombre", nombre}, {"Cal_capNom", capacidad}, {"Cal_renNom", "0.9"},
                {"TipoEnergia_Cal", "GasNatural"}, {"Cal_ren_T", "F"}, {"Cal_cap_T", "F"},
                {"Cal_ren_FCP_Potencia", "F"}, {"Cal_ren_FCP_Tiempo", "F"}, {"Cal_Multiplicador", "1"}};
    }
    // Puts a piece of equipment in use by adding its name to a new system, which is what later
    // blocks renaming it.
    static void sistemaCon(const char* equipoUsado) {
        bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
        auto* s = dynamic_cast<SistemaBase*>(l->buscarPorNombre(l->crearHijoNombreUnico("S", SIS_Cal_Multizona_Agua::codigo)));
        s->anadirEquipo(equipoUsado);
    }
    // Gives an empty text when there are no messages, so a table can write "" for "accepted
    // silently". It sees old messages too, so call ui.vaciar() before the step under test.
    std::string ultimo() const { return mensajes() ? ui.ultimoMensaje().texto : ""; }
    static bdLibreria* listaDe(const PanelElemento& p) {
        if (p.familia == PanelElemento::Familia::equipo) return bdEquipos::dameInstancia(3);
        if (p.familia == PanelElemento::Familia::unidad) return bdUnidadesTerminales::dameInstancia(3);
        return bddemandaACS::dameInstancia(3);
    }
    // Every box of a panel filled so that it is accepted: each factor chosen, the number
    // boxes at the new element's texts.
    static Textos panelLleno(const PanelElemento& p, const std::string& nombre) {
        // Hidden boxes are filled as well. A text box without a default gets "1".
        Textos t{{p.nombre, nombre}};
        for (const auto& c : p.campos) {
            if (c.tipo == TipoCampo::factor) t[c.control] = "F";
            if (c.tipo == TipoCampo::siNo) t[c.control] = "No";
            if (c.tipo == TipoCampo::texto) t[c.control] = c.defecto ? c.defecto : "1";
        }
        return t;
    }
};

TEST_F(PanelesElementoPrueba, CadaPanelSuClaseYSuGrupo) {
    EXPECT_EQ(PanelesElemento::todos().size(), 12u);
    for (const auto& p : PanelesElemento::todos()) {
        SCOPED_TRACE(p.panel);
        bdLibreria* lista = bddemandaACS::dameInstancia(3);
        if (p.familia == PanelElemento::Familia::equipo) lista = bdEquipos::dameInstancia(3);
        if (p.familia == PanelElemento::Familia::unidad) lista = bdUnidadesTerminales::dameInstancia(3);
        // crearHijo returns the name the new element was given, and the element is then fetched by
        // that name.
        ObjetoBase* e = lista->buscarPorNombre(lista->crearHijo(p.nombreDefecto, static_cast<unsigned char>(p.tipo), 0));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(PanelesElemento::deElemento(*e), &p);  // units by their group, the rest by type code
    }
}

TEST_F(PanelesElementoPrueba, FactoresQueEncajanEnCadaCaja) {
    bdTablas* f = bdTablas::dameInstancia(3);
    // A table fits a box when both its class and its subtype match. T_renT matches on both, T_otra
    // has the right subtype but another class, and T_nada has the boiler's class with a subtype
    // that no boiler box uses, so only the first is offered.
    auto tabla = [&](const char* nombre, const char* clase, const char* subtipo) {
        ObjetoBase* t = f->buscarPorNombre(f->crearHijo(nombre, 64, 0));
        t->ponTexto("TipoTabla", clase);
        t->ponTexto("SubTipo", subtipo);
    };
    tabla("T_renT", "EQ_Caldera", "ren_T");
    tabla("T_otra", "EQ_ED_AireAire_BDC", "ren_T");
    tabla("T_nada", "EQ_Caldera", "conCal_T");
    ObjetoBase* c = f->buscarPorNombre(f->crearHijo("C_cap", Curva::codigo, 0));
    // A curve states its class and property under other names than a table does, yet it has to be
    // offered in the same way.
    c->ponTexto("tipoObjeto", "EQ_Caldera");
    c->ponTexto("tipoPropiedad", "cap_T");
    auto ofertas = PanelesElemento::factoresEquipo(panel(EQ_Caldera::codigo));
    EXPECT_EQ(ofertas["Cal_ren_T"], ListaTextos{"T_renT"});
    EXPECT_EQ(ofertas["Cal_cap_T"], ListaTextos{"C_cap"});
    EXPECT_TRUE(ofertas["Cal_ren_FCP_Tiempo"].empty());
    // One entry for each factor box of the boiler. Cal_ren_FCP_Potencia is among the four although
    // no factor fits it.
    EXPECT_EQ(ofertas.size(), 4u);
}

TEST_F(PanelesElementoPrueba, NuevosYEditados) {
    const PanelElemento& cal = panel(EQ_Caldera::codigo);
    // An empty name makes the accept use the type's default, EQ_Caldera. The second boiler finds
    // that name taken and becomes EQ_Caldera1, and the first keeps its 30.
    ASSERT_TRUE(PanelesElemento::aceptar(cal, true, "", caldera("", "30")));
    ASSERT_TRUE(PanelesElemento::aceptar(cal, true, "", caldera("", "20")));
    EXPECT_EQ(std::stof(texto(equipo("EQ_Caldera"), "capNom")), 30.f);
    ASSERT_NE(equipo("EQ_Caldera1"), nullptr);  // numbered silently
    EXPECT_EQ(mensajes(), 0u);

    Textos sinFactor = caldera("Otra", "10");
    // A single empty factor box is enough to refuse the whole panel, and the refusal comes before
    // anything is created.
    sinFactor["Cal_ren_FCP_Tiempo"] = "";
    EXPECT_FALSE(PanelesElemento::aceptar(cal, true, "", sinFactor));
    EXPECT_EQ(ultimo(), "Debe asignar todas las tablas");
    EXPECT_EQ(equipo("Otra"), nullptr);

    // From here on EQ_Caldera is in use and EQ_Caldera1 is free, which is what the rows below
    // depend on.
    sistemaCon("EQ_Caldera");
    struct Caso {
        const char* nombre;
        const char* anterior;
        const char* nuevo;
        bool aceptado;
        const char* mensaje;
        const char* queda;  // the name the element ends with
    };
    // The rows share one library and run in order. The taken-name row needs EQ_Caldera1 to exist
    // still, so it must come before the row that renames it to Libre.
    const Caso casos[] = {
        {"en uso, mismo nombre", "EQ_Caldera", "EQ_Caldera", true, "", "EQ_Caldera"},
        {"en uso, otro nombre", "EQ_Caldera", "Nueva", false, "no puede modificar el nombre. Pertenece a un sistema",
         "EQ_Caldera"},
        {"nombre tomado", "EQ_Caldera1", "EQ_Caldera", false, "Ya existe un equipo con ese nombre", "EQ_Caldera1"},
        {"libre", "EQ_Caldera1", "Libre", true, "", "Libre"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        EXPECT_EQ(PanelesElemento::aceptar(cal, false, c.anterior, caldera(c.nuevo, "12")), c.aceptado);
        EXPECT_EQ(ultimo(), c.mensaje);
        ASSERT_NE(equipo(c.queda), nullptr);
        // The third row is the telling one: EQ_Caldera1 was created with 20 and its new name is
        // refused, yet it ends with 12. Values are written first and the name is judged
        // afterwards, so false from an edit does not mean that nothing changed.
        EXPECT_EQ(std::stof(texto(equipo(c.queda), "capNom")), 12.f);  // values written even when the name is refused
        // The name the equipment reports for itself must agree with the one the library finds it
        // by, after a refused rename as well as a successful one.
        EXPECT_EQ(dynamic_cast<Equipos*>(equipo(c.queda))->dameNombreEquipo(), c.queda);
    }
}

TEST_F(PanelesElementoPrueba, UnidadesYDemandasEnUso) {
    const PanelElemento& ut = panel(UT_AguaCaliente::codigo);
    ASSERT_TRUE(PanelesElemento::aceptar(ut, true, "", {{"NombreAguaCaliente", "R"}, {"capNom", "2"}}));
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* s = dynamic_cast<SIS_Cal_Multizona_Agua*>(l->buscarPorNombre(l->crearHijoNombreUnico("S", SIS_Cal_Multizona_Agua::codigo)));
    // The system refers to the unit by name, so a rename would leave that reference pointing at
    // nothing; hence the refusal below.
    s->anadirUnidadTerminal("R");
    ui.vaciar();
    EXPECT_FALSE(PanelesElemento::aceptar(ut, false, "R", {{"NombreAguaCaliente", "R2"}, {"capNom", "3"}}));
    const auto m = ui.dameMensajes();
    ASSERT_EQ(m.size(), 2u);  // the unit's own message, then the refusal
    EXPECT_EQ(m[0].texto, "La unidad terminal R esta siendo usado por un sistema");
    EXPECT_EQ(m[1].texto, "no puede modificar el nombre. Pertenece a un sistema");

    const PanelElemento& dem = panel(demandaACS::codigo);
    const Textos demanda = {{"demACS_Nombre", "D1"}, {"demACS_conACSDiario", "22"}, {"demACS_multiplicador", "3"},
                            {"demACS_TUso", "55"}, {"demACS_Tred", "11"}};
    ASSERT_TRUE(PanelesElemento::aceptar(dem, true, "", demanda));
    Textos otra = demanda;
    otra["demACS_Nombre"] = "D2";
    ASSERT_TRUE(PanelesElemento::aceptar(dem, true, "", otra));
    ObjetoBase* d1 = bddemandaACS::dameInstancia(3)->buscarPorNombre("D1");
    // The panel shows the demand's own text for the property, so reopening it gives back what was
    // stored.
    EXPECT_EQ(PanelesElemento::textos(dem, *d1).at("demACS_Tred"), texto(d1, "Tred"));
    EXPECT_EQ(std::stof(texto(d1, "Tred")), 11.f);  // typed mains temperature kept
    ui.vaciar();
    Textos otroNombre = demanda;
    otroNombre["demACS_Nombre"] = "D2";
    // D2 is taken, so the rename is refused. Equipment in the same situation shows "Ya existe un
    // equipo con ese nombre"; a demand only returns false, and the caller has to notice it.
    EXPECT_FALSE(PanelesElemento::aceptar(dem, false, "D1", otroNombre));
    EXPECT_EQ(mensajes(), 0u);  // refused without a message
}

TEST_F(PanelesElementoPrueba, RendimientoConstanteSiNo) {
    const PanelElemento& ren = panel(EQ_RendimientoCte::codigo);
    // The yes/no boxes travel as the texts "Si" and "No". The test follows them both ways: from
    // text to the element's flags, then back through textos to the same words.
    ASSERT_TRUE(PanelesElemento::aceptar(ren, true, "", {{"Ren_Nombre", "R"}, {"Ren_sumCal", "Si"}, {"Ren_sumRef", "No"},
                                                         {"Ren_renCal", "0.9"}, {"Ren_renRef", "2.5"}}));
    auto* r = dynamic_cast<EQ_RendimientoCte*>(equipo("R"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->daCalefaccion());
    EXPECT_FALSE(r->daRefrigeracion());
    const Textos t = PanelesElemento::textos(ren, *r);
    EXPECT_EQ(t.at("Ren_sumCal"), "Si");
    EXPECT_EQ(t.at("Ren_sumRef"), "No");
    EXPECT_EQ(t.at("Ren_Nombre"), "R");
}

TEST_F(PanelesElementoPrueba, AireAireSieteDeOchoCurvas) {
    const PanelElemento& bdc = panel(EQ_ED_AireAire_BDC::codigo);
    Textos t{{"AA_BDC_Nombre", ""}};
    for (const auto& c : bdc.campos)
        if (c.tipo == TipoCampo::factor) t[c.control] = "F";
    // Blanks one factor box after the loop has filled them all, so a single missing curve has to
    // refuse the accept.
    t["AA_BDC_conCal_FCP"] = "";
    EXPECT_FALSE(PanelesElemento::aceptar(bdc, true, "", t));
    // No equipment has been created in this test before this point, so a count of 0 shows that the
    // refused accept left no half-made heat pump behind.
    EXPECT_EQ(bdEquipos::dameInstancia(3)->dameNumeroHijos(), 0);
    t["AA_BDC_conCal_FCP"] = "F";
    // Shown number boxes get the default a new element has. Hidden ones are left out of the map,
    // and the accept must manage without them.
    for (const auto& c : bdc.campos)
        if (c.tipo == TipoCampo::texto && !c.oculto) t[c.control] = c.defecto;
    // Set after the loop, so that the defaults do not overwrite it. The check below then shows
    // that the typed 2 reached the heat pump, which was named EQ_AireAire_BDC because its name box
    // was empty.
    t["AA_BDC_dtTermostato"] = "2";
    ASSERT_TRUE(PanelesElemento::aceptar(bdc, true, "", t));
    EXPECT_EQ(std::stof(texto(equipo("EQ_AireAire_BDC"), "dtTermostato")), 2.f);
}

// Every shown number box of every panel: a word or an emptied box refuses the accept with
// the box's caption and its text, before anything is created; an edited element keeps
// what it had.
TEST_F(PanelesElementoPrueba, NumeroQueNoLoEsRechazado) {
    for (const auto& p : PanelesElemento::todos()) {
        // A complete set of texts that the panel accepts. Each case copies it and spoils one box,
        // so a refusal can only come from that box; the accept at the end of the loop proves that
        // the base set itself is good.
        Textos bien{{p.nombre, "N"}};
        for (const auto& c : p.campos) {
            if (c.tipo == TipoCampo::factor) bien[c.control] = "F";
            if (c.tipo == TipoCampo::siNo) bien[c.control] = "No";
            if (c.tipo == TipoCampo::texto) bien[c.control] = c.defecto ? c.defecto : "1";
        }
        bdLibreria* lista = bddemandaACS::dameInstancia(3);
        if (p.familia == PanelElemento::Familia::equipo) lista = bdEquipos::dameInstancia(3);
        if (p.familia == PanelElemento::Familia::unidad) lista = bdUnidadesTerminales::dameInstancia(3);
        int comprobados = 0;
        for (const auto& c : p.campos) {
            if (c.tipo != TipoCampo::texto || c.oculto) continue;
            // "4 kW" matters because a plain numeric conversion would stop at the blank and take
            // the 4; the whole box has to be a number.
            for (const char* malo : {"abc", "", "4 kW"}) {
                SCOPED_TRACE(std::string(p.panel) + " " + c.control + " \"" + malo + "\"");
                Textos t = bien;
                t[c.control] = malo;
                ui.vaciar();
                const int antes = lista->dameNumeroHijos();
                EXPECT_FALSE(PanelesElemento::aceptar(p, true, "", t));
                // Some captions may end in blanks, which the message drops before its colon. The
                // trimming calls back(), so a shown number box must not have an empty caption.
                std::string titulo = c.titulo;
                while (titulo.back() == ' ') titulo.pop_back();
                EXPECT_EQ(ultimo(), titulo + ": \"" + malo + "\" no es un n\xFAmero");
                EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
                EXPECT_EQ(lista->dameNumeroHijos(), antes);
            }
            ++comprobados;
        }
        // Guards against a loop that checks nothing: if a panel had no shown number box, its cases
        // would pass without testing anything.
        EXPECT_GT(comprobados, 0) << p.panel;
        ui.vaciar();
        EXPECT_TRUE(PanelesElemento::aceptar(p, true, "", bien)) << p.panel << ": " << ultimo();
    }

    // An edited boiler: the refused accept leaves its capacity as it was.
    const PanelElemento& cal = panel(EQ_Caldera::codigo);
    ASSERT_TRUE(PanelesElemento::aceptar(cal, true, "", caldera("C24", "24")));
    // The counterpart of the refused rename, where values are written all the same: here a box
    // that is not a number stops the accept before any write, so the boiler keeps its 24.
    for (const char* malo : {"abc", ""}) {
        EXPECT_FALSE(PanelesElemento::aceptar(cal, false, "C24", caldera("C24", malo)));
        EXPECT_EQ(std::stof(texto(equipo("C24"), "capNom")), 24.f);
    }
}

// A demand's mains water out of range while no locality is chosen (the -1000 a new demand
// shows then): refused telling the user to choose the locality, nothing created; a typed
// temperature needs no locality, and with one the box's range is named as for any box.
TEST_F(PanelesElementoPrueba, RedDeLaDemandaSinLocalidad) {
    struct Caso { bool localidad; const char* red; const char* mensaje; };
    // 35 is outside 0 to 30, but without a locality the user is told to choose one rather than
    // given the range. 12 passes without a locality. With one, -1000.0 gets the range message,
    // which prints it as -1000. A null message marks the row that is accepted.
    const Caso casos[] = {
        {false, "-1000.0", kDemandaSinLocalidad},
        {false, "35", kDemandaSinLocalidad},
        {false, "12", nullptr},
        {true, "-1000.0", "Temperatura del agua de red: -1000 est\xE1 fuera del intervalo de 0 a 30"},
    };
    const PanelElemento& p = panel(demandaACS::codigo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.localidad ? "con" : "sin") + " localidad, " + c.red);
        // Switches the environment between having a locality and not having one. It is set on
        // every pass, so no row depends on the one before.
        entornoACS.hayLocalidad = c.localidad;
        ui.vaciar();
        Textos t = panelLleno(p, "Demanda");
        t["demACS_Tred"] = c.red;
        bdLibreria* lista = listaDe(p);
        EXPECT_EQ(PanelesElemento::aceptar(p, true, "", t), c.mensaje == nullptr) << ultimo();
        EXPECT_EQ(lista->buscarPorNombre("Demanda") != nullptr, c.mensaje == nullptr);
        // Needed because a null pointer marks the accepted row, and comparing a std::string with a
        // null pointer is undefined.
        if (c.mensaje) {
            EXPECT_EQ(ultimo(), c.mensaje);
        }
        // Frees the name for the next row. Without it the demand created with 12 would still be
        // found in the last row, which expects none.
        vistaGeneral::borrarDemandaACS("Demanda");
    }
}

// A number its property does not take is refused as a word is: the message names the box
// and the range, nothing is created, and an edited element keeps what it had (the setter
// would put its default in place, with a message that names no box). The range's ends
// are taken.
TEST_F(PanelesElementoPrueba, NumeroFueraDeRangoRechazado) {
    struct Caso { int tipo; const char* control; const char* texto; const char* mensaje; };
    // The message prints the number as read, not as typed, so "1e30" comes back as 1e+30. Some
    // limits depend on another box: outdoor air of 1500 is refused because the supply air beside
    // it is at 1200.
    const Caso casos[] = {
        {EQ_Caldera::codigo, "Cal_renNom", "1.5", "Rendimiento nominal: 1.5 est\xE1 fuera del intervalo de 0.01 a 1"},
        {EQ_Caldera::codigo, "Cal_capNom", "-3", "Capacidad Total: -3 est\xE1 fuera del intervalo de 0.01 a 100000"},
        // No equipment works with a capacity, power input or efficiency of 0, though the
        // setters take it: the panel asks for more, in bounds a user reads.
        {EQ_Caldera::codigo, "Cal_capNom", "0", "Capacidad Total: 0 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {EQ_Caldera::codigo, "Cal_renNom", "0", "Rendimiento nominal: 0 est\xE1 fuera del intervalo de 0.01 a 1"},
        {EQ_ED_AireAgua_BDC::codigo, "BDC_capNom", "0", "Capacidad nominal: 0 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {EQ_ED_AireAgua_BDC::codigo, "BDC_conNom", "1e30", "Consumo nominal: 1e+30 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {EQ_ED_AireAire_BDC::codigo, "AA_BDC_conCalNom", "0",
         "Consumo de calefacci\xF3n nominal: 0 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {UT_AguaCaliente::codigo, "capNom", "0", "Capacidad nominal: 0 est\xE1 fuera del intervalo de 0.01 a 100000"},
        {EQ_Acumulador_AC::codigo, "Acu_tConsignaBaja", "10",
         "Temperatura de consiga baja del deposito: 10 est\xE1 fuera del intervalo de 20 a 100"},
        {EQ_RendimientoCte::codigo, "Ren_renCal", "11", "Rendimiento de calefacci\xF3n: 11 est\xE1 fuera del intervalo de 0.01 a 10"},
        {demandaACS::codigo, "demACS_TUso", "95", "Temperatura de utilizaci\xF3n: 95 est\xE1 fuera del intervalo de 30 a 90"},
        {demandaACS::codigo, "demACS_Tred", "35", "Temperatura del agua de red: 35 est\xE1 fuera del intervalo de 0 a 30"},
        {demandaACS::codigo, "demACS_multiplicador", "0.5",
         "\xC1rea habitable cubierta: 0.5 est\xE1 fuera del intervalo de 1 a 1000000"},
        // The outdoor air cannot exceed the supply air typed beside it.
        {UT_ED_UnidadInterior::codigo, "UT_UI_vVentilacion", "1500",
         "Caudal de ventilaci\xF3n: 1500 est\xE1 fuera del intervalo de 0 a 1200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control + std::string(" ") + c.texto);
        const PanelElemento& p = panel(c.tipo);
        const Textos bien = panelLleno(p, c.control);
        bdLibreria* lista = listaDe(p);
        // First creates a valid element named after the control, so that the editing pass has
        // something to edit. The count and the saved texts are taken after this step, or they
        // would not include it.
        ASSERT_TRUE(PanelesElemento::aceptar(p, true, "", bien)) << ultimo();
        ObjetoBase* editado = lista->buscarPorNombre(c.control);
        ASSERT_NE(editado, nullptr);
        const int antes = lista->dameNumeroHijos();
        const Textos guardados = PanelesElemento::textos(p, *editado);
        Textos t = bien;
        t[c.control] = c.texto;
        for (bool nuevo : {true, false}) {
            SCOPED_TRACE(nuevo ? "nuevo" : "editado");
            ui.vaciar();
            // The edit keeps the element's own name, so that the rules about names cannot be what
            // refuses it.
            t[p.nombre] = nuevo ? "Otro" : c.control;
            EXPECT_FALSE(PanelesElemento::aceptar(p, nuevo, c.control, t));
            // Exactly one message: if the number had also reached the setter, that would have
            // added a message of its own.
            ASSERT_EQ(mensajes(), 1u);
            EXPECT_EQ(ultimo(), c.mensaje);
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
            EXPECT_EQ(lista->dameNumeroHijos(), antes);
            // Compares all the boxes of the panel, not just the wrong one, since an accept that
            // stopped halfway could have written the others already. On the creation pass it shows
            // that the existing element was not touched either.
            EXPECT_EQ(PanelesElemento::textos(p, *editado), guardados);
        }
    }

    // Every shown number box with a range: one below its setter's minimum is refused naming
    // it and its bounds, no wider than the setter's; the minimum the message gives is taken
    // without a message.
    int comprobadas = 0;
    for (const auto& p : PanelesElemento::todos()) {
        const Textos bien = panelLleno(p, "N");
        // A loose element from the factory, in no library, used only to ask which range its setter
        // allows for each property.
        auto modelo = dameFabricaObjetos().crear(static_cast<unsigned char>(p.tipo), "M");
        auto* elemento = dynamic_cast<ElementoHVAC*>(modelo.get());
        ASSERT_NE(elemento, nullptr) << p.panel;
        for (const auto& c : p.campos) {
            const auto rango = elemento->dameRango(c.propiedad);
            // Boxes whose property has no range are skipped, as there is no minimum to go below.
            if (c.tipo != TipoCampo::texto || c.oculto || !rango) continue;
            SCOPED_TRACE(std::string(p.panel) + " " + c.control);
            Textos t = bien;
            char texto[32];
            // One below the setter's minimum, so a minimum of 0 gives "-1". It uses %g because the
            // message prints numbers that way, and the text is compared with the message below.
            std::snprintf(texto, sizeof texto, "%g", static_cast<double>(rango->minimo) - 1);
            t[c.control] = texto;
            ui.vaciar();
            EXPECT_FALSE(PanelesElemento::aceptar(p, true, "", t));
            std::string titulo = c.titulo;
            while (titulo.back() == ' ') titulo.pop_back();
            const std::string inicio = titulo + ": " + texto + " est\xE1 fuera del intervalo de ";
            ASSERT_EQ(ultimo().rfind(inicio, 0), 0u) << ultimo();
            // Cuts the lower bound out of the message: from "... de 0.01 a 1" it takes "0.01". The
            // bound is read instead of assumed because a panel may ask for more than its setter,
            // as with a capacity, where the setter takes 0.
            const std::string minimo = ultimo().substr(inicio.size(), ultimo().find(" a ", inicio.size()) - inicio.size());
            EXPECT_GE(std::stof(minimo), rango->minimo);
            t[c.control] = minimo;
            ui.vaciar();
            // Typing back the minimum from the message must work, or the message would mislead the
            // user. Each pass creates another element from the name N in the same library, so the
            // silence expected here also covers a name already taken on creation.
            EXPECT_TRUE(PanelesElemento::aceptar(p, true, "", t)) << ultimo();
            EXPECT_EQ(mensajes(), 0u) << ultimo();
            ++comprobadas;
        }
    }
    // A floor rather than an exact count: it fails if ranges stop being reported and the loop
    // skips its boxes, but allows panels to gain some.
    EXPECT_GE(comprobadas, 30);   // the panels' shown number boxes
}

// A number of the systems file that its setter refused is shown as it was read, so that
// accepting the panel unchanged is refused too; a number put in its place clears it, and
// a later refused text does not.
TEST_F(PanelesElementoPrueba, ValorRechazadoDelFicheroNoSeOlvida) {
    const std::string fichero = std::string(ZENDA_TEST_TMP) + "/CapacidadAbc.xml";
    // The smallest project that loads one boiler: its capacity is a word, its efficiency is valid
    // and it has no factors.
    prueba::escribirBytes(fichero, "<Definicion_Sistema><Edificio nombre=\"X\"><Contenedor nombre=\"Equipos\">"
                                   "<EQ_Caldera nombre=\"C\"><capNom>abc</capNom><renNom>0.9</renNom></EQ_Caldera>"
                                   "</Contenedor></Edificio></Definicion_Sistema>");
    vistaGeneral::cargarSistemasProyecto(fichero);
    auto* c = dynamic_cast<ElementoHVAC*>(equipo("C"));
    ASSERT_NE(c, nullptr);
    const PanelElemento& cal = panel(EQ_Caldera::codigo);
    Textos t = PanelesElemento::textos(cal, *c);
    EXPECT_EQ(t.at("Cal_capNom"), "abc");
    // The file gave the boiler no factors, so they are chosen here; what remains to refuse is the
    // capacity.
    for (const char* f : {"Cal_ren_T", "Cal_cap_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"}) t[f] = "F";
    ui.vaciar();
    EXPECT_FALSE(PanelesElemento::aceptar(cal, false, "C", t));
    EXPECT_EQ(ultimo(), "Capacidad Total: \"abc\" no es un n\xFAmero");
    // The check on the systems as a whole fails too while a value refused on loading is still
    // waiting to be corrected.
    EXPECT_FALSE(vistaGeneral::comprobarValoresSistemas());
    c->ponTexto("capNom", "-3");  // refused by its range: the file's refusal stands
    // Still one entry: the refused -3 neither clears the record from the file nor adds a second
    // one for the same property.
    EXPECT_EQ(c->dameValoresRechazados().size(), 1u);
    t["Cal_capNom"] = "24";
    ASSERT_TRUE(PanelesElemento::aceptar(cal, false, "C", t));
    EXPECT_TRUE(c->dameValoresRechazados().empty());
    // Once a good number is stored, the panel goes back to the element's own format, so the typed
    // "24" is shown as "24.0".
    EXPECT_EQ(PanelesElemento::textos(cal, *c).at("Cal_capNom"), "24.0");
}

class Importar : public PanelesElementoPrueba {
protected:
    // Loads the installed standard library to import from. The base constructor has already run by
    // then, so the building is in place first.
    Importar() { vistaGeneral::cargarBDTablasyEquipos(ZENDA_STAGE "/Librerias/BDTablasyEquipos.xml"); }
};

TEST_F(Importar, EquipoConSusFactoresYUnidadNumerada) {
    // The name comes from a menu caption, where & marks the shortcut letter; it is removed before
    // the search, and the name returned does not have it.
    EXPECT_EQ(vistaGeneral::importarEquipoMenu("Caldera &est\xE1ndar 24 kW"), "Caldera est\xE1ndar 24 kW");
    EXPECT_EQ(ui.dameMensajes().at(0).texto,
              "El equipo: Caldera est\xE1ndar 24 kW tiene tablas asociadas: se importar\xE1n estas tablas");
    EXPECT_NE(bdTablas::dameInstancia(3)->buscarPorNombre("Caldera_ren_FCP"), nullptr);
    // Counted after the first import, so the later comparison shows whether the second import
    // copied the factors again. The copied boiler gets a new name, but it shares the factors
    // already in the project.
    const int factores = bdTablas::dameInstancia(3)->dameNumeroHijos();
    const std::string otra = vistaGeneral::importarEquipoMenu("Caldera est\xE1ndar 24 kW");
    EXPECT_EQ(otra.rfind("Caldera est\xE1ndar 24 kW", 0), 0u);  // a numbered copy
    EXPECT_NE(otra, "Caldera est\xE1ndar 24 kW");
    EXPECT_EQ(bdTablas::dameInstancia(3)->dameNumeroHijos(), factores);  // not copied again
    ui.vaciar();
    const std::string unidad = "Radiador de agua 1 kW";
    EXPECT_EQ(vistaGeneral::importarUnidadTerminalMenu(unidad), unidad);
    EXPECT_EQ(mensajes(), 0u);
    const std::string copia = vistaGeneral::importarUnidadTerminalMenu(unidad);
    EXPECT_NE(copia, unidad);
    EXPECT_EQ(copia.rfind(unidad, 0), 0u);
    // Importing a unit again announces the rename, and the message must give the same name that
    // the function returned. The first import of the unit is silent.
    EXPECT_EQ(ultimo(), "La unidad terminal '" + unidad + "' que esta intentando importar ya se encuentra en el proyecto.\n" +
                            " se renombrara a '" + copia + "'");
    // An empty name is the sign that nothing was imported, so a caller must test for it before
    // using the result as an element's name.
    EXPECT_EQ(vistaGeneral::importarUnidadTerminalMenu("No existe"), "");
    EXPECT_EQ(ultimo(), "unidad terminal no encontrada");
}

// What sits on "Propiedades avanzadas", and the indoor unit's tab seen only in a tertiary
// building.
TEST_F(PanelesElementoPrueba, PestanaAvanzada) {
    struct Caso {
        int tipo;
        const char* control;
        bool avanzado;
    };
    const Caso campos[] = {{68, "Cal_cap_T", true},          {68, "Cal_capNom", false},
                           {86, "UT_UI_vVentilacion", true}, {86, "UT_UI_capCalNom", false},
                           {74, "Acu_tConsignaBaja", true},  {74, "Acu_tConsignaAlta", true},
                           {74, "Acu_volumen", false}};
    for (const Caso& c : campos) {
        SCOPED_TRACE(c.control);
        // A reference and not a copy, because the iterator found below is used after the search
        // and must point into a list that is still alive.
        const auto& cs = panel(c.tipo).campos;
        const auto campo =
            std::find_if(cs.begin(), cs.end(), [&](const CampoPanel& x) { return std::string(x.control) == c.control; });
        // Stops the test on an unknown control name, since the next line would otherwise
        // dereference the end of the list.
        ASSERT_NE(campo, cs.end());
        EXPECT_EQ(PanelesElemento::esAvanzado(*campo), c.avanzado);
    }
    struct PorEdificio {
        int tipo;
        const char* tipoEdificio;
        bool muestra;
    };
    // The building type matters only to the indoor unit, code 86: it needs exactly "Terciario",
    // and an empty type hides the tab as a dwelling does. Codes 68 and 84 show theirs in a
    // single-family house too.
    const PorEdificio edificios[] = {{86, "Terciario", true}, {86, "Unifamiliar", false}, {86, "Bloque", false},
                                  {86, "", false},         {68, "Unifamiliar", true},  {84, "Unifamiliar", true}};
    for (const PorEdificio& e : edificios) {
        SCOPED_TRACE(std::to_string(e.tipo) + " " + e.tipoEdificio);
        EXPECT_EQ(PanelesElemento::muestraAvanzadas(panel(e.tipo), e.tipoEdificio), e.muestra);
    }
}

}  // namespace
