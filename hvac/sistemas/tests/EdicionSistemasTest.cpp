// Systems edited in the window, headless: the offers of free elements, the footer's checks
// and the form written into a new or existing project system.
#include "hvac/tests/EntornoVista.h"

#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAgua_BDC.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SIS_Multizona_CD.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/equipos/UT_ImpulsionAire.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

// Drives vistaGeneral the way a form would, with property texts and a composition, and reads the
// outcome back from the project lists. A test first puts free elements into the lists, then
// creates or modifies a system and looks it up by name. A composition holds unit and zone pairs,
// then demand names, then generator names; the system is tied to its elements through those names.
// Refused forms are judged by the false result together with the last message held by ui.
class EdicionSistemas : public EntornoVista {
protected:
    // Google Test builds a new fixture for each test, so this runs before each body; the tests use
    // zones E1 and E2 without creating them.
    EdicionSistemas() { edificio(); }
    // The class and the list are separate parameters, so the caller must pair them: T supplies
    // only its type code, and Lista decides where the element is stored.
    template <class T, class Lista>
    static void crear(const std::string& nombre) {
        Lista::dameInstancia(3)->crearHijo(nombre, T::codigo, 0);
    }
    // Gives null both for a missing name and for an entry that is not a SistemaBase, which lets a
    // test assert that a name has gone.
    static SistemaBase* sistema(const std::string& nombre) {
        return dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarPorNombre(nombre));
    }
    // A missing unit reads as "-", so it cannot be mistaken for a unit whose zone is empty.
    static std::string zonaDe(const std::string& unidad) {
        auto* u = dynamic_cast<UnidadesTerminales*>(bdUnidadesTerminales::dameInstancia(3)->buscarPorNombre(unidad));
        return u ? u->dameZona() : "-";
    }
    // The last message is requested only when there is one; with none, the empty text matches what
    // the accepted cases expect.
    std::string ultimo() const { return mensajes() ? ui.ultimoMensaje().texto : ""; }
};

TEST_F(EdicionSistemas, OfertasDeElementosLibres) {
    crear<UT_AguaCaliente, bdUnidadesTerminales>("R1");
    crear<UT_AguaCaliente, bdUnidadesTerminales>("R2");
    crear<UT_ImpulsionAire, bdUnidadesTerminales>("Rejilla");
    crear<EQ_Caldera, bdEquipos>("Caldera");
    crear<EQ_Caldera, bdEquipos>("CalderaUsada");
    crear<EQ_ED_AireAgua_BDC, bdEquipos>("BombaAgua");
    crear<demandaACS, bddemandaACS>("D1");
    crear<demandaACS, bddemandaACS>("D2");
    // R1, D1 and CalderaUsada get an owner here, so the offers below must leave them out and keep
    // R2, D2 and Caldera.
    const ComposicionSistema usados{{{"R1", "E1"}}, {"D1"}, {"CalderaUsada"}};
    vistaGeneral::crearSistemaDesdeFormulario("SIS_MIXTO", {{"Nombre", "Usado"}}, usados);

    EXPECT_EQ(vistaGeneral::terminalesLibres("U.T. De Agua Caliente"), ListaTextos{"R2"});
    // Offers are split by unit class: Rejilla is absent from the hot-water list above and R2 from
    // this one. The hex escape ends before the n, which is not a hex digit.
    EXPECT_EQ(vistaGeneral::terminalesLibres("U.T. De impulsi\xF3n de aire"), ListaTextos{"Rejilla"});
    EXPECT_EQ(vistaGeneral::demandasLibres(), ListaTextos{"D2"});
    // The air-to-water heat pump is offered along with the boilers, and the comparison fixes the
    // order too.
    EXPECT_EQ(vistaGeneral::calderasLibres(), (ListaTextos{"Caldera", "BombaAgua"}));
    // Zones are not used up: E1 is still listed although Usado already has a unit there.
    EXPECT_EQ(vistaGeneral::itemsDeLista("LZonas"), (ListaTextos{"E1", "E2"}));
}

