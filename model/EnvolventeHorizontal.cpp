#include "EnvolventeHorizontal.h"

#include <memory>
#include <vector>

#include "Espacio.h"
#include "Muro.h"
#include "PiezasHorizontales.h"
#include "Planta.h"
#include "UtilSuperficies.h"

namespace {

using U = UtilSuperficies;

// The automatic floors and ceilings of a space, in child order.
std::vector<Muro*> horizontalesAutomaticas(Espacio& e) {
    std::vector<Muro*> v;
    for (int i = 0; i < e.dameNumeroHijos(); ++i) {
        Muro* m = U::comoMuro(e.dameHijo(i));
        if (m && EnvolventeHorizontal::esHorizontal(m) && piezas::esAutomatica(e, *m) && piezas::proyeccionHorizontal(*m))
            v.push_back(m);
    }
    return v;
}

// Those drawn by hand equal to the space: placed by its outline.
std::vector<Muro*> igualesAlEspacioAMano(Espacio& e) {
    std::vector<Muro*> v;
    for (int i = 0; i < e.dameNumeroHijos(); ++i) {
        Muro* m = U::comoMuro(e.dameHijo(i));
        if (m && EnvolventeHorizontal::esHorizontal(m) && !piezas::esAutomatica(e, *m) &&
            piezas::colocadaPorSuEspacio(*m) && piezas::proyeccionHorizontal(*m))
            v.push_back(m);
    }
    return v;
}

// The piece `m` of space `e` stands on `puntos`, on its side: one facing up is placed on
// it flat, as the derivation makes them; one facing down stands on its vertices alone.
void sobre(Espacio& e, Muro& m, Coordenadas puntos, bool techo) {
    const Vector3* normal = puntos.calcularNormal();
    m.ponGenerador(U::plantaDe(e), e.dameNombre());
    m.ponVertices3D(puntos);
    if (normal && normal->z > 0) {
        m.ponTexto("Origen", techo ? "TECHO" : "SUELO");
        m.ponTexto("Inclinaci\xF3n", "0");
        m.ponEstado("colorInclinaci\xF3n", clGreen);
    }
    m.calcularCoordenadas();
}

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

EnvolventeHorizontal::Fijadas EnvolventeHorizontal::fijar(Espacio& espacio, bool igualesAlEspacio) {
    Fijadas fijadas;
    std::vector<Muro*> piezas = horizontalesAutomaticas(espacio);
    if (igualesAlEspacio)
        for (Muro* m : igualesAlEspacioAMano(espacio)) piezas.push_back(m);
    for (Muro* m : piezas) {
        if (m->dameNumeroVertices() > Muro::kMaxVertices3D) continue;
        const bool techo = piezas::estaArriba(espacio, *m);
        if (m->dameVertices3D().empty()) sobre(espacio, *m, m->dameCoordenadas(), techo);
        fijadas.push_back({m, m->dameCoordenadas(), techo});
    }
    return fijadas;
}

void EnvolventeHorizontal::reponer(const Fijadas& fijadas) {
    for (const Fijada& f : fijadas)
        if (auto* e = dynamic_cast<Espacio*>(f.pieza->damePadre())) sobre(*e, *f.pieza, f.puntos, f.techo);
}

void EnvolventeHorizontal::repetirIgualesAlEspacio(Espacio& desde, Espacio& hacia) {
    for (Muro* m : igualesAlEspacioAMano(desde)) {
        auto* copia = U::comoMuro(U::trozoDeMuro(hacia, hacia.dameNombre() + "F", m));
        if (!copia) continue;
        if (U::texto(copia, "Vecino") == desde.dameNombre()) copia->ponTexto("Vecino", hacia.dameNombre());
        copia->calcularCoordenadas();
    }
}

void EnvolventeHorizontal::llevar(Espacio& desde, Espacio& hacia) {
    for (Muro* m : horizontalesAutomaticas(desde)) {
        if (m->dameNumeroVertices() > Muro::kMaxVertices3D) continue;
        const char* sufijo = m->dameTipo() == 5 ? "_FI" : m->dameTipo() == 6 ? "_FTER" : "_FE";
        const bool techo = piezas::estaArriba(desde, *m);
        auto* nueva = U::comoMuro(U::trozoDeMuro(hacia, hacia.dameNombre() + sufijo, m));
        if (!nueva) continue;
        nueva->ponTexto("Origen", "Ninguno");
        sobre(hacia, *nueva, m->dameCoordenadas(), techo);
        U::pasarVentanas(m, nueva, 0, true);
        U::quitar(desde, m);
    }
}
