// The usage rules of the systems-window controller: which project elements are in use by
// another, the guarded deletions, and the form lists filled from the project.
#include <algorithm>
#include <functional>

#include "common/Cambios.h"

#include "common/Util.h"
#include "hvac/equipos/Equipos.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SistemaBase.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/PuertoUI.h"

namespace {

// All usage checks and deletions here work on the project lists; default and reference systems do
// not count as users.
constexpr unsigned char kProyecto = 3;

// True when some user of the list names `nombre` among the names `usados` gives it.
template <class Usuario>
bool enUso(Contenedor* usuarios, const std::string& nombre,
           const std::function<ListaTextos(Usuario&)>& usados) {
    // Without a list of users nothing can be in use.
    if (!usuarios) return false;
    ListaTextos nombres;
    usuarios->listarNombres(nombres);
    for (const auto& n : nombres) {
        auto* usuario = dynamic_cast<Usuario*>(usuarios->buscarPorNombre(n));
        // Entries of another class are passed over, so a list may mix classes.
        if (!usuario) continue;
        for (const auto& usado : usados(*usuario))
            if (usado == nombre) return true;
    }
    return false;
}

bool enUsoPorSistemas(const std::string& nombre, const std::function<ListaTextos(SistemaBase&)>& usados) {
    return enUso<SistemaBase>(bdSistemaBase::dameInstancia(kProyecto), nombre, usados);
}

// These are the types with a terminal group in the table of vistaGeneralSistemas.cpp; the two must
// change together, or units of a new type would look free while a system holds them.
bool tieneUnidades(int tipo) { return tipo == 77 || tipo == 78 || tipo == 79 || tipo == 80 || tipo == 81 || tipo == 83; }
// Types 82 and 83, the ones whose steps write demands.
bool tieneDemandas(int tipo) { return tipo == 82 || tipo == 83; }

// Takes the condition as an argument so that the usage checks can report and return in two plain
// lines.
void avisar(bool siHayQue, const std::string& texto) {
    if (siHayQue) damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

// Deletes the entry of the list unless `enUso` holds, which is told with `rechazo`.
bool borrarDe(bdLibreria* lista, const std::string& nombre, bool enUsoAhora, const std::string& rechazo) {
    if (!lista) return false;
    ObjetoBase* entrada = lista->buscarEntrada(nombre);
    if (!entrada) return false;
    if (enUsoAhora) {
        avisar(true, rechazo);
        return false;
    }
    // `entrada` must not be used after this point.
    lista->eliminarHijo(entrada);
    // Marks the project as changed, and only after a real deletion, so a refused one leaves the
    // flag alone.
    dameCambios().ponBooleano("Cambios Vastron", 1);
    return true;
}

}  // namespace

// Looks only at the systems' equipment lists; accumulators are referred to separately and need
// acumuladorEnUso.
bool vistaGeneral::equipoEnUso(const std::string& nombre) {
    return enUsoPorSistemas(nombre, [](SistemaBase& s) {
        ListaTextos l;
        for (int i = 0; i < s.dameNumeroEquipos(); ++i) l.push_back(s.dameEquipo(i));
        return l;
    });
}

bool vistaGeneral::acumuladorEnUso(const std::string& nombre) {
    // A system has one accumulator, wrapped in a one-element list to fit the common search.
    return enUsoPorSistemas(nombre, [](SistemaBase& s) { return ListaTextos{s.dameAcumulador()}; });
}

// `avisar_` decides whether the user is told; the deletions pass false because borrarDe shows its
// own message, and so do the lists of free units.
bool vistaGeneral::unidadTerminalEnUso(const std::string& nombre, bool avisar_) {
    const bool uso = enUsoPorSistemas(nombre, [](SistemaBase& s) {
        ListaTextos l;
        // Systems of other types give an empty list and so never count as users of a unit.
        if (tieneUnidades(s.dameTipo()))
            for (int i = 0; i < s.dameNumeroUnidadesTerminales(); ++i) l.push_back(s.dameUnidadTerminal(i));
        return l;
    });
    avisar(avisar_ && uso, "La unidad terminal " + nombre + " esta siendo usado por un sistema");
    return uso;
}

bool vistaGeneral::demandaEnUso(const std::string& nombre, bool avisar_) {
    const bool uso = enUsoPorSistemas(nombre, [](SistemaBase& s) {
        ListaTextos l;
        if (tieneDemandas(s.dameTipo()))
            for (int i = 0; i < s.dameNumeroDemandasACS(); ++i) l.push_back(s.dameNombreDemandaACS(i));
        return l;
    });
    avisar(avisar_ && uso, "La demanda " + nombre + " esta siendo usada por un sistema");
    return uso;
}

// Here the users are equipment and not systems: a factor is in use when some project equipment
// names it among its tables.
bool vistaGeneral::factorEnUso(const std::string& nombre, bool avisar_) {
    const bool uso = enUso<Equipos>(bdEquipos::dameInstancia(kProyecto), nombre, [](Equipos& e) {
        ListaTextos l;
        for (int i = 0; i < e.dameNumeroTablas(); ++i) l.push_back(e.dameTabla(i));
        return l;
    });
    avisar(avisar_ && uso, "El factor de correcci\xF3n '" + nombre + "' . Esta siendo usado por un equipo");
    return uso;
}

bool vistaGeneral::borrarFactorCorreccion(const std::string& nombre) {
    return borrarDe(bdTablas::dameInstancia(kProyecto), nombre, factorEnUso(nombre, false),
                    "No puede eliminar este factor de correcci\xF3n. Pertenece a un equipo");
}

bool vistaGeneral::borrarUnidadTerminal(const std::string& nombre) {
    return borrarDe(bdUnidadesTerminales::dameInstancia(kProyecto), nombre, unidadTerminalEnUso(nombre, false),
                    "No puede usar esta unidad terminal. Pertenece a un Sistema");
}

bool vistaGeneral::borrarEquipo(const std::string& nombre) {
    bdEquipos* lista = bdEquipos::dameInstancia(kProyecto);
    ObjetoBase* equipo = lista ? lista->buscarEntrada(nombre) : nullptr;
    if (!equipo) return false;
    // Type 74 is held by systems as their accumulator, the others in their equipment list. Asking
    // the wrong question would report the element as free and let it be deleted while in use.
    const bool uso = equipo->dameTipo() == 74 ? acumuladorEnUso(nombre) : equipoEnUso(nombre);
    return borrarDe(lista, nombre, uso, "No se puede eliminar el equipo.Pertenece a un sistema");
}

bool vistaGeneral::borrarDemandaACS(const std::string& nombre) {
    return borrarDe(bddemandaACS::dameInstancia(kProyecto), nombre, demandaEnUso(nombre, false),
                    "No se puede eliminar la demanda.Pertenece a un sistema");
}

// A system is not blocked by use; instead the user confirms when it serves known spaces. One that
// serves none, or a name that does not exist, raises no question, and in the second case borrarDe
// returns false.
bool vistaGeneral::borrarSistema(const std::string& nombre) {
    const ListaTextos zonas = zonasServidas(nombre);
    if (!zonas.empty()) {
        // With one zone the question says "al espacio", with two or more "a los espacios". The
        // literal below is split after \xBF because the D that follows is a hexadecimal digit and
        // would be read as part of the escape.
        const std::string espacios = zonas.size() == 1 ? "al espacio " : "a los espacios ";
        if (!damePuertoUI().preguntar("El sistema '" + nombre + "' da servicio " + espacios + Util::enumerar(zonas) +
                                          ".\n\xBF" "Desea borrarlo?",
                                      "Confirmaci\xF3n"))
            return false;
    }
    return borrarDe(bdSistemaBase::dameInstancia(kProyecto), nombre, false, std::string());
}

ListaTextos vistaGeneral::zonasDeSistema(SistemaBase& sistema) {
    // A single-zone system keeps its zone as the text property "Zona", while the rest have a list;
    // callers get a list in both cases.
    if (sistema.dameTipo() != SIS_EDUnizona::codigo) return sistema.dameZonas();
    std::string zona;
    sistema.dameTexto("Zona", zona);
    return {zona};
}

// Joins the system's own zones with those of its terminal units and keeps the ones that are spaces
// of the building, each once, in order of first appearance. Zones Z1 and Z2 with units in Z2 and
// Z1 give Z1, Z2.
ListaTextos vistaGeneral::zonasServidas(const std::string& nombre) {
    bdSistemaBase* lista = bdSistemaBase::dameInstancia(kProyecto);
    auto* sistema = lista ? dynamic_cast<SistemaBase*>(lista->buscarEntrada(nombre)) : nullptr;
    if (!sistema) return {};
    ListaTextos candidatas = zonasDeSistema(*sistema);
    for (int i = 0; i < sistema->dameNumeroUnidadesTerminales(); ++i)
        candidatas.push_back(sistema->dameZonaUnidadTerminal(i));
    // May be null when there is no building yet; no zone is then confirmed and the result is
    // empty.
    Edificio* edificio = Edificio::dameInstanciaExistente();
    ListaTextos zonas;
    for (const std::string& z : candidatas)
        if (edificio && dynamic_cast<Espacio*>(edificio->buscarEspacio(z)) &&
            std::find(zonas.begin(), zonas.end(), z) == zonas.end())
            zonas.push_back(z);
    return zonas;
}

namespace {

// Project equipment of the groups, group by group, that no project system lists.
ListaTextos equiposLibres(std::initializer_list<const char*> grupos) {
    // The outer loop runs over the groups, so the order of the arguments decides the order on
    // screen and equipment of one group stays together.
    ListaTextos items;
    bdEquipos* lista = bdEquipos::dameInstancia(kProyecto);
    for (const char* grupo : grupos)
        for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
            ObjetoBase* e = lista->dameHijo(i);
            if (e->dameGrupo() == grupo && !vistaGeneral::equipoEnUso(e->dameNombre())) items.push_back(e->dameNombre());
        }
    return items;
}

ListaTextos acumuladoresLibres() {
    ListaTextos items;
    bdEquipos* lista = bdEquipos::dameInstancia(kProyecto);
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        ObjetoBase* e = lista->dameHijo(i);
        // An entry called "ninguno" is skipped here because that choice is added by hand below; it
        // thus appears exactly once and last, even if the project has no free accumulator.
        if (e->dameGrupo() == "Acumulador Agua Caliente" && e->dameNombre() != "ninguno" &&
            !vistaGeneral::acumuladorEnUso(e->dameNombre()))
            items.push_back(e->dameNombre());
    }
    items.push_back("ninguno");
    return items;
}

