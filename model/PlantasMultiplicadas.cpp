/*
 * Looks, on each floor with a multiplier above 1, for adiabatic horizontal slabs that face
 * something other than an equal heated or unheated space, and words a notice about them. The
 * search gathers the spaces above and below the floor, intersects each slab in plan with them and
 * records every differing overlap and uncovered part as a limit. The text side then merges those
 * limits into lines and picks redrawing advice from the sides affected. Nothing in the building is
 * changed; the limits travel by value from search to text, and the message box is opened only for
 * a non-empty notice.
 */
#include "PlantasMultiplicadas.h"

#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "UtilSuperficies.h"

#include "common/Util.h"
#include "platform/PuertoUI.h"

#include <cstdio>
#include <memory>

namespace {

using U = UtilSuperficies;

// Applied to each slab and space pair before areas are added up, so slivers below it never reach a
// line even if their sum would exceed it.
constexpr double kAreaMinima = 0.01;   // m²

// Only the exact text "No habitable" makes a space unheated; any other value, an empty one
// included, counts as habitable.
bool habitable(ObjetoBase& espacio) { return U::texto(&espacio, "TipoEspacio") != "No habitable"; }

// A null floor gives an empty list, so a floor with nothing found below it needs no special case
// in the caller. Spaces whose "Multiplicado" is not 0 are left out.
std::vector<Espacio*> espaciosPropios(ObjetoBase* planta) {
    std::vector<Espacio*> v;
    if (!planta) return v;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i)); e && U::entero(e, "Multiplicado") == 0) v.push_back(e);
    return v;
}

// What lies across the adiabatic slab `pieza` of `espacio`: each space of `frente` (the
// floors above for a ceiling, the floor below for a floor) whose heating differs from its
// own, and, for a heated space, the part no space covers.
void limitesDe(Espacio& espacio, Muro& pieza, bool techo, const std::vector<Espacio*>& frente, bool sobreRasante,
               std::vector<LimiteOculto>& limites) {
    std::unique_ptr<AreaBooleana> resto = U::plantaDePuntos(pieza.dameCoordenadas().damePuntos());
    if (!resto || resto->estaVacia()) return;
    // Overlaps are measured against this unchanged copy while `resto` shrinks. Example: a
    // habitable space's 50 m² ceiling under 30 m² of habitable and 15 m² of unheated space gives
    // one limit of 15 m² and, from the 5 m² left over, one to the outside.
    const AreaBooleana planta = *resto;
    const bool propio = habitable(espacio);
    for (Espacio* otro : frente) {
        const std::unique_ptr<AreaBooleana> suyo = U::plantaDePuntos(otro->dameContorno().damePuntos());
        if (!suyo) continue;
        const std::unique_ptr<AreaBooleana> comun = AreaBooleana::operar(planta, *suyo, AreaBooleana::Operacion::intersectar);
        const double area = comun ? comun->dameArea() : 0;
        if (area < kAreaMinima) continue;
        if (habitable(*otro) != propio)
            limites.push_back({espacio.dameNombre(), techo,
                               propio ? FrenteForjado::noHabitable : FrenteForjado::habitable, otro->dameNombre(), area});
        // A neighbour of the same kind is no limit but still covers the slab, so it is subtracted
        // too; otherwise its area would be reported as roof or ground. If the operation yields
        // nothing, the previous remainder is kept.
        if (std::unique_ptr<AreaBooleana> r = AreaBooleana::operar(*resto, *suyo, AreaBooleana::Operacion::restar)) resto = std::move(r);
    }
    const double libre = resto->dameArea();
    // An uncovered part matters only for a habitable space: an unheated one under the roof or over
    // the ground gives no limit.
    if (propio && libre >= kAreaMinima) {
        const FrenteForjado fuera = techo || sobreRasante ? FrenteForjado::exterior : FrenteForjado::terreno;
        limites.push_back({espacio.dameNombre(), techo, fuera, "", libre});
    }
}

bool adiabatico(Muro& pieza) { return U::texto(&pieza, "TipoParamento") == "ADIABATICO"; }

// Two decimals and the Latin-1 superscript two: 12.5 gives "12.50 m²".
std::string area(double m2) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f m\xB2", m2);
    return t;
}

// The floor's lines, one per side and thing across, its spaces named together.
std::string lineas(const PlantaConLimitesOcultos& planta) {
    struct Linea {
        bool techo;
        FrenteForjado frente;
        std::string vecino;
        std::vector<std::string> espacios;
        double area = 0;
    };
    std::vector<Linea> v;
    for (const LimiteOculto& l : planta.limites) {
        // Searched afresh for each limit, because emplace_back may move the elements and leave an
        // older pointer dangling.
        Linea* linea = nullptr;
        for (Linea& w : v)
            if (w.techo == l.techo && w.frente == l.frente && w.vecino == l.vecino) linea = &w;
        if (!linea) linea = &v.emplace_back(Linea{l.techo, l.frente, l.vecino, {}, 0});
        // One space can have several slabs against the same neighbour: its name goes in once,
        // while every area is added. Ceilings of 10 m² in one space and 5.5 m² in another, both to
        // the outside, make a single line of 15.5 m².
        bool nombrado = false;
        for (const std::string& e : linea->espacios) nombrado = nombrado || e == l.espacio;
        if (!nombrado) linea->espacios.push_back(l.espacio);
        linea->area += l.area;
    }
    std::string texto;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Linea& l = v[i];
        const std::string espacios = Util::enumerar(l.espacios);
        std::string frente;
        switch (l.frente) {
            case FrenteForjado::noHabitable: frente = "da a " + l.vecino + ", un espacio no habitable"; break;
            case FrenteForjado::habitable: frente = "(no habitable) da a " + l.vecino + ", un espacio habitable"; break;
            case FrenteForjado::exterior: frente = l.techo ? "es la cubierta del edificio" : "da al exterior"; break;
            case FrenteForjado::terreno: frente = "da al terreno"; break;
        }
        texto += "- el " + std::string(l.techo ? "techo" : "suelo") + " de " + espacios + " " + frente + " (" +
                 area(l.area) + ")" + (i + 1 == v.size() ? ".\n" : ";\n");
    }
    return texto;
}