TEST_F(EdicionSistemas, ComprobacionesDelPie) {
    vistaGeneral::crearSistemaDesdeFormulario("SIS_MULTIZONA_CD", {{"Nombre", "Existe"}}, {{{"U", "E1"}}, {}, {}});
    // U, D and C are not created as elements, so the accepted cases show that the check asks
    // whether a list has entries, not whether its names resolve.
    const ComposicionSistema unidad{{{"U", "E1"}}, {}, {}};
    const ComposicionSistema completa{{{"U", "E1"}}, {"D"}, {"C"}};
    // Zona has no title here, which makes the message fall back to the property name.
    const TitulosFormulario titulos = {
        {"Nombre", "Nombre del sistema"}, {"Equipo", "Equipo"}, {"tImpulsionCal", "Impulsion calefaccion (C)"}};
    // For an edited system, seleccionado is the name it was picked by; an empty mensaje means that
    // no message may appear.
    struct Caso {
        const char* nombre;
        bool nuevo;
        const char* seleccionado;
        const char* seccion;
        ValoresFormulario valores;
        ComposicionSistema composicion;
        bool valido;
        const char* mensaje;
    };
    // A system may keep its own name: Existe passes while editing Existe but is refused while
    // editing Otro. An empty vVentilacion is exempt, so the mixed case with three empty boxes
    // reports only two. The lists required depend on the section, and the single-zone one needs
    // none.
    const Caso casos[] = {
        {"nuevo con nombre tomado", true, "", "SIS_MULTIZONA_CD", {{"Nombre", "Existe"}}, unidad, false,
         "Ya existe un sistema con ese Nombre"},
        {"editado sin cambiar nombre", false, "Existe", "SIS_MULTIZONA_CD", {{"Nombre", "Existe"}}, unidad, true, ""},
        {"editado con nombre de otro", false, "Otro", "SIS_MULTIZONA_CD", {{"Nombre", "Existe"}}, unidad, false,
         "Ya existe un sistema con ese Nombre"},
        {"ventilacion vacia pasa", true, "", "SIS_MULTIZONA_CD", {{"Nombre", "N"}, {"vVentilacion", ""}}, unidad, true,
         ""},
        {"otra caja vacia", true, "", "SIS_MULTIZONA_CD", {{"Nombre", "N"}, {"Equipo", ""}}, unidad, false,
         "Debe Completar todos los campos\nEquipo"},
        {"cada caja vacia por su titulo", true, "", "SIS_MIXTO",
         {{"Nombre", ""}, {"Equipo", "C"}, {"tImpulsionCal", ""}, {"vVentilacion", ""}}, completa, false,
         "Debe Completar todos los campos\nNombre del sistema\nImpulsion calefaccion (C)"},
        {"caja sin titulo por su propiedad", true, "", "SIS_EDUnizona", {{"Nombre", "N"}, {"Zona", ""}}, {}, false,
         "Debe Completar todos los campos\nZona"},
        {"multizona sin unidades", true, "", "SIS_MULTIZONA_CD", {{"Nombre", "N"}}, {}, false,
         "El sistema debe tener al menos una unidad terminal"},
        {"mixto sin demanda", true, "", "SIS_MIXTO", {{"Nombre", "N"}}, {{{"U", "E1"}}, {}, {"C"}}, false,
         "El sistema debe tener al menos una demanda de ACS"},
        {"acs sin equipo", true, "", "SIS_ACS", {{"Nombre", "N"}}, {{}, {"D"}, {}}, false,
         "El sistema debe tener al menos un equipo"},
        {"calefaccion por agua sin equipo", true, "", "SIS_CAL_MULTIZONA_AGUA", {{"Nombre", "N"}}, unidad, false,
         "El sistema debe tener al menos un equipo"},
        {"mixto completo", true, "", "SIS_MIXTO", {{"Nombre", "N"}}, completa, true, ""},
        {"unizona solo campos", true, "", "SIS_EDUnizona", {{"Nombre", "N"}, {"Zona", "E1"}}, {}, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this, an accepted case would still see the text of the refusal before it.
        ui.vaciar();
        EXPECT_EQ(vistaGeneral::validarSistema(c.nuevo, c.seleccionado, c.seccion, c.valores, c.composicion, titulos),
                  c.valido);
        EXPECT_EQ(ultimo(), c.mensaje);
    }
}

TEST_F(EdicionSistemas, CrearZonasOrdenadasYUnidadesConSuZona) {
    for (const char* u : {"U1", "U2", "U3"}) crear<UT_ImpulsionAire, bdUnidadesTerminales>(u);
    // The zones arrive as E2, E1, E2 and must be stored once each and sorted, as E1, E2.
    const ComposicionSistema c{{{"U1", "E2"}, {"U2", "E1"}, {"U3", "E2"}}, {}, {}};
    const std::string nombre =
        vistaGeneral::crearSistemaDesdeFormulario("SIS_MULTIZONA_CD", {{"Nombre", "Conductos"}, {"vVentilacion", "150"}}, c);
    ASSERT_EQ(nombre, "Conductos");
    SistemaBase* s = sistema(nombre);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dameTipo(), SIS_Multizona_CD::codigo);
    EXPECT_EQ(s->dameZonas(), (ListaTextos{"E1", "E2"}));
    EXPECT_EQ(zonaDe("U1"), "E2");
    EXPECT_EQ(zonaDe("U2"), "E1");
    std::string ventilacion;
    s->dameTexto("vVentilacion", ventilacion);
    // Compared as a number because the property may come back with more decimals than were typed.
    EXPECT_EQ(std::stof(ventilacion), 150.f);
    EXPECT_EQ(vistaGeneral::composicionDe(nombre).terminales.size(), 3u);
}

