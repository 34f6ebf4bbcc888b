// Usage rules between the project's HVAC elements: each guarded deletion is refused while
// a system or an equipment uses the element and allowed once the user is gone.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/formulario/IconosArbol.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SIS_Multizona_CD.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

// Fixture whose helpers fill the project's lists by element name. Tests that need the sample
// project call proyecto() themselves rather than getting it from a set-up step, because building
// it can already show messages and one test expects the count to start at zero.
class ReglasUso : public EntornoHVAC {
protected:
    // Creates an element of type T in the library Lista and returns it by looking up what
    // crearHijo gives back. The cast yields null when the entry is not a T, and callers such as
    // proyecto() use the result at once, so T and Lista must belong together.
    template <class T, class Lista>
    T* crear(const std::string& nombre) {
        Lista* l = Lista::dameInstancia(3);
        return dynamic_cast<T*>(l->buscarEntrada(l->crearHijo(nombre, T::codigo, 0)));
    }
    // Systems take a separate path: the list creates them under a unique name, and ponNombre then
    // sets exactly the requested one. The tests depend on that, since they later find and delete
    // "ACS" and "Multizona" by those names.
    template <class T>
    T* sistema(const std::string& nombre) {
        bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
        auto* s = dynamic_cast<T*>(l->buscarEntrada(l->crearHijoNombreUnico(nombre, T::codigo)));
        s->ponNombre(nombre);
        return s;
    }
    // A boiler corrected by a curve, a tank, a terminal unit and a demand; a hot-water
    // system with the tank and the demand, a multizone system with the boiler and the unit.
    void proyecto() {
        crear<Curva, bdTablas>("CurvaCaldera");
        crear<EQ_Caldera, bdEquipos>("Caldera")->ponTabla(0, "CurvaCaldera");
        // Caldera2 names the same curve but no system lists it. It keeps the curve in use after
        // Caldera is deleted, and is itself an equipment free to delete.
        crear<EQ_Caldera, bdEquipos>("Caldera2")->ponTabla(0, "CurvaCaldera");
        crear<EQ_Acumulador_AC, bdEquipos>("Deposito");
        crear<EQ_Acumulador_AC, bdEquipos>("DepositoComoEquipo");
        crear<UT_AguaCaliente, bdUnidadesTerminales>("Radiador");
        crear<demandaACS, bddemandaACS>("Demanda");
        auto* acs = sistema<SIS_Acs>("ACS");
        acs->ponTexto("EquipoAcumulador", "Deposito");
        acs->anadirDemandaACS("Demanda");
        acs->anadirEquipo("DepositoComoEquipo");  // listed as equipment, not as tank
        auto* multi = sistema<SIS_Multizona_CD>("Multizona");
        multi->anadirEquipo("Caldera");
        multi->anadirUnidadTerminal("Radiador");
    }
    static bool existe(bdLibreria* l, const std::string& nombre) { return l->buscarEntrada(nombre) != nullptr; }
};

