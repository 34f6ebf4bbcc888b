// Preparing the systems for an energy-rating run: marks, checks, default and reference
// systems, and the clearing afterwards.
#include "vistaGeneral.h"

#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/sistemas/MarcadoZonas.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SistemaBase.h"
#include "bdEquipos.h"
#include "bdSistemaBase.h"
#include "bdUnidadesTerminales.h"

#include "common/FormatoNumero.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/PuertoUI.h"

#include <cstdio>
#include <vector>

namespace {

// The spaces of the building whose "TipoEspacio" is one of the texts, floor by floor.
std::vector<Espacio*> espaciosDeTipo(std::initializer_list<const char*> tipos) {
    // The pointers are the building's own objects, so the vector must not delete them and is valid
    // only while those spaces exist. Each caller builds a fresh list.
    std::vector<Espacio*> espacios;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        ObjetoBase* planta = edificio->dameHijo(p);
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
            if (!e) continue;
            // Declared inside the loop so that the text of one space cannot carry over to the
            // next.
            std::string tipo;
            e->dameTexto("TipoEspacio", tipo);
            for (const char* t : tipos)
                if (tipo == t) espacios.push_back(e);
        }
    }
    return espacios;
}

// Both spellings of the type count as the same thing, so a project that stores either text gives
// the same list.
std::vector<Espacio*> acondicionados() { return espaciosDeTipo({"Acondicionado", "CONDITIONED"}); }
std::vector<Espacio*> noAcondicionados() { return espaciosDeTipo({"No acondicionado", "UNCONDITIONED"}); }

// A default system of a space by its marks; false when the space is fully served.
struct FilaDefecto {
    const char* sistema;
    const char* equipo;
    // True for the services the default system has to supply, that is, the ones the space does not
    // have yet.
    bool calefaccion;
    bool refrigeracion;
};

// Fills the row with the services the space lacks. A conditioned space with heating only gets
// "UnizonaC_Acondicionado" with calefaccion false and refrigeracion true. An unconditioned one
// with cooling only gets plain "UnizonaC" for heating, and with heating only or nothing it gets
// the "_NoAcondicionado" pair. When the result is false, `fila` is left untouched.
bool filaDefecto(const Espacio& e, bool acondicionado, FilaDefecto& fila) {
    const bool cal = e.tieneCalefaccion(), ref = e.tieneRefrigeracion();
    if (cal && ref) return false;
    if (acondicionado) fila = {"UnizonaC_Acondicionado", "RenCteC_Acondicionado", !cal, !ref};
    else if (!cal && ref) fila = {"UnizonaC", "RenCteC", true, false};
    else fila = {"UnizonaC_NoAcondicionado", "RenCteC_NoAcondicionado", !cal, !ref};
    return true;
}

// Turns the row into the property texts of the equipment. A performance value is added only for a
// service that is supplied: a space lacking just cooling gives daCal False, daRef True and renRef
// 2.6, with no renCal at all.
void completarEspacio(Espacio& e, bool acondicionado) {
    FilaDefecto f{};
    if (!filaDefecto(e, acondicionado, f)) return;
    std::vector<std::pair<const char*, const char*>> propiedades = {
        {"daCal", f.calefaccion ? "True" : "False"}, {"daRef", f.refrigeracion ? "True" : "False"}};
    if (f.calefaccion) propiedades.push_back({"renCal", "0.87"});
    if (f.refrigeracion) propiedades.push_back({"renRef", "2.6"});
    // List type 2 holds the default systems, apart from the project's own in list 3, so completing
    // a space does not add to what the user defined.
    vistaGeneral::crearSistemaUnizona(2, f.sistema, f.equipo, e.dameNombre(),
                                      vistaGeneral::textoCaudalDefecto(e.dameCaudalVentilacion()), propiedades);
}

}  // namespace

// The default and reference steps decide by the heating and cooling marks of the spaces, so the
// marks must be in place before either of them runs.
void vistaGeneral::asignarSistemasAEspacios() { MarcadoZonas::marcar(*bdSistemaBase::dameInstancia(3)); }

// Only the exact text "Terciario" makes a building non-residential; a missing or unknown type
// counts as residential.
bool vistaGeneral::esResidencial() {
    std::string tipo;
    Edificio::dameInstancia("Edificio")->dameTexto("Tipo edificio", tipo);
    return tipo != "Terciario";
}

bool vistaGeneral::comprobarSistemasACS() {
    ListaTextos acs;
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    sistemas->listarNombresDeGrupo("agua caliente sanitaria", acs);
    sistemas->listarNombresDeGrupo("Sistema mixto", acs);
    if (!acs.empty()) return true;
    damePuertoUI().mostrar("El edificio debe contener al menos un sistema ACS o Mixto", "", PuertoUI::Icono::informacion);
    return false;
}