TEST_F(EdicionSistemas, ModificarVaciaLasListasAntes) {
    for (const char* u : {"U1", "U2", "U3"}) crear<UT_AguaCaliente, bdUnidadesTerminales>(u);
    crear<EQ_Caldera, bdEquipos>("C1");
    crear<EQ_Caldera, bdEquipos>("C2");
    for (const char* d : {"D1", "D2"}) crear<demandaACS, bddemandaACS>(d);
    const ComposicionSistema antes{{{"U1", "E1"}, {"U2", "E2"}, {"U3", "E2"}}, {"D1", "D2"}, {"C1"}};
    const std::string nombre = vistaGeneral::crearSistemaDesdeFormulario("SIS_MIXTO", {{"Nombre", "Mixto"}}, antes);
    ASSERT_EQ(nombre, "Mixto");

    // Each list shrinks or changes: U3 moves from E2 to E1, D1 is dropped and C2 replaces C1.
    // Anything left over from before would make the composition read back longer than this one.
    const ComposicionSistema despues{{{"U3", "E1"}}, {"D2"}, {"C2"}};
    EXPECT_EQ(vistaGeneral::modificarSistemaDesdeFormulario("Mixto", {{"Nombre", "Mixto2"}}, despues), "Mixto2");
    const ComposicionSistema leida = vistaGeneral::composicionDe("Mixto2");
    EXPECT_EQ(leida.terminales, despues.terminales);
    EXPECT_EQ(leida.demandas, despues.demandas);
    EXPECT_EQ(leida.calderas, despues.calderas);
    EXPECT_EQ(sistema("Mixto2")->dameZonas(), ListaTextos{"E1"});
    // The old name must find nothing, which proves that the system was renamed and not copied.
    EXPECT_EQ(sistema("Mixto"), nullptr);
    EXPECT_EQ(vistaGeneral::modificarSistemaDesdeFormulario("NoHay", {}, despues), "");
}

TEST_F(EdicionSistemas, NombrePorDefectoDelTipo) {
    struct Caso {
        const char* seccion;
        int tipo;
        const char* prefijo;
    };
    // The codes are written as numbers, so a changed type code fails here instead of being
    // followed silently.
    const Caso casos[] = {{"SIS_EDUnizona", 76, "Unizona"}, {"SIS_CAL_MULTIZONA_AGUA", 77, "CAL_MULTIZONA_AGUA"},
                          {"SIS_MULTIZONA_ED2", 80, "MULTIZONA_ED2"}, {"SIS_ACS", 82, "ACS"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        // With no Nombre among the values the name is generated; rfind from position 0 only tests
        // how it starts, leaving any suffix free.
        const std::string nombre = vistaGeneral::crearSistemaDesdeFormulario(c.seccion, {}, {});
        EXPECT_EQ(nombre.rfind(c.prefijo, 0), 0u) << nombre;
        EXPECT_EQ(sistema(nombre)->dameTipo(), c.tipo);
        EXPECT_EQ(vistaGeneral::tipoDeSeccion(c.seccion), c.tipo);
        EXPECT_EQ(vistaGeneral::seccionDeTipo(c.tipo), c.seccion);
    }
    // A section that is no system type yields an empty name.
    EXPECT_EQ(vistaGeneral::crearSistemaDesdeFormulario("Vacio", {}, {}), "");
}

}  // namespace
