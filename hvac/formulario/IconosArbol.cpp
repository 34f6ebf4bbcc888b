/*
 * Maps kind texts and type codes to the image indices of tree nodes, and decides whether an
 * element counts as unused by asking vistaGeneral for its name. The mappings are plain lookups
 * with no state that changes, each with a fallback for unlisted values.
 */
#include "hvac/formulario/IconosArbol.h"

#include <map>

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/Equipos.h"
#include "hvac/factores/RejillasFactor.h"
#include "hvac/equipos/UnidadesTerminales.h"
#include "hvac/equipos/demandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

int IconosArbol::grupoEquipo(const std::string& textoTipo) {
    // The kind text is first turned into a class name by RejillasFactor, so the keys here are
    // class names and not the texts shown to the user. The map is built once, on the first call.
    static const std::map<std::string, int> porClase = {
        {"EQ_CalefaccionElectrica", 23}, {"EQ_ED_AireAire_SF", 16}, {"EQ_ED_AireAire_BDC", 19},
        {"EQ_Caldera", 20},              {"EQ_ED_AireAgua_BDC", 15}, {"EQ_ED_UnidadExterior", 21}};
    const auto i = porClase.find(RejillasFactor::dameClaseTipoEquipo(textoTipo));
    return i == porClase.end() ? 18 : i->second;
}

int IconosArbol::factor(int tipo) {
    switch (tipo) {
    case 64: return 7;
    case 65: return 8;
    case 66: return 10;
    case Curva::codigo: return 13;
    default: return sinIcono;
    }
}

int IconosArbol::equipo(int tipo) {
    switch (tipo) {
    case 68: return 1;
    case EQ_Acumulador_AC::codigo: return 14;
    case 69:
    case 71: return 28;
    case 73: return 33;
    case 75: return 31;
    default: return 3;
    }
}

int IconosArbol::unidadTerminal(int tipo) {
    if (tipo == 84) return 34;
    return tipo == 86 ? 30 : 32;
}

// A storage tank is used through a system's tank as well as its equipment list.
bool IconosArbol::sinUso(ObjetoBase& elemento) {
    const std::string& nombre = elemento.dameNombre();
    if (auto* e = dynamic_cast<Equipos*>(&elemento)) {
        const std::string& n = e->dameNombreEquipo();
        const bool tanque = e->dameTipo() == EQ_Acumulador_AC::codigo && vistaGeneral::acumuladorEnUso(n);
        return !vistaGeneral::equipoEnUso(n) && !tanque;
    }
    if (auto* u = dynamic_cast<UnidadesTerminales*>(&elemento))
        return !vistaGeneral::unidadTerminalEnUso(u->dameNombreUnidad(), false);
    if (elemento.dameTipo() == demandaACS::codigo) return !vistaGeneral::demandaEnUso(nombre, false);
    // factor doubles as the test for a correction factor: a code that has an icon there is one. A
    // new kind of factor therefore needs its case in factor before it can be reported as unused.
    if (factor(elemento.dameTipo()) != sinIcono) return !vistaGeneral::factorEnUso(nombre, false);
    return false;
}