ListaTextos zonasAcondicionadas() {
    ListaTextos items;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        ObjetoBase* planta = edificio->dameHijo(p);
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
            auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i));
            std::string tipo;
            // The comma operator fills `tipo` first and then compares it; the test on `espacio`
            // comes before both, so children that are not spaces are never read.
            if (espacio && (espacio->dameTexto("TipoEspacio", tipo), tipo == "Acondicionado"))
                items.push_back(espacio->dameNombre());
        }
    }
    return items;
}

}  // namespace

// Maps the name of a form list to its choices, read from the project at the time of the call, so
// elements taken by a system since the last call have gone. An unknown name gives an empty list.
ListaTextos vistaGeneral::itemsDeLista(const std::string& lista) {
    // The literal is cut after \xE9 because the c that follows is a hexadecimal digit and would
    // become part of the escape.
    const char* unizona = "Calefacci\xF3n el\xE9" "ctrica unizona";
    const char* rendimiento = "Rendimiento Constante";
    const char* bombaAire = "Expansi\xF3n directa aire-aire bomba de calor";
    const char* soloFrio = "Expansi\xF3n directa aire-aire s\xF3lo frio";
    if (lista == "ListaEquiposTipo1") return equiposLibres({unizona, rendimiento, bombaAire, soloFrio});
    if (lista == "ListaEquiposTipo2")
        return equiposLibres({"Caldera el\xE9" "ctrica o de combustible", "Expansi\xF3n directa bomba de calor aire-agua"});
    if (lista == "ListaEquiposTipo3") return equiposLibres({"Unidad exterior en expansi\xF3n directa"});
    if (lista == "ListaEquiposTipo4") return equiposLibres({soloFrio, bombaAire});
    if (lista == "ListaAcumuladores") return acumuladoresLibres();
    if (lista == "LZonas") return zonasAcondicionadas();
    return {};
}