// How to draw it so that those slabs count as boundaries: the group's first floor and last
// floor on their own where their floor or their ceiling is hidden, and what stands on the
// floor today on the group's top.
std::string consejo(const PlantaConLimitesOcultos& planta) {
    bool techo = false, suelo = false;
    // The conditional yields the variable itself, so each limit sets the flag of its own side.
    for (const LimiteOculto& l : planta.limites) (l.techo ? techo : suelo) = true;
    const std::string& p = planta.planta;
    const int n = planta.multiplicador;
    const std::string m = std::to_string(n - 1), m2 = std::to_string(n - 2);
    const std::string encima = " lo que hoy est\xE1 sobre " + p + ".";
    // With two floors, taking the top one out leaves both at Multiplicador 1, which exposes floor
    // and ceiling alike; it also keeps the last branch from proposing a multiplier of 0.
    if (!suelo || n == 2)
        return "baje el Multiplicador de " + p + " a " + m +
               " y dibuje aparte la \xFAltima planta del grupo: una planta igual sobre " + p +
               ", con Multiplicador 1, y encima de ella" + encima;
    if (!techo)
        return "deje " + p + " con Multiplicador 1, como la primera planta del grupo, y dibuje sobre ella las otras " + m +
               ": una planta igual con Multiplicador " + m + ", y encima de ella" + encima;
    // Both sides are hidden and n is at least 3, so the group splits in three: n = 5 becomes 1 + 3
    // + 1.
    return "deje " + p + " con Multiplicador 1, como la primera planta del grupo, dibuje sobre ella una planta igual con "
           "Multiplicador " + m2 + " y, encima, la \xFAltima, igual y con Multiplicador 1, y sobre \xE9sta" + encima;
}

}  // namespace

std::vector<PlantaConLimitesOcultos> limitesOcultosPorMultiplicador(ObjetoBase& edificio) {
    std::vector<PlantaConLimitesOcultos> plantas;
    for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
        if (!planta) continue;
        const int multiplicador = U::entero(planta, "Multiplicador", 1);
        if (multiplicador <= 1) continue;
        std::vector<Espacio*> encima, debajo = espaciosPropios(U::buscarPlanta(&edificio, U::texto(planta, "PlantaAnterior")));
        // Several floors may stand on this one, so the spaces of all of them are joined before any
        // ceiling is compared.
        for (Planta* sobre : U::plantasSobre(&edificio, planta->dameNombre()))
            for (Espacio* e : espaciosPropios(sobre)) encima.push_back(e);
        // Decides what an uncovered floor slab meets: the outside when Z is above 0, the ground at
        // 0 or below.
        const bool sobreRasante = U::real(planta, "Z") > 0;
        PlantaConLimitesOcultos hallada{planta->dameNombre(), multiplicador, {}};
        // Ceilings go first over all the spaces, then floors, which gives the order promised for
        // `limites` and so the order of the notice's lines.
        for (bool techo : {true, false})
            for (Espacio* espacio : espaciosPropios(planta))
                for (int j = 0; j < espacio->dameNumeroHijos(); ++j) {
                    auto* pieza = dynamic_cast<Muro*>(espacio->dameHijo(j));
                    if (!pieza || !adiabatico(*pieza) || !U::esHorizontal(*pieza)) continue;
                    if (techo ? !pieza->estaEnTecho() : !pieza->estaEnSuelo()) continue;
                    limitesDe(*espacio, *pieza, techo, techo ? encima : debajo, sobreRasante, hallada.limites);
                }
        if (!hallada.limites.empty()) plantas.push_back(std::move(hallada));
    }
    return plantas;
}

// Information, not a refusal: which slabs are taken as adiabatic though they bound the
// building, that the calculation goes on so, and how to draw them otherwise.
std::string avisoLimitesOcultos(const std::vector<PlantaConLimitesOcultos>& plantas) {
    std::string aviso;
    for (const PlantaConLimitesOcultos& p : plantas) {
        const std::string n = std::to_string(p.multiplicador);
        if (!aviso.empty()) aviso += "\n";
        // The literals are Latin-1 with hex escapes. An escape takes in every hex digit after it,
        // so a literal must be split where the next letter is a digit or a to f.
        aviso += "La planta " + p.planta + " tiene Multiplicador " + n + ": se calcula como " + n +
                 " plantas iguales, una sobre otra, y los forjados que la tocan se toman como adiab\xE1ticos, como "
                 "entre dos de ellas. Tambi\xE9n se toman as\xED, sin p\xE9rdidas ni ganancias, estos forjados, que "
                 "son l\xEDmites reales del edificio:\n" +
                 lineas(p) + "\nEl c\xE1lculo sigue con ellos adiab\xE1ticos. Para que cuenten como l\xEDmites del "
                 "edificio, " + consejo(p) +
                 " Los pasos est\xE1n en la ayuda, \xABPlantas iguales: el multiplicador\xBB.\n";
    }
    return aviso;
}

void avisarLimitesOcultosPorMultiplicador(ObjetoBase& edificio) {
    const std::string aviso = avisoLimitesOcultos(limitesOcultosPorMultiplicador(edificio));
    if (!aviso.empty()) damePuertoUI().mostrar(aviso, "Informaci\xF3n", PuertoUI::Icono::informacion);
}