// Runs one table twice: first with both systems present, when each deletion must fail with its own
// message, then with the systems gone, when the same calls must succeed silently. The curve stays
// out of the table because equipment uses it, not a system, so it is freed at a different moment.
TEST_F(ReglasUso, BorradosRechazadosEnUsoYPermitidosDespues) {
    proyecto();
    struct Caso {
        const char* nombre;
        bool (*borrar)(const std::string&);
        bdLibreria* lista;
        const char* rechazo;
    };
    const Caso casos[] = {
        {"Radiador", vistaGeneral::borrarUnidadTerminal, bdUnidadesTerminales::dameInstancia(3),
         "No puede usar esta unidad terminal. Pertenece a un Sistema"},
        {"Caldera", vistaGeneral::borrarEquipo, bdEquipos::dameInstancia(3),
         "No se puede eliminar el equipo.Pertenece a un sistema"},
        {"Deposito", vistaGeneral::borrarEquipo, bdEquipos::dameInstancia(3),
         "No se puede eliminar el equipo.Pertenece a un sistema"},
        {"Demanda", vistaGeneral::borrarDemandaACS, bddemandaACS::dameInstancia(3),
         "No se puede eliminar la demanda.Pertenece a un sistema"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Building the project may already have shown messages, so the count is compared with its
        // value just before the call and not with zero.
        const std::size_t antes = mensajes();
        EXPECT_FALSE(c.borrar(c.nombre));
        EXPECT_TRUE(existe(c.lista, c.nombre));
        // Exactly one new message must exist before its text is read; otherwise the next check
        // could compare the text of an earlier refusal.
        ASSERT_EQ(mensajes(), antes + 1);
        EXPECT_EQ(ui.ultimoMensaje().texto, c.rechazo);
    }
    // Two pieces of equipment name the curve: refused until both are gone.
    EXPECT_FALSE(vistaGeneral::borrarFactorCorreccion("CurvaCaldera"));
    EXPECT_EQ(ui.ultimoMensaje().texto, "No puede eliminar este factor de correcci\xF3n. Pertenece a un equipo");

    // Deleting ACS frees Deposito and Demanda, deleting Multizona frees Caldera and Radiador. Both
    // are asserted because the second pass means nothing while either system remains.
    ASSERT_TRUE(vistaGeneral::borrarSistema("ACS"));
    ASSERT_TRUE(vistaGeneral::borrarSistema("Multizona"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::size_t antes = mensajes();
        // The row for Caldera deletes the first of the two boilers that name the curve, which the
        // checks after the loop build on.
        EXPECT_TRUE(c.borrar(c.nombre));
        EXPECT_FALSE(existe(c.lista, c.nombre));
        EXPECT_EQ(mensajes(), antes);
    }
    EXPECT_FALSE(vistaGeneral::borrarFactorCorreccion("CurvaCaldera"));  // Caldera2 still names it
    EXPECT_TRUE(vistaGeneral::borrarEquipo("Caldera2"));
    EXPECT_TRUE(vistaGeneral::borrarFactorCorreccion("CurvaCaldera"));
    // An unknown name makes the deletion return false.
    EXPECT_FALSE(vistaGeneral::borrarEquipo("NoExiste"));
}

// Asks the usage queries directly, without deleting first. It separates the two roles of a tank:
// Deposito is in use as a tank but not as equipment, while DepositoComoEquipo, which ACS lists as
// equipment, is not in use as a tank.
TEST_F(ReglasUso, ComprobacionesDeUso) {
    proyecto();
    auto* unizona = sistema<SIS_EDUnizona>("Unizona");
    // A second system that lists some other equipment must not change the answers for the elements
    // of proyecto().
    unizona->anadirEquipo("Otro");
    const std::size_t antes = mensajes();  // the demand asked for the locality's weather
    struct Caso { const char* que; bool resultado; bool enUso; };
    // The queries run while this table is being initialised, not in the loop below. The message
    // count therefore has to be taken before it for the silence check after the loop to cover
    // them.
    const Caso casos[] = {
        {"caldera", vistaGeneral::equipoEnUso("caldera"), false},  // letter case counts
        {"Caldera", vistaGeneral::equipoEnUso("Caldera"), true},
        {"Deposito como tanque", vistaGeneral::acumuladorEnUso("Deposito"), true},
        {"Deposito como equipo", vistaGeneral::equipoEnUso("Deposito"), false},
        {"DepositoComoEquipo como tanque", vistaGeneral::acumuladorEnUso("DepositoComoEquipo"), false},
        {"Radiador", vistaGeneral::unidadTerminalEnUso("Radiador", false), true},
        {"Demanda", vistaGeneral::demandaEnUso("Demanda", false), true},
        {"CurvaCaldera", vistaGeneral::factorEnUso("CurvaCaldera", false), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(c.resultado, c.enUso);
    }
    EXPECT_EQ(mensajes(), antes);  // nothing shown without avisar
    // A tank listed only as equipment is deletable: its role as tank decides.
    EXPECT_TRUE(vistaGeneral::borrarEquipo("DepositoComoEquipo"));
    // With the second argument true the answer stays the same, but a message naming the element is
    // shown as well.
    EXPECT_TRUE(vistaGeneral::demandaEnUso("Demanda", true));
    EXPECT_EQ(ui.ultimoMensaje().texto, "La demanda Demanda esta siendo usada por un sistema");
    EXPECT_TRUE(vistaGeneral::factorEnUso("CurvaCaldera", true));
    EXPECT_EQ(ui.ultimoMensaje().texto, "El factor de correcci\xF3n 'CurvaCaldera' . Esta siendo usado por un equipo");
    EXPECT_TRUE(vistaGeneral::unidadTerminalEnUso("Radiador", true));
    EXPECT_EQ(ui.ultimoMensaje().texto, "La unidad terminal Radiador esta siendo usado por un sistema");
}

TEST_F(ReglasUso, UnidadDeUnizonaOAcsNoCuenta) {
    crear<UT_AguaCaliente, bdUnidadesTerminales>("Suelta");
    // The message depends on the element being in use: even with the warning requested, a unit
    // that no system lists gives false and shows nothing.
    EXPECT_FALSE(vistaGeneral::unidadTerminalEnUso("Suelta", true));
    EXPECT_EQ(mensajes(), 0u);
    EXPECT_TRUE(vistaGeneral::borrarUnidadTerminal("Suelta"));
}

// The form offers only elements still free to assign, with boilers and tanks in separate lists.
TEST_F(ReglasUso, ListasDelFormulario) {
    proyecto();
    crear<EQ_Caldera, bdEquipos>("CalderaLibre");
    crear<EQ_Acumulador_AC, bdEquipos>("ninguno");
    // Caldera is left out because Multizona lists it; Caldera2 and CalderaLibre remain.
    EXPECT_EQ(vistaGeneral::itemsDeLista("ListaEquiposTipo2"), (ListaTextos{"Caldera2", "CalderaLibre"}));
    // Deposito is left out as the tank of ACS. DepositoComoEquipo is still offered, since being
    // listed as equipment does not count as use as a tank, and a tank called "ninguno" is treated
    // like the others.
    EXPECT_EQ(vistaGeneral::itemsDeLista("ListaAcumuladores"), (ListaTextos{"DepositoComoEquipo", "ninguno"}));
    // A list with no matching element and an unknown list name both come back empty.
    EXPECT_TRUE(vistaGeneral::itemsDeLista("ListaEquiposTipo3").empty());
    EXPECT_TRUE(vistaGeneral::itemsDeLista("OtraLista").empty());
}

// The project tree ghosts what nothing uses: a factor no equipment names, an equipment,
// unit or demand no system lists (a tank counts when it is a system's tank). Asking
// shows no message.
TEST_F(ReglasUso, ElementosSinUsoEnElArbol) {
    proyecto();
    crear<Curva, bdTablas>("CurvaSuelta");
    crear<UT_AguaCaliente, bdUnidadesTerminales>("RadiadorSuelto");
    crear<demandaACS, bddemandaACS>("DemandaSuelta");
    crear<EQ_Acumulador_AC, bdEquipos>("DepositoSuelto");
    struct Caso {
        const char* nombre;
        bdLibreria* lista;
        bool sinUso;
    };
    // Ghosting is wider than the deletion rule for tanks: DepositoComoEquipo is not ghosted
    // because a system lists it, although borrarEquipo would still delete it. A system such as
    // Multizona is not ghosted either, though nothing uses it.
    const Caso casos[] = {
        {"CurvaCaldera", bdTablas::dameInstancia(3), false},  // named by Caldera2 only counts too
        {"CurvaSuelta", bdTablas::dameInstancia(3), true},
        {"Caldera", bdEquipos::dameInstancia(3), false},
        {"Caldera2", bdEquipos::dameInstancia(3), true},
        {"Deposito", bdEquipos::dameInstancia(3), false},
        {"DepositoComoEquipo", bdEquipos::dameInstancia(3), false},
        {"DepositoSuelto", bdEquipos::dameInstancia(3), true},
        {"Radiador", bdUnidadesTerminales::dameInstancia(3), false},
        {"RadiadorSuelto", bdUnidadesTerminales::dameInstancia(3), true},
        {"Demanda", bddemandaACS::dameInstancia(3), false},
        {"DemandaSuelta", bddemandaACS::dameInstancia(3), true},
        {"Multizona", bdSistemaBase::dameInstancia(3), false},
    };
    const std::size_t antes = mensajes();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ObjetoBase* e = c.lista->buscarEntrada(c.nombre);
        // The entry is dereferenced next, so a missing one must end the test here.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(IconosArbol::sinUso(*e), c.sinUso);
    }
    EXPECT_EQ(mensajes(), antes);
    // Once a system lists it, the boiler is no longer ghosted.
    dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(3)->buscarEntrada("Multizona"))->anadirEquipo("Caldera2");
    // The answer follows the systems' current contents: Caldera2 was ghosted in the table above
    // and changes as soon as Multizona lists it.
    EXPECT_FALSE(IconosArbol::sinUso(*bdEquipos::dameInstancia(3)->buscarEntrada("Caldera2")));
}

// Pictures by type code and by kind text; a factor of another kind gets none.
TEST_F(ReglasUso, IconosDelArbol) {
    // Each row carries the function to ask, so factors, equipment and terminal units share one
    // loop.
    struct Caso {
        const char* nombre;
        int (*icono)(int);
        int tipo, esperado;
    };
    // Several codes may share a picture: 69 and 71 both give 28. Code 63 lies between known factor
    // codes and still gets no icon.
    const Caso casos[] = {
        {"tabla de una variable", IconosArbol::factor, 64, 7}, {"tabla de dos", IconosArbol::factor, 65, 8},
        {"tabla de tres", IconosArbol::factor, 66, 10},         {"curva", IconosArbol::factor, 62, 13},
        {"otro factor", IconosArbol::factor, 63, IconosArbol::sinIcono},
        {"caldera", IconosArbol::equipo, 68, 1},                {"acumulador", IconosArbol::equipo, 74, 14},
        {"aire-aire bomba", IconosArbol::equipo, 69, 28},       {"aire-aire frio", IconosArbol::equipo, 71, 28},
        {"joule", IconosArbol::equipo, 73, 33},                 {"unidad exterior", IconosArbol::equipo, 75, 31},
        {"rendimiento constante", IconosArbol::equipo, 72, 3},  {"agua caliente", IconosArbol::unidadTerminal, 84, 34},
        {"unidad interior", IconosArbol::unidadTerminal, 86, 30}, {"impulsion", IconosArbol::unidadTerminal, 85, 32},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.icono(c.tipo), c.esperado);
    }
    // The literal is split after \xE9 because the following "c" is also a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(IconosArbol::grupoEquipo("Caldera el\xE9" "ctrica o de combustible"), 20);
    EXPECT_EQ(IconosArbol::grupoEquipo("Unidad exterior en expansi\xF3n directa"), 21);
    // A text that merely resembles a boiler kind does not get the boiler group's 20.
    EXPECT_EQ(IconosArbol::grupoEquipo("Calderas"), 18);
}

}  // namespace