// Non-residential buildings pass without a look at the list. In a residential one the first system
// of scope "RsmMT" ends the search, so the user gets a single message however many there are.
bool vistaGeneral::comprobarAmbitoSistemas() {
    if (!esResidencial()) return true;
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
        if (!s || s->dameAmbito() != "RsmMT") continue;
        damePuertoUI().mostrar("Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar",
                               "", PuertoUI::Icono::informacion);
        return false;
    }
    return true;
}

// Goes on after a rejected value, so one pass shows every message of both lists, each in its own
// dialog, and the result is false if there was at least one.
bool vistaGeneral::comprobarValoresSistemas() {
    bool validos = true;
    // The casts give both lists the same pointer type, without which the braced list would not
    // compile.
    for (Contenedor* lista : {static_cast<Contenedor*>(bdEquipos::dameInstancia(3)),
                              static_cast<Contenedor*>(bdUnidadesTerminales::dameInstancia(3))})
        for (int i = 0; i < lista->dameNumeroHijos(); ++i)
            if (auto* elemento = dynamic_cast<ElementoHVAC*>(lista->dameHijo(i)))
                for (const std::string& m : elemento->dameValoresRechazados()) {
                    damePuertoUI().mostrar(m, "Error", PuertoUI::Icono::error);
                    validos = false;
                }
    return validos;
}

// List 2 is not emptied here, unlike list 4 in the reference step; limpiarSistemasEspacios
// releases it after the run.
void vistaGeneral::completarSistemasDefecto() {
    for (Espacio* e : acondicionados()) completarEspacio(*e, true);
    for (Espacio* e : noAcondicionados()) completarEspacio(*e, false);
}

// Rebuilds list 4 from nothing on each call, so repeated runs do not pile up systems. Only
// conditioned spaces take part.
void vistaGeneral::completarSistemasReferencia() {
    bdSistemaBase::dameInstancia(4)->vaciar();
    bdEquipos::dameInstancia(4)->vaciar();
    for (Espacio* e : acondicionados()) {
        const bool cal = e->tieneCalefaccion(), ref = e->tieneRefrigeracion();
        // A space without either service gets no reference system, although
        // completarSistemasDefecto does give it a default one.
        if (!cal && !ref) continue;
        const std::string caudal = textoCaudalReferencia(e->dameCaudalVentilacion());
        if (cal && ref)
            crearSistemaUnizona(4, "Unizona_C_REF", "RenCte_C_REF", e->dameNombre(), caudal,
                                {{"daCal", "True"}, {"daRef", "True"}, {"renCal", "0.7"}, {"renRef", "1.7"}});
        else if (cal)
            crearSistemaUnizona(4, "UnizonaC_REF", "RenCteC_REF", e->dameNombre(), caudal,
                                {{"daCal", "True"}, {"daRef", "False"}, {"renCal", "1"}, {"demandaMinLimCal", "1.2"}});
        else
            crearSistemaUnizona(4, "UnizonaC_REF", "RenCteC_REF", e->dameNombre(), caudal,
                                {{"daCal", "False"}, {"daRef", "True"}, {"renRef", "1.7"}, {"demandaMinLimRef", "1.5"}});
    }
}

// Creates a system and its equipment in lists of the same type and links them by name. The entries
// are looked up by the name crearHijo returns, and the system stores the equipment's own name, so
// the link does not depend on the base name passed in, which is the same for many spaces.
void vistaGeneral::crearSistemaUnizona(unsigned char tipoLista, const std::string& sistema, const std::string& equipo,
                                       const std::string& zona, const std::string& caudal,
                                       const std::vector<std::pair<const char*, const char*>>& propiedades) {
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(tipoLista);
    ObjetoBase* s = sistemas->buscarEntrada(sistemas->crearHijo(sistema, SIS_EDUnizona::codigo, 0));
    bdEquipos* equipos = bdEquipos::dameInstancia(tipoLista);
    ObjetoBase* q = equipos->buscarEntrada(equipos->crearHijo(equipo, EQ_RendimientoCte::codigo, 0));
    // Both entries must be found before any property is written.
    if (!s || !q) return;
    for (const auto& [propiedad, valor] : propiedades) q->ponTexto(propiedad, valor);
    s->ponTexto("equipo", q->dameNombre());
    s->ponTexto("Zona", zona);
    s->ponTexto("vVentilacion", caudal);
}

std::string vistaGeneral::textoCaudalDefecto(float caudal) { return FormatoNumero::flotanteConPunto(caudal); }

// Fixed at three decimals: a flow of 0.5 gives "0.500".
std::string vistaGeneral::textoCaudalReferencia(float caudal) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.3f", static_cast<double>(caudal));
    return texto;
}

// Undoes the preparation: the spaces lose their marks and ventilation flow, and the default lists
// are released. Run it only once the input has been written, because construirEntradaVELTA reads
// list 2.
void vistaGeneral::limpiarSistemasEspacios() {
    for (Espacio* e : acondicionados()) {
        e->desmarcarCalefaccion();
        e->desmarcarRefrigeracion();
        e->anularCaudalVentilacion();
    }
    bdSistemaBase::dameInstancia(2)->liberar();
    bdEquipos::dameInstancia(2)->liberar();
}
