// A space's surfaces by kind: found when present, created with the defaults otherwise,
// and the ceiling retyped on request.
#include "Espacio.h"

#include "Muro.h"
#include "UtilSuperficies.h"

namespace {

using U = UtilSuperficies;

// Where a surface belongs, which decides how its Origen is compared: floors and ceilings by fixed
// words, walls by the text of the current edge.
enum class Sitio { suelo, techo, lado };

// One kind of surface: how to recognise an existing one and what a new one is given.
struct Clase {
    const char* palabra;
    int tipo;          // -1: the caller's type code ("Techo"); 0: never creates ("Pared")
    Sitio sitio;
    int tipoAceptado;  // -1: any type
    // Follows the space's name in a new child's name. It may be null only where tipo is 0, because
    // that row returns before the name is built.
    const char* sufijo;
    // Null means that a new surface takes the current edge as its Origen.
    const char* origen;
    const char* opcion;
    const char* construccion7;
};

// Kinds that share a place are told apart by the accepted type: asking for "SueloExterior" passes
// over a floor of type 6 and creates one of type 3 beside it.
const Clase kClases[] = {
    {"Suelo", 6, Sitio::suelo, 6, "_FTER", "SUELO", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"SueloExterior", 3, Sitio::suelo, 3, "__FE", "SUELO", "ForjadosExteriores", "LAY_referencia_Cubierta"},
    {"SueloInterior", 5, Sitio::suelo, 5, "_FI", "SUELO", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"Techo", -1, Sitio::techo, -1, "_Techo", "TECHO", nullptr, nullptr},
    {"TechoInterior", 5, Sitio::techo, 5, "_FI", "TECHO", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"TechoExterior", 3, Sitio::techo, 3, "_FE", "TECHO", "CUConstruccion", "LAY_referencia_Cubierta"},
    {"TechoTerreno", 6, Sitio::techo, 6, "_FTER", "TECHO", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"ParedExterior", 3, Sitio::lado, 3, "_PE", nullptr, "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ParedTrombe", 41, Sitio::lado, 41, "_MT", nullptr, "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ContactoTerreno", 6, Sitio::lado, 6, "_PCT", nullptr, "TEConstruccion", "LAY_referencia_CTerreno"},
    {"ParedInterior", 5, Sitio::lado, 5, "_Med", nullptr, "ParticionesInterioresConstruccion",
     "LAY_referencia_CMedianera"},
    {"Pared", 0, Sitio::lado, -1, nullptr, nullptr, nullptr, nullptr},
};

// Several spellings are accepted when searching, but new surfaces are written only as SUELO or
// TECHO.
bool origenAceptado(Sitio sitio, const std::string& origen, const std::string& lado) {
    switch (sitio) {
    case Sitio::suelo: return origen == "Suelo" || origen == "BOTTOM" || origen == "SUELO";
    case Sitio::techo: return origen == "Techo" || origen == "TOP" || origen == "TECHO";
    default: return origen == lado;
    }
}

const std::string kConstruccion = "Construcci\xF3n";

}  // namespace

ObjetoBase* Espacio::crearSuperficie(const std::string& clase, int opcion) {
    const Clase* fila = nullptr;
    for (const Clase& c : kClases)
        if (clase == c.palabra) fila = &c;
    if (!fila) return nullptr;
    // ladoActual_ counts from 0 and Origen from 1, so a current edge of 2 looks for edge 3.
    const std::string lado = U::textoLado(ladoActual_ + 1);
    const bool techo = clase == "Techo";

    ObjetoBase* hallada = nullptr;
    for (auto& h : hijos) {
        // The first child of the accepted type at the right place wins; "Techo" and "Pared" take
        // any type there.
        if (fila->tipoAceptado >= 0 && h->dameTipo() != fila->tipoAceptado) continue;
        if (origenAceptado(fila->sitio, U::texto(h.get(), "Origen"), lado)) {
            hallada = h.get();
            break;
        }
    }
    if (!hallada && fila->tipo == 0) return nullptr;

    // opcion counts only for "Techo"; the other kinds use the type in their row whatever the
    // caller passes.
    const int tipo = fila->tipo < 0 ? opcion : fila->tipo;
    if (techo && hallada && hallada->dameTipo() != tipo) {
        // Retyping the ceiling: the new one takes over the old construction.
        const std::string construccion = U::texto(hallada, kConstruccion);
        // The construction has been copied out already, because the old ceiling no longer exists
        // after these two lines. Of its properties, only that one is handed to the new ceiling
        // here.
        hallada->borrarActor3D();
        eliminarHijo(hallada);
        const std::string n = crearHijoNombreUnico("_Techo" + nombre, static_cast<unsigned char>(tipo));
        hallada = n.empty() ? nullptr : buscarPorNombre(n);
        if (hallada) hallada->ponTexto(kConstruccion, construccion);
    } else if (!hallada) {
        const std::string n = crearHijoNombreUnico(nombre + fila->sufijo, static_cast<unsigned char>(tipo));
        hallada = n.empty() ? nullptr : buscarPorNombre(n);
        if (!hallada) return nullptr;
        hallada->ponTexto("Origen", fila->origen ? std::string(fila->origen) : lado);
        if (fila->opcion) {
            const std::string c = U::opcionDefectos(fila->opcion);
            // An empty default is not written, so the child keeps whatever construction it was
            // created with.
            if (!c.empty()) hallada->ponTexto(kConstruccion, c);
        }
        // Comes after the default option on purpose: in edition 7 the reference construction
        // replaces it.
        if (fila->construccion7 && U::edicion7()) hallada->ponTexto(kConstruccion, fila->construccion7);
    }
    // Also rewrites a ceiling found under another spelling, since dameTecho matches only TECHO.
    if (techo && hallada) hallada->ponTexto("Origen", "TECHO");
    return hallada;
}

namespace {
// crearSuperficie leaves the geometry alone, so the slab makers below pass its result through
// here, whether found or new. A null or a surface that is not a Muro comes back untouched.
ObjetoBase* conCoordenadas(ObjetoBase* s) {
    if (auto* m = dynamic_cast<Muro*>(s)) m->calcularCoordenadas();
    return s;
}
}  // namespace

ObjetoBase* Espacio::crearSuelo() { return conCoordenadas(crearSuperficie("Suelo", 6)); }
ObjetoBase* Espacio::crearSueloExterior() { return conCoordenadas(crearSuperficie("SueloExterior", 3)); }
ObjetoBase* Espacio::crearSueloInterior() { return conCoordenadas(crearSuperficie("SueloInterior", 5)); }
ObjetoBase* Espacio::crearTechoInterior() { return conCoordenadas(crearSuperficie("TechoInterior", 5)); }

// Gives the first child marked as floor, in child order, even if there are several, and null if
// there is none.
ObjetoBase* Espacio::dameSuelo() {
    for (auto& h : hijos)
        if (U::texto(h.get(), "Origen") == "SUELO") return h.get();
    return nullptr;
}

ObjetoBase* Espacio::dameTecho() {
    for (auto& h : hijos)
        if (U::texto(h.get(), "Origen") == "TECHO") return h.get();
    return nullptr;
}

ObjetoBase* Espacio::dameMuroLado() {
    const std::string n = std::to_string(ladoActual_);
    // Looks by name, not by Origen, with the edge counted from 0. The order matters when an edge
    // has two walls: _PCT is returned before _PE.
    for (const char* sufijo : {"_MED", "_PCT", "_PE"})
        if (ObjetoBase* o = buscarPorNombre(nombre + sufijo + n)) return o;
    return nullptr;
}
