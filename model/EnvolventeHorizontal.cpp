#include "EnvolventeHorizontal.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Espacio.h"
#include "Muro.h"
#include "PiezasHorizontales.h"
#include "Planta.h"
#include "TrozosRegion.h"
#include "UtilSuperficies.h"
#include "Ventana.h"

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

// A flat piece of more vertices than a surface may stand on (a round room's), as pieces
// that can: each a copy of it (construction, kind, neighbour) standing on a part of its
// plan, named as it is (`prefijo` and a counter); the piece goes. Each part with its points;
// none when it cannot be cut, holds openings (they would lose their place) or is not flat.
std::vector<std::pair<Muro*, Coordenadas>> enTrozos(Espacio& e, Muro& m, const std::string& prefijo, bool techo) {
    std::vector<std::pair<Muro*, Coordenadas>> r;
    for (int i = 0; i < m.dameNumeroHijos(); ++i)
        if (m.dameHijo(i)->dameTipo() == Ventana::codigo) return r;
    Coordenadas& c = m.dameCoordenadas();
    const Vector3* normal = c.calcularNormal();
    const auto plan = U::plantaDePuntos(c.damePuntos());
    std::vector<AreaBooleana::Contorno> trozos;
    if (!normal || std::fabs(normal->z) < 0.999f || !plan ||
        !TrozosRegion::trocear(*plan, Muro::kMaxVertices3D, trozos))
        return r;
    const bool abajo = normal->z < 0;
    const float z = c.dameCotaMedia();
    for (const AreaBooleana::Contorno& t : trozos) {
        auto* trozo = U::comoMuro(U::trozoDeMuro(e, prefijo, &m));
        if (!trozo) continue;
        Coordenadas puntos;
        const int k = static_cast<int>(t.size());
        puntos.reservar(k);
        for (int i = 0; i < k; ++i) {
            const auto& q = t[abajo ? k - 1 - i : i];
            puntos.ponPunto(i, q.x / 1000.0f, q.y / 1000.0f, z);
        }
        trozo->ponTexto("Origen", "Ninguno");
        sobre(e, *trozo, puntos, techo);
        r.emplace_back(trozo, puntos);
    }
    U::quitar(e, &m);
    return r;
}

const char* sufijoDe(Muro& m) { return m.dameTipo() == 5 ? "_FI" : m.dameTipo() == 6 ? "_FTER" : "_FE"; }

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
        const bool techo = piezas::estaArriba(espacio, *m);
        if (m->dameNumeroVertices() > Muro::kMaxVertices3D) {
            // Drawn by hand, its parts keep the slab tool's names.
            const std::string prefijo = espacio.dameNombre() + (piezas::esAutomatica(espacio, *m) ? sufijoDe(*m) : "F");
            for (auto& [trozo, puntos] : enTrozos(espacio, *m, prefijo, techo)) fijadas.push_back({trozo, puntos, techo});
            continue;
        }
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

std::map<std::string, std::string> EnvolventeHorizontal::llevar(Espacio& desde, Espacio& hacia) {
    std::map<std::string, std::string> nombres;
    for (Muro* m : horizontalesAutomaticas(desde)) {
        const char* sufijo = sufijoDe(*m);
        const bool techo = piezas::estaArriba(desde, *m);
        if (m->dameNumeroVertices() > Muro::kMaxVertices3D) {
            const std::string nombre = m->dameNombre();
            for (auto& [trozo, puntos] : enTrozos(desde, *m, desde.dameNombre() + sufijo, techo)) {
                auto* nueva = U::comoMuro(U::trozoDeMuro(hacia, hacia.dameNombre() + sufijo, trozo));
                if (!nueva) continue;
                nombres[nueva->dameNombre()] = nombre;
                nueva->ponTexto("Origen", "Ninguno");
                sobre(hacia, *nueva, puntos, techo);
                U::quitar(desde, trozo);
            }
            continue;
        }
        auto* nueva = U::comoMuro(U::trozoDeMuro(hacia, hacia.dameNombre() + sufijo, m));
        if (!nueva) continue;
        nombres[nueva->dameNombre()] = m->dameNombre();
        nueva->ponTexto("Origen", "Ninguno");
        sobre(hacia, *nueva, m->dameCoordenadas(), techo);
        U::pasarVentanas(m, nueva, 0, true);
        U::quitar(desde, m);
    }
    return nombres;
}
