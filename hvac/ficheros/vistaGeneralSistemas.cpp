// Systems edited in the systems window: what a new system may take, the footer's checks,
// and writing a system's form and lists into the project list.
#include <algorithm>
#include <set>

#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SistemaConUnidades.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/PuertoUI.h"

namespace {

// List type of the project's own systems, equipment, units and demands; the preparation step uses
// 2 for default systems and 4 for reference ones.
constexpr unsigned char kProyecto = 3;

// Each value is one part of a system that aplicar can write on its own.
enum class Paso { propiedades, terminales, demandas, calderas };

// One kind of system as the window edits it; `pasos` is the order of creation.
struct TipoSistema {
    // The code passed on creation and compared with dameTipo() when an existing system is
    // modified, so it must agree with the numbers tested in vistaGeneralUso.cpp.
    int tipo;
    const char* seccion;
    const char* prefijo;
    // Group the terminal units are picked from. An empty text means that the system takes none,
    // and validarCamposSistema then does not ask for one.
    const char* grupoTerminales;
    // A part missing here is never written for that type, even if the form's composition carries
    // it.
    std::vector<Paso> pasos;
};

// Built on the first call and constant afterwards, so the pointers buscarTipo hands out stay valid
// until the program ends.
const std::vector<TipoSistema>& tiposSistema() {
    using P = Paso;
    static const char* agua = "U.T. De Agua Caliente";
    static const char* interior = "U.T. Unidad Interior";
    static const char* impulsion = "U.T. De impulsi\xF3n de aire";
    // The order of the steps differs by type: 76 to 81 write their properties first, while 82 and
    // 83 write them last. A new type also needs its entry in seccionConDemandas,
    // seccionConCalderas, tieneUnidades and tieneDemandas where they apply, since those do not
    // read this table.
    static const std::vector<TipoSistema> tipos = {
        {76, "SIS_EDUnizona", "Unizona", "", {P::propiedades}},
        {77, "SIS_CAL_MULTIZONA_AGUA", "CAL_MULTIZONA_AGUA", agua, {P::propiedades, P::terminales, P::calderas}},
        {78, "SIS_MULTIZONA_ED", "MULTIZONA_ED", interior, {P::propiedades, P::terminales}},
        {79, "SIS_MULTIZONA_CD", "MULTIZONA_CD", impulsion, {P::propiedades, P::terminales}},
        {80, "SIS_MULTIZONA_ED2", "MULTIZONA_ED2", interior, {P::propiedades, P::terminales}},
        {81, "SIS_MULTIZONA_CD2", "MULTIZONA_CD2", impulsion, {P::propiedades, P::terminales}},
        {82, "SIS_ACS", "ACS", "", {P::demandas, P::calderas, P::propiedades}},
        {83, "SIS_MIXTO", "SIS_MIXTO", agua, {P::terminales, P::demandas, P::calderas, P::propiedades}},
    };
    return tipos;
}

const TipoSistema* buscarTipo(const std::string& seccion) {
    for (const auto& t : tiposSistema())
        if (seccion == t.seccion) return &t;
    return nullptr;
}

// Same table searched by code, for systems that already exist and know their type but not their
// section.
const TipoSistema* buscarTipo(int tipo) {
    for (const auto& t : tiposSistema())
        if (tipo == t.tipo) return &t;
    return nullptr;
}

void mensaje(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

// The text of the form's last edit box of that property; "" when there is none.
std::string valorDe(const ValoresFormulario& valores, const std::string& propiedad) {
    std::string valor;
    for (const auto& [nombre, texto] : valores)
        if (nombre == propiedad) valor = texto;
    return valor;
}

// Null both when the name is unknown and when the entry is not a SistemaBase; callers test for it.
SistemaBase* sistemaProyecto(const std::string& nombre) {
    return dynamic_cast<SistemaBase*>(bdSistemaBase::dameInstancia(kProyecto)->buscarPorNombre(nombre));
}

// Each unit takes its zone; the system takes the zones served, sorted, each once.
void aplicarTerminales(SistemaBase& sistema, const ComposicionSistema& composicion) {
    // Systems that cannot hold units are left as they are.
    auto* conUnidades = dynamic_cast<SistemaConUnidades*>(&sistema);
    if (!conUnidades) return;
    // The old units are removed first, so the composition replaces the list instead of adding to
    // it.
    conUnidades->borrarUnidadesTerminales();
    // The set sorts the zones and drops repeats: units in Z2, Z1 and Z2 leave the system with Z1
    // and Z2.
    std::set<std::string> zonas;
    for (const auto& [unidad, zona] : composicion.terminales) {
        conUnidades->anadirUnidadTerminal(unidad);
        auto* ut = dynamic_cast<UnidadesTerminales*>(bdUnidadesTerminales::dameInstancia(kProyecto)->buscarPorNombre(unidad));
        // The zone is stored on the unit itself, in the project list, while the system keeps only
        // the unit's name. A unit that is not found there still counts for the system's zones.
        if (ut) ut->ponZona(zona);
        zonas.insert(zona);
    }
    sistema.borrarZonas();
    for (const auto& z : zonas) sistema.anadirZona(z);
}

// Replaces the demands if the system is of class Sistema. A false result means a different class
// and that nothing was changed, which lets the caller try the next one.
template <class Sistema>
bool aplicarDemandasA(SistemaBase& sistema, const ListaTextos& demandas) {
    auto* s = dynamic_cast<Sistema*>(&sistema);
    if (!s) return false;
    s->borrarDemandasACS();
    for (const auto& d : demandas) s->anadirDemandaACS(d);
    return true;
}

// Writes one part of the form into the system. Every part but the properties is cleared and
// refilled, so the composition must be complete and not just hold the changes; properties are set
// one by one, and those absent from the form keep their value.
void aplicar(SistemaBase& sistema, Paso paso, const ValoresFormulario& valores, const ComposicionSistema& composicion) {
    switch (paso) {
    case Paso::propiedades:
        for (const auto& [propiedad, texto] : valores) sistema.ponTexto(propiedad, texto);
        break;
    case Paso::terminales: aplicarTerminales(sistema, composicion); break;
    case Paso::demandas:
        // SIS_Acs and SIS_Mixto are tried in turn, and the second attempt runs only when the first
        // cast fails.
        if (!aplicarDemandasA<SIS_Acs>(sistema, composicion.demandas)) aplicarDemandasA<SIS_Mixto>(sistema, composicion.demandas);
        break;
    case Paso::calderas:
        sistema.borrarEquipos();
        for (const auto& c : composicion.calderas) sistema.anadirEquipo(c);
        break;
    }
}

}  // namespace

std::string vistaGeneral::seccionDeTipo(int tipo) {
    const TipoSistema* t = buscarTipo(tipo);
    return t ? t->seccion : "";
}

// 0 stands for an unknown section; no type in the table uses it.
int vistaGeneral::tipoDeSeccion(const std::string& seccion) {
    const TipoSistema* t = buscarTipo(seccion);
    return t ? t->tipo : 0;
}

std::string vistaGeneral::grupoTerminalesDeSeccion(const std::string& seccion) {
    const TipoSistema* t = buscarTipo(seccion);
    return t ? t->grupoTerminales : "";
}

// Has to match the types whose steps include Paso::demandas, 82 and 83 in the table; otherwise the
// form would demand something that is never written, or miss it.
bool vistaGeneral::seccionConDemandas(const std::string& seccion) {
    return seccion == "SIS_ACS" || seccion == "SIS_MIXTO";
}

// Likewise tied to the types with Paso::calderas: 77, 82 and 83.
bool vistaGeneral::seccionConCalderas(const std::string& seccion) {
    return seccion == "SIS_ACS" || seccion == "SIS_MIXTO" || seccion == "SIS_CAL_MULTIZONA_AGUA";
}

// Units of the group that no project system holds. The false argument keeps the usage check
// silent, as this only fills a list.
ListaTextos vistaGeneral::terminalesLibres(const std::string& grupo) {
    ListaTextos nombres, libres;
    bdUnidadesTerminales::dameInstancia(kProyecto)->listarNombresDeGrupo(grupo, nombres);
    for (const auto& n : nombres)
        if (!unidadTerminalEnUso(n, false)) libres.push_back(n);
    return libres;
}

ListaTextos vistaGeneral::demandasLibres() {
    ListaTextos nombres, libres;
    bddemandaACS::dameInstancia(kProyecto)->listarNombres(nombres);
    for (const auto& n : nombres)
        if (!demandaEnUso(n, false)) libres.push_back(n);
    return libres;
}

ListaTextos vistaGeneral::calderasLibres() { return itemsDeLista("ListaEquiposTipo2"); }

// Reads a system back into the form in which aplicar writes it, so an unchanged composition can be
// handed to modificarSistemaDesdeFormulario. An unknown name gives an empty composition.
ComposicionSistema vistaGeneral::composicionDe(const std::string& nombre) {
    ComposicionSistema c;
    SistemaBase* s = sistemaProyecto(nombre);
    if (!s) return c;
    for (int i = 0; i < s->dameNumeroUnidadesTerminales(); ++i)
        c.terminales.emplace_back(s->dameUnidadTerminal(i), s->dameZonaUnidadTerminal(i));
    for (int i = 0; i < s->dameNumeroDemandasACS(); ++i) c.demandas.push_back(s->dameNombreDemandaACS(i));
    for (int i = 0; i < s->dameNumeroEquipos(); ++i) c.calderas.push_back(s->dameEquipo(i));
    return c;
}

// The name is checked only if it would be new to the list. Editing "A" and keeping "A" passes,
// although "A" exists; renaming it to "B" fails when there is already a "B", and so does creating
// a second "A".
bool vistaGeneral::validarSistema(bool nuevo, const std::string& sistemaSeleccionado, const std::string& seccion,
                                  const ValoresFormulario& valores, const ComposicionSistema& composicion,
                                  const TitulosFormulario& titulos) {
    const std::string nombre = valorDe(valores, "Nombre");
    const bool otro = nuevo || nombre != sistemaSeleccionado;
    if (otro && sistemaProyecto(nombre)) {
        mensaje("Ya existe un sistema con ese Nombre");
        return false;
    }
    return validarCamposSistema(seccion, valores, composicion, titulos);
}

std::string vistaGeneral::textoCamposVacios(const ListaTextos& titulos) {
    std::string texto = "Debe Completar todos los campos";
    for (const auto& t : titulos) texto += "\n" + t;
    return texto;
}

// Stops at the first kind of problem, so the user sees one message at a time: empty fields
// together, then missing units, demands and equipment, each only for sections that need them.
bool vistaGeneral::validarCamposSistema(const std::string& seccion, const ValoresFormulario& valores,
                                        const ComposicionSistema& composicion, const TitulosFormulario& titulos) {
    ListaTextos vacios;
    for (const auto& [propiedad, texto] : valores) {
        // The ventilation flow is the one field that may stay empty.
        if (!texto.empty() || propiedad == "vVentilacion") continue;
        // The property name serves as the label when the form gives no title, or an empty one, for
        // it.
        std::string titulo = propiedad;
        for (const auto& [p, t] : titulos)
            if (p == propiedad && !t.empty()) titulo = t;
        vacios.push_back(titulo);
    }
    if (!vacios.empty()) {
        mensaje(textoCamposVacios(vacios));
        return false;
    }
    if (!grupoTerminalesDeSeccion(seccion).empty() && composicion.terminales.empty()) {
        mensaje("El sistema debe tener al menos una unidad terminal");
        return false;
    }
    if (seccionConDemandas(seccion) && composicion.demandas.empty()) {
        mensaje("El sistema debe tener al menos una demanda de ACS");
        return false;
    }
    if (seccionConCalderas(seccion) && composicion.calderas.empty()) {
        mensaje("El sistema debe tener al menos un equipo");
        return false;
    }
    return true;
}

// The three values are the panels for terminal units, demands and equipment, in that order. A tab
// title that is not recognised leaves all three as they are.
PanelesPagina vistaGeneral::cambiarPagina(const std::string& tituloPestana) {
    using V = VisibilidadPanel;
    if (tituloPestana == "Propiedades Basicas") return {V::oculto, V::oculto, V::oculto};
    if (tituloPestana == "Unidades Terminales") return {V::visible, V::oculto, V::oculto};
    if (tituloPestana == "Demandas de ACS") return {V::oculto, V::visible, V::oculto};
    if (tituloPestana == "Equipos") return {V::oculto, V::oculto, V::visible};
    return {V::igual, V::igual, V::igual};
}

// Creates the entry under a unique name made from the prefix, then applies the steps in the
// table's order. An empty result means that the section is unknown or the new entry could not be
// found. No validation happens here, so validarSistema has to come first.
std::string vistaGeneral::crearSistemaDesdeFormulario(const std::string& seccion, const ValoresFormulario& valores,
                                                      const ComposicionSistema& composicion) {
    const TipoSistema* tipo = buscarTipo(seccion);
    if (!tipo) return std::string();
    const std::string nombre =
        bdSistemaBase::dameInstancia(kProyecto)->crearHijoNombreUnico(tipo->prefijo, static_cast<unsigned char>(tipo->tipo));
    SistemaBase* sistema = sistemaProyecto(nombre);
    if (!sistema) return std::string();
    for (Paso paso : tipo->pasos) aplicar(*sistema, paso, valores, composicion);
    // Read after the steps, because the form's properties may include "Nombre" and so replace the
    // generated name.
    return sistema->dameNombre();
}

// Works on the existing entry, whose own type selects the steps. Returns the name the system has
// afterwards, which can differ from `nombre`, or an empty text if nothing was changed.
std::string vistaGeneral::modificarSistemaDesdeFormulario(const std::string& nombre, const ValoresFormulario& valores,
                                                          const ComposicionSistema& composicion) {
    SistemaBase* sistema = sistemaProyecto(nombre);
    const TipoSistema* tipo = sistema ? buscarTipo(sistema->dameTipo()) : nullptr;
    if (!tipo) return std::string();
    // Properties go first for every type here, unlike on creation, and the loop below skips them
    // so that they are not written twice.
    aplicar(*sistema, Paso::propiedades, valores, composicion);
    for (Paso paso : tipo->pasos)
        if (paso != Paso::propiedades) aplicar(*sistema, paso, valores, composicion);
    return sistema->dameNombre();
}
