#include "EnvolventeHorizontal.h"

#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "UtilSuperficies.h"

namespace {
using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";
}  // namespace

bool EnvolventeHorizontal::esTecho(ObjetoBase* s) {
    Muro* m = U::comoMuro(s);
    return U::texto(s, "Origen") == "TECHO" || (m && U::esVertical(s) && m->dameNumeroVertices() > 0 && m->estaEnTecho());
}

bool EnvolventeHorizontal::esHorizontal(ObjetoBase* s) {
    Muro* m = U::comoMuro(s);
    return !U::esVertical(s) || (m && (m->estaEnSuelo() || m->estaEnTecho()));
}

bool EnvolventeHorizontal::tieneTecho(Espacio& espacio) {
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i)
        if (esTecho(espacio.dameHijo(i))) return true;
    return false;
}

bool EnvolventeHorizontal::esSuelo(ObjetoBase* s) {
    if (U::texto(s, "Origen") == "SUELO") return true;
    Muro* m = U::comoMuro(s);
    return m && m->dameNumeroVertices() >= 3 && U::esHorizontal(*m) && m->estaEnSuelo();
}

bool EnvolventeHorizontal::esSustituto(Espacio& espacio, ObjetoBase& pieza) {
    return pieza.dameTipo() == 5 && U::texto(&pieza, "TipoParamento") == "ADIABATICO" &&
           U::texto(&pieza, "Vecino") == espacio.dameNombre();
}

void EnvolventeHorizontal::anotar(Espacio& espacio) {
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* s = espacio.dameHijo(i);
        if (!U::comoMuro(s) || (U::esVertical(s) && !esSuelo(s))) continue;
        const bool techo = esTecho(s);
        if (!buscar(techo, s->dameTipo())) superficies_.push_back({techo, s->dameTipo(), U::texto(s, kConstruccion)});
    }
}

const EnvolventeHorizontal::Superficie* EnvolventeHorizontal::buscar(bool techo, int tipo) const {
    for (const Superficie& s : superficies_)
        if (s.techo == techo && s.tipo == tipo) return &s;
    return nullptr;
}

const EnvolventeHorizontal::Superficie* EnvolventeHorizontal::primerTecho() const {
    for (const Superficie& s : superficies_)
        if (s.techo) return &s;
    return nullptr;
}

void EnvolventeHorizontal::devolver(Espacio& espacio, bool sinPlantaEncima) const {
    const Superficie* techo = primerTecho();
    if (sinPlantaEncima && techo && !tieneTecho(espacio)) U::calcular(espacio.crearSuperficie("Techo", techo->tipo));
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* s = espacio.dameHijo(i);
        // An exposed floor piece stands on its own vertices: it only takes the construction.
        const bool colocada = !U::esVertical(s);
        if (!U::comoMuro(s) || (!colocada && !esSuelo(s))) continue;
        const Superficie* antes = buscar(esTecho(s), s->dameTipo());
        if (antes && !antes->construccion.empty()) s->ponTexto(kConstruccion, antes->construccion);
        if (colocada) U::calcular(s);
    }
}

bool EnvolventeHorizontal::rehacerSuelosEncima(Planta& planta) {
    Planta* arriba = U::plantaSuperior(planta.damePadre(), planta.dameNombre());
    if (!arriba) return false;
    for (const std::string& ny : U::nombresHijos(arriba)) {
        auto* y = dynamic_cast<Espacio*>(U::hijoDe(arriba, ny));
        if (!y) continue;
        EnvolventeHorizontal deY;
        deY.anotar(*y);
        // The exposed pieces stand on their vertices: left behind, they were laid twice.
        for (const std::string& nh : U::nombresHijos(y)) {
            ObjetoBase* h = U::hijoDe(y, nh);
            if (h && esSuelo(h) && (U::texto(h, "Origen") == "SUELO" || h->dameTipo() == 3)) U::quitar(*y, h);
        }
        y->regenerarSuelos(planta.dameNombre());
        deY.devolver(*y, false);
    }
    return true;
}
