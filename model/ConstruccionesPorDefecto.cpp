#include "ConstruccionesPorDefecto.h"

#include "Planta.h"
#include "UtilSuperficies.h"
#include "climate/Defectos.h"

namespace {

using U = UtilSuperficies;

// Where a default is taken: by a floor's walls, its roofs, the slab on a floor below, the
// exposed floor where it overhangs it, the ground floor, the walls below ground.
enum class Donde { muros, cubierta, sobrePlanta, voladizo, sobreTerreno, enterrada };

// Each default a floor's elements may take, by its box's caption in "Opciones". The party
// wall's is left out: a floor makes none.
struct Defecto {
    const char* caption;
    std::string Defectos::*campo;
    Donde donde;
};
const Defecto kDefectos[] = {
    {"Fachada", &Defectos::PEConstruccionV, Donde::muros},
    {"Partici\xF3n interior horizontal", &Defectos::PEConstruccionH, Donde::sobrePlanta},
    {"Elementos singulares", &Defectos::CUConstruccion, Donde::cubierta},
    {"Muro en contacto con el terreno", &Defectos::TEConstruccion, Donde::enterrada},
    {"Partici\xF3n interior vertical", &Defectos::ParticionesInterioresConstruccion, Donde::muros},
    {"Forjado en contacto con el aire exterior", &Defectos::ForjadosExteriores, Donde::voladizo},
    {"Suelo en contacto con el terreno", &Defectos::ForjadosTerreno, Donde::sobreTerreno},
};

}  // namespace

std::vector<std::string> construccionesPorDefectoQueFaltan(Planta& planta, bool murosCopiados) {
    std::vector<std::string> faltan;
    if (U::edicion7()) return faltan;
    const std::string anterior = U::texto(&planta, "PlantaAnterior");
    Planta* debajo = U::buscarPlanta(planta.damePadre(), anterior);
    const bool sobrePlanta = debajo && debajo != &planta;
    int cosas = 0;
    planta.dameEntero("AceptarCosas", cosas);
    // "AceptarCosas" 1 to 3 take the outline of the floor it is equal to (the one below when
    // none is named).
    const std::string igual = U::texto(&planta, "PlantaIgual");
    const bool contornoDeAbajo = cosas >= 1 && cosas <= 3 && (igual.empty() || igual == anterior);
    const bool murosPropios = !(murosCopiados && cosas == 2);
    const Defectos& d = *Defectos::dameInstancia();
    for (const Defecto& c : kDefectos) {
        bool toma = false;
        switch (c.donde) {
        case Donde::muros: toma = murosPropios; break;
        case Donde::cubierta: toma = true; break;
        case Donde::sobrePlanta: toma = sobrePlanta; break;
        case Donde::voladizo: toma = sobrePlanta && !contornoDeAbajo; break;
        case Donde::sobreTerreno: toma = !sobrePlanta; break;
        case Donde::enterrada: toma = murosPropios && planta.dameZ() < 0; break;
        }
        const std::string& v = d.*c.campo;
        if (toma && (v.empty() || v == "Ninguno")) faltan.push_back(c.caption);
    }
    return faltan;
}

std::string avisoConstruccionesPorDefecto(Planta& planta, bool murosCopiados) {
    const std::vector<std::string> faltan = construccionesPorDefectoQueFaltan(planta, murosCopiados);
    if (faltan.empty()) return {};
    std::string lista;
    for (std::size_t i = 0; i < faltan.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == faltan.size() ? " y " : ", ") + ("\"" + faltan[i] + "\"");
    return "No ha seleccionado las construcciones por defecto de " + lista + ": los cerramientos y forjados de " +
           "esas clases que se creen en la planta " + planta.dameNombre() + " quedar\xE1n sin construcci\xF3n " +
           "(\"Ninguno\") y no se podr\xE1 calcular hasta elegirles una. Elija las construcciones por defecto en " +
           "\"Opciones\", pesta\xF1" "a \"Construcci\xF3n\", \"Cerramientos y particiones interiores\".";
}
