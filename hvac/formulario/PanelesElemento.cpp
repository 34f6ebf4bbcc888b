/*
 * Describes the edit panel of each kind of equipment, terminal unit and hot-water demand in one
 * constant table, and moves texts between those panels and the project's elements. A panel is
 * looked up by type or by element, its boxes are filled from the element's properties, and aceptar
 * checks the edited texts before it writes them back through the same property names. The maps
 * passed around are keyed by control name, while elements are addressed by property name; each row
 * of the table ties the two together. Project lists are reached through one instance number, so
 * search, creation and the offer of factors work on the same project.
 */
#include "hvac/formulario/PanelesElemento.h"

#include <algorithm>
#include <memory>
#include <set>

#include "common/CampoNumero.h"
#include "common/FabricaObjetos.h"
#include "hvac/factores/Curva.h"
#include "hvac/equipos/ElementoHVAC.h"
#include "hvac/equipos/EntornoACS.h"
#include "hvac/equipos/Equipos.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/PuertoUI.h"

namespace {

// The instance number handed to dameInstancia of each library used here. All lookups must share
// it, or an element could be created in one list and searched for in another.
constexpr unsigned char kProyecto = 3;

void mensaje(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

// Gives the three project lists through their common base, so that aceptar and cambiarNombre
// search and create without branching on the family. Both use the pointer without testing it, so a
// new family needs its own case here.
bdLibreria* listaProyecto(PanelElemento::Familia familia) {
    switch (familia) {
    case PanelElemento::Familia::equipo: return bdEquipos::dameInstancia(kProyecto);
    case PanelElemento::Familia::unidad: return bdUnidadesTerminales::dameInstancia(kProyecto);
    case PanelElemento::Familia::demanda: return bddemandaACS::dameInstancia(kProyecto);
    }
    return nullptr;
}

// A box's caption without the blanks some captions end in.
std::string titulo(const CampoPanel& c) {
    // Works on a copy, as the table's captions are shared constants. "Caudal de ventilaci\xF3n "
    // loses its last blank before it goes into an error message.
    std::string t = c.titulo;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// A control absent from the map reads the same as an emptied box. The map is const, so operator[],
// which would insert the missing key, cannot be used.
std::string textoDe(const std::map<std::string, std::string>& textos, const std::string& control) {
    const auto i = textos.find(control);
    return i == textos.end() ? std::string() : i->second;
}

// What no equipment or terminal unit works with, though its setter takes it (from 0 to
// 1e16 and the like): a capacity, power input, efficiency, supply airflow or tank volume
// of 0, which the systems simulation refuses. The panel asks for more than 0, and for no more than a building's
// plant, in bounds a user reads.
struct LimiteFormulario {
    // Compared with a box's property by name alone, so one entry applies to that property in
    // whichever panel has it.
    const char* propiedad;
    float minimo, maximo;
};
constexpr float kPotenciaMaxima = 100000;   // kW
// These bounds can only narrow the setter's range, never widen it, because comprobarCaja takes the
// larger minimum and the smaller maximum. A property without an entry keeps the setter's range as
// it is.
const LimiteFormulario kLimitesFormulario[] = {
    {"capNom", 0.01f, kPotenciaMaxima},       {"conNom", 0.01f, kPotenciaMaxima},
    {"capCalNom", 0.01f, kPotenciaMaxima},    {"conCalNom", 0.01f, kPotenciaMaxima},
    {"capTotRefNom", 0.01f, kPotenciaMaxima}, {"capSenRefNom", 0.01f, kPotenciaMaxima},
    {"conRefNom", 0.01f, kPotenciaMaxima},    {"renNom", 0.01f, 1},
    {"renCal", 0.01f, 10},                    {"renRef", 0.01f, 10},
    {"vImpulsionNom", 0.01f, 1000000},        {"volumen", 0.01f, 1000000},   // m3/h, l
    {"multiplicador", 1, 1000000},            // a demand's habitable area, m2
};

// A number box's text against the range its property's setter takes, narrowed by the
// panel's own limits, compared in single precision as the setter compares it; a maximum
// given by another property is what the panel's box of that property holds, as that box
// is written first. False with the message that names the box.
bool comprobarCaja(const PanelElemento& panel, const CampoPanel& c, const std::map<std::string, std::string>& textos,
                   ElementoHVAC* elemento, std::string& error) {
    const std::string texto = textoDe(textos, c.control);
    double valor = 0;
    // Without an element, or for a property that reports no range, there is nothing to compare
    // with. Then, and also when the text is not a number, a CampoNumero built from the caption
    // alone gives the verdict and the message.
    const auto rango = elemento ? elemento->dameRango(c.propiedad) : std::nullopt;
    if (!rango || !CampoNumero::leerNumero(texto, valor)) return CampoNumero(titulo(c)).comprobar(texto, valor, error);
    float maximo = rango->maximo;
    // When the range names another property as its maximum, the text now in that property's box
    // wins over the stored value, since the user may have changed both in the same edit. If that
    // maximum is capTotRefNom and its box holds 4.00, the limit here is 4. Only a panel without
    // such a box falls back to the element, which cannot be null here because a range was obtained
    // from it.
    if (!rango->maximoDe.empty()) {
        std::string base;
        const auto campoBase = std::find_if(panel.campos.begin(), panel.campos.end(), [&](const CampoPanel& otro) {
            return otro.tipo == TipoCampo::texto && rango->maximoDe == otro.propiedad;
        });
        if (campoBase != panel.campos.end()) base = textoDe(textos, campoBase->control);
        else elemento->dameTexto(rango->maximoDe, base);
        double maximoBase = 0;
        // With the other box unreadable there is no maximum to compare with. Passing this one
        // makes the message name the box that is really at fault instead of this one.
        if (!CampoNumero::leerNumero(base, maximoBase)) return true;   // that box is refused itself
        maximo = static_cast<float>(maximoBase);
    }
    float minimo = rango->minimo;
    // Runs after a maximum taken from another box, so the fixed bounds limit that one too. For
    // capNom with a setter that takes values from 0, the minimum becomes 0.01 and a typed 0 is
    // refused.
    for (const LimiteFormulario& l : kLimitesFormulario)
        if (l.propiedad == std::string(c.propiedad)) {
            minimo = std::max(minimo, l.minimo);
            maximo = std::min(maximo, l.maximo);
        }
    // A bound held as a float can lie slightly below the decimal the user types: 2.6 as a float is
    // about 2.5999999, so a typed 2.6 kept as a double would exceed a maximum of 2.6. Converting
    // the value first makes the two equal.
    const float v = static_cast<float>(valor);
    if (v >= minimo && v <= maximo) return true;
    // The narrowed bounds go to CampoNumero, so the message the user reads is built from the same
    // limits that were applied here.
    return CampoNumero(titulo(c), minimo, maximo).comprobar(texto, valor, error);
}

// The change of name of an edited element: refused, after telling the user, when the name
// is taken or the element is used by a system under its old name.
bool cambiarNombre(const PanelElemento& panel, ObjetoBase& elemento, const std::string& anterior,
                   const std::string& nuevo) {
    using F = PanelElemento::Familia;
    // The caller has already ruled out an unchanged name, so a match here is an element under the
    // wanted name and not simply the edited one found again.
    if (listaProyecto(panel.familia)->buscarPorNombre(nuevo)) {
        if (panel.familia == F::equipo) mensaje("Ya existe un equipo con ese nombre");
        if (panel.familia == F::unidad) mensaje("Ya existe una unidad terminal con ese nombre");
        return false;
    }
    // Use is asked for under the old name, because that is the name systems still hold. The last
    // branch serves the demands, the one family left.
    const bool enUso = panel.familia == F::equipo    ? vistaGeneral::equipoEnUso(anterior)
                       : panel.familia == F::unidad ? vistaGeneral::unidadTerminalEnUso(anterior, true)
                                                    : vistaGeneral::demandaEnUso(anterior, true);
    if (enUso) {
        // A demand's own usage message says it all.
        if (panel.familia != F::demanda) mensaje("no puede modificar el nombre. Pertenece a un sistema");
        return false;
    }
    // Equipment and terminal units carry a second name besides that of ObjetoBase, and
    // IconosArbol::sinUso looks up their use by that second one. Both must change together, or a
    // renamed element would be searched for under its old name. A demand matches neither cast and
    // has only the first name to change.
    elemento.ponNombre(nuevo);
    if (auto* e = dynamic_cast<Equipos*>(&elemento)) e->ponNombreEquipo(nuevo);
    if (auto* u = dynamic_cast<UnidadesTerminales*>(&elemento)) u->ponNombreUnidad(nuevo);
    return true;
}

}  // namespace

// The table is built on the first call and never changes afterwards, so the pointers into it that
// deTipo and deElemento return stay valid for the rest of the run. The order of the panels does
// not matter for finding one by its code, as the search compares each code; the order of the boxes
// inside a panel does, because aceptar checks and writes them in that order. A box whose maximum
// depends on another must come after it, as capSenRefNom comes after capTotRefNom.
const std::vector<PanelElemento>& PanelesElemento::todos() {
    // Each row starts with the type code that deTipo searches for and that aceptar hands to the
    // factory. The group text near the end is filled only for terminal units, which deElemento
    // finds by it. Some captions are split, as in "energ\xED" "a", because a hexadecimal escape
    // takes in all the hex digits that follow: without the split the letter a would become part of
    // the escape.
    static const std::vector<PanelElemento> paneles = {
        {68, "EQ_Caldera", "PanelEQ_Caldera", "Equipo caldera el\xE9" "ctrica o combustible", "Cal_Nombre", "EQ_Caldera", PanelElemento::Familia::equipo, "",
         {{"Cal_capNom", "capNom", "Capacidad Total", TipoCampo::texto, false, "4", false, nullptr, "kW"},
          {"Cal_renNom", "renNom", "Rendimiento nominal", TipoCampo::texto, false, "0.92", false, nullptr, ""},
          {"TipoEnergia_Cal", "tipoEnergia", "Tipo energ\xED" "a", TipoCampo::energia, false, nullptr, false, nullptr, ""},
          {"Cal_ren_T", "ren_T", "Correcci\xF3n del rendimiento por temperatura", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"Cal_cap_T", "cap_T", "Correcci\xF3n de la capacidad por temperatura", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"Cal_ren_FCP_Potencia", "ren_FCP_Potencia", "Correcci\xF3n rendimiento por carga parcial en potencia", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"Cal_ren_FCP_Tiempo", "ren_FCP_Tiempo", "Correcci\xF3n rendimiento por carga parcial en tiempo", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"Cal_Multiplicador", "multiplicador", "Multiplicador", TipoCampo::texto, false, nullptr, true, nullptr, ""}}},
        {69, "EQ_ED_AireAire_BDC", "PanelEQ_ED_AireAire_BDC", "Equipo aire aire bomba de calor", "AA_BDC_Nombre", "EQ_AireAire_BDC", PanelElemento::Familia::equipo, "",
         {{"AA_BDC_capTotRefNom", "capTotRefNom", "Capacidad total de refrigeraci\xF3n nominal", TipoCampo::texto, false, "4.00", false, nullptr, "kW"},
          {"AA_BDC_capSenRefNom", "capSenRefNom", "Capacidad sensible de refrigeraci\xF3n nominal", TipoCampo::texto, false, "2.60", false, nullptr, "kW"},
          {"AA_BDC_conRefNom", "conRefNom", "Consumo de refrigeraci\xF3n nominal", TipoCampo::texto, false, "1.60", false, nullptr, "kW"},
          {"AA_BDC_capCalNom", "capCalNom", "Capacidad calor\xED" "fica nominal", TipoCampo::texto, false, "1.43", false, nullptr, "kW"},
          {"AA_BDC_conCalNom", "conCalNom", "Consumo de calefacci\xF3n nominal", TipoCampo::texto, false, "1200.00", false, nullptr, "kW"},
          {"AA_BDC_vImpulsionNom", "vImpulsionNom", "Caudal de impulsi\xF3n nominal", TipoCampo::texto, false, "4.00", false, nullptr, "m\xB3/h"},
          {"AA_BDC_vVentilacion", "vVentilacion", "Caudal de aire exterior impulsado por la unidad interior", TipoCampo::texto, false, nullptr, true, nullptr, "m\xB3/h"},
          {"AA_BDC_dtTermostato", "dtTermostato", "Ancho de banda del termostato", TipoCampo::texto, false, "1.0", true, nullptr, "\xBA" "C"},
          {"AA_BDC_capTotRef_T", "capTotRef_T", "Capacidad total de refrigeraci\xF3n en funcion de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_capTotRef_FCP", "capTotRef_FCP", "Capacidad total de refrigeraci\xF3n en funci\xF3n del  factor de carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_capSenRef_T", "capSenRef_T", "Capacidad sensible de refrigeracion en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_capCal_T", "capCal_T", "Capacidad calor\xED" "fica nominal en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_conRef_T", "conRef_T", "Consumo de refrigeraci\xF3n en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_conRef_FCP", "conRef_FCP", "Consumo de refrigeracion en funcion de la fracci\xF3n de carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_conCal_T", "conCal_T", "Consumo nominal de calefaccion en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"AA_BDC_conCal_FCP", "conCal_FCP", "Consumo nominal de calefacci\xF3n en funci\xF3n de la carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""}}},
        {70, "EQ_ED_AireAgua_BDC", "PanelEQ_ED_AireAgua_BDC", "Bomba de calor para la producci\xF3n de agua caliente", "BDC_Nombre", "EQ_AireAgua_BDC", PanelElemento::Familia::equipo, "",
         {{"BDC_capNom", "capNom", "Capacidad nominal", TipoCampo::texto, false, "11.0", false, nullptr, "kW"},
          {"BDC_conNom", "conNom", "Consumo nominal", TipoCampo::texto, false, "3.9", false, nullptr, "kW"},
          {"BDC_tImpulsionNom", "tImpulsionNom", "Temperatura de impulsi\xF3n nominal", TipoCampo::texto, false, "", true, nullptr, ""},
          {"BDC_cap_T", "cap_T", "Correcci\xF3n de la capacidad por temperatura", TipoCampo::factor, false, "", false, nullptr, ""},
          {"BDC_con_T", "con_T", "Correcci\xF3n del consumo por temperatura", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"BDC_con_FCP", "con_FCP", "Correcci\xF3n cel consumo por carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""}}},
        {73, "EQ_CalefaccionElectrica", "PanelEQ_CalefaccionElectrica", "Equipo calefacci\xF3n por efecto Joule", "Calf_Nombre", "EQ_Calefaccion", PanelElemento::Familia::equipo, "",
         {{"Calf_capNom", "capNom", "Capacidad nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"Calf_conNom", "conNom", "Consumo nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"Calf_dtTermostato", "dtTermostato", "Ancho de banda del termostato", TipoCampo::texto, false, "1.0", true, nullptr, "\xBA" "C"},
          {"Calf_con_FCP", "con_FCP", "Correcci\xF3n consumo por carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""}}},
        // The outdoor unit heats 4 kW on 1.43 kW; the other way round its heating COP is 0.36.
        {75, "EQ_ED_UnidadExterior", "PanelEQ_ED_UnidadExterior", "Unidad exterior de equipo aut\xF3nomo aire-aire", "UniE_Nombre", "UnidadExterior", PanelElemento::Familia::equipo, "",
         {{"UniE_capTotRefNom", "capTotRefNom", "Capacidad total de refrigeraci\xF3n nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"UniE_capSenRefNom", "capSenRefNom", "Capacidad  sensible de refrigeraci\xF3n nominal", TipoCampo::texto, false, "2.60", false, nullptr, "kW"},
          {"UniE_conRefNom", "conRefNom", "Consumo de refrigeraci\xF3n nominal", TipoCampo::texto, false, "1.60", false, nullptr, "kW"},
          {"UniE_capCalNom", "capCalNom", "Capacidad calor\xED" "fica nominal", TipoCampo::texto, false, "4.00", false, nullptr, "kW"},
          {"UniE_conCalNom", "conCalNom", "Consumo de calefacci\xF3n nominal", TipoCampo::texto, false, "1.43", false, nullptr, "kW"},
          {"UniE_conRef_T", "conRef_T", "Correcci\xF3n del consumo de refrigeraci\xF3n por Tas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"UniE_conRef_FCP", "conRef_FCP", "Correcci\xF3n de consumo de refrigeracion por carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"UniE_conCal_T", "conCal_T", "Correcci\xF3n de consumo de calefacci\xF3n por Tas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"UniE_conCal_FCP", "conCal_FCP", "Correcci\xF3n del consumo de calefacci\xF3n por carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"UniE_capTotRef_T", "capTotRef_T", "Correcci\xF3n de la capacidad total de refrigeracion por Tas", TipoCampo::factor, false, nullptr, false, nullptr, ""},
          {"UniE_capTotRef_FCP", "capTotRef_FCP", "Correcci\xF3n de la cap. total de refrigeraci\xF3n por carga parcial", TipoCampo::factor, false, nullptr, false, nullptr, ""},
          {"UniE_capSenRef_T", "capSenRef_T", "Correcci\xF3n de la capacidad sensible de refrigeraci\xF3n por Tas", TipoCampo::factor, false, nullptr, false, nullptr, ""},
          {"UniE_capCal_T", "capCal_T", "Correcci\xF3n de la capacidad calor\xED" "fica por Tas", TipoCampo::factor, false, nullptr, false, nullptr, ""}}},
        {72, "EQ_RendimientoCte", "PanelEQ_RendimientoCte", "Equipo ideal de rendimiento constante", "Ren_Nombre", "RendimientoCte", PanelElemento::Familia::equipo, "",
         {{"Ren_sumCal", "daCal", "\xBF" "El equipo suministra calefacci\xF3n?", TipoCampo::siNo, false, "No", false, nullptr, ""},
          {"Ren_sumRef", "daRef", "\xBF" "El equipo suministra refrigeraci\xF3n?", TipoCampo::siNo, false, "No", false, nullptr, ""},
          {"Ren_renCal", "renCal", "Rendimiento de calefacci\xF3n", TipoCampo::texto, false, "0.9", false, nullptr, ""},
          {"Ren_renRef", "renRef", "Rendimiento de refrigeraci\xF3n", TipoCampo::texto, false, "2.5", false, nullptr, ""},
          {"Ren_vVentilacion", "vVentilacion", "Caudal de ventilaci\xF3n", TipoCampo::texto, false, "", true, nullptr, ""},
          {"Ren_tipoEnergiaCalef", "tipoEnergiaCal", "Tipo energ\xED" "a calefacci\xF3n", TipoCampo::energia, false, nullptr, false, nullptr, ""},
          {"Ren_tipoEnergiaRefr", "tipoEnergiaRef", "Tipo energ\xED" "a refrigeraci\xF3n", TipoCampo::energia, false, nullptr, false, nullptr, ""}}},
        {74, "EQ_Acumulador_AC", "PanelEQ_Acu_AC", "Equipo acumulaci\xF3n agua caliente", "Acu_Nombre", "Acumulador", PanelElemento::Familia::equipo, "",
         {{"Acu_volumen", "volumen", "Volumen del d\xE9posito en litros", TipoCampo::texto, false, "100", false, nullptr, "l"},
          {"Acu_UA", "UA", "Coeficiente de p\xE9rdidas, UA", TipoCampo::texto, false, "1", false, nullptr, "W/\xBA" "C"},
          {"Acu_tConsignaBaja", "tConsignaBaja", "Temperatura de consiga baja del deposito", TipoCampo::texto, false, "60", false, nullptr, "\xBA" "C"},
          {"Acu_tConsignaAlta", "tConsignaAlta", "Temperatura de consigna alta del deposito", TipoCampo::texto, false, "80", false, nullptr, "\xBA" "C"}}},
        {71, "EQ_ED_AireAire_SF", "PanelEQ_ED_AireAire_SF", "Equipo aire aire solo frio", "NomAA", "EQ_AireAire_SF", PanelElemento::Familia::equipo, "",
         {{"capTotRefNom", "capTotRefNom", "Capacidad total de refrigeraci\xF3n nominal ", TipoCampo::texto, false, "4.00", false, nullptr, "kW"},
          {"capSenRefNom", "capSenRefNom", "Capacidad sensible de refrigeraci\xF3n nominal ", TipoCampo::texto, false, "2.6", false, nullptr, "kW"},
          {"conRefNom", "conRefNom", "Consumo de refriigeraci\xF3n nominal", TipoCampo::texto, false, "1.6", false, nullptr, "kW"},
          {"vImpulsionNom", "vImpulsionNom", "Caudal de impulsi\xF3n nominal", TipoCampo::texto, false, "1200", false, nullptr, "m\xB3/h"},
          {"dtTermostato", "dtTermostato", "Ancho de banda del termostato", TipoCampo::texto, false, "1.0", true, nullptr, "\xBA" "C"},
          {"capTotRef_T", "capTotRef_T", "Capacidad total de refrigeraci\xF3n en funcion de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"capTotRef_FCP", "capTotRef_FCP", "Capacidad total de refrigeraci\xF3n en funci\xF3n del  factor de carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"capSenRef_T", "capSenRef_T", "Capacidad sensible de refrigeracion en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"conRef_T", "conRef_T", "Consumo de refrigeraci\xF3n en funci\xF3n de las temperaturas", TipoCampo::factor, true, nullptr, false, nullptr, ""},
          {"conRef_FCP", "conRef_FCP", "Consumo de refrigeracion en funcion de la fracci\xF3n de carga parcial", TipoCampo::factor, true, nullptr, false, nullptr, ""}}},
        {84, "UT_AguaCaliente", "PanelUT_AguaCaliente", "Unidad terminal agua caliente", "NombreAguaCaliente", "UT_AguaCaliente", PanelElemento::Familia::unidad, "U.T. De Agua Caliente",
         {{"capNom", "capNom", "Capacidad nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"DtNom", "dtTermostato", "Ancho de banda del termostato", TipoCampo::texto, false, "1.0", true, nullptr, "\xBA" "C"},
          {"UT_Ag_mult", "multiplicador", "Multiplicador", TipoCampo::texto, false, "1", true, nullptr, ""}}},
        {85, "UT_ImpulsionAire", "PanelUT_ImpulsionAire", "Unidad terminal impulsi\xF3n de aire", "UTimp_Nombre", "UT_ImpulsionAire", PanelElemento::Familia::unidad, "U.T. De impulsi\xF3n de aire",
         {{"UTimp_vImpulsionNom", "vImpulsionNom", "Caudal de impulsi\xF3n nominal", TipoCampo::texto, false, "1.0", false, nullptr, "m\xB3/h"},
          {"UTimp_mult", "multiplicador", "Multiplicador", TipoCampo::texto, false, "1", true, nullptr, ""}}},
        {86, "UT_ED_UnidadInterior", "PanelUT_ED_UnidadInterior", "Unidad terminal en expansi\xF3n directa", "UT_UI_Nombre", "UT_UnidadInterior", PanelElemento::Familia::unidad, "U.T. Unidad Interior",
         {{"UT_UI_capTotRefNom", "capTotRefNom", "Capacidad total de refrigeraci\xF3n nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"UT_UI_capSenRefNom", "capSenRefNom", "Capacidad sensible de refrigeraci\xF3n nominal ", TipoCampo::texto, false, "1.69", false, nullptr, "kW"},
          {"UT_UI_capCalNom", "capCalNom", "Capacidad calor\xED" "fica nominal", TipoCampo::texto, false, "4.0", false, nullptr, "kW"},
          {"UT_UI_vImpulsionNom", "vImpulsionNom", "Caudal de impulsi\xF3n nominal", TipoCampo::texto, false, "1200.00", false, nullptr, "m\xB3/h"},
          {"UT_UI_vVentilacion", "vVentilacion", "Caudal de ventilaci\xF3n ", TipoCampo::texto, false, "0", false, nullptr, "m\xB3/h"},
          {"UT_UI_dtTermostato", "dtTermostato", "Ancho de banda del termostato", TipoCampo::texto, false, "1.0", true, nullptr, "\xBA" "C"},
          {"UT_UI_mult", "multiplicador", "Multiplicador", TipoCampo::texto, false, "1", true, nullptr, ""}}},
        {87, "demandaACS", "PaneldemandaACS", "Demanda de ACS", "demACS_Nombre", "DemandaACS", PanelElemento::Familia::demanda, "",
         {{"demACS_conACSDiario", "conACSDiario", "Consumo total diario ", TipoCampo::texto, false, nullptr, false, nullptr, "l/(m\xB2 dia)"},
          {"demACS_multiplicador", "multiplicador", "\xC1rea habitable cubierta", TipoCampo::texto, false, nullptr, false, nullptr, "m\xB2"},
          {"demACS_TUso", "TUso", "Temperatura de utilizaci\xF3n", TipoCampo::texto, false, "60", false, nullptr, "\xBA" "C"},
          {"demACS_Tred", "TredLibre", "Temperatura del agua de red", TipoCampo::texto, false, nullptr, false, "Tred", "\xBA" "C"}}},
    };
    return paneles;
}

// Gives nullptr for a code with no panel, such as those of the correction factors, so callers must
// test the result before using it.
const PanelElemento* PanelesElemento::deTipo(int tipo) {
    for (const auto& p : todos())
        if (p.tipo == tipo) return &p;
    return nullptr;
}

bool PanelesElemento::esAvanzado(const CampoPanel& campo) {
    // These are control names and not property names, so the choice can differ between panels:
    // dtTermostato is advanced for the indoor unit, through UT_UI_dtTermostato, but not for the
    // electric heater, whose box is Calf_dtTermostato. Factor boxes need no entry, as their kind
    // alone makes them advanced.
    static const std::set<std::string> valores = {"UT_UI_vVentilacion", "UT_UI_dtTermostato", "Acu_tConsignaBaja",
                                                  "Acu_tConsignaAlta"};
    return campo.tipo == TipoCampo::factor || valores.count(campo.control) > 0;
}

bool PanelesElemento::muestraAvanzadas(const PanelElemento& panel, const std::string& tipoEdificio) {
    // Only the indoor unit's panel depends on the building. It shows its advanced page when the
    // type is exactly "Terciario"; every other panel shows it whatever the building is.
    return panel.tipo != UT_ED_UnidadInterior::codigo || tipoEdificio == "Terciario";
}

std::pair<const char*, const char*> PanelesElemento::titulosPestanas(const PanelElemento&) {
    return {"Propiedades b\xE1sicas", "Propiedades avanzadas"};
}

const PanelElemento* PanelesElemento::deElemento(ObjetoBase& elemento) {
    // Terminal units are told apart by their group text, which must equal the grupo of a row
    // letter for letter, and a unit whose group has no row gets nullptr. Everything else is found
    // by its type code.
    if (dynamic_cast<UnidadesTerminales*>(&elemento)) {
        for (const auto& p : todos())
            if (p.familia == PanelElemento::Familia::unidad && elemento.dameGrupo() == p.grupo) return &p;
        return nullptr;
    }
    return deTipo(elemento.dameTipo());
}

std::map<std::string, std::string> PanelesElemento::textos(const PanelElemento& panel, ObjetoBase& elemento) {
    std::map<std::string, std::string> t;
    t[panel.nombre] = elemento.dameNombre();
    for (const auto& c : panel.campos) {
        std::string valor;
        // Most boxes show the property they write. The mains water box differs: it shows Tred but
        // writes TredLibre, so the text read here comes from one property and aceptar stores it in
        // the other.
        elemento.dameTexto(c.mostrar ? c.mostrar : c.propiedad, valor);
        // A number the systems file held and the setter refused is shown as it was read,
        // not as the default put in its place, so that accepting the panel cannot pass it.
        if (auto* e = dynamic_cast<ElementoHVAC*>(&elemento)) e->dameTextoRechazado(c.propiedad, valor);
        // The property speaks of "True" while the box offers "Si" and "No"; whatever is not
        // exactly "True" shows as "No". aceptar makes the opposite change, so the two must be kept
        // in step.
        if (c.tipo == TipoCampo::siNo) valor = valor == "True" ? "Si" : "No";
        t[c.control] = valor;
    }
    return t;
}

std::map<std::string, std::string> PanelesElemento::textosGuardados(const PanelElemento& panel, ObjetoBase& elemento) {
    // Starts from the texts the panel shows and replaces only those of number boxes for which the
    // element can give a complete text. The name, the yes/no boxes, the energy kinds and the
    // factors therefore stay the same as in textos.
    std::map<std::string, std::string> t = textos(panel, elemento);
    auto* e = dynamic_cast<ElementoHVAC*>(&elemento);
    if (!e) return t;
    for (const auto& c : panel.campos) {
        std::string completo;
        // A value the setter refused keeps the text that textos put there. Replacing it with the
        // complete text of the property would bring in the default that stands in its place.
        if (c.tipo != TipoCampo::texto || e->dameTextoRechazado(c.propiedad, completo)) continue;
        // Uses the same choice between mostrar and propiedad as textos, so both maps describe the
        // same property for a given box. When no complete text is given, the shown one remains.
        if (e->dameTextoCompleto(c.mostrar ? c.mostrar : c.propiedad, completo)) t[c.control] = completo;
    }
    return t;
}

// Gives the name of the property a factor corrects, which a curve and a table keep under different
// property names. Any other object gives an empty text, and that matches no box, as each row of
// the panels names a property.
std::string PanelesElemento::dameTipoPropiedadFactor(ObjetoBase& factor) {
    std::string valor;
    if (factor.dameTipo() == Curva::codigo) factor.dameTexto("tipoPropiedad", valor);
    else if (factor.dameTipo() >= 64 && factor.dameTipo() <= 66) factor.dameTexto("SubTipo", valor);
    return valor;
}

std::map<std::string, ListaTextos> PanelesElemento::factoresEquipo(const PanelElemento& panel) {
    std::map<std::string, ListaTextos> ofertas;
    // Gives each factor box its list before any factor is looked at, so a box that nothing fits is
    // still present in the result, with an empty list.
    for (const auto& c : panel.campos)
        if (c.tipo == TipoCampo::factor) ofertas[c.control];
    bdTablas* factores = bdTablas::dameInstancia(kProyecto);
    ListaTextos nombres;
    // Only the factors filed under this panel's class are considered, so two kinds of equipment
    // that share a property name, such as cap_T, do not offer each other's factors.
    factores->listarNombresDeGrupo(panel.clase, nombres);
    for (const auto& n : nombres) {
        ObjetoBase* f = factores->buscarPorNombre(n);
        const std::string propiedad = f ? dameTipoPropiedadFactor(*f) : std::string();
        // A factor is offered in the box whose property equals its own: in the boiler panel, one
        // made for ren_T goes to Cal_ren_T. Factors whose property has no box in the panel are
        // left out without a message.
        for (const auto& c : panel.campos)
            if (c.tipo == TipoCampo::factor && propiedad == c.propiedad) ofertas[c.control].push_back(n);
    }
    return ofertas;
}

// Works in a fixed order: required tables, number boxes, creating or finding the element, writing
// the properties and, last, the change of name. The first two steps only read, so a refusal there
// leaves the project untouched and creates no element.
bool PanelesElemento::aceptar(const PanelElemento& panel, bool nuevo, const std::string& nombreAnterior,
                              const std::map<std::string, std::string>& textos) {
    for (const auto& c : panel.campos)
        if (c.obligatorio && textoDe(textos, c.control).empty()) {
            mensaje("Debe asignar todas las tablas");
            return false;
        }
    // A word, an emptied box or a number out of its property's range would take the
    // setter's default (told without the box's name): the accept is refused, naming the
    // box, before anything changes.
    bdLibreria* lista = listaProyecto(panel.familia);
    // An edited element is found by the name it had when the panel opened, since the text in the
    // name box may already be different.
    ObjetoBase* editado = nuevo ? nullptr : lista->buscarPorNombre(nombreAnterior);
    // A new element does not exist yet, but its ranges are needed for the checks, so a temporary
    // one of the same type is made. It is not put into the project list, and the unique_ptr
    // deletes it on every way out.
    const std::unique_ptr<ObjetoBase> modelo =
        editado ? nullptr : dameFabricaObjetos().crear(static_cast<unsigned char>(panel.tipo), panel.nombreDefecto);
    auto* elementoModelo = dynamic_cast<ElementoHVAC*>(editado ? editado : modelo.get());
    for (const auto& c : panel.campos) {
        // Hidden boxes are not checked, as the user could not see or correct what the message
        // complains about. Factor, energy and yes/no boxes hold choices and not typed numbers.
        if (c.tipo != TipoCampo::texto || c.oculto) continue;
        std::string error;
        if (!comprobarCaja(panel, c, textos, elementoModelo, error)) {
            // Without a locality the mains water is -1000, in a box a dwelling cannot type in:
            // the user is told what to do rather than that box's range.
            int zona = 0;
            if (std::string(c.propiedad) == "TredLibre" && !dameEntornoACS().zonaClimatica(zona))
                error = kDemandaSinLocalidad;
            damePuertoUI().mostrar(error, "Error", PuertoUI::Icono::error);
            return false;
        }
    }
    std::string nombre = textoDe(textos, panel.nombre);
    ObjetoBase* elemento = nullptr;
    if (nuevo) {
        if (nombre.empty()) nombre = panel.nombreDefecto;
        // The new element is looked up by the name crearHijo returns and not by the one asked for,
        // so the properties below go to the element just created even if the list gave it another
        // name.
        elemento = lista->buscarPorNombre(lista->crearHijo(nombre, static_cast<unsigned char>(panel.tipo), 0));
    } else {
        elemento = editado;
    }
    // Nothing is left to write when the element is not in the list, and the panel counts as
    // accepted.
    if (!elemento) return true;
    // Every box is written, hidden ones included, in the order of the table. A property that
    // serves as another's maximum is thus already up to date when the dependent one is set. A box
    // missing from the map writes an empty text.
    for (const auto& c : panel.campos) {
        std::string valor = textoDe(textos, c.control);
        // The reverse of the change made in textos: "Si" is stored as "True" and anything else as
        // "No".
        if (c.tipo == TipoCampo::siNo) valor = valor == "Si" ? "True" : "No";
        elemento->ponTexto(c.propiedad, valor);
    }
    // A new element already got its name when it was created. An unchanged name must stop here
    // too, because cambiarNombre would find the edited element itself in the list and report the
    // name as taken.
    if (nuevo || nombre == nombreAnterior) return true;
    // The name is changed last, so when it is refused the result is false but the properties
    // written above keep their new values.
    return cambiarNombre(panel, *elemento, nombreAnterior, nombre);
}
